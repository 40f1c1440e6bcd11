#pragma once

#include <QProxyStyle>

// Paints a push button's face in exactly its palette's button colour, with a
// darker edge, a darker face while pressed and an inner frame while it has
// the keyboard focus. Fusion would lighten, desaturate and shade the colour,
// and the program's buttons are told apart by theirs.
class SolidButtonStyle final : public QProxyStyle {
    Q_OBJECT

public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};
