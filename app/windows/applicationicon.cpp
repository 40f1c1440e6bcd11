#include "applicationicon.h"

#include "iconsizes.h"

#include <QSize>
#include <QString>

using namespace Qt::StringLiterals;

QIcon ApplicationIcon() {
    // Only the sizes a window frame or task bar shows: an X11 window carries
    // every size of its icon decoded, which the larger ones would slow.
    QIcon icon;
    for (const int size : kWindowIconSizes)
        icon.addFile(u":/icons/dosubunpu-%1.png"_s.arg(size), QSize(size, size));
    return icon;
}
