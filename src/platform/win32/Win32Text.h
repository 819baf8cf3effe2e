#pragma once
// Text at the edge of the Win32 calls: the system speaks UTF-16, the core UTF-8.

#include <string>
#include <string_view>

namespace tira::platform {

// Unpaired surrogates and invalid bytes become U+FFFD.
std::string utf8FromWide(std::wstring_view text);
std::wstring wideFromUtf8(std::string_view text);

// The system's words for an error number ("Access denied."), in UTF-8, without the
// trailing line break; "error N" when the system has none.
std::string systemMessage(unsigned long error);

} // namespace tira::platform
