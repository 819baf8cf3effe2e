#pragma once
// The lighting preview: two zone colours painted behind a mouse picture whose zone
// areas are transparent, animated by the lighting effects (brightness in the zone
// colours' alpha byte) and by the colour cycle.

#include <QImage>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "skinkit/AccessibleItems.h"
#include "skinkit/SkinLayout.h"

namespace tira::skinkit {

// Animation counters the whole program shares: every preview, and every effect one
// after another, goes on from where the last one left them.
struct LightingAnimation {
    int effectCounter = 200;
    bool breathingUp = true;
    int red = 255;
    int green = 125;
    int blue = 0;
    bool redUp = false;
    bool greenUp = true;
    bool blueUp = true;
};

// To assistive technology each lit zone is a picture of its own, named after the part
// of the mouse it lights and read with its colour.
class MousePicture : public QWidget, public AccessibleItems {
    Q_OBJECT
public:
    enum Effect : int { kSteady = 0, kBlink = 1, kDoublePulse = 2, kBreathing = 3 };
    static constexpr QRgb kInitialZoneColor = 0x00A1FF22;
    static constexpr int kColorCyclePeriodMs = 100;

    MousePicture(LightingAnimation& animation, QWidget* parent = nullptr, int id = 0, const QString& caption = {});

    void setPicture(const QImage& picture);
    // Brightness 0-255 into the alpha byte of both zone colours.
    void setBrightness(int brightness);
    void setEffect(int effect);

    void setFirstZoneColor(QRgb argb);
    void setSecondZoneColor(QRgb argb);
    // The saved colours are the lighting page's: it keeps the zone colours there while
    // the colour cycle runs.
    void setFirstZoneSavedColor(QRgb argb) { firstSaved_ = argb; }
    void setSecondZoneSavedColor(QRgb argb) { secondSaved_ = argb; }
    void setFirstZoneShown(bool shown);
    void setSecondZoneShown(bool shown);

    // The parts of the mouse the two zones light, as a screen reader names them.
    void setZoneNames(const QString& first, const QString& second);

    // The page runs the colour cycle itself.
    void startColorCycle();
    void stopColorCycle();

    QRgb firstZoneColor() const { return firstColor_; }
    QRgb secondZoneColor() const { return secondColor_; }
    QRgb firstZoneSavedColor() const { return firstSaved_; }
    QRgb secondZoneSavedColor() const { return secondSaved_; }
    QRect firstZoneRect() const { return firstRect_; }
    QRect secondZoneRect() const { return secondRect_; }
    bool firstZoneShown() const { return firstShown_; }
    bool secondZoneShown() const { return secondShown_; }
    bool effectTimerActive() const { return effectTimer_.isActive(); }
    int effectTimerInterval() const { return effectTimer_.interval(); }
    bool colorCycleActive() const { return cycleTimer_.isActive(); }

    // One beat of the effect timer (timer 0) and of the colour cycle (timer 1).
    void effectTick();
    void colorCycleTick();

    int accessibleItemCount() const override { return 2; }
    QString accessibleItemText(int index) const override;
    QRect accessibleItemRect(int index) const override { return index == 0 ? firstRect_ : secondRect_; }
    bool accessibleItemSelected(int) const override { return false; }
    void activateAccessibleItem(int) override {}
    bool accessibleItemsAct() const override { return false; }
    QAccessible::Role accessibleItemRole() const override { return QAccessible::Graphic; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LightingAnimation& animation_;
    QImage picture_;
    QRgb firstColor_ = kInitialZoneColor;
    QRgb secondColor_ = kInitialZoneColor;
    QRgb firstSaved_ = kInitialZoneColor;
    QRgb secondSaved_ = kInitialZoneColor;
    QRect firstRect_ = toQRect(layout::kFirstZone);
    QRect secondRect_ = toQRect(layout::kSecondZone);
    bool firstShown_ = true;
    bool secondShown_ = true;
    int effect_ = kSteady;
    QString firstName_;
    QString secondName_;
    QTimer effectTimer_;
    QTimer cycleTimer_;
};

} // namespace tira::skinkit
