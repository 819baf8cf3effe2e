/*
 * Draws a frameless, never-focused popup menu of text items, each of which may be checked,
 * disabled or lead to a submenu; submenus are child SkinMenu windows made on demand per item id
 * and kept in submenus_. Choosing an enabled plain item sends the menu's id and the item's id to
 * the owner widget and closes the whole tree, from the deepest open menu up to the root. Since no
 * menu takes the focus, one MenuHook owned by the root and shared through hook() filters
 * application events: key presses go to the menu last aimed at, and a left press outside the open
 * chain or the application going inactive closes the tree. showAt lays out and places a menu
 * before showing and aiming it, and closing submenus re-aims the hook at their parent.
 */
#include "skinkit/SkinMenu.h"

#include <QApplication>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "skinkit/SkinAccessible.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinResources.h"
#include "skinkit/SkinText.h"

namespace tira::skinkit {

const QColor SkinMenu::kTextColor(0xAA, 0xAA, 0xAA);
const QColor SkinMenu::kHighlightColor(0xB3, 0xD3, 0x35);
const QColor SkinMenu::kBackgroundColor(0, 0, 0);
const QColor SkinMenu::kBorderColor(0xB3, 0xD3, 0x35);

// A submenu is parented to its menu, so Qt deletes it with that menu; a root is parented to its
// owner.
SkinMenu::SkinMenu(Variant variant, QWidget* owner, int id, int width, SkinMenu* parentMenu)
    : QWidget(parentMenu != nullptr ? static_cast<QWidget*>(parentMenu) : owner,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      variant_(variant), id_(id), font_(skinFont(QStringLiteral("Arial"), 15)), owner_(owner), parentMenu_(parentMenu) {
    // A tool window shown without activating leaves the focus where it was, so keys keep reaching
    // the focused widget and, through it, the hook.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The menu never takes the focus, yet a shortened item shows its full text.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setMouseTracking(true);
    setWindowTitle(QStringLiteral("menu"));
    setAccessibleControl(this, QAccessible::PopupMenu, QStringLiteral("menu"));
    // Height 10 holds until layOutItems sizes the menu to its items; the width stays as given.
    setGeometry(0, 0, width, 10);
}

SkinMenu::~SkinMenu() {
    // Only the root ever makes a hook, so only its destruction removes the application filter.
    if (hook_) {
        hook_->remove();
    }
}

MenuHook* SkinMenu::hook() {
    // Every submenu uses its root's hook, which is made on first request.
    if (parentMenu_ != nullptr) {
        return parentMenu_->hook();
    }
    if (!hook_) {
        hook_ = std::make_unique<MenuHook>();
    }
    return hook_.get();
}

void SkinMenu::setItemChecked(int id, bool checked) {
    MenuItem* item = findItem(id);
    // findItem also searches submenus; an unknown id or an unchanged state repaints nothing.
    if (item == nullptr || item->checked == checked) return;
    item->checked = checked;
    update();
}

void SkinMenu::addItem(int id, const QString& text, int tag, bool enabled, bool hasSubmenu) {
    // A repeated id is ignored and the first item with it stays; only this menu's own items are
    // compared.
    const bool known = std::any_of(items_.begin(), items_.end(), [id](const auto& item) { return item->id == id; });
    if (known) {
        return;
    }
    auto item = std::make_unique<MenuItem>();
    item->id = id;
    item->text = text;
    item->tag = tag;
    item->enabled = enabled;
    item->hasSubmenu = hasSubmenu;
    items_.push_back(std::move(item));
}

MenuItem* SkinMenu::findItem(int id) {
    for (const auto& item : items_) {
        if (item->id == id) {
            return item.get();
        }
    }
    // This menu's items come before submenus', which are searched depth first in the order they
    // were made.
    for (const auto& [itemId, submenu] : submenus_) {
        if (MenuItem* found = submenu->findItem(id)) {
            return found;
        }
    }
    return nullptr;
}

void SkinMenu::clearItems() {
    // Submenus made for earlier items are kept and reused by id.
    items_.clear();
    hoveredIndex_ = -1;
    update();
}

SkinMenu* SkinMenu::existingSubmenu(int itemId) const {
    for (const auto& [id, submenu] : submenus_) {
        if (id == itemId) {
            return submenu;
        }
    }
    return nullptr;
}

SkinMenu* SkinMenu::submenuFor(int itemId) {
    if (SkinMenu* submenu = existingSubmenu(itemId)) {
        return submenu;
    }
    // Made once per item id with the fixed submenu width, owned by this menu as its Qt parent and
    // listed in submenus_ as a plain pointer.
    auto* submenu = new SkinMenu(variant_, owner_, itemId, kSubmenuWidth, this);
    submenus_.emplace_back(itemId, submenu);
    return submenu;
}

bool SkinMenu::opensSubmenu(const MenuItem& item) const {
    if (!item.hasSubmenu) {
        return false;
    }
    // A full-width menu counts a submenu item as opening even before its submenu has items; other
    // variants need a made, non-empty submenu.
    if (variant_ == Variant::FullWidth) {
        return true;
    }
    const SkinMenu* submenu = existingSubmenu(item.id);
    return submenu != nullptr && !submenu->items().empty();
}

void SkinMenu::layOutItems() {
    if (items_.empty()) {
        // An empty menu hides instead of showing an empty frame, and showAt then returns without
        // showing.
        hide();
        return;
    }
    const int itemHeight = QFontMetrics(font_).height();
    // One font line per item plus 4 pixels above and below: three items of 17 pixels give height
    // 59, with items spanning y 4 to 20, 21 to 37 and 38 to 54.
    resize(width(), static_cast<int>(items_.size()) * itemHeight + 8);
    // A cascade ends its items 15 pixels short of the right edge, where the submenu arrows are
    // drawn.
    const int right = variant_ == Variant::Cascade ? width() - 15 : width();
    int top = 4;
    for (const auto& item : items_) {
        item->rect = QRect(QPoint(1, top), QPoint(right - 1, top + itemHeight - 1));
        top += itemHeight;
    }
}

void SkinMenu::showAt(int mode, QPoint screenPoint) {
    // Laid out first so the height is known for the bottom-anchored positions.
    layOutItems();
    hoveredIndex_ = -1;
    if (items_.empty()) {
        return;
    }
    // Bottom-right anchoring is honoured only for a cascade; otherwise the point becomes the
    // top-left corner. Bottom-left at (200, 500) with height 59 moves the menu to (200, 441).
    if (mode == kBottomRight && variant_ == Variant::Cascade) {
        move(screenPoint.x() - width(), screenPoint.y() - height());
    } else if (mode == kBottomLeft) {
        move(screenPoint.x(), screenPoint.y() - height());
    } else {
        move(screenPoint);
    }
    layOutItems();
    show();
    // The newest shown menu becomes the hook's target, so keys go to it.
    hook()->aim(this);
    announcePopup(this, true);
}

void SkinMenu::hideMenu() {
    // Submenus close first, deepest first, whether or not this menu is showing.
    for (const auto& [id, submenu] : submenus_) {
        submenu->hideMenu();
    }
    if (!isVisible()) {
        return;
    }
    // The owner gets value 1 before the menu hides and 0 after it.
    sendNotification(owner_, kNotifyMenuBracket, 1);
    hide();
    announcePopup(this, false);
    sendNotification(owner_, kNotifyMenuBracket, 0);
}

void SkinMenu::closeSubmenus() {
    for (const auto& [id, submenu] : submenus_) {
        submenu->hideMenu();
    }
    if (isVisible()) {
        // Keys return to this menu once its submenus close, unless it is hidden itself.
        hook()->aim(this);
    }
}

void SkinMenu::closeTree() {
    // Hides this menu and its submenus, then walks up to the root, which also stops the hook, so
    // closing from any depth closes the whole tree.
    hideMenu();
    if (parentMenu_ != nullptr) {
        parentMenu_->closeTree();
    } else {
        hook()->remove();
    }
}

int SkinMenu::itemAt(QPoint point) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]->rect.contains(point)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

QRect SkinMenu::textRect(const MenuItem& item) const {
    // Text starts 10 pixels right of the item: in a 200-pixel cascade an item ends at 184, its
    // text at 194, and a submenu item's text stops at 182, before the arrow at 185 to 190.
    QRect text = item.rect.translated(10, 0);
    // Inside the frame, and clear of the arrow (which starts one past the item's right).
    int right = width() - 3;
    if (opensSubmenu(item)) right = std::min(right, item.rect.right() - 2);
    text.setRight(std::min(text.right(), right));
    return text;
}

QRect SkinMenu::textInkRect(const MenuItem& item) const {
    return layOutLine(QFontMetrics(font_), item.text, textRect(item)).ink;
}

// The part of the item inside the 1-pixel border.
QRect SkinMenu::visibleItemRect(const MenuItem& item) const { return item.rect.intersected(rect().adjusted(1, 1, -1, -1)); }

bool SkinMenu::showsReadably(const MenuItem& item) const {
    const QFontMetrics metrics(font_);
    // Readable means at least half a line of the item shows and the text area fits either the
    // whole text or "Abc...", whichever is narrower.
    const int readable = std::min(metrics.horizontalAdvance(item.text), metrics.horizontalAdvance(QStringLiteral("Abc...")));
    return visibleItemRect(item).height() >= metrics.height() / 2 && textRect(item).width() >= readable;
}

void SkinMenu::setHovered(int index) {
    // Repeats are skipped so the tooltip and accessibility hear only real moves.
    if (index == hoveredIndex_) {
        return;
    }
    hoveredIndex_ = index;
    QString full;
    if (index >= 0) {
        const MenuItem& item = *items_[static_cast<std::size_t>(index)];
        if (layOutLine(QFontMetrics(font_), item.text, textRect(item)).shortened) full = item.text;
    }
    // The tooltip carries the full text only when it is shortened; otherwise it is set empty,
    // which removes the previous one.
    setToolTip(full);
    update();
    announceCurrentItem(this, index);
}

// These read through at(), which throws std::out_of_range on a bad index.
QString SkinMenu::accessibleItemText(int index) const { return items_.at(static_cast<std::size_t>(index))->text; }

QRect SkinMenu::accessibleItemRect(int index) const { return items_.at(static_cast<std::size_t>(index))->rect; }

bool SkinMenu::accessibleItemEnabled(int index) const { return items_.at(static_cast<std::size_t>(index))->enabled; }

bool SkinMenu::accessibleItemHasPopup(int index) const {
    return opensSubmenu(*items_.at(static_cast<std::size_t>(index)));
}

QWidget* SkinMenu::accessibleItemPopup(int index) const {
    const MenuItem& item = *items_.at(static_cast<std::size_t>(index));
    // Null when the item opens no submenu or its submenu has not been made yet.
    return opensSubmenu(item) ? existingSubmenu(item.id) : nullptr;
}

void SkinMenu::activateAccessibleItem(int index) {
    // Bad indices do nothing.
    if (index < 0 || index >= accessibleItemCount()) {
        return;
    }
    // Copied: the owner may rebuild the menu while it handles the choice.
    const MenuItem item = *items_[static_cast<std::size_t>(index)];
    // Submenu items open their submenu; others are chosen as on a click, so a disabled one closes
    // the tree without telling the owner.
    if (opensSubmenu(item)) {
        openSubmenu(item);
    } else {
        choose(item);
    }
}

void SkinMenu::openSubmenu(const MenuItem& item) {
    // Any open sibling submenu closes first, and the hook is re-aimed here.
    closeSubmenus();
    // The submenu overlaps this menu's right edge by 5 pixels and starts 5 above the item: a menu
    // at (100, 300), 200 wide, with the item at 21 opens it at (295, 316).
    if (opensSubmenu(item)) {
        // Screen rectangles end one past their last pixel, as the layout's do.
        submenuFor(item.id)->showAt(kTopLeft, QPoint(x() + width() - 5, y() + item.rect.top() - 5));
    }
}

// Taken by value, so the item survives a menu the owner rebuilds; only an enabled plain item with
// an owner is reported, with the menu's id and the item's id.
void SkinMenu::choose(MenuItem item) {
    if (item.enabled && owner_ && !item.hasSubmenu) {
        sendNotification(owner_, id_, item.id);
    }
    // Any plain item closes the tree, even a disabled one; a submenu item keeps it open.
    if (!item.hasSubmenu) {
        closeTree();
    }
}

void SkinMenu::mouseMoveEvent(QMouseEvent* event) {
    const int index = itemAt(event->position().toPoint());
    // Off the items the hover stays as it was.
    if (index < 0) {
        return;
    }
    const MenuItem& item = *items_[static_cast<std::size_t>(index)];
    // A submenu opens only when its enabled item is newly hovered, so moving within the item does
    // not reopen it; a disabled submenu item leaves any open submenu as it is.
    if (item.hasSubmenu && item.enabled && index != hoveredIndex_) {
        openSubmenu(item);
    } else if (!item.hasSubmenu) {
        closeSubmenus();
    }
    setHovered(index);
}

bool SkinMenu::handleKey(int key) {
    const int count = static_cast<int>(items_.size());
    // An empty menu returns false so the key goes on to the focused widget.
    if (count == 0) {
        return false;
    }
    const MenuItem* hovered = hoveredIndex_ >= 0 ? items_[static_cast<std::size_t>(hoveredIndex_)].get() : nullptr;
    switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        closeSubmenus();
        const int step = key == Qt::Key_Down ? 1 : count - 1;
        // Up steps by count - 1, which wraps backwards modulo count: with 4 items Up from 0 gives
        // 3 and Down from 3 gives 0; with nothing hovered Down starts at the first item and Up at
        // the last.
        setHovered(hoveredIndex_ < 0 ? (key == Qt::Key_Down ? 0 : count - 1) : (hoveredIndex_ + step) % count);
        return true;
    }
    case Qt::Key_Right:
        // Right opens only an enabled item's submenu, and is consumed either way.
        if (hovered != nullptr && hovered->enabled && opensSubmenu(*hovered)) {
            openSubmenu(*hovered);
        }
        return true;
    case Qt::Key_Left:
        // Left closes this submenu through its parent, which re-aims the hook at the parent; in
        // the root it does nothing but is still consumed.
        if (parentMenu_ != nullptr) {
            parentMenu_->closeSubmenus();
        }
        return true;
    case Qt::Key_Escape: closeTree(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter with nothing hovered is consumed without effect.
        if (hovered == nullptr) {
            return true;
        }
        if (opensSubmenu(*hovered)) {
            if (hovered->enabled) openSubmenu(*hovered);
        } else {
            // Copied: the owner may rebuild the menu while it handles the choice.
            choose(*hovered);
        }
        return true;
    // Other keys pass on to the focused widget.
    default: return false;
    }
}

void SkinMenu::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const int index = itemAt(event->position().toPoint());
    if (index < 0) {
        // A press in the menu but off every item, such as on the border or padding, closes the
        // tree.
        closeTree();
        return;
    }
    // The press only highlights; the choice happens on release.
    hoveredIndex_ = index;
    update();
}

void SkinMenu::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // The highlight clears even when the release is off the items; a release over an item chooses
    // it wherever the press began.
    hoveredIndex_ = -1;
    update();
    const int index = itemAt(event->position().toPoint());
    if (index < 0) {
        return;
    }
    // Copied: the owner may rebuild the menu while it handles the choice.
    choose(*items_[static_cast<std::size_t>(index)]);
}

bool SkinMenu::event(QEvent* event) {
    // A command addressed to the menu itself goes to its owner, and the tree closes.
    if (const NotifyEvent* note = asNotification(event)) {
        sendNotification(owner_, note->id(), note->value());
        closeTree();
        return true;
    }
    return QWidget::event(event);
}

void SkinMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackgroundColor);
    painter.setPen(kBorderColor);
    // A one-pixel border along the edges, drawn inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(font_);
    const QFontMetrics metrics(font_);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const MenuItem& item = *items_[i];
        const QRect shifted = item.rect.translated(10, 0);
        // Corners as the layout counts them: right and bottom one past the last pixel.
        const int right = shifted.right() + 1;
        const int bottom = shifted.bottom() + 1;
        if (opensSubmenu(item)) {
            QPainterPath arrow;
            // A right-pointing triangle 5 pixels wide, inset 5 pixels from the item's top and
            // bottom, ending 5 pixels before the shifted item's right end.
            arrow.moveTo(right - 10, shifted.top() + 5);
            arrow.lineTo(right - 10, bottom - 5);
            arrow.lineTo(right - 5, (shifted.top() + bottom) / 2);
            arrow.closeSubpath();
            painter.setPen(QPen(kTextColor, 1));
            painter.setBrush(kTextColor);
            painter.drawPath(arrow);
            painter.setBrush(Qt::NoBrush);
        }
        if (item.checked) {
            // In the margin before the text.
            const int middle = (shifted.top() + bottom) / 2;
            // The check mark starts 1 pixel into the item, in the 10-pixel margin before the text.
            const int left = item.rect.left() + 1;
            painter.setPen(QPen(kHighlightColor, 1.5));
            painter.drawPolyline(
                QPolygonF({QPointF(left, middle), QPointF(left + 2.5, middle + 3), QPointF(left + 7.5, middle - 3.5)}));
        }
        // Only the hovered item takes the highlight colour; a checked item is marked, not
        // coloured.
        painter.setPen(static_cast<int>(i) == hoveredIndex_ ? kHighlightColor : kTextColor);
        drawLine(painter, layOutLine(metrics, item.text, textRect(item)));
    }
}

MenuHook::MenuHook(QObject* parent) : QObject(parent) {}

void MenuHook::aim(SkinMenu* menu) {
    // Moves the target on every call, but installs the application filter and the state connection
    // only once until remove.
    target_ = menu;
    if (!installed_) {
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive) {
                applicationDeactivated();
            }
        });
        installed_ = true;
    }
}

void MenuHook::remove() {
    // A repeated call only clears the target again.
    if (installed_) {
        qApp->removeEventFilter(this);
        disconnect(qApp, nullptr, this, nullptr);
        installed_ = false;
    }
    target_ = nullptr;
}

void MenuHook::applicationDeactivated() {
    // Leaving the active state, as when another application comes forward, closes the open tree.
    if (target_ && target_->isVisible()) {
        target_->closeTree();
    }
}

bool MenuHook::eventFilter(QObject*, QEvent* event) {
    // Nothing is filtered while the target is hidden.
    if (!target_ || !target_->isVisible()) {
        return false;
    }
    // The key is swallowed only when handleKey acts on it; other keys continue to the focused
    // widget.
    if (event->type() == QEvent::KeyPress) {
        // The menu never has the focus: its keys reach whatever has it, and come here first.
        return target_->handleKey(static_cast<QKeyEvent*>(event)->key());
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Escape and Enter belong to the open menu, not to a shortcut of the window.
        const int key = static_cast<QKeyEvent*>(event)->key();
        // These are the keys handleKey acts on; accepting the override makes Qt deliver them as
        // key presses instead of firing a window shortcut.
        const bool menuKey = key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter ||
                             key == Qt::Key_Space || key == Qt::Key_Up || key == Qt::Key_Down ||
                             key == Qt::Key_Left || key == Qt::Key_Right;
        if (menuKey) event->accept();
        return menuKey;
    }
    if (event->type() != QEvent::MouseButtonPress) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) {
        return false;
    }
    const QPoint point = mouse->globalPosition().toPoint();
    // A press inside the target or any menu above it is left alone; the chain runs from the
    // deepest aimed menu to the root.
    for (const SkinMenu* menu = target_; menu != nullptr; menu = menu->parentMenu()) {
        if (menu->frameGeometry().contains(point)) {
            return false;
        }
    }
    // The press goes on to whatever it was aimed at; only the tree closes.
    target_->closeTree();
    return false;
}

void SkinMenu::setEveryLanguage(bool every) {
    everyLanguage_ = every;
    // The choice is remembered so a later language change applies the same kind of font.
    font_ = every ? withEveryLanguageFont(font_) : withLanguageFont(font_);
    update();
}

void SkinMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        font_ = everyLanguage_ ? withEveryLanguageFont(font_) : withLanguageFont(font_);
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace tira::skinkit
