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

    static const QColor kOutlineColor;

protected:
    // The shown language's font for the letters the face lacks.
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Moves the text sideways so that the caret stays inside the field.
    void followCaret();

    QImage background_;
    // How far the text is moved left, in pixels: a text longer than the field scrolls.
    int scroll_ = 0;
};

} // namespace tira::skinkit
