#pragma once
// Where the skinned controls' texts land, for the widget tests that look where a person
// looks: the ink of every text a kit control of a window draws now (in the font it is
// drawn with), held against the room the control has for it and against the other
// texts of the window; and the same for the items of an open menu.

#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "skinkit/SkinButton.h"
#include "skinkit/SkinComboButton.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinListBox.h"
#include "skinkit/SkinMenu.h"
#include "skinkit/SkinText.h"

namespace tira::test {

struct DrawnText {
    QString what; // the control's accessible name (its full text) and id
    QRect ink;    // where its letters are, in window coordinates
    QRect room;   // where they may be
};

inline QString describeControl(const QWidget* control) {
    return QStringLiteral("%1 (%2)").arg(control->accessibleName()).arg(skinkit::controlId(control));
}

// The texts the window's visible kit controls draw now.
inline std::vector<DrawnText> drawnTexts(const QWidget& window) {
    std::vector<DrawnText> texts;
    auto add = [&](const QWidget* control, QRect ink, QRect room) {
        if (ink.isEmpty() || !control->isVisibleTo(&window)) return;
        const QPoint offset = control->mapTo(&window, QPoint(0, 0));
        texts.push_back({describeControl(control), ink.translated(offset), room.translated(offset)});
    };
    for (const skinkit::SkinLabel* label : window.findChildren<skinkit::SkinLabel*>()) {
        add(label, label->textInkRect(), label->rect());
    }
    for (const skinkit::SkinButton* button : window.findChildren<skinkit::SkinButton*>()) {
        add(button, button->textInkRect(), button->rect());
    }
    for (const skinkit::SkinComboButton* combo : window.findChildren<skinkit::SkinComboButton*>()) {
        add(combo, combo->captionInkRect(), combo->captionRect());
    }
    for (const skinkit::SkinListBox* list : window.findChildren<skinkit::SkinListBox*>()) {
        for (const auto& item : list->items()) {
            // Rows scrolled out of the list are not seen.
            if (!list->rect().contains(item->row)) continue;
            add(list, list->textInkRect(*item), list->textRect(*item));
        }
    }
    return texts;
}

// What a person would see wrong: a text whose letters leave their control's room, and
// two texts whose letters run into each other.
inline QStringList textFitProblems(const QWidget& window) {
    QStringList problems;
    const std::vector<DrawnText> texts = drawnTexts(window);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const DrawnText& text = texts[i];
        if (!text.room.contains(text.ink)) {
            problems << QStringLiteral("%1: ink %2,%3 %4x%5 leaves %6,%7 %8x%9")
                            .arg(text.what)
                            .arg(text.ink.x())
                            .arg(text.ink.y())
                            .arg(text.ink.width())
                            .arg(text.ink.height())
                            .arg(text.room.x())
                            .arg(text.room.y())
                            .arg(text.room.width())
                            .arg(text.room.height());
        }
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (text.ink.intersects(texts[j].ink)) problems << text.what + QStringLiteral(" runs into ") + texts[j].what;
        }
    }
    return problems;
}

// The same for an open menu: each item's text inside the menu's frame and clear of its
// submenu arrow.
inline QStringList menuTextProblems(const skinkit::SkinMenu& menu) {
    QStringList problems;
    const QRect inside = menu.rect().adjusted(1, 1, -1, -1);
    for (const auto& item : menu.items()) {
        const QRect ink = menu.textInkRect(*item);
        // The arrow starts one past the item's right edge.
        const int arrowLeft = menu.opensSubmenu(*item) ? item->rect.right() + 1 : menu.width();
        if (!inside.contains(ink) || ink.right() >= arrowLeft - 1) {
            problems << QStringLiteral("menu item \"%1\": ink %2..%3 in a menu %4 wide, arrow at %5")
                            .arg(item->text)
                            .arg(ink.left())
                            .arg(ink.right())
                            .arg(menu.width())
                            .arg(arrowLeft);
        }
    }
    return problems;
}

} // namespace tira::test
