#include "detailgraphlayout.h"

#include "groupink.h"
#include "inkgap.h"
#include "surfacelook.h"
#include "textfitting.h"
#include "textinkquery.h"
#include "textscale.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QColor kGridColor(0xC8, 0xC8, 0x90);
const QColor kBarColor(0xFF, 0x80, 0x00);
const QColor kBarEdgeColor(0xA0, 0x48, 0x00);
// Behind compared groups' polygons: pale enough for both inks to read on it.
const QColor kLightBarColor(0xFF, 0xDC, 0xB8);
const QColor kLightBarEdgeColor(0xE0, 0xA8, 0x78);
const QColor kPolygonColor(0x00, 0x30, 0xC0);
const QColor kMeanColor(0xD0, 0x00, 0x00);
const QColor kMedianColor(0x80, 0x00, 0xB0);
const QColor kModeColor(0x00, 0x70, 0x00);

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
    void dashed(double x, double top, double bottom, std::initializer_list<int> pattern,
                QColor color) {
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
    // A horizontal line from left to right in the same dashes.
    void dashedAcross(double y, double left, double right, std::initializer_list<int> pattern,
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

QColor MarkerColor(DetailGraphContent::MarkerKind kind) {
    switch (kind) {
    case DetailGraphContent::MarkerKind::Mean:
        return kMeanColor;
    case DetailGraphContent::MarkerKind::Median:
        return kMedianColor;
    case DetailGraphContent::MarkerKind::Mode:
        return kModeColor;
    }
    return kTextColor;
}

std::initializer_list<int> MarkerDashes(DetailGraphContent::MarkerKind kind) {
    static constexpr std::initializer_list<int> kMean = {10, 4};
    static constexpr std::initializer_list<int> kMedian = {3, 3};
    static constexpr std::initializer_list<int> kMode = {10, 3, 2, 3};
    switch (kind) {
    case DetailGraphContent::MarkerKind::Mean:
        return kMean;
    case DetailGraphContent::MarkerKind::Median:
        return kMedian;
    case DetailGraphContent::MarkerKind::Mode:
        return kMode;
    }
    return kMean;
}

// Labels every 1, 2, 5, 10, ... bounds, the fewest skipped that keep
// neighbours a digit 0's width apart. A label that would leave the picture
// is left out alone.
bool Inside(const QRectF& ink, double width) {
    return ink.left() >= kEdge && ink.right() <= width - kEdge;
}

struct LabelSpacing {
    int every = 0;
    std::size_t first = 0;
};

// The first label is the one that leaves most of them inside.
LabelSpacing ChooseLabels(const std::vector<QRectF>& inks, double zeroWidth, double width) {
    for (int every : {1, 2, 5, 10, 20, 50}) {
        LabelSpacing best;
        int bestShown = 0;
        for (std::size_t first = 0; first < std::min<std::size_t>(every, inks.size()); ++first) {
            bool fits = true;
            int shown = 0;
            const QRectF* previous = nullptr;
            for (std::size_t i = first; i < inks.size() && fits; i += every) {
                if (inks[i].isEmpty() || !Inside(inks[i], width))
                    continue;
                if (previous && inks[i].left() - previous->right() < zeroWidth)
                    fits = false;
                previous = &inks[i];
                ++shown;
            }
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
// on, off pixels measured along it; solid when on is 0.
void PolygonLine(GraphWriter& out, const std::vector<QPointF>& points, QColor color, int on,
                 int off) {
    const auto pair = [&](QPointF from, QPointF to, QPointF beside) {
        out.line(from, to, color);
        out.line(from + beside, to + beside, color);
    };
    double phase = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const QPointF run = points[i + 1] - points[i];
        const QPointF beside =
            std::abs(run.y()) > std::abs(run.x()) ? QPointF(1, 0) : QPointF(0, -1);
        const double length = std::max(std::abs(run.x()), std::abs(run.y()));
        if (on <= 0 || length == 0) {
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
            const double period = on + off;
            const double within = std::fmod(phase + d, period);
            if (within < on) {
                const double end = std::min(length, d + (on - 1 - within));
                pair(at(d), at(end), beside);
                d = end + 1;
            } else {
                d += period - within;
            }
        }
        phase = std::fmod(phase + length, double(on + off));
    }
}

// A polygon's vertex: a square, or a triangle pointing up, 5 pixels across.
void Vertex(GraphWriter& out, QPointF point, const GroupInk& ink) {
    if (ink.vertex == GroupInk::Vertex::Square) {
        out.box(QRectF(point.x() - kVertexHalf, point.y() - kVertexHalf - 1, 2 * kVertexHalf,
                       2 * kVertexHalf),
                ink.line);
        return;
    }
    for (int row = 0; row < 4; ++row) {
        const double y = point.y() - 3 + row;
        out.line({point.x() - row, y}, {point.x() + 1 + row, y}, ink.line);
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
        double sampleLeft = 0;
        Sample sample = Sample::Polygon;
        // The polygon's group; the marker's kind and colour.
        std::size_t group = 0;
        DetailGraphContent::MarkerKind kind = DetailGraphContent::MarkerKind::Mean;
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

    double xOf(double value) const { return scale.xOf(value); }
    double yOf(double value) const {
        return std::round(plotBottom - value / scaleTop * (plotBottom - plotTop));
    }
};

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

    // The vertical title in the top-left corner.
    const QRectF verticalInk = out.ink(content.verticalTitle);
    const PictureText vertical = *FitText(measure, content.verticalTitle, {}, out.points(),
                                          width - 2 * kEdge, Overflow::CondenseThenCut);
    const QPointF verticalAt(kEdge - std::min(0.0, vertical.ink.left()),
                             kEdge - (verticalInk.isEmpty() ? 0 : verticalInk.top()));
    plan.verticalTitle = {vertical.text, verticalAt,
                          vertical.ink.isEmpty() ? vertical.ink
                                                 : vertical.ink.translated(verticalAt),
                          vertical.stretch};
    plan.titleBottom = plan.verticalTitle.ink.isEmpty() ? kEdge : plan.verticalTitle.ink.bottom();

    // The scale's labels fix the plot's left edge.
    double scaleWidth = 0;
    for (const QString& label : content.scaleTexts) {
        plan.scaleInks.push_back(out.ink(label));
        scaleWidth = std::max(scaleWidth, plan.scaleInks.back().width());
    }
    plan.labelHalf = plan.scaleInks.empty() ? 0 : std::ceil(plan.scaleInks.back().height() / 2);
    double plotLeft = std::ceil(kEdge + scaleWidth + kLayoutGap + kTick + 1);
    if (!content.boxPlots.empty())
        plotLeft = std::max(plotLeft, BoxPlotsLeftNeeded(content.boxPlots, measure, out.points()));

    // The box plots and their own number line take the bottom of the
    // picture, the axis' labels and title stand above them.
    plan.digits = out.ink(u"0123456789.-"_s);
    plan.boxPlotsHeight = BoxPlotsHeight(content.boxPlots.size(), measure, out.points());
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
    const double plotRight = std::floor(
        std::min(width - kEdge - 1, plotLeft + (width - kEdge - 1 - lastHalf - plotLeft) / lastAt));
    plan.classWidth = content.bounds[1] - content.bounds[0];
    const AxisRange range = CoverWhiskers(
        {content.bounds.front() - plan.classWidth, content.bounds.back() + plan.classWidth},
        content.boxPlots, plan.classWidth);
    plan.scale = {range, plotLeft, plotRight};
}

QColor MarkerInk(const DetailGraphContent::Marker& marker) {
    return marker.group >= 0 ? InkOfGroup(static_cast<std::size_t>(marker.group)).line
                             : MarkerColor(marker.kind);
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
        if (ink.isEmpty())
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
        const double width = kEntrySample + std::ceil(rows.inks.back().width());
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
    if (!rows.fits) {
        const std::size_t allowed = std::max<std::size_t>(
            1, static_cast<std::size_t>(std::floor((height - kRowsBelow) / rows.pitch)));
        const std::size_t perRow = (entries.size() + allowed - 1) / allowed;
        rows.rowStarts.clear();
        for (std::size_t first = 0; first < entries.size(); first += perRow) {
            rows.rowStarts.push_back(first);
            const std::size_t end = std::min(entries.size(), first + perRow);
            double natural = 0;
            for (std::size_t i = first; i < end; ++i)
                natural += kEntrySample + std::ceil(rows.inks[i].width());
            const double room = across - static_cast<double>(end - first - 1) * kLegendEntryGap;
            for (std::size_t i = first; i < end; ++i)
                shares[i] =
                    std::floor(room * (kEntrySample + std::ceil(rows.inks[i].width())) / natural);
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
        plan.legend.push_back(made);
    };
    if (content.histogram && !content.histogramName.isEmpty())
        entry(content.histogramName, Sample::Bars, 0);
    if (content.polygon)
        for (std::size_t g = 0; g < content.groups.size(); ++g)
            entry(content.groups[g].name, Sample::Polygon, g);
    if (plan.legend.empty())
        return plan.titleBottom;
    // Two rows at most, at the graph's size.
    const double pitch = std::ceil(out.ink(u"国語Äg（）0"_s).height()) + kLayoutGap;
    return PlanEntryRows(plan.legend, plan.titleBottom + kLayoutGap + 2, 2 * pitch + kRowsBelow,
                         true, out, plan);
}

// The markers' key, under the legend, in no more rows than leave the plot
// two thirds of the height it has without one.
double PlanMarkerKey(const DetailGraphContent& content, double top, double plotTop,
                     GraphWriter& out, GraphPlan& plan) {
    // One entry a group's value: several 最頻値 share one.
    std::vector<const DetailGraphContent::Marker*> firsts;
    std::vector<QString> labels;
    for (const auto& marker : content.markers) {
        const auto same = std::find_if(firsts.begin(), firsts.end(), [&](const auto* first) {
            return first->kind == marker.kind && first->group == marker.group &&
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
        made.kind = firsts[i]->kind;
        plan.key.push_back(made);
    }
    return PlanEntryRows(plan.key, top, std::floor((plan.plotBottom - plotTop) / 3), false, out,
                         plan);
}

GraphPlan PlanGraph(const DetailGraphContent& content, QSizeF size, GraphWriter& out) {
    GraphPlan plan;
    PlanFrame(content, size, out, plan);
    const double namePitch =
        std::ceil(plan.digits.height() + out.ink(u"平均値中央最頻"_s).height()) / 2 + 6;
    const double legendBottom = PlanLegend(content, out, plan);
    const double labelsTop = legendBottom + kLayoutGap + 2;
    const double bare = std::ceil(labelsTop + plan.labelHalf + kLayoutGap);
    double reserved = 0;
    if (PlanMarkerNames(content, out, plan)) {
        reserved = plan.names.empty() ? 0 : namePitch;
    } else {
        const double keyBottom = PlanMarkerKey(content, labelsTop, bare, out, plan);
        reserved = keyBottom - labelsTop;
    }
    plan.plotTop = std::ceil(bare + reserved);
    // Just above the top label's ink.
    for (GraphPlan::Name& name : plan.names) {
        const QRectF relative = name.placed.ink.translated(-name.placed.position);
        const double inkBottom = plan.plotTop - plan.labelHalf - kLayoutGap;
        name.placed.position.setY(inkBottom - relative.bottom());
        name.placed.ink = relative.translated(name.placed.position);
    }
    return plan;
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
        out.box(QRectF(left, top, right - left, bottom - top), barColor);
        out.line({left, top}, {left, bottom}, barEdgeColor);
        out.line({right, top}, {right, bottom}, barEdgeColor);
        out.line({left, top}, {right, top}, barEdgeColor);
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
            points.emplace_back(plan.xOf((content.bounds[k] + content.bounds[k + 1]) / 2),
                                plan.yOf(std::max(0.0, k < heights.size() ? heights[k] : 0.0)));
        points.emplace_back(plan.xOf(content.bounds.back() + plan.classWidth / 2), plan.yOf(0));
        return points;
    };
    if (content.groups.empty()) {
        const GroupInk single{kPolygonColor, kPolygonColor, 0, 0, GroupInk::Vertex::Square};
        const std::vector<QPointF> points = polygonOf(content.heights);
        PolygonLine(out, points, single.line, 0, 0);
        for (const QPointF& point : points)
            Vertex(out, point, single);
    }
    for (std::size_t g = 0; g < content.groups.size(); ++g) {
        const GroupInk& ink = InkOfGroup(g);
        const std::vector<QPointF> points = polygonOf(content.groups[g].heights);
        PolygonLine(out, points, ink.line, ink.dashOn, ink.dashOff);
        for (const QPointF& point : points)
            Vertex(out, point, ink);
    }
}

// Two pixels wide, so that a projector shows them.
void EmitMarkers(const DetailGraphContent& content, const GraphPlan& plan, GraphWriter& out) {
    for (const auto& marker : content.markers)
        for (const double x : {plan.xOf(marker.at), plan.xOf(marker.at) + 1})
            out.dashed(x, plan.plotTop, plan.plotBottom - 1, MarkerDashes(marker.kind),
                       marker.group >= 0 ? InkOfGroup(marker.group).line
                                         : MarkerColor(marker.kind));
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
        PolygonLine(out, {{left, y}, {right, y}}, ink.line, ink.dashOn, ink.dashOff);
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
            out.dashedAcross(row, left, right, MarkerDashes(entry.kind), entry.name.color);
        break;
    }
}

// The vertical title, the markers' names or key and the legend.
void EmitTitleNamesAndLegend(const GraphPlan& plan, GraphWriter& out) {
    out.text(plan.verticalTitle);
    for (const GraphPlan::Name& name : plan.names)
        out.text(name.placed);
    for (const auto* entries : {&plan.legend, &plan.key})
        for (const GraphPlan::LegendEntry& entry : *entries) {
            EmitSample(entry, out);
            out.text(entry.name);
        }
}

} // namespace

DetailPicture LayOutDetailGraph(const DetailGraphContent& content, QSizeF size,
                                TextInkQuery& measure) {
    DetailPicture picture{size, kSurfaceBackground, {}, {}, {}};
    const std::size_t classes = content.heights.size();
    if (!content.message.isEmpty() || classes == 0 || content.bounds.size() != classes + 1 ||
        !(content.scaleTop > 0) || !(content.scaleStep > 0))
        return picture;
    GraphWriter out(picture, measure, ScaledPoints(kDetailGraphPoints, content.textScale));
    const GraphPlan plan = PlanGraph(content, size, out);
    EmitGridAndBars(content, plan, out);
    EmitPolygons(content, plan, out);
    EmitMarkers(content, plan, out);
    EmitVerticalAxis(content, plan, out);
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
