/*
 * Opens a zip held in memory and hands out its entries as sequential devices that charge what they
 * unpack to one common budget. The constructor walks the zip's directory and settles the state;
 * open gives out entries only when that state is Open. Each BudgetedEntry reads through the
 * container's one QuaZip and updates its unpacked_ and broken_, so it must not outlive the
 * container, and entries are to be read one after the other.
 */
#include "quazipcontainer.h"

#include <algorithm>
#include <optional>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

namespace {

// Bit 0 of an entry's flags: the entry is encrypted.
constexpr quint16 kEncryptedFlag = 1;

} // namespace

// Counts what it unpacks against the container's budget and stops there, so
// a deflate stream that unpacks to gigabytes behind a header claiming a few
// bytes costs no more than the budget.
class BudgetedEntry final : public QIODevice {
public:
    BudgetedEntry(QuaZipContainer& container)
        : container_(container)
        , file_(container.zip_.get()) {}

    bool start() {
        if (!file_.open(QIODevice::ReadOnly))
            return false;
        return QIODevice::open(QIODevice::ReadOnly);
    }

    ~BudgetedEntry() override {
        if (file_.isOpen()) {
            file_.close();
            // A CRC that does not match says the data were changed.
            if (file_.getZipError() != UNZ_OK && atEndReached_)
                container_.broken_ = true;
        }
    }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (container_.overBudget() || container_.broken_)
            return -1;
        // One byte more than is left, so that crossing the budget can be told from ending on it:
        // with 10 bytes left, room is 11, and reading 11 makes overBudget true.
        const qint64 room = ZipContainer::kMaxUnpackedBytes - container_.unpacked_ + 1;
        const qint64 got = file_.read(data, std::min(maxSize, room));
        if (got < 0 || file_.getZipError() != UNZ_OK) {
            container_.broken_ = true;
            return -1;
        }
        container_.unpacked_ += got;
        if (container_.overBudget())
            return -1;
        if (got == 0)
            atEndReached_ = true;
        return got;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QuaZipContainer& container_;
    QuaZipFile file_;
    bool atEndReached_ = false;
};

QuaZipContainer::QuaZipContainer(QByteArray bytes)
    : bytes_(std::move(bytes))
    , buffer_(&bytes_)
    , zip_(std::make_unique<QuaZip>(&buffer_)) {
    // A return before state_ is set leaves it at NotAZip.
    if (!zip_->open(QuaZip::mdUnzip))
        return;
    const int entries = zip_->getEntriesCount();
    if (entries < 0)
        return;
    if (entries > kMaxEntries) {
        state_ = State::TooLarge;
        return;
    }
    qint64 claimed = 0;
    bool encrypted = false;
    for (bool more = zip_->goToFirstFile(); more; more = zip_->goToNextFile()) {
        QuaZipFileInfo64 info;
        if (!zip_->getCurrentFileInfo(&info))
            return;
        encrypted = encrypted || (info.flags & kEncryptedFlag) != 0;
        // Capped at one past the budget, which still tips the sum over; a claim of 2^63 or more
        // would turn negative as a qint64.
        claimed += qint64(std::min<quint64>(info.uncompressedSize, quint64(kMaxUnpackedBytes) + 1));
        names_.append(info.name);
    }
    // The loop ends alike at the last entry and on an error; only the zip error tells them apart.
    if (zip_->getZipError() != UNZ_OK)
        return;
    if (encrypted)
        state_ = State::Encrypted;
    else if (claimed > kMaxUnpackedBytes)
        state_ = State::TooLarge;
    else
        state_ = State::Open;
}

QuaZipContainer::~QuaZipContainer() {
    if (zip_->isOpen())
        zip_->close();
}

bool QuaZipContainer::contains(const QString& name) const {
    return names_.contains(name);
}

std::unique_ptr<QIODevice> QuaZipContainer::open(const QString& name) {
    if (state_ != State::Open || !contains(name) ||
        !zip_->setCurrentFile(name, QuaZip::csSensitive))
        return nullptr;
    auto entry = std::make_unique<BudgetedEntry>(*this);
    if (!entry->start()) {
        broken_ = true;
        return nullptr;
    }
    return entry;
}
