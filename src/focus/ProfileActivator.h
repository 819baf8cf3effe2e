#pragma once
// What the switch policy asks of the program to switch the mouse: the program sends the
// activation, or reads the mouse's profile, from its device thread and tells the policy
// how it went.

namespace tira::focus {

class ProfileActivator {
public:
    virtual ~ProfileActivator() = default;
    // Switches the mouse to `profile` (1 to 5) without waiting for it. The outcome is
    // told to SwitchPolicy::activationFinished() on the policy's thread, which may happen
    // before this returns.
    virtual void activateProfile(int profile) = 0;
    // Reads the mouse's active profile without waiting for it. The outcome is told to
    // SwitchPolicy::profileRead() in the same way.
    virtual void readProfile() = 0;
};

} // namespace tira::focus
