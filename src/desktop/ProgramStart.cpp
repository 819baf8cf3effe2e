/*
 * Carries the start-up state of the windowed programs from one step to the next. The arguments
 * after the program name sit in words_, and each take step removes what it recognises; the data
 * folder, the instance lock, the QApplication and the DeviceSession are kept as members for later
 * steps. Each step returns nullopt to go on or the status to end with: 0 for help and version, 2
 * for usage errors, 1 for other failures. finish() saves the session state at the end.
 */
#include "desktop/ProgramStart.h"

#include <iostream>

#include "desktop/Display.h"
#include "session/DeviceSession.h"

namespace tira::desktop {

ProgramStart::ProgramStart(ProgramInfo info, int argc, char** argv)
    : info_(std::move(info)), argc_(argc), argv_(argv), words_(argv + 1, argv + argc) {}

// Without the explicit reset, reverse member order would destroy session_ before application_.
ProgramStart::~ProgramStart() {
    // The session's transport may be used by objects of the application; it goes last.
    application_.reset();
}

void ProgramStart::complain(std::string_view text) const { std::cerr << info_.command << ": " << text << '\n'; }

// Help is checked first, so with both --help and --version only the usage is printed.
std::optional<int> ProgramStart::takeHelpOrVersion() {
    if (takeFlag("--help") || takeFlag("-h")) {
        std::cout << info_.usage;
        return 0;
    }
    if (takeFlag("--version")) {
        std::cout << info_.command << ' ' << info_.version << '\n';
        return 0;
    }
    return std::nullopt;
}

std::optional<int> ProgramStart::takeSessionOptions() {
    std::string error;
    if (!session::takeSessionOptions(words_, options_, error)) {
        complain(error);
        return 2;
    }
    // The program's own flags were taken before, so any word still left is unknown to both the
    // program and the session.
    if (!words_.empty()) {
        std::cerr << info_.command << ": unknown argument " << words_.front() << '\n' << info_.usage;
        return 2;
    }
    const std::optional<std::filesystem::path> folder = session::resolveDataFolder(options_, error);
    if (!folder) {
        complain(error);
        return 1;
    }
    dataFolder_ = *folder;
    return std::nullopt;
}

SingleInstance::Role ProgramStart::acquireInstance(const QString& key) {
    instance_ = std::make_unique<SingleInstance>(key);
    QString error;
    const SingleInstance::Role role = instance_->acquire(&error);
    if (role == SingleInstance::Role::Failed) complain(error.toStdString());
    // The lock is kept only by a primary instance, so Secondary and Failed leave no lock held.
    if (role != SingleInstance::Role::Primary) instance_.reset();
    return role;
}

std::unique_ptr<QCoreApplication> ProgramStart::makeCoreApplication() {
    return std::make_unique<QCoreApplication>(argc_, argv_);
}

std::optional<int> ProgramStart::startApplication() {
    // Checked before the QApplication is built, so without a display the program ends with its
    // hint and status 1.
    if (!desktopDisplayAvailable()) {
        std::cerr << info_.command << ": " << info_.noDisplayHint;
        return 1;
    }
    application_ = std::make_unique<QApplication>(argc_, argv_);
    QApplication::setApplicationName(info_.applicationName);
    QApplication::setApplicationVersion(QString::fromUtf8(info_.version.data(), qsizetype(info_.version.size())));
    QGuiApplication::setDesktopFileName(info_.desktopFileName);
    // The programs end through their own exit paths, not when a message box closes.
    QApplication::setQuitOnLastWindowClosed(false);

    session::SessionError error;
    session_ = session::DeviceSession::open(options_, dataFolder_, error);
    if (!session_) {
        complain(error.message);
        // A usage error in the session options ends with 2, like other wrong arguments; any other
        // failure ends with 1.
        return error.kind == session::SessionError::Kind::Usage ? 2 : 1;
    }
    return std::nullopt;
}

int ProgramStart::finish(int status, bool failOnSaveError) {
    std::string error;
    // Nothing is saved when no session was opened.
    if (session_ && !session_->save(error)) {
        complain("cannot keep the virtual mouse's state: " + error);
        // Example: status 0 with a failed save and failOnSaveError gives 1; status 3 stays 3, and
        // without the flag the complaint is all.
        if (failOnSaveError && status == 0) return 1;
    }
    return status;
}

} // namespace tira::desktop
