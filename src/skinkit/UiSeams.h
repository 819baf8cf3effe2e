#pragma once
// What the skinned windows need of the desktop when something goes wrong: a message
// box and a way to end the program. Tests answer both without a real modal loop.

#include <QString>

namespace tira::skinkit {

class UiSeams {
public:
    virtual ~UiSeams() = default;
    // Shows a message to the user and returns when it has been acknowledged.
    virtual void showMessage(const QString& text) = 0;
    // Ends the program with the exit code once control is back in the event loop.
    virtual void postQuit(int exitCode) = 0;
};

// The real thing: a warning box titled with the application's name, and a queued
// exit of the running event loop. The two programs hand it to their skins; kept for
// them, as they are built next on this kit.
class QtUiSeams final : public UiSeams {
public:
    void showMessage(const QString& text) override;
    void postQuit(int exitCode) override;
};

} // namespace tira::skinkit
