#pragma once

#include <memory>
#include <optional>
#include <QByteArray>
#include <QIODevice>
#include <QString>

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

    // The container of the bytes, unpacked by a module of its own (loaded on
    // first use, with the zip library it needs); null when that module could
    // not be loaded.
    static std::unique_ptr<ZipContainer> Open(QByteArray bytes);

    virtual ~ZipContainer() = default;

    virtual State state() const = 0;
    virtual bool contains(const QString& name) const = 0;

    // A sequential device of the entry's unpacked bytes, nullptr when there is
    // no such entry. Only one entry is read at a time: the device must be gone
    // before the next is opened. A read fails once the container's budget is
    // spent (overBudget) or the entry's data are broken (broken).
    virtual std::unique_ptr<QIODevice> open(const QString& name) = 0;
    // A small entry whole; nothing when it is missing or cannot be read whole.
    std::optional<QByteArray> readAll(const QString& name);

    virtual bool overBudget() const = 0;
    virtual bool broken() const = 0;

protected:
    ZipContainer() = default;
    ZipContainer(const ZipContainer&) = delete;
    ZipContainer& operator=(const ZipContainer&) = delete;
};
