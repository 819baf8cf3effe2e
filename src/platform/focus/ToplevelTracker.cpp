/*
 * Keeps each toplevel's pending and applied state in a map by id: setAppId() and setState() write
 * the pending copy, done() copies it to applied, and front() reads only applied values, so a group
 * of changes is seen whole.
 */
#include "platform/focus/ToplevelTracker.h"

#include <utility>

namespace tira::platform {

ToplevelTracker::Id ToplevelTracker::add() {
    toplevels_.emplace(++lastId_, Toplevel{});
    return lastId_;
}

void ToplevelTracker::setAppId(Id id, std::string appId) {
    // An id that was closed or never added is ignored here and in setState() and done().
    if (const auto it = toplevels_.find(id); it != toplevels_.end()) it->second.pending.appId = std::move(appId);
}

void ToplevelTracker::setState(Id id, bool activated, bool minimized) {
    if (const auto it = toplevels_.find(id); it != toplevels_.end()) {
        it->second.pending.activated = activated;
        it->second.pending.minimized = minimized;
    }
}

void ToplevelTracker::done(Id id) {
    const auto it = toplevels_.find(id);
    if (it == toplevels_.end()) return;
    Toplevel& toplevel = it->second;
    // Only a change to activated takes a new number, so a window that stays activated keeps its
    // place: A at 1, B at 2, A re-activated gets 3 and is in front.
    if (toplevel.pending.activated && !toplevel.applied.activated) toplevel.activatedAt = ++activations_;
    toplevel.applied = toplevel.pending;
}

void ToplevelTracker::closed(Id id) { toplevels_.erase(id); }

FocusedWindow ToplevelTracker::front() const {
    const std::pair<const Id, Toplevel>* best = nullptr;
    for (const auto& entry : toplevels_) {
        const Toplevel& toplevel = entry.second;
        if (!toplevel.applied.activated || toplevel.applied.minimized) continue;
        if (best == nullptr || toplevel.activatedAt > best->second.activatedAt) best = &entry;
    }
    FocusedWindow window;
    if (best == nullptr) return window;
    window.window = best->first;
    window.appId = best->second.applied.appId;
    return window;
}

} // namespace tira::platform
