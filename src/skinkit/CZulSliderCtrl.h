#pragma once
// Horizontal sliders drawn from pictures: CZulSliderCtrl with one thumb, and
// CZulSliderCtrl3D carrying three values on one track. Both report each new value to
// their parent (the 3D slider adds the thumb number times 0x10000).

#include <QImage>

#include <array>

#include "skinkit/SkinTrackControl.h"

namespace tira {

class CZulSliderCtrl : public SkinTrackControl {
    Q_OBJECT
public:
    explicit CZulSliderCtrl(QWidget* parent = nullptr, int id = 0, const QString& caption = {});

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
    // Where the thumb is drawn, in client coordinates; empty without a thumb picture.
    QRect thumbRect() const;

protected:
    void trackPressed(QPoint point) override { mapPoint(point); }
    void trackDragged(QPoint point) override { mapPoint(point); }
    void trackReleased(QPoint point) override { mapPoint(point); }
    void paintEvent(QPaintEvent* event) override;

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

class CZulSliderCtrl3D : public SkinTrackControl {
    Q_OBJECT
public:
    static constexpr int kThumbs = 3;

    explicit CZulSliderCtrl3D(QWidget* parent = nullptr, int id = 0, const QString& caption = {});

    void setPictures(const QImage& track, const QImage& first, const QImage& second, const QImage& third);
    // thumb 1, 2 or 3. The value is clamped to the range; the parent hears of it only
    // when report is set.
    void setValue(int thumb, int value, bool report);
    void setRange(int minimum, int maximum);
    void setStep(int step);

    int value(int thumb) const { return values_.at(index(thumb)); }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int activeThumb() const { return activeThumb_; }
    // Thumb k's rectangle, for drawing and for hit testing.
    QRect thumbRect(int thumb) const;
    // The first thumb whose rectangle holds the point, or 0.
    int thumbAt(QPoint point) const;

protected:
    void trackPressed(QPoint point) override;
    void trackDragged(QPoint point) override { mapPoint(point); }
    void trackReleased(QPoint point) override;
    void paintEvent(QPaintEvent* event) override;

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
};

} // namespace tira
