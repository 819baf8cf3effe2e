// A profile's pointer settings handed to Windows, read back from the system and from
// the user profile in the registry (where "saved" puts them).
#include <windows.h>

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "platform/win32/Win32MouseSettings.h"
#include "profiles/SystemSettingsApply.h"

namespace tira::platform {
namespace {

struct PointerState {
    UINT doubleClick = 0;
    int speed = 0;
    UINT wheel = 0;
    int mouse[3] = {};
};

PointerState read() {
    PointerState state;
    state.doubleClick = ::GetDoubleClickTime();
    ::SystemParametersInfoW(SPI_GETMOUSESPEED, 0, &state.speed, 0);
    ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &state.wheel, 0);
    ::SystemParametersInfoW(SPI_GETMOUSE, 0, state.mouse, 0);
    return state;
}

// A value of the user's saved mouse or desktop settings, as text; empty when missing.
std::wstring saved(const wchar_t* key, const wchar_t* name) {
    wchar_t value[64] = {};
    DWORD size = sizeof value;
    if (::RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS) return {};
    return value;
}

// Wine (8) takes a new mouse speed without keeping it: it reads back 0.
bool runningUnderWine() {
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Every test leaves the system's settings as it found them.
class Win32MouseSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { before_ = read(); }
    void TearDown() override {
        ::SystemParametersInfoW(SPI_SETDOUBLECLICKTIME, before_.doubleClick, nullptr, SPIF_UPDATEINIFILE);
        ::SystemParametersInfoW(SPI_SETMOUSESPEED, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(before_.speed)),
                                SPIF_UPDATEINIFILE);
        ::SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, before_.wheel, nullptr, SPIF_UPDATEINIFILE);
        ::SystemParametersInfoW(SPI_SETMOUSE, 0, before_.mouse, SPIF_UPDATEINIFILE);
    }

    PointerState before_;
    Win32MouseSettings settings;
};

TEST_F(Win32MouseSettingsTest, AppliedProfileIsWhatWindowsThenHoldsAndSaves) {
    profiles::Profile profile;
    profile.doubleClickSetting = 1000;
    profile.pointerSpeed = 10;
    profile.scrollLines = 7;
    profile.accelerationEnabled = 1;
    profile.accelerationLevel = 3;
    ASSERT_TRUE(profiles::applySystemMouseSettings(&profile, settings));
    const PointerState now = read();
    EXPECT_EQ(now.doubleClick, 600u); // 1600 - 1000
    if (runningUnderWine() && now.speed == 0) {
        std::cout << "note: Wine does not keep the mouse speed; not checked\n";
    } else {
        EXPECT_EQ(now.speed, 20); // twice the profile's speed
    }
    EXPECT_EQ(now.wheel, 7u);
    const MouseAcceleration expected = profiles::accelerationForLevel(3);
    EXPECT_EQ((MouseAcceleration{now.mouse[0], now.mouse[1], now.mouse[2]}), expected);
    // Saved to the user profile, so they outlive the session.
    EXPECT_EQ(saved(L"Control Panel\\Mouse", L"DoubleClickSpeed"), L"600");
    EXPECT_EQ(saved(L"Control Panel\\Desktop", L"WheelScrollLines"), L"7");

    // Acceleration off hands Windows three zeros.
    profile.accelerationEnabled = 0;
    ASSERT_TRUE(profiles::applySystemMouseSettings(&profile, settings));
    const PointerState off = read();
    EXPECT_EQ((MouseAcceleration{off.mouse[0], off.mouse[1], off.mouse[2]}), MouseAcceleration{});
}

TEST_F(Win32MouseSettingsTest, WheelScrollsAPageOrIsLeftAlone) {
    profiles::Profile profile;
    profile.scrollByLines = 0;
    profile.scrollByPage = 1;
    ASSERT_TRUE(profiles::applySystemMouseSettings(&profile, settings));
    EXPECT_EQ(read().wheel, static_cast<UINT>(WHEEL_PAGESCROLL));

    ASSERT_TRUE(settings.setWheelScrollLines(4));
    profile.scrollByPage = 0; // neither: the wheel setting is not touched
    ASSERT_TRUE(profiles::applySystemMouseSettings(&profile, settings));
    EXPECT_EQ(read().wheel, 4u);
}

TEST_F(Win32MouseSettingsTest, ValuesWindowsDoesNotTakeAreRefusedBeforeTheCall) {
    EXPECT_FALSE(settings.setMouseSpeed(0));
    EXPECT_FALSE(settings.setMouseSpeed(21));
    EXPECT_FALSE(settings.setWheelScrollLines(-2));
    EXPECT_FALSE(settings.setDoubleClickTime(-1));
    EXPECT_EQ(read().speed, before_.speed);
}

} // namespace
} // namespace tira::platform
