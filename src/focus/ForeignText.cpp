/*
 * Checks and cleans text from outside the program by converting it to UTF-16 through
 * io::TextCodec, testing control characters per code unit, and converting back to UTF-8 before
 * cutting and trimming.
 */
#include "focus/ForeignText.h"

#include <algorithm>

#include "io/TextCodec.h"

namespace tira::focus {

namespace {

bool isValidUtf8(std::string_view text) {
    // The codec turns each byte it cannot read into U+FFFD: valid text survives the round.
    return io::utf16ToUtf8(io::utf8ToUtf16(text)) == text;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

bool isControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool isCleanText(std::string_view text) {
    if (!isValidUtf8(text)) return false;
    // Every character isControlCharacter names lies in the BMP, so code units will do.
    const std::u16string wide = io::utf8ToUtf16(text);
    return std::none_of(wide.begin(), wide.end(), [](char16_t c) { return isControlCharacter(c); });
}

std::string cleanForeignText(std::string_view bytes, std::size_t maxBytes) {
    std::u16string wide;
    if (isValidUtf8(bytes)) {
        wide = io::utf8ToUtf16(bytes);
    } else {
        // Invalid UTF-8 is read as ISO 8859-1, one byte per character: "caf\xE9" becomes U+00E9 at
        // the end and comes out as the five UTF-8 bytes of "café".
        for (char byte : bytes) wide += static_cast<char16_t>(static_cast<unsigned char>(byte));
    }
    // Dropping controls here also removes bytes 0x80 to 0x9F that were read as Latin-1.
    std::erase_if(wide, [](char16_t c) { return isControlCharacter(c); });
    std::string out = io::utf16ToUtf8(wide);
    if (out.size() > maxBytes) {
        std::size_t cut = maxBytes;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    std::size_t begin = 0;
    while (begin < out.size() && isBlank(out[begin])) ++begin;
    std::size_t end = out.size();
    while (end > begin && isBlank(out[end - 1])) --end;
    return out.substr(begin, end - begin);
}

} // namespace tira::focus
