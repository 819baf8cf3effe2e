#pragma once
// Termination signals (SIGTERM, SIGINT, SIGHUP) turned into a Qt signal on the event
// loop, so that a program can end through its own exit path (saving what it must, or
// waiting until the mouse is safe) instead of dying where it stands.

#include <QObject>
#include <QSocketNotifier>

#include <initializer_list>
#include <memory>

namespace tira::desktop {

class UnixSignals : public QObject {
    Q_OBJECT
public:
    // Catches the given signals for the whole process. One object per process.
    explicit UnixSignals(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
    ~UnixSignals() override;
    UnixSignals(const UnixSignals&) = delete;
    UnixSignals& operator=(const UnixSignals&) = delete;

    // False when the signals could not be caught (they then keep their default action).
    bool active() const { return notifier_ != nullptr; }

signals:
    void received(int signalNumber);

private:
    void drain();

    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace tira::desktop
