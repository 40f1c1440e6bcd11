#include "fontconfigloader.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

FontConfigLoader::FontConfigLoader() {
    // A configuration that fails to load fails again when Qt asks for it,
    // and Qt answers that as it would have. Without a thread to spare, Qt
    // loads it then too, only later.
    try {
        loading_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
}

FontConfigLoader::~FontConfigLoader() {
    wait();
}

void FontConfigLoader::wait() {
    if (loading_.joinable())
        loading_.join();
}
