// The wlroots focus watcher: what it makes of a toplevel list's states (a table, no
// compositor); at the protocol level against a compositor of the test's own that sends
// what real ones rarely do; and against a real compositor (a headless Sway started by
// wayland_focus_watcher_test.sh) with real Wayland windows of the test's own
// (wayland_test_window) focused with swaymsg.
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
#include <filesystem>
#include <functional>

#include "platform/focus/FocusSources.h"
#include "platform/focus/ToplevelTracker.h"
#include "platform/focus/WlrootsFocusWatcher.h"
#include "FakeWlrCompositor.h"
#include "FocusTestSupport.h"


namespace tira::platform {
namespace {

using test::Clock;
using test::Heard;
using test::runToEnd;
using test::spawn;

// What the compositor sends, as steps; each row ends with the window expected in front
// (0: none), by the order in which the toplevels came (1, 2, ...).
struct Step {
    // Kind picks which ToplevelTracker call FindsTheWindowInFront makes for the step. Fields a
    // kind does not use keep their defaults, so an Add step carries no id: the tracker hands the
    // id out itself.
    enum Kind { Add, AppId, State, Done, Closed } kind;
    ToplevelTracker::Id id = 0;
    std::string appId = {};
    bool activated = false;
    bool minimized = false;
};
// One table row. The lambda at the end of INSTANTIATE_TEST_SUITE_P turns `name` into the gtest
// case name, so each name must be unique and a valid identifier. `front` and `appId` are what
// tracker.front() must give after all the steps have run.
struct TrackerCase {
    const char* name;
    std::vector<Step> steps;
    ToplevelTracker::Id front;
    std::string appId;
};

class ToplevelTrackerTable : public ::testing::TestWithParam<TrackerCase> {};

// Replays the row's steps in order on a fresh tracker and asks front() only once, at the end, so
// only the final state is checked, never what was in front between steps.
TEST_P(ToplevelTrackerTable, FindsTheWindowInFront) {
    ToplevelTracker tracker;
    for (const Step& step : GetParam().steps) {
        switch (step.kind) {
        case Step::Add: tracker.add(); break;
        case Step::AppId: tracker.setAppId(step.id, step.appId); break;
        case Step::State: tracker.setState(step.id, step.activated, step.minimized); break;
        case Step::Done: tracker.done(step.id); break;
        case Step::Closed: tracker.closed(step.id); break;
        }
    }
    // front.window is compared with the row's expected number. This relies on the tracker
    // numbering toplevels 1, 2, ... in the order they were added, so that 0 can mean that no
    // window is in front.
    const FocusedWindow front = tracker.front();
    EXPECT_EQ(front.window, GetParam().front);
    EXPECT_EQ(front.appId, GetParam().appId);
}

using S = Step;
// The helpers fill Step in member order: kind, id, appId, activated, minimized. For example,
// minimised(2, true) gives a State step for toplevel 2 with both flags set, and inactive(1) gives
// a State step for toplevel 1 with both flags cleared.
const S add{S::Add};
S appId(ToplevelTracker::Id id, std::string text) { return {S::AppId, id, std::move(text)}; }
S active(ToplevelTracker::Id id) { return {S::State, id, {}, true, false}; }
S inactive(ToplevelTracker::Id id) { return {S::State, id, {}, false, false}; }
S minimised(ToplevelTracker::Id id, bool activated) { return {S::State, id, {}, activated, true}; }
S done(ToplevelTracker::Id id) { return {S::Done, id}; }
S closed(ToplevelTracker::Id id) { return {S::Closed, id}; }

INSTANTIATE_TEST_SUITE_P(
    States, ToplevelTrackerTable,
    ::testing::Values(
        TrackerCase{"NothingOpen", {}, 0, ""},
        TrackerCase{"OneActivated", {add, appId(1, "foot"), active(1), done(1)}, 1, "foot"},
        TrackerCase{"ChangesWaitForDone", {add, appId(1, "foot"), active(1)}, 0, ""},
        TrackerCase{"ActivatedBeforeItsAppId", {add, active(1), done(1)}, 1, ""},
        TrackerCase{"AppIdAfterActivation", {add, active(1), done(1), appId(1, "late"), done(1)}, 1, "late"},
        TrackerCase{"FocusMovesOn",
                    {add, add, appId(1, "a"), active(1), done(1), appId(2, "b"), done(2), inactive(1), done(1),
                     active(2), done(2)},
                    2,
                    "b"},
        // A newer activation wins while the old one has not yet said it lost the focus.
        TrackerCase{"TheLastActivatedWins",
                    {add, add, appId(1, "a"), active(1), done(1), appId(2, "b"), active(2), done(2)},
                    2,
                    "b"},
        TrackerCase{"AMinimisedWindowThatStaysActivatedIsNotInFront",
                    {add, appId(1, "a"), active(1), done(1), minimised(1, true), done(1)},
                    0,
                    ""},
        TrackerCase{"BehindAMinimisedOneTheOtherActivatedWindow",
                    {add, add, appId(1, "a"), active(1), done(1), appId(2, "b"), active(2), done(2),
                     minimised(2, true), done(2)},
                    1,
                    "a"},
        TrackerCase{"RestoredFromMinimised",
                    {add, appId(1, "a"), active(1), done(1), minimised(1, true), done(1), active(1), done(1)},
                    1,
                    "a"},
        TrackerCase{"ClosedInFront", {add, appId(1, "a"), active(1), done(1), closed(1)}, 0, ""},
        TrackerCase{"ClosedInFrontLeavesTheOther",
                    {add, add, appId(1, "a"), active(1), done(1), appId(2, "b"), active(2), done(2), closed(2)},
                    1,
                    "a"},
        // Events for a toplevel already gone (a late event in flight) change nothing.
        TrackerCase{"EventsAfterClosed", {add, closed(1), appId(1, "x"), active(1), done(1)}, 0, ""}),
    [](const ::testing::TestParamInfo<TrackerCase>& row) { return std::string(row.param.name); });

// The first add returns some id; once it is closed, the next add must return a different one.
// size() is then 1, so the closed toplevel is dropped, not kept beside the new one.
TEST(ToplevelTracker, IdsAreNotReused) {
    ToplevelTracker tracker;
    const auto first = tracker.add();
    tracker.closed(first);
    EXPECT_NE(tracker.add(), first);
    EXPECT_EQ(tracker.size(), 1u);
}

// The second field of the brace list is the Wayland display, as the error texts show. The same
// `error` string is passed to both calls, so the second call must overwrite the first call's text
// for its HasSubstr check to mean anything.
TEST(WaylandFocusSources, ChoosesTheWaylandDisplayOfAWaylandSession) {
    std::string error;
    EXPECT_EQ(openFocusSource({":0", "", "wayland"}, error), nullptr);
    EXPECT_THAT(error, ::testing::HasSubstr("WAYLAND_DISPLAY is not set"));
    // An X display beside it is not taken instead.
    EXPECT_EQ(openFocusSource({":0", "tira-test-no-such-display", "wayland"}, error), nullptr);
    EXPECT_THAT(error, ::testing::HasSubstr("cannot connect to the Wayland display tira-test-no-such-display"));
}

// ---- At the protocol level ------------------------------------------------------------

class WithFakeCompositor : public ::testing::Test {
protected:
    // Each test gets a fresh folder as XDG_RUNTIME_DIR, where FakeWlrCompositor makes its
    // auto-named socket. setenv changes it for the whole process, so the watcher's connection in
    // start() looks in the same folder.
    void SetUp() override {
        char folder[] = "/tmp/tira-wayland-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        runtime_ = folder;
        setenv("XDG_RUNTIME_DIR", folder, 1);
    }
    // The watcher is reset before the compositor, so its connection goes away before the
    // compositor tears down its clients. The socket folder is removed last; the error_code
    // overload keeps removal from throwing.
    void TearDown() override {
        watcher.reset();
        compositor.reset();
        std::error_code ignored;
        std::filesystem::remove_all(runtime_, ignored);
    }
    // Resets in the same order as TearDown, so one test can call start() more than once. Without
    // the list no watcher is opened, because opening would fail, as
    // ACompositorWithoutTheListTellsNothing checks. The one processPending reads whatever has
    // already arrived before the test sends anything.
    void start(bool offerList = true) {
        watcher.reset();
        compositor.reset();
        compositor = std::make_unique<test::FakeWlrCompositor>(offerList);
        ASSERT_FALSE(compositor->socket().empty());
        if (!offerList) return;
        std::string error;
        watcher = WlrootsFocusWatcher::open(compositor->socket(), error);
        ASSERT_NE(watcher, nullptr) << error;
        watcher->setListener([this](const FocusedWindow& window) { heard.push_back({Clock::now(), window}); });
        watcher->processPending();
    }
    // Only reports heard after this call can match, so an older report that happens to satisfy
    // `wanted` is not taken for the new one.
    int waitFor(const std::function<bool(const FocusedWindow&)>& wanted) {
        return test::waitForReport(*watcher, heard, wanted, heard.size());
    }
    // Drives the watcher until `condition` holds (at most 5 s); whether it does.
    bool until(const std::function<bool()>& condition) {
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (Clock::now() > deadline) return false;
            pollfd ready{watcher->descriptor(), POLLIN, 0};
            poll(&ready, 1, 10);
            watcher->processPending();
        }
        return true;
    }

    // The protocol's state values, given to FakeWlrCompositor::state as the entries of the
    // toplevel's state array.
    static constexpr std::uint32_t kMinimised = ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED;
    static constexpr std::uint32_t kActivated = ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED;
    std::string runtime_;
    std::unique_ptr<test::FakeWlrCompositor> compositor;
    std::unique_ptr<WlrootsFocusWatcher> watcher;
    std::vector<Heard> heard;
};

// With start(false) no watcher exists; openFocusSource is expected to fail with exactly
// kNoWaylandFocusText, not just any error.
TEST_F(WithFakeCompositor, ACompositorWithoutTheListTellsNothing) {
    start(false);
    std::string error;
    EXPECT_EQ(openFocusSource({"", compositor->socket(), "wayland"}, error), nullptr);
    EXPECT_EQ(error, kNoWaylandFocusText);
}

// The first report must carry an empty app id. After the late app id and a second done, a new
// report must name the same window, so the tracker keeps a toplevel's identity when its app id
// arrives.
TEST_F(WithFakeCompositor, AnAppIdThatComesAfterTheActivation) {
    start();
    const int window = compositor->add();
    compositor->state(window, {kActivated});
    compositor->done(window);
    const int unnamed = waitFor([](const FocusedWindow& w) { return !w.none(); });
    ASSERT_GE(unnamed, 0);
    EXPECT_EQ(heard[static_cast<std::size_t>(unnamed)].window.appId, "");
    compositor->appId(window, "org.example.Late");
    compositor->done(window);
    const int named = waitFor([](const FocusedWindow& w) { return w.appId == "org.example.Late"; });
    ASSERT_GE(named, 0);
    EXPECT_EQ(heard[static_cast<std::size_t>(named)].window.window, heard[static_cast<std::size_t>(unnamed)].window.window);
}

// A compositor that leaves a window "activated" when it is minimised: it is no longer in
// front; and the window behind it that the compositor activates is.
TEST_F(WithFakeCompositor, AMinimisedWindowThatStaysActivated) {
    // For a moment both windows are activated; first is then deactivated, leaving second in front.
    // Minimising second while it stays activated must leave nothing in front, and only activating
    // first brings it forward.
    start();
    const int first = compositor->add();
    compositor->appId(first, "first");
    compositor->state(first, {kActivated});
    compositor->done(first);
    const int second = compositor->add();
    compositor->appId(second, "second");
    compositor->state(second, {kActivated});
    compositor->done(second);
    compositor->state(first, {});
    compositor->done(first);
    ASSERT_GE(waitFor([](const FocusedWindow& w) { return w.appId == "second"; }), 0);
    compositor->state(second, {kActivated, kMinimised});
    compositor->done(second);
    ASSERT_GE(waitFor([](const FocusedWindow& w) { return w.none(); }), 0);
    compositor->state(first, {kActivated});
    compositor->done(first);
    ASSERT_GE(waitFor([](const FocusedWindow& w) { return w.appId == "first"; }), 0);
}

// A closed window leaves the front, and the watcher gives its handle back.
TEST_F(WithFakeCompositor, AClosedWindowIsDestroyed) {
    start();
    const int window = compositor->add();
    compositor->appId(window, "goes");
    compositor->state(window, {kActivated});
    compositor->done(window);
    ASSERT_GE(waitFor([](const FocusedWindow& w) { return w.appId == "goes"; }), 0);
    compositor->closed(window);
    ASSERT_GE(waitFor([](const FocusedWindow& w) { return w.none(); }), 0);
    // The watcher's destroy request reaches the compositor's thread asynchronously, so the count
    // is awaited with until() rather than checked at once.
    EXPECT_TRUE(until([&] { return compositor->destroyedByClients() == 1; }));
    EXPECT_EQ(watcher->failure(), "");
}

// Two ways to fail. finished() must give this exact text. A second start() replaces both
// compositor and watcher; destroying only the compositor then leaves the watcher's connection
// dead, and HasSubstr lets that failure carry more detail.
TEST_F(WithFakeCompositor, TheListTakenBackOrTheCompositorGone) {
    start();
    compositor->finished();
    ASSERT_TRUE(until([&] { return !watcher->failure().empty(); }));
    EXPECT_EQ(watcher->failure(), "the Wayland compositor no longer lists its windows");
    // Nothing more is read once it has failed.
    const std::size_t before = heard.size();
    watcher->processPending();
    EXPECT_EQ(heard.size(), before);

    start();
    compositor.reset();
    ASSERT_TRUE(until([&] { return !watcher->failure().empty(); }));
    EXPECT_THAT(watcher->failure(), ::testing::HasSubstr("the connection to the Wayland compositor was lost"));
}

// ---- Against a real compositor -------------------------------------------------------

// A wayland_test_window process, there once it says the compositor shows it.
class TestWindow {
public:
    // The window program's path goes first as argv[0]. The window counts as mapped only if its
    // first line, awaited at most 10 s, is exactly "mapped\n"; a failed spawn or silence leaves
    // mapped_ false.
    explicit TestWindow(std::vector<std::string> options) {
        options.insert(options.begin(), WAYLAND_TEST_WINDOW);
        int out = -1;
        pid_ = spawn(options, nullptr, &out);
        mapped_ = test::firstLine(out) == "mapped\n";
        ::close(out);
    }
    ~TestWindow() { close(); }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    bool mapped() const { return mapped_; }
    // Setting pid_ to -1 after reaping makes close() idempotent, so the destructor does nothing
    // after an explicit close, and nothing if spawn failed.
    void close() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool mapped_ = false;
};

class WithSway : public ::testing::Test {
protected:
    // Skips unless the script's environment is present. The watcher is opened with an empty name
    // here, unlike the fake compositor tests, which pass its socket.
    void SetUp() override {
        if (std::getenv("WAYLAND_DISPLAY") == nullptr || std::getenv("SWAYSOCK") == nullptr) {
            GTEST_SKIP() << "no Sway (run through wayland_focus_watcher_test.sh)";
        }
        std::string error;
        watcher = WlrootsFocusWatcher::open("", error);
        ASSERT_NE(watcher, nullptr) << error;
        watcher->setListener([this](const FocusedWindow& window) { heard.push_back({Clock::now(), window}); });
        watcher->processPending();
    }

    // Waits (at most 5 s) for a report that `wanted` accepts, after the first `from`; its
    // index, or -1.
    int waitFor(const std::function<bool(const FocusedWindow&)>& wanted, std::size_t from) {
        return test::waitForReport(*watcher, heard, wanted, from);
    }
    // `!w.none()` keeps a report of no window from matching an empty `appId`.
    int waitForApp(const std::string& appId, std::size_t from) {
        return waitFor([&](const FocusedWindow& w) { return !w.none() && w.appId == appId; }, from);
    }
    const FocusedWindow& at(int index) const { return heard.at(static_cast<std::size_t>(index)).window; }

    // Runs e.g. `swaymsg -q [app_id="org.example.One"] focus` and returns its exit status, or -1
    // when it could not be spawned or did not exit normally.
    static int focus(const std::string& criteria) { return runToEnd({"swaymsg", "-q", criteria + " focus"}); }

    std::unique_ptr<WlrootsFocusWatcher> watcher;
    std::vector<Heard> heard;
};

// The second round must report the same window number that the first round recorded for each app.
// windowClass and pid stay empty and 0 in every report from the watcher.
TEST_F(WithSway, ReportsEachWindowFocusedWithItsAppId) {
    const std::vector<std::string> apps = {"org.example.One", "org.example.Two"};
    std::vector<std::unique_ptr<TestWindow>> windows;
    for (const std::string& app : apps) {
        windows.push_back(std::make_unique<TestWindow>(std::vector<std::string>{"--title", app, "--app-id", app}));
        ASSERT_TRUE(windows.back()->mapped()) << app << " was not shown";
    }
    // Sway focuses each new window; the second is in front now.
    ASSERT_GE(waitForApp(apps[1], 0), 0);
    std::vector<std::uint64_t> ids(apps.size(), 0);
    // Each latency runs from the moment swaymsg has exited to the moment the listener stored the
    // matching report. heard only grows inside waitForApp, which runs afterwards, so no value is
    // negative.
    std::vector<double> latencyMs;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < apps.size(); ++i) {
            const std::size_t before = heard.size();
            ASSERT_EQ(focus("[app_id=\"" + apps[i] + "\"]"), 0);
            const auto focused = Clock::now();
            const int got = waitForApp(apps[i], before);
            ASSERT_GE(got, 0) << "no report for " << apps[i] << " in round " << round;
            latencyMs.push_back(
                std::chrono::duration<double, std::milli>(heard[static_cast<std::size_t>(got)].at - focused).count());
            // Round 0 records each window's number, so in that round the EXPECT_EQ below compares
            // the number with itself; it has meaning only in round 1.
            if (round == 0) ids[i] = at(got).window;
            EXPECT_EQ(at(got).window, ids[i]) << "the same window keeps its handle";
            EXPECT_EQ(at(got).windowClass, "");
            EXPECT_EQ(at(got).pid, 0u);
        }
    }
    // Two windows must not share one number.
    EXPECT_NE(ids[0], ids[1]);
    std::printf("the report came at worst %.1f ms after swaymsg ended (%zu focus changes)\n",
                *std::max_element(latencyMs.begin(), latencyMs.end()), latencyMs.size());
    // Nothing more comes while nothing changes.
    const std::size_t settled = heard.size();
    // A 200 ms quiet spell: any report arriving then would be a spurious repeat and fail the check
    // below.
    pollfd ready{watcher->descriptor(), POLLIN, 0};
    poll(&ready, 1, 200);
    watcher->processPending();
    EXPECT_EQ(heard.size(), settled);
    EXPECT_EQ(watcher->failure(), "");
}

// The window in front closes: the compositor focuses the other one, and when none is
// left no window is in front.
TEST_F(WithSway, AClosedWindowLeavesTheFront) {
    // Sway focuses the newest window, so `goes` opens in front. The search for `stays` starts at
    // that report, so an earlier report of `stays` from when it opened does not count.
    TestWindow stays({"--title", "stays", "--app-id", "org.example.Stays"});
    ASSERT_TRUE(stays.mapped());
    TestWindow goes({"--title", "goes", "--app-id", "org.example.Goes"});
    ASSERT_TRUE(goes.mapped());
    const int front = waitForApp("org.example.Goes", 0);
    ASSERT_GE(front, 0);
    goes.close();
    ASSERT_GE(waitForApp("org.example.Stays", static_cast<std::size_t>(front)), 0);
    // Marks where to search for the no-window report, so an earlier report of no window cannot
    // satisfy it.
    const std::size_t before = heard.size();
    stays.close();
    ASSERT_GE(waitFor([](const FocusedWindow& w) { return w.none(); }, before), 0);
    EXPECT_EQ(watcher->failure(), "");
}

} // namespace
} // namespace tira::platform
