#pragma once

#include "filesystem.h"
#include "localfilesystem.h"

#include <algorithm>
#include <array>
#include <memory>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

// Hands out its bytes in pieces of changing size, from one byte up, so that
// line ends land on every kind of read boundary. With failAt set, the read
// that would pass that offset fails instead.
class PieceDevice final : public QIODevice {
public:
    explicit PieceDevice(QByteArray bytes, qsizetype failAt = -1)
        : bytes_(std::move(bytes))
        , failAt_(failAt) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        static constexpr std::array<qint64, 7> kPieces = {1, 2, 3, 1, 7, 4096, 65537};
        qint64 piece = std::min(kPieces[reads_++ % kPieces.size()], maxSize);
        if (failAt_ >= 0 && offset_ + piece > failAt_)
            return -1;
        piece = std::min<qint64>(piece, bytes_.size() - offset_);
        std::copy_n(bytes_.constData() + offset_, piece, data);
        offset_ += piece;
        return piece;
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    qsizetype failAt_;
    qsizetype offset_ = 0;
    std::size_t reads_ = 0;
};

// The failures a real disk will not produce on demand, least of all for root.
class FakeFileSystem final : public FileSystem {
public:
    enum class Behaviour {
        ServesInPieces,
        CannotOpen,
        FailsHalfWay,
        // Answers the existence test from the disk, then removes the file, so
        // the real opening finds nothing.
        RemovedAfterExistenceTest,
    };

    FakeFileSystem(Behaviour behaviour, QByteArray bytes = {})
        : behaviour_(behaviour)
        , bytes_(std::move(bytes)) {}

    bool FileExists(const QString& path) const override {
        if (behaviour_ != Behaviour::RemovedAfterExistenceTest)
            return true;
        const bool exists = QFileInfo::exists(path);
        QFile::remove(path);
        return exists;
    }

    // Loading asks only whether the file exists and then tries to open it.
    bool IsFile(const QString&) const override { return true; }

    std::unique_ptr<QIODevice> OpenForReading(const QString& path) const override {
        switch (behaviour_) {
        case Behaviour::ServesInPieces:
            return std::make_unique<PieceDevice>(bytes_);
        case Behaviour::FailsHalfWay:
            return std::make_unique<PieceDevice>(bytes_, bytes_.size() / 2);
        case Behaviour::RemovedAfterExistenceTest:
            return LocalFileSystem().OpenForReading(path);
        case Behaviour::CannotOpen:
            break;
        }
        return nullptr;
    }

    CreateResult CreateEmptyFile(const QString&) override { return CreateResult::Failed; }
    // Loading from the folder the test names, never from the documents.
    bool MayCreateFilesIn(const QString&) const override { return true; }
    bool CreateFolder(const QString&) override { return false; }
    QString DocumentsFolder() const override { return QString(); }
    QString HomeFolder() const override { return QString(); }

private:
    Behaviour behaviour_;
    QByteArray bytes_;
};
