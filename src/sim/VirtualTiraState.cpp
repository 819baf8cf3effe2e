/*
 * Turns a VirtualTiraState into the line-oriented text the header describes and back, merges two
 * copies of it that were edited at the same time against a common base, and saves or loads the
 * file. serializeVirtualTiraState writes every field in a fixed order, with the flash line last.
 * parseVirtualTiraState accepts lines in any order, except that flashCount must come before flash.
 * It keeps defaults for absent keys and refuses the whole text on an unknown key or a bad value.
 * mergeVirtualTiraState is a per-field three-way join in which local changes win over remote ones.
 */
#include "sim/VirtualTiraState.h"

#include <sstream>

#include "io/FileIo.h"
#include "io/TextCodec.h"
#include "updater/FirmwarePackage.h"

namespace tira::sim {

namespace {

// The first line must equal this exactly. std::getline splits only on '\n', so a file with "\r\n"
// line ends fails this comparison and is refused as not a state.
constexpr const char* kStateHeader = "tira-virtual-mouse 1";

// This is the inverse of the first word parseReportFault accepts; Counted::All is written as
// "any".
const char* countedName(FaultPlan::Counted counted) {
    switch (counted) {
    case FaultPlan::Counted::Sets: return "set";
    case FaultPlan::Counted::Gets: return "get";
    case FaultPlan::Counted::All: break;
    }
    return "any";
}

// Writes kNeverMs as the word "never", the only spelling parseMilliseconds accepts for it, because
// numeric input there is capped one below kNeverMs.
std::string millisecondsText(std::uint32_t ms) {
    return ms == RestartTimes::kNeverMs ? std::string("never") : std::to_string(ms);
}

// A whole decimal number up to `maximum`, into `field`.
template <class Field>
bool parseNumber(const std::string& value, unsigned long maximum, Field& field) {
    // Only plain digits pass: no sign, spaces or hex prefix, no empty text, and at most ten
    // characters, which is enough for any 32-bit value. So "007" gives 7, while "-1" and "1e3"
    // fail.
    if (value.empty() || value.size() > 10 || value.find_first_not_of("0123456789") != std::string::npos) return false;
    const unsigned long parsed = std::stoul(value);
    // The limit is checked before the cast, so an out-of-range value fails instead of being
    // truncated into `Field`. Each caller passes its field's own limit, for example 0xFF for a
    // byte.
    if (parsed > maximum) return false;
    field = static_cast<Field>(parsed);
    return true;
}

bool parseMilliseconds(const std::string& value, std::uint32_t& field) {
    if (value == "never") {
        field = RestartTimes::kNeverMs;
        return true;
    }
    // A number equal to kNeverMs is refused, so "4294967295" fails while "never" gives that same
    // value.
    return parseNumber(value, RestartTimes::kNeverMs - 1, field);
}

// Splits on any run of whitespace, so extra spaces between the parts of a fault value are
// tolerated, unlike the single space that separates key and value.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

// "set|get|any NTH ERROR" or "any NTH unplug".
bool parseReportFault(const std::string& value, FaultPlan& faults) {
    const std::vector<std::string> parts = words(value);
    // Exactly three parts are needed; "set 3" or a trailing extra word is refused.
    if (parts.size() != 3) return false;
    FaultPlan::ReportFault fault;
    if (parts[0] == "set") {
        fault.counted = FaultPlan::Counted::Sets;
    } else if (parts[0] == "get") {
        fault.counted = FaultPlan::Counted::Gets;
    } else if (parts[0] != "any") {
        return false;
    }
    // The count must be 1 to 1000000; 0 is refused.
    if (!parseNumber(parts[1], 1000000, fault.remaining) || fault.remaining < 1) return false;
    // unplug is stored as DeviceGone plus the unplug flag. Serialization writes the flag back as
    // the word, so no error number is needed for it.
    if (parts[2] == "unplug") {
        fault.unplug = true;
        fault.error = platform::HidErrorKind::DeviceGone;
    } else {
        int number = 0;
        if (!parseNumber(parts[2], 1000000, number)) return false;
        // ERROR is a Windows error number mapped to the platform's kind; serialization maps it
        // back with windowsErrorNumber.
        fault.error = platform::hidErrorKindFromWindows(number);
    }
    faults.addReportFault(fault);
    return true;
}

// "BLOCK TIMES" into a block fault.
bool parseBlockFault(const std::string& value, FaultPlan& faults, bool readBack) {
    const std::vector<std::string> parts = words(value);
    std::uint8_t block = 0;
    int times = 0;
    // The block must fit in a byte (0-255) and TIMES must be 0 to 1000000; anything other than two
    // words fails.
    if (parts.size() != 2 || !parseNumber(parts[0], 0xFF, block) || !parseNumber(parts[1], 1000000, times)) {
        return false;
    }
    if (readBack) {
        faults.wrongReadBackSums(block, times);
    } else {
        faults.corruptNextWrite(block, times);
    }
    return true;
}

} // namespace

std::string serializeVirtualTiraState(const VirtualTiraState& state) {
    std::ostringstream out;
    // The int{} casts make the byte-sized fields print as numbers rather than as characters.
    out << kStateHeader << '\n'
        << "plugged " << (state.plugged ? 1 : 0) << '\n'
        << "plugCount " << state.plugCount << '\n'
        << "firmwareVersion " << state.firmwareVersion << '\n'
        << "activeProfile " << int{state.activeProfile} << '\n'
        << "storedLiftOff " << int{state.storedLiftOff} << '\n'
        << "testedLiftOff " << int{state.testedLiftOff} << '\n'
        << "surfaceQuality " << int{state.surfaceQuality} << '\n';
    // One line per profile: "image0", "image1", and so on. The parser recognises only single-digit
    // indices.
    for (std::size_t i = 0; i < profiles::kProfileCount; ++i)
        out << "image" << i << ' ' << io::toHex(state.images[i]) << '\n';
    // The tag's characters are viewed as bytes and stored as hex, so no character in the tag can
    // break the key-value line.
    const std::span<const std::uint8_t> tag(reinterpret_cast<const std::uint8_t*>(state.controllerTag.data()),
                                            state.controllerTag.size());
    out << "controllerTag " << io::toHex(tag) << '\n'
        << "mode " << (state.mode == VirtualMode::Bootloader ? "bootloader" : "normal") << '\n'
        << "firmwareIntact " << (state.firmwareIntact ? 1 : 0) << '\n'
        << "bootloaderTagReadable " << (state.bootloaderTagReadable ? 1 : 0) << '\n'
        << "bootloaderRequest " << io::toHex(state.bootloaderRequest) << '\n'
        << "flashStarted " << (state.flash.started ? 1 : 0) << '\n'
        << "flashCount " << int{state.flash.announcedCount} << '\n'
        << "flashSum " << state.flash.announcedSum << '\n'
        << "restartLeaveMs " << millisecondsText(state.restartTimes.leaveMs) << '\n'
        << "bootloaderArrivalMs " << millisecondsText(state.restartTimes.bootloaderArrivalMs) << '\n'
        << "normalArrivalMs " << millisecondsText(state.restartTimes.normalArrivalMs) << '\n';
    const FaultPlan& faults = state.faults;
    // An empty queue writes no line, and parsing then keeps the FaultPlan's default.
    if (!faults.queuedStatuses().empty()) {
        const std::vector<std::uint8_t> statuses(faults.queuedStatuses().begin(), faults.queuedStatuses().end());
        out << "faultReplies " << io::toHex(statuses) << '\n';
    }
    for (const FaultPlan::ReportFault& fault : faults.reportFaults()) {
        out << "fault " << countedName(fault.counted) << ' ' << fault.remaining << ' ';
        if (fault.unplug) {
            out << "unplug\n";
        } else {
            out << platform::windowsErrorNumber(fault.error) << '\n';
        }
    }
    for (const auto& [block, times] : faults.pendingWrongSums())
        out << "faultWrongSum " << int{block} << ' ' << times << '\n';
    for (const auto& [block, times] : faults.pendingCorruptWrites()) {
        out << "faultCorruptWrite " << int{block} << ' ' << times << '\n';
    }
    // Always last: the field that checks its size against the count above.
    out << "flash " << io::toHex(state.flash.bytes) << io::toHex(state.flash.written) << '\n';
    return out.str();
}

// Starts from a default-constructed state and splits each line at its first space into key and
// value. The first problem ends the parse: nullopt is returned, with the reason stored in `error`
// when one is given.
std::optional<VirtualTiraState> parseVirtualTiraState(const std::string& text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<VirtualTiraState> {
        if (error != nullptr) *error = why;
        return std::nullopt;
    };
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kStateHeader) return fail("not a virtual mouse state");
    VirtualTiraState state;
    // Forwards to parseNumber so that each branch can take the field's type from its argument.
    auto number = [](const std::string& value, unsigned long maximum, auto& field) {
        return parseNumber(value, maximum, field);
    };
    while (std::getline(in, line)) {
        const std::size_t space = line.find(' ');
        // A line without a space is refused, and so is an empty line. Only the first 40 characters
        // of the line go into the message.
        if (space == std::string::npos) return fail("malformed line: " + line.substr(0, 40));
        const std::string key = line.substr(0, space);
        const std::string value = line.substr(space + 1);
        bool ok = true;
        // A repeated scalar key overwrites the earlier value. Each fault, faultWrongSum or
        // faultCorruptWrite line instead hands one more fault to the plan.
        if (key == "plugged") {
            std::uint8_t plugged = 0;
            ok = number(value, 1, plugged);
            state.plugged = plugged != 0;
        } else if (key == "plugCount") {
            ok = number(value, 0xFFFFFFFFul, state.plugCount);
        } else if (key == "firmwareVersion") {
            ok = number(value, 0xFFFF, state.firmwareVersion);
        } else if (key == "activeProfile") {
            ok = number(value, profiles::kProfileCount - 1, state.activeProfile);
        } else if (key == "storedLiftOff") {
            ok = number(value, profiles::kMaxLiftOffDistance, state.storedLiftOff);
        } else if (key == "testedLiftOff") {
            ok = number(value, profiles::kMaxLiftOffDistance, state.testedLiftOff);
        } else if (key == "surfaceQuality") {
            ok = number(value, 0xFF, state.surfaceQuality);
        } else if (key.size() == 6 && key.starts_with("image") && key[5] >= '0' &&
                   key[5] < '0' + int{profiles::kProfileCount}) {
            // Only image0 up to image(kProfileCount-1) land here, and the digit picks the slot:
            // "image2" fills images[2]. Any other image key falls through to "unknown field".
            ok = io::fromHex(value, state.images[static_cast<std::size_t>(key[5] - '0')]);
        } else if (key == "controllerTag") {
            std::array<std::uint8_t, updater::kTagSize> tag{};
            const std::size_t size = value.size() / 2;
            // value.size()/2 bytes are decoded into a buffer of kTagSize, so a longer hex string
            // fails before any decoding. On failure the tag is left empty.
            ok = size <= tag.size() && io::fromHex(value, std::span(tag).first(size));
            state.controllerTag.assign(tag.begin(), tag.begin() + static_cast<std::ptrdiff_t>(ok ? size : 0));
        } else if (key == "mode") {
            ok = value == "normal" || value == "bootloader";
            state.mode = value == "bootloader" ? VirtualMode::Bootloader : VirtualMode::Normal;
        } else if (key == "firmwareIntact" || key == "bootloaderTagReadable" || key == "flashStarted") {
            std::uint8_t flag = 0;
            // The conditional below picks which flag to assign by reference, so all three keys
            // share one 0/1 parse.
            ok = number(value, 1, flag);
            (key == "firmwareIntact"          ? state.firmwareIntact
             : key == "bootloaderTagReadable" ? state.bootloaderTagReadable
                                              : state.flash.started) = flag != 0;
        } else if (key == "bootloaderRequest") {
            ok = io::fromHex(value, state.bootloaderRequest);
        } else if (key == "flashCount") {
            // This count sizes the flash line's buffers, so it must be read before that line.
            ok = number(value, updater::kMaxBlocks, state.flash.announcedCount);
        } else if (key == "flashSum") {
            ok = number(value, 0xFFFFFFFFul, state.flash.announcedSum);
        } else if (key == "restartLeaveMs") {
            // Unlike the two arrival times, the leave delay may not be "never".
            ok = parseMilliseconds(value, state.restartTimes.leaveMs) && value != "never";
        } else if (key == "bootloaderArrivalMs") {
            ok = parseMilliseconds(value, state.restartTimes.bootloaderArrivalMs);
        } else if (key == "normalArrivalMs") {
            ok = parseMilliseconds(value, state.restartTimes.normalArrivalMs);
        } else if (key == "faultReplies") {
            std::vector<std::uint8_t> statuses(value.size() / 2);
            // Two hex digits per byte, so an odd length fails.
            ok = value.size() % 2 == 0 && io::fromHex(value, statuses);
            if (ok) state.faults.queueReplyStatuses(std::move(statuses));
        } else if (key == "fault") {
            ok = parseReportFault(value, state.faults);
        } else if (key == "faultWrongSum" || key == "faultCorruptWrite") {
            ok = parseBlockFault(value, state.faults, key == "faultWrongSum");
        } else if (key == "flash") {
            // The buffers are sized from the announcedCount read so far. The value is the blocks'
            // hex followed directly by one hex byte per written flag: two blocks take 2 * (2 *
            // kBlockSize + 2) digits.
            const std::size_t count = state.flash.announcedCount;
            state.flash.bytes.assign(count * updater::kBlockSize, 0);
            state.flash.written.assign(count, 0);
            ok = value.size() == 2 * (state.flash.bytes.size() + count) &&
                 io::fromHex(value.substr(0, 2 * state.flash.bytes.size()), state.flash.bytes) &&
                 io::fromHex(value.substr(2 * state.flash.bytes.size()), state.flash.written);
        } else {
            return fail("unknown field: " + key);
        }
        if (!ok) return fail("bad value for " + key);
    }
    // Catches a flashCount whose flash line is missing or came earlier. With count 3 and no flash
    // line, bytes stays empty and the state is refused.
    if (state.flash.bytes.size() != state.flash.announcedCount * updater::kBlockSize) {
        return fail("the flash does not match its block count");
    }
    return state;
}

VirtualTiraState mergeVirtualTiraState(const VirtualTiraState& base, const VirtualTiraState& local,
                                       const VirtualTiraState& remote) {
    // Every field has its line here; a new field needs one too.
    VirtualTiraState merged = local;
    // A pointer to member lets one rule serve fields of any type; each field needs operator==.
    auto join = [&](auto VirtualTiraState::*field) {
        if (local.*field == base.*field) merged.*field = remote.*field;
    };
    join(&VirtualTiraState::plugged);
    join(&VirtualTiraState::plugCount);
    join(&VirtualTiraState::firmwareVersion);
    join(&VirtualTiraState::activeProfile);
    join(&VirtualTiraState::storedLiftOff);
    join(&VirtualTiraState::testedLiftOff);
    join(&VirtualTiraState::surfaceQuality);
    // Images are joined slot by slot, so two processes that edit different profiles both keep
    // their change.
    for (std::size_t i = 0; i < profiles::kProfileCount; ++i) {
        if (local.images[i] == base.images[i]) merged.images[i] = remote.images[i];
    }
    join(&VirtualTiraState::controllerTag);
    join(&VirtualTiraState::mode);
    join(&VirtualTiraState::firmwareIntact);
    join(&VirtualTiraState::bootloaderTagReadable);
    join(&VirtualTiraState::bootloaderRequest);
    // flash, faults and restartTimes are joined whole. A local change to any part of one of them
    // keeps all of local's version and drops remote changes to its other parts.
    join(&VirtualTiraState::flash);
    join(&VirtualTiraState::faults);
    join(&VirtualTiraState::restartTimes);
    return merged;
}

bool saveVirtualTiraState(const std::filesystem::path& path, const VirtualTiraState& state, std::string* error) {
    const std::string text = serializeVirtualTiraState(state);
    const io::FileResult result =
        io::writeFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    // On failure the write's message goes to `error` when one is given.
    if (!result && error != nullptr) *error = result.message;
    return static_cast<bool>(result);
}

std::optional<VirtualTiraState> loadVirtualTiraState(const std::filesystem::path& path, std::string* error) {
    // readWholeFile reports its own failure through the same `error`. A parse failure is wrapped
    // by describeFailure so that the message names the file.
    const auto bytes = io::readWholeFile(path, error);
    if (!bytes) return std::nullopt;
    std::string reason;
    auto state = parseVirtualTiraState(std::string(bytes->begin(), bytes->end()), &reason);
    if (!state && error != nullptr) *error = io::describeFailure(path, reason);
    return state;
}

} // namespace tira::sim
