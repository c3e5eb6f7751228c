// SPDX-License-Identifier: MIT
#pragma once

#include "readable_colour.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace ovinta {

class SpokenAnnouncement;

// The calculator's one window. Every control carries its design name as member
// and as objectName; all state lives in the controls, and every handler ends by
// recomputing the result from them.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);

  private:
    void BuildControls();
    void PlaceControls();
    void ApplySystemColours();
    void ShowResultMenu(const QPoint& place);
    void ConnectHandlers();
    // A dragged thumb changes the value with the slider down: that is a Scroll;
    // every other change, and the release, is a Change.
    void ConnectScrollBar(QScrollBar* bar, void (MainWindow::*change)(), void (MainWindow::*scroll)());

    void Form_Load();
    void cbAudioBR_Click();
    void cbStream_Click(int index);
    void scrCDSize_Change();
    void scrCDSize_Scroll();
    void scrMPGSize_Change();
    void scrMPGSize_Scroll();
    void UpdateBitrate();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    std::array<QLabel*, 7> lblX{};
    QLineEdit* txtCDSize = nullptr;
    QScrollBar* scrCDSize = nullptr;
    QLineEdit* txtMPGSize = nullptr;
    QLineEdit* txtMPEGSizeinSec = nullptr;
    QScrollBar* scrMPGSize = nullptr;
    std::array<QCheckBox*, 3> cbStream{};  // members 1 and 2, as the tracks are numbered
    QLabel* Image1 = nullptr;
    QComboBox* cbAudioBR = nullptr;
    QLabel* lblResult = nullptr;
    SpokenAnnouncement* announcement = nullptr;  // for screen readers only

    // Follow the desktop's colours, so that the result stays legible on them.
    ResultColours resultColours;
};

}  // namespace ovinta
