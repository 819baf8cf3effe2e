#pragma once
// One macro of the library: a named, numbered list of key, mouse button and wheel
// events, each with a delay, one of them selected, and the rows the event list draws
// them in (MacroRows).

#include <cstdint>
#include <string>
#include <vector>

#include "macros/MacroRows.h"

namespace tira::macros {

// Macro identifiers start here so they never collide with button function codes.
inline constexpr std::int32_t kFirstMacroId = 16;
// The longest delay, in milliseconds, the mouse can carry: the settings image holds
// three bytes of it. Every delay the library holds lies in 0 .. this.
inline constexpr std::int32_t kMaxMacroDelay = 0xFFFFFF;
// A delay brought into 0 .. kMaxMacroDelay.
std::int32_t boundedDelay(std::int64_t delay);

// One event of a library macro. Where its row lies is the macro's rows' to say.
struct EventItem {
    std::int32_t selected = 0;
    std::uint32_t serial = 0;
    std::uint8_t type = 0;
    std::int16_t code = 0;
    std::uint8_t up = 0;
    std::int32_t delay = 0;

    friend bool operator==(const EventItem&, const EventItem&) = default;
};

// How addEvent places a new event.
enum MacroInsertMode : int {
    kInsertAppend = 0,
    kInsertAfterSelected = 1,
};

// Every change of the events goes through the macro, so that what it keeps to answer
// quickly (the selected event, the largest serial, the rows) stays true: a recording of
// thousands of events adds each one at the cost of the first. The edits that move the
// rows return what the event list must do about it.
class Macro {
public:
    Macro() = default;
    Macro(MacroRect view, std::int32_t macroId, std::u16string macroName)
        : id(macroId), name(std::move(macroName)), rows_(view) {}

    // The new event becomes the only selected one; the list shows it.
    ScrollRequest addEvent(std::uint8_t type, std::int16_t code, std::uint8_t up, std::int32_t delay, int insertMode);
    ScrollRequest deleteSelectedEvent();
    ScrollRequest layoutRows();
    void scrollToRow(int position) { rows_.scrollTo(position); }
    void selectPreviousEvent();
    // The first event whose row contains the point becomes the only selected one;
    // a point on no row changes nothing.
    void selectEventAt(std::int32_t x, std::int32_t y);
    void clearEvents();

    const std::vector<EventItem>& events() const { return events_; }
    const MacroRows& rows() const { return rows_; }
    MacroRect view() const { return rows_.view(); }
    void setView(MacroRect view) { rows_.setView(view); }
    // Where row `index` (< events().size()) lies now.
    MacroRect rowAt(std::size_t index) const { return rows_.rowAt(index); }
    std::vector<std::size_t> rowsWithin(std::int32_t top, std::int32_t bottom) const {
        return rows_.rowsWithin(top, bottom);
    }
    int visibleRowCount() const { return rows_.visibleRowCount(); }

    // Hands over events read from a file with the rows they were stored with (one per
    // event; a missing row reads as all zero, extra rows are dropped).
    void loadEvents(std::vector<EventItem> events, std::vector<MacroRect> rows);
    // Stores the delay, bounded to what the mouse can carry.
    void setDelay(std::size_t index, std::int32_t delay);
    // Sets or clears one event's selection flag, leaving the others as they are. The
    // program selects through selectEventAt and the editing operations, which leave one
    // event selected; this makes the states a file may hold (none or several selected),
    // which the tests need.
    void setSelected(std::size_t index, bool selected);
    // Index of the first selected event, or -1.
    int firstSelectedIndex() const;

    std::int32_t id = 0;
    std::u16string name;

private:
    void clearSelection();
    void selectOnly(std::size_t index);
    void forgetSerial(std::uint32_t serial);

    std::vector<EventItem> events_;
    MacroRows rows_;
    // The first selected event (-1: none) when selectionKnown_; when soleSelection_ too,
    // no other event is selected, so clearing the selection touches one event.
    mutable int firstSelected_ = -1;
    mutable bool selectionKnown_ = true;
    mutable bool soleSelection_ = true;
    // Every event's serial, in ascending order: the largest is at the back, and the
    // newest event usually holds it, so adding and deleting it cost the same at any length.
    std::vector<std::uint32_t> serials_;
};

} // namespace tira::macros
