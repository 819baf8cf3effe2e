/*
 * Checks how the backend for pointer settings is chosen and built. A table of rows gives
 * chooseMouseSettingsBackend a DesktopEnvironment and a Machine whose probes answer from two sets,
 * so the choice runs without a real desktop. Each row fixes the backend, the schema or X display
 * the choice must name, and, where given, its exact reason. The later tests call
 * makeDesktopMouseSettings, which chooses and then builds the backend, with the real probes or
 * with a probe whose display cannot really be opened. They check the backend, its concrete type
 * and the description it gives.
 */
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
    // The transparent std::less<> lets contains take the probe's std::string_view without building
    // a std::string.
    std::set<std::string, std::less<>> schemas;
    std::set<std::string, std::less<>> displays;

    // Both lambdas capture this, so the probes must not outlive this Machine; the test calls them
    // only while its row is alive.
    platform::DesktopProbes probes() const {
        return {.schemaInstalled = [this](std::string_view id) { return schemas.contains(id); },
                .x11DisplayOpens = [this](const std::string& display) { return displays.contains(display); }};
    }
};

// Copies of the schema ids as strings, so a Machine's sets can list which schemas are installed.
const std::string kGnome(platform::kGnomeMouseSchema.id);
const std::string kCinnamon(platform::kCinnamonMouseSchema.id);

// One row of the choice table. The defaults are the answer for rows that name no schema, no X
// display or no exact wording. An empty reason leaves the text free, though the test still
// requires some reason.
struct ChoiceCase {
    const char* name;
    platform::DesktopEnvironment environment;
    Machine machine;
    platform::MouseSettingsBackend backend;
    std::string_view schemaId = {}; // for GSettings
    std::string x11Display = {};    // for X11
    std::string reason = {};
};

// The rows show the rules the choice keeps. GNOME-based and Cinnamon desktops get GSettings with
// their own schema while it is installed; without it an X11 session falls back to X11 and a
// Wayland one to nothing. The other desktops here get X11 only when the session is not Wayland and
// the display opens, so KdeOnWaylandWithXwayland gets nothing though :1 opens. A request of
// gsettings takes whichever of the two schemas is installed, x11 needs DISPLAY, none or an unknown
// word applies nothing, and auto acts as no request.
const ChoiceCase kChoiceCases[] = {
    {"GnomeOnWayland",
     {.currentDesktop = "GNOME", .sessionType = "wayland", .waylandDisplay = "wayland-0"},
     {{kGnome}, {}},
     platform::MouseSettingsBackend::GSettings,
     platform::kGnomeMouseSchema.id,
     "",
     "XDG_CURRENT_DESKTOP is GNOME"},
    {"UbuntuGnomeOnX11",
     {.currentDesktop = "ubuntu:GNOME", .sessionType = "x11", .x11Display = ":0"},
     {{kGnome, kCinnamon}, {":0"}},
     platform::MouseSettingsBackend::GSettings,
     platform::kGnomeMouseSchema.id,
     "",
     "XDG_CURRENT_DESKTOP is ubuntu:GNOME"},
    {"BudgieUsesGnomeSettings",
     {.currentDesktop = "Budgie:GNOME", .x11Display = ":0"},
     {{kGnome}, {":0"}},
     platform::MouseSettingsBackend::GSettings,
     platform::kGnomeMouseSchema.id},
    {"Cinnamon",
     {.currentDesktop = "X-Cinnamon", .sessionType = "x11", .x11Display = ":0"},
     {{kGnome, kCinnamon}, {":0"}},
     platform::MouseSettingsBackend::GSettings,
     platform::kCinnamonMouseSchema.id,
     "",
     "XDG_CURRENT_DESKTOP is X-Cinnamon"},
    {"GnomeWithoutItsSchemaOnX11",
     {.currentDesktop = "GNOME", .sessionType = "x11", .x11Display = ":1"},
     {{kCinnamon}, {":1"}},
     platform::MouseSettingsBackend::X11,
     {},
     ":1",
     "an X11 session of GNOME, whose GSettings schema org.gnome.desktop.peripherals.mouse is not installed"},
    {"GnomeWithoutItsSchemaOnWayland",
     {.currentDesktop = "GNOME", .sessionType = "wayland", .x11Display = ":0"},
     {{}, {":0"}},
     platform::MouseSettingsBackend::NoSettings,
     {},
     "",
     "a Wayland session of GNOME, whose GSettings schema org.gnome.desktop.peripherals.mouse is not installed"},
    {"KdeOnX11",
     {.currentDesktop = "KDE", .sessionType = "x11", .x11Display = ":0"},
     {{kGnome}, {":0"}},
     platform::MouseSettingsBackend::X11,
     {},
     ":0",
     "an X11 session of KDE without desktop pointer settings"},
    {"MateOnX11",
     {.currentDesktop = "MATE", .x11Display = ":0"},
     {{kGnome}, {":0"}},
     platform::MouseSettingsBackend::X11,
     {},
     ":0"},
    {"BareXWithoutDesktopName",
     {.x11Display = ":5"},
     {{}, {":5"}},
     platform::MouseSettingsBackend::X11,
     {},
     ":5",
     "an X11 session of an unnamed desktop without desktop pointer settings"},
    // Xwayland's DISPLAY is there, but its pointer control does not reach the compositor.
    {"KdeOnWaylandWithXwayland",
     {.currentDesktop = "KDE", .x11Display = ":1", .waylandDisplay = "wayland-0"},
     {{kGnome}, {":1"}},
     platform::MouseSettingsBackend::NoSettings,
     {},
     "",
     "a Wayland session of KDE, which keeps no pointer settings another program may change"},
    {"SwayByItsSessionType",
     {.currentDesktop = "sway", .sessionType = "wayland", .x11Display = ":0"},
     {{}, {":0"}},
     platform::MouseSettingsBackend::NoSettings},
    {"NoDisplay",
     {.sessionType = "tty"},
     {{kGnome}, {}},
     platform::MouseSettingsBackend::NoSettings,
     {},
     "",
     "no display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
    {"DisplayThatDoesNotOpen",
     {.currentDesktop = "XFCE", .x11Display = ":9"},
     {{}, {}},
     platform::MouseSettingsBackend::NoSettings,
     {},
     "",
     "the X display :9 cannot be opened"},
    {"AutoAsked",
     {.currentDesktop = "KDE", .x11Display = ":0", .requested = "auto"},
     {{}, {":0"}},
     platform::MouseSettingsBackend::X11,
     {},
     ":0"},
    {"GsettingsAskedOnKde",
     {.currentDesktop = "KDE", .waylandDisplay = "wayland-0", .requested = "gsettings"},
     {{kGnome}, {}},
     platform::MouseSettingsBackend::GSettings,
     platform::kGnomeMouseSchema.id,
     "",
     "asked for with TIRA_MOUSE_SETTINGS=gsettings"},
    {"GsettingsAskedTakesTheOtherSchema",
     {.currentDesktop = "GNOME", .requested = "gsettings"},
     {{kCinnamon}, {}},
     platform::MouseSettingsBackend::GSettings,
     platform::kCinnamonMouseSchema.id},
    {"GsettingsAskedWithoutSchemas",
     {.currentDesktop = "GNOME", .x11Display = ":0", .requested = "gsettings"},
     {{}, {":0"}},
     platform::MouseSettingsBackend::NoSettings,
     {},
     "",
     "asked for with TIRA_MOUSE_SETTINGS=gsettings, but neither org.gnome.desktop.peripherals.mouse nor "
     "org.cinnamon.desktop.peripherals.mouse is installed"},
    {"X11AskedOnGnome",
     {.currentDesktop = "GNOME", .x11Display = ":0", .requested = "x11"},
     {{kGnome}, {":0"}},
     platform::MouseSettingsBackend::X11,
     {},
     ":0",
     "asked for with TIRA_MOUSE_SETTINGS=x11"},
    {"X11AskedWithoutDisplay",
     {.currentDesktop = "KDE", .requested = "x11"},
     {{}, {}},
     platform::MouseSettingsBackend::NoSettings,
     {},
     "",
     "asked for with TIRA_MOUSE_SETTINGS=x11, but DISPLAY is not set"},
    {"NoneAsked",
     {.currentDesktop = "GNOME", .x11Display = ":0", .requested = "none"},
     {{kGnome}, {":0"}},
     platform::MouseSettingsBackend::NoSettings,
     {},
     "",
     "asked for with TIRA_MOUSE_SETTINGS=none"},
    // A request that is not understood changes nothing rather than guessing.
    {"UnknownAsked",
     {.currentDesktop = "GNOME", .requested = "kde"},
     {{kGnome}, {}},
     platform::MouseSettingsBackend::NoSettings,
     {},
     "",
     "TIRA_MOUSE_SETTINGS=kde is not one of auto, gsettings, x11, none"},
};

// Short test names in ctest's list.
void PrintTo(const ChoiceCase& row, std::ostream* out) { *out << row.name; }

// Runs PicksTheBackendAndSaysWhy once for each row of kChoiceCases.
class ChooseMouseSettingsBackendTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseMouseSettingsBackendTest, PicksTheBackendAndSaysWhy) {
    const ChoiceCase& row = GetParam();
    const platform::MouseSettingsChoice choice =
        platform::chooseMouseSettingsBackend(row.environment, row.machine.probes());
    // Comparing the backends' names makes a mismatch print readable names instead of enum numbers.
    EXPECT_EQ(platform::mouseSettingsBackendName(choice.backend), platform::mouseSettingsBackendName(row.backend));
    // Rows that do not choose GSettings expect the choice's schema id to be empty.
    EXPECT_EQ(choice.schema.id, row.schemaId);
    EXPECT_EQ(choice.x11Display, row.x11Display);
    // The exact wording is checked only for rows that give one; every row must still get some
    // reason, as the next check holds.
    if (!row.reason.empty()) {
        EXPECT_EQ(choice.reason, row.reason);
    }
    EXPECT_FALSE(choice.reason.empty());
}

// Each row's name becomes its test's name, so names must stay unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Environments, ChooseMouseSettingsBackendTest, testing::ValuesIn(kChoiceCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The real probes and backends: the tests' GSettings store is GIO's memory one.
TEST(MakeDesktopMouseSettingsTest, OnGnomeItOpensTheSchemaAndSaysTheStoreKeepsNothing) {
    // GSETTINGS_BACKEND=memory keeps the real desktop out of it, but the schema itself must be
    // installed on the machine running the test, so the test skips without it.
    if (!platform::GSettingsMouseSettings::schemaInstalled(platform::kGnomeMouseSchema.id))
        GTEST_SKIP() << "no GNOME mouse schema";
    const platform::DesktopMouseSettings desktop = platform::makeDesktopMouseSettings(
        {.currentDesktop = "GNOME", .sessionType = "wayland", .waylandDisplay = "wayland-0"},
        platform::DesktopProbes::real());
    ASSERT_EQ(desktop.backend, platform::MouseSettingsBackend::GSettings);
    // The cast checks the concrete backend behind the DesktopMouseSettings, not just the enum.
    ASSERT_NE(dynamic_cast<platform::GSettingsMouseSettings*>(desktop.settings.get()), nullptr);
    // The description joins the backend's name, the schema and what it covers, the setting it
    // lacks, the reason for the choice, and a warning that the memory store these tests use is not
    // one the desktop reads.
    EXPECT_EQ(desktop.description,
              "gsettings: GNOME settings (org.gnome.desktop.peripherals.mouse) for double-click time, mouse speed "
              "and mouse acceleration; the desktop has no wheel scroll lines setting (XDG_CURRENT_DESKTOP is "
              "GNOME); GSettings has only its GMemorySettingsBackend here, so the desktop will not see the settings");
    // The write goes to the memory store, so it succeeds without changing any real desktop.
    EXPECT_TRUE(desktop.settings->setDoubleClickTime(450));
}

TEST(MakeDesktopMouseSettingsTest, WithoutAnyDisplayNothingIsApplied) {
    // No display and no desktop name: whatever schemas the real probes find, the choice is
    // nothing.
    const platform::DesktopMouseSettings desktop =
        platform::makeDesktopMouseSettings({.sessionType = "tty"}, platform::DesktopProbes::real());
    EXPECT_EQ(desktop.backend, platform::MouseSettingsBackend::NoSettings);
    EXPECT_NE(dynamic_cast<platform::NoMouseSettings*>(desktop.settings.get()), nullptr);
    // The description is the backend's name, a fixed sentence, and the reason in parentheses.
    EXPECT_EQ(desktop.description,
              "none: no pointer setting is applied (no display: neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

// The probe says every display opens, but the backend's own connection to :65001 fails;
// makeDesktopMouseSettings then builds the no-settings backend and puts the failure into the
// description instead of failing.
TEST(MakeDesktopMouseSettingsTest, ADisplayThatVanishedAfterTheChoiceFallsBackToNothing) {
    // The probe saw the display; by the time the backend connects it is gone.
    const platform::DesktopProbes probes{.schemaInstalled = [](std::string_view) { return false; },
                                         .x11DisplayOpens = [](const std::string&) { return true; }};
    const platform::DesktopMouseSettings desktop =
        platform::makeDesktopMouseSettings({.currentDesktop = "KDE", .x11Display = ":65001"}, probes);
    EXPECT_EQ(desktop.backend, platform::MouseSettingsBackend::NoSettings);
    EXPECT_NE(desktop.description.find("cannot open the X display :65001"), std::string::npos) << desktop.description;
    // The fallback refuses the write rather than acting on a display it never reached.
    EXPECT_FALSE(desktop.settings->setMouseAcceleration({6, 10, 1}));
}

} // namespace
} // namespace tira
