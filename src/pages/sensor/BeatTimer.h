#pragma once
// What the surface analysis's countdown waits on: a beat every so many milliseconds,
// or once after a delay. The program uses window timers; tests hand the pop-ups timers
// of their own that run on virtual time, so ten seconds of countdown cost nothing.

#include <QTimer>

#include <functional>
#include <memory>

namespace tira::pages {

class BeatTimer {
public:
    virtual ~BeatTimer() = default;
    // Calls `beat` every `intervalMs` (once only when `singleShot`) until stop().
    virtual void start(int intervalMs, bool singleShot, std::function<void()> beat) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

using BeatTimerFactory = std::function<std::unique_ptr<BeatTimer>()>;

class QtBeatTimer final : public BeatTimer {
public:
    QtBeatTimer();
    void start(int intervalMs, bool singleShot, std::function<void()> beat) override;
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> beat_;
};

// Window timers; what the program uses when nobody asks for other ones.
BeatTimerFactory qtBeatTimers();

} // namespace tira::pages
