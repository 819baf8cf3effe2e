/*
 * Builds the sensor page's skin controls from the "Sensor" layout and keeps them in step. Linked X
 * and Y resolution sliders copy each other through the notification events. Two timers, which run
 * only while the page is shown, refresh the value labels and bring the defined-mode number into
 * range. loadFromProfile and saveToProfile move the settings between the controls and a profile.
 * The lift-off Test and Save and the surface analysis hand their mouse work to the device thread:
 * none starts while busy_ is set, and each result callback first checks alive_ so that a page
 * destroyed meanwhile is left alone.
 */
#include "pages/sensor/SensorPage.h"

#include <QCoreApplication>
#include <algorithm>

#include "desktop/AppSeams.h"
#include "desktop/DeviceFailureText.h"
#include "desktop/DeviceThread.h"
#include "desktop/MouseAccess.h"
#include "device/Apply.h"
#include "device/DeviceCommands.h"
#include "layout/WindowLayouts.h"
#include "pages/sensor/NumberEdit.h"
#include "pages/sensor/SurfaceAnalysisDialogs.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinCheckBox.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinFullWidthDropDownButton.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinProgressBar.h"
#include "skinkit/SkinResources.h"
#include "skinkit/SkinSlider.h"
#include "skinkit/SkinTripleSlider.h"
#include "skinkit/SkinWindow.h"

namespace tira::pages {

using layout::idOf;
using layout::SensorControl;

using namespace sensor;

namespace {

// Skin elements of the slider thumbs.
constexpr int kSliderThumbElement = 130;
constexpr int kSliderDisabledThumbElement = 131;
constexpr int kFirstStepThumbElement = 132; // then 133, 134

constexpr int kLabelFontHeight = 13;

} // namespace

SensorPage::SensorPage(QWidget* parent, skinkit::SkinResources& skin, desktop::AppSeams& seams,
                       desktop::DeviceThread& device, desktop::MouseAccess& mouse, BeatTimerFactory timers)
    : SettingsPage(parent, skin), seams_(seams), device_(device), mouse_(mouse),
      timers_(timers ? std::move(timers) : qtBeatTimers()) {
    // The background, faces and rectangles of every control are cut from this one layout;
    // nameControls and updateAxisLayout build their own copy because they also run long after
    // construction.
    const skinkit::SkinWindow sheets(skin, pageLayout("Sensor"));
    sheets.loadBackgroundWhenShown(*this);
    buildControls(sheets);
    // The timers are only armed here; showEvent starts them and hideEvent stops them, so a hidden
    // page does no polling.
    numberTimer_.setInterval(kNumberCheckMs);
    connect(&numberTimer_, &QTimer::timeout, this, &SensorPage::numberCheckTick);
    labelTimer_.setInterval(kLabelRefreshMs);
    connect(&labelTimer_, &QTimer::timeout, this, &SensorPage::labelTick);
    skin.registerSkinFont();
}

// Callbacks still queued on the device thread hold their own copy of this flag and return at once
// once it reads false.
SensorPage::~SensorPage() { *alive_ = false; }

void SensorPage::buildControls(const skinkit::SkinWindow& sheets) {
    skinkit::SkinResources& skin = sheets.skin();
    separate_ = sheets.checkBox(this, idOf(SensorControl::Separate));
    connect(separate_, &skinkit::SkinCheckBox::clicked, this, &SensorPage::separateClicked);
    // The box keeps its own check mark; the page reads it when saving.
    definedMode_ = sheets.checkBox(this, idOf(SensorControl::DefinedMode));

    // The field's key filter already limits what is typed; numberCheckTick does the range work on
    // what reaches the text.
    definedValue_ = new NumberEdit(this, idOf(SensorControl::DefinedValue),
                                   skinkit::translatedText(sheets.control(idOf(SensorControl::DefinedValue)).caption));
    definedValue_->setBackground(sheets.cutNormal(sheets.rect(idOf(SensorControl::DefinedValue))));
    definedValue_->setGeometry(sheets.rect(idOf(SensorControl::DefinedValue)));
    definedValue_->setNumberRange(-kDefinedValueLimit, kDefinedValueLimit);

    angleSnap_ = new skinkit::SkinFullWidthDropDownButton(
        this, idOf(SensorControl::AngleSnap),
        skinkit::translatedText(sheets.control(idOf(SensorControl::AngleSnap)).caption));
    const skinkit::SkinFaces snapFaces = sheets.faces(idOf(SensorControl::AngleSnap));
    angleSnap_->setPictures(snapFaces.normal, snapFaces.hover, snapFaces.pressed);
    angleSnap_->setSkinFont();
    angleSnap_->setGeometry(sheets.rect(idOf(SensorControl::AngleSnap)));
    // Items 0 to 15 each carry their own number as text, so an item id and the shown caption
    // always agree; loadFromProfile relies on this when it looks the caption up by id.
    for (int id = 0; id < kAngleSnapItems; ++id) angleSnap_->addItem(id, QString::number(id));
    angleSnap_->setCaption(QStringLiteral("0"), 0, 0);

    for (auto [axis, id] :
         {std::pair{&xAxis_, idOf(SensorControl::XAxis)}, std::pair{&yAxis_, idOf(SensorControl::YAxis)}}) {
        auto* slider = new skinkit::SkinTripleSlider(this, id, skinkit::translatedText(sheets.control(id).caption));
        slider->setGeometry(sheets.rect(id));
        // Thumbs 1, 2 and 3 take skin elements 132, 133 and 134 in that order.
        slider->setPictures(sheets.cutNormal(sheets.rect(id)), skin.skinElement(kFirstStepThumbElement, 0, {}),
                            skin.skinElement(kFirstStepThumbElement + 1, 0, {}),
                            skin.skinElement(kFirstStepThumbElement + 2, 0, {}));
        slider->setRange(kStepMinimum, kStepMaximum);
        slider->setStep(kStepSize);
        for (int thumb = 1; thumb <= 3; ++thumb) {
            // Set without notification, so the linking in event() does not run while the other
            // axis is still unbuilt.
            slider->setValue(thumb, kInitialSteps[static_cast<std::size_t>(thumb - 1)], false);
        }
        *axis = slider;
    }

    const QImage thumb = skin.skinElement(kSliderThumbElement, 0, {});
    const QImage disabledThumb = skin.skinElement(kSliderDisabledThumbElement, 0, {});
    struct SliderSetup {
        skinkit::SkinSlider** slider;
        int id;
        int minimum;
        int maximum;
        int value;
    };
    // Pointer speed runs 1 to 10 and starts at 6; lift-off distance runs 1 to 32 and starts at 1.
    for (const SliderSetup& s : {SliderSetup{&pointSpeed_, idOf(SensorControl::PointSpeed), 1, 10, 6},
                                 SliderSetup{&liftDistance_, idOf(SensorControl::LiftDistance), 1, 32, 1}}) {
        auto* slider = new skinkit::SkinSlider(this, s.id, skinkit::translatedText(sheets.control(s.id).caption));
        slider->setGeometry(sheets.rect(s.id));
        // The normal thumb stands for the hovered one too, so the thumb stays in sight
        // while it is dragged.
        slider->setPictures(sheets.cutNormal(sheets.rect(s.id)), thumb, thumb, disabledThumb);
        slider->setRange(s.minimum, s.maximum);
        slider->setStep(1);
        slider->setValue(s.value);
        *s.slider = slider;
    }

    test_ = sheets.button(this, idOf(SensorControl::TestLiftOff));
    connect(test_, &skinkit::SkinButton::clicked, this, [this] { sendLiftOff(false); });
    save_ = sheets.button(this, idOf(SensorControl::SaveLiftOff));
    connect(save_, &skinkit::SkinButton::clicked, this, [this] { sendLiftOff(true); });
    analyze_ = sheets.button(this, idOf(SensorControl::Analyze));
    connect(analyze_, &skinkit::SkinButton::clicked, this, &SensorPage::analyzeSurface);

    meter_ =
        new skinkit::SkinProgressBar(this, idOf(SensorControl::QualityMeter),
                                     skinkit::translatedText(sheets.control(idOf(SensorControl::QualityMeter)).caption));
    meter_->setGeometry(sheets.rect(idOf(SensorControl::QualityMeter)));
    // The pressed cut of the same rectangle serves as the meter's filled part; the range 0 to 10
    // matches the quality levels showQualityLevel receives.
    meter_->setPictures(sheets.cutNormal(sheets.rect(idOf(SensorControl::QualityMeter))),
                        skin.skinElement(sheets.window().cutElement, layout::kStatePressed,
                                         sheets.rect(idOf(SensorControl::QualityMeter))));
    meter_->setRange(0, 10);
    meter_->setPosition(0);
    meter_->setVertical(true);

    surface_ = new skinkit::SkinLabel(this, idOf(SensorControl::SurfacePicture),
                                      skinkit::translatedText(sheets.control(idOf(SensorControl::SurfacePicture)).caption));
    surface_->setGeometry(sheets.rect(idOf(SensorControl::SurfacePicture)));
    // Picture index n loads "n*10.bmp", so level 3 shows "30.bmp"; "0.bmp" doubles as the
    // background.
    surface_->setBackground(skin.loadFile(QStringLiteral("0.bmp")));
    for (int level = 0; level < layout::kSurfaceLevels; ++level) {
        surface_->addPicture(skin.loadFile(QStringLiteral("%1.bmp").arg(level * 10)));
    }
    surface_->setPictureIndex(0);

    for (std::size_t step = 0; step < 3; ++step) {
        upperLabels_[step] = sheets.label(this, kUpperLabelIds[step], kLabelFontHeight);
        lowerLabels_[step] = sheets.label(this, kLowerLabelIds[step], kLabelFontHeight);
        for (skinkit::SkinLabel* label : {upperLabels_[step], lowerLabels_[step]}) label->setCentred(true);
        captions_[step] = new skinkit::SkinLabel(this, kCaptionIds[step],
                                                 skinkit::translatedText(sheets.control(kCaptionIds[step]).caption));
        captions_[step]->setGeometry(sheets.rect(kCaptionIds[step]));
    }
    // Runs last, once every label exists, because the layout and label updates touch all three
    // steps and both axes.
    updateAxisLayout();
    labelTick();
    nameControls();
}

// The template's captions for these are internal ones ("Xaxis", "XYaxisBK1", "Eanble
// Defined mode"); the box is named as its picture reads.
void SensorPage::nameControls() {
    const skinkit::SkinWindow sheets(skin(), pageLayout("Sensor"));
    nameControl(definedMode_, skinkit::translatedText(sheets.control(idOf(SensorControl::DefinedMode)).label));
    nameControl(angleSnap_, QCoreApplication::translate("SensorPage", "Angle snap"));
    nameControl(xAxis_, QCoreApplication::translate("SensorPage", "X axis resolution steps"));
    nameControl(yAxis_, QCoreApplication::translate("SensorPage", "Y axis resolution steps"));
    nameControl(surface_, QCoreApplication::translate("SensorPage", "Surface picture"));
    for (std::size_t step = 0; step < captions_.size(); ++step) {
        nameControl(captions_[step], QCoreApplication::translate("SensorPage", "Resolution step %1").arg(step + 1));
    }
}

void SensorPage::updateAxisLayout() {
    const skinkit::SkinWindow sheets(skin(), pageLayout("Sensor"));
    // Pressed state cuts the backgrounds from the separate-mode face of the page picture; normal
    // state uses the linked one.
    const bool apart = separate_->checked();
    const int state = apart ? layout::kStatePressed : layout::kStateNormal;
    auto cut = [&](int id) { return sheets.skin().skinElement(sheets.window().cutElement, state, sheets.rect(id)); };
    for (std::size_t step = 0; step < 3; ++step) {
        captions_[step]->setBackground(cut(kCaptionIds[step]));
        lowerLabels_[step]->setBackground(cut(kLowerLabelIds[step]));
        upperLabels_[step]->setBackground(cut(kUpperLabelIds[step]));
        // Only separate mode shows the X values; linked mode shows one row, read from Y.
        upperLabels_[step]->setVisible(apart);
    }
    update();
    // The labels draw their own cut backgrounds, so each is repainted along with the page.
    for (QWidget* child : findChildren<skinkit::SkinLabel*>()) child->update();
}

void SensorPage::separateClicked() {
    // In either direction the two axes start out equal.
    for (int thumb = 1; thumb <= 3; ++thumb) yAxis_->setValue(thumb, xAxis_->value(thumb), true);
    updateAxisLayout();
}

bool SensorPage::event(QEvent* event) {
    if (const skinkit::NotifyEvent* note = skinkit::asNotification(event); note != nullptr) {
        const int id = note->id();
        // Only linked mode mirrors the sliders; in separate mode the notification falls through to
        // the base page.
        if ((id == idOf(SensorControl::XAxis) || id == idOf(SensorControl::YAxis)) && !separate_->checked()) {
            // Linked: the other axis follows, quietly, so the copy does not bounce back.
            skinkit::SkinTripleSlider* from = id == idOf(SensorControl::XAxis) ? xAxis_ : yAxis_;
            skinkit::SkinTripleSlider* to = id == idOf(SensorControl::XAxis) ? yAxis_ : xAxis_;
            for (int thumb = 1; thumb <= 3; ++thumb) to->setValue(thumb, from->value(thumb), false);
            // Consumed here, so the base page never sees slider notifications while the axes are
            // linked.
            return true;
        }
        if (id == idOf(SensorControl::Separate)) {
            updateAxisLayout();
            return true;
        }
    }
    return SettingsPage::event(event);
}

void SensorPage::showEvent(QShowEvent* event) {
    SettingsPage::showEvent(event);
    // What changed while the page was away is brought up to date at once.
    numberCheckTick();
    labelTick();
    numberTimer_.start();
    labelTimer_.start();
}

void SensorPage::hideEvent(QHideEvent* event) {
    // Stopped before the base hides the page, so no tick fires on a hidden page.
    numberTimer_.stop();
    labelTimer_.stop();
    SettingsPage::hideEvent(event);
}

void SensorPage::labelTick() {
    for (int thumb = 1; thumb <= 3; ++thumb) {
        const auto step = static_cast<std::size_t>(thumb - 1);
        // Upper labels keep their last text in linked mode but are hidden there by
        // updateAxisLayout.
        if (separate_->checked()) upperLabels_[step]->setText(QString::number(xAxis_->value(thumb)));
        lowerLabels_[step]->setText(QString::number(yAxis_->value(thumb)));
    }
}

void SensorPage::numberCheckTick() {
    // A disabled field is left exactly as it is.
    if (!definedValue_->isEnabled()) return;
    QString text = definedValue_->text();
    // Keeps at most two digits after an optional minus: "123" becomes "12", "-456" becomes "-45".
    const QString kept = text.left(text.startsWith(QLatin1Char('-')) ? 3 : 2);
    auto putBack = [this](const QString& shown) {
        definedValue_->setText(shown);
        definedValue_->setCursorPosition(static_cast<int>(shown.size()));
    };
    if (kept != text) {
        text = kept;
        putBack(text);
    }
    // A leading zero is dropped once per tick: "05" becomes "5"; "-05" has no leading zero and
    // stays.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('0'))) {
        text.remove(0, 1);
        putBack(text);
    }
    // Read as the mouse's signed byte.
    const auto value = static_cast<std::int8_t>(readWholeNumber(text));
    // After the trimming above the value lies between -99 and 99, so it fits the signed byte; "45"
    // is put back as "30", "-99" as "-30", and anything from -30 to 30 is left as typed.
    if (value < -kDefinedValueLimit) {
        putBack(QStringLiteral("-30"));
    } else if (value > kDefinedValueLimit) {
        putBack(QStringLiteral("30"));
    }
}

void SensorPage::sendLiftOff(bool save) {
    // A second click while a command is out is ignored; busy_ is cleared only in the result
    // callback.
    if (busy_.busy()) return;
    busy_.set(true);
    emit mouseTaskRunning(MouseTask::LiftOffTest, true);
    // The slider value is mapped to what the device takes before it leaves the GUI thread.
    const std::uint8_t value = device::clampLiftOffForDevice(liftDistance_->value());
    desktop::MouseAccess& mouse = mouse_;
    struct Outcome {
        bool reached = false;
        device::CommandResult result;
    };
    device_.run(
        [&mouse, value, save] {
            device::MouseLink& link = mouse.link();
            Outcome outcome;
            // Runs on the device thread: the mouse is opened only if it is not already present,
            // and when opening fails the outcome stays unreached.
            if (!link.devicePresent() && !link.openMouseDevice()) return outcome;
            outcome.reached = true;
            outcome.result = save ? device::saveLiftOffDistance(link, value) : device::testLiftOffDistance(link, value);
            return outcome;
        },
        [this, alive = alive_, save](Outcome outcome) {
            // The page may have been destroyed while the command ran; in that case even busy_ is
            // left alone.
            if (!*alive) return;
            busy_.set(false);
            emit mouseTaskRunning(MouseTask::LiftOffTest, false);
            // Without a mouse the click does nothing.
            if (!outcome.reached || outcome.result.done()) return;
            const QString text = save ? QCoreApplication::translate("SensorPage", "Save_LOD failed.") : QCoreApplication::translate("SensorPage", "Test_LOD failed.");
            seams_.showMessage(text + QLatin1Char('\n') + desktop::commandFailureText(outcome.result));
        });
}

void SensorPage::analyzeSurface() {
    if (busy_.busy()) return;
    // The meter is cleared before the pop-up, so a cancelled analysis leaves it at 0.
    meter_->setPosition(0);
    meter_->update();
    // From the pop-up that starts the analysis to the reading of its result.
    emit mouseTaskRunning(MouseTask::SurfaceAnalysis, true);
    SurfaceStartDialog popup(this, skin(), seams_, device_, mouse_, timers_);
    // The start pop-up runs its countdown on timers_ and returns 1 only when the analysis is to go
    // on; any other answer ends the task without touching the device.
    const int answer = runPopUp(popup, seams_);
    if (answer != 1) {
        emit mouseTaskRunning(MouseTask::SurfaceAnalysis, false);
        return; // the meter stays at 0, the picture keeps what it showed
    }
    // Set only after the pop-up, so the page is not marked busy while the user is still deciding.
    busy_.set(true);
    desktop::MouseAccess& mouse = mouse_;
    struct Reading {
        device::CommandResult result;
        std::uint8_t quality = 0;
    };
    device_.run(
        [&mouse] {
            Reading reading;
            // quality is filled in by the read; it is used only when the result reports done.
            reading.result = device::readSurfaceQuality(mouse.link(), reading.quality);
            return reading;
        },
        [this, alive = alive_](Reading reading) {
            if (!*alive) return;
            busy_.set(false);
            emit mouseTaskRunning(MouseTask::SurfaceAnalysis, false);
            // A failed read shows level 0, never an earlier reading, and says why.
            showQualityLevel(reading.result.done() ? device::surfaceQualityLevel(reading.quality) : 0);
            if (!reading.result.done()) {
                seams_.showMessage(QCoreApplication::translate("Device", device::kMouseNotFoundMessage) +
                                   QCoreApplication::translate("SensorPage", "\nreading the surface quality: ") +
                                   desktop::commandFailureText(reading.result));
            }
        });
}

void SensorPage::showQualityLevel(int level) {
    meter_->setPosition(level);
    meter_->update();
    // Kept alongside the picture index so surfacePictureLevel can report it without asking the
    // label.
    surfaceLevel_ = level;
    surface_->setPictureIndex(level);
    surface_->update();
}

void SensorPage::saveToProfile(profiles::Profile& profile) {
    profile.xySeparate = separate_->checked() ? 1 : 0;
    profile.definedMode = definedMode_->checked() ? 1 : 0;
    profile.pointerSpeed = static_cast<std::uint8_t>(pointSpeed_->value());
    profile.liftOffDistance = static_cast<std::uint8_t>(liftDistance_->value());
    // The meter position is the quality level, 0 to 10, that the last analysis or load left.
    profile.surfaceQualityLevel = static_cast<std::int16_t>(meter_->position());
    for (int thumb = 1; thumb <= 3; ++thumb) {
        profiles::DpiStage& stage = profile.dpiStages[static_cast<std::size_t>(thumb - 1)];
        stage.x = static_cast<std::uint16_t>(xAxis_->value(thumb));
        stage.y = static_cast<std::uint16_t>(yAxis_->value(thumb));
    }
    // Only the low byte is kept: -5 becomes 0xFB, which the signed cast reads back as -5.
    profile.definedModeValue = static_cast<std::int8_t>(readWholeNumber(definedValue_->text()) & 0xFF);
    // The chosen item id is the snap value itself, since ids and captions match.
    profile.angleSnap = static_cast<std::uint8_t>(angleSnap_->chosenId());
}

void SensorPage::loadFromProfile(const profiles::Profile& profile) {
    // The layout follows when the main window asks for it (afterLoad).
    separate_->setChecked(profile.xySeparate != 0);
    definedMode_->setChecked(profile.definedMode != 0);
    pointSpeed_->setValue(profile.pointerSpeed);
    liftDistance_->setValue(profile.liftOffDistance);
    // The stored level is shown unchecked against the meter's 0 to 10 range.
    meter_->setPosition(profile.surfaceQualityLevel);
    meter_->update();
    surfaceLevel_ = profile.surfaceQualityLevel;
    surface_->setPictureIndex(surfaceLevel_);
    // Reported, so that in linked mode both axes end with the Y values.
    for (int thumb = 1; thumb <= 3; ++thumb) {
        const profiles::DpiStage& stage = profile.dpiStages[static_cast<std::size_t>(thumb - 1)];
        // Stored steps are clamped into 50 to 7000 before they reach the sliders.
        xAxis_->setValue(thumb, std::clamp<int>(stage.x, kStepMinimum, kStepMaximum), true);
    }
    for (int thumb = 1; thumb <= 3; ++thumb) {
        const profiles::DpiStage& stage = profile.dpiStages[static_cast<std::size_t>(thumb - 1)];
        // In separate mode each axis keeps its own stored values.
        yAxis_->setValue(thumb, std::clamp<int>(stage.y, kStepMinimum, kStepMaximum), true);
    }
    definedValue_->setText(QString::number(profile.definedModeValue));
    // When the item text comes back empty the caption is left as it was.
    const QString snap = angleSnap_->itemText(profile.angleSnap);
    if (!snap.isEmpty()) angleSnap_->setCaption(snap, profile.angleSnap, profile.angleSnap);
}

} // namespace tira::pages
