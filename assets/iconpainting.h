#pragma once

#include <QImage>

// The program's icon: a small white window with a cyan title bar. Every size
// is laid out on whole pixels of its own rather than scaled from a large one,
// so the 16 and 32 pixel versions keep sharp edges.
QImage PaintApplicationIcon(int size);
