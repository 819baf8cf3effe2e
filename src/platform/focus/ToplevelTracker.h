#pragma once
// The window in front, from a compositor's list of toplevel windows and their states
// (wlroots' foreign toplevel list). Each toplevel's changes come in groups that end with
// "done" and are applied together. The window in front is the one activated last among
// those activated and not minimised: some compositors leave a minimised window
// "activated" until another takes the focus, and more than one window can be activated
// at once (a seat each). A window may be activated before it names its application: it
// is in front without an app id, and reported again once it names one.

#include <cstdint>
#include <map>
#include <string>

#include "platform/FocusSource.h"

namespace tira::platform {

class ToplevelTracker {
public:
    using Id = std::uint64_t;

    // A new toplevel, with nothing known about it yet; ids start at 1 and are not reused.
    Id add();
    // Changes that take effect at the toplevel's next done().
    void setAppId(Id id, std::string appId);
    void setState(Id id, bool activated, bool minimized);
    void done(Id id);
    // The toplevel is gone.
    void closed(Id id);

    // The window in front (none() when no toplevel is).
    FocusedWindow front() const;
    std::size_t size() const { return toplevels_.size(); }

private:
    struct State {
        std::string appId;
        bool activated = false;
        bool minimized = false;
    };
    struct Toplevel {
        State pending;
        State applied;
        std::uint64_t activatedAt = 0; // when it last became activated (a counter)
    };

    std::map<Id, Toplevel> toplevels_;
    Id lastId_ = 0;
    std::uint64_t activations_ = 0;
};

} // namespace tira::platform
