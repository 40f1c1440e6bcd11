#pragma once

#include <QFont>

// The look every window of the program shares: the style that paints the
// program's own colours and the base font. Set once on the application,
// before any window is made, by the program and by the picture tool alike.
void ApplyProgramLook();

// The base font: the Japanese face at 9 points, for what the desktop would
// otherwise write in its own font.
QFont ProgramBaseFont();
