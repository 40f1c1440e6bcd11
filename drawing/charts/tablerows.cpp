#include "tablerows.h"

#include "inkgap.h"
#include "largestfitting.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// The window's pixel ratios and the 3 × of a saved picture.
constexpr std::array<double, 5> kPixelRatios = {1, 1.25, 1.5, 2, 3};
// At 1 × the glyphs are drawn as hinted; scaled, smoothing reaches one device
// pixel beyond them.
constexpr double kSmoothingPixels = 1;

constexpr double kSizeStep = 0.5;
// Below this no digit is legible; the rows never need it.
constexpr double kSmallestPoints = 4;

class RowMeasure {
public:
    RowMeasure(TextInkQuery& query, RowInkReach& reach, const QList<TableRow>& rows,
               const TableColumns& columns)
        : query_(query)
        , reach_(reach)
        , rows_(rows)
        , columns_(columns) {
        // How far up and down the rows reach depends only on the characters
        // they hold, so one text of every character used measures them all
        // and centres every row alike.
        for (const TableRow& row : rows) {
            for (const QString* text : {&row.left, &row.right})
                for (const QChar c : *text)
                    if (!c.isSpace() && !glyphs_.contains(c))
                        glyphs_ += c;
            lowestBand_ = std::min(lowestBand_, row.bandBottom - row.bandTop);
        }
    }

    // The text y of every row at points, or none when a row's band is too
    // low for the text's reach.
    std::optional<QList<double>> centred(double points) {
        QList<double> ys;
        // Only how high the ink is matters here, which the reach tells
        // without matching the face at a size that may be rejected.
        const auto [inkTop, inkBottom] = reach_.laidOut(glyphs_, points);
        const double inkHeight = inkBottom - inkTop;
        // Too high even as laid out at 1 ×: no ratio needs asking.
        if (inkHeight + 2 * kInkGap > lowestBand_)
            return std::nullopt;
        for (const TableRow& row : rows_) {
            if (!(inkHeight > 0)) {
                ys.append(row.bandTop);
                continue;
            }
            // Centred as laid out, or a pixel off where rounding to the
            // device pixels of some ratio needs it; clear of the band's
            // edges as drawn at every ratio.
            const double centre = (row.bandTop + row.bandBottom) / 2;
            const double centred = std::round(centre - (inkTop + inkHeight / 2));
            std::optional<double> placed;
            for (const double y : {centred, centred - 1, centred + 1}) {
                const auto [top, bottom] = reach_.at(glyphs_, points, y);
                if (y + top >= row.bandTop + kInkGap && y + bottom <= row.bandBottom - kInkGap) {
                    placed = y;
                    break;
                }
            }
            if (!placed)
                return std::nullopt;
            ys.append(*placed);
        }
        return ys;
    }

    // Whether every row's texts keep inside their columns at points, the
    // left ones condensed to stretch.
    bool columnsClear(double points, int stretch) {
        const QRectF divider = LinePixels(LineBy(columns_.dividerX, 0, 0, 0));
        const double dividerLeft = divider.left();
        const double dividerRight = divider.right();
        for (const TableRow& row : rows_) {
            const QRectF ink = InkAt(query_, row.left, {row.leftX, 0}, points, stretch);
            const QRectF left = ReplayReach(ink);
            if (!left.isEmpty() && (left.left() < kInkGap || left.right() > dividerLeft - kInkGap))
                return false;
            if (!EndsBeforeReplayed(reach_.replayed(),
                                    {row.left, {row.leftX, 0}, points, stretch, kTextColor, ink},
                                    dividerLeft - kInkGap - kReplayMargin))
                return false;
            const QRectF right = ReplayReach(InkAt(query_, row.right, {row.rightX, 0}, points));
            if (!right.isEmpty() && (right.left() < dividerRight + kInkGap ||
                                     right.right() > columns_.areaWidth - kInkGap))
                return false;
        }
        return true;
    }

private:
    TextInkQuery& query_;
    RowInkReach& reach_;
    const QList<TableRow>& rows_;
    TableColumns columns_;
    QString glyphs_;
    double lowestBand_ = std::numeric_limits<double>::infinity();
};

} // namespace

RowInkReach::RowInkReach(TextInkQuery& layout)
    : ratios_{layout.atPixelRatio(kPixelRatios[0]), layout.atPixelRatio(kPixelRatios[1]),
              layout.atPixelRatio(kPixelRatios[2]), layout.atPixelRatio(kPixelRatios[3]),
              layout.atPixelRatio(kPixelRatios[4])} {
    static_assert(kPixelRatios.back() == kSavedPixelRatio);
}

std::pair<double, double> RowInkReach::at(const QString& glyphs, double points, double y) {
    if (!last_ || last_->points != points || last_->glyphs != glyphs) {
        last_ = Asked{glyphs, points, ratios_[0].deviceAscent(points), {}};
        for (size_t k = 0; k < ratios_.size(); ++k)
            last_->rows[k] = ratios_[k].deviceRows(glyphs, points);
    }
    const double ascent = last_->ascent;
    double top = 0, bottom = 0;
    for (size_t k = 0; k < ratios_.size(); ++k) {
        const double ratio = kPixelRatios[k];
        const GlyphRows& rows = last_->rows[k];
        const double baseline = std::round(ratio * (y + ascent));
        const double smoothing = ratio == 1 ? 0 : kSmoothingPixels;
        const double inkTop = (std::floor(baseline + rows.top) - smoothing) / ratio - y;
        const double inkBottom = (std::ceil(baseline + rows.bottom) + smoothing) / ratio - y;
        top = k == 0 ? inkTop : std::min(top, inkTop);
        bottom = k == 0 ? inkBottom : std::max(bottom, inkBottom);
    }
    return {top, bottom};
}

std::pair<double, double> RowInkReach::laidOut(const QString& glyphs, double points) {
    const double ascent = ratios_[0].deviceAscent(points);
    const GlyphRows rows = ratios_[0].deviceRows(glyphs, points);
    if (!(rows.bottom > rows.top))
        return {ascent, ascent};
    return {ascent + rows.top, ascent + rows.bottom};
}

TableRowFit FitTableRows(TextInkQuery& query, RowInkReach& reach, const QList<TableRow>& rows,
                         const TableColumns& columns, double largestPoints) {
    TableRowFit fit;
    fit.points = largestPoints;
    if (rows.isEmpty())
        return fit;
    RowMeasure measure(query, reach, rows, columns);

    const auto widestClear = [&](double points) {
        return LargestFitting(kNarrowestStretch, kFullStretch, kStretchStep,
                              [&](int stretch) { return measure.columnsClear(points, stretch); });
    };
    // Condensing only narrows a text: a row too low, or too long even at
    // 60 %, is drawn smaller.
    fit.points = LargestFitting(kSmallestPoints, largestPoints, kSizeStep, [&](double points) {
                     return measure.centred(points).has_value() && widestClear(points).has_value();
                 }).value_or(kSmallestPoints);
    fit.leftStretch = widestClear(fit.points).value_or(kNarrowestStretch);
    if (const auto ys = measure.centred(fit.points); ys && widestClear(fit.points)) {
        fit.ys = *ys;
    } else {
        fit.fits = false;
        for (const TableRow& row : rows)
            fit.ys.append(row.bandTop);
    }
    return fit;
}
