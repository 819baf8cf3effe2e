/*
 * Converts layout-table entries into Qt values: rectangles, translated texts, a control found by
 * id, and the faces cut from a window's skin sheets for a control.
 */
#include "skinkit/SkinLayout.h"

#include <QCoreApplication>

#include <string>

#include "skinkit/SkinResources.h"

namespace tira::skinkit {

QString translatedConstant(const char* context, const QString& source) {
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

QString translatedText(std::string_view source, const char* context) {
    // An empty source gives an empty text without a translation lookup.
    if (source.empty()) return {};
    // A string_view need not end in a null character, so it is copied into a std::string first.
    return QCoreApplication::translate(context, std::string(source).c_str());
}

const layout::Control* findControl(std::span<const layout::Control> controls, int id) {
    for (const layout::Control& control : controls) {
        if (control.id == id) {
            return &control;
        }
    }
    return nullptr;
}

SkinFaces cutFaces(SkinResources& skin, const layout::WindowLayout& window, const layout::Control& control) {
    const QRect rect = toQRect(control.facesAt());
    SkinFaces faces{skin.skinElement(window.cutElement, layout::kStateNormal, rect),
                    skin.skinElement(window.cutElement, layout::kStateHover, rect),
                    skin.skinElement(window.cutElement, layout::kStatePressed, rect),
                    {}};
    // A disabled face is cut only when the control asks for one and the window has more than three
    // state sheets; otherwise it stays null.
    if (control.disabledFace && window.states > 3) {
        faces.disabled = skin.skinElement(window.cutElement, layout::kStateDisabled, rect);
    }
    return faces;
}

} // namespace tira::skinkit
