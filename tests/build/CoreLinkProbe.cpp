// Links the whole core into a program so its run-time dependencies can be listed.
#include "keys/KeyNames.h"
#include "macros/MacroFiles.h"
#include "profiles/ProfileFile.h"
#include "profiles/ProfileImage.h"

int main() {
    tira::Profile profile;
    const auto image = tira::BuildProfileImage(profile);
    const auto bytes = tira::SerializeProfile(profile);
    tira::CMacroLibrary library;
    return image && bytes.size() > 0 && tira::GetKeyName(65) == u"A" && library.macros().empty() ? 0 : 1;
}
