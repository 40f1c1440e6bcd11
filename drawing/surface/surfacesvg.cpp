#include "surfacesvg.h"

#include "surfaceimage.h"
#include "surfacepainter.h"

#include <QPainter>
#include <QSvgGenerator>

namespace {

// A SurfacePainter on the SVG page whose texts are condensed by the page's
// transform instead of by the face, which the SVG writer drops.
class SvgOperations final : public SurfaceOperations {
public:
    SvgOperations(QPainter& painter, const SurfaceImage& picture)
        : painter_(painter)
        , target_(painter, picture.areaSize(), picture.background(), picture.logicalDpi(),
                  picture.face(),
                  // The replay sets the colour and the size before anything is drawn.
                  SurfacePen{Qt::black, picture.face().pointSizeF(), 100, QPointF()}) {}

    void Clear() override { target_.Clear(); }
    void DrawLine(double x, double y, double dx, double dy, QColor color) override {
        target_.DrawLine(x, y, dx, dy, color);
    }
    void FillBox(double x, double y, double dx, double dy) override {
        target_.FillBox(x, y, dx, dy);
    }
    void SetTextPosition(double x, double y) override { target_.SetTextPosition(x, y); }
    void SetFontSize(double points) override { target_.SetFontSize(points); }
    void SetForeColor(QColor color) override { target_.SetForeColor(color); }
    void SetTextStretch(int percent) override { percent_ = percent; }
    void DrawText(const QString& text) override {
        if (percent_ == 100) {
            target_.DrawText(text);
            return;
        }
        // Condensed from the text's left edge, as the face's stretch does.
        const double left = target_.pen().textPosition.x();
        painter_.save();
        painter_.translate(left, 0);
        painter_.scale(percent_ / 100.0, 1.0);
        painter_.translate(-left, 0);
        target_.DrawText(text);
        painter_.restore();
    }

private:
    QPainter& painter_;
    SurfacePainter target_;
    int percent_ = 100;
};

} // namespace

bool WriteSurfaceSvg(const SurfaceImage& picture, QIODevice& device, const QString& title) {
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
    SvgOperations target(painter, picture);
    picture.log().replay(target);
    return painter.end();
}
