#include "platform/linux/ReportDescriptor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace tira {

void PrintTo(const platform::HidCollectionUsage& collection, std::ostream* out) {
    *out << std::hex << "{page 0x" << collection.usagePage << ", usage 0x" << collection.usage << "}";
}

namespace {

using Bytes = std::vector<std::uint8_t>;
using Collections = std::vector<platform::HidCollectionUsage>;

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A boot mouse: Generic Desktop / Mouse, with a Physical pointer collection inside.
const Bytes kMouse = {
    0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, // Usage Page (Generic Desktop), Usage (Mouse), Collection (Application)
    0x09, 0x01, 0xA1, 0x00,             //   Usage (Pointer), Collection (Physical)
    0x05, 0x09, 0x19, 0x01, 0x29, 0x03, //     Usage Page (Button), Usage Minimum (1), Usage Maximum (3)
    0x15, 0x00, 0x25, 0x01, 0x95, 0x03, 0x75, 0x01, //     Logical 0..1, Report Count (3), Report Size (1)
    0x81, 0x02, 0x95, 0x01, 0x75, 0x05, 0x81, 0x01, //     Input, padding
    0x05, 0x01, 0x09, 0x30, 0x09, 0x31,             //     Usage Page (Generic Desktop), Usage (X), Usage (Y)
    0x15, 0x81, 0x25, 0x7F, 0x75, 0x08, 0x95, 0x02, //     Logical -127..127, Report Size (8), Report Count (2)
    0x81, 0x06, 0xC0, 0xC0,                         //     Input; End Collection; End Collection
};

// The command collection: vendor page 0xFF01, usage 2, one 64-byte feature report 0x60.
const Bytes kVendor = {
    0x06, 0x01, 0xFF, 0x09, 0x02, 0xA1, 0x01, // Usage Page (0xFF01), Usage (2), Collection (Application)
    0x85, 0x60, 0x09, 0x01, 0x15, 0x00,       //   Report ID (0x60), Usage (1), Logical Minimum (0)
    0x26, 0xFF, 0x00, 0x75, 0x08, 0x95, 0x3F, //   Logical Maximum (255), Report Size (8), Report Count (63)
    0xB1, 0x02, 0xC0,                         //   Feature; End Collection
};

struct Case {
    std::string name;
    Bytes descriptor;
    Collections expected;
};

TEST(ReportDescriptorTest, ListsEachApplicationCollectionAtTheTop) {
    const std::vector<Case> cases = {
        {"empty", {}, {}},
        {"one collection", kMouse, {{0x01, 0x02}}},
        {"mouse and vendor collections", join({kMouse, kVendor}), {{0x01, 0x02}, {0xFF01, 0x02}}},
        {"nested application collection is not top-level",
         {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x05, 0x0C, 0x09, 0x01, 0xA1, 0x01, 0xC0, 0xC0},
         {{0x01, 0x02}}},
        {"physical collection at the top is not an interface", {0x05, 0x01, 0x09, 0x01, 0xA1, 0x00, 0xC0}, {}},
        {"4-byte usage carries its own page",
         {0x05, 0x01, 0x0B, 0x02, 0x00, 0x01, 0xFF, 0xA1, 0x01, 0xC0},
         {{0xFF01, 0x02}}},
        {"short usage takes the page in force at the collection",
         {0x09, 0x02, 0x06, 0x01, 0xFF, 0xA1, 0x01, 0xC0},
         {{0xFF01, 0x02}}},
        {"first usage names the collection", {0x05, 0x01, 0x09, 0x02, 0x09, 0x06, 0xA1, 0x01, 0xC0}, {{0x01, 0x02}}},
        {"usage minimum stands in for a missing usage",
         {0x05, 0x0C, 0x19, 0x01, 0x29, 0x03, 0xA1, 0x01, 0xC0},
         {{0x0C, 0x01}}},
        {"no usage at all", {0x05, 0x01, 0xA1, 0x01, 0xC0}, {{0x01, 0x00}}},
        {"a main item clears the usages before it",
         {0x05, 0x01, 0x09, 0x02, 0x81, 0x02, 0xA1, 0x01, 0xC0},
         {{0x01, 0x00}}},
        {"pop restores the pushed page",
         {0x05, 0x01, 0xA4, 0x06, 0x01, 0xFF, 0xB4, 0x09, 0x02, 0xA1, 0x01, 0xC0},
         {{0x01, 0x02}}},
        {"pop with nothing pushed is ignored", {0xB4, 0xB4, 0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0xC0}, {{0x01, 0x02}}},
        {"stray end collections do not push later collections inward",
         {0xC0, 0xC0, 0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0xC0, 0xC0, 0x09, 0x06, 0xA1, 0x01, 0xC0},
         {{0x01, 0x02}, {0x01, 0x06}}},
        // Read as a short item, FE would take two data bytes and expose A1 01 as a collection.
        {"long item is skipped whole", join({{0xFE, 0x02, 0x00, 0xA1, 0x01}, kMouse}), {{0x01, 0x02}}},
        {"long item with no data", join({{0xFE, 0x00, 0x10}, kVendor}), {{0xFF01, 0x02}}},
        {"truncated long item ends the walk", join({kMouse, {0xFE, 0x05, 0x10, 0xAA}}), {{0x01, 0x02}}},
        {"long item header cut short", join({kMouse, {0xFE, 0x05}}), {{0x01, 0x02}}},
        {"truncated 4-byte usage", {0x05, 0x01, 0x0B, 0x02, 0x00}, {}},
        {"collection left open at the end still counts",
         {0x05, 0x01, 0x09, 0x02, 0xA1, 0x01, 0x09, 0x01},
         {{0x01, 0x02}}},
        {"collection type in two data bytes", {0x05, 0x01, 0x09, 0x02, 0xA2, 0x01, 0x00, 0xC0}, {{0x01, 0x02}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An exact-size copy, so a read past the end shows in the sanitizer build.
        const Bytes exact(c.descriptor);
        EXPECT_EQ(platform::topLevelCollections(exact), c.expected);
    }
}

TEST(ReportDescriptorTest, EveryTruncationYieldsAPrefixOfTheFullList) {
    const Bytes full = join({kMouse, kVendor, {0x0B, 0x01, 0x00, 0x0C, 0x00, 0xA1, 0x01, 0xC0}});
    const Collections all = platform::topLevelCollections(full);
    ASSERT_EQ(all, (Collections{{0x01, 0x02}, {0xFF01, 0x02}, {0x0C, 0x01}}));
    for (std::size_t length = 0; length <= full.size(); ++length) {
        SCOPED_TRACE(length);
        const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        const Collections some = platform::topLevelCollections(cut);
        ASSERT_LE(some.size(), all.size());
        EXPECT_TRUE(std::equal(some.begin(), some.end(), all.begin()));
    }
}

TEST(ReportDescriptorTest, GarbageIsReadWithinItsBounds) {
    std::mt19937 random(1234);
    for (int round = 0; round < 2000; ++round) {
        Bytes garbage(random() % 64);
        for (auto& byte : garbage) byte = static_cast<std::uint8_t>(random());
        // Each listed collection took at least a two-byte Collection item.
        EXPECT_LE(platform::topLevelCollections(garbage).size() * 2, garbage.size());
    }
}

} // namespace
} // namespace tira
