#pragma once
// A horizontal slider drawn from pictures that carries three values on one track, each
// with its own thumb (the sensor's X and Y resolution steps). It reports a new value
// to its parent with the thumb number times 0x10000 added.

#include <QImage>

#include <array>

#include "skinkit/SkinTrackControl.h"

namespace tira::skinkit {

class SkinTripleSlider : public SkinTrackControl {
    Q_OBJECT
public:
    static constexpr int kThumbs = 3;

    explicit SkinTripleSlider(QWidget* parent = nullptr, int id = 0, const QString& caption = {});

    void setPictures(const QImage& track, const QImage& first, const QImage& second, const QImage& third);
    // thumb 1, 2 or 3. The value is clamped to the range; the parent hears of it only
    // when report is set.
    void setValue(int thumb, int value, bool report);
    void setRange(int minimum, int maximum);
    void setStep(int step);

    int value(int thumb) const { return values_.at(index(thumb)); }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int step() const { return step_; }
    int activeThumb() const { return activeThumb_; }
    // The thumb the keyboard moves (1, 2 or 3): Tab and Shift+Tab go through the three
    // thumbs before they leave the slider.
    int keyboardThumb() const { return keyboardThumb_; }
    // Moves a thumb as a person does: in the range, on a step, reported when new.
    void moveThumbTo(int thumb, int value);
    // Thumb k's rectangle, for drawing and for hit testing.
    QRect thumbRect(int thumb) const;
    // The first thumb whose rectangle holds the point, or 0.
    int thumbAt(QPoint point) const;

protected:
    void trackPressed(QPoint point) override;
    void trackDragged(QPoint point) override { mapPoint(point); }
    void trackReleased(QPoint point) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    static std::size_t index(int thumb) { return static_cast<std::size_t>(thumb - 1); }
    void mapPoint(QPoint point);
    void report(int thumb);

    QImage track_;
    std::array<QImage, kThumbs> thumbs_;
    int minimum_ = 0;
    int maximum_ = 100;
    int step_ = 1;
    std::array<int, kThumbs> values_{};
    std::array<int, kThumbs> lastReported_{};
    int activeThumb_ = 0;
    int keyboardThumb_ = 1;
};

} // namespace tira::skinkit
