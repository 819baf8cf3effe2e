#pragma once
// What the macro file tests share: whole files as bytes, the 64-byte fixture and the
// macro it holds, and a comparison of two macros field by field, rows included.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "macros/Macro.h"
#include "profiles/ProfileMacro.h"

namespace tira::test {

using Bytes = std::vector<std::uint8_t>;

inline Bytes readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline Bytes macroFixture(const char* name) {
    return readBytes(std::filesystem::path(TIRA_FIXTURES) / "macros" / name);
}

// The macro the 64-byte fixture holds: "ab", id 16, one press of A after 120 ms.
inline macros::Macro abMacro() {
    macros::Macro macro({0, 0, 200, 199}, 16, u"ab");
    macro.addEvent(profiles::EVENT_KEY, 0x41, 0, 120, macros::kInsertAppend);
    return macro;
}

inline std::vector<macros::MacroRect> rowsOf(const macros::Macro& macro) {
    std::vector<macros::MacroRect> rows;
    for (std::size_t i = 0; i < macro.events().size(); ++i) rows.push_back(macro.rowAt(i));
    return rows;
}

inline void expectSameContent(const macros::Macro& actual, const macros::Macro& expected) {
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.id, expected.id);
    EXPECT_EQ(actual.view(), expected.view());
    EXPECT_EQ(actual.events(), expected.events());
    EXPECT_EQ(rowsOf(actual), rowsOf(expected));
}

} // namespace tira::test
