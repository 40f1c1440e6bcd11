/*
 * Stands in for the desktop in tests: notes each request in order and reports success without
 * opening anything.
 */
#pragma once

#include "desktopopener.h"

#include <QList>
#include <QString>

class RecordingDesktopOpener final : public DesktopOpener {
public:
    struct Call {
        QString filePath;
        QString workingFolder;
    };

    bool Open(const QString& filePath, const QString& workingFolder) override {
        calls.append({filePath, workingFolder});
        return true;
    }

    QList<Call> calls;
};
