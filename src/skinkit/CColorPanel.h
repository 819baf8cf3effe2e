#pragma once
// The lighting page's colour picking: CZulCbnColorButton opens a CColorPanel, a
// frameless pop-up showing 20 swatches (CColorButton) of the swatch picture; a click
// on a swatch reports its colour to the button, which tells its parent.

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

#include "skinkit/SkinFaceButton.h"

namespace tira {

// One swatch: a Windows colour value 0x00BBGGRR and its rectangle on the panel;
// right and bottom lie outside it.
struct CColorButton {
    quint32 colour;
    int left;
    int top;
    int right;
    int bottom;

    bool contains(QPoint point) const {
        return point.x() >= left && point.x() < right && point.y() >= top && point.y() < bottom;
    }
};

// Red, green and blue as a Windows colour value.
constexpr quint32 windowsColour(int red, int green, int blue) {
    return static_cast<quint32>(red) | static_cast<quint32>(green) << 8 | static_cast<quint32>(blue) << 16;
}

// The 20 swatches in rows of five, one-pixel lines between them; the lighting
// page's preset buttons carry the same colours in the same places.
inline constexpr std::array<CColorButton, 20> kColorSwatches = [] {
    constexpr int rgb[20][3] = {
        {255, 0, 0},   {255, 20, 0},  {255, 60, 0},   {255, 150, 0}, {255, 255, 0},  {180, 255, 0},  {0, 255, 0},
        {60, 255, 10}, {60, 255, 70}, {60, 255, 100}, {0, 255, 255}, {60, 100, 255}, {20, 100, 255}, {0, 0, 255},
        {80, 0, 255},  {180, 0, 200}, {200, 0, 160},  {255, 0, 100}, {255, 0, 30},   {255, 10, 10},
    };
    constexpr int lefts[5] = {1, 22, 42, 62, 82};
    constexpr int rights[5] = {21, 41, 61, 81, 101};
    constexpr int tops[4] = {1, 22, 42, 62};
    constexpr int bottoms[4] = {21, 41, 61, 81};
    std::array<CColorButton, 20> swatches{};
    for (int i = 0; i < 20; ++i) {
        swatches[static_cast<std::size_t>(i)] = {windowsColour(rgb[i][0], rgb[i][1], rgb[i][2]), lefts[i % 5],
                                                 tops[i / 5], rights[i % 5], bottoms[i / 5]};
    }
    return swatches;
}();

class CColorPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLeaveCheckMs = 2000;

    CColorPanel(QWidget* owner, int identifier);

    void setPicture(const QImage& picture);
    // Sized to the picture, shown at the screen point, leave check started.
    void ShowAt(int x, int y);
    // Where the pointer is on the screen; tests put it where they need it.
    void setCursorSource(std::function<QPoint()> cursor) { cursor_ = std::move(cursor); }

    int identifier() const { return identifier_; }
    bool leaveTimerActive() const { return timer_.isActive(); }
    const std::array<CColorButton, 20>& swatches() const { return swatches_; }
    // One beat of the leave check: hides the panel once the pointer is neither on it
    // nor on its button.
    void leaveTick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int identifier_;
    bool pressed_ = false;
    QWidget* owner_;
    QImage picture_;
    std::array<CColorButton, 20> swatches_ = kColorSwatches;
    QTimer timer_;
    std::function<QPoint()> cursor_;
};

class CZulCbnColorButton : public SkinFaceButton {
    Q_OBJECT
public:
    explicit CZulCbnColorButton(QWidget* parent = nullptr, int id = 0, const QString& caption = {});

    // Three faces (the disabled one is dropped) and the panel's picture; the panel is
    // made on the first call.
    void SetFaces(const QImage& normal, const QImage& hover, const QImage& pressed, const QImage& panelPicture);

    quint32 colour() const { return colour_; }
    CColorPanel* panel() const { return panel_; }
    void setSelected(bool selected);

protected:
    void released(bool wasPressed) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    CColorPanel* panel_ = nullptr;
    quint32 colour_ = 255;
    bool selected_ = false;
};

} // namespace tira
