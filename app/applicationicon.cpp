/*
 * Builds the application icon from six PNG resources, each registered under its own pixel size.
 */
#include "applicationicon.h"

#include <QSize>
#include <QString>

using namespace Qt::StringLiterals;

QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(u":/icons/dosubunpu-%1.png"_s.arg(size), QSize(size, size));
    return icon;
}
