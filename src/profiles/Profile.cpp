#include "profiles/Profile.h"

#include <string>

#include "io/DataFolder.h"

namespace tira::profiles {

namespace {
constexpr std::uint8_t kDefaultFunctionOfButton(std::size_t button) {
    return button <= 6 ? static_cast<std::uint8_t>(button) : static_cast<std::uint8_t>(ButtonFunction::Disabled);
}
} // namespace

Profile::Profile() {
    for (std::size_t n = 0; n < kButtonCount; ++n) {
        buttons[n].button = static_cast<std::uint8_t>(n);
        buttons[n].defaultFunction = kDefaultFunctionOfButton(n);
    }
    resetToDefaults();
}

void Profile::resetToDefaults() {
    enabled = 1;
    fileOnlyWord = 179;
    pollingInterval = 1;
    doubleClickSetting = 800;
    scrollLines = 2;
    scrollByLines = 1;
    scrollByPage = 0;
    accelerationEnabled = 0;
    accelerationLevel = 1;
    dpiHeaderByte = 2;
    xySeparate = 0;
    definedMode = 0;
    dpiStages = {DpiStage{400, 400}, DpiStage{1600, 1600}, DpiStage{7000, 7000}};
    pointerSpeed = 5;
    liftOffDistance = 12;
    surfaceQualityLevel = 0;
    angleSnap = 0;
    definedModeValue = 0;
    lightingZoneMask = 0x0F;
    lightingEffect = 1;
    colors.fill(0xFF0000);
    for (std::size_t n = 0; n < kButtonCount; ++n) {
        buttons[n].function = kDefaultFunctionOfButton(n);
        buttons[n].parameter = 0;
    }
}

void Profile::attachMacro(std::size_t button, std::optional<ProfileMacro> copy) {
    if (button >= kButtonCount) return;
    ButtonAssignment& assignment = buttons[button];
    if (!copy) {
        assignment.function = assignment.defaultFunction;
        assignment.parameter = 0;
        return;
    }
    if (assignment.function == static_cast<std::uint8_t>(ButtonFunction::RecordedMacro)) {
        macros[button] = std::move(*copy);
    }
}

std::u16string Profile::macroNameOf(std::size_t button) const {
    if (button >= kButtonCount) return {};
    return macros[button].name;
}

std::filesystem::path defaultProfilePath(const std::filesystem::path& dataFolder, int k) {
    return io::profilesFolder(dataFolder) / ("Default" + std::to_string(k) + ".profile");
}

std::array<Profile, kProfileCount> makeStartupProfiles(const std::filesystem::path& dataFolder) {
    std::array<Profile, kProfileCount> profiles;
    for (std::size_t i = 0; i < kProfileCount; ++i) {
        const int k = static_cast<int>(i) + 1;
        const std::string label = "Profile" + std::to_string(k);
        profiles[i].name = std::u16string(label.begin(), label.end());
        profiles[i].index = static_cast<std::uint8_t>(i);
        profiles[i].filePath = defaultProfilePath(dataFolder, k);
    }
    return profiles;
}

} // namespace tira::profiles
