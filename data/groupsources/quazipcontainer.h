/*
 * Declares a zip container whose state is settled on construction, while its unpacked count and
 * broken flag change as entries are read.
 */
#pragma once

#include "zipcontainer.h"

#include <memory>
#include <QBuffer>
#include <QStringList>

class QuaZip;

// The container as the zip library unpacks it; what the module runs.
class QuaZipContainer final : public ZipContainer {
public:
    explicit QuaZipContainer(QByteArray bytes);
    ~QuaZipContainer() override;

    State state() const override { return state_; }
    bool contains(const QString& name) const override;
    std::unique_ptr<QIODevice> open(const QString& name) override;
    bool overBudget() const override { return unpacked_ > kMaxUnpackedBytes; }
    bool broken() const override { return broken_; }

private:
    friend class BudgetedEntry;

    // The order matters: buffer_ points at bytes_ and zip_ at buffer_, and they are destroyed in
    // reverse.
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QuaZip> zip_;
    QStringList names_;
    State state_ = State::NotAZip;
    qint64 unpacked_ = 0;
    bool broken_ = false;
};
