// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "artwork.h"
#include "decorative_picture.h"
#include "display_texts.h"
#include "fill_bitrate.h"
#include "seconds_scroll_bar.h"
#include "spoken_announcement.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <initializer_list>
#include <iterator>
#include <string_view>

namespace ovinta {

namespace {

// The design measures in twips: 15 to a pixel at 96 dpi. Qt's logical pixels
// are 96-dpi pixels, so high-density screens scale the whole design alike.
constexpr int TwipsPerPixel = 15;
constexpr int TwipsToPixels(int twips) {
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

constexpr int ClientWidthTwips = 2700;
constexpr int ClientHeightTwips = 3945;

struct ControlDesign {
    const char* name;
    int left, top, width, height;  // twips
    const char* toolTip;
    // For screen readers, where the control does not name itself by its text.
    const char* accessibleName;
};

// Every control's place, tool-tip and accessible name, in reading order.
constexpr ControlDesign ControlDesigns[] = {
    {"lblX(0)", 120, 120, 2055, 255, nullptr, nullptr},
    {"txtCDSize", 120, 360, 615, 285, "Kapazität des Rohlings in Minuten:Sekunden",
     "Länge des Rohlings in Minuten:Sekunden"},
    {"scrCDSize", 720, 345, 1815, 305, nullptr, "Länge des Rohlings in Sekunden"},
    {"lblX(1)", 120, 720, 2295, 255, nullptr, nullptr},
    {"txtMPGSize", 120, 960, 615, 285, "Länge des MPEG-Streams in Minuten:Sekunden",
     "Länge des MPEG-Streams in Minuten:Sekunden"},
    {"lblX(4)", 750, 1005, 615, 255, nullptr, nullptr},
    {"txtMPEGSizeinSec", 1440, 960, 615, 285, "Länge des MPEG-Streams in Sekunden",
     "Länge des MPEG-Streams in Sekunden"},
    {"lblX(5)", 2070, 1005, 375, 255, nullptr, nullptr},
    {"scrMPGSize", 120, 1290, 2415, 305, nullptr, "Länge des MPEG-Streams in Sekunden"},
    {"lblX(2)", 120, 1680, 1815, 255, nullptr, nullptr},
    {"cbStream(1)", 120, 1920, 975, 255, "Erste S-VCD Audio-Spur", nullptr},
    {"cbStream(2)", 1200, 1920, 975, 255, "Zweite S-VCD Audio-Spur", nullptr},
    {"Image1", 120, 2280, 480, 1455, "Vom MPEG-Stream zur Super Video CD", nullptr},
    {"lblX(3)", 720, 2280, 1455, 255, nullptr, nullptr},
    {"cbAudioBR", 720, 2520, 1575, 315, "Bitrate der einzelnen Audio-Spuren", "Bitrate Audio"},
    {"lblX(6)", 720, 3090, 1575, 255, nullptr, nullptr},
    {"lblResult", 720, 3360, 1815, 375, "Video-Bitrate zum Füllen des Rohlings", nullptr},
};

struct LabelDesign {
    const char* text;
    bool bold;
};

constexpr LabelDesign LabelDesigns[] = {
    {"Länge des Rohlings", true},
    {"Länge des MPEG-Streams", true},
    {"Verwendete Streams", true},
    {"Bitrate Audio", true},
    {"mm:ss", false},
    {"ssss", false},
    {"Bitrate Video", true},
};

struct ScrollBarDesign {
    int minimum, maximum, arrowStep, trackStep, initialValue;
};
constexpr ScrollBarDesign CdSizeRange{4000, 7200, 1, 60, 4800};
constexpr ScrollBarDesign MpgSizeRange{1, 7200, 1, 30, 3600};

// Colour alone tells the ceiling apart on screen; screen readers hear this.
// QStringLiteral builds them at compile time: no conversion on every update.
QString ResultDescription() {
    return QStringLiteral("Errechnete Video-Bitrate");
}
QString OverLimitDescription() {
    return QStringLiteral("Obergrenze: ersetzt die errechnete, zu hohe Video-Bitrate");
}
// What a screen reader says of a new result, the same in other words.
QString ResultAnnouncement(const QString& result) {
    return QStringLiteral("Video-Bitrate %1").arg(result);
}
QString OverLimitAnnouncement(const QString& result) {
    return QStringLiteral("Obergrenze %1 statt der zu hohen errechneten Video-Bitrate").arg(result);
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

QFont DesignFont(const QString& face, int pixelSize, QFont::Weight weight) {
    QFont font(InstalledFace(face));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QFont WindowFont() {
    return DesignFont(QStringLiteral("MS Sans Serif"), 11, QFont::Normal);
}
QFont HeadingFont() {
    return DesignFont(QStringLiteral("MS Sans Serif"), 11, QFont::Bold);
}
QFont ResultFont() {
    return DesignFont(QStringLiteral("Arial"), 19, QFont::Normal);
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLineEdit* MakeReadOnlyField(QWidget* parent, const char* name, const char* text) {
    auto* field = new QLineEdit(QString::fromUtf8(text), parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    // A display, not an input: out of the Tab cycle, yet a click still selects.
    field->setFocusPolicy(Qt::ClickFocus);
    return field;
}

SecondsScrollBar* MakeSecondsScrollBar(QWidget* parent, const char* name, const ScrollBarDesign& design) {
    auto* bar = new SecondsScrollBar(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setRange(design.minimum, design.maximum);
    bar->setSingleStep(design.arrowStep);
    bar->setPageStep(design.trackStep);
    bar->setValue(design.initialValue);
    return bar;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Ovinta"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(TwipsToPixels(ClientWidthTwips), TwipsToPixels(ClientHeightTwips));
    setWindowIcon(CompactDiscIcon());
    setFont(WindowFont());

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
    const QFont headingFont = HeadingFont();
    for (std::size_t index = 0; index < lblX.size(); ++index) {
        auto* label = new QLabel(QString::fromUtf8(LabelDesigns[index].text), this);
        label->setObjectName(QStringLiteral("lblX(%1)").arg(index));
        if (LabelDesigns[index].bold) {
            label->setFont(headingFont);
        }
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setAutoFillBackground(true);
        lblX[index] = label;
    }

    txtCDSize = MakeReadOnlyField(this, "txtCDSize", "80:00");
    scrCDSize = MakeSecondsScrollBar(this, "scrCDSize", CdSizeRange);
    txtMPGSize = MakeReadOnlyField(this, "txtMPGSize", "60:00");
    txtMPEGSizeinSec = MakeReadOnlyField(this, "txtMPEGSizeinSec", "3600");
    scrMPGSize = MakeSecondsScrollBar(this, "scrMPGSize", MpgSizeRange);

    for (int index : {1, 2}) {
        auto* box = new QCheckBox(QStringLiteral("Audio %1").arg(index), this);
        box->setObjectName(QStringLiteral("cbStream(%1)").arg(index));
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

    lblResult = new QLabel(QStringLiteral("0 Kbit/S"), this);
    lblResult->setObjectName(QStringLiteral("lblResult"));
    lblResult->setFont(ResultFont());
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

    // Screen readers on Linux name a list by the label that points at it.
    lblX[3]->setBuddy(cbAudioBR);

    // Tab skips the text fields (they take the focus by a click only) but moves
    // on from them in this order.
    QWidget* const tabOrder[] = {txtCDSize,  scrCDSize,  cbStream[1], cbStream[2],
                                 txtMPGSize, scrMPGSize, cbAudioBR,   txtMPEGSizeinSec};
    for (std::size_t next = 1; next < std::size(tabOrder); ++next) {
        setTabOrder(tabOrder[next - 1], tabOrder[next]);
    }
}

void MainWindow::PlaceControls() {
    for (const ControlDesign& design : ControlDesigns) {
        auto* control = findChild<QWidget*>(QLatin1String(design.name), Qt::FindDirectChildrenOnly);
        Q_ASSERT(control);
        control->setGeometry(TwipsToPixels(design.left), TwipsToPixels(design.top),
                             TwipsToPixels(design.width), TwipsToPixels(design.height));
        if (design.toolTip) {
            control->setToolTip(QString::fromUtf8(design.toolTip));
        }
        if (design.accessibleName) {
            control->setAccessibleName(QString::fromUtf8(design.accessibleName));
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

    resultColours = ResultColoursOn(lblResult->palette().color(lblResult->backgroundRole()));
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
    cbAudioBR->setCurrentIndex(1);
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
    colours.setColor(QPalette::WindowText, result.overLimit ? resultColours.overLimit : resultColours.normal);
    lblResult->setPalette(colours);
    const QString description = result.overLimit ? OverLimitDescription() : ResultDescription();
    if (lblResult->accessibleDescription() != description) {
        lblResult->setAccessibleDescription(description);
    }
    const QString text = ToQString(FormatBitrate(result.kbps));
    lblResult->setText(text);

    // Spoken once the thumb is let go: a drag would outrun the speech.
    if (!scrCDSize->isSliderDown() && !scrMPGSize->isSliderDown()) {
        announcement->SayResult(result.overLimit ? OverLimitAnnouncement(text) : ResultAnnouncement(text),
                                cbAudioBR->hasFocus() ? cbAudioBR->currentText() : QString());
    }
}

}  // namespace ovinta
