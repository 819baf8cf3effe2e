#pragma once
// The languages the programs speak: the eleven of the Language button, each with the
// name it has for itself, the font that writes it where the skin's font has no letters
// for it, and its direction. The skin generator paints each one's pictures; the
// programs' language choice (desktop/LanguageChoice.h) shows them.

#include <array>
#include <string_view>

namespace tira::skinkit {

struct Language {
    std::string_view code; // as in the translation files' names: "de", "zh_CN"
    const char* ownName;   // UTF-8, the language's name for itself
    // The Debian font that has the language's letters where the skin's font lacks them
    // (empty: the skin's font has them).
    const char* fontFamily;
    bool rightToLeft = false;
};

inline constexpr std::array<Language, 11> kLanguages{{
    {"en", "English", ""},
    {"de", "Deutsch", ""},
    {"es", "Español", ""},
    {"fr", "Français", ""},
    {"ja", "日本語", "Noto Sans CJK JP"},
    {"zh_CN", "简体中文", "Noto Sans CJK SC"},
    {"ko", "한국어", "Noto Sans CJK KR"},
    {"ru", "Русский", ""},
    {"hi", "हिन्दी", "Noto Sans Devanagari"},
    {"ar", "العربية", "Noto Sans Arabic", true},
    {"pt", "Português", ""},
}};
inline constexpr int kEnglish = 0;

} // namespace tira::skinkit
