#pragma once

#include "desktopopener.h"

#include <memory>
#include <vector>

// Opens a file with the desktop's own choice of application through xdg-open,
// started without a shell, so no file name can become a command, in a session
// of its own, so that an editor it starts outlives the program.
//
// Its exit status is watched on the window's thread through a process file
// descriptor. Nothing is ever waited for, and nothing is ever killed: an
// xdg-open still running when the opener goes is left alone.
class XdgOpener final : public DesktopOpener {
public:
    XdgOpener();
    ~XdgOpener() override;
    XdgOpener(const XdgOpener&) = delete;
    XdgOpener& operator=(const XdgOpener&) = delete;

    bool open(const QString& filePath, const QString& workingFolder, Finished finished) override;

private:
    struct Watch;
    std::vector<std::unique_ptr<Watch>> watches_;
};
