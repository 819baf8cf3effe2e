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

// A text of the layout tables as the shown language has it (the tables mark their texts
// with the "Layout" context; unmarked ones come back as they are).
QString translatedText(std::string_view source, const char* context = "Layout");

// A text constant of the programs (marked with QT_TRANSLATE_NOOP) as the shown language has it.
QString translatedConstant(const char* context, const QString& source);

// The control with the id, or nullptr.
const layout::Control* findControl(std::span<const layout::Control> controls, int id);

// Normal, hover and pressed faces cut from the window's sheets at the control's face
// rectangle, and the disabled face where the control has one.
SkinFaces cutFaces(SkinResources& skin, const layout::WindowLayout& window, const layout::Control& control);

} // namespace tira::skinkit
