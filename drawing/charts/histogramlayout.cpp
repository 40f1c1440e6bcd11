#include "histogramlayout.h"

#include "analysisstate.h"
#include "classcounting.h"
#include "inkgap.h"
#include "largestfitting.h"
#include "numberconversions.h"
#include "surfacelook.h"
#include "tallbargrid.h"
#include "textfitting.h"
#include "textinkquery.h"
#include "valuelabelrow.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <QMap>

using namespace Qt::StringLiterals;

namespace {

constexpr double kGridLabelPoints = 16;
constexpr double kSmallestFrequencyLabelPoints = 12;
constexpr double kTitlePoints = 18;
constexpr double kUnitPoints = 12;
constexpr double kPointStep = 0.5;
constexpr double kAxisBottomRow = 581;
constexpr double kAxisLeftColumn = 49;
// A frequency label ends this far left of the axis.
constexpr double kFrequencyLabelAxisGap = 3;
// The title's box reaches this far beyond its ink on every side.
constexpr double kTitleBoxMargin = 3;
const QSizeF kArea(kHistogramAreaWidth, 621);
const QPointF kTitlePosition(180, 10);
const QPointF kVariableUnitPosition(450, 605);
const QPointF kFrequencyUnitPosition(0, 0);
const QPointF kFrequencyLabelPosition(22, 568);

// One grid line more than there are bar edges: the left edge of every bar,
// the right edge of the last one and one bar width beyond it. A ClassCount of
// -1 still gets its one line; -2 and below, or NaN, get none.
int VerticalGridLineCount(const HistogramContent& content) {
    if (!(content.classes.classCount >= -1 &&
          content.classes.classCount <= AnalysisState::kMaxClassCount))
        return 0;
    return std::max(0, static_cast<int>(content.classes.classCount) + 2);
}

QString FrequencyLabelText(int j) {
    return FormatNumber(j, NumberPattern::Width2);
}

using Placement = std::function<QPointF(const QRectF& ink)>;
// Whether a text is clear where it is: its ink at 1 x, and as the saved
// picture draws it again.
using Clear = std::function<bool(const QRectF& ink, const QRectF& replayed)>;

// A title or unit where place puts it, as the ink of each try asks: as wide
// and as large as clear allows, condensed first, then smaller down to 9
// points, then cut short with 「…」; an empty text when not even 「…」 is clear.
PictureText FitHeading(TextInkQuery& query, TextInkQuery& replayed, const QString& whole,
                       double points, const Placement& place, const Clear& clear) {
    const auto placed = [&](const QString& text, double size, int stretch) {
        const QRectF ink = query.ink(text, size, stretch);
        const QPointF at = place(ink);
        return PictureText{text,    at,         size,
                           stretch, kTextColor, ink.isEmpty() ? QRectF() : ink.translated(at)};
    };
    const auto isClear = [&](const PictureText& text) {
        return clear(text.ink,
                     InkAt(replayed, text.text, text.position, text.points, text.stretch));
    };
    const auto widest = [&](const QString& text, double size) {
        return LargestFitting(kNarrowestStretch, kFullStretch, kStretchStep,
                              [&](int stretch) { return isClear(placed(text, size, stretch)); });
    };
    const QString text = MeasuredPart(whole);
    if (text == whole) {
        // Largest size first, and at each size the widest stretch. A size at
        // which neither the widest nor the narrowest stretch is
        // clear is passed over unsearched: what stands above or below a text
        // is not cleared by condensing it.
        for (double size = points; size >= kSmallestHeadingPoints; size -= kPointStep) {
            if (!isClear(placed(text, size, kFullStretch)) &&
                !isClear(placed(text, size, kNarrowestStretch)))
                continue;
            if (const auto stretch = widest(text, size))
                return placed(text, size, *stretch);
        }
    }
    // The beginning of the text before 「…」, never half a character.
    const auto cutShort = [&](qsizetype length) {
        return WholeCharacters(text, length) + u"…"_s;
    };
    const auto length = LargestFitting<qsizetype>(0, text.size() - 1, 1, [&](qsizetype length) {
        return isClear(placed(cutShort(length), kSmallestHeadingPoints, kNarrowestStretch));
    });
    if (!length)
        return PictureText{QString(), place(QRectF()), points, kFullStretch, kTextColor, QRectF()};
    const QString cut = cutShort(*length);
    return placed(cut, kSmallestHeadingPoints,
                  widest(cut, kSmallestHeadingPoints).value_or(kNarrowestStretch));
}

// Clear of every edge and of every one of the inks, with a pixel to spare
// at 1 x and as replayed.
Clear ClearOf(const QList<QRectF>& inks) {
    return [inks](const QRectF& ink, const QRectF& replayed) {
        if (!InkWithin(ink, kArea, kLayoutGap) || !InkWithin(replayed, kArea, kInkGap))
            return false;
        for (const QRectF& other : inks)
            if (!InksApart(ink, other, kLayoutGap) || !InksApart(replayed, other, kInkGap))
                return false;
        return true;
    };
}

// The box the title stands on, as FillBox draws it, edges included.
PictureBox TitleBox(const QRectF& ink) {
    const QRectF pixels = InkPixels(ink);
    return {QRectF(pixels.left() - kTitleBoxMargin, pixels.top() - kTitleBoxMargin,
                   pixels.width() - 1 + 2 * kTitleBoxMargin,
                   pixels.height() - 1 + 2 * kTitleBoxMargin),
            kSurfaceBackground};
}

struct VerticalScale {
    double unitHeight = 0;
    // The grid runs up to this many counts, a line every lineEvery.
    int top = 0;
    int lineEvery = 1;

    double lineY(int j) const { return 580 - j * unitHeight; }
};

// The frequency axis reaches two thirds of the values in one class. When a
// class holds more than that, the axis is scaled to the tallest bar instead.
// Either way the grid reaches at or above the tallest bar, and neither the
// bars nor the grid rise to highestRow: there the unit height shrinks.
VerticalScale ChooseVerticalScale(const HistogramContent& content, double highestRow) {
    const int bars = UsableClassCount(content.classes.classCount);
    const int largestCount = bars == 0 ? 0
                                       : *std::max_element(content.classes.counts.begin(),
                                                           content.classes.counts.begin() + bars);
    const int writtenGridLines = static_cast<int>(std::floor(content.lineCount / 1.5));
    VerticalScale scale;
    int gridLines = writtenGridLines;
    if (largestCount > writtenGridLines) {
        scale.unitHeight = std::floor(570.0 / largestCount);
        gridLines = largestCount;
    } else if (content.lineCount > 0) {
        scale.unitHeight = std::floor(570 / (content.lineCount / 1.5));
    } else {
        return {};
    }
    const double room = 580 - highestRow;
    for (;;) {
        scale.lineEvery = GridLineEvery(scale.unitHeight);
        const int k = scale.lineEvery;
        scale.top = std::max(gridLines / k * k, (largestCount + k - 1) / k * k);
        if (scale.top <= 0 || scale.top * scale.unitHeight <= room)
            return scale;
        const double shrunk = std::floor(room / scale.top);
        scale.unitHeight = shrunk >= 1 && shrunk < scale.unitHeight ? shrunk : room / scale.top;
        if (shrunk < 1)
            return scale;
    }
}

// The ink of frequency label j at points, centred on its line by its ink and
// ending clear of the axis, at whole pixels.
PictureText FrequencyLabel(TextInkQuery& query, const VerticalScale& scale, int j, double points) {
    const QString text = FrequencyLabelText(j);
    const QRectF ink = query.ink(text, points);
    if (ink.isEmpty())
        return {text, kFrequencyLabelPosition, points, kFullStretch, kTextColor, QRectF(), false};
    const double right = kAxisLeftColumn - kFrequencyLabelAxisGap - kReplayMargin;
    const QPointF at(std::min(kFrequencyLabelPosition.x(), std::floor(right - ink.right())),
                     std::round(scale.lineY(j) + 0.5 - ink.center().y()));
    return {text, at, points, kFullStretch, kTextColor, ink.translated(at)};
}

struct FrequencyColumn {
    double points = kGridLabelPoints;
    QList<GridLineLayout> grid;
};

// The labels of the horizontal grid: as large as keeps them apart down to 12
// points, then thinned. A label not clear of the corner unit is left out.
FrequencyColumn PlaceHorizontalGrid(const VerticalScale& scale, const PictureText& unit,
                                    TextInkQuery& query) {
    FrequencyColumn column;
    if (scale.top <= 0)
        return column;
    const auto besideTheUnit = [&](const QRectF& ink, double points) {
        return !InksApart(ink, unit.ink, kLayoutGap) ||
               !SideBySideApart(ink, unit.ink,
                                NumberGapAt(query, std::max(points, unit.points)) + kReplayMargin);
    };
    // Label j of every m-th line that is clear of the unit, by j.
    const auto labels = [&](int every, double points) {
        QMap<int, PictureText> shown;
        for (int j = every; j <= scale.top; j += every) {
            PictureText label = FrequencyLabel(query, scale, j, points);
            if (label.ink.isEmpty() || besideTheUnit(label.ink, points))
                continue;
            shown.insert(j, label);
        }
        return shown;
    };
    const auto apart = [&](const QMap<int, PictureText>& shown) {
        const PictureText* below = nullptr;
        for (const PictureText& label : shown) {
            if (!InkWithin(label.ink, kArea, kLayoutGap))
                return false;
            if (below && !InksApart(below->ink, label.ink, kLayoutGap))
                return false;
            below = &label;
        }
        return true;
    };

    int every = 0;
    const QList<int> spacings = GridLabelSpacings(scale.unitHeight, scale.lineEvery);
    for (const int m : spacings) {
        if (const auto points =
                LargestFitting(kSmallestFrequencyLabelPoints, kGridLabelPoints, kPointStep,
                               [&](double points) { return apart(labels(m, points)); })) {
            every = m;
            column.points = *points;
            break;
        }
    }
    const QMap<int, PictureText> shown =
        every > 0 ? labels(every, column.points) : QMap<int, PictureText>{};
    // A label left out keeps its position, where a label of digits would be
    // centred, unmeasured.
    const QRectF digits = query.ink(QStringLiteral("00"), column.points);
    for (int j = scale.lineEvery; j <= scale.top; j += scale.lineEvery) {
        const QPointF at(kFrequencyLabelPosition.x(),
                         std::round(scale.lineY(j) + 0.5 - digits.center().y()));
        const PictureText label =
            shown.value(j, PictureText{FrequencyLabelText(j), at, column.points, kFullStretch,
                                       kTextColor, QRectF(), false});
        column.grid.append({LineBy(50, scale.lineY(j), kHistogramAxisLength, 0), label});
    }
    return column;
}

// The vertical grid lines, one at every bar edge and one beyond, each with
// its value label: label i is the lower bound of class i - 1, exactly as
// counted.
void PlaceVerticalGrid(const HistogramContent& content, TextInkQuery& query, TextInkQuery& replayed,
                       HistogramLayout& layout) {
    const int lines = VerticalGridLineCount(content);
    QList<ValueLabel> labels;
    for (int i = 1; i <= lines; ++i) {
        const double value =
            ClassLowerBound(content.classes.firstValue, content.classes.classWidth, i - 1);
        labels.append({FormatNumber(value, NumberPattern::Width3), 50 + i * content.barWidth});
    }
    const ValueLabelRow row = ChooseValueLabelRow(query, replayed, labels, kGridLabelPoints,
                                                  content.barWidth, kAxisBottomRow, kArea);
    layout.gridLabelPoints = kGridLabelPoints;
    layout.valueLabelStretch = row.stretch;
    for (int i = 1; i <= lines; ++i)
        layout.verticalGrid.append(
            {LineBy(labels[i - 1].lineX, 580, 0, -570),
             PlaceValueLabel(query, labels[i - 1], i, kGridLabelPoints, row)});
}

} // namespace

HistogramLayout LayOutHistogram(const HistogramContent& content, TextInkQuery& query) {
    HistogramLayout layout;
    layout.axes = {LineBy(50, 580, kHistogramAxisLength, 0),
                   LineBy(50, 581, kHistogramAxisLength, 0), LineBy(50, 580, 0, -570),
                   LineBy(49, 580, 0, -570)};
    layout.closingLine = layout.axes.front();
    layout.plotted = content.classes.classCount != 0;
    if (!layout.plotted)
        return layout;

    // The title first: the plot stays below its box.
    TextInkQuery replayed = query.atPixelRatio(kSavedPixelRatio);
    layout.title = FitHeading(
        query, replayed, content.frequencyLabel, kTitlePoints,
        [](const QRectF&) { return kTitlePosition; }, ClearOf({}));
    layout.title.color = kHistogramBarColor;
    layout.titleBoxed = !layout.title.ink.isEmpty();
    double highestRow = 10;
    if (layout.titleBoxed) {
        layout.titleBox = TitleBox(layout.title.ink);
        highestRow = std::max(highestRow, BoxPixels(layout.titleBox).bottom());
    }

    const VerticalScale scale = ChooseVerticalScale(content, highestRow);
    layout.unitHeight = scale.unitHeight;
    const int bars = UsableClassCount(content.classes.classCount);
    for (int i = 1; i <= bars; ++i)
        layout.bars.append({QRectF(50 + i * content.barWidth, 580, content.barWidth,
                                   -(scale.unitHeight * content.classes.counts[i - 1])),
                            kHistogramBarColor});

    PlaceVerticalGrid(content, query, replayed, layout);
    QList<QRectF> inks;
    for (const PictureLine& axis : layout.axes)
        inks.append(LinePixels(axis));
    for (const GridLineLayout& mark : layout.verticalGrid)
        inks.append(LinePixels(mark.line));

    // The corner unit keeps its place, just inside the corner, and its size
    // where it can; the frequency labels yield to it.
    layout.frequencyUnit = FitHeading(
        query, replayed, content.frequencyUnit, kUnitPoints,
        [](const QRectF& ink) {
            return ink.isEmpty() ? kFrequencyUnitPosition
                                 : QPointF(std::max(0.0, std::ceil(kLayoutGap - ink.left())),
                                           std::max(0.0, std::ceil(kLayoutGap - ink.top())));
        },
        ClearOf(inks));
    const FrequencyColumn column = PlaceHorizontalGrid(scale, layout.frequencyUnit, query);
    layout.frequencyLabelPoints = column.points;
    layout.horizontalGrid = column.grid;

    // The unit under the axis keeps above the bottom edge and clear of the
    // value labels.
    for (const GridLineLayout& mark : layout.verticalGrid)
        inks.append(mark.label.ink);
    layout.variableUnit = FitHeading(
        query, replayed, content.variableUnit, kUnitPoints,
        [](const QRectF& ink) {
            const double lowest = kArea.height() - kLayoutGap;
            return QPointF(kVariableUnitPosition.x(),
                           ink.isEmpty() ? kVariableUnitPosition.y()
                                         : std::min(kVariableUnitPosition.y(),
                                                    std::floor(lowest - ink.bottom())));
        },
        ClearOf(inks));
    return layout;
}
