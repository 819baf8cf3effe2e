#pragma once
// A horizontal slider drawn from pictures, with one thumb; it reports each new value
// to its parent. SkinTripleSlider is its three-thumb sibling.

#include <QImage>

#include "skinkit/SkinTrackControl.h"

namespace tira::skinkit {

class SkinSlider : public SkinTrackControl {
    Q_OBJECT
public:
    explicit SkinSlider(QWidget* parent = nullptr, int id = 0, const QString& caption = {});

    void setPictures(const QImage& track, const QImage& thumb, const QImage& activeThumb, const QImage& disabledThumb);
    // Stores and reports the value unless it is the one last reported; no clamping.
    void setValue(int value);
    void setRange(int minimum, int maximum);
    void setStep(int step);
    // 3 disables the control, 0 enables it.
    void setState(int state) { setTrackState(state); }

    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int step() const { return step_; }
    // Moves the thumb as a person does: kept in the range, on a step, and reported when
    // it is a new value. The keyboard and assistive technology move it so.
    void moveTo(int value);
    // Where the thumb is drawn, in client coordinates; empty without a thumb picture.
    QRect thumbRect() const;

protected:
    void trackPressed(QPoint point) override { mapPoint(point); }
    void trackDragged(QPoint point) override { mapPoint(point); }
    void trackReleased(QPoint point) override { mapPoint(point); }
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void mapPoint(QPoint point);
    const QImage& shownThumb() const;

    QImage track_;
    QImage thumb_;
    QImage activeThumb_;
    QImage disabledThumb_;
    int minimum_ = 0;
    int maximum_ = 100;
    int value_ = 0;
    int step_ = 1;
    int lastReported_ = 0;
};

} // namespace tira::skinkit
