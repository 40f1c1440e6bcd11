#include "localfilesystem.h"

#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

bool LocalFileSystem::FileExists(const QString& path) const {
    return QFileInfo::exists(path);
}

namespace {

bool IsRegularFile(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

bool LocalFileSystem::isFile(const QString& path) const {
    // O_PATH opens nothing behind the name, so no device or pipe is woken and
    // a file the pupil may not read still counts.
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_PATH | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool isFile = IsRegularFile(descriptor);
    ::close(descriptor);
    return isFile;
}

std::unique_ptr<QIODevice> LocalFileSystem::openForReading(const QString& path) const {
    // One descriptor, opened without waiting, is both asked and read: a named
    // pipe swapped in after a test by name would wait for a writer with the
    // window frozen, and a link to a device would never end.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (!IsRegularFile(descriptor) ||
        !file->open(descriptor, QIODevice::ReadOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return nullptr;
    }
    return file;
}

std::optional<FileSystem::FileStamp> LocalFileSystem::fileStamp(const QString& path) const {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const auto nanoseconds = [](const timespec& time) {
        return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
    };
    return FileStamp{qint64(status.st_size), nanoseconds(status.st_mtim),
                     nanoseconds(status.st_ctim), quint64(status.st_ino), quint64(status.st_dev)};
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
