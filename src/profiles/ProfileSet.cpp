/*
 * Keeps kProfileCount profiles and records, for each one, a FileRule for its file. readProfileFile
 * sorts each file into Read, Missing, Unreadable or Damaged. load runs it for every profile and,
 * when any file is unreadable, probes the folder to report a folder-level problem.
 * holdRefusedFiles turns those outcomes into rules, which save, saveAll, importProfile and
 * resetAll then consult and relax. rules_ starts all Plain, so holdRefusedFiles must run after
 * load and before any save for refused files to be protected.
 */
#include "profiles/ProfileSet.h"

#include <algorithm>
#include <system_error>

#include "io/DataFolder.h"
#include "platform/FileSystem.h"

namespace tira::profiles {

namespace {

namespace fs = std::filesystem;

// Stamps the path onto the problem and builds the "path: reason" message.
ProfileFileOutcome refused(ProfileFileState state, const fs::path& path, const std::string& reason,
                           io::FileProblem problem) {
    problem.path = path;
    return {state, io::describeFailure(path, reason), std::move(problem)};
}

} // namespace

bool ProfileSetLoad::allUsable() const {
    return std::all_of(files.begin(), files.end(), [](const ProfileFileOutcome& file) { return file.usable(); });
}

ProfileFileOutcome readProfileFile(Profile& profile, const fs::path& path) {
    std::error_code ec;
    // Only "nothing there" means defaults; a path that cannot even be looked at (a
    // folder this user may not enter) may well hold the user's profile.
    const fs::file_status own = fs::symlink_status(path, ec);
    // The type is checked before ec, so a missing path counts as Missing even when ec is set.
    if (own.type() == fs::file_type::not_found) return {ProfileFileState::Missing, {}, {}};
    if (ec) return refused(ProfileFileState::Unreadable, path, ec.message(), {io::FileProblemKind::CannotRead, {}, ec});
    std::vector<std::uint8_t> bytes;
    // Files larger than kMaxFileBytes are refused under Oversize::Refuse rather than read in part.
    const platform::FileOutcome read =
        platform::readRegularFile(path, io::kMaxFileBytes, platform::Oversize::Refuse, bytes);
    if (!read) {
        // Permissions and I/O errors leave the file as it may be; anything else in the
        // file's place (a folder, a FIFO, a link to nothing) is no profile file.
        const bool unreadable = read.status == platform::FileStatus::Failed;
        const bool dangling = read.status == platform::FileStatus::NotFound;
        return refused(unreadable ? ProfileFileState::Unreadable : ProfileFileState::Damaged, path,
                       dangling ? "a link to nothing" : read.reason,
                       dangling ? io::FileProblem{io::FileProblemKind::LinkToNothing}
                                : io::problemOf(read, path, io::FileProblemKind::CannotRead, io::kMaxFileBytes));
    }
    // Any parse failure, including a bad signature or a short file, makes the file Damaged.
    if (const ProfileLoadResult parsed = parseProfile(bytes, profile); !parsed) {
        return refused(ProfileFileState::Damaged, path, parsed.message, parsed.problem);
    }
    // The default outcome is Read, with no message.
    return {};
}

ProfileSet::ProfileSet(const fs::path& dataFolder) : profiles_(makeStartupProfiles(dataFolder)) {}

ProfileSetLoad ProfileSet::load() {
    ProfileSetLoad loaded;
    bool unreadable = false;
    for (std::size_t k = 0; k < kProfileCount; ++k) {
        // Each file is read into its own profile, in index order.
        loaded.files[k] = readProfileFile(profiles_[k], profiles_[k].filePath);
        unreadable = unreadable || loaded.files[k].state == ProfileFileState::Unreadable;
    }
    // The folder is probed only after an unreadable file, and as profile 0's parent, so all files
    // are taken to share one folder. A folder that does not exist is not reported here.
    if (unreadable) {
        const fs::path folder = profiles_[0].filePath.parent_path();
        std::error_code ec;
        fs::directory_iterator listing(folder, ec);
        if (ec && ec != std::errc::no_such_file_or_directory) {
            loaded.folderProblem = io::describeFailure(folder, ec.message());
            loaded.folder = {io::FileProblemKind::FolderUnreadable, folder, ec};
        }
    }
    return loaded;
}

void ProfileSet::holdRefusedFiles(const ProfileSetLoad& loaded) {
    for (std::size_t k = 0; k < kProfileCount; ++k) {
        switch (loaded.files[k].state) {
        case ProfileFileState::Read:
        case ProfileFileState::Missing: rules_[k] = FileRule::Plain; break;
        case ProfileFileState::Damaged: rules_[k] = FileRule::KeepAside; break;
        case ProfileFileState::Unreadable: rules_[k] = FileRule::Hold; break;
        }
    }
}

// An out-of-range k is ignored, and current_ keeps its value.
void ProfileSet::setCurrent(std::size_t k) {
    if (k < kProfileCount) current_ = k;
}

std::array<bool, kProfileCount> ProfileSet::heldProfiles() const {
    std::array<bool, kProfileCount> held{};
    for (std::size_t k = 0; k < kProfileCount; ++k) held[k] = rules_[k] == FileRule::Hold;
    return held;
}

io::FileResult ProfileSet::save(std::size_t k) {
    // at() throws std::out_of_range for a bad k before rules_ is indexed.
    const Profile& p = profiles_.at(k);
    if (rules_[k] == FileRule::Hold) {
        return io::FileResult::failure(
            io::describeFailure(p.filePath, "could not be read at start, so it is not overwritten"),
            {io::FileProblemKind::HeldUnreadable, p.filePath});
    }
    if (rules_[k] == FileRule::KeepAside) {
        // If moving the file aside fails, the rule stays KeepAside, so the next save tries again.
        if (const io::FileResult kept = io::keepFileAside(p.filePath); !kept) return kept;
        rules_[k] = FileRule::Plain;
    }
    return saveProfile(p, p.filePath);
}

std::vector<io::FileResult> ProfileSet::saveAll() {
    std::vector<io::FileResult> problems;
    for (std::size_t k = 0; k < kProfileCount; ++k) {
        // Held profiles are skipped, so their refusals are not reported as failures.
        if (held(k)) continue;
        if (io::FileResult saved = save(k); !saved) problems.push_back(std::move(saved));
    }
    return problems;
}

io::FileResult ProfileSet::exportProfile(std::size_t k, const fs::path& chosen) const {
    return saveProfile(profiles_.at(k), exportTargetPath(chosen));
}

ProfileLoadResult ProfileSet::importProfile(std::size_t k, const fs::path& file) {
    ProfileLoadResult loaded = loadProfile(profiles_.at(k), file);
    // A failed load without its own message gets a generic "not a profile file" reason.
    if (!loaded && loaded.message.empty()) {
        loaded.message = io::describeFailure(file, "not a profile file");
        loaded.problem = {io::FileProblemKind::NotAProfile, file};
    }
    // The user chose what the profile holds now; the unreadable file is kept aside.
    if (loaded && rules_[k] == FileRule::Hold) rules_[k] = FileRule::KeepAside;
    return loaded;
}

void ProfileSet::resetAll() {
    // Built without a folder; only the names are taken from it.
    const std::array<Profile, kProfileCount> fresh = makeStartupProfiles({});
    for (std::size_t k = 0; k < kProfileCount; ++k) {
        Profile& p = profiles_[k];
        // enabled is set only for profiles after the first.
        if (k > 0) p.enabled = 1;
        p.name = fresh[k].name;
        p.resetToDefaults();
        if (rules_[k] == FileRule::Hold) rules_[k] = FileRule::KeepAside;
    }
}

} // namespace tira::profiles
