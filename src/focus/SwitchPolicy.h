#pragma once
// Decides when the mouse switches profile for the application in front. It is told what
// happens (focus changes, the program's activities, the mouse coming and going, readings
// of the mouse's profile) and asks a ProfileActivator to switch; it never waits and
// talks to no device. Everything runs on one thread, the program's event loop: the loop
// calls tick() when msUntilTick() has passed.
//
//  - A focus change settles for kSettleMs before it counts, so going through several
//    windows (Alt+Tab) switches once at the end, or not at all.
//  - Nothing is sent while the program is busy with the mouse (Apply, a surface analysis,
//    a lift-off test, a firmware update), while the mouse is absent, or while a switch is
//    under way; what was held back is decided when that ends.
//  - Following on: an application with a rule gets its profile, any other the profile the
//    user chose. With no rule at all nothing is sent, so the mouse's own profile button
//    works as it always did.
//  - Following off: the mouse stays on the chosen profile; only a profile following put
//    it on is undone.
//  - The mouse's own profile button wins until the focus moves to another application.
//    A press is seen only while the program's window is in front (its poll), so when
//    another application settles in front and the mouse should already be on its
//    profile, the mouse is asked first: a press unseen does not keep its profile.
//  - A switch that fails is logged and tried again at the next focus change.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "focus/AppIdentity.h"
#include "focus/AppRules.h"
#include "focus/FollowStatus.h"
#include "focus/ProfileActivator.h"
#include "platform/Clock.h"
#include "profiles/Profile.h"

namespace tira::focus {

// What the program does with the mouse that a switch must not cut into.
enum class Activity : unsigned { Apply, SurfaceAnalysis, LiftOffTest, FirmwareUpdate };

class SwitchPolicy {
public:
    static constexpr std::uint64_t kSettleMs = 250;
    using Log = std::function<void(const std::string&)>;

    SwitchPolicy(const platform::Clock& clock, ProfileActivator& activator) : clock_(clock), activator_(activator) {}

    // Where failed switches are told; nowhere when unset.
    void setLog(Log log) { log_ = std::move(log); }

    void setRules(AppRules rules);
    void setFollowing(bool on);
    bool following() const { return following_; }
    // The profile the user chose: the current one as Apply last made it active.
    void setChosenProfile(int profile);
    // A rule for a disabled profile is not followed.
    void setProfileEnabled(int profile, bool enabled);
    void setActivity(Activity activity, bool running);
    void setMousePresent(bool present);
    bool mousePresent() const { return present_; }

    // The application in front changed (another window of the same application is no change).
    void focusChanged(const AppIdentity& app);
    // Apply made `profile` the chosen one and, when `activated`, the mouse's active one.
    void applied(int profile, bool activated);
    // A reading of the mouse's active profile (1 to 5). One that differs from the profile
    // the policy knows the mouse is on means the mouse's own button switched it.
    void mouseReported(int profile);
    // The outcome of the last activateProfile().
    void activationFinished(bool done);
    // The outcome of the last readProfile(): the mouse's active profile (1 to 5), or
    // nothing when it could not be read.
    void profileRead(std::optional<int> profile);

    // Lets a settled focus change count. Harmless when nothing is due.
    void tick();
    // Milliseconds until tick() has something to do (0: now); nullopt when nothing waits.
    std::optional<std::uint64_t> msUntilTick() const;

    FollowStatus status() const { return mouse_; }
    bool switching() const { return inFlight_.has_value(); }

private:
    void decide();
    std::optional<FollowStatus> wanted() const;
    void forgetMouseProfile();

    const platform::Clock& clock_;
    ProfileActivator& activator_;
    Log log_;

    AppRules rules_;
    bool following_ = true;
    int chosen_ = 0;
    std::array<bool, profiles::kProfileCount> enabled_ = {true, true, true, true, true};
    unsigned busy_ = 0; // one bit per Activity
    bool present_ = false;

    AppIdentity focused_; // the application in front, settled or not
    std::optional<std::uint64_t> settleAt_;
    std::optional<AppIdentity> settled_; // the one that counts; none before the first report

    FollowStatus mouse_; // what the mouse is on, as far as the policy knows
    std::optional<FollowStatus> inFlight_;
    bool buttonWins_ = false;
    bool askMouse_ = false; // a focus change settled: the mouse is asked before "already there"
    bool reading_ = false;  // readProfile() asked, not answered yet
    bool failed_ = false;
};

} // namespace tira::focus
