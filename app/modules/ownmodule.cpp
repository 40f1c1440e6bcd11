/*
 * Finds a function by name in a shared library, trying the folders of OwnModuleFolders() in order;
 * a missing file, a failed load or an absent symbol moves on to the next folder.
 */
#include "ownmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>

QFunctionPointer OwnModuleEntry(const char* name, const char* symbol) {
    // Two threads asking at once would each load the library; one is enough.
    static QMutex loading;
    const QMutexLocker locker(&loading);
    const QString file = QStringLiteral("lib%1.so").arg(QLatin1StringView(name));
    for (const QString& folder : OwnModuleFolders()) {
        const QString path = QDir(folder).absoluteFilePath(file);
        if (!QFileInfo(path).isFile())
            continue;
        // QLibrary's destructor does not unload the library, so the entry returned stays callable.
        QLibrary library(path);
        if (!library.load())
            continue;
        if (const QFunctionPointer entry = library.resolve(symbol))
            return entry;
    }
    return nullptr;
}
