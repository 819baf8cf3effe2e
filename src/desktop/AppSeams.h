#pragma once
// What the programs' windows need of the desktop beyond drawing: message boxes, modal
// dialogs, file dialogs, opening a web address and the desktop's notifications. The
// programs get the real ones; tests answer them at once, without a modal loop waiting
// for a person.

#include <QString>
#include <QUrl>

#include <memory>

#include "skinkit/UiSeams.h"

class QDialog;
class QWidget;

namespace tira::desktop {

class MessageQueue;

class AppSeams : public skinkit::UiSeams {
public:
    // Runs a dialog modally and returns its result (1 OK, 2 cancelled or closed, as the
    // dialogs end themselves).
    virtual int runModal(QDialog& dialog) = 0;
    // The file the user chose to write or read; empty when cancelled. `filter` is a Qt
    // name filter ("Tira Mouse Profile (*.profile)").
    virtual QString saveFileName(QWidget* parent, const QString& proposed, const QString& filter) = 0;
    virtual QString openFileName(QWidget* parent, const QString& proposed, const QString& filter) = 0;
    // Hands the address to the desktop's browser without waiting for it.
    virtual void openUrl(const QUrl& url) = 0;
    // Tells the user something worth knowing that needs no answer, without stopping
    // the program (a message window that does not block).
    virtual void notify(const QString& text) = 0;
    // The desktop's own notification, which needs no window of the program's; false
    // when the desktop has no notification service.
    virtual bool sendDesktopNotification(const QString& text) = 0;
};

// Message boxes and notices open one at a time, in order (MessageQueue).
class QtAppSeams : public AppSeams {
public:
    QtAppSeams();
    ~QtAppSeams() override;

    void showMessage(const QString& text) override;
    void postQuit(int exitCode) override;
    int runModal(QDialog& dialog) override;
    QString saveFileName(QWidget* parent, const QString& proposed, const QString& filter) override;
    QString openFileName(QWidget* parent, const QString& proposed, const QString& filter) override;
    void openUrl(const QUrl& url) override;
    void notify(const QString& text) override;
    bool sendDesktopNotification(const QString& text) override;

private:
    skinkit::QtUiSeams ui_;
    std::unique_ptr<MessageQueue> messages_;
};

} // namespace tira::desktop
