/*
 * Looks the SVG writer up in its module at the first call and keeps the answer, a failed lookup
 * included.
 */
#include "ownmodule.h"
#include "surfacesvg.h"

namespace {

using WriteEntry = bool (*)(const SurfaceImage&, QIODevice&, const QString&);

} // namespace

bool WriteSurfaceSvg(const SurfaceImage& picture, QIODevice& device, const QString& title) {
    static const auto write = reinterpret_cast<WriteEntry>(
        OwnModuleEntry(QStringLiteral("dosubunpu_svg"), "dosubunpu_write_surface_svg"));
    return write && write(picture, device, title);
}
