#pragma once
// The macro library on disk: the folder with the index "macroList.dat" and one ".macro"
// file per macro, and what the library knows of it between a load and the saves that
// follow. Nothing the user made is lost to it: a file that cannot be read is reported
// and kept aside (moved to "NAME.damaged" before the next save writes there), the
// macros of an index that cannot be read are recovered from their own files, and a
// save removes only the files of macros the library itself held and no longer holds.
// Files of the user's own in the folder (notes, folders, macro files no index listed)
// are never removed or overwritten.

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "io/FileIo.h"
#include "macros/Macro.h"
#include "macros/MacroFiles.h"

namespace tira::macros {

// Outcome of loading: how many macros loaded, and one line per thing the user should
// hear of (a file that could not be read, an index entry that leads nowhere), each
// naming the file and saying what was done about it.
// One of those things in pieces, for a window that says it in its own words.
struct MacroProblem {
    enum class Kind {
        FileGone,        // `name`'s file is listed but gone (`problem`)
        Unreadable,      // `name`'s file cannot be read (`problem`) or used (`damage`)
        DuplicateId,     // `name`'s `file` has the `id` of a macro already loaded
        EntryNamesNoFile, // the index entry `name` names no file
        CannotLook,      // the folder `problem.path` cannot be listed
        IndexUnreadable, // the index cannot be read (`problem`) or used (`damage`); `recovered` macros were
    };
    Kind kind = Kind::FileGone;
    std::string name;
    std::filesystem::path file; // the macro file, or the index
    io::FileProblem problem;
    MacroDamage damage;
    std::int32_t id = 0;
    std::size_t recovered = 0;
};

struct MacroLoadReport {
    std::size_t loaded = 0;
    std::vector<std::string> problems; // in English, for logs and tiractl
    std::vector<MacroProblem> pieces;  // the same, one for each line
    void add(std::string line, MacroProblem problem) {
        problems.push_back(std::move(line));
        pieces.push_back(std::move(problem));
    }
};

class MacroFolder {
public:
    explicit MacroFolder(std::filesystem::path path = {}) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }

    // Appends the macros the index lists, in its order, to `macros`; a macro whose id
    // one of `macros` has already is left out. No index is an empty library. An index
    // that cannot be read (unreadable, not a file, shorter than its counts, a negative
    // count) is kept aside at the next save, and the macros of every ".macro" file in
    // the folder not loaded through it are recovered, in the order of their ids.
    MacroLoadReport load(std::vector<std::unique_ptr<Macro>>& macros);

    // Writes every macro's file and then the index, each atomically, after moving the
    // damaged files the load found out of the way; then removes the files of macros
    // the library held and holds no more. A macro whose file name another macro of this
    // save, or a file that is not the library's, already has gets "1" appended to its
    // name (and keeps it). Refuses a folder not named "Macros" (or not absolute), and
    // writes nothing when the damaged index cannot be kept aside.
    io::FileResult save(const std::vector<std::unique_ptr<Macro>>& macros);

private:
    struct ReadMacro;
    static ReadMacro readMacroFile(const std::filesystem::path& file);
    // Takes a macro read from `file` into `macros`, or says why not (and keeps a
    // damaged file aside).
    void adopt(const std::filesystem::path& file, ReadMacro read, std::vector<std::unique_ptr<Macro>>& macros,
               MacroLoadReport& report);
    void recoverFromFiles(const std::set<std::string>& tried, std::vector<std::unique_ptr<Macro>>& macros,
                          MacroLoadReport& report);
    bool nameTaken(const std::string& fileName, const std::set<std::string>& foldedWritten) const;
    std::string removeStaleFiles(const std::set<std::string>& written);

    std::filesystem::path path_;
    // Names of the macro files in the folder that the library read or wrote: the only
    // files a save overwrites or removes.
    std::set<std::string> owned_;
    // Files that could not be read, moved aside before the next save.
    std::vector<std::filesystem::path> keepAside_;
};

} // namespace tira::macros
