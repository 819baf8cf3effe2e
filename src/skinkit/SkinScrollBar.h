#pragma once
// The skin's scroll bar: two end buttons and a thumb on a track, horizontal or
// vertical by its shape. It reports its position to its parent; the end buttons jump
// to the ends of the range.

#include <QImage>
#include <QRect>

#include "skinkit/SkinTrackControl.h"

namespace tira::skinkit {

class SkinScrollBar : public SkinTrackControl {
    Q_OBJECT
public:
    enum Part : int { kNoPart = 0, kFirstButton = 1, kThumb = 2, kSecondButton = 3 };

    explicit SkinScrollBar(QWidget* parent = nullptr, int id = 0, const QString& caption = {});

    // Takes the seven pictures and lays the control out for its current size.
    void setPictures(const QImage& track, const QImage& thumb, const QImage& thumbPressed, const QImage& firstButton,
                     const QImage& firstButtonPressed, const QImage& secondButton, const QImage& secondButtonPressed);
    // Clamps, moves the thumb and reports the position, even an unchanged one: the list
    // box scrolls its rows on the report. Does not repaint.
    void setPosition(int position);
    void setRange(int minimum, int maximum);

    int position() const { return position_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    bool vertical() const { return vertical_; }
    int pressedPart() const { return pressedPart_; }
    QRect firstButtonRect() const { return firstButton_; }
    QRect secondButtonRect() const { return secondButton_; }
    QRect trackRect() const { return track_; }
    QRect thumbRect() const { return thumb_; }

protected:
    void trackPressed(QPoint point) override;
    void trackDragged(QPoint point) override;
    void trackReleased(QPoint point) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
    void placeThumb();
    // A point on the track moves the thumb there.
    void moveThumbTo(QPoint point);

    QImage trackPicture_;
    QImage thumbPicture_;
    QImage thumbPressedPicture_;
    QImage firstPicture_;
    QImage firstPressedPicture_;
    QImage secondPicture_;
    QImage secondPressedPicture_;
    QRect firstButton_;
    QRect secondButton_;
    QRect track_;
    QRect thumb_;
    int minimum_ = 0;
    int maximum_ = 100;
    int position_ = 0;
    bool vertical_ = false;
    int pressedPart_ = kNoPart;
    // Each scroll bar keeps its own: drags report only positions it has not
    // reported yet.
    int lastReported_ = 0;
};

} // namespace tira::skinkit
