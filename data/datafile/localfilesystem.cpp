#include "localfilesystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <unistd.h>

bool LocalFileSystem::FileExists(const QString& path) const {
    return QFileInfo::exists(path);
}

bool LocalFileSystem::isFile(const QString& path) const {
    return QFileInfo(path).isFile();
}

std::unique_ptr<QIODevice> LocalFileSystem::openForReading(const QString& path) const {
    // A folder of that name cannot be read, and opening a named pipe would
    // wait for a writer with the window frozen.
    if (!isFile(path))
        return nullptr;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

FileSystem::CreateResult LocalFileSystem::createEmptyFile(const QString& path) {
    // NewOnly creates exclusively, so a file that appeared meanwhile is never
    // truncated.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        file.close();
        return CreateResult::Created;
    }
    return QFileInfo::exists(path) ? CreateResult::AlreadyExists : CreateResult::Failed;
}

bool LocalFileSystem::mayCreateFilesIn(const QString& folder) const {
    // access() asks the kernel for this very user, read-only mounts included;
    // a new entry needs both write and search permission on the folder.
    return QFileInfo(folder).isDir() &&
           ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

bool LocalFileSystem::createFolder(const QString& path) {
    return QDir().mkpath(path) && QFileInfo(path).isDir();
}

QString LocalFileSystem::documentsFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString LocalFileSystem::homeFolder() const {
    return QDir::homePath();
}
