/*
 * Builds tiractl's help text and its bash completion script from the command and option tables.
 * Usage lays each row out in padded columns. bashCompletion first merges rows sharing a command
 * word into one Completed entry per word. It then writes a shell function that completes an
 * option's value first, then the command, then that command's subcommand, options or operand. Both
 * outputs follow any change to a table row.
 */
#include "cli/CommandTable.h"

#include <algorithm>
#include <vector>

namespace tira::cli {

namespace {

// Widths include the two leading spaces. Text already that wide or wider is not cut, so a long
// usage pushes its summary right with no gap.
constexpr std::size_t kCommandColumn = 30; // "  " + usage, padded
constexpr std::size_t kOptionColumn = 14;  // "  " + name, padded

// Pads with spaces up to width, e.g. padded("ab", 5) is "ab" plus three spaces.
std::string padded(std::string_view text, std::size_t width) {
    std::string line(text);
    if (line.size() < width) line.append(width - line.size(), ' ');
    return line;
}

// Splits on single spaces, and an empty list gives no words. A leading or doubled space yields an
// empty word, e.g. "a  b" gives "a", "" and "b", while a trailing one adds nothing.
std::vector<std::string_view> words(std::string_view list) {
    std::vector<std::string_view> out;
    while (!list.empty()) {
        const std::size_t space = list.find(' ');
        out.push_back(list.substr(0, space));
        if (space == std::string_view::npos) break;
        list.remove_prefix(space + 1);
    }
    return out;
}

// The compgen call that completes an operand of this kind.
std::string completeOperand(Operand operand, std::string_view values) {
    // Fixed values win over the operand kind, so --device completes only auto, hid and sim. File
    // and Folder also call compopt with its errors discarded, and None gives an empty reply.
    if (!values.empty()) return "COMPREPLY=($(compgen -W \"" + std::string(values) + "\" -- \"$cur\"))";
    switch (operand) {
    case Operand::File: return "COMPREPLY=($(compgen -f -- \"$cur\")); compopt -o filenames 2>/dev/null";
    case Operand::Folder: return "COMPREPLY=($(compgen -d -- \"$cur\")); compopt -o filenames 2>/dev/null";
    case Operand::None: break;
    }
    return "COMPREPLY=()";
}

// What completion knows of one command word, joined over the rows that name it.
struct Completed {
    std::string name = {};
    std::string subcommands = {}; // space-separated
    std::string options = {};     // each followed by a space
    Operand operand = Operand::None;
};

// Keeps command words in first-seen order. For macro's two rows, the subcommands join to "list
// show import export". "--json " appears once, since an option is added only when absent, and the
// operand is the first non-None one. "activate active" makes two entries with the same options.
std::vector<Completed> completedCommands() {
    std::vector<Completed> commands;
    for (const CommandRow& row : kCommands) {
        for (std::string_view name : words(row.names)) {
            auto found = std::find_if(commands.begin(), commands.end(),
                                      [&](const Completed& command) { return command.name == name; });
            if (found == commands.end()) found = commands.insert(commands.end(), Completed{.name = std::string(name)});
            for (std::string_view sub : words(row.subcommands)) {
                found->subcommands += std::string(found->subcommands.empty() ? "" : " ") + std::string(sub);
            }
            for (std::string_view option : words(row.options)) {
                if (found->options.find(std::string(option) + ' ') == std::string::npos) {
                    found->options += std::string(option) + ' ';
                }
            }
            if (found->operand == Operand::None) found->operand = row.operand;
        }
    }
    return commands;
}

} // namespace

std::string Usage() {
    std::string text = "usage: tiractl [--device auto|hid|sim[:STATE_FILE]] [--clock real|virtual]\n"
                       "               [--trace FILE] [--data-dir DIR] [--json] COMMAND ...\n"
                       "\n"
                       "commands:\n";
    for (const CommandRow& row : kCommands) {
        // Each command row becomes one line with usage padded to 30 columns and then the summary.
        // For example, "  devices" gets 21 spaces before "TIRA interfaces present".
        text += padded("  " + std::string(row.usage), kCommandColumn) + std::string(row.summary) + '\n';
    }
    text += "\noptions:\n";
    for (const OptionRow& option : kGlobalOptions) {
        text += padded("  " + std::string(option.name), kOptionColumn);
        // Each newline in an option's help is followed by 14 spaces, so later lines start under
        // the first line's text.
        for (char c : option.help) {
            text += c;
            if (c == '\n') text += std::string(kOptionColumn, ' ');
        }
        text += '\n';
    }
    text += "\n"
            "Each command takes --help. Exit status: 0 done, 1 failed (the reason on standard\n"
            "error), 2 usage error, 3 input refused. A command that acts on the virtual mouse\n"
            "says so on standard error.\n";
    return text;
}

std::string bashCompletion() {
    std::string globalOptions;
    // valued joins names with "|" into a shell case pattern:
    // "--device|--clock|--trace|--data-dir", since --json takes no value.
    std::string valued; // options whose next word is their value
    for (const OptionRow& option : kGlobalOptions) {
        globalOptions += std::string(globalOptions.empty() ? "" : " ") + std::string(option.name);
        if (option.takesValue) valued += std::string(valued.empty() ? "" : "|") + std::string(option.name);
    }
    std::string commandNames;
    for (const Completed& command : completedCommands()) {
        commandNames += std::string(commandNames.empty() ? "" : " ") + command.name;
    }

    std::string script = "# bash completion for tiractl, written by `tiractl completion bash` from the\n"
                         "# command table its --help is made from.\n"
                         "_tiractl() {\n"
                         "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
                         "    COMPREPLY=()\n"
                         "    # The value of an option.\n"
                         "    case $prev in\n";
    // When the previous word is an option that takes a value, that value is completed and the
    // function returns before any command is sought. --json is left out, so it never claims the
    // next word.
    for (const OptionRow& option : kGlobalOptions) {
        if (!option.takesValue) continue;
        script +=
            "    " + std::string(option.name) + ") " + completeOperand(option.operand, option.values) + "; return ;;\n";
    }
    // The generated loop skips the word after any valued option. In "tiractl --data-dir app app
    // list" the first "app" is the folder and command becomes the second.
    script += "    esac\n"
              "    # The command and its subcommand: the first two words that are neither options\n"
              "    # nor an option's value.\n"
              "    local i command='' sub=''\n"
              "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
              "        case ${COMP_WORDS[i]} in\n"
              "        " +
              valued +
              ") ((i++)) ;;\n"
              "        -*) ;;\n"
              "        *) if [[ -z $command ]]; then command=${COMP_WORDS[i]}; elif [[ -z $sub ]]; then "
              "sub=${COMP_WORDS[i]}; fi ;;\n"
              "        esac\n"
              "    done\n"
              "    if [[ -z $command ]]; then\n"
              "        if [[ $cur == -* ]]; then\n"
              "            COMPREPLY=($(compgen -W \"" +
              globalOptions +
              " --help\" -- \"$cur\"))\n"
              "        else\n"
              "            COMPREPLY=($(compgen -W \"" +
              commandNames +
              "\" -- \"$cur\"))\n"
              "        fi\n"
              "        return\n"
              "    fi\n"
              "    case $command in\n";
    // A word starting with "-" completes the command's own options plus --help. Otherwise the
    // subcommands are offered until one is typed, then the operand. A command with neither gets
    // only its options.
    for (const Completed& command : completedCommands()) {
        script += "    " + command.name + ")\n";
        script += "        if [[ $cur == -* ]]; then\n"
                  "            COMPREPLY=($(compgen -W \"" +
                  command.options + "--help\" -- \"$cur\"))\n";
        if (!command.subcommands.empty()) {
            script += "        elif [[ -z $sub ]]; then\n"
                      "            COMPREPLY=($(compgen -W \"" +
                      command.subcommands + "\" -- \"$cur\"))\n";
        }
        if (command.operand != Operand::None) {
            script += "        else\n"
                      "            " +
                      completeOperand(command.operand, {}) + "\n";
        }
        script += "        fi ;;\n";
    }
    script += "    esac\n"
              "}\n"
              "complete -F _tiractl tiractl\n";
    return script;
}

} // namespace tira::cli
