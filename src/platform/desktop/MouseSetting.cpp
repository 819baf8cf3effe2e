/*
 * Gives each MouseSetting the words a refusal notice shows the user.
 */
#include "platform/desktop/MouseSetting.h"

namespace tira::platform {

std::string_view mouseSettingName(MouseSetting setting) {
    switch (setting) {
    case MouseSetting::DoubleClickTime: return "double-click time";
    case MouseSetting::MouseSpeed: return "mouse speed";
    case MouseSetting::WheelScrollLines: return "wheel scroll lines";
    case MouseSetting::MouseAcceleration: return "mouse acceleration";
    }
    // Only for a value outside the four enumerators, as from a cast integer.
    return "unknown setting";
}

} // namespace tira::platform
