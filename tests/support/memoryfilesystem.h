#pragma once

#include "filesystem.h"

#include <functional>
#include <memory>
#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// A small tree of files and folders held in memory, with the permissions a
// pupil has: which folders take new entries. Lets a test stand in a pupil
// before a system folder, which a root test run cannot do on the real disk,
// and stage what a disk does only by chance: a file that comes or goes
// between two calls, a read that fails half way.
//
// Every call is noted in calls as "FileExists /path", so a test can say
// what was asked, and that nothing was.
class MemoryFileSystem final : public FileSystem {
public:
    bool FileExists(const QString& path) const override {
        asked(u"FileExists", path);
        return files.contains(path) || folders.contains(path);
    }

    bool isFile(const QString& path) const override {
        asked(u"isFile", path);
        return files.contains(path);
    }

    std::unique_ptr<QIODevice> openForReading(const QString& path) const override {
        asked(u"openForReading", path);
        if (!files.contains(path))
            return nullptr;
        if (device)
            return device(files.value(path));
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(files.value(path));
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    }

    // A file's stamp changes with its content, as a save changes a disk's.
    std::optional<FileStamp> fileStamp(const QString& path) const override {
        asked(u"fileStamp", path);
        if (!files.contains(path))
            return std::nullopt;
        const QByteArray& bytes = files[path];
        return FileStamp{bytes.size(), qint64(qHash(bytes)), 0, 0, 0};
    }

    CreateResult createEmptyFile(const QString& path) override {
        asked(u"createEmptyFile", path);
        if (files.contains(path) || folders.contains(path))
            return CreateResult::AlreadyExists;
        if (!mayCreateIn(parent(path)))
            return CreateResult::Failed;
        files.insert(path, QByteArray());
        return CreateResult::Created;
    }

    bool mayCreateFilesIn(const QString& folder) const override {
        asked(u"mayCreateFilesIn", folder);
        return mayCreateIn(folder);
    }

    // Like mkpath: each missing folder needs a parent that takes new entries,
    // and the folders it makes are the pupil's own.
    bool createFolder(const QString& path) override {
        asked(u"createFolder", path);
        return makeFolder(path);
    }

    QString documentsFolder() const override {
        asked(u"documentsFolder", {});
        return documents;
    }
    QString homeFolder() const override {
        asked(u"homeFolder", {});
        return home;
    }

    // Adds a folder and its parents, all readable; only this one may be writable.
    void addFolder(const QString& path, bool writable) {
        for (QString folder = path; !folders.contains(folder); folder = parent(folder)) {
            folders.insert(folder);
            if (folder == parent(folder))
                break;
        }
        if (writable)
            writableFolders.insert(path);
    }

    // The paths one kind of call was given, in order: callsTo(u"FileExists").
    QStringList callsTo(QStringView operation) const {
        QStringList paths;
        const QString prefix = operation.toString() + u' ';
        for (const QString& call : calls)
            if (call.startsWith(prefix))
                paths.append(call.mid(prefix.size()));
        return paths;
    }

    QHash<QString, QByteArray> files;
    QSet<QString> folders;
    QSet<QString> writableFolders;
    QString documents;
    QString home;
    // How an opened file hands out its bytes; nullptr for one that cannot be
    // opened. Unset: all at once.
    std::function<std::unique_ptr<QIODevice>(const QByteArray& bytes)> device;
    // Runs at each call before it is answered, given the call as noted, so
    // that a test can change the tree between two calls of an action.
    std::function<void(const QString& call)> beforeAnswering;
    mutable QStringList calls;

private:
    void asked(QStringView operation, const QString& path) const {
        const QString call =
            path.isEmpty() ? operation.toString() : operation.toString() + u' ' + path;
        calls.append(call);
        if (beforeAnswering)
            beforeAnswering(call);
    }

    bool mayCreateIn(const QString& folder) const {
        return folders.contains(folder) && writableFolders.contains(folder);
    }

    bool makeFolder(const QString& path) {
        if (folders.contains(path))
            return true;
        if (files.contains(path) || path == parent(path) || !makeFolder(parent(path)) ||
            !mayCreateIn(parent(path)))
            return false;
        folders.insert(path);
        writableFolders.insert(path);
        return true;
    }

    static QString parent(const QString& path) {
        const qsizetype slash = path.lastIndexOf(u'/');
        return slash <= 0 ? QStringLiteral("/") : path.left(slash);
    }
};
