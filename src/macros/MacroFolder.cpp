#include "macros/MacroFolder.h"

#include <algorithm>
#include <limits>
#include <system_error>

#include "io/TextCodec.h"
#include "macros/MacroFiles.h"

namespace tira::macros {

namespace {

namespace fs = std::filesystem;

constexpr const char* kRequiredFolderName = "Macros";

// The index holds full paths written on whichever system saved the library, so
// only the part after the last separator of either kind names the file.
std::u16string fileNamePart(std::u16string_view storedPath) {
    const std::size_t cut = storedPath.find_last_of(u"/\\");
    return std::u16string(cut == std::u16string_view::npos ? storedPath : storedPath.substr(cut + 1));
}

bool isUsableFileName(std::u16string_view name) {
    return !name.empty() && name != u"." && name != u".." && name.find(u'\0') == std::u16string_view::npos;
}

bool isMacroFileName(const std::string& name) {
    const std::string_view extension = kMacroFileExtension;
    return name.size() > extension.size() && name.ends_with(extension);
}

// A macro file is named after its macro: the name the user knows it by.
std::string macroNameOf(const fs::path& file) {
    const std::string name = io::pathToUtf8(file.filename());
    return isMacroFileName(name) ? name.substr(0, name.size() - std::string_view(kMacroFileExtension).size()) : name;
}

// Something stands at `path`, a dangling link too; an error looking counts as something.
bool somethingAt(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    return status.type() != fs::file_type::not_found;
}

// The folder is always <data folder>/Macros. Any other folder is a configuration
// mistake and is never written.
std::string refusalReason(const fs::path& folder) {
    if (folder.native().size() < 4) return "the path is too short";
    if (!folder.is_absolute()) return "the path is not absolute";
    fs::path last = folder.has_filename() ? folder.filename() : folder.parent_path().filename();
    if (last != kRequiredFolderName) return std::string("the folder is not named ") + kRequiredFolderName;
    return {};
}

std::string plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

// One macro file read: the macro, or why it cannot be used.
struct MacroFolder::ReadMacro {
    std::unique_ptr<Macro> macro;
    std::string error;
    io::FileProblem problem; // the same in pieces: the file could not be read,
    MacroDamage damage;      // or its data cannot be used
    bool gone = false; // nothing at all stands at its name
};

MacroFolder::ReadMacro MacroFolder::readMacroFile(const fs::path& file) {
    ReadMacro read;
    bool missing = false;
    io::FileResult failed;
    const auto bytes = io::readWholeFile(file, failed, io::kMaxFileBytes, &missing);
    if (!bytes) {
        read.error = failed.message;
        read.problem = failed.problem;
        read.gone = missing && !somethingAt(file);
        return read;
    }
    auto macro = std::make_unique<Macro>();
    if (!parseMacro(*bytes, *macro, &read.damage)) {
        read.error = io::describeFailure(file, read.damage.text());
        return read;
    }
    read.macro = std::move(macro);
    return read;
}

void MacroFolder::adopt(const fs::path& file, ReadMacro read, std::vector<std::unique_ptr<Macro>>& macros,
                        MacroLoadReport& report) {
    const std::string macroName = "The macro \"" + macroNameOf(file) + "\"";
    MacroProblem pieces{MacroProblem::Kind::FileGone, macroNameOf(file), file, read.problem, read.damage, 0, 0};
    if (read.gone) {
        report.add(macroName + " is listed in the library, but its file is gone (" + read.error + ").", pieces);
        return;
    }
    if (!read.macro) {
        // Never written over or removed: moved aside before the next save.
        keepAside_.push_back(file);
        pieces.kind = MacroProblem::Kind::Unreadable;
        report.add(macroName + " cannot be read and is left out (" + read.error + "); its file is kept aside, as it is.",
                   pieces);
        return;
    }
    const std::int32_t id = read.macro->id;
    if (std::any_of(macros.begin(), macros.end(), [id](const auto& m) { return m->id == id; })) {
        pieces.kind = MacroProblem::Kind::DuplicateId;
        pieces.id = id;
        report.add(macroName + " (" + io::pathToUtf8(file) + ") has the id " + std::to_string(id) +
                       " of a macro already loaded; it is left out, and its file stays as it is.",
                   pieces);
        return;
    }
    owned_.insert(io::pathToUtf8(file.filename()));
    macros.push_back(std::move(read.macro));
    ++report.loaded;
}

void MacroFolder::recoverFromFiles(const std::set<std::string>& tried, std::vector<std::unique_ptr<Macro>>& macros,
                                   MacroLoadReport& report) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = io::pathToUtf8(it->path().filename());
        if (isMacroFileName(name) && !tried.contains(name)) files.push_back(it->path());
    }
    if (ec) {
        report.add(io::describeFailure(path_, "cannot look for macro files: " + ec.message()),
                   {MacroProblem::Kind::CannotLook, {}, path_, {io::FileProblemKind::FolderUnreadable, path_, ec}, {}, 0, 0});
    }
    std::sort(files.begin(), files.end());
    std::vector<std::pair<fs::path, ReadMacro>> read;
    for (const fs::path& file : files) read.emplace_back(file, readMacroFile(file));
    // The macros join in the order of their ids, the order they were made in; files
    // that cannot be read are said first, in the order of their names.
    std::stable_sort(read.begin(), read.end(), [](const auto& a, const auto& b) {
        const auto key = [](const ReadMacro& r) {
            return r.macro ? std::int64_t{r.macro->id} : std::numeric_limits<std::int64_t>::min();
        };
        return key(a.second) < key(b.second);
    });
    for (auto& [file, one] : read) adopt(file, std::move(one), macros, report);
}

MacroLoadReport MacroFolder::load(std::vector<std::unique_ptr<Macro>>& macros) {
    MacroLoadReport report;
    if (path_.empty()) return report;

    const fs::path indexPath = path_ / kMacroIndexFileName;
    // A dangling link is an index too, one that cannot be read.
    if (!somethingAt(indexPath)) return report; // a library not saved yet

    std::string damage;
    std::vector<std::u16string> entries;
    io::FileResult indexProblem;
    MacroDamage indexDamage;
    if (const auto bytes = io::readWholeFile(indexPath, indexProblem)) {
        entries = parseMacroIndex(*bytes, &indexDamage);
        if (indexDamage) damage = io::describeFailure(indexPath, indexDamage.text());
    } else {
        damage = indexProblem.message;
    }

    std::set<std::string> tried;
    MacroLoadReport listed;
    for (const std::u16string& entry : entries) {
        const std::u16string name = fileNamePart(entry);
        if (!isUsableFileName(name)) {
            listed.add("The macro library's index entry \"" + io::utf16ToUtf8(entry) + "\" names no file; it is left out.",
                       {MacroProblem::Kind::EntryNamesNoFile, io::utf16ToUtf8(entry), {}, {}, {}, 0, 0});
            continue;
        }
        const std::string fileName = io::utf16ToUtf8(name);
        tried.insert(fileName);
        adopt(path_ / io::pathFromUtf8(fileName), readMacroFile(path_ / io::pathFromUtf8(fileName)), macros, listed);
    }
    report.loaded = listed.loaded;
    if (damage.empty()) {
        report.problems = std::move(listed.problems);
        report.pieces = std::move(listed.pieces);
        return report;
    }

    // The index is not what a save wrote: what it lists is taken, then every other
    // macro file, and the index is kept for the user.
    keepAside_.push_back(indexPath);
    MacroLoadReport recovered;
    recoverFromFiles(tried, macros, recovered);
    report.loaded += recovered.loaded;
    const MacroProblem index{
        MacroProblem::Kind::IndexUnreadable, {}, indexPath, indexProblem.problem, indexDamage, 0, report.loaded};
    report.add("The macro library's index cannot be read (" + damage + "). " +
                   plural(report.loaded, "macro was", "macros were") +
                   " recovered from their own files; the damaged index is kept aside, as it is.",
               index);
    for (const MacroLoadReport* part : {&listed, &recovered}) {
        report.problems.insert(report.problems.end(), part->problems.begin(), part->problems.end());
        report.pieces.insert(report.pieces.end(), part->pieces.begin(), part->pieces.end());
    }
    return report;
}

bool MacroFolder::nameTaken(const std::string& fileName, const std::set<std::string>& foldedWritten) const {
    // Two macros of this save that a case-blind file system would give one file, or a
    // file there that is not the library's own.
    return foldedWritten.contains(io::foldCase(fileName)) ||
           (!owned_.contains(fileName) && somethingAt(path_ / io::pathFromUtf8(fileName)));
}

io::FileResult MacroFolder::save(const std::vector<std::unique_ptr<Macro>>& macros) {
    if (const std::string reason = refusalReason(path_); !reason.empty()) {
        return io::FileResult::failure("macros not saved: refusing macro folder \"" + io::pathToUtf8(path_) + "\": " + reason);
    }
    std::error_code ec;
    fs::create_directories(path_, ec);
    if (ec) {
        return io::FileResult::failure(io::describeFailure(path_, "cannot create folder: " + ec.message()),
                                       {io::FileProblemKind::CannotCreateFolder, path_, ec});
    }

    // What the load could not read goes out of the way first. A damaged index that
    // cannot be moved stops the save: its place is not written.
    std::string problems;
    auto noteProblem = [&](const std::string& text) {
        problems += problems.empty() ? "" : "; ";
        problems += text;
    };
    for (auto it = keepAside_.begin(); it != keepAside_.end();) {
        const io::FileResult kept = io::keepFileAside(*it);
        if (kept) {
            it = keepAside_.erase(it);
            continue;
        }
        if (it->filename() == kMacroIndexFileName)
            return io::FileResult::failure("macros not saved: " + kept.message, kept.problem);
        noteProblem(kept.message); // its name stays taken: nothing is written there
        ++it;
    }

    std::set<std::string> foldedWritten; // names this save wrote, as Windows compares them
    std::set<std::string> written;
    std::vector<std::u16string> indexPaths;
    for (const auto& macro : macros) {
        std::string stem = io::safeFileStem(macro->name);
        while (nameTaken(stem + kMacroFileExtension, foldedWritten)) {
            macro->name += u"1";
            stem += "1";
        }
        const std::string fileName = stem + kMacroFileExtension;
        const fs::path path = path_ / io::pathFromUtf8(fileName);
        if (io::FileResult result = io::writeFileAtomically(path, serializeMacro(*macro).bytes()); !result) {
            return io::FileResult::failure("macros not saved: " + result.message, result.problem);
        }
        foldedWritten.insert(io::foldCase(fileName));
        written.insert(fileName);
        owned_.insert(fileName);
        indexPaths.push_back(io::utf8ToUtf16(io::pathToUtf8(path)));
    }

    const io::DataStream index = serializeMacroIndex(indexPaths);
    if (io::FileResult result = io::writeFileAtomically(path_ / kMacroIndexFileName, index.bytes()); !result) {
        return io::FileResult::failure("macro index not saved: " + result.message, result.problem);
    }

    // Only now that the new library is complete on disk do the files of deleted macros go.
    if (const std::string removal = removeStaleFiles(written); !removal.empty()) noteProblem(removal);
    io::FileResult result = io::FileResult::success();
    if (!problems.empty()) result.message = "macros saved; " + problems;
    return result;
}

std::string MacroFolder::removeStaleFiles(const std::set<std::string>& written) {
    std::string problems;
    for (auto it = owned_.begin(); it != owned_.end();) {
        if (written.contains(*it)) {
            ++it;
            continue;
        }
        const fs::path path = path_ / *it;
        std::error_code ec;
        const fs::file_type type = fs::symlink_status(path, ec).type();
        // A file, or a link (removed itself); whatever else took the name is not ours.
        if (!ec && (type == fs::file_type::regular || type == fs::file_type::symlink)) fs::remove(path, ec);
        if (ec && ec != std::errc::no_such_file_or_directory) {
            problems +=
                (problems.empty() ? "" : "; ") + io::describeFailure(path, "old file not removed: " + ec.message());
            ++it; // still the library's: tried again at the next save
            continue;
        }
        it = owned_.erase(it);
    }
    return problems;
}

} // namespace tira::macros
