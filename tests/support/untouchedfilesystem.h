/*
 * Reports each request to QTest by name and answers it in the negative. The overrides hand the
 * path, or a phrase for the folder, to one shared helper. The caller then gets false, null, Failed
 * or an empty string.
 */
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
    bool MayCreateFilesIn(const QString& folder) const override { return Touched(folder); }
    bool CreateFolder(const QString& path) override { return Touched(path); }
    QString DocumentsFolder() const override {
        Touched(QStringLiteral("the documents folder"));
        return QString();
    }
    QString HomeFolder() const override {
        Touched(QStringLiteral("the home folder"));
        return QString();
    }

private:
    static bool Touched(const QString& path) {
        // qFail records the failure and by default returns, so the code under test runs on and
        // needs an answer. The path in the message identifies the call.
        QTest::qFail(qPrintable(QStringLiteral("the action touched ") + path), __FILE__, __LINE__);
        return false;
    }
};
