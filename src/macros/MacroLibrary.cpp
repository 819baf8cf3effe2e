#include "macros/MacroLibrary.h"

#include <algorithm>
#include <string>

#include "keys/KeyNames.h"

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

std::u16string ascii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

} // namespace

std::u16string eventDisplayText(std::int16_t code, std::uint8_t up) {
    const char16_t* button = nullptr;
    switch (code) {
    case 1: button = u"Left"; break;
    case 2: button = u"Right"; break;
    case 4: button = u"Middle"; break;
    case 166: button = u"Back"; break;
    case 167: button = u"Forward"; break;
    case profiles::kWheelUpCode: return u"Scroll wheel Up";
    case profiles::kWheelDownCode: return u"Scroll wheel Down";
    default: break;
    }
    if (button != nullptr && (up == 0 || up == 1)) {
        return std::u16string(button) + (up == 0 ? u" button Down" : u" button Up");
    }
    return std::u16string(keys::getKeyName(code));
}

std::u16string eventDelayText(std::int32_t delay) { return ascii(std::to_string(delay) + " ms"); }

void Macro::notify(MacroNotification code, int value) const {
    if (owner != nullptr) owner->onMacroNotification(code, value);
}

MacroRect Macro::rowAt(std::size_t index) const {
    if (keepsStoredRows()) return storedRows_[index];
    return laidOutRow(index, scrollOffset_, layoutRight_);
}

std::vector<std::size_t> Macro::rowsWithin(std::int32_t top, std::int32_t bottom) const {
    return rowsWithinBand(top, bottom);
}

std::vector<std::size_t> Macro::rowsWithinBand(std::int64_t top, std::int64_t bottom) const {
    std::vector<std::size_t> out;
    auto take = [&](std::size_t i) {
        const MacroRect row = rowAt(i);
        if (row.bottom > top && row.top < bottom) out.push_back(i);
    };
    if (keepsStoredRows()) {
        for (std::size_t i = 0; i < storedRows_.size(); ++i) take(i);
        return out;
    }
    if (events_.empty()) return out;
    // Unwrapped, row i's top is first + 18 i. Each 2^32 that the tops pass through
    // wraps them once into the 32-bit range, so the band is looked for once per wrap:
    // in pass k a row's top is its unwrapped top less k 2^32. A row cut by a wrap (top
    // near the range's end, bottom wrapped to its start) is found by its top. Each row
    // is checked as it stands, so a pass that reaches into the next one costs a row at
    // most, and `next` keeps every row once and in order.
    const auto last = static_cast<std::int64_t>(events_.size() - 1);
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

int Macro::visibleRowCount() const {
    return static_cast<int>((std::int64_t{view.bottom} - view.top) / kMacroRowHeight);
}

int Macro::firstSelectedIndex() const {
    if (!selectionKnown_) {
        // Once after a load or an edit of several flags: a file may hold any number.
        int firstFound = -1;
        int count = 0;
        for (std::size_t i = 0; i < events_.size() && count < 2; ++i) {
            if (events_[i].selected == 0) continue;
            if (firstFound < 0) firstFound = static_cast<int>(i);
            ++count;
        }
        firstSelected_ = firstFound;
        soleSelection_ = count < 2;
        selectionKnown_ = true;
    }
    return firstSelected_;
}

void Macro::clearSelection() {
    if (selectionKnown_ && soleSelection_) {
        if (firstSelected_ >= 0) events_[static_cast<std::size_t>(firstSelected_)].selected = 0;
    } else {
        for (EventItem& event : events_) event.selected = 0;
    }
    firstSelected_ = -1;
    selectionKnown_ = true;
    soleSelection_ = true;
}

void Macro::selectOnly(std::size_t index) {
    clearSelection();
    events_[index].selected = 1;
    firstSelected_ = static_cast<int>(index);
}

void Macro::setSelected(std::size_t index, bool selected) {
    events_[index].selected = selected ? 1 : 0;
    if (!selectionKnown_) return;
    const int at = static_cast<int>(index);
    if (selected) {
        if (firstSelected_ < 0) {
            firstSelected_ = at; // it was the only flag set
        } else if (firstSelected_ != at) {
            firstSelected_ = std::min(firstSelected_, at);
            soleSelection_ = false;
        }
    } else if (firstSelected_ == at) {
        if (soleSelection_) {
            firstSelected_ = -1;
        } else {
            selectionKnown_ = false; // the next flag is found when asked for
        }
    }
}

void Macro::setDelay(std::size_t index, std::int32_t delay) { events_[index].delay = delay; }

void Macro::forgetSerial(std::uint32_t serial) {
    const auto held = std::lower_bound(serials_.begin(), serials_.end(), serial);
    if (held != serials_.end() && *held == serial) serials_.erase(held);
}

void Macro::loadEvents(std::vector<EventItem> events, std::vector<MacroRect> rows) {
    rows.resize(events.size());
    events_ = std::move(events);
    serials_.clear();
    serials_.reserve(events_.size());
    for (const EventItem& event : events_) serials_.push_back(event.serial);
    std::sort(serials_.begin(), serials_.end());
    selectionKnown_ = false;

    // A macro saved after a layout holds the laid-out rows moved by one offset; it is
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

void Macro::addEvent(std::uint8_t type, std::int16_t code, std::uint8_t up, std::int32_t delay, int insertMode) {
    EventItem added;
    added.serial = (serials_.empty() ? 0 : serials_.back()) + 1;
    added.type = type;
    added.code = code;
    added.up = up;
    added.delay = delay;
    added.selected = 1;

    std::size_t at = events_.size();
    if (insertMode == kInsertAfterSelected) {
        const int selectedIndex = firstSelectedIndex();
        if (selectedIndex < 0) {
            // Nothing selected: a new event goes to the front of a macro that has events.
            at = 0;
        } else {
            clearSelection();
            at = static_cast<std::size_t>(selectedIndex) + 1;
        }
    } else {
        // Any mode other than "after selected" appends.
        clearSelection();
    }
    events_.insert(events_.begin() + static_cast<std::ptrdiff_t>(at), added);
    // Largest at the back: a new serial goes there unless the largest was 2^32 - 1.
    serials_.insert(std::upper_bound(serials_.begin(), serials_.end(), added.serial), added.serial);
    firstSelected_ = static_cast<int>(at);
    selectionKnown_ = true;
    soleSelection_ = true;

    layoutRows();
    const int selectedIndex = firstSelectedIndex();
    if (selectedIndex >= 0) notify(kMacroScrollToRow, selectedIndex);
}

void Macro::layoutRows() {
    storedRows_ = {};
    scrollOffset_ = 0;
    layoutRight_ = wrap32(std::int64_t{view.right} - kMacroRowRightInset);
    if (!events_.empty() && rowAt(events_.size() - 1).bottom > view.bottom) {
        notify(kMacroScrollRange, static_cast<int>(events_.size()) - 1);
    }
}

void Macro::scrollToRow(int position) {
    const int count = static_cast<int>(events_.size());
    const int visible = visibleRowCount();
    if (count == 0 || visible > count) return;
    position = std::min(std::max(position, visible), count - 1);
    // A view whose stored bottom lies above its top has a negative row count.
    position = std::max(position, 0);
    std::int64_t offset = std::int64_t{view.bottom} - rowAt(static_cast<std::size_t>(position)).bottom;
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

void Macro::deleteSelectedEvent() {
    const int selectedIndex = firstSelectedIndex();
    if (selectedIndex < 0) return;
    const auto at = static_cast<std::size_t>(selectedIndex);
    const bool wasLast = at + 1 == events_.size();
    forgetSerial(events_[at].serial);
    events_.erase(events_.begin() + static_cast<std::ptrdiff_t>(at));
    // Laid-out rows behind the gap move up by themselves: row i is placed by its index.
    if (keepsStoredRows()) {
        storedRows_.erase(storedRows_.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < storedRows_.size(); ++i) {
            storedRows_[i].top = wrap32(std::int64_t{storedRows_[i].top} - kMacroRowHeight);
            storedRows_[i].bottom = wrap32(std::int64_t{storedRows_[i].bottom} - kMacroRowHeight);
        }
    }
    // The deleted event was the first selected one; any other selected events follow it.
    if (!wasLast) {
        events_[at].selected = 1;
        firstSelected_ = selectedIndex;
    } else if (at > 0) {
        events_.front().selected = 1;
        firstSelected_ = 0;
        soleSelection_ = true;
        notify(kMacroScrollToRow, 0);
    } else {
        firstSelected_ = -1;
        soleSelection_ = true;
    }
}

void Macro::selectPreviousEvent() {
    if (selectionKnown_ && soleSelection_) {
        if (firstSelected_ < 0) return;
        const auto at = static_cast<std::size_t>(firstSelected_);
        events_[at].selected = 0;
        if (at > 0) events_[at - 1].selected = 1;
        firstSelected_ = at > 0 ? firstSelected_ - 1 : -1;
        return;
    }
    // Each event is looked at once, front to back; the event before it was already
    // looked at, so selecting it does not move the selection further.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        if (events_[i].selected == 0) continue;
        events_[i].selected = 0;
        if (i > 0) events_[i - 1].selected = 1;
    }
    selectionKnown_ = false;
}

void Macro::selectEventAt(std::int32_t x, std::int32_t y) {
    for (const std::size_t i : rowsWithinBand(y, std::int64_t{y} + 1)) {
        if (rowAt(i).contains(x, y)) {
            selectOnly(i);
            return;
        }
    }
}

void Macro::clearEvents() {
    events_.clear();
    storedRows_.clear();
    serials_.clear();
    scrollOffset_ = 0;
    firstSelected_ = -1;
    selectionKnown_ = true;
    soleSelection_ = true;
}

Macro* MacroLibrary::findMacro(std::int32_t id) const {
    for (const auto& macro : macros_) {
        if (macro->id == id) return macro.get();
    }
    return nullptr;
}

void MacroLibrary::selectMacro(const std::u16string& name, std::int32_t id) {
    const int minimum = owner_ != nullptr ? owner_->scrollMinimum() : 0;
    Macro* macro = findMacro(id);
    if (macro == nullptr) {
        if (owner_ != nullptr) {
            owner_->setScrollRange(minimum, minimum + 1);
            owner_->setScrollPosition(minimum);
        }
        const MacroRect view = owner_ != nullptr ? owner_->clientRect() : MacroRect{};
        macros_.push_back(std::make_unique<Macro>(owner_, view, id, name));
        macro = macros_.back().get();
    }
    current_ = macro;
    if (owner_ != nullptr) {
        owner_->setScrollRange(minimum, static_cast<int>(current_->events().size()));
        owner_->setScrollPosition(minimum);
        owner_->repaint();
    }
}

void MacroLibrary::deleteMacro(std::int32_t id) {
    std::erase_if(macros_, [&](const std::unique_ptr<Macro>& macro) {
        if (macro->id != id) return false;
        if (macro.get() == current_) current_ = nullptr;
        return true;
    });
}

std::optional<profiles::ProfileMacro> MacroLibrary::copyMacroForProfile(std::int32_t id) const {
    const Macro* macro = findMacro(id);
    if (macro == nullptr) return std::nullopt;
    profiles::ProfileMacro copy(macro->name, macro->id);
    for (const EventItem& event : macro->events()) {
        copy.appendEvent(profiles::MacroEvent{event.type, event.code, event.up, event.delay});
    }
    return copy;
}

bool MacroLibrary::isHoldMacro() const {
    if (current_ == nullptr || current_->events().empty()) return false;
    // A blank event (all values zero) has up flag 0, so it never counts as a release.
    const std::vector<EventItem>& events = current_->events();
    return std::none_of(events.begin(), events.end(), [](const EventItem& event) { return event.up == 1; });
}

} // namespace tira::macros
