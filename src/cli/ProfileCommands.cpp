// tiractl profile show | write | image
#include <cstdio>
#include <iterator>

#include "cli/Commands.h"
#include "cli/ProfileJson.h"
#include "profiles/ProfileFile.h"
#include "profiles/ProfileImage.h"

namespace tira::cli {

namespace {

// Printed to stdout when help is asked for, and to stderr after an unknown subcommand or a
// malformed image command.
const char* const kProfileUsage = "usage: tiractl profile show FILE\n"
                                  "       tiractl profile write JSON_FILE OUT.profile\n"
                                  "       tiractl profile image [FILE] [--index N] [--raw]\n"
                                  "\n"
                                  "  show    every field of a .profile file, as JSON with the Profile field names\n"
                                  "  write   a .profile file from such JSON; missing fields take the defaults,\n"
                                  "          out-of-range values are refused (exit 3) with the field named\n"
                                  "  image   the 2048-byte settings image the mouse gets for the profile in FILE\n"
                                  "          (the default profile without FILE) as a hex dump, or raw with --raw;\n"
                                  "          --index N (0-4) sets the profile's number on the mouse. A profile whose\n"
                                  "          macros are too long for the mouse exits with 3.\n";

// Turns a failed load into a printed message and kExitFailed, so callers can return any status
// other than kExitOk unchanged.
int load(const std::string& file, profiles::Profile& profile) {
    const profiles::ProfileLoadResult loaded = profiles::loadProfile(profile, io::pathFromUtf8(file));
    if (!loaded) {
        fail("cannot load profile: " + loaded.message);
        return kExitFailed;
    }
    return kExitOk;
}

// Exactly one argument is accepted; the profile is printed as JSON indented by two spaces.
int show(Args& args) {
    if (args.size() != 1) {
        fail("profile show takes one FILE");
        return kExitUsage;
    }
    profiles::Profile profile;
    if (const int status = load(args[0], profile); status != kExitOk) return status;
    std::cout << profileToJson(profile).dump(2) << '\n';
    return kExitOk;
}

// An unreadable file or a failed save exits with kExitFailed, while bad JSON or a refused field
// exits with kExitRefused. This lets a caller tell input errors from I/O errors.
int write(Args& args) {
    if (args.size() != 2) {
        fail("profile write takes JSON_FILE and OUT.profile");
        return kExitUsage;
    }
    std::string error;
    const auto text = io::readWholeFile(io::pathFromUtf8(args[0]), &error);
    if (!text) {
        fail("cannot read " + error);
        return kExitFailed;
    }
    // With exceptions off, malformed text yields a discarded value, checked next, instead of
    // throwing out of the command.
    const nlohmann::json json = nlohmann::json::parse(text->begin(), text->end(), nullptr, false);
    if (json.is_discarded()) {
        fail(args[0] + ": not valid JSON");
        return kExitRefused;
    }
    const std::optional<profiles::Profile> profile = profileFromJson(json, error);
    if (!profile) {
        fail(args[0] + ": " + error);
        return kExitRefused;
    }
    if (const io::FileResult saved = profiles::saveProfile(*profile, io::pathFromUtf8(args[1])); !saved) {
        fail("cannot write profile: " + saved.message);
        return kExitFailed;
    }
    return kExitOk;
}

int image(Args& args) {
    // Flags are taken out of args first, so only the optional FILE is left; the size check
    // therefore counts positional words only. `missing` is set when --index has no value.
    const bool raw = args.takeFlag("--raw");
    bool missing = false;
    const std::optional<std::string> indexText = args.takeOption("--index", missing);
    if (missing || args.size() > 1) {
        std::cerr << kProfileUsage;
        return kExitUsage;
    }
    std::optional<long> index;
    if (indexText) {
        // For example, "--index 5" falls outside 0 to 4 and exits with kExitUsage.
        index = parseNumber(*indexText, 0, 4);
        if (!index) {
            fail("--index takes 0 to 4, not " + *indexText);
            return kExitUsage;
        }
    }
    profiles::Profile profile;
    // Without FILE, the default-constructed Profile is imaged.
    if (args.size() == 1) {
        if (const int status = load(args[0], profile); status != kExitOk) return status;
    }
    // Applied after loading, so --index overrides the index stored in FILE.
    if (index) profile.index = static_cast<std::uint8_t>(*index);
    const auto built = profiles::buildProfileImage(profile);
    // An empty result means the macros do not fit the image. The message recounts their events so
    // the user sees how far over the limit they are.
    if (!built) {
        fail("the macros of this profile hold " + std::to_string(profiles::countImageMacroEvents(profile)) +
             " events; the mouse takes at most " + std::to_string(profiles::image_layout::kMaxMacroEvents));
        return kExitRefused;
    }
    if (raw) {
        std::fwrite(built->data(), 1, built->size(), stdout);
    } else {
        // A hex dump of 16 bytes per row behind a four-digit hex offset, so the second row starts
        // "0010 ". The inner loop has no bound of its own and reads whole rows of 16.
        for (std::size_t row = 0; row < built->size(); row += 16) {
            std::printf("%04zx ", row);
            for (std::size_t i = row; i < row + 16; ++i) std::printf(" %02x", (*built)[i]);
            std::printf("\n");
        }
    }
    // A failed write to stdout, such as a closed pipe, shows up in the flush result and turns into
    // kExitFailed.
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailed;
}

} // namespace

// With no words, usage is printed and kExitUsage returned; an explicit help request prints the
// same text but succeeds.
int runProfileCommand(Args& args, const GlobalOptions&) {
    if (args.empty() || args.wantsHelp()) {
        std::cout << kProfileUsage;
        return args.empty() ? kExitUsage : kExitOk;
    }
    const std::string sub = args[0];
    // The subcommand word is dropped, so each handler sees only its own arguments.
    Args rest({args.words().begin() + 1, args.words().end()});
    if (sub == "show") return show(rest);
    if (sub == "write") return write(rest);
    if (sub == "image") return image(rest);
    fail("unknown profile command " + sub);
    std::cerr << kProfileUsage;
    return kExitUsage;
}

} // namespace tira::cli
