/*
 * Turns the Windows command line into UTF-8 words, and sets the console and the standard streams
 * to pass UTF-8 bytes unchanged.
 */
#include "platform/win32/Win32Console.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>

#include "platform/win32/Win32Text.h"

namespace tira::platform {

std::vector<std::string> utf8Arguments() {
    std::vector<std::string> words;
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (arguments == nullptr) return words;
    // Starting at 1 skips the program's own name; the array from CommandLineToArgvW is freed with
    // LocalFree.
    for (int i = 1; i < count; ++i) words.push_back(utf8FromWide(arguments[i]));
    ::LocalFree(arguments);
    return words;
}

void useUtf8Console() {
    ::SetConsoleOutputCP(CP_UTF8);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

} // namespace tira::platform
