#pragma once

#include <thread>

// Loads the system's font configuration on a thread of its own, begun before
// Qt connects to the display: connecting does not need the fonts, and
// parsing the configuration takes longer than connecting does. Qt's font
// database then finds it loaded. fontconfig keeps one configuration per
// process and loads it safely from any thread.
class FontConfigLoader {
public:
    FontConfigLoader();
    ~FontConfigLoader();

    FontConfigLoader(const FontConfigLoader&) = delete;
    FontConfigLoader& operator=(const FontConfigLoader&) = delete;

    // Returns once the configuration is loaded; before the first font is
    // asked for, so that nothing else ever waits on the thread.
    void wait();

private:
    std::thread loading_;
};
