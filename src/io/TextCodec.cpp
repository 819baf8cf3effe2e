/*
 * Converts text between UTF-16, UTF-8 and Windows-1252, and shapes text for file names and for
 * display. Conversions walk code points: UTF-16 input goes through forEachCodePoint, UTF-8 input
 * through decodeUtf8, and UTF-8 output through appendUtf8. Malformed input never stops a
 * conversion: lone surrogates and bad UTF-8 become U+FFFD, except in printable, which escapes the
 * raw bytes instead. The hex helpers at the end stand apart from all of this.
 */
#include "io/TextCodec.h"

#include <array>
#include <cstdint>

namespace tira::io {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Calls `emit` with each code point of UTF-16 text; lone surrogates as U+FFFD.
template <typename Emit>
void forEachCodePoint(std::u16string_view text, Emit emit) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // Each unit gives 10 bits above 0x10000. Example: D83D DE00 gives 0x10000 + (0x3D <<
            // 10) + 0x200 = 0x1F600.
            emit(0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00));
            ++i;
        } else if (isHighSurrogate(unit) || isLowSurrogate(unit)) {
            emit(kReplacement);
        } else {
            emit(unit);
        }
    }
}

// The character whose UTF-8 sequence starts at text[i], with the sequence's length;
// length 0 for a byte that starts no whole, shortest-form sequence of a character
// (no surrogates, at most U+10FFFF).
char32_t decodeUtf8(std::string_view text, std::size_t i, std::size_t& length) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    std::size_t size = 0;
    char32_t c = 0;
    // The lead byte fixes the length and its payload bits. A continuation byte, or a byte from
    // 0xF8 up, leaves size at 0 and so fails.
    if (lead < 0x80) {
        size = 1;
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        size = 2;
        c = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        size = 3;
        c = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        size = 4;
        c = lead & 0x07u;
    }
    // A sequence cut short by the end of the text fails before any byte past the end is read.
    bool valid = size != 0 && i + size <= text.size();
    for (std::size_t k = 1; valid && k < size; ++k) {
        const auto next = static_cast<std::uint8_t>(text[i + k]);
        // The loop stops at the first byte that is not a continuation byte; whatever c holds by
        // then is discarded.
        valid = (next & 0xC0) == 0x80;
        c = (c << 6) | (next & 0x3Fu);
    }
    // These are the smallest code points each length may encode; anything below is an overlong
    // form. Example: C0 80 decodes to 0, which is below 0x80, and is refused.
    static constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    if (valid && (c < smallest[size] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) valid = false;
    // A length of 0 tells callers to skip a single byte only, so a valid sequence right after can
    // still be decoded.
    length = valid ? size : 0;
    return valid ? c : kReplacement;
}

// Characters that act on a terminal or reorder the text around them.
bool unsafeToShow(char32_t c) {
    // The first test covers the C0 controls, DEL and the C1 controls; the second covers the
    // bidirectional marks, embeddings, overrides and isolates.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) return true;
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// This is the number of bytes appendUtf8 writes for c; safeFileStem uses it to test whether a
// character fits before appending it.
std::size_t utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

// Expects a code point of at most U+10FFFF that is not a surrogate; forEachCodePoint only gives
// such values.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

struct CodePageEntry {
    char16_t unicode;
    std::uint8_t byte;
};

// The characters Windows-1252 keeps at 0x80..0x9F. The five unassigned bytes map
// to the C1 controls of the same value, as Windows converts them.
constexpr std::array<CodePageEntry, 32> kWindows1252High{{
    {0x20AC, 0x80}, {0x0081, 0x81}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
    {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C}, {0x008D, 0x8D},
    {0x017D, 0x8E}, {0x008F, 0x8F}, {0x0090, 0x90}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94},
    {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
    {0x0153, 0x9C}, {0x009D, 0x9D}, {0x017E, 0x9E}, {0x0178, 0x9F},
}};

bool forbiddenInFileName(char32_t c) {
    // Controls are refused along with the characters Windows does not take in names.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return true;
    switch (c) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|': return true;
    default: return false;
    }
}

bool isReservedDeviceName(const std::string& stem) {
    // Windows refuses these as file names whatever the extension.
    std::string upper;
    // Upper-cases ASCII letters only, which is all these device names need.
    for (char c : stem) upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    static constexpr std::array<std::string_view, 4> plain{"CON", "PRN", "AUX", "NUL"};
    for (std::string_view name : plain) {
        if (upper == name) return true;
    }
    // This catches COM1 to COM9 and LPT1 to LPT9; COM0 and longer names such as COM10 pass.
    if (upper.size() == 4 && (upper.starts_with("COM") || upper.starts_with("LPT")) && upper[3] >= '1' &&
        upper[3] <= '9') {
        return true;
    }
    return false;
}

} // namespace

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    // The reserve assumes at least one byte per unit; longer output simply grows the string.
    out.reserve(text.size());
    forEachCodePoint(text, [&](char32_t c) { appendUtf8(out, c); });
    return out;
}

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 0;
        const char32_t c = decodeUtf8(text, i, length);
        if (length == 0) {
            // Each bad byte becomes one U+FFFD, and decoding resumes at the next byte. Example:
            // "\xE2\x82A" gives U+FFFD, U+FFFD, 'A'.
            out += static_cast<char16_t>(kReplacement);
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            // Splits the code point into a surrogate pair, the reverse of forEachCodePoint.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += length;
    }
    return out;
}

std::u16string fromWindows1252(std::string_view bytes) {
    std::u16string out;
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        // A byte that matches no table entry keeps its own value as the code point; every byte is
        // checked against all 32 entries.
        char16_t unit = byte;
        for (const CodePageEntry& entry : kWindows1252High) {
            if (entry.byte == byte) unit = entry.unicode;
        }
        out += unit;
    }
    return out;
}

std::string toWindows1252(std::u16string_view text) {
    std::string out;
    forEachCodePoint(text, [&](char32_t c) {
        // ASCII and 0xA0 to 0xFF map to the same byte, other characters are looked up in the
        // table, and anything else becomes '?'. Lone surrogates arrive as U+FFFD and so also
        // become '?'.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out += static_cast<char>(static_cast<std::uint8_t>(c));
            return;
        }
        for (const CodePageEntry& entry : kWindows1252High) {
            if (entry.unicode == c) {
                out += static_cast<char>(entry.byte);
                return;
            }
        }
        out += '?';
    });
    return out;
}

std::string safeFileStem(std::u16string_view name) {
    std::string stem;
    bool full = false; // once a character does not fit, the rest of the name is dropped
    forEachCodePoint(name, [&](char32_t c) {
        const char32_t safe = forbiddenInFileName(c) ? U'_' : c;
        // The length is tested before appending, so a multi-byte character is never split. full
        // stays set, so a shorter character that comes later cannot fill the gap.
        full = full || stem.size() + utf8Length(safe) > kMaxFileStemBytes;
        if (!full) appendUtf8(stem, safe);
    });
    while (!stem.empty() && (stem.back() == '.' || stem.back() == ' ')) stem.pop_back();
    if (!stem.empty() && stem.front() == '.') stem.front() = '_'; // no hidden files, no ".."
    // Example: a name of only dots and spaces, or an empty one, ends as "_".
    if (stem.empty()) stem.push_back('_');
    // Tested last, on the finished stem. Example: "con" becomes "con_".
    if (isReservedDeviceName(stem)) stem += '_';
    return stem;
}

std::string foldCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only ASCII letters change; every byte of a multi-byte UTF-8 sequence is 0x80 or above
        // and stays as it is.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string printable(std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    auto escape = [&out](char byte) {
        const auto value = static_cast<std::uint8_t>(byte);
        out += "\\x";
        out += kDigits[value >> 4];
        out += kDigits[value & 0x0F];
    };
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t length = 0;
        const char32_t c = decodeUtf8(text, i, length);
        if (length == 0) {
            escape(text[i]);
            ++i;
            continue;
        }
        if (unsafeToShow(c)) {
            // An unsafe character is escaped byte by byte. Example: U+200E becomes \xe2\x80\x8e.
            for (std::size_t k = 0; k < length; ++k) escape(text[i + k]);
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

std::string toHex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

bool fromHex(std::string_view text, std::span<std::uint8_t> out) {
    // Exactly two digits are needed per byte. Both cases of digit are accepted, while toHex writes
    // lowercase; a bad digit returns false after earlier bytes of out are already written.
    if (text.size() != out.size() * 2) return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int high = nibble(text[2 * i]);
        const int low = nibble(text[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        out[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return true;
}

} // namespace tira::io
