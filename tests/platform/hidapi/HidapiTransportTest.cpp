/*
 * Checks how HidapiTransport turns open failures into HidErrorKind values and wide hidapi text
 * into UTF-8, and what opening a missing path actually reports. Each table case is checked under
 * SCOPED_TRACE, so a failure names its input.
 */
#include "platform/hidapi/HidapiTransport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "TempDir.h"

namespace tira {
namespace {

// Each case gives either an errno or, with errno 0, a message text in the Linux hidraw or Windows
// wording; an unrecognised text, EIO, or nothing at all gives Other.
TEST(HidapiTransportTest, OpenFailuresAreSortedByErrnoOrText) {
    struct Case {
        int error;
        std::string text;
        platform::HidErrorKind expected;
    };
    const std::vector<Case> cases = {
        {EACCES, "", platform::HidErrorKind::AccessDenied},
        {EPERM, "", platform::HidErrorKind::AccessDenied},
        {0, "Failed to open a device with path '/dev/hidraw3': Permission denied",
         platform::HidErrorKind::AccessDenied},
        {0, "CreateFile: (0x00000005) Access is denied.", platform::HidErrorKind::AccessDenied},
        {ENOENT, "", platform::HidErrorKind::DeviceGone},
        {ENODEV, "", platform::HidErrorKind::DeviceGone},
        {ENXIO, "", platform::HidErrorKind::DeviceGone},
        {0, "Failed to open a device with path '/dev/hidraw9': No such file or directory",
         platform::HidErrorKind::DeviceGone},
        {0, "CreateFile: The system cannot find the file specified.", platform::HidErrorKind::DeviceGone},
        {0, "ioctl(GRDESCSIZE) error for '/tmp/x', not a HIDRAW device", platform::HidErrorKind::Other},
        {EIO, "Input/output error", platform::HidErrorKind::Other},
        {0, "", platform::HidErrorKind::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.error << " " << c.text);
        EXPECT_EQ(platform::hidapiOpenErrorKind(c.error, c.text), c.expected);
    }
}

TEST(HidapiTransportTest, WideTextBecomesUtf8) {
    EXPECT_EQ(platform::hidapiTextToUtf8(nullptr), "");
    EXPECT_EQ(platform::hidapiTextToUtf8(L""), "");
    EXPECT_EQ(platform::hidapiTextToUtf8(L"No such device"), "No such device");
    // The expected bytes are the UTF-8 forms of three code points, 2, 3 and 4 bytes long (C3 A9,
    // E2 82 AC, F0 9F 96 B1), so every multi-byte width is covered.
    EXPECT_EQ(platform::hidapiTextToUtf8(L"\u00E9\u20AC\U0001F5B1"), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x96\xB1");
}

TEST(HidapiTransportTest, OpeningAMissingPathSaysTheDeviceIsGone) {
    test::TempDir dir;
    const std::string path = (dir.path() / "hidraw7").string();
    platform::HidapiTransport transport;
    // No mouse here: enumeration runs (under the sanitizers too) but has nothing to find.
    (void)transport.enumerate();
    platform::HidError error;
    EXPECT_EQ(transport.open(path, error), nullptr);
    EXPECT_EQ(error.kind, platform::HidErrorKind::DeviceGone);
    // The detail is "cannot open <path>: " followed by the system's reason.
    EXPECT_TRUE(error.detail.starts_with("cannot open " + path + ": ")) << error.detail;
    EXPECT_NE(error.detail.find("No such file or directory"), std::string::npos) << error.detail;
}

} // namespace
} // namespace tira
