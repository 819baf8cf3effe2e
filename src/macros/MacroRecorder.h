#pragma once
// The rules by which key presses and releases heard from the desktop become events of
// the current macro: the delay since the previous key message, the repeats of a held
// key dropped, releases dropped for a hold macro. Whoever hears the keys (the macro
// page) hands each one over with the time it came.

#include <cstdint>
#include <optional>

#include "macros/Macro.h"

namespace tira::macros {

// The macro page's "Record Delay" and "Record Hold".
struct RecordOptions {
    bool delay = false; // store the time between keys; otherwise every delay is 0
    bool hold = false;  // store presses only (a hold macro)
};

class MacroRecorder {
public:
    // Recording from now on (milliseconds on the clock the keys come with): the first
    // event's delay counts from here.
    void start(std::uint32_t now);
    void stop() { recording_ = false; }
    bool recording() const { return recording_; }

    // Where recorded events go: appended, or behind the selected event once the event
    // list's "Start record before/after event" asked for it (it stays so).
    int insertMode() const { return insertMode_; }
    void insertAfterSelected() { insertMode_ = kInsertAfterSelected; }

    // A key message: the key's virtual-key code, pressed or released, at `now`. Adds
    // the event to `macro` (none: dropped) and returns what the event list must do to
    // show it; nullopt when the message adds nothing.
    std::optional<ScrollRequest> keyArrived(std::uint16_t virtualKey, bool released, std::uint32_t now,
                                            RecordOptions options, Macro* macro);

private:
    bool recording_ = false;
    int insertMode_ = kInsertAppend;
    std::uint32_t lastTick_ = 0;
    // The last key message handled, carried from one recording to the next.
    std::uint16_t previousKey_ = 0;
    bool previousReleased_ = false;
};

} // namespace tira::macros
