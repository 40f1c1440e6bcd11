#include "ownmodule.h"

// A program whose modules were never installed: there is nowhere to look.
QStringList OwnModuleFolders() {
    return {};
}
