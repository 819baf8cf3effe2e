#pragma once
// How a rule names an application: its desktop id ("firefox.desktop",
// "org.gnome.Nautilus.desktop"), matched exactly, or a name the window gives itself (an
// X11 window class or instance such as "steam_app_570" or "game.exe", or its program's
// file name), matched without regard to the case of ASCII letters.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace tira::focus {

// A rule's application text is at most this long (the longest file name the usual file
// systems take, which is also what desktop ids and window classes come to at most).
inline constexpr std::size_t kMaxAppKeyBytes = 255;

class AppKey {
public:
    enum class Kind { DesktopId, WindowName };

    // The key for `text` as a user or the rules file writes it; nullopt, with the reason
    // in `error`, for text that cannot name an application: empty, too long, not UTF-8,
    // with a control character, with a blank at either end, starting with '#' (the rules
    // file's comments), or a desktop id with characters desktop ids do not have.
    static std::optional<AppKey> parse(std::string_view text, std::string* error = nullptr);

    Kind kind() const { return kind_; }
    const std::string& text() const { return text_; }
    // True when `name`, a name a window gives itself, is the one this key means.
    bool matchesWindowName(std::string_view name) const;
    // True when `desktopId` is the one this key means.
    bool matchesDesktopId(std::string_view desktopId) const;

    // Equal keys name the same application: "Steam_App_570" is "steam_app_570".
    friend bool operator==(const AppKey& a, const AppKey& b) { return a.kind_ == b.kind_ && a.same_ == b.same_; }
    friend std::strong_ordering operator<=>(const AppKey& a, const AppKey& b) {
        if (const auto byKind = a.kind_ <=> b.kind_; byKind != 0) return byKind;
        return a.same_ <=> b.same_;
    }

private:
    AppKey(Kind kind, std::string text);

    Kind kind_;
    std::string text_;
    std::string same_; // what equal keys share: the text, or for names its case folded
};

} // namespace tira::focus
