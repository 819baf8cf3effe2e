/*
 * Reads and writes the rules file's text and keeps RulesStore's AppRules in step with the file.
 * parseRules builds into a fresh AppRules and hands it over only when every line is accepted.
 * formatRules writes the header, a "following off" line when following is off, and one line per
 * rule. RulesStore::load reads through io::readWholeFile; update reloads, changes a copy and
 * writes it atomically only when needed.
 */
#include "focus/RulesFile.h"

namespace tira::focus {

namespace {

constexpr std::string_view kHeader =
    "# Applications that switch the TIRA to a profile while they are in front.\n"
    "# Each line: the profile (1 to 5), a blank, and the application: its desktop id\n"
    "# (firefox-esr.desktop) or its window class or instance (steam_app_570, game.exe).\n"
    "# `tiractl app watch` shows the id of each application brought to the front.\n";
constexpr std::string_view kFollowingOff = "following off";
constexpr std::string_view kFollowingOn = "following on";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Trailing carriage returns are removed too, so a file saved with CRLF line ends reads the same as
// one with LF.
std::string_view trimmedEnd(std::string_view text) {
    while (!text.empty() && (isBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Either pointer may be null; that part of the failure is then not reported.
struct Refusal {
    std::string* error;
    std::size_t* line;
};

bool refuse(Refusal to, std::size_t line, const std::string& why) {
    if (to.error != nullptr) *to.error = "line " + std::to_string(line) + ": " + why;
    if (to.line != nullptr) *to.line = line;
    return false;
}

} // namespace

std::string formatRules(const AppRules& rules) {
    std::string text(kHeader);
    if (!rules.following()) text += std::string(kFollowingOff) + '\n';
    for (const AppRule& rule : rules.rules()) text += std::to_string(rule.profile) + ' ' + rule.app.text() + '\n';
    return text;
}

bool parseRules(std::string_view text, AppRules& rules, std::string* errorText, std::size_t* errorLine) {
    const Refusal error{errorText, errorLine};
    AppRules parsed;
    std::vector<std::size_t> lineOf; // the line each rule came from, by application
    std::size_t number = 0;
    while (!text.empty()) {
        ++number;
        // A last line without '\n' gives npos: substr takes the rest, and the whole remainder is
        // consumed, which ends the loop.
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmedEnd(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        std::size_t start = 0;
        while (start < line.size() && isBlank(line[start])) ++start;
        // Only a line whose first non-blank is '#' is a comment; a '#' later in a line is part of
        // the application.
        if (start == line.size() || line[start] == '#') continue;
        const std::string_view rule = line.substr(start);
        // The following line may appear anywhere and more than once; the last one wins.
        if (rule == kFollowingOff || rule == kFollowingOn) {
            parsed.setFollowing(rule == kFollowingOn);
            continue;
        }
        // Trailing blanks are already trimmed, so size 3 or more leaves at least one non-blank
        // after the blank. "10 x" and "0 x" are refused here; 6 to 9 are left to
        // AppRules::isProfile.
        if (rule.size() < 3 || rule[0] < '1' || rule[0] > '9' || !isBlank(rule[1])) {
            return refuse(error, number, "a rule is a profile number, a blank and the application");
        }
        const int profile = rule[0] - '0';
        if (!AppRules::isProfile(profile))
            return refuse(error, number, "there is no profile " + std::string(1, rule[0]));
        std::size_t appStart = 1;
        while (appStart < rule.size() && isBlank(rule[appStart])) ++appStart;
        std::string why;
        const auto app = AppKey::parse(rule.substr(appStart), &why);
        if (!app) return refuse(error, number, why);
        // A second rule for the same application is refused, not merged, naming the earlier one:
        // "... has a rule already (profile 3)".
        if (const auto earlier = parsed.profileOf(*app)) {
            return refuse(error, number,
                          app->text() + " has a rule already (profile " + std::to_string(*earlier) + ")");
        }
        if (const Assignment added = parsed.assign(*app, profile); !added) return refuse(error, number, added.message);
    }
    // Only a fully accepted text reaches this point, so a refused one leaves `rules` as it was.
    rules = std::move(parsed);
    return true;
}

RulesLoadResult RulesStore::load() {
    io::FileResult failed;
    bool missing = false;
    const auto bytes = io::readWholeFile(file_, failed, kMaxRulesFileBytes, &missing);
    // A missing file is no error: the held rules are cleared, and Missing converts to true.
    if (missing) {
        rules_ = {};
        return {RulesLoadResult::Status::Missing, {}, {}};
    }
    if (!bytes) return {RulesLoadResult::Status::Refused, "cannot read the rules: " + failed.message, failed.problem};
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::string error;
    std::size_t line = 0;
    // A damaged file leaves rules_ as it was; the failing line goes into the problem as well.
    if (!parseRules(text, rules_, &error, &line)) {
        return {RulesLoadResult::Status::Refused,
                io::describeFailure(file_, "not a rules file: " + error),
                {io::FileProblemKind::NotRulesFile, file_, {}, line}};
    }
    return {};
}

RulesStore::Update RulesStore::update(const std::function<void(AppRules&)>& change, WhenRefused whenRefused) {
    // Re-reading first keeps edits that another program made since the last load.
    const RulesLoadResult loaded = load();
    Update done{true, {}};
    if (!loaded) {
        if (whenRefused == WhenRefused::Stop) {
            return {false, loaded.message + "; nothing was changed", loaded.problem};
        }
        std::filesystem::path aside;
        // The refused file is moved aside before anything is written in its place.
        if (const io::FileResult kept = io::keepFileAside(file_, &aside); !kept) {
            return {false, kept.message, kept.problem};
        }
        // The rules held from before (none when the file never loaded) go on.
        if (!aside.empty()) {
            done.message = loaded.message + "; it is kept as " + aside.string();
            done.refused = loaded.problem;
            done.keptAs = aside;
        }
    }
    // The change works on a copy, so rules_ changes only once the write succeeds.
    AppRules changed = rules_;
    change(changed);
    // After a refused file this never returns early, so a file in the rules format is written even
    // when the change does nothing.
    if (loaded && changed == rules_) return done;
    const std::string text = formatRules(changed);
    if (const io::FileResult written =
            io::writeFileAtomically(file_, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        !written) {
        done.ok = false;
        // The write's failure comes first, with any kept-aside note following in parentheses.
        done.message = written.message + (done.message.empty() ? "" : " (" + done.message + ")");
        done.problem = written.problem;
        return done;
    }
    rules_ = std::move(changed);
    return done;
}

} // namespace tira::focus
