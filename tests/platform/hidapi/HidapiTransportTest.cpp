#include "platform/hidapi/HidapiTransport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "TempDir.h"

namespace tira {
namespace {

TEST(HidapiTransportTest, OpenFailuresAreSortedByErrnoOrText) {
    struct Case {
        int error;
        std::string text;
        HidErrorKind expected;
    };
    const std::vector<Case> cases = {
        {EACCES, "", HidErrorKind::AccessDenied},
        {EPERM, "", HidErrorKind::AccessDenied},
        {0, "Failed to open a device with path '/dev/hidraw3': Permission denied", HidErrorKind::AccessDenied},
        {0, "CreateFile: (0x00000005) Access is denied.", HidErrorKind::AccessDenied},
        {ENOENT, "", HidErrorKind::DeviceGone},
        {ENODEV, "", HidErrorKind::DeviceGone},
        {ENXIO, "", HidErrorKind::DeviceGone},
        {0, "Failed to open a device with path '/dev/hidraw9': No such file or directory", HidErrorKind::DeviceGone},
        {0, "CreateFile: The system cannot find the file specified.", HidErrorKind::DeviceGone},
        {0, "ioctl(GRDESCSIZE) error for '/tmp/x', not a HIDRAW device", HidErrorKind::Other},
        {EIO, "Input/output error", HidErrorKind::Other},
        {0, "", HidErrorKind::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.error << " " << c.text);
        EXPECT_EQ(hidapiOpenErrorKind(c.error, c.text), c.expected);
    }
}

TEST(HidapiTransportTest, WideTextBecomesUtf8) {
    EXPECT_EQ(hidapiTextToUtf8(nullptr), "");
    EXPECT_EQ(hidapiTextToUtf8(L""), "");
    EXPECT_EQ(hidapiTextToUtf8(L"No such device"), "No such device");
    EXPECT_EQ(hidapiTextToUtf8(L"\u00E9\u20AC\U0001F5B1"), "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x96\xB1");
}

TEST(HidapiTransportTest, OpeningAMissingPathSaysTheDeviceIsGone) {
    test::TempDir dir;
    const std::string path = (dir.path() / "hidraw7").string();
    HidapiTransport transport;
    // No mouse here: enumeration runs (under the sanitizers too) but has nothing to find.
    (void)transport.enumerate();
    HidError error;
    EXPECT_EQ(transport.open(path, error), nullptr);
    EXPECT_EQ(error.kind, HidErrorKind::DeviceGone);
    EXPECT_TRUE(error.detail.starts_with("cannot open " + path + ": ")) << error.detail;
    EXPECT_NE(error.detail.find("No such file or directory"), std::string::npos) << error.detail;
}

} // namespace
} // namespace tira
