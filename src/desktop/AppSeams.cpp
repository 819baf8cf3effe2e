#include "desktop/AppSeams.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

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

void QtAppSeams::notify(const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Information, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

} // namespace tira::desktop
