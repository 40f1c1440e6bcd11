/*
 * Turns worksheet pages into a PDF file or a print. Both ways share WorksheetLayout and
 * PaintPages, so page form and drawing are the same until the print dialog changes the printer's
 * layout. Saving builds the whole PDF in memory before WriteWhole touches the target; printing
 * lets PrintPages supply the painter.
 */
#include "worksheetexport.h"

#include "imageresolution.h"
#include "japanesefont.h"
#include "picturepainter.h"
#include "platformservices.h"
#include "printer.h"
#include "surfacepainter.h"
#include "wholeoutput.h"

#include <memory>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace {

// QPdfWriter's own: positions in the file keep their precision.
constexpr int kPdfDotsPerInch = 1200;
constexpr double kMarginMillimetres = 10;

QPageLayout WorksheetLayout() {
    const double m = kMarginMillimetres;
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(m, m, m, m),
                       QPageLayout::Millimeter);
}

// Each page scaled to fit the device's page, centred across and from the
// top, on white.
void PaintPages(QPainter& painter, const std::vector<WorksheetPage>& pages) {
    // Both a PDF writer and a printer are paged devices. On any other device the cast gives null
    // and no new page is started.
    auto* device = dynamic_cast<QPagedPaintDevice*>(painter.device());
    const QSizeF room(painter.device()->width(), painter.device()->height());
    const QSizeF area(kWorksheetPageArea);
    // The smaller ratio keeps the whole area on the page: an area of 500 by 700 in a room of 2000
    // by 2100 is scaled by 3, leaving 250 on each side.
    const double scale = std::min(room.width() / area.width(), room.height() / area.height());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // A begun painter already stands on its first page, so three pages need two new ones.
        if (i > 0 && device)
            device->newPage();
        // Without the restore, each page would be shifted and scaled on top of the one before.
        painter.save();
        painter.translate((room.width() - area.width() * scale) / 2, 0);
        painter.scale(scale, scale);
        // A new surface for each page starts it with the same font and pen, whatever the previous
        // page left set.
        SurfacePainter surface(painter, kWorksheetPageArea, Qt::white, kLayoutDotsPerInch,
                               JapaneseGothicFont(12), SurfacePen{Qt::black, 12, 100, {}});
        PaintPicture(pages[i], surface);
        painter.restore();
    }
}

} // namespace

// No pages give no bytes, which WriteWhole refuses, so SaveWorksheet reports a failure and writes
// no empty file.
QByteArray WorksheetPdf(const std::vector<WorksheetPage>& pages, const QString& title) {
    if (pages.empty())
        return {};
    return Written([&](QIODevice& device) {
        QPdfWriter writer(&device);
        writer.setPageLayout(WorksheetLayout());
        writer.setResolution(kPdfDotsPerInch);
        writer.setTitle(title);
        writer.setCreator(u"度数分布"_s);
        QPainter painter;
        if (!painter.begin(&writer))
            return false;
        PaintPages(painter, pages);
        // Ending the painter completes the PDF, so it must happen before the bytes are used, and
        // its result counts as part of the success.
        return painter.end();
    });
}

void SaveWorksheet(const std::vector<WorksheetPage>& pages, const QString& title,
                   const PlatformServices& services) {
    // Offered as the PDF it is: a name typed without an ending gets .pdf.
    const QString path =
        services.savePathChooser
            .chooseSavePath(ProposedPath(services, kWorksheetName), {PictureFileType::Pdf})
            .path;
    if (path.isEmpty())
        return;
    if (!WriteWhole(path, WorksheetPdf(pages, title)))
        services.messageBox.show(u"ワークシートを保存できませんでした。"_s,
                                 MessageBox::kNoticeTitle);
}

void PrintWorksheet(const std::vector<WorksheetPage>& pages, const QString& title,
                    const PlatformServices& services) {
    const std::unique_ptr<Printer> printer = NewPrinter(WorksheetLayout(), title);
    // Cancelling the dialog returns quietly, while a null printer goes on to the message.
    if (printer && !printer->choose(services.printerChooser))
        return;
    if (!printer || !PrintPages(*printer, [&](QPainter& painter) { PaintPages(painter, pages); }))
        services.messageBox.show(u"印刷できませんでした。"_s, MessageBox::kNoticeTitle);
}
