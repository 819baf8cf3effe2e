// The recorder's rules without a window: keys with the time they came, the options,
// and the events they leave in the macro.
#include "macros/MacroRecorder.h"
#include "profiles/ProfileMacro.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tira {
namespace {

// The event list's client rectangle, where the page shows a macro.
constexpr macros::MacroRect kView{0, 0, 200, 199};

// A key message: virtual-key code, released, milliseconds.
struct Key {
    std::uint16_t code;
    bool released;
    std::uint32_t at;
};

// The macro's events as "+A@0" (press of A after 0 ms) and "-A@100".
std::string eventsText(const macros::Macro& macro) {
    std::string text;
    for (const macros::EventItem& event : macro.events()) {
        if (!text.empty()) text += ' ';
        text += (event.up != 0 ? '-' : '+');
        text += static_cast<char>(event.code);
        text += '@' + std::to_string(event.delay);
    }
    return text;
}

struct RecordingCase {
    const char* label;
    macros::RecordOptions options;
    std::uint32_t startAt;
    std::vector<Key> keys;
    std::string expected;
};

class Recording : public ::testing::TestWithParam<RecordingCase> {};

TEST_P(Recording, KeepsTheKeysByTheRules) {
    const RecordingCase& c = GetParam();
    macros::Macro macro(kView, macros::kFirstMacroId, u"m");
    macros::MacroRecorder recorder;
    recorder.start(c.startAt);
    for (const Key& key : c.keys) recorder.keyArrived(key.code, key.released, key.at, c.options, &macro);
    EXPECT_EQ(eventsText(macro), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Recording,
    ::testing::Values(
        RecordingCase{"NoDelayRecordsZeros", {}, 1000, {{'A', false, 1100}, {'A', true, 1300}}, "+A@0 -A@0"},
        // The first delay counts from the start.
        RecordingCase{"DelaysCountFromTheStart",
                      {.delay = true},
                      1000,
                      {{'A', false, 1100}, {'A', true, 1300}, {'B', false, 1350}},
                      "+A@100 -A@200 +B@50"},
        // A held key repeats its press: one press and one release are kept, and the
        // repeats still move the clock.
        RecordingCase{"RepeatsOfAHeldKeyAreDropped",
                      {.delay = true},
                      0,
                      {{'A', false, 10}, {'A', false, 40}, {'A', false, 70}, {'A', true, 100}},
                      "+A@10 -A@30"},
        // Hold keeps presses only; a dropped release still resets the clock.
        RecordingCase{"HoldDropsReleases",
                      {.hold = true},
                      0,
                      {{'A', false, 10}, {'A', true, 20}, {'B', false, 30}, {'B', true, 40}},
                      "+A@0 +B@0"},
        RecordingCase{"HoldWithDelayTimesFromTheDroppedRelease",
                      {.delay = true, .hold = true},
                      0,
                      {{'A', false, 10}, {'A', true, 25}, {'B', false, 30}},
                      "+A@10 +B@5"},
        // The tick count wraps after 49 days; the unsigned difference rides over it.
        RecordingCase{"TheClockWraps", {.delay = true}, 0xFFFFFFF0u, {{'A', false, 0x10}}, "+A@32"},
        // Four hours and forty minutes and more: the mouse holds 16777215 ms at most.
        RecordingCase{"ALongPauseIsTheLongestDelay",
                      {.delay = true},
                      0,
                      {{'A', false, 20'000'000u}, {'B', false, 0xFFFFFFF0u}},
                      "+A@16777215 +B@16777215"}),
    [](const ::testing::TestParamInfo<RecordingCase>& param) { return std::string(param.param.label); });

TEST(MacroRecorderTest, NothingIsRecordedWhileStoppedOrWithoutAMacro) {
    macros::Macro macro(kView, macros::kFirstMacroId, u"m");
    macros::MacroRecorder recorder;
    EXPECT_FALSE(recorder.keyArrived('A', false, 5, {}, &macro).has_value());
    recorder.start(0);
    EXPECT_FALSE(recorder.keyArrived('B', false, 5, {}, nullptr).has_value()); // no current macro
    recorder.stop();
    EXPECT_FALSE(recorder.recording());
    EXPECT_FALSE(recorder.keyArrived('C', false, 6, {}, &macro).has_value());
    EXPECT_TRUE(macro.events().empty());
}

// The last key message carries over: a recording stopped while A is held leaves a
// press of A behind, and a press of A that begins the next recording is dropped.
TEST(MacroRecorderTest, ThePreviousKeySurvivesBetweenRecordings) {
    macros::Macro macro(kView, macros::kFirstMacroId, u"m");
    macros::MacroRecorder recorder;
    recorder.start(0);
    recorder.keyArrived('A', false, 10, {}, &macro);
    recorder.stop();
    recorder.start(100);
    EXPECT_FALSE(recorder.keyArrived('A', false, 110, {}, &macro).has_value());
    recorder.keyArrived('A', true, 120, {}, &macro);
    EXPECT_EQ(eventsText(macro), "+A@0 -A@0");
}

// Recording behind the selected event once the event list asked for it: each new event
// lands behind the one before and becomes the selected one, and the list is asked to
// show it.
TEST(MacroRecorderTest, AfterSelectedInsertsOneBehindTheOther) {
    macros::Macro macro(kView, macros::kFirstMacroId, u"m");
    for (const char key : {'X', 'Y', 'Z'}) macro.addEvent(profiles::EVENT_KEY, key, 0, 0, macros::kInsertAppend);
    macro.setSelected(2, false);
    macro.setSelected(0, true);
    macros::MacroRecorder recorder;
    EXPECT_EQ(recorder.insertMode(), macros::kInsertAppend);
    recorder.insertAfterSelected();
    recorder.start(0);
    recorder.keyArrived('A', false, 1, {}, &macro);
    const std::optional<macros::ScrollRequest> second = recorder.keyArrived('B', false, 2, {}, &macro);
    EXPECT_EQ(eventsText(macro), "+X@0 +A@0 +B@0 +Y@0 +Z@0");
    EXPECT_EQ(macro.firstSelectedIndex(), 2);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->row, 2);
    recorder.stop();
    EXPECT_EQ(recorder.insertMode(), macros::kInsertAfterSelected); // never set back
}

} // namespace
} // namespace tira
