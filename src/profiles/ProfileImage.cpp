/*
 * Turns a profile into the 2048-byte settings image the mouse keeps, and reads such an image back
 * into its fields. buildProfileImage first checks the macro event total with
 * countImageMacroEvents, then writes the header, lighting and DPI fields into a zero-filled image.
 * It then walks the buttons: buttonAction picks each entry's action bytes, each macro button's
 * events are laid out one after another from kMacroArea, and the entry records where they start
 * and how many there are. decodeProfileImage reverses the layout through readButtonEntry and
 * readImageMacroEvent, and reads events only for entries that point inside the image.
 */
#include "profiles/ProfileImage.h"

#include <algorithm>
#include <span>

#include "io/ByteOrder.h"
#include "io/TextCodec.h"
#include "keys/KeyNames.h"

namespace tira::profiles {

namespace {

using namespace image_layout;

// The first two bytes of a button entry, before the macro offset and count are added.
struct ActionBytes {
    std::uint8_t actionClass;
    std::uint8_t value;
};

// Action class and value of the fixed functions, by function code. Function 7 is
// never assigned and a code past 15 cannot come from the program; a file that
// carries one anyway gets a disabled button rather than a guess.
constexpr std::array<ActionBytes, kButtonFunctionCount> kFixedActions{{
    {0x00, 0x01}, // Left Click
    {0x00, 0x02}, // Right Click
    {0x00, 0x04}, // Scroll Click
    {0x00, 0x10}, // Forward
    {0x00, 0x08}, // Back
    {0x09, 0xF0}, // Dpi up
    {0x09, 0xF2}, // Dpi down
    {0xFF, 0x00}, // (not offered)
    {0x08, 0xF1}, // Profile switch roll
    {0x08, 0xF0}, // Profile switch up
    {0x08, 0xF2}, // Profile switch down
    {0x01, 0x01}, // Scroll up
    {0x01, 0xFF}, // Scroll down
    {0x02, 0x00}, // Single key: value is the key's usage
    {0x03, 0x00}, // Macro: value depends on the macro
    {0xFF, 0x00}, // Disable Button
}};

// One shared empty macro with static lifetime, so callers can get a reference to it for buttons
// that lay out no events.
const ProfileMacro& emptyMacro() {
    static const ProfileMacro empty;
    return empty;
}

bool isMacroButton(const ButtonAssignment& assignment) {
    return assignment.function == static_cast<std::uint8_t>(ButtonFunction::RecordedMacro);
}

// The macro a button lays out: its copy, unless the copy is not the macro the
// button names, in which case it counts as empty.
const ProfileMacro& effectiveMacro(const Profile& profile, std::size_t button) {
    // The caller must keep button below kButtonCount. Example: a button whose parameter is 5 while
    // its copy has id 3 lays out no events and gets kMacroPressOnly.
    const ProfileMacro& copy = profile.macros[button];
    return copy.id == profile.buttons[button].parameter ? copy : emptyMacro();
}

// Where button n's entry goes: buttons 7 and 8 have two places each.
std::span<const std::size_t> entryPlaces(std::size_t n) {
    // Buttons 0 to 6 get one place from kButtonEntries; 7 gets kButton7Entries, and any other n
    // gets button 8's two places.
    if (n < kButtonEntries.size()) return {&kButtonEntries[n], 1};
    return n == 7 ? std::span<const std::size_t>(kButton7Entries) : std::span<const std::size_t>(kButton8Entries);
}

// x goes at offset and y at offset + 2, 16 bits each.
void putStep(ProfileImage& image, std::size_t offset, const DpiStage& stage) {
    io::put16(image, offset, stage.x);
    io::put16(image, offset + 2, stage.y);
}

// A fixed-size view at offset at; the span is not checked, so the caller must keep at + Size
// within the 2048 bytes.
template <std::size_t Size>
std::span<std::uint8_t, Size> field(ProfileImage& image, std::size_t at) {
    return std::span<std::uint8_t, Size>(image.data() + at, Size);
}

template <std::size_t Size>
std::span<const std::uint8_t, Size> field(const ProfileImage& image, std::size_t at) {
    return std::span<const std::uint8_t, Size>(image.data() + at, Size);
}

} // namespace

void putButtonEntry(std::span<std::uint8_t, kButtonEntrySize> out, const ImageButtonEntry& entry) {
    out[0] = entry.actionClass;
    out[1] = entry.value;
    io::put16(out, 2, entry.macroOffset);
    io::put16(out, 4, entry.macroCount);
    out[6] = kButtonEntryEnd;
}

// Byte 6, the end marker, is neither read nor checked.
ImageButtonEntry readButtonEntry(std::span<const std::uint8_t, kButtonEntrySize> bytes) {
    return {bytes[0], bytes[1], io::get16(bytes, 2), io::get16(bytes, 4)};
}

void putImageMacroEvent(std::span<std::uint8_t, kMacroEventSize> out, const ImageMacroEvent& event) {
    out[0] = event.type;
    io::put16(out, 1, event.usage);
    out[3] = event.up;
    io::put24(out, 4, event.delay);
}

ImageMacroEvent readImageMacroEvent(std::span<const std::uint8_t, kMacroEventSize> bytes) {
    return {bytes[0], io::get16(bytes, 1), bytes[3], io::get24(bytes, 4)};
}

// A function code of 16 or more gets the disabled pair {0xFF, 0x00}, like code 7 and code 15 in
// the table.
ImageButtonEntry buttonAction(const ButtonAssignment& assignment, const ProfileMacro& macro) {
    const ActionBytes action =
        assignment.function < kButtonFunctionCount ? kFixedActions[assignment.function] : ActionBytes{0xFF, 0x00};
    ImageButtonEntry entry{action.actionClass, action.value, 0, 0};
    if (assignment.function == static_cast<std::uint8_t>(ButtonFunction::SingleKey)) {
        // The table value is replaced by the low byte of the HID usage for the virtual key held in
        // parameter.
        entry.value =
            static_cast<std::uint8_t>(keys::virtualKeyToUsage(static_cast<std::uint16_t>(assignment.parameter)) & 0xFF);
    } else if (isMacroButton(assignment)) {
        // Example: a press of A followed by a release of A gives kMacroWithRelease (0x01); presses
        // only, or no events at all, give kMacroPressOnly (0xFE).
        const bool holdsRelease =
            std::any_of(macro.events.begin(), macro.events.end(), [](const MacroEvent& e) { return e.up == 1; });
        entry.value = holdsRelease ? kMacroWithRelease : kMacroPressOnly;
    }
    return entry;
}

// Picks the same macros the builder lays out: only macro buttons count, and a copy whose id does
// not match adds zero. This keeps the limit check in line with what is written.
std::size_t countImageMacroEvents(const Profile& profile) {
    std::size_t total = 0;
    for (std::size_t n = 0; n < kButtonCount; ++n) {
        if (isMacroButton(profile.buttons[n])) total += effectiveMacro(profile, n).events.size();
    }
    return total;
}

std::array<std::uint8_t, kNameField> imageNameField(std::u16string_view name) {
    std::array<std::uint8_t, kNameField> field{};
    const std::string bytes = io::toWindows1252(name);
    // Stop at an embedded zero: the mouse reads the name up to its first zero anyway.
    for (std::size_t i = 0; i < bytes.size() && i < kNameField - 1 && bytes[i] != '\0'; ++i) {
        field[i] = static_cast<std::uint8_t>(bytes[i]);
    }
    return field;
}

std::optional<ProfileImage> buildProfileImage(const Profile& p) {
    // Rejected before anything is written. At 164 events or fewer, the static_assert in the layout
    // guarantees room for the events and nine terminators.
    if (countImageMacroEvents(p) > kMaxMacroEvents) return std::nullopt;

    ProfileImage image{};
    image[kIndex] = p.index;
    const auto nameField = imageNameField(p.name);
    std::copy(nameField.begin(), nameField.end(), image.begin() + kName);
    // Only 16 bits are written here; the other two bytes of the 32-bit field stay zero from the
    // zero-filled image.
    io::put16(image, kImageSize, static_cast<std::uint16_t>(kProfileImageSize));
    image[kPollingInterval] = static_cast<std::uint8_t>(p.pollingInterval & 0xFF);
    image[kEnabled] = static_cast<std::uint8_t>(p.enabled & 0xFF);

    const auto effect = static_cast<std::uint8_t>(p.lightingEffect & 0xFF);
    // Every slot gets the effect byte, but its colour only when its zone bit is set in the mask.
    // Example: mask 0b0101 sets bits 0 and 2, so slot 0 takes colors[0] and slots 3 to 5 take
    // colors[2]. Slots 1 (bit 3) and 2 (bit 1) stay 0, 0, 0.
    for (std::size_t slot = 0; slot < kLightingSlots.size(); ++slot) {
        const int bit = kLightingSlotZoneBits[slot];
        const std::size_t at = kLightingSlots[slot];
        if ((p.lightingZoneMask & (1 << bit)) != 0) {
            io::put24(image, at, p.colors[static_cast<std::size_t>(bit)]); // 0x00BBGGRR: red, green, blue
        }
        image[at + 3] = effect;
    }

    // The same separate byte goes before each of the three steps.
    const auto separate = static_cast<std::uint8_t>(p.xySeparate & 0xFF);
    image[kDpiHeader] = p.dpiHeaderByte;
    image[kStep1Separate] = separate;
    putStep(image, kStep1, p.dpiStages[0]);
    image[kStep2Separate] = separate;
    putStep(image, kStep2, p.dpiStages[1]);
    image[kLiftOffDistance] = std::min(p.liftOffDistance, kMaxLiftOffDistance);
    io::put16(image, kAngleSnap, p.angleSnap);
    image[kStep3Separate] = separate;
    putStep(image, kStep3, p.dpiStages[2]);
    // Written as kDpiStageCount whatever the stages hold.
    image[kStepCount] = static_cast<std::uint8_t>(kDpiStageCount);
    image[kDefinedMode] = static_cast<std::uint8_t>(p.definedMode & 0xFF);
    // decodeProfileImage reads this byte back as signed.
    image[kDefinedModeValue] = static_cast<std::uint8_t>(p.definedModeValue);

    // Example: the first macro button with 3 events gets offset 0x320. Its events sit at 0x320,
    // 0x327 and 0x32E, its terminator at 0x335 to 0x33B, and the next macro starts at 0x33C.
    std::size_t macroOffset = kMacroArea;
    for (std::size_t n = 0; n < kButtonCount; ++n) {
        const ButtonAssignment& assignment = p.buttons[n];
        // Non-macro buttons pass the empty macro; buttonAction looks at the macro only for macro
        // buttons.
        const ProfileMacro& macro = isMacroButton(assignment) ? effectiveMacro(p, n) : emptyMacro();
        ImageButtonEntry entry = buttonAction(assignment, macro);
        if (isMacroButton(assignment)) {
            entry.macroOffset = static_cast<std::uint16_t>(macroOffset);
            entry.macroCount = static_cast<std::uint16_t>(macro.events.size());
            for (const MacroEvent& event : macro.events) {
                putImageMacroEvent(field<kMacroEventSize>(image, macroOffset),
                                   {event.type, keys::virtualKeyToUsage(static_cast<std::uint16_t>(event.code)),
                                    event.up, static_cast<std::uint32_t>(event.delay)});
                macroOffset += kMacroEventSize;
            }
            // The terminator bytes are zero because the image starts zero-filled. A macro button
            // with no events still gets its offset, a count of 0 and a terminator.
            macroOffset += kMacroTerminatorSize; // seven zero bytes end each macro
        }
        // For buttons 7 and 8 the same entry is written at both places.
        for (std::size_t at : entryPlaces(n)) putButtonEntry(field<kButtonEntrySize>(image, at), entry);
    }
    return image;
}

DecodedProfileImage decodeProfileImage(const ProfileImage& image) {
    auto readEntry = [&](std::size_t at) { return readButtonEntry(field<kButtonEntrySize>(image, at)); };
    DecodedProfileImage d;
    d.index = image[kIndex];
    // Stops at the first zero or after 16 bytes; the bytes stay Windows-1252.
    for (std::size_t i = 0; i < kNameField && image[kName + i] != 0; ++i) d.name += static_cast<char>(image[kName + i]);
    d.imageSize = io::get32(image, kImageSize);
    d.pollingInterval = image[kPollingInterval];
    d.enabled = image[kEnabled];
    for (std::size_t slot = 0; slot < kLightingSlots.size(); ++slot) {
        const std::size_t at = kLightingSlots[slot];
        // Raw bytes of each slot, whatever the zone mask was.
        d.lighting[slot] = {image[at], image[at + 1], image[at + 2], image[at + 3]};
    }
    d.dpiHeaderByte = image[kDpiHeader];
    d.xySeparate = {image[kStep1Separate], image[kStep2Separate], image[kStep3Separate]};
    const std::array<std::size_t, kDpiStageCount> steps{kStep1, kStep2, kStep3};
    for (std::size_t i = 0; i < kDpiStageCount; ++i)
        d.dpiStages[i] = {io::get16(image, steps[i]), io::get16(image, steps[i] + 2)};
    d.liftOffDistance = image[kLiftOffDistance];
    d.angleSnap = io::get16(image, kAngleSnap);
    d.stepCount = image[kStepCount];
    d.definedMode = image[kDefinedMode];
    d.definedModeValue = static_cast<std::int8_t>(image[kDefinedModeValue]);
    // Buttons 7 and 8 are read from their first places; the second places go to repeatedButtons,
    // so the two can be compared.
    for (std::size_t n = 0; n < kButtonEntries.size(); ++n) d.buttons[n] = readEntry(kButtonEntries[n]);
    d.buttons[7] = readEntry(kButton7Entries[0]);
    d.buttons[8] = readEntry(kButton8Entries[0]);
    d.repeatedButtons = {readEntry(kButton7Entries[1]), readEntry(kButton8Entries[1])};
    for (std::size_t n = 0; n < kButtonCount; ++n) {
        const ImageButtonEntry& entry = d.buttons[n];
        // Only class 0x03 entries carry macro events; the value byte is not checked.
        if (entry.actionClass != 0x03) continue;
        // Computed in size_t, so offset + count × 7 cannot wrap at 16 bits. Example: offset 0x7F0
        // with count 3 ends at 0x805, past 0x800, and the entry yields no events. An offset below
        // kMacroArea yields none either.
        const std::size_t end = std::size_t{entry.macroOffset} + std::size_t{entry.macroCount} * kMacroEventSize;
        if (entry.macroOffset < kMacroArea || end > kProfileImageSize) continue;
        for (std::size_t at = entry.macroOffset; at < end; at += kMacroEventSize) {
            d.macros[n].push_back(readImageMacroEvent(field<kMacroEventSize>(image, at)));
        }
    }
    return d;
}

} // namespace tira::profiles
