#include "platform/desktop/DesktopMouseSettings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "platform/desktop/GSettingsMouseSettings.h"
#include "platform/desktop/NoMouseSettings.h"

namespace tira {
namespace {

// The machine as a row of the table sees it.
struct Machine {
    std::set<std::string, std::less<>> schemas;
    std::set<std::string, std::less<>> displays;

    DesktopProbes probes() const {
        return {.schemaInstalled = [this](std::string_view id) { return schemas.contains(id); },
                .x11DisplayOpens = [this](const std::string& display) { return displays.contains(display); }};
    }
};

const std::string kGnome(kGnomeMouseSchema.id);
const std::string kCinnamon(kCinnamonMouseSchema.id);

struct ChoiceCase {
    const char* name;
    DesktopEnvironment environment;
    Machine machine;
    MouseSettingsBackend backend;
    std::string_view schemaId = {}; // for GSettings
    std::string x11Display = {};    // for X11
    std::string reason = {};
};

const ChoiceCase kChoiceCases[] = {
    {"GnomeOnWayland",
     {.currentDesktop = "GNOME", .sessionType = "wayland", .waylandDisplay = "wayland-0"},
     {{kGnome}, {}},
     MouseSettingsBackend::GSettings,
     kGnomeMouseSchema.id,
     "",
     "XDG_CURRENT_DESKTOP is GNOME"},
    {"UbuntuGnomeOnX11",
     {.currentDesktop = "ubuntu:GNOME", .sessionType = "x11", .x11Display = ":0"},
     {{kGnome, kCinnamon}, {":0"}},
     MouseSettingsBackend::GSettings,
     kGnomeMouseSchema.id,
     "",
     "XDG_CURRENT_DESKTOP is ubuntu:GNOME"},
    {"BudgieUsesGnomeSettings",
     {.currentDesktop = "Budgie:GNOME", .x11Display = ":0"},
     {{kGnome}, {":0"}},
     MouseSettingsBackend::GSettings,
     kGnomeMouseSchema.id},
    {"Cinnamon",
     {.currentDesktop = "X-Cinnamon", .sessionType = "x11", .x11Display = ":0"},
     {{kGnome, kCinnamon}, {":0"}},
     MouseSettingsBackend::GSettings,
     kCinnamonMouseSchema.id,
     "",
     "XDG_CURRENT_DESKTOP is X-Cinnamon"},
    {"GnomeWithoutItsSchemaOnX11",
     {.currentDesktop = "GNOME", .sessionType = "x11", .x11Display = ":1"},
     {{kCinnamon}, {":1"}},
     MouseSettingsBackend::X11,
     {},
     ":1",
     "an X11 session of GNOME, whose GSettings schema org.gnome.desktop.peripherals.mouse is not installed"},
    {"GnomeWithoutItsSchemaOnWayland",
     {.currentDesktop = "GNOME", .sessionType = "wayland", .x11Display = ":0"},
     {{}, {":0"}},
     MouseSettingsBackend::NoSettings,
     {},
     "",
     "a Wayland session of GNOME, whose GSettings schema org.gnome.desktop.peripherals.mouse is not installed"},
    {"KdeOnX11",
     {.currentDesktop = "KDE", .sessionType = "x11", .x11Display = ":0"},
     {{kGnome}, {":0"}},
     MouseSettingsBackend::X11,
     {},
     ":0",
     "an X11 session of KDE without desktop pointer settings"},
    {"MateOnX11",
     {.currentDesktop = "MATE", .x11Display = ":0"},
     {{kGnome}, {":0"}},
     MouseSettingsBackend::X11,
     {},
     ":0"},
    {"BareXWithoutDesktopName",
     {.x11Display = ":5"},
     {{}, {":5"}},
     MouseSettingsBackend::X11,
     {},
     ":5",
     "an X11 session of an unnamed desktop without desktop pointer settings"},
    // Xwayland's DISPLAY is there, but its pointer control does not reach the compositor.
    {"KdeOnWaylandWithXwayland",
     {.currentDesktop = "KDE", .x11Display = ":1", .waylandDisplay = "wayland-0"},
     {{kGnome}, {":1"}},
     MouseSettingsBackend::NoSettings,
     {},
     "",
     "a Wayland session of KDE, which keeps no pointer settings another program may change"},
    {"SwayByItsSessionType",
     {.currentDesktop = "sway", .sessionType = "wayland", .x11Display = ":0"},
     {{}, {":0"}},
     MouseSettingsBackend::NoSettings},
    {"NoDisplay",
     {.sessionType = "tty"},
     {{kGnome}, {}},
     MouseSettingsBackend::NoSettings,
     {},
     "",
     "no display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
    {"DisplayThatDoesNotOpen",
     {.currentDesktop = "XFCE", .x11Display = ":9"},
     {{}, {}},
     MouseSettingsBackend::NoSettings,
     {},
     "",
     "the X display :9 cannot be opened"},
    {"AutoAsked",
     {.currentDesktop = "KDE", .x11Display = ":0", .requested = "auto"},
     {{}, {":0"}},
     MouseSettingsBackend::X11,
     {},
     ":0"},
    {"GsettingsAskedOnKde",
     {.currentDesktop = "KDE", .waylandDisplay = "wayland-0", .requested = "gsettings"},
     {{kGnome}, {}},
     MouseSettingsBackend::GSettings,
     kGnomeMouseSchema.id,
     "",
     "asked for with TIRA_MOUSE_SETTINGS=gsettings"},
    {"GsettingsAskedTakesTheOtherSchema",
     {.currentDesktop = "GNOME", .requested = "gsettings"},
     {{kCinnamon}, {}},
     MouseSettingsBackend::GSettings,
     kCinnamonMouseSchema.id},
    {"GsettingsAskedWithoutSchemas",
     {.currentDesktop = "GNOME", .x11Display = ":0", .requested = "gsettings"},
     {{}, {":0"}},
     MouseSettingsBackend::NoSettings,
     {},
     "",
     "asked for with TIRA_MOUSE_SETTINGS=gsettings, but neither org.gnome.desktop.peripherals.mouse nor "
     "org.cinnamon.desktop.peripherals.mouse is installed"},
    {"X11AskedOnGnome",
     {.currentDesktop = "GNOME", .x11Display = ":0", .requested = "x11"},
     {{kGnome}, {":0"}},
     MouseSettingsBackend::X11,
     {},
     ":0",
     "asked for with TIRA_MOUSE_SETTINGS=x11"},
    {"X11AskedWithoutDisplay",
     {.currentDesktop = "KDE", .requested = "x11"},
     {{}, {}},
     MouseSettingsBackend::NoSettings,
     {},
     "",
     "asked for with TIRA_MOUSE_SETTINGS=x11, but DISPLAY is not set"},
    {"NoneAsked",
     {.currentDesktop = "GNOME", .x11Display = ":0", .requested = "none"},
     {{kGnome}, {":0"}},
     MouseSettingsBackend::NoSettings,
     {},
     "",
     "asked for with TIRA_MOUSE_SETTINGS=none"},
    // A request that is not understood changes nothing rather than guessing.
    {"UnknownAsked",
     {.currentDesktop = "GNOME", .requested = "kde"},
     {{kGnome}, {}},
     MouseSettingsBackend::NoSettings,
     {},
     "",
     "TIRA_MOUSE_SETTINGS=kde is not one of auto, gsettings, x11, none"},
};

// Short test names in ctest's list.
void PrintTo(const ChoiceCase& row, std::ostream* out) { *out << row.name; }

class ChooseMouseSettingsBackendTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseMouseSettingsBackendTest, PicksTheBackendAndSaysWhy) {
    const ChoiceCase& row = GetParam();
    const MouseSettingsChoice choice = chooseMouseSettingsBackend(row.environment, row.machine.probes());
    EXPECT_EQ(mouseSettingsBackendName(choice.backend), mouseSettingsBackendName(row.backend));
    EXPECT_EQ(choice.schema.id, row.schemaId);
    EXPECT_EQ(choice.x11Display, row.x11Display);
    if (!row.reason.empty()) {
        EXPECT_EQ(choice.reason, row.reason);
    }
    EXPECT_FALSE(choice.reason.empty());
}

INSTANTIATE_TEST_SUITE_P(Environments, ChooseMouseSettingsBackendTest, testing::ValuesIn(kChoiceCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The real probes and backends: the tests' GSettings store is GIO's memory one.
TEST(MakeDesktopMouseSettingsTest, OnGnomeItOpensTheSchemaAndSaysTheStoreKeepsNothing) {
    if (!GSettingsMouseSettings::schemaInstalled(kGnomeMouseSchema.id)) GTEST_SKIP() << "no GNOME mouse schema";
    const DesktopMouseSettings desktop = makeDesktopMouseSettings(
        {.currentDesktop = "GNOME", .sessionType = "wayland", .waylandDisplay = "wayland-0"}, DesktopProbes::real());
    ASSERT_EQ(desktop.backend, MouseSettingsBackend::GSettings);
    ASSERT_NE(dynamic_cast<GSettingsMouseSettings*>(desktop.settings.get()), nullptr);
    EXPECT_EQ(desktop.description,
              "gsettings: GNOME settings (org.gnome.desktop.peripherals.mouse) for double-click time, mouse speed "
              "and mouse acceleration; the desktop has no wheel scroll lines setting (XDG_CURRENT_DESKTOP is "
              "GNOME); GSettings has only its GMemorySettingsBackend here, so the desktop will not see the settings");
    EXPECT_TRUE(desktop.settings->setDoubleClickTime(450));
}

TEST(MakeDesktopMouseSettingsTest, WithoutAnyDisplayNothingIsApplied) {
    const DesktopMouseSettings desktop = makeDesktopMouseSettings({.sessionType = "tty"}, DesktopProbes::real());
    EXPECT_EQ(desktop.backend, MouseSettingsBackend::NoSettings);
    EXPECT_NE(dynamic_cast<NoMouseSettings*>(desktop.settings.get()), nullptr);
    EXPECT_EQ(desktop.description,
              "none: no pointer setting is applied (no display: neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

TEST(MakeDesktopMouseSettingsTest, ADisplayThatVanishedAfterTheChoiceFallsBackToNothing) {
    // The probe saw the display; by the time the backend connects it is gone.
    const DesktopProbes probes{.schemaInstalled = [](std::string_view) { return false; },
                               .x11DisplayOpens = [](const std::string&) { return true; }};
    const DesktopMouseSettings desktop =
        makeDesktopMouseSettings({.currentDesktop = "KDE", .x11Display = ":65001"}, probes);
    EXPECT_EQ(desktop.backend, MouseSettingsBackend::NoSettings);
    EXPECT_NE(desktop.description.find("cannot open the X display :65001"), std::string::npos) << desktop.description;
    EXPECT_FALSE(desktop.settings->setMouseAcceleration({6, 10, 1}));
}

} // namespace
} // namespace tira
