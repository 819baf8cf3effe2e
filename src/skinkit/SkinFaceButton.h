#pragma once
// The part the skinned push buttons share: four faces cut from the skin, hover
// tracking, the pressed look, and the choice of face for the current state.

#include <QImage>
#include <QWidget>

namespace tira::skinkit {

struct SkinFaces {
    QImage normal;
    QImage hover;
    QImage pressed;
    QImage disabled;
};

// Face choice of the skinned buttons, first match wins: disabled, then the pressed
// face for a selected (or checked) button, then by state 2 pressed, 0 normal,
// 1 hover. Null when the chosen face is missing.
const QImage* chooseSkinFace(const SkinFaces& faces, bool enabled, bool selected, int state);

// A face that looks out of use: the given one in grey, darker. For buttons whose skin has
// no disabled picture but that must not look active while they cannot act.
QImage dimmedFace(const QImage& face);

class SkinFaceButton : public QWidget {
    Q_OBJECT
public:
    enum State : int { kNormal = 0, kHover = 1, kPressed = 2 };

    explicit SkinFaceButton(QWidget* parent = nullptr);

    const SkinFaces& faces() const { return faces_; }

    int state() const { return state_; }
    bool pressed() const { return pressed_; }
    bool tracking() const { return tracking_; }

signals:
    void clicked();

protected:
    // Replaces all four faces (any may be null). Each control offers its own way of
    // setting them, under one name: buttons and check boxes this one, the drop-downs
    // setPictures, the colour button setFacesAndPanel.
    void setFaces(QImage normal, QImage hover, QImage pressed, QImage disabled = {});

    // Called when the pointer has just come over the control.
    virtual void entered() {}
    // Called on a left-button release the control owns; wasPressed tells whether the
    // press happened here and the pointer stayed.
    virtual void released(bool wasPressed) { Q_UNUSED(wasPressed); }

    // Draws the face stretched over the whole control; false when there is none.
    bool paintFace(QPainter& painter, bool selected) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void enter(bool leftButtonDown);
    void leave();

    SkinFaces faces_;
    bool pressed_ = false;
    bool tracking_ = false;
    int state_ = kNormal;
};

} // namespace tira::skinkit
