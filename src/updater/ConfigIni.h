#pragma once
// Reading values from an ini file (config.ini) the way the Windows
// profile-string service reads them: section and key names match without regard
// to ASCII case, blanks around names and values are dropped, one pair of matching
// quotes around a value is dropped, lines starting with ';' are comments, the
// first matching section and the first matching key in it win, and a missing
// file, section or key reads as the empty text.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tira::updater {

// The updater reads values into buffers of 260 characters, one of them the
// terminating zero: longer values are cut to 259 characters.
inline constexpr std::size_t kIniValueBuffer = 260;

// `file` is the file's bytes: UTF-8 or the ANSI code page, or UTF-16LE with its
// byte-order mark. The value comes back as UTF-8 (or the file's own bytes).
std::string readIniString(std::span<const std::uint8_t> file, std::string_view section, std::string_view key);

} // namespace tira::updater
