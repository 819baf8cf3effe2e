// loadProfile's parser on arbitrary bytes: it must never read past the data, and a
// rejected file must leave the profile exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "profiles/ProfileFile.h"
#include "profiles/ProfileImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const tira::Profile before;
    tira::Profile profile = before;
    const tira::ProfileLoadResult result = tira::parseProfile({data, size}, profile);
    if (!result && !(profile == before)) std::abort(); // a partial load
    if (result) {
        // What loaded must write back to the same profile and build an image.
        const tira::DataStream again = tira::serializeProfile(profile);
        tira::Profile reread;
        if (!tira::parseProfile(again.bytes(), reread) || !(reread == profile)) std::abort();
        (void)tira::buildProfileImage(profile);
    }
    return 0;
}
