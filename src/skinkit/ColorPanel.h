#pragma once
// The lighting page's colour panel: a frameless pop-up showing the 20 swatches
// (ColorSwatch) of the swatch picture. Its ColorSwatchButton opens it; a click on a
// swatch reports the swatch's colour to that button and hides the panel.

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

#include "skinkit/AccessibleItems.h"
#include "skinkit/ColorSwatch.h"

namespace tira::skinkit {

class ColorPanel : public QWidget, public AccessibleItems {
    Q_OBJECT
public:
    static constexpr int kLeaveCheckMs = 2000;

    explicit ColorPanel(QWidget* owner);

    void setPicture(const QImage& picture);
    // Sized to the picture, shown at the screen point, leave check started.
    void showAt(int x, int y);
    // Where the pointer is on the screen; tests put it where they need it.
    void setCursorSource(std::function<QPoint()> cursor) { cursor_ = std::move(cursor); }

    bool leaveTimerActive() const { return timer_.isActive(); }
    // One beat of the leave check: hides the panel once the pointer is neither on it
    // nor on its button.
    void leaveTick();

    // Reports the swatch's colour to the button and hides the panel, as a click on it does.
    void pick(int index);
    // The swatch the keyboard highlights (-1: none).
    int highlighted() const { return highlighted_; }
    void setHighlighted(int index);

    int accessibleItemCount() const override { return static_cast<int>(swatches_.size()); }
    QString accessibleItemText(int index) const override;
    QRect accessibleItemRect(int index) const override;
    bool accessibleItemSelected(int index) const override { return index == highlighted_; }
    void activateAccessibleItem(int index) override { pick(index); }
    QAccessible::Role accessibleItemRole() const override { return QAccessible::MenuItem; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* owner_;
    QImage picture_;
    std::array<ColorSwatch, 20> swatches_ = kColorSwatches;
    QTimer timer_;
    std::function<QPoint()> cursor_;
    int highlighted_ = -1;
};

} // namespace tira::skinkit
