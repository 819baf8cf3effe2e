#pragma once
// The configuration program's skin: the 62 pictures decoded once, the pictures handed
// out by screen element and state, and the skin font. One object owns all of it and
// is handed to the windows that draw from it.

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>

#include "layout/SkinFiles.h"

namespace tira {

class UiSeams;

inline const QString kUiLoadFailed = QStringLiteral("ui load failed!");

class SkinResources {
public:
    // folder: the skin folder itself (see defaultFolder).
    SkinResources(QString folder, UiSeams& seams);

    // The named folder beside the running program.
    static QString defaultFolder(const QString& folderName);

    // Decodes a whole image file from memory, choosing the format by the data, not by
    // the file's name. A missing or unreadable file gives a null image.
    static QImage LoadImageFile(const QString& path);
    // The area of the image at the rectangle, in the image's own format; a null image
    // when the rectangle is empty or does not lie inside the picture.
    static QImage CutSkinImage(const QImage& image, const QRect& rect);

    // Loads every slot once; later calls do nothing.
    void LoadSkinImages();

    // The picture of a screen element in a state, the rectangle in its window's
    // coordinates. A request the skin cannot answer shows "ui load failed!", ends the
    // program through the seams, and gives a null image.
    QImage SkinElement(int element, int state, const QRect& rect);

    // A picture of the skin folder outside the slot table (surface frames and the
    // like); null when it cannot be read.
    QImage loadFile(const QString& fileName) const;

    // Registers the skin font file for this process and maps the face name the
    // controls ask for to the family the file declares. Returns that family, or an
    // empty string when the file is missing (the desktop substitutes a font then).
    QString RegisterSkinFont();

    const QImage& slot(int index) const { return slots_.at(static_cast<std::size_t>(index)); }
    bool failed() const { return failed_; }

private:
    void fail();

    QString folder_;
    UiSeams& seams_;
    std::array<QImage, layout::kSkinSlotCount> slots_;
    bool loaded_ = false;
    bool failed_ = false;
    QString fontFamily_;
};

// Registers a font file and makes the face name resolve to the family it declares.
// Returns the declared family, or an empty string when the file cannot be used.
QString registerFontFile(const QString& path, const QString& faceName);

// A font of the given pixel height and weight, as the kit's controls create them.
QFont skinFont(const QString& face, int pixelHeight);

} // namespace tira
