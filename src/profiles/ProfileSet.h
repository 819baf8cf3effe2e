#pragma once
// The five profiles of a data folder as one set: read from their files with one
// outcome per file, saved, exported and imported, with one of them current. tiractl
// and the configuration program read the files the same way and each keep their own
// rule for a file that cannot be used: tiractl refuses to go on; the program keeps the
// file aside (holdRefusedFiles) and says so.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "io/FileIo.h"
#include "profiles/Profile.h"
#include "profiles/ProfileFile.h"

namespace tira::profiles {

// What reading one profile file gave.
enum class ProfileFileState {
    Read,       // the profile holds the file's settings
    Missing,    // nothing there: the profile keeps its defaults
    Unreadable, // there, or perhaps there, but it cannot be read (permissions, an I/O error)
    Damaged,    // not a usable profile file: cut short, no signature, a folder or a FIFO in its place
};

struct ProfileFileOutcome {
    ProfileFileState state = ProfileFileState::Read;
    std::string message; // "path: reason" unless Read
    io::FileProblem problem;

    // The profile stands for what the data folder holds.
    bool usable() const { return state == ProfileFileState::Read || state == ProfileFileState::Missing; }
};

struct ProfileSetLoad {
    std::array<ProfileFileOutcome, kProfileCount> files;
    // "folder: reason" when the profile folder itself cannot be read; its files are
    // then Unreadable too.
    std::string folderProblem;
    io::FileProblem folder; // the same in pieces

    bool allUsable() const;
};

class ProfileSet {
public:
    // The five profiles with their defaults, names, indexes and file paths.
    explicit ProfileSet(const std::filesystem::path& dataFolder);

    // Reads the five files. A profile whose file is not read keeps its defaults.
    ProfileSetLoad load();
    // The program's rule for what load() could not use, so nothing the user made is
    // lost: a damaged file is moved aside (never overwritten) before its profile is
    // first saved; a profile whose file could not be read is held: neither saved over
    // that file nor written into the mouse, until the user replaces it (Reset, Import).
    void holdRefusedFiles(const ProfileSetLoad& loaded);

    Profile& at(std::size_t k) { return profiles_.at(k); }
    const Profile& at(std::size_t k) const { return profiles_.at(k); }
    const std::array<Profile, kProfileCount>& all() const { return profiles_; }

    std::size_t currentIndex() const { return current_; }
    void setCurrent(std::size_t k);
    Profile& current() { return profiles_[current_]; }

    bool held(std::size_t k) const { return rules_.at(k) == FileRule::Hold; }
    std::array<bool, kProfileCount> heldProfiles() const;

    // Saves profile k to its file (moving a damaged one aside first). A held profile is
    // not saved; that is a failure that says why.
    io::FileResult save(std::size_t k);
    // Saves the five in order, the held ones left out; one result per failure.
    std::vector<io::FileResult> saveAll();

    // Writes profile k to the file the user chose (".profile" added unless the name ends so).
    io::FileResult exportProfile(std::size_t k, const std::filesystem::path& chosen) const;
    // Reads a file into profile k, which keeps its own index and path. On failure the
    // profile is unchanged and the result says why.
    ProfileLoadResult importProfile(std::size_t k, const std::filesystem::path& file);

    // Reset to Default: all five back to their defaults, names "Profile1".."Profile5",
    // all enabled.
    void resetAll();

private:
    enum class FileRule {
        Plain,     // save over the file
        KeepAside, // move the file aside before the first save
        Hold,      // neither save over the file nor write the profile into the mouse
    };

    std::array<Profile, kProfileCount> profiles_;
    std::array<FileRule, kProfileCount> rules_{};
    std::size_t current_ = 0;
};

// Reads one profile file into `profile` (unchanged unless Read).
ProfileFileOutcome readProfileFile(Profile& profile, const std::filesystem::path& path);

} // namespace tira::profiles
