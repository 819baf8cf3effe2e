/*
 * Tests GSettingsMouseSettings against GIO's memory store, which MemorySettingsStore sets for the
 * process. Store reads the keys back through a GSettings object of its own on the same schema, so
 * a check sees only what reached the store. Each parameterized case resets all three keys to
 * values no row writes, opens the backend, makes one call and checks its return together with
 * every key, so a row that writes a key it should not fails. The other tests run a profile through
 * RefusalRecorder, open an older schema from TIRA_TEST_SCHEMA_DIR, and check the errors open
 * reports.
 */
#include "platform/desktop/GSettingsMouseSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gio/gio.h>

#include "platform/desktop/RefusalRecorder.h"
#include "profiles/SystemSettingsApply.h"

namespace tira::platform {
// Row names for the schema table.
static void PrintTo(const GSettingsMouseSchema& schema, std::ostream* out) { *out << schema.desktop; }
} // namespace tira::platform

namespace tira {

namespace {

// Reads what was written, through a GSettings object of its own on the same store.
class Store {
public:
    // g_settings_new_full takes its own reference to the schema, so the caller may drop its
    // reference once a Store is built; the null backend and path mean the default store and the
    // schema's own path.
    explicit Store(GSettingsSchema* schema) : settings_(g_settings_new_full(schema, nullptr, nullptr)) {}
    ~Store() { g_object_unref(settings_); }
    // Copying is deleted because each Store unrefs its GSettings once in the destructor; a copy
    // would unref it twice.
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    int doubleClick() const { return g_settings_get_int(settings_, "double-click"); }
    double speed() const { return g_settings_get_double(settings_, "speed"); }
    std::string accelProfile() const {
        // g_settings_get_string returns a new string the caller owns, so it is copied into result
        // and then freed with g_free.
        gchar* text = g_settings_get_string(settings_, "accel-profile");
        std::string result(text);
        g_free(text);
        return result;
    }
    GSettings* get() const { return settings_; }

private:
    GSettings* settings_;
};

// Looks up id in the default schema source, searching its parents too; returns null when there is
// no source or no such schema, and otherwise a reference the caller must drop with
// g_settings_schema_unref.
GSettingsSchema* installedSchema(std::string_view id) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    return source != nullptr ? g_settings_schema_source_lookup(source, std::string(id).c_str(), TRUE) : nullptr;
}

// What the store holds before each case: a value no case writes, for every key.
constexpr int kUntouchedDoubleClick = 333;
// None of these is in any row's expectations: 333 ms, speed 0.5 and adaptive never come out of a
// write, so any change to them shows.
constexpr double kUntouchedSpeed = 0.5;
constexpr const char* kUntouchedProfile = "adaptive";

// One call made on the backend and what must follow: taken is the call's expected return, and the
// three keys default to their untouched values so a row names only the key it changes.
struct WriteCase {
    const char* name;
    std::function<bool(platform::SystemMouseSettings&)> apply;
    bool taken;
    int doubleClick = kUntouchedDoubleClick;
    double speed = kUntouchedSpeed;
    const char* accelProfile = kUntouchedProfile;
};

// Traced through the rows: double-click times above 5000 are cut to 5000, and those at or below 0
// are refused with the store left alone. The speeds fit (speed − 10) / 10 held to −1..1, so 2
// gives −0.8 and 40 gives 3, held to 1.0. Acceleration writes flat when its last field is 0 and
// default otherwise, whatever the thresholds. The wheel is refused for any count, kWheelScrollPage
// included.
const WriteCase kWriteCases[] = {
    {"DoubleClick600", [](auto& s) { return s.setDoubleClickTime(600); }, true, 600},
    {"DoubleClickOver5000IsCut", [](auto& s) { return s.setDoubleClickTime(9000); }, true, 5000},
    {"DoubleClickZeroIsRefused", [](auto& s) { return s.setDoubleClickTime(0); }, false},
    {"DoubleClickNegativeIsRefused", [](auto& s) { return s.setDoubleClickTime(-200); }, false},
    {"Speed1", [](auto& s) { return s.setMouseSpeed(1); }, true, kUntouchedDoubleClick, -0.9},
    {"Speed2", [](auto& s) { return s.setMouseSpeed(2); }, true, kUntouchedDoubleClick, -0.8},
    {"Speed10IsTheDesktopDefault", [](auto& s) { return s.setMouseSpeed(10); }, true, kUntouchedDoubleClick, 0.0},
    {"Speed20", [](auto& s) { return s.setMouseSpeed(20); }, true, kUntouchedDoubleClick, 1.0},
    {"Speed0IsClamped", [](auto& s) { return s.setMouseSpeed(0); }, true, kUntouchedDoubleClick, -1.0},
    {"Speed40IsClamped", [](auto& s) { return s.setMouseSpeed(40); }, true, kUntouchedDoubleClick, 1.0},
    {"AccelerationOffIsFlat", [](auto& s) { return s.setMouseAcceleration({}); }, true, kUntouchedDoubleClick,
     kUntouchedSpeed, "flat"},
    {"AccelerationOnIsDefault",
     [](auto& s) {
         return s.setMouseAcceleration({6, 10, 1});
     },
     true, kUntouchedDoubleClick, kUntouchedSpeed, "default"},
    {"SteepAccelerationIsDefault",
     [](auto& s) {
         return s.setMouseAcceleration({4, 8, 2});
     },
     true, kUntouchedDoubleClick, kUntouchedSpeed, "default"},
    {"ThresholdsWithoutAccelerationAreFlat",
     [](auto& s) {
         // Thresholds alone do not make acceleration: with the last field 0 the profile stays
         // flat.
         return s.setMouseAcceleration({6, 10, 0});
     },
     true, kUntouchedDoubleClick, kUntouchedSpeed, "flat"},
    {"WheelLinesAreRefused", [](auto& s) { return s.setWheelScrollLines(3); }, false},
    {"WheelPageIsRefused", [](auto& s) { return s.setWheelScrollLines(platform::kWheelScrollPage); }, false},
};

// Short test names in ctest's list.
void PrintTo(const WriteCase& row, std::ostream* out) { *out << row.name; }

class GSettingsMouseSettingsTest
    : public testing::TestWithParam<std::tuple<platform::GSettingsMouseSchema, WriteCase>> {
protected:
    // Skipping here skips the test body too, so a machine without the schema reports the case as
    // skipped rather than failed.
    void SetUp() override {
        const platform::GSettingsMouseSchema& schema = std::get<0>(GetParam());
        GSettingsSchema* installed = installedSchema(schema.id);
        if (installed == nullptr) GTEST_SKIP() << schema.id << " is not installed (scripts/setup.sh installs it)";
        store_ = std::make_unique<Store>(installed);
        // The Store holds its own reference now, so this one is dropped.
        g_settings_schema_unref(installed);
        // The memory store keeps its values for the whole process, so each case puts every key
        // back before it runs; a set returns false when the key is not writable.
        ASSERT_TRUE(g_settings_set_int(store_->get(), "double-click", kUntouchedDoubleClick));
        ASSERT_TRUE(g_settings_set_double(store_->get(), "speed", kUntouchedSpeed));
        ASSERT_TRUE(g_settings_set_string(store_->get(), "accel-profile", kUntouchedProfile));
        std::string error;
        // open reports why it failed through error, which the assert prints.
        desktop_ = platform::GSettingsMouseSettings::open(schema, error);
        ASSERT_NE(desktop_, nullptr) << error;
    }

    std::unique_ptr<Store> store_;
    std::unique_ptr<platform::GSettingsMouseSettings> desktop_;
};

// Checks the return and all three keys, so a call must change only the key its row names.
TEST_P(GSettingsMouseSettingsTest, WritesTheDesktopsValue) {
    const WriteCase& row = std::get<1>(GetParam());
    EXPECT_EQ(row.apply(*desktop_), row.taken);
    EXPECT_EQ(store_->doubleClick(), row.doubleClick);
    // The speed is computed, so it is compared as a double within a few units in the last place.
    EXPECT_DOUBLE_EQ(store_->speed(), row.speed);
    EXPECT_EQ(store_->accelProfile(), row.accelProfile);
}

// Every write row runs against both the GNOME and the Cinnamon schema; each test's name joins the
// schema's desktop name and the row's name with an underscore.
INSTANTIATE_TEST_SUITE_P(Desktops, GSettingsMouseSettingsTest,
                         testing::Combine(testing::Values(platform::kGnomeMouseSchema, platform::kCinnamonMouseSchema),
                                          testing::ValuesIn(kWriteCases)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).desktop) + "_" + std::get<1>(row.param).name;
                         });

TEST(GSettingsMouseSettingsStoreTest, AProfileAppliedThroughTheRecorderReachesTheStoreAndNamesTheWheel) {
    GSettingsSchema* installed = installedSchema(platform::kGnomeMouseSchema.id);
    if (installed == nullptr) GTEST_SKIP() << "GNOME's mouse schema is not installed";
    Store store(installed);
    g_settings_schema_unref(installed);
    std::string error;
    auto desktop = platform::GSettingsMouseSettings::open(platform::kGnomeMouseSchema, error);
    ASSERT_NE(desktop, nullptr) << error;
    // The tests run on GIO's memory store, which a desktop never reads: the backend knows.
    EXPECT_FALSE(desktop->storeKeepsSettings());
    EXPECT_EQ(desktop->storeName(), "GMemorySettingsBackend");

    // The recorder forwards each call to the backend and remembers which ones it refused.
    platform::RefusalRecorder recorder(*desktop);
    profiles::Profile profile;
    profile.doubleClickSetting = 1000;
    profile.pointerSpeed = 10;
    profile.accelerationEnabled = 1;
    // The profile's values pass through applySystemMouseSettings's own conversion, so the store
    // holds 600 and 1.0 rather than the profile's 1000 and 10. The call returns false because the
    // wheel is refused.
    EXPECT_FALSE(profiles::applySystemMouseSettings(&profile, recorder));
    EXPECT_EQ(store.doubleClick(), 600);
    EXPECT_DOUBLE_EQ(store.speed(), 1.0);
    EXPECT_EQ(store.accelProfile(), "default");
    EXPECT_EQ(recorder.takeNotice(), "The desktop did not take: wheel scroll lines");

    // The second run turns acceleration off and drops the speed; −0.8 is what the write table
    // expects from a speed of 2.
    profile.accelerationEnabled = 0;
    profile.pointerSpeed = 1;
    EXPECT_FALSE(profiles::applySystemMouseSettings(&profile, recorder));
    EXPECT_DOUBLE_EQ(store.speed(), -0.8);
    EXPECT_EQ(store.accelProfile(), "flat");
    // The wheel is refused again but was already told, so the notice is empty.
    EXPECT_EQ(recorder.takeNotice(), "");
}

TEST(GSettingsMouseSettingsSchemaTest, AnOlderSchemaWithoutAccelProfileRefusesOnlyAcceleration) {
    // A source built only from the test's schema directory, with no parent, so the lookup can find
    // nothing but the schemas kept there.
    GSettingsSchemaSource* source =
        g_settings_schema_source_new_from_directory(TIRA_TEST_SCHEMA_DIR, nullptr, FALSE, nullptr);
    ASSERT_NE(source, nullptr);
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, platform::kGnomeMouseSchema.id.data(), FALSE);
    g_settings_schema_source_unref(source);
    ASSERT_NE(schema, nullptr);
    Store store(schema);
    g_settings_schema_unref(schema);
    // The older schema has no accel-profile key, so only these two keys are reset.
    ASSERT_TRUE(g_settings_set_int(store.get(), "double-click", kUntouchedDoubleClick));
    ASSERT_TRUE(g_settings_set_double(store.get(), "speed", kUntouchedSpeed));

    std::string error;
    // The third argument makes open look in the test directory rather than in the installed
    // schemas.
    auto desktop = platform::GSettingsMouseSettings::open(platform::kGnomeMouseSchema, error, TIRA_TEST_SCHEMA_DIR);
    ASSERT_NE(desktop, nullptr) << error;
    platform::RefusalRecorder recorder(*desktop);
    profiles::Profile profile;
    // With scrollByLines at 0 the notice names no wheel, so it can name only acceleration.
    profile.scrollByLines = 0;
    EXPECT_FALSE(profiles::applySystemMouseSettings(&profile, recorder));
    EXPECT_EQ(recorder.takeNotice(), "The desktop did not take: mouse acceleration");
    // 800 and 0.0 are what the profile's other defaults write; the missing key did not stop them.
    EXPECT_EQ(store.doubleClick(), 800);
    EXPECT_DOUBLE_EQ(store.speed(), 0.0);
}

TEST(GSettingsMouseSettingsSchemaTest, AMissingSchemaIsReportedNotAborted) {
    std::string error;
    // The test directory holds no Cinnamon schema, so open returns null with a message instead of
    // aborting.
    EXPECT_EQ(platform::GSettingsMouseSettings::open(platform::kCinnamonMouseSchema, error, TIRA_TEST_SCHEMA_DIR),
              nullptr);
    EXPECT_EQ(error, "the GSettings schema org.cinnamon.desktop.peripherals.mouse is not installed");

    // The same error string is reused and each failure replaces its text, as the exact match
    // further down shows; a directory that does not exist is named in the error.
    EXPECT_EQ(
        platform::GSettingsMouseSettings::open(platform::kGnomeMouseSchema, error, TIRA_TEST_SCHEMA_DIR "/missing"),
        nullptr);
    EXPECT_NE(error.find(TIRA_TEST_SCHEMA_DIR "/missing"), std::string::npos) << error;

    // open refuses a relocatable schema, which has no path of its own.
    EXPECT_EQ(platform::GSettingsMouseSettings::open({"Test", "org.example.tira.relocatable-mouse"}, error,
                                                     TIRA_TEST_SCHEMA_DIR),
              nullptr);
    EXPECT_EQ(error, "the GSettings schema org.example.tira.relocatable-mouse has no path of its own");

    // schemaInstalled answers false for an id no source holds.
    EXPECT_FALSE(platform::GSettingsMouseSettings::schemaInstalled("org.example.no.such.schema"));
}

} // namespace
} // namespace tira
