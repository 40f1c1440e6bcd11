#pragma once

#include <algorithm>
#include <array>
#include <QByteArray>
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
