// The configuration program's desktop entry: a Quit action ends the running program
// from the application menu (where no tray shows its Exit), and the updater's screen
// that asks for the program to be closed names that very way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "layout/WindowLayouts.h"

namespace tira {
namespace {

using Groups = std::map<std::string, std::map<std::string, std::string>>;

// "[Group]" headers and "Key=Value" lines; comments and blank lines skipped.
Groups readEntry(const std::string& file) {
    Groups groups;
    std::ifstream in(file);
    std::string line;
    std::string group;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            group = line.substr(1, line.size() - 2);
            continue;
        }
        const auto equals = line.find('=');
        if (equals != std::string::npos) groups[group][line.substr(0, equals)] = line.substr(equals + 1);
    }
    return groups;
}

TEST(DesktopEntry, QuitEndsTheProgramAndTheUpdaterSaysSo) {
    const Groups entry = readEntry(std::string(TIRA_PACKAGING_DIR) + "/tira.desktop.in");
    ASSERT_TRUE(entry.contains("Desktop Entry"));
    const auto& main = entry.at("Desktop Entry");
    EXPECT_THAT(main.at("Actions"), testing::HasSubstr("Quit;"));
    ASSERT_TRUE(entry.contains("Desktop Action Quit"));
    const auto& quit = entry.at("Desktop Action Quit");
    EXPECT_EQ(quit.at("Name"), "Quit");
    // The same program, asked to end the running one.
    EXPECT_EQ(quit.at("Exec"), main.at("Exec") + " --quit");

    const auto screen = std::find_if(layout::kUpdaterScreens.begin(), layout::kUpdaterScreens.end(), [](const auto& s) {
        return s.name == "11 Please exit";
    });
    ASSERT_NE(screen, layout::kUpdaterScreens.end());
    const std::string message(screen->message);
    EXPECT_THAT(message, testing::HasSubstr(quit.at("Name") + " in its menu entry"));
    EXPECT_THAT(message, testing::HasSubstr(quit.at("Exec")));
}

} // namespace
} // namespace tira
