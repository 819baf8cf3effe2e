#pragma once
// The skinned push button: faces cut from the skin, an optional text of its own over
// them, a selected look for the owner's current choice, and a hover notification.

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

    // The text colour the button draws with now.
    QColor currentTextColor() const;
    // The ink box of its text as drawn now (empty without one).
    QRect textInkRect() const;

    static const QColor kTextColor;
    static const QColor kSelectedTextColor;
    // Where the text starts, from the left edge.
    static constexpr int kTextLeft = 5;

protected:
    void entered() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTextState();
    // The text's line: from kTextLeft, centred vertically.
    TextLine textLine() const;

    QString text_;
    QFont font_;
    bool selected_ = false;
};

} // namespace tira::skinkit
