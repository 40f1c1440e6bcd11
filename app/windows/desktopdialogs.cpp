#include "desktopdialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

using namespace Qt::StringLiterals;

QString SaveFileDialog::chooseSavePath(const QString& proposedPath) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(u"SaveFileDialog"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(u"PNG (*.png)"_s);
    dialog.setDefaultSuffix(u"png"_s);
    const QFileInfo proposed(proposedPath);
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString OpenDataFileDialog::chooseDataFile(const QString& startFolder, const QString& filter) {
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(u"OpenDataFileDialog"_s);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Qt's translations give the dialog's own texts, but none for the filter.
    dialog.setNameFilter(filter);
    dialog.setDirectory(startFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool PrintDialog::choosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setObjectName(u"PrintDialog"_s);
    return dialog.exec() == QDialog::Accepted;
}
