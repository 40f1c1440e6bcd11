#include "detailplacement.h"

#include <algorithm>

QRect PlaceDetailWindow(const DetailPlacement& p) {
    const QRect& area = p.available;
    const QSize size = p.preferred.boundedTo(area.size().shrunkBy(p.frame)).expandedTo(p.smallest);
    const QSize outer = size.grownBy(p.frame);

    // Moved up as far as needed to keep the bottom on the screen, but never
    // above the area's top, where the title bar would be out of reach.
    const int lowestTop = std::max(area.top(), area.top() + area.height() - outer.height());
    const int top = std::clamp(p.mainFrame.top(), area.top(), lowestTop);

    const int rightOfMain = p.mainFrame.left() + p.mainFrame.width();
    const int areaEnd = area.left() + area.width();
    int left = 0;
    if (rightOfMain + outer.width() <= areaEnd) {
        left = rightOfMain;
    } else if (p.mainFrame.left() - outer.width() >= area.left()) {
        left = p.mainFrame.left() - outer.width();
    } else {
        const int roomRight = areaEnd - rightOfMain;
        const int roomLeft = p.mainFrame.left() - area.left();
        left = roomRight >= roomLeft ? areaEnd - outer.width() : area.left();
        left = std::max(left, area.left());
    }
    return {QPoint(left + p.frame.left(), top + p.frame.top()), size};
}
