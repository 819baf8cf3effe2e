// The tray icon's menu and requests, on the offscreen platform.

#include <QSignalSpy>
#include <QtTest>

#include "app/TrayIcon.h"
#include "skinkit/SkinCascadeMenu.h"

using namespace tira;
using namespace tira::app;

class TrayIconTest : public QObject {
    Q_OBJECT
private slots:
    // The skinned menu opens with its bottom-right corner at the pointer, is made once,
    // and its items reach the program.
    void skinnedMenuAtThePointer() {
        TrayIcon tray(QIcon(), true);
        QSignalSpy show(&tray, &TrayIcon::showRequested);
        QSignalSpy exit(&tray, &TrayIcon::exitRequested);
        tray.popUpMenuAt(QPoint(500, 400));
        skinkit::SkinCascadeMenu* menu = tray.skinnedMenu();
        QVERIFY(menu != nullptr && menu->isVisible());
        QCOMPARE(menu->geometry().bottomRight() + QPoint(1, 1), QPoint(500, 400));
        QCOMPARE(menu->items().size(), 2u);
        QCOMPARE(menu->items()[0]->text, QStringLiteral("Config Mouse"));
        QCOMPARE(menu->items()[1]->id, kExitItem);
        const QPoint config = menu->items()[0]->rect.center();
        QTest::mouseMove(menu, config);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, config);
        QCOMPARE(show.count(), 1);
        tray.popUpMenuAt(QPoint(300, 200));
        QCOMPARE(tray.skinnedMenu(), menu);
        const QPoint exitPoint = menu->items()[1]->rect.center();
        QTest::mouseMove(menu, exitPoint);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, exitPoint);
        QCOMPARE(exit.count(), 1);
    }

    // Where a window cannot be put at the pointer, the tray's own menu has the same items.
    void contextMenuElsewhere() {
        TrayIcon tray(QIcon(), false);
        QCOMPARE(tray.tray().contextMenu(), tray.contextMenu());
        const QList<QAction*> actions = tray.contextMenu()->actions();
        QCOMPARE(actions.size(), 2);
        QSignalSpy exit(&tray, &TrayIcon::exitRequested);
        actions[1]->trigger();
        QCOMPARE(exit.count(), 1);
        QCOMPARE(actions[0]->text(), QStringLiteral("Config Mouse"));
    }

    void tooltipNamesTheVirtualMouse() {
        TrayIcon tray(QIcon(), true);
        QCOMPARE(tray.toolTip(), QStringLiteral("TIRA Optical Gaming Mouse"));
        tray.setVirtualMouse(true);
        QVERIFY(tray.toolTip().startsWith(QStringLiteral("TIRA Optical Gaming Mouse\n")));
        QVERIFY(tray.toolTip().contains(QStringLiteral("Virtual TIRA")));
    }
};

QTEST_MAIN(TrayIconTest)
#include "TrayIconTest.moc"
