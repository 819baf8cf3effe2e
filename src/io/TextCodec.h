#pragma once
// Text conversions the core needs: UTF-16 (the model's text) to and from UTF-8,
// the single-byte code page the mouse gets names in, safe file names, and bytes as
// hexadecimal text, and text from files made safe to show.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tira::io {

// Lone surrogates become U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);
// Invalid UTF-8 bytes become U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);

// Windows-1252, the code page of Western Windows installations: ASCII, the Latin-1
// range U+00A0..U+00FF, and the 27 printable characters it keeps at 0x80..0x9F.
// Every other character (one surrogate pair is one character) becomes '?'.
std::string toWindows1252(std::u16string_view text);
// Windows-1252 text back to UTF-16, for showing what the mouse holds; the five bytes
// the code page leaves undefined become the C1 controls of the same value.
std::u16string fromWindows1252(std::string_view bytes);

// A file-name stem for a user-chosen name that is safe to put in a folder: no path
// separators or other characters file names cannot hold on Windows or Linux, no
// control characters, no leading dot, no trailing dot or blank, no reserved device
// name, at most kMaxFileStemBytes bytes of UTF-8, never empty.
inline constexpr std::size_t kMaxFileStemBytes = 120;
std::string safeFileStem(std::u16string_view name);

// ASCII letters folded to lower case; used where names must not differ only in case.
std::string foldCase(std::string_view text);

// Text from files (names, paths, index entries) made safe for a terminal or a log
// that is read in one: control characters (C0, DEL, C1), the bidirectional controls
// that reorder what follows them (U+061C, U+200E, U+200F, U+202A..U+202E,
// U+2066..U+2069) and bytes that are not UTF-8 become \xNN, one per byte, so no
// escape sequence in a file can retitle or clear the terminal or fake a line.
std::string printable(std::string_view text);

// Two lower-case hexadecimal digits per byte, nothing between them.
std::string toHex(std::span<const std::uint8_t> bytes);
// Fills `out` from exactly 2 x out.size() hexadecimal digits (either case); false,
// with `out` in an unspecified state, for any other text.
bool fromHex(std::string_view text, std::span<std::uint8_t> out);

} // namespace tira::io
