#include "frequencytabledrawing.h"

#include "analysisstate.h"
#include "boundformat.h"
#include "classcounting.h"
#include "headerlabels.h"
#include "inkgap.h"
#include "measuringsurface.h"
#include "numberconversions.h"
#include "tablerows.h"
#include "textfitting.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QColor kLineColor(0x03, 0x00, 0x00);

constexpr double kRowPoints = 18;
constexpr double kBoundHeadingPoints = 10;
const QPointF kLowerHeadingPosition(50, 63);
const QPointF kUpperHeadingPosition(120, 63);
// Smaller than this the bound headings are never drawn: the rows stop
// shrinking long before.
constexpr double kSmallestBoundHeadingPoints = 4;

QList<TableRow> ClassRows(const AnalysisState& state) {
    QList<TableRow> rows;
    const int classCount = UsableClassCount(state.ClassCount);
    if (classCount == 0)
        return rows;
    const double rowHeight = std::floor(505 / state.ClassCount);
    // Rows taller than the 18-pixel text get it centred in them.
    const double firstTextY = rowHeight > 18 ? 72 + (rowHeight - 18) / 2 : 72;
    const BoundFormat bounds(state.FirstValue, state.ClassWidth);
    for (int i = 0; i < classCount; ++i) {
        // The very bounds the values were counted against.
        const double lower = ClassLowerBound(state.FirstValue, state.ClassWidth, i);
        const double upper = ClassLowerBound(state.FirstValue, state.ClassWidth, i + 1);
        rows.append({bounds.text(lower) + u" ～ "_s + bounds.text(upper),
                     FormatNumber(state.Frequencies[i], NumberPattern::Width3),
                     firstTextY + i * rowHeight});
    }
    return rows;
}

void DrawFitted(MeasuringSurface& surface, const FittedText& fitted) {
    if (fitted.stretch == kFullStretch)
        surface.DrawText(fitted.text);
    else
        surface.drawCondensed(fitted.text, fitted.stretch);
}

void DrawFrameLines(SurfaceOperations& surface) {
    for (const double y : {11, 10, 61, 60, 580, 581, 610, 611})
        surface.DrawLine(10, y, 310, 0, kLineColor);
    surface.DrawLine(170, 10, 0, 600, kLineColor);
}

// "以上" and "未満" sit just above the first row. When a low first row
// reaches up to them, they are drawn smaller, as large as keeps them clear.
void DrawBoundHeadings(MeasuringSurface& surface, const QList<QRectF>& firstRowInks) {
    const auto clear = [&](double points) {
        if (surface.fontSize() != points)
            surface.SetFontSize(points);
        for (const QRectF& row : firstRowInks) {
            if (InksTooClose(surface.inkAt(u"以上"_s, kLowerHeadingPosition), row) ||
                InksTooClose(surface.inkAt(u"未満"_s, kUpperHeadingPosition), row))
                return false;
        }
        return true;
    };

    surface.SetFontSize(kBoundHeadingPoints);
    if (!clear(kBoundHeadingPoints)) {
        double top = 0;
        for (const QRectF& row : firstRowInks)
            top = row.isEmpty() ? top : (top == 0 ? row.top() : std::min(top, row.top()));
        const QRectF lower = surface.inkAt(u"以上"_s, kLowerHeadingPosition);
        const double reach = lower.bottom() - kLowerHeadingPosition.y();
        // Half a point above a straight scaling of their reach first.
        double points = kBoundHeadingPoints - 0.5;
        if (reach > 0) {
            const double scaled =
                kBoundHeadingPoints * (top - kInkGap - kLowerHeadingPosition.y()) / reach;
            points = std::clamp(std::floor(2 * scaled) / 2 + 0.5, kSmallestBoundHeadingPoints,
                                kBoundHeadingPoints - 0.5);
        }
        if (clear(points)) {
            while (points + 0.5 < kBoundHeadingPoints && clear(points + 0.5))
                points += 0.5;
        } else {
            while (points - 0.5 >= kSmallestBoundHeadingPoints && !clear(points - 0.5))
                points -= 0.5;
            points = std::max(kSmallestBoundHeadingPoints, points - 0.5);
        }
        if (surface.fontSize() != points)
            surface.SetFontSize(points);
    }

    surface.SetTextPosition(kLowerHeadingPosition.x(), kLowerHeadingPosition.y());
    surface.DrawText(u"以上"_s);
    surface.SetTextPosition(kUpperHeadingPosition.x(), kUpperHeadingPosition.y());
    surface.DrawText(u"未満"_s);
}

// Each heading ends before the ones to its right whose ink shares its rows, or
// at the surface's edge; the right ones are fitted first, since the left one
// yields. A unit under a heading shares no rows with it unless a glyph rises
// above its line (U+FFFD does), so that only then the heading yields to it.
void DrawHeadings(const AnalysisState& state, MeasuringSurface& surface) {
    surface.SetFontSize(12);
    const auto fit = [&](const QString& text, QPointF position,
                         std::initializer_list<const FittedText*> right) {
        double limit = kTableAreaWidth;
        const QRectF ink = surface.inkAt(MeasuredPart(text), position);
        for (const FittedText* neighbour : right)
            if (InksShareRows(ink, neighbour->ink))
                limit = std::min(limit, neighbour->ink.left() - kInkGap);
        return *FitText(surface, text, position, limit, Overflow::CondenseThenCut);
    };
    // All four at full width first, so that the stretches tried are few.
    for (const auto& [text, position] : {std::pair{&state.VariableName, QPointF(15, 20)},
                                         {&state.VariableUnit, QPointF(105, 40)},
                                         {&state.FrequencyLabel, QPointF(180, 20)},
                                         {&state.FrequencyUnit, QPointF(275, 40)}})
        surface.inkAt(MeasuredPart(*text), position);
    const FittedText frequencyUnit = fit(state.FrequencyUnit, {275, 40}, {});
    const FittedText frequencyLabel = fit(state.FrequencyLabel, {180, 20}, {&frequencyUnit});
    const FittedText variableUnit =
        fit(state.VariableUnit, {105, 40}, {&frequencyUnit, &frequencyLabel});
    const FittedText variableName =
        fit(state.VariableName, {15, 20}, {&frequencyLabel, &variableUnit});

    surface.SetTextPosition(15, 20);
    DrawFitted(surface, variableName);
    surface.SetTextPosition(105, 40);
    DrawFitted(surface, variableUnit);
    surface.SetTextPosition(180, 20);
    DrawFitted(surface, frequencyLabel);
    surface.SetTextPosition(275, 40);
    DrawFitted(surface, frequencyUnit);
}

void DrawClassRows(const AnalysisState& state, const QList<TableRow>& rows,
                   const TableRowLayout& layout, MeasuringSurface& surface) {
    const double rowHeight = std::floor(505 / state.ClassCount);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        surface.SetTextPosition(kBoundsX, rows[i].y);
        if (layout.boundsStretch == kFullStretch)
            surface.DrawText(rows[i].bounds);
        else
            surface.drawCondensed(rows[i].bounds, layout.boundsStretch);
        surface.SetTextPosition(kCountX, rows[i].y);
        surface.DrawText(rows[i].count);
        if (i != 0)
            surface.DrawLine(10, 75 + i * rowHeight, 310, 0, kLineColor);
    }
}

} // namespace

void DrawFrequencyTable(AnalysisState& state, SurfaceOperations& target) {
    MeasuringSurface surface(target);
    surface.Clear();
    DrawFrameLines(surface);
    surface.SetFontSize(kRowPoints);
    surface.SetTextPosition(50, 583);
    surface.DrawText(u"合 計"_s);

    // The rows are fitted while their size is in force, before the bound
    // headings above them are drawn.
    const QList<TableRow> rows = state.ClassCount == 0 ? QList<TableRow>() : ClassRows(state);
    const TableRowLayout layout = FitTableRows(surface, rows, kTableAreaWidth);
    DrawBoundHeadings(surface, layout.firstRowInks);
    if (state.ClassCount == 0) {
        surface.finishCondensing();
        return;
    }

    SplitHeaderLabels(state);
    DrawHeadings(state, surface);
    surface.SetFontSize(layout.points);
    DrawClassRows(state, rows, layout, surface);
    if (layout.points != kRowPoints)
        surface.SetFontSize(kRowPoints);
    surface.SetTextPosition(230, 582);
    surface.DrawText(FormatNumber(state.TotalCount, NumberPattern::Width3));
    surface.finishCondensing();
}

QString TableBoundText(double bound, double firstValue, double classWidth) {
    return BoundFormat(firstValue, classWidth).text(bound);
}
