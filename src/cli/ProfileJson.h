#pragma once
// A profile as JSON, with the field names of the Profile record, and back.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "profiles/Profile.h"

namespace tira::cli {

// What a .profile file holds (not the path, index or acceleration level).
nlohmann::json profileToJson(const profiles::Profile& profile);

// Fields that are missing keep the defaults; a field of the wrong type or out of
// range is refused with a message naming it (in `error`), and nothing is returned.
std::optional<profiles::Profile> profileFromJson(const nlohmann::json& json, std::string& error);

// One macro as `macro show --json` prints it (id, name, events; an event's "text" is
// not read), checked the same way.
std::optional<profiles::ProfileMacro> macroFromJson(const nlohmann::json& json, std::string& error);

} // namespace tira::cli
