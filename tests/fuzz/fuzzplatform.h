#pragma once

#include "desktopopener.h"
#include "filesystem.h"
#include "messagebox.h"
#include "platformservices.h"
#include "recordingchoosers.h"

#include <memory>
#include <QStringList>

// The platform of a fuzz run: nothing on disk, no desktop, no dialogs. A
// target that serves a file of its own derives from NoFiles.
class NoFiles : public FileSystem {
public:
    bool FileExists(const QString&) const override { return false; }
    bool IsFile(const QString&) const override { return false; }
    std::unique_ptr<QIODevice> OpenForReading(const QString&) const override { return nullptr; }
    CreateResult CreateEmptyFile(const QString&) override { return CreateResult::Failed; }
    bool MayCreateFilesIn(const QString&) const override { return false; }
    bool CreateFolder(const QString&) override { return false; }
    QString DocumentsFolder() const override { return QStringLiteral("/fuzz/documents"); }
    QString HomeFolder() const override { return QStringLiteral("/fuzz"); }
};

class NoDesktop final : public DesktopOpener {
public:
    // Refuses the request at once and drops the Finished argument without calling it.
    bool Open(const QString&, const QString&, Finished) override { return false; }
};

class ListMessageBox final : public MessageBox {
public:
    void Show(const QString& text, const QString& title) override {
        texts.append(text);
        titles.append(title);
    }
    QStringList texts;
    QStringList titles;
};

struct FuzzPlatform {
    explicit FuzzPlatform(FileSystem& files)
        : services{QStringLiteral("/fuzz"), files, messages, desktop, savePaths, printers} {}

    ListMessageBox messages;
    NoDesktop desktop;
    RecordingSavePathChooser savePaths;
    RecordingPrinterChooser printers;
    // Declared last because members are initialised in declaration order: the objects passed to it
    // must already be constructed.
    PlatformServices services;
};
