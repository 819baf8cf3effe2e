#include "macros/MacroRecorder.h"

#include "profiles/ProfileMacro.h"

namespace tira::macros {

void MacroRecorder::start(std::uint32_t now) {
    recording_ = true;
    lastTick_ = now;
}

std::optional<ScrollRequest> MacroRecorder::keyArrived(std::uint16_t virtualKey, bool released, std::uint32_t now,
                                                       RecordOptions options, Macro* macro) {
    if (!recording_) return std::nullopt;
    // Every message that gets this far moves the clock, dropped or not: a delay is the
    // time since the previous key message of any kind. The clock wraps after 49 days,
    // which the unsigned difference rides over.
    const std::uint32_t elapsed = now - lastTick_;
    lastTick_ = now;
    const std::int32_t delay = options.delay ? boundedDelay(elapsed) : 0;
    // A held key repeats its press; only the first one counts.
    if (virtualKey == previousKey_ && released == previousReleased_) return std::nullopt;
    previousKey_ = virtualKey;
    previousReleased_ = released;
    if (released && options.hold) return std::nullopt;
    if (macro == nullptr) return std::nullopt;
    return macro->addEvent(profiles::EVENT_KEY, static_cast<std::int16_t>(virtualKey), released ? 1 : 0, delay,
                           insertMode_);
}

} // namespace tira::macros
