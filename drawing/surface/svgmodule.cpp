/*
 * Exports the SVG writer under an unmangled C name, which QLibrary resolves by string.
 */
#include "surfacesvgwriter.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT bool dosubunpu_write_surface_svg(const SurfaceImage& picture,
                                                          QIODevice& device, const QString& title) {
    return WriteSurfaceSvgHere(picture, device, title);
}
