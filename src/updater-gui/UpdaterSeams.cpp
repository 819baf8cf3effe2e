#include "updater-gui/UpdaterSeams.h"

#include <QMessageBox>

namespace tira::updater_gui {

void QtUpdaterSeams::showMessage(const QString& caption, const QString& text) {
    QMessageBox::information(nullptr, caption, text);
}

} // namespace tira::updater_gui
