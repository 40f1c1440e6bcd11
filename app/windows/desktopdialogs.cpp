/*
 * Runs modal file dialogs over the active window and gives back an empty result when they are
 * cancelled. For saving, each offered type becomes a filter with its ending; the filters fill the
 * dialog, and the one selected at the end is turned back into a type. Printing only hands the
 * printer on to RunPrintDialog().
 */
#include "desktopdialogs.h"

#include "printer.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

struct FileTypeFilter {
    PictureFileType type;
    QString filter;
    QString suffix;
};

// Png leaves the switch for the last return, which also serves a value that no case names.
FileTypeFilter FilterOf(PictureFileType type) {
    switch (type) {
    case PictureFileType::Svg:
        return {type, u"SVG (*.svg)"_s, u"svg"_s};
    case PictureFileType::Pdf:
        return {type, u"PDF (*.pdf)"_s, u"pdf"_s};
    case PictureFileType::Png:
        break;
    }
    return {type, u"PNG (*.png)"_s, u"png"_s};
}

} // namespace

ChosenSavePath SaveFileDialog::chooseSavePath(const QString& proposedPath,
                                              const QList<PictureFileType>& offered) {
    QList<FileTypeFilter> filters;
    for (const PictureFileType type : offered)
        filters.append(FilterOf(type));
    // With nothing offered PNG stands in, so that first() below has an element to give.
    if (filters.isEmpty())
        filters.append(FilterOf(PictureFileType::Png));
    QStringList names;
    for (const FileTypeFilter& filter : filters)
        names.append(filter.filter);

    QFileDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(u"SaveFileDialog"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(names);
    dialog.setDefaultSuffix(filters.first().suffix);
    // Choosing a kind changes the name's ending with it, and a name typed
    // without an ending gets the chosen kind's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& name) {
        for (const FileTypeFilter& filter : filters) {
            if (filter.filter != name)
                continue;
            dialog.setDefaultSuffix(filter.suffix);
            const QStringList typed = dialog.selectedFiles();
            if (typed.size() != 1)
                continue;
            const QFileInfo file(typed.first());
            // Only the ending of an offered kind is replaced: on a change to SVG, a.b.png becomes
            // a.b.svg if PNG is offered too, while a name ending in .v2 stays as typed.
            for (const FileTypeFilter& other : filters)
                if (file.suffix().compare(other.suffix, Qt::CaseInsensitive) == 0)
                    dialog.selectFile(file.completeBaseName() + u'.' + filter.suffix);
        }
    });
    const QFileInfo proposed(proposedPath);
    // The folder is set first, because selectFile() then gets the bare name, which is taken to lie
    // in the dialog's current folder.
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The type follows the selected filter, not the ending of the path; the first offered type
    // holds when no filter matches.
    ChosenSavePath chosen{dialog.selectedFiles().constFirst(), filters.first().type};
    for (const FileTypeFilter& filter : filters)
        if (filter.filter == dialog.selectedNameFilter())
            chosen.type = filter.type;
    return chosen;
}

QString OpenDataFileDialog::chooseDataFile(const QString& startFolder, const QString& filter) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(u"OpenDataFileDialog"_s);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // One existing file can be chosen in this mode, so the first of the selected files is the
    // whole answer.
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's translations give the dialog's own texts, but none for the filter.
    dialog.setNameFilter(filter);
    dialog.setDirectory(startFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The dialog itself is made in the printing module; only a reference to the printer passes through
// here.
bool PrintDialog::choosePrinter(QPrinter& printer) {
    return RunPrintDialog(printer);
}
