#pragma once
// The window in front on X11: the window manager names it in the root window's
// _NET_ACTIVE_WINDOW, and says when that changes (PropertyNotify), so nothing is polled.
// Of that window (or the client window inside the frame it names) the watcher reads
// WM_CLASS, _NET_WM_PID (and the program's file name from it) and the Steam client's
// STEAM_GAME, and listens to them too: an application that sets its class only after it
// is shown is reported again once it has.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/FocusSource.h"

struct xcb_connection_t;

namespace tira::platform {

class X11FocusWatcher final : public FocusSource {
public:
    // Connects to the display (DISPLAY's when empty). Null, with the reason in `error`,
    // when it cannot.
    static std::unique_ptr<X11FocusWatcher> open(const std::string& displayName, std::string& error);
    ~X11FocusWatcher() override;
    X11FocusWatcher(const X11FocusWatcher&) = delete;
    X11FocusWatcher& operator=(const X11FocusWatcher&) = delete;

    std::string_view name() const override { return "X11"; }
    int descriptor() const override;
    void processPending() override;
    std::string failure() const override { return failure_; }

private:
    struct Connection;
    explicit X11FocusWatcher(std::unique_ptr<Connection> connection);

    // Handles the events xcb holds (reading the socket first when `readSocket`).
    void handleEvents(bool readSocket);
    FocusedWindow readFocus();
    // The window in front's client: `window` when it has a class, else the one with
    // WM_STATE below it, else the first of its parents with a class.
    std::uint32_t clientWindowOf(std::uint32_t window);
    bool hasClass(std::uint32_t window);
    // Listens to the property changes of `window` (and no longer to the last one's).
    void watch(std::uint32_t window);
    void describe(std::uint32_t window, FocusedWindow& out);

    std::unique_ptr<Connection> x_;
    std::uint32_t watched_ = 0;
    bool changed_ = true; // the first processPending() reports what is in front
    std::string failure_;
    std::string hostName_;
};

} // namespace tira::platform
