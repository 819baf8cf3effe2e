#include "profiles/ProfileFile.h"

#include <algorithm>
#include <limits>

#include "io/TextCodec.h"

namespace tira::profiles {

namespace {

// Each macro event takes this many bytes in a profile file.
constexpr std::size_t kProfileEventBytes = 8;

void writeMacro(io::DataStream& out, const ProfileMacro& macro) {
    out.writeI32(macro.id);
    out.writeString(macro.name);
    out.writeI32(static_cast<std::int32_t>(macro.events.size()));
    for (const MacroEvent& event : macro.events) {
        out.writeU8(event.type);
        out.writeI16(event.code);
        out.writeU8(event.up);
        out.writeI32(event.delay);
    }
}

bool readMacro(io::DataStream& in, ProfileMacro& macro) {
    std::int32_t count = 0;
    if (!in.readI32(macro.id) || !in.readString(macro.name) || !in.readI32(count)) return false;
    macro.clearEvents();
    if (count <= 0) return true;
    if (static_cast<std::size_t>(count) > in.remaining() / kProfileEventBytes) return false;
    macro.events.resize(static_cast<std::size_t>(count));
    for (MacroEvent& event : macro.events) {
        if (!in.readU8(event.type) || !in.readI16(event.code) || !in.readU8(event.up) || !in.readI32(event.delay)) {
            return false;
        }
    }
    return true;
}

bool readFields(io::DataStream& in, Profile& p) {
    std::int16_t widenedDefinedModeValue = 0;
    bool ok = in.readString(p.name) && in.readI32(p.enabled) && in.readI16(p.fileOnlyWord) &&
              in.readI16(p.pollingInterval) && in.readI16(p.doubleClickSetting) && in.readI16(p.scrollLines) &&
              in.readI32(p.scrollByLines) && in.readI32(p.scrollByPage) && in.readI32(p.accelerationEnabled) &&
              in.readI32(p.xySeparate) && in.readI32(p.definedMode) && in.readU8(p.dpiHeaderByte);
    for (DpiStage& stage : p.dpiStages) {
        std::int16_t x = 0;
        std::int16_t y = 0;
        ok = ok && in.readI16(x) && in.readI16(y);
        stage = {static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y)};
    }
    ok = ok && in.readU8(p.pointerSpeed) && in.readI16(widenedDefinedModeValue) && in.readU8(p.angleSnap) &&
         in.readU8(p.liftOffDistance) && in.readI16(p.surfaceQualityLevel);
    p.definedModeValue = static_cast<std::int8_t>(widenedDefinedModeValue & 0xFF);
    for (std::uint32_t& color : p.colors) {
        std::u16string text;
        ok = ok && in.readString(text);
        color = colorFromText(text);
    }
    ok = ok && in.readI32(p.lightingZoneMask) && in.readI32(p.lightingEffect);
    for (ButtonAssignment& assignment : p.buttons) {
        // The stored button number is not taken: assignment n is always button n.
        std::uint8_t storedButton = 0;
        ok = ok && in.readU8(storedButton) && in.readU8(assignment.function) && in.readI16(assignment.parameter);
    }
    for (ProfileMacro& macro : p.macros) ok = ok && readMacro(in, macro);
    return ok;
}

} // namespace

std::u16string colorToText(std::uint32_t color) {
    const std::string text = std::to_string(static_cast<std::int32_t>(color));
    return std::u16string(text.begin(), text.end());
}

std::uint32_t colorFromText(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    std::int64_t value = 0;
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = std::min<std::int64_t>(value * 10 + (text[i] - u'0'), limit);
    }
    if (negative) value = -value;
    value = std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max());
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
}

io::DataStream serializeProfile(const Profile& p) {
    io::DataStream out;
    out.writeBytes(kProfileSignature);
    out.writeString(p.name);
    out.writeI32(p.enabled);
    out.writeI16(p.fileOnlyWord);
    out.writeI16(p.pollingInterval);
    out.writeI16(p.doubleClickSetting);
    out.writeI16(p.scrollLines);
    out.writeI32(p.scrollByLines);
    out.writeI32(p.scrollByPage);
    out.writeI32(p.accelerationEnabled);
    out.writeI32(p.xySeparate);
    out.writeI32(p.definedMode);
    out.writeU8(p.dpiHeaderByte);
    for (const DpiStage& stage : p.dpiStages) {
        out.writeI16(static_cast<std::int16_t>(stage.x));
        out.writeI16(static_cast<std::int16_t>(stage.y));
    }
    out.writeU8(p.pointerSpeed);
    out.writeI16(p.definedModeValue); // widened with its sign
    out.writeU8(p.angleSnap);
    out.writeU8(p.liftOffDistance);
    out.writeI16(p.surfaceQualityLevel);
    for (std::uint32_t color : p.colors) out.writeString(colorToText(color));
    out.writeI32(p.lightingZoneMask);
    out.writeI32(p.lightingEffect);
    for (const ButtonAssignment& assignment : p.buttons) {
        out.writeU8(assignment.button);
        out.writeU8(assignment.function);
        out.writeI16(assignment.parameter);
    }
    for (const ProfileMacro& macro : p.macros) writeMacro(out, macro);
    return out;
}

ProfileLoadResult parseProfile(std::span<const std::uint8_t> bytes, Profile& profile) {
    io::DataStream in(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    std::array<std::uint8_t, 4> signature{};
    if (!in.readBytes(signature) || signature != kProfileSignature) {
        return {ProfileLoadStatus::NotAProfile,
                "not a profile file (signature missing)",
                {io::FileProblemKind::NotAProfile}};
    }
    // Fill a copy so a damaged file leaves nothing half-loaded.
    Profile loaded = profile;
    if (!readFields(in, loaded)) {
        return {ProfileLoadStatus::Damaged,
                "damaged profile file: data ends at byte " + std::to_string(in.size()) + " before all fields were read",
                {io::FileProblemKind::DamagedProfile, {}, {}, in.size()}};
    }
    profile = std::move(loaded);
    return {};
}

io::FileResult saveProfile(const Profile& profile, const std::filesystem::path& path) {
    const io::DataStream stream = serializeProfile(profile);
    return io::writeFileAtomically(path, stream.bytes());
}

ProfileLoadResult loadProfile(Profile& profile, const std::filesystem::path& path) {
    io::FileResult failed;
    const auto bytes = io::readWholeFile(path, failed);
    if (!bytes) return {ProfileLoadStatus::CannotOpen, failed.message, failed.problem};
    ProfileLoadResult result = parseProfile(*bytes, profile);
    if (!result) {
        result.message = io::describeFailure(path, result.message);
        result.problem.path = path;
    }
    return result;
}

std::filesystem::path proposedExportPath(const std::filesystem::path& programFolder, std::u16string_view profileName) {
    return programFolder / "Profiles" / io::pathFromUtf8(io::safeFileStem(profileName) + ".profile");
}

std::filesystem::path proposedImportPath(const std::filesystem::path& programFolder) {
    return programFolder / "Profiles" / "*.profile";
}

std::filesystem::path exportTargetPath(const std::filesystem::path& chosen) {
    if (chosen.extension() == ".profile") return chosen;
    std::filesystem::path target = chosen;
    target += ".profile";
    return target;
}

} // namespace tira::profiles
