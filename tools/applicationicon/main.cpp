#include "iconpainting.h"
#include "iconsizes.h"

#include <cstdio>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QStringList>

using namespace Qt::StringLiterals;

// Writes dosubunpu-<size>.png for every icon size into the given folder, by
// default the project's assets/icons.
int main(int argc, char* argv[]) {
    // Nothing is shown, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString folder =
        arguments.size() > 1 ? arguments.at(1) : QString::fromUtf8(DOSUBUNPU_ICON_FOLDER);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }

    for (const int size : kIconSizes) {
        const QString path = QDir(folder).filePath(u"dosubunpu-%1.png"_s.arg(size));
        QImageWriter writer(path, "png");
        if (!writer.write(PaintApplicationIcon(size))) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                         qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
