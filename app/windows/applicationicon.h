#pragma once

#include <QIcon>

// The program's icon, a small white window with a cyan title bar, at every
// size it is drawn in, so each window and the desktop pick a sharp one.
QIcon ApplicationIcon();
