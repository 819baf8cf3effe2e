#pragma once
// What went wrong with a file, in pieces: what was being done, the file, and the
// system's error. The core's messages say it in English for logs, tiractl and stored
// notes; the windows phrase it from these pieces in the language they show.

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

namespace tira::io {

enum class FileProblemKind {
    None,
    CannotRead,         // the system refused a read, or a look at the path (error)
    FolderUnreadable,   // a folder cannot be listed (error)
    LinkToNothing,      // a link stands there, but what it names does not
    IsFolder,           // a folder stands where the file should be
    NotRegular,         // a FIFO, a device or a socket
    LinkNotFollowed,    // a link stands where links are not followed
    TooLarge,           // larger than `number` bytes
    CannotReadLink,     // error
    LinkLoop,           // too many links in a row
    CannotCreateFolder, // `path` is the folder (error)
    CannotWrite,        // the new copy could not be written (error)
    CannotReplace,      // the new copy could not take the old one's place (error)
    NotSynced,          // written, but its folder could not be synced (error)
    CannotKeepAside,    // a refused file could not be moved aside (error)
    HeldUnreadable,     // not read at start, so not overwritten
    Busy,               // held by another process
    NotAProfile,        // no profile file's signature
    DamagedProfile,     // the data ends at byte `number` before all fields were read
    NotRulesFile,       // line `number` of the applications' rules is no rule
};

struct FileProblem {
    FileProblemKind kind = FileProblemKind::None;
    std::filesystem::path path;
    std::error_code error; // the system's, where it gave one
    std::uint64_t number = 0;

    FileProblem() = default;
    FileProblem(FileProblemKind what, std::filesystem::path where = {}, std::error_code why = {},
                std::uint64_t count = 0)
        : kind(what), path(std::move(where)), error(why), number(count) {}
    explicit operator bool() const { return kind != FileProblemKind::None; }
};

} // namespace tira::io
