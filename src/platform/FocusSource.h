#pragma once
// Seam: which window the user has in front. A backend watches the desktop (X11's
// _NET_ACTIVE_WINDOW now; Wayland compositors' own ways later) and reports each change
// with what the desktop says about the window. Naming the application from that (desktop
// entries, rules) is the core's job (focus/), not the backend's.
//
// Two kinds of backend fit: one with a descriptor of its own (an X connection, a Wayland
// display) that the program's event loop watches and, when it is readable, lets the
// source read with processPending(); and one that is told from elsewhere (a D-Bus method
// the program serves), which has no descriptor and reports from the call that feeds it.
// Either way reports come on the thread that drives the source, and never while idle.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace tira::platform {

// The window in front as the desktop describes it, in the window's own bytes: a backend
// reads each text bounded (at most kMaxFocusTextBytes) but does not trust or clean it;
// the core does that once for every backend (focus/AppIdentity).
struct FocusedWindow {
    std::uint64_t window = 0;     // the backend's handle of the window; 0: no window is in front
    std::string appId;            // the desktop's own name for the application where it gives
                                  // one (a Wayland app_id, a desktop file name), else empty
    std::string windowClass;      // X11 WM_CLASS class ("Firefox", "steam_app_570"), else empty
    std::string instance;         // X11 WM_CLASS instance ("Navigator", "game.exe"), else empty
    std::string executable;       // file name of the window's program, where its process is known
    std::uint32_t pid = 0;        // that process, 0 when unknown
    std::uint32_t steamAppId = 0; // the game the Steam client says the window belongs to, 0: none

    bool none() const { return window == 0; }
    friend bool operator==(const FocusedWindow&, const FocusedWindow&) = default;
};

inline constexpr std::size_t kMaxFocusTextBytes = 255;

class FocusSource {
public:
    using Listener = std::function<void(const FocusedWindow&)>;

    virtual ~FocusSource() = default;

    // Who hears the changes; set before the first processPending().
    void setListener(Listener listener) { listener_ = std::move(listener); }

    // The backend's name for messages ("X11").
    virtual std::string_view name() const = 0;
    // A descriptor that becomes readable when there is something to process; -1 for a
    // source that is fed from elsewhere.
    virtual int descriptor() const = 0;
    // Reads all that is waiting without blocking, and reports a change of the window in
    // front (or of what it says about itself) once, after reading. The first call
    // reports the window in front at that time: call it once after setListener().
    virtual void processPending() = 0;
    // Empty while the source works; else what went wrong (the connection to the display
    // was lost), after which it reports nothing more.
    virtual std::string failure() const = 0;
    // The window in front as last reported (none() before the first report).
    const FocusedWindow& current() const { return current_; }

protected:
    // Reports `window` when it differs from the last report.
    void report(const FocusedWindow& window) {
        if (window == current_) return;
        current_ = window;
        if (listener_) listener_(current_);
    }

private:
    Listener listener_;
    FocusedWindow current_;
};

} // namespace tira::platform
