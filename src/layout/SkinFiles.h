#pragma once
// The configuration program's skin pictures: the files it loads, in slot order, and
// which slot and kind of picture each screen element number stands for. The skin
// loader and the artwork generator both read these tables.

#include <array>
#include <string_view>

namespace tira::layout {

inline constexpr std::string_view kSkinFolder = "TIRA_Skins";
inline constexpr std::string_view kSkinFontFile = "NeoSansStd-Regular.otf";
inline constexpr std::string_view kSkinFontFace = "NeoSansStd-Regular";
// The programs' icon, in both skin folders.
inline constexpr std::string_view kAppIconFile = "TIRA.png";
inline constexpr int kAppIconSize = 256;

// Slots, in loading order. A window's state sheets sit in consecutive slots
// normal, over, down (and disable where the window has one).
enum SkinSlot : int {
    kMainNormal = 0,
    kMouseSettingNormal = 4,
    kSensorNormal = 8,
    kColorSettingBk = 12,
    kColorSettingNormal = 13,
    kMacroSettingBk = 17,
    kMacroSettingNormal = 18,
    kSupportNormal = 22,
    kSliderNormal = 26,
    kSliderDisable = 27,
    kSlider1 = 28,
    kSlider2 = 29,
    kSlider3 = 30,
    kColorPanel = 31,
    kMousePicture = 32,
    kReNameNormal = 33,
    kScrollNormal = 37,
    kScrollOver = 38,
    kScrollDown = 39,
    kLeftClickWarnNormal = 40,
    kDeleteMacroNormal = 43,
    kSensorMeza1Normal = 46,
    kSensorMeza2Normal = 49,
    kSensorMeza3Normal = 52,
    kResetWarnNormal = 55,
    kAssignKeyNormal = 58,
    // This program's own windows, beyond the original skin's.
    kApplicationsNormal = 62,
    kSkinSlotCount = 66,
};

inline constexpr std::array<std::string_view, kSkinSlotCount> kSkinFiles = {
    "Main_Normal.bmp",
    "Main_Over.bmp",
    "Main_Down.bmp",
    "Main_Disable.bmp",
    "MouseSetting_Normal.bmp",
    "MouseSetting_Over.bmp",
    "MouseSetting_Down.bmp",
    "MouseSetting_Disable.bmp",
    "Sensor_Normal.bmp",
    "Sensor_Over.bmp",
    "Sensor_Down.bmp",
    "Sensor_Disable.bmp",
    "ColorSetting_BK.bmp",
    "ColorSetting_Normal.bmp",
    "ColorSetting_Over.bmp",
    "ColorSetting_Down.bmp",
    "ColorSetting_Disable.bmp",
    "MacroSetting_BK.bmp",
    "MacroSetting_Normal.bmp",
    "MacroSetting_Over.bmp",
    "MacroSetting_Down.bmp",
    "MacroSetting_Disable.bmp",
    "Support_Normal.bmp",
    "Support_Over.bmp",
    "Support_Down.bmp",
    "Support_Disable.bmp",
    "Slider_Normal.bmp",
    "Slider_Disable.bmp",
    "Slider1.bmp",
    "Slider2.bmp",
    "Slider3.bmp",
    "ColorPanel.bmp",
    "Mouse.png",
    "ReName_Normal.bmp",
    "ReName_Over.bmp",
    "ReName_Down.bmp",
    "ReName_Disable.bmp",
    "Scroll_Normal.bmp",
    "Scroll_Over.bmp",
    "Scroll_Down.bmp",
    "LeftClickWarn_Normal.bmp",
    "LeftClickWarn_Over.bmp",
    "LeftClickWarn_Down.bmp",
    "DeleteMacro_Normal.bmp",
    "DeleteMacro_Over.bmp",
    "DeleteMacro_Down.bmp",
    "SensorMEZA1_Normal.bmp",
    "SensorMEZA1_Over.bmp",
    "SensorMEZA1_Down.bmp",
    "SensorMEZA2_Normal.bmp",
    "SensorMEZA2_Over.bmp",
    "SensorMEZA2_Down.bmp",
    "SensorMEZA3_Normal.bmp",
    "SensorMEZA3_Over.bmp",
    "SensorMEZA3_Down.bmp",
    "ResetWarn_Normal.bmp",
    "ResetWarn_Over.bmp",
    "ResetWarn_Down.bmp",
    "AssignKey_Normal.bmp",
    "AssignKey_Over.bmp",
    "AssignKey_Down.bmp",
    "AssignKey_Disable.bmp",
    "Applications_Normal.bmp",
    "Applications_Over.bmp",
    "Applications_Down.bmp",
    "Applications_Disable.bmp",
};

// Picture states of a screen element.
enum SkinState : int { kStateNormal = 0, kStateHover = 1, kStatePressed = 2, kStateDisabled = 3 };

enum class ElementKind {
    Copy,   // a copy of the whole picture
    Shared, // the loaded picture itself (pop-up backgrounds; receivers copy what they keep)
    Cut,    // the state's picture cut at the element's rectangle
};

inline constexpr int kNoSlot = -1;

// A run of element numbers that share a kind and pictures. For copies and shared
// pictures the slot is stateSlots[0], whatever the state; for cuts each state has
// its own slot, and a state without one is not in the table.
struct ElementRange {
    int first;
    int last;
    ElementKind kind;
    std::array<int, 4> stateSlots;
};

namespace detail {
constexpr ElementRange copy(int element, int slot) {
    return {element, element, ElementKind::Copy, {slot, slot, slot, slot}};
}
constexpr ElementRange shared(int element, int slot) {
    return {element, element, ElementKind::Shared, {slot, slot, slot, slot}};
}
// Cuts from a window's sheets: states 0 .. states-1 from consecutive slots.
constexpr ElementRange cut(int first, int last, int normalSlot, int states) {
    return {first,
            last,
            ElementKind::Cut,
            {normalSlot, normalSlot + 1, normalSlot + 2, states > 3 ? normalSlot + 3 : kNoSlot}};
}
} // namespace detail

inline constexpr std::array kSkinElements = {
    detail::copy(0, kMainNormal),
    detail::cut(1, 21, kMainNormal, 4),
    detail::copy(22, kMouseSettingNormal),
    detail::cut(23, 29, kMouseSettingNormal, 4),
    detail::cut(32, 38, kMouseSettingNormal, 4),
    detail::cut(41, 48, kMouseSettingNormal, 4),
    detail::copy(49, kSensorNormal),
    detail::cut(50, 59, kSensorNormal, 4),
    detail::cut(61, 71, kSensorNormal, 4),
    detail::copy(72, kColorSettingBk),
    detail::cut(73, 112, kColorSettingNormal, 4),
    detail::copy(113, kMousePicture),
    detail::copy(114, kMacroSettingBk),
    detail::cut(115, 122, kMacroSettingNormal, 4),
    detail::copy(123, kSupportNormal),
    detail::cut(124, 129, kSupportNormal, 4),
    detail::copy(130, kSliderNormal),
    detail::copy(131, kSliderDisable),
    detail::copy(132, kSlider1),
    detail::copy(133, kSlider2),
    detail::copy(134, kSlider3),
    detail::copy(135, kScrollNormal),
    // The scroll parts: state 0 is cut from the pressed sheet, state 1 from the hover sheet.
    ElementRange{136, 138, ElementKind::Cut, {kScrollDown, kScrollOver, kNoSlot, kNoSlot}},
    detail::copy(139, kColorPanel),
    detail::copy(140, kReNameNormal),
    detail::cut(141, 144, kReNameNormal, 4),
    detail::shared(145, kLeftClickWarnNormal),
    detail::cut(146, 147, kLeftClickWarnNormal, 3),
    detail::shared(148, kDeleteMacroNormal),
    detail::cut(149, 151, kDeleteMacroNormal, 3),
    detail::shared(152, kSensorMeza1Normal),
    detail::cut(153, 155, kSensorMeza1Normal, 3),
    detail::shared(156, kSensorMeza2Normal),
    detail::cut(157, 161, kSensorMeza2Normal, 3),
    detail::shared(162, kSensorMeza3Normal),
    detail::cut(163, 164, kSensorMeza3Normal, 3),
    detail::shared(165, kResetWarnNormal),
    detail::cut(166, 168, kResetWarnNormal, 3),
    detail::shared(169, kAssignKeyNormal),
    detail::cut(170, 173, kAssignKeyNormal, 4),
    // This program's own windows: element numbers from 200, clear of the skin's own.
    detail::copy(200, kApplicationsNormal),
    detail::cut(201, 201, kApplicationsNormal, 4),
};

// The range an element number belongs to, or nullptr when it is not in the table.
constexpr const ElementRange* findSkinElement(int element) {
    for (const auto& range : kSkinElements) {
        if (element >= range.first && element <= range.last) {
            return &range;
        }
    }
    return nullptr;
}

} // namespace tira::layout
