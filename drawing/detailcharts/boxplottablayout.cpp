#include "boxplottablayout.h"

#include "boxplotlayout.h"
#include "detailtablelayout.h"
#include "groupink.h"
#include "groupnameshare.h"
#include "horizontalscale.h"
#include "inkgap.h"
#include "numberlineticks.h"
#include "surfacelook.h"
#include "textfitting.h"
#include "textinkquery.h"
#include "textscale.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QColor kAxisColor(0x00, 0x00, 0x00);
const QColor kRuleColor(0x40, 0x40, 0x40);

constexpr double kEdge = 6;
// Between inks: the rule every drawing keeps, with the margin a saved
// picture's hinting needs.
constexpr double kGap = kLayoutGap;
constexpr double kLargestPoints = 12;
constexpr double kSmallestPoints = 7;
constexpr double kPointStep = 0.5;
// The table's message where it is cut.
constexpr double kSmallestShownPoints = 9;
constexpr double kLargestBox = 18;
constexpr double kSmallestBox = 8;
// The median reaches past the box by this much above and below.
constexpr double kMedianReach = 2;
constexpr double kRowGap = 6;
constexpr double kTickLength = 4;
constexpr double kOutlierRadius = 4;
// Inside a table cell, between its text's ink and its rules: across, and
// above and below.
constexpr double kCellPad = 5;
constexpr double kRowPad = kLayoutGap + 1;

// Between two plots, less at smaller sizes.
double RowGap(double points) {
    return std::max(kGap, std::floor(kRowGap * points / kLargestPoints));
}

// Reaches as high and as low as the texts of a line do.
constexpr QStringView kTallestSample = u"国語Äg（）約-0.9";

// The tallest ink a line of these texts has at a size.
double TallestInk(TextInkQuery& measure, double points) {
    return std::ceil(measure.ink(kTallestSample.toString(), points).height());
}

// A text whose ink ends within width of its line box's left edge: condensed,
// then cut with 「…」; an empty text when not even that fits.
struct Fitted {
    QString text;
    int stretch = kFullStretch;
    QRectF ink;
};

Fitted FitWithin(TextInkQuery& measure, const QString& text, double points, double width) {
    const std::optional<PictureText> fitted =
        FitText(measure, text, {}, points, width, Overflow::CondenseThenCut);
    if (!fitted || fitted->text.isEmpty())
        return {};
    return {fitted->text, fitted->stretch, fitted->ink};
}

PictureText TextAt(TextInkQuery& measure, const QString& text, double points, int stretch,
                   double inkLeft, double inkTop, QColor color) {
    const QRectF ink = measure.ink(text, points, stretch);
    const QPointF at(inkLeft - ink.left(), inkTop - ink.top());
    return {text, at, points, stretch, color, ink.translated(at)};
}

// Pixels left .. right and top .. bottom, all included.
PictureBox Pixels(double left, double top, double right, double bottom, QColor color) {
    return {QRectF(left, top, right - left, bottom - top), color};
}

// ---- The table ----------------------------------------------------------

// The columns c with first <= c < last after the names' column: a table
// too wide for the picture even at the smallest size is written as several
// of these, one under another, each with the names.
struct ColumnBand {
    std::size_t first = 0;
    std::size_t last = 0;
    double width = 0;
};

struct TablePlan {
    double points = kLargestPoints;
    double rowHeight = 0;
    double nameWidth = 0;
    std::vector<double> columnWidths;
    std::vector<ColumnBand> bands;
    // The widest band's.
    double width = 0;
    double height = 0;
};

// As many columns in each band as fit the width, at least one.
std::vector<ColumnBand> BandsWithin(const TablePlan& plan, double width) {
    std::vector<ColumnBand> bands;
    for (std::size_t c = 0; c < plan.columnWidths.size(); ++c) {
        if (bands.empty() || bands.back().width + plan.columnWidths[c] > width)
            bands.push_back({c, c, plan.nameWidth});
        bands.back().last = c + 1;
        bands.back().width += plan.columnWidths[c];
    }
    if (bands.empty())
        bands.push_back({0, 0, plan.nameWidth});
    return bands;
}

// The height of a band of the heading and every row.
double BandHeight(const BoxPlotTabContent& content, const TablePlan& plan) {
    return plan.rowHeight * double(content.rows.size() + 1);
}

// The table's columns at a size, in one band.
TablePlan MeasureTable(const BoxPlotTabContent& content, double width, double points,
                       TextInkQuery& measure) {
    TablePlan plan;
    plan.points = points;
    plan.rowHeight = TallestInk(measure, points) + 2 * kRowPad;
    plan.columnWidths.assign(content.headings.size(), 0);
    for (std::size_t c = 0; c < std::size_t(content.headings.size()); ++c) {
        double widest = measure.ink(content.headings[qsizetype(c)], points).width();
        for (const QStringList& row : content.rows)
            if (qsizetype(c + 1) < row.size())
                widest = std::max(widest, measure.ink(row[qsizetype(c + 1)], points).width());
        plan.columnWidths[c] = std::ceil(widest) + 2 * kCellPad;
    }
    double names = 0;
    for (const QStringList& row : content.rows)
        if (!row.isEmpty())
            names = std::max(names, measure.ink(row.front(), points).width());
    plan.nameWidth = std::min(std::ceil(names) + 2 * kCellPad, std::floor(GroupNameRoom(width)));
    plan.width = plan.nameWidth;
    for (const double column : plan.columnWidths)
        plan.width += column;
    plan.bands = {{0, plan.columnWidths.size(), plan.width}};
    plan.height = BandHeight(content, plan);
    return plan;
}

// The largest size up to largest at which the table fits the width. Where
// not even the smallest does (numbers such as 「約 1.23516411460312E-322」),
// the table keeps the size largest and is written in bands.
TablePlan PlanTable(const BoxPlotTabContent& content, double width, double largest, double smallest,
                    TextInkQuery& measure) {
    for (double points = largest; points >= smallest; points -= kPointStep) {
        TablePlan plan = MeasureTable(content, width, points, measure);
        if (plan.width <= width)
            return plan;
    }
    TablePlan plan = MeasureTable(content, width, largest, measure);
    plan.bands = BandsWithin(plan, width);
    plan.width = 0;
    for (const ColumnBand& band : plan.bands)
        plan.width = std::max(plan.width, band.width);
    const double bands = double(plan.bands.size());
    plan.height = bands * BandHeight(content, plan) + (bands - 1) * kRowGap;
    return plan;
}

// The band's headings, and the names and numbers of the rows above its last
// line; columnLefts holds the names' column's left and each band column's.
void EmitBandTexts(const BoxPlotTabContent& content, const TablePlan& plan, const ColumnBand& band,
                   const std::vector<double>& columnLefts, double top, std::size_t rows,
                   DetailPicture& picture, TextInkQuery& measure) {
    // A row's texts stand on one baseline: numbers, whose ink is shorter than
    // a name's, would otherwise ride above the names beside them.
    const double tallest = TallestInk(measure, plan.points);
    const double tallestTop = measure.ink(kTallestSample.toString(), plan.points).top();
    const auto inkTop = [&](std::size_t row, const QRectF& ink) {
        return top + double(row) * plan.rowHeight + std::floor((plan.rowHeight - tallest) / 2) -
               tallestTop + ink.top();
    };
    // Headings centred, names at the left, numbers at the right of their cells.
    for (std::size_t c = band.first; c < band.last; ++c) {
        const QString& heading = content.headings[qsizetype(c)];
        const QRectF ink = measure.ink(heading, plan.points);
        const double x =
            columnLefts[c - band.first + 1] + std::floor((plan.columnWidths[c] - ink.width()) / 2);
        picture.texts.push_back(
            TextAt(measure, heading, plan.points, 100, x, inkTop(0, ink), kTextColor));
    }
    for (std::size_t r = 0; r + 1 < rows; ++r) {
        const QStringList& row = content.rows[r];
        if (row.isEmpty())
            continue;
        const std::size_t ink = r < content.plots.size() ? content.plots[r].ink : r;
        const Fitted name =
            FitWithin(measure, row.front(), plan.points, plan.nameWidth - 2 * kCellPad);
        if (!name.ink.isEmpty())
            picture.texts.push_back(TextAt(measure, name.text, plan.points, name.stretch,
                                           columnLefts.front() + kCellPad, inkTop(r + 1, name.ink),
                                           InkOfGroup(ink).line));
        for (std::size_t c = band.first; c < band.last && qsizetype(c + 1) < row.size(); ++c) {
            const QString& text = row[qsizetype(c + 1)];
            const QRectF cell = measure.ink(text, plan.points);
            if (cell.isEmpty())
                continue;
            const double cellRight = columnLefts[c - band.first + 2] - kCellPad;
            picture.texts.push_back(TextAt(measure, text, plan.points, 100,
                                           cellRight - cell.width(), inkTop(r + 1, cell),
                                           kTextColor));
        }
    }
}

// The heading and the rows that fit above bottom of one band; where some do
// not, the last place says so. Returns whether every row is written.
bool EmitBand(const BoxPlotTabContent& content, const TablePlan& plan, const ColumnBand& band,
              double top, double bottom, DetailPicture& picture, TextInkQuery& measure) {
    const double left = kEdge;
    const double right = left + band.width;
    const auto placesAbove = [&] {
        return static_cast<std::size_t>(std::max(0.0, std::floor((bottom - top) / plan.rowHeight)));
    };
    std::size_t rows = content.rows.size() + 1;
    const bool cut = placesAbove() < rows;
    if (cut) {
        // The heading, the rows that fit, and a line for the message.
        if (placesAbove() < 2)
            return false;
        rows = placesAbove() - 1;
        const QString message = kDetailTableCut.toString();
        const Fitted fitted = FitWithin(measure, message, kSmallestShownPoints, band.width);
        const double tallest = TallestInk(measure, kSmallestShownPoints);
        if (!fitted.ink.isEmpty())
            picture.texts.push_back(TextAt(measure, fitted.text, kSmallestShownPoints,
                                           fitted.stretch, left,
                                           top + double(rows) * plan.rowHeight + kGap + 1 +
                                               std::floor((plan.rowHeight - tallest) / 2),
                                           kTextColor));
    }
    for (std::size_t r = 0; r <= rows; ++r) {
        const double y = top + double(r) * plan.rowHeight;
        picture.shapes.push_back(PictureLine{{left, y}, {right, y}, kRuleColor});
    }
    // The names' column, then the band's columns; cell c + 1 of a row is
    // column c's.
    std::vector<double> columnLefts{left, left + plan.nameWidth};
    for (std::size_t c = band.first; c < band.last; ++c)
        columnLefts.push_back(columnLefts.back() + plan.columnWidths[c]);
    for (const double x : columnLefts)
        picture.shapes.push_back(
            PictureLine{{x, top}, {x, top + double(rows) * plan.rowHeight}, kRuleColor});
    EmitBandTexts(content, plan, band, columnLefts, top, rows, picture, measure);
    return !cut;
}

// Each band under the last, as long as the one before has every row.
void EmitTable(const BoxPlotTabContent& content, const TablePlan& plan, double top, double bottom,
               DetailPicture& picture, TextInkQuery& measure) {
    for (const ColumnBand& band : plan.bands) {
        if (!EmitBand(content, plan, band, top, bottom, picture, measure))
            return;
        top += BandHeight(content, plan) + kRowGap;
    }
}

// ---- The box plots ------------------------------------------------------

// One value written at its box: beside it on the whisker's line (line -1),
// or on a line under the box.
struct ValueLabel {
    QString text;
    double inkLeft = 0;
    double width = 0;
    int line = 0;
};

struct PlotRow {
    double top = 0;
    double height = 0;
    // Over the box, the labels' second line; 0 without one.
    double abovePart = 0;
    // The box's part of the height, the box in its middle.
    double boxPart = 0;
    std::vector<ValueLabel> labels;
    int lines = 0;

    // A second line of labels stands over the box: under the first it would
    // stand nearer the next plot's box than its own.
    double labelTop(const ValueLabel& label, double lineHeight) const {
        if (label.line == 1)
            return top;
        const int under = label.line == 0 ? 0 : label.line - 1;
        return top + abovePart + boxPart + kGap + under * (lineHeight + kGap);
    }
};

struct PlotsPlan {
    double valuePoints = kLargestPoints;
    double boxHeight = kLargestBox;
    bool values = false;
    double lineHeight = 0;
    std::vector<PlotRow> rows;
    double height = 0;
};

struct AxisPlan {
    NumberLineTicks ticks;
    double plotLeft = 0;
    double plotRight = 0;
    double namesRight = 0;
    // A short title stands at the right of the labels' line, the plot
    // leaving it room; a long one on a line of its own.
    bool titleBeside = false;

    // The first tick at plotLeft, the last at plotRight, on the ticks' units.
    double xOf(double value) const { return scaledX(ticks.unitsOf(value)); }
    // A place given in the ticks' units.
    double scaledX(double units) const {
        const HorizontalScale scale{{ticks.first, ticks.last()}, plotLeft, plotRight};
        return scale.xOf(units);
    }
};

// 最小値 left of the plot and 最大値 right of it on the whisker's line, where
// they fit; the others, and those that do not fit, centred under their place
// (moved inside the plot area), each on the first line under the box where it
// keeps a number's gap from the labels already there. Equal neighbours are
// written once.
std::vector<ValueLabel> PlaceLabels(const BoxPlotTabContent::Plot& plot, const AxisPlan& axis,
                                    double points, double pictureRight, double ringRadius,
                                    TextInkQuery& measure, int& lines) {
    const double places[] = {plot.minimum, plot.firstQuartile, plot.median, plot.thirdQuartile,
                             plot.maximum};
    const double leftmost = axis.namesRight + kNumberGap;
    // Numbers on one line keep a digit's width apart.
    const double apart = NumberGapAt(measure, points);
    std::vector<ValueLabel> labels;
    lines = 0;
    for (qsizetype i = 0; i < plot.valueTexts.size() && i < 5; ++i) {
        const QString& text = plot.valueTexts[i];
        if (!labels.empty() && labels.back().text == text)
            continue;
        const double width = std::ceil(measure.ink(text, points).width());
        const double x = axis.xOf(places[i]);
        // Past the whisker's cap or the ○ that ends it.
        const double reach = std::max(1.0, ringRadius) + 1 + kNumberGap;
        if (i == 0 && x - reach - width >= leftmost) {
            labels.push_back({text, x - reach - width, width, -1});
            continue;
        }
        if (i == 4 && x + 1 + reach + width <= pictureRight) {
            labels.push_back({text, x + 1 + reach, width, -1});
            continue;
        }
        const double left = std::clamp(x - std::floor(width / 2), leftmost,
                                       std::max(leftmost, pictureRight - width));
        int line = 0;
        for (;; ++line) {
            const bool free = std::none_of(labels.begin(), labels.end(), [&](const ValueLabel& l) {
                return l.line == line && left < l.inkLeft + l.width + apart &&
                       l.inkLeft < left + width + apart;
            });
            if (free)
                break;
        }
        labels.push_back({text, left, width, line});
        lines = std::max(lines, line + 1);
    }
    return labels;
}

double RingRadius(double boxHeight) {
    return std::min(kOutlierRadius, std::floor(boxHeight / 2) - 1);
}

double NameInkHeight(TextInkQuery& measure, double points) {
    return TallestInk(measure, points);
}

PlotsPlan PlanPlots(const BoxPlotTabContent& content, const AxisPlan& axis, double pictureRight,
                    double points, double boxHeight, bool values, TextInkQuery& measure) {
    PlotsPlan plan;
    plan.valuePoints = points;
    plan.boxHeight = boxHeight;
    plan.values = values;
    plan.lineHeight = TallestInk(measure, points);
    double y = kEdge;
    for (const BoxPlotTabContent::Plot& plot : content.plots) {
        PlotRow row;
        row.top = y;
        if (values && plot.hasValues)
            row.labels = PlaceLabels(plot, axis, points, pictureRight, RingRadius(boxHeight),
                                     measure, row.lines);
        // A value beside the box is as tall as a line of text.
        const double boxPart = std::max(boxHeight + 2 * kMedianReach, plan.lineHeight + kGap);
        row.boxPart = boxPart;
        if (row.lines > 1) {
            row.abovePart = plan.lineHeight + kGap;
            // Further from the plot above than from its own box.
            if (!plan.rows.empty()) {
                row.top += kGap + std::floor((boxPart - boxHeight) / 2);
                y = row.top;
            }
        }
        const int under = row.lines > 1 ? row.lines - 1 : row.lines;
        const double labelPart =
            under > 0 ? kGap + under * plan.lineHeight + (under - 1) * kGap : 0;
        row.height =
            row.abovePart + std::max(boxPart + labelPart, NameInkHeight(measure, points) + kGap);
        y += row.height + RowGap(points);
        plan.rows.push_back(std::move(row));
    }
    plan.height = y - kEdge;
    return plan;
}

// The names' column, the plot area and the number line's steps.
AxisPlan PlanAxis(const BoxPlotTabContent& content, double width, double points,
                  TextInkQuery& measure) {
    AxisPlan axis;
    double names = 0;
    for (const BoxPlotTabContent::Plot& plot : content.plots)
        names = std::max(names, measure.ink(plot.name, points).width());
    axis.namesRight = kEdge + std::min(std::ceil(names), std::floor(GroupNameRoom(width)));
    double low = 0;
    double high = 0;
    bool any = false;
    for (const BoxPlotTabContent::Plot& plot : content.plots) {
        if (!plot.hasValues)
            continue;
        low = any ? std::min(low, plot.minimum) : plot.minimum;
        high = any ? std::max(high, plot.maximum) : plot.maximum;
        any = true;
    }
    // Half the widest label may stand past either end.
    const double margin = std::ceil(measure.ink(u"-00000"_s, points).width() / 2) + kGap;
    axis.plotLeft = axis.namesRight + kNumberGap + margin;
    const double title = std::ceil(measure.ink(content.axisTitle, points).width());
    axis.titleBeside = !content.axisTitle.isEmpty() && title <= width * 0.15;
    axis.plotRight =
        width - kEdge - margin - (axis.titleBeside ? title + NumberGapAt(measure, points) : 0);
    axis.ticks = NumberLineTicksFor(low, high, axis.plotRight - axis.plotLeft, points, measure);
    return axis;
}

// A ring of about kOutlierRadius around the place, in whole pixels.
void Ring(double x, double y, double radius, QColor color, DetailPicture& picture) {
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const double distance = std::hypot(double(dx), double(dy));
            if (distance >= radius - 0.8 && distance <= radius + 0.7)
                picture.shapes.push_back(Pixels(x + dx, y + dy, x + dx, y + dy, color));
        }
    }
}

void EmitPlot(const BoxPlotTabContent::Plot& plot, const PlotRow& row, const PlotsPlan& plan,
              const AxisPlan& axis, DetailPicture& picture, TextInkQuery& measure) {
    const GroupInk& ink = InkOfGroup(plot.ink);
    const double boxTop = row.top + row.abovePart + std::floor((row.boxPart - plan.boxHeight) / 2);
    const double boxBottom = boxTop + plan.boxHeight - 1;
    const double middle = std::round((boxTop + boxBottom) / 2);
    const Fitted name = FitWithin(measure, plot.name, plan.valuePoints, axis.namesRight - kEdge);
    if (!name.ink.isEmpty())
        picture.texts.push_back(TextAt(measure, name.text, plan.valuePoints, name.stretch, kEdge,
                                       std::round(middle - name.ink.height() / 2), kTextColor));
    if (!plot.hasValues)
        return;
    const double low = axis.xOf(plot.lowWhisker);
    const double q1 = axis.xOf(plot.firstQuartile);
    const double median = axis.xOf(plot.median);
    const double q3 = axis.xOf(plot.thirdQuartile);
    const double high = axis.xOf(plot.highWhisker);
    // Every part two pixels thick, for a projector.
    picture.shapes.push_back(Pixels(low, middle - 1, high + 1, middle, ink.line));
    picture.shapes.push_back(Pixels(q1, boxTop, q3 + 1, boxBottom, ink.fill));
    if (ink.hatched)
        HatchBox(q1 + 2, boxTop + 2, q3 - 1, boxBottom - 2, ink.line, picture);
    picture.shapes.push_back(Pixels(q1, boxTop, q3 + 1, boxTop + 1, ink.line));
    picture.shapes.push_back(Pixels(q1, boxBottom - 1, q3 + 1, boxBottom, ink.line));
    picture.shapes.push_back(Pixels(q1, boxTop, q1 + 1, boxBottom, ink.line));
    picture.shapes.push_back(Pixels(q3, boxTop, q3 + 1, boxBottom, ink.line));
    picture.shapes.push_back(
        Pixels(median, boxTop - kMedianReach, median + 1, boxBottom + kMedianReach, ink.line));
    // The whiskers' ends, so that a whisker that stops short of ○ reads as ended.
    for (const double x : {low, high})
        picture.shapes.push_back(Pixels(x, middle - 4, x + 1, middle + 3, ink.line));
    const double radius = RingRadius(plan.boxHeight);
    for (const double outlier : plot.outliers)
        Ring(axis.xOf(outlier), middle, radius, ink.line, picture);

    for (const ValueLabel& label : row.labels) {
        const double top =
            label.line < 0
                ? std::round(middle - measure.ink(label.text, plan.valuePoints).height() / 2)
                : row.labelTop(label, plan.lineHeight);
        picture.texts.push_back(
            TextAt(measure, label.text, plan.valuePoints, 100, label.inkLeft, top, kTextColor));
    }
}

// The line, its ticks and labels, and the title at its right under them;
// returns the bottom of what it drew.
double EmitAxis(const BoxPlotTabContent& content, const AxisPlan& axis, double top, double points,
                double width, DetailPicture& picture, TextInkQuery& measure) {
    picture.shapes.push_back(PictureLine{{axis.plotLeft, top}, {axis.plotRight, top}, kAxisColor});
    const double labelsTop = top + kTickLength + 1 + kGap;
    double bottom = top + kTickLength;
    for (int i = 0; i < axis.ticks.count; ++i) {
        const double x = axis.scaledX(axis.ticks.at(i));
        picture.shapes.push_back(PictureLine{{x, top}, {x, top + kTickLength}, kAxisColor});
        const QString text = axis.ticks.text(i);
        const QRectF ink = measure.ink(text, points);
        picture.texts.push_back(TextAt(measure, text, points, 100, x - std::floor(ink.width() / 2),
                                       labelsTop, kTextColor));
        bottom = std::max(bottom, picture.texts.back().ink.bottom());
    }
    if (!content.axisTitle.isEmpty()) {
        const Fitted title = FitWithin(measure, content.axisTitle, points, width - 2 * kEdge);
        if (!title.ink.isEmpty()) {
            picture.texts.push_back(TextAt(measure, title.text, points, title.stretch,
                                           width - kEdge - std::ceil(title.ink.width()),
                                           axis.titleBeside ? labelsTop : bottom + 1 + kGap,
                                           kTextColor));
            bottom = std::max(bottom, picture.texts.back().ink.bottom());
        }
    }
    return bottom;
}

double AxisHeight(const BoxPlotTabContent& content, const AxisPlan& axis, double points,
                  TextInkQuery& measure) {
    const double line = TallestInk(measure, points);
    double height = kGap + kTickLength + 1 + kGap + line;
    if (!content.axisTitle.isEmpty() && !axis.titleBeside)
        height += 1 + kGap + line;
    return height;
}

} // namespace

DetailPicture LayOutBoxPlotTab(const BoxPlotTabContent& content, QSizeF size,
                               TextInkQuery& measure) {
    DetailPicture picture{size, kSurfaceBackground, {}, {}, {}};
    const double width = size.width();
    // As large as the window's other drawings' texts.
    const double largest = ScaledPoints(kLargestPoints, content.textScale);
    const double smallest = ScaledPoints(kSmallestPoints, content.textScale);
    const double largestBox = ScaledPoints(kLargestBox, content.textScale);
    if (!content.message.isEmpty() || content.plots.empty()) {
        const Fitted message = FitWithin(measure, content.message, largest, width - 2 * kEdge);
        if (!message.ink.isEmpty())
            picture.texts.push_back(
                TextAt(measure, message.text, largest, message.stretch, kEdge, kEdge, kTextColor));
        return picture;
    }
    const double messageHeight = TallestInk(measure, smallest) + kGap + 1;

    // The largest texts and boxes that fit, the table's no larger than the
    // plots'; without the values when none do, and saying so.
    const bool wantValues =
        std::any_of(content.plots.begin(), content.plots.end(),
                    [](const auto& plot) { return !plot.valueTexts.isEmpty(); });
    struct Chosen {
        AxisPlan axis;
        PlotsPlan plots;
        TablePlan table;
    };
    std::optional<Chosen> chosen;
    for (const bool values : {true, false}) {
        if (values && !wantValues)
            continue;
        for (double points = largest; points >= smallest && !chosen; points -= kPointStep) {
            // As tall as a line of the values, so that one beside it adds nothing.
            const double box =
                std::clamp(std::round(TallestInk(measure, points)), kSmallestBox, largestBox);
            const AxisPlan axis = PlanAxis(content, width, points, measure);
            PlotsPlan plots = PlanPlots(content, axis, width - kEdge, points, box, values, measure);
            TablePlan table = PlanTable(content, width - 2 * kEdge, points, smallest, measure);
            const double needed =
                kEdge + plots.height + AxisHeight(content, axis, points, measure) +
                (wantValues && !values ? messageHeight : 0) + kRowGap + table.height + kEdge + 1;
            if (needed <= size.height() || (!values && points == smallest))
                chosen = Chosen{axis, std::move(plots), std::move(table)};
        }
        if (chosen)
            break;
    }
    const AxisPlan& axis = chosen->axis;
    const PlotsPlan& plots = chosen->plots;
    const TablePlan& table = chosen->table;
    for (std::size_t i = 0; i < content.plots.size(); ++i)
        EmitPlot(content.plots[i], plots.rows[i], plots, axis, picture, measure);
    double bottom =
        EmitAxis(content, axis, kEdge + plots.height, plots.valuePoints, width, picture, measure);
    if (wantValues && !plots.values) {
        picture.texts.push_back(TextAt(measure, kBoxPlotValuesCut.toString(), smallest, 100, kEdge,
                                       bottom + 1 + kGap, kTextColor));
        bottom = picture.texts.back().ink.bottom();
    }
    EmitTable(content, table, std::ceil(bottom) + kRowGap, size.height() - kEdge, picture, measure);
    return picture;
}
