// tira_xprobe: the X client bench/startup.sh measures with (Xlib, XTEST and DAMAGE; no Qt,
// so it costs the programs it watches nothing but the X server's own work).
//
//   tira_xprobe maps
//       Listens for top-level windows being mapped on $DISPLAY, prints "ready" once it
//       listens, then one line per window mapped: "<µs since the epoch> <window> <pid>
//       <name>", stamped as the event arrives (the clock of bash's $EPOCHREALTIME). The
//       window is named in this process, so hearing a map starts no other client.
//   tira_xprobe click WINDOW X Y
//       Moves the pointer to X Y inside WINDOW, waits for the hover to be drawn, then
//       clicks the first button through XTEST and prints the steady clock (CLOCK_MONOTONIC,
//       the clock of the virtual mouse's trace) in µs just before the press and once the
//       server has the release: "<press µs> <release µs>".
//   tira_xprobe repaint WINDOW X Y AX AY AW AH [TIMEOUT_MS]
//       Clicks as click does, then waits until the window's area AX AY AW AH (window
//       coordinates) has been drawn again, as the server's DAMAGE reports tell, at least
//       95 % of its pixels; prints the ms from the press to that moment. Exits 1 when the
//       area is not drawn within TIMEOUT_MS (default 5000).
//   tira_xprobe page-area
//       Prints where the main window shows its pages, "X Y W H", from the layout tables.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "layout/WindowLayouts.h"

namespace {

std::int64_t nowUs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

// A window that went away between its map and our question is not an error here.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

std::string property(Display* display, Window window, Atom name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string value;
    if (XGetWindowProperty(display, window, name, 0, 1024, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr) {
        if (format == 8) value.assign(reinterpret_cast<const char*>(data), count);
        if (format == 32 && count > 0) value = std::to_string(*reinterpret_cast<unsigned long*>(data));
    }
    if (data != nullptr) XFree(data);
    return value;
}

// Waits up to `ms` for an event; false when none came.
bool waitForEvent(Display* display, int ms) {
    if (XPending(display) > 0) return true;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    return poll(&fd, 1, ms) > 0 && XPending(display) > 0;
}

int maps(Display* display) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom netPid = XInternAtom(display, "_NET_WM_PID", False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        while (!waitForEvent(display, -1)) {
        }
        XEvent event;
        XNextEvent(display, &event);
        const std::int64_t at = nowUs(CLOCK_REALTIME);
        if (event.type != MapNotify) continue;
        const Window window = event.xmap.window;
        std::string name = property(display, window, netName);
        if (name.empty()) name = property(display, window, XA_WM_NAME);
        std::string pid = property(display, window, netPid);
        std::printf("%lld 0x%lx %s %s\n", static_cast<long long>(at), window, pid.empty() ? "-" : pid.c_str(),
                    name.c_str());
        std::fflush(stdout);
    }
}

struct Target {
    Window window = None;
    int x = 0;
    int y = 0;
};

// Puts the pointer over the point and lets the window draw its hover.
void hover(Display* display, const Target& target) {
    int rootX = 0;
    int rootY = 0;
    Window child = None;
    XTranslateCoordinates(display, target.window, DefaultRootWindow(display), target.x, target.y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XSync(display, False);
    const std::int64_t until = nowUs(CLOCK_MONOTONIC) + 200000;
    for (std::int64_t left = 200; left > 0; left = (until - nowUs(CLOCK_MONOTONIC)) / 1000) {
        if (!waitForEvent(display, static_cast<int>(left))) break;
        XEvent event;
        XNextEvent(display, &event);
    }
}

// The press and the release; returns the steady clock just before the press.
std::int64_t press(Display* display) {
    const std::int64_t at = nowUs(CLOCK_MONOTONIC);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    return at;
}

int click(Display* display, const Target& target) {
    hover(display, target);
    const std::int64_t pressed = press(display);
    XSync(display, False);
    std::printf("%lld %lld\n", static_cast<long long>(pressed), static_cast<long long>(nowUs(CLOCK_MONOTONIC)));
    return 0;
}

int repaint(Display* display, const Target& target, const XRectangle& area, int timeoutMs) {
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "tira_xprobe: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Damage damage = XDamageCreate(display, target.window, XDamageReportRawRectangles);
    hover(display, target);
    std::vector<unsigned char> drawn(static_cast<std::size_t>(area.width) * area.height, 0);
    const std::size_t wanted = drawn.size() * 95 / 100;
    std::size_t count = 0;
    const std::int64_t pressed = press(display);
    const std::int64_t deadline = pressed + static_cast<std::int64_t>(timeoutMs) * 1000;
    while (count < wanted) {
        const std::int64_t left = (deadline - nowUs(CLOCK_MONOTONIC)) / 1000;
        if (left <= 0 || !waitForEvent(display, static_cast<int>(left))) {
            std::fprintf(stderr, "tira_xprobe: the area was not drawn within %d ms (%zu of %zu pixels)\n", timeoutMs,
                         count, drawn.size());
            return 1;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != damageEvent + XDamageNotify) continue;
        const XRectangle& rect = reinterpret_cast<const XDamageNotifyEvent*>(&event)->area;
        const int left0 = std::max<int>(rect.x, area.x);
        const int top0 = std::max<int>(rect.y, area.y);
        const int right0 = std::min<int>(rect.x + rect.width, area.x + area.width);
        const int bottom0 = std::min<int>(rect.y + rect.height, area.y + area.height);
        for (int y = top0; y < bottom0; ++y) {
            for (int x = left0; x < right0; ++x) {
                unsigned char& cell =
                    drawn[static_cast<std::size_t>(y - area.y) * area.width + static_cast<std::size_t>(x - area.x)];
                count += cell == 0 ? 1 : 0;
                cell = 1;
            }
        }
    }
    const std::int64_t done = nowUs(CLOCK_MONOTONIC);
    XDamageDestroy(display, damage);
    std::printf("%.1f\n", static_cast<double>(done - pressed) / 1000.0);
    return 0;
}

int usage() {
    std::fprintf(stderr, "usage: tira_xprobe maps\n"
                         "       tira_xprobe click WINDOW X Y\n"
                         "       tira_xprobe repaint WINDOW X Y AX AY AW AH [TIMEOUT_MS]\n"
                         "       tira_xprobe page-area\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    if (command == "page-area" && argc == 2) {
        const tira::layout::Rect& page = tira::layout::kPageRect;
        std::printf("%d %d %d %d\n", page.x, page.y, page.width, page.height);
        return 0;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "tira_xprobe: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    if (command == "maps" && argc == 2) return maps(display);
    if ((command == "click" && argc == 5) || (command == "repaint" && (argc == 9 || argc == 10))) {
        int event = 0;
        int error = 0;
        int major = 0;
        int minor = 0;
        if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
            std::fprintf(stderr, "tira_xprobe: the X server has no XTEST extension\n");
            return 2;
        }
        const Target target{static_cast<Window>(std::strtoul(argv[2], nullptr, 0)), std::atoi(argv[3]),
                            std::atoi(argv[4])};
        if (command == "click") return click(display, target);
        const XRectangle area{static_cast<short>(std::atoi(argv[5])), static_cast<short>(std::atoi(argv[6])),
                              static_cast<unsigned short>(std::atoi(argv[7])),
                              static_cast<unsigned short>(std::atoi(argv[8]))};
        if (area.width == 0 || area.height == 0) return usage();
        return repaint(display, target, area, argc == 10 ? std::atoi(argv[9]) : 5000);
    }
    return usage();
}
