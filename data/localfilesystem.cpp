#include "localfilesystem.h"

#include <QFile>
#include <QFileInfo>

bool LocalFileSystem::FileExists(const QString& path) const {
    return QFileInfo::exists(path);
}

std::unique_ptr<QIODevice> LocalFileSystem::OpenForReading(const QString& path) const {
    // QFile refuses folders on this platform already; the check keeps a folder
    // named 1.txt unreadable whatever the Qt version does.
    if (QFileInfo(path).isDir())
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
