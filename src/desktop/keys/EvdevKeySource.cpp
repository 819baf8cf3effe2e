#include "desktop/keys/EvdevKeySource.h"

#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>

#include "keys/LinuxKeys.h"

namespace tira::desktop {

namespace {

// A device is taken for a keyboard when it has keys and the letters A and Z, Space and
// Enter among them (a mouse's or a power button's keys are not enough).
bool isKeyboard(int fd) {
    constexpr std::size_t kBitsPerWord = 8 * sizeof(unsigned long);
    std::array<unsigned long, (EV_MAX + kBitsPerWord) / kBitsPerWord> types{};
    std::array<unsigned long, (KEY_MAX + kBitsPerWord) / kBitsPerWord> keys{};
    if (::ioctl(fd, EVIOCGBIT(0, sizeof types), types.data()) < 0) return false;
    if (::ioctl(fd, EVIOCGBIT(EV_KEY, sizeof keys), keys.data()) < 0) return false;
    auto has = [](const auto& bits, unsigned bit) { return ((bits[bit / kBitsPerWord] >> (bit % kBitsPerWord)) & 1UL) != 0; };
    constexpr std::array<unsigned, 4> kKeyboardKeys = {KEY_A, KEY_Z, KEY_SPACE, KEY_ENTER};
    return has(types, EV_KEY) &&
           std::all_of(kKeyboardKeys.begin(), kKeyboardKeys.end(), [&](unsigned key) { return has(keys, key); });
}

// The keys of mice, joysticks and pads, which are no keyboard keys.
bool isButton(unsigned code) {
    return (code >= BTN_MISC && code < KEY_OK) || (code >= BTN_DPAD_UP && code <= BTN_DPAD_RIGHT) ||
           (code >= BTN_TRIGGER_HAPPY && code <= KEY_MAX);
}

// Each of `folder`'s event devices that is a keyboard this user may read, opened
// read-only, until `use` says it has enough (true).
void forEachKeyboard(const std::string& folder, const std::function<bool(int fd)>& use) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.path().filename().string().starts_with("event")) continue;
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) continue;
        if (!isKeyboard(fd)) {
            ::close(fd);
            continue;
        }
        if (use(fd)) return;
    }
}

} // namespace

std::unique_ptr<EvdevKeyboards> EvdevKeyboards::open(const std::string& folder, std::string& error) {
    std::vector<int> fds;
    forEachKeyboard(folder, [&](int fd) {
        fds.push_back(fd);
        return false;
    });
    if (fds.empty()) {
        error = "no keyboard in " + folder + " may be read by this user (a member of the input group may)";
        return nullptr;
    }
    return std::unique_ptr<EvdevKeyboards>(new EvdevKeyboards(std::move(fds)));
}

bool EvdevKeyboards::readable(const std::string& folder) {
    bool found = false;
    forEachKeyboard(folder, [&](int fd) {
        ::close(fd);
        found = true;
        return true;
    });
    return found;
}

EvdevKeyboards::~EvdevKeyboards() {
    for (const int fd : fds_) ::close(fd);
}

bool EvdevKeyboards::readKeys(int fd, const std::function<void(const EvdevKey&)>& deliver) {
    std::array<input_event, 64> events{};
    while (true) {
        const ssize_t got = ::read(fd, events.data(), sizeof events);
        if (got < 0) return errno == EAGAIN || errno == EINTR; // ENODEV: unplugged
        if (got == 0) return false;
        const std::size_t count = static_cast<std::size_t>(got) / sizeof(input_event);
        for (std::size_t i = 0; i < count; ++i) {
            const input_event& event = events[i];
            if (event.type != EV_KEY || isButton(event.code) || event.value < 0 || event.value > 2) continue;
            deliver({event.code, event.value == 0});
        }
        if (static_cast<std::size_t>(got) < sizeof events) return true;
    }
}

EvdevKeySource::~EvdevKeySource() { stop(); }

bool EvdevKeySource::start(QWidget*, KeySink deliver, std::string& reason) {
    stop();
    keyboards_ = EvdevKeyboards::open(folder_, reason);
    if (!keyboards_) return false;
    deliver_ = std::move(deliver);
    for (const int fd : keyboards_->descriptors()) {
        auto notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QSocketNotifier* raw = notifier.get();
        connect(raw, &QSocketNotifier::activated, this, [this, raw] { readDevice(raw); });
        notifiers_.push_back(std::move(notifier));
    }
    return true;
}

void EvdevKeySource::stop() {
    // Stopped by the receiver of a key this source hands on: a notifier may be in the
    // middle of its signal, so it goes once that is over.
    for (std::unique_ptr<QSocketNotifier>& notifier : notifiers_) {
        notifier->setEnabled(false);
        notifier.release()->deleteLater();
    }
    notifiers_.clear();
    keyboards_.reset(); // closes the devices at once
    deliver_ = {};
}

void EvdevKeySource::readDevice(QSocketNotifier* notifier) {
    // All that waits is read first: a receiver may stop this source (and close the
    // device) while it handles a key.
    std::vector<EvdevKey> keys;
    const bool present = EvdevKeyboards::readKeys(static_cast<int>(notifier->socket()),
                                                  [&](const EvdevKey& key) { keys.push_back(key); });
    // A keyboard unplugged during the recording: the others go on.
    if (!present) notifier->setEnabled(false);
    for (const EvdevKey& key : keys) {
        const KeySink deliver = deliver_;
        if (!deliver) return;
        KeyStroke stroke;
        stroke.released = key.released;
        stroke.evdevCode = key.code;
        stroke.virtualKey = keys::linuxKeyToVirtualKey(key.code, 0);
        deliver(stroke);
    }
}

} // namespace tira::desktop
