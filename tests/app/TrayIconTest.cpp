// The tray icon's menu, requests and tooltip, on the offscreen platform.

#include <QSignalSpy>
#include <QtTest>

#include "app/TrayIcon.h"
#include "skinkit/SkinCascadeMenu.h"

using namespace tira;
using namespace tira::app;

// Qt Test cases for TrayIcon; the second constructor argument is true where the tests drive the
// skinned menu and false where they check the menu given to the system tray icon.
class TrayIconTest : public QObject {
    Q_OBJECT
private slots:
    // The skinned menu opens with its bottom-right corner at the pointer, is made once,
    // and its items reach the program.
    void skinnedMenuAtThePointer() {
        TrayIcon tray(QIcon(), true);
        QSignalSpy show(&tray, &TrayIcon::showRequested);
        QSignalSpy exit(&tray, &TrayIcon::exitRequested);
        // The first pop-up builds the skinned menu and shows it at the point given.
        tray.popUpMenuAt(QPoint(500, 400));
        skinkit::SkinCascadeMenu* menu = tray.skinnedMenu();
        QVERIFY(menu != nullptr && menu->isVisible());
        // QRect::bottomRight() is the last pixel inside the rectangle, one short of its edge; a
        // menu 200 wide placed at x 300 has right() 499, and adding 1 gives 500, the pointer.
        QCOMPARE(menu->geometry().bottomRight() + QPoint(1, 1), QPoint(500, 400));
        QCOMPARE(menu->items().size(), 3u);
        QCOMPARE(menu->items()[0]->text, QStringLiteral("Config Mouse"));
        QCOMPARE(menu->items()[1]->text, QStringLiteral("Follow applications"));
        // The exit item is checked by its id rather than by its text.
        QCOMPARE(menu->items()[2]->id, kExitItem);
        const QPoint config = menu->items()[0]->rect.center();
        QTest::mouseMove(menu, config);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, config);
        QCOMPARE(show.count(), 1);
        // A second pop-up at another point must reuse the menu object built by the first, not make
        // a new one.
        tray.popUpMenuAt(QPoint(300, 200));
        QCOMPARE(tray.skinnedMenu(), menu);
        const QPoint exitPoint = menu->items()[2]->rect.center();
        QTest::mouseMove(menu, exitPoint);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, exitPoint);
        QCOMPARE(exit.count(), 1);
    }

    // Where a window cannot be put at the pointer, the tray's own menu has the same items.
    void contextMenuElsewhere() {
        TrayIcon tray(QIcon(), false);
        // With false, the menu set on the system tray icon is the same object TrayIcon hands out
        // as its context menu.
        QCOMPARE(tray.tray().contextMenu(), tray.contextMenu());
        const QList<QAction*> actions = tray.contextMenu()->actions();
        QCOMPARE(actions.size(), 3);
        QSignalSpy exit(&tray, &TrayIcon::exitRequested);
        // The third action is the exit entry; triggering it must emit exitRequested once.
        actions[2]->trigger();
        QCOMPARE(exit.count(), 1);
        QCOMPARE(actions[0]->text(), QStringLiteral("Config Mouse"));
        QCOMPARE(actions[1]->text(), QStringLiteral("Follow applications"));
        QVERIFY(actions[1]->isCheckable());
    }

    // "Follow applications" asks for the other state; the tick shows what the program
    // answers, in both menus.
    void followApplicationsIsACheckItem() {
        TrayIcon tray(QIcon(), true);
        QSignalSpy asked(&tray, &TrayIcon::followingRequested);
        tray.popUpMenuAt(QPoint(500, 400));
        skinkit::SkinCascadeMenu* menu = tray.skinnedMenu();
        // The follow item starts ticked on a new tray.
        QVERIFY(menu->findItem(kFollowItem)->checked);
        const QPoint follow = menu->findItem(kFollowItem)->rect.center();
        QTest::mouseMove(menu, follow);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, follow);
        QCOMPARE(asked.count(), 1);
        // The request carries the state being asked for, the opposite of the present tick: ticked
        // asks for false.
        QCOMPARE(asked.at(0).at(0).toBool(), false);
        QVERIFY(menu->findItem(kFollowItem)->checked); // until the program says
        // setFollowing is the program's answer; it changes the tick in the skinned menu and in the
        // context menu alike.
        tray.setFollowing(false);
        QVERIFY(!menu->findItem(kFollowItem)->checked);
        QAction* action = tray.contextMenu()->actions()[1];
        QVERIFY(!action->isChecked());
        // QAction flips its own check when a checkable action is triggered, yet the check still
        // reads false afterwards: only the request for true goes out, and the tick waits for
        // setFollowing.
        action->trigger();
        QCOMPARE(asked.at(1).at(0).toBool(), true);
        QVERIFY(!action->isChecked());
        tray.setFollowing(true);
        QVERIFY(action->isChecked());
        // A tick is painted only where the item is checked.
        const QImage on = menu->grab().toImage();
        tray.setFollowing(false);
        const QImage off = menu->grab().toImage();
        // A strip 10 pixels wide at the menu's left edge, covering only the follow item's row.
        const QRect margin(0, menu->findItem(kFollowItem)->rect.top(), 10, menu->findItem(kFollowItem)->rect.height());
        QVERIFY(on.copy(margin) != off.copy(margin));
        // Everything above the follow item is the same in both grabs, so the difference found is
        // confined to that item's row.
        QCOMPARE(on.copy(0, 0, 10, margin.top()), off.copy(0, 0, 10, margin.top()));
    }

    void tooltipNamesTheVirtualMouse() {
        TrayIcon tray(QIcon(), true);
        // With no virtual mouse and no status the tooltip is a single line.
        QCOMPARE(tray.toolTip(), QStringLiteral("TIRA Optical Gaming Mouse"));
        tray.setVirtualMouse(true);
        QVERIFY(tray.toolTip().startsWith(QStringLiteral("TIRA Optical Gaming Mouse\n")));
        QVERIFY(tray.toolTip().contains(QStringLiteral("Virtual TIRA")));
        // The status becomes the second line, between the first line and the virtual-mouse note.
        tray.setStatus(QStringLiteral("Profile3 - for Steam game 570"));
        QVERIFY(
            tray.toolTip().startsWith(QStringLiteral("TIRA Optical Gaming Mouse\nProfile3 - for Steam game 570\n")));
        // Clearing the status and the virtual flag brings back the single-line tooltip exactly.
        tray.setStatus({});
        tray.setVirtualMouse(false);
        QCOMPARE(tray.toolTip(), QStringLiteral("TIRA Optical Gaming Mouse"));
    }
};

QTEST_MAIN(TrayIconTest)
#include "TrayIconTest.moc"
