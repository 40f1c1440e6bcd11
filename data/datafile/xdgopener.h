#pragma once

#include "desktopopener.h"

// Opens a file with the desktop's own choice of application through xdg-open,
// started detached and without a shell, so no file name can become a command.
class XdgOpener final : public DesktopOpener {
public:
    bool open(const QString& filePath, const QString& workingFolder) override;
};
