#pragma once
// One swatch of the colour panel (ColorPanel): a Windows colour value and its
// rectangle on the panel's picture, and the panel's 20 swatches.

#include <QPoint>
#include <QtGlobal>

#include <array>

#include "layout/WindowLayouts.h"

namespace tira::skinkit {

// A Windows colour value 0x00BBGGRR and its rectangle on the panel; right and bottom
// lie outside it.
struct ColorSwatch {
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

inline constexpr int kSwatchesPerRow = 5;

// The 20 swatches in rows of five, one-pixel lines between them; they carry the
// lighting page's preset colours in the places its preset buttons have.
inline constexpr std::array<ColorSwatch, 20> kColorSwatches = [] {
    static_assert(layout::kPresetColors.size() == 20);
    constexpr int lefts[5] = {1, 22, 42, 62, 82};
    constexpr int rights[5] = {21, 41, 61, 81, 101};
    constexpr int tops[4] = {1, 22, 42, 62};
    constexpr int bottoms[4] = {21, 41, 61, 81};
    std::array<ColorSwatch, 20> swatches{};
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        const auto& [red, green, blue] = layout::kPresetColors[i];
        swatches[i] = {windowsColour(red, green, blue), lefts[i % 5], tops[i / 5], rights[i % 5], bottoms[i / 5]};
    }
    return swatches;
}();

} // namespace tira::skinkit
