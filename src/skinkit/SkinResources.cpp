#include "skinkit/SkinResources.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImageReader>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "io/ProgramData.h"
#include "skinkit/BmpImage.h"
#include "skinkit/Languages.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/UiSeams.h"

namespace tira::skinkit {

SkinResources::SkinResources(QString folder, UiSeams& seams) : folder_(std::move(folder)), seams_(seams) {}

SkinResources::~SkinResources() { finishAhead(); }

QString SkinResources::defaultFolder(const QString& folderName) {
    const std::filesystem::path folder =
        io::findProgramData(QCoreApplication::applicationDirPath().toStdString(), folderName.toStdString());
    return QString::fromStdString(folder.string());
}

namespace {

std::span<const std::uint8_t> bytesOf(const QByteArray& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())};
}

// A PNG is read by the reader built into Qt; choosing the format from the content would
// first load every image plug-in to ask each of them.
void chooseFormat(QImageReader& reader, QByteArrayView head) {
    if (head.startsWith("\x89PNG\r\n\x1a\n")) {
        reader.setAutoDetectImageFormat(false);
        reader.setFormat("png");
    } else {
        reader.setDecideFormatFromContent(true);
    }
}

} // namespace

QImage SkinResources::loadImageFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return {};
    // A plain BMP goes into its picture a band of rows at a time: a copy of the whole file
    // first would only raise the peak, and its freed memory would stay with the heap.
    const QByteArray head = file.read(kBmp24HeaderSize);
    if (const std::optional<Bmp24Layout> layout =
            readBmp24Layout(bytesOf(head), static_cast<std::uint64_t>(file.size()))) {
        if (!file.seek(static_cast<qint64>(layout->pixelOffset))) return {};
        return readBmp24(*layout, [&file](std::span<std::uint8_t> rows) {
            const auto length = static_cast<qint64>(rows.size());
            return file.read(reinterpret_cast<char*>(rows.data()), length) == length;
        });
    }
    if (!file.seek(0)) return {};
    QByteArray data = file.readAll();
    file.close();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    chooseFormat(reader, data);
    return reader.read();
}

QImage SkinResources::cutSkinImage(const QImage& image, const QRect& rect) {
    if (image.isNull() || rect.isEmpty() || !image.rect().contains(rect)) {
        return {};
    }
    return image.copy(rect);
}

QString SkinResources::slotPath(std::size_t index) const {
    return languagePicturePath(folder_, toQString(layout::kSkinFiles[index]));
}

void SkinResources::followLanguage() {
    if (language_ == skinLanguage()) return;
    releasePictures();
    language_ = skinLanguage();
}

const QImage& SkinResources::slot(int index) {
    followLanguage();
    const auto i = static_cast<std::size_t>(index);
    awaitAhead(i);
    if (!decoded_.at(i)) {
        // A missing picture leaves its slot empty; the request that needs it reports.
        slots_[i] = loadImageFile(slotPath(i));
        sheetFiles_[i].reset();
        decoded_[i] = true;
    }
    return slots_[i];
}

QImage SkinResources::cutFromFile(std::size_t index, const QRect& rect) {
    std::unique_ptr<SheetFile>& sheet = sheetFiles_[index];
    if (!sheet) {
        sheet = std::make_unique<SheetFile>();
        sheet->file.setFileName(slotPath(index));
        if (sheet->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            const QByteArray header = sheet->file.read(kBmp24HeaderSize);
            sheet->layout = readBmp24Layout(bytesOf(header), static_cast<std::uint64_t>(sheet->file.size()));
        }
    }
    if (!sheet->layout || rect.isEmpty() || !QRect(0, 0, sheet->layout->width, sheet->layout->height).contains(rect)) {
        return {};
    }
    const auto length = static_cast<qint64>(sheet->layout->bandLength(rect));
    band_.resize(length);
    if (!sheet->file.seek(static_cast<qint64>(sheet->layout->bandStart(rect))) ||
        sheet->file.read(band_.data(), length) != length) {
        return {};
    }
    return decodeBmp24Band(*sheet->layout, bytesOf(band_), rect);
}

void SkinResources::decodeAhead(const std::vector<int>& slotIndexes) {
    followLanguage();
    finishAhead();
    std::vector<std::size_t> pending;
    for (const int index : slotIndexes) {
        const auto i = static_cast<std::size_t>(index);
        if (decoded_.at(i) || ahead_[i]) continue;
        ahead_[i] = true;
        pending.push_back(i);
    }
    if (pending.empty()) return;
    std::vector<QString> paths;
    for (const std::size_t i : pending) paths.push_back(slotPath(i));
    aheadThread_ = std::thread([this, pending = std::move(pending), paths = std::move(paths)] {
        for (std::size_t n = 0; n < pending.size(); ++n) {
            QImage picture = loadImageFile(paths[n]);
            {
                const std::lock_guard lock(aheadMutex_);
                slots_[pending[n]] = std::move(picture);
                decoded_[pending[n]] = true;
                ahead_[pending[n]] = false;
            }
            aheadDelivered_.notify_all();
        }
    });
}

void SkinResources::awaitAhead(std::size_t index) {
    if (!aheadThread_.joinable()) return;
    std::unique_lock lock(aheadMutex_);
    aheadDelivered_.wait(lock, [&] { return !ahead_.at(index); });
}

void SkinResources::finishAhead() {
    if (aheadThread_.joinable()) aheadThread_.join();
}

void SkinResources::loadSkinImages() {
    finishAhead();
    std::vector<std::size_t> pending;
    std::vector<QString> paths(slots_.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (decoded_[i]) continue;
        pending.push_back(i);
        paths[i] = slotPath(i);
    }
    // Each thread takes the next picture not yet taken.
    std::atomic<std::size_t> next{0};
    auto decode = [&] {
        for (std::size_t n = next++; n < pending.size(); n = next++) {
            slots_[pending[n]] = loadImageFile(paths[pending[n]]);
        }
    };
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(decode);
    decode();
    for (std::thread& thread : threads) thread.join();
    decoded_.fill(true);
    for (std::unique_ptr<SheetFile>& sheet : sheetFiles_) sheet.reset();
}

bool SkinResources::verifySkinFiles() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        {
            const std::lock_guard lock(aheadMutex_);
            if (decoded_[i] && !slots_[i].isNull()) continue;
        }
        // A plain BMP shows from its header that all its pixels are there. Unbuffered: a
        // buffered read would fetch 16 KiB of every sheet to look at 54 bytes.
        QFile file(slotPath(i));
        const QByteArray head =
            file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? file.read(kBmp24HeaderSize) : QByteArray();
        if (readBmp24Layout(bytesOf(head), static_cast<std::uint64_t>(file.size()))) continue;
        file.close();
        QImageReader reader(slotPath(i));
        chooseFormat(reader, head);
        if (!reader.canRead() || !reader.size().isValid()) {
            fail();
            return false;
        }
    }
    return true;
}

void SkinResources::releasePictures() {
    finishAhead();
    for (QImage& picture : slots_) picture = QImage();
    decoded_.fill(false);
    for (std::unique_ptr<SheetFile>& sheet : sheetFiles_) sheet.reset();
    band_ = QByteArray();
}

QImage SkinResources::skinElement(int element, int state, const QRect& rect) {
    followLanguage();
    const layout::ElementRange* range = layout::findSkinElement(element);
    if (range == nullptr || state < 0 || state > 3) {
        fail();
        return {};
    }
    const int slotIndex = range->stateSlots[static_cast<std::size_t>(state)];
    if (slotIndex == layout::kNoSlot) {
        fail();
        return {};
    }
    awaitAhead(static_cast<std::size_t>(slotIndex));
    if (range->kind == layout::ElementKind::Cut && !decoded_[static_cast<std::size_t>(slotIndex)]) {
        // Only the area is decoded: a window's hover, pressed and disabled sheets give
        // nothing but its controls' faces. A sheet that cannot be read so is decoded
        // whole below, and a cut it cannot give fails there.
        QImage piece = cutFromFile(static_cast<std::size_t>(slotIndex), rect);
        if (!piece.isNull()) return piece;
    }
    if (slot(slotIndex).isNull()) {
        fail();
        return {};
    }
    const QImage& image = slot(slotIndex);
    if (range->kind != layout::ElementKind::Cut) {
        // QImage is shared on copy: the copy and the shared picture cost the same,
        // and a receiver that changes its picture detaches it.
        return image;
    }
    QImage piece = cutSkinImage(image, rect);
    if (piece.isNull()) {
        fail();
    }
    return piece;
}

QImage SkinResources::wholePicture(int element) {
    followLanguage();
    const layout::ElementRange* range = layout::findSkinElement(element);
    const int slotIndex = range != nullptr ? range->stateSlots[layout::kStateNormal] : layout::kNoSlot;
    if (slotIndex == layout::kNoSlot) {
        fail();
        return {};
    }
    const auto i = static_cast<std::size_t>(slotIndex);
    awaitAhead(i);
    QImage picture = decoded_[i] ? slots_[i] : loadImageFile(slotPath(i));
    if (picture.isNull()) fail();
    return picture;
}

QImage SkinResources::loadFile(const QString& fileName) const {
    return loadImageFile(QDir(folder_).filePath(fileName));
}

QString SkinResources::registerSkinFont() {
    // The window layout and the sensor page both register it; once is enough here.
    if (fontFamily_.isEmpty()) {
        fontFamily_ = registerFontFile(QDir(folder_).filePath(toQString(layout::kSkinFontFile)),
                                       toQString(layout::kSkinFontFace));
    }
    return fontFamily_;
}

void SkinResources::fail() {
    // The program is ending; one message is enough however many controls still ask.
    if (failed_) {
        return;
    }
    failed_ = true;
    seams_.showMessage(translatedConstant("SkinKit", kUiLoadFailed));
    seams_.postQuit(0);
}

QString registerFontFile(const QString& path, const QString& faceName) {
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0) {
        return {};
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        return {};
    }
    if (families.first() != faceName) {
        QFont::insertSubstitution(faceName, families.first());
    }
    return families.first();
}

namespace {
// Set once per language change on the GUI thread, read by every control when it makes
// its font; a font is per process, as Qt's font substitutions are.
QString& languageFontFamily() {
    static QString family;
    return family;
}
QString& languageCode() {
    static QString code;
    return code;
}
} // namespace

void setSkinLanguage(const QString& code, const QString& fontFamily) {
    languageCode() = code;
    languageFontFamily() = fontFamily;
}

const QString& skinLanguage() { return languageCode(); }

QString languagePicturePath(const QString& folder, const QString& fileName) {
    const QDir dir(folder);
    if (!languageCode().isEmpty()) {
        const QString stem = fileName.left(fileName.lastIndexOf(QLatin1Char('.')));
        const QString translated = dir.filePath(languageCode() + QLatin1Char('/') + stem + QStringLiteral(".png"));
        if (QFile::exists(translated)) return translated;
    }
    return dir.filePath(fileName);
}

QFont withLanguageFont(QFont font) {
    const QString face = font.families().value(0, font.family());
    if (languageFontFamily().isEmpty()) {
        font.setFamilies({face});
    } else {
        // A list takes the first family that is installed; a face known only by its
        // substitutes ("Arial") would lose its place to the language's font, which would
        // then write the Latin letters too. The family it stands for goes first.
        QFont alone(face);
        alone.setStyleHint(font.styleHint());
        font.setFamilies({QFontInfo(alone).family(), languageFontFamily()});
    }
    return font;
}

QFont withEveryLanguageFont(QFont font) {
    QFont alone(font.families().value(0, font.family()));
    alone.setStyleHint(font.styleHint());
    QStringList families{QFontInfo(alone).family()};
    for (const Language& language : kLanguages) {
        const QString family = QString::fromUtf8(language.fontFamily);
        if (!family.isEmpty() && !families.contains(family)) families << family;
    }
    font.setFamilies(families);
    return font;
}

QFont skinFont(const QString& face, int pixelHeight) {
    // The windows' texts are measured for Arial. Where it is missing, a face with its
    // widths (Liberation Sans, Arimo, Nimbus Sans) keeps them fitting; only without one
    // of those does the desktop's sans-serif stand in, and wider texts end in "...".
    static const bool arialSubstitutes = [] {
        QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"),
                                                            QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans")});
        return true;
    }();
    (void)arialSubstitutes;
    QFont font(face);
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return withLanguageFont(font);
}

} // namespace tira::skinkit
