/*
 * Converts a Profile to a JSON object and back. profileToJson writes each field under its Profile
 * field name, decodes names from UTF-16 to UTF-8, writes DPI stages as [x, y] pairs, and nests
 * button and macro objects. profileFromJson starts from a default Profile and overwrites only the
 * keys that are present. It checks types and ranges through a Reader that keeps the first refusal
 * in the caller's error string. Scalar fields and array lengths are checked first, and array
 * entries are decoded only afterwards. macroFromJson uses the same macro reader with no field
 * prefix.
 */
#include "cli/ProfileJson.h"

#include <limits>

#include "io/TextCodec.h"

namespace tira::cli {

using nlohmann::json;

// The keys written here are the ones profileFromJson looks up. Reading them back also applies that
// function's range checks.
json profileToJson(const profiles::Profile& p) {
    json stages = json::array();
    for (const profiles::DpiStage& stage : p.dpiStages) stages.push_back({stage.x, stage.y});
    json buttons = json::array();
    for (const profiles::ButtonAssignment& b : p.buttons) {
        buttons.push_back({{"button", b.button}, {"function", b.function}, {"parameter", b.parameter}});
    }
    json macros = json::array();
    for (const profiles::ProfileMacro& m : p.macros) {
        json events = json::array();
        for (const profiles::MacroEvent& e : m.events) {
            events.push_back({{"type", e.type}, {"code", e.code}, {"up", e.up}, {"delay", e.delay}});
        }
        macros.push_back({{"id", m.id}, {"name", io::utf16ToUtf8(m.name)}, {"events", std::move(events)}});
    }
    return {
        {"name", io::utf16ToUtf8(p.name)},
        {"enabled", p.enabled},
        {"fileOnlyWord", p.fileOnlyWord},
        {"pollingInterval", p.pollingInterval},
        {"doubleClickSetting", p.doubleClickSetting},
        {"scrollLines", p.scrollLines},
        {"scrollByLines", p.scrollByLines},
        {"scrollByPage", p.scrollByPage},
        {"accelerationEnabled", p.accelerationEnabled},
        {"xySeparate", p.xySeparate},
        {"definedMode", p.definedMode},
        {"dpiHeaderByte", p.dpiHeaderByte},
        {"dpiStages", std::move(stages)},
        {"pointerSpeed", p.pointerSpeed},
        {"definedModeValue", p.definedModeValue},
        {"angleSnap", p.angleSnap},
        {"liftOffDistance", p.liftOffDistance},
        {"surfaceQualityLevel", p.surfaceQualityLevel},
        {"colors", p.colors},
        {"lightingZoneMask", p.lightingZoneMask},
        {"lightingEffect", p.lightingEffect},
        {"buttons", std::move(buttons)},
        {"macros", std::move(macros)},
    };
}

namespace {

// Reads JSON fields into a profile, remembering the first refusal.
class Reader {
public:
    // Holds a reference to the caller's string, so the refusal reaches profileFromJson's caller
    // directly; the string must outlive the Reader.
    explicit Reader(std::string& error) : error_(error) {}

    // True only while nothing has been refused, since refuse() is the only writer of error_; the
    // callers clear the string before building a Reader.
    bool ok() const { return error_.empty(); }

    // Only the first refusal is kept, so the message names the field that failed first. It always
    // returns false, so a caller can write `return refuse(...)`.
    bool refuse(const std::string& field, const std::string& why) {
        if (error_.empty()) error_ = "field \"" + field + "\": " + why;
        return false;
    }

    // An integer field within [low, high]; a missing field leaves `out` alone.
    template <typename T>
    bool integer(const json& object, const char* key, const std::string& field, T& out,
                 long long low = std::numeric_limits<T>::min(), long long high = std::numeric_limits<T>::max()) {
        // The default bounds are T's own limits. For example, a uint8_t field takes 0 to 255
        // unless narrower bounds are passed.
        if (!object.contains(key)) return true;
        return integerValue(object.at(key), field, out, low, high);
    }

    // Only JSON integers pass; 3.5 or "3" are refused. Unsigned values above the long long maximum
    // are refused before the cast, because casting them would wrap negative. The rest are compared
    // as long long and then narrowed. Example: 300 for a uint8_t with default bounds gives "300 is
    // outside 0 to 255".
    template <typename T>
    bool integerValue(const json& value, const std::string& field, T& out, long long low, long long high) {
        if (!value.is_number_integer()) return refuse(field, "must be a whole number");
        long long number = 0;
        if (value.is_number_unsigned()) {
            const auto u = value.get<unsigned long long>();
            if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
                return refuse(field, "is out of range");
            }
            number = static_cast<long long>(u);
        } else {
            number = value.get<long long>();
        }
        if (number < low || number > high) {
            return refuse(field, std::to_string(number) + " is outside " + std::to_string(low) + " to " +
                                     std::to_string(high));
        }
        out = static_cast<T>(number);
        return true;
    }

    // A present string is converted from UTF-8 to the UTF-16 the Profile holds. A missing key
    // leaves `out` untouched.
    bool text(const json& object, const char* key, const std::string& field, std::u16string& out) {
        if (!object.contains(key)) return true;
        if (!object.at(key).is_string()) return refuse(field, "must be a string");
        out = io::utf8ToUtf16(object.at(key).get<std::string>());
        return true;
    }

    // `out` is reset first, so a missing key reads as "no array" and profileFromJson's loops skip
    // it. The length must match exactly; with a size of 5, a four-entry array is refused.
    bool array(const json& object, const char* key, const std::string& field, std::size_t size, const json*& out) {
        out = nullptr;
        if (!object.contains(key)) return true;
        const json& value = object.at(key);
        if (!value.is_array()) return refuse(field, "must be an array");
        if (value.size() != size) return refuse(field, "must hold " + std::to_string(size) + " entries");
        out = &value;
        return true;
    }

private:
    std::string& error_;
};

// Writes into `b` in place, so keys missing from an entry keep the Profile's defaults. "button"
// may only repeat the entry's position, and its parsed value is then dropped. "function" is
// range-checked first, and NotOffered is then refused on its own. "parameter" takes its type's
// full range.
bool readButton(Reader& r, const json& entry, std::size_t n, profiles::ButtonAssignment& b) {
    const std::string field = "buttons[" + std::to_string(n) + "]";
    if (!entry.is_object()) return r.refuse(field, "must be an object");
    // Seeded with n, so an entry without "button" also passes.
    std::uint8_t button = static_cast<std::uint8_t>(n);
    if (!r.integer(entry, "button", field + ".button", button, static_cast<long long>(n), static_cast<long long>(n))) {
        return false;
    }
    if (!r.integer(entry, "function", field + ".function", b.function, 0, profiles::kButtonFunctionCount - 1))
        return false;
    if (b.function == static_cast<std::uint8_t>(profiles::ButtonFunction::NotOffered)) {
        return r.refuse(field + ".function", "7 is not a function a button can have");
    }
    return r.integer(entry, "parameter", field + ".parameter", b.parameter);
}

// A macro's fields, named with `prefix` ("macros[2]." in a profile, "" on its own).
bool readMacro(Reader& r, const json& entry, const std::string& prefix, profiles::ProfileMacro& m) {
    // The prefix ends in '.', so dropping its last character names the entry itself, e.g.
    // "macros[2]." becomes "macros[2]". An empty prefix means the macro is the whole document.
    if (!entry.is_object()) {
        return r.refuse(prefix.empty() ? "(top level)" : prefix.substr(0, prefix.size() - 1), "must be an object");
    }
    if (!r.integer(entry, "id", prefix + "id", m.id) || !r.text(entry, "name", prefix + "name", m.name)) return false;
    // Without "events" the macro keeps its existing events. With it, they are replaced wholesale,
    // so an empty array clears them.
    if (!entry.contains("events")) return true;
    const json& events = entry.at("events");
    if (!events.is_array()) return r.refuse(prefix + "events", "must be an array");
    m.events.clear();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string eventField = prefix + "events[" + std::to_string(i) + "]";
        const json& e = events[i];
        if (!e.is_object()) return r.refuse(eventField, "must be an object");
        profiles::MacroEvent event;
        // "up" is limited to 0 or 1; the other event fields take their type's full range.
        if (!r.integer(e, "type", eventField + ".type", event.type) ||
            !r.integer(e, "code", eventField + ".code", event.code) ||
            !r.integer(e, "up", eventField + ".up", event.up, 0, 1) ||
            !r.integer(e, "delay", eventField + ".delay", event.delay)) {
            return false;
        }
        m.events.push_back(event);
    }
    return true;
}

} // namespace

std::optional<profiles::Profile> profileFromJson(const json& j, std::string& error) {
    // Cleared first because Reader treats an empty string as "no refusal yet".
    error.clear();
    Reader r(error);
    if (!j.is_object()) {
        r.refuse("(top level)", "must be an object");
        return std::nullopt;
    }
    profiles::Profile p;
    const json* stages = nullptr;
    const json* colors = nullptr;
    const json* buttons = nullptr;
    const json* macros = nullptr;
    // The && chain stops at the first failure, leaving later fields unread and p discarded. Arrays
    // are only located and length-checked here; their entries are decoded below once every scalar
    // has passed. "macros" has one entry per button.
    const bool fieldsOk =
        r.text(j, "name", "name", p.name) && r.integer(j, "enabled", "enabled", p.enabled, 0, 1) &&
        r.integer(j, "fileOnlyWord", "fileOnlyWord", p.fileOnlyWord) &&
        r.integer(j, "pollingInterval", "pollingInterval", p.pollingInterval, 1, 8) &&
        r.integer(j, "doubleClickSetting", "doubleClickSetting", p.doubleClickSetting) &&
        r.integer(j, "scrollLines", "scrollLines", p.scrollLines) &&
        r.integer(j, "scrollByLines", "scrollByLines", p.scrollByLines) &&
        r.integer(j, "scrollByPage", "scrollByPage", p.scrollByPage) &&
        r.integer(j, "accelerationEnabled", "accelerationEnabled", p.accelerationEnabled) &&
        r.integer(j, "xySeparate", "xySeparate", p.xySeparate) &&
        r.integer(j, "definedMode", "definedMode", p.definedMode) &&
        r.integer(j, "dpiHeaderByte", "dpiHeaderByte", p.dpiHeaderByte) &&
        r.integer(j, "pointerSpeed", "pointerSpeed", p.pointerSpeed) &&
        r.integer(j, "definedModeValue", "definedModeValue", p.definedModeValue) &&
        r.integer(j, "angleSnap", "angleSnap", p.angleSnap) &&
        r.integer(j, "liftOffDistance", "liftOffDistance", p.liftOffDistance, 0, profiles::kMaxLiftOffDistance) &&
        r.integer(j, "surfaceQualityLevel", "surfaceQualityLevel", p.surfaceQualityLevel, 0, 10) &&
        r.integer(j, "lightingZoneMask", "lightingZoneMask", p.lightingZoneMask, 0, 0x1F) &&
        r.integer(j, "lightingEffect", "lightingEffect", p.lightingEffect, 0, 0x1F) &&
        r.array(j, "dpiStages", "dpiStages", profiles::kDpiStageCount, stages) &&
        r.array(j, "colors", "colors", profiles::kColorCount, colors) &&
        r.array(j, "buttons", "buttons", profiles::kButtonCount, buttons) &&
        r.array(j, "macros", "macros", profiles::kButtonCount, macros);
    if (!fieldsOk) return std::nullopt;
    // The 1 to 8 range check has already run; this narrows it to powers of two, so 3 passes the
    // range but is refused here.
    if (p.pollingInterval != 1 && p.pollingInterval != 2 && p.pollingInterval != 4 && p.pollingInterval != 8) {
        r.refuse("pollingInterval", "must be 1, 2, 4 or 8");
        return std::nullopt;
    }
    // With "dpiStages" absent, stages is null, the loop ends at once and the default stages stay.
    for (std::size_t i = 0; stages != nullptr && i < profiles::kDpiStageCount; ++i) {
        const std::string field = "dpiStages[" + std::to_string(i) + "]";
        const json& pair = (*stages)[i];
        if (!pair.is_array() || pair.size() != 2) {
            r.refuse(field, "must be a pair [x, y]");
            return std::nullopt;
        }
        if (!r.integerValue(pair[0], field + "[0]", p.dpiStages[i].x, 0, 0xFFFF) ||
            !r.integerValue(pair[1], field + "[1]", p.dpiStages[i].y, 0, 0xFFFF)) {
            return std::nullopt;
        }
    }
    for (std::size_t i = 0; colors != nullptr && i < profiles::kColorCount; ++i) {
        // 0x00BBGGRR: the high byte is always 0.
        if (!r.integerValue((*colors)[i], "colors[" + std::to_string(i) + "]", p.colors[i], 0, 0xFFFFFF)) {
            return std::nullopt;
        }
    }
    for (std::size_t n = 0; buttons != nullptr && n < profiles::kButtonCount; ++n) {
        // Each entry's position n is both the slot written and the only "button" value accepted.
        if (!readButton(r, (*buttons)[n], n, p.buttons[n])) return std::nullopt;
    }
    for (std::size_t n = 0; macros != nullptr && n < profiles::kButtonCount; ++n) {
        if (!readMacro(r, (*macros)[n], "macros[" + std::to_string(n) + "].", p.macros[n])) return std::nullopt;
    }
    return p;
}

// Same checks as a profile's macro entries, but refusals name fields without a prefix, e.g.
// "events[0].up".
std::optional<profiles::ProfileMacro> macroFromJson(const json& j, std::string& error) {
    error.clear();
    Reader r(error);
    profiles::ProfileMacro macro;
    if (!readMacro(r, j, "", macro)) return std::nullopt;
    return macro;
}

} // namespace tira::cli
