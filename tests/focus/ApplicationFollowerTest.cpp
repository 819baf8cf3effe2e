// The pieces together, as the program will drive them: a focus source's reports, the
// rules file, desktop entries and the policy, in virtual time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "focus/ApplicationFollower.h"
#include "support/ToldFocusSource.h"

namespace tira::focus {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using test::focusedWindow;
using test::ToldFocusSource;

// Stands in for the mouse. It records each profile sent and answers the policy at once, with
// activationFinished(true) and the profile read back, so a switch completes without waiting.
class Activations final : public ProfileActivator {
public:
    void activateProfile(int profile) override {
        sent.push_back(profile);
        onMouse = profile;
        if (follower != nullptr) follower->policy().activationFinished(true);
    }
    // Answers a read with the last profile activated, which starts at 1.
    void readProfile() override {
        if (follower != nullptr) follower->policy().profileRead(onMouse);
    }
    std::vector<int> sent;
    int onMouse = 1;
    ApplicationFollower* follower = nullptr;
};

class Follower : public ::testing::Test {
protected:
    // The rules file holds one rule for the game. The program's own windows are named so they can
    // be ignored. The policy starts with profile 1 chosen, the mouse present and reporting 1.
    Follower() {
        std::ofstream(rulesFile) << "3 steam_app_570\n";
        activations.follower = &follower;
        source.setListener([this](const platform::FocusedWindow& w) { follower.windowChanged(w); });
        follower.setOwnApplication(*AppKey::parse("tira"));
        follower.policy().setChosenProfile(1);
        follower.policy().setMousePresent(true);
        follower.policy().mouseReported(1);
    }
    // Tells the source a window, then lets the policy's settle time pass on the virtual clock and
    // ticks, so any switch due is made.
    void show(const platform::FocusedWindow& w) {
        source.show(w);
        clock.advance(SwitchPolicy::kSettleMs);
        follower.policy().tick();
    }

    test::TempDir temp;
    std::filesystem::path rulesFile = temp.path() / "ApplicationRules.txt";
    platform::VirtualClock clock;
    Activations activations;
    ToldFocusSource source;
    // The catalog knows gedit by its StartupWMClass Gedit, so the editor window gets that desktop
    // id.
    ApplicationFollower follower{clock, activations, rulesFile,
                                 DesktopCatalog({DesktopEntry{"org.gnome.gedit.desktop", "Text Editor", "", "Gedit"}})};
    const platform::FocusedWindow game = focusedWindow(0x100, "steam_app_570", "game.exe");
    const platform::FocusedWindow editor = focusedWindow(0x200, "Gedit", "gedit");
    const platform::FocusedWindow own = focusedWindow(0x300, "tira", "tira");
};

TEST_F(Follower, ReportsBecomeSwitchesAndTheRecentList) {
    ASSERT_TRUE(follower.loadRules());
    show(game);
    source.show(game); // told again: no change
    show(own);
    show(editor);
    // The game switches to 3 and the program's own window changes nothing. The editor has no rule,
    // so it returns to the chosen profile 1.
    EXPECT_THAT(activations.sent, ElementsAre(3, 1));
    EXPECT_EQ(follower.front().desktopId, "org.gnome.gedit.desktop");
    ASSERT_EQ(follower.recent().apps().size(), 2u) << "the program's own window is not offered";
    EXPECT_EQ(follower.recent().apps()[0].id()->text(), "org.gnome.gedit.desktop");
    EXPECT_EQ(follower.recent().apps()[1].id()->text(), "steam_app_570");
    const auto name = [](int profile) { return "Profile" + std::to_string(profile); };
    show(game);
    EXPECT_EQ(follower.statusText(name), "Profile3 - for Steam game 570");

    // A rule given while its application is in front holds at once, and is in the file.
    show(editor);
    Assignment assignment;
    // With the editor in front, the new rule switches to 2 at once and is written to the file.
    ASSERT_TRUE(follower.assign(*AppKey::parse("org.gnome.gedit.desktop"), 2, assignment));
    EXPECT_EQ(assignment.change, Assignment::Change::Added);
    EXPECT_EQ(activations.sent.back(), 2);
    EXPECT_EQ(follower.statusText(name), "Profile2 - for Text Editor");
    std::ifstream in(rulesFile);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(in), {}), HasSubstr("\n2 org.gnome.gedit.desktop\n3 "));

    // tiractl takes it away meanwhile: read again, the editor goes back to the chosen profile.
    std::ofstream(rulesFile) << "3 steam_app_570\n";
    ASSERT_TRUE(follower.loadRules());
    EXPECT_EQ(activations.sent.back(), 1);
    // The window name gedit has no rule, because the rule was on the desktop id, and profile 9 is
    // refused.
    EXPECT_FALSE(follower.remove(*AppKey::parse("gedit")));
    EXPECT_FALSE(follower.assign(*AppKey::parse("gedit"), 9, assignment));
}

TEST_F(Follower, ADamagedRulesFileIsSaidAndKeptAsideAtTheFirstChange) {
    // load fails with the bad line in its message and leaves the follower with no rules.
    std::ofstream(rulesFile) << "3 steam_app_570\nnonsense\n";
    const RulesLoadResult loaded = follower.loadRules();
    EXPECT_FALSE(loaded);
    EXPECT_THAT(loaded.message, HasSubstr("line 2"));
    show(game);
    EXPECT_TRUE(activations.sent.empty()) << "no rules were read";
    Assignment assignment;
    // The first change keeps the damaged file aside, writes the new rule and switches the game in
    // front to 4.
    const RulesStore::Update updated = follower.assign(*AppKey::parse("steam_app_570"), 4, assignment);
    ASSERT_TRUE(updated) << updated.message;
    EXPECT_THAT(updated.message, HasSubstr("kept as"));
    EXPECT_TRUE(std::filesystem::exists(temp.path() / "ApplicationRules.txt.damaged"));
    EXPECT_THAT(activations.sent, ElementsAre(4));
}

} // namespace
} // namespace tira::focus
