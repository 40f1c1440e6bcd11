#pragma once

#include "filesystem.h"

#include <QStringList>

// A file system whose answers are set by the test: a root user can write
// anywhere, so a failing creation can only be staged.
class ScriptedFileSystem final : public FileSystem {
public:
    bool FileExists(const QString& path) const override {
        askedExists.append(path);
        return exists;
    }

    bool IsFile(const QString&) const override { return isFile; }

    std::unique_ptr<QIODevice> OpenForReading(const QString&) const override { return nullptr; }

    CreateResult CreateEmptyFile(const QString& path) override {
        created.append(path);
        return createResult;
    }

    // The program's folder takes new files, so 1.txt stays in it.
    bool MayCreateFilesIn(const QString&) const override { return true; }
    bool CreateFolder(const QString&) override { return false; }
    QString DocumentsFolder() const override { return QString(); }
    QString HomeFolder() const override { return QString(); }

    bool exists = false;
    bool isFile = true;
    CreateResult createResult = CreateResult::Created;
    mutable QStringList askedExists;
    QStringList created;
};
