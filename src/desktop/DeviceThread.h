#pragma once
// All traffic with the mouse runs on one thread of its own, one job at a time in the
// order the jobs were posted. The window keeps painting while the mouse takes its
// pauses (Apply takes about two seconds with the mouse present), and no two jobs ever
// talk to the mouse at once. A job's result comes back to the window's thread.

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace tira::desktop {

class DeviceThread {
public:
    DeviceThread();
    // Finishes the job in hand and every queued one (a write into the mouse is never cut
    // short), then ends the thread. Results not yet delivered are dropped.
    ~DeviceThread();
    DeviceThread(const DeviceThread&) = delete;
    DeviceThread& operator=(const DeviceThread&) = delete;

    void post(std::function<void()> job);

    // Runs `job` on the device thread, then `done(result)` on the thread that made this
    // object, through its event loop.
    template <class Job, class Done>
    void run(Job job, Done done) {
        post([this, job = std::move(job), done = std::move(done)]() mutable {
            auto result = job();
            deliver([done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
        });
    }

    // Runs `action` on the owner's thread through its event loop (from any thread).
    void deliver(std::function<void()> action);

    // True when no job is queued or running (results may still wait in the event loop).
    bool idle() const;
    // Blocks until idle(); for tests and the exit path.
    void waitIdle() const;

private:
    void loop();

    QObject mailbox_; // lives on the owner's thread; results are queued to it
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<std::function<void()>> jobs_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace tira::desktop
