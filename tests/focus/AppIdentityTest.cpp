// Naming the application in front: its window's texts made safe, desktop entries,
// Steam and Wine windows, the recently focused list and the tooltip's words.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "TempDir.h"
#include "focus/AppIdentity.h"
#include "focus/FollowStatus.h"
#include "focus/ForeignText.h"
#include "focus/RecentApps.h"

namespace tira::focus {
namespace {

// Every text passed here is one that AppKey::parse accepts, so the optional is dereferenced
// without a check.
AppKey key(std::string_view text) { return *AppKey::parse(text); }

// Creates the folders on the way, so fixtures can place entries at any depth, and binary mode
// writes the text byte for byte.
void writeEntry(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A minimal application entry; lines such as NoDisplay, Icon or StartupWMClass are added through
// more.
std::string entry(const std::string& name, const std::string& more = "") {
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=/bin/false\n" + more;
}

TEST(ForeignText, WindowTextsAreMadeSafe) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Navigator", "Navigator"},
        {"Caf\xc3\xa9", "Caf\xc3\xa9"},       // UTF-8 stays
        {"Caf\xe9", "Caf\xc3\xa9"},           // ISO 8859-1 (an X11 STRING) is read as such
        {"a\x1b]0;title\x07z", "a]0;titlez"}, // no terminal escapes
        {"  spaced \t", "spaced"},
        {"l\xE2\x80\xAEr", "lr"}, // no bidirectional override
        {std::string(300, 'x'), std::string(255, 'x')},
        {std::string(254, 'x') + "\xc3\xa9", std::string(254, 'x')}, // cut on a character boundary
    };
    // The 300-x case shows the limit is 255 bytes. In the last case, the two-byte character would
    // end at byte 256, so it is dropped whole rather than split.
    for (const auto& [raw, clean] : cases) EXPECT_EQ(cleanForeignText(raw, kMaxAppKeyBytes), clean) << raw;
}

TEST(DesktopEntry, OnlyApplicationsTheDesktopOffers) {
    struct Case {
        std::string text;
        std::optional<DesktopEntry> expected;
    };
    // In the first case, \s in Name is read as a blank, and StartupWMClass under a later group
    // header does not override the Desktop Entry group. The last field is false only with
    // NoDisplay. An absolute Icon is kept and a relative one is dropped. Hidden, a Type other than
    // Application, a missing Name or a missing Desktop Entry group each give no entry.
    const std::vector<Case> cases = {
        {"# c\n[Desktop Entry]\nType=Application\nName=Text\\sEditor\nIcon=org.gnome.gedit\nStartupWMClass=Gedit\n"
         "[Desktop Action new]\nName=New\nStartupWMClass=Other\n",
         DesktopEntry{"a.desktop", "Text Editor", "org.gnome.gedit", "Gedit", true}},
        {entry("Helper", "NoDisplay=true\nIcon=/opt/icons/helper.png\n"),
         DesktopEntry{"a.desktop", "Helper", "/opt/icons/helper.png", "", false}},
        {entry("Relative", "Icon=icons/x.png\n"), DesktopEntry{"a.desktop", "Relative", "", "", true}},
        {entry("Deleted", "Hidden=true\n"), std::nullopt},
        {"[Desktop Entry]\nType=Link\nName=Site\n", std::nullopt},
        {"[Desktop Entry]\nType=Application\n", std::nullopt},
        {"[Other]\nType=Application\nName=X\n", std::nullopt},
        {"no entry at all", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseDesktopEntry(c.text, "a.desktop"), c.expected) << c.text;
    // The id is checked too, so a blank in it refuses an otherwise valid entry.
    EXPECT_FALSE(parseDesktopEntry(entry("X"), "bad id.desktop"));
}

// A temporary tree with a user folder ahead of a system folder, holding entries that test
// precedence, subfolder ids, hiding, depth and size. named() runs identify against the scanned
// catalog.
class Catalog : public ::testing::Test {
protected:
    Catalog() {
        const auto home = temp.path() / "home" / "applications";
        const auto system = temp.path() / "system" / "applications";
        // The user's own entry for gedit overrides the system's.
        writeEntry(home / "org.gnome.gedit.desktop", entry("My Editor", "StartupWMClass=Gedit\n"));
        writeEntry(system / "org.gnome.gedit.desktop", entry("Text Editor", "StartupWMClass=Gedit\n"));
        writeEntry(system / "firefox-esr.desktop", entry("Firefox ESR", "Icon=firefox-esr\n"));
        // An entry one folder down gets an id with the folder name joined by a dash,
        // kde4-konsole.desktop.
        writeEntry(system / "kde4" / "konsole.desktop", entry("Konsole", "StartupWMClass=konsole\n"));
        // Hidden from the offered list, yet it carries the Firefox class; the cases below check
        // that the visible firefox entry is chosen instead.
        writeEntry(system / "mimehelper.desktop", entry("Mime helper", "NoDisplay=true\nStartupWMClass=Firefox-esr\n"));
        writeEntry(system / "a" / "b" / "c" / "d" / "deep.desktop", entry("Too deep"));
        // A valid entry followed by kMaxDesktopEntryBytes of padding; the expectations below show
        // that its start is still read.
        writeEntry(system / "huge.desktop", entry("Huge") + std::string(kMaxDesktopEntryBytes, '#'));
        writeEntry(system / "README", "not an entry");
        // The order of folders sets precedence: home comes first, so its gedit entry wins. A
        // folder that does not exist is passed as well, and the scan still succeeds.
        catalog = DesktopCatalog::scan({home, system, temp.path() / "missing"});
    }

    // The handle, the program "prog" and the pid are fixed, so only the class, instance, Steam
    // game number and app id vary between cases.
    AppIdentity named(const char* windowClass, const char* instance = "", std::uint32_t steamGame = 0,
                      const char* appId = "") {
        platform::FocusedWindow window;
        window.window = 0x400001;
        window.windowClass = windowClass;
        window.instance = instance;
        window.steamAppId = steamGame;
        window.appId = appId;
        window.executable = "prog";
        window.pid = 42;
        return identify(window, catalog);
    }

    // temp is declared before catalog, so the folder is destroyed only after the catalog built
    // from it.
    test::TempDir temp;
    DesktopCatalog catalog;
};

TEST_F(Catalog, ReadsEachIdOnceInOrderOfPrecedence) {
    // Five entries: the user's gedit shadows the system one, the entry four folders down is not
    // reached, and README is not an entry.
    EXPECT_EQ(catalog.size(), 5u) << "gedit once, firefox, konsole, the helper, the huge one";
    ASSERT_NE(catalog.find("org.gnome.gedit.desktop"), nullptr);
    EXPECT_EQ(catalog.find("org.gnome.gedit.desktop")->name, "My Editor");
    EXPECT_NE(catalog.find("kde4-konsole.desktop"), nullptr);
    EXPECT_NE(catalog.find("huge.desktop"), nullptr) << "an entry's start is read, the rest is not";
    // Four folders down is not scanned, while one folder down (kde4) is.
    EXPECT_EQ(catalog.find("a-b-c-d-deep.desktop"), nullptr);
    std::vector<std::string> offered;
    for (const DesktopEntry* e : catalog.offered()) offered.push_back(e->name);
    // offered() leaves out the NoDisplay helper and lists the remaining entries ordered by name.
    EXPECT_EQ(offered, (std::vector<std::string>{"Firefox ESR", "Huge", "Konsole", "My Editor"}));
    // A known desktop id shows its Name, and a steam_app_ key shows "Steam game" with the number.
    // Any other key, even an unknown .desktop id, shows as its own text.
    EXPECT_EQ(catalog.displayName(key("firefox-esr.desktop")), "Firefox ESR");
    EXPECT_EQ(catalog.displayName(key("steam_app_570")), "Steam game 570");
    EXPECT_EQ(catalog.displayName(key("gone.desktop")), "gone.desktop");
    EXPECT_EQ(catalog.displayName(key("game.exe")), "game.exe");
}

TEST_F(Catalog, NamesTheApplicationOfAWindow) {
    struct Case {
        AppIdentity app;
        std::string id; // what a rule for it would take
        std::string desktopId;
        std::string steamApp;
    };
    // For each window, id is the key a rule would use; desktopId and steamApp are what identify
    // found, and empty when it found none.
    const std::vector<Case> cases = {
        {named("Gedit", "gedit"), "org.gnome.gedit.desktop", "org.gnome.gedit.desktop", ""},
        {named("gedit"), "org.gnome.gedit.desktop", "org.gnome.gedit.desktop", ""}, // StartupWMClass, any case
        {named("Konsole", "konsole"), "kde4-konsole.desktop", "kde4-konsole.desktop", ""},
        {named("Firefox-esr", "Navigator"), "firefox-esr.desktop", "firefox-esr.desktop",
         ""}, // the id, not the hidden helper
        {named("", "", 0, "firefox-esr"), "firefox-esr.desktop", "firefox-esr.desktop", ""}, // a desktop's app id
        {named("", "", 0, "foot"), "foot", "", ""},                                          // one no entry knows
        // Proton: the game's class, the program's instance.
        {named("steam_app_570", "game.exe"), "steam_app_570", "", "steam_app_570"},
        // A native game the Steam client names in a property of its window.
        {named("dota2", "dota2", 570), "steam_app_570", "", "steam_app_570"},
        {named("Steam_App_0", "x"), "Steam_App_0", "", ""}, // no game has 0
        // Wine: the program's name as instance and class.
        {named("notepad.exe", "notepad.exe"), "notepad.exe", "", ""},
        // A window that gives no class: its program names it.
        {named(""), "prog", "", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.app.id()) << c.id;
        EXPECT_EQ(c.app.id()->text(), c.id);
        EXPECT_EQ(c.app.desktopId, c.desktopId) << c.id;
        EXPECT_EQ(c.app.steamApp, c.steamApp) << c.id;
    }
    // No window in front names nothing; texts come out clean.
    EXPECT_TRUE(identify({}, catalog).unnamed());
    // The escape byte is dropped, and the lone 0xff, not valid UTF-8, is read as ISO 8859-1 and
    // written out as UTF-8.
    EXPECT_EQ(named("Bad\x1b[31m\xff").windowClass, "Bad[31m\xc3\xbf");
    // The same application in its other windows, whatever their class's case.
    EXPECT_TRUE(named("STEAM_APP_570", "launcher.exe").sameApplication(named("steam_app_570", "game.exe")));
    EXPECT_FALSE(named("steam_app_570").sameApplication(named("steam_app_571")));
}

#if !defined(_WIN32) // the XDG folders are a Linux desktop's
// Sets environment variables for one test and puts them back after it.
class Environment {
public:
    // Records each variable's value, or that it was unset, before the test changes it.
    explicit Environment(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    // Puts each saved value back and unsets those that were unset, so later tests see the
    // environment they started with.
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DesktopCatalogFolders, FollowTheXdgVariables) {
    // Held for the whole test, so the variables are restored even when an expectation fails.
    const Environment restored{"XDG_DATA_HOME", "XDG_DATA_DIRS", "HOME"};
    ::setenv("XDG_DATA_HOME", "/home/u/.local/share", 1);
    ::setenv("XDG_DATA_DIRS", "/usr/share:relative:/opt/share/:/usr/share", 1);
    // The relative entry is skipped, the trailing slash does not make /opt/share a different
    // folder, and the repeated /usr/share is listed once, all after the data home.
    EXPECT_EQ(DesktopCatalog::applicationFolders(),
              (std::vector<std::filesystem::path>{"/home/u/.local/share/applications", "/usr/share/applications",
                                                  "/opt/share/applications"}));
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_DATA_DIRS");
    ::setenv("HOME", "/home/v", 1);
    // With neither variable set, HOME/.local/share comes first, then /usr/local/share and
    // /usr/share.
    EXPECT_EQ(DesktopCatalog::applicationFolders(),
              (std::vector<std::filesystem::path>{"/home/v/.local/share/applications", "/usr/local/share/applications",
                                                  "/usr/share/applications"}));
}
#endif

TEST(RecentApps, TheLastTwentyNewestFirstEachOnce) {
    RecentApps recent;
    auto app = [](const std::string& windowClass) {
        AppIdentity a;
        a.windowClass = windowClass;
        return a;
    };
    // After twenty-five notes only the newest twenty remain, app5 through app24, as the check on
    // back() shows.
    for (int i = 0; i < 25; ++i) recent.note(app("app" + std::to_string(i)));
    // APP10 is the same application as app10 regardless of case, so it replaces app10 and moves to
    // the front instead of adding an entry.
    recent.note(app("APP10"));
    // An identity without a name is not recorded, so the size and the front stay as they were.
    recent.note(AppIdentity{}); // no name: nothing a rule could take
    ASSERT_EQ(recent.apps().size(), kRecentAppCount);
    EXPECT_EQ(recent.apps()[0].windowClass, "APP10");
    EXPECT_EQ(recent.apps()[1].windowClass, "app24");
    EXPECT_EQ(recent.apps().back().windowClass, "app5"); // APP10 moved up, so one more stays
    // Only one of the two spellings is left in the list.
    EXPECT_EQ(
        std::count_if(recent.apps().begin(), recent.apps().end(),
                      [](const AppIdentity& a) { return a.id()->text() == "app10" || a.id()->text() == "APP10"; }),
        1);
}

TEST(FollowStatus, TheTooltipSaysWhy) {
    // A catalog built directly from one entry, without scanning any folders.
    const DesktopCatalog catalog({DesktopEntry{"firefox-esr.desktop", "Firefox ESR", "", "", true}});
    using Reason = FollowStatus::Reason;
    // With Reason::Rule the text names the application after " - for ": a Steam key by its game
    // number, a desktop id by its entry's Name.
    EXPECT_EQ(followStatusText({3, Reason::Rule, key("steam_app_570")}, "Profile3", catalog),
              "Profile3 - for Steam game 570");
    EXPECT_EQ(followStatusText({2, Reason::Rule, key("firefox-esr.desktop")}, "Web", catalog), "Web - for Firefox ESR");
    // A profile chosen on the mouse says so, and one chosen in the program shows only its name.
    EXPECT_EQ(followStatusText({4, Reason::MouseButton, {}}, "Profile4", catalog), "Profile4 - chosen on the mouse");
    EXPECT_EQ(followStatusText({1, Reason::Chosen, {}}, "Profile1", catalog), "Profile1");
}

} // namespace
} // namespace tira::focus
