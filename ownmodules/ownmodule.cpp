/*
 * Finds a module's library in an ordered list of folders and resolves one symbol in it, going on
 * to the next folder when a step fails. A folder set beforehand replaces the list.
 */
#include "ownmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QStringList>

namespace {

// A function's static is built at first use, so a static initialiser in another source file can
// already set the folder.
QString& FolderOverride() {
    static QString folder;
    return folder;
}

QStringList Folders() {
    if (!FolderOverride().isEmpty())
        return {FolderOverride()};
    // Never the current folder: a module left where the program is started
    // would run with the pupil's rights.
    const QString program = QCoreApplication::applicationDirPath();
    if (program.isEmpty())
        return {};
    return {QDir(program).filePath(QStringLiteral(DOSUBUNPU_INSTALLED_MODULES)),
            QDir(program).filePath(QStringLiteral(DOSUBUNPU_BUILT_MODULES))};
}

} // namespace

void SetOwnModuleFolder(const QString& folder) {
    FolderOverride() = folder;
}

QFunctionPointer OwnModuleEntry(const QString& name, const char* symbol) {
    static QMutex mutex;
    const QMutexLocker locker(&mutex);
    const QString file = QStringLiteral("lib") + name + QStringLiteral(".so");
    for (const QString& folder : Folders()) {
        const QString path = QDir(folder).absoluteFilePath(file);
        if (!QFileInfo(path).isFile())
            continue;
        // QLibrary's destructor does not unload, so the entry stays valid after this object is
        // gone.
        QLibrary library(path);
        if (!library.load())
            continue;
        if (const QFunctionPointer entry = library.resolve(symbol))
            return entry;
    }
    return nullptr;
}
