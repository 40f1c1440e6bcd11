#pragma once

#include "filesystem.h"

#include <memory>
#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

// A small tree of files and folders held in memory, with the permissions a
// pupil has: which folders take new entries. Lets a test stand in a pupil
// before a system folder, which a root test run cannot do on the real disk.
class ModelFileSystem final : public FileSystem {
public:
    bool FileExists(const QString& path) const override {
        return files.contains(path) || folders.contains(path);
    }

    bool IsFile(const QString& path) const override { return files.contains(path); }

    std::unique_ptr<QIODevice> OpenForReading(const QString& path) const override {
        if (!files.contains(path))
            return nullptr;
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(files.value(path));
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    }

    CreateResult CreateEmptyFile(const QString& path) override {
        if (FileExists(path))
            return CreateResult::AlreadyExists;
        if (!MayCreateFilesIn(Parent(path)))
            return CreateResult::Failed;
        files.insert(path, QByteArray());
        return CreateResult::Created;
    }

    bool MayCreateFilesIn(const QString& folder) const override {
        return folders.contains(folder) && writableFolders.contains(folder);
    }

    // Like mkpath: each missing folder needs a parent that takes new entries,
    // and the folders it makes are the pupil's own.
    bool CreateFolder(const QString& path) override {
        if (folders.contains(path))
            return true;
        if (files.contains(path) || path == Parent(path) || !CreateFolder(Parent(path)) ||
            !MayCreateFilesIn(Parent(path)))
            return false;
        folders.insert(path);
        writableFolders.insert(path);
        return true;
    }

    QString DocumentsFolder() const override { return documentsFolder; }
    QString HomeFolder() const override { return homeFolder; }

    // Adds a folder and its parents, all readable; only this one may be writable.
    void addFolder(const QString& path, bool writable) {
        for (QString folder = path; !folders.contains(folder); folder = Parent(folder)) {
            folders.insert(folder);
            if (folder == Parent(folder))
                break;
        }
        if (writable)
            writableFolders.insert(path);
    }

    QHash<QString, QByteArray> files;
    QSet<QString> folders;
    QSet<QString> writableFolders;
    QString documentsFolder;
    QString homeFolder;

private:
    static QString Parent(const QString& path) {
        const qsizetype slash = path.lastIndexOf(u'/');
        return slash <= 0 ? QStringLiteral("/") : path.left(slash);
    }
};
