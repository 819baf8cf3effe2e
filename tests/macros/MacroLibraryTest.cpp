/*
 * Tests the macro editor model, all through public calls: where new events go, how serials are
 * numbered, how delays are clamped, how rows are laid out and scrolled, how deleting and moving
 * the selection behave, hit-testing, hold-macro detection, the library's create/select/delete/copy
 * calls, and event text. Every macro is built by makeMacro, so its codes run upward from 0x41 and
 * only its last event is selected. laidOutRow gives the rectangle a row should have with no
 * scrolling, and tests compare it with rowAt. Most tests run a table of cases, and SCOPED_TRACE
 * names the case that fails.
 */
#include "macros/MacroLibrary.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "macros/MacroEventText.h"
#include "profiles/ProfileMacro.h"

namespace tira {
namespace {

// The list of an unscrolled view: row i at its laid-out place.
macros::MacroRect laidOutRow(int index, std::int32_t viewRight = 200) {
    // Rows are 18 high, and each row's bottom is the next row's top. For example, row 0 is {4, 5,
    // 198, 23} and row 10 is {4, 185, 198, 203}. Left is fixed at 4 and right sits 2 inside the
    // view's right edge.
    return {4, 5 + 18 * index, viewRight - 2, 23 + 18 * index};
}

// A 200 x 199 view shows 11 whole rows.
macros::Macro makeMacro(int eventCount) {
    macros::Macro macro({0, 0, 200, 199}, macros::kFirstMacroId, u"m");
    for (int i = 0; i < eventCount; ++i) {
        // The codes rise by one per event, so tests can check event order by their codes after
        // inserts and deletes. Each addEvent leaves only the new event selected, so the last event
        // added ends up selected.
        macro.addEvent(profiles::EVENT_KEY, static_cast<std::int16_t>(0x41 + i), 0, 10, macros::kInsertAppend);
    }
    return macro;
}

// Returns a sorted set, so comparing it ignores the order of the flags and only asks which indexes
// carry a nonzero flag.
std::set<int> selectedIndexes(const macros::Macro& macro) {
    std::set<int> out;
    for (std::size_t i = 0; i < macro.events().size(); ++i) {
        if (macro.events()[i].selected != 0) out.insert(static_cast<int>(i));
    }
    return out;
}

// Also clears every index not in the set, so afterwards the selection is exactly the given
// indexes.
void selectOnly(macros::Macro& macro, const std::set<int>& indexes) {
    for (std::size_t i = 0; i < macro.events().size(); ++i) {
        macro.setSelected(i, indexes.contains(static_cast<int>(i)));
    }
}

// One row of the placement table. The suite's name generator turns the label into the test name,
// so it must be a valid identifier.
struct PlacementCase {
    const char* label;
    int existing;
    int selected; // -1: nothing selected
    int mode;
    int expectedIndex;
};

class AddEventPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(AddEventPlacement, PutsTheNewEventInPlaceAsTheOnlySelectedOne) {
    const PlacementCase& c = GetParam();
    macros::Macro macro = makeMacro(c.existing);
    // -1 becomes an empty set, which deselects everything, including the event makeMacro left
    // selected.
    selectOnly(macro, c.selected < 0 ? std::set<int>{} : std::set<int>{c.selected});

    const macros::ScrollRequest request = macro.addEvent(profiles::EVENT_MOUSE_BUTTON, 2, 1, 77, c.mode);

    ASSERT_EQ(macro.events().size(), static_cast<std::size_t>(c.existing + 1));
    const auto at = static_cast<std::size_t>(c.expectedIndex);
    // makeMacro gave serials 1 to existing, so the new event gets existing + 1. Its selected flag
    // is 1, and it keeps type, code, up flag and delay 77 exactly as passed.
    const macros::EventItem expected{1, static_cast<std::uint32_t>(c.existing + 1), profiles::EVENT_MOUSE_BUTTON, 2, 1,
                                     77};
    EXPECT_EQ(macro.events()[at], expected);
    // The new event's row is recomputed to its laid-out place for its new index. It does not take
    // over the rectangle of the event it displaced.
    EXPECT_EQ(macro.rowAt(at), laidOutRow(c.expectedIndex));
    EXPECT_EQ(selectedIndexes(macro), std::set<int>{c.expectedIndex});
    // The old events keep their order around the new one, each on its laid-out row.
    std::int16_t nextCode = 0x41;
    // nextCode skips the inserted index, so the old events must read 0x41, 0x42, ... in their
    // original order on both sides of the new one.
    for (std::size_t i = 0; i < macro.events().size(); ++i) {
        EXPECT_EQ(macro.rowAt(i), laidOutRow(static_cast<int>(i)));
        if (i != at) {
            EXPECT_EQ(macro.events()[i].code, nextCode++);
        }
    }
    // Every case asks the view to show the row that was just inserted.
    EXPECT_EQ(request.row, c.expectedIndex);
}

// With kInsertAfterSelected and no selection, the event goes to index 0. Append ignores the
// selection. After the last event, or into an empty list, both modes give the same index.
INSTANTIATE_TEST_SUITE_P(
    Modes, AddEventPlacement,
    ::testing::Values(PlacementCase{"AppendToEmpty", 0, -1, macros::kInsertAppend, 0},
                      PlacementCase{"AppendIgnoresSelection", 3, 0, macros::kInsertAppend, 3},
                      PlacementCase{"AfterSelectedOnEmptyAppends", 0, -1, macros::kInsertAfterSelected, 0},
                      PlacementCase{"NothingSelectedGoesToFront", 3, -1, macros::kInsertAfterSelected, 0},
                      PlacementCase{"AfterFirst", 3, 0, macros::kInsertAfterSelected, 1},
                      PlacementCase{"AfterMiddle", 3, 1, macros::kInsertAfterSelected, 2},
                      PlacementCase{"AfterLastAppends", 3, 2, macros::kInsertAfterSelected, 3}),
    [](const ::testing::TestParamInfo<PlacementCase>& param) { return std::string(param.param.label); });

TEST(MacroEventsTest, SerialIsOneMoreThanTheLargestStillPresent) {
    macros::Macro dropLast = makeMacro(3);
    selectOnly(dropLast, {2});
    // This deletes serial 3. The largest left is 2, so the next event reuses 3.
    dropLast.deleteSelectedEvent();
    dropLast.addEvent(profiles::EVENT_KEY, 0x42, 0, 0, macros::kInsertAppend);
    EXPECT_EQ(dropLast.events().back().serial, 3u);

    macros::Macro dropFirst = makeMacro(3);
    selectOnly(dropFirst, {0});
    // This deletes serial 1, leaving 2 and 3, so the new event gets 4. Serials are not filled in
    // from below.
    dropFirst.deleteSelectedEvent();
    dropFirst.addEvent(profiles::EVENT_KEY, 0x42, 0, 0, macros::kInsertAppend);
    EXPECT_EQ(dropFirst.events().back().serial, 4u);
    EXPECT_EQ(dropFirst.events()[0].serial, 2u); // not renumbered

    // Serials compare as unsigned: a loaded serial with the top bit set is the largest.
    macros::Macro loaded = makeMacro(1);
    std::vector<macros::EventItem> stored = loaded.events();
    stored[0].serial = 0x80000000u;
    // loadEvents replaces both the events and their rows. Passing the current row keeps the layout
    // unchanged while the serial is altered.
    loaded.loadEvents(stored, {loaded.rowAt(0)});
    loaded.addEvent(profiles::EVENT_KEY, 0x42, 0, 0, macros::kInsertAppend);
    // As a signed value 0x80000000 would be the smallest. Read as unsigned it is the largest, so
    // the next serial is 0x80000001.
    EXPECT_EQ(loaded.events().back().serial, 0x80000001u);
}

// Every way a delay comes in ends within what the mouse can carry: three bytes of
// milliseconds, never negative.
TEST(MacroEventsTest, DelaysStayWithinWhatTheMouseCanHold) {
    macros::Macro macro = makeMacro(0);
    // A negative delay is raised to 0.
    macro.addEvent(profiles::EVENT_KEY, 0x41, 0, -1, macros::kInsertAppend);
    // INT32_MAX is lowered to kMaxMacroDelay, so there is no overflow past the three-byte limit.
    macro.addEvent(profiles::EVENT_KEY, 0x41, 1, std::numeric_limits<std::int32_t>::max(), macros::kInsertAppend);
    macro.addEvent(profiles::EVENT_KEY, 0x42, 0, macros::kMaxMacroDelay, macros::kInsertAppend);
    EXPECT_EQ(macro.events()[0].delay, 0);
    EXPECT_EQ(macro.events()[1].delay, macros::kMaxMacroDelay);
    EXPECT_EQ(macro.events()[2].delay, macros::kMaxMacroDelay);
    // setDelay clamps the same way addEvent does.
    macro.setDelay(0, macros::kMaxMacroDelay + 1);
    EXPECT_EQ(macro.events()[0].delay, macros::kMaxMacroDelay);
    // The limit prints in full, as 16777215 (2^24 − 1) ms.
    EXPECT_EQ(macros::eventDelayText(macros::kMaxMacroDelay), u"16777215 ms");
}

// overflows says whether layoutRows should ask for a scroll range for this view bottom and event
// count.
struct LayoutCase {
    std::int32_t viewBottom;
    int events;
    bool overflows;
};

TEST(MacroEventsTest, LayoutRowsPlacesRowsAndAsksForScrollRangeWhenTheLastRowIsBelowTheView) {
    // Row 9 ends at 185 and row 10 at 203.
    const LayoutCase cases[] = {{199, 10, false}, {199, 11, true}, {185, 10, false}, {184, 10, true}};
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE("view bottom " + std::to_string(c.viewBottom) + ", events " + std::to_string(c.events));
        macros::Macro macro = makeMacro(c.events);
        // A width of 300 checks that layout takes its right edge from the current view, giving
        // 298.
        macro.setView({0, 0, 300, c.viewBottom});
        // The loaded rows are all {1, 2, 3, 4}, so the test passes only if layoutRows recomputes
        // every row rather than keeping what was loaded.
        macro.loadEvents(macro.events(),
                         std::vector<macros::MacroRect>(macro.events().size(), macros::MacroRect{1, 2, 3, 4}));

        const macros::ScrollRequest request = macro.layoutRows();

        for (std::size_t i = 0; i < macro.events().size(); ++i) {
            EXPECT_EQ(macro.rowAt(i), laidOutRow(static_cast<int>(i), 300));
        }
        // The range is the index of the last row, events − 1. layoutRows never asks for a
        // particular row to be shown.
        EXPECT_EQ(request.range, c.overflows ? std::optional<int>(c.events - 1) : std::nullopt);
        EXPECT_FALSE(request.row.has_value());
    }
}

TEST(MacroEventsTest, AddingPastTheViewAsksForScrollRangeThenTheRow) {
    macros::Macro macro = makeMacro(10);
    // Ten rows fit in the view. The eleventh, at index 10, ends at 203, below 199. So the request
    // asks both for scroll range 10 and for row 10 to be shown.
    const macros::ScrollRequest request = macro.addEvent(profiles::EVENT_KEY, 0x20, 0, 0, macros::kInsertAppend);
    EXPECT_EQ(request, (macros::ScrollRequest{.range = 10, .row = 10}));
}

// position may be far outside the valid indexes. offset is the amount by which every row's top and
// bottom should move.
struct ScrollCase {
    int events;
    int position;
    std::optional<std::int32_t> offset; // nullopt: rows stay where they are
};

TEST(MacroEventsTest, ScrollToRowEndsTheClampedRowAtTheViewBottom) {
    // The view shows 11 rows and ends at 199; row i ends at 23 + 18 i.
    const ScrollCase cases[] = {
        {0, 5, std::nullopt},     {10, 5, std::nullopt}, // fewer events than visible rows
        {11, 3, 199 - 203},                              // clamped up to 11, then down to the last row 10
        {20, 5, 199 - 221 + 20},                         // clamped up to 11, the first row past the view
        {20, 11, 199 - 221 + 20}, {20, 15, 199 - 293},   {20, 100, 199 - 365}, // clamped down to the last row 19
        {20, -7, 199 - 221 + 20},
    };
    for (const ScrollCase& c : cases) {
        SCOPED_TRACE("events " + std::to_string(c.events) + ", position " + std::to_string(c.position));
        macros::Macro macro = makeMacro(c.events);
        macro.scrollToRow(c.position);
        // A missing offset counts as zero, so the rows must be exactly where they were laid out.
        const std::int32_t offset = c.offset.value_or(0);
        for (std::size_t i = 0; i < macro.events().size(); ++i) {
            macros::MacroRect expected = laidOutRow(static_cast<int>(i));
            expected.top += offset;
            expected.bottom += offset;
            // Only top and bottom move. Left and right stay where they were laid out.
            EXPECT_EQ(macro.rowAt(i), expected);
        }
    }
}

TEST(MacroEventsTest, ScrollToRowStaysInRangeForAViewUpsideDown) {
    macros::Macro macro = makeMacro(3);
    // Here top lies below bottom. scrollToRow must still finish, and it must put row 0's bottom at
    // this view's bottom value of 0.
    macro.setView({0, 100, 200, 0}); // as a damaged file could hold it
    macro.scrollToRow(-5);
    EXPECT_EQ(macro.rowAt(0).bottom, 0);
}

TEST(MacroEventsTest, DeletingTheLastOfSeveralSelectsTheFirstAndShowsIt) {
    macros::Macro macro = makeMacro(3);
    // Deleting the last of three events moves the selection to index 0 and asks the view to show
    // row 0. The row left at index 1 stays at its laid-out place.
    const macros::ScrollRequest request = macro.deleteSelectedEvent(); // the last added is selected

    ASSERT_EQ(macro.events().size(), 2u);
    EXPECT_EQ(selectedIndexes(macro), std::set<int>{0});
    EXPECT_EQ(macro.rowAt(1), laidOutRow(1));
    EXPECT_EQ(request, macros::ScrollRequest{.row = 0});
}

TEST(MacroEventsTest, DeletingInsideSelectsTheSuccessorAndMovesFollowingRowsUp) {
    macros::Macro macro = makeMacro(4);
    selectOnly(macro, {1});
    macro.scrollToRow(0); // rows moved away from their laid-out places must move up from there
    const macros::MacroRect before = macro.rowAt(2);
    const macros::MacroRect firstBefore = macro.rowAt(0);

    const macros::ScrollRequest request = macro.deleteSelectedEvent();

    ASSERT_EQ(macro.events().size(), 3u);
    // The event now at index 1 is the old index 2 (code 0x43). The selection moves to it, so the
    // successor takes the deleted event's index.
    EXPECT_EQ(macro.events()[1].code, 0x43);
    EXPECT_EQ(selectedIndexes(macro), std::set<int>{1});
    EXPECT_EQ(macro.rowAt(0), firstBefore);
    // Row 0 does not move. Each row after the deleted one moves up by one row height, 18, from
    // wherever it was, not back to its laid-out place.
    EXPECT_EQ(macro.rowAt(1), (macros::MacroRect{before.left, before.top - 18, before.right, before.bottom - 18}));
    // Deleting an event inside the list makes no scroll request.
    EXPECT_EQ(request, macros::ScrollRequest{});
}

TEST(MacroEventsTest, DeletingTheOnlyEventLeavesNothingSelected) {
    macros::Macro macro = makeMacro(1);
    // When the last event is removed there is nothing left to select and nothing to scroll to.
    EXPECT_EQ(macro.deleteSelectedEvent(), macros::ScrollRequest{});
    EXPECT_TRUE(macro.events().empty());

    macros::Macro noneSelected = makeMacro(2);
    selectOnly(noneSelected, {});
    // When nothing is selected, delete removes nothing.
    noneSelected.deleteSelectedEvent();
    EXPECT_EQ(noneSelected.events().size(), 2u);
}

TEST(MacroEventsTest, SelectPreviousEventMovesEachSelectionBackOnce) {
    // Each selected index i moves to i − 1, and a selected index 0 is simply dropped. With {1, 2},
    // moving 1 to 0 and then 2 to 1 does not cascade any further. With {0, 3} the result is {2}.
    const std::pair<std::set<int>, std::set<int>> cases[] = {
        {{2}, {1}},    {{1}, {0}}, {{0}, {}}, {{1, 2}, {0, 1}}, // each event is looked at once, front to back
        {{0, 3}, {2}}, {{}, {}},
    };
    for (const auto& [before, after] : cases) {
        macros::Macro macro = makeMacro(4);
        selectOnly(macro, before);
        macro.selectPreviousEvent();
        EXPECT_EQ(selectedIndexes(macro), after);
    }
}

TEST(MacroEventsTest, SelectEventAtPicksTheRowUnderThePoint) {
    struct Case {
        std::int32_t x;
        std::int32_t y;
        std::set<int> selected;
    };
    // Rows span x 4..197 and y 5 + 18 i .. 22 + 18 i; the last added (2) starts selected.
    const Case cases[] = {
        {4, 5, {0}},  {197, 22, {0}}, {10, 23, {1}}, {10, 58, {2}},
        {3, 10, {2}}, {198, 10, {2}}, {10, 4, {2}},  {10, 59, {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("point " + std::to_string(c.x) + "," + std::to_string(c.y));
        macros::Macro macro = makeMacro(3);
        macro.selectEventAt(c.x, c.y);
        EXPECT_EQ(selectedIndexes(macro), c.selected);
    }
}

TEST(MacroLibraryTest, IsHoldMacroWhenNoEventIsARelease) {
    struct Case {
        const char* label;
        std::vector<macros::EventItem> events;
        bool hold;
    };
    auto event = [](std::uint8_t type, std::int16_t code, std::uint8_t up, std::int32_t delay) {
        macros::EventItem item;
        item.type = type;
        item.code = code;
        item.up = up;
        item.delay = delay;
        return item;
    };
    // Only the up flag decides. A blank event or a wheel event counts as a press. An empty list is
    // not a hold, and an event that is all zero except up = 1 still breaks the hold.
    const Case cases[] = {
        {"empty", {}, false},
        {"presses only", {event(profiles::EVENT_KEY, 0x41, 0, 5), event(profiles::EVENT_MOUSE_BUTTON, 1, 0, 0)}, true},
        {"press and release", {event(profiles::EVENT_KEY, 0x41, 0, 5), event(profiles::EVENT_KEY, 0x41, 1, 5)}, false},
        {"wheel", {event(profiles::EVENT_WHEEL, profiles::kWheelDownCode, 0, 0)}, true},
        {"blank", {event(0, 0, 0, 0)}, true},
        {"release with all else zero", {event(0, 0, 1, 0)}, false},
    };
    macros::MacroLibrary library;
    // With no current macro, isHoldMacro reports false.
    EXPECT_FALSE(library.isHoldMacro()); // no current macro
    library.selectMacro(u"m", macros::kFirstMacroId);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // loadEvents takes an empty row list here, and the events are still replaced.
        library.currentMacro()->loadEvents(c.events, {});
        EXPECT_EQ(library.isHoldMacro(), c.hold);
    }
}

TEST(MacroLibraryTest, SelectMacroCreatesOnceInTheViewItIsShownIn) {
    macros::MacroLibrary library;
    const macros::MacroRect client{0, 0, 310, 150};

    // A new id creates a macro with that name, id, view and no events. The library owns it and
    // makes it current.
    macros::Macro& macro = library.selectMacro(u"first", 20, client);

    ASSERT_EQ(library.macros().size(), 1u);
    ASSERT_EQ(&macro, library.macros()[0].get());
    EXPECT_EQ(library.currentMacro(), &macro);
    EXPECT_EQ(macro.view(), client);
    EXPECT_EQ(macro.id, 20);
    EXPECT_EQ(macro.name, u"first");
    EXPECT_TRUE(macro.events().empty());

    macro.addEvent(profiles::EVENT_KEY, 0x41, 0, 0, macros::kInsertAppend);
    library.selectMacro(u"second", 21, client);
    // Selected again under another name and view: the same macro, unchanged.
    EXPECT_EQ(&library.selectMacro(u"renamed", 20, {}), &macro);
    EXPECT_EQ(library.macros().size(), 2u);
    EXPECT_EQ(macro.name, u"first");
    EXPECT_EQ(macro.view(), client);
    EXPECT_EQ(macro.events().size(), 1u);
}

TEST(MacroLibraryTest, DeleteMacroForgetsTheCurrentOneOnlyWhenItGoes) {
    macros::MacroLibrary library;
    library.selectMacro(u"a", 16);
    library.selectMacro(u"b", 17);

    // Deleting a macro that is not current leaves the current one unchanged.
    library.deleteMacro(16);
    EXPECT_EQ(library.currentMacro(), library.findMacro(17));
    EXPECT_EQ(library.findMacro(16), nullptr);

    library.deleteMacro(17);
    EXPECT_EQ(library.currentMacro(), nullptr);
    EXPECT_TRUE(library.macros().empty());
    // An unknown id removes nothing.
    library.deleteMacro(99); // nothing to delete
}

TEST(MacroLibraryTest, CopyMacroForProfileTakesOnlyTheEventValues) {
    macros::MacroLibrary library;
    library.selectMacro(u"combo", 18);
    library.currentMacro()->addEvent(profiles::EVENT_KEY, 0x41, 0, 120, macros::kInsertAppend);
    library.currentMacro()->addEvent(profiles::EVENT_WHEEL, profiles::kWheelUpCode, 0, 30, macros::kInsertAppend);
    library.currentMacro()->addEvent(profiles::EVENT_KEY, 0x41, 1, macros::kMaxMacroDelay, macros::kInsertAppend);
    library.selectMacro(u"other", 19);

    // The copy is looked up by id, not taken from the current macro, which is 19 at this point. It
    // keeps the name and id, and for each event only the type, code, up flag and delay, in order.
    const std::optional<profiles::ProfileMacro> copy = library.copyMacroForProfile(18);
    ASSERT_TRUE(copy.has_value());
    profiles::ProfileMacro expected(u"combo", 18);
    expected.appendEvent({profiles::EVENT_KEY, 0x41, 0, 120});
    expected.appendEvent({profiles::EVENT_WHEEL, profiles::kWheelUpCode, 0, 30});
    expected.appendEvent({profiles::EVENT_KEY, 0x41, 1, macros::kMaxMacroDelay});
    EXPECT_EQ(*copy, expected);

    // An unknown id gives no copy.
    EXPECT_FALSE(library.copyMacroForProfile(40).has_value());
}

TEST(EventTextTest, DisplayTextDependsOnTheCodeAndUpFlag) {
    struct Case {
        std::int16_t code;
        std::uint8_t up;
        std::u16string text;
    };
    // Button codes 1, 2, 4, 166 and 167 read Down or Up only when the up flag is 0 or 1. Codes 151
    // and 152 ignore the flag. Code 0 and negative codes give empty text.
    const Case cases[] = {
        {1, 0, u"Left button Down"},
        {1, 1, u"Left button Up"},
        {2, 0, u"Right button Down"},
        {2, 1, u"Right button Up"},
        {4, 0, u"Middle button Down"},
        {4, 1, u"Middle button Up"},
        {166, 0, u"Back button Down"},
        {166, 1, u"Back button Up"},
        {167, 0, u"Forward button Down"},
        {167, 1, u"Forward button Up"},
        {151, 0, u"Scroll wheel Up"},
        {151, 1, u"Scroll wheel Up"},
        {152, 0, u"Scroll wheel Down"},
        {152, 9, u"Scroll wheel Down"},
        // Button codes with another flag fall back to the key name.
        {1, 2, u"Left Button"},
        {166, 7, u"Browser Back"},
        {0x41, 0, u"A"},
        {0x41, 1, u"A"},
        {0, 0, u""},
        {-1, 0, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code) + " up " + std::to_string(c.up));
        EXPECT_EQ(macros::eventDisplayText(c.code, c.up), c.text);
    }
    EXPECT_EQ(macros::eventDelayText(120), u"120 ms");
    // eventDelayText does not clamp, so a negative delay prints with its sign.
    EXPECT_EQ(macros::eventDelayText(-5), u"-5 ms");
}

} // namespace
} // namespace tira
