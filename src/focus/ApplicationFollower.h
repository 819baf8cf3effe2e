#pragma once
// Profiles that follow the application in front, put together: a FocusSource's reports
// become applications (desktop entries), the recently focused list and the switch
// policy's focus changes; the rules come from the rules file and changes to them go back
// to it. The program owns one, drives it from its event loop (the source's descriptor,
// the policy's tick) and tells its policy what the program does with the mouse. No Qt,
// no device: switching is the ProfileActivator's job.

#include <filesystem>
#include <functional>
#include <string>

#include "focus/AppIdentity.h"
#include "focus/DesktopCatalog.h"
#include "focus/RecentApps.h"
#include "focus/RulesFile.h"
#include "focus/SwitchPolicy.h"
#include "platform/Clock.h"
#include "platform/FocusSource.h"

namespace tira::focus {

class ApplicationFollower {
public:
    ApplicationFollower(const platform::Clock& clock, ProfileActivator& activator, std::filesystem::path rulesFile,
                        DesktopCatalog catalog);

    // Reads the rules file: at start, and again when another program (tiractl) changed
    // it. A refused file is said here (the message is for the user) and leaves the rules
    // as they were (none at start); it is kept aside at the first change.
    RulesLoadResult loadRules();

    // Gives `app` to `profile` (moving it from another, which `assignment` says) or takes
    // its rule away, in the file and for the policy. A refused file is kept aside first
    // and the update's message says where it went.
    RulesStore::Update assign(const AppKey& app, int profile, Assignment& assignment);
    RulesStore::Update remove(const AppKey& app);
    // Turns following on or off, in the file and for the policy.
    RulesStore::Update setFollowing(bool on);
    // The desktop entries anew (applications installed or removed meanwhile).
    void setCatalog(DesktopCatalog catalog) { catalog_ = std::move(catalog); }

    // The FocusSource's listener.
    void windowChanged(const platform::FocusedWindow& window);
    // The program's own windows: not offered among the recent applications.
    void setOwnApplication(const AppKey& app) { recent_.ignore(app); }

    SwitchPolicy& policy() { return policy_; }
    const SwitchPolicy& policy() const { return policy_; }
    const AppRules& rules() const { return store_.rules(); }
    const RecentApps& recent() const { return recent_; }
    const DesktopCatalog& catalog() const { return catalog_; }
    const AppIdentity& front() const { return front_; }
    // The tray's tooltip: `profileName` gives a profile's name by its number (1 to 5).
    std::string statusText(const std::function<std::string(int profile)>& profileName) const;

private:
    RulesStore::Update change(const std::function<void(AppRules&)>& edit);
    void tellPolicy();

    DesktopCatalog catalog_;
    RulesStore store_;
    SwitchPolicy policy_;
    RecentApps recent_;
    AppIdentity front_;
};

} // namespace tira::focus
