#include "tablerows.h"

#include "inkgap.h"
#include "largestfitting.h"
#include "textfitting.h"

namespace {

constexpr double kSizeStep = 0.5;
// Below this no digit is legible; the rows never need it.
constexpr double kSmallestPoints = 4;

class RowMeasure {
public:
    RowMeasure(TextInkQuery& query, const QList<TableRow>& rows, double surfaceWidth)
        : query_(query)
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

    QRectF bounds(qsizetype i, double points, int stretch = kFullStretch) {
        return InkAt(query_, rows_[i].bounds, {kBoundsX, rows_[i].y}, points, stretch);
    }
    QRectF count(qsizetype i, double points) {
        return InkAt(query_, rows_[i].count, {kCountX, rows_[i].y}, points);
    }

    bool rowsApart(double points) {
        // Where every row's ink lies, up and down, relative to its text y.
        const QRectF reach = InkAt(query_, glyphs_, {0, 0}, points);
        for (qsizetype i = 0; i + 1 < rows_.size(); ++i)
            if (InksShareRows(reach.translated(0, rows_[i].y), reach.translated(0, rows_[i + 1].y)))
                return false;
        return true;
    }

    bool boundsClear(double points, int stretch) {
        for (qsizetype i = 0; i < rows_.size(); ++i) {
            const QRectF ink = bounds(i, points, stretch);
            if (!ink.isEmpty() && (ink.left() < 0 || ink.right() > surfaceWidth_))
                return false;
            if (InksTooClose(ink, count(i, points)))
                return false;
        }
        return true;
    }

private:
    TextInkQuery& query_;
    const QList<TableRow>& rows_;
    double surfaceWidth_;
    QString glyphs_;
};

} // namespace

TableRowFit FitTableRows(TextInkQuery& query, const QList<TableRow>& rows, double surfaceWidth) {
    TableRowFit fit;
    if (rows.isEmpty())
        return fit;
    RowMeasure measure(query, rows, surfaceWidth);

    fit.points = LargestFitting(kSmallestPoints, kRowPoints, kSizeStep, [&](double points) {
                     return measure.rowsApart(points);
                 }).value_or(kSmallestPoints);
    const auto widestClear = [&](double points) {
        return LargestFitting(kNarrowestStretch, kFullStretch, kStretchStep,
                              [&](int stretch) { return measure.boundsClear(points, stretch); });
    };
    // Bounds too long for their row even at 60 % are drawn smaller still.
    fit.points = LargestFitting(kSmallestPoints, fit.points, kSizeStep, [&](double points) {
                     return widestClear(points).has_value();
                 }).value_or(kSmallestPoints);
    fit.boundsStretch = widestClear(fit.points).value_or(kNarrowestStretch);
    fit.firstRowInks = {measure.bounds(0, fit.points, fit.boundsStretch),
                        measure.count(0, fit.points)};
    return fit;
}
