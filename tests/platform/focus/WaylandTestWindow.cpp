// A Wayland window for the focus watcher's tests: an xdg-shell toplevel with a title and
// an app id, drawn in one colour so that the compositor maps it. It prints "mapped" once
// the compositor shows it, and exits on SIGTERM, or when the compositor asks it to close
// or goes away.
//
// Usage: wayland_test_window --title TITLE [--app-id ID]
#include <sys/mman.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <string>

#include <wayland-client.h>

#include "xdg-shell-client-protocol.h"
// The generated glue (C), here after its header so that its interfaces keep C linkage.
#include "xdg-shell-protocol.c"

namespace {

// Width and height in pixels of the square buffer and of the damaged area, so the buffer is 64 *
// 64 * 4 = 16384 bytes.
constexpr int kSize = 64;

// State that every listener reaches through its user-data pointer: the handlers fill in the bound
// globals, `configured` ends main's first wait loop and `closed` ends its event loop.
struct Window {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    xdg_wm_base* shell = nullptr;
    wl_surface* surface = nullptr;
    wl_buffer* buffer = nullptr;
    bool configured = false;
    bool closed = false;
};

// Binds wl_compositor at version 4 and wl_shm and xdg_wm_base at version 1, and ignores every
// other global; a pointer still null after main's roundtrip means the compositor never offered
// that global.
void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t) {
    auto* w = static_cast<Window*>(data);
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
        w->compositor = static_cast<wl_compositor*>(wl_registry_bind(registry, name, &wl_compositor_interface, 4));
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        w->shm = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
        w->shell = static_cast<xdg_wm_base*>(wl_registry_bind(registry, name, &xdg_wm_base_interface, 1));
    }
}
void globalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistry = {global, globalRemove};

// xdg-shell requires each ping to be answered with a pong carrying the same serial.
void ping(void*, xdg_wm_base* shell, std::uint32_t serial) { xdg_wm_base_pong(shell, serial); }
const xdg_wm_base_listener kShell = {ping};

// The configure must be acked before the commit that answers it; attaching the buffer and
// committing here, after the ack, is what maps the window, and later configures simply commit the
// same buffer again.
void surfaceConfigure(void* data, xdg_surface* surface, std::uint32_t serial) {
    auto* w = static_cast<Window*>(data);
    xdg_surface_ack_configure(surface, serial);
    w->configured = true;
    wl_surface_attach(w->surface, w->buffer, 0, 0);
    wl_surface_damage(w->surface, 0, 0, kSize, kSize);
    wl_surface_commit(w->surface);
}
const xdg_surface_listener kSurface = {surfaceConfigure};

// The suggested size and states are ignored, so the window always stays kSize square.
void toplevelConfigure(void*, xdg_toplevel*, std::int32_t, std::int32_t, wl_array*) {}
// A close request only sets the flag; main's loop sees it after dispatching and tears the window
// down.
void toplevelClose(void* data, xdg_toplevel*) { static_cast<Window*>(data)->closed = true; }
const xdg_toplevel_listener kToplevel = {toplevelConfigure, toplevelClose};

// Fills a memfd with kSize * kSize pixels of one value, then unmaps it. The shared-memory pool
// keeps the contents in the fd. The pool and the fd are released once the buffer exists, and the
// buffer stays usable. Returns nullptr if memfd_create, ftruncate or mmap fails.
wl_buffer* makeBuffer(wl_shm* shm) {
    const int stride = kSize * 4;
    const int bytes = stride * kSize;
    const int fd = memfd_create("wayland-test-window", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, bytes) != 0) return nullptr;
    void* pixels = mmap(nullptr, static_cast<std::size_t>(bytes), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) return nullptr;
    auto* p = static_cast<std::uint32_t*>(pixels);
    for (int i = 0; i < kSize * kSize; ++i) p[i] = 0xff3366aaU;
    munmap(pixels, static_cast<std::size_t>(bytes));
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, bytes);
    wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, kSize, kSize, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

// Returns 1 so that main can end with `return fail(...)`.
int fail(const char* what) {
    std::fprintf(stderr, "wayland_test_window: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string title = "test window";
    std::string appId;
    // Options are read in pairs, so a trailing option without a value is ignored, and any unknown
    // option stops the program.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--title") title = argv[i + 1];
        else if (option == "--app-id") appId = argv[i + 1];
        else return fail("unknown option");
    }

    // SIGTERM is blocked before the signalfd is made, so it queues on the fd instead of ending the
    // process, and the event loop can poll it beside the display.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    const int signalFd = signalfd(-1, &signals, SFD_CLOEXEC);

    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) return fail("cannot connect to the Wayland display");
    Window w;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistry, &w);
    // Waits until every global has been announced before checking for the three the window needs.
    wl_display_roundtrip(display);
    if (w.compositor == nullptr || w.shm == nullptr || w.shell == nullptr) {
        return fail("the compositor lacks wl_compositor, wl_shm or xdg_wm_base");
    }
    xdg_wm_base_add_listener(w.shell, &kShell, &w);
    // The buffer is made before the surface so that it already exists when the first configure
    // arrives.
    w.buffer = makeBuffer(w.shm);
    if (w.buffer == nullptr) return fail("cannot make a buffer");
    w.surface = wl_compositor_create_surface(w.compositor);
    xdg_surface* shellSurface = xdg_wm_base_get_xdg_surface(w.shell, w.surface);
    xdg_surface_add_listener(shellSurface, &kSurface, &w);
    xdg_toplevel* toplevel = xdg_surface_get_toplevel(shellSurface);
    xdg_toplevel_add_listener(toplevel, &kToplevel, &w);
    xdg_toplevel_set_title(toplevel, title.c_str());
    if (!appId.empty()) xdg_toplevel_set_app_id(toplevel, appId.c_str());
    // xdg-shell requires this first commit, with no buffer attached, before the compositor sends
    // the first configure.
    wl_surface_commit(w.surface);
    while (!w.configured && wl_display_dispatch(display) >= 0) {
    }
    // A second roundtrip makes sure the compositor has handled the commit that attaches the buffer
    // before "mapped" is printed.
    wl_display_roundtrip(display);
    // Flushed because stdout going to a pipe is block-buffered, and the reader waits for this
    // line.
    std::printf("mapped\n");
    std::fflush(stdout);

    while (!w.closed) {
        while (wl_display_prepare_read(display) != 0) wl_display_dispatch_pending(display);
        wl_display_flush(display);
        pollfd ready[2] = {{wl_display_get_fd(display), POLLIN, 0}, {signalFd, POLLIN, 0}};
        // After a successful prepare_read, every path must call either read_events or cancel_read,
        // so this error path cancels before leaving.
        if (poll(ready, 2, -1) < 0 && errno != EINTR) {
            wl_display_cancel_read(display);
            break;
        }
        // Reads from the socket only when it is readable; otherwise the prepared read is
        // cancelled, so the next prepare_read can succeed.
        if ((ready[0].revents & POLLIN) != 0) {
            if (wl_display_read_events(display) < 0) break;
        } else {
            wl_display_cancel_read(display);
        }
        if (wl_display_dispatch_pending(display) < 0) break;
        // A hangup or error on the display socket means the compositor has gone away, which also
        // ends the program.
        if ((ready[0].revents & (POLLHUP | POLLERR)) != 0) break;
        // Only a whole siginfo record naming SIGTERM ends the loop.
        if ((ready[1].revents & POLLIN) != 0) {
            signalfd_siginfo info{};
            if (read(signalFd, &info, sizeof info) == sizeof info && info.ssi_signo == SIGTERM) break;
        }
    }
    // Role objects are destroyed before the surface they belong to.
    xdg_toplevel_destroy(toplevel);
    xdg_surface_destroy(shellSurface);
    wl_surface_destroy(w.surface);
    wl_display_disconnect(display);
    return 0;
}
