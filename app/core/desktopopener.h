#pragma once

#include <functional>
#include <QString>

// The desktop's "open this file" action, which shows 1.txt in the user's text
// editor. Behind a seam so that tests see what is passed without an editor.
class DesktopOpener {
public:
    // The action's exit status once it has ended: 0 when the desktop could
    // show the file. Called later, on the window's thread.
    using Finished = std::function<void(int exitStatus)>;

    virtual ~DesktopOpener() = default;
    // Starts the open action without waiting for it and returns whether it
    // could be started at all; only then is `finished` called. An action still
    // running when the opener goes is left to run, unwatched.
    virtual bool open(const QString& filePath, const QString& workingFolder, Finished finished) = 0;

protected:
    DesktopOpener() = default;
    DesktopOpener(const DesktopOpener&) = default;
    DesktopOpener& operator=(const DesktopOpener&) = default;
};
