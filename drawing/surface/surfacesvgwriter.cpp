#include "surfacesvgwriter.h"

#include "surfaceimage.h"
#include "surfacepainter.h"

#include <QPainter>
#include <QSvgGenerator>

bool WriteSurfaceSvgHere(const SurfaceImage& picture, QIODevice& device, const QString& title) {
    QSvgGenerator page;
    page.setOutputDevice(&device);
    page.setSize(picture.areaSize());
    page.setViewBox(QRect(QPoint(), picture.areaSize()));
    // Points become user units as they become pixels on the screen.
    page.setResolution(picture.logicalDpi());
    page.setTitle(title);
    QPainter painter;
    if (!painter.begin(&page))
        return false;
    // The replay sets the colour and the size before anything is drawn.
    SurfacePainter target(painter, picture.areaSize(), picture.background(), picture.logicalDpi(),
                          picture.face(),
                          SurfacePen{Qt::black, picture.face().pointSizeF(), 100, QPointF()},
                          SurfacePainter::Condensing::ByTransform);
    picture.log().replay(target);
    return painter.end();
}
