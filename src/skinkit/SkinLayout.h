#pragma once
// Bridges from the layout tables to Qt: rectangles, texts, finding a control, and
// cutting a control's faces from its window's sheets.

#include <QRect>
#include <QString>

#include <span>
#include <string_view>

#include "layout/WindowLayouts.h"
#include "skinkit/SkinFaceButton.h"

namespace tira::skinkit {

class SkinResources;

inline QRect toQRect(const layout::Rect& rect) { return {rect.x, rect.y, rect.width, rect.height}; }

inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The control with the id, or nullptr.
const layout::Control* findControl(std::span<const layout::Control> controls, int id);

// Normal, hover and pressed faces cut from the window's sheets at the control's face
// rectangle, and the disabled face where the control has one.
SkinFaces cutFaces(SkinResources& skin, const layout::WindowLayout& window, const layout::Control& control);

} // namespace tira::skinkit
