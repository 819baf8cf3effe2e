#pragma once
// The keys a Linux desktop reports, as Windows virtual-key codes (the codes the
// profiles and macros keep).
//
// A Linux key arrives with its evdev code (linux/input-event-codes.h; X11 and Wayland
// hand it on as the xkb keycode, the evdev code plus 8) and the keysym the desktop's
// keyboard layout made of it. The code tells where the key sits, the keysym what it
// types. The translation goes by position: the mouse sends HID keyboard usages, which
// name positions too, and the desktop reads them through its own layout exactly as it
// reads the keyboard. So the key at the US "Y" position becomes 'Y' (89) and usage 0x1C
// whatever it is labelled, and on a German desktop the mouse button then types "z", as
// the key does. Only when no position is known (a platform that gives none) does the
// keysym decide, and then as the US layout would place it.
//
// Keys without a Windows counterpart, and keys whose Windows code depends on the layout
// (the Japanese and Brazilian extra keys), translate to 0: no key.

#include <array>
#include <cstdint>

namespace tira::keys {

// The xkb keycode of a key is its evdev code plus this.
inline constexpr std::uint32_t kXkbKeycodeOffset = 8;

// The evdev codes the translation names (linux/input-event-codes.h).
namespace evdev {
enum : std::uint16_t {
    kEsc = 1,
    k1 = 2, // 2 .. 10: the digit row 1 .. 9
    k0 = 11,
    kMinus = 12,
    kEqual = 13,
    kBackspace = 14,
    kTab = 15,
    kQ = 16,
    kW = 17,
    kE = 18,
    kR = 19,
    kT = 20,
    kY = 21,
    kU = 22,
    kI = 23,
    kO = 24,
    kP = 25,
    kLeftBrace = 26,
    kRightBrace = 27,
    kEnter = 28,
    kLeftCtrl = 29,
    kA = 30,
    kS = 31,
    kD = 32,
    kF = 33,
    kG = 34,
    kH = 35,
    kJ = 36,
    kK = 37,
    kL = 38,
    kSemicolon = 39,
    kApostrophe = 40,
    kGrave = 41,
    kLeftShift = 42,
    kBackslash = 43, // also the ISO key beside Enter (usage 0x32), which Linux does not tell apart
    kZ = 44,
    kX = 45,
    kC = 46,
    kV = 47,
    kB = 48,
    kN = 49,
    kM = 50,
    kComma = 51,
    kDot = 52,
    kSlash = 53,
    kRightShift = 54,
    kKpAsterisk = 55,
    kLeftAlt = 56,
    kSpace = 57,
    kCapsLock = 58,
    kF1 = 59, // 59 .. 68: F1 .. F10
    kNumLock = 69,
    kScrollLock = 70,
    kKp7 = 71,
    kKp8 = 72,
    kKp9 = 73,
    kKpMinus = 74,
    kKp4 = 75,
    kKp5 = 76,
    kKp6 = 77,
    kKpPlus = 78,
    kKp1 = 79,
    kKp2 = 80,
    kKp3 = 81,
    kKp0 = 82,
    kKpDot = 83,
    k102nd = 86, // the ISO key beside the left Shift
    kF11 = 87,
    kF12 = 88,
    kRo = 89,
    kKpEnter = 96,
    kRightCtrl = 97,
    kKpSlash = 98,
    kSysRq = 99, // Print Screen
    kRightAlt = 100,
    kHome = 102,
    kUp = 103,
    kPageUp = 104,
    kLeft = 105,
    kRight = 106,
    kEnd = 107,
    kDown = 108,
    kPageDown = 109,
    kInsert = 110,
    kDelete = 111,
    kMute = 113,
    kVolumeDown = 114,
    kVolumeUp = 115,
    kPower = 116,
    kPause = 119,
    kHangeul = 122,
    kYen = 124,
    kLeftMeta = 125,
    kRightMeta = 126,
    kCompose = 127, // the PC keyboard's menu key
    kStop = 128,
    kMenu = 139,
    kCalc = 140,
    kMail = 155,
    kBookmarks = 156,
    kComputer = 157,
    kBack = 158,
    kForward = 159,
    kNextSong = 163,
    kPlayPause = 164,
    kPreviousSong = 165,
    kStopCd = 166,
    kConfig = 171, // the media player key of most keyboards
    kHomePage = 172,
    kRefresh = 173,
    kF13 = 183, // 183 .. 194: F13 .. F24
    kPlayCd = 200,
    kPauseCd = 201,
    kSearch = 217,
    kMedia = 226,
    kFavorites = 364,
};
} // namespace evdev

// The keysyms the fallback knows beyond the Latin-1 characters (X11's keysymdef.h and
// XF86keysym.h; Wayland uses the same numbers).
namespace keysym {
enum : std::uint32_t {
    kIsoLevel3Shift = 0xFE03, // AltGr
    kIsoLeftTab = 0xFE20,
    kBackSpace = 0xFF08,
    kTab = 0xFF09,
    kReturn = 0xFF0D,
    kPause = 0xFF13,
    kScrollLock = 0xFF14,
    kSysReq = 0xFF15,
    kEscape = 0xFF1B,
    kHome = 0xFF50,
    kLeft = 0xFF51,
    kUp = 0xFF52,
    kRight = 0xFF53,
    kDown = 0xFF54,
    kPrior = 0xFF55,
    kNext = 0xFF56,
    kEnd = 0xFF57,
    kPrint = 0xFF61,
    kInsert = 0xFF63,
    kMenu = 0xFF67,
    kBreak = 0xFF6B,
    kNumLock = 0xFF7F,
    kKpEnter = 0xFF8D,
    kKpHome = 0xFF95,
    kKpLeft = 0xFF96,
    kKpUp = 0xFF97,
    kKpRight = 0xFF98,
    kKpDown = 0xFF99,
    kKpPrior = 0xFF9A,
    kKpNext = 0xFF9B,
    kKpEnd = 0xFF9C,
    kKpBegin = 0xFF9D,
    kKpInsert = 0xFF9E,
    kKpDelete = 0xFF9F,
    kKpMultiply = 0xFFAA,
    kKpAdd = 0xFFAB,
    kKpSubtract = 0xFFAD,
    kKpDecimal = 0xFFAE,
    kKpDivide = 0xFFAF,
    kKp0 = 0xFFB0, // 0xFFB0 .. 0xFFB9: keypad 0 .. 9
    kF1 = 0xFFBE,  // 0xFFBE .. 0xFFD5: F1 .. F24
    kShiftL = 0xFFE1,
    kShiftR = 0xFFE2,
    kControlL = 0xFFE3,
    kControlR = 0xFFE4,
    kCapsLock = 0xFFE5,
    kAltL = 0xFFE9,
    kAltR = 0xFFEA,
    kSuperL = 0xFFEB,
    kSuperR = 0xFFEC,
    kDelete = 0xFFFF,
    kAudioLowerVolume = 0x1008FF11,
    kAudioMute = 0x1008FF12,
    kAudioRaiseVolume = 0x1008FF13,
    kAudioPlay = 0x1008FF14,
    kAudioStop = 0x1008FF15,
    kAudioPrev = 0x1008FF16,
    kAudioNext = 0x1008FF17,
    kHomePage = 0x1008FF18,
    kMail = 0x1008FF19,
    kSearch = 0x1008FF1B,
    kCalculator = 0x1008FF1D,
    kBack = 0x1008FF26,
    kForward = 0x1008FF27,
    kStop = 0x1008FF28,
    kRefresh = 0x1008FF29,
    kFavorites = 0x1008FF30,
    kAudioPause = 0x1008FF31,
    kAudioMedia = 0x1008FF32,
    kMyComputer = 0x1008FF33,
};
} // namespace keysym

namespace linux_keys_detail {

struct EvdevKey {
    std::uint16_t evdev;
    std::uint16_t virtualKey;
};

// Keys outside the runs handled in evdevToVirtualKey. Where two positions give the
// same code, the first row is the one the code goes back to.
inline constexpr auto kEvdevKeys = std::to_array<EvdevKey>({
    {evdev::kEsc, 27},
    {evdev::k0, 48},
    {evdev::kMinus, 189},
    {evdev::kEqual, 187},
    {evdev::kBackspace, 8},
    {evdev::kTab, 9},
    {evdev::kQ, 'Q'},
    {evdev::kW, 'W'},
    {evdev::kE, 'E'},
    {evdev::kR, 'R'},
    {evdev::kT, 'T'},
    {evdev::kY, 'Y'},
    {evdev::kU, 'U'},
    {evdev::kI, 'I'},
    {evdev::kO, 'O'},
    {evdev::kP, 'P'},
    {evdev::kLeftBrace, 219},
    {evdev::kRightBrace, 221},
    {evdev::kEnter, 13},
    {evdev::kLeftCtrl, 162},
    {evdev::kA, 'A'},
    {evdev::kS, 'S'},
    {evdev::kD, 'D'},
    {evdev::kF, 'F'},
    {evdev::kG, 'G'},
    {evdev::kH, 'H'},
    {evdev::kJ, 'J'},
    {evdev::kK, 'K'},
    {evdev::kL, 'L'},
    {evdev::kSemicolon, 186},
    {evdev::kApostrophe, 222},
    {evdev::kGrave, 192},
    {evdev::kLeftShift, 160},
    {evdev::kBackslash, 220},
    {evdev::kZ, 'Z'},
    {evdev::kX, 'X'},
    {evdev::kC, 'C'},
    {evdev::kV, 'V'},
    {evdev::kB, 'B'},
    {evdev::kN, 'N'},
    {evdev::kM, 'M'},
    {evdev::kComma, 188},
    {evdev::kDot, 190},
    {evdev::kSlash, 191},
    {evdev::kRightShift, 161},
    {evdev::kKpAsterisk, 106},
    {evdev::kLeftAlt, 164},
    {evdev::kSpace, 32},
    {evdev::kCapsLock, 20},
    {evdev::kNumLock, 144},
    {evdev::kScrollLock, 145},
    // The keypad keeps its own codes whatever Num Lock says: the mouse sends the keypad
    // key and the desktop's Num Lock decides what it does, as for the keyboard.
    {evdev::kKp7, 103},
    {evdev::kKp8, 104},
    {evdev::kKp9, 105},
    {evdev::kKpMinus, 109},
    {evdev::kKp4, 100},
    {evdev::kKp5, 101},
    {evdev::kKp6, 102},
    {evdev::kKpPlus, 107},
    {evdev::kKp1, 97},
    {evdev::kKp2, 98},
    {evdev::kKp3, 99},
    {evdev::kKp0, 96},
    {evdev::kKpDot, 110},
    {evdev::k102nd, 226},
    {evdev::kF11, 122},
    {evdev::kF12, 123},
    {evdev::kRightCtrl, 163},
    {evdev::kKpSlash, 111},
    {evdev::kSysRq, 44},
    {evdev::kRightAlt, 165},
    {evdev::kHome, 36},
    {evdev::kUp, 38},
    {evdev::kPageUp, 33},
    {evdev::kLeft, 37},
    {evdev::kRight, 39},
    {evdev::kEnd, 35},
    {evdev::kDown, 40},
    {evdev::kPageDown, 34},
    {evdev::kInsert, 45},
    {evdev::kDelete, 46},
    {evdev::kMute, 173},
    {evdev::kVolumeDown, 174},
    {evdev::kVolumeUp, 175},
    {evdev::kPause, 19},
    {evdev::kLeftMeta, 91},
    {evdev::kRightMeta, 92},
    {evdev::kCompose, 93},
    {evdev::kStop, 169},
    {evdev::kCalc, 183},
    {evdev::kMail, 180},
    {evdev::kBookmarks, 171},
    {evdev::kComputer, 182},
    {evdev::kBack, 166},
    {evdev::kForward, 167},
    {evdev::kNextSong, 176},
    {evdev::kPlayPause, 179},
    {evdev::kPreviousSong, 177},
    {evdev::kStopCd, 178},
    {evdev::kConfig, 181},
    {evdev::kHomePage, 172},
    {evdev::kRefresh, 168},
    {evdev::kSearch, 170},
    // Second positions of a code (Windows does not tell them apart either).
    {evdev::kKpEnter, 13},
    {evdev::kMenu, 93},
    {evdev::kPlayCd, 179},
    {evdev::kPauseCd, 179},
    {evdev::kMedia, 181},
    {evdev::kFavorites, 171},
});

struct KeysymKey {
    std::uint32_t keysym;
    std::uint16_t virtualKey;
};

// Keysyms outside the runs handled in keysymToVirtualKey: what a key does, not where it is.
inline constexpr auto kKeysymKeys = std::to_array<KeysymKey>({
    {keysym::kIsoLevel3Shift, 165},
    {keysym::kIsoLeftTab, 9},
    {keysym::kBackSpace, 8},
    {keysym::kTab, 9},
    {keysym::kReturn, 13},
    {keysym::kPause, 19},
    {keysym::kScrollLock, 145},
    {keysym::kSysReq, 44},
    {keysym::kEscape, 27},
    {keysym::kHome, 36},
    {keysym::kLeft, 37},
    {keysym::kUp, 38},
    {keysym::kRight, 39},
    {keysym::kDown, 40},
    {keysym::kPrior, 33},
    {keysym::kNext, 34},
    {keysym::kEnd, 35},
    {keysym::kPrint, 44},
    {keysym::kInsert, 45},
    {keysym::kMenu, 93},
    {keysym::kBreak, 19},
    {keysym::kNumLock, 144},
    {keysym::kKpEnter, 13},
    {keysym::kKpHome, 103},
    {keysym::kKpLeft, 100},
    {keysym::kKpUp, 104},
    {keysym::kKpRight, 102},
    {keysym::kKpDown, 98},
    {keysym::kKpPrior, 105},
    {keysym::kKpNext, 99},
    {keysym::kKpEnd, 97},
    {keysym::kKpBegin, 101},
    {keysym::kKpInsert, 96},
    {keysym::kKpDelete, 110},
    {keysym::kKpMultiply, 106},
    {keysym::kKpAdd, 107},
    {keysym::kKpSubtract, 109},
    {keysym::kKpDecimal, 110},
    {keysym::kKpDivide, 111},
    {keysym::kShiftL, 160},
    {keysym::kShiftR, 161},
    {keysym::kControlL, 162},
    {keysym::kControlR, 163},
    {keysym::kCapsLock, 20},
    {keysym::kAltL, 164},
    {keysym::kAltR, 165},
    {keysym::kSuperL, 91},
    {keysym::kSuperR, 92},
    {keysym::kDelete, 46},
    {keysym::kAudioLowerVolume, 174},
    {keysym::kAudioMute, 173},
    {keysym::kAudioRaiseVolume, 175},
    {keysym::kAudioPlay, 179},
    {keysym::kAudioStop, 178},
    {keysym::kAudioPrev, 177},
    {keysym::kAudioNext, 176},
    {keysym::kHomePage, 172},
    {keysym::kMail, 180},
    {keysym::kSearch, 170},
    {keysym::kCalculator, 183},
    {keysym::kBack, 166},
    {keysym::kForward, 167},
    {keysym::kStop, 169},
    {keysym::kRefresh, 168},
    {keysym::kFavorites, 171},
    {keysym::kAudioPause, 179},
    {keysym::kAudioMedia, 181},
    {keysym::kMyComputer, 182},
});

// The US layout's punctuation, both levels of each key.
inline constexpr auto kPunctuation = std::to_array<KeysymKey>({
    {';', 186},  {':', 186}, {'=', 187}, {'+', 187}, {',', 188},  {'<', 188}, {'-', 189}, {'_', 189},
    {'.', 190},  {'>', 190}, {'/', 191}, {'?', 191}, {'`', 192},  {'~', 192}, {'[', 219}, {'{', 219},
    {'\\', 220}, {'|', 220}, {']', 221}, {'}', 221}, {'\'', 222}, {'"', 222},
});

constexpr bool evdevRowsUnique() {
    for (std::size_t i = 0; i < kEvdevKeys.size(); ++i) {
        for (std::size_t j = i + 1; j < kEvdevKeys.size(); ++j) {
            if (kEvdevKeys[i].evdev == kEvdevKeys[j].evdev) return false;
        }
    }
    return true;
}
static_assert(evdevRowsUnique(), "an evdev code has one row");

} // namespace linux_keys_detail

// The virtual-key code of the key at an evdev position; 0 for a key without one.
constexpr std::uint16_t evdevToVirtualKey(std::uint32_t code) {
    using namespace linux_keys_detail;
    if (code >= evdev::k1 && code < evdev::k1 + 9) return static_cast<std::uint16_t>('1' + (code - evdev::k1));
    if (code >= evdev::kF1 && code < evdev::kF1 + 10) return static_cast<std::uint16_t>(112 + (code - evdev::kF1));
    if (code >= evdev::kF13 && code < evdev::kF13 + 12) return static_cast<std::uint16_t>(124 + (code - evdev::kF13));
    for (const EvdevKey& key : kEvdevKeys) {
        if (key.evdev == code) return key.virtualKey;
    }
    return 0;
}

// The evdev position of a virtual-key code (the first of several); 0 when no key of
// the table gives the code.
constexpr std::uint32_t virtualKeyToEvdev(std::uint16_t virtualKey) {
    using namespace linux_keys_detail;
    const auto from = [virtualKey](std::uint32_t firstEvdev, std::uint16_t firstKey) {
        return firstEvdev + static_cast<std::uint32_t>(virtualKey - firstKey);
    };
    if (virtualKey >= '1' && virtualKey <= '9') return from(evdev::k1, '1');
    if (virtualKey >= 112 && virtualKey <= 121) return from(evdev::kF1, 112);
    if (virtualKey >= 124 && virtualKey <= 135) return from(evdev::kF13, 124);
    for (const EvdevKey& key : kEvdevKeys) {
        if (key.virtualKey == virtualKey) return key.evdev;
    }
    return 0;
}

// The virtual-key code of a keysym, as the US layout places it; 0 for none.
constexpr std::uint16_t keysymToVirtualKey(std::uint32_t sym) {
    using namespace linux_keys_detail;
    if (sym == ' ') return 32;
    if (sym >= '0' && sym <= '9') return static_cast<std::uint16_t>(sym);
    if (sym >= 'A' && sym <= 'Z') return static_cast<std::uint16_t>(sym);
    if (sym >= 'a' && sym <= 'z') return static_cast<std::uint16_t>(sym - 'a' + 'A');
    if (sym >= keysym::kKp0 && sym <= keysym::kKp0 + 9) return static_cast<std::uint16_t>(96 + (sym - keysym::kKp0));
    if (sym >= keysym::kF1 && sym < keysym::kF1 + 24) return static_cast<std::uint16_t>(112 + (sym - keysym::kF1));
    for (const KeysymKey& key : kPunctuation) {
        if (key.keysym == sym) return key.virtualKey;
    }
    for (const KeysymKey& key : kKeysymKeys) {
        if (key.keysym == sym) return key.virtualKey;
    }
    return 0;
}

// Whether a keysym stands for a character (Latin-1) rather than a function.
constexpr bool isCharacterKeysym(std::uint32_t sym) { return sym >= 0x20 && sym <= 0xFF; }

// A key as a Linux desktop reports it, to its virtual-key code: by position when the
// evdev code is known (0: none reported). A key the table does not place falls back on
// a function keysym (media keys of odd keyboards); a character keysym decides only when
// no position was reported at all, since the mouse could not type it elsewhere.
constexpr std::uint16_t linuxKeyToVirtualKey(std::uint32_t evdevCode, std::uint32_t sym) {
    if (evdevCode != 0) {
        if (const std::uint16_t byPosition = evdevToVirtualKey(evdevCode); byPosition != 0) return byPosition;
        if (isCharacterKeysym(sym)) return 0;
    }
    return keysymToVirtualKey(sym);
}

} // namespace tira::keys
