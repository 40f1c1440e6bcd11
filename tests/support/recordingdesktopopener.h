#pragma once

#include "desktopopener.h"

#include <functional>
#include <QList>
#include <QString>

// Remembers what the open action was given instead of starting an editor.
class RecordingDesktopOpener final : public DesktopOpener {
public:
    struct Call {
        QString filePath;
        QString workingFolder;
        friend bool operator==(const Call&, const Call&) = default;
    };

    bool open(const QString& filePath, const QString& workingFolder, Finished finished) override {
        calls.append({filePath, workingFolder});
        if (whileOpening)
            whileOpening();
        if (canStart)
            running.append(std::move(finished));
        return canStart;
    }

    // Ends the earliest action still running with this exit status.
    void finish(int exitStatus) { running.takeFirst()(exitStatus); }

    QList<Call> calls;
    QList<Finished> running;
    bool canStart = true;
    // Runs at the moment of the call, to see what the editor would find.
    std::function<void()> whileOpening;
};
