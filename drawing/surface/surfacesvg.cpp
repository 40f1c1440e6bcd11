#include "surfacesvg.h"

#include "ownmodule.h"
#include "surfaceimage.h"
#include "surfacepainter.h"
#include "svgpage.h"

#include <memory>
#include <QPaintDevice>
#include <QPainter>

namespace {

std::unique_ptr<QPaintDevice> NewSvgPage(const SvgPageSetup& setup) {
    // Qt's SVG library comes with its module, the first time a picture is
    // saved as SVG rather than at every start.
    static const auto newPage =
        reinterpret_cast<NewSvgPageEntry>(OwnModuleEntry("dosubunpu_svg", kNewSvgPageEntry));
    return std::unique_ptr<QPaintDevice>(newPage ? newPage(setup) : nullptr);
}

} // namespace

bool WriteSurfaceSvg(const SurfaceImage& picture, QIODevice& device, const QString& title) {
    // Points become user units as they become pixels on the screen.
    const std::unique_ptr<QPaintDevice> page =
        NewSvgPage({device, picture.areaSize(), picture.logicalDpi(), title});
    QPainter painter;
    if (!page || !painter.begin(page.get()))
        return false;
    // The replay sets the colour and the size before anything is drawn.
    SurfacePainter target(painter, picture.areaSize(), picture.background(), picture.logicalDpi(),
                          picture.face(),
                          SurfacePen{Qt::black, picture.face().pointSizeF(), 100, QPointF()},
                          SurfacePainter::Condensing::ByTransform);
    picture.log().replay(target);
    return painter.end();
}
