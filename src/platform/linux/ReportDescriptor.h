#pragma once
// The top-level collections of a HID report descriptor. Each one is an interface
// of its own to the rest of the program (the mouse's pointer collection and its
// vendor command collection share one hidraw node), so enumeration lists one entry
// per collection with the collection's usage page and usage.

#include <cstdint>
#include <span>
#include <vector>

namespace tira::platform {

struct HidCollectionUsage {
    std::uint16_t usagePage = 0;
    std::uint16_t usage = 0;

    friend bool operator==(const HidCollectionUsage&, const HidCollectionUsage&) = default;
};

// The usage page and usage of every Application collection at nesting depth 0, in
// descriptor order. A collection's usage is the first Usage (or, lacking one, the
// first Usage Minimum) since the previous main item; a 4-byte Usage carries its own
// page in its high half, a shorter one takes the Usage Page in force at the
// Collection item (Push and Pop included). Long items are skipped. Reads only the
// bytes given: a truncated item ends the walk and the collections seen so far stay.
std::vector<HidCollectionUsage> topLevelCollections(std::span<const std::uint8_t> descriptor);

} // namespace tira::platform
