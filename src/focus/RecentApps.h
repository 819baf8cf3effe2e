#pragma once
// The applications recently in front, newest first, for offering them as new rules.

#include <cstddef>
#include <vector>

#include "focus/AppIdentity.h"

namespace tira::focus {

inline constexpr std::size_t kRecentAppCount = 20;

class RecentApps {
public:
    // `app` comes to the front of the list (once: an application already in it moves up).
    // Unnamed and ignored ones are not kept.
    void note(const AppIdentity& app);
    const std::vector<AppIdentity>& apps() const { return apps_; }
    // An application never to keep (the program's own windows).
    void ignore(const AppKey& app) { ignored_.push_back(app); }

private:
    std::vector<AppIdentity> apps_;
    std::vector<AppKey> ignored_;
};

} // namespace tira::focus
