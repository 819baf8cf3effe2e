#include "skinkit/UiSeams.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>

namespace tira::skinkit {

void QtUiSeams::showMessage(const QString& text) {
    QMessageBox::warning(nullptr, QCoreApplication::applicationName(), text);
}

void QtUiSeams::postQuit(int exitCode) {
    // Queued, so the caller finishes what it was doing before the loop ends.
    QMetaObject::invokeMethod(
        qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

} // namespace tira::skinkit
