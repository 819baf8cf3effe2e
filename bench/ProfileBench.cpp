// Cost of the byte formats the program runs on every Apply: five profile files
// written and five settings images built.
#include <benchmark/benchmark.h>

#include "profiles/ProfileFile.h"
#include "profiles/ProfileImage.h"

namespace {

// Builds a profile whose first four buttons play recorded macros of 40 events each, so the formats
// carry macro data and not only button settings.
tira::profiles::Profile profileWithMacros() {
    tira::profiles::Profile profile;
    for (std::size_t button = 0; button < 4; ++button) {
        profile.buttons[button].function = static_cast<std::uint8_t>(tira::profiles::ButtonFunction::RecordedMacro);
        // Each button's parameter equals its macro's id, 16 to 19.
        profile.buttons[button].parameter = static_cast<std::int16_t>(16 + button);
        profile.macros[button] = tira::profiles::ProfileMacro(u"macro", static_cast<std::int32_t>(16 + button));
        for (int i = 0; i < 40; ++i) {
            // Key codes cycle 65 to 90 and the third field alternates 0 and 1; for example, i = 27
            // gives 66 and 1.
            profile.macros[button].appendEvent(
                {1, static_cast<std::int16_t>(65 + i % 26), static_cast<std::uint8_t>(i % 2), 20});
        }
    }
    return profile;
}

void BM_BuildProfileImage(benchmark::State& state) {
    const tira::profiles::Profile profile = profileWithMacros();
    for (auto _ : state) benchmark::DoNotOptimize(tira::profiles::buildProfileImage(profile));
}
BENCHMARK(BM_BuildProfileImage);

void BM_ProfileRoundTrip(benchmark::State& state) {
    const tira::profiles::Profile profile = profileWithMacros();
    // Each iteration writes the profile to bytes and parses them into a fresh profile, so both
    // directions are timed together.
    for (auto _ : state) {
        const tira::io::DataStream stream = tira::profiles::serializeProfile(profile);
        tira::profiles::Profile loaded;
        benchmark::DoNotOptimize(tira::profiles::parseProfile(stream.bytes(), loaded));
    }
}
BENCHMARK(BM_ProfileRoundTrip);

} // namespace
