/*
 * Turns an event's code and up flag into the text shown for it: the two wheel codes, five named
 * buttons when the up flag is 0 or 1, and otherwise the key name; delays get an " ms" suffix.
 */
#include "macros/MacroEventText.h"

#include <string_view>

#include "keys/KeyNames.h"
#include "profiles/ProfileMacro.h"

namespace tira::macros {

namespace {

// A null result marks a code as no named button, which hasMouseText relies on.
const char16_t* buttonName(std::int16_t code) {
    switch (code) {
    case 1: return u"Left";
    case 2: return u"Right";
    case 4: return u"Middle";
    case 166: return u"Back";
    case 167: return u"Forward";
    default: return nullptr;
    }
}

} // namespace

// A button code with an up flag of 2 fails here and falls through to the key name.
bool hasMouseText(std::int16_t code, std::uint8_t up) {
    if (code == profiles::kWheelUpCode || code == profiles::kWheelDownCode) return true;
    return buttonName(code) != nullptr && (up == 0 || up == 1);
}

std::u16string eventDisplayText(std::int16_t code, std::uint8_t up) {
    if (code == profiles::kWheelUpCode) return u"Scroll wheel Up";
    if (code == profiles::kWheelDownCode) return u"Scroll wheel Down";
    // For example, code 2 with up 1 gives "Right button Up".
    if (hasMouseText(code, up)) return std::u16string(buttonName(code)) + (up == 0 ? u" button Down" : u" button Up");
    // The key names are ASCII: each letter widens as it is.
    const std::string_view name = keys::getKeyName(code);
    return std::u16string(name.begin(), name.end());
}

// For example, 250 gives "250 ms"; the digits are ASCII, so each one widens as it is.
std::u16string eventDelayText(std::int32_t delay) {
    const std::string text = std::to_string(delay) + " ms";
    return std::u16string(text.begin(), text.end());
}

} // namespace tira::macros
