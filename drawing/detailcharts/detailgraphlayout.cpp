#include "detailgraphlayout.h"

#include "dotplotlayout.h"
#include "groupink.h"
#include "groupnameshare.h"
#include "inkgap.h"
#include "surfacelook.h"
#include "textfitting.h"
#include "textinkquery.h"
#include "textscale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>

using namespace Qt::StringLiterals;

namespace {

const QColor kGridColor(0xC8, 0xC8, 0x90);
const QColor kBarColor(0xFF, 0x80, 0x00);
const QColor kBarEdgeColor(0xA0, 0x48, 0x00);
// Behind compared groups' polygons: pale enough for both inks to read on it.
const QColor kLightBarColor(0xFF, 0xDC, 0xB8);
const QColor kLightBarEdgeColor(0xE0, 0xA8, 0x78);
const QColor kPolygonColor(0x00, 0x30, 0xC0);
// The pointed class's bar, darker than the others, as its dots are.
const QColor kMarkedBarColor(0xD8, 0x5C, 0x00);
// The one group's 累積相対度数折れ線, apart from its 度数折れ線's blue.
const QColor kCumulativeColor(0x00, 0x78, 0x78);
// The right-hand scale's labels, from 0 to 1 in quarters so that the
// quartiles' levels are labelled.
const QStringList kCumulativeLabels{u"0.00"_s, u"0.25"_s, u"0.50"_s, u"0.75"_s, u"1.00"_s};
// The dot plot's band over the plot: this share of the picture's height.
constexpr double kDotBandShare = 0.14;
constexpr double kLeastDotBand = 24;
constexpr double kLargestDotBand = 80;
// Between the dots' lowest row and the plot's top.
constexpr double kDotBandGap = 3;

constexpr double kEdge = 6;
constexpr double kTick = 4;
constexpr double kVertexHalf = 2;
// A legend entry: its sample of the polygon, the gap to its name, and the
// gap to the next entry.
constexpr double kLegendSample = 28;
constexpr double kLegendNameGap = 5;
constexpr double kLegendEntryGap = 16;
// A one-pixel line at x covers x to x + 1: a label centred on it by its ink
// is centred there.
constexpr double kPixelCentre = 0.5;

struct Placed {
    QString text;
    QPointF position;
    QRectF ink;
    int stretch = 100;
    QColor color = kTextColor;
    // 0: the graph's size.
    double points = 0;
};

class GraphWriter {
public:
    GraphWriter(DetailPicture& picture, TextInkQuery& measure, double points)
        : picture_(picture)
        , measure_(measure)
        , points_(points) {}

    void text(const Placed& placed) {
        if (placed.text.isEmpty())
            return;
        picture_.texts.push_back({placed.text, placed.position,
                                  placed.points > 0 ? placed.points : points_, placed.stretch,
                                  placed.color, placed.ink});
    }
    void line(QPointF from, QPointF to, QColor color) {
        picture_.shapes.push_back(PictureLine{from, to, color});
    }
    void box(QRectF box, QColor color) { picture_.shapes.push_back(PictureBox{box, color}); }
    // A vertical line from top to bottom in dashes: on, off, on, off ... pixels.
    void dashed(double x, double top, double bottom, std::span<const int> pattern, QColor color) {
        double y = top;
        for (;;) {
            bool on = true;
            for (int length : pattern) {
                if (y > bottom)
                    return;
                if (on)
                    line({x, y}, {x, std::min(bottom, y + length - 1)}, color);
                y += length;
                on = !on;
            }
        }
    }
    // A horizontal line from left to right in dashes.
    void dashedAcross(double y, double left, double right, std::span<const int> pattern,
                      QColor color) {
        double x = left;
        for (;;) {
            bool on = true;
            for (int length : pattern) {
                if (x > right)
                    return;
                if (on)
                    line({x, y}, {std::min(right, x + length - 1), y}, color);
                x += length;
                on = !on;
            }
        }
    }
    QRectF ink(const QString& text) { return measure_.ink(text, points_); }
    TextInkQuery& measure() { return measure_; }
    double points() const { return points_; }

private:
    DetailPicture& picture_;
    TextInkQuery& measure_;
    // Every text of the graph, the box plots' names too.
    double points_;
};

// Labels every 1, 2, 5, 10, ... bounds, the fewest skipped that keep
// neighbours a digit 0's width apart. A label that would leave the picture
// is left out alone.
bool Inside(const QRectF& ink, double width) {
    return ink.left() >= kEdge && ink.right() <= width - kEdge;
}

// Which labels are shown: first, first + every, and so on. With every at 0 there are none, which
// the caller has to test before stepping by it.
struct LabelSpacing {
    int every = 0;
    std::size_t first = 0;
};

// The first label is the one that leaves most of them inside.
LabelSpacing ChooseLabels(const std::vector<QRectF>& inks, double zeroWidth, double width) {
    for (int every : {1, 2, 5, 10, 20, 50}) {
        LabelSpacing best;
        int bestShown = 0;
        // Tries each possible start for this spacing. With 7 labels and every = 5, starts 0 and 1
        // can show two labels (0 and 5, 1 and 6), the later starts one.
        for (std::size_t first = 0; first < std::min<std::size_t>(every, inks.size()); ++first) {
            bool fits = true;
            int shown = 0;
            const QRectF* previous = nullptr;
            for (std::size_t i = first; i < inks.size() && fits; i += every) {
                // A label without ink or outside the picture is passed over without spoiling the
                // spacing; previous stays at the last label that would be shown.
                if (inks[i].isEmpty() || !Inside(inks[i], width))
                    continue;
                if (previous && inks[i].left() - previous->right() < zeroWidth)
                    fits = false;
                previous = &inks[i];
                ++shown;
            }
            // Strictly more, so among equally good starts the leftmost wins.
            if (fits && shown > bestShown) {
                best = {every, first};
                bestShown = shown;
            }
        }
        // Two labels at least, or the widest spacing there is.
        if (bestShown >= std::min<int>(2, static_cast<int>(inks.size())) || every == 50)
            return best;
    }
    return {};
}

// A polyline two pixels wide (the second line beside the first across its
// run, so that steep and flat segments look equally heavy), in dashes of
// pixels on, off, on, off measured along it; solid without a pattern.
void PolygonLine(GraphWriter& out, const std::vector<QPointF>& points, QColor color,
                 const std::array<int, 4>& dashes) {
    const auto pair = [&](QPointF from, QPointF to, QPointF beside) {
        out.line(from, to, color);
        out.line(from + beside, to + beside, color);
    };
    // Whole on-off pairs up to the first 0.
    std::size_t parts = 0;
    while (parts < dashes.size() && dashes[parts] > 0)
        ++parts;
    parts -= parts % 2;
    double period = 0;
    for (std::size_t p = 0; p < parts; ++p)
        period += dashes[p];
    double phase = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const QPointF run = points[i + 1] - points[i];
        const QPointF beside =
            std::abs(run.y()) > std::abs(run.x()) ? QPointF(1, 0) : QPointF(0, -1);
        const double length = std::max(std::abs(run.x()), std::abs(run.y()));
        // A point off the picture's numbers would dash on for ever.
        if (!std::isfinite(length))
            continue;
        if (period <= 0 || length == 0) {
            pair(points[i], points[i + 1], beside);
            continue;
        }
        const auto at = [&](double d) {
            const QPointF p = points[i] + run * (d / length);
            return QPointF(std::round(p.x()), std::round(p.y()));
        };
        // Along the longer axis, one pixel a step.
        double d = 0;
        while (d <= length) {
            const double within = std::fmod(phase + d, period);
            double partStart = 0;
            std::size_t part = 0;
            while (within >= partStart + dashes[part])
                partStart += dashes[part++];
            const double left = partStart + dashes[part] - within;
            if (part % 2 == 0) {
                const double end = std::min(length, d + left - 1);
                pair(at(d), at(end), beside);
                d = end + 1;
            } else {
                d += left;
            }
        }
        phase = std::fmod(phase + length, period);
    }
}

// A polygon's vertex, about 5 to 7 pixels across around the point (its
// middle a pixel above, as the square's has always been), in the group's
// shape: each of the eight differs from the others on grey paper too.
void Vertex(GraphWriter& out, QPointF point, const GroupInk& ink) {
    const double x = point.x();
    const double y = point.y();
    const auto row = [&](double dy, double from, double to) {
        out.line({x + from, y + dy}, {x + to, y + dy}, ink.line);
    };
    switch (ink.vertex) {
    case GroupInk::Vertex::Square:
        out.box(QRectF(x - kVertexHalf, y - kVertexHalf - 1, 2 * kVertexHalf, 2 * kVertexHalf),
                ink.line);
        return;
    case GroupInk::Vertex::Triangle:
        for (int r = 0; r < 4; ++r)
            row(r - 3, -r, 1 + r);
        return;
    case GroupInk::Vertex::DownTriangle:
        for (int r = 0; r < 4; ++r)
            row(r - 3, -(3 - r), 1 + (3 - r));
        return;
    case GroupInk::Vertex::Circle:
        row(-4, -1, 1);
        for (int dy = -3; dy <= 1; ++dy)
            row(dy, -2, 2);
        row(2, -1, 1);
        return;
    case GroupInk::Vertex::Diamond:
        for (int r = -3; r <= 3; ++r)
            row(r - 1, -(3 - std::abs(r)), 3 - std::abs(r));
        return;
    case GroupInk::Vertex::Cross:
        for (const double side : {0.0, 1.0}) {
            out.line({x - 3 + side, y - 4}, {x + 3 + side, y + 2}, ink.line);
            out.line({x - 3 + side, y + 2}, {x + 3 + side, y - 4}, ink.line);
        }
        return;
    case GroupInk::Vertex::HollowSquare:
        for (const double dy : {-4.0, -3.0, 1.0, 2.0})
            row(dy, -3, 3);
        out.box(QRectF(x - 3, y - 4, 1, 6), ink.line);
        out.box(QRectF(x + 2, y - 4, 1, 6), ink.line);
        return;
    case GroupInk::Vertex::Plus:
        row(-2, -3, 3);
        row(-1, -3, 3);
        out.box(QRectF(x, y - 5, 1, 7), ink.line);
        return;
    }
}

// Where everything of the graph stands, decided before anything is drawn.
struct GraphPlan {
    // A marker's name over the plot, centred on its line.
    struct Name {
        Placed placed;
    };
    // An entry of the legend or of the markers' key: a sample of what is
    // drawn, then its name.
    struct LegendEntry {
        enum class Sample { Polygon, Bars, Marker };
        Placed name;
        // The widest the name may be.
        double nameRoom = std::numeric_limits<double>::infinity();
        double sampleLeft = 0;
        Sample sample = Sample::Polygon;
        // The polygon's group; the marker's look.
        std::size_t group = 0;
        DetailGraphContent::MarkerLook look;
    };

    double width = 0;
    double zeroWidth = 0;
    Placed verticalTitle;
    double titleBottom = 0;
    std::vector<QRectF> scaleInks;
    double labelHalf = 0;
    // From the axis down to the bound labels' ink.
    double labelsDrop = 0;
    QRectF digits;
    QRectF horizontalInk;
    double contentBottom = 0;
    double boxPlotsTop = 0;
    double boxPlotsHeight = 0;
    double plotTop = 0;
    double plotBottom = 0;
    double classWidth = 0;
    HorizontalScale scale;
    std::vector<Name> names;
    std::vector<LegendEntry> legend;
    // The markers' names where they would not stand apart over the plot.
    std::vector<LegendEntry> key;
    double scaleTop = 1;
    // The 累積相対度数 scale at the right: its labels' inks and its title.
    bool cumulative = false;
    std::vector<QRectF> rightInks;
    Placed rightTitle;
    // Over the plot, what the readings give.
    std::vector<Placed> notes;
    // Over the plot, the dots; empty without a dot plot.
    QRectF dotBand;
    // Where the markers' lines and the classes' areas begin: the dots' top
    // or the plot's.
    double markerTop = 0;

    double xOf(double value) const { return scale.xOf(value); }
    // A marker of values below the first class, or beyond the last, stands
    // nowhere on the scale; the table tells of those values.
    bool onScale(double value) const {
        return scale.range.left <= value && value <= scale.range.right;
    }
    double yOf(double value) const {
        return std::round(plotBottom - value / scaleTop * (plotBottom - plotTop));
    }
    // On the right-hand scale, from 0 to 1.
    double yOfLevel(double level) const {
        return std::round(plotBottom - level * (plotBottom - plotTop));
    }
};

// The vertical title in the top-left corner; with the right-hand scale,
// its title shares the row from the right. Returns the width the right-hand
// scale's labels take.
double PlanTitles(const DetailGraphContent& content, GraphWriter& out, GraphPlan& plan) {
    TextInkQuery& measure = out.measure();
    const double width = plan.width;
    const double titleRoom =
        plan.cumulative ? std::floor((width - 2 * kEdge - plan.zeroWidth) / 2) : width - 2 * kEdge;
    const QRectF verticalInk = out.ink(content.verticalTitle);
    const PictureText vertical = *FitText(measure, content.verticalTitle, {}, out.points(),
                                          titleRoom, Overflow::CondenseThenCut);
    const QPointF verticalAt(kEdge - std::min(0.0, vertical.ink.left()),
                             kEdge - (verticalInk.isEmpty() ? 0 : verticalInk.top()));
    plan.verticalTitle = {vertical.text, verticalAt,
                          vertical.ink.isEmpty() ? vertical.ink
                                                 : vertical.ink.translated(verticalAt),
                          vertical.stretch};
    plan.titleBottom = plan.verticalTitle.ink.isEmpty() ? kEdge : plan.verticalTitle.ink.bottom();
    double rightWidth = 0;
    if (plan.cumulative) {
        const PictureText right = *FitText(measure, content.cumulativeTitle, {}, out.points(),
                                           titleRoom, Overflow::CondenseThenCut);
        const QRectF rightInk = out.ink(content.cumulativeTitle);
        const QPointF rightAt(width - kEdge - right.ink.right(),
                              kEdge - (rightInk.isEmpty() ? 0 : rightInk.top()));
        plan.rightTitle = {right.text, rightAt,
                           right.ink.isEmpty() ? right.ink : right.ink.translated(rightAt),
                           right.stretch};
        if (!plan.rightTitle.ink.isEmpty())
            plan.titleBottom = std::max(plan.titleBottom, plan.rightTitle.ink.bottom());
        for (const QString& label : kCumulativeLabels) {
            plan.rightInks.push_back(out.ink(label));
            rightWidth = std::max(rightWidth, plan.rightInks.back().width());
        }
    }
    return rightWidth;
}

// The vertical title, the scale's labels and the box plots fix the plot's
// left, bottom and right edges and its horizontal scale.
void PlanFrame(const DetailGraphContent& content, QSizeF size, GraphWriter& out, GraphPlan& plan) {
    TextInkQuery& measure = out.measure();
    const double width = size.width();
    const double height = size.height();
    const std::size_t classes = content.heights.size();
    plan.width = width;
    plan.scaleTop = content.scaleTop;
    plan.zeroWidth = out.ink(u"0"_s).width();
    plan.cumulative = !content.cumulative.empty();
    const double rightWidth = PlanTitles(content, out, plan);

    // The scale's labels fix the plot's left edge.
    double scaleWidth = 0;
    for (const QString& label : content.scaleTexts) {
        plan.scaleInks.push_back(out.ink(label));
        scaleWidth = std::max(scaleWidth, plan.scaleInks.back().width());
    }
    plan.labelHalf = plan.scaleInks.empty() ? 0 : std::ceil(plan.scaleInks.back().height() / 2);
    const double labelsLeft = std::ceil(kEdge + scaleWidth + kLayoutGap + kTick + 1);
    double plotLeft = labelsLeft;
    if (!content.boxPlots.empty())
        plotLeft =
            std::max(plotLeft, BoxPlotsLeftNeeded(content.boxPlots, width, measure, out.points()));

    // The classes with the empty one on either side, where the polygon
    // comes down: whiskers beyond are cut there, so that no value far from
    // the rest narrows the bars.
    plan.classWidth = content.bounds[1] - content.bounds[0];
    const AxisRange range{content.bounds.front() - plan.classWidth,
                          content.bounds.back() + plan.classWidth};

    // The box plots and their own number line take the bottom of the
    // picture, the axis' labels and title stand above them.
    plan.digits = out.ink(u"0123456789.-"_s);
    plan.boxPlotsHeight = BoxPlotsHeight(content.boxPlots, range, measure, out.points());
    const double numberLineHeight =
        content.boxPlots.empty()
            ? 0
            : std::ceil(kLayoutGap + 1 + kTick + kLayoutGap + plan.digits.height());
    plan.boxPlotsTop = std::floor(height - kEdge - numberLineHeight - plan.boxPlotsHeight);
    plan.contentBottom = content.boxPlots.empty() ? height - kEdge : plan.boxPlotsTop;

    // The bound labels and the title under the axis fix its bottom.
    plan.horizontalInk = out.ink(content.horizontalTitle);
    const double titleHeight =
        plan.horizontalInk.isEmpty() ? 0 : plan.horizontalInk.height() + kLayoutGap;
    // Under the ticks; lower where the scale's 「0」, centred on the axis,
    // would come within kInkGap of the first bound's label, as large texts do.
    const double zeroHalf = plan.scaleInks.empty() ? 0 : plan.scaleInks.front().height() / 2;
    plan.labelsDrop =
        std::max(2 + kTick + kLayoutGap, std::ceil(kPixelCentre + zeroHalf + kInkGap));
    plan.plotBottom =
        std::floor(plan.contentBottom - titleHeight - plan.digits.height() - plan.labelsDrop - 1);

    const double lastHalf =
        content.boundTexts.isEmpty() ? 0 : out.ink(content.boundTexts.back()).width() / 2;
    // The last bound stands one class before the axis' end; its label has
    // to stay inside the picture.
    const double lastAt = (classes + 1.0) / (classes + 2.0);
    // The right-hand scale's axis stands in columns plotRight and plotRight + 1.
    const double rightNeeded = plan.cumulative ? 2 + kTick + kLayoutGap + rightWidth : 0;
    const double fullRight = width - kEdge - 1 - rightNeeded;
    double plotRight =
        std::floor(std::min(fullRight, plotLeft + (fullRight - lastHalf - plotLeft) / lastAt));
    // A label as wide as a quarter of the plot is left out rather than kept
    // inside at that cost (309 digits of 1e308).
    if (plotRight - plotLeft < (fullRight - plotLeft) * 3 / 4)
        plotRight = fullRight;
    // Classes too narrow to read: the last bound's label gives up its room
    // first (it is then left out), then the names' column.
    const double least = kLeastClassWidth * (static_cast<double>(classes) + 2);
    if (plotRight - plotLeft < least) {
        plotRight = std::max(plotRight, std::min(fullRight, plotLeft + least));
        plotLeft = std::max(labelsLeft, std::min(plotLeft, plotRight - least));
    }
    plan.scale = {range, plotLeft, plotRight};
}

QColor MarkerInk(const DetailGraphContent::Marker& marker) {
    return marker.group >= 0 ? InkOfGroup(static_cast<std::size_t>(marker.group)).line
                             : marker.look.color;
}

// Each marker's name centred on its line in one row over the plot; nothing
// when two of them would not stand a digit apart there.
// Named with its value, so that two close lines still tell which is which
// and how far apart they are.
QString MarkerLabel(const DetailGraphContent::Marker& marker) {
    return marker.value.isEmpty() ? marker.name : marker.name + u' ' + marker.value;
}

bool PlanMarkerNames(const DetailGraphContent& content, GraphWriter& out, GraphPlan& plan) {
    std::vector<GraphPlan::Name> names;
    for (const auto& marker : content.markers) {
        const QString label = MarkerLabel(marker);
        const QRectF ink = out.ink(label);
        if (ink.isEmpty() || !plan.onScale(marker.at))
            continue;
        // Centred on the marker, two pixels wide from its x.
        double x = plan.xOf(marker.at) + 2 * kPixelCentre - ink.center().x();
        if (ink.width() > plan.width - 2 * kEdge)
            return false;
        x = std::clamp(x, kEdge - ink.left(), plan.width - kEdge - ink.right());
        const QRectF placed = ink.translated(x, 0);
        for (const GraphPlan::Name& other : names)
            if (!InksApart(placed, other.placed.ink, plan.zeroWidth))
                return false;
        names.push_back({{label, QPointF(x, 0), placed, 100, MarkerInk(marker)}});
    }
    plan.names = std::move(names);
    return true;
}

// The rows entries take at one size, each a sample and a name, as they come
// while they fit across; fits when they fit within height.
struct EntryRows {
    double points = kDetailGraphPoints;
    double pitch = 0;
    QRectF rowInk;
    std::vector<QRectF> inks;
    std::vector<std::size_t> rowStarts;
    bool fits = false;
};

constexpr double kEntrySample = kLegendSample + kLegendNameGap;
// Under the last row, before what follows.
constexpr double kRowsBelow = 3;

EntryRows RowsAt(const std::vector<GraphPlan::LegendEntry>& entries, double points, double height,
                 GraphWriter& out, const GraphPlan& plan) {
    EntryRows rows;
    rows.points = points;
    rows.rowInk = out.measure().ink(u"国語Äg（）0"_s, points);
    rows.pitch = std::ceil(rows.rowInk.height()) + kLayoutGap;
    const double across = plan.width - 2 * kEdge;
    double used = 0;
    rows.fits = true;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        rows.inks.push_back(out.measure().ink(entries[i].name.text, points));
        const double width =
            kEntrySample + std::min(std::ceil(rows.inks.back().width()), entries[i].nameRoom);
        rows.fits = rows.fits && width <= across;
        if (i == 0 || used + kLegendEntryGap + width > across) {
            rows.rowStarts.push_back(i);
            used = width;
        } else {
            used += kLegendEntryGap + width;
        }
    }
    rows.fits =
        rows.fits && static_cast<double>(rows.rowStarts.size()) * rows.pitch + kRowsBelow <= height;
    return rows;
}

// Entries in rows from rowTop across the picture, each a sample and a name,
// in no more than height: as they come at the graph's size while they fit,
// otherwise at the largest smaller size at which they do, otherwise at the
// smallest with as many a row as that height allows, each entry's share of
// its row as its name's share of the row's names, condensed or cut to it.
// Returns the rows' bottom.
double PlanEntryRows(std::vector<GraphPlan::LegendEntry>& entries, double rowTop, double height,
                     bool fromRight, GraphWriter& out, const GraphPlan& plan) {
    if (entries.empty())
        return rowTop;
    EntryRows rows = RowsAt(entries, out.points(), height, out, plan);
    const double smallest = out.points() * kSmallestHeadingPoints / kDetailGraphPoints;
    for (double points = out.points() - 0.5; !rows.fits && points >= smallest; points -= 0.5)
        rows = RowsAt(entries, points, height, out, plan);
    const double across = plan.width - 2 * kEdge;
    std::vector<double> shares(entries.size(), across);
    for (std::size_t i = 0; i < entries.size(); ++i)
        shares[i] = std::min(across, kEntrySample + entries[i].nameRoom);
    if (!rows.fits) {
        // One row at least, even where a low plot leaves no height for one.
        const std::size_t allowed =
            static_cast<std::size_t>(std::max(1.0, std::floor((height - kRowsBelow) / rows.pitch)));
        const std::size_t perRow =
            std::max<std::size_t>(1, (entries.size() + allowed - 1) / allowed);
        rows.rowStarts.clear();
        for (std::size_t first = 0; first < entries.size(); first += perRow) {
            rows.rowStarts.push_back(first);
            const std::size_t end = std::min(entries.size(), first + perRow);
            double natural = 0;
            for (std::size_t i = first; i < end; ++i)
                natural += kEntrySample + std::ceil(rows.inks[i].width());
            const double room = across - static_cast<double>(end - first - 1) * kLegendEntryGap;
            for (std::size_t i = first; i < end; ++i)
                shares[i] = std::min(
                    shares[i],
                    std::floor(room * (kEntrySample + std::ceil(rows.inks[i].width())) / natural));
        }
    }
    rows.rowStarts.push_back(entries.size());
    double y = rowTop;
    for (std::size_t r = 0; r + 1 < rows.rowStarts.size(); ++r, y += rows.pitch) {
        double x = kEdge;
        for (std::size_t i = rows.rowStarts[r]; i < rows.rowStarts[r + 1]; ++i) {
            GraphPlan::LegendEntry& entry = entries[i];
            const PictureText fitted =
                *FitText(out.measure(), entry.name.text, {}, rows.points, shares[i] - kEntrySample,
                         Overflow::CondenseThenCut);
            const QPointF at(x + kEntrySample - fitted.ink.left(), y - rows.rowInk.top());
            entry.name = {fitted.text,      at,         fitted.ink.translated(at), fitted.stretch,
                          entry.name.color, rows.points};
            entry.sampleLeft = x;
            x = std::ceil(entry.name.ink.right()) + kLegendEntryGap;
        }
        // A legend stands at the right, each row ending at the picture's edge.
        if (fromRight) {
            const double shift = std::floor(plan.width - kEdge -
                                            entries[rows.rowStarts[r + 1] - 1].name.ink.right());
            for (std::size_t i = rows.rowStarts[r]; i < rows.rowStarts[r + 1]; ++i) {
                entries[i].sampleLeft += shift;
                entries[i].name.position.rx() += shift;
                entries[i].name.ink.translate(shift, 0);
            }
        }
    }
    return std::ceil(y - rows.pitch + rows.rowInk.height() + kLayoutGap) + kRowsBelow;
}

// What is drawn of compared groups: the bars, then each group's polygon.
double PlanLegend(const DetailGraphContent& content, GraphWriter& out, GraphPlan& plan) {
    if (content.groups.size() <= 1)
        return plan.titleBottom;
    using Sample = GraphPlan::LegendEntry::Sample;
    const auto entry = [&](const QString& name, Sample sample, std::size_t group) {
        GraphPlan::LegendEntry made;
        made.name = {name, {}, out.ink(name)};
        made.sample = sample;
        made.group = group;
        // A long name takes no more of the drawing than its share, condensed
        // first.
        made.nameRoom = GroupNameRoom(plan.width);
        plan.legend.push_back(made);
    };
    // The bars' entry: the name within its share, then what it names whole.
    if (content.histogram && !content.histogramSuffix.isEmpty()) {
        entry(
            GroupNameWithin(out.measure(), content.groups.front().name, out.points(), plan.width) +
                content.histogramSuffix,
            Sample::Bars, 0);
        plan.legend.back().nameRoom = std::numeric_limits<double>::infinity();
    }
    if (content.polygon)
        for (std::size_t g = 0; g < content.groups.size(); ++g)
            entry(content.groups[g].name, Sample::Polygon, g);
    if (plan.legend.empty())
        return plan.titleBottom;
    // At the graph's size, in as many rows as the groups need: eight wrap
    // rather than run off the picture.
    const double pitch = std::ceil(out.ink(u"国語Äg（）0"_s).height()) + kLayoutGap;
    return PlanEntryRows(plan.legend, plan.titleBottom + kLayoutGap + 2,
                         static_cast<double>(plan.legend.size()) * pitch + kRowsBelow, true, out,
                         plan);
}

// The markers' key, under the legend, in no more rows than leave the plot
// two thirds of the height it has without one.
double PlanMarkerKey(const DetailGraphContent& content, double top, double plotTop,
                     GraphWriter& out, GraphPlan& plan) {
    // One entry a group's value: several 最頻値 share one.
    std::vector<const DetailGraphContent::Marker*> firsts;
    std::vector<QString> labels;
    for (const auto& marker : content.markers) {
        // A marker off the scale is not drawn, so not named either.
        if (!plan.onScale(marker.at))
            continue;
        const auto same = std::find_if(firsts.begin(), firsts.end(), [&](const auto* first) {
            return first->look == marker.look && first->group == marker.group &&
                   first->name == marker.name;
        });
        if (same == firsts.end()) {
            firsts.push_back(&marker);
            labels.push_back(MarkerLabel(marker));
        } else {
            labels[std::size_t(same - firsts.begin())] += u"、"_s + marker.value;
        }
    }
    for (std::size_t i = 0; i < firsts.size(); ++i) {
        GraphPlan::LegendEntry made;
        made.name = {labels[i], {}, out.ink(labels[i]), 100, MarkerInk(*firsts[i])};
        made.sample = GraphPlan::LegendEntry::Sample::Marker;
        made.look = firsts[i]->look;
        plan.key.push_back(made);
    }
    return PlanEntryRows(plan.key, top, std::floor((plan.plotBottom - plotTop) / 3), false, out,
                         plan);
}

// The readings' lines under the legend, each in its group's ink; returns the
// last one's bottom.
double PlanNotes(const DetailGraphContent& content, double top, GraphWriter& out, GraphPlan& plan) {
    if (content.notes.empty())
        return top;
    const QRectF rowInk = out.ink(u"国語Äg（）"_s);
    double rowTop = top + kLayoutGap + 2;
    for (const DetailGraphContent::Note& note : content.notes) {
        const PictureText fitted = *FitText(out.measure(), note.text, {}, out.points(),
                                            plan.width - 2 * kEdge, Overflow::CondenseThenCut);
        const QPointF at(kEdge - std::min(0.0, fitted.ink.left()), rowTop - rowInk.top());
        const QColor color = note.group >= 0 ? InkOfGroup(note.group).line : kTextColor;
        plan.notes.push_back({fitted.text, at,
                              fitted.ink.isEmpty() ? fitted.ink : fitted.ink.translated(at),
                              fitted.stretch, color});
        rowTop = std::ceil(rowTop + rowInk.height() + kLayoutGap);
    }
    return rowTop;
}

// The dot plot's values: those in the classes, over their bars; values
// below the first value stand in no class.
std::vector<double> CountedDotValues(const DetailGraphContent& content) {
    std::vector<double> counted;
    for (const double value : content.dotValues)
        if (value >= content.bounds.front() && value < content.bounds.back())
            counted.push_back(value);
    return counted;
}

// Over the plot: the readings' lines and the dots, each left out, the dots
// first, where the plot would be too low to read with them.
struct OverPlot {
    bool notes = true;
    bool dots = true;
};

GraphPlan PlanGraphWith(const DetailGraphContent& content, QSizeF size, GraphWriter& out,
                        OverPlot over) {
    GraphPlan plan;
    PlanFrame(content, size, out, plan);
    const double namePitch =
        std::ceil(plan.digits.height() + out.ink(u"平均値中央最頻"_s).height()) / 2 + 6;
    const double legendBottom = PlanLegend(content, out, plan);
    const double notesBottom =
        over.notes ? PlanNotes(content, legendBottom, out, plan) : legendBottom;
    const std::vector<double> dotValues =
        over.dots ? CountedDotValues(content) : std::vector<double>();
    const DotPlotHeight dots =
        dotValues.empty() ? DotPlotHeight{}
                          : DotPlotHeightFor(dotValues, plan.scale,
                                             std::clamp(std::floor(size.height() * kDotBandShare),
                                                        kLeastDotBand, kLargestDotBand),
                                             out.points(), out.measure());
    const double dotBand = std::ceil(dots.band);
    const double overPlot = dotBand > 0 ? dotBand + kDotBandGap : 0;
    // The markers' names in a row over the plot, or their key under the
    // notes, in no more than a third of the plot's height.
    const double labelsTop = notesBottom + kLayoutGap + 2;
    const double bare = std::ceil(labelsTop + plan.labelHalf + kLayoutGap + overPlot);
    double reserved = 0;
    if (PlanMarkerNames(content, out, plan)) {
        reserved = plan.names.empty() ? 0 : namePitch;
    } else {
        const double keyBottom = PlanMarkerKey(content, labelsTop, bare, out, plan);
        reserved = keyBottom - labelsTop;
    }
    plan.plotTop = std::ceil(bare + reserved);
    const double bandTop = plan.plotTop - overPlot;
    if (dotBand > 0)
        plan.dotBand = QRectF(plan.scale.leftX + 1, bandTop,
                              plan.scale.rightX - plan.scale.leftX - 1, dotBand);
    // The markers' lines pass the dots, not the key over them.
    plan.markerTop = bandTop + (dotBand > 0 ? std::min(dotBand, dots.key) : 0);
    // Just above the top label's ink, and the dots.
    for (GraphPlan::Name& name : plan.names) {
        const QRectF relative = name.placed.ink.translated(-name.placed.position);
        const double inkBottom = bandTop - plan.labelHalf - kLayoutGap;
        name.placed.position.setY(inkBottom - relative.bottom());
        name.placed.ink = relative.translated(name.placed.position);
    }
    return plan;
}

GraphPlan PlanGraph(const DetailGraphContent& content, QSizeF size, GraphWriter& out) {
    // A plot this low still shows its bars and the right-hand scale's ends.
    constexpr double kLeastPlotHeight = 80;
    for (const OverPlot over : {OverPlot{true, true}, OverPlot{true, false}}) {
        GraphPlan plan = PlanGraphWith(content, size, out, over);
        if (plan.plotBottom - plan.plotTop >= kLeastPlotHeight)
            return plan;
    }
    return PlanGraphWith(content, size, out, {false, false});
}

// The grid behind everything, then the bars.
void EmitGridAndBars(const DetailGraphContent& content, const GraphPlan& plan, GraphWriter& out) {
    const double plotLeft = plan.scale.leftX;
    const double plotRight = plan.scale.rightX;
    for (qsizetype j = 1; j < content.scaleTexts.size(); ++j) {
        const double y = plan.yOf(static_cast<double>(j) * content.scaleStep);
        out.line({plotLeft, y}, {plotRight, y}, kGridColor);
    }
    if (!content.histogram)
        return;
    const QColor barColor = content.lightHistogram ? kLightBarColor : kBarColor;
    const QColor barEdgeColor = content.lightHistogram ? kLightBarEdgeColor : kBarEdgeColor;
    for (std::size_t k = 0; k < content.heights.size(); ++k) {
        const double h = content.heights[k];
        if (!(h > 0))
            continue;
        const double left = plan.xOf(content.bounds[k]);
        const double right = plan.xOf(content.bounds[k + 1]);
        const double top = plan.yOf(h);
        const double bottom = plan.plotBottom - 1;
        out.box(QRectF(left, top, right - left, bottom - top),
                static_cast<int>(k) == content.markedClass ? kMarkedBarColor : barColor);
        out.line({left, top}, {left, bottom}, barEdgeColor);
        out.line({right, top}, {right, bottom}, barEdgeColor);
        out.line({left, top}, {right, top}, barEdgeColor);
    }
    // Two pixels wide inside each bar's edges, so that they do not hide the
    // edges of the bars beneath.
    const QColor openColor = kFirstGroupInk.line;
    for (std::size_t k = 0; k < content.openHeights.size() && k < content.heights.size(); ++k) {
        const double h = content.openHeights[k];
        if (!(h > 0))
            continue;
        const double left = plan.xOf(content.bounds[k]) + 1;
        const double right = plan.xOf(content.bounds[k + 1]) - 1;
        const double top = plan.yOf(h);
        const double bottom = plan.plotBottom - 1;
        for (const double inset : {0.0, 1.0}) {
            out.line({left + inset, top + inset}, {left + inset, bottom}, openColor);
            out.line({right - inset, top + inset}, {right - inset, bottom}, openColor);
            out.line({left + inset, top + inset}, {right - inset, top + inset}, openColor);
        }
    }
}

// The frequency polygons, down to 0 at the empty class on either side.
void EmitPolygons(const DetailGraphContent& content, const GraphPlan& plan, GraphWriter& out) {
    if (!content.polygon)
        return;
    const std::size_t classes = content.heights.size();
    const auto polygonOf = [&](const std::vector<double>& heights) {
        std::vector<QPointF> points;
        points.emplace_back(plan.xOf(content.bounds.front() - plan.classWidth / 2), plan.yOf(0));
        for (std::size_t k = 0; k < classes; ++k)
            // In halves: two bounds near 1e308 add up past the doubles.
            points.emplace_back(plan.xOf(content.bounds[k] / 2 + content.bounds[k + 1] / 2),
                                plan.yOf(std::max(0.0, k < heights.size() ? heights[k] : 0.0)));
        points.emplace_back(plan.xOf(content.bounds.back() + plan.classWidth / 2), plan.yOf(0));
        return points;
    };
    if (content.groups.empty()) {
        const GroupInk single{kPolygonColor, kPolygonColor, {}, GroupInk::Vertex::Square};
        const std::vector<QPointF> points = polygonOf(content.heights);
        PolygonLine(out, points, single.line, single.dashes);
        for (const QPointF& point : points)
            Vertex(out, point, single);
    }
    for (std::size_t g = 0; g < content.groups.size(); ++g) {
        const GroupInk& ink = InkOfGroup(g);
        const std::vector<QPointF> points = polygonOf(content.groups[g].heights);
        PolygonLine(out, points, ink.line, ink.dashes);
        for (const QPointF& point : points)
            Vertex(out, point, ink);
    }
}

// Two pixels wide, so that a projector shows them.
void EmitMarkers(const DetailGraphContent& content, const GraphPlan& plan, GraphWriter& out) {
    for (const auto& marker : content.markers)
        for (const double x : {plan.xOf(marker.at), plan.xOf(marker.at) + 1})
            if (plan.onScale(marker.at))
                out.dashed(x, plan.markerTop, plan.plotBottom - 1, marker.look.dashes,
                           MarkerInk(marker));
}

// The axes, the vertical scale's ticks and labels; a plot too low for a
// label at every step labels every 2nd or 5th.
void EmitVerticalAxis(const DetailGraphContent& content, const GraphPlan& plan, GraphWriter& out) {
    const double plotLeft = plan.scale.leftX;
    const double plotRight = plan.scale.rightX;
    out.line({plotLeft - 1, plan.plotTop}, {plotLeft - 1, plan.plotBottom}, kLineColor);
    out.line({plotLeft, plan.plotTop}, {plotLeft, plan.plotBottom}, kLineColor);
    out.line({plotLeft - 1, plan.plotBottom}, {plotRight, plan.plotBottom}, kLineColor);
    out.line({plotLeft - 1, plan.plotBottom + 1}, {plotRight, plan.plotBottom + 1}, kLineColor);
    qsizetype labelEvery = 1;
    if (content.scaleTexts.size() > 1) {
        const double pitch = plan.yOf(0) - plan.yOf(content.scaleStep);
        double tallest = 0;
        for (const QRectF& ink : plan.scaleInks)
            tallest = std::max(tallest, ink.height());
        for (const qsizetype every : {1, 2, 5, 10}) {
            labelEvery = every;
            if (every * pitch >= std::ceil(tallest) + 4)
                break;
        }
    }
    for (qsizetype j = 0; j < content.scaleTexts.size(); ++j) {
        const double y = plan.yOf(static_cast<double>(j) * content.scaleStep);
        out.line({plotLeft - 1 - kTick, y}, {plotLeft - 2, y}, kLineColor);
        const QRectF& ink = plan.scaleInks[static_cast<std::size_t>(j)];
        if (ink.isEmpty() || j % labelEvery != 0)
            continue;
        const QPointF at(plotLeft - 1 - kTick - kLayoutGap - ink.right(),
                         y + kPixelCentre - ink.center().y());
        out.text({content.scaleTexts[j], at, ink.translated(at)});
    }
}

// The bounds' ticks from the row under lineBottom down, and their labels
// drop below the line above it.
void EmitBoundTicksAndLabels(const DetailGraphContent& content, const GraphPlan& plan,
                             double lineBottom, double drop, GraphWriter& out) {
    std::vector<QRectF> boundInks;
    const double labelsTop = lineBottom - 1 + drop;
    for (qsizetype i = 0; i < content.boundTexts.size(); ++i) {
        const double x = plan.xOf(content.bounds[static_cast<std::size_t>(i)]);
        out.line({x, lineBottom + 1}, {x, lineBottom + kTick}, kLineColor);
        const QRectF ink = out.ink(content.boundTexts[i]);
        boundInks.push_back(ink.isEmpty() ? ink
                                          : ink.translated(x + kPixelCentre - ink.center().x(),
                                                           labelsTop - plan.digits.top()));
    }
    const LabelSpacing labels = ChooseLabels(boundInks, plan.zeroWidth, plan.width);
    for (std::size_t i = labels.first; labels.every > 0 && i < boundInks.size();
         i += labels.every) {
        const QRectF ink = boundInks[i];
        if (ink.isEmpty() || !Inside(ink, plan.width))
            continue;
        const QString& text = content.boundTexts[static_cast<qsizetype>(i)];
        out.text({text, ink.topLeft() - out.ink(text).topLeft(), ink});
    }
}

// The bounds' ticks and labels under the axis, and its title.
void EmitHorizontalAxis(const DetailGraphContent& content, const GraphPlan& plan,
                        GraphWriter& out) {
    EmitBoundTicksAndLabels(content, plan, plan.plotBottom + 1, plan.labelsDrop, out);
    if (plan.horizontalInk.isEmpty())
        return;
    const PictureText fitted = *FitText(out.measure(), content.horizontalTitle, {}, out.points(),
                                        plan.width - 2 * kEdge, Overflow::CondenseThenCut);
    const QPointF at(plan.width - kEdge - fitted.ink.right(),
                     plan.contentBottom - fitted.ink.bottom());
    out.text({fitted.text, at, fitted.ink.translated(at), fitted.stretch});
}

// A legend's or key's sample, level with its name.
void EmitSample(const GraphPlan::LegendEntry& entry, GraphWriter& out) {
    using Sample = GraphPlan::LegendEntry::Sample;
    const double y = std::round(entry.name.ink.center().y());
    const double left = entry.sampleLeft;
    const double right = left + kLegendSample - 1;
    switch (entry.sample) {
    case Sample::Polygon: {
        const GroupInk& ink = InkOfGroup(entry.group);
        PolygonLine(out, {{left, y}, {right, y}}, ink.line, ink.dashes);
        Vertex(out, {std::round((left + right) / 2), y}, ink);
        break;
    }
    case Sample::Bars: {
        const QRectF bar(left, y - 5, kLegendSample - 1, 10);
        out.box(bar, kLightBarColor);
        out.line(bar.topLeft(), bar.bottomLeft(), kLightBarEdgeColor);
        out.line(bar.topRight(), bar.bottomRight(), kLightBarEdgeColor);
        out.line(bar.topLeft(), bar.topRight(), kLightBarEdgeColor);
        break;
    }
    case Sample::Marker:
        for (const double row : {y, y + 1})
            out.dashedAcross(row, left, right, entry.look.dashes, entry.name.color);
        break;
    }
}

// The vertical title, the markers' names or key and the legend.
void EmitTitleNamesAndLegend(const GraphPlan& plan, GraphWriter& out) {
    out.text(plan.verticalTitle);
    out.text(plan.rightTitle);
    for (const Placed& note : plan.notes)
        out.text(note);
    for (const GraphPlan::Name& name : plan.names)
        out.text(name.placed);
    for (const auto* entries : {&plan.legend, &plan.key})
        for (const GraphPlan::LegendEntry& entry : *entries) {
            EmitSample(entry, out);
            out.text(entry.name);
        }
}

// Each group's 累積相対度数折れ線 from bound to bound, and where it is read a
// line from the right-hand scale to it and down to the axis, in dashes.
void EmitCumulative(const DetailGraphContent& content, const GraphPlan& plan, GraphWriter& out) {
    static constexpr std::array<int, 2> kReadingDashes = {4, 3};
    const GroupInk single{kCumulativeColor, kCumulativeColor, {}, GroupInk::Vertex::Square};
    for (std::size_t g = 0; g < content.cumulative.size(); ++g) {
        const DetailGraphContent::Cumulative& cumulative = content.cumulative[g];
        const GroupInk& ink = content.groups.empty() ? single : InkOfGroup(g);
        std::vector<QPointF> points;
        for (std::size_t k = 0; k < cumulative.levels.size() && k < content.bounds.size(); ++k)
            points.emplace_back(plan.xOf(content.bounds[k]),
                                plan.yOfLevel(std::clamp(cumulative.levels[k], 0.0, 1.0)));
        PolygonLine(out, points, ink.line, ink.dashes);
        for (const QPointF& point : points)
            Vertex(out, point, ink);
        for (const DetailGraphContent::Cumulative::Reading& reading : cumulative.readings) {
            const double x = plan.xOf(reading.at);
            const double y = plan.yOfLevel(reading.level);
            out.dashedAcross(y, x, plan.scale.rightX - 1, kReadingDashes, ink.line);
            out.dashed(x, y, plan.plotBottom - 1, kReadingDashes, ink.line);
        }
    }
}

// The right-hand scale: its axis two pixels wide, ticks at every quarter and
// their labels; a plot too low for five labels labels 0, 0.50 and 1.00, or
// only 0 and 1.00.
void EmitCumulativeAxis(const GraphPlan& plan, GraphWriter& out) {
    if (!plan.cumulative)
        return;
    const double right = plan.scale.rightX;
    out.line({right, plan.plotTop}, {right, plan.plotBottom + 1}, kLineColor);
    out.line({right + 1, plan.plotTop}, {right + 1, plan.plotBottom + 1}, kLineColor);
    double tallest = 0;
    for (const QRectF& ink : plan.rightInks)
        tallest = std::max(tallest, ink.height());
    const double pitch = plan.yOfLevel(0) - plan.yOfLevel(0.25);
    std::size_t every = 4;
    for (const std::size_t labelled : {1, 2})
        if (labelled * pitch >= std::ceil(tallest) + 4) {
            every = labelled;
            break;
        }
    const std::size_t steps = kCumulativeLabels.size() - 1;
    for (std::size_t j = 0; j <= steps; ++j) {
        const double y = plan.yOfLevel(static_cast<double>(j) / static_cast<double>(steps));
        out.line({right + 2, y}, {right + 1 + kTick, y}, kLineColor);
        const QRectF& ink = plan.rightInks[j];
        if (ink.isEmpty() || j % every != 0)
            continue;
        const QPointF at(right + 2 + kTick + kLayoutGap - ink.left(),
                         y + kPixelCentre - ink.center().y());
        out.text({kCumulativeLabels[static_cast<qsizetype>(j)], at, ink.translated(at)});
    }
}

// The dots over the plot, the pointed class's marked, and where each class
// stands for the pointer.
void EmitDotsAndClassAreas(const DetailGraphContent& content, const GraphPlan& plan, double points,
                           DetailPicture& picture, TextInkQuery& measure) {
    for (std::size_t k = 0; k + 1 < content.bounds.size(); ++k) {
        const double left = plan.xOf(content.bounds[k]);
        picture.classAreas.emplace_back(left, plan.markerTop,
                                        plan.xOf(content.bounds[k + 1]) - left,
                                        plan.plotBottom - plan.markerTop);
    }
    if (plan.dotBand.isEmpty())
        return;
    std::optional<ValueSpan> marked;
    const auto k = static_cast<std::size_t>(content.markedClass);
    if (content.markedClass >= 0 && k + 1 < content.bounds.size())
        marked = ValueSpan{content.bounds[k], content.bounds[k + 1]};
    LayOutDotPlot(CountedDotValues(content), plan.scale, plan.dotBand, marked, points, picture,
                  measure, content.chosenDotValues);
}

} // namespace

DetailPicture LayOutDetailGraph(const DetailGraphContent& content, QSizeF size,
                                TextInkQuery& measure) {
    DetailPicture picture{size, kSurfaceBackground, {}, {}, {}};
    const std::size_t classes = content.heights.size();
    if (!content.message.isEmpty() || classes == 0 || content.bounds.size() != classes + 1 ||
        !(content.scaleTop > 0) || !(content.scaleStep > 0))
        return picture;
    // The empty class on either side has to end within the doubles.
    const double classWidth = content.bounds[1] - content.bounds[0];
    if (!std::isfinite(content.bounds.front() - classWidth) ||
        !std::isfinite(content.bounds.back() + classWidth))
        return picture;
    GraphWriter out(picture, measure, ScaledPoints(kDetailGraphPoints, content.textScale));
    const GraphPlan plan = PlanGraph(content, size, out);
    EmitGridAndBars(content, plan, out);
    EmitPolygons(content, plan, out);
    EmitCumulative(content, plan, out);
    EmitMarkers(content, plan, out);
    EmitDotsAndClassAreas(content, plan, out.points(), picture, measure);
    EmitVerticalAxis(content, plan, out);
    EmitCumulativeAxis(plan, out);
    EmitHorizontalAxis(content, plan, out);
    EmitTitleNamesAndLegend(plan, out);
    if (!content.boxPlots.empty()) {
        LayOutBoxPlots(content.boxPlots, plan.scale, plan.boxPlotsTop, picture, measure,
                       out.points());
        // Their own number line, on the histogram's scale, so that a box plot
        // reads without the graph above it.
        const double line = std::ceil(plan.boxPlotsTop + plan.boxPlotsHeight + kLayoutGap);
        out.line({plan.scale.leftX, line}, {plan.scale.rightX, line}, kLineColor);
        EmitBoundTicksAndLabels(content, plan, line, 2 + kTick + kLayoutGap, out);
    }
    return picture;
}
