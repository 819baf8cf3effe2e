/*
 * Finds one key's value in an ini file given as raw bytes. The bytes are first decoded to UTF-8
 * text, then scanned line by line while the code tracks whether the wanted section is open. trim
 * and sameName shape the section and key names, unquote strips the value, and cutToCharacters
 * limits its length.
 */
#include "updater/ConfigIni.h"

#include <optional>

#include "io/ByteOrder.h"
#include "io/TextCodec.h"

namespace tira::updater {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool sameName(std::string_view a, std::string_view b) { return io::foldCase(a) == io::foldCase(b); }

// The file as UTF-8 (or its own single-byte text), without a byte-order mark.
std::string fileText(std::span<const std::uint8_t> file) {
    if (file.size() >= 2 && file[0] == 0xFF && file[1] == 0xFE) {
        std::u16string wide;
        wide.reserve((file.size() - 2) / 2);
        // The loop needs both bytes of a code unit, so an odd trailing byte is dropped: with FF FE
        // 41 00 42, only 'A' is decoded.
        for (std::size_t i = 2; i + 1 < file.size(); i += 2) wide += static_cast<char16_t>(io::get16(file, i));
        return io::utf16ToUtf8(wide);
    }
    std::string text(file.begin(), file.end());
    // Without a UTF-16 mark the bytes are kept as they are; only a leading UTF-8 mark is removed.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

std::string_view unquote(std::string_view value) {
    // Both ends must carry the same quote character, so "abc' and a lone quote are left as they
    // are.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// At most `characters` UTF-8 characters, never ending inside one.
std::string cutToCharacters(std::string_view text, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Continuation bytes are not counted, so a cut always falls before a lead byte: "aé" (61
        // C3 A9) cut to 1 character gives "a".
        if ((byte & 0xC0) == 0x80) continue; // a continuation byte belongs to the character before
        if (count == characters) return std::string(text.substr(0, i));
        ++count;
    }
    return std::string(text);
}

} // namespace

std::string readIniString(std::span<const std::uint8_t> file, std::string_view section, std::string_view key) {
    const std::string text = fileText(file);
    const std::string_view wantedSection = trim(section);
    const std::string_view wantedKey = trim(key);
    bool inSection = false;
    std::size_t start = 0;
    // The `<=` lets a last line without a trailing newline be read; after that line, start passes
    // the end of the text.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = trim(line);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // Only the first section of a name counts.
            if (inSection) return {};
            const std::size_t close = line.find(']');
            // A header without ']' takes the rest of the line as its name.
            const std::string_view name = trim(line.substr(1, close == std::string_view::npos ? line.npos : close - 1));
            inSection = sameName(name, wantedSection);
            continue;
        }
        if (!inSection) continue;
        const std::size_t equals = line.find('=');
        const std::string_view name = trim(line.substr(0, equals));
        if (!sameName(name, wantedKey)) continue;
        // A line that names the key but has no '=' reads as empty; the search does not go on.
        if (equals == std::string_view::npos) return {};
        // The value is cut to kIniValueBuffer - 1, that is 259 characters.
        return cutToCharacters(unquote(trim(line.substr(equals + 1))), kIniValueBuffer - 1);
    }
    return {};
}

} // namespace tira::updater
