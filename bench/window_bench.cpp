// SPDX-License-Identifier: MIT
// The cost of one user action on the running window, from the value change
// through the handler to the repaint of what changed, beside the floor Qt
// itself sets: one QLabel::setText and its repaint, in the same run.
#include "main_window.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace {

// Counts paints, so a benchmark can show that its action did reach the screen.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

std::unique_ptr<ovinta::MainWindow> Window;
std::unique_ptr<QWidget> BareWindow;
QLabel* BareLabel = nullptr;

template <typename T>
T* Control(const char* name) {
    return Window->findChild<T*>(QLatin1String(name));
}

void Show(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::abort();
    QCoreApplication::processEvents();
}

// Runs `action` once per iteration and lets Qt repaint before the next one.
template <typename Action>
void Measure(benchmark::State& state, QWidget* mustRepaint, Action action) {
    PaintCounter counter;
    mustRepaint->installEventFilter(&counter);
    for (auto _ : state) {
        action();
        QCoreApplication::processEvents();
    }
    mustRepaint->removeEventFilter(&counter);
    if (counter.paints < state.iterations())
        state.SkipWithError("the control was not repainted every time");
}

void Floor_BareLabelSetText(benchmark::State& state) {
    Measure(state, BareLabel, [] {
        const bool first = BareLabel->text() == QLatin1String("1561 KBit/S");
        BareLabel->setText(first ? QStringLiteral("1562 KBit/S") : QStringLiteral("1561 KBit/S"));
    });
}
BENCHMARK(Floor_BareLabelSetText)->Unit(benchmark::kMicrosecond);

// The costliest step: where the result changes with every second, so the
// scroll bar, both stream texts and the result all repaint.
void ScrollStep(benchmark::State& state) {
    Control<QScrollBar>("scrCDSize")->setValue(4000);
    Control<QComboBox>("cbAudioBR")->setCurrentIndex(5);
    auto* bar = Control<QScrollBar>("scrMPGSize");
    bar->setValue(2100);
    QCoreApplication::processEvents();
    bool back = false;
    Measure(state, Control<QLabel>("lblResult"), [&] {
        bar->triggerAction((back = !back) ? QAbstractSlider::SliderSingleStepSub
                                          : QAbstractSlider::SliderSingleStepAdd);
    });
}
BENCHMARK(ScrollStep)->Unit(benchmark::kMicrosecond);

// One notification of a dragged thumb: the value moves by a little more than a
// pixel of the track (the track is shorter than the bar), so the thumb repaints too.
void ThumbDragStep(benchmark::State& state) {
    auto* bar = Control<QScrollBar>("scrMPGSize");
    const int secondsPerMove = 2 * (bar->maximum() - bar->minimum()) / bar->width();
    bar->setValue(3600);
    bar->setSliderDown(true);
    bool back = false;
    Measure(state, bar, [&] {
        bar->setSliderPosition(bar->sliderPosition() + ((back = !back) ? -1 : 1) * secondsPerMove);
    });
    bar->setSliderDown(false);
}
BENCHMARK(ThumbDragStep)->Unit(benchmark::kMicrosecond);

void ListSelection(benchmark::State& state) {
    Control<QScrollBar>("scrMPGSize")->setValue(3600);
    auto* list = Control<QComboBox>("cbAudioBR");
    Measure(state, Control<QLabel>("lblResult"),
            [&] { list->setCurrentIndex(list->currentIndex() == 1 ? 2 : 1); });
}
BENCHMARK(ListSelection)->Unit(benchmark::kMicrosecond);

void CheckBoxToggle(benchmark::State& state) {
    auto* box = Control<QCheckBox>("cbStream(1)");
    Measure(state, Control<QLabel>("lblResult"), [&] { box->toggle(); });
}
BENCHMARK(CheckBoxToggle)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    Window = std::make_unique<ovinta::MainWindow>();
    Show(*Window);

    // The floor: a window of the same size with one label where the result is.
    BareWindow = std::make_unique<QWidget>();
    BareWindow->setFixedSize(Window->size());
    BareLabel = new QLabel(QStringLiteral("1561 KBit/S"), BareWindow.get());
    const QLabel* result = Control<QLabel>("lblResult");
    BareLabel->setGeometry(result->geometry());
    BareLabel->setFont(result->font());
    Show(*BareWindow);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BareWindow.reset();
    Window.reset();
    return 0;
}
