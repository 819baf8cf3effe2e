// The programs' message boxes (QtAppSeams) on the offscreen platform: one at a time, in
// the order they were asked for, never one over another; a notice blocks nobody, a
// message returns once it has been read.

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>

#include "desktop/AppSeams.h"

using namespace tira;

namespace {

std::vector<QMessageBox*> visibleBoxes() {
    std::vector<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) boxes.push_back(box);
    }
    return boxes;
}

} // namespace

class MessageBoxOrderTest : public QObject {
    Q_OBJECT
private slots:
    // Apply's end: the desktop's refusal as a notice, then "TIRA mouse not found", then
    // another notice. A person reads and closes whatever is on the screen.
    void oneBoxAtATimeInOrder() {
        desktop::QtAppSeams seams;
        seams.notify(QStringLiteral("first"));
        seams.notify(QStringLiteral("second"));
        QCOMPARE(visibleBoxes().size(), 1u); // the second waits, and notify did not
        std::vector<QString> read;
        std::size_t mostAtOnce = 0;
        QTimer person;
        connect(&person, &QTimer::timeout, this, [&] {
            const std::vector<QMessageBox*> boxes = visibleBoxes();
            mostAtOnce = std::max(mostAtOnce, boxes.size());
            if (boxes.empty()) return;
            read.push_back(boxes.front()->text());
            QTest::mouseClick(boxes.front()->button(QMessageBox::Ok), Qt::LeftButton);
        });
        person.start(5);
        seams.showMessage(QStringLiteral("third")); // back once read
        QCOMPARE(read, (std::vector<QString>{QStringLiteral("first"), QStringLiteral("second"),
                                              QStringLiteral("third")}));
        seams.notify(QStringLiteral("fourth"));
        QTRY_COMPARE(read.size(), 4u);
        person.stop();
        QCOMPARE(mostAtOnce, 1u);
        QCOMPARE(read.back(), QStringLiteral("fourth"));
    }
};

QTEST_MAIN(MessageBoxOrderTest)
#include "MessageBoxOrderTest.moc"
