/*
 * Builds the lighting settings page from the skin's "ColorSetting" layout and keeps its controls,
 * the mouse preview and the profile in step. The constructor creates every control through
 * buildControls, while showEvent and hideEvent start and stop a timer whose fieldCheckTick reads
 * the three colour fields. The mode, effect and colour-shift buttons form radio groups that the
 * choose methods keep exclusive, and each of those methods also updates the preview's zones,
 * effect or colour cycle. The preview's saved zone colours hold the chosen colours while a colour
 * cycle paints over the live ones. saveToProfile and loadFromProfile translate between all of this
 * and the profile's zone mask, effect bits and byte-swapped colours.
 */
#include "pages/lighting/LightingPage.h"

#include <QKeyEvent>

#include "layout/WindowLayouts.h"
#include "skinkit/ColorSwatchButton.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinCheckBox.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinEdit.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinResources.h"
#include "skinkit/SkinWindow.h"

namespace tira::pages {

using layout::idOf;
using layout::LightingControl;

using namespace lighting;

namespace {

// Skin element of the colour panel's swatches.
constexpr int kColorPanelElement = 139;

constexpr int kFieldFontHeight = 13;
// Most characters a field keeps; fieldCheckTick cuts a longer text down to this, so typing 1234
// leaves 123.
constexpr int kFieldLength = 3;
// Largest value of one colour channel; the fields are ranged 0 to this and a larger number is
// replaced by it.
constexpr int kChannelMaximum = 255;

// Looks up a preset swatch's RGB triple by index; at() throws std::out_of_range past the end of
// kPresetColors, so the swatch indices must match that table.
QRgb presetColor(std::size_t index) {
    const auto& [red, green, blue] = layout::kPresetColors.at(index);
    return qRgb(red, green, blue);
}

} // namespace

// Red goes to the low byte, green to the next and blue to the third, and alpha is dropped:
// qRgb(0x12, 0x34, 0x56) gives 0x00563412.
std::uint32_t profileColorFromArgb(QRgb argb) {
    return static_cast<std::uint32_t>(qRed(argb)) | static_cast<std::uint32_t>(qGreen(argb)) << 8 |
           static_cast<std::uint32_t>(qBlue(argb)) << 16;
}

// Inverse of profileColorFromArgb: bits 0-7 give red, 8-15 green and 16-23 blue, and the top byte
// is ignored, so 0xAA563412 yields qRgb(0x12, 0x34, 0x56) with full alpha.
QRgb argbFromProfileColor(std::uint32_t color) {
    return qRgb(static_cast<int>(color & 0xFF), static_cast<int>(color >> 8 & 0xFF),
                static_cast<int>(color >> 16 & 0xFF));
}

// The SkinWindow lives only through construction, so buildControls copies every geometry and
// picture it needs out of it; the timer is set up here but started only when the page is shown.
LightingPage::LightingPage(QWidget* parent, skinkit::SkinResources& skin) : SettingsPage(parent, skin) {
    const skinkit::SkinWindow sheets(skin, pageLayout("ColorSetting"));
    sheets.loadBackgroundWhenShown(*this);
    buildControls(sheets);
    fieldTimer_.setInterval(kFieldCheckMs);
    connect(&fieldTimer_, &QTimer::timeout, this, &LightingPage::fieldCheckTick);
}

// Creates every control from the sheet's ids and wires each click to its handler; some handlers
// touch preview_, which is created further down, which is harmless because no click can arrive
// during construction.
void LightingPage::buildControls(const skinkit::SkinWindow& sheets) {
    skinkit::SkinResources& skin = sheets.skin();
    on_ = sheets.button(this, idOf(LightingControl::On));
    off_ = sheets.button(this, idOf(LightingControl::Off));
    select_ = sheets.button(this, idOf(LightingControl::Select));
    // Arrow groups: the mode, the effect, colour shift or solid colour.
    for (skinkit::SkinButton* mode : {on_, off_, select_}) mode->setChoice(QAccessible::RadioButton, 0);
    // Every mode click goes through chooseMode, which sets all three selections, so the group
    // stays exclusive.
    connect(on_, &skinkit::SkinButton::clicked, this, [this] { chooseMode(Mode::On); });
    connect(off_, &skinkit::SkinButton::clicked, this, [this] { chooseMode(Mode::Off); });
    connect(select_, &skinkit::SkinButton::clicked, this, [this] { chooseMode(Mode::Select); });

    scrollWheel_ = sheets.checkBox(this, idOf(LightingControl::ScrollWheel));
    logo_ = sheets.checkBox(this, idOf(LightingControl::Logo));
    // In Select mode each zone box shows or hides its own zone on the preview at once.
    connect(scrollWheel_, &skinkit::SkinCheckBox::clicked, this,
            [this] { preview_->setFirstZoneShown(scrollWheel_->checked()); });
    connect(logo_, &skinkit::SkinCheckBox::clicked, this, [this] { preview_->setSecondZoneShown(logo_->checked()); });
    // One panel picture is taken once and shared by both colour swatch buttons.
    const QImage panel = skin.skinElement(kColorPanelElement, layout::kStateNormal, {});
    // Each pair holds the address of a member pointer, so the loop stores the new button straight
    // into scrollWheelColor_ or logoColor_.
    for (auto [button, id] : {std::pair{&scrollWheelColor_, idOf(LightingControl::ScrollWheelColor)},
                              std::pair{&logoColor_, idOf(LightingControl::LogoColor)}}) {
        *button = new skinkit::ColorSwatchButton(this, id, skinkit::translatedText(sheets.control(id).caption));
        const skinkit::SkinFaces faces = sheets.faces(id);
        (*button)->setFacesAndPanel(faces.normal, faces.hover, faces.pressed, panel);
        (*button)->setGeometry(sheets.rect(id));
    }
    // The hidden zones' boxes and buttons are still created from their layout ids, but
    // showSelectControls hides them on every call.
    for (std::size_t i = 0; i < layout::kHiddenZoneBoxes.size(); ++i) {
        hiddenBoxes_[i] = sheets.checkBox(this, idOf(layout::kHiddenZoneBoxes[i]));
        hiddenButtons_[i] = sheets.button(this, idOf(layout::kHiddenZoneColors[i]));
    }

    // Each lambda captures its own index i, so the i-th swatch picks the i-th entry of
    // kPresetColors.
    for (std::size_t i = 0; i < layout::kPresetSwatches.size(); ++i) {
        presets_[i] = sheets.button(this, idOf(layout::kPresetSwatches[i]));
        connect(presets_[i], &skinkit::SkinButton::clicked, this, [this, i] { presetClicked(static_cast<int>(i)); });
    }
    for (std::size_t i = 0; i < layout::kEffectButtons.size(); ++i) {
        effects_[i] = sheets.button(this, idOf(layout::kEffectButtons[i]));
        // Group 1 makes the effect buttons one radio group, apart from the mode group 0.
        effects_[i]->setChoice(QAccessible::RadioButton, 1);
        connect(effects_[i], &skinkit::SkinButton::clicked, this, [this, i] { chooseEffect(static_cast<int>(i)); });
    }
    colorShiftButton_ = sheets.button(this, idOf(LightingControl::ColorShift));
    solidColorButton_ = sheets.button(this, idOf(LightingControl::SolidColor));
    // Colour shift and solid colour share radio group 2.
    colorShiftButton_->setChoice(QAccessible::RadioButton, 2);
    solidColorButton_->setChoice(QAccessible::RadioButton, 2);
    connect(colorShiftButton_, &skinkit::SkinButton::clicked, this, [this] { chooseColorShift(true); });
    connect(solidColorButton_, &skinkit::SkinButton::clicked, this, [this] { chooseColorShift(false); });

    // Fields 0, 1 and 2 hold red, green and blue, in the order showColor and fieldCheckTick use
    // them.
    for (std::size_t i = 0; i < layout::kColorFields.size(); ++i) {
        fields_[i] = sheets.edit(this, idOf(layout::kColorFields[i]), kFieldFontHeight);
        fields_[i]->setDigitsOnly(true);
        fields_[i]->setNumberRange(0, kChannelMaximum);
    }

    preview_ = new skinkit::MousePicture(animation_, this, idOf(LightingControl::Preview),
                                         skinkit::translatedText(sheets.control(idOf(LightingControl::Preview)).caption));
    preview_->setGeometry(sheets.rect(idOf(LightingControl::Preview)));
    preview_->setPicture(skinkit::SkinResources::cutSkinImage(
        skin.skinElement(kMousePictureElement, layout::kStateNormal, {}), sheets.rect(idOf(LightingControl::Preview))));

    // ON, Solid and Solid Color to begin with; the profile's load follows.
    chooseMode(Mode::On);
    // These set the selections directly rather than through chooseEffect or chooseColorShift, so
    // no cycle is stopped and no saved colours are restored here; colorShift_ keeps its false
    // default to match Solid Color.
    effects_[0]->setSelected(true);
    preview_->setEffect(skinkit::MousePicture::kSteady);
    solidColorButton_->setSelected(true);
    nameControls();
}

// The template calls the swatches "11" to "45", the zones' colour buttons "1" and "4"
// and the preview "Mouse".
void LightingPage::nameControls() {
    // Swatches are numbered from 1, so the first one reads "Preset color 1".
    for (std::size_t i = 0; i < presets_.size(); ++i) nameControl(presets_[i], tr("Preset color %1").arg(i + 1));
    nameControl(scrollWheelColor_, tr("Scroll wheel color"));
    nameControl(logoColor_, tr("Logo color"));
    nameControl(preview_, tr("Lighting preview"));
    // Zone 1 lights the scroll wheel, zone 2 the logo.
    preview_->setZoneNames(tr("Scroll wheel"), tr("Logo"));
}

// Mode::None has no button, so it yields nullptr and callers must check.
skinkit::SkinButton* LightingPage::modeButton(Mode mode) const {
    switch (mode) {
    case Mode::On: return on_;
    case Mode::Off: return off_;
    case Mode::Select: return select_;
    case Mode::None: break;
    }
    return nullptr;
}

// Reads the mode back from the buttons, testing On, Off and Select in that order; a loaded mask
// that matches none of them leaves all three unselected and gives Mode::None.
LightingPage::Mode LightingPage::mode() const {
    if (on_->selected()) return Mode::On;
    if (off_->selected()) return Mode::Off;
    if (select_->selected()) return Mode::Select;
    return Mode::None;
}

// The four Select-mode controls follow shown, while the hidden zones' controls are hidden on every
// call. The boxes are cleared only when showing, so entering Select starts with no zone chosen;
// hiding leaves their check state as it was.
void LightingPage::showSelectControls(bool shown) {
    for (QWidget* control : std::initializer_list<QWidget*>{scrollWheel_, logo_, scrollWheelColor_, logoColor_}) {
        control->setVisible(shown);
    }
    for (std::size_t i = 0; i < hiddenBoxes_.size(); ++i) {
        hiddenBoxes_[i]->hide();
        hiddenButtons_[i]->hide();
    }
    if (!shown) return;
    scrollWheel_->setChecked(false);
    logo_->setChecked(false);
    for (skinkit::SkinCheckBox* box : hiddenBoxes_) box->setChecked(false);
}

// Choosing Select clears both zone boxes through showSelectControls and darkens both zones, so the
// user then lights them one at a time.
void LightingPage::chooseMode(Mode mode) {
    on_->setSelected(mode == Mode::On);
    off_->setSelected(mode == Mode::Off);
    select_->setSelected(mode == Mode::Select);
    showSelectControls(mode == Mode::Select);
    // ON lights both zones; OFF none; Select those whose boxes get checked.
    preview_->setFirstZoneShown(mode == Mode::On);
    preview_->setSecondZoneShown(mode == Mode::On);
}

// effect is the button index 0 to 3 and goes to the preview unchanged; an index outside that range
// deselects every button.
void LightingPage::chooseEffect(int effect) {
    for (std::size_t i = 0; i < effects_.size(); ++i) effects_[i]->setSelected(static_cast<int>(i) == effect);
    preview_->setEffect(effect);
}

// The presets are disabled during the cycle, so a click cannot change colours the cycle will later
// restore. Turning shift off stops the cycle first and then puts the saved colours back on the
// zones. colorShift_ is set last and is what saveToProfile reads.
void LightingPage::chooseColorShift(bool shift) {
    colorShiftButton_->setSelected(shift);
    solidColorButton_->setSelected(!shift);
    for (skinkit::SkinButton* preset : presets_) preset->setEnabled(!shift);
    if (shift) {
        startColorCycle();
    } else {
        preview_->stopColorCycle();
        restoreSavedColors();
    }
    colorShift_ = shift;
}

void LightingPage::startColorCycle() {
    // The zone colours are kept aside while the cycle paints over them.
    preview_->stopColorCycle();
    preview_->setFirstZoneSavedColor(preview_->firstZoneColor());
    preview_->setSecondZoneSavedColor(preview_->secondZoneColor());
    preview_->startColorCycle();
}

// Copies the saved colours back onto the live ones and repaints; this is how the solid colours
// return after a cycle.
void LightingPage::restoreSavedColors() {
    preview_->setFirstZoneColor(preview_->firstZoneSavedColor());
    preview_->setSecondZoneColor(preview_->secondZoneSavedColor());
    preview_->update();
}

void LightingPage::presetClicked(int index) {
    // The saved colours stay: the presets are off while the colour cycles.
    showColor(presetColor(static_cast<std::size_t>(index)));
}

// Also changes the field texts, so the next fieldCheckTick sees a change; in ON mode it then
// paints the same colour again, and in other modes it leaves the zones as set here.
void LightingPage::showColor(QRgb argb) {
    fields_[0]->setText(QString::number(qRed(argb)));
    fields_[1]->setText(QString::number(qGreen(argb)));
    fields_[2]->setText(QString::number(qBlue(argb)));
    preview_->setFirstZoneColor(argb);
    preview_->setSecondZoneColor(argb);
}

// Handles the two swatch buttons' notifications. The value is decoded like a profile colour and
// written to both the live and the saved colour of its zone, so a running cycle still ends on the
// picked colour. Every other event goes to SettingsPage.
bool LightingPage::event(QEvent* event) {
    if (const skinkit::NotifyEvent* note = skinkit::asNotification(event);
        note != nullptr &&
        (note->id() == idOf(LightingControl::ScrollWheelColor) || note->id() == idOf(LightingControl::LogoColor))) {
        // The panel reports a Windows colour value.
        const QRgb argb = argbFromProfileColor(static_cast<std::uint32_t>(note->value()));
        if (note->id() == idOf(LightingControl::ScrollWheelColor)) {
            preview_->setFirstZoneColor(argb);
            preview_->setFirstZoneSavedColor(argb);
        } else {
            preview_->setSecondZoneColor(argb);
            preview_->setSecondZoneSavedColor(argb);
        }
        preview_->update();
        return true;
    }
    return SettingsPage::event(event);
}

void LightingPage::keyPressEvent(QKeyEvent* event) {
    // Return and keypad Enter both request the store before SettingsPage sees the key.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) emit storeRequested();
    SettingsPage::keyPressEvent(event);
}

void LightingPage::showEvent(QShowEvent* event) {
    SettingsPage::showEvent(event);
    // What a load changed while the page was away is checked at once.
    fieldCheckTick();
    fieldTimer_.start();
}

void LightingPage::hideEvent(QHideEvent* event) {
    // Stopping the timer keeps a hidden page from polling its fields.
    fieldTimer_.stop();
    SettingsPage::hideEvent(event);
}

// Runs every kFieldCheckMs while the page is shown. A text longer than three characters is cut to
// three, and a value above 255 becomes 255 with the cursor at the end, so 999 ends as 255. The
// zones repaint only when some text changed since the last tick, and only in ON mode.
void LightingPage::fieldCheckTick() {
    // When all three fields are disabled nothing can be typed, so the tick returns without
    // touching seenTexts_.
    if (!fields_[0]->isEnabled() && !fields_[1]->isEnabled() && !fields_[2]->isEnabled()) return;
    std::array<int, 3> channels{};
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        skinkit::SkinEdit* field = fields_[i];
        if (field->text().size() > kFieldLength) {
            field->setText(field->text().left(kFieldLength));
            field->setCursorPosition(kFieldLength);
        }
        if (field->text().toInt() > kChannelMaximum) {
            field->setText(QString::number(kChannelMaximum));
            field->setCursorPosition(static_cast<int>(field->text().size()));
        }
        channels[i] = field->text().toInt(); // an empty field counts as 0
    }
    // The texts are read after clamping, so a correction made in this tick counts as a change.
    const std::array<QString, 3> texts{fields_[0]->text(), fields_[1]->text(), fields_[2]->text()};
    if (texts == seenTexts_) return;
    seenTexts_ = texts;
    // The fields colour the zones in ON mode only.
    if (mode() != Mode::On) return;
    const QRgb argb = qRgb(channels[0], channels[1], channels[2]);
    preview_->setFirstZoneColor(argb);
    preview_->setSecondZoneColor(argb);
    preview_->update();
}

// Writes the mode, the effect and the two zone colours. Select sets the 0x10 flag plus one bit per
// checked zone: the scroll wheel alone gives 0x11, and both boxes give 0x19.
void LightingPage::saveToProfile(profiles::Profile& profile) {
    switch (mode()) {
    case Mode::On: profile.lightingZoneMask = kAllZones; break;
    case Mode::Select:
        profile.lightingZoneMask =
            kSelectedZones | (scrollWheel_->checked() ? kScrollWheelZone : 0) | (logo_->checked() ? kLogoZone : 0);
        break;
    case Mode::Off:
    case Mode::None: profile.lightingZoneMask = 0; break;
    }
    // The effect is the selected button's index plus one, or 0 when none is selected; the shift
    // flag is ORed on top, so the second effect with colour shift gives 0x12.
    int effect = 0;
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        if (effects_[i]->selected()) effect = static_cast<int>(i) + 1;
    }
    profile.lightingEffect = effect | (colorShift_ ? kColorShiftBit : 0);
    // While the colour cycles, the colours chosen before it began are the zones' own.
    profile.colors[0] =
        profileColorFromArgb(colorShift_ ? preview_->firstZoneSavedColor() : preview_->firstZoneColor());
    // Zone 1 is stored in colors[0] and zone 2 in colors[3]; the other entries are left untouched.
    profile.colors[3] =
        profileColorFromArgb(colorShift_ ? preview_->secondZoneSavedColor() : preview_->secondZoneColor());
}

// Rebuilds the page from a profile. Mask 0x0F selects ON and lights both zones, 0 selects OFF, and
// any mask with 0x10 set selects Select, with the boxes taken from bits 0x01 and 0x08.
void LightingPage::loadFromProfile(const profiles::Profile& profile) {
    const int mask = profile.lightingZoneMask;
    on_->setSelected(mask == kAllZones);
    if (mask == kAllZones) {
        preview_->setFirstZoneShown(true);
        preview_->setSecondZoneShown(true);
    }
    off_->setSelected(mask == 0);
    if (mask == 0) {
        preview_->setFirstZoneShown(false);
        preview_->setSecondZoneShown(false);
    }
    // A mask of no mode the page offers leaves no mode chosen and the zones as they were.
    const bool selected = (mask & kSelectedZones) != 0;
    // showSelectControls clears the boxes when it shows them, so they are set again just below
    // from the mask.
    showSelectControls(selected);
    select_->setSelected(selected);
    if (selected) {
        scrollWheel_->setChecked((mask & kScrollWheelZone) != 0);
        logo_->setChecked((mask & kLogoZone) != 0);
        preview_->setFirstZoneShown(scrollWheel_->checked());
        preview_->setSecondZoneShown(logo_->checked());
    }

    int effect = profile.lightingEffect;
    preview_->stopColorCycle();
    // The shift bit is removed so that what remains is the effect number: 0x13 means colour shift
    // with the third effect button.
    if ((effect & kColorShiftBit) != 0) {
        startColorCycle();
        colorShiftButton_->setSelected(true);
        solidColorButton_->setSelected(false);
        for (skinkit::SkinButton* preset : presets_) preset->setEnabled(false);
        colorShift_ = true;
        effect -= kColorShiftBit;
    } else {
        restoreSavedColors();
        colorShiftButton_->setSelected(false);
        solidColorButton_->setSelected(true);
        for (skinkit::SkinButton* preset : presets_) preset->setEnabled(true);
        colorShift_ = false;
    }
    // Every effect button is cleared first; an effect of 0 or above the button count leaves none
    // selected, which saveToProfile writes back as 0.
    for (skinkit::SkinButton* button : effects_) button->setSelected(false);
    if (effect >= 1 && effect <= static_cast<int>(effects_.size())) chooseEffect(effect - 1);

    // The fields show the second zone's colour, colors[3]; each zone then gets its own colour,
    // both live and saved, replacing the shared colour showColor just set.
    showColor(argbFromProfileColor(profile.colors[3]));
    const QRgb first = argbFromProfileColor(profile.colors[0]);
    const QRgb second = argbFromProfileColor(profile.colors[3]);
    preview_->setFirstZoneColor(first);
    preview_->setFirstZoneSavedColor(first);
    preview_->setSecondZoneColor(second);
    preview_->setSecondZoneSavedColor(second);
    preview_->update();
}

} // namespace tira::pages
