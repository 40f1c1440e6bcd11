#include "wholeoutput.h"

#include "datafile.h"
#include "filesystem.h"
#include "platformservices.h"
#include "printer.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

bool WriteWhole(const QString& path, const QByteArray& bytes) {
    if (bytes.isEmpty())
        return false;
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return false;
    // A link is written through, as QSaveFile follows it, so the link stays
    // and its file is replaced.
    QSaveFile file(path);
    // A nearly full disk takes part of a write without an error, and Qt 6.4's
    // commit drops a failed flush: the count and the flush tell. Uncommitted,
    // the temporary file goes.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() &&
           file.commit();
}

QByteArray Written(const std::function<bool(QIODevice&)>& write) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return write(buffer) ? bytes : QByteArray();
}

QString ProposedPath(const PlatformServices& services, QStringView fileName) {
    const DataFolder folder = DataFolderForAction(services);
    const bool made = !folder.inDocuments || services.fileSystem.FileExists(folder.path);
    return QDir(made ? folder.path : services.fileSystem.documentsFolder())
        .filePath(fileName.toString());
}

namespace {

bool PrintToFile(const Printer& printer, const PagePainting& paint) {
    return WriteWhole(printer.pdfPath(), Written([&](QIODevice& device) {
                          QPdfWriter writer(&device);
                          writer.setPageLayout(printer.pageLayout());
                          writer.setResolution(printer.resolution());
                          writer.setTitle(printer.docName());
                          QPainter painter;
                          if (!painter.begin(&writer))
                              return false;
                          paint(painter);
                          return painter.end();
                      }));
}

bool PrintToPrinter(Printer& printer, const PagePainting& paint) {
    QPainter painter;
    if (!painter.begin(&printer.paper()))
        return false;
    paint(painter);
    return painter.end() && !printer.failed();
}

} // namespace

bool PrintPages(Printer& printer, const PagePainting& paint) {
    return printer.pdfPath().isEmpty() ? PrintToPrinter(printer, paint)
                                       : PrintToFile(printer, paint);
}
