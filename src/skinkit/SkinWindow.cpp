#include "skinkit/SkinWindow.h"

#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "skinkit/SkinButton.h"
#include "skinkit/SkinCheckBox.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinDialog.h"
#include "skinkit/SkinDropDownButton.h"
#include "skinkit/SkinEdit.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinListBox.h"
#include "skinkit/SkinResources.h"

namespace tira::skinkit {

namespace {
// Set on the controls SkinWindow makes (refaceControls cuts their faces anew).
constexpr const char* kMadeFromTable = "tiraMadeFromTable";

// The scroll elements of the skin: the track whole; the thumb, top and bottom button cut
// normal (state 0) and pressed (state 1).
enum ScrollElement : int { kScrollTrack = 135, kScrollThumbPart = 136, kScrollTopPart = 137, kScrollBottomPart = 138 };
} // namespace

ScrollPictures scrollPictures(SkinResources& skin) {
    const QRect thumb = toQRect(layout::kScrollThumb);
    const QRect top = toQRect(layout::kScrollTopButton);
    const QRect bottom = toQRect(layout::kScrollBottomButton);
    return {skin.skinElement(kScrollTrack, 0, {}),         skin.skinElement(kScrollThumbPart, 0, thumb),
            skin.skinElement(kScrollThumbPart, 1, thumb),  skin.skinElement(kScrollTopPart, 0, top),
            skin.skinElement(kScrollTopPart, 1, top),      skin.skinElement(kScrollBottomPart, 0, bottom),
            skin.skinElement(kScrollBottomPart, 1, bottom)};
}

const layout::Control& SkinWindow::control(int id) const {
    const layout::Control* found = findControl(window_.controls, id);
    if (found == nullptr) {
        // A window asking for a control its table lacks is a programming error.
        std::fprintf(stderr, "window %.*s has no control %d\n", static_cast<int>(window_.name.size()),
                     window_.name.data(), id);
        std::abort();
    }
    return *found;
}

QRect SkinWindow::rect(int id) const { return toQRect(control(id).rect); }

QImage SkinWindow::background() const { return skin_.skinElement(window_.backgroundElement, layout::kStateNormal, {}); }

void SkinWindow::loadBackgroundWhenShown(SkinDialog& dialog) const {
    SkinResources& skin = skin_;
    const int element = window_.backgroundElement;
    dialog.setBackgroundLoader(QSize(window_.width, window_.height),
                               [&skin, element] { return skin.wholePicture(element); });
    // A page inside the main window is named after its page button, which its title
    // repeats; assistive technology reads it as the panel's name.
    const bool titled = dialog.windowTitle().isEmpty();
    if (titled) dialog.setWindowTitle(translatedText(window_.title));
    const layout::WindowLayout& window = window_;
    dialog.setLanguageReface([&skin, &window, &dialog, titled] {
        SkinWindow(skin, window).refaceControls(dialog);
        if (titled) dialog.setWindowTitle(translatedText(window.title));
    });
}

SkinFaces SkinWindow::faces(int id) const {
    const layout::Control& row = control(id);
    // A control with no place on the sheets (one a window never shows) has no faces to
    // cut; asking the skin for them would end the program as a broken skin.
    if (row.facesAt().empty()) return {};
    return cutFaces(skin_, window_, row);
}

QImage SkinWindow::cutNormal(const QRect& rect) const {
    return skin_.skinElement(window_.cutElement, layout::kStateNormal, rect);
}

void SkinWindow::place(QWidget* widget, int id) const {
    const layout::Control& row = control(id);
    widget->setProperty(kMadeFromTable, true);
    widget->setGeometry(toQRect(row.rect));
    // Hidden by the table, or with no place at all (a control the window never shows).
    if (row.hidden || row.rect.empty()) widget->hide();
}

void SkinWindow::refaceControls(QWidget& parent) const {
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const int id = controlId(child);
        const layout::Control* row = id != 0 ? findControl(window_.controls, id) : nullptr;
        if (row == nullptr) continue;
        // Its caption in the new language; its name too unless its owner has named it
        // otherwise since.
        if (const QString caption = controlCaption(child); !caption.isEmpty()) {
            const bool named = child->accessibleName() == caption;
            setControlCaption(child, translatedText(row->caption));
            if (named) child->setAccessibleName(controlCaption(child));
        }
        // Only what this table made gets its faces cut anew; a control its window made
        // itself has pictures of its own choosing.
        if (!child->property(kMadeFromTable).toBool()) continue;
        const QImage field = row->rect.empty() ? QImage() : cutNormal(toQRect(row->rect));
        if (auto* face = qobject_cast<SkinButton*>(child)) {
            const SkinFaces f = faces(id);
            face->setFaces(f.normal, f.hover, f.pressed, f.disabled);
        } else if (auto* box = qobject_cast<SkinCheckBox*>(child)) {
            const SkinFaces f = faces(id);
            box->setFaces(f.normal, f.hover, f.pressed, f.disabled);
        } else if (auto* combo = qobject_cast<SkinDropDownButton*>(child)) {
            const SkinFaces f = faces(id);
            combo->setPictures(f.normal, f.hover, f.pressed);
        } else if (auto* text = qobject_cast<SkinLabel*>(child)) {
            text->setBackground(field);
        } else if (auto* edit = qobject_cast<SkinEdit*>(child)) {
            edit->setBackground(field);
        } else if (auto* list = qobject_cast<SkinListBox*>(child)) {
            list->setBackground(field);
        }
    }
}

SkinButton* SkinWindow::button(QWidget* parent, int id) const {
    const layout::Control& row = control(id);
    auto* button = new SkinButton(parent, id, translatedText(row.caption));
    const SkinFaces f = faces(id);
    button->setFaces(f.normal, f.hover, f.pressed, f.disabled);
    place(button, id);
    return button;
}

SkinCheckBox* SkinWindow::checkBox(QWidget* parent, int id) const {
    const layout::Control& row = control(id);
    auto* box = new SkinCheckBox(parent, id, translatedText(row.caption));
    const SkinFaces f = faces(id);
    box->setFaces(f.normal, f.hover, f.pressed, f.disabled);
    place(box, id);
    return box;
}

SkinDropDownButton* SkinWindow::comboButton(QWidget* parent, int id) const {
    const layout::Control& row = control(id);
    auto* combo = new SkinDropDownButton(parent, id, translatedText(row.caption));
    // A drop-down that shows only its arrow is too narrow to lend its menu its width:
    // it gets the fixed-width menu.
    combo->setFixedWidthMenu(row.kind == layout::ControlKind::MenuButton);
    const SkinFaces f = faces(id);
    combo->setPictures(f.normal, f.hover, f.pressed);
    combo->setSkinFont();
    place(combo, id);
    return combo;
}

SkinLabel* SkinWindow::label(QWidget* parent, int id, int fontHeight) const {
    const layout::Control& row = control(id);
    auto* label = new SkinLabel(parent, id, translatedText(row.caption));
    label->setBackground(cutNormal(toQRect(row.rect)));
    label->setFontHeight(fontHeight);
    place(label, id);
    return label;
}

SkinListBox* SkinWindow::listBox(QWidget* parent, int id) const {
    const layout::Control& row = control(id);
    auto* list = new SkinListBox(parent, id, translatedText(row.caption));
    place(list, id);
    list->setBackground(cutNormal(toQRect(row.rect)));
    const ScrollPictures p = scrollPictures(skin_);
    list->setScrollPictures(p.track, p.thumb, p.thumbPressed, p.firstButton, p.firstButtonPressed, p.secondButton,
                            p.secondButtonPressed);
    return list;
}

SkinEdit* SkinWindow::edit(QWidget* parent, int id, int fontHeight) const {
    const layout::Control& row = control(id);
    auto* edit = new SkinEdit(parent, id, translatedText(row.caption));
    edit->setBackground(cutNormal(toQRect(row.rect)));
    edit->setFontHeight(fontHeight);
    place(edit, id);
    return edit;
}

} // namespace tira::skinkit
