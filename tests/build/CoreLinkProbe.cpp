// Links the whole core into a program so its run-time dependencies can be listed.
#include "device/MouseLink.h"
#include "keys/KeyNames.h"
#include "macros/MacroLibrary.h"
#include "profiles/ProfileFile.h"
#include "profiles/ProfileImage.h"
#include "sim/VirtualTira.h"
#include "updater/UpdaterHidLink.h"

int main() {
    tira::profiles::Profile profile;
    const auto image = tira::profiles::buildProfileImage(profile);
    const auto bytes = tira::profiles::serializeProfile(profile);
    tira::macros::MacroLibrary library;
    tira::platform::VirtualClock clock;
    tira::sim::VirtualTira mouse(clock);
    tira::device::MouseLink link(mouse, clock);
    tira::updater::UpdaterHidLink updaterLink(mouse, clock);
    const bool opened =
        link.openMouseDevice() && updaterLink.open(tira::wire::kTiraVendorId, tira::wire::kTiraProductId);
    return image && bytes.size() > 0 && tira::keys::getKeyName(65) == u"A" && library.macros().empty() && opened ? 0
                                                                                                                 : 1;
}
