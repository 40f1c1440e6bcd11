#pragma once

#include "fakeplatform.h"
#include "memoryfilesystem.h"

#include <QStringList>

// The platform of a fuzz run: no files but those a target puts in its
// memory, no desktop, no dialogs, nothing the pupil could write to.
struct FuzzPlatform {
    FuzzPlatform() {
        files.documents = QStringLiteral("/fuzz/documents");
        files.home = QStringLiteral("/fuzz");
    }

    QStringList texts() const {
        QStringList shown;
        for (const RecordingMessageBox::Message& message : fake.messageBox.messages)
            shown.append(message.text);
        return shown;
    }
    QStringList titles() const {
        QStringList shown;
        for (const RecordingMessageBox::Message& message : fake.messageBox.messages)
            shown.append(message.title);
        return shown;
    }

    MemoryFileSystem files;
    FakePlatform fake{QStringLiteral("/fuzz"), files};
    const PlatformServices& services = fake.services;
};
