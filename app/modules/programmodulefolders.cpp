#include "ownmodule.h"

#include <QCoreApplication>
#include <QDir>

QStringList OwnModuleFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    if (program.isEmpty())
        return {};
    // Installed, the modules' folder is found from the program's; built, the
    // program stands at the top of the build tree beside its modules.
    return {QDir(program).filePath(QStringLiteral(DOSUBUNPU_INSTALLED_MODULES)),
            QDir(program).filePath(QStringLiteral(DOSUBUNPU_BUILT_MODULES))};
}
