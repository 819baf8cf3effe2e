/*
 * Talks to KWin's scripting object on the given bus with blocking calls that each wait at most
 * kKWinCallTimeoutMs. load() checks the script file, asks KWin whether a script of our name is
 * loaded and unloads it if so, loads the file under that name and then starts the loaded scripts.
 * loaded_ records a successful load, so unload(), which the destructor also calls, sends
 * unloadScript only after one. findKWinFocusScript looks for the installed main.js in the generic
 * data folders.
 */
#include "desktop/KWinFocusScript.h"

#include <QDBusMessage>
#include <QFileInfo>
#include <QStandardPaths>

namespace tira::desktop {

namespace {

// KWin's scripting interface; the same in Plasma 5 and 6. (The object of each loaded
// script differs, /N in Plasma 5 and /Scripting/ScriptN in Plasma 6; start() runs every
// loaded script in both, so those objects are not needed.)
const QString kService = QStringLiteral("org.kde.KWin");
const QString kPath = QStringLiteral("/Scripting");
const QString kInterface = QStringLiteral("org.kde.kwin.Scripting");

} // namespace

// The same name goes to isScriptLoaded, loadScript and unloadScript, which is how a script left
// loaded by an earlier run is found and replaced.
QString kwinFocusScriptName() { return QStringLiteral(TIRA_KWIN_SCRIPT_NAME); }

QString findKWinFocusScript() {
    // QStandardPaths::locate gives the first match across the data folders, or an empty string
    // when none has the file.
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("kwin/scripts/%1/contents/code/main.js").arg(kwinFocusScriptName()));
}

KWinFocusScript::KWinFocusScript(QDBusConnection bus, QString scriptFile) : bus_(bus), file_(std::move(scriptFile)) {}

bool KWinFocusScript::load(QString* error) {
    if (loaded_) return true;
    auto refuse = [&](const QString& why) {
        if (error != nullptr) *error = why;
        return false;
    };
    auto call = [&](const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
        message.setArguments(arguments);
        return bus_.call(message, QDBus::Block, kKWinCallTimeoutMs);
    };
    // Only an absolute path to an existing regular file is handed to KWin; a directory or a
    // missing file fails isFile().
    if (file_.isEmpty() || !QFileInfo(file_).isAbsolute() || !QFileInfo(file_).isFile()) {
        return refuse(QStringLiteral("the KWin script is not installed"));
    }
    const QDBusMessage wasLoaded = call(QStringLiteral("isScriptLoaded"), {kwinFocusScriptName()});
    if (wasLoaded.type() != QDBusMessage::ReplyMessage) {
        return refuse(QStringLiteral("KWin cannot be asked: %1").arg(wasLoaded.errorMessage()));
    }
    // An empty reply or false means nothing of ours is loaded; the leftover's unload result is
    // ignored, since loadScript below reports any real trouble.
    if (!wasLoaded.arguments().isEmpty() && wasLoaded.arguments().constFirst().toBool()) {
        call(QStringLiteral("unloadScript"), {kwinFocusScriptName()});
    }
    const QDBusMessage id = call(QStringLiteral("loadScript"), {file_, kwinFocusScriptName()});
    // A negative id is KWin's refusal; trimmed() drops the trailing space when the reply carries
    // no error text.
    if (id.type() != QDBusMessage::ReplyMessage || id.arguments().isEmpty() || id.arguments().constFirst().toInt() < 0) {
        return refuse(QStringLiteral("KWin did not load %1 %2").arg(file_, id.errorMessage()).trimmed());
    }
    // Set before start so that unload() in the failure branch really sends unloadScript instead of
    // returning early and leaving the script in KWin.
    loaded_ = true;
    const QDBusMessage started = call(QStringLiteral("start"), {});
    if (started.type() != QDBusMessage::ReplyMessage) {
        unload();
        return refuse(QStringLiteral("KWin did not start the script: %1").arg(started.errorMessage()));
    }
    return true;
}

void KWinFocusScript::unload() {
    if (!loaded_) return;
    // Cleared before the call, so a call that fails or times out is not tried again; its reply is
    // ignored.
    loaded_ = false;
    QDBusMessage message =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("unloadScript"));
    message.setArguments({kwinFocusScriptName()});
    bus_.call(message, QDBus::Block, kKWinCallTimeoutMs);
}

} // namespace tira::desktop
