#pragma once

#include <QSize>
#include <QString>

class QIODevice;
class QPaintDevice;

// What the SVG module is asked for: a page of the drawing area's size, one
// user unit a logical pixel, written to the device as it is painted on.
struct SvgPageSetup {
    QIODevice& device;
    QSize size;
    int dotsPerInch = 0;
    QString title;
};

// The module's one entry: a new page the caller owns, or null when it cannot
// write to the device.
using NewSvgPageEntry = QPaintDevice* (*)(const SvgPageSetup&);
inline constexpr char kNewSvgPageEntry[] = "dosubunpu_new_svg_page";
