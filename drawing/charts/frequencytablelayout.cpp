#include "frequencytablelayout.h"

#include "boundformat.h"
#include "classcounting.h"
#include "inkgap.h"
#include "largestfitting.h"
#include "numberconversions.h"
#include "tablerows.h"
#include "textfitting.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr double kBoundHeadingPoints = 10;
constexpr double kHeadingPoints = 12;
constexpr double kLowerHeadingX = 50;
constexpr double kUpperHeadingX = 120;
constexpr double kBoundHeadingY = 63;
// Two characters that cannot be cut short: under rows as low as 40 classes
// make them, they are drawn smaller than the other headings may be.
constexpr double kSmallestBoundHeadingPoints = 6;
// The frame's pixel rows: the double rules over and under the headings, over
// the total row and at the bottom, and where the class rows begin.
constexpr double kHeadingsTop = 12;
constexpr double kHeadingsBottom = 60;
constexpr double kBoundHeadingsTop = 62;
constexpr double kRowsTop = 75;
constexpr double kTotalTop = 582;
constexpr double kTotalBottom = 610;
constexpr TableColumns kColumns{170, kTableAreaWidth};

double RowHeight(const FrequencyTableContent& content) {
    return std::floor(505 / content.classes.classCount);
}

PictureText Placed(TextInkQuery& query, const QString& text, QPointF position, double points,
                   int stretch = kFullStretch) {
    return PictureText{text,    position,   points,
                       stretch, kTextColor, InkAt(query, text, position, points, stretch)};
}

// The same text with its line box's top at y.
PictureText MovedTo(const PictureText& text, double y) {
    PictureText moved = text;
    moved.position.setY(y);
    if (!moved.ink.isEmpty())
        moved.ink.translate(0, y - text.position.y());
    return moved;
}

// Where a text's ink may lie as any pixel ratio draws it: across, within the
// replay margin; up and down, as its glyphs are hinted at each ratio.
QRectF DrawnReach(RowInkReach& reach, const PictureText& text) {
    if (text.ink.isEmpty())
        return {};
    const QRectF across = ReplayReach(text.ink);
    const auto [top, bottom] = reach.at(MeasuredPart(text.text), text.points, text.position.y());
    return QRectF(QPointF(across.left(), text.position.y() + top),
                  QPointF(across.right(), text.position.y() + bottom));
}

// The highest text y at or below written whose ink keeps its gap under top.
double BelowTop(RowInkReach& reach, const PictureText& text, double written, double top) {
    if (text.ink.isEmpty())
        return written;
    const double reachTop = DrawnReach(reach, text).top() - text.position.y();
    return std::max(written, std::ceil(top + kInkGap - reachTop));
}

// The lowest text y at or above written whose ink keeps its gap over bottom.
double AboveBottom(RowInkReach& reach, const PictureText& text, double written, double bottom) {
    if (text.ink.isEmpty())
        return written;
    const double reachBottom = DrawnReach(reach, text).bottom() - text.position.y();
    return std::min(written, std::floor(bottom - kInkGap - reachBottom));
}

// Where the first row's band begins: under "以上" and "未満" as drawn.
double BoundHeadingsBottom(const FrequencyTableLayout& layout, RowInkReach& reach) {
    double bottom = kBoundHeadingsTop;
    for (const PictureText* heading : {&layout.lowerHeading, &layout.upperHeading})
        if (!heading->ink.isEmpty())
            bottom = std::max(bottom, DrawnReach(reach, *heading).bottom());
    return bottom;
}

QList<PictureLine> FrameLines() {
    QList<PictureLine> lines;
    for (const double y : {11, 10, 61, 60, 580, 581, 610, 611})
        lines.append(LineBy(10, y, 310, 0));
    lines.append(LineBy(170, 10, 0, 600));
    return lines;
}

// "以上" and "未満" stand under the rule below the headings, clear of it, and
// the first row's band begins under them. They are drawn as large as lets
// the first row keep the size of the others.
void PlaceBoundHeadings(FrequencyTableLayout& layout, const std::optional<TableRow>& firstRow,
                        double rowPoints, TextInkQuery& query, RowInkReach& reach) {
    const auto place = [&](double points) {
        PictureText lower = Placed(query, u"以上"_s, {kLowerHeadingX, kBoundHeadingY}, points);
        PictureText upper = Placed(query, u"未満"_s, {kUpperHeadingX, kBoundHeadingY}, points);
        if (firstRow) {
            // Too large even as laid out at 1 ×: no ratio needs asking.
            TableRow under = *firstRow;
            under.bandTop =
                kBoundHeadingsTop + kInkGap + std::max(lower.ink.height(), upper.ink.height());
            const TableRowFit quick = FitTableRows(query, reach, {under}, kColumns, rowPoints);
            if (!quick.fits || quick.points != rowPoints)
                return false;
        }
        const double y = std::max(BelowTop(reach, lower, kBoundHeadingY, kBoundHeadingsTop),
                                  BelowTop(reach, upper, kBoundHeadingY, kBoundHeadingsTop));
        layout.lowerHeading = MovedTo(lower, y);
        layout.upperHeading = MovedTo(upper, y);
        if (!firstRow)
            return true;
        TableRow under = *firstRow;
        under.bandTop = BoundHeadingsBottom(layout, reach);
        const TableRowFit fit = FitTableRows(query, reach, {under}, kColumns, rowPoints);
        return fit.fits && fit.points == rowPoints;
    };
    const auto points =
        LargestFitting(kSmallestBoundHeadingPoints, kBoundHeadingPoints, 0.5, place);
    place(points.value_or(kSmallestBoundHeadingPoints));
}

// A heading over its unit, in one column: each ends where the column does,
// and the unit stands clear of the rule under the headings. The heading
// moves up off the unit as far as the rule over the headings lets it, and
// where they would still come too close it ends before the unit begins.
void PlaceHeadingColumn(PictureText& heading, PictureText& unit, const QString& headingText,
                        QPointF headingAt, const QString& unitText, QPointF unitAt,
                        double columnRight, TextInkQuery& query, RowInkReach& reach) {
    // Ending before right as laid out at 1 × and as a saved picture draws it.
    const auto fit = [&](const QString& text, QPointF position, double right) {
        const double end = right - kInkGap - kReplayMargin;
        double limit = end;
        PictureText fitted;
        for (int attempt = 0; attempt < 8; ++attempt) {
            fitted = *FitText(query, text, position, kHeadingPoints, limit,
                              Overflow::CondenseShrinkThenCut);
            if (EndsBeforeReplayed(reach.replayed(), fitted, end))
                break;
            limit -= InkAt(reach.replayed(), MeasuredPart(fitted.text), fitted.position,
                           fitted.points, fitted.stretch)
                         .right() -
                     end;
        }
        return fitted;
    };
    unit = fit(unitText, unitAt, columnRight);
    unit = MovedTo(unit, AboveBottom(reach, unit, unitAt.y(), kHeadingsBottom));
    heading = fit(headingText, headingAt, columnRight);
    if (!unit.ink.isEmpty()) {
        const double over =
            AboveBottom(reach, heading, headingAt.y(), DrawnReach(reach, unit).top());
        heading = MovedTo(heading, BelowTop(reach, heading, over, kHeadingsTop));
    }
    if (InksTooClose(DrawnReach(reach, heading), DrawnReach(reach, unit)))
        heading =
            fit(headingText, heading.position, std::min(columnRight, ReplayReach(unit.ink).left()));
}

void PlaceHeadings(FrequencyTableLayout& layout, const FrequencyTableContent& content,
                   TextInkQuery& query, RowInkReach& reach) {
    auto& [variableName, variableUnit, frequencyLabel, frequencyUnit] = layout.headings;
    const QRectF divider = LinePixels(layout.frame.last());
    PlaceHeadingColumn(frequencyLabel, frequencyUnit, content.frequencyLabel, {180, 20},
                       content.frequencyUnit, {275, 40}, kTableAreaWidth, query, reach);
    PlaceHeadingColumn(variableName, variableUnit, content.variableName, {15, 20},
                       content.variableUnit, {105, 40}, divider.left(), query, reach);
}

QList<TableRow> ClassRows(const FrequencyTableContent& content, double firstBandTop) {
    QList<TableRow> rows;
    const int classCount =
        content.classes.classCount == 0 ? 0 : UsableClassCount(content.classes.classCount);
    if (classCount == 0)
        return rows;
    const double rowHeight = RowHeight(content);
    const BoundFormat bounds(content.classes.firstValue, content.classes.classWidth);
    for (int i = 0; i < classCount; ++i) {
        // The very bounds the values were counted against.
        const double lower =
            ClassLowerBound(content.classes.firstValue, content.classes.classWidth, i);
        const double upper =
            ClassLowerBound(content.classes.firstValue, content.classes.classWidth, i + 1);
        // Between the separator above (one pixel) and the one below.
        const double top = i == 0 ? firstBandTop : kRowsTop + i * rowHeight + 1;
        rows.append({bounds.text(lower) + u" ～ "_s + bounds.text(upper), kBoundsX,
                     FormatNumber(content.classes.counts[i], NumberPattern::Width3), kCountX, top,
                     kRowsTop + (i + 1) * rowHeight});
    }
    return rows;
}

} // namespace

FrequencyTableLayout LayOutFrequencyTable(const FrequencyTableContent& content,
                                          TextInkQuery& query) {
    FrequencyTableLayout layout;
    RowInkReach reach(query);
    layout.frame = FrameLines();
    layout.classes = content.classes.classCount != 0;
    const double rowHeight = layout.classes ? RowHeight(content) : 0;
    // The rows as they would stand if the first began under a rule as the
    // others do: the size "以上" and "未満" make room for.
    QList<TableRow> rows = ClassRows(content, kRowsTop + 1);
    const QList<TableRow>& underARule = rows;
    const double rowPoints =
        underARule.isEmpty() ? kRowPoints : FitTableRows(query, reach, underARule, kColumns).points;
    PlaceBoundHeadings(layout,
                       underARule.isEmpty() ? std::nullopt : std::optional(underARule.first()),
                       rowPoints, query, reach);

    // The total row is a row of its own between the rules over and under it.
    const QString total =
        layout.classes ? FormatNumber(content.totalCount, NumberPattern::Width3) : QString();
    const TableRowFit totalFit = FitTableRows(
        query, reach, {{u"合 計"_s, 50, total, kCountX, kTotalTop, kTotalBottom}}, kColumns);
    layout.totalHeading =
        Placed(query, u"合 計"_s, {50, totalFit.ys.first()}, totalFit.points, totalFit.leftStretch);
    if (!layout.classes)
        return layout;

    PlaceHeadings(layout, content, query, reach);
    // Under "以上" and "未満" the first row's band is no higher: the rows are
    // no larger than that size.
    if (!rows.isEmpty())
        rows.first().bandTop = BoundHeadingsBottom(layout, reach);
    const TableRowFit fit = FitTableRows(query, reach, rows, kColumns, rowPoints);
    layout.rowPoints = fit.points;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        TableRowLayout row{
            Placed(query, rows[i].left, {kBoundsX, fit.ys[i]}, fit.points, fit.leftStretch),
            Placed(query, rows[i].right, {kCountX, fit.ys[i]}, fit.points), std::nullopt};
        if (i != 0)
            row.separator = LineBy(10, kRowsTop + i * rowHeight, 310, 0);
        layout.rows.append(row);
    }
    layout.total = Placed(query, total, {kCountX, totalFit.ys.first()}, totalFit.points);
    return layout;
}

QString TableBoundText(double bound, double firstValue, double classWidth) {
    return BoundFormat(firstValue, classWidth).text(bound);
}
