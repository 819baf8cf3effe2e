// The switch policy in virtual time: what it sends to the mouse, and when.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "focus/SwitchPolicy.h"

namespace tira::focus {
namespace {

using Reason = FollowStatus::Reason;

struct Sent {
    std::uint64_t atMs;
    int profile;
    friend bool operator==(const Sent&, const Sent&) = default;
    friend void PrintTo(const Sent& s, std::ostream* os) {
        *os << "profile " << s.profile << " at " << s.atMs << " ms";
    }
};

// The mouse as the policy reaches it: records each activation and answers at once (done
// or failed) or leaves it open for the test to finish, as the device thread would later;
// answers each reading with the profile it is on (`onMouse`, which its own button changes).
class Activator final : public ProfileActivator {
public:
    enum class Answer { Done, Fail, Later };
    explicit Activator(const platform::VirtualClock& clock) : clock_(clock) {}
    void activateProfile(int profile) override {
        sent.push_back({clock_.nowMs(), profile});
        if (answer == Answer::Done) onMouse = profile;
        if (answer != Answer::Later && policy != nullptr) policy->activationFinished(answer == Answer::Done);
    }
    void readProfile() override {
        ++reads;
        if (policy != nullptr) policy->profileRead(answer == Answer::Fail ? std::nullopt : std::optional(onMouse));
    }

    Answer answer = Answer::Done;
    SwitchPolicy* policy = nullptr;
    std::vector<Sent> sent;
    int onMouse = 1;
    int reads = 0;

private:
    const platform::VirtualClock& clock_;
};

AppKey key(const char* text) { return *AppKey::parse(text); }

AppIdentity app(const char* windowClass, const char* desktopId = "") {
    AppIdentity identity;
    identity.windowClass = windowClass;
    identity.desktopId = desktopId;
    return identity;
}

// A running program: the mouse present on profile 1, profile 1 chosen, following on,
// the game's windows switching to profile 3 and the browser's to profile 2.
class Policy : public ::testing::Test {
protected:
    Policy() {
        activator.policy = &policy;
        policy.setLog([this](const std::string& line) { log.push_back(line); });
        AppRules rules;
        rules.assign(key("steam_app_570"), 3);
        rules.assign(key("firefox-esr.desktop"), 2);
        policy.setRules(rules);
        policy.setChosenProfile(1);
        policy.setMousePresent(true);
        policy.mouseReported(1);
    }

    // Lets `ms` pass as the program's event loop would: tick() when it is due.
    void wait(std::uint64_t ms) {
        const std::uint64_t end = clock.nowMs() + ms;
        while (const auto due = policy.msUntilTick()) {
            if (clock.nowMs() + *due > end) break;
            clock.advance(*due);
            policy.tick();
        }
        clock.advance(end - clock.nowMs());
    }
    void focus(const AppIdentity& identity, std::uint64_t thenWaitMs = 0) {
        policy.focusChanged(identity);
        wait(thenWaitMs);
    }

    platform::VirtualClock clock{1000};
    Activator activator{clock};
    SwitchPolicy policy{clock, activator};
    std::vector<std::string> log;
    const AppIdentity game = app("steam_app_570");
    const AppIdentity browser = app("Firefox-esr", "firefox-esr.desktop");
    const AppIdentity editor = app("Gedit");
    const AppIdentity otherGame = app("Steam_App_570"); // the same game, as another window names it
};

TEST_F(Policy, AFocusChangeCountsAfterSettlingAndPicksTheRuleOrTheChosenProfile) {
    focus(game, 249);
    policy.tick(); // early: the loop's timer may fire a little before its time
    EXPECT_EQ(policy.msUntilTick(), 1u);
    EXPECT_TRUE(activator.sent.empty()) << "switched before the focus settled";
    wait(1);
    focus(editor, 500);
    focus(browser, 500);
    EXPECT_THAT(activator.sent, ::testing::ElementsAre(Sent{1250, 3}, Sent{1500, 1}, Sent{2000, 2}));
    EXPECT_EQ(policy.status(), (FollowStatus{2, Reason::Rule, key("firefox-esr.desktop")}));
    EXPECT_FALSE(policy.msUntilTick());
}

// Alt+Tab through several windows: one switch for where it ends, or none at all.
TEST_F(Policy, GoingThroughWindowsSwitchesOnceForTheLastOrNotAtAll) {
    struct Case {
        std::vector<const AppIdentity*> windows; // 100 ms apart
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {{&game, &browser, &editor}, {}},       // back where it started: profile 1
        {{&editor, &browser, &game}, {3}},      // one switch, for the game
        {{&game, &editor, &game, &editor}, {}}, // back and forth and back
    };
    for (const Case& c : cases) {
        focus(editor, 1000);
        activator.sent.clear();
        for (const AppIdentity* window : c.windows) focus(*window, 100);
        wait(1000);
        std::vector<int> profiles;
        for (const Sent& s : activator.sent) profiles.push_back(s.profile);
        EXPECT_EQ(profiles, c.expected) << ::testing::PrintToString(c.expected);
        focus(editor, 1000); // back to profile 1 for the next case
    }
}

// While the program is busy with the mouse nothing is sent; what settled meanwhile is
// decided when it ends, and not before every activity has ended.
TEST_F(Policy, NothingIsSentWhileTheProgramUsesTheMouse) {
    for (Activity activity :
         {Activity::Apply, Activity::SurfaceAnalysis, Activity::LiftOffTest, Activity::FirmwareUpdate}) {
        const Activity other = activity == Activity::Apply ? Activity::FirmwareUpdate : Activity::Apply;
        activator.sent.clear();
        policy.setActivity(activity, true);
        policy.setActivity(other, true);
        focus(game, 1000);
        policy.setActivity(activity, false);
        EXPECT_TRUE(activator.sent.empty()) << static_cast<int>(activity);
        policy.setActivity(other, false);
        EXPECT_THAT(activator.sent, ::testing::ElementsAre(Sent{clock.nowMs(), 3})) << static_cast<int>(activity);
        focus(editor, 1000);
    }
}

TEST_F(Policy, NothingIsSentToAnAbsentMouseAndItsProfileIsLearntAgainWhenItComesBack) {
    policy.setMousePresent(false);
    focus(game, 1000);
    EXPECT_TRUE(activator.sent.empty());
    EXPECT_EQ(policy.status().profile, 0);
    policy.setMousePresent(true);
    EXPECT_THAT(activator.sent, ::testing::ElementsAre(Sent{clock.nowMs(), 3}));
    // A mouse that comes back with an application without a rule in front is put on the
    // chosen profile: it may have been switched while it was away.
    policy.setMousePresent(false);
    focus(editor, 1000);
    policy.setMousePresent(true);
    EXPECT_EQ(activator.sent.back(), (Sent{clock.nowMs(), 1}));
    // A switch that failed before the mouse left is not held against the mouse that comes back.
    activator.answer = Activator::Answer::Fail;
    focus(game, 1000);
    policy.setMousePresent(false);
    activator.answer = Activator::Answer::Done;
    policy.setMousePresent(true);
    EXPECT_EQ(activator.sent.back(), (Sent{clock.nowMs(), 3}));
    EXPECT_EQ(policy.status().reason, Reason::Rule);
}

TEST_F(Policy, AFailedSwitchIsLoggedAndTriedAgainAtTheNextFocusChange) {
    activator.answer = Activator::Answer::Fail;
    focus(game, 1000);
    ASSERT_EQ(activator.sent.size(), 1u);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], ::testing::HasSubstr("profile 3 for steam_app_570 failed"));
    // Nothing else makes it try again: not the rules, not the end of an activity, not
    // another window of the same game.
    policy.setActivity(Activity::Apply, true);
    policy.setActivity(Activity::Apply, false);
    policy.setFollowing(true);
    focus(otherGame, 1000);
    EXPECT_EQ(activator.sent.size(), 1u);
    activator.answer = Activator::Answer::Done;
    focus(editor, 100);
    focus(game, 1000);
    EXPECT_THAT(activator.sent, ::testing::ElementsAre(Sent{1250, 3}, Sent{clock.nowMs() - 750, 3}));
    EXPECT_EQ(policy.status(), (FollowStatus{3, Reason::Rule, key("steam_app_570")}));
}

// The mouse's own button wins until another application comes to the front.
TEST_F(Policy, TheMouseButtonWinsUntilTheFocusMovesOn) {
    focus(game, 1000);
    policy.mouseReported(5);
    EXPECT_EQ(policy.status(), (FollowStatus{5, Reason::MouseButton, std::nullopt}));
    policy.setActivity(Activity::SurfaceAnalysis, true);
    policy.setActivity(Activity::SurfaceAnalysis, false);
    policy.setChosenProfile(1);
    focus(otherGame, 1000);
    EXPECT_THAT(activator.sent, ::testing::ElementsAre(Sent{1250, 3}));
    focus(editor, 1000);
    EXPECT_EQ(activator.sent.back().profile, 1);

    // Pressed while a focus change settles: the press is newer and wins.
    activator.sent.clear();
    focus(game, 100);
    policy.mouseReported(4);
    wait(1000);
    EXPECT_TRUE(activator.sent.empty());
}

// The button's press is seen only while the program's window is in front: one pressed
// unseen does not keep the mouse on its profile once another application settles in
// front, although the policy still thinks the mouse on that application's profile. The
// mouse is asked only then, and never while the focus merely settles.
TEST_F(Policy, APressUnseenIsFoundWhenTheFocusMovesOn) {
    focus(game, 1000);
    focus(editor, 1000);
    EXPECT_EQ(activator.reads, 0) << "asked the mouse although a switch was due";
    activator.onMouse = 4; // the button, pressed while the editor is in front
    focus(otherGame, 100);
    focus(browser, 100);
    const std::uint64_t editorAt = clock.nowMs();
    focus(editor, 100);
    EXPECT_EQ(activator.reads, 0) << "asked the mouse before the focus settled";
    wait(1000);
    EXPECT_EQ(activator.reads, 1);
    EXPECT_EQ(activator.sent.back(), (Sent{editorAt + 250, 1}));
    EXPECT_EQ(policy.status(), (FollowStatus{1, Reason::Chosen, std::nullopt}));
    // The mouse where the policy thought it: nothing is sent, the reason is said.
    const std::size_t sent = activator.sent.size();
    focus(app("Konsole"), 1000);
    EXPECT_EQ(activator.reads, 2);
    EXPECT_EQ(activator.sent.size(), sent);
    // A reading that fails leaves the policy's belief; the next change asks again.
    activator.answer = Activator::Answer::Fail;
    focus(editor, 1000);
    EXPECT_EQ(activator.sent.size(), sent);
    EXPECT_TRUE(log.empty());
}

// A reading taken while a switch is under way says nothing about the button; the switch
// finishes, then what settled meanwhile is decided.
TEST_F(Policy, OneSwitchAtATime) {
    activator.answer = Activator::Answer::Later;
    focus(game, 1000);
    focus(browser, 1000);
    EXPECT_TRUE(policy.switching());
    EXPECT_THAT(activator.sent, ::testing::ElementsAre(Sent{1250, 3}));
    policy.mouseReported(5); // read before the switch reached the mouse: no button press
    policy.activationFinished(true);
    EXPECT_EQ(activator.sent.back(), (Sent{clock.nowMs(), 2}));
    policy.activationFinished(true);
    EXPECT_EQ(policy.status(), (FollowStatus{2, Reason::Rule, key("firefox-esr.desktop")}));
    policy.activationFinished(false); // none open: nothing to say
    EXPECT_TRUE(log.empty());
}

TEST_F(Policy, FollowingOffLeavesTheMouseOnTheChosenProfile) {
    focus(game, 1000);
    policy.setFollowing(false);
    EXPECT_EQ(activator.sent.back(), (Sent{clock.nowMs(), 1}));
    focus(browser, 1000);
    focus(game, 1000);
    EXPECT_EQ(activator.sent.size(), 2u);
    // On again, with the game in front.
    policy.setFollowing(true);
    EXPECT_EQ(activator.sent.back(), (Sent{clock.nowMs(), 3}));
    // A profile the button chose is the user's own: turning following off keeps it.
    policy.mouseReported(4);
    policy.setFollowing(false);
    focus(editor, 1000);
    EXPECT_EQ(activator.sent.size(), 3u);
    EXPECT_EQ(policy.status().profile, 4);
}

// With no rule there is nothing to follow: the mouse is left alone, whatever its button
// does, except that a profile a rule chose goes back when the rule goes.
TEST_F(Policy, WithoutRulesNothingIsSent) {
    focus(game, 1000);
    policy.setRules({});
    EXPECT_EQ(activator.sent.back(), (Sent{clock.nowMs(), 1}));
    policy.mouseReported(4);
    focus(editor, 1000);
    focus(game, 1000);
    EXPECT_EQ(activator.sent.size(), 2u);
}

TEST_F(Policy, AlreadyOnTheProfileSendsNothingButSaysWhy) {
    AppRules rules;
    rules.assign(key("gedit"), 1);
    rules.assign(key("steam_app_570"), 4);
    policy.setRules(rules);
    focus(editor, 1000);
    EXPECT_TRUE(activator.sent.empty());
    EXPECT_EQ(policy.status(), (FollowStatus{1, Reason::Rule, key("gedit")}));
    // A rule for a disabled profile is not followed.
    policy.setProfileEnabled(4, false);
    focus(game, 1000);
    EXPECT_TRUE(activator.sent.empty());
    EXPECT_EQ(policy.status(), (FollowStatus{1, Reason::Chosen, std::nullopt}));
    policy.setProfileEnabled(4, true);
    EXPECT_THAT(activator.sent, ::testing::ElementsAre(Sent{clock.nowMs(), 4}));
}

// Apply makes its profile the chosen one; the mouse is on it, so nothing is sent for an
// application without a rule, and a switch held back while Apply ran comes after it.
TEST_F(Policy, ApplyChangesTheChosenProfile) {
    policy.setActivity(Activity::Apply, true);
    focus(editor, 1000);
    policy.applied(2, true);
    activator.onMouse = 2;
    policy.setActivity(Activity::Apply, false);
    EXPECT_TRUE(activator.sent.empty());
    const std::uint64_t start = clock.nowMs();
    focus(game, 1000);
    focus(editor, 1000);
    EXPECT_THAT(activator.sent, ::testing::ElementsAre(Sent{start + 250, 3}, Sent{start + 1250, 2}));
    // An Apply that could not activate leaves the mouse's profile unknown: the next
    // decision sends it.
    policy.applied(5, false);
    EXPECT_EQ(activator.sent.back(), (Sent{clock.nowMs(), 5}));
}

} // namespace
} // namespace tira::focus
