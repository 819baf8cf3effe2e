// loadProfile's parser on arbitrary bytes: it must never read past the data, and a
// rejected file must leave the profile exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "profiles/ProfileFile.h"
#include "profiles/ProfileImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tira::profiles::Profile before;
    tira::profiles::Profile profile = before;
    const tira::profiles::ProfileLoadResult result = tira::profiles::parseProfile({data, size}, profile);
    if (!result && !(profile == before)) std::abort(); // a partial load
    if (result) {
        // What loaded must write back to the same profile and build an image.
        const tira::io::DataStream again = tira::profiles::serializeProfile(profile);
        tira::profiles::Profile reread;
        if (!tira::profiles::parseProfile(again.bytes(), reread) || !(reread == profile)) std::abort();
        (void)tira::profiles::buildProfileImage(profile);
    }
    return 0;
}
