/*
 * Reads whole files through platform::readRegularFile and replaces files atomically through a
 * temporary file beside the target. writeFileAtomically runs in a fixed order: it resolves links
 * to the final target, creates the folder, refuses a folder in the target's place and notes the
 * old mode. It then clears stale temporaries, creates a synced temporary under a random name,
 * renames it over the target and syncs the folder. Every failure comes back as a FileResult that
 * carries an English message from describeFailure and a FileProblem, built by problemOf or in
 * place. keepFileAside and appendToFile stand apart from that sequence and return the same result
 * type.
 */
#include "io/FileIo.h"

#include <algorithm>
#include <random>
#include <system_error>

#include "platform/FileSystem.h"

namespace tira::io {

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryDigits = 8;
// More links than any sane chain: a loop.
constexpr int kMaxLinkHops = 40;

// Eight lowercase hexadecimal digits, each drawn on its own from random_device; isTemporaryOf
// accepts exactly this alphabet and length.
std::string randomDigits() {
    std::random_device device;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string digits;
    for (std::size_t i = 0; i < kTemporaryDigits; ++i) digits += "0123456789abcdef"[digit(device)];
    return digits;
}

// The target's name, cut at a character boundary so that the temporary name stays
// within the file-name limit.
std::string temporaryStem(const std::string& fileName) {
    // room = 255 - 5 - 8 = 242 bytes for the stem.
    const std::size_t room = kMaxFileNameBytes - kTemporaryMark.size() - kTemporaryDigits;
    if (fileName.size() <= room) return fileName;
    // The cut steps back over UTF-8 continuation bytes (10xxxxxx) so that no character is split.
    // Example: if byte 242 is the second byte of a two-byte character, cut becomes 241 and the
    // whole character is dropped.
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(fileName[cut]) & 0xC0) == 0x80) --cut;
    return fileName.substr(0, cut);
}

bool isTemporaryOf(const std::string& name, const std::string& stem) {
    // Only stem, then ".tmp-", then exactly eight digits matches; a name of any other length is
    // rejected before any comparison.
    if (name.size() != stem.size() + kTemporaryMark.size() + kTemporaryDigits) return false;
    if (!name.starts_with(stem) || name.compare(stem.size(), kTemporaryMark.size(), kTemporaryMark) != 0) return false;
    return std::all_of(name.end() - kTemporaryDigits, name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Temporary files of this target that a killed save left behind. One younger than
// kStaleTemporaryAge may belong to a save in progress in another process, and stays.
void removeStaleTemporaries(const std::filesystem::path& folder, const std::string& stem) {
    // A listing error ends the loop quietly; the cleanup never makes the save fail.
    std::error_code ec;
    const auto now = std::filesystem::file_time_type::clock::now();
    // A target without a parent folder lies in the working directory, which the iterator needs as
    // ".".
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!isTemporaryOf(pathToUtf8(it->path().filename()), stem)) continue;
        std::error_code entryError;
        // is_regular_file follows links, so the separate is_symlink test keeps a link that bears a
        // temporary's name from being removed.
        if (!it->is_regular_file(entryError) || it->is_symlink(entryError)) continue;
        const auto written = it->last_write_time(entryError);
        // A file whose write time cannot be read stays; only files at least kStaleTemporaryAge old
        // are removed.
        if (entryError || now - written < kStaleTemporaryAge) continue;
        std::filesystem::remove(it->path(), entryError);
    }
}

// The file a write to `path` lands in: the end of the chain when links stand there.
std::optional<std::filesystem::path> writeTarget(const std::filesystem::path& path, FileResult& failed) {
    // Links are followed one hop at a time without opening anything, so the later rename replaces
    // the file at the end of the chain and the link itself stays.
    std::filesystem::path current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code ec;
        const std::filesystem::file_status status = std::filesystem::symlink_status(current, ec);
        // A path that does not exist is not a link either, so a new target, or the missing end of
        // a dangling chain, is returned as the place to write.
        if (!std::filesystem::is_symlink(status)) return current;
        const std::filesystem::path link = std::filesystem::read_symlink(current, ec);
        if (ec) {
            failed = FileResult::failure(describeFailure(current, "cannot read the link: " + ec.message()),
                                         {FileProblemKind::CannotReadLink, current, ec});
            return std::nullopt;
        }
        // A relative link is resolved against the folder the link stands in, not the working
        // directory. Example: a/b naming ../c becomes a/../c.
        current = link.is_absolute() ? link : current.parent_path() / link;
    }
    // Reached only after kMaxLinkHops links in a row, as with a link that names itself.
    failed = FileResult::failure(describeFailure(path, "too many links in a row (a loop?)"),
                                 {FileProblemKind::LinkLoop, path});
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> read(const std::filesystem::path& path, std::size_t maxBytes,
                                              platform::Oversize oversize, FileResult& failed,
                                              bool* missing = nullptr) {
    std::vector<std::uint8_t> bytes;
    const platform::FileOutcome outcome = platform::readRegularFile(path, maxBytes, oversize, bytes);
    // missing is set on every outcome, so it is false after a successful read.
    if (missing != nullptr) *missing = outcome.status == platform::FileStatus::NotFound;
    if (!outcome) {
        failed = FileResult::failure(describeFailure(path, outcome.reason),
                                     problemOf(outcome, path, FileProblemKind::CannotRead, maxBytes));
        return std::nullopt;
    }
    return bytes;
}

} // namespace

std::string describeFailure(const std::filesystem::path& path, const std::string& reason) {
    return pathToUtf8(path) + ": " + reason;
}

FileProblem problemOf(const platform::FileOutcome& outcome, const std::filesystem::path& path,
                      FileProblemKind whenFailed, std::uint64_t limit) {
    switch (outcome.status) {
    // Ok gives the empty problem, whose kind is None.
    case platform::FileStatus::Ok: return {};
    case platform::FileStatus::IsFolder: return {FileProblemKind::IsFolder, path};
    case platform::FileStatus::NotRegular:
        // A NotRegular status whose system error is too_many_symbolic_link_levels is reported as a
        // link that was not followed; any other NotRegular status is reported as NotRegular.
        return {outcome.error == std::errc::too_many_symbolic_link_levels ? FileProblemKind::LinkNotFollowed
                                                                          : FileProblemKind::NotRegular,
                path};
    case platform::FileStatus::TooLarge: return {FileProblemKind::TooLarge, path, {}, limit};
    case platform::FileStatus::Busy: return {FileProblemKind::Busy, path};
    case platform::FileStatus::NotFound:
    case platform::FileStatus::Exists:
    // These statuses have no kind of their own and fall through to whenFailed with the system's
    // error.
    case platform::FileStatus::Failed: break;
    }
    return {whenFailed, path, outcome.error};
}

std::filesystem::path pathFromUtf8(std::string_view text) {
    // Copying the bytes into a u8string makes the path constructor take them as UTF-8, not as the
    // native narrow encoding.
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string pathToUtf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, std::string* error,
                                                       std::size_t maxBytes, bool* missing) {
    FileResult failed;
    // error is written only on failure and is left untouched on success.
    auto bytes = readWholeFile(path, failed, maxBytes, missing);
    if (!bytes && error != nullptr) *error = failed.message;
    return bytes;
}

std::optional<std::vector<std::uint8_t>> readWholeFile(const std::filesystem::path& path, FileResult& failed,
                                                       std::size_t maxBytes, bool* missing) {
    // Refuse: a file larger than maxBytes fails as TooLarge.
    return read(path, maxBytes, platform::Oversize::Refuse, failed, missing);
}

std::optional<std::vector<std::uint8_t>> readFileStart(const std::filesystem::path& path, std::size_t maxBytes,
                                                       std::string* error) {
    FileResult failed;
    // Cut: a longer file yields its first maxBytes bytes instead of failing.
    auto bytes = read(path, maxBytes, platform::Oversize::Cut, failed);
    if (!bytes && error != nullptr) *error = failed.message;
    return bytes;
}

FileResult writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    FileResult failed;
    const std::optional<std::filesystem::path> target = writeTarget(path, failed);
    if (!target) return failed;

    std::error_code ec;
    const std::filesystem::path folder = target->parent_path();
    if (!folder.empty()) {
        // An existing folder is not an error for create_directories.
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            return FileResult::failure(describeFailure(folder, "cannot create folder: " + ec.message()),
                                       {FileProblemKind::CannotCreateFolder, folder, ec});
        }
    }
    // The error here is not checked: a missing target reads as neither a folder nor a regular
    // file, so no mode is kept and the new file gets the default one.
    const std::filesystem::file_status existing = std::filesystem::status(*target, ec);
    if (std::filesystem::is_directory(existing)) {
        return FileResult::failure(describeFailure(path, "a folder stands where the file should be"),
                                   {FileProblemKind::IsFolder, path});
    }
    // The new file keeps the old one's mode; a new one gets the usual mode for the umask.
    std::optional<std::filesystem::perms> mode;
    if (std::filesystem::is_regular_file(existing)) mode = existing.permissions();

    // The stem comes from the resolved target, so the temporaries lie in the same folder as the
    // real file and the rename stays within that folder.
    const std::string stem = temporaryStem(pathToUtf8(target->filename()));
    // The cleanup runs before the new temporary exists, and young temporaries are spared, so a
    // save running at the same time keeps its file.
    removeStaleTemporaries(folder, stem);
    std::filesystem::path temporary;
    // Starting from Exists makes the loop run at least once. It draws new digits only while the
    // name is taken, at most 16 times, and stops at success or at any other failure.
    platform::FileOutcome created{platform::FileStatus::Exists, {}};
    for (int attempt = 0; attempt < 16 && created.status == platform::FileStatus::Exists; ++attempt) {
        temporary = folder / pathFromUtf8(stem + std::string(kTemporaryMark) + randomDigits());
        created = platform::createSyncedFile(temporary, bytes, mode);
    }
    // After 16 taken names, created still says Exists and the save fails with the target
    // untouched.
    if (!created) {
        return FileResult::failure(describeFailure(path, "cannot write a new copy: " + created.reason),
                                   problemOf(created, path, FileProblemKind::CannotWrite));
    }

    // When the rename fails, the temporary is removed at once rather than left for the stale
    // cleanup, and the target keeps its old content.
    if (const platform::FileOutcome renamed = platform::renameOver(temporary, *target); !renamed) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return FileResult::failure(describeFailure(path, "cannot replace the file: " + renamed.reason),
                                   {FileProblemKind::CannotReplace, path, renamed.error});
    }
    // After a failed folder sync the new content is already in place, but the result still reports
    // a failure, since its durability is not assured.
    if (const platform::FileOutcome synced = platform::syncFolder(folder); !synced) {
        return FileResult::failure(
            describeFailure(path, "written, but its folder could not be synced to the disk: " + synced.reason),
            {FileProblemKind::NotSynced, path, synced.error});
    }
    return FileResult::success();
}

FileResult keepFileAside(const std::filesystem::path& path, std::filesystem::path* aside) {
    // Every failure of this function says the file is not overwritten; the caller must then leave
    // the path alone.
    auto refused = [&path](const std::error_code& ec) {
        return FileResult::failure(describeFailure(path, "the refused file cannot be kept aside (" + ec.message() +
                                                             "), so it is not overwritten"),
                                   {FileProblemKind::CannotKeepAside, path, ec});
    };
    std::error_code ec;
    // A name that cannot be looked at is neither free nor known to be taken: nothing is
    // moved onto it, and no next name is tried in its stead.
    auto taken = [&ec](const std::filesystem::path& candidate) {
        // A failed look gives a type other than not_found, so it counts as taken and leaves ec
        // set; each caller checks ec right after.
        return std::filesystem::symlink_status(candidate, ec).type() != std::filesystem::file_type::not_found;
    };
    if (!taken(path)) return FileResult::success();
    if (ec) return refused(ec);
    std::filesystem::path free = path;
    free += ".damaged";
    // Names tried are NAME.damaged, then NAME.damaged-2, NAME.damaged-3 and so on. Example: with
    // NAME.damaged and NAME.damaged-2 present, the file goes to NAME.damaged-3.
    for (int n = 2; taken(free); ++n) {
        if (ec) return refused(ec);
        free = path;
        free += ".damaged-" + std::to_string(n);
    }
    std::filesystem::rename(path, free, ec);
    // A file that vanished between the look and the rename leaves nothing to keep, so this counts
    // as success and aside is left as it is.
    if (ec == std::errc::no_such_file_or_directory) return FileResult::success(); // gone meanwhile
    if (ec) return refused(ec);
    if (aside != nullptr) *aside = free;
    return FileResult::success();
}

FileResult appendToFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // Unlike writeFileAtomically, no link is resolved and no temporary is used. The status is
    // mapped by problemOf, with CannotWrite as the fallback.
    const platform::FileOutcome outcome = platform::appendToRegularFile(path, bytes);
    if (!outcome) {
        return FileResult::failure(describeFailure(path, outcome.reason),
                                   problemOf(outcome, path, FileProblemKind::CannotWrite));
    }
    return FileResult::success();
}

} // namespace tira::io
