/*
 * Replaces one primitive, the push button's panel, with a flat fill and a one-pixel edge, and
 * leaves the others to the base style.
 */
#include "solidbuttonstyle.h"

#include <QPainter>
#include <QStyleOption>

void SolidButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    if (element != PE_PanelButtonCommand) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const bool pressed = option->state & (State_Sunken | State_On);
    const bool keyboardFocus =
        option->state & State_HasFocus && option->state & State_KeyboardFocusChange;
    const QColor face = option->palette.color(QPalette::Button);
    painter->save();
    painter->fillRect(option->rect, pressed ? face.darker(115) : face);
    painter->setPen(face.darker(170));
    // A one-pixel pen draws one pixel beyond a rectangle's width and height, so a 105 by 25 button
    // needs 104 by 24 to keep its edge inside.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    if (keyboardFocus) {
        painter->setPen(option->palette.color(QPalette::Highlight));
        painter->drawRect(option->rect.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}
