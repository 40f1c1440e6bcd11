#pragma once

#include <QString>

class QIODevice;
class SurfaceImage;

// The SVG writer behind WriteSurfaceSvg, which carries it in a module of its
// own; this is what the module runs.
bool WriteSurfaceSvgHere(const SurfaceImage& picture, QIODevice& device, const QString& title);
