#pragma once
// Texts the controls write themselves: what cannot fit its room is shortened at its end
// with "...", visibly, never cut off mid-letter, and the control keeps the full text as
// its tooltip and its accessible name.

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

class QPainter;
class QWidget;

namespace tira::skinkit {

// The text as it is when it fits `width` pixels, else its start followed by "...".
QString fittedText(const QFontMetrics& metrics, const QString& text, int width);
// Whether the text needs shortening to fit `width` pixels.
bool needsShortening(const QFontMetrics& metrics, const QString& text, int width);
// How far the ink of the text's first letter reaches left of where the line starts: a
// pixel for "T" or "j" in some faces, else 0. A line written at the left edge of its
// room starts that much further in, so the letter is not cut.
int leftOverhang(const QFontMetrics& metrics, const QString& text);

// One line of text written left-aligned and centred vertically in a room, as the kit's
// buttons, drop-downs, menus and lists write their texts.
struct TextLine {
    static constexpr int kFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    QString shown;          // the text, or its start and "..." where it does not fit
    QRect box;              // where it is drawn, with kFlags
    QRect ink;              // where its letters fall (empty without a text)
    bool shortened = false; // whether `shown` is shortened
    QFont font;             // the font it is drawn in, where it is not the painter's
    bool ownFont = false;
};
TextLine layOutLine(const QFontMetrics& metrics, const QString& text, const QRect& room);
// The smallest size a caption is written at before it is shortened instead.
inline constexpr int kSmallestTextPixels = 10;
// A caption in a room of fixed size (a translated one may be longer than the room was
// drawn for): at the font's size where it fits, else at the largest smaller size down
// to kSmallestTextPixels (never below three quarters of the font's size) where it fits,
// else shortened at that smallest size.
TextLine layOutCaption(const QFont& font, const QString& text, const QRect& room);
void drawLine(QPainter& painter, const TextLine& line);

// Tells the control's tooltip and accessible name what it shows: the full text is the
// tooltip while the control shows it shortened, and the accessible name while it is not
// empty (the dialog template's caption, given with setAccessibleControl, otherwise).
void setShownText(QWidget* control, const QString& text, bool shortened);

} // namespace tira::skinkit
