#include "pages/buttons/ButtonsPage.h"
#include "layout/ControlIds.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <algorithm>

#include "desktop/AppSeams.h"
#include "macros/MacroLibrary.h"
#include "pages/ShownKeyName.h"
#include "pages/buttons/KeyCaptureDialog.h"
#include "pages/dialogs/PopupDialog.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinCheckBox.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinDropDownButton.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinResources.h"
#include "skinkit/SkinSlider.h"
#include "skinkit/SkinWindow.h"

namespace tira::pages {

using layout::ButtonsControl;
using layout::idOf;

namespace {

// The skin's slider thumbs ("Slider_Normal.bmp", "Slider_Disable.bmp").
constexpr int kSliderThumbElement = 130;
constexpr int kSliderDisabledThumbElement = 131;
// SkinTrackControl's disabled state, and its normal one.
constexpr int kSliderEnabled = 0;
constexpr int kSliderDisabled = 3;

constexpr int code(profiles::ButtonFunction function) { return static_cast<int>(function); }

// The top level of every function menu, in order; the default commands go into the
// submenu of the first entry.
constexpr std::array kTopLevel{kDefaultCommandsItem,
                               code(profiles::ButtonFunction::ProfileSwitchUp),
                               code(profiles::ButtonFunction::ProfileSwitchDown),
                               code(profiles::ButtonFunction::ProfileSwitchRoll),
                               code(profiles::ButtonFunction::ScrollUp),
                               code(profiles::ButtonFunction::ScrollDown),
                               code(profiles::ButtonFunction::SingleKey),
                               code(profiles::ButtonFunction::RecordedMacro),
                               code(profiles::ButtonFunction::Disabled)};
constexpr std::array kDefaultCommands{
    code(profiles::ButtonFunction::LeftClick),   code(profiles::ButtonFunction::RightClick),
    code(profiles::ButtonFunction::ScrollClick), code(profiles::ButtonFunction::Forward),
    code(profiles::ButtonFunction::Back),        code(profiles::ButtonFunction::DpiUp),
    code(profiles::ButtonFunction::DpiDown)};

QString toQ(std::u16string_view text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }

// The functions' names (profiles::buttonFunctionText) for the translation files; the
// page shows them translated.
[[maybe_unused]] constexpr std::array kFunctionNames{
    QT_TRANSLATE_NOOP("ButtonFunction", "Left Click"),
    QT_TRANSLATE_NOOP("ButtonFunction", "Right Click"),
    QT_TRANSLATE_NOOP("ButtonFunction", "Scroll Click"),
    QT_TRANSLATE_NOOP("ButtonFunction", "Forward"),
    QT_TRANSLATE_NOOP("ButtonFunction", "Back"),
    QT_TRANSLATE_NOOP("ButtonFunction", "Dpi up"),
    QT_TRANSLATE_NOOP("ButtonFunction", "Dpi down"),
    QT_TRANSLATE_NOOP("ButtonFunction", "Profile switch roll"),
    QT_TRANSLATE_NOOP("ButtonFunction", "Profile switch up"),
    QT_TRANSLATE_NOOP("ButtonFunction", "Profile switch down"),
    QT_TRANSLATE_NOOP("ButtonFunction", "Scroll up"),
    QT_TRANSLATE_NOOP("ButtonFunction", "Scroll down"),
    QT_TRANSLATE_NOOP("ButtonFunction", "Single key assign..."),
    QT_TRANSLATE_NOOP("ButtonFunction", "Assign record macro"),
    QT_TRANSLATE_NOOP("ButtonFunction", "Disable Button"),
};

QString functionText(int function) {
    if (function == kDefaultCommandsItem) return QCoreApplication::translate("ButtonsPage", "Default Commands");
    const QString text = toQ(profiles::buttonFunctionText(function));
    return text.isEmpty() ? text : QCoreApplication::translate("ButtonFunction", text.toUtf8().constData());
}

skinkit::SkinMenu* macroSubmenu(skinkit::SkinDropDownButton* combo) {
    return combo->cascadeMenu()->submenuFor(code(profiles::ButtonFunction::RecordedMacro));
}

} // namespace

ButtonsPage::ButtonsPage(QWidget* parent, skinkit::SkinResources& skin, desktop::AppSeams& seams,
                         desktop::KeyboardCapture& keyboard, const macros::MacroLibrary& library)
    : MouseSettingsPage(parent, skin), seams_(seams), keyboard_(keyboard), library_(library) {
    const skinkit::SkinWindow sheets(skin, pageLayout("MouseSetting"));
    sheets.loadBackgroundWhenShown(*this);
    for (std::size_t n = 0; n < kFunctionButtonCount; ++n) {
        skinkit::SkinDropDownButton* combo = sheets.comboButton(this, idOf(layout::kFunctionButtons[n]));
        buildFunctionMenu(combo);
        // What the page shows before the first profile comes: button n does its factory function.
        const int factory = kDefaultCommands[n];
        combo->setCaption(functionText(factory), factory, combo->value());
        functions_[n] = combo;
        // The markers only label the buttons on the mouse picture: Tab passes them by.
        markers_[n] = sheets.button(this, idOf(layout::kButtonMarkers[n]));
        markers_[n]->setFocusPolicy(Qt::NoFocus);
    }
    nameControls();
    for (std::size_t n = 0; n < rates_.size(); ++n) {
        rates_[n] = sheets.checkBox(this, idOf(layout::kRateButtons[n]));
        connect(rates_[n], &skinkit::SkinCheckBox::clicked, this, [this, n] { chooseRate(n); });
    }
    rates_.back()->setChecked(true);
    doubleClick_ = makeSlider(sheets, idOf(ButtonsControl::DoubleClick), kDoubleClickSetting);
    scrollSpeed_ = makeSlider(sheets, idOf(ButtonsControl::ScrollSpeed), kScrollSpeedSetting);
    acceleration_ = makeSlider(sheets, idOf(ButtonsControl::Acceleration), kAccelerationSetting);
    enable_ = sheets.checkBox(this, idOf(ButtonsControl::Enable));
    // The box toggles itself before it reports the click.
    connect(enable_, &skinkit::SkinCheckBox::clicked, this, &ButtonsPage::showAccelerationState);
    showAccelerationState();
    // The template's Function8, Function9, Bn8 and Bn9 are never shown or used; the page
    // makes no controls for them. The macro list comes from the main window once all
    // pages exist: until then the macro submenus are empty.
    rebuildMacroMenus({});
}

void ButtonsPage::buildFunctionMenu(skinkit::SkinDropDownButton* combo) {
    for (const int item : kTopLevel) combo->addItem(item, functionText(item));
    for (const int item : kDefaultCommands) combo->addSubmenuItem(kDefaultCommandsItem, item, functionText(item));
    skinkit::SkinMenu* defaults = combo->cascadeMenu()->submenuFor(kDefaultCommandsItem);
    defaults->resize(kDefaultCommandsMenuWidth, defaults->height());
    // "Assign record macro" heads a submenu even while there is no macro to put in it,
    // so it can never be chosen itself.
    combo->menu()->findItem(code(profiles::ButtonFunction::RecordedMacro))->hasSubmenu = true;
}

void ButtonsPage::showFunctionNames() {
    for (skinkit::SkinDropDownButton* combo : functions_) {
        for (const int item : kTopLevel) {
            if (skinkit::MenuItem* entry = combo->menu()->findItem(item)) entry->text = functionText(item);
        }
        for (const int item : kDefaultCommands) {
            if (skinkit::MenuItem* entry = combo->menu()->findItem(item)) entry->text = functionText(item);
        }
        // A key's name in the new language too; a macro's name is the user's own.
        const int chosen = combo->chosenId();
        if (chosen == code(profiles::ButtonFunction::SingleKey)) {
            combo->setCaption(shownKeyName(combo->value()), chosen, combo->value());
        } else if (chosen != code(profiles::ButtonFunction::RecordedMacro) && !functionText(chosen).isEmpty()) {
            combo->setCaption(functionText(chosen), chosen, combo->value());
        }
    }
}

skinkit::SkinSlider* ButtonsPage::makeSlider(const skinkit::SkinWindow& sheets, int id, const SliderSetting& setting) {
    auto* slider = new skinkit::SkinSlider(this, id, skinkit::translatedText(sheets.control(id).caption));
    const QRect rect = sheets.rect(id);
    slider->setGeometry(rect);
    skinkit::SkinResources& skin = sheets.skin();
    const QImage thumb = skin.skinElement(kSliderThumbElement, layout::kStateNormal, {});
    slider->setPictures(sheets.cutNormal(rect), thumb, thumb,
                        skin.skinElement(kSliderDisabledThumbElement, layout::kStateNormal, {}));
    slider->setRange(setting.minimum, setting.maximum);
    slider->setStep(setting.step);
    slider->setValue(setting.initial);
    return slider;
}

void ButtonsPage::rebuildMacroMenus(const std::vector<MacroListEntry>& macros) {
    // Only the menus change: a drop-down showing a macro keeps its caption, id and value.
    for (skinkit::SkinDropDownButton* combo : functions_) {
        skinkit::SkinMenu* submenu = macroSubmenu(combo);
        submenu->clearItems();
        const QFontMetrics metrics(submenu->itemFont());
        int widest = 0;
        for (const MacroListEntry& macro : macros) {
            const QString name = QString::fromStdU16String(macro.name);
            combo->addSubmenuItem(code(profiles::ButtonFunction::RecordedMacro), macro.id, name);
            widest = std::max(widest, metrics.horizontalAdvance(name));
        }
        submenu->resize(widest + kMacroMenuMargin, submenu->height());
    }
}

// The template calls button n's drop-down "Function1" and its marker "Bn1"; a screen
// reader says which button they stand for, and a marker is a label, not a button.
void ButtonsPage::nameControls() {
    for (std::size_t n = 0; n < kFunctionButtonCount; ++n) {
        const int button = static_cast<int>(n) + 1;
        skinkit::setAccessibleControl(markers_[n], QAccessible::StaticText,
                                      QCoreApplication::translate("ButtonsPage", "Button %1").arg(button));
        skinkit::setAccessibleControl(functions_[n], QAccessible::ComboBox,
                                      QCoreApplication::translate("ButtonsPage", "Button %1 function").arg(button));
    }
}

bool ButtonsPage::event(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) showFunctionNames();
    if (const skinkit::NotifyEvent* note = skinkit::asNotification(event)) {
        const auto* found = std::find(layout::kFunctionButtons.begin(), layout::kFunctionButtons.end(),
                                      static_cast<layout::ButtonsControl>(note->id()));
        if (found != layout::kFunctionButtons.end()) {
            functionChosen(static_cast<std::size_t>(found - layout::kFunctionButtons.begin()), note->value());
            return true;
        }
        // The sliders report each new value; the page reads them when it saves.
    }
    return MouseSettingsPage::event(event);
}

bool ButtonsPage::isOnlyLeftClick(std::size_t n) const {
    const int leftClick = code(profiles::ButtonFunction::LeftClick);
    if (functions_[n]->chosenId() != leftClick) return false;
    for (std::size_t other = 0; other < kFunctionButtonCount; ++other) {
        if (other != n && functions_[other]->chosenId() == leftClick) return false;
    }
    return true;
}

void ButtonsPage::functionChosen(std::size_t n, int chosen) {
    skinkit::SkinDropDownButton* combo = functions_[n];
    // The drop-down applies the entry after this returns; a cleared flag makes it skip
    // that once. The pop-ups open after the menu has closed.
    if (chosen != code(profiles::ButtonFunction::LeftClick) && isOnlyLeftClick(n)) {
        combo->setCaptionFollowsChoice(false);
        QMetaObject::invokeMethod(this, &ButtonsPage::openLeftClickWarning, Qt::QueuedConnection);
        return;
    }
    if (chosen == code(profiles::ButtonFunction::SingleKey)) {
        // The drop-down never shows the bare "Single key assign...": the pop-up sets it
        // when a key is confirmed, and it keeps its function otherwise.
        combo->setCaptionFollowsChoice(false);
        QMetaObject::invokeMethod(
            this, [this, n] { openKeyCapture(n); }, Qt::QueuedConnection);
        return;
    }
    if (chosen > code(profiles::ButtonFunction::Disabled)) {
        // A macro: the function is "Assign record macro", the macro's id its value. The
        // name is looked up in the macro submenu, whatever other entry shares the id.
        combo->setCaptionFollowsChoice(false);
        QString name;
        for (const auto& item : macroSubmenu(combo)->items()) {
            if (item->id == chosen) name = item->text;
        }
        combo->setCaption(name, code(profiles::ButtonFunction::RecordedMacro), chosen);
    }
}

void ButtonsPage::openLeftClickWarning() {
    PopupDialog warning(kPopLeftClickWarn, this, skin());
    runPopUp(warning, seams_);
}

void ButtonsPage::openKeyCapture(std::size_t n) {
    KeyCaptureDialog capture(this, skin(), keyboard_, seams_, functions_[n]);
    runPopUp(capture, seams_);
}

void ButtonsPage::chooseRate(std::size_t n) {
    // One of four: a click on the checked one leaves it checked.
    for (skinkit::SkinCheckBox* rate : rates_) rate->setChecked(false);
    rates_[n]->setChecked(true);
}

void ButtonsPage::showAccelerationState() {
    acceleration_->setState(enable_->checked() ? kSliderEnabled : kSliderDisabled);
}

void ButtonsPage::loadFromProfile(const profiles::Profile& profile) {
    for (std::size_t n = 0; n < kFunctionButtonCount; ++n) {
        skinkit::SkinDropDownButton* combo = functions_[n];
        const profiles::ButtonAssignment& button = profile.buttons[n];
        const int function = button.function;
        if (function == code(profiles::ButtonFunction::SingleKey)) {
            combo->setCaption(shownKeyName(button.parameter), function, button.parameter);
        } else if (function == code(profiles::ButtonFunction::RecordedMacro)) {
            combo->setCaption(QString::fromStdU16String(profile.macroNameOf(n)), function, button.parameter);
        } else if (const skinkit::MenuItem* item = combo->menu()->findItem(function)) {
            combo->setCaption(item->text, function, combo->value());
        }
        // A code no entry carries leaves the drop-down as it was.
    }
    for (std::size_t n = 0; n < rates_.size(); ++n) rates_[n]->setChecked(profile.pollingInterval == kRateIntervals[n]);
    doubleClick_->setValue(profile.doubleClickSetting);
    scrollSpeed_->setValue(profile.scrollLines);
    enable_->setChecked(profile.accelerationEnabled != 0);
    showAccelerationState();
    acceleration_->setValue(profile.accelerationLevel);
}

void ButtonsPage::saveToProfile(profiles::Profile& profile) {
    for (std::size_t n = 0; n < kFunctionButtonCount; ++n) {
        const skinkit::SkinDropDownButton* combo = functions_[n];
        profiles::ButtonAssignment& button = profile.buttons[n];
        const int function = combo->chosenId();
        button.function = static_cast<std::uint8_t>(function);
        if (function == code(profiles::ButtonFunction::SingleKey)) {
            button.parameter = static_cast<std::int16_t>(combo->value());
        } else if (function == code(profiles::ButtonFunction::RecordedMacro)) {
            button.parameter = static_cast<std::int16_t>(combo->value());
            // A macro gone from the library sends the button back to its factory function.
            profile.attachMacro(n, library_.copyMacroForProfile(combo->value()));
        }
    }
    for (std::size_t n = 0; n < rates_.size(); ++n) {
        if (rates_[n]->checked()) {
            profile.pollingInterval = kRateIntervals[n];
            break;
        }
    }
    profile.doubleClickSetting = static_cast<std::int16_t>(doubleClick_->value());
    profile.scrollLines = static_cast<std::int16_t>(scrollSpeed_->value());
    profile.accelerationEnabled = enable_->checked() ? 1 : 0;
    profile.accelerationLevel = static_cast<std::int16_t>(acceleration_->value());
}

} // namespace tira::pages
