/*
 * Runs jobs one after another on a single worker thread, fed by post() and drained by loop(). The
 * mutex guards the job queue and the running and stopping flags. Each change to them is announced
 * through one condition variable, which the worker, idle waiters and the destructor all wait on.
 * deliver() sends results back by queuing them to a QObject on the owner's thread.
 */
#include "desktop/DeviceThread.h"

#include <QMetaObject>

namespace tira::desktop {

// thread_ is declared last, so the mutex, queue and flags exist before loop() can touch them.
DeviceThread::DeviceThread() : thread_([this] { loop(); }) {}

DeviceThread::~DeviceThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The worker stops only when the queue is empty, so every job still queued runs before join()
    // returns.
    changed_.notify_all();
    thread_.join();
}

void DeviceThread::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    changed_.notify_all();
}

void DeviceThread::deliver(std::function<void()> action) {
    // mailbox_ belongs to the thread that built this object, so the queued call runs there on its
    // next event loop pass.
    QMetaObject::invokeMethod(&mailbox_, std::move(action), Qt::QueuedConnection);
}

bool DeviceThread::idle() const {
    std::lock_guard lock(mutex_);
    return jobs_.empty() && !running_;
}

void DeviceThread::waitIdle() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !running_; });
}

void DeviceThread::loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Reached only when stopping_ woke the wait with nothing queued.
            if (jobs_.empty()) return; // stopping, and nothing left to finish
            job = std::move(jobs_.front());
            jobs_.pop_front();
            // Set under the same lock as the pop, so idle() never sees an empty queue while a job
            // is taken but not yet marked as running.
            running_ = true;
        }
        job();
        {
            std::lock_guard lock(mutex_);
            running_ = false;
        }
        // Wakes waitIdle() and the destructor after each job, not only the worker.
        changed_.notify_all();
    }
}

} // namespace tira::desktop
