// Skin pictures by content, the element table, the failure path and the skin font.

#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include "SkinTestSupport.h"
#include "skinkit/BmpImage.h"
#include "skinkit/SkinResources.h"

using namespace tira;
using namespace tira::test;

namespace {

constexpr QSize kSheetSize(120, 90);

QString fileName(int slot) {
    const auto name = layout::kSkinFiles[static_cast<std::size_t>(slot)];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Every file of the table, slot n tagged n, all saved as PNG data whatever the
// file's name says.
void writeSkin(const QString& folder) {
    for (int slot = 0; slot < layout::kSkinSlotCount; ++slot) {
        QVERIFY(taggedPicture(kSheetSize, slot).save(folder + "/" + fileName(slot), "PNG"));
    }
}

// A BMP with the plain 40-byte header whose every field can be chosen, the pixels of
// `picture` written in the file's own row order.
struct BmpFile {
    QImage picture;
    bool topDown = false;
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0;
    std::uint32_t headerSize = 40;
    std::uint32_t gap = 0; // bytes between the headers and the pixels
    std::int32_t dotsPerMeter = 0;

    QByteArray bytes() const {
        QByteArray out;
        const auto put = [&out](std::uint32_t value, int size) {
            for (int i = 0; i < size; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
        };
        const int stride = (picture.width() * 3 + 3) / 4 * 4;
        const std::uint32_t offset = 14 + headerSize + gap;
        out.append("BM");
        put(offset + static_cast<std::uint32_t>(stride * picture.height()), 4);
        put(0, 4);
        put(offset, 4);
        put(headerSize, 4);
        put(static_cast<std::uint32_t>(picture.width()), 4);
        put(static_cast<std::uint32_t>(topDown ? -picture.height() : picture.height()), 4);
        put(1, 2);
        put(bitsPerPixel, 2);
        put(compression, 4);
        put(static_cast<std::uint32_t>(stride * picture.height()), 4);
        put(static_cast<std::uint32_t>(dotsPerMeter), 4);
        put(static_cast<std::uint32_t>(dotsPerMeter), 4);
        put(0, 4);
        put(0, 4);
        out.append(QByteArray(static_cast<qsizetype>(headerSize - 40 + gap), '\0'));
        for (int n = 0; n < picture.height(); ++n) {
            const int y = topDown ? n : picture.height() - 1 - n;
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                out.append(static_cast<char>(qBlue(pixel)));
                out.append(static_cast<char>(qGreen(pixel)));
                out.append(static_cast<char>(qRed(pixel)));
            }
            out.append(QByteArray(stride - picture.width() * 3, '\x5A')); // padding, never a pixel
        }
        return out;
    }
};

// A picture whose every pixel differs in each channel from its neighbours.
QImage gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 37 + y, y * 53 + x, (x ^ y) * 11 + 7));
    }
    return image;
}

QImage generalReader(const QByteArray& bytes) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

std::span<const std::uint8_t> asBytes(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

} // namespace

class SkinResourcesTest : public QObject {
    Q_OBJECT
    QTemporaryDir skinDir_; // a complete skin, written once

private slots:
    void initTestCase() { writeSkin(skinDir_.path()); }

    void loadsByContentNotByName() {
        QTemporaryDir dir;
        const QString path = dir.filePath("Main_Normal.bmp");
        QVERIFY(taggedPicture(QSize(5, 4), 9).save(path, "PNG"));
        const QImage image = skinkit::SkinResources::loadImageFile(path);
        QCOMPARE(image.size(), QSize(5, 4));
        QCOMPARE(image.pixel(3, 2), qRgb(9, 3, 2));

        QFile junk(dir.filePath("junk.bmp"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a picture at all");
        junk.close();
        QVERIFY(skinkit::SkinResources::loadImageFile(junk.fileName()).isNull());
        QVERIFY(skinkit::SkinResources::loadImageFile(dir.filePath("missing.bmp")).isNull());
    }

    // The short way reads what the general reader reads: pixels, format and resolution,
    // with every row padding, either row order and pixels that do not follow the header,
    // from the file's bytes in memory and from the file itself (a band of rows at a time).
    void shortBmpReadMatchesTheGeneralReader_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("topDown");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("dotsPerMeter");
        QTest::newRow("1 wide, 3 bytes of padding") << 1 << 5 << false << 0 << 0;
        QTest::newRow("2 wide, 2 bytes of padding") << 2 << 5 << false << 0 << 2835;
        QTest::newRow("3 wide, 1 byte of padding") << 3 << 5 << true << 0 << 0;
        QTest::newRow("4 wide, no padding") << 4 << 5 << false << 12 << 3780;
        QTest::newRow("sheet-like, top row first") << 97 << 5 << true << 6 << 2835;
        // 292 bytes a row: the rows come in several bands, the last one short.
        QTest::newRow("many bands, bottom row first") << 97 << 700 << false << 2 << 0;
        QTest::newRow("many bands, top row first") << 97 << 700 << true << 0 << 2835;
    }
    void shortBmpReadMatchesTheGeneralReader() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, topDown);
        QFETCH(int, gap);
        QFETCH(int, dotsPerMeter);
        BmpFile file{.picture = gradient(width, height),
                     .topDown = topDown,
                     .gap = static_cast<std::uint32_t>(gap),
                     .dotsPerMeter = dotsPerMeter};
        const QByteArray bytes = file.bytes();
        const QImage expected = generalReader(bytes);
        QCOMPARE(expected.pixel(0, 0), file.picture.pixel(0, 0)); // the fixture is a sound file
        QTemporaryDir dir;
        QFile saved(dir.filePath("Main_Normal.bmp"));
        QVERIFY(saved.open(QIODevice::WriteOnly));
        saved.write(bytes);
        saved.close();
        for (const QImage& decoded :
             {skinkit::decodeBmp24(asBytes(bytes)), skinkit::SkinResources::loadImageFile(saved.fileName())}) {
            QCOMPARE(decoded.format(), expected.format());
            QCOMPARE(decoded, expected);
            QCOMPARE(decoded, file.picture);
            QCOMPARE(decoded.dotsPerMeterX(), expected.dotsPerMeterX());
            QCOMPARE(decoded.dotsPerMeterY(), expected.dotsPerMeterY());
        }
    }

    // A read that fails part way gives no picture rather than one with rows missing.
    void failedReadGivesNoPicture() {
        const QByteArray bytes = BmpFile{.picture = gradient(97, 700)}.bytes();
        const std::optional<skinkit::Bmp24Layout> layout =
            skinkit::readBmp24Layout(asBytes(bytes), static_cast<std::uint64_t>(bytes.size()));
        QVERIFY(layout.has_value());
        int reads = 0;
        const QImage image = skinkit::readBmp24(*layout, [&reads](std::span<std::uint8_t> rows) {
            std::fill(rows.begin(), rows.end(), std::uint8_t{0});
            return ++reads < 2;
        });
        QCOMPARE(reads, 2);
        QVERIFY(image.isNull());
    }

    // An area read from its rows alone is the whole picture's copy of it; an area not
    // inside the picture, or rows cut short, give nothing.
    void areaOfABmpIsTheWholePicturesCopy() {
        for (const bool topDown : {false, true}) {
            const QImage picture = gradient(13, 7);
            const QByteArray bytes =
                BmpFile{.picture = picture, .topDown = topDown, .gap = 3, .dotsPerMeter = 2835}.bytes();
            const std::optional<skinkit::Bmp24Layout> layout = skinkit::readBmp24Layout(
                asBytes(bytes).first(skinkit::kBmp24HeaderSize), static_cast<std::uint64_t>(bytes.size()));
            QVERIFY(layout.has_value());
            const QImage whole = skinkit::decodeBmp24(asBytes(bytes));
            const auto band = [&](const QRect& area) {
                return asBytes(bytes).subspan(layout->bandStart(area), layout->bandLength(area));
            };
            for (const QRect area :
                 {QRect(0, 0, 13, 7), QRect(0, 0, 1, 1), QRect(12, 6, 1, 1), QRect(3, 2, 5, 4), QRect(1, 0, 12, 7)}) {
                const QImage part = skinkit::decodeBmp24Band(*layout, band(area), area);
                QCOMPARE(part, whole.copy(area));
                QCOMPARE(part.dotsPerMeterX(), whole.dotsPerMeterX());
            }
            for (const QRect area :
                 {QRect(), QRect(3, 2, 0, 4), QRect(-1, 0, 2, 2), QRect(12, 6, 2, 1), QRect(0, 0, 13, 8)}) {
                QVERIFY(skinkit::decodeBmp24Band(*layout, asBytes(bytes), area).isNull());
            }
            const QRect area(3, 2, 5, 4);
            QVERIFY(skinkit::decodeBmp24Band(*layout, band(area).first(band(area).size() - 1), area).isNull());
        }
        // The header alone says whether the pixels fit in the file.
        const QByteArray bytes = BmpFile{.picture = gradient(4, 4)}.bytes();
        QVERIFY(skinkit::readBmp24Layout(asBytes(bytes), static_cast<std::uint64_t>(bytes.size())).has_value());
        QVERIFY(!skinkit::readBmp24Layout(asBytes(bytes), static_cast<std::uint64_t>(bytes.size() - 1)).has_value());
    }

    // Anything but a whole plain 24-bit file is the general reader's, and loading a
    // file gives the picture that reader gives.
    void otherBmpFilesAreLeftToTheGeneralReader_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QImage picture = gradient(6, 4);
        QTest::newRow("32 bits a pixel") << BmpFile{.picture = picture, .bitsPerPixel = 32}.bytes();
        QTest::newRow("compressed") << BmpFile{.picture = picture, .compression = 3}.bytes();
        QTest::newRow("a larger header") << BmpFile{.picture = picture, .headerSize = 108}.bytes();
        QTest::newRow("last row cut short") << BmpFile{.picture = picture}.bytes().chopped(1);
        QTest::newRow("header cut short") << BmpFile{.picture = picture}.bytes().left(50);
        QByteArray noWidth = BmpFile{.picture = picture}.bytes();
        noWidth[18] = 0;
        QTest::newRow("no width") << noWidth;
        QByteArray offsetPastTheEnd = BmpFile{.picture = picture}.bytes();
        offsetPastTheEnd[11] = 0x7F;
        QTest::newRow("pixels said to lie past the end") << offsetPastTheEnd;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        QTest::newRow("a PNG") << png;
    }
    void otherBmpFilesAreLeftToTheGeneralReader() {
        QFETCH(QByteArray, bytes);
        QVERIFY(skinkit::decodeBmp24(asBytes(bytes)).isNull());
        QTemporaryDir dir;
        QFile file(dir.filePath("Main_Normal.bmp"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Size and format only: for a file shorter than its header says, the general
        // reader leaves the missing pixels as memory held them.
        const QImage loaded = skinkit::SkinResources::loadImageFile(file.fileName());
        const QImage expected = generalReader(bytes);
        QCOMPARE(loaded.size(), expected.size());
        QCOMPARE(loaded.format(), expected.format());
    }

    void elementTable_data() {
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("slot");   // the picture the answer comes from
        QTest::addColumn<bool>("whole"); // the whole picture rather than a cut

        QTest::newRow("main background") << 0 << 2 << 0 << true;
        QTest::newRow("profile menu button pressed") << 13 << 2 << 2 << false;
        QTest::newRow("main disabled") << 21 << 3 << 3 << false;
        QTest::newRow("mouse page background") << 22 << 0 << 4 << true;
        QTest::newRow("mouse page hover") << 48 << 1 << 5 << false;
        QTest::newRow("sensor after the gap") << 61 << 2 << 10 << false;
        QTest::newRow("lighting background") << 72 << 0 << 12 << true;
        QTest::newRow("lighting disabled") << 112 << 3 << 16 << false;
        QTest::newRow("mouse picture") << 113 << 0 << 32 << true;
        QTest::newRow("macro background") << 114 << 0 << 17 << true;
        QTest::newRow("macro normal") << 115 << 0 << 18 << false;
        QTest::newRow("support hover") << 129 << 1 << 23 << false;
        QTest::newRow("slider disabled thumb") << 131 << 0 << 27 << true;
        QTest::newRow("third slider thumb") << 134 << 0 << 30 << true;
        QTest::newRow("scroll track") << 135 << 0 << 37 << true;
        QTest::newRow("scroll part normal is the pressed sheet") << 136 << 0 << 39 << false;
        QTest::newRow("scroll part pressed is the hover sheet") << 138 << 1 << 38 << false;
        QTest::newRow("colour panel") << 139 << 0 << 31 << true;
        QTest::newRow("rename disabled") << 144 << 3 << 36 << false;
        QTest::newRow("left-click warning shared") << 145 << 0 << 40 << true;
        QTest::newRow("left-click warning pressed") << 147 << 2 << 42 << false;
        QTest::newRow("third analysis pop-up") << 164 << 1 << 53 << false;
        QTest::newRow("key assignment disabled") << 173 << 3 << 61 << false;
        QTest::newRow("applications dialog background") << 200 << 0 << 62 << true;
        QTest::newRow("applications dialog disabled") << 201 << 3 << 65 << false;
    }

    void elementTable() {
        QFETCH(int, element);
        QFETCH(int, state);
        QFETCH(int, slot);
        QFETCH(bool, whole);
        FakeUiSeams seams;
        skinkit::SkinResources skin(skinDir_.path(), seams);

        const QRect rect(30, 40, 16, 20);
        const QImage image = skin.skinElement(element, state, rect);
        QVERIFY(seams.messages.empty());
        if (whole) {
            QCOMPARE(image.size(), kSheetSize);
            QCOMPARE(image.pixel(7, 8), qRgb(slot, 7, 8));
        } else {
            QCOMPARE(image.size(), rect.size());
            QCOMPARE(image.pixel(0, 0), qRgb(slot, 30, 40));
            QCOMPARE(image.pixel(15, 19), qRgb(slot, 45, 59));
        }
    }

    // Element 13 in state 2 at (321, 187)-(337, 207): 16 x 20 from "Main_Down.bmp".
    void cutsAtTheControlsRectangle() {
        QTemporaryDir dir;
        const QImage sheet = taggedPicture(QSize(800, 600), 2);
        QVERIFY(sheet.save(dir.filePath("Main_Down.bmp"), "PNG"));
        FakeUiSeams seams;
        skinkit::SkinResources skin(dir.path(), seams);
        const QRect rect(QPoint(321, 187), QSize(337 - 321, 207 - 187));
        const QImage cut = skin.skinElement(13, 2, rect);
        QCOMPARE(cut.size(), QSize(16, 20));
        QVERIFY(samePixels(cut, sheet.copy(rect)));
    }

    void requestsOutsideTheTableFail_data() {
        QTest::addColumn<int>("element");
        QTest::addColumn<int>("state");
        QTest::addColumn<QRect>("rect");
        const QRect inside(0, 0, 10, 10);
        for (int gap : {30, 31, 39, 40, 60, 174, 199, 202, -1}) {
            QTest::addRow("element %d", gap) << gap << 0 << inside;
        }
        QTest::newRow("state 4") << 1 << 4 << inside;
        QTest::newRow("negative state") << 1 << -1 << inside;
        QTest::newRow("pop-up cuts have no disabled state") << 146 << 3 << inside;
        QTest::newRow("scroll parts have no pressed state") << 137 << 2 << inside;
        QTest::newRow("cut past the picture's edge") << 1 << 0 << QRect(110, 80, 20, 20);
    }

    void requestsOutsideTheTableFail() {
        QFETCH(int, element);
        QFETCH(int, state);
        QFETCH(QRect, rect);
        FakeUiSeams seams;
        skinkit::SkinResources skin(skinDir_.path(), seams);
        QVERIFY(skin.skinElement(element, state, rect).isNull());
        QCOMPARE(seams.messages, std::vector<QString>{QStringLiteral("ui load failed!")});
        QCOMPARE(seams.quits, std::vector<int>{0});
    }

    // Without the skin folder the first control's request ends the program; the
    // message is shown once however many controls ask after it.
    void missingSkinEndsTheProgramOnce() {
        QTemporaryDir dir;
        FakeUiSeams seams;
        skinkit::SkinResources skin(dir.filePath("nowhere"), seams);
        skin.loadSkinImages();
        QVERIFY(seams.messages.empty());
        QVERIFY(skin.skinElement(1, 0, QRect(65, 150, 122, 35)).isNull());
        QVERIFY(skin.skinElement(2, 0, QRect(187, 150, 182, 35)).isNull());
        QVERIFY(skin.skinElement(0, 0, QRect()).isNull());
        QCOMPARE(seams.messages.size(), std::size_t{1});
        QCOMPARE(seams.quits, std::vector<int>{0});
        QVERIFY(skin.failed());
    }

    // Pictures are decoded once: a file changed after loading does not change them.
    void loadsOnce() {
        QTemporaryDir dir;
        writeSkin(dir.path());
        FakeUiSeams seams;
        skinkit::SkinResources skin(dir.path(), seams);
        QCOMPARE(skin.skinElement(0, 0, {}).pixel(0, 0), qRgb(0, 0, 0));
        QVERIFY(taggedPicture(kSheetSize, 99).save(dir.filePath(fileName(0)), "PNG"));
        skin.loadSkinImages();
        QCOMPARE(skin.skinElement(0, 0, {}).pixel(0, 0), qRgb(0, 0, 0));
    }

    // Pictures decoded ahead on their own thread are the ones asked for later, each
    // decoded once; a missing one fails the request that needs it, and releasing the
    // pictures meanwhile waits for the thread.
    void decodesAheadOnAThreadOfItsOwn() {
        QTemporaryDir dir;
        writeSkin(dir.path());
        QVERIFY(QFile::remove(dir.filePath(fileName(12))));
        FakeUiSeams seams;
        skinkit::SkinResources skin(dir.path(), seams);
        skin.decodeAhead({0, 4, 12, 32, 4});
        QVERIFY(skin.verifySkinFiles() == false); // the missing sheet, found without waiting
        QCOMPARE(seams.messages.size(), std::size_t{1});

        FakeUiSeams fine;
        QVERIFY(QFile::copy(dir.filePath(fileName(13)), dir.filePath(fileName(12))));
        skinkit::SkinResources ahead(dir.path(), fine);
        ahead.decodeAhead({0, 4, 12, 32});
        for (const int slot : {0, 4, 12, 32}) {
            QCOMPARE(ahead.slot(slot).size(), kSheetSize);
            QCOMPARE(ahead.slot(slot).pixel(0, 0), taggedPicture(kSheetSize, slot == 12 ? 13 : slot).pixel(0, 0));
        }
        QCOMPARE(ahead.skinElement(22, 0, {}).pixel(0, 0), taggedPicture(kSheetSize, 4).pixel(0, 0));
        QVERIFY(fine.messages.empty());

        skinkit::SkinResources released(dir.path(), fine);
        released.decodeAhead({0, 4, 12, 32});
        released.releasePictures();
        QCOMPARE(released.skinElement(0, 0, {}).pixel(0, 0), taggedPicture(kSheetSize, 0).pixel(0, 0));

        QVERIFY(QFile::remove(dir.filePath(fileName(32))));
        FakeUiSeams missing;
        skinkit::SkinResources gone(dir.path(), missing);
        gone.decodeAhead({32});
        QVERIFY(gone.skinElement(113, 0, {}).isNull());
        QCOMPARE(missing.messages, std::vector<QString>{QStringLiteral("ui load failed!")});
    }

    // At start the program checks every picture without decoding it: one missing or
    // unreadable picture ends it there, before any window shows.
    void verifyingFindsAMissingOrBrokenPicture() {
        QTemporaryDir dir;
        writeSkin(dir.path());
        FakeUiSeams seams;
        skinkit::SkinResources whole(dir.path(), seams);
        QVERIFY(whole.verifySkinFiles());
        QVERIFY(seams.messages.empty());

        QVERIFY(QFile::remove(dir.filePath(fileName(layout::kAssignKeyNormal + 2))));
        skinkit::SkinResources missing(dir.path(), seams);
        QVERIFY(!missing.verifySkinFiles());
        QCOMPARE(seams.messages, std::vector<QString>{QStringLiteral("ui load failed!")});
        QCOMPARE(seams.quits, std::vector<int>{0});

        QFile broken(dir.filePath(fileName(layout::kAssignKeyNormal + 2)));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        FakeUiSeams again;
        skinkit::SkinResources unreadable(dir.path(), again);
        QVERIFY(!unreadable.verifySkinFiles());
        QCOMPARE(again.messages.size(), std::size_t{1});
    }

    // Released pictures are decoded again when asked for; what was handed out stays.
    void releasedPicturesComeBackOnRequest() {
        QTemporaryDir dir;
        writeSkin(dir.path());
        FakeUiSeams seams;
        skinkit::SkinResources skin(dir.path(), seams);
        const QImage background = skin.skinElement(0, 0, {});
        const QImage before = background.copy();
        skin.releasePictures();
        QVERIFY(samePixels(background, before));
        QVERIFY(samePixels(skin.skinElement(0, 0, {}), before));
        QVERIFY(seams.messages.empty());
    }

    // A window's background read for the window alone: read from its file each time, not
    // kept by the skin; the decoded one where it is decoded already; a missing file fails.
    void wholePicturesAreTheCallersOwn() {
        QTemporaryDir dir;
        writeSkin(dir.path());
        FakeUiSeams seams;
        skinkit::SkinResources skin(dir.path(), seams);
        const QImage first = skin.wholePicture(22); // slot 4
        QVERIFY(samePixels(first, taggedPicture(kSheetSize, 4)));
        QVERIFY(taggedPicture(kSheetSize, 44).save(dir.filePath(fileName(4)), "PNG"));
        QVERIFY(samePixels(skin.wholePicture(22), taggedPicture(kSheetSize, 44)));
        const QImage& decoded = skin.slot(4);
        QCOMPARE(skin.wholePicture(22).cacheKey(), decoded.cacheKey());
        QVERIFY(seams.messages.empty());

        QVERIFY(QFile::remove(dir.filePath(fileName(0))));
        QVERIFY(skin.wholePicture(0).isNull());
        QCOMPARE(seams.messages, std::vector<QString>{QStringLiteral("ui load failed!")});
    }

    void registersTheSkinFontUnderItsFaceName() {
        QTemporaryDir dir;
        FakeUiSeams seams;
        skinkit::SkinResources missing(dir.path(), seams);
        QVERIFY(missing.registerSkinFont().isEmpty());

        QVERIFY(QFile::copy(QStringLiteral(TIRA_TEST_FONT), dir.filePath("NeoSansStd-Regular.otf")));
        skinkit::SkinResources skin(dir.path(), seams);
        const QString family = skin.registerSkinFont();
        QVERIFY(!family.isEmpty());
        QCOMPARE(skin.registerSkinFont(), family);
        QCOMPARE(QFontInfo(skinkit::skinFont(QStringLiteral("NeoSansStd-Regular"), 13)).family(), family);
        QVERIFY(seams.messages.empty());
    }
};

QTEST_MAIN(SkinResourcesTest)
#include "SkinResourcesTest.moc"
