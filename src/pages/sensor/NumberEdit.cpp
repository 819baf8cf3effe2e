#include "pages/sensor/NumberEdit.h"

#include <QKeyEvent>

#include "layout/SkinFiles.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinResources.h"

namespace tira::pages {

namespace {

// Keys that move the caret or delete bring no character of their own.
bool isEditingKey(int key) {
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return true;
    default: return false;
    }
}

} // namespace

NumberEdit::NumberEdit(QWidget* parent, int id, const QString& caption) : skinkit::SkinEdit(parent, id, caption) {
    setFont(skinkit::skinFont(skinkit::toQString(layout::kSkinFontFace), 13));
}

void NumberEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.isEmpty() || isEditingKey(event->key())) {
        skinkit::SkinEdit::keyPressEvent(event);
        return;
    }
    if (typed.size() != 1 || !(typed[0].isDigit() || typed[0] == QLatin1Char('-'))) {
        event->accept(); // dropped
        return;
    }
    const QString before = text();
    const int cursor = cursorPosition();
    const int selStart = selectionStart();
    const auto selectionLength = static_cast<int>(selectedText().size());
    skinkit::SkinEdit::keyPressEvent(event);
    if (text().size() <= kMaxLength) return;
    // One character too many: the field goes back to what it showed, selection and all.
    setText(before);
    if (selStart >= 0 && selectionLength > 0) {
        setSelection(selStart, selectionLength);
    } else {
        setCursorPosition(cursor);
    }
}

int readWholeNumber(const QString& text) {
    int at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+'))) {
        negative = text[at] == QLatin1Char('-');
        ++at;
    }
    long value = 0;
    for (; at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'); ++at) {
        value = value * 10 + (text[at].unicode() - u'0');
        if (value > 1'000'000) break; // the field holds three characters; this only bounds the loop
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace tira::pages
