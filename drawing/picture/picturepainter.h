#pragma once

#include "pictureelements.h"

#include <span>

class SurfaceOperations;

// Clears the surface and emits the elements as surface operations, in their
// order, setting the colour, size and stretch only where they change. A
// condensed text sets its stretch just for itself unless a style set it for
// the run. The surface is left at stretch 100 and in kTextColor, as every
// drawing finds it.
void PaintPicture(std::span<const PictureElement> picture, SurfaceOperations& surface);
