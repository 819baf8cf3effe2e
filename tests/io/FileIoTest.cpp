#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "io/FileIo.h"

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
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);

    ASSERT_TRUE(WriteFileAtomically(path, {}));
    EXPECT_EQ(ReadWholeFile(path), std::vector<std::uint8_t>{});
}

TEST(FileIo, ReadIsBoundedAndFailuresNameThePath) {
    test::TempDir temp;
    const auto path = temp.path() / "big.bin";
    ASSERT_TRUE(WriteFileAtomically(path, std::vector<std::uint8_t>(40000, 7)));
    std::string error;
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

#include <cstdlib>

#include "io/DataFolder.h"
#include "profiles/Profile.h"

namespace tira {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, FollowsXdgDataHomeThenHome) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
        ScopedEnv home("HOME", "/home/u");
        EXPECT_EQ(DataFolder(), std::filesystem::path("/xdg/Ulvaro/TIRA"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/path"); // not absolute: ignored
        ScopedEnv home("HOME", "/home/u");
        EXPECT_EQ(DataFolder(), std::filesystem::path("/home/u/.local/share/Ulvaro/TIRA"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", nullptr);
        EXPECT_EQ(DataFolder(), std::nullopt);
    }
    const std::filesystem::path data = "/d";
    EXPECT_EQ(MacroFolder(data), "/d/Macros");
    EXPECT_EQ(UpdaterLogPath(data), "/d/Log/PEMLALog.log");
    EXPECT_EQ(DefaultProfilePath(data, 3), "/d/Profiles/Default3.profile");
}

} // namespace
} // namespace tira
