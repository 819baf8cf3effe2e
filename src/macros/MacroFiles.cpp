/*
 * Converts a macro and the library index to and from DataStream bytes. A macro is its name, id,
 * view rectangle and event count, then per event its type, code, up flag, delay, current row,
 * selected flag and serial. Parsing reads everything into locals and writes into the Macro only
 * after the last read succeeds, so a failure leaves it unchanged. The overloads that take a string
 * error run the MacroDamage overloads and turn the damage into English.
 */
#include "macros/MacroFiles.h"

#include <string>

namespace tira::macros {

namespace {

// A null pointer means the caller wants no detail. All three fields are written, so any earlier
// damage is replaced.
void setDamage(MacroDamage* damage, MacroDamage::Kind kind, std::int64_t count = 0, std::int64_t other = 0) {
    if (damage != nullptr) *damage = {kind, count, other};
}

bool readRect(io::DataStream& in, MacroRect& rect) {
    return in.readI32(rect.left) && in.readI32(rect.top) && in.readI32(rect.right) && in.readI32(rect.bottom);
}

void writeRect(io::DataStream& out, const MacroRect& rect) {
    out.writeI32(rect.left);
    out.writeI32(rect.top);
    out.writeI32(rect.right);
    out.writeI32(rect.bottom);
}

// The order must match serializeMacro. The widths 1+2+1+4+16+4+4 add up to the 32 bytes of
// kMacroFileEventBytes.
bool readEvent(io::DataStream& in, EventItem& event, MacroRect& row) {
    return in.readU8(event.type) && in.readI16(event.code) && in.readU8(event.up) && in.readI32(event.delay) &&
           readRect(in, row) && in.readI32(event.selected) && in.readU32(event.serial);
}

} // namespace

io::DataStream serializeMacro(const Macro& macro) {
    io::DataStream out;
    out.writeString(macro.name);
    out.writeI32(macro.id);
    writeRect(out, macro.view());
    const std::vector<EventItem>& events = macro.events();
    out.writeI32(static_cast<std::int32_t>(events.size()));
    for (std::size_t i = 0; i < events.size(); ++i) {
        const EventItem& event = events[i];
        out.writeU8(event.type);
        out.writeI16(event.code);
        out.writeU8(event.up);
        out.writeI32(event.delay);
        // The row comes from the macro's rows, so the file stores where each row lies at the time
        // of the save.
        writeRect(out, macro.rowAt(i));
        out.writeI32(event.selected);
        out.writeU32(event.serial);
    }
    return out;
}

std::string MacroDamage::text() const {
    switch (kind) {
    case Kind::None: break;
    case Kind::NamePastEnd: return "the name runs past the end of the data";
    case Kind::EndsInHeader: return "the data ends inside the header";
    case Kind::TooManyEvents:
        return "the event count " + std::to_string(count) + " needs more than the " + std::to_string(other) +
               " bytes left";
    case Kind::EndsInEvent: return "the data ends inside an event";
    case Kind::IndexTooShort: return "the index is too short to hold its count";
    case Kind::NegativeCount: return "the index has a negative count (" + std::to_string(count) + ")";
    case Kind::IndexEndsEarly:
        return "the index ends after " + std::to_string(other) + " of its " + std::to_string(count) + " entries";
    }
    // Kind::None, which means no damage, gives an empty text.
    return {};
}

// The error is written only on failure; on success *error keeps whatever it held.
bool parseMacro(std::span<const std::uint8_t> bytes, Macro& out, std::string* error) {
    MacroDamage damage;
    const bool parsed = parseMacro(bytes, out, &damage);
    if (!parsed && error != nullptr) *error = damage.text();
    return parsed;
}

std::vector<std::u16string> parseMacroIndex(std::span<const std::uint8_t> bytes, std::string* error) {
    MacroDamage damage;
    std::vector<std::u16string> paths = parseMacroIndex(bytes, &damage);
    // The error is set whenever there is damage, even when some paths were read and are returned.
    if (damage && error != nullptr) *error = damage.text();
    return paths;
}

bool parseMacro(std::span<const std::uint8_t> bytes, Macro& out, MacroDamage* damage) {
    using Kind = MacroDamage::Kind;
    io::DataStream in(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    std::u16string name;
    std::int32_t id = 0;
    MacroRect view;
    if (!in.readString(name)) {
        setDamage(damage, Kind::NamePastEnd);
        return false;
    }
    std::int32_t count = 0;
    std::vector<EventItem> events;
    std::vector<MacroRect> rows;
    if (!in.readI32(id) || !readRect(in, view) || !in.readI32(count)) {
        setDamage(damage, Kind::EndsInHeader);
        return false;
    }
    // A count of zero or below reads no events, and the parse succeeds with an empty macro.
    if (count > 0) {
        const auto stored = static_cast<std::size_t>(count);
        // Dividing avoids an overflowing product. For example, with 100 bytes left, 100 / 32 is 3,
        // so a count of 4 fails before resize allocates anything.
        if (stored > in.remaining() / kMacroFileEventBytes) {
            setDamage(damage, Kind::TooManyEvents, count, static_cast<std::int64_t>(in.remaining()));
            return false;
        }
        events.resize(stored);
        rows.resize(stored);
        for (std::size_t i = 0; i < stored; ++i) {
            // The count was checked against the bytes left, so every read succeeds.
            if (!readEvent(in, events[i], rows[i])) {
                setDamage(damage, Kind::EndsInEvent);
                return false;
            }
        }
    }
    // Reached only when every read succeeded; this is the first write to `out`.
    out.name = std::move(name);
    out.id = id;
    out.setView(view);
    out.loadEvents(std::move(events), std::move(rows));
    return true;
}

io::DataStream serializeMacroIndex(const std::vector<std::u16string>& paths) {
    io::DataStream out;
    out.writeI32(static_cast<std::int32_t>(paths.size()));
    for (const std::u16string& path : paths) out.writeString(path);
    return out;
}

std::vector<std::u16string> parseMacroIndex(std::span<const std::uint8_t> bytes, MacroDamage* damage) {
    using Kind = MacroDamage::Kind;
    io::DataStream in(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    std::vector<std::u16string> paths;
    std::int32_t count = 0;
    if (!in.readI32(count)) {
        setDamage(damage, Kind::IndexTooShort);
        return paths;
    }
    if (count < 0) {
        // A save never writes it: whatever wrote it was not the program.
        setDamage(damage, Kind::NegativeCount, count);
        return paths;
    }
    // For example, a count of 3 with only two whole strings returns those two paths, with
    // IndexEndsEarly, count 3, other 2.
    for (std::int32_t i = 0; i < count; ++i) {
        std::u16string path;
        if (!in.readString(path)) {
            setDamage(damage, Kind::IndexEndsEarly, count, i);
            break;
        }
        paths.push_back(std::move(path));
    }
    return paths;
}

} // namespace tira::macros
