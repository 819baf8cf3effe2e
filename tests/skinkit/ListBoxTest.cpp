// The skinned list box: typed names and their ids, deleting, the editor and scrolling.

#include <QtTest>

#include "SkinTestSupport.h"
#include "skinkit/SkinEdit.h"
#include "skinkit/SkinListBox.h"
#include "skinkit/SkinScrollBar.h"

using namespace tira;
using namespace tira::test;

namespace {

struct Fixture {
    NotificationRecorder page;
    skinkit::SkinListBox* list;

    Fixture() {
        list = new skinkit::SkinListBox(&page, 1069, "Macro");
        list->setGeometry(42, 75, 200, 199); // eleven visible rows
        list->setScrollPictures(solidPicture(QSize(23, 199), Qt::darkGray), solidPicture(QSize(23, 56), Qt::gray),
                                solidPicture(QSize(23, 56), Qt::white), solidPicture(QSize(23, 16), Qt::red),
                                solidPicture(QSize(23, 16), Qt::green), solidPicture(QSize(23, 16), Qt::blue),
                                solidPicture(QSize(23, 16), Qt::cyan));
        page.show();
        page.received.clear();
    }

    void type(const QString& name) {
        list->newItem();
        list->editor()->setText(name);
        QVERIFY(list->commitEditor());
    }

    std::vector<QString> texts() const {
        std::vector<QString> out;
        for (const auto& item : list->items()) {
            out.push_back(item->text);
        }
        return out;
    }

    // Only the list's own codes: the editor's change reports are not the point here.
    std::vector<Notification> listReports() const {
        std::vector<Notification> out;
        for (const auto& note : page.received) {
            if (note.first == 103 || note.first == 104) {
                out.push_back(note);
            }
        }
        return out;
    }
};

} // namespace

class ListBoxTest : public QObject {
    Q_OBJECT
private slots:
    void typedItemIds() {
        Fixture f;
        f.type("First");
        QCOMPARE(f.list->items().back()->id, 16);
        QCOMPARE(f.listReports(), (std::vector<Notification>{{103, 16}}));

        Fixture g;
        g.list->addItem("Owned", 40);
        g.list->addItem("Low", 16);
        g.type("Next");
        QCOMPARE(g.list->items().back()->id, 41);
        QCOMPARE(g.list->selectedItem()->id, 41);
        // A deleted id comes back only when it was the largest.
        g.list->deleteSelectedItem();
        g.type("Again");
        QCOMPARE(g.list->items().back()->id, 41);
    }

    void uniqueNames_data() {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("added");
        QTest::newRow("new name") << QStringList{"Macro"} << "Other"
                                  << "Other";
        QTest::newRow("second Macro") << QStringList{"Macro"} << "Macro"
                                      << "Macro(1)";
        QTest::newRow("third Macro") << QStringList{"Macro", "Macro(1)"} << "Macro"
                                     << "Macro(2)";
        QTest::newRow("A(7) exists") << QStringList{"A(7)"} << "A(7)"
                                     << "A(8)";
        QTest::newRow("letter case counts") << QStringList{"macro"} << "Macro"
                                            << "Macro";
        QTest::newRow("no number in the brackets") << QStringList{"x(y)"} << "x(y)"
                                                   << "x(1)";
    }

    void uniqueNames() {
        QFETCH(QStringList, existing);
        QFETCH(QString, typed);
        QFETCH(QString, added);
        Fixture f;
        for (const QString& name : existing) {
            f.type(name);
        }
        f.type(typed);
        QCOMPARE(f.list->items().back()->text, added);
    }

    void emptyEditorAddsNothing() {
        Fixture f;
        QVERIFY(!f.list->commitEditor());
        f.list->newItem();
        QVERIFY(f.list->editor()->isVisible());
        QCOMPARE(f.list->editor()->geometry(), QRect(3, 0, 200 - 2 - 3, 18));
        f.list->newItem(); // a second "New" commits
        QVERIFY(f.list->editor()->isHidden());
        QVERIFY(f.list->items().empty());
        QVERIFY(f.listReports().empty());
    }

    void deleting() {
        Fixture f;
        for (const char* name : {"a", "b", "c"}) {
            f.type(name);
        }
        f.page.received.clear();
        f.list->deleteSelectedItem(); // c, the last: b above it is selected
        QCOMPARE(f.listReports(), (std::vector<Notification>{{104, 18}, {103, 17}}));

        clickAt(f.list, f.list->items()[0]->row.center());
        f.page.received.clear();
        f.list->deleteSelectedItem(); // a: b moves into its place
        QCOMPARE(f.listReports(), (std::vector<Notification>{{104, 16}, {103, 17}}));
        QCOMPARE(f.list->items()[0]->row.top(), 5);

        f.page.received.clear();
        f.list->deleteSelectedItem();
        QCOMPARE(f.listReports(), (std::vector<Notification>{{104, 17}, {103, 0}}));
        f.page.received.clear();
        f.list->deleteSelectedItem();
        QVERIFY(f.listReports().empty());
    }

    void clicksSelect() {
        Fixture f;
        f.list->addItem("one", 16);
        f.list->addItem("two", 17);
        f.page.received.clear();
        const QPoint first = f.list->items()[0]->row.center();
        moveTo(f.list, first);
        pressAt(f.list, first);
        QCOMPARE(f.list->selectedItem()->id, 16);
        QVERIFY(f.listReports().empty());
        releaseAt(f.list, first);
        QCOMPARE(f.listReports(), (std::vector<Notification>{{103, 16}}));
        // A point on no row changes nothing.
        clickAt(f.list, {100, 150});
        QCOMPARE(f.list->selectedItem()->id, 16);
    }

    // The click that commits the editor selects nothing, also on its release.
    void clickThatCommitsSelectsNothing() {
        Fixture f;
        f.list->addItem("one", 16);
        f.list->addItem("two", 17);
        f.list->newItem();
        f.list->editor()->setText("three");
        f.page.received.clear();
        const QPoint first = f.list->items()[0]->row.center();
        clickAt(f.list, first);
        QCOMPARE(f.list->items().size(), std::size_t{3});
        QCOMPARE(f.list->selectedItem()->text, QString("three"));
        QCOMPARE(f.listReports(), (std::vector<Notification>{{103, 18}}));
    }

    // Eleven rows starting 5 pixels down overflow the 199-pixel list: the scroll bar
    // shows with the range up to the count and the position count - 1, which scrolls
    // only from the visible count on. Positions below it or at the maximum move
    // nothing.
    void overflowAndScrolling() {
        Fixture f;
        skinkit::SkinScrollBar* scroll = f.list->scrollBar();
        QVERIFY(scroll->isHidden());
        QCOMPARE(scroll->geometry(), QRect(200 - 23, 0, 23, 199));
        QCOMPARE(scroll->minimum(), 11);
        for (int i = 0; i < 10; ++i) {
            f.list->addItem(QString("m%1").arg(i), 16 + i);
        }
        QVERIFY(scroll->isHidden());
        f.list->addItem("m10", 26);
        QVERIFY(scroll->isVisible());
        QCOMPARE(scroll->position(), 11); // 10 is below the range
        QCOMPARE(f.list->items().front()->row.top(), 5);
        f.list->addItem("m11", 27);
        QCOMPARE(scroll->maximum(), 12);
        QCOMPARE(scroll->position(), 11);
        // p = v: the last row's bottom 8 pixels below the list's.
        QCOMPARE(f.list->items().back()->row.bottom() + 1, 199 + 8);

        const int top = f.list->items().front()->row.top();
        scroll->setPosition(10); // clamped to 11 = v: scrolls again, with the 8
        QCOMPARE(f.list->items().front()->row.top(), top);
        scroll->setPosition(12);
        QCOMPARE(f.list->items().front()->row.top(), top);

        // The new-row editor sits on the last line, clear of the scroll bar.
        f.list->newItem();
        QCOMPARE(f.list->editor()->geometry().right() + 1, 200 - 2 - 23);
        QCOMPARE(f.list->editor()->geometry().top(), 199 - 20);
    }

    void drawsRowsOverTheBackground() {
        Fixture f;
        const QImage background = solidPicture(QSize(200, 199), Qt::black);
        f.list->setBackground(background);
        f.list->addItem("one", 16);
        QVERIFY(samePixels(painted(f.list).copy(0, 30, 150, 100), background.copy(0, 30, 150, 100)));
        f.list->addItem("two", 17);
        const QImage image = painted(f.list);
        // The selected row is written in the highlight green, the other in grey.
        const auto greenest = [&image](const QRect& row) {
            int best = 0;
            for (int x = row.left(); x <= row.right(); ++x) {
                for (int y = row.top(); y <= row.bottom(); ++y) {
                    const QRgb pixel = image.pixel(x, y);
                    best = std::max(best, qGreen(pixel) - qBlue(pixel));
                }
            }
            return best;
        };
        QVERIFY(greenest(f.list->items()[1]->row) > 60);
        QVERIFY(greenest(f.list->items()[0]->row) < 10);
    }
};

QTEST_MAIN(ListBoxTest)
#include "ListBoxTest.moc"
