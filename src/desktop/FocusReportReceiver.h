#pragma once
// The window in front as the desktop's own code tells it, where the desktop lets no
// program ask: KDE Plasma's KWin script and GNOME Shell's extension (data/focus/) call
// a D-Bus method of the configuration program on the session bus with the focused
// window's application id, class and instance. The receiver is a FocusSource fed by
// those calls, so the same rules and switch policy consume it as any other source.
//
// The reports are only names, and are treated as text from outside: a call is heard
// only from a connection of the user's own (the bus daemon says whose it is), each
// argument is bounded and checked, and nothing named in one is run or opened.

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

#include "platform/FocusSource.h"

namespace tira::desktop {

// Where the reports go (the script and the extension are made with the same names).
QString focusReportService();
QString focusReportPath();
QString focusReportInterface();
inline constexpr const char* kFocusReportMethod = "WindowActivated";

class FocusReportReceiver final : public QObject, public platform::FocusSource, protected QDBusContext {
    Q_OBJECT
public:
    // Serves the method on `bus`: the session bus for the program, a private bus in tests.
    explicit FocusReportReceiver(QDBusConnection bus, QObject* parent = nullptr);
    ~FocusReportReceiver() override;
    FocusReportReceiver(const FocusReportReceiver&) = delete;
    FocusReportReceiver& operator=(const FocusReportReceiver&) = delete;

    // Takes the service name and serves the method; false, with the reason, when the bus
    // cannot be reached or another program has the name.
    bool start(QString* error = nullptr);
    bool serving() const { return serving_; }

    std::string_view name() const override { return "the desktop's focus reports"; }
    int descriptor() const override { return -1; }
    // Reports come with the calls: nothing waits to be read.
    void processPending() override {}
    std::string failure() const override { return {}; }

    // Why `appId`, `windowClass` and `instance` are no report a caller may make (empty
    // when they are one): each at most kMaxFocusTextBytes of UTF-8 without control
    // characters, and the application id a desktop id (letters, digits, '-', '_', '.',
    // with or without ".desktop") or empty.
    static QString refusalOf(const QString& appId, const QString& windowClass, const QString& instance);

public slots:
    // The method callers see: the window that came to the front (all three empty: none).
    void WindowActivated(const QString& appId, const QString& windowClass, const QString& instance);

private:
    QDBusConnection bus_;
    bool serving_ = false;
};

} // namespace tira::desktop
