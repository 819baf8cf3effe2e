// A window for the focus watcher's tests, with the properties a test asks for:
//
//   focus_test_window [--class INSTANCE CLASS] [--steam-game N] [--frame] [--proxy] [--stay]
//
// It maps a top-level window (its WM_CLASS as given, none without --class; _NET_WM_PID
// and WM_CLIENT_MACHINE of this process) and prints its id as 0x... on a line. --frame
// gives the top-level no class and puts a child inside with the class and WM_STATE, as
// a window manager's frame holds its client; --proxy adds a child without a class, as a
// toolkit's focus proxy. Their ids follow on the same line. It runs until standard input
// closes (with --stay, which leaves standard input alone, until it is killed).
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : XCB_NONE;
    std::free(reply);
    return found;
}

void setString(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, const std::string& value) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(value.size()), value.data());
}

void setCardinal(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type, std::uint32_t value) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, type, 32, 1, &value);
}

xcb_window_t makeWindow(xcb_connection_t* c, xcb_screen_t* screen, xcb_window_t parent, std::uint16_t size) {
    const xcb_window_t w = xcb_generate_id(c);
    const std::uint32_t values[] = {screen->white_pixel};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, parent, 0, 0, size, size, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, values);
    return w;
}

} // namespace

int main(int argc, char** argv) {
    std::string instance, windowClass;
    bool withClass = false, frame = false, proxy = false, stay = false;
    std::uint32_t steamGame = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--class" && i + 2 < argc) {
            withClass = true;
            instance = argv[++i];
            windowClass = argv[++i];
        } else if (arg == "--steam-game" && i + 1 < argc) {
            steamGame = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--frame") {
            frame = true;
        } else if (arg == "--proxy") {
            proxy = true;
        } else if (arg == "--stay") {
            stay = true;
        } else {
            std::fprintf(stderr, "focus_test_window: unknown argument %s\n", arg.c_str());
            return 2;
        }
    }
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c) != 0) {
        std::fprintf(stderr, "focus_test_window: no X display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    xcb_screen_t* screen = screens.data;

    const xcb_window_t top = makeWindow(c, screen, screen->root, 200);
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    // The class bytes as X11 keeps them: instance, NUL, class, NUL.
    const std::string classBytes = instance + std::string(1, '\0') + windowClass + std::string(1, '\0');
    std::vector<xcb_window_t> extra;
    if (frame) {
        const xcb_window_t client = makeWindow(c, screen, top, 150);
        setString(c, client, XCB_ATOM_WM_CLASS, classBytes);
        const xcb_atom_t wmState = atom(c, "WM_STATE");
        const std::uint32_t normal[] = {1, XCB_NONE};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, client, wmState, wmState, 32, 2, normal);
        xcb_map_window(c, client);
        extra.push_back(client);
    } else if (withClass) {
        setString(c, top, XCB_ATOM_WM_CLASS, classBytes);
    }
    if (proxy) {
        const xcb_window_t child = makeWindow(c, screen, top, 10);
        xcb_map_window(c, child);
        extra.push_back(child);
    }
    setString(c, top, XCB_ATOM_WM_NAME, "focus test " + windowClass);
    setString(c, top, XCB_ATOM_WM_CLIENT_MACHINE, host);
    setCardinal(c, top, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL, static_cast<std::uint32_t>(getpid()));
    if (steamGame != 0) setCardinal(c, top, atom(c, "STEAM_GAME"), XCB_ATOM_CARDINAL, steamGame);
    xcb_map_window(c, top);
    // A round trip: the server has made the window and its properties before anyone
    // hears of its id.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    std::printf("0x%x", top);
    for (xcb_window_t w : extra) std::printf(" 0x%x", w);
    std::printf("\n");
    std::fflush(stdout);

    pollfd fds[] = {{stay ? -1 : STDIN_FILENO, POLLIN, 0}, {xcb_get_file_descriptor(c), POLLIN, 0}};
    while (poll(fds, 2, -1) >= 0) {
        if (fds[0].revents != 0) {
            char byte;
            if (read(STDIN_FILENO, &byte, 1) <= 0) break;
        }
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) std::free(event);
        if (xcb_connection_has_error(c) != 0) break;
    }
    xcb_disconnect(c);
    return 0;
}
