#pragma once
// An event's texts in English, as tiractl prints them; the event list shows them in the
// chosen language.

#include <cstdint>
#include <string>

namespace tira::macros {

// A mouse text chosen by the code alone (buttons 1, 2, 4, 166, 167 with up flag 0 or
// 1; wheel 151, 152), else the key name of the code.
std::u16string eventDisplayText(std::int16_t code, std::uint8_t up);
// Whether eventDisplayText gives a mouse text: the code decides, the type does not.
bool hasMouseText(std::int16_t code, std::uint8_t up);
// The delay: "%d ms".
std::u16string eventDelayText(std::int32_t delay);

} // namespace tira::macros
