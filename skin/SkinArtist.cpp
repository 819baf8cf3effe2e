/*
 * Paints every picture the skin is made of with QPainter, each on a fresh transparent image:
 * whole-window sheets for each state, slider thumbs, scroll-bar parts, the colour panel, the mouse
 * preview, surface and analysis pictures, updater screens and the application icon. The Painter
 * wrapper holds the QPainter, the font family and an optional list that receives each piece of
 * text written and where it landed. windowSheet first paints the chrome (background, frame by
 * window kind, background labels, page art) with recording on, then turns recording off and hands
 * each control to paintControl, which builds a Face and dispatches on the control's kind. Text
 * shrinks to fit in three ways: fitted for one line, wordsSize for peer groups that share one
 * size, and sizeClearOfControls for background labels that must stay off the controls.
 */
#include "SkinArtist.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <optional>
#include <cmath>
#include <utility>
#include <vector>

#include "skinkit/ColorSwatch.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinResources.h"

namespace tira::skin {

using layout::Control;
using layout::ControlKind;
using layout::Rect;
using layout::WindowLayout;

// The default ink for words and for outlines of boxes and dots on the normal sheet.
const QColor SkinArtist::kText(190, 190, 190);
// The accent colour; the literal QColor(179, 211, 53, alpha) used across this code is this same
// colour with transparency.
const QColor SkinArtist::kHighlight(0xB3, 0xD3, 0x35);

namespace {

// Panel fills for the four looks lookFor hands out; pressed, hover and disabled each differ from
// the normal fill.
const QColor kPanel(30, 33, 38);
const QColor kPanelHover(38, 42, 48);
const QColor kPanelPressed(43, 51, 21);
const QColor kPanelDisabled(21, 23, 26);
// Face::outline compares a look's edge with this exact colour to tell the normal and disabled
// looks from the lit ones.
const QColor kEdge(58, 63, 71);
const QColor kEdgeDisabled(42, 45, 50);
const QColor kTextDisabled(90, 93, 98);
// The dark inside of grooves, fields, check boxes, radio dots, the scroll track and several small
// pictures.
const QColor kField(12, 13, 15);
// Top and bottom stops of fillBackground's vertical gradient.
const QColor kBackTop(24, 27, 31);
const QColor kBackBottom(10, 11, 13);

// Same corners, no half-pixel shift; callers that stroke outlines adjust the rect themselves.
QRectF toRectF(const Rect& rect) {
    return {static_cast<double>(rect.x), static_cast<double>(rect.y), static_cast<double>(rect.width),
            static_cast<double>(rect.height)};
}

// Premultiplied ARGB is QPainter's preferred raster format; starting transparent means anything
// left unpainted shows through where the skin is laid over other pictures.
QImage blank(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Builds the skin's font at an exact pixel size, floored at 6 so a request derived from a small
// control height can never reach zero or go negative.
QFont font(const QString& family, int pixels, bool bold = false) {
    QFont result(family);
    result.setPixelSize(std::max(pixels, 6));
    result.setBold(bold);
    result.setHintingPreference(QFont::PreferFullHinting);
    // The shown language's font for the letters the skin's font lacks.
    return skinkit::withLanguageFont(result);
}

// The largest size up to the wanted one at which the text fits the width.
QFont fitted(const QString& family, const QString& line, int pixels, int width, bool bold = false) {
    // Shrinks one pixel at a time while the line is wider than the room, stopping at 7 even if it
    // still overflows. For example, wanted 13 with a line too wide at 13 and 12 but fitting at 11
    // gives 11. A start of 7 or less never enters the loop.
    QFont result = font(family, pixels, bold);
    while (result.pixelSize() > 7 && QFontMetrics(result).horizontalAdvance(line) > width) {
        result.setPixelSize(result.pixelSize() - 1);
    }
    return result;
}

// Paints the whole window area, so every sheet starts opaque even though blank() made it
// transparent.
void fillBackground(QPainter& painter, int width, int height) {
    QLinearGradient gradient(0, 0, 0, height);
    gradient.setColorAt(0, kBackTop);
    gradient.setColorAt(1, kBackBottom);
    painter.fillRect(0, 0, width, height, gradient);
    // Fine diagonal grain, the brushed-metal feel of gaming gear.
    painter.setPen(QColor(255, 255, 255, 6));
    // Starting at x = -height lets the 45-degree strokes reach the left corner too. With height
    // 100 the first line runs from (-100, 100) to (0, 0), and each later one sits 6 px further
    // right.
    for (int x = -height; x < width; x += 6) {
        painter.drawLine(x, height, x + height, 0);
    }
}

// The three colours a control's faces use on one sheet: panel fill, edge, and ink for words and
// glyphs.
struct Look {
    QColor fill;
    QColor edge;
    QColor ink;
};

// Normal and any sheet not listed, such as Background, take the default look.
Look lookFor(Sheet sheet) {
    switch (sheet) {
    case Sheet::Hover: return {kPanelHover, SkinArtist::kHighlight, QColor(245, 245, 245)};
    case Sheet::Pressed: return {kPanelPressed, SkinArtist::kHighlight, SkinArtist::kHighlight};
    case Sheet::Disabled: return {kPanelDisabled, kEdgeDisabled, kTextDisabled};
    default: return {kPanel, kEdge, SkinArtist::kText};
    }
}

// Wraps a QPainter opened on one image, together with the font family and an optional recording of
// written text. The image must outlive the Painter, and painting ends when the Painter is
// destroyed.
class Painter {
public:
    // Antialiasing is turned on for both shapes and text, so every drawing made through this
    // painter is smoothed.
    Painter(QImage& image, QString family) : painter_(&image), family_(std::move(family)) {
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }

    QPainter& raw() { return painter_; }

    // Fills a rounded panel whose gradient runs from the fill lightened by 18% at the top to the
    // plain fill at the bottom. The rect is inset by half a pixel so the 1-px edge falls on whole
    // pixels. The brush is cleared afterwards so later outlines drawn with this QPainter stay
    // unfilled.
    void panel(const QRectF& rect, const Look& look, double radius = 3.0) {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, look.fill.lighter(118));
        gradient.setColorAt(1, look.fill);
        painter_.setPen(QPen(look.edge, 1.0));
        painter_.setBrush(gradient);
        painter_.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        painter_.setBrush(Qt::NoBrush);
    }

    void words(const QRectF& rect, const QString& line, const QColor& ink, int pixels, int flags = Qt::AlignCenter,
               bool bold = false) {
        // The room is narrowed by 2 px so fitted leaves a pixel of margin on each side; wordsSize
        // and listWords measure with the same minus 2.
        painter_.setFont(fitted(family_, line, pixels, static_cast<int>(rect.width()) - 2, bold));
        painter_.setPen(ink);
        // drawText fills this with the rectangle the text actually took, and that rectangle is
        // what gets recorded, not the room it was given.
        QRectF written;
        painter_.drawText(rect, flags | Qt::TextSingleLine, line, &written);
        // Empty text is never recorded; each entry is tagged with whether it was written while
        // recording control words.
        if (record_ != nullptr && !line.isEmpty()) record_->push_back({written, line, onControl_});
    }

    // Writes word-wrapped, centred text at a fixed size with no shrinking; it is recorded like
    // words().
    void paragraph(const QRectF& rect, const QString& lines, const QColor& ink, int pixels) {
        painter_.setFont(font(family_, pixels));
        painter_.setPen(ink);
        QRectF written;
        painter_.drawText(rect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, lines, &written);
        if (record_ != nullptr && !lines.isEmpty()) record_->push_back({written, lines, onControl_});
    }

    // Keeps every text written from now on and where it went (a test looks at them).
    void recordWords(std::vector<PaintedWords>* record, bool onControl = false) {
        // A null list turns recording off; the list is not owned and must outlive the calls that
        // write into it.
        record_ = record;
        onControl_ = onControl;
    }

    // Each arm reaches 22% of the shorter side from the centre: a 20 x 16 rect gives r = 3.52, so
    // the X is about 7 px across, drawn with round caps.
    void cross(const QRectF& rect, const QColor& ink) {
        const QPointF c = rect.center();
        const double r = std::min(rect.width(), rect.height()) * 0.22;
        painter_.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
        painter_.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
        painter_.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
    }

    // Fills a triangle size wide and 0.6 * size tall, centred on centre; with down the tip points
    // downward. Size 8 gives an 8 x 4.8 triangle.
    void arrow(const QPointF& centre, double size, bool down, const QColor& ink) {
        QPainterPath path;
        const double h = size * 0.6;
        if (down) {
            path.moveTo(centre + QPointF(-size / 2, -h / 2));
            path.lineTo(centre + QPointF(size / 2, -h / 2));
            path.lineTo(centre + QPointF(0, h / 2));
        } else {
            path.moveTo(centre + QPointF(-size / 2, h / 2));
            path.lineTo(centre + QPointF(size / 2, h / 2));
            path.lineTo(centre + QPointF(0, -h / 2));
        }
        path.closeSubpath();
        painter_.fillPath(path, ink);
    }

    // Draws a 3-px track centred in the rect's height and inset 2 px at each end, then a 1-px edge
    // half a pixel outside it. Slider thumbs are separate pictures (sliderThumb), not painted
    // here.
    void groove(const QRectF& rect) {
        const double y = rect.center().y();
        const QRectF line(rect.left() + 2, y - 1.5, rect.width() - 4, 3);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(kField);
        painter_.drawRoundedRect(line, 1.5, 1.5);
        painter_.setPen(QPen(kEdge, 1.0));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRoundedRect(line.adjusted(-0.5, -0.5, 0.5, 0.5), 2, 2);
    }

    // A dark input area with a 1-px edge, inset half a pixel so the edge stays crisp.
    void field(const QRectF& rect) {
        painter_.setPen(QPen(kEdge, 1.0));
        painter_.setBrush(kField);
        painter_.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        painter_.setBrush(Qt::NoBrush);
    }

    // Passed to wordsSize and sizeClearOfControls so they measure text with the same family the
    // painter uses.
    const QString& family() const { return family_; }

private:
    QPainter painter_;
    QString family_;
    // Null means no text is recorded.
    std::vector<PaintedWords>* record_ = nullptr;
    bool onControl_ = false;
};

// One control's faces on one sheet, with what every kind's painting needs.
struct Face {
    // Shared by every paint function, so the font, recording state and QPainter pens and brushes
    // carry over between controls.
    Painter& p;
    const Control& control;
    // Chooses between variants inside a paint function, for example the tick, the lit segments or
    // the X/Y caption.
    Sheet sheet;
    std::span<const Control> controls; // the window's, for the swatches' places
    QRectF r;                          // where the faces are cut
    QString caption;                   // what the faces write
    // The colours lookFor gives for this sheet.
    Look look;
    int textSize; // the words' pixel size for the control's height

    QPainter& raw() const { return p.raw(); }
    // Boxes and dots are outlined in the text colour until hover or press lights them.
    QColor outline() const { return look.edge == kEdge ? SkinArtist::kText : look.edge; }
};

// A panel with its caption centred at the size wordsSize chose from the control's height.
void paintButton(const Face& f) {
    f.p.panel(f.r, f.look);
    f.p.words(f.r, f.caption, f.look.ink, f.textSize);
}

// Same panel as a button, with a cross glyph in place of words.
void paintCloseButton(const Face& f) {
    f.p.panel(f.r, f.look);
    f.p.cross(f.r, f.look.ink);
}

// A tab has no panel. On hover and pressed it gets a glow that fades from transparent at the top
// to the accent at the bottom (alpha 30 on hover, 70 when pressed), plus a 3-px underline in the
// look's edge, which lookFor makes the accent on both sheets.
void paintTab(const Face& f) {
    if (f.sheet == Sheet::Pressed || f.sheet == Sheet::Hover) {
        QLinearGradient glow(f.r.topLeft(), f.r.bottomLeft());
        glow.setColorAt(0, QColor(179, 211, 53, 0));
        glow.setColorAt(1, QColor(179, 211, 53, f.sheet == Sheet::Pressed ? 70 : 30));
        f.raw().fillRect(f.r, glow);
        f.raw().fillRect(QRectF(f.r.left() + 6, f.r.bottom() - 3, f.r.width() - 12, 3), f.look.edge);
    }
    // Always 13 px bold and upper-cased, ignoring textSize; the room stops 3 px short of the
    // bottom so the text stays above the underline.
    f.p.words(f.r.adjusted(0, 0, 0, -3), f.caption.toUpper(), f.look.ink, 13, Qt::AlignCenter, true);
}

// A segment of the profile bar; the button writes the profile's name itself.
void paintTextButton(const Face& f) {
    // Inset by 1 px on each side so neighbouring segments show a gap between their panels.
    f.p.panel(f.r.adjusted(1, 0, -1, 0), f.look, 2.0);
    if (f.sheet == Sheet::Pressed) {
        f.raw().fillRect(QRectF(f.r.left() + 4, f.r.bottom() - 3, f.r.width() - 8, 2), SkinArtist::kHighlight);
    }
}

// The dot's diameter is min(11, height - 6): height 20 gives 11, height 14 gives 8. The caption
// starts d + 9 from the left, and listWords must compute the same room for wordsSize to size it
// right.
void paintRadioButton(const Face& f) {
    QPainter& raw = f.raw();
    const double d = std::min(11.0, f.r.height() - 6);
    const QRectF dot(f.r.left() + 3, f.r.center().y() - d / 2, d, d);
    raw.setPen(QPen(f.outline(), 1.2));
    raw.setBrush(kField);
    raw.drawEllipse(dot);
    // Only the pressed sheet shows the selection: a dot inset 2.5 px, filled with the accent.
    if (f.sheet == Sheet::Pressed) {
        raw.setPen(Qt::NoPen);
        raw.setBrush(SkinArtist::kHighlight);
        raw.drawEllipse(dot.adjusted(2.5, 2.5, -2.5, -2.5));
    }
    raw.setBrush(Qt::NoBrush);
    f.p.words(f.r.adjusted(d + 9, 0, 0, 0), f.caption, f.look.ink, f.textSize, Qt::AlignLeft | Qt::AlignVCenter);
}

// The preset colours belong to the swatches in table order.
QColor presetColor(const Control& control, std::span<const Control> controls) {
    // Counts only Swatch controls, so the nth swatch in table order takes the nth preset. With
    // [Button, Swatch a, Static, Swatch b], b gets kPresetColors[1]. A control missing from the
    // swatches gets grey.
    int index = 0;
    for (const Control& other : controls) {
        if (other.kind == ControlKind::Swatch) {
            if (other.id == control.id) {
                const auto& rgb = layout::kPresetColors[static_cast<std::size_t>(index)];
                return {rgb[0], rgb[1], rgb[2]};
            }
            ++index;
        }
    }
    return Qt::gray;
}

// The disabled sheet keeps the hue but cuts saturation to a quarter and value to a third; hover
// adds a 1-px near-white ring and pressed a 2-px accent ring around the colour.
void paintSwatch(const Face& f) {
    QPainter& raw = f.raw();
    QColor colour = presetColor(f.control, f.controls);
    if (f.sheet == Sheet::Disabled) {
        colour = QColor::fromHsv(colour.hue(), colour.saturation() / 4, colour.value() / 3);
    }
    raw.setPen(Qt::NoPen);
    raw.setBrush(colour);
    raw.drawRoundedRect(f.r.adjusted(3, 3, -3, -3), 2, 2);
    if (f.sheet == Sheet::Hover || f.sheet == Sheet::Pressed) {
        raw.setBrush(Qt::NoBrush);
        raw.setPen(QPen(f.sheet == Sheet::Hover ? QColor(240, 240, 240) : SkinArtist::kHighlight,
                        f.sheet == Sheet::Hover ? 1.0 : 2.0));
        raw.drawRoundedRect(f.r.adjusted(1, 1, -1, -1), 3, 3);
    }
    raw.setBrush(Qt::NoBrush);
}

// The box side is min(12, height - 4) and the caption starts d + 8 from the left; listWords uses
// the same sum for its room.
void paintCheckBox(const Face& f) {
    QPainter& raw = f.raw();
    const double d = std::min(12.0, f.r.height() - 4);
    const QRectF box(f.r.left() + 2, f.r.center().y() - d / 2, d, d);
    raw.setPen(QPen(f.outline(), 1.2));
    raw.setBrush(kField);
    raw.drawRoundedRect(box, 2, 2);
    raw.setBrush(Qt::NoBrush);
    // The tick is a path at fixed fractions of the box, so it scales with d; only the pressed
    // sheet shows it.
    if (f.sheet == Sheet::Pressed) {
        raw.setPen(QPen(SkinArtist::kHighlight, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(box.left() + d * 0.22, box.top() + d * 0.52);
        tick.lineTo(box.left() + d * 0.42, box.top() + d * 0.74);
        tick.lineTo(box.left() + d * 0.80, box.top() + d * 0.28);
        raw.drawPath(tick);
    }
    // When the label is on the background this control writes no caption, and listWords returns
    // nothing for it, so it never takes part in peer sizing.
    if (!f.control.labelOnBackground) {
        f.p.words(f.r.adjusted(d + 8, 0, 0, 0), f.caption, f.sheet == Sheet::Pressed ? SkinArtist::kText : f.look.ink,
                  f.textSize, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// The arrow sits 10 px in from the right edge, leaving the rest of the panel free.
void paintComboButton(const Face& f) {
    f.p.panel(f.r, f.look);
    f.p.arrow(QPointF(f.r.right() - 10, f.r.center().y()), 8.0, true, f.look.ink);
}

// A narrower corner radius than buttons, with the arrow centred instead of at the right.
void paintMenuButton(const Face& f) {
    f.p.panel(f.r, f.look, 2.0);
    f.p.arrow(f.r.center(), 7.0, true, f.look.ink);
}

// A three-stop spectrum runs left to right, outlined in the text colour unless hover or press
// lights the edge.
void paintColorButton(const Face& f) {
    QPainter& raw = f.raw();
    QLinearGradient spectrum(f.r.topLeft(), f.r.topRight());
    spectrum.setColorAt(0.0, QColor(255, 40, 40));
    spectrum.setColorAt(0.5, QColor(60, 255, 60));
    spectrum.setColorAt(1.0, QColor(60, 100, 255));
    raw.setPen(QPen(f.outline(), 1.0));
    raw.setBrush(spectrum);
    raw.drawRoundedRect(f.r.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    raw.setBrush(Qt::NoBrush);
}

// Only the groove is painted; its thumb is a separate picture from sliderThumb.
void paintSlider(const Face& f) { f.p.groove(f.r); }

// The groove with a scale under it, a long mark every fifth.
void paintSlider3D(const Face& f) {
    // Twenty-one marks span the width minus 12 from left + 6; i = 0, 5, 10, 15 and 20 are 4 px
    // tall and the rest 2 px. A width of 212 spaces them 10 px apart.
    f.p.groove(f.r);
    f.raw().setPen(QPen(kEdge, 1.0));
    for (int i = 0; i <= 20; ++i) {
        const double x = f.r.left() + 6 + (f.r.width() - 12) * i / 20.0;
        f.raw().drawLine(QPointF(x, f.r.bottom() - (i % 5 == 0 ? 4 : 2)), QPointF(x, f.r.bottom()));
    }
}

// The label writes its text on the background as it is.
void paintStatic(const Face&) {}

// One look serves value fields, pictures, edit boxes and list boxes alike.
void paintField(const Face& f) { f.p.field(f.r); }

// The step's number: "DPI n" under the normal sheet's caption, "X n" over "Y n" on the
// pressed sheet's.
void paintCaption(const Face& f) {
    // Splits the faces into top and bottom halves; the normal sheet writes only in the bottom
    // half. The prefix is joined to the caption with no space added, and listWords measures these
    // same joined lines.
    const QRectF top(f.r.left(), f.r.top(), f.r.width(), f.r.height() / 2);
    const QRectF bottom(f.r.left(), f.r.center().y(), f.r.width(), f.r.height() / 2);
    if (f.sheet == Sheet::Pressed) {
        f.p.words(top, QStringLiteral("X") + f.caption, SkinArtist::kHighlight, f.textSize, Qt::AlignCenter, true);
        f.p.words(bottom, QStringLiteral("Y") + f.caption, SkinArtist::kHighlight, f.textSize, Qt::AlignCenter, true);
    } else {
        f.p.words(bottom, QStringLiteral("DPI") + f.caption, SkinArtist::kText, f.textSize, Qt::AlignCenter, true);
    }
}

// Ten segments; the pressed sheet holds them lit.
void paintProgressBar(const Face& f) {
    // Ten segments share the height after eleven 2-px gaps: a height of 152 gives (152 - 22) / 10
    // = 13 px per segment, stacked top to bottom and inset 6 px at the sides.
    QPainter& raw = f.raw();
    const int segments = 10;
    const double gap = 2.0;
    const double h = (f.r.height() - gap * (segments + 1)) / segments;
    for (int i = 0; i < segments; ++i) {
        const QRectF segment(f.r.left() + 6, f.r.top() + gap + i * (h + gap), f.r.width() - 12, h);
        if (f.sheet == Sheet::Pressed) {
            QLinearGradient lit(segment.topLeft(), segment.topRight());
            lit.setColorAt(0, SkinArtist::kHighlight.darker(140));
            lit.setColorAt(0.5, SkinArtist::kHighlight);
            lit.setColorAt(1, SkinArtist::kHighlight.darker(140));
            raw.fillRect(segment, lit);
        } else {
            raw.fillRect(segment, kPanel);
            raw.setPen(QPen(kEdge, 1.0));
            raw.drawRect(segment.adjusted(0.5, 0.5, -0.5, -0.5));
        }
    }
}

// The preview's own picture is "Mouse.png"; the sheets show the page's display behind it.
void paintMousePicture(const Face&) {}

// How the kinds that label a list of choices write: the widest line a control of the
// kind writes on the sheet, the room it has for it, the size it wants and the weight.
struct ListWords {
    // The text measured, already joined to any prefix the painting adds.
    QString line;
    // Width left for the text after the glyph, matching the room the paint function gives words()
    // before its own minus 2.
    double room = 0;
    // The size the kind wants before shrinking.
    int pixels = 0;
    bool bold = false;
};

// Mirrors the caption geometry of the radio, check and caption painters so wordsSize can measure
// peers without painting them. Any other kind, and a check box whose label is on the background,
// returns nothing. The height terms use facesAt(), as the painters do.
std::optional<ListWords> listWords(const Control& control, Sheet sheet) {
    const QString caption = skinkit::translatedText(control.shownLabel());
    const Rect r = control.facesAt();
    switch (control.kind) {
    case ControlKind::RadioButton: return ListWords{caption, r.width - (std::min(11.0, r.height - 6.0) + 9), 12};
    case ControlKind::CheckBox:
        if (control.labelOnBackground) return std::nullopt;
        return ListWords{caption, r.width - (std::min(12.0, r.height - 4.0) + 8), 12};
    case ControlKind::Caption:
        return sheet == Sheet::Pressed ? ListWords{QStringLiteral("X") + caption, static_cast<double>(r.width), 12, true}
                                       : ListWords{QStringLiteral("DPI") + caption, static_cast<double>(r.width), 11, true};
    default: return std::nullopt;
    }
}

} // namespace

// Kinds without list words take their height minus 9, clamped to 9..14: height 20 gives 11, 30
// gives 14, and 15 gives 9. Note this uses rect, not facesAt().
int wordsSize(const QString& family, const Control& control, std::span<const Control> controls, Sheet sheet) {
    const std::optional<ListWords> own = listWords(control, sheet);
    if (!own) {
        return std::clamp(control.rect.height - 9, 9, 14);
    }
    // Peers, the same kind in one column or one row, write at one size: the largest at
    // which each of them fits, up to the size the kind wants.
    int pixels = own->pixels;
    // Scans every control in the window, so painting a whole sheet costs time quadratic in the
    // number of controls.
    for (const Control& other : controls) {
        const std::optional<ListWords> theirs = listWords(other, sheet);
        // A peer shares the kind and the left edge or the top edge; the control itself always
        // matches, so its own line always counts.
        const bool peer = other.kind == control.kind && (other.rect.x == control.rect.x || other.rect.y == control.rect.y);
        if (!peer || !theirs || other.hidden) continue;
        // Each peer is fitted from the wanted size into its own room minus the 2 px words()
        // reserves, and the smallest result wins. Hidden peers are left out.
        const QFont fits = fitted(family, theirs->line, own->pixels, static_cast<int>(theirs->room) - 2, theirs->bold);
        pixels = std::min(pixels, fits.pixelSize());
    }
    return pixels;
}

namespace {

// Builds one Face from the control and the sheet, then dispatches on kind; the switch names every
// kind it paints and has no default.
void paintControl(Painter& p, const Control& control, Sheet sheet, std::span<const Control> controls) {
    const Face face{p,
                    control,
                    sheet,
                    controls,
                    toRectF(control.facesAt()),
                    skinkit::translatedText(control.shownLabel()),
                    lookFor(sheet),
                    wordsSize(p.family(), control, controls, sheet)};
    switch (control.kind) {
    case ControlKind::Button: paintButton(face); break;
    case ControlKind::CloseButton: paintCloseButton(face); break;
    case ControlKind::Tab: paintTab(face); break;
    case ControlKind::TextButton: paintTextButton(face); break;
    case ControlKind::RadioButton: paintRadioButton(face); break;
    case ControlKind::Swatch: paintSwatch(face); break;
    case ControlKind::CheckBox: paintCheckBox(face); break;
    case ControlKind::ComboButton: paintComboButton(face); break;
    case ControlKind::MenuButton: paintMenuButton(face); break;
    case ControlKind::ColorButton: paintColorButton(face); break;
    case ControlKind::Slider: paintSlider(face); break;
    case ControlKind::Slider3D: paintSlider3D(face); break;
    case ControlKind::Static: paintStatic(face); break;
    case ControlKind::ValueField:
    case ControlKind::Picture:
    case ControlKind::Edit:
    case ControlKind::ListBox: paintField(face); break;
    case ControlKind::Caption: paintCaption(face); break;
    case ControlKind::ProgressBar: paintProgressBar(face); break;
    case ControlKind::MousePicture: paintMousePicture(face); break;
    }
}

// Words on the background that no control writes: section titles and hints.
struct Label {
    // Where the text's room starts; paintChrome makes the room 260 px wide, starting 2 px above y
    // and size + 6 px tall.
    int x;
    int y;
    const char* words;
    // The wanted pixel size; sizeClearOfControls may write it smaller.
    int size = 12;
    // Accent labels are written bold and in the accent colour.
    bool accent = false;
};

// The largest size up to `pixels` at which a label, written from the left of `room` and
// centred in its height, keeps off every control the window shows: a translation longer
// than the English, or a font with a taller line, is written smaller down to a floor.
int sizeClearOfControls(const QString& family, const WindowLayout& window, const QRectF& room, const QString& text,
                        int pixels, bool bold) {
    // Tries each size from pixels down to 9 and returns the first whose laid-out text touches no
    // shown control; if none is clear it returns 8. With pixels 11, overlapping at 11 but clear at
    // 10, the result is 10. A wanted size of 8 or less skips the loop and returns 8.
    constexpr int kFloor = 8;
    for (int size = pixels; size > kFloor; --size) {
        const QFontMetricsF metrics(font(family, size, bold));
        // As the painter lays it out: a fallback font's taller line counts.
        const QRectF written = metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        // Hidden controls and controls with empty rects are ignored; the test uses each control's
        // rect, not its faces.
        const bool clear = std::none_of(window.controls.begin(), window.controls.end(), [&](const layout::Control& c) {
            return !c.hidden && !c.rect.empty() &&
                   written.intersects(QRectF(c.rect.x, c.rect.y, c.rect.width, c.rect.height));
        });
        if (clear) return size;
    }
    return kFloor;
}

// Background labels per window name, in window pixels; an unknown name gets none.
// QT_TRANSLATE_NOOP only marks the text under the "SkinArt" context and yields the source text;
// paintChrome translates it at paint time.
std::vector<Label> labelsFor(std::string_view window) {
    if (window == "Main") {
        return {{520, 12, QT_TRANSLATE_NOOP("SkinArt", "GAMING MOUSE CONFIGURATION"), 11}};
    }
    if (window == "MouseSetting") {
        return {{20, 16, QT_TRANSLATE_NOOP("SkinArt", "BUTTON ASSIGNMENT"), 12, true},
                {47, 285, QT_TRANSLATE_NOOP("SkinArt", "POLLING RATE (Hz)"), 11, true},
                {545, 48, QT_TRANSLATE_NOOP("SkinArt", "DOUBLE CLICK SPEED"), 11, true},
                {545, 150, QT_TRANSLATE_NOOP("SkinArt", "SCROLL SPEED"), 11, true},
                {545, 250, QT_TRANSLATE_NOOP("SkinArt", "POINTER ACCELERATION"), 11, true},
                {545, 90, QT_TRANSLATE_NOOP("SkinArt", "fast"), 10},
                {715, 90, QT_TRANSLATE_NOOP("SkinArt", "slow"), 10}};
    }
    if (window == "Sensor") {
        return {{20, 12, QT_TRANSLATE_NOOP("SkinArt", "RESOLUTION (DPI)"), 12, true},
                {56, 75, QT_TRANSLATE_NOOP("SkinArt", "Separate X and Y"), 11},
                {62, 103, "X", 11},
                {62, 121, "Y", 11},
                {424, 190, QT_TRANSLATE_NOOP("SkinArt", "POINTER SPEED"), 11, true},
                {424, 258, QT_TRANSLATE_NOOP("SkinArt", "LIFT-OFF DISTANCE"), 11, true},
                {36, 187, QT_TRANSLATE_NOOP("SkinArt", "SURFACE QUALITY"), 11, true},
                {620, 40, QT_TRANSLATE_NOOP("SkinArt", "Angle snap"), 11},
                {640, 71, QT_TRANSLATE_NOOP("SkinArt", "Value"), 11}};
    }
    if (window == "ColorSetting") {
        return {{46, 44, QT_TRANSLATE_NOOP("SkinArt", "LIGHTING ZONES"), 11, true},
                {46, 234, QT_TRANSLATE_NOOP("SkinArt", "EFFECT"), 11, true},
                {544, 44, QT_TRANSLATE_NOOP("SkinArt", "COLOR"), 11, true},
                {550, 97, "", 10},
                {552, 248, "R", 11},
                {599, 248, "G", 11},
                {645, 248, "B", 11}};
    }
    if (window == "MacroSetting") {
        return {{42, 52, QT_TRANSLATE_NOOP("SkinArt", "MACROS"), 11, true},
                {282, 52, QT_TRANSLATE_NOOP("SkinArt", "EVENTS"), 11, true},
                {543, 52, QT_TRANSLATE_NOOP("SkinArt", "RECORDING"), 11, true},
                {543, 210, QT_TRANSLATE_NOOP("SkinArt", "Right-click an event to edit it."), 10}};
    }
    if (window == "Support") {
        return {{140, 100, QT_TRANSLATE_NOOP("SkinArt", "FREQUENTLY ASKED QUESTIONS"), 11, true},
                {140, 252, QT_TRANSLATE_NOOP("SkinArt", "ONLINE SUPPORT"), 11, true},
                {504, 100, QT_TRANSLATE_NOOP("SkinArt", "SOFTWARE UPDATES"), 11, true},
                {508, 252, QT_TRANSLATE_NOOP("SkinArt", "FIRMWARE DOWNLOADS"), 11, true},
                {520, 301, QT_TRANSLATE_NOOP("SkinArt", "Firmware version"), 10},
                {520, 314, QT_TRANSLATE_NOOP("SkinArt", "Software version"), 10}};
    }
    if (window == "ReName") {
        return {{20, 44, QT_TRANSLATE_NOOP("SkinArt", "Profile name"), 11}};
    }
    if (window == "Applications") {
        return {{290, 39, QT_TRANSLATE_NOOP("SkinArt", "RECENTLY IN FRONT"), 11, true}, {290, 171, QT_TRANSLATE_NOOP("SkinArt", "INSTALLED"), 11, true}};
    }
    return {};
}

// The longer words of the pop-ups, written under the title.
const char* messageFor(std::string_view window) {
    // Returns the source text for a pop-up's message, or empty when it has none. paintPopUpFrame
    // translates it, and skips the paragraph when the result is empty.
    if (window == "LeftClickWarn") return QT_TRANSLATE_NOOP("SkinArt", "At least one button must keep the Left Click function.");
    if (window == "DeleteMacro") return QT_TRANSLATE_NOOP("SkinArt", "Delete the selected macro? Buttons that use it go back to their default.");
    if (window == "SensorMEZA1")
        return QT_TRANSLATE_NOOP("SkinArt", "Place the mouse on your mouse pad and move it slowly in circles, then start the analysis.");
    // This pop-up's lines are written by paintPopUpFrame itself at fixed places.
    if (window == "SensorMEZA2") return "";
    if (window == "SensorMEZA3") return QT_TRANSLATE_NOOP("SkinArt", "Analysis complete. The result is shown on the Sensor Performance page.");
    if (window == "ResetWarn") return QT_TRANSLATE_NOOP("SkinArt", "All five profiles go back to their defaults and are written to the mouse.");
    if (window == "AssignKey") return QT_TRANSLATE_NOOP("SkinArt", "Press the key you want this button to send.");
    return "";
}

// The mouse seen from above, the program's mark: its outline, the seam between the
// buttons and the wheel. At scale 1 it is 66 x 104 pixels from its top-left corner; the
// banner and the icons both draw it.
void paintMouseMark(QPainter& raw, QPointF topLeft, double scale) {
    // A 66 x 104 rounded rect with radius 32 is nearly a capsule. The seam drops 44 units from the
    // top and the wheel is an 8 x 16 bar at (29, 14); every length, the pen width included, is
    // multiplied by scale. It leaves the brush cleared.
    const double x = topLeft.x();
    const double y = topLeft.y();
    QPainterPath outline;
    outline.addRoundedRect(QRectF(x, y, 66 * scale, 104 * scale), 32 * scale, 32 * scale);
    raw.setPen(QPen(QColor(179, 211, 53, 200), 2.0 * scale));
    raw.setBrush(QColor(20, 22, 26, 220));
    raw.drawPath(outline);
    raw.setBrush(Qt::NoBrush);
    raw.drawLine(QPointF(x + 33 * scale, y), QPointF(x + 33 * scale, y + 44 * scale));
    raw.fillRect(QRectF(x + 29 * scale, y + 14 * scale, 8 * scale, 16 * scale), SkinArtist::kHighlight);
}

// The banner with the product's name and the mouse's outline, the page frame and the
// bottom row's shade.
void paintMainFrame(Painter& p, const WindowLayout& window) {
    // Recording is still on here, so the banner's words are in the recorded list along with the
    // labels.
    QPainter& raw = p.raw();
    QLinearGradient band(0, 0, 0, 140);
    band.setColorAt(0, QColor(179, 211, 53, 40));
    band.setColorAt(1, QColor(179, 211, 53, 0));
    raw.fillRect(0, 0, window.width, 140, band);
    // The product name is written as is, untranslated; the tagline below goes through the
    // "SkinArt" translation context.
    p.words(QRectF(20, 0, 210, 30), QStringLiteral("TIRA"), SkinArtist::kHighlight, 24,
            Qt::AlignLeft | Qt::AlignVCenter, true);
    p.words(QRectF(20, 60, 500, 40), QCoreApplication::translate("SkinArt", "Precision. Speed. Control."), SkinArtist::kText, 22,
            Qt::AlignLeft | Qt::AlignVCenter);
    // Speed lines and the mouse's outline on the right of the banner.
    for (int i = 0; i < 9; ++i) {
        // Nine strokes, each 12 px further right and 10 px lower, with alpha 30 + 8i and pen
        // widths cycling 1, 2, 3. For i = 4 the stroke runs from (528, 120) to (688, 60), alpha
        // 62, width 2.
        QLinearGradient stroke(480, 0, 800, 0);
        stroke.setColorAt(0, QColor(179, 211, 53, 0));
        stroke.setColorAt(1, QColor(179, 211, 53, 30 + i * 8));
        raw.setPen(QPen(QBrush(stroke), 1.0 + (i % 3)));
        const double y = 40 + i * 10;
        raw.drawLine(QPointF(480 + i * 12, y + 40), QPointF(640 + i * 12, y - 20));
    }
    // At scale 1 the mark covers (690, 34) to (756, 138), to the right of the speed lines.
    paintMouseMark(raw, QPointF(690, 34), 1.0);
    raw.fillRect(QRectF(0, 185, window.width, 1), QColor(179, 211, 53, 90));
    // The page frame is drawn half a pixel outside kPageRect, so the outline lies just outside the
    // area pages fill.
    const QRectF pages = toRectF(layout::kPageRect);
    raw.setPen(QPen(kEdge, 1.0));
    raw.drawRect(pages.adjusted(-0.5, -0.5, 0.5, 0.5));
    // Shades everything from y 558 to the bottom.
    raw.fillRect(QRectF(0, 558, window.width, window.height - 558), QColor(0, 0, 0, 90));
}

// A faint 1-px border on the outermost pixels of a page window.
void paintPageFrame(Painter& p, const WindowLayout& window) {
    p.raw().setPen(QPen(QColor(255, 255, 255, 14), 1.0));
    p.raw().drawRect(QRectF(0.5, 0.5, window.width - 1, window.height - 1));
}

// Title bar, border and the pop-up's message.
void paintPopUpFrame(Painter& p, const WindowLayout& window) {
    // A 24-px dark title bar with a 1-px accent rule at y 24. The title is upper-cased and
    // confined to the width minus 60, which keeps the right end of the bar free.
    QPainter& raw = p.raw();
    raw.fillRect(QRectF(0, 0, window.width, 24), QColor(0, 0, 0, 110));
    raw.fillRect(QRectF(0, 24, window.width, 1), SkinArtist::kHighlight);
    p.words(QRectF(10, 0, window.width - 60, 24), skinkit::translatedText(window.title).toUpper(), SkinArtist::kHighlight,
            12, Qt::AlignLeft | Qt::AlignVCenter, true);
    raw.setPen(QPen(SkinArtist::kHighlight, 1.0));
    raw.drawRect(QRectF(0.5, 0.5, window.width - 1, window.height - 1));
    // The message paragraph gets a 60-px box from y 40, 24 px in from each side.
    const QString message = skinkit::translatedText(messageFor(window.name), "SkinArt");
    if (!message.isEmpty()) {
        p.paragraph(QRectF(24, 40, window.width - 48, 60), message, SkinArtist::kText, 13);
    }
    // This pop-up has no message but writes two fixed lines of its own.
    if (window.name == "SensorMEZA2") {
        p.words(QRectF(214, 129, 72, 20), QCoreApplication::translate("SkinArt", "Seconds"), SkinArtist::kText, 12,
                Qt::AlignRight | Qt::AlignVCenter);
        p.words(QRectF(16, 34, 300, 24), QCoreApplication::translate("SkinArt", "Analysing the surface..."),
                SkinArtist::kText, 13, Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (window.name == "AssignKey") {
        // The key display's dark field, a little larger than the display.
        for (const Control& control : window.controls) {
            // Every value field on this pop-up gets a dark field 4 px wider and 3 px taller on
            // each side, painted into the background.
            if (control.kind == ControlKind::ValueField) p.field(toRectF(control.rect).adjusted(-4, -3, 4, 3));
        }
    }
}

// What a page's background shows over its labels.
void paintPageArt(Painter& p, std::string_view window) {
    // Painted last in paintChrome, so it covers any label text it overlaps.
    QPainter& raw = p.raw();
    if (window == "ColorSetting") {
        // The preview sits in a display of its own.
        raw.setPen(QPen(kEdge, 1.0));
        raw.setBrush(Qt::black);
        // Half-pixel coordinates keep the 1-px edge crisp. The display spans 262.5 to 474.5 across
        // and 81.5 to 300.5 down, so mousePicture's area (266, 85, 205 x 212) sits inside it with
        // about 3.5 px to spare.
        raw.drawRoundedRect(QRectF(262.5, 81.5, 212, 219), 6, 6);
        raw.setBrush(Qt::NoBrush);
    } else if (window == "MouseSetting") {
        // The mouse the button markers point at.
        QPainterPath body;
        // The body is 128 x 230 from (318, 48); the seam at x 382 is its centre line, and the
        // accent bar from 376 to 388 marks the wheel.
        body.addRoundedRect(QRectF(318, 48, 128, 230), 60, 60);
        QLinearGradient shade(318, 0, 446, 0);
        shade.setColorAt(0, QColor(45, 49, 56));
        shade.setColorAt(0.5, QColor(70, 75, 84));
        shade.setColorAt(1, QColor(40, 44, 50));
        raw.setPen(QPen(kEdge, 1.5));
        raw.setBrush(shade);
        raw.drawPath(body);
        raw.setBrush(Qt::NoBrush);
        raw.drawLine(QPointF(382, 48), QPointF(382, 130));
        raw.fillRect(QRectF(376, 70, 12, 30), QColor(179, 211, 53, 120));
        raw.setPen(QPen(QColor(179, 211, 53, 80), 1.0, Qt::DashLine));
        // Seven dashed leader lines run from x 282 (left side) or 473 (right side) to points on
        // the body.
        for (const auto& [from, to] : std::array<std::pair<QPointF, QPointF>, 7>{{{{282, 86}, {340, 80}},
                                                                                  {{473, 86}, {424, 80}},
                                                                                  {{282, 113}, {382, 90}},
                                                                                  {{282, 144}, {322, 150}},
                                                                                  {{282, 167}, {322, 180}},
                                                                                  {{473, 113}, {440, 120}},
                                                                                  {{473, 135}, {442, 150}}}}) {
            raw.drawLine(from, to);
        }
    }
}

// Order matters: the background first, then the frame for the window's kind, then the labels, then
// the page art on top of them.
void paintChrome(Painter& p, const WindowLayout& window) {
    fillBackground(p.raw(), window.width, window.height);
    switch (window.frame) {
    case layout::WindowFrame::Main: paintMainFrame(p, window); break;
    case layout::WindowFrame::Page: paintPageFrame(p, window); break;
    case layout::WindowFrame::PopUp: paintPopUpFrame(p, window); break;
    }
    for (const Label& label : labelsFor(window.name)) {
        const QString text = skinkit::translatedText(label.words, "SkinArt");
        // The room runs 2 px above the label's y and is size + 6 tall, so the text's centre lies
        // about size / 2 + 1 below y.
        const QRectF room(label.x, label.y - 2, 260, label.size + 6);
        p.words(room, text, label.accent ? SkinArtist::kHighlight : SkinArtist::kText,
                sizeClearOfControls(p.family(), window, room, text, label.size, label.accent), Qt::AlignLeft | Qt::AlignVCenter,
                label.accent);
    }
    paintPageArt(p, window.name);
}

} // namespace

// Keeps only the font family; every picture is painted anew on each call.
SkinArtist::SkinArtist(QString family) : family_(std::move(family)) {}

// Each sheet is the full window: chrome first, then controls. Only the chrome's words go into
// words, which may be null. The Background sheet is the chrome alone.
QImage SkinArtist::windowSheet(const WindowLayout& window, Sheet sheet, std::vector<PaintedWords>* words) const {
    QImage image = blank(window.width, window.height);
    Painter p(image, family_);
    p.recordWords(words);
    paintChrome(p, window);
    p.recordWords(nullptr); // the controls' own words are theirs
    if (sheet == Sheet::Background) {
        return image;
    }
    for (const Control& control : window.controls) {
        // A control with empty faces has nothing to cut, so it is skipped on every sheet.
        if (control.facesAt().empty()) {
            continue;
        }
        // Where the normal sheet is also the window's background, a control hidden at
        // set-up must not show through it.
        if (sheet == Sheet::Normal && control.hidden && !window.separateBackground) {
            continue;
        }
        // Caption pictures exist for the two label layouts only: normal and pressed.
        if (control.kind == ControlKind::Caption && sheet != Sheet::Normal && sheet != Sheet::Pressed) {
            continue;
        }
        // All controls share one Painter, so pen and brush state left by one paint function
        // carries into the next unless the next sets its own.
        paintControl(p, control, sheet, window.controls);
    }
    return image;
}

// Enabled thumbs use the accent and disabled ones a grey. The gradient runs from 25% lighter at
// the top to 30% darker at the bottom, and a dark grip line runs down the centre from y 4 to 3 px
// above the bottom.
QImage SkinArtist::sliderThumb(bool enabled) const {
    QImage image = blank(layout::kSliderThumbWidth, layout::kSliderThumbHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, image.width() - 1.0, image.height() - 1.0);
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    const QColor base = enabled ? kHighlight : QColor(90, 93, 98);
    gradient.setColorAt(0, base.lighter(125));
    gradient.setColorAt(1, base.darker(130));
    painter.setPen(QPen(base.darker(180), 1.0));
    painter.setBrush(gradient);
    painter.drawRoundedRect(r, 3, 3);
    painter.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
    painter.drawLine(QPointF(r.center().x(), 4), QPointF(r.center().x(), r.bottom() - 3));
    return image;
}

// The colour is chosen by number clamped to 1..3, so 0 takes the first colour and 4 the third; the
// number itself is written as given, bold, 11 px.
QImage SkinArtist::slider3DThumb(int number) const {
    QImage image = blank(layout::kSlider3DThumbWidth, layout::kSlider3DThumbHeight);
    Painter p(image, family_);
    const std::array<QColor, 3> colours = {kHighlight, QColor(53, 200, 211), QColor(235, 150, 45)};
    const QColor base = colours[static_cast<std::size_t>(std::clamp(number, 1, 3) - 1)];
    const QRectF r(0.5, 0.5, image.width() - 1.0, image.height() - 1.0);
    p.raw().setPen(QPen(base.darker(180), 1.0));
    p.raw().setBrush(base);
    p.raw().drawRoundedRect(r, 3, 3);
    p.words(r, QString::number(number), QColor(10, 10, 10), 11, Qt::AlignCenter, true);
    return image;
}

// Every sheet starts from the dark track with a 1-px edge on its left column. The Normal sheet is
// only that track; Disabled and Background sheets fall through and get the normal-look parts.
QImage SkinArtist::scrollSheet(Sheet sheet) const {
    QImage image = blank(layout::kScrollSheetWidth, layout::kScrollSheetHeight);
    Painter p(image, family_);
    QPainter& raw = p.raw();
    raw.fillRect(image.rect(), kField);
    raw.setPen(QPen(kEdge, 1.0));
    raw.drawLine(QPointF(0.5, 0), QPointF(0.5, image.height()));
    if (sheet == Sheet::Normal) {
        return image; // the track
    }
    // Normal parts on the pressed sheet, pressed parts on the hover sheet.
    const Look look = lookFor(sheet == Sheet::Hover ? Sheet::Pressed : Sheet::Normal);
    const QRectF top = toRectF(layout::kScrollTopButton);
    const QRectF bottom = toRectF(layout::kScrollBottomButton);
    // The thumb is 3 px narrower on each side than its layout rect and gets the fill lightened by
    // 30%.
    const QRectF thumb = toRectF(layout::kScrollThumb).adjusted(3, 0, -3, 0);
    p.panel(top, look, 2);
    p.arrow(top.center(), 8, false, look.ink);
    p.panel(bottom, look, 2);
    p.arrow(bottom.center(), 8, true, look.ink);
    p.panel(thumb, {look.fill.lighter(130), look.edge, look.ink}, 4);
    raw.setPen(QPen(look.ink, 1.0));
    for (int i = -1; i <= 1; ++i) {
        const double y = thumb.center().y() + i * 4;
        raw.drawLine(QPointF(thumb.left() + 4, y), QPointF(thumb.right() - 4, y));
    }
    return image;
}

// A 102 x 82 picture. Each swatch colour packs red in the low byte, green in the next and blue in
// the third: 0x00FF8040 gives red 0x40, green 0x80, blue 0xFF. Rects run from left/top to
// right/bottom, not inclusive.
QImage SkinArtist::colorPanel() const {
    QImage image = blank(102, 82);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(20, 22, 25));
    for (const skinkit::ColorSwatch& swatch : skinkit::kColorSwatches) {
        const QColor colour(static_cast<int>(swatch.colour & 0xFF), static_cast<int>((swatch.colour >> 8) & 0xFF),
                            static_cast<int>((swatch.colour >> 16) & 0xFF));
        painter.fillRect(QRect(swatch.left, swatch.top, swatch.right - swatch.left, swatch.bottom - swatch.top),
                         colour);
    }
    return image;
}

// The picture is the preview window's full size, but it is drawn only in the display area; the
// zone rects are taken relative to that area, since the painter is translated first.
QImage SkinArtist::mousePicture() const {
    QImage image = blank(783, 349);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area(266, 85, 205, 212);
    painter.translate(area.topLeft());
    // Seen from above and turned, so the wheel light (first zone) and the logo light
    // (second zone) fall where the preview lights them.
    const Rect first = layout::kFirstZone;
    const Rect second = layout::kSecondZone;
    const QPointF wheel(first.x + first.width / 2.0, first.y + first.height / 2.0);
    const QPointF logo(second.x + second.width / 2.0, second.y + second.height / 2.0);
    const QPointF axis = logo - wheel;
    const double length = std::hypot(axis.x(), axis.y());
    // Turns the mouse so its local +y runs from the wheel zone's centre to the logo zone's centre.
    // A logo straight below the wheel gives 0 degrees; one directly to the right gives atan2(-dx,
    // 0) = -90, which turns local down to point right.
    const double degrees = std::atan2(-axis.x(), axis.y()) * 180.0 / 3.14159265358979;
    painter.save();
    painter.translate(wheel);
    painter.rotate(degrees);
    // In the mouse's own frame the wheel is at the origin and the logo straight below.
    QPainterPath body;
    // The body spans 2 * 58 across plus a small bulge, and runs from 40 above the wheel to length
    // + 58 below it, so both zone centres lie on it.
    const double w = 58;
    body.moveTo(0, -40);
    body.cubicTo(w, -40, w + 6, 20, w, length * 0.6);
    body.cubicTo(w - 4, length + 40, 20, length + 58, 0, length + 58);
    body.cubicTo(-20, length + 58, -w + 4, length + 40, -w, length * 0.6);
    body.cubicTo(-w - 6, 20, -w, -40, 0, -40);
    QRadialGradient shade(QPointF(-15, length * 0.4), length);
    shade.setColorAt(0, QColor(80, 86, 96));
    shade.setColorAt(1, QColor(26, 29, 34));
    painter.setPen(QPen(QColor(92, 98, 108), 1.5));
    painter.setBrush(shade);
    painter.drawPath(body);
    painter.setPen(QPen(QColor(16, 18, 20), 1.5));
    painter.drawLine(QPointF(0, -40), QPointF(0, 12));
    painter.drawLine(QPointF(-w + 6, 26), QPointF(w - 6, 26));
    // Restoring undoes only the wheel translation and rotation; the area translation set before
    // save() stays for the zone rects.
    painter.restore();
    // The zone windows: the preview's colours shine through here.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRect(first.x, first.y, first.width, first.height));
    painter.drawRect(QRect(second.x, second.y, second.width, second.height));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 60), 1.0));
    // Faint outlines drawn half a pixel outside each hole, 1 px wider on each side.
    painter.drawRect(QRectF(first.x - 0.5, first.y - 0.5, first.width + 1, first.height + 1));
    painter.drawRect(QRectF(second.x - 0.5, second.y - 0.5, second.width + 1, second.height + 1));
    return image;
}

// Level 0 writes "--" in the disabled ink; any other level writes "n / 10" in the hue level * 8,
// so level 10 has hue 80. The bar fills level tenths of its 80 px: level 5 fills 40 px.
QImage SkinArtist::surfacePicture(int level) const {
    QImage image = blank(96, 49);
    Painter p(image, family_);
    QPainter& raw = p.raw();
    raw.fillRect(image.rect(), kField);
    const QColor colour = QColor::fromHsv(level * 8, 200, 220);
    p.words(QRectF(0, 2, 96, 26), level == 0 ? QStringLiteral("--") : QStringLiteral("%1 / 10").arg(level),
            level == 0 ? kTextDisabled : colour, 16, Qt::AlignCenter, true);
    const QRectF bar(8, 32, 80, 8);
    raw.fillRect(bar, kPanel);
    raw.fillRect(QRectF(bar.left(), bar.top(), bar.width() * level / 10.0, bar.height()), colour);
    raw.setPen(QPen(kEdge, 1.0));
    raw.drawRect(bar.adjusted(-0.5, -0.5, 0.5, 0.5));
    return image;
}

// The mouse shape moves 50 px per frame from x 40: frame 0 sits at 40 and frame 2 at 140, and with
// its 34-px width frame 2 ends at 174. Under it, three ellipses fade with alpha 120, 80 and 40.
QImage SkinArtist::analysisFrame(int frame) const {
    QImage image = blank(196, 95);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(image.rect(), kField);
    painter.setPen(QPen(QColor(255, 255, 255, 18), 1.0));
    // Grain strokes only along the bottom band, from y 70 down to the bottom edge.
    for (int x = 0; x < 196; x += 8) {
        painter.drawLine(x, 70, x + 20, 95);
    }
    const double x = 40.0 + frame * 50.0;
    painter.setPen(QPen(kHighlight, 1.5));
    painter.setBrush(QColor(60, 66, 74));
    painter.drawRoundedRect(QRectF(x, 18, 34, 52), 16, 16);
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        painter.setPen(QPen(QColor(179, 211, 53, 160 - i * 40), 1.0));
        painter.drawEllipse(QPointF(x + 17, 78), 10.0 * i, 3.0 * i);
    }
    return image;
}

// Chrome and text first, recorded as background words; then buttons, close and progress in the
// sheet's look, recorded as control words. The message is placed in one of three ways, depending
// on which version fields the screen has.
QImage SkinArtist::updaterScreen(const layout::UpdaterScreenLayout& screen, Sheet sheet,
                                 std::vector<PaintedWords>* words) const {
    QImage image = blank(layout::kUpdaterWidth, layout::kUpdaterHeight);
    Painter p(image, family_);
    p.recordWords(words);
    QPainter& raw = p.raw();
    fillBackground(raw, image.width(), image.height());
    raw.setPen(QPen(kHighlight, 1.0));
    raw.drawRect(QRectF(0.5, 0.5, image.width() - 1, image.height() - 1));
    raw.fillRect(QRectF(0, 24, image.width(), 1), kHighlight);
    p.words(QRectF(10, 0, 200, 24), QStringLiteral("TIRA FIRMWARE UPDATER"), kHighlight, 12,
            Qt::AlignLeft | Qt::AlignVCenter, true);
    p.words(QRectF(20, 26, image.width() - 40, 18), skinkit::translatedText(screen.title).toUpper(),
            QColor(235, 235, 235), 14, Qt::AlignCenter, true);
    // The message keeps clear of the fields the window writes the versions (and the
    // problem screen's advice) into.
    const QString message = skinkit::translatedText(screen.message);
    std::vector<Rect> fields;
    for (const Rect& field : {screen.mouseVersion, screen.packageVersion}) {
        if (!field.empty()) fields.push_back(field);
    }
    constexpr double kMessageTop = 45;
    if (fields.empty()) {
        // With no version fields the message wraps from y 45 down to 2 px above the advice, or
        // into a box 36 px tall when there is no advice.
        const double bottom = screen.advice.empty() ? kMessageTop + 36 : screen.advice.y - 2.0;
        p.paragraph(QRectF(30, kMessageTop, image.width() - 60, bottom - kMessageTop), message, kText, 12);
    } else if (fields.size() == 1 && message.endsWith(QLatin1Char(':'))) {
        // "Your firmware is up to date:" leads into the version, on its line.
        const Rect& field = fields.front();
        // The message is right-aligned on the field's row and ends 4 px left of the field.
        p.words(QRectF(24, field.y - 3, field.x - 4 - 24, field.height + 6), message, kText, 12,
                Qt::AlignRight | Qt::AlignVCenter);
    } else {
        // The message sits on one line above the topmost field: a field at y 80 gives it a room
        // from y 45 to 78, 33 px tall.
        int top = fields.front().y;
        for (const Rect& field : fields) top = std::min(top, field.y);
        p.words(QRectF(24, kMessageTop, image.width() - 48, top - 2 - kMessageTop), message, kText, 12);
        const auto labelLeftOf = [&p](const Rect& field, const QString& label) {
            if (!field.empty()) {
                // The labels are right-aligned in 100 px ending 4 px left of the field; an empty
                // field gets no label.
                p.words(QRectF(field.x - 104, field.y - 3, 100, field.height + 6), label, kText, 11,
                        Qt::AlignRight | Qt::AlignVCenter);
            }
        };
        // With both fields the labels read Mouse and Package; with only the mouse version it reads
        // Firmware.
        if (!screen.packageVersion.empty()) {
            labelLeftOf(screen.mouseVersion, QCoreApplication::translate("SkinArt", "Mouse"));
            labelLeftOf(screen.packageVersion, QCoreApplication::translate("SkinArt", "Package"));
        } else {
            labelLeftOf(screen.mouseVersion, QCoreApplication::translate("SkinArt", "Firmware"));
        }
    }
    // Everything written from here on is marked as a control's words in the record.
    p.recordWords(words, true); // the buttons' own words
    // Faces of this sheet's state: normal on Normal, hover on Hover, pressed on Push.
    const Look look = lookFor(sheet);
    const auto button = [&](const Rect& rect, const QString& caption) {
        // Buttons with empty rects are left out of this screen.
        if (!rect.empty()) {
            p.panel(toRectF(rect), look);
            p.words(toRectF(rect), caption, look.ink, 13);
        }
    };
    // The configuration program's OK and Cancel, as its buttons write them.
    button(screen.ok, QCoreApplication::translate("Layout", "OK"));
    button(screen.cancel, QCoreApplication::translate("Layout", "Cancel"));
    if (!screen.close.empty()) {
        p.panel(toRectF(screen.close), look);
        p.cross(toRectF(screen.close), look.ink);
    }
    if (!screen.progress.empty()) {
        const QRectF bar = toRectF(screen.progress);
        // The bar is shown lit only on the Hover sheet; on every other sheet it shows the empty
        // field.
        if (sheet == Sheet::Hover) {
            QLinearGradient lit(bar.topLeft(), bar.topRight());
            lit.setColorAt(0, kHighlight.darker(150));
            lit.setColorAt(1, kHighlight);
            raw.fillRect(bar, lit);
        } else {
            raw.fillRect(bar, kField);
        }
        raw.setPen(QPen(kEdge, 1.0));
        raw.drawRect(bar.adjusted(-0.5, -0.5, 0.5, 0.5));
    }
    return image;
}

// The mark's 104 units take 80% of the tile's height. Size 64 gives scale about 0.492, a 32.5 x
// 51.2 mark at (15.75, 6.4), and corners of 11.52.
QImage SkinArtist::appIcon(int size) const {
    // The banner's mouse on a dark rounded tile, as big as the tile allows.
    QImage image = blank(size, size);
    QPainter raw(&image);
    raw.setRenderHint(QPainter::Antialiasing);
    const double corner = size * 0.18;
    raw.setPen(Qt::NoPen);
    raw.setBrush(QColor(24, 27, 31));
    raw.drawRoundedRect(QRectF(0, 0, size, size), corner, corner);
    const double scale = size * 0.8 / 104.0;
    paintMouseMark(raw, QPointF((size - 66 * scale) / 2, (size - 104 * scale) / 2), scale);
    return image;
}

} // namespace tira::skin
