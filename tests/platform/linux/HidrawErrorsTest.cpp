/*
 * Checks the mapping from errno and the hidraw call that failed to a HidErrorKind, and
 * featureTransferResult. That function takes the call, the device path, the report id, the
 * expected length, the result of the transfer (bytes moved, or -1) and errno. It turns them into a
 * HidError whose detail names the report, the path and the cause.
 */
#include "platform/linux/HidrawErrors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace tira {
namespace {

// Most errno values map to the same kind whichever call failed. EIO is the exception: SetFeature
// gives WriteFault, GetFeature gives FunctionFailed and Open gives Other. Unknown values and 0
// give Other.
TEST(HidrawErrorsTest, ErrnoMapsOntoTheRetryRulesKinds) {
    struct Case {
        int error;
        platform::HidrawCall call;
        platform::HidErrorKind expected;
    };
    const std::vector<Case> cases = {
        {EAGAIN, platform::HidrawCall::SetFeature, platform::HidErrorKind::NotReady},
        {EBUSY, platform::HidrawCall::GetFeature, platform::HidErrorKind::NotReady},
        {ETIMEDOUT, platform::HidrawCall::GetFeature, platform::HidErrorKind::NotReady},
        {EPROTO, platform::HidrawCall::SetFeature, platform::HidErrorKind::Crc},
        {EILSEQ, platform::HidrawCall::GetFeature, platform::HidErrorKind::Crc},
        {EIO, platform::HidrawCall::SetFeature, platform::HidErrorKind::WriteFault},
        {EIO, platform::HidrawCall::GetFeature, platform::HidErrorKind::FunctionFailed},
        {EIO, platform::HidrawCall::Open, platform::HidErrorKind::Other},
        {EPIPE, platform::HidrawCall::GetFeature, platform::HidErrorKind::FunctionFailed},
        {EINVAL, platform::HidrawCall::SetFeature, platform::HidErrorKind::InvalidParameter},
        {EOVERFLOW, platform::HidrawCall::GetFeature, platform::HidErrorKind::InvalidParameter},
        {EACCES, platform::HidrawCall::Open, platform::HidErrorKind::AccessDenied},
        {EPERM, platform::HidrawCall::Open, platform::HidErrorKind::AccessDenied},
        {ENODEV, platform::HidrawCall::SetFeature, platform::HidErrorKind::DeviceGone},
        {ENXIO, platform::HidrawCall::Open, platform::HidErrorKind::DeviceGone},
        {ESHUTDOWN, platform::HidrawCall::GetFeature, platform::HidErrorKind::DeviceGone},
        {ENOENT, platform::HidrawCall::Open, platform::HidErrorKind::DeviceGone},
        {ENOMEM, platform::HidrawCall::SetFeature, platform::HidErrorKind::Other},
        {ENOTTY, platform::HidrawCall::GetFeature, platform::HidErrorKind::Other},
        {0, platform::HidrawCall::GetFeature, platform::HidErrorKind::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "errno " << c.error << ", call " << static_cast<int>(c.call));
        EXPECT_EQ(platform::hidErrorKindFromErrno(c.error, c.call), c.expected);
    }
}

// A result equal to the expected length, 64 of 64, is success whatever the call.
TEST(HidrawErrorsTest, FullTransferSucceeds) {
    EXPECT_FALSE(
        platform::featureTransferResult(platform::HidrawCall::SetFeature, "/dev/hidraw3", 0x60, 64, 64, 0).failed());
    EXPECT_FALSE(
        platform::featureTransferResult(platform::HidrawCall::GetFeature, "/dev/hidraw3", 0x60, 64, 64, 0).failed());
}

// With a result of -1, the kind comes from errno for that call, and the detail ends with the
// system's text for errno. For example, EPIPE on GetFeature gives FunctionFailed and "Broken
// pipe", and ENODEV on SetFeature gives DeviceGone.
TEST(HidrawErrorsTest, FailedIoctlNamesReportPathAndCause) {
    const platform::HidError error =
        platform::featureTransferResult(platform::HidrawCall::GetFeature, "/dev/hidraw3", 0x60, 64, -1, EPIPE);
    EXPECT_EQ(error.kind, platform::HidErrorKind::FunctionFailed);
    EXPECT_EQ(error.detail, "reading feature report 0x60 from /dev/hidraw3 failed: Broken pipe");

    const platform::HidError gone =
        platform::featureTransferResult(platform::HidrawCall::SetFeature, "/dev/hidraw3", 0x61, 64, -1, ENODEV);
    EXPECT_EQ(gone.kind, platform::HidErrorKind::DeviceGone);
    EXPECT_EQ(gone.detail, "sending feature report 0x61 to /dev/hidraw3 failed: No such device");
}

// A nonnegative result below the expected length fails even with errno 0, and 0 bytes counts as
// short. SetFeature gives WriteFault and GetFeature gives FunctionFailed, and the detail says
// "moved N of M bytes".
TEST(HidrawErrorsTest, ShortTransferIsAFailure) {
    const platform::HidError sent =
        platform::featureTransferResult(platform::HidrawCall::SetFeature, "/dev/hidraw3", 0x60, 64, 10, 0);
    EXPECT_EQ(sent.kind, platform::HidErrorKind::WriteFault);
    EXPECT_EQ(sent.detail, "sending feature report 0x60 to /dev/hidraw3 moved 10 of 64 bytes");

    const platform::HidError read =
        platform::featureTransferResult(platform::HidrawCall::GetFeature, "/dev/hidraw3", 0x60, 64, 0, 0);
    EXPECT_EQ(read.kind, platform::HidErrorKind::FunctionFailed);
    EXPECT_EQ(read.detail, "reading feature report 0x60 from /dev/hidraw3 moved 0 of 64 bytes");
}

} // namespace
} // namespace tira
