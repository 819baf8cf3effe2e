/*
 * Backs AppSeams with Qt. Message boxes and notices go through an owned MessageQueue, quitting
 * goes to the skinkit QtUiSeams member, dialogs run through QDialog::exec and the static
 * QFileDialog functions, and addresses go to QDesktopServices.
 */
#include "desktop/AppSeams.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>

#include "desktop/DesktopNotification.h"
#include "desktop/MessageQueue.h"

namespace tira::desktop {

QtAppSeams::QtAppSeams() : messages_(std::make_unique<MessageQueue>()) {}

QtAppSeams::~QtAppSeams() = default;

void QtAppSeams::showMessage(const QString& text) { messages_->showMessage(text); }

void QtAppSeams::postQuit(int exitCode) { ui_.postQuit(exitCode); }

int QtAppSeams::runModal(QDialog& dialog) { return dialog.exec(); }

// The empty caption leaves the dialog's default title; the result is an empty string when the user
// cancels.
QString QtAppSeams::saveFileName(QWidget* parent, const QString& proposed, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, QString(), proposed, filter);
}

QString QtAppSeams::openFileName(QWidget* parent, const QString& proposed, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), proposed, filter);
}

void QtAppSeams::openUrl(const QUrl& url) {
    // The desktop starts the browser on its own; nothing here waits for it.
    QDesktopServices::openUrl(url);
}

void QtAppSeams::notify(const QString& text) { messages_->notify(text); }

bool QtAppSeams::sendDesktopNotification(const QString& text) {
    // The application's name is given as the sender of the notification.
    return desktop::sendDesktopNotification(QCoreApplication::applicationName(), text);
}

} // namespace tira::desktop
