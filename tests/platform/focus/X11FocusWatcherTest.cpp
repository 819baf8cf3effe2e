// The X11 focus watcher against a real X server (Xvfb, started by
// x11_focus_watcher_test.sh): real windows with the classes of ordinary, Steam and Wine
// programs activated with xdotool through a real window manager (openbox), and, before
// the window manager runs, the root window's property set by the test for what window
// managers rarely do.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>

#include "focus/AppIdentity.h"
#include "platform/focus/FocusSources.h"
#include "platform/focus/X11FocusWatcher.h"
#include "FocusTestSupport.h"

#include <xcb/xcb.h>


namespace tira::platform {
namespace {

using test::Clock;
using test::Heard;
using test::runToEnd;
using test::spawn;

// A focus_test_window process and the ids of its windows (the top-level first).
class TestWindow {
public:
    explicit TestWindow(std::vector<std::string> options) {
        options.insert(options.begin(), FOCUS_TEST_WINDOW);
        int out = -1;
        pid_ = spawn(options, &in_, &out);
        const std::string line = test::firstLine(out);
        close(out);
        std::istringstream words(line);
        for (std::string id; words >> id;) ids.push_back(static_cast<std::uint32_t>(std::stoul(id, nullptr, 16)));
    }
    ~TestWindow() {
        close(in_);
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    std::uint32_t id() const { return ids.empty() ? 0 : ids.front(); }
    pid_t pid() const { return pid_; }
    std::vector<std::uint32_t> ids;

private:
    pid_t pid_ = -1;
    int in_ = -1;
};

class X11Focus : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display (run through x11_focus_watcher_test.sh)";
        std::string error;
        watcher = X11FocusWatcher::open("", error);
        ASSERT_NE(watcher, nullptr) << error;
        watcher->setListener([this](const FocusedWindow& window) { heard.push_back({Clock::now(), window}); });
        watcher->processPending();
        x = xcb_connect(nullptr, nullptr);
        ASSERT_EQ(xcb_connection_has_error(x), 0);
        root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
        activeAtom = atom("_NET_ACTIVE_WINDOW");
    }
    void TearDown() override {
        if (x != nullptr) xcb_disconnect(x);
    }

    xcb_atom_t atom(const char* name) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : XCB_NONE;
        std::free(reply);
        return found;
    }

    // Waits (at most 5 s, as the X server delivers) for a report that `wanted` accepts,
    // after the first `from`; its index, or -1.
    int waitFor(const std::function<bool(const FocusedWindow&)>& wanted, std::size_t from) {
        return test::waitForReport(*watcher, heard, wanted, from);
    }
    int waitForWindow(std::uint32_t window, std::size_t from) {
        return waitFor([window](const FocusedWindow& w) { return w.window == window; }, from);
    }

    // Waits (at most 5 s) until the window manager manages `window` (WM_STATE is its
    // sign): activating one it does not know yet does nothing. Openbox now and then
    // passes over the request to map a window that comes just as it starts; after a
    // second the request is made again.
    bool waitUntilManaged(std::uint32_t window) {
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(x, window, XCB_CW_EVENT_MASK, &mask);
        const xcb_atom_t wmState = atom("WM_STATE");
        const auto asked = Clock::now();
        const auto deadline = asked + std::chrono::seconds(5);
        bool askedAgain = false;
        while (Clock::now() < deadline) {
            if (!askedAgain && Clock::now() - asked > std::chrono::seconds(1)) {
                xcb_map_window(x, window);
                xcb_flush(x);
                askedAgain = true;
            }
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                x, xcb_get_property(x, 0, window, wmState, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
            const bool managed = reply != nullptr && reply->type != XCB_NONE;
            std::free(reply);
            if (managed) return true;
            pollfd ready{xcb_get_file_descriptor(x), POLLIN, 0};
            poll(&ready, 1, 100);
            while (xcb_generic_event_t* event = xcb_poll_for_event(x)) std::free(event);
        }
        return false;
    }

    // What a window manager that is not well-behaved would do: name `window` itself.
    void setActive(std::uint32_t window) {
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, root, activeAtom, XCB_ATOM_WINDOW, 32, 1, &window);
        xcb_flush(x);
    }

    std::unique_ptr<X11FocusWatcher> watcher;
    std::vector<Heard> heard;
    xcb_connection_t* x = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_atom_t activeAtom = XCB_NONE;
};

// Real windows activated as a user would, through the window manager.
class WithWindowManager : public X11Focus {};
class WithoutWindowManager : public X11Focus {
protected:
    // The server goes on to the tests with a window manager: the property goes as it came.
    void TearDown() override {
        if (x != nullptr) {
            xcb_delete_property(x, root, activeAtom);
            xcb_flush(x);
        }
        X11Focus::TearDown();
    }
};

TEST_F(WithWindowManager, ReportsEachWindowActivatedWithItsClassProgramAndGame) {
    struct Case {
        std::vector<std::string> options;
        const char* instance;
        const char* windowClass;
        std::uint32_t steamGame;
        const char* id; // what a rule for it takes (no desktop entries here)
    };
    const std::vector<Case> cases = {
        {{"--class", "gedit", "Gedit"}, "gedit", "Gedit", 0, "Gedit"},
        {{"--class", "game.exe", "steam_app_570"}, "game.exe", "steam_app_570", 0, "steam_app_570"},    // Proton
        {{"--class", "notepad.exe", "notepad.exe"}, "notepad.exe", "notepad.exe", 0, "notepad.exe"},    // Wine
        {{"--class", "dota2", "dota2", "--steam-game", "570"}, "dota2", "dota2", 570, "steam_app_570"}, // native
    };
    const std::size_t sinceWindows = heard.size();
    std::vector<std::unique_ptr<TestWindow>> windows;
    for (const Case& c : cases) {
        windows.push_back(std::make_unique<TestWindow>(c.options));
        ASSERT_NE(windows.back()->id(), 0u);
        ASSERT_TRUE(waitUntilManaged(windows.back()->id()));
    }
    // Each in turn, twice round. In the first the window may have been in front already
    // (the window manager focuses new windows as they come); in the second each
    // activation is a change, and must be reported.
    std::vector<double> afterExitMs, afterStartMs;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            const TestWindow& window = *windows[i];
            const std::size_t before = heard.size();
            const auto started = Clock::now();
            ASSERT_EQ(runToEnd({"xdotool", "windowactivate", std::to_string(window.id())}), 0);
            const auto activated = Clock::now();
            const int at = waitForWindow(window.id(), round == 0 ? sinceWindows : before);
            ASSERT_GE(at, 0) << "no report for " << c.id;
            const FocusedWindow& got = heard[static_cast<std::size_t>(at)].window;
            EXPECT_EQ(got.instance, c.instance);
            EXPECT_EQ(got.windowClass, c.windowClass);
            EXPECT_EQ(got.steamAppId, c.steamGame);
            EXPECT_EQ(got.pid, static_cast<std::uint32_t>(window.pid()));
            EXPECT_EQ(got.executable, "focus_test_window");
            EXPECT_EQ(focus::identify(got, {}).id()->text(), c.id);
            if (round == 1) {
                const auto reported = heard[static_cast<std::size_t>(at)].at;
                afterExitMs.push_back(std::chrono::duration<double, std::milli>(reported - activated).count());
                afterStartMs.push_back(std::chrono::duration<double, std::milli>(reported - started).count());
            }
        }
    }
    const auto worst = [](const std::vector<double>& ms) { return *std::max_element(ms.begin(), ms.end()); };
    std::printf("the report came at worst %.1f ms after xdotool windowactivate ended, %.1f ms after it started "
                "(%zu activations)\n",
                worst(afterExitMs), worst(afterStartMs), afterExitMs.size());
    // Nothing more comes while nothing changes.
    const std::size_t settled = heard.size();
    watcher->processPending();
    EXPECT_EQ(heard.size(), settled);
}

// A window manager's frame in front: its client is reported.
TEST_F(WithWindowManager, AFrameWithoutAClassNamesItsClient) {
    const TestWindow framed({"--frame", "--class", "framed", "Framed"});
    ASSERT_EQ(framed.ids.size(), 2u);
    ASSERT_TRUE(waitUntilManaged(framed.id()));
    const std::size_t before = heard.size();
    ASSERT_EQ(runToEnd({"xdotool", "windowactivate", std::to_string(framed.id())}), 0);
    const int at = waitForWindow(framed.ids[1], before);
    ASSERT_GE(at, 0);
    EXPECT_EQ(heard[static_cast<std::size_t>(at)].window.windowClass, "Framed");
}

// What window managers rarely do, done to the root window by the test itself with no
// window manager running: the property set late (there is none at first), pointing at
// none, at a window that is gone, at a frame or a focus proxy without a class, at a
// window that sets its class only once it is in front.
TEST_F(WithoutWindowManager, TheRootPropertyAsItComes) {
    EXPECT_TRUE(heard.empty()) << "no window manager has named a window yet";
    const TestWindow plain({"--class", "plain", "Plain"});
    std::size_t before = heard.size();
    setActive(plain.id());
    ASSERT_GE(waitForWindow(plain.id(), before), 0);

    before = heard.size();
    setActive(XCB_NONE);
    ASSERT_GE(waitFor([](const FocusedWindow& w) { return w.none(); }, before), 0);

    // A window that no longer exists: reported without names, and the watcher goes on.
    before = heard.size();
    setActive(0x7fffff1);
    const int gone = waitForWindow(0x7fffff1, before);
    ASSERT_GE(gone, 0);
    EXPECT_TRUE(focus::identify(heard[static_cast<std::size_t>(gone)].window, {}).unnamed());
    EXPECT_EQ(watcher->failure(), "");

    const TestWindow framed({"--frame", "--class", "framed", "Framed"});
    const TestWindow withProxy({"--proxy", "--class", "proxied", "Proxied"});
    ASSERT_EQ(framed.ids.size(), 2u);
    ASSERT_EQ(withProxy.ids.size(), 2u);
    before = heard.size();
    setActive(framed.id());
    int at = waitForWindow(framed.ids[1], before);
    ASSERT_GE(at, 0) << "the frame's client was not found";
    EXPECT_EQ(heard[static_cast<std::size_t>(at)].window.windowClass, "Framed");
    before = heard.size();
    setActive(withProxy.ids[1]);
    at = waitForWindow(withProxy.id(), before);
    ASSERT_GE(at, 0) << "the proxy's application was not found";
    EXPECT_EQ(heard[static_cast<std::size_t>(at)].window.windowClass, "Proxied");

    const TestWindow late({});
    before = heard.size();
    setActive(late.id());
    const int first = waitForWindow(late.id(), before);
    ASSERT_GE(first, 0);
    EXPECT_EQ(heard[static_cast<std::size_t>(first)].window.windowClass, "");
    EXPECT_EQ(heard[static_cast<std::size_t>(first)].window.executable, "focus_test_window");
    ASSERT_EQ(runToEnd({"xdotool", "set_window", "--classname", "late", "--class", "Late", std::to_string(late.id())}),
              0);
    const int named = waitFor([](const FocusedWindow& w) { return w.windowClass == "Late"; }, before);
    ASSERT_GE(named, 0) << "a class set after the window came to the front was not reported";
    EXPECT_EQ(heard[static_cast<std::size_t>(named)].window.window, late.id());

    // Other properties of the root window, and the same window named again, change nothing.
    before = heard.size();
    const std::uint32_t value = 7;
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, root, atom("TIRA_TEST_OTHER"), XCB_ATOM_CARDINAL, 32, 1, &value);
    setActive(late.id());
    // A round trip: the server has handled both changes and sent their events.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));
    pollfd ready{watcher->descriptor(), POLLIN, 0};
    EXPECT_EQ(poll(&ready, 1, 2000), 1) << "the changes were not heard at all";
    watcher->processPending();
    EXPECT_EQ(heard.size(), before);
}

TEST(FocusSources, ChoosesBySession) {
    std::string error;
    EXPECT_EQ(openFocusSource({"", "", "x11"}, error), nullptr);
    EXPECT_THAT(error, ::testing::HasSubstr("DISPLAY is not set"));
    EXPECT_EQ(openFocusSource({":98765", "", "x11"}, error), nullptr);
    EXPECT_THAT(error, ::testing::HasSubstr("cannot open the X display :98765"));
}

} // namespace
} // namespace tira::platform
