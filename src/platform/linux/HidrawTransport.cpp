/*
 * Implements HidrawTransport. enumerate() lists the nodes under <sysfsRoot>/class/hidraw in number
 * order, reads each node's uevent for its ids and its report descriptor for its top-level
 * collections, and emits one interface per collection. open() opens the node, confirms it answers
 * the hidraw info ioctl and hands the descriptor to a HidrawDevice. That device moves feature
 * reports through ioctls and passes the raw result to featureTransferResult, so all errno mapping
 * stays in HidrawErrors. UniqueFd owns each descriptor until the device is destroyed.
 */
#include "platform/linux/HidrawTransport.h"

#include <fcntl.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/linux/HidUevent.h"
#include "platform/linux/HidrawErrors.h"
#include "platform/linux/ReportDescriptor.h"

namespace tira::platform {

namespace {

namespace fs = std::filesystem;

// The ioctl number holds the length in _IOC_SIZEBITS bits; a longer report cannot
// be asked for.
constexpr std::size_t kMaxReportLength = _IOC_SIZEMASK;
// Descriptors are at most 4096 bytes (HID_MAX_DESCRIPTOR_SIZE); the cap only
// guards against a sysfs file that is not what it should be.
constexpr std::streamsize kMaxSysfsFile = 64 * 1024;

// Move-only owner of a file descriptor. A value of -1 means none, so a failed or moved-from
// instance closes nothing.
class UniqueFd {
public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&&) = delete;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

// One feature-report ioctl, started again when a signal interrupts it; `error` gets
// the errno of a failure.
long featureIoctl(int fd, unsigned long request, const void* report, int& error) {
    int result;
    do {
        result = ::ioctl(fd, request, report);
    } while (result < 0 && errno == EINTR);
    // errno is saved at once, before any later call can overwrite it, and is 0 on success.
    error = result < 0 ? errno : 0;
    return result;
}

class HidrawDevice final : public HidDevice {
public:
    HidrawDevice(UniqueFd fd, std::string path) : fd_(std::move(fd)), path_(std::move(path)) {}

    HidError setFeature(std::span<const std::uint8_t> report) override {
        // checkLength runs first because report[0] below needs at least one byte, and the request
        // number cannot encode a length above kMaxReportLength.
        if (HidError bad = checkLength(report.size()); bad.failed()) return bad;
        int cause = 0;
        // The length travels inside the request number itself, and the first byte of the buffer is
        // the report id.
        const long result = featureIoctl(fd_.get(), HIDIOCSFEATURE(report.size()), report.data(), cause);
        return featureTransferResult(HidrawCall::SetFeature, path_, report[0], report.size(), result, cause);
    }

    HidError getFeature(std::span<std::uint8_t> report) override {
        if (HidError bad = checkLength(report.size()); bad.failed()) return bad;
        // The id is copied before the ioctl because the ioctl fills this same buffer with the
        // reply.
        const std::uint8_t reportId = report[0];
        int cause = 0;
        const long result = featureIoctl(fd_.get(), HIDIOCGFEATURE(report.size()), report.data(), cause);
        return featureTransferResult(HidrawCall::GetFeature, path_, reportId, report.size(), result, cause);
    }

private:
    HidError checkLength(std::size_t length) const {
        if (length == 0 || length > kMaxReportLength) {
            return {HidErrorKind::InvalidParameter, "feature report of " + std::to_string(length) + " bytes for " +
                                                        path_ + ": it must hold the report id and at most " +
                                                        std::to_string(kMaxReportLength) + " bytes"};
        }
        return HidError::ok();
    }

    UniqueFd fd_;
    std::string path_;
};

std::optional<std::string> readSmallFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content;
    // The buffer is sized to the cap and read once, then trimmed to gcount(). A file longer than
    // the cap is cut, not refused.
    content.resize(static_cast<std::size_t>(kMaxSysfsFile));
    in.read(content.data(), kMaxSysfsFile);
    // Only bad() is tested because reaching the end of a short file sets failbit, which is
    // expected here.
    if (in.bad()) return std::nullopt;
    content.resize(static_cast<std::size_t>(in.gcount()));
    return content;
}

// The number of a "hidrawN" name; none for other names.
std::optional<unsigned> nodeNumber(std::string_view name) {
    constexpr std::string_view kPrefix = "hidraw";
    // Digits must follow the prefix, so "hidraw" alone, "hidrawX" and "hidraw3x" all give none.
    if (!name.starts_with(kPrefix) || name.size() == kPrefix.size()) return std::nullopt;
    unsigned number = 0;
    const char* end = name.data() + name.size();
    const auto [last, ec] = std::from_chars(name.data() + kPrefix.size(), end, number);
    if (ec != std::errc() || last != end) return std::nullopt;
    return number;
}

std::string errnoText(int error) { return std::generic_category().message(error); }

} // namespace

HidrawTransport::HidrawTransport(std::filesystem::path sysfsRoot, std::filesystem::path devRoot)
    : sysfsRoot_(std::move(sysfsRoot)), devRoot_(std::move(devRoot)) {}

std::vector<HidInterfaceInfo> HidrawTransport::enumerate() {
    const fs::path classDir = sysfsRoot_ / "class" / "hidraw";
    std::vector<std::pair<unsigned, std::string>> nodes;
    std::error_code ec;
    // Errors end the walk quietly: a missing class directory or a failed step leaves the nodes
    // seen so far, possibly none.
    for (fs::directory_iterator it(classDir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (const auto number = nodeNumber(name)) nodes.emplace_back(*number, std::move(name));
    }
    // Sorting is by number, not by name, so hidraw10 comes after hidraw9.
    std::sort(nodes.begin(), nodes.end());

    std::vector<HidInterfaceInfo> interfaces;
    for (const auto& [number, name] : nodes) {
        const fs::path device = classDir / name / "device";
        const auto uevent = readSmallFile(device / "uevent");
        const auto id = uevent ? hidIdFromUevent(*uevent) : std::nullopt;
        if (!id) continue;

        // An unreadable descriptor becomes an empty one, which yields no collections and so
        // reaches the placeholder below.
        const auto descriptor = readSmallFile(device / "report_descriptor").value_or(std::string());
        std::vector<HidCollectionUsage> collections =
            topLevelCollections(std::span(reinterpret_cast<const std::uint8_t*>(descriptor.data()), descriptor.size()));
        // One empty usage keeps a node that has ids but no Application collection in the list,
        // with usage page and usage 0.
        if (collections.empty()) collections.push_back({});

        const std::string path = (devRoot_ / name).string();
        for (const HidCollectionUsage& collection : collections) {
            // Every entry of a node has the same path, so opening any of them opens the same node.
            interfaces.push_back({path, id->vendorId, id->productId, collection.usagePage, collection.usage});
        }
    }
    return interfaces;
}

std::unique_ptr<HidDevice> HidrawTransport::open(const std::string& path, HidError& error) {
    // O_CLOEXEC keeps the descriptor out of programs started with exec.
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
    if (!fd) {
        const int cause = errno;
        error = {hidErrorKindFromErrno(cause, HidrawCall::Open), "cannot open " + path + ": " + errnoText(cause)};
        return nullptr;
    }
    // Any file opens; only a hidraw node answers this.
    hidraw_devinfo info{};
    if (::ioctl(fd.get(), HIDIOCGRAWINFO, &info) < 0) {
        const int cause = errno;
        // ENOTTY or EINVAL means the file does not know the request, so it is not a hidraw node.
        // Any other errno keeps its usual mapping.
        const bool notHidraw = cause == ENOTTY || cause == EINVAL;
        error = {notHidraw ? HidErrorKind::Other : hidErrorKindFromErrno(cause, HidrawCall::Open),
                 path + (notHidraw ? " is not a hidraw device: " : ": ") + errnoText(cause)};
        return nullptr;
    }
    error = HidError::ok();
    return std::make_unique<HidrawDevice>(std::move(fd), path);
}

} // namespace tira::platform
