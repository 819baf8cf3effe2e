// Macro against a plain reference that keeps a row per event and moves every row on
// each layout, scroll and delete: random edits of new and loaded macros, with views
// and stored rows at the ends of the 32-bit range, must give the same rows,
// selection, serials, scroll requests and file bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "macros/MacroFiles.h"
#include "profiles/ProfileMacro.h"

namespace tira {
namespace {

// The two ends of the 32-bit range, used for views, stored rows, delays and scroll positions that
// sit at or past an edge.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Keeps the low 32 bits of a 64-bit sum, so a row pushed past kMax comes back near kMin: kMax + 18
// gives kMin + 17.
std::int32_t wrap(std::int64_t value) { return static_cast<std::int32_t>(value); }
// Every delay held lies within what the mouse can carry.
std::int32_t bound(std::int32_t delay) { return std::clamp(delay, 0, macros::kMaxMacroDelay); }

// What an edit asked of the event list, in order: widen the range (value: the last
// row), show a row.
constexpr int kRange = 110;
constexpr int kRow = 115;

// One event of the reference together with the rectangle its row occupies in the list.
struct RefEvent {
    macros::MacroRect row;
    macros::EventItem item;
};

// Every row stored and moved one by one.
struct RefMacro {
    macros::MacroRect view;
    std::vector<RefEvent> events;
    // Every scroll request in the order made, as (kRange, last row) or (kRow, row); compared whole
    // with the macro's requests after each step.
    std::vector<std::pair<int, int>> notes;

    // Any nonzero flag counts as selected, so the 7 and -1 a loaded file may hold are found too;
    // -1 when nothing is selected.
    int firstSelected() const {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].item.selected != 0) return static_cast<int>(i);
        }
        return -1;
    }
    void clearSelection() {
        for (RefEvent& e : events) e.item.selected = 0;
    }
    // Rows restart from top 5 with height 18 whatever the earlier scroll, and span from x 4 to two
    // short of the view's right edge, which may wrap.
    void layout() {
        for (std::size_t i = 0; i < events.size(); ++i) {
            const std::int64_t top = 5 + 18 * static_cast<std::int64_t>(i);
            events[i].row = {4, wrap(top), wrap(std::int64_t{view.right} - 2), wrap(top + 18)};
        }
        // With view bottom 199, ten rows end at 185 and ask nothing; an eleventh ends at 203, so
        // (kRange, 10) is noted.
        if (!events.empty() && events.back().row.bottom > view.bottom) {
            notes.emplace_back(kRange, static_cast<int>(events.size()) - 1);
        }
    }
    // The serial is one more than the largest held, in unsigned arithmetic, so a stored serial of
    // 0xFFFFFFFF gives the new event serial 0.
    void add(const macros::EventItem& values, int mode) {
        std::uint32_t largest = 0;
        for (const RefEvent& e : events) largest = std::max(largest, e.item.serial);
        RefEvent added{{}, values};
        added.item.delay = bound(values.delay);
        added.item.serial = largest + 1;
        added.item.selected = 1;
        const int d = firstSelected();
        // With no selection, after-selected puts the event first; otherwise it lands behind the
        // first selected event or at the end, and every other flag is cleared so the new event is
        // the only one selected.
        if (mode == macros::kInsertAfterSelected && d < 0) {
            events.insert(events.begin(), added);
        } else {
            const auto at = mode == macros::kInsertAfterSelected ? static_cast<std::size_t>(d) + 1 : events.size();
            clearSelection();
            events.insert(events.begin() + static_cast<std::ptrdiff_t>(at), added);
        }
        // The range note from layout comes before the row note, which names the new event's index.
        layout();
        notes.emplace_back(kRow, firstSelected());
    }
    void scroll(int position) {
        const int count = static_cast<int>(events.size());
        // Whole rows that fit the view, truncated: a view from 0 to 199 holds 11; an upside-down
        // view gives a negative count.
        const int visible = static_cast<int>((std::int64_t{view.bottom} - view.top) / 18);
        // Empty lists and lists shorter than the view do not move.
        if (count == 0 || visible > count) return;
        // The position is held between the visible count and the last row, then at 0 or more.
        position = std::max(std::min(std::max(position, visible), count - 1), 0);
        // Example: 12 rows in the 0..199 view, the position clamps to 11, that row ends at 221,
        // and since it equals the visible count 20 is added, for an offset of -2 on every row.
        std::int64_t offset = std::int64_t{view.bottom} - events[static_cast<std::size_t>(position)].row.bottom;
        if (position == visible) offset += 20;
        for (RefEvent& e : events) {
            e.row.top = wrap(e.row.top + offset);
            e.row.bottom = wrap(e.row.bottom + offset);
        }
    }
    // Rows behind the deleted one move up by one row height instead of being laid out again, so
    // scrolled or irregular stored rows keep their spacing.
    void deleteSelected() {
        const int i = firstSelected();
        if (i < 0) return;
        const auto at = static_cast<std::size_t>(i);
        const bool wasLast = at + 1 == events.size();
        events.erase(events.begin() + i);
        for (std::size_t j = at; j < events.size(); ++j) {
            events[j].row.top = wrap(std::int64_t{events[j].row.top} - 18);
            events[j].row.bottom = wrap(std::int64_t{events[j].row.bottom} - 18);
        }
        // The event that moved into the gap becomes selected; if the last of several was deleted,
        // the first is selected and shown; deleting the only event leaves nothing selected and
        // asks nothing.
        if (!wasLast) {
            events[at].item.selected = 1;
        } else if (at > 0) {
            events.front().item.selected = 1;
            notes.emplace_back(kRow, 0);
        }
    }
    // Walking forward, each selected flag moves one row up and a flag on the first row is dropped;
    // a flag just set on the row before is not visited again, so a run of selected rows shifts as
    // a whole.
    void selectPrevious() {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].item.selected == 0) continue;
            events[i].item.selected = 0;
            if (i > 0) events[i - 1].item.selected = 1;
        }
    }
    // The first row in list order that contains the point wins; a point on no row leaves the
    // selection as it was.
    void selectAt(std::int32_t x, std::int32_t y) {
        for (RefEvent& hit : events) {
            if (!hit.row.contains(x, y)) continue;
            clearSelection();
            hit.item.selected = 1;
            return;
        }
    }
    // Rows that overlap the band strictly: a row whose bottom equals the band's top, or whose top
    // equals its bottom, is left out.
    std::vector<std::size_t> within(std::int32_t top, std::int32_t bottom) const {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].row.bottom > top && events[i].row.top < bottom) out.push_back(i);
        }
        return out;
    }
    // The macro file, written field by field.
    std::vector<std::uint8_t> file(const std::u16string& name, std::int32_t id) const {
        // Field order: name, id, the view, the event count, then per event its type, code, up,
        // delay, row, the selected flag as 32 bits and the serial; parseMacro and serializeMacro
        // are both checked against it.
        io::DataStream out;
        out.writeString(name);
        out.writeI32(id);
        for (const std::int32_t v : {view.left, view.top, view.right, view.bottom}) out.writeI32(v);
        out.writeI32(static_cast<std::int32_t>(events.size()));
        for (const RefEvent& e : events) {
            out.writeU8(e.item.type);
            out.writeI16(e.item.code);
            out.writeU8(e.item.up);
            out.writeI32(e.item.delay);
            for (const std::int32_t v : {e.row.left, e.row.top, e.row.right, e.row.bottom}) out.writeI32(v);
            out.writeI32(e.item.selected);
            out.writeU32(e.item.serial);
        }
        return out.bytes();
    }
};

// The scroll requests the macro returned, as the reference notes them.
struct Requests {
    void note(const macros::ScrollRequest& request) {
        // A request with both parts gives two notes, range first, the order RefMacro::add keeps.
        if (request.range) notes.emplace_back(kRange, *request.range);
        if (request.row) notes.emplace_back(kRow, *request.row);
    }
    std::vector<std::pair<int, int>> notes;
};

// Holds the reference, the macro under test and the one generator both are driven by, so a seed
// replays the same edits.
class Differential {
public:
    explicit Differential(unsigned seed) : random_(seed) {}

    // Each listed value is equally likely; a value listed twice, as 0 in the selection flags, is
    // weighted up.
    std::int32_t pick(std::initializer_list<std::int32_t> values) { return *(values.begin() + below(values.size())); }
    // n must be at least 1; step keeps to the three cases that need no event while the macro is
    // empty.
    std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
    std::int32_t any() { return std::uniform_int_distribution<std::int32_t>(kMin, kMax)(random_); }
    std::int32_t between(std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random_);
    }

    macros::MacroRect view() {
        // Six shapes, equally likely; the last takes any left, top and right and a bottom from -50
        // to 50, so the view may be upside down or very tall.
        switch (below(6)) {
        case 0: return {0, 0, 200, 199};
        case 1: return {0, kMax - 100, 200, kMax};               // rows scroll up to the top of the range
        case 2: return {0, kMin, 200, kMin + 100};               // and down to its bottom
        case 3: return {0, 0, kMin + 1, 90};                     // the right edge wraps
        case 4: return {0, 100, 200, 0};                         // upside down: no visible rows
        default: return {any(), any(), any(), between(-50, 50)}; // whatever a file holds
        }
    }

    macros::EventItem values() {
        macros::EventItem item;
        item.type =
            static_cast<std::uint8_t>(pick({profiles::EVENT_KEY, profiles::EVENT_MOUSE_BUTTON, profiles::EVENT_WHEEL}));
        item.code = static_cast<std::int16_t>(between(-5, 300));
        item.up = static_cast<std::uint8_t>(between(0, 2));
        // Delays at both ends of the 32-bit range lie beyond what the mouse can carry, so the
        // reference stores them through bound.
        item.delay = pick({0, 15, kMin, kMax});
        return item;
    }

    // A stored macro: odd selection flags and serials, and rows either laid out and
    // moved by one offset (which may wrap) or anything at all.
    void load() {
        ref_ = RefMacro{view(), {}, {}};
        // Up to 24 events; half the files lay rows out in the 18-pixel pattern shifted by one
        // offset with one right edge, the others hold arbitrary rows.
        const std::size_t count = below(25);
        const bool laidOut = below(2) == 0;
        const std::int32_t offset = pick({0, -300, kMax - 200, kMin + 50, any()});
        const std::int32_t right = pick({198, kMax, any()});
        for (std::size_t i = 0; i < count; ++i) {
            RefEvent e{{}, values()};
            e.item.selected = pick({0, 0, 0, 1, 1, 7, -1});
            // -1 becomes the serial 0xFFFFFFFF, so the next add wraps to 0.
            e.item.serial = static_cast<std::uint32_t>(pick({1, 2, 2, 40, kMax, -1, 0, any()}));
            const std::int64_t top = 5 + 18 * static_cast<std::int64_t>(i) + offset;
            e.row = laidOut ? macros::MacroRect{4, wrap(top), right, wrap(top + 18)}
                            : macros::MacroRect{pick({4, any()}), pick({0, kMax - 5, any()}), any(),
                                                pick({kMin + 3, any()})};
            ref_.events.push_back(e);
        }
        // Flipping the lowest bit of one top leaves a laid-out file one pixel off the pattern.
        if (laidOut && count > 0 && below(3) == 0) ref_.events[below(count)].row.top ^= 1; // one row off the pattern
        // compare later requires the view, rows and flags parsed from the file to match the
        // reference, not this empty view.
        macro_ = macros::Macro({}, 40, u"m");
        std::string error;
        // The file is written before the delays are bounded, so parsing must bound them itself for
        // the two to match.
        ASSERT_TRUE(macros::parseMacro(ref_.file(u"m", 40), macro_, &error)) << error;
        // A stored delay the mouse cannot carry is held as the nearest it can.
        for (RefEvent& e : ref_.events) e.item.delay = bound(e.item.delay);
    }

    void fresh() {
        ref_ = RefMacro{view(), {}, {}};
        // A new macro starts from the reference's view with no events.
        macro_ = macros::Macro(ref_.view, 40, u"m");
    }

    // A point on a row the reference has, at its edges, or anywhere.
    std::pair<std::int32_t, std::int32_t> point() {
        // Three times in four, when rows exist, the point lies on or at the edges of a known row:
        // left, right minus one or x 10, and top, bottom minus one, top plus nine or the bottom
        // itself.
        if (!ref_.events.empty() && below(4) != 0) {
            const macros::MacroRect r = ref_.events[below(ref_.events.size())].row;
            return {pick({r.left, wrap(std::int64_t{r.right} - 1), 10}),
                    pick({r.top, wrap(std::int64_t{r.bottom} - 1), wrap(std::int64_t{r.top} + 9), r.bottom})};
        }
        return {pick({10, any()}), pick({0, 100, kMin, kMax, any()})};
    }

    void step(std::string& trace) {
        const std::size_t n = ref_.events.size();
        // Adds take two of nine cases; an empty macro allows only add and scroll, as the other
        // cases index an event.
        switch (below(n == 0 ? 3 : 9)) {
        case 0:
        case 1: {
            const int mode = below(2) == 0 ? macros::kInsertAppend : macros::kInsertAfterSelected;
            const macros::EventItem v = values();
            trace += " add" + std::to_string(mode);
            ref_.add(v, mode);
            requests_.note(macro_.addEvent(v.type, v.code, v.up, v.delay, mode));
            break;
        }
        case 2: {
            // Positions below zero, at the count one past the last row and at both range ends
            // exercise the clamping.
            const int position = pick({-3, 0, 5, static_cast<std::int32_t>(n), kMin, kMax, between(0, 30)});
            trace += " scroll" + std::to_string(position);
            ref_.scroll(position);
            // Scrolling asks nothing of the list, so no request is noted.
            macro_.scrollToRow(position);
            break;
        }
        case 3:
            trace += " delete";
            ref_.deleteSelected();
            requests_.note(macro_.deleteSelectedEvent());
            break;
        case 4: {
            const auto [x, y] = point();
            trace += " at" + std::to_string(x) + "," + std::to_string(y);
            ref_.selectAt(x, y);
            macro_.selectEventAt(x, y);
            break;
        }
        case 5:
            trace += " previous";
            ref_.selectPrevious();
            macro_.selectPreviousEvent();
            break;
        case 6:
            trace += " layout";
            ref_.layout();
            requests_.note(macro_.layoutRows());
            break;
        case 7: {
            const std::size_t i = below(n);
            const bool on = below(2) == 0;
            trace += " flag" + std::to_string(i) + (on ? "+" : "-");
            // Both sides set the flag to exactly 0 or 1, replacing any 7 or -1 from a file.
            ref_.events[i].item.selected = on ? 1 : 0;
            macro_.setSelected(i, on);
            break;
        }
        default: {
            const std::size_t i = below(n);
            trace += " delay" + std::to_string(i);
            ref_.events[i].item.delay = 99;
            macro_.setDelay(i, 99);
            break;
        }
        }
    }

    // A failed ASSERT here ends only this function; the caller's ASSERT_NO_FATAL_FAILURE turns it
    // into a stop that prints the trace.
    void compare() {
        const std::size_t n = ref_.events.size();
        ASSERT_EQ(macro_.events().size(), n);
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_EQ(macro_.events()[i], ref_.events[i].item) << "event " << i;
            ASSERT_EQ(macro_.rowAt(i), ref_.events[i].row) << "row " << i;
        }
        ASSERT_EQ(macro_.firstSelectedIndex(), ref_.firstSelected());
        // The notes are the whole history since the start, so a missing or extra request at any
        // step fails every later compare.
        ASSERT_EQ(requests_.notes, ref_.notes);
        ASSERT_EQ(macros::serializeMacro(macro_).bytes(), ref_.file(u"m", 40));
        // The default view, the whole range, each end of it, and a band between two random points
        // that may come out upside down.
        const std::pair<std::int32_t, std::int32_t> bands[] = {
            {0, 199}, {kMin, kMax}, {kMax - 40, kMax}, {kMin, kMin + 40}, {point().second, point().second}};
        for (const auto& [top, bottom] : bands) {
            ASSERT_EQ(macro_.rowsWithin(top, bottom), ref_.within(top, bottom)) << "band " << top << " " << bottom;
        }
    }

    RefMacro ref_;
    Requests requests_;
    macros::Macro macro_;

private:
    // Every random choice, including the points compare draws, comes from here, so the seed alone
    // replays a run.
    std::mt19937 random_;
};

TEST(MacroRowsTest, EditsMatchARowByRowReference) {
    // Even seeds start empty and odd seeds from a parsed file; each runs 80 random steps, compared
    // after every one.
    for (unsigned seed = 1; seed <= 400; ++seed) {
        Differential d(seed);
        if (seed % 2 == 0) {
            d.fresh();
        } else {
            d.load();
        }
        // The trace grows with each step's name, so a failure prints the seed and the edits that
        // led there.
        std::string trace = "seed " + std::to_string(seed) + (seed % 2 == 0 ? " fresh" : " loaded");
        ASSERT_NO_FATAL_FAILURE(d.compare()) << trace;
        for (int i = 0; i < 80; ++i) {
            d.step(trace);
            ASSERT_NO_FATAL_FAILURE(d.compare()) << trace;
        }
    }
}

// Rows scrolled across the top of the 32-bit range wrap to its bottom; a point there
// lies on the row the wrap put there, not on the row its distance from the first row
// would name.
TEST(MacroRowsTest, APointFindsTheRowThatWrappedToIt) {
    macros::Macro macro({0, kMax - 100, 200, kMax}, 16, u"m");
    // Laid out, row i runs from 5 + 18i to 23 + 18i.
    for (int i = 0; i < 12; ++i) macro.addEvent(profiles::EVENT_KEY, 0x41, 0, 0, macros::kInsertAppend);
    macro.scrollToRow(6); // row 6 now ends at the view bottom, the range's top
    // Row 6 ended at 131, so every row moved by kMax - 131; row 8's top, 149 + kMax - 131 = kMax +
    // 18, wrapped to kMin + 17, with its bottom at kMin + 35.
    const macros::MacroRect wrapped = macro.rowAt(8);
    ASSERT_LT(wrapped.top, 0);
    // Row 7 runs from kMax to kMin + 17.
    ASSERT_GT(macro.rowAt(7).top, macro.rowAt(7).bottom); // cut by the wrap: holds no point
    // y is kMin + 20, inside row 8.
    macro.selectEventAt(10, wrapped.top + 3);
    EXPECT_EQ(macro.firstSelectedIndex(), 8);
    // Row 7's bottom and row 9's top both equal band edges, so strict overlap keeps only row 8.
    EXPECT_EQ(macro.rowsWithin(wrapped.top, wrapped.bottom), (std::vector<std::size_t>{8}));
}

} // namespace
} // namespace tira
