#pragma once

#include <QString>

// The desktop's "open this file" action, which shows 1.txt in the user's text
// editor. Behind a seam so that tests see what is passed without an editor.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // Starts the open action detached and returns whether it could be started
    // at all; what the started action does later is not watched.
    virtual bool open(const QString& filePath, const QString& workingFolder) = 0;

protected:
    DesktopOpener() = default;
    DesktopOpener(const DesktopOpener&) = default;
    DesktopOpener& operator=(const DesktopOpener&) = default;
};
