#pragma once

#include "surfaceoperations.h"

#include <QColor>

// Passes a drawing on to another target with one colour put in the place of
// another, in lines, boxes and texts alike: the screen's background becomes
// the paper's white, so a printed page carries no flood of colour.
class SwappedColour final : public SurfaceOperations {
public:
    SwappedColour(SurfaceOperations& target, QColor from, QColor to)
        : target_(target)
        , from_(from)
        , to_(to) {}

    void Clear() override;
    void DrawLine(double x, double y, double dx, double dy, QColor color) override;
    void FillBox(double x, double y, double dx, double dy) override;
    void SetTextPosition(double x, double y) override;
    void SetFontSize(double points) override;
    void SetForeColor(QColor color) override;
    void SetTextStretch(int percent) override;
    void DrawText(const QString& text) override;

private:
    QColor swapped(QColor color) const { return color == from_ ? to_ : color; }

    SurfaceOperations& target_;
    QColor from_;
    QColor to_;
};
