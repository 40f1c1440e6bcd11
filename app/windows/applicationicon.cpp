#include "applicationicon.h"

#include "iconsizes.h"

#include <QImageReader>
#include <QPixmap>
#include <QString>

using namespace Qt::StringLiterals;

QIcon ApplicationIcon() {
    // Only the sizes a window frame or task bar shows: an X11 window carries
    // every size of its icon decoded, which the larger ones would slow.
    QIcon icon;
    for (const int size : kWindowIconSizes) {
        // Read by Qt's own PNG reader without asking anyone else: with format
        // detection on, QImageReader loads every image plugin (GIF, ICO,
        // JPEG with libjpeg) to ask whether it reads PNG.
        QImageReader reader(u":/icons/dosubunpu-%1.png"_s.arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
