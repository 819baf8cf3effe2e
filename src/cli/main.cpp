// tiractl: the suite's command-line tool on the core.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profiles/ProfileFile.h"
#include "profiles/ProfileImage.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitRefused = 3;

const char* const kUsage =
    "usage: tiractl profile image [FILE] [--index N] [--raw]\n"
    "\n"
    "  profile image   print the 2048-byte settings image the mouse would get for the\n"
    "                  profile in FILE (a .profile file; the default profile without\n"
    "                  FILE) as a hex dump, or as raw bytes with --raw. --index N (0-4)\n"
    "                  overrides the profile's number on the mouse.\n";

void hexDump(const tira::ProfileImage& image) {
    for (std::size_t row = 0; row < image.size(); row += 16) {
        std::printf("%04zx ", row);
        for (std::size_t i = row; i < row + 16; ++i) std::printf(" %02x", image[i]);
        std::printf("\n");
    }
}

int profileImage(const std::vector<std::string_view>& args) {
    std::optional<std::string> file;
    std::optional<int> index;
    bool raw = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--raw") {
            raw = true;
        } else if (args[i] == "--index" && i + 1 < args.size()) {
            const std::string value(args[++i]);
            if (value.size() != 1 || value[0] < '0' || value[0] > '4') {
                std::cerr << "tiractl: --index takes 0 to 4, not " << value << '\n';
                return kExitUsage;
            }
            index = value[0] - '0';
        } else if (args[i] == "--help" || args[i] == "-h") {
            std::cout << kUsage;
            return kExitOk;
        } else if (!file && !args[i].starts_with("--")) {
            file = std::string(args[i]);
        } else {
            std::cerr << "tiractl: unexpected argument " << args[i] << '\n' << kUsage;
            return kExitUsage;
        }
    }
    tira::Profile profile;
    if (file) {
        const tira::ProfileLoadResult loaded = tira::LoadProfile(profile, *file);
        if (!loaded) {
            std::cerr << "tiractl: cannot load profile: " << loaded.message << '\n';
            return kExitFailed;
        }
    }
    if (index) profile.index = static_cast<std::uint8_t>(*index);
    const auto image = tira::BuildProfileImage(profile);
    if (!image) {
        std::cerr << "tiractl: the macros of this profile hold " << tira::CountImageMacroEvents(profile)
                  << " events; the mouse takes at most " << tira::image_layout::kMaxMacroEvents << '\n';
        return kExitRefused;
    }
    if (raw) {
        std::fwrite(image->data(), 1, image->size(), stdout);
    } else {
        hexDump(*image);
    }
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailed;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::cout << kUsage;
        return args.empty() ? kExitUsage : kExitOk;
    }
    if (args.size() >= 2 && args[0] == "profile" && args[1] == "image") {
        return profileImage({args.begin() + 2, args.end()});
    }
    std::cerr << "tiractl: unknown command\n" << kUsage;
    return kExitUsage;
}
