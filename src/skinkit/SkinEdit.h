#pragma once
// The skin's text field: paints its own field (a picture, or black with a grey
// outline) and white text, and tells its parent after every change.

#include <QImage>
#include <QLineEdit>

namespace tira::skinkit {

class SkinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SkinEdit(QWidget* parent = nullptr, int id = 0, const QString& caption = {});

    // The rename dialog and the macro page set it; kept for those windows, which are
    // built next on this kit.
    void setFontHeight(int pixelHeight);
    void setBackground(const QImage& background);

    // Accepts only the digits 0-9 (delay and colour fields).
    void setDigitsOnly(bool digitsOnly);

    // A field that holds a whole number in a range: Up and Down step it by one within
    // the range, and assistive technology reads it as a value with that range.
    void setNumberRange(int minimum, int maximum);
    bool holdsNumber() const { return numberMaximum_ >= numberMinimum_; }
    int numberMinimum() const { return numberMinimum_; }
    int numberMaximum() const { return numberMaximum_; }
    // The number the field shows, in its range (the minimum's nearest for no number).
    int number() const;
    // Shows the number, brought into the range, as if typed.
    void setNumber(int value);

    static const QColor kOutlineColor;
    // Behind the selected letters.
    static const QColor kSelectionColor;

protected:
    // The shown language's font for the letters the face lacks.
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Moves the text sideways so that the caret stays inside the field.
    void followCaret();

    QImage background_;
    // How far the text is moved left, in pixels: a text longer than the field scrolls.
    int scroll_ = 0;
    int numberMinimum_ = 0;
    int numberMaximum_ = -1; // below the minimum: no number range
};

} // namespace tira::skinkit
