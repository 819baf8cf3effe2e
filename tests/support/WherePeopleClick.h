#pragma once
// Menus worked as a person works them, for the widget tests: the pointer goes to the
// visible centre of an item once the menu is on the screen at its real size, and the
// click goes to whatever window lies at that point; or the arrow keys and Enter.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <optional>

#include "skinkit/SkinMenu.h"

namespace tira::test {

// Where a person aims to choose the item: the centre of the part of its row that shows
// in the menu window, in screen coordinates. Nothing when the menu is not shown, or
// when the item shows no readable text there (a menu too narrow for its items).
inline std::optional<QPoint> visibleItemCentre(const skinkit::SkinMenu& menu, int id) {
    if (!menu.isVisible()) return std::nullopt;
    for (const auto& item : menu.items()) {
        if (item->id != id) continue;
        if (!menu.showsReadably(*item)) return std::nullopt;
        return menu.mapToGlobal(menu.visibleItemRect(*item).center());
    }
    return std::nullopt;
}

// Chooses the item by a click at its visible centre, sent to the menu's window (the
// top one there: it opened last). False when a person could not.
inline bool clickMenuItem(const skinkit::SkinMenu& menu, int id) {
    const std::optional<QPoint> at = visibleItemCentre(menu, id);
    if (!at || !menu.frameGeometry().contains(*at) || menu.windowHandle() == nullptr) return false;
    const QPoint local = menu.mapFromGlobal(*at);
    QTest::mouseMove(menu.windowHandle(), local);
    QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, Qt::NoModifier, local);
    QCoreApplication::processEvents();
    return true;
}

// Chooses the item with the keyboard: Down from the top until it is highlighted, then
// Enter, the keys going to whatever has the focus (the menu itself never does).
inline bool chooseMenuItemByKeys(const skinkit::SkinMenu& menu, int id) {
    if (!menu.isVisible()) return false;
    int index = -1;
    for (std::size_t i = 0; i < menu.items().size(); ++i) {
        if (menu.items()[i]->id == id) index = static_cast<int>(i);
    }
    if (index < 0) return false;
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : QApplication::activeWindow();
    if (focus == nullptr) focus = menu.parentWidget();
    for (int step = 0; step <= index; ++step) QTest::keyClick(focus, Qt::Key_Down);
    if (menu.hoveredIndex() != index) return false;
    QTest::keyClick(focus, Qt::Key_Return);
    QCoreApplication::processEvents();
    return true;
}

} // namespace tira::test
