#include "platform/focus/X11FocusWatcher.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <vector>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>
#include <xcb/xcb_icccm.h>

namespace tira::platform {

namespace {

// How far the watcher looks for the client window of a frame, and up from a window
// without a class: a window manager's frames are a level or two deep.
constexpr int kMaxClientDepth = 3;
constexpr std::size_t kMaxWindowsSearched = 256;
constexpr int kMaxParentSteps = 8;
// More re-reads in one go than any real window causes: the rest waits for the next event.
constexpr int kMaxRereads = 8;

template <typename T>
struct FreeDeleter {
    void operator()(T* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter<T>>;

std::string bounded(const char* text) {
    if (text == nullptr) return {};
    return std::string(text, ::strnlen(text, kMaxFocusTextBytes));
}

// The file name of process `pid`'s program: the end of /proc/PID/exe, else (another
// user's process, whose link is not ours to read) its command name.
std::string programNameOf(std::uint32_t pid) {
    if (pid == 0) return {};
    const std::string proc = "/proc/" + std::to_string(pid);
    std::array<char, PATH_MAX> link{};
    const ssize_t length = ::readlink((proc + "/exe").c_str(), link.data(), link.size() - 1);
    if (length > 0) {
        std::string path(link.data(), static_cast<std::size_t>(length));
        constexpr std::string_view kDeleted = " (deleted)"; // the program was replaced since it started
        if (path.ends_with(kDeleted)) path.resize(path.size() - kDeleted.size());
        const std::size_t slash = path.rfind('/');
        return path.substr(slash == std::string::npos ? 0 : slash + 1, kMaxFocusTextBytes);
    }
    const int fd = ::open((proc + "/comm").c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    std::array<char, 64> comm{};
    const ssize_t got = ::read(fd, comm.data(), comm.size());
    ::close(fd);
    if (got <= 0) return {};
    std::string name(comm.data(), static_cast<std::size_t>(got));
    if (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
}

std::string hostName() {
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0) return {};
    return name.data();
}

} // namespace

struct X11FocusWatcher::Connection {
    xcb_connection_t* c = nullptr;
    xcb_ewmh_connection_t ewmh{};
    bool ewmhReady = false;
    int screen = 0;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t wmState = XCB_NONE;
    xcb_atom_t steamGame = XCB_NONE;

    ~Connection() {
        if (ewmhReady) xcb_ewmh_connection_wipe(&ewmh);
        if (c != nullptr) xcb_disconnect(c);
    }

    xcb_atom_t intern(const char* name) const {
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
        return reply ? reply->atom : XCB_NONE;
    }

    // Whether `window` has `property` of `type` (any type for XCB_GET_PROPERTY_TYPE_ANY), not empty.
    bool hasProperty(xcb_window_t window, xcb_atom_t property, xcb_atom_t type = XCB_GET_PROPERTY_TYPE_ANY) const {
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1), nullptr));
        return reply && reply->type != XCB_NONE && (type == XCB_GET_PROPERTY_TYPE_ANY || reply->type == type) &&
               reply->bytes_after + static_cast<std::uint32_t>(xcb_get_property_value_length(reply.get())) > 0;
    }

    // A property of one 32-bit value (a window, a number); nullopt when it is not there.
    std::optional<std::uint32_t> cardinal(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const {
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, type, 0, 1), nullptr));
        if (!reply || reply->format != 32 || reply->type != type || xcb_get_property_value_length(reply.get()) < 4) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
        return value;
    }
};

std::unique_ptr<X11FocusWatcher> X11FocusWatcher::open(const std::string& displayName, std::string& error) {
    auto x = std::make_unique<Connection>();
    x->c = xcb_connect(displayName.empty() ? nullptr : displayName.c_str(), &x->screen);
    if (xcb_connection_has_error(x->c) != 0) {
        error = "cannot open the X display " + (displayName.empty() ? std::string("(DISPLAY unset)") : displayName);
        return nullptr;
    }
    xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(x->c, &x->ewmh);
    x->ewmhReady = cookies != nullptr && xcb_ewmh_init_atoms_replies(&x->ewmh, cookies, nullptr) != 0;
    if (!x->ewmhReady) {
        error = "cannot read the X display's window-manager atoms";
        return nullptr;
    }
    if (x->screen < 0 || x->screen >= x->ewmh.nb_screens) {
        error = "the X display has no screen " + std::to_string(x->screen);
        return nullptr;
    }
    x->root = x->ewmh.screens[x->screen]->root;
    x->wmState = x->intern("WM_STATE");
    x->steamGame = x->intern("STEAM_GAME");
    // Only property changes: the root's _NET_ACTIVE_WINDOW is among them.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(x->c, x->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x->c);
    return std::unique_ptr<X11FocusWatcher>(new X11FocusWatcher(std::move(x)));
}

X11FocusWatcher::X11FocusWatcher(std::unique_ptr<Connection> connection)
    : x_(std::move(connection)), hostName_(hostName()) {}

// Here, where the connection's type is whole. Other clients' windows keep no event mask
// of a connection that closes.
X11FocusWatcher::~X11FocusWatcher() = default;

int X11FocusWatcher::descriptor() const { return xcb_get_file_descriptor(x_->c); }

void X11FocusWatcher::handleEvents(bool readSocket) {
    while (xcb_generic_event_t* raw = readSocket ? xcb_poll_for_event(x_->c) : xcb_poll_for_queued_event(x_->c)) {
        const Reply<xcb_generic_event_t> event(raw);
        // Errors (a window that went away before a request about it) need nothing.
        if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) continue;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
        if (notify->window == x_->root) {
            if (notify->atom == x_->ewmh._NET_ACTIVE_WINDOW) changed_ = true;
        } else if (notify->window == watched_) {
            if (notify->atom == XCB_ATOM_WM_CLASS || notify->atom == x_->ewmh._NET_WM_PID ||
                notify->atom == x_->steamGame) {
                changed_ = true;
            }
        }
    }
}

void X11FocusWatcher::processPending() {
    if (!failure_.empty()) return;
    handleEvents(true);
    // Reading the window's properties takes round trips, during which xcb may queue
    // events the descriptor no longer shows: they are handled here.
    std::optional<FocusedWindow> read;
    for (int i = 0; changed_ && i < kMaxRereads; ++i) {
        changed_ = false;
        read = readFocus();
        handleEvents(false);
    }
    if (xcb_connection_has_error(x_->c) != 0) {
        failure_ = "the connection to the X display was lost";
        return;
    }
    xcb_flush(x_->c);
    if (read) report(*read);
}

bool X11FocusWatcher::hasClass(std::uint32_t window) {
    return x_->hasProperty(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
}

std::uint32_t X11FocusWatcher::clientWindowOf(std::uint32_t window) {
    if (hasClass(window)) return window;
    // A frame: the client is the window below it with WM_STATE (breadth first).
    std::vector<xcb_window_t> level{window};
    std::size_t searched = 0;
    for (int depth = 0; depth < kMaxClientDepth && !level.empty(); ++depth) {
        std::vector<xcb_window_t> next;
        for (xcb_window_t parent : level) {
            const Reply<xcb_query_tree_reply_t> tree(
                xcb_query_tree_reply(x_->c, xcb_query_tree(x_->c, parent), nullptr));
            if (!tree) continue;
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            const int count = xcb_query_tree_children_length(tree.get());
            for (int i = 0; i < count && searched < kMaxWindowsSearched; ++i, ++searched) {
                if (x_->wmState != XCB_NONE && x_->hasProperty(children[i], x_->wmState)) return children[i];
                next.push_back(children[i]);
            }
        }
        level = std::move(next);
    }
    // A window inside an application's own (a toolkit's focus proxy): its top has the class.
    xcb_window_t at = window;
    for (int step = 0; step < kMaxParentSteps; ++step) {
        const Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x_->c, xcb_query_tree(x_->c, at), nullptr));
        if (!tree || tree->parent == XCB_NONE || tree->parent == tree->root) break;
        at = tree->parent;
        if (hasClass(at)) return at;
    }
    return window;
}

void X11FocusWatcher::watch(std::uint32_t window) {
    if (window == watched_) return;
    const std::uint32_t none = 0;
    const std::uint32_t properties = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // The last window may be gone already: the error that brings is passed over.
    if (watched_ != XCB_NONE) xcb_change_window_attributes(x_->c, watched_, XCB_CW_EVENT_MASK, &none);
    if (window != XCB_NONE) xcb_change_window_attributes(x_->c, window, XCB_CW_EVENT_MASK, &properties);
    watched_ = window;
}

FocusedWindow X11FocusWatcher::readFocus() {
    FocusedWindow out;
    xcb_window_t active = XCB_NONE;
    if (xcb_ewmh_get_active_window_reply(&x_->ewmh, xcb_ewmh_get_active_window(&x_->ewmh, x_->screen), &active,
                                         nullptr) == 0 ||
        active == XCB_NONE) {
        // No window manager yet, or none in front: it says so when that changes.
        watch(XCB_NONE);
        return out;
    }
    const xcb_window_t client = clientWindowOf(active);
    // Listening before reading: a class set in between is not missed.
    watch(client);
    out.window = client;
    describe(client, out);
    return out;
}

void X11FocusWatcher::describe(std::uint32_t window, FocusedWindow& out) {
    xcb_icccm_get_wm_class_reply_t wmClass{};
    if (xcb_icccm_get_wm_class_reply(x_->c, xcb_icccm_get_wm_class(x_->c, window), &wmClass, nullptr) != 0) {
        out.instance = bounded(wmClass.instance_name);
        out.windowClass = bounded(wmClass.class_name);
        xcb_icccm_get_wm_class_reply_wipe(&wmClass);
    }
    if (x_->steamGame != XCB_NONE) out.steamAppId = x_->cardinal(window, x_->steamGame, XCB_ATOM_CARDINAL).value_or(0);
    std::uint32_t pid = 0;
    if (xcb_ewmh_get_wm_pid_reply(&x_->ewmh, xcb_ewmh_get_wm_pid(&x_->ewmh, window), &pid, nullptr) == 0) return;
    // A process number means something only on the machine the window's program runs on.
    xcb_icccm_get_text_property_reply_t machine{};
    if (xcb_icccm_get_wm_client_machine_reply(x_->c, xcb_icccm_get_wm_client_machine(x_->c, window), &machine,
                                              nullptr) != 0) {
        const std::string name(machine.name, machine.name_len);
        xcb_icccm_get_text_property_reply_wipe(&machine);
        if (!hostName_.empty() && name != hostName_) return;
    }
    out.pid = pid;
    out.executable = programNameOf(pid);
}

} // namespace tira::platform
