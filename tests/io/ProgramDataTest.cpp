#include "io/ProgramData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"

namespace tira {
namespace {

namespace fs = std::filesystem;

TEST(ProgramDataTest, InstalledDataLiesInShareBesideBin) {
    EXPECT_EQ(io::installedDataFolder("/usr/bin"), fs::path("/usr/share/tira"));
    EXPECT_EQ(io::installedDataFolder("/opt/tira/bin"), fs::path("/opt/tira/share/tira"));
}

// Which copy a program uses, by what exists: the build tree's copy beside the program
// wins, the installed one is next, and with neither the build tree's place is named.
TEST(ProgramDataTest, ChoosesByWhatExists) {
    struct Case {
        bool beside;
        bool installed;
        bool expectInstalled;
    };
    for (const Case c :
         {Case{true, false, false}, Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        test::TempDir root;
        const fs::path bin = root.path() / "bin";
        fs::create_directories(bin);
        if (c.beside) fs::create_directories(bin / "TIRA_Skins");
        if (c.installed) fs::create_directories(root.path() / "share" / "tira" / "TIRA_Skins");
        const fs::path expected =
            c.expectInstalled ? root.path() / "share" / "tira" / "TIRA_Skins" : bin / "TIRA_Skins";
        EXPECT_EQ(io::findProgramData(bin, "TIRA_Skins"), expected)
            << "beside " << c.beside << ", installed " << c.installed;
    }
}

} // namespace
} // namespace tira
