/*
 * Checks the text a user or the rules file gives for an application and turns it into a key. The
 * .desktop suffix decides the key's kind. The constructor fills same_ once: the raw text for
 * desktop ids, the case-folded text for window names. Equality, ordering and both match methods
 * compare only same_.
 */
#include "focus/AppKey.h"

#include <algorithm>

#include "focus/ForeignText.h"
#include "io/TextCodec.h"

namespace tira::focus {

namespace {

constexpr std::string_view kDesktopSuffix = ".desktop";

// The characters of a desktop file id: letters, digits, '-', '_' and '.' (a file in a
// subfolder of applications/ has its '/' turned into '-').
bool isDesktopIdCharacter(char c) {
    // Only ASCII ranges count, so a stem with any non-ASCII letter is refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

std::optional<AppKey> refuse(std::string* error, std::string reason) {
    // error may be null; the reason is then simply not reported.
    if (error != nullptr) *error = std::move(reason);
    return std::nullopt;
}

} // namespace

AppKey::AppKey(Kind kind, std::string text)
    : kind_(kind), text_(std::move(text)), same_(kind == Kind::DesktopId ? text_ : io::foldCase(text_)) {}

std::optional<AppKey> AppKey::parse(std::string_view text, std::string* error) {
    if (text.empty()) return refuse(error, "an application id cannot be empty");
    if (text.size() > kMaxAppKeyBytes) {
        return refuse(error, "an application id is at most " + std::to_string(kMaxAppKeyBytes) + " bytes long");
    }
    if (!isCleanText(text)) return refuse(error, "an application id is UTF-8 text without control characters");
    // Blanks inside the text are allowed; only the ends are checked.
    if (text.front() == ' ' || text.back() == ' ')
        return refuse(error, "an application id cannot start or end with a blank");
    if (text.front() == '#') return refuse(error, "an application id cannot start with #");
    // Example: "firefox.desktop" has the stem "firefox", all valid characters, so it becomes a
    // DesktopId. A bare ".desktop" has an empty stem and is refused, rather than falling through
    // to a window name.
    if (text.ends_with(kDesktopSuffix)) {
        const std::string_view stem = text.substr(0, text.size() - kDesktopSuffix.size());
        if (stem.empty() || !std::all_of(stem.begin(), stem.end(), isDesktopIdCharacter)) {
            return refuse(error, "a desktop id holds only letters, digits, '-', '_' and '.' before .desktop");
        }
        return AppKey(Kind::DesktopId, std::string(text));
    }
    return AppKey(Kind::WindowName, std::string(text));
}

bool AppKey::matchesWindowName(std::string_view name) const {
    // A WindowName key is never empty, so rejecting an empty name early changes no result and
    // skips folding it.
    return kind_ == Kind::WindowName && !name.empty() && io::foldCase(name) == same_;
}

bool AppKey::matchesDesktopId(std::string_view desktopId) const {
    // Desktop ids compare exactly, letter case included.
    return kind_ == Kind::DesktopId && desktopId == same_;
}

} // namespace tira::focus
