// The skin painted at build time against the layout tables: every picture the
// programs load is there, of the size its window needs, with every control inside it,
// and the special pictures carry what the controls rely on.

#include <QDir>
#include <QImageReader>
#include <QtTest>

#include "SkinTestSupport.h"
#include "layout/SkinFiles.h"
#include "layout/WindowLayouts.h"
#include "skinkit/BmpImage.h"
#include "skinkit/ColorSwatch.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinResources.h"

using namespace tira;
using namespace tira::test;

namespace {

// Both skin folders are fixed by the build through macros, so these checks read the generated art
// where the build left it rather than pictures written by the test.
const QString kConfigSkin = QStringLiteral(TIRA_CONFIG_SKIN_DIR);
const QString kUpdaterSkin = QStringLiteral(TIRA_UPDATER_SKIN_DIR);

} // namespace

// Each slot reads the generated art through SkinResources or the static image loaders. A failure
// message names the window, control or file at fault.
class SkinArtTest : public QObject {
    Q_OBJECT
private slots:
    // For every window in the layout table, the background must have the window's declared size.
    // In each state, every control with a face rectangle must also cut to a non-null image.
    // Afterwards every skin slot must hold a picture, including files no window cuts from.
    void everyWindowCutsCleanly() {
        // The fake seams record failure messages and quits instead of acting on them. An empty
        // message list at the end therefore proves no request failed.
        FakeUiSeams seams;
        skinkit::SkinResources skin(kConfigSkin, seams);
        for (const layout::WindowLayout& window : layout::kWindows) {
            const QImage background = skin.skinElement(window.backgroundElement, 0, {});
            QCOMPARE(background.size(), QSize(window.width, window.height));
            for (int state = 0; state < window.states; ++state) {
                for (const layout::Control& control : window.controls) {
                    // A control with an empty face rectangle takes nothing from the cut sheet, so
                    // there is no cut to check.
                    if (control.facesAt().empty()) {
                        continue;
                    }
                    const QImage face = skin.skinElement(window.cutElement, state, skinkit::toQRect(control.facesAt()));
                    QVERIFY2(!face.isNull(),
                             qPrintable(skinkit::toQString(window.name) + " " + skinkit::toQString(control.caption)));
                }
            }
        }
        // Checked after the loops: a failed cut would return a null image and also leave a message
        // here.
        QVERIFY(seams.messages.empty());
        // The message names the table's file for the slot, so a missing sheet is reported by its
        // file name.
        for (int slot = 0; slot < layout::kSkinSlotCount; ++slot) {
            QVERIFY2(!skin.slot(slot).isNull(),
                     qPrintable(skinkit::toQString(layout::kSkinFiles[static_cast<std::size_t>(slot)])));
        }
    }

    // Every sheet the skin generator paints takes the short way in and comes out as the
    // general image reader reads it.
    void everySheetReadsTheShortWay() {
        // Counted so that an empty or wrong folder, which the loops would pass silently, fails the
        // final check.
        int sheets = 0;
        for (const QString& folder : {kConfigSkin, kUpdaterSkin}) {
            for (const QFileInfo& info : QDir(folder).entryInfoList({QStringLiteral("*.bmp")}, QDir::Files)) {
                QFile file(info.filePath());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray bytes = file.readAll();
                // decodeBmp24 is the short way. It returns null for anything but a whole plain
                // 24-bit BMP, so a null here means the generator wrote a sheet outside that form.
                const QImage decoded = skinkit::decodeBmp24(
                    {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
                QVERIFY2(!decoded.isNull(), qPrintable(info.fileName()));
                QImageReader reader(info.filePath());
                // Deciding by content makes the reader ignore the extension and use the bytes
                // alone. It is the reference that the short way must equal exactly.
                reader.setDecideFormatFromContent(true);
                QCOMPARE(decoded, reader.read());
                ++sheets;
            }
        }
        QVERIFY(sheets > 62);
    }

    // A control's face read alone from a sheet not yet decoded is the decoded sheet's cut.
    void facesReadAloneMatchTheDecodedSheet() {
        FakeUiSeams seams;
        // Two resources over one folder. "alone" cuts each face without the sheet being decoded
        // first, while "whole" decodes every sheet up front. Both share the seams, so a failure in
        // either shows in one list.
        skinkit::SkinResources alone(kConfigSkin, seams);
        skinkit::SkinResources whole(kConfigSkin, seams);
        whole.loadSkinImages();
        int faces = 0;
        for (const layout::WindowLayout& window : layout::kWindows) {
            for (int state = 0; state < window.states; ++state) {
                // The element's range maps each state to the slot of the sheet that state is cut
                // from. The expected cut is taken from that slot of the fully decoded skin.
                const layout::ElementRange* range = layout::findSkinElement(window.cutElement);
                QVERIFY(range != nullptr);
                const int slot = range->stateSlots[static_cast<std::size_t>(state)];
                for (const layout::Control& control : window.controls) {
                    if (control.facesAt().empty()) continue;
                    const QRect rect = skinkit::toQRect(control.facesAt());
                    // The comparison is exact, so a cut reading a row or column off from the
                    // decoded sheet would fail here.
                    QCOMPARE(alone.skinElement(window.cutElement, state, rect),
                             skinkit::SkinResources::cutSkinImage(whole.slot(slot), rect));
                    ++faces;
                }
            }
        }
        QVERIFY(seams.messages.empty());
        QVERIFY(faces > 100);
    }

    // Buttons, close boxes and tabs visibly change between normal, hover and pressed.
    void statesLookDifferent() {
        FakeUiSeams seams;
        skinkit::SkinResources skin(kConfigSkin, seams);
        using enum layout::ControlKind;
        for (const layout::WindowLayout& window : layout::kWindows) {
            for (const layout::Control& control : window.controls) {
                // Only pushable kinds are required to change with state; the others are skipped.
                const bool pushed = control.kind == Button || control.kind == CloseButton || control.kind == Tab;
                if (!pushed || control.facesAt().empty()) {
                    continue;
                }
                const QRect rect = skinkit::toQRect(control.facesAt());
                const QImage normal = skin.skinElement(window.cutElement, 0, rect);
                const QImage hover = skin.skinElement(window.cutElement, 1, rect);
                const QImage pressed = skin.skinElement(window.cutElement, 2, rect);
                // All three pairs are compared, because hover differing from both neighbours does
                // not by itself prove that normal and pressed differ.
                QVERIFY2(normal != hover && hover != pressed && normal != pressed,
                         qPrintable(skinkit::toQString(control.caption)));
            }
        }
    }

    // A control put together from the skin paints exactly its sheet at its rectangle.
    void buttonPaintsItsSheet() {
        FakeUiSeams seams;
        skinkit::SkinResources skin(kConfigSkin, seams);
        const layout::WindowLayout& main = layout::kWindows[0];
        for (const layout::Control& control : main.controls) {
            // Only the control with id 1042 in the first window is built and checked.
            if (control.id != 1042) {
                continue;
            }
            // The control's own rectangle is used here, not its face rectangle, so the widget's
            // geometry and its cuts cover the same area.
            const QRect rect = skinkit::toQRect(control.rect);
            skinkit::SkinButton apply(nullptr, control.id, skinkit::toQString(control.caption));
            apply.setGeometry(rect);
            apply.setFaces(skin.skinElement(main.cutElement, 0, rect), skin.skinElement(main.cutElement, 1, rect),
                           skin.skinElement(main.cutElement, 2, rect));
            // At rest the button must paint exactly the slot kMainNormal sheet copied at its
            // rectangle.
            QVERIFY(samePixels(painted(&apply), skin.slot(layout::kMainNormal).copy(rect)));
            // With the pointer moved to (5, 5), the paint must switch to the sheet one slot on,
            // kMainNormal + 1.
            moveTo(&apply, {5, 5});
            QVERIFY(samePixels(painted(&apply), skin.slot(layout::kMainNormal + 1).copy(rect)));
        }
    }

    // Faces come from the face rectangle where it differs from the control's own, and
    // a disabled face only where the control has one.
    void cutFacesFollowsTheTable() {
        FakeUiSeams seams;
        skinkit::SkinResources skin(kConfigSkin, seams);
        const layout::WindowLayout& macro = layout::kWindows[4];
        const layout::Control* stop = skinkit::findControl(macro.controls, 1068);
        QVERIFY(stop != nullptr);
        // cutFaces builds every face of the control from the window's table entry and the skin's
        // sheets.
        const skinkit::SkinFaces faces = skinkit::cutFaces(skin, macro, *stop);
        // The expected hover comes from a fixed rectangle of 86 by 25 at (542, 165) in the hover
        // sheet. Per the test's comment, this is the face rectangle where it differs from the
        // control's own.
        QVERIFY(samePixels(faces.hover, skin.slot(layout::kMacroSettingNormal + 1).copy(542, 165, 86, 25)));
        // This control has no disabled face, so cutFaces leaves that image null.
        QVERIFY(faces.disabled.isNull());

        const layout::WindowLayout& main = layout::kWindows[0];
        const skinkit::SkinFaces profile = skinkit::cutFaces(skin, main, *skinkit::findControl(main.controls, 1008));
        // The disabled face is cut from slot kMainNormal + 3 at a 139 by 20 rectangle.
        QVERIFY(samePixels(profile.disabled, skin.slot(layout::kMainNormal + 3).copy(182, 187, 139, 20)));
        // An id absent from the table gives nullptr.
        QVERIFY(skinkit::findControl(main.controls, 4242) == nullptr);
        QVERIFY(seams.messages.empty());
    }

    void mousePictureHasZoneWindows() {
        const QImage mouse = skinkit::SkinResources::loadImageFile(QDir(kConfigSkin).filePath("Mouse.png"));
        // The zone windows are transparent pixels, so the loaded picture must keep its alpha
        // channel.
        QVERIFY(mouse.hasAlphaChannel());
        // Zone rectangles are relative to this origin; translating them gives their place in the
        // picture.
        const QPoint origin(266, 85);
        for (const layout::Rect& zone : {layout::kFirstZone, layout::kSecondZone}) {
            const QRect window = skinkit::toQRect(zone).translated(origin);
            // QRect's topLeft and bottomRight are both inside pixels, so probing them with the
            // centre covers the zone's full extent.
            QCOMPARE(qAlpha(mouse.pixel(window.center())), 0);
            QCOMPARE(qAlpha(mouse.pixel(window.topLeft())), 0);
            QCOMPARE(qAlpha(mouse.pixel(window.bottomRight())), 0);
        }
        // The body around them is opaque.
        const QRect second = skinkit::toQRect(layout::kSecondZone).translated(origin);
        // Six pixels left of the second zone at its middle row must be fully opaque, showing the
        // transparency stops near the zone's edge.
        QCOMPARE(qAlpha(mouse.pixel(second.left() - 6, second.center().y())), 255);
    }

    void colourPanelShowsEachSwatch() {
        const QImage panel = skinkit::SkinResources::loadImageFile(QDir(kConfigSkin).filePath("ColorPanel.bmp"));
        QCOMPARE(panel.size(), QSize(102, 82));
        for (const skinkit::ColorSwatch& swatch : skinkit::kColorSwatches) {
            // Each swatch is sampled at its centre with integer division. For example, left 10 and
            // right 21 give x 15.
            const QRgb pixel = panel.pixel((swatch.left + swatch.right) / 2, (swatch.top + swatch.bottom) / 2);
            // windowsColour packs the three channels into the form the swatch table stores, so the
            // comparison is exact with no tolerance.
            const quint32 windows = skinkit::windowsColour(qRed(pixel), qGreen(pixel), qBlue(pixel));
            QCOMPARE(windows, swatch.colour);
        }
    }

    void thumbsFitTheirSliders() {
        FakeUiSeams seams;
        skinkit::SkinResources skin(kConfigSkin, seams);
        // An empty rectangle asks for the whole picture, so these are the thumb pictures' full
        // sizes.
        for (int element : {130, 131}) {
            QCOMPARE(skin.skinElement(element, 0, {}).size(),
                     QSize(layout::kSliderThumbWidth, layout::kSliderThumbHeight));
        }
        for (int element : {132, 133, 134}) {
            QVERIFY(skin.skinElement(element, 0, {}).height() <= 15);
        }
        QCOMPARE(skin.skinElement(135, 0, {}).size(), QSize(23, 222));
        // Element 136 is cut at the scroll thumb rectangle, and the cut must come out 23 by 56.
        QCOMPARE(skin.skinElement(136, 0, skinkit::toQRect(layout::kScrollThumb)).size(), QSize(23, 56));
        // State 1 of element 138 is cut at the bottom button rectangle; a null result would mean
        // the cut fell outside its sheet.
        QVERIFY(!skin.skinElement(138, 1, skinkit::toQRect(layout::kScrollBottomButton)).isNull());
    }

    void otherPictures() {
        FakeUiSeams seams;
        skinkit::SkinResources skin(kConfigSkin, seams);
        // Eleven level pictures are checked, named 0.bmp to 100.bmp in steps of ten, each 96 by
        // 49.
        for (int level = 0; level <= 100; level += 10) {
            QCOMPARE(skin.loadFile(QStringLiteral("%1.bmp").arg(level)).size(), QSize(96, 49));
        }
        for (int frame = 1; frame <= 3; ++frame) {
            QCOMPARE(skin.loadFile(QStringLiteral("TQA2-%1.bmp").arg(frame)).size(), QSize(196, 95));
        }
        // registerSkinFont returns the family name, and an empty name when registration fails.
        QVERIFY(!skin.registerSkinFont().isEmpty());
    }

    void updaterScreens() {
        const QDir dir(kUpdaterSkin);
        for (const layout::UpdaterScreenLayout& screen : layout::kUpdaterScreens) {
            // The leading spaces are part of the file names: the screen name plus " Normal.bmp"
            // and so on. The push picture is required only where the screen has one.
            QStringList kinds{" Normal.bmp", " Hover.bmp"};
            if (screen.push) {
                kinds << " Push.bmp";
            }
            for (const QString& kind : kinds) {
                const QImage picture =
                    skinkit::SkinResources::loadImageFile(dir.filePath(skinkit::toQString(screen.name) + kind));
                QCOMPARE(picture.size(), QSize(layout::kUpdaterWidth, layout::kUpdaterHeight));
                for (const layout::Rect& rect :
                     {screen.ok, screen.cancel, screen.close, screen.mouseVersion, screen.packageVersion,
                      screen.progress, layout::kUpdaterVersionLabel}) {
                    // An empty rectangle means the screen lacks that element and is skipped. Every
                    // other rectangle must cut to a picture.
                    QVERIFY(rect.empty() ||
                            !skinkit::SkinResources::cutSkinImage(picture, skinkit::toQRect(rect)).isNull());
                }
            }
        }
        // The updater folder's own font must register under a non-empty family name.
        QVERIFY(!skinkit::registerFontFile(dir.filePath(skinkit::toQString(layout::kUpdaterFontFile)),
                                           skinkit::toQString(layout::kUpdaterFontFace))
                     .isEmpty());
    }
};

// QTEST_MAIN supplies main, which runs every private slot in turn.
QTEST_MAIN(SkinArtTest)
#include "SkinArtTest.moc"
