#include "tablerows.h"

#include "inkgap.h"
#include "measuringsurface.h"
#include "textfitting.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kSizeStep = 0.5;
// Below this no digit is legible; the rows never need it.
constexpr double kSmallestPoints = 4;

double FloorToSizeStep(double points) {
    return std::floor(points / kSizeStep) * kSizeStep;
}

class RowMeasure {
public:
    RowMeasure(MeasuringSurface& surface, const QList<TableRow>& rows, double surfaceWidth)
        : surface_(surface)
        , rows_(rows)
        , surfaceWidth_(surfaceWidth) {
        // How far up and down the rows reach depends only on the characters
        // they hold, so one text of every character used measures them all.
        for (const TableRow& row : rows) {
            for (const QString* text : {&row.bounds, &row.count})
                for (const QChar c : *text)
                    if (!c.isSpace() && !glyphs_.contains(c))
                        glyphs_ += c;
        }
    }

    QRectF bounds(qsizetype i, int stretch = kFullStretch) {
        return surface_.inkAt(rows_[i].bounds, {kBoundsX, rows_[i].y}, stretch);
    }
    QRectF count(qsizetype i) { return surface_.inkAt(rows_[i].count, {kCountX, rows_[i].y}); }
    // Where every row's ink lies, up and down, relative to its text y.
    QRectF reach() { return surface_.inkAt(glyphs_, {0, 0}); }

    void useSize(double points) {
        if (surface_.fontSize() != points)
            surface_.SetFontSize(points);
    }

    bool rowsApart(double points) {
        useSize(points);
        const QRectF ink = reach();
        for (qsizetype i = 0; i + 1 < rows_.size(); ++i)
            if (InksShareRows(ink.translated(0, rows_[i].y), ink.translated(0, rows_[i + 1].y)))
                return false;
        return true;
    }

    bool boundsClear(int stretch) {
        for (qsizetype i = 0; i < rows_.size(); ++i) {
            const QRectF ink = bounds(i, stretch);
            if (!ink.isEmpty() && (ink.left() < 0 || ink.right() > surfaceWidth_))
                return false;
            if (InksTooClose(ink, count(i)))
                return false;
        }
        return true;
    }

    // The first guess for the stretch: the row with the least room.
    int estimatedStretch() {
        int estimate = kFullStretch;
        for (qsizetype i = 0; i < rows_.size(); ++i) {
            const QRectF countInk = count(i);
            const double right = countInk.isEmpty() ? surfaceWidth_ : countInk.left() - kInkGap;
            estimate = std::min(
                estimate, EstimatedStretch(bounds(i), kBoundsX, std::min(right, surfaceWidth_)));
        }
        return estimate;
    }

    // The first guess for the size: the rows' ink scaled to the room between
    // them, allowing for the pixel that hinting rounds every height up by.
    double estimatedSize(double points) {
        useSize(points);
        const double tallest = reach().height();
        const double pitch = rows_.size() > 1 ? rows_[1].y - rows_[0].y : 0;
        if (tallest <= 0 || pitch <= kInkGap)
            return kSmallestPoints;
        return std::clamp(FloorToSizeStep(points * (pitch - kInkGap + 1) / tallest),
                          kSmallestPoints, points);
    }

private:
    MeasuringSurface& surface_;
    const QList<TableRow>& rows_;
    double surfaceWidth_;
    QString glyphs_;
};

// The largest size from highest down, in half points, for which the rows'
// inks stay apart, starting just above the guess.
double LargestSizeApart(RowMeasure& measure, double highest, double guess) {
    double points = std::clamp(guess + kSizeStep, kSmallestPoints, highest);
    if (measure.rowsApart(points)) {
        while (points + kSizeStep <= highest && measure.rowsApart(points + kSizeStep))
            points += kSizeStep;
        return points;
    }
    while (points - kSizeStep >= kSmallestPoints) {
        points -= kSizeStep;
        if (measure.rowsApart(points))
            return points;
    }
    return kSmallestPoints;
}

} // namespace

TableRowLayout FitTableRows(MeasuringSurface& surface, const QList<TableRow>& rows,
                            double surfaceWidth) {
    TableRowLayout layout;
    layout.points = surface.fontSize();
    if (rows.isEmpty())
        return layout;
    RowMeasure measure(surface, rows, surfaceWidth);

    const double ownSize = layout.points;
    if (!measure.rowsApart(ownSize))
        layout.points =
            LargestSizeApart(measure, ownSize - kSizeStep, measure.estimatedSize(ownSize));

    for (;;) {
        measure.useSize(layout.points);
        std::optional<int> stretch;
        if (measure.boundsClear(kFullStretch))
            stretch = kFullStretch;
        else
            stretch = WidestStretch([&](int s) { return measure.boundsClear(s); },
                                    measure.estimatedStretch(), kFullStretch - kStretchStep);
        if (stretch || layout.points - kSizeStep < kSmallestPoints) {
            layout.boundsStretch = stretch.value_or(kNarrowestStretch);
            break;
        }
        // Bounds too long for their row even at 60 % are drawn smaller still.
        layout.points -= kSizeStep;
    }
    layout.firstRowInks = {measure.bounds(0, layout.boundsStretch), measure.count(0)};
    return layout;
}
