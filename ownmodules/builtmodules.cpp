#include "ownmodule.h"

namespace {

// Programs built for the build tree alone (tests, benchmarks) stand in
// folders of their own; they load the modules from where the build put them.
const bool kFolderSet = [] {
    SetOwnModuleFolder(QStringLiteral(DOSUBUNPU_BUILT_MODULE_FOLDER));
    return true;
}();

} // namespace
