#pragma once
// The four pointer settings the configuration program hands the desktop, by name, so
// that a refusal can be told to the user in words.

#include <array>
#include <cstdint>
#include <string_view>

namespace tira::platform {

enum class MouseSetting : std::uint8_t { DoubleClickTime, MouseSpeed, WheelScrollLines, MouseAcceleration };

// In the order the program applies them.
inline constexpr std::array<MouseSetting, 4> kMouseSettings = {MouseSetting::DoubleClickTime, MouseSetting::MouseSpeed,
                                                               MouseSetting::WheelScrollLines,
                                                               MouseSetting::MouseAcceleration};

// "double-click time", "mouse speed", "wheel scroll lines", "mouse acceleration".
std::string_view mouseSettingName(MouseSetting setting);

} // namespace tira::platform
