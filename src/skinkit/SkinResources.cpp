#include "skinkit/SkinResources.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImageReader>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include "io/ProgramData.h"
#include "skinkit/BmpImage.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/UiSeams.h"

namespace tira {

SkinResources::SkinResources(QString folder, UiSeams& seams) : folder_(std::move(folder)), seams_(seams) {}

QString SkinResources::defaultFolder(const QString& folderName) {
    const std::filesystem::path folder =
        FindProgramData(QCoreApplication::applicationDirPath().toStdString(), folderName.toStdString());
    return QString::fromStdString(folder.string());
}

QImage SkinResources::LoadImageFile(const QString& path) {
    // Read the whole file first so the file is neither kept open nor locked.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray data = file.readAll();
    file.close();
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                              static_cast<std::size_t>(data.size()));
    if (QImage sheet = DecodeBmp24(bytes); !sheet.isNull()) return sheet;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QImage SkinResources::CutSkinImage(const QImage& image, const QRect& rect) {
    if (image.isNull() || rect.isEmpty() || !image.rect().contains(rect)) {
        return {};
    }
    return image.copy(rect);
}

QString SkinResources::slotPath(std::size_t index) const {
    return QDir(folder_).filePath(toQString(layout::kSkinFiles[index]));
}

const QImage& SkinResources::slot(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (!decoded_.at(i)) {
        // A missing picture leaves its slot empty; the request that needs it reports.
        slots_[i] = LoadImageFile(slotPath(i));
        decoded_[i] = true;
    }
    return slots_[i];
}

void SkinResources::LoadSkinImages() {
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
            slots_[pending[n]] = LoadImageFile(paths[pending[n]]);
        }
    };
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(decode);
    decode();
    for (std::thread& thread : threads) thread.join();
    decoded_.fill(true);
}

bool SkinResources::VerifySkinFiles() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (decoded_[i] && !slots_[i].isNull()) continue;
        QImageReader reader(slotPath(i));
        reader.setDecideFormatFromContent(true);
        if (!reader.canRead() || !reader.size().isValid()) {
            fail();
            return false;
        }
    }
    return true;
}

void SkinResources::releasePictures() {
    for (QImage& picture : slots_) picture = QImage();
    decoded_.fill(false);
}

QImage SkinResources::SkinElement(int element, int state, const QRect& rect) {
    const layout::ElementRange* range = layout::findSkinElement(element);
    if (range == nullptr || state < 0 || state > 3) {
        fail();
        return {};
    }
    const int slotIndex = range->stateSlots[static_cast<std::size_t>(state)];
    if (slotIndex == layout::kNoSlot || slot(slotIndex).isNull()) {
        fail();
        return {};
    }
    const QImage& image = slot(slotIndex);
    if (range->kind != layout::ElementKind::Cut) {
        // QImage is shared on copy: the copy and the shared picture cost the same,
        // and a receiver that changes its picture detaches it.
        return image;
    }
    QImage piece = CutSkinImage(image, rect);
    if (piece.isNull()) {
        fail();
    }
    return piece;
}

QImage SkinResources::loadFile(const QString& fileName) const {
    return LoadImageFile(QDir(folder_).filePath(fileName));
}

QString SkinResources::RegisterSkinFont() {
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
    seams_.showMessage(kUiLoadFailed);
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

QFont skinFont(const QString& face, int pixelHeight) {
    QFont font(face);
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace tira
