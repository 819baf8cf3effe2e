// tiractl run as a process against the virtual mouse, with virtual time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "io/TextCodec.h"
#include "layout/WindowLayouts.h"
#include "macros/MacroFiles.h"
#include "macros/MacroLibrary.h"
#include "profiles/ProfileFile.h"
#include "profiles/ProfileImage.h"
#include "updater/FirmwareFile.h"
#include "wire/TiraWire.h"

namespace tira {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// status stays -1 unless the process ends normally; out is its standard output and err whatever it
// wrote to standard error.
struct ProcessResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Single-quotes a word for sh; a quote inside becomes '\'' (close, escaped quote, reopen).
std::string quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the tiractl binary through the shell, in a fresh temporary folder for each test; the
// virtual mouse's state file in that folder carries its state from one run to the next.
class Tiractl : public ::testing::Test {
protected:
    // Every run uses this test's data folder and its own virtual mouse.
    ProcessResult run(const std::vector<std::string>& args, const std::string& shell = "",
                      const std::string& output = "") {
        // The data folder, the state file and virtual time come first, so every command the test
        // names runs against this folder's virtual mouse.
        std::vector<std::string> all{"--data-dir", temp.path().string(),
                                     "--device",   "sim:" + (temp.path() / "mouse.state").string(),
                                     "--clock",    "virtual"};
        all.insert(all.end(), args.begin(), args.end());
        return runBare(all, shell, output);
    }

    // tiractl with exactly `args`; `shell` comes first (environment, limits), and a run
    // that would hang is cut off after a while rather than holding the test up for good.
    ProcessResult runBare(const std::vector<std::string>& args, const std::string& shell = "",
                          const std::string& output = "") {
        // The shell prefix goes first, so env, variable assignments and limits apply to timeout
        // and therefore to tiractl.
        std::string command = shell + " timeout 30 " + quote(TIRACTL);
        // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) about a text
        // literal put in front of a temporary string in optimised builds.
        for (const std::string& arg : args) {
            command += ' ';
            command += quote(arg);
        }
        const auto errFile = temp.path() / "stderr.txt";
        // Standard input is empty, so any question tiractl asks reads end of input; standard error
        // goes to a file because the pipe carries standard output only.
        command += " </dev/null 2>";
        command += quote(errFile.string());
        // A redirection passed as output comes last and overrides the ones before it: " 2>&1"
        // sends standard error into the pipe and " >/dev/full" replaces the pipe.
        command += output;
        ProcessResult result;
        FILE* pipe = popen(command.c_str(), "r");
        // If popen fails, status stays -1 and the run counts as a failure.
        if (pipe == nullptr) return result;
        std::array<char, 4096> buffer{};
        std::size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), got);
        const int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // The same file is written by every run, so err holds this run's messages only.
        result.err = readFile(errFile);
        return result;
    }

    // Writes text exactly as given into the temporary folder and returns its path.
    std::filesystem::path write(const std::string& name, const std::string& text) {
        const auto path = temp.path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

public:
    test::TempDir temp;
    // Public so that simStatus, a free function, can call it.
    ProcessResult runStatus() { return run({"--json", "sim", "status"}); }
};

// A complete profile in tiractl's JSON form; each key here must come back with the same value from
// profile show.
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
    // Each key of the input must be in the output with the same value; keys added by show are not
    // checked here.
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
    // Each bad input must exit 3, name its field on standard error, and leave no profile file
    // behind.
    for (const auto& [text, field] : cases) {
        const auto json = write("bad.json", text);
        const ProcessResult result = run({"profile", "write", json.string(), (temp.path() / "bad.profile").string()});
        EXPECT_EQ(result.status, 3) << text;
        EXPECT_THAT(result.err, HasSubstr(field)) << text;
        EXPECT_FALSE(std::filesystem::exists(temp.path() / "bad.profile"));
    }
    // Text that is not JSON at all also exits 3.
    const auto broken = write("broken.json", "{ nope");
    EXPECT_EQ(run({"profile", "write", broken.string(), (temp.path() / "x.profile").string()}).status, 3);
}

TEST_F(Tiractl, ProfileImageMatchesTheCore) {
    const auto json = write("fast.json", kProfileJson);
    const auto file = temp.path() / "fast.profile";
    ASSERT_EQ(run({"profile", "write", json.string(), file.string()}).status, 0);
    // --raw prints the image bytes themselves, built for index 3.
    const ProcessResult raw = run({"profile", "image", file.string(), "--index", "3", "--raw"});
    ASSERT_EQ(raw.status, 0) << raw.err;
    profiles::Profile profile;
    ASSERT_TRUE(profiles::loadProfile(profile, file));
    // The core builds its image from the same file with the same index, so the bytes printed must
    // match it exactly.
    profile.index = 3;
    const profiles::ProfileImage expected = *buildProfileImage(profile);
    EXPECT_EQ(raw.out, std::string(expected.begin(), expected.end()));

    profiles::Profile tooLong;
    // A profile whose first macro holds 200 events; image must refuse it with exit 3 and say how
    // many events it has.
    tooLong.buttons[0] = {0, 14, 20, 0};
    tooLong.macros[0] = profiles::ProfileMacro(u"long", 20);
    tooLong.macros[0].events.assign(200, profiles::MacroEvent{1, 65, 0, 1});
    ASSERT_TRUE(profiles::saveProfile(tooLong, temp.path() / "long.profile"));
    const ProcessResult refused = run({"profile", "image", (temp.path() / "long.profile").string()});
    EXPECT_EQ(refused.status, 3);
    EXPECT_THAT(refused.err, HasSubstr("200 events"));
}

TEST_F(Tiractl, ApplyThenTheMouseHoldsTheProfiles) {
    // The startup profiles are saved into the data folder with one change to profile 3's first DPI
    // stage, which the mouse must then report.
    auto profiles = profiles::makeStartupProfiles(temp.path());
    profiles[2].dpiStages[0] = {1234, 1234};
    for (const profiles::Profile& p : profiles) ASSERT_TRUE(profiles::saveProfile(p, p.filePath));

    // --current 3 asks for profile 3 to be made active once the profiles are written.
    const ProcessResult applied = run({"apply", "--current", "3"});
    ASSERT_EQ(applied.status, 0) << applied.err;
    const ProcessResult status = run({"--json", "sim", "status"});
    ASSERT_EQ(status.status, 0) << status.err;
    const auto state = nlohmann::json::parse(status.out);
    EXPECT_EQ(state.at("activeProfile"), 3);
    // The profiles array counts from 0, so index 2 is profile 3 and index 4 is profile 5.
    EXPECT_EQ(state.at("profiles")[2].at("dpiStages")[0], nlohmann::json({1234, 1234}));
    EXPECT_EQ(state.at("profiles")[4].at("name"), "Profile5");

    // Switching on the mouse is what `active` then reads.
    ASSERT_EQ(run({"sim", "press-profile", "5"}).status, 0);
    // A profile pressed on the mouse is what active reports, and activate 2 changes it again.
    EXPECT_EQ(run({"active"}).out, "5\n");
    ASSERT_EQ(run({"activate", "2"}).status, 0);
    EXPECT_EQ(run({"active"}).out, "2\n");
}

// $TIRA_DEVICE=sim:FILE names the mouse for the sim commands as for every other.
TEST_F(Tiractl, SimCommandsTakeTheMouseFromTheEnvironment) {
    // No --device is given here, so the mouse is named only by TIRA_DEVICE, quoted for the shell.
    const std::string file = (temp.path() / "elsewhere.state").string();
    const std::string environment = "TIRA_DEVICE=" + quote("sim:" + file);
    const std::vector<std::string> bare{"--data-dir", temp.path().string(), "--clock", "virtual"};
    auto with = [&](std::vector<std::string> args) {
        args.insert(args.begin(), bare.begin(), bare.end());
        return runBare(args, environment);
    };
    ASSERT_EQ(with({"sim", "press-profile", "4"}).status, 0);
    ASSERT_EQ(with({"sim", "fault", "set-error", "1", "5"}).status, 0);
    EXPECT_EQ(with({"active"}).status, 1); // the fault is met by the next report, in that file's mouse
    // The fault is used up by the run that met it, so the next run reads the profile pressed
    // earlier.
    EXPECT_EQ(with({"active"}).out, "4\n");
    // The default state file in the data folder was never made, so every run used the file the
    // environment named.
    EXPECT_FALSE(std::filesystem::exists(temp.path() / "virtual-tira.state"));
}

TEST_F(Tiractl, TraceAndDeviceList) {
    const auto trace = temp.path() / "trace.jsonl";
    // Activating profile 4 is one report out and one reply in, each recorded in the trace.
    ASSERT_EQ(run({"--trace", trace.string(), "activate", "4"}).status, 0);
    const std::string lines = readFile(trace);
    // The activation and its reply, stamped with the virtual clock's time.
    EXPECT_THAT(lines, HasSubstr("{\"t\":0,\"dir\":\"set\",\"id\":96,\"hex\":\"600400000003"));
    EXPECT_THAT(lines, HasSubstr("{\"t\":1500,\"dir\":\"get\",\"id\":96,\"hex\":\"6001"));

    // The virtual mouse lists two devices; the second is the one checked for its usage page and
    // mode.
    const auto devices = nlohmann::json::parse(run({"--json", "devices"}).out);
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[1].at("usagePage"), 0xFF01);
    EXPECT_EQ(devices[1].at("mode"), "normal");
}

TEST_F(Tiractl, AbsentMouse) {
    // The unplug is kept in the state file, so the runs that follow find no mouse.
    ASSERT_EQ(run({"sim", "unplug"}).status, 0);
    const ProcessResult applied = run({"apply"});
    EXPECT_EQ(applied.status, 1);
    EXPECT_THAT(applied.err, HasSubstr("TIRA mouse not found (no TIRA is connected)"));
    // With no mouse, reading the version fails with 1.
    EXPECT_EQ(run({"version"}).status, 1);
    // devices reports the absence as a line on standard output rather than as an error.
    EXPECT_EQ(run({"devices"}).out, "no TIRA present\n");
    ASSERT_EQ(run({"sim", "plug"}).status, 0);
    EXPECT_THAT(run({"devices"}).out, HasSubstr("normal"));
}

TEST_F(Tiractl, VersionLiftOffAndSurface) {
    // The version is set as text with two decimals and read back as the same text.
    ASSERT_EQ(run({"sim", "set-version", "1.31"}).status, 0);
    EXPECT_EQ(run({"version"}).out, "1.31\n");
    ASSERT_EQ(run({"lod", "save", "40"}).status, 0);
    const auto state = nlohmann::json::parse(run({"--json", "sim", "status"}).out);
    // The stored value is checked as the mouse holds it, which is not the number given to lod
    // save.
    EXPECT_EQ(state.at("storedLiftOff"), 31);
    const ProcessResult surface = run({"--json", "surface"});
    ASSERT_EQ(surface.status, 0) << surface.err;
    EXPECT_EQ(nlohmann::json::parse(surface.out).at("level"), 10); // the virtual mouse reads 180
}

TEST_F(Tiractl, MacroLibrary) {
    // The library is made through the core's own classes, so list must read what the core saves.
    macros::MacroLibrary library;
    library.setMacroFolder(temp.path() / "Macros");
    library.selectMacro(u"burst", 16);
    library.currentMacro()->addEvent(1, 65, 0, 15, macros::kInsertAppend);
    library.currentMacro()->addEvent(16, 1, 1, 20, macros::kInsertAppend);
    ASSERT_TRUE(library.saveMacroLibrary());
    const ProcessResult listed = run({"macro", "list"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    // Each macro line shows its id, name and event count, and each event its delay and text.
    EXPECT_THAT(listed.out, HasSubstr("16  burst  (2 events)"));
    EXPECT_THAT(listed.out, HasSubstr("20 ms  Left button Up"));
    const ProcessResult shown = run({"--json", "macro", "show", (temp.path() / "Macros" / "burst.macro").string()});
    // The key event with code 65 shows as A.
    EXPECT_EQ(nlohmann::json::parse(shown.out).at("events")[0].at("text"), "A");
}

// Every file of the macro folder with its bytes, to show that nothing changed.
std::map<std::string, std::string> macroFolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    // File names map to their bytes, so any file added, removed or changed makes two snapshots
    // differ.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] = readFile(entry.path());
    }
    return files;
}

// A macro shared as text: exported from one library, imported under another name beside
// it, and exported again with the same events; the id is the library's next free one.
TEST_F(Tiractl, MacroExportImportRoundTrip) {
    macros::MacroLibrary library;
    library.setMacroFolder(temp.path() / "Macros");
    library.selectMacro(u"burst", 16);
    library.currentMacro()->addEvent(profiles::EVENT_KEY, 65, 0, 15, macros::kInsertAppend);
    library.currentMacro()->addEvent(profiles::EVENT_MOUSE_BUTTON, 1, 1, 20, macros::kInsertAppend);
    // One event of each type: a key, a mouse button and the wheel.
    library.currentMacro()->addEvent(profiles::EVENT_WHEEL, profiles::kWheelDownCode, 0, 0, macros::kInsertAppend);
    ASSERT_TRUE(library.saveMacroLibrary());

    const ProcessResult exported = run({"macro", "export", "burst"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    nlohmann::json shared = nlohmann::json::parse(exported.out);
    EXPECT_EQ(shared.at("events").size(), 3u);
    shared["name"] = "burst \xC3\xA9"; // a name beyond ASCII survives
    // The edited JSON goes to a file for the import.
    std::ofstream(temp.path() / "shared.json") << shared.dump();
    const ProcessResult imported = run({"macro", "import", (temp.path() / "shared.json").string()});
    ASSERT_EQ(imported.status, 0) << imported.err;
    // With burst holding 16, the imported macro gets 17.
    EXPECT_THAT(imported.out, HasSubstr("as macro 17 (3 events)"));

    // Found by its non-ASCII name, so the name survived saving and loading.
    const ProcessResult again = run({"macro", "export", "burst \xC3\xA9"});
    ASSERT_EQ(again.status, 0) << again.err;
    nlohmann::json back = nlohmann::json::parse(again.out);
    EXPECT_EQ(back.at("id"), 17);
    EXPECT_EQ(back.at("events"), shared.at("events"));

    // The saved macro is one the page can show: rows laid out in the event list's view.
    macros::MacroLibrary reloaded;
    reloaded.setMacroFolder(temp.path() / "Macros");
    // Both macros, the original and the imported one, load from the folder.
    ASSERT_EQ(reloaded.loadMacroLibrary().loaded, 2u);
    const macros::Macro& copy = *reloaded.findMacro(17);
    EXPECT_EQ(copy.view(), (macros::MacroRect{0, 0, layout::kEventListView.width, layout::kEventListView.height}));
    EXPECT_EQ(copy.rowAt(2), (macros::MacroRect{4, 41, 198, 59}));

    // Exporting a name the library does not hold exits 1.
    EXPECT_EQ(run({"macro", "export", "nothing"}).status, 1);
}

// Bad JSON is refused naming the field, and the library stays as it was.
TEST_F(Tiractl, MacroImportRefusesBadJson) {
    macros::MacroLibrary library;
    library.setMacroFolder(temp.path() / "Macros");
    library.selectMacro(u"taken", 16);
    library.currentMacro()->addEvent(profiles::EVENT_KEY, 65, 0, 15, macros::kInsertAppend);
    ASSERT_TRUE(library.saveMacroLibrary());
    const auto before = macroFolderContents(temp.path() / "Macros");
    // A valid event, so the cases that put it first fail on the entry after it, index 1.
    const std::string key = R"({"type": 1, "code": 65, "up": 0, "delay": 10})";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{\"name\": \"x\", ", "not valid JSON"},
        {"[1, 2]", "(top level)"},
        {R"({"id": 20, "events": []})", "\"name\""},
        {R"({"name": "", "events": []})", "\"name\""},
        {R"({"name": "taken", "events": []})", "\"name\": the library already has a macro named taken"},
        {R"({"name": "x", "id": "20"})", "\"id\""},
        {R"({"name": "x", "events": {}})", "\"events\""},
        {R"({"name": "x", "events": [)" + key + R"(, 7]})", "\"events[1]\""},
        {R"({"name": "x", "events": [)" + key + R"(, {"type": 1, "code": 65, "up": 2}]})", "\"events[1].up\""},
        {R"({"name": "x", "events": [{"type": 5, "code": 65}]})", "\"events[0].type\""},
        {R"({"name": "x", "events": [{"type": 1, "code": 300}]})", "\"events[0].code\""},
        {R"({"name": "x", "events": [{"type": 16, "code": 3}]})", "\"events[0].code\""},
        {R"({"name": "x", "events": [{"type": 17, "code": 151, "up": 1}]})", "\"events[0].up\""},
        {R"({"name": "x", "events": [{"type": 1, "code": 65, "delay": -5}]})", "\"events[0].delay\""},
        {R"({"name": "x", "events": [{"type": 1, "code": 65, "delay": 3000000000}]})", "\"events[0].delay\""},
        // More than the mouse can hold: three bytes of milliseconds.
        {R"({"name": "x", "events": [{"type": 1, "code": 65, "delay": 16777216}]})", "16777215 ms"},
    };
    // Each case must exit 3, name the field or the limit, and leave every file of the macro folder
    // byte for byte as it was.
    for (const auto& [json, field] : cases) {
        std::ofstream(temp.path() / "bad.json", std::ios::trunc) << json;
        const ProcessResult result = run({"macro", "import", (temp.path() / "bad.json").string()});
        EXPECT_EQ(result.status, 3) << json;
        EXPECT_THAT(result.err, HasSubstr(field)) << json;
        EXPECT_EQ(macroFolderContents(temp.path() / "Macros"), before) << json;
    }
}

// A library with a file that cannot be read is left alone: saving it would drop that file.
TEST_F(Tiractl, MacroImportLeavesADamagedLibraryAlone) {
    macros::MacroLibrary library;
    library.setMacroFolder(temp.path() / "Macros");
    library.selectMacro(u"half", 16);
    library.currentMacro()->addEvent(profiles::EVENT_KEY, 65, 0, 15, macros::kInsertAppend);
    ASSERT_TRUE(library.saveMacroLibrary());
    // Cut down to 9 bytes, the saved macro file can no longer be read.
    std::filesystem::resize_file(temp.path() / "Macros" / "half.macro", 9);
    const auto before = macroFolderContents(temp.path() / "Macros");
    std::ofstream(temp.path() / "good.json") << R"({"name": "new", "events": [{"type": 1, "code": 66}]})";
    const ProcessResult result = run({"macro", "import", (temp.path() / "good.json").string()});
    // The import fails with 1 and writes nothing, not even the new macro.
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.err, HasSubstr("nothing was changed"));
    EXPECT_EQ(macroFolderContents(temp.path() / "Macros"), before);
}

// Firmware sample packages kept under samples/firmware in the source tree named by
// TIRA_SOURCE_DIR.
std::filesystem::path samplePackage(const char* name) {
    return std::filesystem::path(TIRA_SOURCE_DIR) / "samples" / "firmware" / name;
}

TEST_F(Tiractl, FirmwareCheck) {
    // Both sample packages must pass, each with a first image tagged F103 holding at least one
    // block.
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
    // One byte of the .fub is raised by one, enough to break its sum while config.ini is left as
    // copied.
    fub[100] = static_cast<char>(fub[100] + 1);
    std::ofstream(broken / "TIRA_FW_1.28.fub", std::ios::binary) << fub;
    const ProcessResult refused = run({"firmware", "check", broken.string()});
    EXPECT_EQ(refused.status, 1);
    // The check gives its reason on standard output, not standard error.
    EXPECT_THAT(refused.out, HasSubstr("sum"));
    EXPECT_EQ(run({"firmware", "check", temp.path().string()}).status, 1); // no config.ini
}

TEST_F(Tiractl, FirmwareUpdateWithTheVirtualMouse) {
    // --yes answers the question before the update, so nothing waits for input.
    const ProcessResult updated = run({"firmware", "update", samplePackage("long").string(), "--yes"});
    ASSERT_EQ(updated.status, 0) << updated.err;
    // The virtual mouse starts at 1.24; the numbered lines are the steps the update prints.
    EXPECT_THAT(updated.out, HasSubstr("05 Update firmware: the mouse has 1.24, the package 3.12"));
    EXPECT_THAT(updated.out, HasSubstr("09 Successfully update"));
    EXPECT_EQ(run({"version"}).out, "3.12\n");
    // The update writes its log under the Log folder of the data folder.
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "Log" / "PEMLALog.log"));

    // Offered an older package, saying no leaves the mouse alone.
    const ProcessResult declined = run({"firmware", "update", samplePackage("short").string()});
    // Without --yes the question reads end of input from /dev/null; declining is not a failure, so
    // the exit is 0.
    EXPECT_EQ(declined.status, 0);
    EXPECT_THAT(declined.out, HasSubstr("04 Firmware Newer"));
    EXPECT_EQ(run({"version"}).out, "3.12\n");

    // The second controller takes nothing older than 3.08: refused before the mouse is touched.
    ASSERT_EQ(run({"sim", "set-tag", "L100"}).status, 0);
    const ProcessResult refused = run({"firmware", "update", samplePackage("short").string(), "--yes"});
    // The refusal exits 1 with the step on standard output and the 3.08 limit on standard error,
    // and the version stays 3.12.
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(refused.out, HasSubstr("06 encountered problem"));
    EXPECT_THAT(refused.err, HasSubstr("3.08"));
    EXPECT_EQ(run({"version"}).out, "3.12\n");
}

TEST_F(Tiractl, PrintsTheShippedUdevRule) {
    const ProcessResult rule = run({"udev-rule"});
    EXPECT_EQ(rule.status, 0);
    // udev-rule prints the packaging rule file byte for byte.
    EXPECT_EQ(rule.out, readFile(std::filesystem::path(TIRA_SOURCE_DIR) / "packaging" / "70-tira.rules"));
}

TEST_F(Tiractl, DeviceAndStateFileFailuresExitWithOne) {
    // A damaged virtual-mouse state file is a failure, not a usage error.
    write("mouse.state", "not a virtual mouse\n");
    // A read, the sim status, an apply and an update each meet the damaged state and must fail
    // with 1 and the same message.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"version"}, {"sim", "status"}, {"apply"},
          {"firmware", "update", samplePackage("long").string(), "--yes"}}) {
        const ProcessResult result = run(args);
        EXPECT_EQ(result.status, 1) << ::testing::PrintToString(args);
        EXPECT_THAT(result.err, HasSubstr("cannot use the virtual mouse")) << ::testing::PrintToString(args);
    }
    // Removed so that the trace case below fails on its trace file alone.
    std::filesystem::remove(temp.path() / "mouse.state");

    // A trace file that cannot be written.
    const ProcessResult trace = run({"--trace", (temp.path() / "no folder" / "trace.jsonl").string(), "version"});
    EXPECT_EQ(trace.status, 1);
    EXPECT_THAT(trace.err, HasSubstr("cannot write the trace file"));
}

// Declared here and defined further down; it calls runStatus, which is why that method is public.
nlohmann::json simStatus(Tiractl& test);

// Every profile file is read before the mouse is touched: one that cannot be used
// stops Apply with its name and reason, and the mouse keeps what it had.
TEST_F(Tiractl, ApplySendsNothingWhenAProfileFileCannotBeUsed) {
    auto profiles = profiles::makeStartupProfiles(temp.path());
    // Names run Mine1 to Mine5: for i = 3, u'1' + 3 is u'4', so profiles[3] becomes Mine4.
    for (std::size_t i = 0; i < profiles::kProfileCount; ++i) {
        profiles[i].name = u"Mine" + std::u16string(1, static_cast<char16_t>(u'1' + i));
        ASSERT_TRUE(profiles::saveProfile(profiles[i], profiles[i].filePath));
    }
    // A first apply puts these names into the mouse, so each later check shows whether anything
    // was sent after it.
    ASSERT_EQ(run({"apply"}).status, 0);
    // profiles[3] is profile 4, whose file is Default4.profile.
    const auto file = profiles[3].filePath;
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"a folder in its place", [&] { std::filesystem::create_directory(file); }},
        {"a FIFO in its place", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"damaged", [&] { std::ofstream(file, std::ios::binary) << std::string("\x12\x06\x33\x01\x10", 5); }},
        {"not a profile", [&] { std::ofstream(file, std::ios::binary) << "hello"; }},
    };
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        // remove_all clears whatever the previous case left, folder, FIFO or file.
        std::filesystem::remove_all(file);
        spoil();
        // The trace file is named so that a single report sent would create it.
        const ProcessResult applied = run({"--trace", (temp.path() / "trace.jsonl").string(), "apply"});
        EXPECT_EQ(applied.status, 1);
        EXPECT_THAT(applied.out, Not(HasSubstr("applied")));
        EXPECT_THAT(applied.err, HasSubstr("Default4.profile: "));
        EXPECT_THAT(applied.err, HasSubstr("nothing was sent to the mouse"));
        EXPECT_FALSE(std::filesystem::exists(temp.path() / "trace.jsonl")); // not one report
        // The mouse still holds the name written by the first apply.
        EXPECT_EQ(simStatus(*this).at("profiles")[3].at("name"), "Mine4");
    }
    // A file that is not there gets the defaults, and says so.
    std::filesystem::remove_all(file);
    const ProcessResult applied = run({"apply"});
    EXPECT_EQ(applied.status, 0) << applied.err;
    EXPECT_THAT(applied.err, HasSubstr("Default4.profile does not exist; profile 4 gets the defaults"));
    // Profile 4 is back to its default name in the mouse.
    EXPECT_EQ(simStatus(*this).at("profiles")[3].at("name"), "Profile4");
}

// "applied" means every profile is in the mouse and the current one is active; a
// profile not written or a refused activation exits 1 with each profile's outcome.
TEST_F(Tiractl, ApplyTellsEachProfileThatWasNotWritten) {
    ASSERT_EQ(run({"sim", "fault", "set-error", "3", "5"}).status, 0); // profile 2's first half
    ProcessResult applied = run({"apply"});
    // Profile 1 is reported written before the fault, and the fault is not taken for a missing
    // mouse.
    EXPECT_EQ(applied.status, 1);
    EXPECT_THAT(applied.out, Not(HasSubstr("applied")));
    EXPECT_THAT(applied.err, HasSubstr("profile 1 written"));
    EXPECT_THAT(applied.err, HasSubstr("profile 2 not written: injected fault (5)"));
    EXPECT_THAT(applied.err, Not(HasSubstr("mouse not found")));

    // Replies queued on the mouse and a set-error fault on the tenth report: the next apply must
    // name profile 1 unconfirmed and the activation of profile 2 refused.
    ASSERT_EQ(run({"sim", "fault", "reply", "2", "2", "2", "2", "2"}).status, 0);
    ASSERT_EQ(run({"sim", "fault", "set-error", "10", "5"}).status, 0); // the activation, after nine halves
    applied = run({"apply", "--current", "2"});
    EXPECT_EQ(applied.status, 1);
    EXPECT_THAT(applied.err, HasSubstr("profile 1 not written: the mouse did not confirm the command (31)"));
    EXPECT_THAT(applied.err, HasSubstr("profile 2 not made active: injected fault (5)"));
    EXPECT_THAT(applied.err, Not(HasSubstr("mouse not found")));

    // A profile whose first macro holds 200 events, saved as profile 5; apply must name it as too
    // long.
    profiles::Profile tooLong;
    tooLong.buttons[0] = {0, 14, 20, 0};
    tooLong.macros[0] = profiles::ProfileMacro(u"long", 20);
    tooLong.macros[0].events.assign(200, profiles::MacroEvent{1, 65, 0, 1});
    ASSERT_TRUE(profiles::saveProfile(tooLong, profiles::defaultProfilePath(temp.path(), 5)));
    applied = run({"apply"});
    EXPECT_EQ(applied.status, 1);
    EXPECT_THAT(applied.err, HasSubstr("profile 5 not written: its macros are too long for the mouse"));
}

// A mouse left in its bootloader by an update cut short is recovered only when the
// user agrees, and a recovery that works is a success.
TEST_F(Tiractl, RecoveryFromTheBootloaderAsksAndSucceeds) {
    ASSERT_EQ(run({"sim", "fault", "unplug", "25"}).status, 0); // power lost among the block writes
    const ProcessResult cut = run({"firmware", "update", samplePackage("long").string(), "--yes"});
    // The cut update exits 1; plugging the mouse back finds it in its bootloader.
    EXPECT_EQ(cut.status, 1);
    ASSERT_EQ(run({"sim", "plug"}).status, 0);
    EXPECT_EQ(simStatus(*this).at("mode"), "bootloader");

    // Without --yes the recovery question reads end of input and is declined, which is not a
    // failure.
    const ProcessResult declined = run({"firmware", "update", samplePackage("long").string()});
    EXPECT_EQ(declined.status, 0) << declined.err;
    EXPECT_THAT(declined.out, HasSubstr("The mouse is in its bootloader"));
    EXPECT_THAT(declined.out, HasSubstr("not updated"));
    // The update's step 10 line never appears, so the declined run went no further.
    EXPECT_THAT(declined.out, Not(HasSubstr("10 Firmware update")));
    EXPECT_EQ(simStatus(*this).at("mode"), "bootloader");

    const ProcessResult recovered = run({"firmware", "update", samplePackage("long").string(), "--yes"});
    EXPECT_EQ(recovered.status, 0) << recovered.err;
    EXPECT_THAT(recovered.out, HasSubstr("09 Successfully update"));
    EXPECT_THAT(recovered.out, HasSubstr("the mouse now runs firmware 3.12"));
    // A recovery that works leaves no incomplete-update note on standard error.
    EXPECT_THAT(recovered.err, Not(HasSubstr("did not complete")));
    EXPECT_EQ(run({"version"}).out, "3.12\n");
}

// The virtual mouse's state is kept before anything is reported: a state that cannot
// be written is a failure, and no success is printed first. (No file can grow in these
// runs, whoever runs them; both outputs come through the pipe.)
TEST_F(Tiractl, AStateThatCannotBeKeptIsAFailureOnly) {
    // Profile 1 gets a name the mouse does not hold, so apply has something to write.
    profiles::Profile changed;
    changed.name = u"Changed";
    ASSERT_TRUE(profiles::saveProfile(changed, profiles::defaultProfilePath(temp.path(), 1)));
    ASSERT_EQ(run({"version"}).status, 0); // the state file exists
    // ulimit -f 0 stops any file from growing, and ignoring SIGXFSZ makes such a write fail with
    // an error instead of killing tiractl.
    const std::string noWrites = "trap '' XFSZ; ulimit -f 0;";
    const std::string bothOutputs = " 2>&1";
    const ProcessResult applied = run({"apply"}, noWrites, bothOutputs);
    EXPECT_EQ(applied.status, 1);
    EXPECT_THAT(applied.out, Not(HasSubstr("applied")));
    EXPECT_THAT(applied.out, HasSubstr("not written: cannot keep the virtual mouse's state"));
    const ProcessResult updated =
        run({"firmware", "update", samplePackage("long").string(), "--yes"}, noWrites, bothOutputs);
    EXPECT_EQ(updated.status, 1);
    EXPECT_THAT(updated.out, Not(HasSubstr("now runs")));
    EXPECT_THAT(updated.out, HasSubstr("cannot keep the virtual mouse's state"));
    // Unplugging changes the state too, so it fails the same way.
    const ProcessResult unplugged = run({"sim", "unplug"}, noWrites, bothOutputs);
    EXPECT_EQ(unplugged.status, 1);
    EXPECT_THAT(unplugged.out, HasSubstr("cannot keep the virtual mouse's state"));
    // Reading changes nothing, so there is nothing to keep.
    const ProcessResult version = run({"version"}, noWrites, bothOutputs);
    // Reading the version changes no state and still succeeds.
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.out, HasSubstr("1.24\n"));

    // After the blocked runs the state file still holds the earlier state: plugged, 1.24, and the
    // default name for profile 1.
    const nlohmann::json state = simStatus(*this);
    EXPECT_TRUE(state.at("plugged").get<bool>());
    EXPECT_EQ(state.at("firmwareVersion"), "1.24");
    EXPECT_EQ(state.at("profiles")[0].at("name"), "Profile1");
}

// Exit 2 is for usage errors only; every other failure is 1 with its reason, and a
// failed reading prints no reading.
TEST_F(Tiractl, FailuresExitWithOneAndTheirReason) {
    ASSERT_EQ(run({"sim", "fault", "get-error", "2", "5"}).status, 0); // the quality read's reply
    const ProcessResult surface = run({"surface"});
    EXPECT_EQ(surface.status, 1);
    EXPECT_EQ(surface.out, "");
    EXPECT_THAT(surface.err, HasSubstr("cannot read the surface quality: injected fault (5)"));

    // Standard output goes to /dev/full, where every write fails as though the disk were full.
    const ProcessResult full = runBare(
        {"--data-dir", temp.path().string(), "--device", "sim:" + (temp.path() / "mouse.state").string(), "version"},
        "", " >/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_THAT(full.err, HasSubstr("cannot write the output"));

    // Virtual time would skip every pause a real mouse needs: refused as a usage error.
    const ProcessResult realMouse = runBare({"--device", "hid", "--clock", "virtual", "version"});
    EXPECT_EQ(realMouse.status, 2);
    EXPECT_THAT(realMouse.err, HasSubstr("--clock virtual works with the virtual mouse only"));
}

// Whatever acted on the virtual mouse says so once, on standard error.
TEST_F(Tiractl, TheVirtualMouseSaysSo) {
    // No TIRA_DEVICE and no --device, so tiractl looks for a mouse, finds none and uses the
    // virtual one in the data folder.
    const ProcessResult found =
        runBare({"--data-dir", temp.path().string(), "--clock", "virtual", "--json", "devices"}, "env -u TIRA_DEVICE");
    ASSERT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(nlohmann::json::parse(found.out).size(), 2u); // standard output stays JSON
    EXPECT_THAT(found.err, HasSubstr("no TIRA is connected; this acts on the virtual mouse (its state is in " +
                                     (temp.path() / "virtual-tira.state").string()));
    // Even with the state file named, acting on the virtual mouse is still reported.
    const ProcessResult named = run({"version"});
    EXPECT_THAT(named.err, HasSubstr("this acts on the virtual mouse"));
    EXPECT_EQ(run({"sim", "status"}).err, ""); // the sim commands drive nothing else
}

// Names from files reach the terminal with their control characters escaped.
TEST_F(Tiractl, ControlCharactersFromFilesAreShownEscaped) {
    profiles::Profile profile;
    // The name holds ESC and BEL control characters that must never reach the terminal unescaped.
    profile.name = u"\x1b]0;owned\x07";
    ASSERT_TRUE(profiles::saveProfile(profile, profiles::defaultProfilePath(temp.path(), 1)));
    ASSERT_EQ(run({"apply"}).status, 0);
    const ProcessResult status = run({"sim", "status"});
    EXPECT_THAT(status.out, HasSubstr("profile 1: \"\\x1b]0;owned\\x07\""));

    macros::MacroLibrary library;
    library.setMacroFolder(temp.path() / "Macros");
    // The macro name mixes ESC with U+0085, which is to appear as its UTF-8 bytes \xc2\x85.
    library.selectMacro(u"\x1b[2Jwipe\u0085", 16);
    library.currentMacro()->addEvent(1, 65, 0, 15, macros::kInsertAppend);
    ASSERT_TRUE(library.saveMacroLibrary());
    // And an index entry with no file behind it.
    std::vector<std::u16string> entries{u"C:\\Macros\\\x1b[31mred.macro"};
    // The macro file actually saved is added, so the index lists two entries, one present and one
    // missing.
    for (const auto& entry : std::filesystem::directory_iterator(temp.path() / "Macros")) {
        if (entry.path().extension() == ".macro") entries.push_back(io::utf8ToUtf16(entry.path().string()));
    }
    ASSERT_EQ(entries.size(), 2u);
    // The index is written through the core's own serializer, replacing the one the library saved.
    const io::DataStream index = macros::serializeMacroIndex(entries);
    std::ofstream(temp.path() / "Macros" / "macroList.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(index.bytes().data()), static_cast<std::streamsize>(index.bytes().size()));
    const ProcessResult listed = run({"macro", "list"});
    EXPECT_THAT(listed.out, HasSubstr("16  \\x1b[2Jwipe\\xc2\\x85  (1 events)"));
    // The missing entry is reported on standard error, escaped as well.
    EXPECT_THAT(listed.err, HasSubstr("\\x1b[31mred.macro"));
    // No raw ESC or BEL appears in anything printed.
    for (const std::string& text : {status.out, listed.out, listed.err}) {
        EXPECT_EQ(text.find('\x1b'), std::string::npos);
        EXPECT_EQ(text.find('\x07'), std::string::npos);
    }
}

// A FIFO where a file should be is refused at once, never waited on.
TEST_F(Tiractl, AFifoForAFileIsRefusedNotWaitedOn) {
    // Opening a FIFO for reading blocks until a writer comes, so each run must refuse it before it
    // opens.
    std::filesystem::create_directories(temp.path() / "Macros");
    ASSERT_EQ(::mkfifo((temp.path() / "Macros" / "macroList.dat").c_str(), 0600), 0);
    const ProcessResult listed = run({"macro", "list"});
    EXPECT_EQ(listed.status, 1);
    EXPECT_THAT(listed.err, HasSubstr("macroList.dat: not a regular file"));

    ASSERT_EQ(::mkfifo((temp.path() / "fifo.state").c_str(), 0600), 0);
    // Only --device is given, naming a FIFO as the state file.
    const ProcessResult state = runBare({"--device", "sim:" + (temp.path() / "fifo.state").string(), "version"});
    EXPECT_EQ(state.status, 1);
    EXPECT_THAT(state.err, HasSubstr("fifo.state: not a regular file"));

    const auto package = temp.path() / "package";
    std::filesystem::create_directories(package);
    ASSERT_EQ(::mkfifo((package / "config.ini").c_str(), 0600), 0);
    const ProcessResult checked = run({"firmware", "check", package.string()});
    EXPECT_EQ(checked.status, 1);
    // The package check reports on standard output.
    EXPECT_THAT(checked.out, HasSubstr("config.ini: not a regular file"));

    ASSERT_EQ(::mkfifo((temp.path() / "fifo.json").c_str(), 0600), 0);
    const ProcessResult json = run({"profile", "write", (temp.path() / "fifo.json").string(), "x.profile"});
    EXPECT_EQ(json.status, 1);
    EXPECT_THAT(json.err, HasSubstr("not a regular file"));
}

// Faults asked for from outside, for scripts and the programs' end-to-end tests.
TEST_F(Tiractl, SimFaultsAreInjectedFromOutsideAndShown) {
    struct Case {
        std::vector<std::string> fault;
        nlohmann::json shown;
        std::vector<std::string> command;
        std::string said;
    };
    // Each fault kind: its arguments, how sim status shows it, a command that meets it, and words
    // its error must contain.
    const std::vector<Case> cases{
        {{"reply", "4", "4", "4"},
         {{"kind", "reply"}, {"statuses", {4, 4, 4}}},
         {"active"},
         "the mouse stayed busy (31)"},
        {{"set-error", "1", "1167"}, {{"kind", "set-error"}, {"report", 1}, {"error", 1167}}, {"version"}, "(1167)"},
        {{"get-error", "1", "87"}, {{"kind", "get-error"}, {"report", 1}, {"error", 87}}, {"version"}, "(87)"},
        {{"unplug", "2"}, {{"kind", "unplug"}, {"report", 2}}, {"version"}, "the mouse was unplugged (1167)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault[0]);
        std::vector<std::string> args{"sim", "fault"};
        args.insert(args.end(), c.fault.begin(), c.fault.end());
        ASSERT_EQ(run(args).status, 0);
        // The fault is listed before anything meets it.
        EXPECT_EQ(simStatus(*this).at("faults"), nlohmann::json::array({c.shown}));
        const ProcessResult hit = run(c.command);
        EXPECT_EQ(hit.status, 1);
        EXPECT_THAT(hit.err, HasSubstr(c.said));
        EXPECT_EQ(simStatus(*this).at("faults"), nlohmann::json::array()); // used up
        // Plugged again after each case, since the unplug case leaves the mouse out.
        ASSERT_EQ(run({"sim", "plug"}).status, 0);
    }

    // Block faults and a mouse that never comes back, kept until used or cleared.
    ASSERT_EQ(run({"sim", "fault", "bad-readback", "21", "2"}).status, 0);
    ASSERT_EQ(run({"sim", "fault", "reenumerate", "never", "bootloader"}).status, 0);
    const nlohmann::json status = simStatus(*this);
    EXPECT_EQ(status.at("faults")[0], (nlohmann::json{{"kind", "bad-readback"}, {"block", 21}, {"times", 2}}));
    // With reenumerate never the bootloader arrival time is null.
    EXPECT_EQ(status.at("restart").at("bootloaderArrivalMs"), nullptr);
    EXPECT_THAT(run({"sim", "status"}).out, HasSubstr("fault: a wrong read-back sum for block 21"));
    const ProcessResult update = run({"firmware", "update", samplePackage("long").string(), "--yes"});
    EXPECT_EQ(update.status, 1);
    EXPECT_THAT(update.err, HasSubstr("it did not enumerate after the restart request"));
    ASSERT_EQ(run({"sim", "fault", "clear"}).status, 0);
    EXPECT_EQ(simStatus(*this).at("faults"), nlohmann::json::array());
    // Once cleared, the arrival time is back to 2000.
    EXPECT_EQ(simStatus(*this).at("restart").at("bootloaderArrivalMs"), 2000);

    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"sim", "fault", "set-error", "1", "99"},
                                                  {"sim", "fault", "unplug", "0"},
                                                  {"sim", "fault", "bad-readback", "19"},
                                                  {"sim", "fault", "reenumerate", "soon"},
                                                  {"sim", "fault"}}) {
        // Each malformed fault command is refused as a usage error, exit 2.
        EXPECT_EQ(run(wrong).status, 2) << ::testing::PrintToString(wrong);
    }
}

// A long header may state more than its file holds: valid, but said.
TEST_F(Tiractl, FirmwareCheckWarnsOfImagesShorterThanStated) {
    // The first image states 5000 bytes while only 3000 are given, and its sum is that of the 3000
    // given bytes of value 5: 3000 × 5 = 15000.
    updater::FirmwareFileHeader header;
    const std::vector<std::uint8_t> first(3000, 5);
    header.firstLength = 5000;
    header.firstSum = 3000 * 5;
    header.firstTag = "F103";
    header.secondTag = "L100";
    header.vendorId = wire::kTiraVendorId;
    header.productId = wire::kTiraProductId;
    header.firmwareVersion = 127;
    const auto package = temp.path() / "package";
    std::filesystem::create_directories(package);
    // writeFirmwareFile gives the .fub bytes for this header and image.
    const std::vector<std::uint8_t> fub = updater::writeFirmwareFile(header, first);
    std::ofstream(package / "TIRA_FW_1.27.fub", std::ios::binary)
        .write(reinterpret_cast<const char*>(fub.data()), static_cast<std::streamsize>(fub.size()));
    std::ofstream(package / "config.ini") << "[Firmware]\nVersion=1.27\nName=TIRA_FW_1.27.fub\n";
    const ProcessResult checked = run({"firmware", "check", package.string()});
    EXPECT_EQ(checked.status, 0) << checked.err;
    // The check still succeeds; the shortfall is a warning on standard error.
    EXPECT_THAT(checked.err, HasSubstr("warning: image F103 states 5000 bytes, the file holds 3000"));

    // config.ini is written again without Version, and the check must name the missing key.
    std::ofstream(package / "config.ini") << "[Firmware]\nName=TIRA_FW_1.27.fub\n";
    EXPECT_THAT(run({"firmware", "check", package.string()}).out,
                HasSubstr("config.ini has no Version in its [Firmware] section"));
}

// Messages that point the right way.
TEST_F(Tiractl, MessagesNameWhatIsWrong) {
    std::ofstream(temp.path() / "file") << "x";
    // A plain file is given as the data folder.
    const ProcessResult notAFolder = runBare({"--data-dir", (temp.path() / "file").string(), "macro", "list"});
    EXPECT_EQ(notAFolder.status, 1);
    EXPECT_THAT(notAFolder.err, HasSubstr("is not a folder"));

    // A state file named on the command line needs no data folder.
    const ProcessResult noHome =
        runBare({"--device", "sim:" + (temp.path() / "mouse.state").string(), "--clock", "virtual", "version"},
                "env -u HOME -u XDG_DATA_HOME");
    EXPECT_EQ(noHome.status, 0) << noHome.err;
    // The virtual mouse starts at version 1.24.
    EXPECT_EQ(noHome.out, "1.24\n");

    // The data folder itself is given where the JSON file goes.
    const ProcessResult folderJson = run({"profile", "write", temp.path().string(), "x.profile"});
    EXPECT_EQ(folderJson.status, 1);
    EXPECT_THAT(folderJson.err, HasSubstr("is a folder"));
    EXPECT_THAT(folderJson.err, Not(HasSubstr("unexpected")));

    // Queued replies leave lod save unconfirmed; the error gives the step's name and the reason.
    ASSERT_EQ(run({"sim", "fault", "reply", "2", "2", "2", "2", "2"}).status, 0);
    const ProcessResult lod = run({"lod", "save", "12"});
    EXPECT_EQ(lod.status, 1);
    EXPECT_THAT(lod.err, HasSubstr("Save_LOD failed. (the mouse did not confirm the command (31))"));
}

// Parses sim status --json; output that is not JSON makes parse throw, which fails the test.
nlohmann::json simStatus(Tiractl& test) { return nlohmann::json::parse(test.runStatus().out); }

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
    // Each case must exit 2 and say something on standard error.
    for (const auto& args : cases) {
        const ProcessResult result = run(args);
        EXPECT_EQ(result.status, 2) << ::testing::PrintToString(args);
        EXPECT_FALSE(result.err.empty()) << ::testing::PrintToString(args);
    }
    // A profile file that does not exist is a failure, 1, not a usage error.
    EXPECT_EQ(run({"profile", "show", (temp.path() / "missing.profile").string()}).status, 1);
}

// The rules of profiles that follow the application in front.
TEST_F(Tiractl, AppRulesAreAddedMovedListedAndRemoved) {
    const auto rulesFile = temp.path() / "ApplicationRules.txt";
    ProcessResult added = run({"app", "add", "steam_app_570", "3"});
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.out, "steam_app_570 switches to profile 3\n");
    ASSERT_EQ(run({"app", "add", "firefox-esr.desktop", "1"}).status, 0);
    // Ids match regardless of case, so Steam_App_570 moves the existing rule and keeps the new
    // spelling.
    added = run({"app", "add", "Steam_App_570", "2"});
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.out, "Steam_App_570 moved from profile 3 to profile 2\n");
    // The file holds one line per rule: the profile number, then the id.
    EXPECT_THAT(readFile(rulesFile), HasSubstr("\n1 firefox-esr.desktop\n2 Steam_App_570\n"));

    const ProcessResult listed = run({"app", "list"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    // An id of the steam_app_ form gets a note with its game number in the list.
    EXPECT_EQ(listed.out, "1  firefox-esr.desktop\n2  Steam_App_570  (Steam game 570)\n");
    const nlohmann::json json = nlohmann::json::parse(run({"--json", "app", "list"}).out);
    ASSERT_EQ(json.size(), 2u);
    EXPECT_EQ(json[1]["app"], "Steam_App_570");
    EXPECT_EQ(json[1]["profile"], 2);

    // Removal matches regardless of case as well.
    const ProcessResult removed = run({"app", "remove", "steam_app_570"});
    ASSERT_EQ(removed.status, 0) << removed.err;
    EXPECT_EQ(removed.out, "steam_app_570 no longer switches the mouse\n");
    EXPECT_EQ(run({"app", "list"}).out, "1  firefox-esr.desktop\n");
}

// Bad ids, unknown profiles and a rules file that cannot be read: a clear error, the exit
// status of the rest of tiractl, and the file as it was.
TEST_F(Tiractl, AppBadInputsChangeNothing) {
    ASSERT_EQ(run({"app", "add", "gedit", "4"}).status, 0);
    const auto rulesFile = temp.path() / "ApplicationRules.txt";
    const std::string before = readFile(rulesFile);
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string error;
    };
    // Each case: its arguments, its exit status, and words its error must contain; the rules file
    // must stay unchanged.
    const std::vector<Case> cases = {
        {{"app", "add", "", "3"}, 2, "not an application id:  (an application id cannot be empty)"},
        {{"app", "add", "evil\x1b[2J", "3"}, 2, "not an application id: evil\\x1b[2J"},
        {{"app", "add", "my app.desktop", "3"}, 2, "a desktop id holds only"},
        {{"app", "add", "gedit", "6"}, 2, "a profile number is 1 to 5, not 6"},
        {{"app", "add", "gedit", "two"}, 2, "a profile number is 1 to 5, not two"},
        {{"app", "remove", "#x"}, 2, "cannot start with #"},
        {{"app", "add", "gedit"}, 2, "usage: tiractl app"},
        {{"app", "bogus"}, 2, "usage: tiractl app"},
        {{"app", "remove", "kate"}, 1, "kate has no profile; nothing was changed"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = run(c.args);
        EXPECT_EQ(result.status, c.status) << ::testing::PrintToString(c.args);
        EXPECT_THAT(result.err, HasSubstr(c.error)) << ::testing::PrintToString(c.args);
        EXPECT_EQ(readFile(rulesFile), before) << ::testing::PrintToString(c.args);
    }

    // A damaged file is read by nobody and changed by nobody.
    const std::string damaged = before + "4 gedit\n";
    write("ApplicationRules.txt", damaged);
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"app", "add", "kate", "2"}, {"app", "remove", "gedit"}, {"app", "list"}}) {
        const ProcessResult result = run(args);
        EXPECT_EQ(result.status, 1) << ::testing::PrintToString(args);
        EXPECT_THAT(result.err, HasSubstr("ApplicationRules.txt: not a rules file: line 6: gedit has a rule already"))
            << ::testing::PrintToString(args);
        EXPECT_EQ(readFile(rulesFile), damaged);
    }
    std::filesystem::remove(rulesFile);
    // A folder stands where the rules file should be.
    std::filesystem::create_directory(rulesFile);
    const ProcessResult folder = run({"app", "add", "kate", "2"});
    EXPECT_EQ(folder.status, 1);
    EXPECT_THAT(folder.err, HasSubstr("cannot read the rules"));
    EXPECT_TRUE(std::filesystem::is_directory(rulesFile));

    // Watching needs a desktop that tells.
    const ProcessResult noDesktop = run({"app", "watch"}, "env -u DISPLAY -u WAYLAND_DISPLAY XDG_SESSION_TYPE=tty");
    EXPECT_EQ(noDesktop.status, 1);
    EXPECT_THAT(noDesktop.err, HasSubstr("cannot watch the window in front: no desktop to watch: DISPLAY is not set"));
    // On Wayland the compositor is asked, never the X display beside it.
    const ProcessResult wayland =
        run({"app", "watch"}, "env DISPLAY=:0 WAYLAND_DISPLAY=/nonexistent/tira-test-wayland-0");
    EXPECT_EQ(wayland.status, 1);
    EXPECT_THAT(wayland.err, HasSubstr("cannot watch the window in front: cannot connect to the Wayland display "
                                       "/nonexistent/tira-test-wayland-0"));
}

} // namespace
} // namespace tira
