// Apply through the main window with the real sensor and lighting pages: what the user
// set on both pages reaches the mouse's settings images (and the desktop's pointer
// speed), in the image's byte order.

#include <QtTest>

#include "SettingsPagesRig.h"
#include "layout/ControlIds.h"
#include "pages/sensor/NumberEdit.h"
#include "profiles/ProfileFile.h"
#include "profiles/ProfileImage.h"
#include "skinkit/SkinCheckBox.h"
#include "skinkit/SkinFullWidthDropDownButton.h"

using namespace tira;
using tira::layout::idOf;
using tira::layout::MainControl;
using namespace tira::test;
using Mode = pages::LightingPage::Mode;

// Sets controls on the sensor page and then the lighting page, presses Apply once, and reads the
// result back from the virtual mouse's stored settings image, from the desktop's pointer speed and
// from the profile file on disk.
class SettingsApplyTest : public QObject {
    Q_OBJECT
private slots:
    void applyCarriesBothPagesIntoTheMouse() {
        SettingsPagesRig r;
        r.showPage(app::kSensorPage);
        pages::SensorPage* sensor = r.sensor;
        MainWindowRig::click(sensor->separateBox());
        // Per the checks below, thumb 2 of the X axis lands as stage 1's X value and thumb 1 of
        // the Y axis as stage 0's Y value.
        dragThumb(sensor->xAxis(), 2, 3200);
        dragThumb(sensor->yAxis(), 1, 800);
        MainWindowRig::click(sensor->definedModeBox());
        typeInto(sensor->definedValueField(), QStringLiteral("-12"));
        // Runs the field check by hand so the typed -12 is taken before Apply.
        sensor->numberCheckTick();
        chooseFromMenu(sensor->angleSnap(), 5);
        clickSliderAt(sensor->pointSpeed(), 3);
        clickSliderAt(sensor->liftDistance(), 20);
        QCOMPARE(sensor->pointSpeed()->value(), 3);
        QCOMPARE(sensor->liftDistance()->value(), 20);

        MainWindowRig::click(r.rig.window->pageButton(app::kLightingPage));
        pages::LightingPage* lighting = r.lighting;
        MainWindowRig::click(lighting->modeButton(Mode::Select));
        MainWindowRig::click(lighting->scrollWheelBox());
        MainWindowRig::click(lighting->logoBox());
        pickFromPanel(lighting->scrollWheelColor(), {10, 10}); // 255, 0, 0
        pickFromPanel(lighting->logoColor(), {30, 70});        // 200, 0, 160
        MainWindowRig::click(lighting->effectButton(3));       // Breathing
        MainWindowRig::click(lighting->colorShiftButton());
        lighting->preview()->colorCycleTick(); // the cycle paints over the zones; the chosen colours stay

        MainWindowRig::click(r.rig.window->button(idOf(MainControl::Apply)));
        // Lets the virtual mouse finish taking the image before it is read back.
        r.rig.settleDevice();
        // On failure, prints the first message the window raised.
        QVERIFY2(r.rig.seams.messages.empty(),
                 qPrintable(r.rig.seams.messages.empty() ? QString() : r.rig.seams.messages.front()));

        const profiles::DecodedProfileImage image = profiles::decodeProfileImage(r.rig.storedImage(0));
        QCOMPARE(image.xySeparate, (std::array<std::uint8_t, 3>{1, 1, 1}));
        QCOMPARE(image.dpiStages[0], (profiles::DpiStage{400, 800}));
        QCOMPARE(image.dpiStages[1], (profiles::DpiStage{3200, 1600}));
        QCOMPARE(image.dpiStages[2], (profiles::DpiStage{7000, 7000}));
        QCOMPARE(image.definedMode, std::uint8_t{1});
        QCOMPARE(image.definedModeValue, std::int8_t{-12});
        QCOMPARE(image.angleSnap, std::uint16_t{5});
        QCOMPARE(image.liftOffDistance, std::uint8_t{20});
        // The desktop gets twice the point speed, so 3 becomes 6; only the last speed set is
        // checked.
        QCOMPARE(r.rig.desktopSettings.mouseSpeed.back(), 2 * 3);
        // Scroll wheel (zone bit 0) and logo (zone bit 3): red, green, blue, then the effect.
        QCOMPARE(image.lighting[0], (profiles::ImageLightingSlot{255, 0, 0, 0x14}));
        // 0x14 is Breathing (4) with the colour shift bit 0x10, and both slots carry it.
        QCOMPARE(image.lighting[1], (profiles::ImageLightingSlot{200, 0, 160, 0x14}));
        // Slots past the two zones are black but carry the same effect byte.
        for (std::size_t slot = 2; slot < image.lighting.size(); ++slot) {
            QCOMPARE(image.lighting[slot], (profiles::ImageLightingSlot{0, 0, 0, 0x14}));
        }
        // The profile file says the same.
        profiles::Profile file = profiles::makeStartupProfiles(r.rig.data.path())[0];
        QVERIFY(profiles::loadProfile(file, file.filePath));
        // 0x19 is the Select bit 0x10, plus 0x01 for the scroll wheel and 0x08 for the logo.
        QCOMPARE(file.lightingZoneMask, 0x19);
        // In the file's 0x00BBGGRR order, 0x000000FF is red and 0x00A000C8 is 200, 0, 160.
        QCOMPARE(file.colors[0], 0x000000FFu);
        QCOMPARE(file.colors[3], 0x00A000C8u);
        QCOMPARE(file.pointerSpeed, std::uint8_t{3});
    }
};

QTEST_MAIN(SettingsApplyTest)
#include "SettingsApplyTest.moc"
