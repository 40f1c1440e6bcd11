#pragma once

#include <memory>
#include <optional>
#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

class QuaZip;

// The zip container of a workbook, read from bytes in memory, so that the file
// itself is opened once, read only, and never touched again. Whatever the
// headers claim, no more than kMaxUnpackedBytes are ever unpacked from it.
class ZipContainer {
public:
    static constexpr int kMaxEntries = 10000;
    static constexpr qint64 kMaxUnpackedBytes = qint64(256) * 1024 * 1024;

    enum class State {
        Open,
        NotAZip,   // not a zip, or one cut short or broken
        Encrypted, // an entry needs a password
        TooLarge,  // too many entries, or the headers claim too much
    };

    explicit ZipContainer(QByteArray bytes);
    ~ZipContainer();
    ZipContainer(const ZipContainer&) = delete;
    ZipContainer& operator=(const ZipContainer&) = delete;

    State state() const { return state_; }
    bool contains(const QString& name) const;

    // A sequential device of the entry's unpacked bytes, nullptr when there is
    // no such entry. Only one entry is read at a time: the device must be gone
    // before the next is opened. A read fails once the container's budget is
    // spent (overBudget) or the entry's data are broken (broken).
    std::unique_ptr<QIODevice> open(const QString& name);
    // A small entry whole; nothing when it is missing or cannot be read whole.
    std::optional<QByteArray> readAll(const QString& name);

    bool overBudget() const { return unpacked_ > kMaxUnpackedBytes; }
    bool broken() const { return broken_; }

private:
    friend class BudgetedEntry;

    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QuaZip> zip_;
    QStringList names_;
    State state_ = State::NotAZip;
    qint64 unpacked_ = 0;
    bool broken_ = false;
};
