// Launch time of a program as the X server sees it: from starting the process
// to the MapNotify of its first window. A tiny X client of its own, so that
// nothing polls the server while the program starts (a polling tool costs
// milliseconds a call and pulls the figures of fast and slow programs toward
// each other).
//
//   first_map [--peak FILE] [--keep SECONDS] PROGRAM [ARGUMENTS...]
//
// Prints the milliseconds to the first MapNotify on stdout. --peak writes
// the program's VmHWM line at that moment to FILE; --keep lets the program
// run so many seconds more (its VmHWM is then read at the end). The program
// is then ended (SIGTERM) and waited for. Exit status 1 when the program
// ended, or showed nothing within 30 seconds.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

std::string peak_line(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return line;
    return {};
}

void end(pid_t pid) {
    ::kill(pid, SIGTERM);
    int status = 0;
    for (int i = 0; i < 200; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return;
        ::usleep(10000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
}

}  // namespace

int main(int argc, char** argv) {
    const char* peak_file = nullptr;
    double keep_seconds = 0;
    int first = 1;
    for (; first < argc && argv[first][0] == '-'; ++first) {
        if (!std::strcmp(argv[first], "--peak") && first + 1 < argc) {
            peak_file = argv[++first];
        } else if (!std::strcmp(argv[first], "--keep") && first + 1 < argc) {
            keep_seconds = std::atof(argv[++first]);
        } else {
            break;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--peak FILE] [--keep SECONDS] PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "first_map: cannot reach the X server\n");
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    // Every top-level window is a child of the root: its mapping is reported
    // to whoever listens to the root's structure changes.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t cookie = xcb_change_window_attributes_checked(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    if (xcb_generic_error_t* error = xcb_request_check(x, cookie)) {  // a round trip: listening from now on
        std::fprintf(stderr, "first_map: cannot listen to the root window (error %d)\n", error->error_code);
        std::free(error);
        return 2;
    }

    const Clock::time_point start = Clock::now();
    const pid_t pid = ::fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        ::close(xcb_get_file_descriptor(x));
        ::execvp(argv[first], argv + first);
        std::fprintf(stderr, "first_map: cannot start %s: %s\n", argv[first], std::strerror(errno));
        ::_exit(127);
    }

    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    const Clock::time_point limit = start + std::chrono::seconds(30);
    bool mapped = false;
    Clock::time_point at;
    while (!mapped) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !mapped) {
                at = Clock::now();
                mapped = true;
            }
            std::free(event);
        }
        if (mapped) break;
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "first_map: %s ended before showing a window\n", argv[first]);
            return 1;
        }
        if (Clock::now() > limit || xcb_connection_has_error(x)) {
            std::fprintf(stderr, "first_map: %s showed no window\n", argv[first]);
            end(pid);
            return 1;
        }
        ::poll(&fd, 1, 20);
    }
    const std::string peak_at_map = peak_line(pid);
    if (keep_seconds > 0) ::usleep(useconds_t(keep_seconds * 1e6));
    if (peak_file) {
        std::ofstream out(peak_file);
        out << (keep_seconds > 0 ? peak_line(pid) : peak_at_map) << "\n";
    }
    std::printf("%.2f\n", std::chrono::duration<double, std::milli>(at - start).count());
    std::fflush(stdout);
    end(pid);
    xcb_disconnect(x);
    return 0;
}
