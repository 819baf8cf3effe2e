// tiractl's bash completion, run in bash as the shell runs it, and its command table
// checked against the commands tiractl takes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "TempDir.h"
#include "cli/CommandTable.h"

namespace tira::cli {
namespace {

using Words = std::set<std::string>;

// Wraps a word in single quotes for the shell; each quote inside becomes '\'' (close, escaped
// quote, reopen), so it's turns into 'it'\''s'.
std::string quote(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs a shell command; its standard output, and its exit status in `status`.
std::string shell(const std::string& command, int& status) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    // If popen fails, the output is empty and status keeps the value the caller put in it.
    if (pipe == nullptr) return out;
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), got);
    const int raw = pclose(pipe);
    // A child killed by a signal gives -1, so a crash never passes as exit 0 or 2.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

// Each test first writes the completion script that tiractl prints into a fresh temporary folder,
// next to a folder pkg and a file pfile that path completion can offer.
class Completion : public ::testing::Test {
protected:
    void SetUp() override {
        int status = -1;
        // TIRACTL is the path of the program under test; the script fails the test at once if
        // tiractl cannot print it.
        std::ofstream(script) << shell(quote(TIRACTL) + " completion bash", status);
        ASSERT_EQ(status, 0);
        // pkg and pfile both begin with p, so one prefix shows whether a place offers folders,
        // files or both.
        std::filesystem::create_directory(temp.path() / "pkg");
        std::ofstream(temp.path() / "pfile") << "x";
    }

    // What bash offers for the command line `words`, the last one being completed.
    Words complete(const std::vector<std::string>& words) {
        // COMP_WORDS and COMP_CWORD are set as bash sets them for the line, with COMP_CWORD the
        // index of the last word: for {"tiractl", "--c"} it is 1.
        std::string array;
        for (const std::string& word : words) array += quote(word) + ' ';
        // _tiractl fills COMPREPLY, which is printed one entry per line.
        const std::string body = "source " + quote(script.string()) + "; COMP_WORDS=(" + array +
                                 "); COMP_CWORD=" + std::to_string(words.size() - 1) +
                                 "; _tiractl; printf '%s\\n' \"${COMPREPLY[@]}\"";
        int status = -1;
        // Bash's standard error is dropped so it cannot mix with the offers on standard output.
        std::istringstream lines(shell("bash -c " + quote(body) + " 2>/dev/null", status));
        EXPECT_EQ(status, 0);
        Words offered;
        for (std::string line; std::getline(lines, line);) {
            // Empty lines are skipped; an empty COMPREPLY still prints one empty line, which would
            // otherwise count as an offer.
            if (!line.empty()) offered.insert(line);
        }
        return offered;
    }

    // temp must be declared before script, because members are built in declaration order and
    // script is made from temp's path.
    test::TempDir temp;
    std::filesystem::path script = temp.path() / "tiractl.bash";
};

TEST_F(Completion, OffersWhatEachPlaceTakes) {
    const std::string folder = (temp.path() / "pkg").string();
    const std::string file = (temp.path() / "pfile").string();
    // The prefix matches both pkg and pfile, so an expected set holding only folder shows that a
    // place completes folders only.
    const std::string prefix = (temp.path() / "p").string();
    struct Case {
        std::vector<std::string> words;
        Words expected;
    };
    const std::vector<Case> cases = {
        {{"tiractl", "--c"}, {"--clock"}},
        {{"tiractl", "--clock", ""}, {"real", "virtual"}},
        {{"tiractl", "--device", ""}, {"auto", "hid", "sim"}},
        {{"tiractl", "--data-dir", prefix}, {folder}},
        {{"tiractl", "--trace", prefix}, {folder, file}},
        // An option's value is not taken for the command.
        {{"tiractl", "--clock", "virtual", "pro"}, {"profile"}},
        {{"tiractl", "--json", "profile", ""}, {"show", "write", "image"}},
        {{"tiractl", "a"}, {"apply", "activate", "active", "app"}},
        {{"tiractl", "profile", "show", prefix}, {folder, file}},
        {{"tiractl", "firmware", "check", prefix}, {folder}},
        {{"tiractl", "firmware", "update", "--"}, {"--json", "--yes", "--help"}},
        {{"tiractl", "sim", "set-"}, {"set-version", "set-tag"}},
        // A command on two lines of --help completes as one.
        {{"tiractl", "macro", ""}, {"list", "show", "import", "export"}},
        {{"tiractl", "macro", "import", prefix}, {folder, file}},
        {{"tiractl", "devices", ""}, {}},
        {{"tiractl", "app", ""}, {"list", "add", "remove", "watch"}},
        {{"tiractl", "completion", ""}, {"bash"}},
    };
    // The words of the failing case are printed with it, to tell which of the cases broke.
    for (const Case& c : cases) {
        EXPECT_EQ(complete(c.words), c.expected) << ::testing::PrintToString(c.words);
    }
}

TEST_F(Completion, OffersEveryCommandAndGlobalOption) {
    Words commands;
    // A row's names field may hold several names separated by spaces; each one is an offer of its
    // own.
    for (const CommandRow& row : kCommands) {
        std::istringstream names{std::string(row.names)};
        for (std::string name; names >> name;) commands.insert(name);
    }
    EXPECT_EQ(complete({"tiractl", ""}), commands);
    // --help is offered after a dash even though the global option table does not list it.
    Words options{"--help"};
    for (const OptionRow& option : kGlobalOptions) options.insert(std::string(option.name));
    EXPECT_EQ(complete({"tiractl", "-"}), options);
}

// The table names only commands tiractl takes, and --help lists each row.
TEST(CommandTable, MatchesWhatTiractlTakes) {
    int status = -1;
    const std::string help = shell(quote(TIRACTL) + " --help", status);
    ASSERT_EQ(status, 0);
    // Each usage must appear in the help output indented by two spaces and followed by a space.
    for (const CommandRow& row : kCommands) {
        EXPECT_THAT(help, ::testing::HasSubstr("  " + std::string(row.usage) + " ")) << row.usage;
        std::istringstream names{std::string(row.names)};
        for (std::string name; names >> name;) {
            // Every name of every row must take --help and exit 0.
            shell(quote(TIRACTL) + " " + name + " --help >/dev/null 2>&1", status);
            EXPECT_EQ(status, 0) << "tiractl " << name << " --help";
        }
    }
    // An unknown command is a usage error and must exit 2.
    shell(quote(TIRACTL) + " no-such-command >/dev/null 2>&1", status);
    EXPECT_EQ(status, 2);
}

} // namespace
} // namespace tira::cli
