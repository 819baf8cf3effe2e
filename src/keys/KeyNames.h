#pragma once
// Windows virtual-key codes to the names the program shows and to the
// USB HID keyboard usage IDs (usage page 0x07) the mouse firmware expects.

#include <array>
#include <cstdint>
#include <string_view>

// Marks the names of the keys that have words for Qt's lupdate; the windows show them
// translated (QCoreApplication::translate("Keys", name)). This layer has no Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x // spelt as Qt spells it, so both may be seen
#endif

namespace tira::keys {

namespace keys_detail {

struct NamedKey {
    std::uint16_t code;
    std::string_view name;
};

// Keys with a name of their own; digits, letters and F-keys are ranges below. Names in
// words are translated where they are shown; symbols, letters, digits and F-keys read
// alike in every language. "UP ARROW " and "Volume Up " really do end with a blank:
// the pages show them that way.
inline constexpr auto kNamedKeys = std::to_array<NamedKey>({
    {1, QT_TRANSLATE_NOOP("Keys", "Left Button")},
    {2, QT_TRANSLATE_NOOP("Keys", "Right Button")},
    {4, QT_TRANSLATE_NOOP("Keys", "Middle Button")},
    {8, QT_TRANSLATE_NOOP("Keys", "BACK")},
    {9, QT_TRANSLATE_NOOP("Keys", "TAB")},
    {12, QT_TRANSLATE_NOOP("Keys", "CLEAR")},
    {13, QT_TRANSLATE_NOOP("Keys", "ENTER")},
    {19, QT_TRANSLATE_NOOP("Keys", "PAUSE")},
    {20, QT_TRANSLATE_NOOP("Keys", "CAPS LOCK")},
    {27, QT_TRANSLATE_NOOP("Keys", "ESC")},
    {32, QT_TRANSLATE_NOOP("Keys", "SPACE")},
    {33, QT_TRANSLATE_NOOP("Keys", "PAGE UP")},
    {34, QT_TRANSLATE_NOOP("Keys", "PAGE DOWN")},
    {35, QT_TRANSLATE_NOOP("Keys", "END")},
    {36, QT_TRANSLATE_NOOP("Keys", "HOME")},
    {37, QT_TRANSLATE_NOOP("Keys", "LEFT ARROW")},
    {38, QT_TRANSLATE_NOOP("Keys", "UP ARROW ")},
    {39, QT_TRANSLATE_NOOP("Keys", "RIGHT ARROW")},
    {40, QT_TRANSLATE_NOOP("Keys", "DOWN ARROW")},
    {41, QT_TRANSLATE_NOOP("Keys", "SELECT")},
    {42, QT_TRANSLATE_NOOP("Keys", "PRINT")},
    {43, QT_TRANSLATE_NOOP("Keys", "EXECUTE")},
    {44, QT_TRANSLATE_NOOP("Keys", "PRINT SCREEN")},
    {45, QT_TRANSLATE_NOOP("Keys", "INS")},
    {46, QT_TRANSLATE_NOOP("Keys", "DEL")},
    {47, QT_TRANSLATE_NOOP("Keys", "HELP")},
    {91, QT_TRANSLATE_NOOP("Keys", "Left Window")},
    {92, QT_TRANSLATE_NOOP("Keys", "Right Window")},
    {93, QT_TRANSLATE_NOOP("Keys", "Application")},
    {106, "*"},
    {107, "+"},
    {109, "-"},
    {110, "."},
    {111, "/"},
    {144, QT_TRANSLATE_NOOP("Keys", "NUM LOCK")},
    {145, QT_TRANSLATE_NOOP("Keys", "SCROLL LOCK")},
    {160, QT_TRANSLATE_NOOP("Keys", "Left SHIFT")},
    {161, QT_TRANSLATE_NOOP("Keys", "Right SHIFT")},
    {162, QT_TRANSLATE_NOOP("Keys", "Left CONTROL")},
    {163, QT_TRANSLATE_NOOP("Keys", "Right CONTROL")},
    {164, QT_TRANSLATE_NOOP("Keys", "Left ALT")},
    {165, QT_TRANSLATE_NOOP("Keys", "Right ALT")},
    // The browser-back key gets the name its forward twin has.
    {166, QT_TRANSLATE_NOOP("Keys", "Browser Back")},
    {167, QT_TRANSLATE_NOOP("Keys", "Browser Forward")},
    {168, QT_TRANSLATE_NOOP("Keys", "Browser Refresh")},
    {174, QT_TRANSLATE_NOOP("Keys", "Volume Down")},
    {175, QT_TRANSLATE_NOOP("Keys", "Volume Up ")},
    {186, ";"},
    {187, "+"},
    {188, ","},
    {189, "-"},
    {190, "."},
    {191, "/"},
    {192, "`"},
    {219, "["},
    {220, "\\"},
    {221, "]"},
    {222, "'"},
    {255, "Fn"},
});

inline constexpr std::array<std::string_view, 10> kDigits{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
inline constexpr std::array<std::string_view, 26> kLetters{"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                                           "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                                           "S", "T", "U", "V", "W", "X", "Y", "Z"};
inline constexpr std::array<std::string_view, 24> kFunctionKeys{"F1",  "F2",  "F3",  "F4",  "F5",  "F6",  "F7",  "F8",
                                                                "F9",  "F10", "F11", "F12", "F13", "F14", "F15", "F16",
                                                                "F17", "F18", "F19", "F20", "F21", "F22", "F23", "F24"};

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

// The English name of a virtual-key code (ASCII, each one a whole string literal, so
// data() ends in a NUL); empty when the code has no name. tiractl prints it as it is,
// the windows show it translated.
constexpr std::string_view getKeyName(int code) {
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
