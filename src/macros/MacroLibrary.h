#pragma once
// The user's library of recorded macros, as the macro page's event list holds it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "io/FileIo.h"
#include "profiles/ProfileMacro.h"

namespace tira::macros {

struct MacroRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool contains(std::int32_t x, std::int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend bool operator==(const MacroRect&, const MacroRect&) = default;
};

// Requests a macro sends to the event list control that owns the library.
enum MacroNotification : int {
    kMacroScrollRange = 110, // value: the highest row index the scroll bar must reach (count - 1)
    kMacroScrollToRow = 115, // value: the row index the list must show
};

// What the library needs of the control that owns it; the event list control
// implements it, tests record it.
class MacroListOwner {
public:
    virtual ~MacroListOwner() = default;
    virtual void onMacroNotification(MacroNotification code, int value) = 0;
    virtual MacroRect clientRect() const = 0;
    virtual int scrollMinimum() const = 0;
    virtual void setScrollRange(int minimum, int maximum) = 0;
    virtual void setScrollPosition(int position) = 0;
    virtual void repaint() = 0;
};

// Row geometry of the event list: 18-pixel rows, the first 5 pixels from the top.
inline constexpr std::int32_t kMacroRowHeight = 18;
inline constexpr std::int32_t kMacroRowLeft = 4;
inline constexpr std::int32_t kMacroFirstRowTop = 5;
inline constexpr std::int32_t kMacroRowRightInset = 2;
inline constexpr std::int32_t kMacroScrollStartExtra = 20;
// Macro identifiers start here so they never collide with button function codes.
inline constexpr std::int32_t kFirstMacroId = 16;

// One event of a library macro. Where its row lies is the macro's to say (rowAt()).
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

// The text the event list shows for an event: a mouse text chosen by the code
// alone (buttons 1, 2, 4, 166, 167 with up flag 0 or 1; wheel 151, 152), else the
// key name of the code.
std::u16string eventDisplayText(std::int16_t code, std::uint8_t up);
// The delay as the list shows it: "%d ms".
std::u16string eventDelayText(std::int32_t delay);

// A macro's events and the rows the event list draws them in. Every change of the
// events goes through the macro, so that what it keeps to answer quickly (the selected
// event, the largest serial, the rows) stays true: a recording of thousands of events
// adds each one at the cost of the first.
//
// Rows are in one of two states. A macro read from a file keeps the rows it was saved
// with, one per event, until it is laid out again; a file loaded and saved unchanged is
// then the same bytes. Once laid out, row i is the laid-out row moved by one scroll
// offset that the macro keeps, so scrolling and deleting move no rows. Rows and views
// can come from a file with any values: sums wrap to 32 bits the way stored values
// would, and since the wrap is modular, one wrapped offset gives the same rows as
// moving every row each time.
class Macro {
public:
    Macro() = default;
    Macro(MacroListOwner* ownerControl, MacroRect viewRect, std::int32_t macroId, std::u16string macroName)
        : owner(ownerControl), view(viewRect), id(macroId), name(std::move(macroName)) {}

    void addEvent(std::uint8_t type, std::int16_t code, std::uint8_t up, std::int32_t delay, int insertMode);
    void deleteSelectedEvent();
    void layoutRows();
    void scrollToRow(int position);
    void selectPreviousEvent();
    // The first event whose row contains the point becomes the only selected one;
    // a point on no row changes nothing.
    void selectEventAt(std::int32_t x, std::int32_t y);
    void clearEvents();

    const std::vector<EventItem>& events() const { return events_; }
    // Where row `index` (< events().size()) lies now.
    MacroRect rowAt(std::size_t index) const;
    // Indexes, in order, of the rows that reach into the band top <= y < bottom (row
    // bottom > top and row top < bottom): the rows a view of that band shows, found
    // without walking a laid-out macro.
    std::vector<std::size_t> rowsWithin(std::int32_t top, std::int32_t bottom) const;

    // Hands over events read from a file with the rows they were stored with (one per
    // event; a missing row reads as all zero, extra rows are dropped).
    void loadEvents(std::vector<EventItem> events, std::vector<MacroRect> rows);
    void setDelay(std::size_t index, std::int32_t delay);
    // Sets or clears one event's selection flag, leaving the others as they are. The
    // program selects through selectEventAt and the editing operations, which leave one
    // event selected; this makes the states a file may hold (none or several selected),
    // which the tests need.
    void setSelected(std::size_t index, bool selected);

    // Rows the view shows: its height in whole rows.
    int visibleRowCount() const;
    // Index of the first selected event, or -1.
    int firstSelectedIndex() const;

    MacroListOwner* owner = nullptr;
    MacroRect view;
    std::int32_t id = 0;
    std::u16string name;

private:
    void notify(MacroNotification code, int value) const;
    bool keepsStoredRows() const { return !storedRows_.empty(); }
    void clearSelection();
    void selectOnly(std::size_t index);
    void forgetSerial(std::uint32_t serial);
    std::vector<std::size_t> rowsWithinBand(std::int64_t top, std::int64_t bottom) const;

    std::vector<EventItem> events_;
    // The rows a file gave, one per event, while the macro keeps them; empty once laid out.
    std::vector<MacroRect> storedRows_;
    // The laid-out state: every row's right edge, and how far all rows are moved.
    std::int32_t layoutRight_ = 0;
    std::int32_t scrollOffset_ = 0;
    // The first selected event (-1: none) when selectionKnown_; when soleSelection_ too,
    // no other event is selected, so clearing the selection touches one event.
    mutable int firstSelected_ = -1;
    mutable bool selectionKnown_ = true;
    mutable bool soleSelection_ = true;
    // Every event's serial, in ascending order: the largest is at the back, and the
    // newest event usually holds it, so adding and deleting it cost the same at any length.
    std::vector<std::uint32_t> serials_;
};

// Outcome of loading the library: how many macros loaded, and one line per index
// entry or macro file that was skipped, naming the file and the fault.
struct MacroLoadReport {
    std::size_t loaded = 0;
    std::vector<std::string> problems;
};

class MacroLibrary {
public:
    explicit MacroLibrary(MacroListOwner* owner = nullptr) : owner_(owner) {}

    void setMacroFolder(std::filesystem::path folder) { macroFolder_ = std::move(folder); }
    const std::filesystem::path& macroFolder() const { return macroFolder_; }

    const std::vector<std::unique_ptr<Macro>>& macros() const { return macros_; }
    Macro* currentMacro() const { return current_; }
    Macro* findMacro(std::int32_t id) const;

    // Selecting, deleting and handing out macros: the macro page and the mouse settings
    // page's macro menus.
    void selectMacro(const std::u16string& name, std::int32_t id);
    void deleteMacro(std::int32_t id);
    std::optional<profiles::ProfileMacro> copyMacroForProfile(std::int32_t id) const;
    // True when the current macro has events and none of its non-blank events is a release.
    bool isHoldMacro() const;

    MacroLoadReport loadMacroLibrary();
    io::FileResult saveMacroLibrary();

    int insertMode = kInsertAppend; // set to 1 by the recording commands, never back
    bool recording = false;

private:
    MacroListOwner* owner_ = nullptr;
    std::filesystem::path macroFolder_;
    std::vector<std::unique_ptr<Macro>> macros_;
    Macro* current_ = nullptr;
};

} // namespace tira::macros
