#include "desktop/MessageQueue.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace tira::desktop {

MessageQueue::~MessageQueue() {
    if (shown_) shown_->deleteLater();
}

void MessageQueue::showMessage(const QString& text) {
    Entry entry{text, true};
    const std::shared_ptr<bool> closed = entry.closed;
    pending_.push_back(std::move(entry));
    showNext();
    QEventLoop loop;
    connect(this, &MessageQueue::boxClosed, &loop, [&loop, closed] {
        if (*closed) loop.quit();
    });
    // The loop ends at once when the program is ending (its exit path ends every loop).
    if (!*closed) loop.exec();
}

void MessageQueue::notify(const QString& text) {
    pending_.push_back({text, false});
    showNext();
}

void MessageQueue::showNext() {
    if (shown_ || pending_.empty()) return;
    Entry entry = std::move(pending_.front());
    pending_.pop_front();
    auto* box = new QMessageBox(entry.message ? QMessageBox::Warning : QMessageBox::Information,
                                QCoreApplication::applicationName(), entry.text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(entry.message ? Qt::ApplicationModal : Qt::NonModal);
    connect(box, &QMessageBox::finished, this, [this, closed = entry.closed] {
        *closed = true;
        shown_ = nullptr;
        // The next box once this one is gone from the screen.
        QMetaObject::invokeMethod(this, &MessageQueue::showNext, Qt::QueuedConnection);
        emit boxClosed();
    });
    shown_ = box;
    box->show();
}

} // namespace tira::desktop
