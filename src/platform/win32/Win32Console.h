#pragma once
// A console program's text on Windows in UTF-8, as it is on Linux: its arguments as the
// system holds them (UTF-16, whatever the code page) turned into UTF-8, and its output
// read as UTF-8 by the console and written byte for byte (no CR added before each line
// break), so a file it writes to is the same on both systems.

#include <string>
#include <vector>

namespace tira::platform {

// The program's arguments after its name, in UTF-8.
std::vector<std::string> utf8Arguments();
// The console shows UTF-8; standard output and error take bytes as they are.
void useUtf8Console();

} // namespace tira::platform
