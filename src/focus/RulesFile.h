#pragma once
// The rules file: a small text file in the data folder that a person can read, edit and
// compare. Lines starting with '#' and blank lines are comments; every other line is a
// profile number, a blank and the application:
//
//   3 steam_app_570
//   2 firefox-esr.desktop
//
// and the line "following off" when the user turned following off (the rules stay).
//
// A file with any other line is refused whole (never half read, never emptied): it is
// kept aside under another name before rules are written in its place.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "focus/AppRules.h"
#include "io/FileIo.h"

namespace tira::focus {

// Far more than kMaxAppRules lines of the longest keys and their comments.
inline constexpr std::size_t kMaxRulesFileBytes = 1024 * 1024;

// The file's text for `rules`, with a comment that explains the format.
std::string formatRules(const AppRules& rules);
// Reads the file's text; false, with "line N: what is wrong" in `error` (N alone in
// `errorLine`) and `rules` untouched, for text that is not a rules file.
bool parseRules(std::string_view text, AppRules& rules, std::string* error = nullptr, std::size_t* errorLine = nullptr);

struct RulesLoadResult {
    enum class Status {
        Loaded,
        Missing, // no file yet: no rules
        Refused, // unreadable (a folder or a FIFO in its place, too large, no permission) or damaged
    };
    Status status = Status::Loaded;
    std::string message; // Refused: names the file and what is wrong
    io::FileProblem problem; // Refused: the same in pieces

    explicit operator bool() const { return status != Status::Refused; }
};

// What the program holds of the rules file. Every change is made to the file as it is
// then (re-read first), so changes another program made meanwhile (tiractl beside the
// running configuration program) are kept.
class RulesStore {
public:
    explicit RulesStore(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }
    const AppRules& rules() const { return rules_; }

    // Reads the file. When it is refused, the rules stay as they were (none at first).
    RulesLoadResult load();

    // What a change does when the file is refused: Stop changes nothing and says why;
    // KeepAside moves the refused file aside (io::keepFileAside), says where it went and
    // starts from no rules.
    enum class WhenRefused { Stop, KeepAside };
    struct Update {
        bool ok = false;
        std::string message; // on failure why; with KeepAside, where the refused file went
        // The same in pieces: what failed (the refused file's problem when Stop stopped);
        // with KeepAside, what was wrong with the refused file and where it went.
        io::FileProblem problem;
        io::FileProblem refused;
        std::filesystem::path keptAs;
        RuleRefusal refusal = RuleRefusal::None; // the rules' own refusal, the file being fine

        Update() = default;
        Update(bool done, std::string words, io::FileProblem failed = {})
            : ok(done), message(std::move(words)), problem(std::move(failed)) {}
        explicit operator bool() const { return ok; }
    };
    // Re-reads the file, applies `change` to its rules and writes them when they changed.
    Update update(const std::function<void(AppRules&)>& change, WhenRefused whenRefused);

private:
    std::filesystem::path file_;
    AppRules rules_;
};

} // namespace tira::focus
