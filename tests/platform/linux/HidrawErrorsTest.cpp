#include "platform/linux/HidrawErrors.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace tira {
namespace {

TEST(HidrawErrorsTest, ErrnoMapsOntoTheRetryRulesKinds) {
    struct Case {
        int error;
        HidrawCall call;
        HidErrorKind expected;
    };
    const std::vector<Case> cases = {
        {EAGAIN, HidrawCall::SetFeature, HidErrorKind::NotReady},
        {EBUSY, HidrawCall::GetFeature, HidErrorKind::NotReady},
        {ETIMEDOUT, HidrawCall::GetFeature, HidErrorKind::NotReady},
        {EPROTO, HidrawCall::SetFeature, HidErrorKind::Crc},
        {EILSEQ, HidrawCall::GetFeature, HidErrorKind::Crc},
        {EIO, HidrawCall::SetFeature, HidErrorKind::WriteFault},
        {EIO, HidrawCall::GetFeature, HidErrorKind::FunctionFailed},
        {EIO, HidrawCall::Open, HidErrorKind::Other},
        {EPIPE, HidrawCall::GetFeature, HidErrorKind::FunctionFailed},
        {EINVAL, HidrawCall::SetFeature, HidErrorKind::InvalidParameter},
        {EOVERFLOW, HidrawCall::GetFeature, HidErrorKind::InvalidParameter},
        {EACCES, HidrawCall::Open, HidErrorKind::AccessDenied},
        {EPERM, HidrawCall::Open, HidErrorKind::AccessDenied},
        {ENODEV, HidrawCall::SetFeature, HidErrorKind::DeviceGone},
        {ENXIO, HidrawCall::Open, HidErrorKind::DeviceGone},
        {ESHUTDOWN, HidrawCall::GetFeature, HidErrorKind::DeviceGone},
        {ENOENT, HidrawCall::Open, HidErrorKind::DeviceGone},
        {ENOMEM, HidrawCall::SetFeature, HidErrorKind::Other},
        {ENOTTY, HidrawCall::GetFeature, HidErrorKind::Other},
        {0, HidrawCall::GetFeature, HidErrorKind::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "errno " << c.error << ", call " << static_cast<int>(c.call));
        EXPECT_EQ(hidErrorKindFromErrno(c.error, c.call), c.expected);
    }
}

TEST(HidrawErrorsTest, FullTransferSucceeds) {
    EXPECT_FALSE(featureTransferResult(HidrawCall::SetFeature, "/dev/hidraw3", 0x60, 64, 64, 0).failed());
    EXPECT_FALSE(featureTransferResult(HidrawCall::GetFeature, "/dev/hidraw3", 0x60, 64, 64, 0).failed());
}

TEST(HidrawErrorsTest, FailedIoctlNamesReportPathAndCause) {
    const HidError error = featureTransferResult(HidrawCall::GetFeature, "/dev/hidraw3", 0x60, 64, -1, EPIPE);
    EXPECT_EQ(error.kind, HidErrorKind::FunctionFailed);
    EXPECT_EQ(error.detail, "reading feature report 0x60 from /dev/hidraw3 failed: Broken pipe");

    const HidError gone = featureTransferResult(HidrawCall::SetFeature, "/dev/hidraw3", 0x61, 64, -1, ENODEV);
    EXPECT_EQ(gone.kind, HidErrorKind::DeviceGone);
    EXPECT_EQ(gone.detail, "sending feature report 0x61 to /dev/hidraw3 failed: No such device");
}

TEST(HidrawErrorsTest, ShortTransferIsAFailure) {
    const HidError sent = featureTransferResult(HidrawCall::SetFeature, "/dev/hidraw3", 0x60, 64, 10, 0);
    EXPECT_EQ(sent.kind, HidErrorKind::WriteFault);
    EXPECT_EQ(sent.detail, "sending feature report 0x60 to /dev/hidraw3 moved 10 of 64 bytes");

    const HidError read = featureTransferResult(HidrawCall::GetFeature, "/dev/hidraw3", 0x60, 64, 0, 0);
    EXPECT_EQ(read.kind, HidErrorKind::FunctionFailed);
    EXPECT_EQ(read.detail, "reading feature report 0x60 from /dev/hidraw3 moved 0 of 64 bytes");
}

} // namespace
} // namespace tira
