#include "desktop/UnixSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace tira::desktop {

namespace {

// The handler may only write to a descriptor; the event loop reads the other end.
int gPipe[2] = {-1, -1};
std::vector<int> gCaught;

extern "C" void onSignal(int number) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(gPipe[0], &byte, 1);
    errno = saved;
}

} // namespace

UnixSignals::UnixSignals(std::initializer_list<int> signalNumbers, QObject* parent) : QObject(parent) {
    if (gPipe[0] >= 0) return; // one per process
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, gPipe) != 0) {
        gPipe[0] = gPipe[1] = -1;
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(gPipe[1], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &UnixSignals::drain);
    for (const int number : signalNumbers) {
        struct sigaction action = {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        if (::sigaction(number, &action, nullptr) == 0) gCaught.push_back(number);
    }
}

UnixSignals::~UnixSignals() {
    if (!notifier_) return;
    for (const int number : gCaught) ::signal(number, SIG_DFL);
    gCaught.clear();
    notifier_.reset();
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

void UnixSignals::drain() {
    unsigned char byte = 0;
    while (::read(gPipe[1], &byte, 1) == 1) emit received(byte);
}

} // namespace tira::desktop
