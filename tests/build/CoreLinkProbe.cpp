// Links the whole core into a program so its run-time dependencies can be listed.
#include "device/MouseLink.h"
#include "focus/RulesFile.h"
#include "focus/SwitchPolicy.h"
#include "keys/KeyNames.h"
#include "macros/MacroLibrary.h"
#include "profiles/ProfileFile.h"
#include "profiles/ProfileImage.h"
#include "sim/VirtualTira.h"
#include "updater/UpdaterHidLink.h"

// Builds one object from each core area and runs a few calls on them; the exit code is 0 only when
// every check in the return expression holds.
int main() {
    tira::profiles::Profile profile;
    const auto image = tira::profiles::buildProfileImage(profile);
    const auto bytes = tira::profiles::serializeProfile(profile);
    tira::macros::MacroLibrary library;
    tira::platform::VirtualClock clock;
    tira::sim::VirtualTira mouse(clock);
    tira::device::MouseLink link(mouse, clock);
    tira::updater::UpdaterHidLink updaterLink(mouse, clock);
    // Following the application in front: the desktop entries, the rules, the policy.
    struct NoActivator final : tira::focus::ProfileActivator {
        void activateProfile(int) override {}
        void readProfile() override {}
    } activator;
    tira::focus::SwitchPolicy policy(clock, activator);
    // The rules path does not exist, yet load() below must still return true for the exit code to
    // be 0.
    tira::focus::RulesStore rules("/nonexistent/ApplicationRules.txt");
    policy.setRules(rules.rules());
    // An empty first argument together with whatever the desktop entries of the application
    // folders hold on the machine running it.
    policy.focusChanged(tira::focus::identify(
        {}, tira::focus::DesktopCatalog::scan(tira::focus::DesktopCatalog::applicationFolders())));
    // Both links open against the same virtual mouse; && stops after the first if it fails.
    const bool opened =
        link.openMouseDevice() && updaterLink.open(tira::wire::kTiraVendorId, tira::wire::kTiraProductId);
    // Key code 65 must be named A, and a library that has loaded nothing must hold no macros.
    return image && bytes.size() > 0 && tira::keys::getKeyName(65) == "A" && library.macros().empty() && opened &&
                   rules.load()
               ? 0
               : 1;
}
