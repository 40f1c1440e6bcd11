// Times programs from their start to their first complete frame: the moment
// the window's pixels first equal what the program shows once it has settled.
// Runs alternate between the programs, so that machine noise falls on all
// alike, and the median and minimum of each are printed, with the time to
// the window's mapping beside them.
//
//   startuptimer RUNS PROGRAM...    (the first programs are the yardsticks)
//
// Run it on an X server of its own, e.g. under xvfb-run, with no window
// manager: a window is then mapped as soon as the program asks, and its
// pixels are the screen's.
//
// How a frame is seen: a DAMAGE object on the mapped window reports every
// drawing into it. After each report the window's pixels are read back and
// compared with a reference taken from an earlier run that was left to
// settle for a second; the report that made them equal is the first
// complete frame.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct ConnectionDeleter {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionDeleter>;

struct Pixels {
    std::vector<std::uint8_t> bytes;
    friend bool operator==(const Pixels&, const Pixels&) = default;
};

struct Start {
    double mapped = -1;
    double complete = -1;
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

std::optional<Pixels> ReadPixels(xcb_connection_t* connection, xcb_window_t window) {
    const auto geometry = std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)>(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    if (!geometry)
        return std::nullopt;
    const auto image = std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)>(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                          geometry->width, geometry->height, ~0u),
                            nullptr),
        &std::free);
    if (!image)
        return std::nullopt;
    const std::uint8_t* data = xcb_get_image_data(image.get());
    return Pixels{{data, data + xcb_get_image_data_length(image.get())}};
}

class Timer {
public:
    Timer(xcb_connection_t* connection, std::uint8_t damageEvent)
        : connection_(connection)
        , damageEvent_(damageEvent) {}

    // Starts the program and waits for its first mapped top-level; then, with
    // a reference, for the first frame equal to it, or without one, settles
    // for a second and returns what the window shows in `settled`.
    Start timeOne(const std::string& program, const Pixels* reference, Pixels* settled) {
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
        const auto started = Clock::now();
        pid_t pid = 0;
        Start result;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
            return result;

        xcb_window_t window = XCB_NONE;
        while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!map->override_redirect)
                    window = map->window;
            }
            std::free(event);
            if (window != XCB_NONE)
                break;
        }
        result.mapped = Milliseconds(Clock::now() - started);

        if (window != XCB_NONE && reference)
            result.complete = waitForFrame(window, *reference, started);
        if (window != XCB_NONE && settled) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            if (auto pixels = ReadPixels(connection_, window))
                *settled = std::move(*pixels);
        }

        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
        // Forget the events of the program just ended.
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
            std::free(event);
        return result;
    }

private:
    double waitForFrame(xcb_window_t window, const Pixels& reference, Clock::time_point started) {
        const xcb_damage_damage_t damage = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        // What was drawn before the damage object existed is seen by this
        // first read.
        auto seen = Clock::now();
        double complete = -1;
        const auto deadline = seen + std::chrono::seconds(10);
        for (;;) {
            const std::optional<Pixels> pixels = ReadPixels(connection_, window);
            if (!pixels)
                break;
            if (*pixels == reference) {
                complete = Milliseconds(seen - started);
                break;
            }
            if (!waitForDamage(damage, deadline))
                break;
            seen = Clock::now();
            xcb_damage_subtract(connection_, damage, XCB_NONE, XCB_NONE);
        }
        xcb_damage_destroy(connection_, damage);
        xcb_flush(connection_);
        return complete;
    }

    bool waitForDamage(xcb_damage_damage_t damage, Clock::time_point deadline) {
        for (;;) {
            xcb_generic_event_t* event = xcb_poll_for_event(connection_);
            if (!event) {
                if (Clock::now() > deadline || xcb_connection_has_error(connection_))
                    return false;
                std::this_thread::sleep_for(std::chrono::microseconds(50));
                continue;
            }
            const bool ours = (event->response_type & 0x7f) == damageEvent_ &&
                              reinterpret_cast<xcb_damage_notify_event_t*>(event)->damage == damage;
            std::free(event);
            if (ours)
                return true;
        }
    }

    xcb_connection_t* connection_;
    std::uint8_t damageEvent_;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Minimum(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::vector<std::string> programs(argv + 2, argv + argc);

    int screenNumber = 0;
    Connection connection(xcb_connect(nullptr, &screenNumber));
    if (xcb_connection_has_error(connection.get())) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damageExtension =
        xcb_get_extension_data(connection.get(), &xcb_damage_id);
    if (!damageExtension || !damageExtension->present) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(connection.get(),
                                        xcb_damage_query_version(connection.get(), 1, 1), nullptr));
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection.get(), screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection.get());

    Timer timer(connection.get(), damageExtension->first_event + XCB_DAMAGE_NOTIFY);
    // The settled picture of each program; its start also warms the disk
    // cache and the font cache.
    std::vector<Pixels> references(programs.size());
    for (std::size_t i = 0; i < programs.size(); ++i) {
        timer.timeOne(programs[i], nullptr, &references[i]);
        if (references[i].bytes.empty()) {
            std::fprintf(stderr, "%s did not show a window\n", programs[i].c_str());
            return 1;
        }
    }

    std::vector<std::vector<double>> mapped(programs.size()), complete(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const Start start = timer.timeOne(programs[i], &references[i], nullptr);
            if (start.complete < 0) {
                std::fprintf(stderr, "%s never showed its settled picture\n", programs[i].c_str());
                return 1;
            }
            mapped[i].push_back(start.mapped);
            complete[i].push_back(start.complete);
        }
    }

    std::printf("%-34s %28s   %21s\n", "", "first complete frame", "window mapped");
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const std::string name = programs[i].substr(programs[i].find_last_of('/') + 1);
        std::printf("%-34s median %6.2f ms  min %6.2f ms   median %6.2f ms\n", name.c_str(),
                    Median(complete[i]), Minimum(complete[i]), Median(mapped[i]));
    }
    for (std::size_t i = 1; i < programs.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            std::printf("%s / %s: %.2f\n",
                        programs[i].substr(programs[i].find_last_of('/') + 1).c_str(),
                        programs[j].substr(programs[j].find_last_of('/') + 1).c_str(),
                        Median(complete[i]) / Median(complete[j]));
        }
    }
    return 0;
}
