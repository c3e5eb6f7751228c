// SPDX-License-Identifier: MIT
#pragma once

#include "qt_colour.h"
#include "window_behaviour.h"
#include "window_design.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;

namespace ovinta {

class ClassicScrollBar;
class SpokenAnnouncement;

// The calculator's one window, rendered from the model's description. Every
// control carries its design name as objectName; all state lives in the
// controls. The design's handlers read the controls, hand them to the model's
// handler of the same name and apply what it gives.
class MainWindow : public QWidget {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);

  private:
    void BuildControls();
    void ApplyControlDesigns();
    void ApplySystemColours();
    void ShowResultMenu(const QPoint& place);
    void ConnectHandlers();

    void Form_Load();
    void cbAudioBR_Click();
    void cbStream_Click(int index);
    void scrCDSize_Change();
    void scrCDSize_Scroll();
    void scrMPGSize_Change();
    void scrMPGSize_Scroll();

    behaviour::WindowState State() const;
    void Apply(const behaviour::WindowUpdate& update);
    void ShowResult(const behaviour::ResultShown& result);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Every control by its design name.
    std::array<QWidget*, design::Controls.size()> controls{};
    // Those the handlers read, by their design names.
    ClassicScrollBar* scrCDSize = nullptr;
    ClassicScrollBar* scrMPGSize = nullptr;
    std::array<QCheckBox*, 3> cbStream{};  // members 1 and 2, as the tracks are numbered
    QComboBox* cbAudioBR = nullptr;
    QLabel* lblResult = nullptr;
    SpokenAnnouncement* announcement = nullptr;  // for screen readers only

    // Follow the desktop's colours, so that the result stays legible on them.
    ResultColours resultColours;
};

}  // namespace ovinta
