#pragma once
// What both windowed programs do before their window shows, in this order: --help and
// --version, the program's own options, the options every program takes (--device,
// --clock, --trace, --data-dir) and the data folder, one instance per user, a display
// to show on, the Qt application, and the mouse's session; and at the end, the virtual
// mouse's state kept. A step that ends the program gives the status it ends with.

#include <QApplication>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/SingleInstance.h"
#include "session/SessionOptions.h"

namespace tira::session {
class DeviceSession;
} // namespace tira::session

namespace tira::desktop {

struct ProgramInfo {
    std::string_view command; // "tira": messages start with it, --version prints it
    std::string_view version;
    std::string_view usage;        // --help, and after a wrong argument
    QString applicationName;       // "TIRA": message boxes carry it
    QString desktopFileName;       // the desktop matches windows to its entry by this id
    std::string_view noDisplayHint; // said without a desktop: what to run instead
};

class ProgramStart {
public:
    ProgramStart(ProgramInfo info, int argc, char** argv);
    ~ProgramStart();
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;

    // --help or --version.
    std::optional<int> takeHelpOrVersion();
    // The program's own options, taken out of what is left.
    bool takeFlag(std::string_view flag) { return session::takeFlag(words_, flag); }
    std::optional<std::string> takeOption(std::string_view name, bool& missingValue) {
        return session::takeOption(words_, name, missingValue);
    }
    bool nothingLeft() const { return words_.empty(); }
    // The shared options; then nothing may be left; then the data folder.
    std::optional<int> takeSessionOptions();
    const session::SessionOptions& options() const { return options_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // The lock of `key`; Secondary and Failed are the caller's to handle (the reason of
    // a failure is said here).
    SingleInstance::Role acquireInstance(const QString& key);
    std::unique_ptr<SingleInstance> takeInstance() { return std::move(instance_); }
    // A core application for the steps that need Qt's event loop but no window (asking
    // the running instance something).
    std::unique_ptr<QCoreApplication> makeCoreApplication();

    // A display, the application object, the mouse's session.
    std::optional<int> startApplication();
    session::DeviceSession& session() { return *session_; }

    // Keeps the virtual mouse's state; `status` or, when that fails and `failOnSaveError`,
    // 1 for a status of 0.
    int finish(int status, bool failOnSaveError);

    // "tira: " + text on stderr.
    void complain(std::string_view text) const;

private:
    ProgramInfo info_;
    int argc_;
    char** argv_;
    std::vector<std::string> words_;
    session::SessionOptions options_;
    std::filesystem::path dataFolder_;
    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<session::DeviceSession> session_;
};

} // namespace tira::desktop
