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

    // Decodes every picture not yet decoded, on every core at once.
    void LoadSkinImages();
    // Checks, without decoding them, that every picture of the table is there and can be
    // read. On the first missing one it shows "ui load failed!", ends the program through
    // the seams and returns false. A program that decodes its pictures on demand calls
    // this at start, so a missing picture still ends it before any window shows.
    bool VerifySkinFiles();
    // Drops the decoded pictures; what the windows were given stays theirs, and a later
    // request decodes its picture again. After the windows are built their sheets are
    // dead weight.
    void releasePictures();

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

    // The picture of a slot, decoded on the first request (null when it cannot be read).
    const QImage& slot(int index);
    bool failed() const { return failed_; }

private:
    void fail();

    QString folder_;
    UiSeams& seams_;
    QString slotPath(std::size_t index) const;

    std::array<QImage, layout::kSkinSlotCount> slots_;
    std::array<bool, layout::kSkinSlotCount> decoded_{};
    bool failed_ = false;
    QString fontFamily_;
};

// Registers a font file and makes the face name resolve to the family it declares.
// Returns the declared family, or an empty string when the file cannot be used.
QString registerFontFile(const QString& path, const QString& faceName);

// A font of the given pixel height and weight, as the kit's controls create them.
QFont skinFont(const QString& face, int pixelHeight);

} // namespace tira
