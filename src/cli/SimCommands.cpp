// tiractl sim ...: drive the virtual mouse.
#include <nlohmann/json.hpp>

#include "cli/Commands.h"
#include "profiles/ProfileImage.h"
#include "session/DeviceSession.h"
#include "wire/TiraWire.h"

namespace tira::cli {

namespace {

const char* const kSimUsage =
    "usage: tiractl sim press-profile N | unplug | plug | set-version X.YY | set-tag TAG | status [--json]\n"
    "\n"
    "  Drives the virtual mouse (--device sim[:STATE_FILE]): press its profile button\n"
    "  to make profile N (1-5) active, unplug it, plug it in, set its firmware version\n"
    "  or its controller tag (F103 or L100, which decides the bootloader's command\n"
    "  set), or show its state and the settings of its five stored profiles.\n";

nlohmann::json decodedJson(const DecodedProfileImage& d) {
    nlohmann::json stages = nlohmann::json::array();
    for (const DpiStage& s : d.dpiStages) stages.push_back({s.x, s.y});
    nlohmann::json lighting = nlohmann::json::array();
    for (const ImageLightingSlot& slot : d.lighting) lighting.push_back({slot.red, slot.green, slot.blue, slot.effect});
    nlohmann::json buttons = nlohmann::json::array();
    for (std::size_t n = 0; n < d.buttons.size(); ++n) {
        const ImageButtonEntry& b = d.buttons[n];
        nlohmann::json events = nlohmann::json::array();
        for (const ImageMacroEvent& e : d.macros[n]) {
            events.push_back({{"type", e.type}, {"usage", e.usage}, {"up", e.up}, {"delay", e.delay}});
        }
        buttons.push_back({{"class", b.actionClass}, {"value", b.value}, {"macroEvents", std::move(events)}});
    }
    return {{"index", d.index},
            {"name", d.name},
            {"enabled", d.enabled},
            {"pollingInterval", d.pollingInterval},
            {"lighting", std::move(lighting)},
            {"dpiStages", std::move(stages)},
            {"xySeparate", d.xySeparate[0]},
            {"liftOffDistance", d.liftOffDistance},
            {"angleSnap", d.angleSnap},
            {"definedMode", d.definedMode},
            {"definedModeValue", d.definedModeValue},
            {"buttons", std::move(buttons)}};
}

const char* modeText(sim::VirtualMode mode) { return mode == sim::VirtualMode::Bootloader ? "bootloader" : "normal"; }

int status(sim::VirtualTira& mouse, const GlobalOptions& options) {
    const sim::VirtualTiraState& state = mouse.state();
    nlohmann::json profiles = nlohmann::json::array();
    for (const ProfileImage& image : state.images) profiles.push_back(decodedJson(DecodeProfileImage(image)));
    const nlohmann::json status{{"plugged", state.plugged},
                                {"mode", modeText(state.mode)},
                                {"controllerTag", state.controllerTag},
                                {"activeProfile", state.activeProfile + 1},
                                {"firmwareVersion", FirmwareVersionText(state.firmwareVersion)},
                                {"storedLiftOff", state.storedLiftOff},
                                {"profiles", std::move(profiles)}};
    if (options.json) {
        std::cout << status.dump(2) << '\n';
        return kExitOk;
    }
    std::cout << "virtual TIRA, " << (state.plugged ? "plugged in" : "unplugged") << ", " << modeText(state.mode)
              << " mode, controller " << state.controllerTag << '\n'
              << "active profile " << state.activeProfile + 1 << ", firmware "
              << FirmwareVersionText(state.firmwareVersion) << ", stored lift-off distance " << int{state.storedLiftOff}
              << '\n';
    for (std::size_t i = 0; i < state.images.size(); ++i) {
        const DecodedProfileImage d = DecodeProfileImage(state.images[i]);
        std::cout << "profile " << i + 1 << ": \"" << d.name << "\" " << (d.enabled ? "enabled" : "disabled") << ", "
                  << 1000 / std::max<int>(1, d.pollingInterval) << " reports/s, steps";
        for (const DpiStage& s : d.dpiStages) std::cout << ' ' << s.x << 'x' << s.y;
        std::cout << ", lift-off " << int{d.liftOffDistance} << ", colour " << int{d.lighting[0].red} << ','
                  << int{d.lighting[0].green} << ',' << int{d.lighting[0].blue} << '\n';
    }
    return kExitOk;
}

std::optional<std::uint16_t> parseVersion(const std::string& text) {
    // X.YY: the version in hundredths, as the mouse reports it.
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos || text.size() - dot != 3) return std::nullopt;
    const auto whole = ParseNumber(text.substr(0, dot), 0, 655);
    const auto hundredths = ParseNumber(text.substr(dot + 1), 0, 99);
    if (!whole || !hundredths || *whole * 100 + *hundredths > 0xFFFF) return std::nullopt;
    return static_cast<std::uint16_t>(*whole * 100 + *hundredths);
}

} // namespace

int RunSimCommand(Args& args, const GlobalOptions& options) {
    if (args.empty() || args.wantsHelp()) {
        std::cout << kSimUsage;
        return args.empty() ? kExitUsage : kExitOk;
    }
    const auto data = ResolveDataFolder(options);
    if (!data) return kExitFailed;
    GlobalOptions simOptions = options;
    if (simOptions.device.empty() || simOptions.device == "auto") simOptions.device = "sim";
    int openStatus = kExitFailed;
    auto session = OpenSession(simOptions, *data, openStatus);
    if (!session) return openStatus;
    sim::VirtualTira* mouse = session->virtualMouse();
    if (mouse == nullptr) {
        Fail("sim commands drive the virtual mouse; --device must be sim[:STATE_FILE]");
        return kExitUsage;
    }
    const std::string sub = args[0];
    int result = kExitOk;
    if (sub == "press-profile" && args.size() == 2) {
        const auto number = ParseNumber(args[1], 1, static_cast<long>(kProfileCount));
        if (!number) {
            Fail("a profile number is 1 to 5, not " + args[1]);
            return kExitUsage;
        }
        mouse->selectProfileOnMouse(static_cast<std::uint8_t>(*number - 1));
    } else if (sub == "unplug" && args.size() == 1) {
        mouse->unplug();
    } else if (sub == "plug" && args.size() == 1) {
        mouse->plug();
    } else if (sub == "set-version" && args.size() == 2) {
        const auto version = parseVersion(args[1]);
        if (!version) {
            Fail("a firmware version looks like 1.24, not " + args[1]);
            return kExitUsage;
        }
        mouse->setFirmwareVersion(*version);
    } else if (sub == "set-tag" && args.size() == 2) {
        if (args[1].empty() || args[1].size() > 4) {
            Fail("a controller tag has one to four characters, not \"" + args[1] + "\"");
            return kExitUsage;
        }
        mouse->setControllerTag(args[1]);
    } else if (sub == "status" && args.size() == 1) {
        result = status(*mouse, options);
    } else {
        std::cerr << kSimUsage;
        return kExitUsage;
    }
    if (std::string error; !session->save(error)) {
        Fail("cannot keep the virtual mouse's state: " + error);
        return kExitFailed;
    }
    return result;
}

} // namespace tira::cli
