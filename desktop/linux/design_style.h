// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

class QStyleOptionSlider;

namespace ovinta {

// The design's controls in the desktop's colours, whatever style the session
// asks for: Qt's Fusion, whose scroll bars have an arrow button at each end,
// with the parts that tell a control and its state drawn by the model's
// colour rule. A scroll bar's arrows, its thumb's edge, a check box's box and
// mark reach non-text contrast against their own ground; the fields' and the
// result's shadow edges reach a visible edge's against the face.
class DesignStyle : public QProxyStyle {
    Q_OBJECT

  public:
    DesignStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;

  private:
    void DrawScrollBar(const QStyleOptionSlider& bar, QPainter* painter, const QWidget* widget) const;
};

}  // namespace ovinta
