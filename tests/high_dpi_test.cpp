// SPDX-License-Identifier: MIT
#include "artwork.h"
#include "design_places.h"
#include "main_window.h"
#include "platform.h"
#include "window_controls.h"
#include "window_pixels.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <memory>

// Run with QT_SCALE_FACTOR set: the window must scale as a whole.
class HighDpiTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ovinta::MainWindow> window;
    // Device pixels per logical pixel, read from the shown window by init; scaled() relies on it.
    qreal factor = 1.0;

    // Usable only between init and cleanup, while the window exists.
    QWidget* control(const char* name) const { return FindControl(*window, QLatin1String(name)); }
    QRect scaled(const DesignRect& logical) const {
        return scaled(QRect(logical.left, logical.top, logical.width, logical.height));
    }
    // Position and size are rounded separately. At 1.5, lblX(4) at 50,67 with size 41 x 17 becomes
    // 75,101 with size 62 x 26.
    QRect scaled(const QRect& logical) const {
        return QRect(QPoint(qRound(logical.x() * factor), qRound(logical.y() * factor)),
                     QSize(qRound(logical.width() * factor), qRound(logical.height() * factor)));
    }

    // Text is cut where its ink reaches the last column or row its clip allows.
    void verifyTextInside(QWidget* widget, const QRect& logicalClip, QColor background) {
        const QImage image = widget->grab().toImage();
        // Rounding up can carry the clip past the picture's edge, so it is cut to the picture.
        const QRect clip = scaled(logicalClip) & image.rect();
        const QRect ink = InkBounds(image, clip, background);
        // Must come before the edge check, which a null rectangle would pass with its right and
        // bottom at -1. A failure returns from this helper only; the calling test goes on to its
        // next control but still counts as failed.
        QVERIFY2(!ink.isEmpty(), qPrintable(widget->objectName() + QStringLiteral(" shows no text")));
        // QRect's right() and bottom() name the last column and row inside, so the strict
        // comparison demands one clear pixel line at each of these edges.
        QVERIFY2(ink.right() < clip.right() && ink.bottom() < clip.bottom(),
                 qPrintable(widget->objectName() + QStringLiteral(" has its text cut")));
    }

  private Q_SLOTS:
    void initTestCase() { ovinta::platform::ChooseStyle(); }
    // Runs before each test, so scroll positions and check marks set by one test do not reach the
    // next. The factor is read once the window is exposed on its screen.
    void init() {
        window = std::make_unique<ovinta::MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        factor = window->devicePixelRatioF();
    }
    void cleanup() { window.reset(); }

    void theClientAreaHasTheScaledSize() {
        // The height at 1.5 is 263 * 1.5 = 394.5, rounded up to 395. Another factor yields an
        // invalid size and fails with the hint below.
        const QSize expected = factor == 1.5 ? QSize(270, 395) : factor == 2.0 ? QSize(360, 526) : QSize();
        QVERIFY2(expected.isValid(), "run with QT_SCALE_FACTOR 1.5 or 2");
        QCOMPARE(window->grab().size(), expected);
        // The size in logical pixels must stay the design's; only the grabbed picture grows.
        QCOMPARE(window->size(), QSize(DesignWindowWidth, DesignWindowHeight));
    }

    // Each control's own picture is found in the picture of the whole window
    // at its place times the factor, give or take the rounding of a pixel.
    void everyControlIsDrawnAtItsScaledPlace() {
        // Both pictures are brought to one pixel format, so that their colours can be compared
        // directly.
        const QImage whole = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (const DesignPlace& design : DesignPlaces) {
            const char* name = design.name;
            QWidget* widget = control(name);
            const QImage own = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(own.size(), scaled(design.place).size());
            const QPoint expected = scaled(design.place).topLeft();
            // Compare the upper part: headings lie a pixel beneath the controls below them.
            const int rows = own.height() * 2 / 3;
            double best = 1e9;
            QPoint bestAt;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint at = expected + QPoint(dx, dy);
                    // Leaves out the control's outermost column on either side and its top row. A
                    // height of 34 gives 22 rows, of which 1 to 21 are compared.
                    const double mean = MeanDistance(own, QRect(1, 1, own.width() - 2, rows - 1), whole, at);
                    if (mean < best) {
                        best = mean;
                        bestAt = at;
                    }
                }
            }
            // The least mean of the nine positions decides, so small differences in single pixels
            // do not fail a control.
            QVERIFY2(best < 12.0, qPrintable(QStringLiteral("%1 is not drawn at %2,%3 (mean difference %4)")
                                                 .arg(QLatin1String(name))
                                                 .arg(expected.x())
                                                 .arg(expected.y())
                                                 .arg(best)));
        }
    }

    void everyTextStaysInsideItsRectangle() {
        // The widest texts: three minute digits and a four-digit result.
        static_cast<QScrollBar*>(control("scrCDSize"))->setValue(7200);
        static_cast<QScrollBar*>(control("scrMPGSize"))->setValue(7200);
        static_cast<QCheckBox*>(control("cbStream(1)"))->setChecked(false);
        static_cast<QCheckBox*>(control("cbStream(2)"))->setChecked(false);
        // 7200 s of disc, no audio and a stream of 1000 s give a raw rate of 10039, so the label
        // shows the ceiling, 2600.
        static_cast<QScrollBar*>(control("scrMPGSize"))->setValue(1000);
        QCOMPARE(static_cast<QLabel*>(control("lblResult"))->text(), QStringLiteral("2600 KBit/S"));
        static_cast<QScrollBar*>(control("scrMPGSize"))->setValue(7200);
        QCOMPARE(static_cast<QLineEdit*>(control("txtMPGSize"))->text(), QStringLiteral("120:00"));
        // Back to the short stream, so that the result is measured at the ceiling's text checked
        // above.
        static_cast<QScrollBar*>(control("scrMPGSize"))->setValue(1000);

        const QColor face = window->palette().color(QPalette::Window);
        for (const char* name :
             {"lblX(0)", "lblX(1)", "lblX(2)", "lblX(3)", "lblX(4)", "lblX(5)", "lblX(6)"}) {
            verifyTextInside(control(name), control(name)->rect(), face);
        }
        auto* result = static_cast<QLabel*>(control("lblResult"));
        // The contents rectangle leaves out the label's frame, which would otherwise count as ink.
        verifyTextInside(result, result->contentsRect(), face);
        for (const char* name : {"cbStream(1)", "cbStream(2)"}) {
            verifyTextInside(control(name), control(name)->rect(), face);
        }
        // The long stream again, for the fields: txtMPGSize is measured with 120:00.
        static_cast<QScrollBar*>(control("scrMPGSize"))->setValue(7200);
        for (const char* name : {"txtCDSize", "txtMPGSize", "txtMPEGSizeinSec"}) {
            auto* field = static_cast<QLineEdit*>(control(name));
            // The margin is taken in logical pixels before scaling, so at 2.0 it is two device
            // pixels on each side. Fields are filled with the Base colour, not the window's.
            verifyTextInside(field, LineEditContents(field).adjusted(1, 1, -1, -1),
                             field->palette().color(QPalette::Base));
        }
    }

    void iconsAndThePictureArePaintedForTheScreen() {
        // The size asked for is logical: at 1.5 the 16 pixel icon must come back 24 pixels wide.
        const QPixmap titleIcon = window->windowIcon().pixmap(QSize(16, 16), factor);
        QCOMPARE(titleIcon.size(), QSize(16, 16) * factor);
        const QPixmap largeIcon = window->windowIcon().pixmap(QSize(32, 32), factor);
        QCOMPARE(largeIcon.size(), QSize(32, 32) * factor);
        // Sharp means painted at that size, not stretched from a smaller image.
        for (const QPixmap& icon : {titleIcon, largeIcon}) {
            QImage painted = ovinta::CompactDiscImage(icon.width(), 1.0);
            // QCOMPARE on images also compares their pixel ratio, so the reference, painted at
            // 1.0, takes over the icon's.
            painted.setDevicePixelRatio(icon.devicePixelRatio());
            QCOMPARE(icon.toImage().convertToFormat(painted.format()), painted);
        }
        const QPixmap picture = static_cast<QLabel*>(control("Image1"))->pixmap();
        QCOMPARE(picture.devicePixelRatio(), factor);
        // At 1.5 the height of 97 becomes 145.5 and is rounded to 146.
        QCOMPARE(picture.size(), QSize(32, 97) * factor);
    }
};

// Creates the QApplication, which reads QT_SCALE_FACTOR as it starts, so the variable must be set
// before the program runs.
QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
