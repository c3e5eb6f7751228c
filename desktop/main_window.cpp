// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "artwork.h"
#include "classic_scroll_bar.h"
#include "decorative_picture.h"
#include "fill_bitrate.h"
#include "spoken_announcement.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>

#include <string_view>

namespace ovinta {

namespace {

using design::ControlDesign;
using design::ControlId;
using design::ControlKind;

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr std::size_t IndexOf(ControlId id) {
    return static_cast<std::size_t>(id);
}

// The design's face, then its fallbacks, as far as they are installed: naming
// only installed faces spares fontconfig a search for substitutes.
QStringList InstalledFaces(const design::FontDesign& font) {
    // The plain list: hasFamily() would ask fontconfig for aliases as well.
    static const QStringList installed = QFontDatabase::families();
    QStringList faces;
    for (const std::string_view face : design::FacesOf(font)) {
        if (installed.contains(ToQString(face))) {
            faces << ToQString(face);
        }
    }
    // Where none is there, fontconfig finds the nearest to the design's face.
    return faces.isEmpty() ? QStringList{ToQString(font.face)} : faces;
}

QFont DesignFont(design::FontRole role) {
    const design::FontDesign& font = design::Font(role);
    QFont qtFont;
    qtFont.setFamilies(InstalledFaces(font));
    qtFont.setStyleHint(QFont::SansSerif);
    qtFont.setPixelSize(font.pixelSize);
    qtFont.setWeight(static_cast<QFont::Weight>(font.weight));
    return qtFont;
}

// How the focus policy says a control's `Focus`. A tab stop keeps a policy
// of its own that reaches it by Tab, as a list's focus by the wheel.
Qt::FocusPolicy FocusPolicy(design::Focus focus, Qt::FocusPolicy own) {
    switch (focus) {
        case design::Focus::Never:
            return Qt::NoFocus;
        case design::Focus::ByClick:
            return Qt::ClickFocus;
        case design::Focus::ByTab:
            return (own & Qt::TabFocus) ? own : Qt::StrongFocus;
    }
    return own;
}

QLabel* MakeLabel(QWidget* parent, const ControlDesign& design) {
    auto* label = new QLabel(ToQString(design.text), parent);
    // The description holds no alignment: a caption starts at its
    // rectangle's top left, as the design draws it.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit* MakeReadOnlyField(QWidget* parent, const ControlDesign& design) {
    auto* field = new QLineEdit(ToQString(design.text), parent);
    field->setReadOnly(true);  // a display, not an input: a click still selects
    return field;
}

QComboBox* MakeRateList(QWidget* parent) {
    auto* list = new QComboBox(parent);
    for (const AudioRate& rate : AudioRateTable) {
        list->addItem(ToQString(rate.displayText));
    }
    list->setMaxVisibleItems(static_cast<int>(AudioRateTable.size()));
    list->setCurrentIndex(-1);  // the load step makes the first selection
    return list;
}

// The description holds no frame or alignment: the result is Qt's sunken,
// centred display.
QLabel* MakeResult(QWidget* parent, const ControlDesign& design) {
    auto* result = new QLabel(ToQString(design.text), parent);
    // The result can be selected and copied, as the fields' texts can.
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    result->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    result->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    result->setLineWidth(1);
    result->setIndent(0);  // a framed label would otherwise push its text down
    return result;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(ToQString(design::WindowCaption));
    // The description's window has only a close button and a fixed size;
    // these are Qt's words for it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const design::Rect client = design::ToPixels(design::ClientArea);
    setFixedSize(client.width, client.height);
    setWindowIcon(CompactDiscIcon());
    setFont(DesignFont(design::FontRole::Window));

    BuildControls();
    ApplyControlDesigns();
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
    std::size_t streamBoxes = 0;
    for (const ControlDesign& design : design::Controls) {
        QWidget* control = nullptr;
        switch (design.kind) {
            case ControlKind::Label:
                control = MakeLabel(this, design);
                break;
            case ControlKind::TextField:
                control = MakeReadOnlyField(this, design);
                break;
            case ControlKind::ScrollBar:
                control = new ClassicScrollBar(design::ScrollBar(design.id), this);
                break;
            case ControlKind::CheckBox: {
                auto* box = new QCheckBox(ToQString(design.text), this);
                box->setChecked(design.checked);
                // The group's members in reading order, numbered as the tracks are.
                cbStream.at(++streamBoxes) = box;
                control = box;
                break;
            }
            case ControlKind::Picture: {
                auto* picture = new DecorativePicture(this);
                picture->setPixmap(StreamPicture(devicePixelRatioF()));
                control = picture;
                break;
            }
            case ControlKind::List:
                control = MakeRateList(this);
                break;
            case ControlKind::Result:
                control = MakeResult(this, design);
                break;
        }
        control->setObjectName(ToQString(design.name));
        if (design.font != design::FontRole::Window) {
            control->setFont(DesignFont(design.font));
        }
        // Opaque controls spare the headings a repaint whenever a control
        // above them changes; the picture is drawn on the window's face.
        control->setAutoFillBackground(design.kind != ControlKind::Picture);
        controls[IndexOf(design.id)] = control;
    }

    scrCDSize = static_cast<ClassicScrollBar*>(controls[IndexOf(ControlId::scrCDSize)]);
    scrMPGSize = static_cast<ClassicScrollBar*>(controls[IndexOf(ControlId::scrMPGSize)]);
    cbAudioBR = static_cast<QComboBox*>(controls[IndexOf(ControlId::cbAudioBR)]);
    lblResult = static_cast<QLabel*>(controls[IndexOf(ControlId::lblResult)]);

    // Qt 6.4's label offers no menu of its own: the copy is ours, in Qt's words.
    lblResult->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lblResult, &QLabel::customContextMenuRequested, this, &MainWindow::ShowResultMenu);

    announcement = new SpokenAnnouncement(this);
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

// After BuildControls: a selectable label takes a focus policy of its own,
// which the description's overrides.
void MainWindow::ApplyControlDesigns() {
    for (const ControlDesign& design : design::Controls) {
        QWidget* control = controls[IndexOf(design.id)];
        const design::Rect place = design::ToPixels(design.place);
        control->setGeometry(place.left, place.top, place.width, place.height);
        if (!design.toolTip.empty()) {
            control->setToolTip(ToQString(design.toolTip));
        }
        if (!design.accessibleName.empty()) {
            control->setAccessibleName(ToQString(design.accessibleName));
        }
        control->setFocusPolicy(FocusPolicy(design.focus, control->focusPolicy()));
        // Screen readers on Linux name a list by the label that points at it;
        // the description names that control by its design name.
        for (const ControlDesign& labelled : design::Controls) {
            if (design.kind == ControlKind::Label && labelled.name == design.labels) {
                static_cast<QLabel*>(control)->setBuddy(controls[IndexOf(labelled.id)]);
            }
        }
        // Headings reach a pixel or two into the controls below them; draw
        // them beneath.
        if (design.kind == ControlKind::Label) {
            control->lower();
        }
    }

    // Tab skips the controls that take the focus by a click only, but moves
    // on from them in this order.
    for (std::size_t next = 1; next < design::TabOrder.size(); ++next) {
        setTabOrder(controls[IndexOf(design::TabOrder[next - 1])], controls[IndexOf(design::TabOrder[next])]);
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

    resultColours = ResultColoursFor(ToRgb(system.color(QPalette::Button)), ToRgb(system.color(QPalette::Base)));
}

bool MainWindow::event(QEvent* event) {
    // The desktop's colours changed: take the new ones, the result's among
    // them once the load step has shown one. New colours are no news to say.
    if (event->type() == QEvent::ApplicationPaletteChange) {
        ApplySystemColours();
        if (cbAudioBR->currentIndex() >= 0) {
            Apply(behaviour::ColoursChanged(State()));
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
    connect(scrCDSize, &ClassicScrollBar::changed, this, &MainWindow::scrCDSize_Change);
    connect(scrCDSize, &ClassicScrollBar::scrolled, this, &MainWindow::scrCDSize_Scroll);
    connect(scrMPGSize, &ClassicScrollBar::changed, this, &MainWindow::scrMPGSize_Change);
    connect(scrMPGSize, &ClassicScrollBar::scrolled, this, &MainWindow::scrMPGSize_Scroll);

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

void MainWindow::Form_Load() {
    Apply(behaviour::Form_Load(State()));
}

void MainWindow::cbAudioBR_Click() {
    Apply(behaviour::cbAudioBR_Click(State()));
}

void MainWindow::cbStream_Click(int index) {
    Apply(behaviour::cbStream_Click(State(), index));
}

void MainWindow::scrCDSize_Change() {
    Apply(behaviour::scrCDSize_Change(State()));
}

void MainWindow::scrCDSize_Scroll() {
    Apply(behaviour::scrCDSize_Scroll(State()));
}

void MainWindow::scrMPGSize_Change() {
    Apply(behaviour::scrMPGSize_Change(State()));
}

void MainWindow::scrMPGSize_Scroll() {
    Apply(behaviour::scrMPGSize_Scroll(State()));
}

behaviour::WindowState MainWindow::State() const {
    return {static_cast<std::int16_t>(scrCDSize->value()),
            static_cast<std::int16_t>(scrMPGSize->value()),
            cbStream[1]->isChecked(),
            cbStream[2]->isChecked(),
            cbAudioBR->currentIndex(),
            scrCDSize->isSliderDown() || scrMPGSize->isSliderDown()};
}

void MainWindow::Apply(const behaviour::WindowUpdate& update) {
    if (update.selectRateIndex) {
        // The update holds what the list's click would give already.
        const QSignalBlocker noSecondClick(cbAudioBR);
        cbAudioBR->setCurrentIndex(*update.selectRateIndex);
    }
    for (const behaviour::FieldText& field : update.fields) {
        Q_ASSERT(design::Control(field.field).kind == ControlKind::TextField);
        static_cast<QLineEdit*>(controls[IndexOf(field.field)])->setText(ToQString(field.text));
    }
    if (update.result) {
        ShowResult(*update.result);
    }
}

void MainWindow::ShowResult(const behaviour::ResultShown& result) {
    QPalette colours;  // the text and its ground alone; the rest follows the window
    colours.setColor(QPalette::WindowText, ToQColor(resultColours.Ink(result.overLimit)));
    colours.setColor(QPalette::Window, ToQColor(resultColours.Ground(result.overLimit)));
    lblResult->setPalette(colours);
    QFont font = lblResult->font();
    if (font.weight() != result.weight) {
        font.setWeight(static_cast<QFont::Weight>(result.weight));
        lblResult->setFont(font);
    }
    const QString toolTip = ToQString(result.toolTip);
    if (lblResult->toolTip() != toolTip) {
        lblResult->setToolTip(toolTip);
    }
    const QString description = ToQString(result.description);
    if (lblResult->accessibleDescription() != description) {
        lblResult->setAccessibleDescription(description);
    }
    lblResult->setText(ToQString(result.text));
    if (result.sayNow) {
        announcement->SayResult(ToQString(result.words),
                                cbAudioBR->hasFocus() ? cbAudioBR->currentText() : QString());
    }
}

}  // namespace ovinta
