#pragma once

#include <memory>
#include <optional>
#include <QIODevice>
#include <QString>

// The few file operations the data file needs, behind a seam so that tests can
// make them fail in ways a real disk (or a root user) will not.
class FileSystem {
public:
    enum class CreateResult { Created, AlreadyExists, Failed };

    virtual ~FileSystem() = default;

    // True for anything at the path, a folder included: a folder named 1.txt
    // is reported as unreadable rather than as missing.
    virtual bool FileExists(const QString& path) const = 0;
    // True for a file with content an editor can show (a link to one
    // included); false for a folder, a pipe or a device of that name.
    virtual bool isFile(const QString& path) const = 0;
    // An open, readable device of a file (a link to one included), opened
    // without waiting; nullptr when it cannot be opened or is not a file.
    virtual std::unique_ptr<QIODevice> openForReading(const QString& path) const = 0;
    // What tells one version of a file from the next without reading it: a
    // save in place changes its size or its times, a save through a new file
    // (as office programs save) its inode.
    struct FileStamp {
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        quint64 inode = 0;
        quint64 device = 0;

        friend bool operator==(const FileStamp&, const FileStamp&) = default;
    };
    // Nothing when it cannot be told, which counts as changed.
    virtual std::optional<FileStamp> fileStamp(const QString& path) const {
        Q_UNUSED(path);
        return std::nullopt;
    }
    // Creates an empty file; never truncates or replaces one that exists.
    virtual CreateResult createEmptyFile(const QString& path) = 0;

    // Whether the pupil may create a file in this folder. Root may create
    // files almost anywhere, so this alone never tells an installed program.
    virtual bool mayCreateFilesIn(const QString& folder) const = 0;
    // Creates the folder with any missing parents; true when a folder (not a
    // file) is there afterwards.
    virtual bool createFolder(const QString& path) = 0;
    // The pupil's documents folder, under the desktop's own name for it (for
    // example ~/ドキュメント); it need not exist yet.
    virtual QString documentsFolder() const = 0;
    // The pupil's home folder, which messages write as 「～」.
    virtual QString homeFolder() const = 0;

protected:
    FileSystem() = default;
    FileSystem(const FileSystem&) = default;
    FileSystem& operator=(const FileSystem&) = default;
};
