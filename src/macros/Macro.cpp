#include "macros/Macro.h"

#include <algorithm>

namespace tira::macros {

std::int32_t boundedDelay(std::int64_t delay) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(delay, 0, kMaxMacroDelay));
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

void Macro::setDelay(std::size_t index, std::int32_t delay) { events_[index].delay = boundedDelay(delay); }

void Macro::forgetSerial(std::uint32_t serial) {
    const auto held = std::lower_bound(serials_.begin(), serials_.end(), serial);
    if (held != serials_.end() && *held == serial) serials_.erase(held);
}

void Macro::loadEvents(std::vector<EventItem> events, std::vector<MacroRect> rows) {
    events_ = std::move(events);
    serials_.clear();
    serials_.reserve(events_.size());
    for (EventItem& event : events_) {
        // A delay the mouse cannot carry (a file of an older version, or made by hand)
        // is held as the mouse would take it at most, so list, file and mouse agree.
        event.delay = boundedDelay(event.delay);
        serials_.push_back(event.serial);
    }
    std::sort(serials_.begin(), serials_.end());
    selectionKnown_ = false;
    rows_.load(std::move(rows), events_.size());
}

ScrollRequest Macro::addEvent(std::uint8_t type, std::int16_t code, std::uint8_t up, std::int32_t delay,
                              int insertMode) {
    EventItem added;
    added.serial = (serials_.empty() ? 0 : serials_.back()) + 1;
    added.type = type;
    added.code = code;
    added.up = up;
    added.delay = boundedDelay(delay);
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

    ScrollRequest request = rows_.layOut(events_.size());
    request.row = firstSelected_;
    return request;
}

ScrollRequest Macro::layoutRows() { return rows_.layOut(events_.size()); }

ScrollRequest Macro::deleteSelectedEvent() {
    ScrollRequest request;
    const int selectedIndex = firstSelectedIndex();
    if (selectedIndex < 0) return request;
    const auto at = static_cast<std::size_t>(selectedIndex);
    const bool wasLast = at + 1 == events_.size();
    forgetSerial(events_[at].serial);
    events_.erase(events_.begin() + static_cast<std::ptrdiff_t>(at));
    rows_.erase(at);
    // The deleted event was the first selected one; any other selected events follow it.
    if (!wasLast) {
        events_[at].selected = 1;
        firstSelected_ = selectedIndex;
    } else if (at > 0) {
        events_.front().selected = 1;
        firstSelected_ = 0;
        soleSelection_ = true;
        request.row = 0;
    } else {
        firstSelected_ = -1;
        soleSelection_ = true;
    }
    return request;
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
    if (const std::optional<std::size_t> hit = rows_.rowAtPoint(x, y)) selectOnly(*hit);
}

void Macro::clearEvents() {
    events_.clear();
    rows_.clear();
    serials_.clear();
    firstSelected_ = -1;
    selectionKnown_ = true;
    soleSelection_ = true;
}

} // namespace tira::macros
