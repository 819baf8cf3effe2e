/*
 * Keeps a newest-first list of at most kRecentAppCount applications: noting one removes any
 * earlier entry of the same application, then inserts it at the front.
 */
#include "focus/RecentApps.h"

#include <algorithm>

namespace tira::focus {

void RecentApps::note(const AppIdentity& app) {
    if (app.unnamed()) return;
    for (const AppKey& key : app.keys()) {
        if (std::find(ignored_.begin(), ignored_.end(), key) != ignored_.end()) return;
    }
    std::erase_if(apps_, [&](const AppIdentity& known) { return known.sameApplication(app); });
    apps_.insert(apps_.begin(), app);
    if (apps_.size() > kRecentAppCount) apps_.resize(kRecentAppCount);
}

} // namespace tira::focus
