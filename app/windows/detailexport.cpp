/*
 * Takes the detail window's pictures out of the program, either as a PNG file or as a single
 * printed page. Both routes start by asking the user through a chooser in the platform services
 * and stop quietly when that is cancelled. The pictures arrive as retained images and are not laid
 * out again here: the file gets an enlarged copy, while the page has each image render itself
 * through a scaled painter.
 */
#include "detailexport.h"

#include "datafile.h"
#include "filesystem.h"
#include "japanesefont.h"
#include "messagebox.h"
#include "pictureexport.h"
#include "platformservices.h"
#include "surfaceimage.h"

#include <QDir>
#include <QImageWriter>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPictureGap = 16;
constexpr double kLinePoints = 12;

// Proposes the data folder, except when that folder belongs in the documents folder and has not
// been made yet; then the documents folder itself is proposed, so the dialog does not start in a
// place that does not exist.
QString ProposedPath(const PlatformServices& services, QStringView fileName) {
    const DataFolder folder = DataFolderForAction(services);
    const bool made = !folder.inDocuments || services.fileSystem.FileExists(folder.path);
    return QDir(made ? folder.path : services.fileSystem.documentsFolder())
        .filePath(fileName.toString());
}

// QSaveFile writes to a temporary file and replaces the target only in commit, so a failed save
// leaves an earlier picture of the same name as it was. The result of commit counts too, since a
// full disk may show only there.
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

} // namespace

void SaveDetailPicture(const SurfaceImage& picture, QStringView name,
                       const PlatformServices& services) {
    const QString path = services.savePathChooser.chooseSavePath(ProposedPath(services, name));
    if (path.isEmpty())
        return;
    if (!WritePng(SavedPicture(picture), path))
        services.messageBox.show(u"図を保存できませんでした。"_s, MessageBox::kNoticeTitle);
}

void PrintDetailPictures(const SurfaceImage& table, const SurfaceImage& graph, const QString& line,
                         const PlatformServices& services) {
    QPrinter printer(QPrinter::HighResolution);
    // Set before the chooser opens, so that its choices start from A4 landscape.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    if (!services.printerChooser.choosePrinter(printer))
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        return;

    // Laid out in the screen's logical pixels, then scaled to the page.
    const QFont font = JapaneseGothicFont(kLinePoints);
    const QSize tableSize = table.areaSize();
    const QSize graphSize = graph.areaSize();
    // 12 points at 96 dpi are 16 pixels; the line gets twice that, 32, and the pictures begin
    // below it.
    const int lineHeight = 2 * qRound(kLinePoints * 96 / 72.0);
    const QSize both(tableSize.width() + kPictureGap + graphSize.width(),
                     lineHeight + std::max(tableSize.height(), graphSize.height()));
    // Read after the chooser, so the scale follows the printer as it is then. A table of 500 × 400
    // and a graph of 400 × 300 need 916 × 432; on 9160 × 6480 the scale is min(10, 15) = 10.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = std::min(page.width() / both.width(), page.height() / both.height());
    painter.scale(scale, scale);

    QFont lineFont = font;
    // Points as on the screen, whatever the printer's resolution.
    lineFont.setPixelSize(qRound(kLinePoints * 96 / 72.0));
    painter.setFont(lineFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, both.width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     line);
    // Restored after the table, so that the graph's offset counts from the page's corner and not
    // from the table's.
    painter.save();
    painter.translate(0, lineHeight);
    table.render(painter);
    painter.restore();
    painter.translate(tableSize.width() + kPictureGap, lineHeight);
    graph.render(painter);
    painter.end();
}
