#pragma once
// The window in front on a wlroots compositor (Sway and the others that offer
// zwlr_foreign_toplevel_management_v1): the compositor sends every toplevel window with
// its app id and states, and each change to them, on the program's own Wayland
// connection, so nothing is polled. A Wayland compositor says nothing about a window's
// process, so only the app id is reported.

#include <memory>
#include <string>

#include "platform/FocusSource.h"

struct wl_display;

namespace tira::platform {

class WlrootsFocusWatcher final : public FocusSource {
public:
    enum class OpenError { None, NoDisplay, NoToplevelList };

    // Connects to the compositor (WAYLAND_DISPLAY's when `displayName` is empty). Null,
    // with the reason in `error` and its kind in `kind`, when it cannot connect or the
    // compositor offers no toplevel list.
    static std::unique_ptr<WlrootsFocusWatcher> open(const std::string& displayName, std::string& error,
                                                     OpenError* kind = nullptr);
    ~WlrootsFocusWatcher() override;
    WlrootsFocusWatcher(const WlrootsFocusWatcher&) = delete;
    WlrootsFocusWatcher& operator=(const WlrootsFocusWatcher&) = delete;

    std::string_view name() const override { return "Wayland (wlroots)"; }
    int descriptor() const override;
    void processPending() override;
    std::string failure() const override { return failure_; }

    struct Connection; // the Wayland objects and their listeners' shared state

private:
    explicit WlrootsFocusWatcher(std::unique_ptr<Connection> connection);

    std::unique_ptr<Connection> wl_;
    std::string failure_;
};

} // namespace tira::platform
