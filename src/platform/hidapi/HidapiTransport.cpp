/*
 * Wraps the hidapi C library for the rest of the program. A transport and every device it opens
 * share one process-wide hidapi initialisation through a shared_ptr, so hid_exit runs only after
 * the last hid_close. enumerate() lists interfaces, and open() opens one by path and sorts a
 * failure into a kind by errno and by hidapi's error text. Feature-report calls turn a negative
 * result or a short transfer into an error that names the report id, direction and path. hidapi's
 * wide-character error texts are converted to UTF-8 throughout.
 */
#include "platform/hidapi/HidapiTransport.h"

#include <hidapi.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <utility>

namespace tira::platform {

// hid_init and hid_exit act on the whole process; this keeps one initialisation for
// all the transports and devices alive at a time.
class HidapiLibrary {
public:
    // The weak pointer lets the library be freed, running hid_exit, when its last holder goes; a
    // later acquire() then runs hid_init again. The mutex stops two threads from initialising at
    // once.
    static std::shared_ptr<HidapiLibrary> acquire() {
        static std::mutex mutex;
        static std::weak_ptr<HidapiLibrary> current;
        const std::lock_guard lock(mutex);
        std::shared_ptr<HidapiLibrary> library = current.lock();
        if (!library) {
            library.reset(new HidapiLibrary());
            current = library;
        }
        return library;
    }
    ~HidapiLibrary() { hid_exit(); }
    HidapiLibrary(const HidapiLibrary&) = delete;
    HidapiLibrary& operator=(const HidapiLibrary&) = delete;

    bool ready() const { return ready_; }
    const std::string& initError() const { return initError_; }

private:
    // Failure is recorded instead of thrown: enumerate() then returns nothing and open() returns
    // initError().
    HidapiLibrary() : ready_(hid_init() == 0) {
        if (!ready_) initError_ = "hidapi could not be initialised: " + hidapiTextToUtf8(hid_error(nullptr));
    }

    bool ready_;
    std::string initError_;
};

namespace {

// Case-insensitive substring search, so "Permission denied" matches "permission denied".
bool Contains(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

std::string reportName(std::uint8_t reportId) {
    std::array<char, 8> text{};
    // 5 gives "0x05" and 255 gives "0xFF": four characters plus the NUL fit in the 8-byte buffer.
    std::snprintf(text.data(), text.size(), "0x%02X", static_cast<unsigned>(reportId));
    return text.data();
}

class HidapiDevice final : public HidDevice {
public:
    HidapiDevice(std::shared_ptr<HidapiLibrary> library, hid_device* device, std::string path)
        : library_(std::move(library)), device_(device), path_(std::move(path)) {}
    ~HidapiDevice() override { hid_close(device_); }
    HidapiDevice(const HidapiDevice&) = delete;
    HidapiDevice& operator=(const HidapiDevice&) = delete;

    // report[0] is the report id, which hidapi takes as the first byte of the buffer.
    HidError setFeature(std::span<const std::uint8_t> report) override {
        if (report.empty()) return emptyReport();
        const int result = hid_send_feature_report(device_, report.data(), report.size());
        return outcome(true, report[0], report.size(), result);
    }

    HidError getFeature(std::span<std::uint8_t> report) override {
        if (report.empty()) return emptyReport();
        // The id is read before the call because hid_get_feature_report writes the reply into the
        // same buffer.
        const std::uint8_t reportId = report[0];
        const int result = hid_get_feature_report(device_, report.data(), report.size());
        return outcome(false, reportId, report.size(), result);
    }

private:
    HidError emptyReport() const {
        return {HidErrorKind::InvalidParameter, "empty feature report for " + path_ + ": it must hold the report id"};
    }

    // `what` reads like "reading feature report 0x05 from " followed by the path, and begins every
    // message built here.
    HidError outcome(bool sending, std::uint8_t reportId, std::size_t asked, int result) {
        const std::string what = std::string(sending ? "sending" : "reading") + " feature report " +
                                 reportName(reportId) + (sending ? " to " : " from ") + path_;
        if (result < 0) {
            return {HidErrorKind::FunctionFailed, what + " failed: " + hidapiTextToUtf8(hid_error(device_))};
        }
        // Both counts include the report id byte.
        const auto moved = static_cast<std::size_t>(result);
        // Asked 65 and moved 64 gives "moved 64 of 65 bytes": a WriteFault when sending,
        // FunctionFailed when reading.
        if (moved != asked) {
            return {sending ? HidErrorKind::WriteFault : HidErrorKind::FunctionFailed,
                    what + " moved " + std::to_string(moved) + " of " + std::to_string(asked) + " bytes"};
        }
        return HidError::ok();
    }

    std::shared_ptr<HidapiLibrary> library_; // outlives the handle
    hid_device* device_;
    std::string path_;
};

} // namespace

// Access is checked before absence, so a cause that matches both counts as AccessDenied; the errno
// check and the text checks each suffice on their own.
HidErrorKind hidapiOpenErrorKind(int error, std::string_view text) {
    const auto is = [error](std::errc code) { return error == static_cast<int>(code); };
    if (is(std::errc::permission_denied) || is(std::errc::operation_not_permitted) ||
        Contains(text, "permission denied") || Contains(text, "access is denied") || Contains(text, "access denied")) {
        return HidErrorKind::AccessDenied;
    }
    if (is(std::errc::no_such_file_or_directory) || is(std::errc::no_such_device) ||
        is(std::errc::no_such_device_or_address) || Contains(text, "no such file") ||
        Contains(text, "no such device") || Contains(text, "cannot find the file")) {
        return HidErrorKind::DeviceGone;
    }
    return HidErrorKind::Other;
}

// U+00E9 becomes C3 A9; the UTF-16 pair D83D DE00 is joined into 0x10000 + (0x3D << 10) + 0x200 =
// 0x1F600, which becomes F0 9F 98 80. A null pointer gives an empty string.
std::string hidapiTextToUtf8(const wchar_t* text) {
    std::string utf8;
    if (!text) return utf8;
    for (; *text != L'\0'; ++text) {
        auto code = static_cast<std::uint32_t>(*text);
        // UTF-16 wchar_t (Windows): join a surrogate pair.
        if constexpr (sizeof(wchar_t) == 2) {
            // Reading text[1] stays inside the string: if the current unit is the last one,
            // text[1] is the terminator, which is not a low surrogate.
            const auto next = static_cast<std::uint32_t>(text[1]);
            if (code >= 0xD800 && code <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (next - 0xDC00);
                ++text;
            }
        }
        // A lone surrogate, or a value above the Unicode range from a 4-byte wchar_t, becomes
        // U+FFFD.
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = 0xFFFD;
        const auto byte = [](std::uint32_t value) { return static_cast<char>(static_cast<std::uint8_t>(value)); };
        if (code < 0x80) {
            utf8 += byte(code);
        } else if (code < 0x800) {
            utf8 += byte(0xC0 | (code >> 6));
            utf8 += byte(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            utf8 += byte(0xE0 | (code >> 12));
            utf8 += byte(0x80 | ((code >> 6) & 0x3F));
            utf8 += byte(0x80 | (code & 0x3F));
        } else {
            utf8 += byte(0xF0 | (code >> 18));
            utf8 += byte(0x80 | ((code >> 12) & 0x3F));
            utf8 += byte(0x80 | ((code >> 6) & 0x3F));
            utf8 += byte(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

// Acquiring the library in the constructor means hid_init has run, or failed, before any
// enumerate() or open().
HidapiTransport::HidapiTransport() : library_(HidapiLibrary::acquire()) {}

HidapiTransport::~HidapiTransport() = default;

std::vector<HidInterfaceInfo> HidapiTransport::enumerate() {
    std::vector<HidInterfaceInfo> interfaces;
    // A failed initialisation yields an empty list instead of an error.
    if (!library_->ready()) return interfaces;
    // Vendor and product 0 ask hidapi for every HID interface.
    hid_device_info* list = hid_enumerate(0, 0);
    for (const hid_device_info* info = list; info; info = info->next) {
        // A null path from hidapi becomes an empty string.
        interfaces.push_back(
            {info->path ? info->path : "", info->vendor_id, info->product_id, info->usage_page, info->usage});
    }
    hid_free_enumeration(list);
    return interfaces;
}

std::unique_ptr<HidDevice> HidapiTransport::open(const std::string& path, HidError& error) {
    if (!library_->ready()) {
        error = {HidErrorKind::Other, "cannot open " + path + ": " + library_->initError()};
        return nullptr;
    }
    // errno is cleared first so that a stale value is not taken as the cause, and it is saved
    // right after the call, before anything else can change it.
    errno = 0;
    hid_device* device = hid_open_path(path.c_str());
    const int cause = errno;
    if (!device) {
        const std::string text = hidapiTextToUtf8(hid_error(nullptr));
        error = {hidapiOpenErrorKind(cause, text), "cannot open " + path + ": " + text};
        return nullptr;
    }
    error = HidError::ok();
    // The device takes its own reference to the library, so it keeps hidapi initialised even if
    // the transport is destroyed first.
    return std::make_unique<HidapiDevice>(library_, device, path);
}

} // namespace tira::platform
