#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "session/DeviceSession.h"
#include "session/SessionOptions.h"

namespace tira::session {
namespace {

using ::testing::ElementsAre;

TEST(SessionOptions, AreTakenWhereverTheyStandAndLeaveTheRest) {
    std::vector<std::string> words{"apply",   "--clock", "virtual",    "--current", "2", "--device", "sim:/tmp/m.state",
                                   "--trace", "t.jsonl", "--data-dir", "/data"};
    SessionOptions options;
    std::string error;
    ASSERT_TRUE(takeSessionOptions(words, options, error)) << error;
    EXPECT_THAT(words, ElementsAre("apply", "--current", "2"));
    EXPECT_EQ(options.device, "sim:/tmp/m.state");
    EXPECT_EQ(options.clock, "virtual");
    EXPECT_EQ(options.trace, std::filesystem::path("t.jsonl"));
    EXPECT_EQ(options.dataDir, std::filesystem::path("/data"));

    // Absent options keep their defaults; one without its value is refused by name.
    std::vector<std::string> plain{"version"};
    SessionOptions defaults;
    ASSERT_TRUE(takeSessionOptions(plain, defaults, error));
    EXPECT_EQ(defaults.device, "");
    EXPECT_EQ(defaults.clock, "real");
    EXPECT_FALSE(defaults.trace);
    std::vector<std::string> cut{"version", "--trace"};
    EXPECT_FALSE(takeSessionOptions(cut, defaults, error));
    EXPECT_EQ(error, "--trace needs a value");
}

TEST(SessionOptions, DataFolderFromTheOptionFirst) {
    SessionOptions options;
    options.dataDir = "/somewhere";
    std::string error;
    EXPECT_EQ(resolveDataFolder(options, error), std::filesystem::path("/somewhere"));

    // A file is no data folder: said, not taken for an empty one.
    test::TempDir temp;
    std::ofstream(temp.path() / "file") << "x";
    options.dataDir = temp.path() / "file";
    EXPECT_EQ(resolveDataFolder(options, error), std::nullopt);
    EXPECT_NE(error.find("not a folder"), std::string::npos) << error;
}

// Which failures are the options' fault (a program exits 2) and which are not (1).
TEST(DeviceSession, RefusesWrongOptionsAndFailedFilesApart) {
    test::TempDir temp;
    const auto stateFile = temp.path() / "mouse.state";
    struct Case {
        const char* name;
        SessionOptions options;
        SessionError::Kind kind;
        const char* messagePart;
    };
    SessionOptions badClock;
    badClock.device = "sim:" + stateFile.string();
    badClock.clock = "fast";
    SessionOptions badDevice;
    badDevice.device = "usb";
    SessionOptions unwritableTrace;
    unwritableTrace.device = "sim:" + stateFile.string();
    unwritableTrace.trace = temp.path() / "no folder" / "trace.jsonl";
    SessionOptions damagedState;
    damagedState.device = "sim:" + (temp.path() / "damaged.state").string();
    std::ofstream(temp.path() / "damaged.state") << "tira-virtual-mouse 1\nactiveProfile 9\n";
    // Virtual time would skip every pause a real mouse needs.
    SessionOptions virtualTimeForARealMouse;
    virtualTimeForARealMouse.device = "hid";
    virtualTimeForARealMouse.clock = "virtual";
    SessionOptions noStateFile; // the default state file needs a data folder
    noStateFile.device = "sim";
    const std::vector<Case> cases{
        {"clock", badClock, SessionError::Kind::Usage, "--clock takes real or virtual"},
        {"device", badDevice, SessionError::Kind::Usage, "--device takes auto, hid or sim"},
        {"trace", unwritableTrace, SessionError::Kind::Failed, "cannot write the trace file"},
        {"state", damagedState, SessionError::Kind::Failed, "cannot use the virtual mouse"},
        {"real mouse, virtual time", virtualTimeForARealMouse, SessionError::Kind::Usage, "--clock virtual works with"},
        {"no data folder", noStateFile, SessionError::Kind::Failed, "no data folder for the virtual mouse's state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionError error;
        const bool withFolder = std::string(c.name) != "no data folder";
        EXPECT_EQ(DeviceSession::open(c.options, withFolder ? std::optional(temp.path()) : std::nullopt, error),
                  nullptr);
        EXPECT_EQ(error.kind, c.kind);
        EXPECT_NE(error.message.find(c.messagePart), std::string::npos) << error.message;
    }

    // The virtual mouse starts from the factory state and keeps its state in the file.
    SessionOptions good;
    good.device = "sim:" + stateFile.string();
    good.clock = "virtual";
    SessionError error;
    auto opened = DeviceSession::open(good, temp.path(), error);
    ASSERT_NE(opened, nullptr) << error.message;
    ASSERT_NE(opened->virtualMouse(), nullptr);
    EXPECT_EQ(opened->virtualMouse()->state(), factoryState());
    // The file is there from the start, for other processes to share.
    EXPECT_EQ(sim::loadVirtualTiraState(stateFile), factoryState());
    EXPECT_FALSE(opened->fellBackToVirtual());
    std::string saveError;
    ASSERT_TRUE(opened->save(saveError)) << saveError;

    // A state file named on the command line needs no data folder.
    auto named = DeviceSession::open(good, std::nullopt, error);
    ASSERT_NE(named, nullptr) << error.message;
    EXPECT_EQ(named->stateFile(), stateFile);
}

} // namespace
} // namespace tira::session
