#pragma once
// Where the event list draws a macro's events: one 18-pixel row per event in the view
// the list had when the macro was made. A macro file keeps its rows and view, so the
// geometry is a value the macro holds and saves; it asks nothing of the list, and what
// the list must do (widen its scroll range, show a row) comes back as a ScrollRequest.

#include <cstdint>
#include <optional>
#include <vector>

namespace tira::macros {

struct MacroRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool contains(std::int32_t x, std::int32_t y) const { return x >= left && x < right && y >= top && y < bottom; }
    friend bool operator==(const MacroRect&, const MacroRect&) = default;
};

// Row geometry of the event list: 18-pixel rows, the first 5 pixels from the top.
inline constexpr std::int32_t kMacroRowHeight = 18;
inline constexpr std::int32_t kMacroRowLeft = 4;
inline constexpr std::int32_t kMacroFirstRowTop = 5;
inline constexpr std::int32_t kMacroRowRightInset = 2;
inline constexpr std::int32_t kMacroScrollStartExtra = 20;

// What an edit asks of the event list's scroll bar, in this order: the rows overflow,
// so the range must reach `range` (the last row's index) and the list shows it; then
// the list shows row `row`.
struct ScrollRequest {
    std::optional<int> range = std::nullopt;
    std::optional<int> row = std::nullopt;
    friend bool operator==(const ScrollRequest&, const ScrollRequest&) = default;
};

// The rows of a macro's events. They are in one of two states. Rows read from a file
// are kept as they were stored, one per event, until the next layout; a file loaded
// and saved unchanged is then the same bytes. Once laid out, row i is the laid-out row
// moved by one scroll offset, so scrolling and deleting move no rows. Rows and views
// can come from a file with any values: sums wrap to 32 bits the way stored values
// would, and since the wrap is modular, one wrapped offset gives the same rows as
// moving every row each time.
class MacroRows {
public:
    MacroRows() = default;
    explicit MacroRows(MacroRect view) : view_(view) {}

    MacroRect view() const { return view_; }
    void setView(MacroRect view) { view_ = view; }
    std::size_t count() const { return count_; }

    // Where row `index` (< count()) lies now.
    MacroRect rowAt(std::size_t index) const;
    // Indexes, in order, of the rows that reach into the band top <= y < bottom (row
    // bottom > top and row top < bottom), found without walking laid-out rows.
    std::vector<std::size_t> rowsWithin(std::int32_t top, std::int32_t bottom) const;
    // The first row that holds the point.
    std::optional<std::size_t> rowAtPoint(std::int32_t x, std::int32_t y) const;
    // The view's height in whole rows.
    int visibleRowCount() const;

    // Lays out `count` rows; asks for the scroll range when the last one ends below the view.
    ScrollRequest layOut(std::size_t count);
    // Moves all rows so that row `position`, clamped to the visible rows and the last
    // row, ends at the bottom of the view (20 pixels lower at the first clamped position,
    // which shows the start of the list).
    void scrollTo(int position);
    // The row of a deleted event goes; the rows behind it move up one row.
    void erase(std::size_t index);
    // Rows as a file stored them, one per event (`count`); a missing row reads as all
    // zero, extra rows are dropped.
    void load(std::vector<MacroRect> rows, std::size_t count);
    void clear();

private:
    bool keepsStoredRows() const { return !storedRows_.empty(); }
    std::vector<std::size_t> rowsWithinBand(std::int64_t top, std::int64_t bottom) const;

    MacroRect view_;
    std::size_t count_ = 0;
    // The rows a file gave, one per event, while they are kept; empty once laid out.
    std::vector<MacroRect> storedRows_;
    // The laid-out state: every row's right edge, and how far all rows are moved.
    std::int32_t layoutRight_ = 0;
    std::int32_t scrollOffset_ = 0;
};

} // namespace tira::macros
