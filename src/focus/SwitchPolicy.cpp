#include "focus/SwitchPolicy.h"

namespace tira::focus {

namespace {
unsigned bitOf(Activity activity) { return 1u << static_cast<unsigned>(activity); }
} // namespace

void SwitchPolicy::setRules(AppRules rules) {
    rules_ = std::move(rules);
    decide();
}

void SwitchPolicy::setFollowing(bool on) {
    following_ = on;
    decide();
}

void SwitchPolicy::setChosenProfile(int profile) {
    if (!AppRules::isProfile(profile)) return;
    chosen_ = profile;
    decide();
}

void SwitchPolicy::setProfileEnabled(int profile, bool enabled) {
    if (!AppRules::isProfile(profile)) return;
    enabled_[static_cast<std::size_t>(profile - 1)] = enabled;
    decide();
}

void SwitchPolicy::setActivity(Activity activity, bool running) {
    busy_ = running ? busy_ | bitOf(activity) : busy_ & ~bitOf(activity);
    decide();
}

void SwitchPolicy::setMousePresent(bool present) {
    if (present == present_) return;
    present_ = present;
    // A mouse that comes back may be on any profile; a failure before it left is old news.
    forgetMouseProfile();
    if (present) failed_ = false;
    decide();
}

void SwitchPolicy::focusChanged(const AppIdentity& app) {
    const bool seenBefore = settled_.has_value() || settleAt_.has_value();
    const bool sameApplication = seenBefore && app.sameApplication(focused_);
    focused_ = app; // its window may say more now
    if (sameApplication) return;
    buttonWins_ = false;
    failed_ = false;
    settleAt_ = clock_.nowMs() + kSettleMs;
}

void SwitchPolicy::applied(int profile, bool activated) {
    if (!AppRules::isProfile(profile)) return;
    chosen_ = profile;
    buttonWins_ = false;
    failed_ = false;
    if (activated) {
        mouse_ = {profile, FollowStatus::Reason::Chosen, std::nullopt};
    } else {
        forgetMouseProfile();
    }
    decide();
}

void SwitchPolicy::mouseReported(int profile) {
    // A reading taken while a switch is under way may be from before it.
    if (!AppRules::isProfile(profile) || inFlight_) return;
    if (mouse_.profile == profile) return;
    if (mouse_.profile == 0) {
        mouse_ = {profile, FollowStatus::Reason::Unknown, std::nullopt};
        decide();
        return;
    }
    // The mouse switched by itself: its button. It wins over a focus change still
    // settling too, which is older than the press.
    mouse_ = {profile, FollowStatus::Reason::MouseButton, std::nullopt};
    buttonWins_ = true;
}

void SwitchPolicy::activationFinished(bool done) {
    if (!inFlight_) return;
    const FollowStatus target = *inFlight_;
    inFlight_.reset();
    if (done && present_) {
        mouse_ = target;
    } else {
        forgetMouseProfile();
        failed_ = true;
        if (log_) {
            log_("switching the mouse to profile " + std::to_string(target.profile) +
                 (target.app ? " for " + target.app->text() : std::string()) +
                 " failed; it is tried again when another application comes to the front");
        }
    }
    decide();
}

void SwitchPolicy::profileRead(std::optional<int> profile) {
    if (!reading_) return;
    reading_ = false;
    // Another profile than the policy knew: the button's, pressed unseen before the focus
    // moved on; the application in front now decides.
    if (profile && AppRules::isProfile(*profile) && *profile != mouse_.profile && present_) {
        mouse_ = {*profile, FollowStatus::Reason::Unknown, std::nullopt};
    }
    decide();
}

void SwitchPolicy::tick() {
    if (!settleAt_ || clock_.nowMs() < *settleAt_) return;
    settleAt_.reset();
    settled_ = focused_;
    askMouse_ = true;
    decide();
}

std::optional<std::uint64_t> SwitchPolicy::msUntilTick() const {
    if (!settleAt_) return std::nullopt;
    const std::uint64_t now = clock_.nowMs();
    return *settleAt_ > now ? *settleAt_ - now : 0;
}

void SwitchPolicy::forgetMouseProfile() { mouse_ = {}; }

std::optional<FollowStatus> SwitchPolicy::wanted() const {
    if (failed_) return std::nullopt;
    const FollowStatus chosen{chosen_, FollowStatus::Reason::Chosen, std::nullopt};
    if (!following_ || rules_.empty()) {
        // Off, or nothing to follow: only a profile following chose is undone.
        if (mouse_.reason == FollowStatus::Reason::Rule && chosen_ != 0) return chosen;
        return std::nullopt;
    }
    if (buttonWins_ || settleAt_ || !settled_) return std::nullopt;
    if (const AppRule* rule = rules_.ruleFor(*settled_);
        rule != nullptr && enabled_[static_cast<std::size_t>(rule->profile - 1)]) {
        return FollowStatus{rule->profile, FollowStatus::Reason::Rule, rule->app};
    }
    if (chosen_ == 0) return std::nullopt;
    return chosen;
}

void SwitchPolicy::decide() {
    if (!present_ || busy_ != 0 || inFlight_ || reading_) return;
    const std::optional<FollowStatus> target = wanted();
    if (!target) {
        askMouse_ = false; // the button wins, following is off, or nothing has settled
        return;
    }
    if (target->profile == mouse_.profile) {
        if (askMouse_) {
            askMouse_ = false;
            reading_ = true;
            activator_.readProfile(); // may answer before it returns
            return;
        }
        mouse_ = *target; // already there; now for this reason
        return;
    }
    askMouse_ = false;
    inFlight_ = target;
    activator_.activateProfile(target->profile);
}

} // namespace tira::focus
