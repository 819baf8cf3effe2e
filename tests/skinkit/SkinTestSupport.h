#pragma once
// Helpers of the kit's widget tests: seams that answer at once, a parent that records
// notifications, mouse input sent straight to a control, and recognisable pictures.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

#include "skinkit/SkinControl.h"
#include "skinkit/UiSeams.h"

namespace tira::test {

class FakeUiSeams final : public skinkit::UiSeams {
public:
    void showMessage(const QString& text) override { messages.push_back(text); }
    void postQuit(int exitCode) override { quits.push_back(exitCode); }

    std::vector<QString> messages;
    std::vector<int> quits;
};

using Notification = std::pair<int, int>;

// A parent window that keeps every notification it gets, and can react to one
// before the sender goes on (to veto a choice, for example).
class NotificationRecorder : public QWidget {
public:
    explicit NotificationRecorder(QWidget* parent = nullptr) : QWidget(parent) {}

    bool event(QEvent* event) override {
        if (const skinkit::NotifyEvent* note = skinkit::asNotification(event)) {
            received.emplace_back(note->id(), note->value());
            if (onNotify) {
                onNotify(note->id(), note->value());
            }
            return true;
        }
        return QWidget::event(event);
    }

    std::vector<Notification> received;
    std::function<void(int, int)> onNotify;
};

inline void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
    const QPointF local(pos);
    const QPointF global(widget->mapToGlobal(pos));
    QMouseEvent event(type, local, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void moveTo(QWidget* widget, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton) {
    sendMouse(widget, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}
inline void pressAt(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    sendMouse(widget, QEvent::MouseButtonPress, pos, button, button);
}
inline void releaseAt(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    sendMouse(widget, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}
inline void clickAt(QWidget* widget, QPoint pos) {
    moveTo(widget, pos);
    pressAt(widget, pos);
    releaseAt(widget, pos);
}

// A picture whose every pixel tells where it came from: red carries a tag, green and
// blue the pixel's own x and y (modulo 256). Cuts of it are easy to recognise.
inline QImage taggedPicture(QSize size, int tag) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            line[x] = qRgb(tag & 0xFF, x & 0xFF, y & 0xFF);
        }
    }
    return image;
}

inline QImage solidPicture(QSize size, QColor color) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// What the widget paints, as a 32-bit picture of its own size.
inline QImage painted(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

inline bool samePixels(const QImage& a, const QImage& b) {
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace tira::test
