/*
 * Shows a captioned modal box, holding it in open_ while exec() runs so closeMessages() can reject
 * it and end exec().
 */
#include "updater-gui/UpdaterSeams.h"

#include <QMessageBox>

namespace tira::updater_gui {

void QtUpdaterSeams::showMessage(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok);
    open_ = &box;
    box.exec();
    open_ = nullptr;
}

void QtUpdaterSeams::closeMessages() {
    if (open_) open_->reject();
}

} // namespace tira::updater_gui
