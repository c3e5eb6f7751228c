// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace ovinta {

// Windows' own style, with the edges it draws too faint drawn again by the
// model's colour rule: a scroll bar's thumb against the trough as drawn, a
// check box's box against the window's face, each in the colour nearest the
// scheme's dark edge that reaches non-text contrast; a check box's mark as
// at rest. Everything else is the native style's.
class NativeStyleWithEdges : public QProxyStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

}  // namespace ovinta
