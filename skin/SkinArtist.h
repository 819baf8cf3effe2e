#pragma once
// Paints the skin pictures both programs load: every window's state sheets from the
// layout tables, the thumbs, scroll pieces, swatch panel, mouse picture, surface and
// analysis frames, and the updater's screens. One look throughout: dark panels, grey
// text, the highlight green.

#include <QColor>
#include <QImage>
#include <QString>

#include "layout/WindowLayouts.h"

namespace tira::skin {

enum class Sheet { Background, Normal, Hover, Pressed, Disabled };

class SkinArtist {
public:
    // family: the skin font's family for every text the pictures carry.
    explicit SkinArtist(QString family);

    QImage windowSheet(const layout::WindowLayout& window, Sheet sheet) const;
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
    QImage updaterScreen(const layout::UpdaterScreenLayout& screen, Sheet sheet) const;

    static const QColor kText;
    static const QColor kHighlight;

private:
    QString family_;
};

} // namespace tira::skin
