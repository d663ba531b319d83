// Starts a program and reports, in milliseconds since it was started, when its main window was
// mapped and when the first frame was drawn into it: the first time a pixel of the window's
// middle row is not black (the display's root is black and the window has no background of
// its own). Prints "<pid> <mapped> <drawn> <window id>", or "<pid> timeout mapped|unmapped"
// when no window was drawn within the time limit. The program runs on after the watcher ends.
// With --mapped it reports as soon as the window is mapped (a program that draws nothing into
// it, under the null graphics backend), and gives that time as both.
// Usage: bench_ui_watch [--mapped] <seconds> <program> [arguments...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Windows smaller than this are the toolkit's helpers, not the main window.
constexpr int kMinimumWidth = 400;

// Windows vanish and change under a watcher; such errors are expected.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

long since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// The process that owns a window, as the toolkit announces it; 0 when not announced.
unsigned long ownerPid(Display* display, Window window) {
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    unsigned long pid = 0;
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &left, &data) == Success &&
        data != nullptr) {
        if (format == 32 && count == 1) {
            pid = *reinterpret_cast<unsigned long*>(data);
        }
        XFree(data);
    }
    return pid;
}

bool drawn(Display* display, Window window, int width, int height) {
    XImage* row = XGetImage(display, window, 0, height / 2, width, 1, AllPlanes, ZPixmap);
    if (row == nullptr) {
        return false;
    }
    bool any = false;
    for (int x = 0; x < width && !any; ++x) {
        any = (XGetPixel(row, x, 0) & 0xffffff) != 0;
    }
    XDestroyImage(row);
    return any;
}

}  // namespace

int main(int argc, char** argv) {
    const bool mappedOnly = argc > 1 && std::strcmp(argv[1], "--mapped") == 0;
    if (mappedOnly) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fputs("usage: bench_ui_watch [--mapped] <seconds> <program> [arguments...]\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("no display\n", stderr);
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto limit = std::chrono::seconds(std::atoi(argv[1]));
    const Clock::time_point start = Clock::now();
    // The program's output goes with its errors: this watcher's own output is its report.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[2], &actions, nullptr, argv + 2, environ) != 0) {
        std::perror("spawn");
        return 1;
    }

    // Every window made at the top level is a candidate; a window manager puts the program's
    // window into a frame, so the program's own one is told by its process. Their map state is
    // polled: a map event can be missed when the window manager reparents the window.
    std::vector<Window> candidates;
    Window window = 0;
    int width = 0;
    int height = 0;
    long mapped = -1;
    while (Clock::now() - start < limit) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                candidates.push_back(event.xcreatewindow.window);
            }
        }
        for (const Window candidate : candidates) {
            XWindowAttributes attributes;
            if (window == 0 && XGetWindowAttributes(display, candidate, &attributes) != 0 &&
                attributes.map_state == IsViewable && attributes.width >= kMinimumWidth &&
                ownerPid(display, candidate) == static_cast<unsigned long>(pid)) {
                window = candidate;
                width = attributes.width;
                height = attributes.height;
                mapped = since(start);
            }
        }
        if (window != 0 && (mappedOnly || drawn(display, window, width, height))) {
            std::printf("%d %ld %ld %lu\n", pid, mapped, since(start), window);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::printf("%d timeout %s\n", pid, window != 0 ? "mapped" : "unmapped");
    return 0;
}
