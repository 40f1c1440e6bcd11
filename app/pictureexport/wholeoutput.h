#pragma once

#include <functional>
#include <QByteArray>
#include <QString>
#include <QStringView>

class QIODevice;
class QPainter;
class Printer;
struct PlatformServices;

// Files and paper the pictures go to, written whole or not at all.

// Writes the file beside its target under a temporary name and renames it
// over the target only when every byte is written. A target that is there
// but no regular file (a device, a pipe, a folder; after following links) is
// refused untouched. An empty file is never written.
bool WriteWhole(const QString& path, const QByteArray& bytes);

// The bytes a writer makes in memory, so that WriteWhole sees every write;
// empty when the writer fails.
QByteArray Written(const std::function<bool(QIODevice&)>& write);

// The name beside the data file, or in the documents folder while the data
// folder has not been made (only the edit button makes it).
QString ProposedPath(const PlatformServices& services, QStringView fileName);

// Draws on a painter begun on a printer or a PDF writer; the device's page
// rectangle is the painter's whole device. Goes to a new page itself.
using PagePainting = std::function<void(QPainter& painter)>;

// The printer as the print dialog left it: paper, or a PDF file with the
// printer's page and resolution, written whole. False on any failure the
// printer or the file reports.
bool PrintPages(Printer& printer, const PagePainting& paint);
