#include "desktop/keys/X11RawKeys.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include "keys/LinuxKeys.h"

namespace tira::desktop {

struct X11RawKeys::Connection {
    Display* display = nullptr;
    int xinputOpcode = 0;
};

std::unique_ptr<X11RawKeys> X11RawKeys::open(const std::string& displayName, std::string& error) {
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (display == nullptr) {
        error = "cannot open the X display " + (displayName.empty() ? std::string("(DISPLAY unset)") : displayName);
        return nullptr;
    }
    int opcode = 0;
    int firstEvent = 0;
    int firstError = 0;
    // From 2.1 on the server sends raw events even while another client grabs the
    // keyboard (a menu, a game); 2.0 servers still work, without that.
    int major = 2;
    int minor = 2;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &firstEvent, &firstError) ||
        XIQueryVersion(display, &major, &minor) != Success || major < 2) {
        XCloseDisplay(display);
        error = "the X server has no XInput 2";
        return nullptr;
    }
    auto connection = std::make_unique<Connection>();
    connection->display = display;
    connection->xinputOpcode = opcode;
    return std::unique_ptr<X11RawKeys>(new X11RawKeys(std::move(connection)));
}

X11RawKeys::X11RawKeys(std::unique_ptr<Connection> connection) : connection_(std::move(connection)) {}

X11RawKeys::~X11RawKeys() { XCloseDisplay(connection_->display); }

int X11RawKeys::fd() const { return ConnectionNumber(connection_->display); }

void X11RawKeys::listen(bool on) {
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (on) {
        XISetMask(bits, XI_RawKeyPress);
        XISetMask(bits, XI_RawKeyRelease);
    }
    // The master keyboards only: each key would come twice with their slave devices too.
    XIEventMask mask{XIAllMasterDevices, sizeof(bits), bits};
    Display* display = connection_->display;
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    XFlush(display);
}

void X11RawKeys::readPending(const std::function<void(const RawKey&)>& deliver) {
    Display* display = connection_->display;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != connection_->xinputOpcode) continue;
        if (!XGetEventData(display, cookie)) continue;
        if (cookie->evtype == XI_RawKeyPress || cookie->evtype == XI_RawKeyRelease) {
            const auto* raw = static_cast<const XIRawEvent*>(cookie->data);
            const auto keycode = static_cast<std::uint32_t>(raw->detail);
            RawKey key;
            key.released = cookie->evtype == XI_RawKeyRelease;
            key.evdevCode = keycode > keys::kXkbKeycodeOffset ? keycode - keys::kXkbKeycodeOffset : 0;
            if (keycode <= 255) {
                key.keysym =
                    static_cast<std::uint32_t>(XkbKeycodeToKeysym(display, static_cast<KeyCode>(keycode), 0, 0));
            }
            deliver(key);
        }
        XFreeEventData(display, cookie);
    }
}

} // namespace tira::desktop
