/*
 * Wires the rules store, switch policy, recent list and desktop catalog together. Every rule
 * change, whether a load or an edit, ends in tellPolicy, so the policy holds the store's current
 * rules and following flag. A focus change runs through identify, then the recent list, then the
 * policy, in that order.
 */
#include "focus/ApplicationFollower.h"

namespace tira::focus {

ApplicationFollower::ApplicationFollower(const platform::Clock& clock, ProfileActivator& activator,
                                         std::filesystem::path rulesFile, DesktopCatalog catalog)
    : catalog_(std::move(catalog)), store_(std::move(rulesFile)), policy_(clock, activator) {}

RulesLoadResult ApplicationFollower::loadRules() {
    const RulesLoadResult loaded = store_.load();
    // Runs even after a refused load, when the store still holds its previous rules.
    tellPolicy();
    return loaded;
}

void ApplicationFollower::tellPolicy() {
    policy_.setFollowing(store_.rules().following());
    // The following flag reaches the policy before the rules do.
    policy_.setRules(store_.rules());
}

namespace {

RulesStore::Update refusal(std::string message, RuleRefusal why) {
    RulesStore::Update refused{false, std::move(message)};
    refused.refusal = why;
    return refused;
}

} // namespace

RulesStore::Update ApplicationFollower::change(const std::function<void(AppRules&)>& edit) {
    // KeepAside moves a refused rules file out of the way so the edit can still be written.
    const RulesStore::Update updated = store_.update(edit, RulesStore::WhenRefused::KeepAside);
    tellPolicy();
    return updated;
}

RulesStore::Update ApplicationFollower::setFollowing(bool on) {
    return change([on](AppRules& rules) { rules.setFollowing(on); });
}

RulesStore::Update ApplicationFollower::assign(const AppKey& app, int profile, Assignment& assignment) {
    RulesStore::Update updated = change([&](AppRules& rules) { assignment = rules.assign(app, profile); });
    // The store can succeed while the edit inside it refused. This case is turned into a refused
    // update that carries the assignment's message and reason.
    if (updated && !assignment) return refusal(assignment.message, assignment.refusal);
    return updated;
}

RulesStore::Update ApplicationFollower::remove(const AppKey& app) {
    bool removed = false;
    RulesStore::Update updated = change([&](AppRules& rules) { removed = rules.remove(app); });
    // Removing a key with no rule is likewise reported as a NoRule refusal.
    if (updated && !removed) return refusal(app.text() + " has no profile", RuleRefusal::NoRule);
    return updated;
}

void ApplicationFollower::windowChanged(const platform::FocusedWindow& window) {
    front_ = identify(window, catalog_);
    recent_.note(front_);
    policy_.focusChanged(front_);
}

std::string ApplicationFollower::statusText(const std::function<std::string(int profile)>& profileName) const {
    const FollowStatus status = policy_.status();
    // A status profile of 0 means there is nothing to show, so the tooltip text is empty.
    if (status.profile == 0) return {};
    return followStatusText(status, profileName(status.profile), catalog_);
}

} // namespace tira::focus
