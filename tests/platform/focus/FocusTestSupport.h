#pragma once
// What the focus watchers' tests share: starting the test's own window programs, and
// waiting for a watcher's report.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/FocusSource.h"

extern char** environ;

namespace tira::platform::test {

using Clock = std::chrono::steady_clock;

// Spawns `args`; its standard input and output are pipes when asked for.
inline pid_t spawn(std::vector<std::string> args, int* in = nullptr, int* out = nullptr) {
    int inPipe[2] = {-1, -1}, outPipe[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (in != nullptr && pipe2(inPipe, O_CLOEXEC) == 0) posix_spawn_file_actions_adddup2(&actions, inPipe[0], 0);
    if (out != nullptr && pipe2(outPipe, O_CLOEXEC) == 0) posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (in != nullptr) {
        close(inPipe[0]);
        *in = inPipe[1];
    }
    if (out != nullptr) {
        close(outPipe[1]);
        *out = outPipe[0];
    }
    return pid;
}

inline int runToEnd(const std::vector<std::string>& args) {
    const pid_t pid = spawn(args);
    int status = -1;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The first line a program writes (at most 10 s away); empty when none comes.
inline std::string firstLine(int out) {
    std::string line;
    pollfd ready{out, POLLIN, 0};
    char c = 0;
    while (line.find('\n') == std::string::npos && poll(&ready, 1, 10000) == 1 && read(out, &c, 1) == 1) line += c;
    return line;
}

struct Heard {
    Clock::time_point at;
    FocusedWindow window;
};

// Drives `source` until a report that `wanted` accepts is among `heard` after the first
// `from` (at most 5 s, as a display server delivers); its index, or -1.
inline int waitForReport(FocusSource& source, const std::vector<Heard>& heard,
                         const std::function<bool(const FocusedWindow&)>& wanted, std::size_t from) {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (true) {
        for (std::size_t i = from; i < heard.size(); ++i) {
            if (wanted(heard[i].window)) return static_cast<int>(i);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || !source.failure().empty()) return -1;
        pollfd ready{source.descriptor(), POLLIN, 0};
        poll(&ready, 1, static_cast<int>(left));
        source.processPending();
    }
}

} // namespace tira::platform::test
