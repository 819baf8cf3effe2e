// Rules: how they name applications, which one decides, their file and its store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "focus/RulesFile.h"
#include "io/FileIo.h"

namespace tira::focus {
namespace {

using ::testing::HasSubstr;

// Every text passed here is one AppKey::parse accepts, so the result is dereferenced without a
// check.
AppKey key(std::string_view text) { return *AppKey::parse(text); }

// Reads the whole file as bytes, so line endings and everything after the rules are compared as
// written.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AppKey, WhatNamesAnApplication) {
    struct Case {
        std::string text;
        std::optional<AppKey::Kind> kind; // nullopt: refused
        const char* why = "";
    };
    // Desktop ids end in .desktop, and a blank, a leading dot segment or a bare suffix refuses
    // them. Window names keep blanks and non-ASCII UTF-8 up to kMaxAppKeyBytes bytes. Text that is
    // empty, too long, has control or bidi override characters, is invalid UTF-8, has blanks at
    // its edges or starts with # is refused.
    const std::vector<Case> cases = {
        {"firefox-esr.desktop", AppKey::Kind::DesktopId},
        {"org.gnome.Nautilus.desktop", AppKey::Kind::DesktopId},
        {"steam_app_570", AppKey::Kind::WindowName},
        {"My Game.exe", AppKey::Kind::WindowName}, // Wine keeps the blanks of a program's name
        {"Ünïcödé", AppKey::Kind::WindowName},
        {std::string(kMaxAppKeyBytes, 'a'), AppKey::Kind::WindowName},
        {"", std::nullopt, "empty"},
        {std::string(kMaxAppKeyBytes + 1, 'a'), std::nullopt, "at most 255"},
        {"a\tb", std::nullopt, "control"},
        {"evil\x1b[2J", std::nullopt, "control"},
        {"\xff\xfe", std::nullopt, "UTF-8"},
        {"left\xE2\x80\xAEright", std::nullopt, "control"}, // a right-to-left override
        {" padded", std::nullopt, "blank"},
        {"padded ", std::nullopt, "blank"},
        {"#comment", std::nullopt, "#"},
        {".desktop", std::nullopt, "desktop id"},
        {"my app.desktop", std::nullopt, "desktop id"},
        {"../x.desktop", std::nullopt, "desktop id"},
    };
    // On refusal, why must hold the expected phrase; on success, the key keeps its text exactly,
    // case included.
    for (const Case& c : cases) {
        std::string why;
        const auto parsed = AppKey::parse(c.text, &why);
        ASSERT_EQ(parsed.has_value(), c.kind.has_value()) << c.text << ": " << why;
        if (parsed) {
            EXPECT_EQ(parsed->kind(), *c.kind) << c.text;
            EXPECT_EQ(parsed->text(), c.text);
        } else {
            EXPECT_THAT(why, HasSubstr(c.why)) << c.text;
        }
    }
}

// Exact on desktop ids, without regard to case on the names windows give themselves.
TEST(AppKey, Matching) {
    // Window names compare without regard to case but whole, so a longer name does not match.
    EXPECT_TRUE(key("Steam_App_570").matchesWindowName("steam_app_570"));
    EXPECT_TRUE(key("game.exe").matchesWindowName("GAME.EXE"));
    EXPECT_FALSE(key("game.exe").matchesWindowName("game.exe2"));
    // Equality follows the same rule: window names are equal across case, desktop ids are not.
    EXPECT_EQ(key("Firefox"), key("firefox"));
    EXPECT_TRUE(key("firefox.desktop").matchesDesktopId("firefox.desktop"));
    EXPECT_FALSE(key("firefox.desktop").matchesDesktopId("Firefox.desktop"));
    EXPECT_NE(key("firefox.desktop"), key("Firefox.desktop"));
    // A desktop-id key never matches a window name, even one with the same text.
    EXPECT_FALSE(key("firefox.desktop").matchesWindowName("firefox.desktop"));
}

TEST(AppRules, AnApplicationBelongsToOneProfileAndMovingItSaysSo) {
    AppRules rules;
    // assign reports whether it added, moved or left the rule unchanged, and its message names the
    // key as written in this call.
    EXPECT_EQ(rules.assign(key("steam_app_570"), 3).change, Assignment::Change::Added);
    EXPECT_EQ(rules.assign(key("gedit"), 1).message, "gedit switches to profile 1");
    // The same window name in another case is the same application, so this moves the rule from
    // profile 3 to profile 2.
    const Assignment moved = rules.assign(key("STEAM_APP_570"), 2);
    EXPECT_EQ(moved.change, Assignment::Change::Moved);
    EXPECT_EQ(moved.previousProfile, 3);
    EXPECT_EQ(moved.message, "STEAM_APP_570 moved from profile 3 to profile 2");
    EXPECT_EQ(rules.assign(key("steam_app_570"), 2).change, Assignment::Change::Unchanged);
    // Two rules remain: the moved rule replaced the old one, so profile 3 has none left and a
    // mixed-case lookup finds profile 2.
    EXPECT_EQ(rules.rules().size(), 2u);
    EXPECT_TRUE(rules.appsOf(3).empty());
    EXPECT_EQ(rules.profileOf(key("Steam_app_570")), 2);

    // Profiles outside 1 to 5 are refused with a message, and no rule is added.
    for (int bad : {0, 6, -1}) {
        const Assignment refused = rules.assign(key("other"), bad);
        EXPECT_FALSE(refused) << bad;
        EXPECT_THAT(refused.message, HasSubstr("a profile is 1 to 5")) << bad;
    }
    // remove ignores case for window names, and a second remove finds nothing left.
    EXPECT_TRUE(rules.remove(key("GEDIT")));
    EXPECT_FALSE(rules.remove(key("gedit")));
    EXPECT_EQ(rules.rules().size(), 1u);

    AppRules full;
    // Filled to kMaxAppRules, a new key is refused, but an existing one can still be moved.
    for (std::size_t i = 0; i < kMaxAppRules; ++i) ASSERT_TRUE(full.assign(key("app" + std::to_string(i)), 1));
    EXPECT_FALSE(full.assign(key("one-more"), 1));
    EXPECT_EQ(full.assign(key("app7"), 4).change, Assignment::Change::Moved); // moving takes no room
}

// Of the names an application has, the desktop id decides first, then the Steam game,
// the class, the instance and the program.
TEST(AppRules, TheFirstNameWithARuleDecides) {
    // A Proton game: the Steam id and the class agree, the instance is the Windows program, and
    // the executable is the Wine loader.
    AppIdentity proton;
    proton.steamApp = "steam_app_570";
    proton.windowClass = "steam_app_570";
    proton.instance = "game.exe";
    proton.executable = "wine64-preloader";
    AppIdentity browser;
    browser.desktopId = "firefox-esr.desktop";
    browser.windowClass = "Firefox-esr";
    browser.instance = "Navigator";
    browser.executable = "firefox-esr";

    struct Case {
        std::vector<std::pair<std::string, int>> rules;
        const AppIdentity* app;
        std::optional<int> expected;
    };
    // In the first case, the Steam game's rule beats the instance's even though both are present.
    // In the second, with no Steam rule, the instance beats the program and matches across case.
    const std::vector<Case> cases = {
        {{{"game.exe", 4}, {"steam_app_570", 3}}, &proton, 3},
        {{{"GAME.EXE", 4}, {"wine64-preloader", 5}}, &proton, 4},
        {{{"wine64-preloader", 5}}, &proton, 5},
        {{{"navigator", 2}, {"firefox-esr.desktop", 1}}, &browser, 1},
        {{{"firefox-esr", 2}}, &browser, 2},          // the class, any case
        {{{"Firefox-ESR.desktop", 2}}, &browser, {}}, // a desktop id is exact
        {{{"firefox", 2}}, &browser, {}},
    };
    for (const Case& c : cases) {
        AppRules rules;
        for (const auto& [app, profile] : c.rules) rules.assign(key(app), profile);
        // ruleFor gives a pointer to the deciding rule, or null when none of the names has a rule.
        const AppRule* rule = rules.ruleFor(*c.app);
        EXPECT_EQ(rule != nullptr ? std::optional<int>(rule->profile) : std::nullopt, c.expected)
            << ::testing::PrintToString(c.rules);
    }
}

TEST(RulesFile, WritesWhatItReadsSortedByProfile) {
    AppRules rules;
    rules.assign(key("steam_app_570"), 3);
    rules.assign(key("My Game.exe"), 1);
    rules.assign(key("firefox-esr.desktop"), 1);
    // The text opens with a comment line and lists rules by profile. firefox-esr.desktop comes
    // before My Game.exe in profile 1, though it was assigned after it.
    const std::string text = formatRules(rules);
    EXPECT_THAT(text, HasSubstr("\n1 firefox-esr.desktop\n1 My Game.exe\n3 steam_app_570\n"));
    EXPECT_EQ(text.front(), '#');
    AppRules reread;
    // Parsing the formatted text gives back equal rules.
    ASSERT_TRUE(parseRules(text, reread));
    EXPECT_EQ(reread, rules);

    // Comments, blank lines, CRLF, tabs and blanks around the rule are a person's edits.
    AppRules edited;
    // Besides trimming and CRLF, an indented # line is still a comment, and a last line without a
    // newline is still read.
    ASSERT_TRUE(parseRules("# mine\r\n\r\n  3\t steam_app_570  \r\n\t# x\n5 gedit", edited));
    EXPECT_EQ(edited.profileOf(key("steam_app_570")), 3);
    EXPECT_EQ(edited.profileOf(key("gedit")), 5);
    // With no following line in the text, following is on.
    EXPECT_TRUE(edited.following());

    // Following turned off is kept with the rules, and on again leaves no line.
    rules.setFollowing(false);
    // Following off is written as its own line before the rules; turned on again, the output
    // equals the earlier text exactly.
    const std::string off = formatRules(rules);
    EXPECT_THAT(off, HasSubstr("\nfollowing off\n1 firefox-esr.desktop\n"));
    ASSERT_TRUE(parseRules(off, reread));
    EXPECT_EQ(reread, rules);
    rules.setFollowing(true);
    EXPECT_EQ(formatRules(rules), text);
    // A later following line overrides an earlier one, and leading blanks are allowed.
    ASSERT_TRUE(parseRules("following off\n  following on\n", reread));
    EXPECT_TRUE(reread.following());
}

TEST(RulesFile, AnyLineThatIsNoRuleRefusesTheWholeFile) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1 gedit\nsteam_app_570\n", "line 2: a rule is a profile number, a blank and the application"},
        {"6 gedit\n", "line 1: there is no profile 6"},
        {"0 gedit\n", "line 1: a rule is a profile number"},
        {"12 gedit\n", "line 1: a rule is a profile number"},
        {"1\n", "line 1: a rule is a profile number"},
        {"following no\n", "line 1: a rule is a profile number"},
        {"1 gedit\n2 GEDIT\n", "line 2: GEDIT has a rule already (profile 1)"},
        {"1 a.desktop\n# c\n2 b c.desktop\n", "line 3: a desktop id holds only"},
        {"1 ga\x01me\n", "line 1: an application id is UTF-8 text without control characters"},
        {"1 \xc3\x28\n", "line 1: an application id is UTF-8 text"},
        {std::string("1 a\0b\n", 6), "line 1: an application id is UTF-8 text without control characters"},
    };
    // Each text fails with its line number and reason in error. The rules held one rule beforehand
    // and must be left exactly as they were, so one bad line refuses the whole file.
    for (const auto& [text, why] : cases) {
        AppRules rules;
        rules.assign(key("kept"), 2);
        const AppRules before = rules;
        std::string error;
        EXPECT_FALSE(parseRules(text, rules, &error)) << text;
        EXPECT_THAT(error, HasSubstr(why)) << text;
        EXPECT_EQ(rules, before) << "a refused file changed the rules: " << text;
    }
}

// A RulesStore on a file in a fresh temporary folder; add wraps one assign as the edit that update
// applies.
class Store : public ::testing::Test {
protected:
    void writeFile(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    // Sorted names of everything in the folder, so a test can see that no stray temporary or aside
    // file was left.
    std::vector<std::string> namesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(temp.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::function<void(AppRules&)> add(const char* app, int profile) {
        return [=](AppRules& rules) { rules.assign(key(app), profile); };
    }

    test::TempDir temp;
    std::filesystem::path file = temp.path() / "ApplicationRules.txt";
    RulesStore store{file};
};

TEST_F(Store, ChangesGoToTheFileAsItIsNow) {
    // Before anything is written, load reports the file as missing.
    EXPECT_EQ(store.load().status, RulesLoadResult::Status::Missing);
    ASSERT_TRUE(store.update(add("gedit", 2), RulesStore::WhenRefused::Stop));
    EXPECT_THAT(readText(file), HasSubstr("\n2 gedit\n"));
    // Another program changes the file meanwhile: its rule stays.
    writeFile(readText(file) + "4 steam_app_570\n");
    ASSERT_TRUE(store.update(add("game.exe", 5), RulesStore::WhenRefused::Stop));
    EXPECT_EQ(store.rules().rules().size(), 3u);
    EXPECT_THAT(readText(file), HasSubstr("\n2 gedit\n4 steam_app_570\n5 game.exe\n"));
    // A change that changes nothing does not write.
    const auto written = std::filesystem::last_write_time(file);
    // The file's time is set back an hour; an edit that changes nothing must leave it there and
    // add no other file to the folder.
    std::filesystem::last_write_time(file, written - std::chrono::hours(1));
    ASSERT_TRUE(store.update(add("gedit", 2), RulesStore::WhenRefused::Stop));
    EXPECT_EQ(std::filesystem::last_write_time(file), written - std::chrono::hours(1));
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"ApplicationRules.txt"});
}

// A damaged file is never emptied: tiractl stops, the program keeps it aside and says so.
TEST_F(Store, ARefusedFileIsKeptAsideOrLeftAlone) {
    ASSERT_TRUE(store.update(add("gedit", 2), RulesStore::WhenRefused::Stop));
    const std::string damaged = "2 gedit\nthis is no rule\n";
    writeFile(damaged);
    // A file with a bad line is refused, with its name and line in the message, but the rules
    // loaded earlier stay in force.
    const RulesLoadResult loaded = store.load();
    EXPECT_EQ(loaded.status, RulesLoadResult::Status::Refused);
    EXPECT_THAT(loaded.message, HasSubstr("ApplicationRules.txt: not a rules file: line 2"));
    EXPECT_EQ(store.rules().profileOf(key("gedit")), 2) << "the rules held before go on";

    // With Stop, the edit is refused and the damaged file stays byte for byte as it was.
    const RulesStore::Update stopped = store.update(add("game.exe", 5), RulesStore::WhenRefused::Stop);
    EXPECT_FALSE(stopped);
    EXPECT_THAT(stopped.message, HasSubstr("line 2"));
    EXPECT_THAT(stopped.message, HasSubstr("nothing was changed"));
    EXPECT_EQ(readText(file), damaged);

    // With KeepAside, the damaged file is copied to .damaged beside it, then the held rules plus
    // the edit are written.
    const RulesStore::Update kept = store.update(add("game.exe", 5), RulesStore::WhenRefused::KeepAside);
    ASSERT_TRUE(kept) << kept.message;
    EXPECT_THAT(kept.message, HasSubstr("it is kept as " + (temp.path() / "ApplicationRules.txt.damaged").string()));
    EXPECT_EQ(readText(temp.path() / "ApplicationRules.txt.damaged"), damaged);
    EXPECT_THAT(readText(file), HasSubstr("\n2 gedit\n5 game.exe\n"));

    // Too large, or a folder in its place: refused the same way.
    writeFile(std::string(kMaxRulesFileBytes + 1, '#'));
    EXPECT_FALSE(store.load());
    std::filesystem::remove(file);
    // A folder at the rules path cannot be read, and update with Stop leaves the folder in place.
    std::filesystem::create_directory(file);
    const RulesLoadResult folder = store.load();
    EXPECT_FALSE(folder);
    EXPECT_THAT(folder.message, HasSubstr("cannot read the rules"));
    EXPECT_FALSE(store.update(add("x", 1), RulesStore::WhenRefused::Stop));
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

} // namespace
} // namespace tira::focus
