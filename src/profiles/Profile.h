#pragma once
// One of the mouse's five profiles: buttons, pointer settings, sensor and lighting.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "profiles/ProfileMacro.h"

namespace tira::profiles {

enum class ButtonFunction : std::uint8_t {
    LeftClick = 0,
    RightClick = 1,
    ScrollClick = 2,
    Forward = 3,
    Back = 4,
    DpiUp = 5,
    DpiDown = 6,
    NotOffered = 7, // never assigned
    ProfileSwitchRoll = 8,
    ProfileSwitchUp = 9,
    ProfileSwitchDown = 10,
    ScrollUp = 11,
    ScrollDown = 12,
    SingleKey = 13,
    RecordedMacro = 14,
    Disabled = 15,
};

inline constexpr int kButtonFunctionCount = 16;

// The text the mouse settings page shows for a function; empty for 7 and unknown codes.
constexpr std::u16string_view buttonFunctionText(int code) {
    constexpr std::array<std::u16string_view, kButtonFunctionCount> texts{u"Left Click",
                                                                          u"Right Click",
                                                                          u"Scroll Click",
                                                                          u"Forward",
                                                                          u"Back",
                                                                          u"Dpi up",
                                                                          u"Dpi down",
                                                                          u"",
                                                                          u"Profile switch roll",
                                                                          u"Profile switch up",
                                                                          u"Profile switch down",
                                                                          u"Scroll up",
                                                                          u"Scroll down",
                                                                          u"Single key assign...",
                                                                          u"Assign record macro",
                                                                          u"Disable Button"};
    if (code < 0 || code >= kButtonFunctionCount) return {};
    return texts[static_cast<std::size_t>(code)];
}

struct ButtonAssignment {
    std::uint8_t button = 0;          // 0-8, never changes
    std::uint8_t function = 0;        // a ButtonFunction code
    std::int16_t parameter = 0;       // key code (13) or macro id (14), else 0
    std::uint8_t defaultFunction = 0; // factory function; not in the file

    friend bool operator==(const ButtonAssignment&, const ButtonAssignment&) = default;
};

inline constexpr std::size_t kButtonCount = 9;
inline constexpr std::size_t kColorCount = 4;
inline constexpr std::size_t kDpiStageCount = 3;
inline constexpr std::size_t kProfileCount = 5;

struct DpiStage {
    std::uint16_t x = 0;
    std::uint16_t y = 0;
    friend bool operator==(const DpiStage&, const DpiStage&) = default;
};

class Profile {
public:
    Profile();

    // Every setting back to its default; path, name, index, default functions and
    // the macro copies stay.
    void resetToDefaults();

    // Gives button n the macro copy handed out by the library. With none, the macro
    // is gone from the library and the button falls back to its factory function.
    // With a copy it replaces macro copy n, but only while button n holds a macro.
    void attachMacro(std::size_t button, std::optional<ProfileMacro> copy);

    // The name of macro copy n; empty when n is out of range.
    std::u16string macroNameOf(std::size_t button) const;

    std::filesystem::path filePath;
    std::int32_t enabled;
    std::u16string name = u"profile";
    std::uint8_t index = 0;
    std::int16_t fileOnlyWord;
    std::int16_t pollingInterval;
    std::int16_t doubleClickSetting;
    std::int16_t scrollLines;
    std::int32_t scrollByLines;
    std::int32_t scrollByPage;
    std::int32_t accelerationEnabled;
    std::int16_t accelerationLevel;
    std::uint8_t dpiHeaderByte;
    std::int32_t xySeparate;
    std::int32_t definedMode;
    std::array<DpiStage, kDpiStageCount> dpiStages;
    std::uint8_t pointerSpeed;
    std::uint8_t liftOffDistance;
    std::int16_t surfaceQualityLevel;
    std::uint8_t angleSnap;
    std::int8_t definedModeValue;
    std::int32_t lightingZoneMask;
    std::int32_t lightingEffect;
    std::array<std::uint32_t, kColorCount> colors; // 0x00BBGGRR
    std::array<ButtonAssignment, kButtonCount> buttons;
    std::array<ProfileMacro, kButtonCount> macros;

    friend bool operator==(const Profile&, const Profile&) = default;
};

// The mouse accepts lift-off distances up to this value.
inline constexpr std::uint8_t kMaxLiftOffDistance = 31;

// The file of profile k (1-5) inside the data folder.
std::filesystem::path defaultProfilePath(const std::filesystem::path& dataFolder, int k);

// The five profiles as the main window creates them: names "Profile1".."Profile5",
// indexes 0-4 and their file paths in the data folder.
std::array<Profile, kProfileCount> makeStartupProfiles(const std::filesystem::path& dataFolder);

} // namespace tira::profiles
