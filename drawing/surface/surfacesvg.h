#pragma once

#include <QString>

class QIODevice;
class SurfaceImage;

// The picture as an SVG drawing: the surface's operations carried out once
// more, on an SVG page of the drawing area's logical size, one user unit a
// logical pixel. Texts stay texts (<text>), so that a slide or a document
// keeps them sharp at any size and their words can be edited there. A
// condensed text is condensed by a transform, since SVG has no stretch of a
// face that the slide programs read. False when the device took no drawing,
// or the SVG module (Qt SVG with it) could not be loaded.
bool WriteSurfaceSvg(const SurfaceImage& picture, QIODevice& device, const QString& title);
