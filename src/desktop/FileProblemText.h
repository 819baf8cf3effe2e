#pragma once
// A file operation's failure in the language shown: the core gives it in pieces (what
// went wrong, the file, the system's error) besides its English message, and the
// sentence is made here. The path is shown as it is.

#include <QString>

#include <system_error>

#include "io/FileIo.h"

namespace tira::desktop {

// A path as it is shown: never translated, every character kept.
QString pathText(const std::filesystem::path& path);

// The system's error in the language shown: the usual ones from a table, any other in
// the system's own words.
QString systemErrorText(const std::error_code& error);

// "path: what went wrong", translated.
QString fileProblemText(const io::FileProblem& problem);

// The failure's pieces in the language shown; the core's message where it gave none.
QString fileFailureText(const io::FileProblem& problem, const std::string& message);
inline QString fileFailureText(const io::FileResult& result) { return fileFailureText(result.problem, result.message); }

} // namespace tira::desktop
