#pragma once
// The sensor page's defined-mode number: a skin text field that takes only digits and
// a minus sign, three characters at most. The page's 70 ms check brings what is typed
// into -30 ... 30.

#include "skinkit/SkinEdit.h"

namespace tira::pages {

class NumberEdit : public skinkit::SkinEdit {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 3;

    explicit NumberEdit(QWidget* parent = nullptr, int id = 0, const QString& caption = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The text read as a whole number the way the page reads it: an optional minus, then
// the digits up to the first other character; 0 when there are none.
int readWholeNumber(const QString& text);

} // namespace tira::pages
