#pragma once
// The program's message boxes, one at a time, in the order they were asked for: a
// second box never opens over the first (the desktop's refused pointer settings and
// "TIRA mouse not found" come from the same Apply). A message waits for its turn and
// then for OK, and its caller waits with it; a notice waits for its turn only, and its
// caller goes on at once.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <deque>
#include <memory>

namespace tira::desktop {

class MessageQueue : public QObject {
    Q_OBJECT
public:
    MessageQueue() = default;
    ~MessageQueue() override;

    // A warning box; returns once the user has closed it (or the program ends).
    void showMessage(const QString& text);
    // An information box that blocks nothing.
    void notify(const QString& text);

    // The box on the screen now, if any, and how many wait behind it.
    QMessageBox* shownBox() const { return shown_; }
    int waiting() const { return static_cast<int>(pending_.size()); }

signals:
    void boxClosed();

private:
    struct Entry {
        QString text;
        bool message = false; // a warning the caller waits for, else a notice
        std::shared_ptr<bool> closed = std::make_shared<bool>(false);
    };
    void showNext();

    std::deque<Entry> pending_;
    QPointer<QMessageBox> shown_;
};

} // namespace tira::desktop
