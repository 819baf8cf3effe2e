#pragma once
// The keyboard as a person uses it, for the widget tests: each key goes to whatever has
// the focus, and Tab is pressed until the focus reaches a control.

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace tira::test {

// A key as a person presses it: to whatever has the focus.
inline void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY2(target != nullptr, "nothing has the focus");
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Presses Tab until the widget has the focus; false when a round of the window goes by
// without it.
inline bool tabTo(const QWidget* widget) {
    for (int step = 0; step < 120 && QApplication::focusWidget() != widget; ++step) {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) return false;
        QTest::keyClick(target, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == widget;
}

} // namespace tira::test
