#include "xdgopener.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

using namespace Qt::StringLiterals;

bool XdgOpener::open(const QString& filePath, const QString& workingFolder) {
    // xdg-open treats a relative argument as relative to its own working
    // folder at best and as a URL at worst; an absolute path means one thing.
    const QString absolutePath = QFileInfo(filePath).absoluteFilePath();
    return QProcess::startDetached(u"xdg-open"_s, {absolutePath}, workingFolder);
}
