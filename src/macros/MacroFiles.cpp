#include "macros/MacroFiles.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "io/FileIo.h"
#include "io/TextCodec.h"

namespace tira::macros {

namespace {

constexpr const char* kRequiredFolderName = "Macros";

void setError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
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

bool readEvent(io::DataStream& in, EventItem& event, MacroRect& row) {
    return in.readU8(event.type) && in.readI16(event.code) && in.readU8(event.up) && in.readI32(event.delay) &&
           readRect(in, row) && in.readI32(event.selected) && in.readU32(event.serial);
}

// The index holds full paths written on whichever system saved the library, so
// only the part after the last separator of either kind names the file.
std::u16string fileNamePart(std::u16string_view storedPath) {
    const std::size_t cut = storedPath.find_last_of(u"/\\");
    return std::u16string(cut == std::u16string_view::npos ? storedPath : storedPath.substr(cut + 1));
}

bool isUsableFileName(std::u16string_view name) {
    return !name.empty() && name != u"." && name != u".." && name.find(u'\0') == std::u16string_view::npos;
}

// The folder is always <data folder>/Macros. Saving removes whatever else is in
// it, so any other folder is a configuration mistake and is never touched.
std::string refusalReason(const std::filesystem::path& folder) {
    if (folder.native().size() < 4) return "the path is too short";
    if (!folder.is_absolute()) return "the path is not absolute";
    std::filesystem::path last = folder.has_filename() ? folder.filename() : folder.parent_path().filename();
    if (last != kRequiredFolderName) return std::string("the folder is not named ") + kRequiredFolderName;
    return {};
}

} // namespace

io::DataStream serializeMacro(const Macro& macro) {
    io::DataStream out;
    out.writeString(macro.name);
    out.writeI32(macro.id);
    writeRect(out, macro.view);
    const std::vector<EventItem>& events = macro.events();
    out.writeI32(static_cast<std::int32_t>(events.size()));
    for (std::size_t i = 0; i < events.size(); ++i) {
        const EventItem& event = events[i];
        out.writeU8(event.type);
        out.writeI16(event.code);
        out.writeU8(event.up);
        out.writeI32(event.delay);
        writeRect(out, macro.rowAt(i));
        out.writeI32(event.selected);
        out.writeU32(event.serial);
    }
    return out;
}

bool parseMacro(std::span<const std::uint8_t> bytes, Macro& out, std::string* error) {
    io::DataStream in(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    Macro loaded;
    if (!in.readString(loaded.name)) {
        setError(error, "the name runs past the end of the data");
        return false;
    }
    std::int32_t count = 0;
    std::vector<EventItem> events;
    std::vector<MacroRect> rows;
    if (!in.readI32(loaded.id) || !readRect(in, loaded.view) || !in.readI32(count)) {
        setError(error, "the data ends inside the header");
        return false;
    }
    if (count > 0) {
        const auto stored = static_cast<std::size_t>(count);
        if (stored > in.remaining() / kMacroFileEventBytes) {
            setError(error, "the event count " + std::to_string(count) + " needs more than the " +
                                std::to_string(in.remaining()) + " bytes left");
            return false;
        }
        events.resize(stored);
        rows.resize(stored);
        for (std::size_t i = 0; i < stored; ++i) {
            // The count was checked against the bytes left, so every read succeeds.
            if (!readEvent(in, events[i], rows[i])) {
                setError(error, "the data ends inside an event");
                return false;
            }
        }
    }
    out.name = std::move(loaded.name);
    out.id = loaded.id;
    out.view = loaded.view;
    out.loadEvents(std::move(events), std::move(rows));
    return true;
}

io::DataStream serializeMacroIndex(const std::vector<std::u16string>& paths) {
    io::DataStream out;
    out.writeI32(static_cast<std::int32_t>(paths.size()));
    for (const std::u16string& path : paths) out.writeString(path);
    return out;
}

std::vector<std::u16string> parseMacroIndex(std::span<const std::uint8_t> bytes, std::string* error) {
    io::DataStream in(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    std::vector<std::u16string> paths;
    std::int32_t count = 0;
    if (!in.readI32(count)) {
        setError(error, "the index is too short to hold its count");
        return paths;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        std::u16string path;
        if (!in.readString(path)) {
            setError(error,
                     "the index ends after " + std::to_string(i) + " of its " + std::to_string(count) + " entries");
            break;
        }
        paths.push_back(std::move(path));
    }
    return paths;
}

MacroLoadReport MacroLibrary::loadMacroLibrary() {
    MacroLoadReport report;
    if (current_ != nullptr) {
        current_->clearEvents();
        if (owner_ != nullptr) owner_->repaint();
    }
    if (macroFolder_.empty()) return report;

    const std::filesystem::path indexPath = macroFolder_ / kMacroIndexFileName;
    std::error_code ec;
    if (!std::filesystem::exists(indexPath, ec)) {
        // No index is a library not saved yet; only a failed look is worth a line.
        if (ec) report.problems.push_back(io::describeFailure(indexPath, "cannot look for the index: " + ec.message()));
        return report;
    }

    std::string error;
    const auto indexBytes = io::readWholeFile(indexPath, &error);
    if (!indexBytes) {
        report.problems.push_back(error);
        return report;
    }
    error.clear();
    const std::vector<std::u16string> entries = parseMacroIndex(*indexBytes, &error);
    if (!error.empty()) report.problems.push_back(io::describeFailure(indexPath, error));

    for (const std::u16string& entry : entries) {
        const std::u16string name = fileNamePart(entry);
        if (!isUsableFileName(name)) {
            report.problems.push_back("index entry \"" + io::utf16ToUtf8(entry) + "\": no file name; skipped");
            continue;
        }
        const std::filesystem::path file = macroFolder_ / io::pathFromUtf8(io::utf16ToUtf8(name));
        error.clear();
        const auto bytes = io::readWholeFile(file, &error);
        if (!bytes) {
            report.problems.push_back(error + "; skipped");
            continue;
        }
        auto macro = std::make_unique<Macro>();
        if (!parseMacro(*bytes, *macro, &error)) {
            report.problems.push_back(io::describeFailure(file, error + "; skipped"));
            continue;
        }
        if (findMacro(macro->id) != nullptr) {
            report.problems.push_back(
                io::describeFailure(file, "macro id " + std::to_string(macro->id) + " is already loaded; skipped"));
            continue;
        }
        macro->owner = owner_;
        macros_.push_back(std::move(macro));
        ++report.loaded;
    }
    return report;
}

io::FileResult MacroLibrary::saveMacroLibrary() {
    if (const std::string reason = refusalReason(macroFolder_); !reason.empty()) {
        return io::FileResult::failure("macros not saved: refusing macro folder \"" + io::pathToUtf8(macroFolder_) +
                                       "\": " + reason);
    }
    std::error_code ec;
    std::filesystem::create_directories(macroFolder_, ec);
    if (ec) return io::FileResult::failure(io::describeFailure(macroFolder_, "cannot create folder: " + ec.message()));

    std::set<std::string> foldedNames; // names this save wrote, as Windows compares them
    std::set<std::filesystem::path> written;
    std::vector<std::u16string> indexPaths;
    for (const auto& macro : macros_) {
        std::string stem = io::safeFileStem(macro->name);
        while (foldedNames.contains(io::foldCase(stem + kMacroFileExtension))) {
            macro->name += u"1";
            stem += "1";
        }
        const std::string fileName = stem + kMacroFileExtension;
        const std::filesystem::path path = macroFolder_ / io::pathFromUtf8(fileName);
        const io::DataStream bytes = serializeMacro(*macro);
        if (io::FileResult result = io::writeFileAtomically(path, bytes.bytes()); !result) {
            return io::FileResult::failure("macros not saved: " + result.message);
        }
        foldedNames.insert(io::foldCase(fileName));
        written.insert(io::pathFromUtf8(fileName));
        indexPaths.push_back(io::utf8ToUtf16(io::pathToUtf8(path)));
    }

    const io::DataStream index = serializeMacroIndex(indexPaths);
    if (io::FileResult result = io::writeFileAtomically(macroFolder_ / kMacroIndexFileName, index.bytes()); !result) {
        return io::FileResult::failure("macro index not saved: " + result.message);
    }

    // Only now that the new library is complete on disk do leftovers go.
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(macroFolder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path entryName = it->path().filename();
        if (entryName != kMacroIndexFileName && !written.contains(entryName)) stale.push_back(it->path());
    }
    std::string removalProblems;
    auto noteProblem = [&](const std::string& text) {
        removalProblems += removalProblems.empty() ? "" : "; ";
        removalProblems += text;
    };
    if (ec) noteProblem(io::describeFailure(macroFolder_, "cannot list old files: " + ec.message()));
    for (const std::filesystem::path& path : stale) {
        std::error_code removeError;
        // Links are removed themselves; a real subfolder goes with its contents,
        // and remove_all does not follow links inside it.
        const auto status = std::filesystem::symlink_status(path, removeError);
        if (!removeError && status.type() == std::filesystem::file_type::directory) {
            std::filesystem::remove_all(path, removeError);
        } else if (!removeError) {
            std::filesystem::remove(path, removeError);
        }
        if (removeError) noteProblem(io::describeFailure(path, "old entry not removed: " + removeError.message()));
    }
    io::FileResult result = io::FileResult::success();
    if (!removalProblems.empty()) result.message = "macros saved; " + removalProblems;
    return result;
}

} // namespace tira::macros
