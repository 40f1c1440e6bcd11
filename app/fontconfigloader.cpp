#include "fontconfigloader.h"

#include <fontconfig/fontconfig.h>

FontConfigLoader::FontConfigLoader()
    // A configuration that fails to load fails again when Qt asks for it,
    // and Qt answers that as it would have.
    : loading_([] { FcInit(); }) {}

FontConfigLoader::~FontConfigLoader() {
    wait();
}

void FontConfigLoader::wait() {
    if (loading_.joinable())
        loading_.join();
}
