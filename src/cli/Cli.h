#pragma once
// What every tiractl command shares: exit statuses, options, messages.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/TextCodec.h"
#include "session/SessionOptions.h"

namespace tira::cli {

enum ExitCode : int {
    kExitOk = 0,
    kExitFailed = 1,  // the operation failed (device, file, the virtual mouse's state, the output)
    kExitUsage = 2,   // the command line is wrong, and nothing else
    kExitRefused = 3, // the input was refused
};

// The options every program shares (--device, --clock, --trace, --data-dir), and
// tiractl's own.
struct GlobalOptions : session::SessionOptions {
    bool json = false;
};

// The arguments of one command, consumed front to back.
class Args {
public:
    explicit Args(std::vector<std::string> words) : words_(std::move(words)) {}

    bool empty() const { return words_.empty(); }
    std::size_t size() const { return words_.size(); }
    const std::string& operator[](std::size_t i) const { return words_[i]; }
    // Removes a flag wherever it stands; true when it was there.
    bool takeFlag(std::string_view flag);
    // Removes "--name VALUE"; nullopt when absent; sets `missingValue` when the value is.
    std::optional<std::string> takeOption(std::string_view name, bool& missingValue);
    // True when the command was asked for help.
    bool wantsHelp() const;
    const std::vector<std::string>& words() const { return words_; }
    std::vector<std::string>& words() { return words_; }

private:
    std::vector<std::string> words_;
};

// "tiractl: <text>" on standard error, its control characters escaped (Printable).
void fail(const std::string& text);

// Text from files made safe for the terminal (io::printable).
using io::printable;

// Parses a whole decimal number within [low, high].
std::optional<long> parseNumber(std::string_view text, long low, long high);

} // namespace tira::cli
