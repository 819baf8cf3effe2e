/*
 * Tests the whole-file writer and the bounded reader in a temporary folder. Writes create missing
 * folders and replace old content entirely, and the reader fails past its byte cap or on a folder
 * or missing path.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "profiles/FileIo.h"

namespace tira {
namespace {

TEST(FileIo, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
    test::TempDir temp;
    const auto path = temp.path() / "a" / "b" / "file.bin";
    const std::vector<std::uint8_t> first(5000, 0x11);
    const std::vector<std::uint8_t> second{1, 2, 3};
    ASSERT_TRUE(WriteFileAtomically(path, first));
    ASSERT_TRUE(WriteFileAtomically(path, second));
    EXPECT_EQ(ReadWholeFile(path), second);
    // Exactly one entry in the folder shows that neither write left a temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);

    ASSERT_TRUE(WriteFileAtomically(path, {}));
    EXPECT_EQ(ReadWholeFile(path), std::vector<std::uint8_t>{});
}

TEST(FileIo, ReadIsBoundedAndFailuresNameThePath) {
    test::TempDir temp;
    const auto path = temp.path() / "big.bin";
    ASSERT_TRUE(WriteFileAtomically(path, std::vector<std::uint8_t>(40000, 7)));
    std::string error;
    // The cap is inclusive: 40000 bytes fail with a cap of 39999 and pass with a cap of 40000.
    EXPECT_FALSE(ReadWholeFile(path, &error, 39999));
    EXPECT_NE(error.find("big.bin"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(path, nullptr, 40000)->size(), 40000u);

    EXPECT_FALSE(ReadWholeFile(temp.path(), &error));
    EXPECT_NE(error.find("folder"), std::string::npos);
    EXPECT_FALSE(ReadWholeFile(temp.path() / "missing", &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

} // namespace
} // namespace tira
