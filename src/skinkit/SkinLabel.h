#pragma once
// A label painted in layers: fill colour, background picture, one picture of a list
// and one text of a list. UpdaterLabel is the updater's variant.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace tira::skinkit {

class SkinLabel : public QWidget {
    Q_OBJECT
public:
    explicit SkinLabel(QWidget* parent = nullptr, int id = 0, const QString& caption = {});

    // Does not repaint; the owner does when it is done.
    void setBackground(const QImage& background);
    void addPicture(const QImage& picture);
    // The skin face at this height.
    void setFontHeight(int pixelHeight);
    // Replaces entry 0 of the texts (or adds it), shows it and repaints.
    void setText(const QString& text);
    // The text at the text index, or empty.
    QString text() const;

    void setPictureIndex(int index);
    void setTextIndex(int index);
    void setTextColor(QRgb argb);
    void setFillColor(QRgb argb);
    void setCentred(bool centred);
    // Lets a text longer than the width run on over further lines (centred vertically
    // as a block); a label writes one line otherwise.
    void setWordWrap(bool wrap);
    // How a screen reader names the label while it shows a text: the form with the text
    // for %1 ("Installed firmware %1"); the text alone without one.
    void setSpokenForm(const QString& form);
    // The room the text takes as drawn now, in the label's coordinates (the ink box of its
    // letters; empty without a text). Tests hold it against the label's rectangle.
    QRect textInkRect() const;

    const QStringList& texts() const { return texts_; }
    // The font the text is drawn with (a window sizes a label to its text with it).
    virtual QFont drawingFont() const { return font_; }

protected:
    // The shown language's font for the letters the face lacks.
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The tooltip and accessible name for the text shown now.
    void showTextState();
    // Where the one line of text is written (its line box, not its ink).
    QRect lineBox(const QFontMetrics& metrics) const;
    // The width one line may take.
    int lineRoom(const QFontMetrics& metrics) const;

    std::vector<QImage> pictures_;
    QStringList texts_;
    QImage background_;
    int pictureIndex_ = 0;
    int textIndex_ = 0;
    QRgb textColor_ = 0xFFFFFFFF;
    QRgb fillColor_ = 0;
    QFont font_;
    bool centred_ = false;
    bool wordWrap_ = false;
    QString spokenForm_;
};

} // namespace tira::skinkit
