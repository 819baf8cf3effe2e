#pragma once
// The skinned push button: faces cut from the skin, an optional text of its own over
// them, a selected look for the owner's current choice, and a hover notification.

#include <QAccessible>
#include <QColor>
#include <QFont>
#include <QString>

#include "skinkit/SkinFaceButton.h"
#include "skinkit/SkinText.h"

namespace tira::skinkit {

class SkinButton : public SkinFaceButton {
    Q_OBJECT
public:
    explicit SkinButton(QWidget* parent = nullptr, int id = 0, const QString& caption = {});

    // Normal, hover, pressed and disabled faces; any may be null.
    using SkinFaceButton::setFaces;

    void setText(const QString& text);
    const QString& text() const { return text_; }

    // The owner's current choice (the current page or profile): pressed face and the
    // selected text colour, whatever the pointer does.
    void setSelected(bool selected);
    bool selected() const { return selected_; }

    // Makes the button one choice of a group (role RadioButton or PageTab): assistive
    // technology reads it as checked while it is selected, and the arrows move among the
    // visible buttons of its parent that share the group.
    void setChoice(QAccessible::Role role, int group);
    int choiceGroup() const { return choiceGroup_; }

    // The text colour the button draws with now.
    QColor currentTextColor() const;
    // The ink box of its text as drawn now (empty without one).
    QRect textInkRect() const;

    static const QColor kTextColor;
    static const QColor kSelectedTextColor;
    // Where the text starts, from the left edge.
    static constexpr int kTextLeft = 5;

protected:
    // The shown language's font for the letters the face lacks.
    void changeEvent(QEvent* event) override;
    void entered() override;
    void paintEvent(QPaintEvent* event) override;
    // A button that stands for one choice of several (a radio button or a page tab):
    // the arrows go to the next or previous choice among its siblings and choose it.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTextState();
    // The text's line: from kTextLeft, centred vertically.
    TextLine textLine() const;

    QString text_;
    QFont font_;
    bool selected_ = false;
    int choiceGroup_ = -1;
};

} // namespace tira::skinkit
