#pragma once
// Which application switches the mouse to which profile. An application belongs to at
// most one profile: giving it to another moves it there.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "focus/AppIdentity.h"
#include "focus/AppKey.h"

namespace tira::focus {

// Enough for every application a user could name; keeps a mistaken file from being huge.
inline constexpr std::size_t kMaxAppRules = 1000;

struct AppRule {
    AppKey app;
    int profile = 1; // 1 to 5
    friend bool operator==(const AppRule&, const AppRule&) = default;
};

// Why a change to the rules was refused, for a window that says it in its own words.
enum class RuleRefusal {
    None,
    NotAProfile, // a profile number other than 1 to 5
    TooMany,     // kMaxAppRules applications have a profile already
    NoRule,      // the application to take away has no profile
};

struct Assignment {
    enum class Change { Added, Moved, Unchanged, Refused };
    Change change = Change::Refused;
    int previousProfile = 0; // Moved: where it was
    std::string message;     // what happened, for the user
    RuleRefusal refusal = RuleRefusal::None; // Refused: why, unless the file was
    explicit operator bool() const { return change != Change::Refused; }
};

class AppRules {
public:
    // True for a profile number a rule may name.
    static bool isProfile(int profile);

    // Gives `app` to `profile`, moving it from another profile, and says so. Refused for
    // a profile that is not 1 to 5, and for a new application once kMaxAppRules are there.
    Assignment assign(const AppKey& app, int profile);
    // Takes `app`'s rule away; false when it had none.
    bool remove(const AppKey& app);

    std::optional<int> profileOf(const AppKey& app) const;
    // The rule that decides for `app`: the one for the first of its keys() that has one.
    const AppRule* ruleFor(const AppIdentity& app) const;
    // By profile, then by application.
    const std::vector<AppRule>& rules() const { return rules_; }
    std::vector<AppKey> appsOf(int profile) const;
    bool empty() const { return rules_.empty(); }

    // Whether the mouse follows the application in front at all (the tray's "Follow
    // applications"); the rules are kept either way.
    bool following() const { return following_; }
    void setFollowing(bool on) { following_ = on; }

    friend bool operator==(const AppRules&, const AppRules&) = default;

private:
    std::vector<AppRule>::iterator findRule(const AppKey& app);
    std::vector<AppRule>::const_iterator findRule(const AppKey& app) const;

    std::vector<AppRule> rules_;
    bool following_ = true;
};

} // namespace tira::focus
