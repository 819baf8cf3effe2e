/*
 * Walks a HID report descriptor item by item to find its top-level Application collections. The
 * global Usage Page, Push and Pop items track the page in force. The local Usage and Usage Minimum
 * items record only their first occurrence, and every main item clears them. A Collection item at
 * depth 0 with the Application type turns these into one entry, and depth counts the collections
 * still open.
 */
#include "platform/linux/ReportDescriptor.h"

#include <array>
#include <cstddef>
#include <optional>

namespace tira::platform {

namespace {

// Item prefix: bits 0-1 data size (0, 1, 2 or 4 bytes), bits 2-3 type, bits 4-7 tag.
constexpr std::array<std::size_t, 4> kDataSizes{0, 1, 2, 4};
constexpr std::uint8_t kLongItemPrefix = 0xFE; // followed by data size and tag bytes
// A long item has a prefix byte, a data size byte and a tag byte before its data, so FE 02 tag d0
// d1 spans 5 bytes.
constexpr std::size_t kLongItemHeader = 3;

enum ItemType : std::uint8_t { kMain = 0, kGlobal = 1, kLocal = 2 };

// Main item tags.
constexpr std::uint8_t kCollection = 0x0A;
constexpr std::uint8_t kEndCollection = 0x0C;
// Global item tags.
constexpr std::uint8_t kUsagePage = 0x00;
constexpr std::uint8_t kPush = 0x0A;
constexpr std::uint8_t kPop = 0x0B;
// Local item tags.
constexpr std::uint8_t kUsage = 0x00;
constexpr std::uint8_t kUsageMinimum = 0x01;

// Collection types other than this one are not listed at depth 0, but they still raise the depth.
constexpr std::uint32_t kApplicationCollection = 0x01;

struct LocalUsage {
    std::uint32_t value = 0;
    bool extended = false; // 4-byte form: page in the high half
};

std::uint32_t readLittleEndian(std::span<const std::uint8_t> data) {
    std::uint32_t value = 0;
    // Bytes are least significant first, so {0x0C, 0x00, 0x01, 0x00} gives 0x0001000C. An empty
    // span gives 0.
    for (std::size_t i = data.size(); i-- > 0;) value = (value << 8) | data[i];
    return value;
}

HidCollectionUsage resolve(const std::optional<LocalUsage>& usage, std::uint16_t usagePage) {
    // A collection without any usage still gets an entry, with the page in force and usage 0.
    if (!usage) return {usagePage, 0};
    const auto low = static_cast<std::uint16_t>(usage->value & 0xFFFFu);
    // For example, a 4-byte Usage of 0xFF000001 gives page 0xFF00 and usage 0x0001, whatever Usage
    // Page is in force.
    if (usage->extended) return {static_cast<std::uint16_t>(usage->value >> 16), low};
    return {usagePage, low};
}

} // namespace

std::vector<HidCollectionUsage> topLevelCollections(std::span<const std::uint8_t> descriptor) {
    std::vector<HidCollectionUsage> collections;
    std::uint16_t usagePage = 0;
    std::vector<std::uint16_t> pushedPages;
    std::optional<LocalUsage> firstUsage;
    std::optional<LocalUsage> firstUsageMinimum;
    std::size_t depth = 0;

    std::size_t pos = 0;
    while (pos < descriptor.size()) {
        const std::uint8_t prefix = descriptor[pos];
        const std::size_t remaining = descriptor.size() - pos;
        if (prefix == kLongItemPrefix) {
            // A long item whose header or data runs past the end stops the walk, and the
            // collections found so far are kept.
            if (remaining < kLongItemHeader) break;
            const std::size_t dataSize = descriptor[pos + 1];
            if (remaining - kLongItemHeader < dataSize) break;
            pos += kLongItemHeader + dataSize;
            continue;
        }

        const std::size_t dataSize = kDataSizes[prefix & 0x03u];
        // remaining is at least 1 here, so remaining - 1 cannot wrap. For example, prefix 0x06
        // (two data bytes) with one byte left ends the walk.
        if (remaining - 1 < dataSize) break;
        const std::uint32_t value = readLittleEndian(descriptor.subspan(pos + 1, dataSize));
        const auto type = static_cast<std::uint8_t>((prefix >> 2) & 0x03u);
        // For example, prefix 0xA1 gives size 1, type Main and tag 0x0A, which is Collection.
        const auto tag = static_cast<std::uint8_t>(prefix >> 4);
        pos += 1 + dataSize;

        switch (type) {
        case kMain:
            if (tag == kCollection) {
                // Only the low byte of the data holds the collection type. An Application
                // collection nested inside another collection is not listed.
                if (depth == 0 && (value & 0xFFu) == kApplicationCollection) {
                    collections.push_back(resolve(firstUsage ? firstUsage : firstUsageMinimum, usagePage));
                }
                ++depth;
            } else if (tag == kEndCollection && depth > 0) {
                --depth;
            }
            // Local items apply to the next main item only.
            firstUsage.reset();
            firstUsageMinimum.reset();
            break;
        case kGlobal:
            if (tag == kUsagePage) {
                // A Usage Page wider than 16 bits keeps only its low half.
                usagePage = static_cast<std::uint16_t>(value & 0xFFFFu);
            } else if (tag == kPush) {
                pushedPages.push_back(usagePage);
            } else if (tag == kPop && !pushedPages.empty()) {
                usagePage = pushedPages.back();
                pushedPages.pop_back();
            }
            break;
        case kLocal:
            // Only the first Usage before a main item counts; a second Usage before the same
            // Collection is ignored.
            if (tag == kUsage && !firstUsage) {
                firstUsage = LocalUsage{value, dataSize == 4};
            } else if (tag == kUsageMinimum && !firstUsageMinimum) {
                firstUsageMinimum = LocalUsage{value, dataSize == 4};
            }
            break;
        default: break; // reserved item type: nothing we use
        }
    }
    return collections;
}

} // namespace tira::platform
