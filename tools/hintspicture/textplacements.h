#pragma once

#include "surfaceoperations.h"
#include "textinkquery.h"

#include <QList>
#include <QRectF>
#include <QString>

// Stands in for a drawing surface and writes down where each text would be
// drawn, so the picture's arrows follow the drawings wherever they put things.
class TextPlacements final : public SurfaceOperations {
public:
    struct Placement {
        QString text;
        QRectF box; // in pixels of the drawing area
        QColor color;
    };

    TextPlacements();

    void Clear() override { placements_.clear(); }
    void DrawLine(double, double, double, double, QColor) override {}
    void FillBox(double, double, double, double) override {}
    void SetTextPosition(double x, double y) override;
    void SetFontSize(double points) override { points_ = points; }
    void SetForeColor(QColor color) override { color_ = color; }
    void SetTextStretch(int percent) override { stretch_ = percent; }
    void DrawText(const QString& text) override;

    // The box of the first placement of exactly this text, or an empty box
    // when the drawing never drew it.
    QRectF find(const QString& text) const;
    const QList<Placement>& placements() const { return placements_; }

private:
    TextInkQuery query_;
    // A size of zero and below draws nothing: it is measured as 12 points.
    double points_ = 9;
    int stretch_ = 100;
    QList<Placement> placements_;
    double x_ = 0;
    double y_ = 0;
    QColor color_ = Qt::black;
};
