// The low-level keyboard hook with keys sent by SendInput. A system that does not run
// low-level hooks for injected keys (Wine without a display, for one) is said, and the
// key part skipped; the slot's rules are checked everywhere.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/win32/Win32KeyboardHook.h"

namespace tira::platform {
namespace {

void sendKey(WORD virtualKey, bool release) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &input, sizeof input);
}

// The hook runs from this thread's message loop: pump it until `count` keys came or
// a second has passed.
void pumpUntil(const std::vector<HookedKey>& keys, std::size_t count) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (keys.size() < count && std::chrono::steady_clock::now() < end) {
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

TEST(Win32KeyboardHook, OneHolderAtATimeAndEachHookRemovedOnce) {
    Win32KeyboardHook capture;
    Win32KeyboardHook recorder;
    std::string reason;
    ASSERT_TRUE(capture.start([](const HookedKey&) {}, reason)) << reason;
    EXPECT_TRUE(capture.active());
    EXPECT_FALSE(capture.start([](const HookedKey&) {}, reason));
    EXPECT_FALSE(recorder.start([](const HookedKey&) {}, reason));
    EXPECT_NE(reason.find("holds the keyboard hook"), std::string::npos) << reason;
    EXPECT_FALSE(recorder.stop()); // not its hook: nothing to remove
    EXPECT_TRUE(capture.active());
    EXPECT_TRUE(capture.stop());
    EXPECT_FALSE(capture.stop()); // removed once only
    ASSERT_TRUE(recorder.start([](const HookedKey&) {}, reason)) << reason;
    EXPECT_TRUE(recorder.stop());
}

TEST(Win32KeyboardHook, KeysSentBySendInputArriveWithTheirReleaseFlag) {
    std::vector<HookedKey> keys;
    Win32KeyboardHook hook;
    std::string reason;
    ASSERT_TRUE(hook.start([&keys](const HookedKey& key) { keys.push_back(key); }, reason)) << reason;
    sendKey(VK_LSHIFT, false);
    sendKey(VK_LSHIFT, true);
    sendKey('A', false);
    sendKey('A', true);
    pumpUntil(keys, 4);
    hook.stop();
    if (keys.empty()) GTEST_SKIP() << "this system runs no low-level hook for keys sent by SendInput";
    EXPECT_EQ(keys, (std::vector<HookedKey>{{VK_LSHIFT, false}, {VK_LSHIFT, true}, {'A', false}, {'A', true}}));

    // Stopped, the hook hears nothing more.
    keys.clear();
    sendKey('B', false);
    sendKey('B', true);
    pumpUntil(keys, 1);
    EXPECT_TRUE(keys.empty());
}

} // namespace
} // namespace tira::platform
