#include "applicationicon.h"

#include "iconpainting.h"
#include "iconsizes.h"

#include <QPixmap>

QIcon ApplicationIcon() {
    // Only the sizes a window frame or task bar shows: an X11 window carries
    // every size of its icon, which the larger ones would slow. Painted, the
    // same pixels as the installed icons, at a fraction of decoding them.
    QIcon icon;
    for (const int size : kWindowIconSizes)
        icon.addPixmap(QPixmap::fromImage(PaintApplicationIcon(size)));
    return icon;
}
