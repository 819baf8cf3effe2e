// Links the whole core into a program so its run-time dependencies can be listed.
#include "device/MouseLink.h"
#include "keys/KeyNames.h"
#include "macros/MacroFiles.h"
#include "profiles/ProfileFile.h"
#include "profiles/ProfileImage.h"
#include "sim/VirtualTira.h"
#include "updater/UpdaterHidLink.h"

int main() {
    tira::Profile profile;
    const auto image = tira::buildProfileImage(profile);
    const auto bytes = tira::serializeProfile(profile);
    tira::MacroLibrary library;
    tira::VirtualClock clock;
    tira::sim::VirtualTira mouse(clock);
    tira::MouseLink link(mouse, clock);
    tira::updater::UpdaterHidLink updaterLink(mouse, clock);
    const bool opened = link.openMouseDevice() && updaterLink.open(tira::kTiraVendorId, tira::kTiraProductId);
    return image && bytes.size() > 0 && tira::getKeyName(65) == u"A" && library.macros().empty() && opened ? 0 : 1;
}
