#pragma once
// Windows virtual-key codes to the names the program shows and to the
// USB HID keyboard usage IDs (usage page 0x07) the mouse firmware expects.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tira::keys {

namespace keys_detail {

struct NamedKey {
    std::uint16_t code;
    std::u16string_view name;
};

// Keys with a name of their own; digits, letters and F-keys are ranges below.
// "UP ARROW " and "Volume Up " really do end with a blank: the pages show them that way.
inline constexpr auto kNamedKeys = std::to_array<NamedKey>({
    {1, u"Left Button"},
    {2, u"Right Button"},
    {4, u"Middle Button"},
    {8, u"BACK"},
    {9, u"TAB"},
    {12, u"CLEAR"},
    {13, u"ENTER"},
    {19, u"PAUSE"},
    {20, u"CAPS LOCK"},
    {27, u"ESC"},
    {32, u"SPACE"},
    {33, u"PAGE UP"},
    {34, u"PAGE DOWN"},
    {35, u"END"},
    {36, u"HOME"},
    {37, u"LEFT ARROW"},
    {38, u"UP ARROW "},
    {39, u"RIGHT ARROW"},
    {40, u"DOWN ARROW"},
    {41, u"SELECT"},
    {42, u"PRINT"},
    {43, u"EXECUTE"},
    {44, u"PRINT SCREEN"},
    {45, u"INS"},
    {46, u"DEL"},
    {47, u"HELP"},
    {91, u"Left Window"},
    {92, u"Right Window"},
    {93, u"Application"},
    {106, u"*"},
    {107, u"+"},
    {109, u"-"},
    {110, u"."},
    {111, u"/"},
    {144, u"NUM LOCK"},
    {145, u"SCROLL LOCK"},
    {160, u"Left SHIFT"},
    {161, u"Right SHIFT"},
    {162, u"Left CONTROL"},
    {163, u"Right CONTROL"},
    {164, u"Left ALT"},
    {165, u"Right ALT"},
    // The browser-back key gets the name its forward twin has.
    {166, u"Browser Back"},
    {167, u"Browser Forward"},
    {168, u"Browser Refresh"},
    {174, u"Volume Down"},
    {175, u"Volume Up "},
    {186, u";"},
    {187, u"+"},
    {188, u","},
    {189, u"-"},
    {190, u"."},
    {191, u"/"},
    {192, u"`"},
    {219, u"["},
    {220, u"\\"},
    {221, u"]"},
    {222, u"'"},
    {255, u"Fn"},
});

inline constexpr std::array<std::u16string_view, 10> kDigits{u"0", u"1", u"2", u"3", u"4",
                                                             u"5", u"6", u"7", u"8", u"9"};
inline constexpr std::array<std::u16string_view, 26> kLetters{u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I",
                                                              u"J", u"K", u"L", u"M", u"N", u"O", u"P", u"Q", u"R",
                                                              u"S", u"T", u"U", u"V", u"W", u"X", u"Y", u"Z"};
inline constexpr std::array<std::u16string_view, 24> kFunctionKeys{
    u"F1",  u"F2",  u"F3",  u"F4",  u"F5",  u"F6",  u"F7",  u"F8",  u"F9",  u"F10", u"F11", u"F12",
    u"F13", u"F14", u"F15", u"F16", u"F17", u"F18", u"F19", u"F20", u"F21", u"F22", u"F23", u"F24"};

struct UsageKey {
    std::uint16_t code;
    std::uint16_t usage;
};

// Keys whose usage is not part of a run handled in virtualKeyToUsage. 226 is the ISO
// key beside the left Shift ("<>|" on European keyboards): passed on unchanged, its
// code would reach the mouse as 0xE2, the left Alt key.
inline constexpr auto kUsageKeys = std::to_array<UsageKey>({
    {13, 0x28},  {27, 0x29},  {8, 0x2A},   {9, 0x2B},   {32, 0x2C},  {189, 0x2D}, {187, 0x2E}, {219, 0x2F}, {221, 0x30},
    {220, 0x31}, {186, 0x33}, {222, 0x34}, {192, 0x35}, {188, 0x36}, {190, 0x37}, {191, 0x38}, {20, 0x39},  {44, 0x46},
    {145, 0x47}, {19, 0x48},  {3, 0x48},   {45, 0x49},  {36, 0x4A},  {33, 0x4B},  {46, 0x4C},  {35, 0x4D},  {34, 0x4E},
    {39, 0x4F},  {37, 0x50},  {40, 0x51},  {38, 0x52},  {144, 0x53}, {111, 0x54}, {106, 0x55}, {109, 0x56}, {107, 0x57},
    {96, 0x62},  {110, 0x63}, {93, 0x65},  {175, 0x80}, {174, 0x81}, {162, 0xE0}, {160, 0xE1}, {164, 0xE2}, {91, 0xE3},
    {163, 0xE4}, {161, 0xE5}, {165, 0xE6}, {92, 0xE7},  {226, 0x64},
});

} // namespace keys_detail

// The name shown for a virtual-key code; empty when the code has no name.
constexpr std::u16string_view getKeyName(int code) {
    using namespace keys_detail;
    if (code >= 48 && code <= 57) return kDigits[static_cast<std::size_t>(code - 48)];
    if (code >= 96 && code <= 105) return kDigits[static_cast<std::size_t>(code - 96)];
    if (code >= 65 && code <= 90) return kLetters[static_cast<std::size_t>(code - 65)];
    if (code >= 112 && code <= 135) return kFunctionKeys[static_cast<std::size_t>(code - 112)];
    for (const NamedKey& key : kNamedKeys) {
        if (key.code == code) return key.name;
    }
    return {};
}

// The HID keyboard usage for a virtual-key code; codes without one pass unchanged.
constexpr std::uint16_t virtualKeyToUsage(std::uint16_t code) {
    using namespace keys_detail;
    if (code >= 65 && code <= 90) return static_cast<std::uint16_t>(0x04 + (code - 65));
    if (code >= 49 && code <= 57) return static_cast<std::uint16_t>(0x1E + (code - 49));
    if (code == 48) return 0x27;
    if (code >= 112 && code <= 123) return static_cast<std::uint16_t>(0x3A + (code - 112));
    if (code >= 97 && code <= 105) return static_cast<std::uint16_t>(0x59 + (code - 97));
    for (const UsageKey& key : kUsageKeys) {
        if (key.code == code) return key.usage;
    }
    return code;
}

} // namespace tira::keys
