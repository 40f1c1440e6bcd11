#pragma once

#include "filesystem.h"

// The real disk, through QFile and QFileInfo.
class LocalFileSystem final : public FileSystem {
public:
    bool FileExists(const QString& path) const override;
    bool IsFile(const QString& path) const override;
    std::unique_ptr<QIODevice> OpenForReading(const QString& path) const override;
    CreateResult CreateEmptyFile(const QString& path) override;
    bool MayCreateFilesIn(const QString& folder) const override;
    bool CreateFolder(const QString& path) override;
    QString DocumentsFolder() const override;
    QString HomeFolder() const override;
};
