#pragma once
// The event values every macro event carries, and a profile's own copy of a macro.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tira::profiles {

enum MacroEventType : std::uint8_t {
    EVENT_KEY = 1,           // code: Windows virtual-key code
    EVENT_MOUSE_BUTTON = 16, // code: 1 left, 2 right, 4 middle, 166 back, 167 forward
    EVENT_WHEEL = 17,        // code: 151 up, 152 down; up flag always 0
};

inline constexpr std::int16_t kWheelUpCode = 151;
inline constexpr std::int16_t kWheelDownCode = 152;

// One event of a profile's macro copy.
struct MacroEvent {
    std::uint8_t type = 0;
    std::int16_t code = 0;
    std::uint8_t up = 0;    // 0 press, 1 release
    std::int32_t delay = 0; // milliseconds before the event

    friend bool operator==(const MacroEvent&, const MacroEvent&) = default;
};

// A profile's private copy of a library macro. Copies are deep: the events are values.
class ProfileMacro {
public:
    ProfileMacro() = default;
    ProfileMacro(std::u16string macroName, std::int32_t macroId) : name(std::move(macroName)), id(macroId) {}

    void appendEvent(const MacroEvent& event) { events.push_back(event); }
    void clearEvents() { events.clear(); }
    bool isEmpty() const { return name.empty() && id == 0 && events.empty(); }

    std::u16string name;
    std::int32_t id = 0;
    std::vector<MacroEvent> events;

    friend bool operator==(const ProfileMacro&, const ProfileMacro&) = default;
};

} // namespace tira::profiles
