#pragma once
// While a window waits for the mouse (Apply writes it for about two seconds), the
// window keeps painting but takes no clicks, keys or wheel turns, and the busy pointer
// shows.

#include <QObject>

#include "desktop/BusyPointer.h"

class QWidget;

namespace tira::desktop {

class InputBlock : public QObject {
    Q_OBJECT
public:
    explicit InputBlock(QWidget& window);
    ~InputBlock() override;

    void set(bool blocked);
    bool blocked() const { return busy_.busy(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    BusyPointer busy_;
};

} // namespace tira::desktop
