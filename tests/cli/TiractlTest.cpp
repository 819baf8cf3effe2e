// tiractl run as a process against the virtual mouse, with virtual time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "macros/MacroFiles.h"
#include "profiles/ProfileFile.h"
#include "profiles/ProfileImage.h"

namespace tira {
namespace {

using ::testing::HasSubstr;

struct ProcessResult {
    int status = -1;
    std::string out;
    std::string err;
};

std::string quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Tiractl : public ::testing::Test {
protected:
    // Every run uses this test's data folder and its own virtual mouse.
    ProcessResult run(const std::vector<std::string>& args) {
        std::string command = quote(TIRACTL) + " --data-dir " + quote(temp.path().string()) + " --device " +
                              quote("sim:" + (temp.path() / "mouse.state").string()) + " --clock virtual";
        // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) about a text
        // literal put in front of a temporary string in optimised builds.
        for (const std::string& arg : args) {
            command += ' ';
            command += quote(arg);
        }
        const auto errFile = temp.path() / "stderr.txt";
        command += " </dev/null 2>";
        command += quote(errFile.string());
        ProcessResult result;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) return result;
        std::array<char, 4096> buffer{};
        std::size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), got);
        const int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.err = readFile(errFile);
        return result;
    }

    std::filesystem::path write(const std::string& name, const std::string& text) {
        const auto path = temp.path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    test::TempDir temp;
};

const char* const kProfileJson = R"({
  "name": "Fast",
  "pollingInterval": 2,
  "dpiStages": [[800, 800], [1600, 1500], [3200, 3200]],
  "colors": [255, 65280, 16711680, 0],
  "liftOffDistance": 20,
  "buttons": [
    {"button": 0, "function": 0, "parameter": 0}, {"button": 1, "function": 13, "parameter": 65},
    {"button": 2, "function": 2, "parameter": 0}, {"button": 3, "function": 14, "parameter": 16},
    {"button": 4, "function": 4, "parameter": 0}, {"button": 5, "function": 5, "parameter": 0},
    {"button": 6, "function": 6, "parameter": 0}, {"button": 7, "function": 15, "parameter": 0},
    {"button": 8, "function": 15, "parameter": 0}],
  "macros": [
    {"id": 0, "name": "", "events": []}, {"id": 0, "name": "", "events": []}, {"id": 0, "name": "", "events": []},
    {"id": 16, "name": "combo", "events": [{"type": 1, "code": 65, "up": 0, "delay": 10},
                                          {"type": 1, "code": 65, "up": 1, "delay": 30}]},
    {"id": 0, "name": "", "events": []}, {"id": 0, "name": "", "events": []}, {"id": 0, "name": "", "events": []},
    {"id": 0, "name": "", "events": []}, {"id": 0, "name": "", "events": []}]
})";

TEST_F(Tiractl, ProfileJsonRoundTrip) {
    const auto json = write("fast.json", kProfileJson);
    const auto file = temp.path() / "fast.profile";
    const ProcessResult written = run({"profile", "write", json.string(), file.string()});
    ASSERT_EQ(written.status, 0) << written.err;

    const ProcessResult shown = run({"profile", "show", file.string()});
    ASSERT_EQ(shown.status, 0) << shown.err;
    const auto out = nlohmann::json::parse(shown.out);
    const auto in = nlohmann::json::parse(kProfileJson);
    for (const auto& [key, value] : in.items()) EXPECT_EQ(out.at(key), value) << key;
    EXPECT_EQ(out.at("pointerSpeed"), 5); // missing fields take the defaults

    // Written back from its own JSON, the file is the same byte for byte.
    const auto again = write("again.json", shown.out);
    ASSERT_EQ(run({"profile", "write", again.string(), (temp.path() / "again.profile").string()}).status, 0);
    EXPECT_EQ(readFile(file), readFile(temp.path() / "again.profile"));
}

TEST_F(Tiractl, RefusedInputNamesTheField) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"liftOffDistance": 40})", "liftOffDistance"},
        {R"({"pollingInterval": 3})", "pollingInterval"},
        {R"({"dpiStages": [[1, 2], [3, 4]]})", "dpiStages"},
        {R"({"colors": [0, 0, 0, 4294967295]})", "colors[3]"},
        {R"({"buttons": [{"function": 7}, {}, {}, {}, {}, {}, {}, {}, {}]})", "buttons[0].function"},
        {R"({"name": 5})", "name"},
        {R"([1, 2])", "top level"},
    };
    for (const auto& [text, field] : cases) {
        const auto json = write("bad.json", text);
        const ProcessResult result = run({"profile", "write", json.string(), (temp.path() / "bad.profile").string()});
        EXPECT_EQ(result.status, 3) << text;
        EXPECT_THAT(result.err, HasSubstr(field)) << text;
        EXPECT_FALSE(std::filesystem::exists(temp.path() / "bad.profile"));
    }
    const auto broken = write("broken.json", "{ nope");
    EXPECT_EQ(run({"profile", "write", broken.string(), (temp.path() / "x.profile").string()}).status, 3);
}

TEST_F(Tiractl, ProfileImageMatchesTheCore) {
    const auto json = write("fast.json", kProfileJson);
    const auto file = temp.path() / "fast.profile";
    ASSERT_EQ(run({"profile", "write", json.string(), file.string()}).status, 0);
    const ProcessResult raw = run({"profile", "image", file.string(), "--index", "3", "--raw"});
    ASSERT_EQ(raw.status, 0) << raw.err;
    Profile profile;
    ASSERT_TRUE(LoadProfile(profile, file));
    profile.index = 3;
    const ProfileImage expected = *BuildProfileImage(profile);
    EXPECT_EQ(raw.out, std::string(expected.begin(), expected.end()));

    Profile tooLong;
    tooLong.buttons[0] = {0, 14, 20, 0};
    tooLong.macros[0] = CProfileMacro(u"long", 20);
    tooLong.macros[0].events.assign(200, CMacroEvent{1, 65, 0, 1});
    ASSERT_TRUE(SaveProfile(tooLong, temp.path() / "long.profile"));
    const ProcessResult refused = run({"profile", "image", (temp.path() / "long.profile").string()});
    EXPECT_EQ(refused.status, 3);
    EXPECT_THAT(refused.err, HasSubstr("200 events"));
}

TEST_F(Tiractl, ApplyThenTheMouseHoldsTheProfiles) {
    auto profiles = MakeStartupProfiles(temp.path());
    profiles[2].dpiStages[0] = {1234, 1234};
    for (const Profile& p : profiles) ASSERT_TRUE(SaveProfile(p, p.filePath));

    const ProcessResult applied = run({"apply", "--current", "3"});
    ASSERT_EQ(applied.status, 0) << applied.err;
    const ProcessResult status = run({"--json", "sim", "status"});
    ASSERT_EQ(status.status, 0) << status.err;
    const auto state = nlohmann::json::parse(status.out);
    EXPECT_EQ(state.at("activeProfile"), 3);
    EXPECT_EQ(state.at("profiles")[2].at("dpiStages")[0], nlohmann::json({1234, 1234}));
    EXPECT_EQ(state.at("profiles")[4].at("name"), "Profile5");

    // Switching on the mouse is what `active` then reads.
    ASSERT_EQ(run({"sim", "press-profile", "5"}).status, 0);
    EXPECT_EQ(run({"active"}).out, "5\n");
    ASSERT_EQ(run({"activate", "2"}).status, 0);
    EXPECT_EQ(run({"active"}).out, "2\n");
}

TEST_F(Tiractl, TraceAndDeviceList) {
    const auto trace = temp.path() / "trace.jsonl";
    ASSERT_EQ(run({"--trace", trace.string(), "activate", "4"}).status, 0);
    const std::string lines = readFile(trace);
    // The activation and its reply, stamped with the virtual clock's time.
    EXPECT_THAT(lines, HasSubstr("{\"t\":0,\"dir\":\"set\",\"id\":96,\"hex\":\"600400000003"));
    EXPECT_THAT(lines, HasSubstr("{\"t\":1500,\"dir\":\"get\",\"id\":96,\"hex\":\"6001"));

    const auto devices = nlohmann::json::parse(run({"--json", "devices"}).out);
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[1].at("usagePage"), 0xFF01);
    EXPECT_EQ(devices[1].at("mode"), "normal");
}

TEST_F(Tiractl, AbsentMouse) {
    ASSERT_EQ(run({"sim", "unplug"}).status, 0);
    const ProcessResult applied = run({"apply"});
    EXPECT_EQ(applied.status, 1);
    EXPECT_THAT(applied.err, HasSubstr("TIRA mouse not found (no TIRA is connected)"));
    EXPECT_EQ(run({"version"}).status, 1);
    EXPECT_EQ(run({"devices"}).out, "no TIRA present\n");
    ASSERT_EQ(run({"sim", "plug"}).status, 0);
    EXPECT_THAT(run({"devices"}).out, HasSubstr("normal"));
}

TEST_F(Tiractl, VersionLiftOffAndSurface) {
    ASSERT_EQ(run({"sim", "set-version", "1.31"}).status, 0);
    EXPECT_EQ(run({"version"}).out, "1.31\n");
    ASSERT_EQ(run({"lod", "save", "40"}).status, 0);
    const auto state = nlohmann::json::parse(run({"--json", "sim", "status"}).out);
    EXPECT_EQ(state.at("storedLiftOff"), 31);
    const ProcessResult surface = run({"--json", "surface"});
    ASSERT_EQ(surface.status, 0) << surface.err;
    EXPECT_EQ(nlohmann::json::parse(surface.out).at("level"), 10); // the virtual mouse reads 180
}

TEST_F(Tiractl, MacroLibrary) {
    CMacroLibrary library;
    library.setMacroFolder(temp.path() / "Macros");
    library.SelectMacro(u"burst", 16);
    library.currentMacro()->AddEvent(1, 65, 0, 15, kInsertAppend);
    library.currentMacro()->AddEvent(16, 1, 1, 20, kInsertAppend);
    ASSERT_TRUE(library.SaveMacroLibrary());
    const ProcessResult listed = run({"macro", "list"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_THAT(listed.out, HasSubstr("16  burst  (2 events)"));
    EXPECT_THAT(listed.out, HasSubstr("20 ms  Left button Up"));
    const ProcessResult shown = run({"--json", "macro", "show", (temp.path() / "Macros" / "burst.macro").string()});
    EXPECT_EQ(nlohmann::json::parse(shown.out).at("events")[0].at("text"), "A");
}

std::filesystem::path samplePackage(const char* name) {
    return std::filesystem::path(TIRA_SOURCE_DIR) / "samples" / "firmware" / name;
}

TEST_F(Tiractl, FirmwareCheck) {
    for (const char* name : {"long", "short"}) {
        const ProcessResult checked = run({"--json", "firmware", "check", samplePackage(name).string()});
        ASSERT_EQ(checked.status, 0) << name << checked.err;
        const auto out = nlohmann::json::parse(checked.out);
        EXPECT_TRUE(out.at("valid").get<bool>());
        EXPECT_EQ(out.at("images")[0].at("tag"), "F103");
        EXPECT_GT(out.at("images")[0].at("blocks").get<int>(), 0);
    }
    EXPECT_EQ(nlohmann::json::parse(run({"--json", "firmware", "check", samplePackage("long").string()}).out)
                  .at("versionText"),
              "3.12");

    // A firmware file whose sum is wrong is refused with the reason.
    const auto broken = temp.path() / "broken";
    std::filesystem::create_directories(broken);
    std::filesystem::copy(samplePackage("short") / "config.ini", broken);
    std::string fub = readFile(samplePackage("short") / "TIRA_FW_1.28.fub");
    fub[100] = static_cast<char>(fub[100] + 1);
    std::ofstream(broken / "TIRA_FW_1.28.fub", std::ios::binary) << fub;
    const ProcessResult refused = run({"firmware", "check", broken.string()});
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.out, HasSubstr("sum"));
    EXPECT_EQ(run({"firmware", "check", temp.path().string()}).status, 1); // no config.ini
}

TEST_F(Tiractl, FirmwareUpdateWithTheVirtualMouse) {
    const ProcessResult updated = run({"firmware", "update", samplePackage("long").string(), "--yes"});
    ASSERT_EQ(updated.status, 0) << updated.err;
    EXPECT_THAT(updated.out, HasSubstr("05 Update firmware: the mouse has 1.24, the package 3.12"));
    EXPECT_THAT(updated.out, HasSubstr("09 Successfully update"));
    EXPECT_EQ(run({"version"}).out, "3.12\n");
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "Log" / "PEMLALog.log"));

    // Offered an older package, saying no leaves the mouse alone.
    const ProcessResult declined = run({"firmware", "update", samplePackage("short").string()});
    EXPECT_EQ(declined.status, 0);
    EXPECT_THAT(declined.out, HasSubstr("04 Firmware Newer"));
    EXPECT_EQ(run({"version"}).out, "3.12\n");

    // The second controller takes nothing older than 3.08: refused before the mouse is touched.
    ASSERT_EQ(run({"sim", "set-tag", "L100"}).status, 0);
    const ProcessResult refused = run({"firmware", "update", samplePackage("short").string(), "--yes"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.out, HasSubstr("06 encountered problem"));
    EXPECT_THAT(refused.err, HasSubstr("3.08"));
    EXPECT_EQ(run({"version"}).out, "3.12\n");
}

TEST_F(Tiractl, PrintsTheShippedUdevRule) {
    const ProcessResult rule = run({"udev-rule"});
    EXPECT_EQ(rule.status, 0);
    EXPECT_EQ(rule.out, readFile(std::filesystem::path(TIRA_SOURCE_DIR) / "packaging" / "70-tira.rules"));
}

TEST_F(Tiractl, DeviceAndStateFileFailuresExitWithOne) {
    // A damaged virtual-mouse state file is a failure, not a usage error.
    write("mouse.state", "not a virtual mouse\n");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"version"}, {"sim", "status"}, {"apply"},
          {"firmware", "update", samplePackage("long").string(), "--yes"}}) {
        const ProcessResult result = run(args);
        EXPECT_EQ(result.status, 1) << ::testing::PrintToString(args);
        EXPECT_THAT(result.err, HasSubstr("cannot use the virtual mouse")) << ::testing::PrintToString(args);
    }
    std::filesystem::remove(temp.path() / "mouse.state");

    // A trace file that cannot be written.
    const ProcessResult trace = run({"--trace", (temp.path() / "no folder" / "trace.jsonl").string(), "version"});
    EXPECT_EQ(trace.status, 1);
    EXPECT_THAT(trace.err, HasSubstr("cannot write the trace file"));
}

TEST_F(Tiractl, UsageErrors) {
    const std::vector<std::vector<std::string>> cases{{},
                                                      {"bogus"},
                                                      {"activate", "6"},
                                                      {"activate"},
                                                      {"profile", "image", "--index", "9"},
                                                      {"lod", "x"},
                                                      {"sim", "set-version", "1.3"},
                                                      {"--clock", "fast", "version"},
                                                      {"profile", "show"},
                                                      {"devices", "extra"}};
    for (const auto& args : cases) {
        const ProcessResult result = run(args);
        EXPECT_EQ(result.status, 2) << ::testing::PrintToString(args);
        EXPECT_FALSE(result.err.empty()) << ::testing::PrintToString(args);
    }
    EXPECT_EQ(run({"profile", "show", (temp.path() / "missing.profile").string()}).status, 1);
}

} // namespace
} // namespace tira
