#pragma once
// Steam's name for a game's windows: "steam_app_" and the game's number. Proton gives its
// windows that class; the Steam client tells the game of a native window in a property.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "io/TextCodec.h"

namespace tira::focus {

inline constexpr std::string_view kSteamAppPrefix = "steam_app_";

inline std::string steamAppName(std::uint32_t game) { return std::string(kSteamAppPrefix) + std::to_string(game); }

// The game's number in a name such as "steam_app_570" (any case); nullopt for any other
// name, and for 0, which no game has.
inline std::optional<std::uint32_t> steamAppNumber(std::string_view name) {
    if (name.size() <= kSteamAppPrefix.size() ||
        io::foldCase(name.substr(0, kSteamAppPrefix.size())) != kSteamAppPrefix) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(kSteamAppPrefix.size());
    if (digits.front() == '0') return std::nullopt;
    std::uint32_t game = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), game);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return game;
}

} // namespace tira::focus
