/*
 * Takes a table and a histogram drawing out of the window to the clipboard, to PNG or SVG files
 * and to a printed page. Each save asks for a path first, renders after that, encodes the picture
 * in memory and hands the bytes to WriteWhole, so an encoding failure and a disk failure both come
 * back as false and end in the same message. Printing goes through PrintPages, which begins the
 * painter that DrawPage then draws on. The pictures are passed by reference and have to outlive
 * the call. Window coordinates are kept throughout, and painter transforms carry them to the image
 * or the page.
 */
#include "pictureexport.h"

#include "analysisstate.h"
#include "classcounting.h"
#include "frequencytabledrawing.h"
#include "imageresolution.h"
#include "japanesefont.h"
#include "platformservices.h"
#include "printedtitle.h"
#include "printer.h"
#include "surfaceimage.h"
#include "surfacesvg.h"
#include "wholeoutput.h"

#include <functional>
#include <memory>
#include <QClipboard>
#include <qdrawutil.h>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

// Ready to be written: one image pixel is one pixel of the file.
QImage ForFile(QImage image) {
    // RenderBothPictures leaves its scale as the ratio, which would make the image count as
    // smaller than its pixels.
    image.setDevicePixelRatio(1.0);
    // Replaces the layout resolution that was needed while drawing. At 288 dots per inch an image
    // 1152 pixels wide prints 4 inches wide.
    SetDotsPerInch(image, kSavedDotsPerInch);
    return image;
}

// Saving and restoring keeps one picture's translation from adding to the next one's place.
void DrawSurface(QPainter& painter, const SurfaceImage& picture, QPoint place) {
    painter.save();
    painter.translate(place);
    picture.render(painter);
    painter.restore();
}

// Paper takes no flood of the screen's background: toner goes only where
// the drawing has ink, in its own colours.
void DrawSurfaceOnPaper(QPainter& painter, const SurfaceImage& picture, QPoint place) {
    painter.save();
    painter.translate(place);
    picture.renderOnPaper(painter, Qt::white);
    painter.restore();
}

// A failed encoding makes Written return no bytes, and WriteWhole refuses those, so the target is
// not touched.
bool WritePng(const QImage& image, const QString& path) {
    return WriteWhole(path, Written([&](QIODevice& device) {
                          QImageWriter writer(&device, "png");
                          writer.setQuality(kPngQuality);
                          return writer.write(image);
                      }));
}

// The title line's height, and its largest letters, in the window's pixels.
constexpr double kTitleBand = 28;
constexpr int kTitlePixels = 16;

// The pixel size replaces the 9 points given first. Text measured away from the page then has the
// width it gets on it, whatever the printer's resolution, because the painter's scale does the
// enlarging.
QFont TitleFont(int pixels) {
    QFont font = JapaneseGothicFont(9);
    font.setPixelSize(pixels);
    return font;
}

// The band is in window pixels, the unit TitleOnPage measures in, so the painter must already be
// scaled. The text comes back fitted to the band's width.
void DrawTitleLine(QPainter& painter, const TitleLine& line, const QRectF& band) {
    const ShownTitle shown = TitleOnPage(line, band.width());
    painter.setFont(TitleFont(shown.pixels));
    painter.setPen(Qt::black);
    painter.drawText(band, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown.text);
}

// The title line, then both pictures as they stand beside each other in the
// window, scaled to fit the painter's page and centred on it.
void DrawPage(QPainter& painter, const WindowPictures& pictures, const TitleLine& titleLine) {
    // The two areas are joined into the smallest rectangle holding both, so the gap between them
    // in the window is kept on paper.
    const QRect tableArea(pictures.tablePlace, pictures.table.areaSize());
    const QRect histogramArea(pictures.histogramPlace, pictures.histogram.areaSize());
    const QRect both = tableArea | histogramArea;
    const QRectF page(0, 0, painter.device()->width(), painter.device()->height());
    const double height = both.height() + kTitleBand;
    // The smaller ratio wins, so neither direction overflows. Pictures 800 by 600 need 800 by 628
    // with the title; on a page of 3200 by 2000 the ratios are 4 and about 3.18, and 3.18 is used.
    const double scale = std::min(page.width() / both.width(), page.height() / height);
    // The centring offset is in device pixels, so it has to come before the scale; after it, the
    // offset would be enlarged too.
    painter.translate((page.width() - both.width() * scale) / 2,
                      (page.height() - height * scale) / 2);
    painter.scale(scale, scale);
    DrawTitleLine(painter, titleLine, QRectF(0, 0, both.width(), kTitleBand));
    // Moves the pictures' common corner to just below the title. With that corner at (10, 40) in
    // the window, a picture placed there is drawn at (0, 28).
    painter.translate(QPointF(0, kTitleBand) - both.topLeft());
    DrawSurfaceOnPaper(painter, pictures.table, pictures.tablePlace);
    DrawSurfaceOnPaper(painter, pictures.histogram, pictures.histogramPlace);
}

// The picture comes as a function so that the costly rendering waits until a path is chosen. An
// empty path ends the save without a message; a failed write shows one.
void SavePicture(QStringView fileName, const std::function<QImage()>& render,
                 const PlatformServices& services) {
    const QString path =
        services.savePathChooser
            .chooseSavePath(ProposedPath(services, fileName), {PictureFileType::Png})
            .path;
    if (path.isEmpty())
        return;
    if (!WritePng(render(), path))
        services.messageBox.show(u"図を保存できませんでした。"_s, MessageBox::kNoticeTitle);
}

bool WriteSvg(const SurfaceImage& picture, const QString& title, const QString& path) {
    return WriteWhole(
        path, Written([&](QIODevice& device) { return WriteSurfaceSvg(picture, device, title); }));
}

// The ending typed wins over the kind chosen: a teacher who types 図.svg
// means SVG whatever the dialog's list shows.
PictureFileType SavedFileType(const ChosenSavePath& chosen) {
    // suffix() takes what follows the last dot, so 図.v2.SVG counts as SVG.
    const QString suffix = QFileInfo(chosen.path).suffix();
    if (suffix.compare(u"svg"_s, Qt::CaseInsensitive) == 0)
        return PictureFileType::Svg;
    if (suffix.compare(u"png"_s, Qt::CaseInsensitive) == 0)
        return PictureFileType::Png;
    return chosen.type;
}

} // namespace

// Each upper bound is computed as the next class's lower bound, so neighbouring lines agree on the
// bound they share.
QString FrequencyTableText(const AnalysisState& state) {
    const int classCount = UsableClassCount(state.ClassCount);
    if (classCount == 0)
        return {};
    QString text;
    for (int i = 0; i < classCount; ++i) {
        const double lower = ClassLowerBound(state.FirstValue, state.ClassWidth, i);
        const double upper = ClassLowerBound(state.FirstValue, state.ClassWidth, i + 1);
        text += TableBoundText(lower, state.FirstValue, state.ClassWidth).trimmed() + u'\t' +
                TableBoundText(upper, state.FirstValue, state.ClassWidth).trimmed() + u'\t' +
                QString::number(state.Frequencies[i]) + u'\n';
    }
    // Two tabs leave the upper bound's column empty and put the total under the counts.
    text += u"合計\t\t"_s + QString::number(state.TotalCount) + u'\n';
    return text;
}

// Sizes are rounded up so that no edge is lost: a sheet 333 wide at scale 1.25 needs 416.25 pixels
// and gets 417. The ratio has to be set before the painter begins; from then on drawing is in the
// window's logical pixels.
QImage RenderBothPictures(const WindowPictures& pictures, double scale) {
    const QRect sheet = pictures.sheet;
    QImage image(qCeil(sheet.width() * scale), qCeil(sheet.height() * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    // Points become pixels as on the screen, as the surfaces' own images do.
    SetDotsPerInch(image, kLayoutDotsPerInch);
    image.fill(pictures.windowColor);
    QPainter painter(&image);
    // Window places can be used unchanged below, with the sheet's corner falling on the image's.
    painter.translate(-sheet.topLeft());
    const int border = pictures.borderWidth;
    for (const auto& [picture, place] :
         {std::pair<const SurfaceImage&, QPoint>{pictures.table, pictures.tablePlace},
          {pictures.histogram, pictures.histogramPlace}}) {
        // The border lies outside the drawing area. For a border of 2, an area of 400 by 300 at
        // (20, 30) gets a panel of 404 by 304 at (18, 28).
        const QRect outer(place - QPoint(border, border),
                          picture.areaSize() + QSize(2 * border, 2 * border));
        qDrawShadePanel(&painter, outer, pictures.borderPalette, true, border);
        DrawSurface(painter, picture, place);
    }
    return image;
}

QImage SavedPicture(const SurfaceImage& picture) {
    return ForFile(picture.rendered(kSavedScale));
}

QImage SavedBothPictures(const WindowPictures& pictures) {
    return ForFile(RenderBothPictures(pictures, kSavedScale));
}

// The text goes into the same clipboard entry as the image, so the receiving program can take
// either one.
void CopyPicture(const SurfaceImage& picture, const QString& text) {
    auto* data = new QMimeData;
    data->setImageData(picture.image());
    if (!text.isEmpty())
        data->setText(text);
    // The clipboard takes ownership of the data, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

// Capturing the picture by reference is enough, since SavePicture calls the function before it
// returns.
void SaveTablePicture(const SurfaceImage& table, const PlatformServices& services) {
    SavePicture(
        kTablePictureName, [&] { return SavedPicture(table); }, services);
}

void SaveHistogramPicture(const SurfaceImage& histogram, const PlatformServices& services) {
    SavePicture(
        kHistogramPictureName, [&] { return SavedPicture(histogram); }, services);
}

void SaveBothPictures(const WindowPictures& pictures, const PlatformServices& services) {
    SavePicture(
        kBothPicturesName, [&] { return SavedBothPictures(pictures); }, services);
}

void SaveNamedPicture(const SurfaceImage& picture, QStringView fileName,
                      const PlatformServices& services) {
    const ChosenSavePath chosen = services.savePathChooser.chooseSavePath(
        ProposedPath(services, fileName), {PictureFileType::Png, PictureFileType::Svg});
    if (chosen.path.isEmpty())
        return;
    // The SVG's title comes from the proposed name without its ending, not from the name the user
    // typed.
    const bool saved =
        SavedFileType(chosen) == PictureFileType::Svg
            ? WriteSvg(picture, QFileInfo(fileName.toString()).completeBaseName(), chosen.path)
            : WritePng(SavedPicture(picture), chosen.path);
    if (!saved)
        services.messageBox.show(u"図を保存できませんでした。"_s, MessageBox::kNoticeTitle);
}

// Measuring and drawing share TitleFont, so the fit found here holds when DrawTitleLine draws the
// result.
ShownTitle TitleOnPage(const TitleLine& line, double width) {
    const QFontMetricsF full(TitleFont(kTitlePixels));
    // The names give up their ends first, then the line is drawn smaller,
    // down to half the size, and at last cut at its end.
    const QString text = NamesCutToFit(
        line, width, [&](const QString& part) { return full.horizontalAdvance(part); });
    int pixels = kTitlePixels;
    // A text 600 wide in a band of 400 gets int(16 × 400 / 600) = 10 pixels. One 1000 wide would
    // need 6 but stops at 8, and its end is then cut.
    const double advance = full.horizontalAdvance(text);
    if (advance > width)
        pixels = std::max(kTitlePixels / 2, int(kTitlePixels * width / advance));
    // Measured again at the final size, because letter widths need not shrink exactly in
    // proportion. A text that fits comes back unchanged.
    return {QFontMetricsF(TitleFont(pixels)).elidedText(text, Qt::ElideRight, width), pixels};
}

void PrintBothPictures(const WindowPictures& pictures, const QString& titleLine,
                       const PlatformServices& services) {
    // The whole line is one piece that is not a name, so no name is shortened; it can still be
    // drawn smaller or cut at its end.
    PrintBothPictures(pictures, TitleLine{{{titleLine, false}}}, services);
}

void PrintBothPictures(const WindowPictures& pictures, const TitleLine& titleLine,
                       const PlatformServices& services) {
    // Made only now: finding the printers can take seconds.
    const std::unique_ptr<Printer> printer =
        NewPrinter(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                               QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
                   QString());
    // Leaving the dialog without a choice is no failure and shows nothing. A missing printer skips
    // this return and reaches the message below.
    if (printer && !printer->choose(services.printerChooser))
        return;
    const bool printed = printer && PrintPages(*printer, [&](QPainter& painter) {
                             DrawPage(painter, pictures, titleLine);
                         });
    if (!printed)
        services.messageBox.show(u"印刷できませんでした。"_s, MessageBox::kNoticeTitle);
}
