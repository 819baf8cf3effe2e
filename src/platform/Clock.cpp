/*
 * Real-time clock: sleepMs blocks the calling thread, and nowMs reads the monotonic steady clock.
 */
#include "platform/Clock.h"

#include <chrono>
#include <thread>

namespace tira::platform {

void SteadyClock::sleepMs(std::uint32_t milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::uint64_t SteadyClock::nowMs() const {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    // The cast truncates to whole milliseconds.
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

} // namespace tira::platform
