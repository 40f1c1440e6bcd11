#include "localfilesystem.h"

#include <QFile>
#include <QFileInfo>

bool LocalFileSystem::FileExists(const QString& path) const {
    return QFileInfo::exists(path);
}

bool LocalFileSystem::IsFile(const QString& path) const {
    return QFileInfo(path).isFile();
}

std::unique_ptr<QIODevice> LocalFileSystem::OpenForReading(const QString& path) const {
    // A folder of that name cannot be read, and opening a named pipe would
    // wait for a writer with the window frozen.
    if (!IsFile(path))
        return nullptr;
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

FileSystem::CreateResult LocalFileSystem::CreateEmptyFile(const QString& path) {
    // NewOnly creates exclusively, so a file that appeared meanwhile is never
    // truncated.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        file.close();
        return CreateResult::Created;
    }
    return QFileInfo::exists(path) ? CreateResult::AlreadyExists : CreateResult::Failed;
}
