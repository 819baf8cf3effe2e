/*
 * Checks parseHidId, which reads the three colon-separated hex fields of a HID_ID value, and
 * hidIdFromUevent, which finds that line in a uevent text. A parse that fails for any reason gives
 * std::nullopt.
 */
#include "platform/linux/HidUevent.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tira {
namespace {

// Fields may have fewer digits and lowercase letters, but there must be exactly three non-empty
// fields of at most 8 hex digits each. The vendor and product must each fit in 16 bits. A "0x"
// prefix, a sign, a non-hex digit or trailing space all fail.
TEST(HidUeventTest, ParsesHidIds) {
    struct Case {
        std::string text;
        std::optional<platform::HidId> expected;
    };
    const std::vector<Case> cases = {
        {"0003:000022D4:0000130C", platform::HidId{0x0003, 0x22D4, 0x130C}},
        {"0003:000022d4:0000130b", platform::HidId{0x0003, 0x22D4, 0x130B}},
        {"0005:0000046D:0000B01A", platform::HidId{0x0005, 0x046D, 0xB01A}},
        {"3:22D4:130C", platform::HidId{0x0003, 0x22D4, 0x130C}},
        {"0003:0000FFFF:00000000", platform::HidId{0x0003, 0xFFFF, 0x0000}},
        {"", std::nullopt},
        {"0003:000022D4", std::nullopt},
        {"0003:000022D4:0000130C:0001", std::nullopt},
        {"0003::0000130C", std::nullopt},
        {"0003:000022D4:", std::nullopt},
        {"0003:00010000:0000130C", std::nullopt},     // vendor beyond 16 bits
        {"0003:0000000022D4:0000130C", std::nullopt}, // more than 8 digits
        {"0003:0x22D4:0000130C", std::nullopt},
        {"0003:+00022D4:0000130C", std::nullopt},
        {"0003:000022D4:0000130G", std::nullopt},
        {"0003:000022D4:0000130C ", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::parseHidId(c.text), c.expected);
    }
}

// Only a line starting exactly with HID_ID= counts, so XHID_ID is skipped. A last line without a
// newline still counts, and a HID_ID whose value does not parse gives nullopt.
TEST(HidUeventTest, FindsTheHidIdLineOfAUevent) {
    const std::string uevent = "DRIVER=hid-generic\n"
                               "HID_ID=0003:000022D4:0000130C\n"
                               "HID_NAME=Ulvaro TIRA\n"
                               "HID_PHYS=usb-0000:00:14.0-2/input1\n"
                               "MODALIAS=hid:b0003g0001v000022D4p0000130C\n";
    EXPECT_EQ(platform::hidIdFromUevent(uevent), (platform::HidId{0x0003, 0x22D4, 0x130C}));
    EXPECT_EQ(platform::hidIdFromUevent("HID_NAME=x\nHID_ID=0003:000022D4:0000130B"),
              (platform::HidId{0x0003, 0x22D4, 0x130B}));
    EXPECT_EQ(platform::hidIdFromUevent("DRIVER=hid-generic\nHID_NAME=no id\n"), std::nullopt);
    EXPECT_EQ(platform::hidIdFromUevent("XHID_ID=0003:000022D4:0000130C\n"), std::nullopt);
    EXPECT_EQ(platform::hidIdFromUevent("HID_ID=garbage\n"), std::nullopt);
    EXPECT_EQ(platform::hidIdFromUevent(""), std::nullopt);
}

} // namespace
} // namespace tira
