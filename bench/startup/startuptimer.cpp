// Times programs from their start to the moment the X server maps their first
// top-level window, alternating between them so that machine noise falls on
// all alike, and prints the median and the minimum of each.
//
//   startuptimer RUNS PROGRAM...    (the first program is the yardstick)
//
// Run it on an X server of its own, e.g. under xvfb-run, with no window
// manager: a window is then mapped as soon as the program asks.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct ConnectionDeleter {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionDeleter>;

// Milliseconds from spawning the program to its first mapped top-level, or a
// negative number when it ended or failed before that.
double TimeOneStart(xcb_connection_t* connection, const std::string& program) {
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto started = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return -1;

    double elapsed = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                            !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
        std::free(event);
        if (mapped) {
            elapsed = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            break;
        }
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    // Forget the unmap and destroy events of the program just ended.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
        std::free(event);
    return elapsed;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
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
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection.get(), screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection.get());

    // One unmeasured start each warms the disk cache and the font cache.
    for (const std::string& program : programs)
        TimeOneStart(connection.get(), program);

    std::vector<std::vector<double>> times(programs.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const double ms = TimeOneStart(connection.get(), programs[i]);
            if (ms < 0) {
                std::fprintf(stderr, "%s did not show a window\n", programs[i].c_str());
                return 1;
            }
            times[i].push_back(ms);
        }
    }

    const double yardstick = Median(times[0]);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        std::printf("%-40s median %7.2f ms  min %7.2f ms  ratio %.2f\n", programs[i].c_str(),
                    Median(times[i]), *std::min_element(times[i].begin(), times[i].end()),
                    Median(times[i]) / yardstick);
    }
    return 0;
}
