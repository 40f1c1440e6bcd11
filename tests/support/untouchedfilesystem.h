#pragma once

#include "filesystem.h"

#include <QTest>

// For actions that must never touch a file: every call fails the test.
class UntouchedFileSystem final : public FileSystem {
public:
    bool FileExists(const QString& path) const override { return Touched(path); }
    bool IsFile(const QString& path) const override { return Touched(path); }
    std::unique_ptr<QIODevice> OpenForReading(const QString& path) const override {
        Touched(path);
        return nullptr;
    }
    CreateResult CreateEmptyFile(const QString& path) override {
        Touched(path);
        return CreateResult::Failed;
    }

private:
    static bool Touched(const QString& path) {
        QTest::qFail(qPrintable(QStringLiteral("the action touched ") + path), __FILE__, __LINE__);
        return false;
    }
};
