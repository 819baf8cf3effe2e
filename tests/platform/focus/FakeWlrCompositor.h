#pragma once
// A Wayland compositor of the test's own that offers the wlroots toplevel list and sends
// what the test tells it: what real compositors do rarely or not at all (an app id that
// comes after the window is activated, a minimised window that stays activated, the list
// taken back), at the protocol level. It serves on a thread of its own; the test's calls
// run there and return once done.
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <wayland-server.h>

#include "wlr-foreign-toplevel-management-unstable-v1-server-protocol.h"

namespace tira::platform::test {

class FakeWlrCompositor {
public:
    // Listens on a socket in $XDG_RUNTIME_DIR; `offerList`: whether it offers the list.
    explicit FakeWlrCompositor(bool offerList = true) {
        display_ = wl_display_create();
        const char* socket = wl_display_add_socket_auto(display_);
        if (socket != nullptr) socket_ = socket;
        if (offerList) wl_global_create(display_, &zwlr_foreign_toplevel_manager_v1_interface, 3, this, bind);
        wakeup_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        wakeupSource_ =
            wl_event_loop_add_fd(wl_display_get_event_loop(display_), wakeup_, WL_EVENT_READABLE, runTasks, this);
        thread_ = std::thread([this] {
            while (!stop_) {
                wl_event_loop_dispatch(wl_display_get_event_loop(display_), -1);
                wl_display_flush_clients(display_);
            }
        });
    }
    ~FakeWlrCompositor() {
        run([this] { stop_ = true; });
        thread_.join();
        wl_event_source_remove(wakeupSource_);
        wl_display_destroy_clients(display_);
        wl_display_destroy(display_);
        close(wakeup_);
    }
    FakeWlrCompositor(const FakeWlrCompositor&) = delete;
    FakeWlrCompositor& operator=(const FakeWlrCompositor&) = delete;

    // The display name clients connect to; empty when the socket could not be made.
    const std::string& socket() const { return socket_; }

    // A new toplevel, sent to every client that has the list; its number.
    int add() {
        int number = 0;
        run([&] {
            number = static_cast<int>(toplevels_.size());
            toplevels_.emplace_back();
            for (wl_resource* manager : managers_) {
                wl_resource* handle = wl_resource_create(wl_resource_get_client(manager),
                                                         &zwlr_foreign_toplevel_handle_v1_interface,
                                                         wl_resource_get_version(manager), 0);
                wl_resource_set_implementation(handle, &kHandle, this, handleGone);
                toplevels_.back().push_back(handle);
                zwlr_foreign_toplevel_manager_v1_send_toplevel(manager, handle);
            }
        });
        return number;
    }
    void appId(int toplevel, const std::string& id) {
        forEachHandle(toplevel, [&](wl_resource* h) { zwlr_foreign_toplevel_handle_v1_send_app_id(h, id.c_str()); });
    }
    void state(int toplevel, std::vector<std::uint32_t> states) {
        forEachHandle(toplevel, [&](wl_resource* h) {
            wl_array array;
            wl_array_init(&array);
            for (const std::uint32_t s : states) {
                *static_cast<std::uint32_t*>(wl_array_add(&array, sizeof s)) = s;
            }
            zwlr_foreign_toplevel_handle_v1_send_state(h, &array);
            wl_array_release(&array);
        });
    }
    void done(int toplevel) {
        forEachHandle(toplevel, [](wl_resource* h) { zwlr_foreign_toplevel_handle_v1_send_done(h); });
    }
    void closed(int toplevel) {
        forEachHandle(toplevel, [](wl_resource* h) { zwlr_foreign_toplevel_handle_v1_send_closed(h); });
    }
    // Takes the list back from every client.
    void finished() {
        run([&] {
            for (wl_resource* manager : managers_) zwlr_foreign_toplevel_manager_v1_send_finished(manager);
        });
    }
    // How many handles the clients destroyed themselves.
    int destroyedByClients() const { return destroyed_; }

private:
    // Runs `task` on the compositor's thread and waits for it.
    void run(std::function<void()> task) {
        std::promise<void> finishedTask;
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back([&] {
                task();
                finishedTask.set_value();
            });
        }
        eventfd_write(wakeup_, 1);
        finishedTask.get_future().wait();
    }
    void forEachHandle(int toplevel, const std::function<void(wl_resource*)>& send) {
        run([&] {
            for (wl_resource* handle : toplevels_.at(static_cast<std::size_t>(toplevel))) send(handle);
        });
    }

    static int runTasks(int fd, std::uint32_t, void* data) {
        auto* self = static_cast<FakeWlrCompositor*>(data);
        eventfd_t ignored = 0;
        eventfd_read(fd, &ignored);
        std::vector<std::function<void()>> tasks;
        {
            std::lock_guard lock(self->mutex_);
            tasks.swap(self->tasks_);
        }
        for (auto& task : tasks) task();
        return 0;
    }
    static void bind(wl_client* client, void* data, std::uint32_t version, std::uint32_t id) {
        auto* self = static_cast<FakeWlrCompositor*>(data);
        wl_resource* manager = wl_resource_create(client, &zwlr_foreign_toplevel_manager_v1_interface,
                                                  static_cast<int>(version), id);
        wl_resource_set_implementation(manager, &kManager, self, managerGone);
        self->managers_.push_back(manager);
    }
    static void managerGone(wl_resource* manager) {
        auto* self = static_cast<FakeWlrCompositor*>(wl_resource_get_user_data(manager));
        std::erase(self->managers_, manager);
    }
    static void handleGone(wl_resource* handle) {
        auto* self = static_cast<FakeWlrCompositor*>(wl_resource_get_user_data(handle));
        for (auto& handles : self->toplevels_) std::erase(handles, handle);
    }

    static void destroyHandle(wl_client*, wl_resource* handle) {
        static_cast<FakeWlrCompositor*>(wl_resource_get_user_data(handle))->destroyed_++;
        wl_resource_destroy(handle);
    }

    static constexpr struct zwlr_foreign_toplevel_manager_v1_interface kManager = {
        .stop = [](wl_client*, wl_resource*) {},
    };
    static constexpr struct zwlr_foreign_toplevel_handle_v1_interface kHandle = {
        .set_maximized = [](wl_client*, wl_resource*) {},
        .unset_maximized = [](wl_client*, wl_resource*) {},
        .set_minimized = [](wl_client*, wl_resource*) {},
        .unset_minimized = [](wl_client*, wl_resource*) {},
        .activate = [](wl_client*, wl_resource*, wl_resource*) {},
        .close = [](wl_client*, wl_resource*) {},
        .set_rectangle = [](wl_client*, wl_resource*, wl_resource*, std::int32_t, std::int32_t, std::int32_t,
                            std::int32_t) {},
        .destroy = destroyHandle,
    };

    wl_display* display_ = nullptr;
    std::string socket_;
    int wakeup_ = -1;
    wl_event_source* wakeupSource_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    std::vector<wl_resource*> managers_;
    std::vector<std::vector<wl_resource*>> toplevels_;
    std::atomic<int> destroyed_ = 0;
};

} // namespace tira::platform::test
