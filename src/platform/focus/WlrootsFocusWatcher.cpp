/*
 * Connects to a Wayland compositor's foreign toplevel manager and feeds its events into a
 * ToplevelTracker. open() binds the manager after one registry round trip, and a second round trip
 * brings the windows already open. Each toplevel gets a heap Handle whose address is its listener
 * data, so that handle events reach the shared tracker under the right id, and closed removes the
 * tracker entry, the proxy and the Handle together. processPending() reads the socket without
 * blocking, dispatches, flushes requests and reports the tracker's front window. After a failure
 * is recorded it does nothing more.
 */
#include "platform/focus/WlrootsFocusWatcher.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <poll.h>

#include <wayland-client.h>

#include "platform/focus/ToplevelTracker.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

namespace tira::platform {

namespace {

// The newest version of the toplevel list this watcher knows (3 adds the "parent" event).
constexpr std::uint32_t kToplevelListVersion = 3;
// Version 2 added the handle's destroy request; before it a closed handle is only forgotten.
constexpr std::uint32_t kHandleDestroySince = 2;

// Stops at the first NUL or after kMaxFocusTextBytes bytes, whichever comes first; a null pointer
// gives an empty string.
std::string bounded(const char* text) {
    if (text == nullptr) return {};
    return std::string(text, ::strnlen(text, kMaxFocusTextBytes));
}

} // namespace

struct WlrootsFocusWatcher::Connection {
    // One per toplevel proxy; `owner` lets the static handle callbacks reach the tracker, since
    // their listener data is the Handle itself.
    struct Handle {
        Connection* owner = nullptr;
        ToplevelTracker::Id id = 0;
        zwlr_foreign_toplevel_handle_v1* proxy = nullptr;
    };

    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    zwlr_foreign_toplevel_manager_v1* manager = nullptr;
    // The registry name of the first manager global announced; 0 stands for none seen, both in the
    // global handler and in open().
    std::uint32_t managerName = 0;
    std::uint32_t managerVersion = 0;
    bool finished = false; // the compositor took the list back
    ToplevelTracker tracker;
    // Each Handle lives on the heap, so its address, given to libwayland as listener data, stays
    // the same while the map changes.
    std::map<ToplevelTracker::Id, std::unique_ptr<Handle>> handles;

    // Proxies go first and the display last, because destroying a proxy still needs its display
    // connected.
    ~Connection() {
        for (auto& [id, handle] : handles) destroyProxy(handle->proxy);
        if (manager != nullptr) zwlr_foreign_toplevel_manager_v1_destroy(manager);
        if (registry != nullptr) wl_registry_destroy(registry);
        if (display != nullptr) wl_display_disconnect(display);
    }

    static void destroyProxy(zwlr_foreign_toplevel_handle_v1* proxy) {
        if (zwlr_foreign_toplevel_handle_v1_get_version(proxy) >= kHandleDestroySince) {
            zwlr_foreign_toplevel_handle_v1_destroy(proxy);
        } else {
            wl_proxy_destroy(reinterpret_cast<wl_proxy*>(proxy));
        }
    }

    // The tracker entry and the proxy go before the erase, because the erase frees the Handle, and
    // with it the id and proxy read here.
    void forget(Handle* handle) {
        tracker.closed(handle->id);
        destroyProxy(handle->proxy);
        handles.erase(handle->id); // frees `handle`
    }

    static const wl_registry_listener kRegistryListener;
    static const zwlr_foreign_toplevel_manager_v1_listener kManagerListener;
    static const zwlr_foreign_toplevel_handle_v1_listener kHandleListener;
};

const wl_registry_listener WlrootsFocusWatcher::Connection::kRegistryListener = {
    .global =
        [](void* data, wl_registry*, std::uint32_t name, const char* interface, std::uint32_t version) {
            auto* self = static_cast<Connection*>(data);
            // Only the first manager global is kept; a later one with the same interface is
            // ignored.
            if (std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0 &&
                self->managerName == 0) {
                self->managerName = name;
                self->managerVersion = version;
            }
        },
    .global_remove =
        [](void* data, wl_registry*, std::uint32_t name) {
            auto* self = static_cast<Connection*>(data);
            // A removal before the bind, while manager is still null, is not counted; after it,
            // the next processPending() turns it into a failure.
            if (name == self->managerName && self->manager != nullptr) self->finished = true;
        },
};

const zwlr_foreign_toplevel_manager_v1_listener WlrootsFocusWatcher::Connection::kManagerListener = {
    .toplevel =
        [](void* data, zwlr_foreign_toplevel_manager_v1*, zwlr_foreign_toplevel_handle_v1* proxy) {
            auto* self = static_cast<Connection*>(data);
            // The tracker id is taken at once, so the handle's first app_id, state and done events
            // have an entry to update.
            auto handle = std::make_unique<Handle>();
            handle->owner = self;
            handle->id = self->tracker.add();
            handle->proxy = proxy;
            // The pointer stays valid after the unique_ptr moves into the map below, because only
            // ownership moves.
            zwlr_foreign_toplevel_handle_v1_add_listener(proxy, &kHandleListener, handle.get());
            self->handles.emplace(handle->id, std::move(handle));
        },
    .finished = [](void* data, zwlr_foreign_toplevel_manager_v1*) { static_cast<Connection*>(data)->finished = true; },
};

const zwlr_foreign_toplevel_handle_v1_listener WlrootsFocusWatcher::Connection::kHandleListener = {
    .title = [](void*, zwlr_foreign_toplevel_handle_v1*, const char*) {},
    .app_id =
        [](void* data, zwlr_foreign_toplevel_handle_v1*, const char* appId) {
            auto* handle = static_cast<Handle*>(data);
            handle->owner->tracker.setAppId(handle->id, bounded(appId));
        },
    .output_enter = [](void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {},
    .output_leave = [](void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {},
    .state =
        [](void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states) {
            auto* handle = static_cast<Handle*>(data);
            bool activated = false;
            bool minimized = false;
            // An array of 32-bit values, read whole ones only.
            const auto* bytes = static_cast<const unsigned char*>(states->data);
            // With size 10, the values at 0 and 4 are read and the last 2 bytes are skipped; a
            // null data pointer reads nothing and leaves both flags false.
            for (std::size_t at = 0; bytes != nullptr && at + sizeof(std::uint32_t) <= states->size;
                 at += sizeof(std::uint32_t)) {
                std::uint32_t state = 0;
                // memcpy reads each value without assuming how the array's buffer is aligned.
                std::memcpy(&state, bytes + at, sizeof state);
                if (state == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED) activated = true;
                if (state == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED) minimized = true;
            }
            // Both flags are replaced on every state event, so a state missing from this array
            // ends up false.
            handle->owner->tracker.setState(handle->id, activated, minimized);
        },
    .done =
        [](void* data, zwlr_foreign_toplevel_handle_v1*) {
            auto* handle = static_cast<Handle*>(data);
            // The app id and states set since the last done take effect together here; front()
            // sees nothing before this.
            handle->owner->tracker.done(handle->id);
        },
    .closed =
        [](void* data, zwlr_foreign_toplevel_handle_v1*) {
            auto* handle = static_cast<Handle*>(data);
            // `handle` must not be touched after this call, because forget() frees it.
            handle->owner->forget(handle);
        },
    .parent = [](void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {},
};

std::unique_ptr<WlrootsFocusWatcher> WlrootsFocusWatcher::open(const std::string& displayName, std::string& error,
                                                               OpenError* kind) {
    // Sets `kind` when the caller asked for it and fills `error`, then returns null; the
    // Connection unique_ptr frees whatever was created so far.
    auto refuse = [&](OpenError why, std::string text) -> std::unique_ptr<WlrootsFocusWatcher> {
        if (kind != nullptr) *kind = why;
        error = std::move(text);
        return nullptr;
    };
    auto wl = std::make_unique<Connection>();
    // libwayland takes a null name to mean the WAYLAND_DISPLAY environment variable.
    wl->display = wl_display_connect(displayName.empty() ? nullptr : displayName.c_str());
    if (wl->display == nullptr) {
        return refuse(OpenError::NoDisplay,
                      "cannot connect to the Wayland display " +
                          (displayName.empty() ? std::string("(WAYLAND_DISPLAY unset)") : displayName));
    }
    wl->registry = wl_display_get_registry(wl->display);
    wl_registry_add_listener(wl->registry, &Connection::kRegistryListener, wl.get());
    // This round trip makes the registry announce every global, so managerName is filled before it
    // is checked below.
    if (wl_display_roundtrip(wl->display) < 0) {
        return refuse(OpenError::NoDisplay, "the Wayland display did not answer");
    }
    if (wl->managerName == 0) {
        return refuse(OpenError::NoToplevelList, "the Wayland compositor does not list its windows to programs "
                                                 "(no zwlr_foreign_toplevel_management_v1)");
    }
    // Binds no higher than both sides know: a compositor offering 2 is bound at 2, one offering 5
    // at 3.
    const std::uint32_t version = std::min(wl->managerVersion, kToplevelListVersion);
    wl->manager = static_cast<zwlr_foreign_toplevel_manager_v1*>(
        wl_registry_bind(wl->registry, wl->managerName, &zwlr_foreign_toplevel_manager_v1_interface, version));
    zwlr_foreign_toplevel_manager_v1_add_listener(wl->manager, &Connection::kManagerListener, wl.get());
    // The windows open now, each with its app id and states, come in answer to the bind.
    if (wl_display_roundtrip(wl->display) < 0) {
        return refuse(OpenError::NoDisplay, "the Wayland display did not answer");
    }
    // `kind` reads None on success, so a caller can check it without looking at the returned
    // pointer.
    if (kind != nullptr) *kind = OpenError::None;
    return std::unique_ptr<WlrootsFocusWatcher>(new WlrootsFocusWatcher(std::move(wl)));
}

WlrootsFocusWatcher::WlrootsFocusWatcher(std::unique_ptr<Connection> connection) : wl_(std::move(connection)) {}

WlrootsFocusWatcher::~WlrootsFocusWatcher() = default;

int WlrootsFocusWatcher::descriptor() const { return wl_display_get_fd(wl_->display); }

void WlrootsFocusWatcher::processPending() {
    // Once failed, the watcher stays failed, and failure() keeps returning the same text.
    if (!failure_.empty()) return;
    wl_display* display = wl_->display;
    // wl_display_get_error() gives an errno value, and strerror() turns it into text.
    auto lost = [&] {
        const int error = wl_display_get_error(display);
        failure_ = "the connection to the Wayland compositor was lost (" + std::string(std::strerror(error)) + ")";
    };
    // Events read already but not handled go first; then what the socket holds, without
    // waiting for more.
    while (wl_display_prepare_read(display) != 0) {
        if (wl_display_dispatch_pending(display) < 0) return lost();
    }
    // Requests queued so far are sent before reading, so the compositor can answer them.
    wl_display_flush(display);
    // A zero timeout makes poll return at once whether or not data is waiting.
    pollfd ready{wl_display_get_fd(display), POLLIN, 0};
    if (::poll(&ready, 1, 0) > 0) {
        wl_display_read_events(display); // also on a hang-up, which it turns into the error below
    } else {
        // A successful prepare_read has to end in either read_events or cancel_read; cancelling
        // here releases it when there is nothing to read.
        wl_display_cancel_read(display);
    }
    if (wl_display_dispatch_pending(display) < 0 || wl_display_get_error(display) != 0) return lost();
    // What the handlers asked for (a closed window's handle given back) goes out now.
    wl_display_flush(display);
    // This is checked after dispatching, so a finished event in this batch stops the watcher
    // before anything is reported.
    if (wl_->finished) {
        failure_ = "the Wayland compositor no longer lists its windows";
        return;
    }
    // Every pass that gets this far reports the current front window, including after a batch with
    // no events.
    report(wl_->tracker.front());
}

} // namespace tira::platform
