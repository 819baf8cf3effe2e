#include "desktop/AppSeams.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>

namespace tira::desktop {

void QtAppSeams::showMessage(const QString& text) { ui_.showMessage(text); }

void QtAppSeams::postQuit(int exitCode) { ui_.postQuit(exitCode); }

int QtAppSeams::runModal(QDialog& dialog) { return dialog.exec(); }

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

} // namespace tira::desktop
