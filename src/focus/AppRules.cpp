/*
 * Keeps the application-to-profile rules in one vector, sorted by profile and then by key, with at
 * most one rule per key. assign removes any existing rule for the key and reinserts it at its
 * sorted place, so rules() never needs a separate sort. Every lookup is a linear scan, bounded by
 * kMaxAppRules.
 */
#include "focus/AppRules.h"

#include <algorithm>

#include "profiles/Profile.h"

namespace tira::focus {

namespace {
std::string profileText(int profile) { return "profile " + std::to_string(profile); }
} // namespace

// Accepts 1 up to profiles::kProfileCount.
bool AppRules::isProfile(int profile) { return profile >= 1 && profile <= static_cast<int>(profiles::kProfileCount); }

std::vector<AppRule>::iterator AppRules::findRule(const AppKey& app) {
    return std::find_if(rules_.begin(), rules_.end(), [&](const AppRule& rule) { return rule.app == app; });
}

std::vector<AppRule>::const_iterator AppRules::findRule(const AppKey& app) const {
    return std::find_if(rules_.begin(), rules_.end(), [&](const AppRule& rule) { return rule.app == app; });
}

Assignment AppRules::assign(const AppKey& app, int profile) {
    Assignment result;
    if (!isProfile(profile)) {
        result.refusal = RuleRefusal::NotAProfile;
        result.message =
            "a profile is 1 to " + std::to_string(profiles::kProfileCount) + ", not " + std::to_string(profile);
        return result;
    }
    const auto present = findRule(app);
    // Assigning the same profile again changes nothing and is not checked against the limit.
    if (present != rules_.end() && present->profile == profile) {
        result.change = Assignment::Change::Unchanged;
        result.message = app.text() + " already switches to " + profileText(profile);
        return result;
    }
    // A move erases the old rule first, so it never counts against kMaxAppRules.
    if (present != rules_.end()) {
        result.change = Assignment::Change::Moved;
        result.previousProfile = present->profile;
        result.message = app.text() + " moved from " + profileText(present->profile) + " to " + profileText(profile);
        rules_.erase(present);
    } else if (rules_.size() >= kMaxAppRules) {
        result.refusal = RuleRefusal::TooMany;
        result.message = "no more than " + std::to_string(kMaxAppRules) + " applications can have a profile";
        return result;
    } else {
        result.change = Assignment::Change::Added;
        result.message = app.text() + " switches to " + profileText(profile);
    }
    const AppRule rule{app, profile};
    // upper_bound finds the sorted position. Example: with (1,a) and (2,b) present, inserting
    // (1,c) lands between them. Keys are unique, so the key comparison always breaks ties within a
    // profile.
    const auto at = std::upper_bound(rules_.begin(), rules_.end(), rule, [](const AppRule& a, const AppRule& b) {
        return a.profile != b.profile ? a.profile < b.profile : a.app < b.app;
    });
    rules_.insert(at, rule);
    return result;
}

bool AppRules::remove(const AppKey& app) {
    const auto present = findRule(app);
    if (present == rules_.end()) return false;
    rules_.erase(present);
    return true;
}

std::optional<int> AppRules::profileOf(const AppKey& app) const {
    const auto present = findRule(app);
    if (present == rules_.end()) return std::nullopt;
    return present->profile;
}

const AppRule* AppRules::ruleFor(const AppIdentity& app) const {
    // Keys come in precedence order, so a desktop-id rule beats a class rule when both exist. The
    // pointer is invalidated by any later change to the rules.
    for (const AppKey& key : app.keys()) {
        const auto present = findRule(key);
        if (present != rules_.end()) return &*present;
    }
    return nullptr;
}

// Follows the vector's order, so the keys come out sorted.
std::vector<AppKey> AppRules::appsOf(int profile) const {
    std::vector<AppKey> apps;
    for (const AppRule& rule : rules_) {
        if (rule.profile == profile) apps.push_back(rule.app);
    }
    return apps;
}

} // namespace tira::focus
