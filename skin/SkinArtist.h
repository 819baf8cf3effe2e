#pragma once
// Paints the skin pictures both programs load: every window's state sheets from the
// layout tables, the thumbs, scroll pieces, swatch panel, mouse picture, surface and
// analysis frames, and the updater's screens. One look throughout: dark panels, grey
// text, the highlight green.

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include <span>
#include <vector>

#include "layout/WindowLayouts.h"

namespace tira::skin {

enum class Sheet { Background, Normal, Hover, Pressed, Disabled };

// The pixel size of the words a control's faces write on a sheet. The kinds that label
// a list of choices (option dots, check boxes, the resolution steps' captions) write
// at one size among their peers, the same kind in one column or row of the window.
int wordsSize(const QString& family, const layout::Control& control, std::span<const layout::Control> controls,
              Sheet sheet);

// A text a sheet writes, where its letters went, and whether it is a control's own.
struct PaintedWords {
    QRectF box;
    QString text;
    bool onControl = false;
};

class SkinArtist {
public:
    // family: the skin font's family for every text the pictures carry.
    explicit SkinArtist(QString family);

    // `words`, when given, receives every text the sheet writes outside the controls
    // (titles, messages, section labels).
    QImage windowSheet(const layout::WindowLayout& window, Sheet sheet,
                       std::vector<PaintedWords>* words = nullptr) const;
    QImage sliderThumb(bool enabled) const;
    QImage slider3DThumb(int number) const;
    QImage scrollSheet(Sheet sheet) const;
    QImage colorPanel() const;
    // The lighting page's mouse: page-sized, opaque only where the mouse is, clear at
    // the zone windows.
    QImage mousePicture() const;
    // The programs' icon (window, tray, desktop menus): the banner's mouse on a tile.
    QImage appIcon(int size) const;
    QImage surfacePicture(int level) const;
    QImage analysisFrame(int frame) const;
    // `words`, when given, receives every text the picture writes: the title, message and
    // the versions' labels, and the buttons' captions (onControl).
    QImage updaterScreen(const layout::UpdaterScreenLayout& screen, Sheet sheet,
                         std::vector<PaintedWords>* words = nullptr) const;

    static const QColor kText;
    static const QColor kHighlight;

private:
    QString family_;
};

} // namespace tira::skin
