#pragma once
// tiractl's commands and options, once: `tiractl --help` and the bash completion
// (`tiractl completion bash`) are both made from these tables.

#include <array>
#include <string>
#include <string_view>

namespace tira::cli {

// What a command's or an option's free argument is, for completion.
enum class Operand { None, File, Folder };

// One line of --help. A command may have several lines (macro); completion joins them.
struct CommandRow {
    std::string_view usage = {};       // the row's left column in --help
    std::string_view summary = {};     // its right column
    std::string_view names = {};       // the command words the row stands for, space-separated
    std::string_view subcommands = {}; // the words that may follow the command, space-separated
    std::string_view options = {};     // the command's own options, space-separated
    Operand operand = Operand::None;
};

inline constexpr std::array kCommands = {
    CommandRow{.usage = "devices", .summary = "TIRA interfaces present", .names = "devices", .options = "--json"},
    CommandRow{.usage = "profile show|write|image",
               .summary = ".profile files and the settings image",
               .names = "profile",
               .subcommands = "show write image",
               .options = "--index --raw",
               .operand = Operand::File},
    CommandRow{.usage = "apply [--current N]",
               .summary = "write the five profiles into the mouse",
               .names = "apply",
               .options = "--current"},
    CommandRow{.usage = "activate N | active",
               .summary = "set or read the mouse's active profile",
               .names = "activate active",
               .options = "--json"},
    CommandRow{.usage = "version", .summary = "the mouse's firmware version", .names = "version", .options = "--json"},
    CommandRow{.usage = "lod test|save VALUE",
               .summary = "try or store a lift-off distance",
               .names = "lod",
               .subcommands = "test save"},
    CommandRow{
        .usage = "surface", .summary = "analyse the surface under the sensor", .names = "surface", .options = "--json"},
    CommandRow{.usage = "macro list|show",
               .summary = "the macro library",
               .names = "macro",
               .subcommands = "list show",
               .options = "--json",
               .operand = Operand::File},
    CommandRow{.usage = "macro import|export",
               .summary = "a macro shared as JSON",
               .names = "macro",
               .subcommands = "import export",
               .operand = Operand::File},
    CommandRow{.usage = "firmware check|update DIR",
               .summary = "check a firmware package, update the mouse with it",
               .names = "firmware",
               .subcommands = "check update",
               .options = "--json --yes",
               .operand = Operand::Folder},
    CommandRow{.usage = "app list|add|remove|watch",
               .summary = "applications that switch the mouse's profile",
               .names = "app",
               .subcommands = "list add remove watch",
               .options = "--json"},
    CommandRow{.usage = "sim ...",
               .summary = "drive the virtual mouse",
               .names = "sim",
               .subcommands = "press-profile unplug plug set-version set-tag status fault",
               .options = "--json"},
    CommandRow{.usage = "udev-rule",
               .summary = "the udev rule that lets a logged-in user use the mouse",
               .names = "udev-rule"},
    CommandRow{.usage = "completion bash",
               .summary = "the bash completion of these commands and options",
               .names = "completion",
               .subcommands = "bash"},
};

struct OptionRow {
    std::string_view name = {};
    std::string_view help = {};   // lines after the first are indented under it
    std::string_view values = {}; // the words its value may be, space-separated (empty: free)
    Operand operand = Operand::None;
    bool takesValue = true;
};

inline constexpr std::array kGlobalOptions = {
    OptionRow{.name = "--device",
              .help = "the mouse: auto (a real TIRA when one is present, else the virtual\n"
                      "one), hid, or sim with its state in STATE_FILE (default: the data\n"
                      "folder's virtual-tira.state); also taken from $TIRA_DEVICE",
              .values = "auto hid sim"},
    OptionRow{.name = "--clock",
              .help = "virtual makes the virtual mouse's protocol pauses instant",
              .values = "real virtual"},
    OptionRow{.name = "--trace",
              .help = "append every report the virtual mouse sees to FILE (JSON lines)",
              .operand = Operand::File},
    OptionRow{.name = "--data-dir",
#if defined(_WIN32)
              .help = "the data folder (profiles, macros); default %APPDATA%\\Ulvaro\\TIRA",
#else
              .help = "the data folder (profiles, macros); default $XDG_DATA_HOME/Ulvaro/TIRA",
#endif
              .operand = Operand::Folder},
    OptionRow{.name = "--json", .help = "print data as JSON", .takesValue = false},
};

// tiractl --help.
std::string Usage();

// A bash script that completes tiractl's commands, subcommands, options and their values.
std::string bashCompletion();

} // namespace tira::cli
