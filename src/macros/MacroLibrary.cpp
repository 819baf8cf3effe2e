#include "macros/MacroLibrary.h"

#include <algorithm>
#include <string>

#include "keys/KeyNames.h"

namespace tira {

namespace {

// Rows and views can come from a file, so their sums are taken wide and wrap
// back to 32 bits the way the stored values would.
std::int32_t wrap32(std::int64_t value) { return static_cast<std::int32_t>(value); }

std::u16string ascii(std::string_view text) { return std::u16string(text.begin(), text.end()); }

} // namespace

std::u16string EventDisplayText(std::int16_t code, std::uint8_t up) {
    const char16_t* button = nullptr;
    switch (code) {
    case 1: button = u"Left"; break;
    case 2: button = u"Right"; break;
    case 4: button = u"Middle"; break;
    case 166: button = u"Back"; break;
    case 167: button = u"Forward"; break;
    case kWheelUpCode: return u"Scroll wheel Up";
    case kWheelDownCode: return u"Scroll wheel Down";
    default: break;
    }
    if (button != nullptr && (up == 0 || up == 1)) {
        return std::u16string(button) + (up == 0 ? u" button Down" : u" button Up");
    }
    return std::u16string(GetKeyName(code));
}

std::u16string EventDelayText(std::int32_t delay) { return ascii(std::to_string(delay) + " ms"); }

void CMacro::notify(MacroNotification code, int value) const {
    if (owner != nullptr) owner->onMacroNotification(code, value);
}

int CMacro::visibleRowCount() const {
    return static_cast<int>((std::int64_t{view.bottom} - view.top) / kMacroRowHeight);
}

int CMacro::firstSelectedIndex() const {
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].selected != 0) return static_cast<int>(i);
    }
    return -1;
}

void CMacro::AddEvent(std::uint8_t type, std::int16_t code, std::uint8_t up, std::int32_t delay, int insertMode) {
    std::uint32_t largest = 0;
    for (const CEventItem& event : events) largest = std::max(largest, event.serial);

    CEventItem added;
    added.serial = largest + 1;
    added.type = type;
    added.code = code;
    added.up = up;
    added.delay = delay;
    added.selected = 1;

    auto clearSelection = [this] {
        for (CEventItem& event : events) event.selected = 0;
    };

    if (insertMode == kInsertAfterSelected) {
        const int selectedIndex = firstSelectedIndex();
        if (selectedIndex < 0) {
            // Nothing selected: a new event goes to the front of a macro that has events.
            events.insert(events.begin(), added);
        } else {
            const auto at = static_cast<std::size_t>(selectedIndex);
            clearSelection();
            events.insert(events.begin() + static_cast<std::ptrdiff_t>(at + 1), added);
        }
    } else {
        // Any mode other than "after selected" appends.
        clearSelection();
        events.push_back(added);
    }

    LayoutRows();
    const int selectedIndex = firstSelectedIndex();
    if (selectedIndex >= 0) notify(kMacroScrollToRow, selectedIndex);
}

void CMacro::LayoutRows() {
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::int64_t top = kMacroFirstRowTop + kMacroRowHeight * static_cast<std::int64_t>(i);
        MacroRect& row = events[i].row;
        row.left = kMacroRowLeft;
        row.top = wrap32(top);
        row.right = wrap32(std::int64_t{view.right} - kMacroRowRightInset);
        row.bottom = wrap32(top + kMacroRowHeight);
    }
    if (!events.empty() && events.back().row.bottom > view.bottom) {
        notify(kMacroScrollRange, static_cast<int>(events.size()) - 1);
    }
}

void CMacro::ScrollToRow(int position) {
    const int count = static_cast<int>(events.size());
    const int visible = visibleRowCount();
    if (count == 0 || visible > count) return;
    position = std::min(std::max(position, visible), count - 1);
    // A view whose stored bottom lies above its top has a negative row count.
    position = std::max(position, 0);
    std::int64_t offset = std::int64_t{view.bottom} - events[static_cast<std::size_t>(position)].row.bottom;
    if (position == visible) offset += kMacroScrollStartExtra;
    for (CEventItem& event : events) {
        event.row.top = wrap32(event.row.top + offset);
        event.row.bottom = wrap32(event.row.bottom + offset);
    }
}

void CMacro::DeleteSelectedEvent() {
    const int selectedIndex = firstSelectedIndex();
    if (selectedIndex < 0) return;
    const auto at = static_cast<std::size_t>(selectedIndex);
    const bool wasLast = at + 1 == events.size();
    events.erase(events.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t i = at; i < events.size(); ++i) {
        events[i].row.top = wrap32(std::int64_t{events[i].row.top} - kMacroRowHeight);
        events[i].row.bottom = wrap32(std::int64_t{events[i].row.bottom} - kMacroRowHeight);
    }
    if (!wasLast) {
        events[at].selected = 1;
    } else if (at > 0) {
        events.front().selected = 1;
        notify(kMacroScrollToRow, 0);
    }
}

void CMacro::SelectPreviousEvent() {
    // Each event is looked at once, front to back; the event before it was already
    // looked at, so selecting it does not move the selection further.
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].selected == 0) continue;
        events[i].selected = 0;
        if (i > 0) events[i - 1].selected = 1;
    }
}

void CMacro::SelectEventAt(std::int32_t x, std::int32_t y) {
    const auto hit =
        std::find_if(events.begin(), events.end(), [&](const CEventItem& event) { return event.row.contains(x, y); });
    if (hit == events.end()) return;
    for (CEventItem& event : events) event.selected = 0;
    hit->selected = 1;
}

void CMacro::ClearEvents() { events.clear(); }

CMacro* CMacroLibrary::findMacro(std::int32_t id) const {
    for (const auto& macro : macros_) {
        if (macro->id == id) return macro.get();
    }
    return nullptr;
}

void CMacroLibrary::SelectMacro(const std::u16string& name, std::int32_t id) {
    const int minimum = owner_ != nullptr ? owner_->scrollMinimum() : 0;
    CMacro* macro = findMacro(id);
    if (macro == nullptr) {
        if (owner_ != nullptr) {
            owner_->setScrollRange(minimum, minimum + 1);
            owner_->setScrollPosition(minimum);
        }
        const MacroRect view = owner_ != nullptr ? owner_->clientRect() : MacroRect{};
        macros_.push_back(std::make_unique<CMacro>(owner_, view, id, name));
        macro = macros_.back().get();
    }
    current_ = macro;
    if (owner_ != nullptr) {
        owner_->setScrollRange(minimum, static_cast<int>(current_->events.size()));
        owner_->setScrollPosition(minimum);
        owner_->repaint();
    }
}

void CMacroLibrary::DeleteMacro(std::int32_t id) {
    std::erase_if(macros_, [&](const std::unique_ptr<CMacro>& macro) {
        if (macro->id != id) return false;
        if (macro.get() == current_) current_ = nullptr;
        return true;
    });
}

std::optional<CProfileMacro> CMacroLibrary::CopyMacroForProfile(std::int32_t id) const {
    const CMacro* macro = findMacro(id);
    if (macro == nullptr) return std::nullopt;
    CProfileMacro copy(macro->name, macro->id);
    for (const CEventItem& event : macro->events) {
        copy.appendEvent(CMacroEvent{event.type, event.code, event.up, event.delay});
    }
    return copy;
}

bool CMacroLibrary::IsHoldMacro() const {
    if (current_ == nullptr || current_->events.empty()) return false;
    // A blank event (all values zero) has up flag 0, so it never counts as a release.
    return std::none_of(current_->events.begin(), current_->events.end(),
                        [](const CEventItem& event) { return event.up == 1; });
}

} // namespace tira
