// Drop-down menus and combo buttons: layout, choices and vetoes, submenus, the 2234
// brackets, outside clicks and the reopen guard.

#include <QtTest>

#include "SkinTestSupport.h"
#include "support/TextFit.h"
#include "support/WherePeopleClick.h"
#include "skinkit/SkinCascadeMenu.h"
#include "skinkit/SkinDropDownButton.h"
#include "skinkit/SkinFullWidthDropDownButton.h"
#include "skinkit/SkinFullWidthMenu.h"

using namespace tira;
using namespace tira::test;

namespace {

constexpr int kComboId = 1012;
const Notification kHiding{2234, 1};
const Notification kHidden{2234, 0};

struct Fixture {
    NotificationRecorder page;
    qint64 now = 100000;
    skinkit::SkinDropDownButton* combo;

    Fixture() {
        page.setGeometry(100, 100, 400, 300);
        combo = new skinkit::SkinDropDownButton(&page, kComboId, "Function1");
        combo->setGeometry(10, 10, 182, 25);
        combo->setTickSource([this] { return now; });
        combo->addItem(255, "Default Commands");
        combo->addItem(9, "Profile switch up");
        combo->addItem(13, "Single key assign...");
        combo->addSubmenuItem(255, 0, "Left Click");
        combo->addSubmenuItem(255, 1, "Right Click");
        combo->addItem(14, "Assign record macro");
        combo->cascadeMenu()->submenuFor(14)->addItem(99, "placeholder", 0, true, false);
        combo->cascadeMenu()->submenuFor(14)->clearItems();
        combo->cascadeMenu()->findItem(14)->hasSubmenu = true;
        combo->cascadeMenu()->addItem(15, "Disable Button", 0, false, false);
        page.show();
    }

    skinkit::SkinMenu* menu() const { return combo->menu(); }
    QPoint itemCentre(skinkit::SkinMenu* menu, int id) const {
        for (const auto& item : menu->items()) {
            if (item->id == id) {
                return item->rect.center();
            }
        }
        return {-1, -1};
    }
    void open() { clickAt(combo, {20, 10}); }
    void choose(skinkit::SkinMenu* menu, int id) {
        const QPoint point = itemCentre(menu, id);
        moveTo(menu, point);
        pressAt(menu, point);
        releaseAt(menu, point);
    }
};

} // namespace

class MenuTest : public QObject {
    Q_OBJECT
private slots:
    void layout_data() {
        QTest::addColumn<bool>("cascade");
        QTest::addColumn<int>("rightEdge");
        QTest::newRow("SkinCascadeMenu leaves room for the arrow") << true << 158 - 15;
        QTest::newRow("SkinFullWidthMenu runs to the edge") << false << 158;
    }

    void layout() {
        QFETCH(bool, cascade);
        QFETCH(int, rightEdge);
        QWidget owner;
        std::unique_ptr<skinkit::SkinMenu> menu(
            cascade ? static_cast<skinkit::SkinMenu*>(new skinkit::SkinCascadeMenu(&owner, 7, 158))
                    : new skinkit::SkinFullWidthMenu(&owner, 7, 158));
        menu->showAt(skinkit::SkinMenu::kTopLeft, {0, 0});
        QVERIFY(!menu->isVisible()); // nothing to show
        for (int i = 0; i < 3; ++i) {
            menu->addItem(i, QString("item %1").arg(i), 0, true, false);
        }
        menu->addItem(1, "again", 0, true, false);
        QCOMPARE(menu->items().size(), std::size_t{3});
        QCOMPARE(menu->items()[1]->text, QString("item 1"));

        menu->showAt(skinkit::SkinMenu::kBottomLeft, {300, 400});
        const int itemHeight = QFontMetrics(menu->itemFont()).height();
        QCOMPARE(menu->height(), 3 * itemHeight + 8);
        QCOMPARE(menu->width(), 158);
        QCOMPARE(menu->pos(), QPoint(300, 400 - menu->height()));
        const QRect second = menu->items()[1]->rect;
        QCOMPARE(second.left(), 1);
        QCOMPARE(second.top(), 4 + itemHeight);
        QCOMPARE(second.right() + 1, rightEdge);
        QCOMPARE(second.height(), itemHeight);
        menu->closeTree();
    }

    void findItemSearchesSubmenusDepthFirst() {
        QWidget owner;
        skinkit::SkinCascadeMenu menu(&owner, 1, 158);
        menu.addItem(255, "Default Commands", 0, true, false);
        menu.addItem(14, "Assign record macro", 0, true, false);
        menu.addSubmenuItem(255, 3, "Forward", 0, true);
        menu.addSubmenuItem(14, 40, "Macro", 0, true);
        QVERIFY(menu.findItem(255)->hasSubmenu);
        QCOMPARE(menu.findItem(3)->text, QString("Forward"));
        QCOMPARE(menu.findItem(40)->text, QString("Macro"));
        QVERIFY(menu.findItem(41) == nullptr);
        menu.addSubmenuItem(77, 41, "nowhere", 0, true);
        QVERIFY(menu.findItem(41) == nullptr);

        // Clearing a menu's items leaves its submenus (and their items) in place.
        skinkit::SkinMenu* macros = menu.existingSubmenu(14);
        macros->clearItems();
        QVERIFY(menu.findItem(40) == nullptr);
        menu.clearItems();
        QVERIFY(menu.items().empty());
        QCOMPARE(menu.existingSubmenu(255)->items().size(), std::size_t{1});
        QCOMPARE(menu.findItem(3)->text, QString("Forward"));
    }

    // Open, choose, and the caption follows; the parent hears the choice first and
    // the two brackets as the menu hides.
    void choiceOpensAndCloses() {
        Fixture f;
        f.open();
        QVERIFY(f.menu()->isVisible());
        QCOMPARE(f.menu()->pos(), f.combo->mapToGlobal(QPoint(0, 25)));
        QCOMPARE(f.menu()->width(), 180);
        f.choose(f.menu(), 9);
        QVERIFY(!f.menu()->isVisible());
        QCOMPARE(f.page.received, (std::vector<Notification>{{kComboId, 9}, kHiding, kHidden}));
        QCOMPARE(f.combo->caption(), QString("Profile switch up"));
        QCOMPARE(f.combo->chosenId(), 9);
    }

    // A choice made while caption follows choice is clear leaves the caption and sets
    // the flag again; the next choice shows.
    void parentVetoesOneChoice() {
        Fixture f;
        f.combo->setCaption("Left Click", 0, 0);
        f.page.onNotify = [&f](int id, int value) {
            if (id == kComboId && value == 13) {
                f.combo->setCaptionFollowsChoice(false);
            }
        };
        f.now += 1000;
        f.open();
        f.choose(f.menu(), 13);
        QCOMPARE(f.combo->caption(), QString("Left Click"));
        QCOMPARE(f.combo->chosenId(), 0);
        QVERIFY(f.combo->captionFollowsChoice());
        f.now += 1000;
        f.open();
        f.choose(f.menu(), 9);
        QCOMPARE(f.combo->caption(), QString("Profile switch up"));
    }

    void disabledItemClosesWithoutAChoice() {
        Fixture f;
        f.open();
        f.choose(f.menu(), 15);
        QVERIFY(!f.menu()->isVisible());
        QCOMPARE(f.page.received, (std::vector<Notification>{kHiding, kHidden}));
    }

    void submenuItems() {
        Fixture f;
        f.open();
        skinkit::SkinMenu* menu = f.menu();
        const QPoint header = f.itemCentre(menu, 255);
        moveTo(menu, header);
        skinkit::SkinMenu* submenu = menu->existingSubmenu(255);
        QVERIFY(submenu && submenu->isVisible());
        const QRect headerRect = menu->items()[0]->rect;
        QCOMPARE(submenu->pos(), QPoint(menu->x() + menu->width() - 5, menu->y() + headerRect.top() - 5));
        QCOMPARE(menu->hook()->target(), submenu);

        // Clicking the header neither closes nor chooses.
        pressAt(menu, header);
        releaseAt(menu, header);
        QVERIFY(menu->isVisible());
        QVERIFY(f.page.received.empty());

        // Over an item without a submenu, the submenu closes and the watch is back on
        // the menu.
        moveTo(menu, f.itemCentre(menu, 9));
        QVERIFY(!submenu->isVisible());
        QCOMPARE(f.page.received, (std::vector<Notification>{kHiding, kHidden}));
        QCOMPARE(menu->hook()->target(), menu);

        // A choice in the submenu reaches the button and closes the whole chain.
        moveTo(menu, header);
        f.page.received.clear();
        f.choose(submenu, 1);
        QVERIFY(!submenu->isVisible() && !menu->isVisible());
        QCOMPARE(f.page.received, (std::vector<Notification>{{kComboId, 1}, kHiding, kHidden, kHiding, kHidden}));
        QCOMPARE(f.combo->caption(), QString("Right Click"));
        QVERIFY(!menu->hook()->installed());
    }

    // A SkinCascadeMenu item whose submenu has no items opens nothing and draws no arrow.
    void emptySubmenuOpensNothing() {
        Fixture f;
        f.open();
        skinkit::SkinMenu* menu = f.menu();
        const skinkit::MenuItem& macros = *menu->findItem(14);
        QVERIFY(!menu->opensSubmenu(macros));
        QVERIFY(menu->opensSubmenu(*menu->findItem(255)));
        moveTo(menu, f.itemCentre(menu, 14));
        QVERIFY(!menu->existingSubmenu(14)->isVisible());

        const QImage image = painted(menu);
        const auto arrowPixel = [&image](const QRect& rect) {
            return image.pixel(rect.right() + 1 + 10 - 8, (rect.top() + rect.bottom() + 1) / 2);
        };
        QCOMPARE(arrowPixel(menu->findItem(255)->rect), skinkit::SkinMenu::kTextColor.rgb());
        QCOMPARE(arrowPixel(macros.rect), skinkit::SkinMenu::kBackgroundColor.rgb());
    }

    // A SkinFullWidthMenu item marked as having a submenu gets its arrow whether or not the
    // submenu holds anything; hovering it opens nothing when it is empty.
    void fullWidthSubmenuMarks() {
        QWidget owner;
        skinkit::SkinFullWidthMenu menu(&owner, 3, 120);
        menu.addItem(1, "marked", 0, true, true);
        menu.addItem(2, "plain", 0, true, false);
        menu.showAt(skinkit::SkinMenu::kTopLeft, {0, 0});
        QVERIFY(menu.opensSubmenu(*menu.findItem(1)));
        QVERIFY(!menu.opensSubmenu(*menu.findItem(2)));
        moveTo(&menu, menu.items()[0]->rect.center());
        QVERIFY(menu.existingSubmenu(1) != nullptr);
        QVERIFY(!menu.existingSubmenu(1)->isVisible());
        menu.closeTree();
    }

    void outsideClicks() {
        Fixture f;
        QWidget elsewhere;
        elsewhere.setGeometry(600, 600, 50, 50);
        elsewhere.show();
        f.open();
        pressAt(&elsewhere, {5, 5}, Qt::RightButton);
        QVERIFY(f.menu()->isVisible());
        // A left click inside the menu window does not count as outside.
        pressAt(f.menu(), f.itemCentre(f.menu(), 9));
        QVERIFY(f.menu()->isVisible());
        pressAt(&elsewhere, {5, 5});
        QVERIFY(!f.menu()->isVisible());
        QCOMPARE(f.page.received, (std::vector<Notification>{kHiding, kHidden}));

        f.now += 1000;
        f.open();
        QVERIFY(f.menu()->isVisible());
        f.menu()->hook()->applicationDeactivated();
        QVERIFY(!f.menu()->isVisible());
    }

    // Clicking the button while its menu is open closes the menu (through the
    // outside-click watch) and the release does not open it again; 200 ms after the
    // menu was last seen open a click opens it.
    void reopenGuard() {
        Fixture f;
        f.open();
        QVERIFY(f.combo->trackingTimerActive());
        f.now += 100;
        f.combo->timerTick();
        f.now += 150;
        pressAt(f.combo, {20, 10});
        QVERIFY(!f.menu()->isVisible());
        QVERIFY(f.combo->justClosed());
        releaseAt(f.combo, {20, 10});
        QVERIFY(!f.menu()->isVisible());

        // The timer finds the menu gone and stops; the guard counts from the last
        // time the menu was seen open, 250 ms before.
        f.combo->timerTick();
        QVERIFY(!f.combo->trackingTimerActive());
        f.now += 199 - 150;
        pressAt(f.combo, {20, 10});
        releaseAt(f.combo, {20, 10});
        QVERIFY(!f.menu()->isVisible());
        f.now += 1;
        pressAt(f.combo, {20, 10});
        releaseAt(f.combo, {20, 10});
        QVERIFY(f.menu()->isVisible());
        f.menu()->closeTree();
    }

    void opensUpward() {
        Fixture f;
        f.combo->setOpensUpward(true);
        f.open();
        QCOMPARE(f.menu()->geometry().bottom() + 1, f.combo->mapToGlobal(QPoint(0, 0)).y());
        f.menu()->closeTree();
    }

    void buttonLook() {
        Fixture f;
        f.combo->setPictures(solidPicture(QSize(182, 25), Qt::red), solidPicture(QSize(182, 25), Qt::green),
                             solidPicture(QSize(182, 25), Qt::blue));
        f.combo->setShowCaption(false);
        QCOMPARE(painted(f.combo).pixel(90, 12), qRgb(255, 0, 0));
        f.combo->setSelected(true);
        QCOMPARE(painted(f.combo).pixel(90, 12), qRgb(0, 0, 255));
        QCOMPARE(f.combo->currentCaptionColor(), QColor(0xB3, 0xD3, 0x35));
        f.combo->setSelected(false);
        QCOMPARE(f.combo->currentCaptionColor(), QColor(Qt::white));
        moveTo(f.combo, {5, 5});
        QCOMPARE(f.combo->currentCaptionColor(), QColor(0xB3, 0xD3, 0x35));
        QCOMPARE(f.combo->itemText(1), QString("Right Click"));
        QVERIFY(f.combo->itemText(400).isEmpty());

        f.combo->setSkinFont();
        QCOMPARE(f.combo->captionFont().pixelSize(), 14);
        skinkit::SkinFullWidthDropDownButton angle;
        angle.setSkinFont();
        QCOMPARE(angle.captionFont().pixelSize(), 13);
        angle.setFixedWidthMenu(true);
        angle.addItem(0, "0");
        QCOMPARE(angle.menu()->width(), 55);
    }

    // A text that does not fit its item ends in "..." clear of the submenu arrow and
    // inside the frame; highlighted, it shows whole as the tooltip; chosen, the whole
    // text is the caption.
    void longTextsEndInDotsClearOfTheArrow() {
        Fixture f;
        const QString longName = QStringLiteral("Forward button double tap with a long hold and more");
        f.combo->cascadeMenu()->findItem(14)->text = QStringLiteral("Assign record macro, with a longer text");
        f.combo->addSubmenuItem(14, 40, longName);
        f.combo->addItem(16, longName);
        f.open();
        skinkit::SkinMenu* menu = f.menu();
        QCOMPARE(menuTextProblems(*menu), QStringList());
        const QImage image = painted(menu);
        const QRgb background = skinkit::SkinMenu::kBackgroundColor.rgb();
        for (const int id : {14, 16}) {
            const skinkit::MenuItem& item = *menu->findItem(id);
            const QRect text = menu->textRect(item);
            QVERIFY(skinkit::needsShortening(QFontMetrics(menu->itemFont()), item.text, text.width()));
            QVERIFY(skinkit::fittedText(QFontMetrics(menu->itemFont()), item.text, text.width()).endsWith(QChar(0x2026)));
            // Between the text's room and the arrow (or the frame) nothing is drawn.
            const int end = menu->opensSubmenu(item) ? item.rect.right() + 1 : menu->width() - 1;
            for (int x = text.right() + 1; x < end; ++x) {
                for (int y = item.rect.top(); y <= item.rect.bottom(); ++y) {
                    QVERIFY2(image.pixel(x, y) == background, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
                }
            }
        }
        moveTo(menu, f.itemCentre(menu, 16));
        QCOMPARE(menu->toolTip(), longName);
        moveTo(menu, f.itemCentre(menu, 9));
        QVERIFY(menu->toolTip().isEmpty());
        moveTo(menu, f.itemCentre(menu, 14));
        skinkit::SkinMenu* macros = menu->existingSubmenu(14);
        QVERIFY(macros->isVisible());
        QCOMPARE(menuTextProblems(*macros), QStringList());
        f.choose(macros, 40);
        QCOMPARE(f.combo->caption(), longName);
    }

    // The caption stays clear of the arrow at the button's right end: a longer one ends
    // in "..." and the button keeps the whole as its tooltip and accessible value (its
    // name says what it sets).
    void longCaptionEndsInDotsBeforeTheArrow() {
        Fixture f;
        f.combo->setSkinFont();
        const QString longName = QStringLiteral("Forward button double tap with a long hold");
        f.combo->setCaption(longName, 14, 40);
        const QRect ink = f.combo->captionInkRect();
        QVERIFY(!ink.isEmpty());
        QVERIFY(ink.right() < f.combo->width() - skinkit::SkinComboButton::kArrowRoom);
        QCOMPARE(f.combo->toolTip(), longName);
        QCOMPARE(QAccessible::queryAccessibleInterface(f.combo)->text(QAccessible::Value), longName);
        QCOMPARE(QAccessible::queryAccessibleInterface(f.combo)->text(QAccessible::Name), QStringLiteral("Function1"));
        // Nothing of the caption is drawn where the arrow goes.
        f.combo->setPictures(solidPicture(QSize(182, 25), Qt::black), solidPicture(QSize(182, 25), Qt::black),
                             solidPicture(QSize(182, 25), Qt::black));
        const QImage image = painted(f.combo);
        for (int x = f.combo->width() - skinkit::SkinComboButton::kArrowRoom; x < f.combo->width(); ++x) {
            for (int y = 0; y < f.combo->height(); ++y) QCOMPARE(image.pixel(x, y), qRgb(0, 0, 0));
        }
        f.combo->setCaption(QStringLiteral("Left Click"), 0, 0);
        QVERIFY(f.combo->toolTip().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(f.combo)->text(QAccessible::Value),
                 QStringLiteral("Left Click"));
    }

    // A caption a little too long for its room (a translation, say) is written smaller,
    // whole; only below the smallest size does it end in "...".
    void aLongerCaptionIsWrittenSmallerBeforeItIsShortened() {
        Fixture f;
        f.combo->setSkinFont();
        const QRect room = f.combo->captionRect();
        const QFontMetrics full(f.combo->captionFont());
        // The longest start of a long text that fits the room at the smallest size only.
        QFont smallest = f.combo->captionFont();
        smallest.setPixelSize(std::max(skinkit::kSmallestTextPixels, (smallest.pixelSize() * 3 + 3) / 4));
        const QString words = QStringLiteral("Zeigerbeschleunigung und Doppelklickgeschwindigkeit");
        QString fitsSmaller;
        for (qsizetype n = 1; n <= words.size(); ++n) {
            if (QFontMetrics(smallest).horizontalAdvance(words.left(n)) < room.width() - 2) fitsSmaller = words.left(n);
        }
        QVERIFY(full.horizontalAdvance(fitsSmaller) > room.width()); // too long at the full size
        f.combo->setCaption(fitsSmaller, 14, 40);
        QVERIFY(f.combo->toolTip().isEmpty());
        QVERIFY(room.contains(f.combo->captionInkRect()));
        const skinkit::TextLine line = skinkit::layOutCaption(f.combo->captionFont(), fitsSmaller, room);
        QCOMPARE(line.shown, fitsSmaller);
        QVERIFY(line.font.pixelSize() < f.combo->captionFont().pixelSize());
        f.combo->setCaption(words, 14, 40);
        QCOMPARE(f.combo->toolTip(), words);
        QVERIFY(room.contains(f.combo->captionInkRect()));
        QCOMPARE(skinkit::layOutCaption(f.combo->captionFont(), words, room).font.pixelSize(), smallest.pixelSize());
    }

    // With the menu open, the arrow keys move the highlight and open and leave
    // submenus, Enter chooses as a click does, Escape closes; the keys go to whatever
    // has the focus, never to the menu. Space opens the menu from the button.
    void keysMoveChooseAndClose() {
        Fixture f;
        f.page.activateWindow();
        f.combo->setFocus();
        QTest::keyClick(f.combo, Qt::Key_Space);
        skinkit::SkinMenu* menu = f.menu();
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->hoveredIndex(), -1);
        QTest::keyClick(f.combo, Qt::Key_Down);
        QCOMPARE(menu->hoveredIndex(), 0);
        QTest::keyClick(f.combo, Qt::Key_Right);
        skinkit::SkinMenu* submenu = menu->existingSubmenu(255);
        QVERIFY(submenu->isVisible());
        QCOMPARE(menu->hook()->target(), submenu);
        QTest::keyClick(f.combo, Qt::Key_Down);
        QCOMPARE(submenu->hoveredIndex(), 0);
        QTest::keyClick(f.combo, Qt::Key_Left);
        QVERIFY(!submenu->isVisible());
        QCOMPARE(menu->hook()->target(), menu);
        // Up wraps to the last item, the disabled one: Enter closes without a choice.
        QTest::keyClick(f.combo, Qt::Key_Up);
        QCOMPARE(menu->hoveredIndex(), 4);
        f.page.received.clear();
        QTest::keyClick(f.combo, Qt::Key_Return);
        QVERIFY(!menu->isVisible());
        QCOMPARE(f.page.received, (std::vector<Notification>{kHiding, kHidden}));

        f.now += 1000;
        QTest::keyClick(f.combo, Qt::Key_Return);
        QVERIFY(menu->isVisible());
        QVERIFY(chooseMenuItemByKeys(*menu, 9));
        QVERIFY(!menu->isVisible());
        QCOMPARE(f.combo->caption(), QString("Profile switch up"));

        f.now += 1000;
        f.open();
        f.page.received.clear();
        QTest::keyClick(f.combo, Qt::Key_Escape);
        QVERIFY(!menu->isVisible());
        QCOMPARE(f.page.received, (std::vector<Notification>{kHiding, kHidden}));
        // Without a menu open the keys are the window's again.
        QTest::keyClick(f.combo, Qt::Key_Down);
        QVERIFY(!menu->isVisible());
    }

    // A click where a person aims, the visible centre of the item on the menu window at
    // its real size, chooses it; a menu too narrow to show its items offers nowhere to aim.
    void clicksLandOnTheVisibleItem() {
        Fixture f;
        f.open();
        QVERIFY(clickMenuItem(*f.menu(), 13));
        QCOMPARE(f.page.received.front(), (Notification{kComboId, 13}));

        QWidget owner;
        skinkit::SkinCascadeMenu narrow(&owner, 5, 14);
        narrow.addItem(1, "Rename", 0, true, false);
        narrow.showAt(skinkit::SkinMenu::kTopLeft, {200, 200});
        QVERIFY(narrow.isVisible());
        QVERIFY(!visibleItemCentre(narrow, 1));
        narrow.closeTree();
    }

    void hoveredItemIsHighlighted() {
        Fixture f;
        f.open();
        skinkit::SkinMenu* menu = f.menu();
        moveTo(menu, f.itemCentre(menu, 9));
        QCOMPARE(menu->hoveredIndex(), 1);
        const QImage image = painted(menu);
        const QRect row = menu->items()[1]->rect.translated(10, 0);
        bool highlighted = false;
        for (int x = row.left(); x < row.right(); ++x) {
            for (int y = row.top(); y <= row.bottom(); ++y) {
                highlighted = highlighted || image.pixel(x, y) == skinkit::SkinMenu::kHighlightColor.rgb();
            }
        }
        QVERIFY(highlighted);
        menu->closeTree();
    }
};

QTEST_MAIN(MenuTest)
#include "MenuTest.moc"
