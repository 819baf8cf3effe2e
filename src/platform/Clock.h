#pragma once
// Seam: time. Every protocol pause goes through a Clock so that tests and the
// virtual mouse can run on virtual time, where a pause costs nothing but is still
// recorded and counted.

#include <cstdint>
#include <vector>

namespace tira::platform {

class Clock {
public:
    virtual ~Clock() = default;
    virtual void sleepMs(std::uint32_t milliseconds) = 0;
    // Milliseconds since some fixed start; only differences matter.
    virtual std::uint64_t nowMs() const = 0;
};

// Real time: sleeps for real (std::this_thread) and reads the steady clock.
class SteadyClock final : public Clock {
public:
    void sleepMs(std::uint32_t milliseconds) override;
    std::uint64_t nowMs() const override;
};

// Virtual time: a sleep advances the time at once and is recorded.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(std::uint64_t startMs = 0) : now_(startMs) {}
    void sleepMs(std::uint32_t milliseconds) override {
        now_ += milliseconds;
        sleeps_.push_back(milliseconds);
    }
    std::uint64_t nowMs() const override { return now_; }
    void advance(std::uint64_t milliseconds) { now_ += milliseconds; }

    const std::vector<std::uint32_t>& sleeps() const { return sleeps_; }
    void clearSleeps() { sleeps_.clear(); }

private:
    std::uint64_t now_;
    std::vector<std::uint32_t> sleeps_;
};

} // namespace tira::platform
