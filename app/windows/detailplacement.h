#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where the 「くわしく調べる」 window opens, worked out from the screen alone so
// that any screen can be tried without one.
struct DetailPlacement {
    // The screen's area for windows: without panels and docks.
    QRect available;
    // The main window with its frame.
    QRect mainFrame;
    // What the window manager adds around a window, as around the main window.
    QMargins frame;
    QSize preferred;
    QSize smallest;
};

// The window's own geometry, without its frame: the preferred size shrunk to
// the available area (never below the smallest), level with the main window
// and beside it where there is room, otherwise inside the area on the side
// where the main window leaves more of it, so that both stay in reach.
QRect PlaceDetailWindow(const DetailPlacement& placement);
