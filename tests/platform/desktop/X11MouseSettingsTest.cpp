#include "platform/desktop/X11MouseSettings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/DesktopMouseSettings.h"

// Xlib last: it defines None, True and the like as macros.
#include <X11/Xlib.h>

extern char** environ;

namespace tira {
namespace {

// An Xvfb of the test's own on a display it picks itself (-displayfd), ended with the
// test. display() is empty when Xvfb is not installed or did not come up.
class Xvfb {
public:
    Xvfb() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        // -noreset: the server would otherwise start over, refusing connections for a
        // moment, each time its last client leaves.
        char* argv[] = {const_cast<char*>("Xvfb"),
                        const_cast<char*>("-displayfd"),
                        const_cast<char*>("3"),
                        const_cast<char*>("-nolisten"),
                        const_cast<char*>("tcp"),
                        const_cast<char*>("-noreset"),
                        nullptr};
        const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            pid_ = -1;
            close(fds[0]);
            return;
        }
        // Xvfb writes the display number once it accepts connections. The bound only
        // keeps a broken server from hanging the test.
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        while (number.find('\n') == std::string::npos && poll(&ready, 1, 20000) == 1) {
            char buffer[16];
            const ssize_t got = read(fds[0], buffer, sizeof buffer);
            if (got <= 0) break;
            number.append(buffer, static_cast<std::size_t>(got));
        }
        close(fds[0]);
        // Through a stream: GCC 12 warns wrongly (-Wrestrict) about joining strings
        // here in optimised builds.
        if (const std::size_t end = number.find('\n'); end != std::string::npos) {
            std::ostringstream display;
            display << ':' << std::string_view(number).substr(0, end);
            display_ = display.str();
        }
    }
    ~Xvfb() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// What the server holds, read on a connection of the test's own.
platform::X11PointerAcceleration heldBy(const std::string& display) {
    Display* connection = XOpenDisplay(display.c_str());
    platform::X11PointerAcceleration held;
    if (connection == nullptr) return {-1, -1, -1};
    XGetPointerControl(connection, &held.numerator, &held.denominator, &held.threshold);
    XCloseDisplay(connection);
    return held;
}

class X11MouseSettingsTest : public testing::Test {
protected:
    void SetUp() override {
        if (xvfb_.display().empty()) GTEST_SKIP() << "Xvfb is not installed or did not start";
    }
    Xvfb xvfb_;
};

TEST_F(X11MouseSettingsTest, TheServerHoldsTheAccelerationForEachCurve) {
    std::string error;
    auto desktop = platform::X11MouseSettings::open(xvfb_.display(), error);
    ASSERT_NE(desktop, nullptr) << error;
    struct Row {
        platform::MouseAcceleration windows;
        platform::X11PointerAcceleration held;
    };
    const Row rows[] = {
        {{10, 0, 1}, {2, 1, 10}},
        {{6, 10, 1}, {2, 1, 6}},
        {{4, 8, 2}, {3, 1, 4}},
        // Off: factor 1, and the threshold stays what it was.
        {{0, 0, 0}, {1, 1, 4}},
        {{-3, 0, 1}, {2, 1, 0}},
        {{5, 9, 7}, {3, 1, 5}},
        {{6, 10, 0}, {1, 1, 5}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.windows.threshold1 << "/" << row.windows.threshold2 << "/"
                                        << row.windows.acceleration);
        EXPECT_TRUE(desktop->setMouseAcceleration(row.windows));
        EXPECT_EQ(heldBy(xvfb_.display()), row.held);
    }
    // X has none of the others.
    EXPECT_FALSE(desktop->setDoubleClickTime(600));
    EXPECT_FALSE(desktop->setMouseSpeed(10));
    EXPECT_FALSE(desktop->setWheelScrollLines(3));
}

TEST_F(X11MouseSettingsTest, AnX11SessionWithoutDesktopSettingsGetsThePointerControl) {
    const platform::DesktopMouseSettings desktop = platform::makeDesktopMouseSettings(
        {.currentDesktop = "KDE", .sessionType = "x11", .x11Display = xvfb_.display()},
        platform::DesktopProbes::real());
    ASSERT_EQ(desktop.backend, platform::MouseSettingsBackend::X11) << desktop.description;
    EXPECT_EQ(desktop.description, "x11: X11 pointer control on " + xvfb_.display() +
                                       " for mouse acceleration; X has no double-click time, mouse speed or wheel "
                                       "scroll lines setting (an X11 session of KDE without desktop pointer settings)");
    EXPECT_TRUE(desktop.settings->setMouseAcceleration({6, 10, 1}));
    EXPECT_EQ(heldBy(xvfb_.display()), (platform::X11PointerAcceleration{2, 1, 6}));
}

} // namespace
} // namespace tira
