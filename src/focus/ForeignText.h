#pragma once
// Text that comes from outside the program (window properties, desktop entries, the
// rules file) checked or made safe before it is shown, stored or compared.

#include <cstddef>
#include <string>
#include <string_view>

namespace tira::focus {

// True for a character that must not stand in a name: the C0 and C1 controls, DEL, the
// line and paragraph separators and the bidirectional controls (which would let a name
// show as another one).
bool isControlCharacter(char32_t c);

// Whether `text` is valid UTF-8 without control characters.
bool isCleanText(std::string_view text);

// `bytes` as clean text: kept when valid UTF-8, else read as ISO 8859-1 (what X11's
// STRING properties are); control characters dropped, blanks at either end trimmed, cut
// at a character boundary to at most `maxBytes`.
std::string cleanForeignText(std::string_view bytes, std::size_t maxBytes);

} // namespace tira::focus
