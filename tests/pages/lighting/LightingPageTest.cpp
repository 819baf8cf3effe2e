// The lighting page in the main window, driven by real input events: modes and zones,
// effects and the colour shift, the colour fields' check, presets, the zone colour
// panels, load and save with the profile's colour byte order, and the preview's pixels.

#include <QtTest>

#include "SettingsPagesRig.h"
#include "layout/ControlIds.h"
#include "skinkit/SkinCheckBox.h"
#include "skinkit/SkinEdit.h"

using namespace tira;
using tira::layout::idOf;
using tira::layout::LightingControl;
using namespace tira::test;
using Mode = pages::LightingPage::Mode;

namespace {

constexpr QRgb kRed = 0xFFFF0000;

profiles::Profile saved(pages::LightingPage* page) {
    profiles::Profile profile = profiles::makeStartupProfiles({})[0];
    page->saveToProfile(profile);
    return profile;
}

QStringList fieldTexts(pages::LightingPage* page) {
    return {page->colorField(0)->text(), page->colorField(1)->text(), page->colorField(2)->text()};
}

} // namespace

class LightingPageTest : public QObject {
    Q_OBJECT
private slots:
    // The zone mask each choice saves, with the zone controls and preview zones it shows.
    void modesAndZones_data() {
        QTest::addColumn<int>("modeId");
        QTest::addColumn<bool>("scrollWheel");
        QTest::addColumn<bool>("logo");
        QTest::addColumn<int>("mask");
        QTest::newRow("ON") << idOf(LightingControl::On) << false << false << 0x0F;
        QTest::newRow("OFF") << idOf(LightingControl::Off) << false << false << 0x00;
        QTest::newRow("Select, none") << idOf(LightingControl::Select) << false << false << 0x10;
        QTest::newRow("Select, LogoType") << idOf(LightingControl::Select) << false << true << 0x18;
        QTest::newRow("Select, Scroll Wheel") << idOf(LightingControl::Select) << true << false << 0x11;
        QTest::newRow("Select, both") << idOf(LightingControl::Select) << true << true << 0x19;
    }
    void modesAndZones() {
        QFETCH(int, modeId);
        QFETCH(bool, scrollWheel);
        QFETCH(bool, logo);
        QFETCH(int, mask);
        SettingsPagesRig r;
        r.showPage(app::kLightingPage);
        pages::LightingPage* page = r.lighting;
        // From Select back to the chosen mode, so every choice leaves the one before.
        MainWindowRig::click(page->modeButton(Mode::Select));
        MainWindowRig::click(page->logoBox());
        const Mode mode = modeId == idOf(LightingControl::On)    ? Mode::On
                          : modeId == idOf(LightingControl::Off) ? Mode::Off
                                                                 : Mode::Select;
        MainWindowRig::click(page->modeButton(mode));
        QCOMPARE(page->mode(), mode);
        for (Mode other : {Mode::On, Mode::Off, Mode::Select}) {
            QCOMPARE(page->modeButton(other)->selected(), other == mode);
        }
        const bool select = mode == Mode::Select;
        QCOMPARE(page->scrollWheelBox()->isVisible(), select);
        QCOMPARE(page->logoColor()->isVisible(), select);
        for (skinkit::SkinCheckBox* hidden : page->hiddenBoxes()) QVERIFY(!hidden->isVisible());
        if (select) {
            // Select starts with no zone checked and no zone lit.
            QVERIFY(!page->logoBox()->checked());
            QVERIFY(!page->preview()->firstZoneShown() && !page->preview()->secondZoneShown());
            if (scrollWheel) MainWindowRig::click(page->scrollWheelBox());
            if (logo) MainWindowRig::click(page->logoBox());
        }
        QCOMPARE(page->preview()->firstZoneShown(), mode == Mode::On || scrollWheel);
        QCOMPARE(page->preview()->secondZoneShown(), mode == Mode::On || logo);
        QCOMPARE(saved(page).lightingZoneMask, mask);
    }

    // Effects and the colour shift: the effect codes, and while the colour cycles, the
    // colours saved are the ones chosen before it began; the presets are off meanwhile.
    void effectsAndColorShift() {
        SettingsPagesRig r;
        r.showPage(app::kLightingPage);
        pages::LightingPage* page = r.lighting;
        for (int effect = 0; effect < 4; ++effect) {
            MainWindowRig::click(page->effectButton(effect));
            QCOMPARE(saved(page).lightingEffect, effect + 1);
            QCOMPARE(page->preview()->effectTimerActive(), effect != 0);
        }
        MainWindowRig::click(page->preset(13)); // 0, 0, 255
        MainWindowRig::click(page->effectButton(1));
        MainWindowRig::click(page->colorShiftButton());
        QVERIFY(page->colorShiftButton()->selected() && !page->solidColorButton()->selected());
        QVERIFY(page->preview()->colorCycleActive());
        QVERIFY(!page->preset(0)->isEnabled());
        for (int tick = 0; tick < 5; ++tick) page->preview()->colorCycleTick();
        QVERIFY(page->preview()->firstZoneColor() != 0xFF0000FF);
        MainWindowRig::click(page->preset(0)); // off: nothing changes
        profiles::Profile p = saved(page);
        QCOMPARE(p.lightingEffect, 0x12);
        QCOMPARE(p.colors[0], 0x00FF0000u);
        QCOMPARE(p.colors[3], 0x00FF0000u);

        MainWindowRig::click(page->solidColorButton());
        QVERIFY(!page->preview()->colorCycleActive());
        QVERIFY(page->preset(0)->isEnabled());
        QCOMPARE(qRgb(qRed(page->preview()->firstZoneColor()), qGreen(page->preview()->firstZoneColor()),
                      qBlue(page->preview()->firstZoneColor())),
                 qRgb(0, 0, 255));
        QCOMPARE(saved(page).lightingEffect, 0x02);
    }

    // The fields: at most three characters and 255; in ON mode a change colours both
    // zones at the next check, in Select mode it does not (a preset still does).
    void colorFields() {
        SettingsPagesRig r;
        r.showPage(app::kLightingPage);
        pages::LightingPage* page = r.lighting;
        MainWindowRig::click(page->preset(6)); // 0, 255, 0
        page->fieldCheckTick();
        typeInto(page->colorField(0), QStringLiteral("300"));
        typeInto(page->colorField(2), QStringLiteral("1x234"));
        QCOMPARE(fieldTexts(page), (QStringList{"300", "255", "1234"}));
        page->fieldCheckTick();
        QCOMPARE(fieldTexts(page), (QStringList{"255", "255", "123"}));
        QCOMPARE(page->preview()->firstZoneColor(), qRgb(255, 255, 123));
        QCOMPARE(page->preview()->secondZoneColor(), qRgb(255, 255, 123));
        typeInto(page->colorField(2), QString());
        page->fieldCheckTick();
        QCOMPARE(page->preview()->secondZoneColor(), 0xFFFFFF00); // an empty field counts as 0

        MainWindowRig::click(page->modeButton(Mode::Select));
        typeInto(page->colorField(1), QStringLiteral("9"));
        page->fieldCheckTick();
        QCOMPARE(page->preview()->firstZoneColor(), 0xFFFFFF00);
        MainWindowRig::click(page->preset(0));
        QCOMPARE(page->preview()->firstZoneColor(), kRed);
        QCOMPARE(page->preview()->secondZoneColor(), kRed);
        QCOMPARE(fieldTexts(page), (QStringList{"255", "0", "0"}));
    }

    // Picking from a zone's panel: the zone's colour in the page's order, the profile's
    // 0x00BBGGRR when saved; the other zone keeps its own.
    void zonePanels() {
        SettingsPagesRig r;
        r.showPage(app::kLightingPage);
        pages::LightingPage* page = r.lighting;
        MainWindowRig::click(page->preset(13)); // both zones blue
        MainWindowRig::click(page->modeButton(Mode::Select));
        pickFromPanel(page->scrollWheelColor(), {10, 10});
        QCOMPARE(page->preview()->firstZoneColor(), kRed);
        QCOMPARE(page->preview()->firstZoneSavedColor(), kRed);
        pickFromPanel(page->logoColor(), {30, 70}); // 200, 0, 160
        QCOMPARE(page->preview()->secondZoneColor(), qRgb(200, 0, 160));
        profiles::Profile p = profiles::makeStartupProfiles({})[0];
        p.colors[1] = 0x00123456;
        p.colors[2] = 0x00654321;
        page->saveToProfile(p);
        QCOMPARE(p.colors[0], 0x000000FFu);
        QCOMPARE(p.colors[3], 0x00A000C8u);
        // Zones 2 and 3 are not the page's.
        QCOMPARE(p.colors[1], 0x00123456u);
        QCOMPARE(p.colors[2], 0x00654321u);
    }

    // Loading: masks, effects with the colour shift bit, and colours in both orders.
    void load_data() {
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("effect");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("effectButton"); // -1: none
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("savedMask");
        QTest::newRow("ON, solid") << 0x0F << 1 << int(Mode::On) << 0 << false << 0x0F;
        QTest::newRow("OFF, breathing") << 0x00 << 4 << int(Mode::Off) << 3 << false << 0x00;
        QTest::newRow("Select logo, pulsating shift") << 0x18 << 0x13 << int(Mode::Select) << 2 << true << 0x18;
        QTest::newRow("no mode") << 0x03 << 2 << int(Mode::None) << 1 << false << 0x00;
        QTest::newRow("unknown effect") << 0x0F << 9 << int(Mode::On) << -1 << false << 0x0F;
    }
    void load() {
        QFETCH(int, mask);
        QFETCH(int, effect);
        QFETCH(int, mode);
        QFETCH(int, effectButton);
        QFETCH(bool, shift);
        QFETCH(int, savedMask);
        SettingsPagesRig r;
        r.showPage(app::kLightingPage);
        pages::LightingPage* page = r.lighting;
        profiles::Profile loaded = r.currentProfile();
        loaded.lightingZoneMask = mask;
        loaded.lightingEffect = effect;
        loaded.colors = {0x00332211, 0x00AAAAAA, 0x00BBBBBB, 0x00665544};
        page->loadFromProfile(loaded);
        QCOMPARE(int(page->mode()), mode);
        for (int e = 0; e < 4; ++e) QCOMPARE(page->effectButton(e)->selected(), e == effectButton);
        QCOMPARE(page->colorShift(), shift);
        QCOMPARE(page->preview()->colorCycleActive(), shift);
        QCOMPARE(page->preset(0)->isEnabled(), !shift);
        QCOMPARE(page->preview()->firstZoneSavedColor(), qRgb(0x11, 0x22, 0x33));
        QCOMPARE(page->preview()->secondZoneSavedColor(), qRgb(0x44, 0x55, 0x66));
        QCOMPARE(fieldTexts(page), (QStringList{"68", "85", "102"}));
        if (mode == int(Mode::Select)) {
            QVERIFY(page->logoBox()->isVisible() && page->logoBox()->checked());
            QVERIFY(!page->scrollWheelBox()->checked());
        }
        const profiles::Profile p = saved(page);
        QCOMPARE(p.lightingZoneMask, savedMask);
        QCOMPARE(p.lightingEffect, effectButton < 0 ? (shift ? 0x10 : 0) : effect);
        QCOMPARE(p.colors[0], 0x00332211u);
        QCOMPARE(p.colors[3], 0x00665544u);
    }

    // In ON mode the fields' new texts colour both zones at the next check, so zone 1
    // then saves zone 4's colour; the check runs while the page is shown, and at once
    // when it comes back.
    void onModeLoadTakesZoneFourAtTheNextCheck() {
        SettingsPagesRig r;
        r.showPage(app::kLightingPage);
        pages::LightingPage* page = r.lighting;
        QVERIFY(page->fieldTimerActive());
        MainWindowRig::click(r.rig.window->pageButton(app::kSensorPage));
        QVERIFY(!page->fieldTimerActive());
        profiles::Profile loaded = r.currentProfile();
        loaded.lightingZoneMask = 0x0F;
        loaded.colors[0] = 0x000000FF;
        loaded.colors[3] = 0x0000FF00; // the fields change: they showed the default blue
        page->loadFromProfile(loaded);
        QCOMPARE(saved(page).colors[0], 0x000000FFu);
        MainWindowRig::click(r.rig.window->pageButton(app::kLightingPage));
        QVERIFY(page->fieldTimerActive());
        QCOMPARE(saved(page).colors[0], 0x0000FF00u);
    }

    // Enter on the page stores it into the current profile at once.
    void enterStoresThePage() {
        SettingsPagesRig r;
        r.showPage(app::kLightingPage);
        MainWindowRig::click(r.lighting->effectButton(3));
        QCOMPARE(r.currentProfile().lightingEffect, 1);
        typeInto(r.lighting->colorField(0), QStringLiteral("12"));
        QTest::keyClick(r.lighting->colorField(0), Qt::Key_Return);
        QCOMPARE(r.currentProfile().lightingEffect, 4);
        QVERIFY(r.rig.window->isVisible());
    }

    // The preview's pixels: each zone lit in its colour behind the picture, black when
    // not shown.
    void previewShowsTheZoneColours() {
        SettingsPagesRig r;
        r.showPage(app::kLightingPage);
        pages::LightingPage* page = r.lighting;
        MainWindowRig::click(page->modeButton(Mode::Select));
        MainWindowRig::click(page->logoBox());
        pickFromPanel(page->logoColor(), {70, 50}); // 0, 0, 255
        MainWindowRig::click(page->scrollWheelBox());
        pickFromPanel(page->scrollWheelColor(), {90, 10}); // 255, 255, 0
        const QImage shot = page->preview()->grab().toImage();
        const QPoint first = page->preview()->firstZoneRect().center();
        const QPoint second = page->preview()->secondZoneRect().center();
        QCOMPARE(QColor(shot.pixel(first)), QColor(255, 255, 0));
        QCOMPARE(QColor(shot.pixel(second)), QColor(0, 0, 255));
        MainWindowRig::click(page->scrollWheelBox());
        const QImage unlit = page->preview()->grab().toImage();
        QCOMPARE(QColor(unlit.pixel(first)), QColor(Qt::black));
        QCOMPARE(QColor(unlit.pixel(second)), QColor(0, 0, 255));
    }
};

QTEST_MAIN(LightingPageTest)
#include "LightingPageTest.moc"
