#include "detailgraphlayout.h"

#include "chartelements.h"
#include "fittedtext.h"
#include "groupink.h"
#include "surfacelook.h"
#include "textmeasure.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QColor kTextColor(0x00, 0x00, 0x00);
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
constexpr double kGap = 3;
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
    GraphWriter(DetailPicture& picture, TextMeasure& measure)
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
    TextMeasure& measure() { return measure_; }

private:
    DetailPicture& picture_;
    TextMeasure& measure_;
};

bool Touch(const QRectF& a, const QRectF& b, double gap) {
    return a.left() < b.right() + gap && b.left() < a.right() + gap && a.top() < b.bottom() + gap &&
           b.top() < a.bottom() + gap;
}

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

} // namespace

DetailPicture LayOutDetailGraph(const DetailGraphContent& content, QSizeF size,
                                TextMeasure& measure) {
    DetailPicture picture{size, kSurfaceBackground, {}, {}, {}};
    const std::size_t classes = content.heights.size();
    if (!content.message.isEmpty() || classes == 0 || content.bounds.size() != classes + 1 ||
        !(content.scaleTop > 0) || !(content.scaleStep > 0))
        return picture;
    GraphWriter out(picture, measure);
    const double width = size.width();
    const double height = size.height();
    const double zeroWidth = out.ink(u"0"_s).width();

    // The vertical title in the top-left corner.
    const QRectF verticalInk = out.ink(content.verticalTitle);
    const FittedWidth vertical =
        FitToWidth(measure, content.verticalTitle, kDetailGraphPoints, width - 2 * kEdge);
    const QPointF verticalAt(kEdge - std::min(0.0, vertical.ink.left()),
                             kEdge - (verticalInk.isEmpty() ? 0 : verticalInk.top()));
    const Placed verticalTitle{vertical.text, verticalAt,
                               vertical.ink.isEmpty() ? vertical.ink
                                                      : vertical.ink.translated(verticalAt),
                               vertical.stretch};
    const double titleBottom = verticalTitle.ink.isEmpty() ? kEdge : verticalTitle.ink.bottom();

    // The scale's labels fix the plot's left edge.
    std::vector<QRectF> scaleInks;
    double scaleWidth = 0;
    for (const QString& label : content.scaleTexts) {
        scaleInks.push_back(out.ink(label));
        scaleWidth = std::max(scaleWidth, scaleInks.back().width());
    }
    const double labelHalf = scaleInks.empty() ? 0 : std::ceil(scaleInks.back().height() / 2);
    double plotLeft = std::ceil(kEdge + scaleWidth + kGap + kTick + 1);
    if (!content.boxPlots.empty())
        plotLeft = std::max(plotLeft, BoxPlotsLeftNeeded(content.boxPlots, measure));

    // The box plots take the bottom of the picture, the axis' labels and
    // title stand above them.
    const double boxPlotsHeight = BoxPlotsHeight(content.boxPlots.size(), measure);
    const double boxPlotsTop = std::floor(height - kEdge - boxPlotsHeight);
    const double contentBottom = content.boxPlots.empty() ? height - kEdge : boxPlotsTop;

    // The bound labels and the title under the axis fix its bottom.
    const QRectF digits = out.ink(u"0123456789.-"_s);
    const QRectF horizontalInk = out.ink(content.horizontalTitle);
    const double titleHeight = horizontalInk.isEmpty() ? 0 : horizontalInk.height() + kGap;
    const double plotBottom =
        std::floor(contentBottom - titleHeight - digits.height() - kGap - kTick - 3);

    const double lastHalf =
        content.boundTexts.isEmpty() ? 0 : out.ink(content.boundTexts.back()).width() / 2;
    // The last bound stands one class before the axis' end; its label has
    // to stay inside the picture.
    const double lastAt = (classes + 1.0) / (classes + 2.0);
    const double plotRight = std::floor(
        std::min(width - kEdge - 1, plotLeft + (width - kEdge - 1 - lastHalf - plotLeft) / lastAt));
    const double classWidth = content.bounds[1] - content.bounds[0];
    const AxisRange range =
        CoverWhiskers({content.bounds.front() - classWidth, content.bounds.back() + classWidth},
                      content.boxPlots, classWidth);
    const double xMin = range.left;
    const double xMax = range.right;
    const auto xOf = [&](double value) {
        return std::round(plotLeft + (value - xMin) / (xMax - xMin) * (plotRight - plotLeft));
    };

    // Marker names stack over the plot where they would touch.
    struct Name {
        Placed placed;
        int level = 0;
    };
    std::vector<Name> names;
    const double namePitch =
        std::ceil(digits.height() + out.ink(u"平均値中央最頻"_s).height()) / 2 + 6;
    int levels = 0;
    for (const auto& marker : content.markers) {
        const QRectF ink = out.ink(marker.name);
        if (ink.isEmpty())
            continue;
        // Centred on the marker, two pixels wide from its x.
        double x = xOf(marker.at) + 2 * kPixelCentre - ink.center().x();
        x = std::clamp(x, kEdge - ink.left(), width - kEdge - ink.right());
        int level = 0;
        for (bool clash = true; clash;) {
            clash = false;
            for (const Name& other : names)
                if (other.level == level &&
                    Touch(ink.translated(x, 0), other.placed.ink, zeroWidth)) {
                    clash = true;
                    ++level;
                    break;
                }
        }
        const QColor color =
            marker.group >= 0 ? InkOfGroup(marker.group).line : MarkerColor(marker.kind);
        names.push_back({{marker.name, QPointF(x, 0), ink.translated(x, 0), 100, color}, level});
        levels = std::max(levels, level + 1);
    }
    // The legend of compared groups in a row of its own under the title,
    // at the right.
    struct LegendEntry {
        Placed name;
        double sampleLeft = 0;
    };
    std::vector<LegendEntry> legend;
    double legendBottom = titleBottom;
    if (content.groups.size() > 1) {
        const QRectF rowInk = out.ink(u"国語Äg（）"_s);
        const double rowTop = titleBottom + kGap + 2;
        double x = width - kEdge;
        for (std::size_t i = content.groups.size(); i-- > 0;) {
            const FittedWidth fitted =
                FitToWidth(measure, content.groups[i].name, kDetailGraphPoints, width / 3);
            const QPointF at(x - fitted.ink.right(), rowTop - rowInk.top());
            const double nameLeft = fitted.ink.isEmpty() ? x : at.x() + fitted.ink.left();
            legend.push_back({{fitted.text, at, fitted.ink.translated(at), fitted.stretch},
                              std::floor(nameLeft - kLegendNameGap - kLegendSample)});
            x = legend.back().sampleLeft - kLegendEntryGap;
        }
        std::reverse(legend.begin(), legend.end());
        legendBottom = std::ceil(rowTop + rowInk.height()) + 3;
    }
    const double plotTop =
        std::ceil(legendBottom + kGap + 2 + levels * namePitch + labelHalf + kGap);
    // Level 0 sits just above the top label's ink.
    for (Name& name : names) {
        const QRectF relative = name.placed.ink.translated(-name.placed.position);
        const double inkBottom = plotTop - labelHalf - kGap - name.level * namePitch;
        const double y = inkBottom - relative.bottom();
        name.placed.position.setY(y);
        name.placed.ink = relative.translated(name.placed.position);
    }

    const double span = plotBottom - plotTop;
    const auto yOf = [&](double value) {
        return std::round(plotBottom - value / content.scaleTop * span);
    };

    // The grid behind everything, then the bars.
    for (qsizetype j = 1; j < content.scaleTexts.size(); ++j) {
        const double y = yOf(static_cast<double>(j) * content.scaleStep);
        out.line({plotLeft, y}, {plotRight, y}, kGridColor);
    }
    const QColor barColor = content.lightHistogram ? kLightBarColor : kBarColor;
    const QColor barEdgeColor = content.lightHistogram ? kLightBarEdgeColor : kBarEdgeColor;
    for (std::size_t k = 0; k < classes && content.histogram; ++k) {
        const double h = content.heights[k];
        if (!(h > 0))
            continue;
        const double left = xOf(content.bounds[k]);
        const double right = xOf(content.bounds[k + 1]);
        const double top = yOf(h);
        out.box(QRectF(left, top, right - left, plotBottom - 1 - top), barColor);
        out.line({left, top}, {left, plotBottom - 1}, barEdgeColor);
        out.line({right, top}, {right, plotBottom - 1}, barEdgeColor);
        out.line({left, top}, {right, top}, barEdgeColor);
    }

    if (content.polygon) {
        const auto polygonOf = [&](const std::vector<double>& heights) {
            std::vector<QPointF> points;
            points.emplace_back(xOf(content.bounds.front() - classWidth / 2), yOf(0));
            for (std::size_t k = 0; k < classes; ++k)
                points.emplace_back(xOf((content.bounds[k] + content.bounds[k + 1]) / 2),
                                    yOf(std::max(0.0, k < heights.size() ? heights[k] : 0.0)));
            points.emplace_back(xOf(content.bounds.back() + classWidth / 2), yOf(0));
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
    for (const auto& marker : content.markers)
        for (const double x : {xOf(marker.at), xOf(marker.at) + 1})
            out.dashed(x, plotTop, plotBottom - 1, MarkerDashes(marker.kind),
                       marker.group >= 0 ? InkOfGroup(marker.group).line
                                         : MarkerColor(marker.kind));

    // The axes and the scale's ticks.
    out.line({plotLeft - 1, plotTop}, {plotLeft - 1, plotBottom}, kLineColor);
    out.line({plotLeft, plotTop}, {plotLeft, plotBottom}, kLineColor);
    out.line({plotLeft - 1, plotBottom}, {plotRight, plotBottom}, kLineColor);
    out.line({plotLeft - 1, plotBottom + 1}, {plotRight, plotBottom + 1}, kLineColor);
    // A plot too low for a label at every step labels every 2nd or 5th.
    qsizetype labelEvery = 1;
    if (content.scaleTexts.size() > 1) {
        const double pitch = yOf(0) - yOf(content.scaleStep);
        double tallest = 0;
        for (const QRectF& ink : scaleInks)
            tallest = std::max(tallest, ink.height());
        for (const qsizetype every : {1, 2, 5, 10}) {
            labelEvery = every;
            if (every * pitch >= std::ceil(tallest) + 4)
                break;
        }
    }
    for (qsizetype j = 0; j < content.scaleTexts.size(); ++j) {
        const double y = yOf(static_cast<double>(j) * content.scaleStep);
        out.line({plotLeft - 1 - kTick, y}, {plotLeft - 2, y}, kLineColor);
        const QRectF& ink = scaleInks[static_cast<std::size_t>(j)];
        if (ink.isEmpty() || j % labelEvery != 0)
            continue;
        const QPointF at(plotLeft - 1 - kTick - kGap - ink.right(),
                         y + kPixelCentre - ink.center().y());
        out.text({content.scaleTexts[j], at, ink.translated(at)});
    }
    std::vector<QRectF> boundInks;
    const double labelsTop = plotBottom + 2 + kTick + kGap;
    for (qsizetype i = 0; i < content.boundTexts.size(); ++i) {
        const double x = xOf(content.bounds[static_cast<std::size_t>(i)]);
        out.line({x, plotBottom + 2}, {x, plotBottom + 1 + kTick}, kLineColor);
        const QRectF ink = out.ink(content.boundTexts[i]);
        boundInks.push_back(ink.isEmpty() ? ink
                                          : ink.translated(x + kPixelCentre - ink.center().x(),
                                                           labelsTop - digits.top()));
    }
    const LabelSpacing labels = ChooseLabels(boundInks, zeroWidth, width);
    for (std::size_t i = labels.first; labels.every > 0 && i < boundInks.size();
         i += labels.every) {
        const QRectF ink = boundInks[i];
        if (ink.isEmpty() || !Inside(ink, width))
            continue;
        const QRectF relative = out.ink(content.boundTexts[static_cast<qsizetype>(i)]);
        out.text({content.boundTexts[static_cast<qsizetype>(i)], ink.topLeft() - relative.topLeft(),
                  ink});
    }
    if (!horizontalInk.isEmpty()) {
        const FittedWidth fitted =
            FitToWidth(measure, content.horizontalTitle, kDetailGraphPoints, width - 2 * kEdge);
        const QPointF at(width - kEdge - fitted.ink.right(), contentBottom - fitted.ink.bottom());
        out.text({fitted.text, at, fitted.ink.translated(at), fitted.stretch});
    }
    out.text(verticalTitle);
    for (const Name& name : names)
        out.text(name.placed);
    for (std::size_t g = 0; g < legend.size(); ++g) {
        const GroupInk& ink = InkOfGroup(g);
        const LegendEntry& entry = legend[g];
        const double y = std::round(entry.name.ink.center().y());
        const double left = entry.sampleLeft;
        const double right = left + kLegendSample - 1;
        PolygonLine(out, {{left, y}, {right, y}}, ink.line, ink.dashes);
        Vertex(out, {std::round((left + right) / 2), y}, ink);
        out.text(entry.name);
    }
    if (!content.boxPlots.empty())
        LayOutBoxPlots(content.boxPlots, {{xMin, xMax}, plotLeft, plotRight}, boxPlotsTop, picture,
                       measure);
    return picture;
}
