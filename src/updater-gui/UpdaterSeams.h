#pragma once
// What the updater's window needs of the desktop: the skin's message box and the way
// out (UiSeams), and the flow's own message box, which carries a caption of its own
// ("TIRA Firmware Updater Software" while the bootloader is searched for). Tests
// answer them at once.

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include "skinkit/UiSeams.h"

namespace tira::updater_gui {

class UpdaterSeams : public skinkit::UiSeams {
public:
    using skinkit::UiSeams::showMessage;
    // A modal message box with an OK button; returns once it has been closed.
    virtual void showMessage(const QString& caption, const QString& text) = 0;
    // Closes the box showMessage has open, if any (the program is ending).
    virtual void closeMessages() {}
};

class QtUpdaterSeams final : public UpdaterSeams {
public:
    void showMessage(const QString& text) override { ui_.showMessage(text); }
    void showMessage(const QString& caption, const QString& text) override;
    void closeMessages() override;
    void postQuit(int exitCode) override { ui_.postQuit(exitCode); }

private:
    skinkit::QtUiSeams ui_;
    QPointer<QMessageBox> open_;
};

} // namespace tira::updater_gui
