#pragma once
// What the sliders and the scroll control share: turning a pointer position into a
// value and a value into a thumb position, and the hover tracking that lets a drag
// leave the control and come back.

#include <QWidget>

class QKeyEvent;

#include <optional>

namespace tira::skinkit {

// The value under a pointer coordinate along the travel: thumbSize the thumb's
// length, start and length the travel's start and usable length. Rounded to the
// nearest integer (halves up) and clamped to the range. A travel with no length
// gives the minimum.
int mapPointerToValue(int coordinate, int thumbSize, int start, int length, int minimum, int maximum);

// The value snapped to a multiple of the step (up when the remainder is more than
// half a step), kept inside the range. A step below 1 leaves the value alone.
int snapToStep(int value, int step, int minimum, int maximum);

// Offset of the thumb's leading edge from the start of a travel of the given usable
// length; 0 for an empty range.
int thumbOffset(int value, int minimum, int maximum, int length);

// Where a key moves a slider's value: Left and Down a step back, Right and Up a step
// on, Page Up and Page Down a tenth of the range (at least a step), Home and End to
// the ends. Nothing for other keys, nor with Ctrl or Alt.
std::optional<int> keyedValue(const QKeyEvent& event, int value, int minimum, int maximum, int step);

class SkinTrackControl : public QWidget {
    Q_OBJECT
public:
    // Slider states; the scroll control calls its states modes (0 idle, 1 hovered,
    // 2 held) and never uses 3.
    enum State : int { kIdle = 0, kHovered = 1, kDragging = 2, kDisabled = 3 };

    explicit SkinTrackControl(QWidget* parent = nullptr);

    int state() const { return state_; }
    bool pressed() const { return pressed_; }

protected:
    // The left button went down at the point (state is already kDragging).
    virtual void trackPressed(QPoint point) = 0;
    // The pointer moved while dragging.
    virtual void trackDragged(QPoint point) = 0;
    // The left button came up at the point, before the state returns to idle.
    virtual void trackReleased(QPoint point) = 0;

    void setTrackState(int state);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // The focus ring comes and goes.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void leave();

    bool pressed_ = false;
    bool hovering_ = false;
    int state_ = kIdle;
    int remembered_ = kIdle;
};

} // namespace tira::skinkit
