#pragma once
// The macro library on disk: one ".macro" file per macro and the index "macroList.dat".

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "io/DataStream.h"
#include "macros/Macro.h"

namespace tira::macros {

inline constexpr const char* kMacroIndexFileName = "macroList.dat";
inline constexpr const char* kMacroFileExtension = ".macro";
inline constexpr std::size_t kMacroFileEventBytes = 32;

// Why a macro file or the index cannot be used, in pieces; text() says it in English.
struct MacroDamage {
    enum class Kind {
        None,
        NamePastEnd,    // the name runs past the end of the data
        EndsInHeader,   // the data ends inside the header
        TooManyEvents,  // `count` events need more than the `other` bytes left
        EndsInEvent,    // the data ends inside an event
        IndexTooShort,  // the index is too short to hold its count
        NegativeCount,  // the index's count is `count`, below 0
        IndexEndsEarly, // the index ends after `other` of its `count` entries
    };
    Kind kind = Kind::None;
    std::int64_t count = 0;
    std::int64_t other = 0;

    explicit operator bool() const { return kind != Kind::None; }
    std::string text() const;
};

// Macro file: name, id, view rectangle, event count, 32 bytes per event.
io::DataStream serializeMacro(const Macro& macro);
// Fills `out` (name, id, view, events) only when the whole file is consistent;
// otherwise returns false with the fault in `error` and leaves `out` untouched.
bool parseMacro(std::span<const std::uint8_t> bytes, Macro& out, MacroDamage* damage);
bool parseMacro(std::span<const std::uint8_t> bytes, Macro& out, std::string* error = nullptr);

// Index: a count, then one path text per macro file.
io::DataStream serializeMacroIndex(const std::vector<std::u16string>& paths);
// The path texts of the index. An index that ends before its count is reached
// yields the entries that were whole, and `error` says so; so does a negative count,
// which yields none.
std::vector<std::u16string> parseMacroIndex(std::span<const std::uint8_t> bytes, MacroDamage* damage);
std::vector<std::u16string> parseMacroIndex(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

} // namespace tira::macros
