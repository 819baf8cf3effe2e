#pragma once
// The configuration program's skin: its pictures (layout::kSkinFiles) decoded once,
// the pictures handed out by screen element and state, and the skin font. One object
// owns all of it and is handed to the windows that draw from it.

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "layout/SkinFiles.h"
#include "skinkit/BmpImage.h"

namespace tira::skinkit {

class UiSeams;

inline const QString kUiLoadFailed = QStringLiteral(QT_TRANSLATE_NOOP("SkinKit", "ui load failed!"));

class SkinResources {
public:
    // folder: the skin folder itself (see defaultFolder).
    SkinResources(QString folder, UiSeams& seams);
    ~SkinResources();
    SkinResources(const SkinResources&) = delete;
    SkinResources& operator=(const SkinResources&) = delete;

    // The named folder beside the running program (build tree), else in the installed
    // data directory (share/tira/ beside the program's bin/).
    static QString defaultFolder(const QString& folderName);

    // Decodes a whole image file from memory, choosing the format by the data, not by
    // the file's name. A missing or unreadable file gives a null image.
    static QImage loadImageFile(const QString& path);
    // The area of the image at the rectangle, in the image's own format; a null image
    // when the rectangle is empty or does not lie inside the picture.
    static QImage cutSkinImage(const QImage& image, const QRect& rect);

    // Decodes every picture not yet decoded, on every core at once.
    void loadSkinImages();
    // Starts decoding these pictures, in this order, on a thread of its own, while the
    // caller goes on building its windows; a request for one of them waits until it is
    // there. Pictures already decoded or already on their way are skipped.
    void decodeAhead(const std::vector<int>& slotIndexes);
    // Checks, without decoding them, that every picture of the table is there and can be
    // read. On the first missing one it shows "ui load failed!", ends the program through
    // the seams and returns false. A program that decodes its pictures on demand calls
    // this at start, so a missing picture still ends it before any window shows.
    bool verifySkinFiles();
    // Drops the decoded pictures; what the windows were given stays theirs, and a later
    // request decodes its picture again. After the windows are built their sheets are
    // dead weight.
    void releasePictures();

    // The picture of a screen element in a state, the rectangle in its window's
    // coordinates. A request the skin cannot answer shows "ui load failed!", ends the
    // program through the seams, and gives a null image.
    QImage skinElement(int element, int state, const QRect& rect);

    // The whole normal picture of a screen element (a window's background), decoded for
    // the caller alone unless it is decoded already: the skin keeps no copy. Fails as
    // skinElement does.
    QImage wholePicture(int element);

    // A picture of the skin folder outside the slot table (surface frames and the
    // like); null when it cannot be read.
    QImage loadFile(const QString& fileName) const;

    // Registers the skin font file for this process and maps the face name the
    // controls ask for to the family the file declares. Returns that family, or an
    // empty string when the file is missing (the desktop substitutes a font then).
    QString registerSkinFont();

    // The picture of a slot, decoded on the first request (null when it cannot be read).
    const QImage& slot(int index);
    bool failed() const { return failed_; }

private:
    void fail();
    // Waits until the picture of the slot is not on its way any more.
    void awaitAhead(std::size_t index);
    // Waits until every picture on its way is there.
    void finishAhead();

    QString folder_;
    UiSeams& seams_;
    QString slotPath(std::size_t index) const;
    // The area of a slot's picture read from the rows of its file that hold it, where
    // the file is a plain BMP; else a null image. The file stays open until the slot is
    // decoded or the pictures are released.
    QImage cutFromFile(std::size_t index, const QRect& rect);

    std::array<QImage, layout::kSkinSlotCount> slots_;
    std::array<bool, layout::kSkinSlotCount> decoded_{};
    struct SheetFile {
        QFile file;
        std::optional<Bmp24Layout> layout;
    };
    std::array<std::unique_ptr<SheetFile>, layout::kSkinSlotCount> sheetFiles_;
    QByteArray band_; // the rows of the last cut, reused

    // What decodeAhead's thread still has to deliver, and the decoded flags and pictures
    // it writes, are guarded by aheadMutex_ while that thread runs.
    std::thread aheadThread_;
    std::mutex aheadMutex_;
    std::condition_variable aheadDelivered_;
    std::array<bool, layout::kSkinSlotCount> ahead_{};
    bool failed_ = false;
    QString fontFamily_;
    // The language whose pictures are decoded (see setSkinLanguage).
    QString language_;
    // Drops the pictures of another language than the shown one.
    void followLanguage();
};

// Registers a font file and makes the face name resolve to the family it declares.
// Returns the declared family, or an empty string when the file cannot be used.
QString registerFontFile(const QString& path, const QString& faceName);

// A font of the given pixel height and weight, as the kit's controls create them: the
// face, then the shown language's font for the letters the face lacks.
QFont skinFont(const QString& face, int pixelHeight);
// The language the skin shows: its code names the subfolder of the skin folder that holds
// the pictures with the language's words ("de" gives "de/Main_Normal.png" in place of
// "Main_Normal.bmp"); empty for the pictures' own words (English). `fontFamily` writes
// the language where the skin's faces have no letters for it (empty: they have them).
// The skins and the controls take both up on their next LanguageChange.
void setSkinLanguage(const QString& code, const QString& fontFamily);
const QString& skinLanguage();
// The picture a skin file has for the shown language: `folder`/CODE/STEM.png where
// there is one, else `folder`/`fileName`.
QString languagePicturePath(const QString& folder, const QString& fileName);
// The font with the shown language's family behind its own face.
QFont withLanguageFont(QFont font);
// The font with every language's family behind its own face (a list of the languages,
// each by its own name).
QFont withEveryLanguageFont(QFont font);

} // namespace tira::skinkit
