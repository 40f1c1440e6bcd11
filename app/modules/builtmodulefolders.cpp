/*
 * Gives OwnModuleEntry its one search folder, fixed when the program is built.
 */
#include "ownmodule.h"

QStringList OwnModuleFolders() {
    return {QStringLiteral(DOSUBUNPU_BUILT_MODULE_FOLDER)};
}
