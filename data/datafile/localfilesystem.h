/*
 * Puts the FileSystem interface over the local disk, adding no data members; createEmptyFile and
 * createFolder are its only non-const overrides, so code handed a const reference can look and
 * read but creates nothing through them.
 */
#pragma once

#include "filesystem.h"

// The real disk, through QFile and QFileInfo.
class LocalFileSystem final : public FileSystem {
public:
    bool FileExists(const QString& path) const override;
    bool isFile(const QString& path) const override;
    std::unique_ptr<QIODevice> openForReading(const QString& path) const override;
    std::optional<FileStamp> fileStamp(const QString& path) const override;
    CreateResult createEmptyFile(const QString& path) override;
    bool mayCreateFilesIn(const QString& folder) const override;
    bool createFolder(const QString& path) override;
    QString documentsFolder() const override;
    QString homeFolder() const override;
};
