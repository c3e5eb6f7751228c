// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "artwork.h"
#include "decorative_picture.h"
#include "display_texts.h"
#include "fill_bitrate.h"
#include "seconds_scroll_bar.h"
#include "spoken_announcement.h"
#include "window_design.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>

#include <initializer_list>
#include <string>
#include <string_view>

namespace ovinta {

namespace {

using design::ControlDesign;
using design::ScrollBarDesign;
using design::TwipsToPixels;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "MS Sans Serif" and Arial are rare outside Windows; Liberation Sans has
// Arial's metrics and is the closest sans-serif Debian ships. Naming only a
// face that is installed also spares fontconfig a search for substitutes.
QString InstalledFace(const QString& face) {
    static const QString closest = QStringLiteral("Liberation Sans");
    // The plain list: hasFamily() would ask fontconfig for aliases as well.
    static const QStringList installed = QFontDatabase::families();
    if (installed.contains(face) || !installed.contains(closest)) {
        return face;  // where neither is there, fontconfig finds the nearest
    }
    return closest;
}

QFont DesignFont(design::FontRole role) {
    const design::FontDesign& font = design::Font(role);
    QFont qtFont(InstalledFace(ToQString(font.face)));
    qtFont.setStyleHint(QFont::SansSerif);
    qtFont.setPixelSize(font.pixelSize);
    qtFont.setWeight(static_cast<QFont::Weight>(font.weight));
    return qtFont;
}

QLineEdit* MakeReadOnlyField(QWidget* parent, design::ControlId id) {
    const ControlDesign& design = design::Control(id);
    auto* field = new QLineEdit(ToQString(design.text), parent);
    field->setObjectName(ToQString(design.name));
    field->setReadOnly(true);
    // A display, not an input: out of the Tab cycle, yet a click still selects.
    field->setFocusPolicy(Qt::ClickFocus);
    return field;
}

SecondsScrollBar* MakeSecondsScrollBar(QWidget* parent, const ScrollBarDesign& design) {
    auto* bar = new SecondsScrollBar(parent);
    bar->setObjectName(ToQString(design::Control(design.id).name));
    bar->setRange(design.minimum, design.maximum);
    bar->setSingleStep(design.arrowStep);
    bar->setPageStep(design.trackStep);
    bar->setValue(design.initialValue);
    return bar;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(ToQString(design::WindowCaption));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(TwipsToPixels(design::ClientArea.width), TwipsToPixels(design::ClientArea.height));
    setWindowIcon(CompactDiscIcon());
    setFont(DesignFont(design::FontRole::Window));

    BuildControls();
    PlaceControls();
    ApplySystemColours();
    ConnectHandlers();
}

// Qt sends the first show event before the window reaches the screen: that is
// the load step. Until it has run the list has no selection.
void MainWindow::showEvent(QShowEvent* event) {
    if (cbAudioBR->currentIndex() < 0) {
        Form_Load();
    }
    QWidget::showEvent(event);
}

void MainWindow::BuildControls() {
    const QFont headingFont = DesignFont(design::FontRole::Heading);
    for (std::size_t index = 0; index < lblX.size(); ++index) {
        constexpr std::array<design::ControlId, 7> captions{
            design::ControlId::lblX0, design::ControlId::lblX1, design::ControlId::lblX2, design::ControlId::lblX3,
            design::ControlId::lblX4, design::ControlId::lblX5, design::ControlId::lblX6};
        const ControlDesign& design = design::Control(captions[index]);
        auto* label = new QLabel(ToQString(design.text), this);
        label->setObjectName(ToQString(design.name));
        if (design.font == design::FontRole::Heading) {
            label->setFont(headingFont);
        }
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(true);
        lblX[index] = label;
    }

    txtCDSize = MakeReadOnlyField(this, design::ControlId::txtCDSize);
    scrCDSize = MakeSecondsScrollBar(this, design::CdSizeBar);
    txtMPGSize = MakeReadOnlyField(this, design::ControlId::txtMPGSize);
    txtMPEGSizeinSec = MakeReadOnlyField(this, design::ControlId::txtMPEGSizeinSec);
    scrMPGSize = MakeSecondsScrollBar(this, design::MpgSizeBar);

    for (int index : {1, 2}) {
        const ControlDesign& design = design::Control(index == 1 ? design::ControlId::cbStream1 : design::ControlId::cbStream2);
        auto* box = new QCheckBox(ToQString(design.text), this);
        box->setObjectName(ToQString(design.name));
        box->setChecked(true);
        cbStream[index] = box;
    }

    Image1 = new DecorativePicture(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(StreamPicture(devicePixelRatioF()));

    cbAudioBR = new QComboBox(this);
    cbAudioBR->setObjectName(QStringLiteral("cbAudioBR"));
    for (const AudioRate& rate : AudioRateTable) {
        cbAudioBR->addItem(ToQString(rate.displayText), rate.rateCode);
    }
    cbAudioBR->setMaxVisibleItems(static_cast<int>(AudioRateTable.size()));
    cbAudioBR->setCurrentIndex(-1);  // the load step makes the first selection

    lblResult = new QLabel(ToQString(design::Control(design::ControlId::lblResult).text), this);
    lblResult->setObjectName(QStringLiteral("lblResult"));
    lblResult->setFont(DesignFont(design::FontRole::Result));
    // The result can be selected and copied, as the fields' texts can.
    lblResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblResult->setFocusPolicy(Qt::NoFocus);  // a label still, out of the focus chain
    // Qt 6.4's label offers no menu of its own: the copy is ours, in Qt's words.
    lblResult->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lblResult, &QLabel::customContextMenuRequested, this, &MainWindow::ShowResultMenu);
    lblResult->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblResult->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblResult->setLineWidth(1);
    lblResult->setIndent(0);  // a framed label would otherwise push its text down
    lblResult->setAutoFillBackground(true);

    announcement = new SpokenAnnouncement(this);

    // Headings reach a pixel or two into the controls below them; draw them
    // beneath. Opaque controls also spare the headings a repaint whenever a
    // control above them changes.
    for (QLabel* label : lblX) {
        label->lower();
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{txtCDSize, scrCDSize, txtMPGSize, txtMPEGSizeinSec, scrMPGSize,
                                         cbStream[1], cbStream[2], cbAudioBR}) {
        control->setAutoFillBackground(true);
    }

    // Tab skips the text fields (they take the focus by a click only) but moves
    // on from them in this order.
    for (std::size_t next = 1; next < design::TabOrder.size(); ++next) {
        setTabOrder(findChild<QWidget*>(ToQString(design::Control(design::TabOrder[next - 1]).name)),
                    findChild<QWidget*>(ToQString(design::Control(design::TabOrder[next]).name)));
    }
}

void MainWindow::ShowResultMenu(const QPoint& place) {
    auto* menu = new QMenu(lblResult);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), this, [this] {
        QGuiApplication::clipboard()->setText(lblResult->hasSelectedText() ? lblResult->selectedText()
                                                                           : lblResult->text());
    });
    copy->setObjectName(QStringLiteral("edit-copy"));
    copy->setShortcut(QKeySequence::Copy);
    menu->popup(lblResult->mapToGlobal(place));
}

void MainWindow::PlaceControls() {
    for (const ControlDesign& design : design::Controls) {
        auto* control = findChild<QWidget*>(ToQString(design.name), Qt::FindDirectChildrenOnly);
        Q_ASSERT(control);
        const design::Rect place = design::ToPixels(design.place);
        control->setGeometry(place.left, place.top, place.width, place.height);
        if (!design.toolTip.empty()) {
            control->setToolTip(ToQString(design.toolTip));
        }
        if (!design.accessibleName.empty()) {
            control->setAccessibleName(ToQString(design.accessibleName));
        }
        // Screen readers on Linux name a list by the label that points at it.
        if (!design.labels.empty()) {
            static_cast<QLabel*>(control)->setBuddy(findChild<QWidget*>(ToQString(design.labels)));
        }
    }
}

// Button face behind the window, the labels and the text fields, as dialogs
// have it; the list keeps the colours of an ordinary list. Only these roles
// are set, so every other colour still follows the desktop.
void MainWindow::ApplySystemColours() {
    const QPalette system = QApplication::palette(this);

    QPalette face;
    face.setColor(QPalette::Window, system.color(QPalette::Button));
    face.setColor(QPalette::WindowText, system.color(QPalette::ButtonText));
    face.setColor(QPalette::Base, system.color(QPalette::Button));
    face.setColor(QPalette::Text, system.color(QPalette::WindowText));
    setPalette(face);

    QPalette list;
    list.setColor(QPalette::Button, system.color(QPalette::Base));
    list.setColor(QPalette::ButtonText, system.color(QPalette::Text));
    cbAudioBR->setPalette(list);

    resultColours = ResultColoursOn(ToRgb(lblResult->palette().color(lblResult->backgroundRole())));
}

bool MainWindow::event(QEvent* event) {
    // The desktop's colours changed: take the new ones, the result's among
    // them once the load step has shown one.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        ApplySystemColours();
        if (cbAudioBR->currentIndex() >= 0) {
            UpdateBitrate();
        }
    }
    return QWidget::event(event);
}

// Connected only now, so that no handler ran while the controls took their
// initial values.
void MainWindow::ConnectHandlers() {
    connect(cbAudioBR, &QComboBox::currentIndexChanged, this, &MainWindow::cbAudioBR_Click);
    for (int index : {1, 2}) {
        connect(cbStream[index], &QCheckBox::toggled, this, [this, index] { cbStream_Click(index); });
    }
    ConnectScrollBar(scrCDSize, &MainWindow::scrCDSize_Change, &MainWindow::scrCDSize_Scroll);
    ConnectScrollBar(scrMPGSize, &MainWindow::scrMPGSize_Change, &MainWindow::scrMPGSize_Scroll);

    cbAudioBR->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Where the screen reader names the list as it takes the focus but not its
    // choice, the announcement says the choice.
    if (watched == cbAudioBR && event->type() == QEvent::FocusIn) {
        announcement->SayListChoice(cbAudioBR->currentText());
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::ConnectScrollBar(QScrollBar* bar, void (MainWindow::*change)(),
                                  void (MainWindow::*scroll)()) {
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar, change, scroll] { (this->*(bar->isSliderDown() ? scroll : change))(); });
    connect(bar, &QScrollBar::sliderReleased, this, change);
}

void MainWindow::Form_Load() {
    cbAudioBR->setCurrentIndex(design::StartRateIndex);
}

void MainWindow::cbAudioBR_Click() {
    UpdateBitrate();
}

void MainWindow::cbStream_Click(int /*index*/) {
    UpdateBitrate();
}

void MainWindow::scrCDSize_Change() {
    txtCDSize->setText(ToQString(FormatMinSec(static_cast<std::int16_t>(scrCDSize->value()))));
    UpdateBitrate();
}

void MainWindow::scrCDSize_Scroll() {
    scrCDSize_Change();
}

void MainWindow::scrMPGSize_Change() {
    const auto seconds = static_cast<std::int16_t>(scrMPGSize->value());
    txtMPGSize->setText(ToQString(FormatMinSec(seconds)));
    txtMPEGSizeinSec->setText(ToQString(FormatSeconds(seconds)));
    UpdateBitrate();
}

void MainWindow::scrMPGSize_Scroll() {
    scrMPGSize_Change();
}

void MainWindow::UpdateBitrate() {
    BitrateInput input;
    input.cdSeconds = static_cast<std::int16_t>(scrCDSize->value());
    input.mpgSeconds = static_cast<std::int16_t>(scrMPGSize->value());
    input.audio1 = cbStream[1]->isChecked() ? 1 : 0;
    // With no selection the item value is empty, which the model clamps; the
    // load step selects an entry before this can first run.
    input.rateCode = cbAudioBR->itemData(cbAudioBR->currentIndex()).toInt();
    input.audio2 = cbStream[2]->isChecked() ? 1 : 0;

    const BitrateResult result = ComputeFillBitrate(input);

    QPalette colours;  // the text colour alone; the rest follows the window
    colours.setColor(QPalette::WindowText,
                     ToQColor(result.overLimit ? resultColours.overLimit : resultColours.normal));
    lblResult->setPalette(colours);
    const QString description = ToQString(design::ResultDescription(result));
    if (lblResult->accessibleDescription() != description) {
        lblResult->setAccessibleDescription(description);
    }
    const QString text = ToQString(FormatBitrate(result.kbps));
    lblResult->setText(text);

    // Spoken once the thumb is let go: a drag would outrun the speech.
    if (!scrCDSize->isSliderDown() && !scrMPGSize->isSliderDown()) {
        announcement->SayResult(ToQString(design::ResultAnnouncement(result)),
                                cbAudioBR->hasFocus() ? cbAudioBR->currentText() : QString());
    }
}

}  // namespace ovinta
