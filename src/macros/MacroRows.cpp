#include "macros/MacroRows.h"

#include <algorithm>

namespace tira::macros {

namespace {

// Rows and views can come from a file, so their sums are taken wide and wrap
// back to 32 bits the way the stored values would.
std::int32_t wrap32(std::int64_t value) { return static_cast<std::int32_t>(value); }

constexpr std::int64_t kWrap = std::int64_t{1} << 32;
constexpr std::int64_t kHalfWrap = std::int64_t{1} << 31;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

// Row `index` laid out, then moved down by `offset`.
MacroRect laidOutRow(std::size_t index, std::int32_t offset, std::int32_t right) {
    const std::int64_t top =
        std::int64_t{kMacroFirstRowTop} + kMacroRowHeight * static_cast<std::int64_t>(index) + offset;
    return {kMacroRowLeft, wrap32(top), right, wrap32(top + kMacroRowHeight)};
}

} // namespace

MacroRect MacroRows::rowAt(std::size_t index) const {
    if (keepsStoredRows()) return storedRows_[index];
    return laidOutRow(index, scrollOffset_, layoutRight_);
}

std::vector<std::size_t> MacroRows::rowsWithin(std::int32_t top, std::int32_t bottom) const {
    return rowsWithinBand(top, bottom);
}

std::vector<std::size_t> MacroRows::rowsWithinBand(std::int64_t top, std::int64_t bottom) const {
    std::vector<std::size_t> out;
    auto take = [&](std::size_t i) {
        const MacroRect row = rowAt(i);
        if (row.bottom > top && row.top < bottom) out.push_back(i);
    };
    if (keepsStoredRows()) {
        for (std::size_t i = 0; i < storedRows_.size(); ++i) take(i);
        return out;
    }
    if (count_ == 0) return out;
    // Unwrapped, row i's top is first + 18 i. Each 2^32 that the tops pass through
    // wraps them once into the 32-bit range, so the band is looked for once per wrap:
    // in pass k a row's top is its unwrapped top less k 2^32. A row cut by a wrap (top
    // near the range's end, bottom wrapped to its start) is found by its top. Each row
    // is checked as it stands, so a pass that reaches into the next one costs a row at
    // most, and `next` keeps every row once and in order.
    const auto last = static_cast<std::int64_t>(count_ - 1);
    const std::int64_t first = std::int64_t{kMacroFirstRowTop} + scrollOffset_;
    const std::int64_t lastTop = first + kMacroRowHeight * last;
    const std::int64_t lowestPass = floorDiv(first + kHalfWrap, kWrap);
    const std::int64_t highestPass = floorDiv(lastTop + kHalfWrap, kWrap);
    std::int64_t next = 0;
    for (std::int64_t pass = lowestPass; pass <= highestPass; ++pass) {
        const std::int64_t shift = pass * kWrap;
        // first + 18 i + 18 - shift > top, and first + 18 i - shift < bottom.
        const std::int64_t from = std::max(next, floorDiv(top - kMacroRowHeight + shift - first, kMacroRowHeight) + 1);
        const std::int64_t to = std::min(last, floorDiv(bottom - 1 + shift - first, kMacroRowHeight));
        for (std::int64_t i = from; i <= to; ++i) take(static_cast<std::size_t>(i));
        next = std::max(next, to + 1);
    }
    return out;
}

std::optional<std::size_t> MacroRows::rowAtPoint(std::int32_t x, std::int32_t y) const {
    for (const std::size_t i : rowsWithinBand(y, std::int64_t{y} + 1)) {
        if (rowAt(i).contains(x, y)) return i;
    }
    return std::nullopt;
}

int MacroRows::visibleRowCount() const {
    return static_cast<int>((std::int64_t{view_.bottom} - view_.top) / kMacroRowHeight);
}

ScrollRequest MacroRows::layOut(std::size_t count) {
    count_ = count;
    storedRows_ = {};
    scrollOffset_ = 0;
    layoutRight_ = wrap32(std::int64_t{view_.right} - kMacroRowRightInset);
    ScrollRequest request;
    if (count_ > 0 && rowAt(count_ - 1).bottom > view_.bottom) request.range = static_cast<int>(count_) - 1;
    return request;
}

void MacroRows::scrollTo(int position) {
    const int count = static_cast<int>(count_);
    const int visible = visibleRowCount();
    if (count == 0 || visible > count) return;
    position = std::min(std::max(position, visible), count - 1);
    // A view whose stored bottom lies above its top has a negative row count.
    position = std::max(position, 0);
    std::int64_t offset = std::int64_t{view_.bottom} - rowAt(static_cast<std::size_t>(position)).bottom;
    if (position == visible) offset += kMacroScrollStartExtra;
    if (!keepsStoredRows()) {
        scrollOffset_ = wrap32(scrollOffset_ + offset);
        return;
    }
    for (MacroRect& row : storedRows_) {
        row.top = wrap32(row.top + offset);
        row.bottom = wrap32(row.bottom + offset);
    }
}

void MacroRows::erase(std::size_t index) {
    --count_;
    // Laid-out rows behind the gap move up by themselves: row i is placed by its index.
    if (!keepsStoredRows()) return;
    storedRows_.erase(storedRows_.begin() + static_cast<std::ptrdiff_t>(index));
    for (std::size_t i = index; i < storedRows_.size(); ++i) {
        storedRows_[i].top = wrap32(std::int64_t{storedRows_[i].top} - kMacroRowHeight);
        storedRows_[i].bottom = wrap32(std::int64_t{storedRows_[i].bottom} - kMacroRowHeight);
    }
}

void MacroRows::load(std::vector<MacroRect> rows, std::size_t count) {
    rows.resize(count);
    count_ = count;
    // Rows saved after a layout are the laid-out rows moved by one offset; they are
    // kept as that offset, which gives the same rows.
    scrollOffset_ = 0;
    layoutRight_ = 0;
    storedRows_.clear();
    if (rows.empty()) return;
    const std::int32_t offset = wrap32(std::int64_t{rows.front().top} - kMacroFirstRowTop);
    const std::int32_t right = rows.front().right;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] != laidOutRow(i, offset, right)) {
            storedRows_ = std::move(rows);
            return;
        }
    }
    scrollOffset_ = offset;
    layoutRight_ = right;
}

void MacroRows::clear() {
    count_ = 0;
    storedRows_.clear();
    scrollOffset_ = 0;
}

} // namespace tira::macros
