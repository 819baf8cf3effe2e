#pragma once
// The .profile file: the five profiles in the data folder and exported copies.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "io/DataStream.h"
#include "io/FileIo.h"
#include "profiles/Profile.h"

namespace tira::profiles {

inline constexpr std::array<std::uint8_t, 4> kProfileSignature{0x12, 0x06, 0x33, 0x01};

enum class ProfileLoadStatus {
    Loaded,
    CannotOpen,  // missing or unreadable: the profile keeps its values
    NotAProfile, // no signature: ignored, the profile keeps its values
    Damaged,     // signature present but the data ends early or its counts run past it
};

struct ProfileLoadResult {
    ProfileLoadStatus status = ProfileLoadStatus::Loaded;
    std::string message; // names the file and what was wrong; empty when loaded
    io::FileProblem problem;
    explicit operator bool() const { return status == ProfileLoadStatus::Loaded; }
};

// The file's bytes for a profile, fields in file order.
io::DataStream serializeProfile(const Profile& profile);

// Reads a whole file image into the profile. The profile changes only when every
// field was present; the path, index, acceleration level and default functions
// are not in the file and stay as they were.
ProfileLoadResult parseProfile(std::span<const std::uint8_t> bytes, Profile& profile);

// Writes the profile to `path` atomically, creating missing folders.
io::FileResult saveProfile(const Profile& profile, const std::filesystem::path& path);

// Loads `path` into the profile; on any failure the profile is left untouched.
ProfileLoadResult loadProfile(Profile& profile, const std::filesystem::path& path);

// The colour as the file stores it: signed decimal text of its 32-bit value.
std::u16string colorToText(std::uint32_t color);
// Decimal text back to a colour, read as the usual text-to-integer conversion does:
// leading blanks, a sign, then digits up to the first other character; out-of-range
// values saturate.
std::uint32_t colorFromText(std::u16string_view text);

// The names the main window's export and import dialogs start from.
// Where the export dialog starts: program folder/Profiles/<name>.profile. The name
// is made safe for a file name first.
std::filesystem::path proposedExportPath(const std::filesystem::path& programFolder, std::u16string_view profileName);
// What the import dialog proposes: program folder/Profiles/*.profile.
std::filesystem::path proposedImportPath(const std::filesystem::path& programFolder);
// The file an export writes for the path the user chose: the chosen path when its
// extension is exactly "profile" (case matters), else the chosen path + ".profile".
std::filesystem::path exportTargetPath(const std::filesystem::path& chosen);

inline constexpr const char* kProfileFileFilter = "Tira Mouse Profile(*.profile)|*.profile||";

} // namespace tira::profiles
