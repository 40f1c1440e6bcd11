#include "detailgraphlayout.h"

#include "groupink.h"
#include "groupnameshare.h"
#include "inkgap.h"
#include "surfacelook.h"
#include "textfitting.h"
#include "textinkquery.h"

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
};

class GraphWriter {
public:
    GraphWriter(DetailPicture& picture, TextInkQuery& measure)
        : picture_(picture)
        , measure_(measure) {}

    void text(const Placed& placed) {
        if (placed.text.isEmpty())
            return;
        picture_.texts.push_back({placed.text, placed.position, kDetailGraphPoints, placed.stretch,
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
    QRectF ink(const QString& text) { return measure_.ink(text, kDetailGraphPoints); }
    TextInkQuery& measure() { return measure_; }

private:
    DetailPicture& picture_;
    TextInkQuery& measure_;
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
        // A point off the picture's numbers would dash on for ever.
        if (!std::isfinite(length))
            continue;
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
    // A marker's name and how many rows over the plot it stacks.
    struct Name {
        Placed placed;
        int level = 0;
    };
    struct LegendEntry {
        Placed name;
        double sampleLeft = 0;
    };

    double width = 0;
    double zeroWidth = 0;
    Placed verticalTitle;
    double titleBottom = 0;
    std::vector<QRectF> scaleInks;
    double labelHalf = 0;
    QRectF digits;
    QRectF horizontalInk;
    double contentBottom = 0;
    double boxPlotsTop = 0;
    double plotTop = 0;
    double plotBottom = 0;
    double classWidth = 0;
    HorizontalScale scale;
    std::vector<Name> names;
    std::vector<LegendEntry> legend;
    double scaleTop = 1;

    double xOf(double value) const { return scale.xOf(value); }
    // A marker of values below the first class, or beyond the last, stands
    // nowhere on the scale; the table tells of those values.
    bool onScale(double value) const {
        return scale.range.left <= value && value <= scale.range.right;
    }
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
    const PictureText vertical = *FitText(measure, content.verticalTitle, {}, kDetailGraphPoints,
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
    const double labelsLeft = std::ceil(kEdge + scaleWidth + kLayoutGap + kTick + 1);
    double plotLeft = labelsLeft;
    if (!content.boxPlots.empty())
        plotLeft = std::max(plotLeft, BoxPlotsLeftNeeded(content.boxPlots, width, measure));

    // The classes with the empty one on either side, where the polygon
    // comes down: whiskers beyond are cut there, so that no value far from
    // the rest narrows the bars.
    plan.classWidth = content.bounds[1] - content.bounds[0];
    const AxisRange range{content.bounds.front() - plan.classWidth,
                          content.bounds.back() + plan.classWidth};

    // The box plots take the bottom of the picture, the axis' labels and
    // title stand above them.
    const double boxPlotsHeight = BoxPlotsHeight(content.boxPlots, range, measure);
    plan.boxPlotsTop = std::floor(height - kEdge - boxPlotsHeight);
    plan.contentBottom = content.boxPlots.empty() ? height - kEdge : plan.boxPlotsTop;

    // The bound labels and the title under the axis fix its bottom.
    plan.digits = out.ink(u"0123456789.-"_s);
    plan.horizontalInk = out.ink(content.horizontalTitle);
    const double titleHeight =
        plan.horizontalInk.isEmpty() ? 0 : plan.horizontalInk.height() + kLayoutGap;
    plan.plotBottom = std::floor(plan.contentBottom - titleHeight - plan.digits.height() -
                                 kLayoutGap - kTick - 3);

    const double lastHalf =
        content.boundTexts.isEmpty() ? 0 : out.ink(content.boundTexts.back()).width() / 2;
    // The last bound stands one class before the axis' end; its label has
    // to stay inside the picture.
    const double lastAt = (classes + 1.0) / (classes + 2.0);
    const double fullRight = width - kEdge - 1;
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
        plotRight = std::max(plotRight, std::min(width - kEdge - 1, plotLeft + least));
        plotLeft = std::max(labelsLeft, std::min(plotLeft, plotRight - least));
    }
    plan.scale = {range, plotLeft, plotRight};
}

// Marker names stack over the plot where they would touch; returns how many
// rows they take.
int PlanMarkerNames(const DetailGraphContent& content, GraphWriter& out, GraphPlan& plan) {
    int levels = 0;
    for (const auto& marker : content.markers) {
        const QRectF ink = out.ink(marker.name);
        if (ink.isEmpty() || !plan.onScale(marker.at))
            continue;
        // Centred on the marker, two pixels wide from its x.
        double x = plan.xOf(marker.at) + 2 * kPixelCentre - ink.center().x();
        x = std::clamp(x, kEdge - ink.left(), plan.width - kEdge - ink.right());
        int level = 0;
        for (bool clash = true; clash;) {
            clash = false;
            for (const GraphPlan::Name& other : plan.names)
                if (other.level == level &&
                    !InksApart(ink.translated(x, 0), other.placed.ink, plan.zeroWidth)) {
                    clash = true;
                    ++level;
                    break;
                }
        }
        const QColor color =
            marker.group >= 0 ? InkOfGroup(marker.group).line : MarkerColor(marker.kind);
        plan.names.push_back(
            {{marker.name, QPointF(x, 0), ink.translated(x, 0), 100, color}, level});
        levels = std::max(levels, level + 1);
    }
    return levels;
}

// The legend of compared groups in a row of its own under the title, at the
// right; returns the row's bottom.
double PlanLegend(const DetailGraphContent& content, GraphWriter& out, GraphPlan& plan) {
    if (content.groups.size() <= 1)
        return plan.titleBottom;
    const QRectF rowInk = out.ink(u"国語Äg（）"_s);
    const double rowTop = plan.titleBottom + kLayoutGap + 2;
    double x = plan.width - kEdge;
    for (std::size_t i = content.groups.size(); i-- > 0;) {
        const PictureText fitted =
            *FitText(out.measure(), content.groups[i].name, {}, kDetailGraphPoints,
                     GroupNameRoom(plan.width), Overflow::CondenseThenCut);
        const QPointF at(x - fitted.ink.right(), rowTop - rowInk.top());
        const double nameLeft = fitted.ink.isEmpty() ? x : at.x() + fitted.ink.left();
        plan.legend.push_back({{fitted.text, at, fitted.ink.translated(at), fitted.stretch},
                               std::floor(nameLeft - kLegendNameGap - kLegendSample)});
        x = plan.legend.back().sampleLeft - kLegendEntryGap;
    }
    std::reverse(plan.legend.begin(), plan.legend.end());
    return std::ceil(rowTop + rowInk.height()) + 3;
}

GraphPlan PlanGraph(const DetailGraphContent& content, QSizeF size, GraphWriter& out) {
    GraphPlan plan;
    PlanFrame(content, size, out, plan);
    const double namePitch =
        std::ceil(plan.digits.height() + out.ink(u"平均値中央最頻"_s).height()) / 2 + 6;
    const int levels = PlanMarkerNames(content, out, plan);
    const double legendBottom = PlanLegend(content, out, plan);
    plan.plotTop =
        std::ceil(legendBottom + kLayoutGap + 2 + levels * namePitch + plan.labelHalf + kLayoutGap);
    // Level 0 sits just above the top label's ink.
    for (GraphPlan::Name& name : plan.names) {
        const QRectF relative = name.placed.ink.translated(-name.placed.position);
        const double inkBottom =
            plan.plotTop - plan.labelHalf - kLayoutGap - name.level * namePitch;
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
            // In halves: two bounds near 1e308 add up past the doubles.
            points.emplace_back(plan.xOf(content.bounds[k] / 2 + content.bounds[k + 1] / 2),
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
            if (plan.onScale(marker.at))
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

// The bounds' ticks and labels under the axis, and its title.
void EmitHorizontalAxis(const DetailGraphContent& content, const GraphPlan& plan,
                        GraphWriter& out) {
    std::vector<QRectF> boundInks;
    const double labelsTop = plan.plotBottom + 2 + kTick + kLayoutGap;
    for (qsizetype i = 0; i < content.boundTexts.size(); ++i) {
        const double x = plan.xOf(content.bounds[static_cast<std::size_t>(i)]);
        out.line({x, plan.plotBottom + 2}, {x, plan.plotBottom + 1 + kTick}, kLineColor);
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
    if (plan.horizontalInk.isEmpty())
        return;
    const PictureText fitted =
        *FitText(out.measure(), content.horizontalTitle, {}, kDetailGraphPoints,
                 plan.width - 2 * kEdge, Overflow::CondenseThenCut);
    const QPointF at(plan.width - kEdge - fitted.ink.right(),
                     plan.contentBottom - fitted.ink.bottom());
    out.text({fitted.text, at, fitted.ink.translated(at), fitted.stretch});
}

// The vertical title, the markers' names and the legend, each entry a
// sample of its group's polygon before its name.
void EmitTitleNamesAndLegend(const GraphPlan& plan, GraphWriter& out) {
    out.text(plan.verticalTitle);
    for (const GraphPlan::Name& name : plan.names)
        out.text(name.placed);
    for (std::size_t g = 0; g < plan.legend.size(); ++g) {
        const GroupInk& ink = InkOfGroup(g);
        const GraphPlan::LegendEntry& entry = plan.legend[g];
        const double y = std::round(entry.name.ink.center().y());
        const double left = entry.sampleLeft;
        const double right = left + kLegendSample - 1;
        PolygonLine(out, {{left, y}, {right, y}}, ink.line, ink.dashOn, ink.dashOff);
        Vertex(out, {std::round((left + right) / 2), y}, ink);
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
    // The empty class on either side has to end within the doubles.
    const double classWidth = content.bounds[1] - content.bounds[0];
    if (!std::isfinite(content.bounds.front() - classWidth) ||
        !std::isfinite(content.bounds.back() + classWidth))
        return picture;
    GraphWriter out(picture, measure);
    const GraphPlan plan = PlanGraph(content, size, out);
    EmitGridAndBars(content, plan, out);
    EmitPolygons(content, plan, out);
    EmitMarkers(content, plan, out);
    EmitVerticalAxis(content, plan, out);
    EmitHorizontalAxis(content, plan, out);
    EmitTitleNamesAndLegend(plan, out);
    if (!content.boxPlots.empty())
        LayOutBoxPlots(content.boxPlots, plan.scale, plan.boxPlotsTop, picture, measure);
    return picture;
}
