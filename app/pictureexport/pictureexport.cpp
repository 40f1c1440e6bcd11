#include "pictureexport.h"

#include "analysisstate.h"
#include "classcounting.h"
#include "datafile.h"
#include "filesystem.h"
#include "frequencytabledrawing.h"
#include "imageresolution.h"
#include "platformservices.h"
#include "surfaceimage.h"

#include <functional>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <qdrawutil.h>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kScreenDpi = 96;

// Ready to be written: one image pixel is one pixel of the file.
QImage ForFile(QImage image) {
    image.setDevicePixelRatio(1.0);
    SetDotsPerInch(image, kSavedDotsPerInch);
    return image;
}

void DrawSurface(QPainter& painter, const SurfaceImage& picture, QPoint place) {
    painter.save();
    painter.translate(place);
    picture.render(painter);
    painter.restore();
}

bool WritePng(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    writer.setQuality(kPngQuality);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Beside the data file; in the documents folder while its data folder has
// not been made, which only the edit button does.
QString ProposedPath(const PlatformServices& services, QStringView fileName) {
    const DataFolder folder = DataFolderForAction(services);
    const bool made = !folder.inDocuments || services.fileSystem.FileExists(folder.path);
    return QDir(made ? folder.path : services.fileSystem.documentsFolder())
        .filePath(fileName.toString());
}

void SavePicture(QStringView fileName, const std::function<QImage()>& render,
                 const PlatformServices& services) {
    const QString path = services.savePathChooser.chooseSavePath(ProposedPath(services, fileName));
    if (path.isEmpty())
        return;
    if (!WritePng(render(), path))
        services.messageBox.show(u"図を保存できませんでした。"_s, MessageBox::kNoticeTitle);
}

} // namespace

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
    text += u"合計\t\t"_s + QString::number(state.TotalCount) + u'\n';
    return text;
}

QImage RenderBothPictures(const WindowPictures& pictures, double scale) {
    const QRect sheet = pictures.sheet;
    QImage image(qCeil(sheet.width() * scale), qCeil(sheet.height() * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    // Points become pixels as on the screen, as the surfaces' own images do.
    SetDotsPerInch(image, kScreenDpi);
    image.fill(pictures.windowColor);
    QPainter painter(&image);
    painter.translate(-sheet.topLeft());
    const int border = pictures.borderWidth;
    for (const auto& [picture, place] :
         {std::pair<const SurfaceImage&, QPoint>{pictures.table, pictures.tablePlace},
          {pictures.histogram, pictures.histogramPlace}}) {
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

void CopyPicture(const SurfaceImage& picture, const QString& text) {
    auto* data = new QMimeData;
    data->setImageData(picture.image());
    if (!text.isEmpty())
        data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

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

void PrintBothPictures(const WindowPictures& pictures, const PlatformServices& services) {
    // Made only now: finding the printers can take seconds.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    if (!services.printerChooser.choosePrinter(printer))
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        return;

    // The two drawing areas as they stand beside each other in the window.
    const QRect tableArea(pictures.tablePlace, pictures.table.areaSize());
    const QRect histogramArea(pictures.histogramPlace, pictures.histogram.areaSize());
    const QRect both = tableArea | histogramArea;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = std::min(page.width() / both.width(), page.height() / both.height());
    painter.translate((page.width() - both.width() * scale) / 2,
                      (page.height() - both.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.translate(-both.topLeft());
    DrawSurface(painter, pictures.table, pictures.tablePlace);
    DrawSurface(painter, pictures.histogram, pictures.histogramPlace);
    painter.end();
}
