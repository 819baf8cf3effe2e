/*
 * Implements the shared argument helpers. Args removes flags and valued options from its word list
 * as commands consume them, and wantsHelp only looks. fail prefixes and escapes error text, and
 * parseNumber accepts a whole decimal number within a range.
 */
#include "cli/Cli.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace tira::cli {

bool Args::takeFlag(std::string_view flag) {
    const auto it = std::find(words_.begin(), words_.end(), flag);
    if (it == words_.end()) return false;
    // Only the first occurrence is removed; a repeated flag stays in the words.
    words_.erase(it);
    return true;
}

std::optional<std::string> Args::takeOption(std::string_view name, bool& missingValue) {
    return session::takeOption(words_, name, missingValue);
}

bool Args::wantsHelp() const {
    return std::any_of(words_.begin(), words_.end(), [](const std::string& w) { return w == "--help" || w == "-h"; });
}

void fail(const std::string& text) { std::cerr << "tiractl: " << printable(text) << '\n'; }

std::optional<long> parseNumber(std::string_view text, long low, long high) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text such as "3x", a leading space or "+", or a value outside [low, high] gives
    // nullopt.
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

} // namespace tira::cli
