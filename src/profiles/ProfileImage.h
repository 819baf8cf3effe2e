#pragma once
// The 2048-byte settings image the mouse keeps for each profile: built from a
// profile, and read back into its fields. The report that carries it into the
// mouse is the device's (device/SettingsImageReport.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "profiles/Profile.h"

namespace tira::profiles {

inline constexpr std::size_t kProfileImageSize = 2048;
inline constexpr std::size_t kImageHalfSize = 1024;
using ProfileImage = std::array<std::uint8_t, kProfileImageSize>;

namespace image_layout {
inline constexpr std::size_t kIndex = 0x000;
inline constexpr std::size_t kName = 0x001; // 16 bytes, zero-terminated
inline constexpr std::size_t kNameField = 16;
inline constexpr std::size_t kImageSize = 0x011; // 2048, 32 bits
inline constexpr std::size_t kPollingInterval = 0x015;
inline constexpr std::size_t kEnabled = 0x016;
// Lighting slots, 4 bytes each: red, green, blue, effect.
inline constexpr std::array<std::size_t, 6> kLightingSlots{0x017, 0x01B, 0x021, 0x025, 0x029, 0x02D};
// The zone bit that lights each slot.
inline constexpr std::array<int, 6> kLightingSlotZoneBits{0, 3, 1, 2, 2, 2};
inline constexpr std::size_t kDpiHeader = 0x032;
inline constexpr std::size_t kStep1Separate = 0x033;
inline constexpr std::size_t kStep1 = 0x034; // x, y: 16 bits each
inline constexpr std::size_t kStep2Separate = 0x03C;
inline constexpr std::size_t kStep2 = 0x03D;
inline constexpr std::size_t kLiftOffDistance = 0x046;
inline constexpr std::size_t kAngleSnap = 0x048; // 16 bits
inline constexpr std::size_t kStep3Separate = 0x051;
inline constexpr std::size_t kStep3 = 0x052;
inline constexpr std::size_t kStepCount = 0x056;
inline constexpr std::size_t kDefinedMode = 0x057;
inline constexpr std::size_t kDefinedModeValue = 0x058;
inline constexpr std::size_t kButtonEntrySize = 7;
// Buttons 0-6 in a row, then 7 and 8; the mouse reads 7 and 8 twice.
inline constexpr std::array<std::size_t, 7> kButtonEntries{0x065, 0x06C, 0x073, 0x07A, 0x081, 0x088, 0x08F};
inline constexpr std::array<std::size_t, 2> kButton7Entries{0x09D, 0x0AB};
inline constexpr std::array<std::size_t, 2> kButton8Entries{0x0A4, 0x0B2};
inline constexpr std::size_t kMacroArea = 0x320;
inline constexpr std::size_t kMacroEventSize = 7;
inline constexpr std::size_t kMacroTerminatorSize = 7;
inline constexpr std::size_t kMaxMacroEvents = 164; // across all buttons of a profile
inline constexpr std::uint8_t kButtonEntryEnd = 0x0F;

static_assert(kButtonEntries.back() + kButtonEntrySize <= kButton7Entries[0]);
static_assert(kButton8Entries[1] + kButtonEntrySize <= kMacroArea);
// Nine terminators and the event limit keep the macro area inside the image.
static_assert(kMacroArea + kMaxMacroEvents * kMacroEventSize + kButtonCount * kMacroTerminatorSize <=
              kProfileImageSize);
} // namespace image_layout

// A button's 7-byte entry: action class, value, the macro's offset in the image
// and its event count (16 bits each), then 0x0F.
struct ImageButtonEntry {
    std::uint8_t actionClass = 0;
    std::uint8_t value = 0;
    std::uint16_t macroOffset = 0;
    std::uint16_t macroCount = 0;
    friend bool operator==(const ImageButtonEntry&, const ImageButtonEntry&) = default;
};
void putButtonEntry(std::span<std::uint8_t, image_layout::kButtonEntrySize> out, const ImageButtonEntry& entry);
ImageButtonEntry readButtonEntry(std::span<const std::uint8_t, image_layout::kButtonEntrySize> bytes);

// A macro event's 7 bytes: type, HID usage (16 bits), up flag, delay in
// milliseconds (24 bits).
struct ImageMacroEvent {
    std::uint8_t type = 0;
    std::uint16_t usage = 0;
    std::uint8_t up = 0;
    std::uint32_t delay = 0; // 24 bits
    friend bool operator==(const ImageMacroEvent&, const ImageMacroEvent&) = default;
};
void putImageMacroEvent(std::span<std::uint8_t, image_layout::kMacroEventSize> out, const ImageMacroEvent& event);
ImageMacroEvent readImageMacroEvent(std::span<const std::uint8_t, image_layout::kMacroEventSize> bytes);

// Byte 1 of the entry of a macro button: 0xFE when no event of the macro is a
// release (the empty macro included); a macro that holds a release gets 0x01.
inline constexpr std::uint8_t kMacroPressOnly = 0xFE;
inline constexpr std::uint8_t kMacroWithRelease = 0x01;

// The action class and value of a button's entry; the macro offset and count are
// left at zero for the image builder to fill in.
ImageButtonEntry buttonAction(const ButtonAssignment& assignment, const ProfileMacro& macro);

// The number of macro events the image of this profile lays out.
std::size_t countImageMacroEvents(const Profile& profile);

// The settings image of the profile; nullopt when its macros hold more than 164
// events in all (the image would be too long, and nothing is built).
std::optional<ProfileImage> buildProfileImage(const Profile& profile);

// The name as the mouse gets it: Windows-1252, at most 15 bytes, zero-filled.
std::array<std::uint8_t, image_layout::kNameField> imageNameField(std::u16string_view name);

} // namespace tira::profiles

namespace tira::profiles {

// A settings image read back into its fields, as the mouse would read it (the
// virtual mouse and diagnostics use this). Macro offsets and counts that point
// outside the image give no events.
struct ImageLightingSlot {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t effect = 0;
    friend bool operator==(const ImageLightingSlot&, const ImageLightingSlot&) = default;
};

struct DecodedProfileImage {
    std::uint8_t index = 0;
    std::string name; // Windows-1252 bytes up to the first zero
    std::uint32_t imageSize = 0;
    std::uint8_t pollingInterval = 0;
    std::uint8_t enabled = 0;
    std::array<ImageLightingSlot, 6> lighting{};
    std::uint8_t dpiHeaderByte = 0;
    std::array<std::uint8_t, 3> xySeparate{};
    std::array<DpiStage, kDpiStageCount> dpiStages{};
    std::uint8_t liftOffDistance = 0;
    std::uint16_t angleSnap = 0;
    std::uint8_t stepCount = 0;
    std::uint8_t definedMode = 0;
    std::int8_t definedModeValue = 0;
    std::array<ImageButtonEntry, kButtonCount> buttons{};
    // The repeated entries of buttons 7 and 8, which must equal the first ones.
    std::array<ImageButtonEntry, 2> repeatedButtons{};
    std::array<std::vector<ImageMacroEvent>, kButtonCount> macros{};
};

DecodedProfileImage decodeProfileImage(const ProfileImage& image);

} // namespace tira::profiles
