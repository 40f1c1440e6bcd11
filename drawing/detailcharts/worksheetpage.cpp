#include "worksheetpage.h"

#include "inkgap.h"
#include "textfitting.h"
#include "textinkquery.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLinePoints = 12;
constexpr double kAnswersPoints = 16;
// Where the pupils write their names, after 「名前」.
constexpr double kNameRoom = 180;
constexpr double kBandHeight = 34;
constexpr double kTitleHeight = 28;
// The table takes at most this share of what is left under the title.
constexpr double kLargestTableShare = 0.6;
constexpr double kGap = 12;

// The part's shapes and texts moved to stand at the place; its background
// is left to the page's white.
void Place(const DetailPicture& part, QPointF at, DetailPicture& page) {
    for (auto shape : part.shapes) {
        if (auto* box = std::get_if<PictureBox>(&shape)) {
            box->box.translate(at);
        } else {
            auto& line = std::get<PictureLine>(shape);
            line.from += at;
            line.to += at;
        }
        page.shapes.push_back(shape);
    }
    for (PictureText text : part.texts) {
        text.position += at;
        if (!text.ink.isEmpty())
            text.ink.translate(at);
        page.texts.push_back(text);
    }
}

// How far down the picture has ink.
double InkBottom(const DetailPicture& picture) {
    double bottom = 0;
    for (const auto& shape : picture.shapes)
        bottom = std::max(bottom, ShapePixels(shape).bottom());
    for (const PictureText& text : picture.texts)
        if (!text.ink.isEmpty())
            bottom = std::max(bottom, text.ink.bottom());
    return std::ceil(bottom);
}

PictureText Text(const QString& text, QPointF position, double points, TextInkQuery& measure) {
    return {text,         position,   points,
            kFullStretch, kTextColor, InkAt(measure, text, position, points)};
}

// 「答え」 at the left of the band, the name line at its right with a rule
// to write on.
void LayOutBand(bool answers, double width, TextInkQuery& measure, DetailPicture& page) {
    if (answers)
        page.texts.push_back(Text(kWorksheetAnswers.toString(), {0, 0}, kAnswersPoints, measure));
    const QString name = kWorksheetNameLine.toString();
    const QRectF ink = measure.ink(name, kLinePoints);
    const double left = std::floor(width - kNameRoom - ink.right());
    const double top = 6;
    page.texts.push_back(Text(name, {left, top}, kLinePoints, measure));
    const double rule = std::floor(top + ink.bottom() + 4);
    page.shapes.push_back(PictureLine{{left + ink.left(), rule}, {width - 1, rule}, kTextColor});
}

} // namespace

DetailPicture LayOutWorksheetPage(const WorksheetPageContent& content, QSizeF size,
                                  TextInkQuery& measure) {
    DetailPicture page;
    page.size = size;
    page.background = Qt::white;
    LayOutBand(content.answers, size.width(), measure, page);

    // A long variable name is condensed, then cut.
    if (auto title = FitText(measure, content.titleLine, {0, kBandHeight}, kLinePoints,
                             size.width() - 1, Overflow::CondenseThenCut)) {
        title->color = kTextColor;
        page.texts.push_back(std::move(*title));
    }

    // The table as large as it may grow, the graph in what it leaves.
    const double top = kBandHeight + kTitleHeight;
    const double room = size.height() - top - kGap;
    const DetailPicture table = LayOutDetailTable(
        content.table, QSizeF(size.width(), std::floor(room * kLargestTableShare)), measure);
    Place(table, {0, top}, page);
    const double graphTop = top + InkBottom(table) + kGap;
    Place(LayOutDetailGraph(content.graph, QSizeF(size.width(), size.height() - graphTop), measure),
          {0, graphTop}, page);
    return page;
}
