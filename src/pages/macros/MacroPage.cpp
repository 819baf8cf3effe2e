#include "pages/macros/MacroPage.h"

#include <QCoreApplication>
#include <QApplication>
#include <QKeyEvent>

#include "desktop/AppSeams.h"
#include "layout/SkinFiles.h"
#include "layout/WindowLayouts.h"
#include "macros/MacroLibrary.h"
#include "pages/dialogs/PopupDialog.h"
#include "pages/macros/MacroEventList.h"
#include "profiles/ProfileMacro.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinCheckBox.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinEdit.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinListBox.h"
#include "skinkit/SkinResources.h"
#include "skinkit/SkinWindow.h"

namespace tira::pages {

using layout::idOf;
using layout::MacroControl;

namespace {

// What a screen reader calls the two lists (the template's "Macro" and "Events").
QString macroListName() { return QCoreApplication::translate("MacroPage", "Macros"); }
QString eventListName() { return QCoreApplication::translate("MacroPage", "Macro events"); }

template <typename List>
void giveScrollPictures(List* list, skinkit::SkinResources& skin) {
    const skinkit::ScrollPictures p = skinkit::scrollPictures(skin);
    list->setScrollPictures(p.track, p.thumb, p.thumbPressed, p.firstButton, p.firstButtonPressed, p.secondButton,
                            p.secondButtonPressed);
}

QString toQ(const std::u16string& text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }
std::u16string fromQ(const QString& text) { return text.toStdU16String(); }

} // namespace

MacroPage::MacroPage(QWidget* parent, skinkit::SkinResources& skin, desktop::AppSeams& seams,
                     desktop::KeyboardCapture& keyboard, macros::MacroLibrary& library, skinkit::TickSource ticks)
    : AbstractMacroPage(parent, skin), seams_(seams), keyboard_(keyboard), library_(library), ticks_(std::move(ticks)) {
    const skinkit::SkinWindow sheets(skin, pageLayout("MacroSetting"));
    sheets.loadBackgroundWhenShown(*this);
    newMacro_ = sheets.button(this, idOf(MacroControl::NewMacro));
    delete_ = sheets.button(this, idOf(MacroControl::DeleteMacro));
    recordDelay_ = sheets.checkBox(this, idOf(MacroControl::RecordDelay));
    recordHold_ = sheets.checkBox(this, idOf(MacroControl::RecordHold));
    startRecord_ = sheets.button(this, idOf(MacroControl::StartRecord));
    stopRecord_ = sheets.button(this, idOf(MacroControl::StopRecord));
    stopRecord_->hide();

    list_ = new skinkit::SkinListBox(this, idOf(MacroControl::MacroList), macroListName());
    list_->setGeometry(sheets.rect(idOf(MacroControl::MacroList)));
    list_->setBackground(sheets.cutNormal(sheets.rect(idOf(MacroControl::MacroList))));
    giveScrollPictures(list_, skin);

    events_ = new MacroEventList(this, idOf(MacroControl::EventList), eventListName(), library_, recorder_);
    events_->setGeometry(sheets.rect(idOf(MacroControl::EventList)));
    events_->setBackground(sheets.cutNormal(sheets.rect(idOf(MacroControl::EventList))));
    giveScrollPictures(events_, skin);
    events_->buildMenu();

    // Below the record buttons, above the page's own hint.
    focusOnlyNote_ = new QLabel(skinkit::translatedConstant("MacroPage", kFocusOnlyNote), this);
    focusOnlyNote_->setWordWrap(true);
    focusOnlyNote_->setGeometry(QRect(542, 158, 230, 50));
    focusOnlyNote_->setFont(skinkit::skinFont(QStringLiteral("Arial"), 12));
    focusOnlyNote_->setStyleSheet(QStringLiteral("color: rgb(179, 211, 53); background: transparent;"));
    focusOnlyNote_->hide();

    connect(newMacro_, &skinkit::SkinButton::clicked, this, &MacroPage::newMacro);
    connect(delete_, &skinkit::SkinButton::clicked, this, &MacroPage::deleteMacro);
    connect(startRecord_, &skinkit::SkinButton::clicked, this, &MacroPage::startRecordClicked);
    connect(stopRecord_, &skinkit::SkinButton::clicked, this, &MacroPage::stopRecording);
    // Each box toggles itself before the page hears the click; checking one clears the other.
    connect(recordDelay_, &skinkit::SkinCheckBox::clicked, this, [this] {
        if (recordDelay_->checked()) recordHold_->setChecked(false);
    });
    connect(recordHold_, &skinkit::SkinCheckBox::clicked, this, [this] {
        if (recordHold_->checked()) recordDelay_->setChecked(false);
    });

    // Each added item is selected and reported, so the last macro ends up current.
    std::vector<std::pair<QString, int>> loaded;
    for (const auto& macro : library_.macros()) loaded.emplace_back(toQ(macro->name), macro->id);
    for (const auto& [name, id] : loaded) list_->addItem(name, id);

    qApp->installEventFilter(this);
}

MacroPage::~MacroPage() {
    qApp->removeEventFilter(this);
    // The capture outlives the page (the window holds it); give back what is ours.
    if (token_ != 0) keyboard_.release(token_);
}

std::vector<MacroListEntry> macroListOf(const macros::MacroLibrary& library) {
    std::vector<MacroListEntry> list;
    for (const auto& macro : library.macros()) list.push_back({macro->name, macro->id});
    return list;
}

std::vector<MacroListEntry> MacroPage::macroList() const {
    std::vector<MacroListEntry> entries;
    for (const auto& item : list_->items()) entries.push_back({fromQ(item->text), item->id});
    return entries;
}

io::FileResult MacroPage::saveMacroLibrary() {
    io::FileResult saved = library_.saveMacroLibrary();
    // Saving renames a macro whose file name another one took; the list shows the name
    // the library now has, so it never lists a macro under a name it did not save.
    for (const auto& item : list_->items()) {
        if (const macros::Macro* macro = library_.findMacro(item->id)) {
            const QString name = toQ(macro->name);
            if (item->text != name) {
                item->text = name;
                list_->update();
            }
        }
    }
    return saved;
}

skinkit::SkinButton* MacroPage::button(int id) const {
    for (skinkit::SkinButton* b : {newMacro_, delete_, startRecord_, stopRecord_}) {
        if (skinkit::controlId(b) == id) return b;
    }
    return nullptr;
}

void MacroPage::nameControls() {
    nameControl(list_, macroListName());
    nameControl(events_, eventListName());
}

bool MacroPage::event(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        focusOnlyNote_->setText(skinkit::translatedConstant("MacroPage", kFocusOnlyNote));
    }
    if (const skinkit::NotifyEvent* note = skinkit::asNotification(event)) {
        switch (note->id()) {
        case skinkit::kNotifyListSelected: macroSelected(note->value()); return true;
        case skinkit::kNotifyListDeleted:
            library_.deleteMacro(note->value());
            events_->update();
            return true;
        case skinkit::kNotifyListRenamed: renameMacro(note->value()); return true;
        case kStartRecordingCode: startRecording(); return true;
        default: break;
        }
    }
    return AbstractMacroPage::event(event);
}

void MacroPage::macroSelected(int id) {
    if (const skinkit::ListBoxItem* item = list_->selectedItem()) events_->selectMacro(fromQ(item->text), id);
    // The options follow the macro: a hold macro records presses only.
    if (library_.isHoldMacro()) {
        recordDelay_->setChecked(false);
        recordHold_->setChecked(true);
    } else if (recordHold_->checked()) {
        recordHold_->setChecked(false);
    }
}

void MacroPage::renameMacro(int id) {
    macros::Macro* macro = library_.findMacro(id);
    if (macro == nullptr) return;
    for (const auto& item : list_->items()) {
        if (item->id == id) macro->name = fromQ(item->text);
    }
    events_->update();
}

void MacroPage::newMacro() {
    if (recording()) return;
    list_->newItem();
    recordHold_->setChecked(false);
}

void MacroPage::deleteMacro() {
    if (recording()) return;
    PopupDialog confirm(kPopDeleteMacro, this, skin());
    if (runPopUp(confirm, seams_) != 1) return;
    list_->deleteSelectedItem();
    // Buttons that used the macro drop it: the mouse page stores into the profile (where
    // the library no longer has the macro to copy) and loads back from it.
    emit macroDeleted();
}

void MacroPage::startRecording() {
    // Stop Record takes Start Record's place, and the keyboard with it.
    const bool keyboardHere = startRecord_->hasFocus();
    stopRecord_->show();
    if (keyboardHere) stopRecord_->setFocus(Qt::TabFocusReason);
    startRecord_->hide();
    list_->commitEditor();
    recorder_.start(static_cast<std::uint32_t>(ticks_()));
    if (token_ != 0) return; // already hearing the keys
    const desktop::KeyboardCapture::Grant grant =
        keyboard_.acquire("the macro recorder", desktop::KeyScope::Desktop, this,
                          [this](const desktop::KeyStroke& stroke) { keyArrived(stroke); });
    token_ = grant.token;
    if (!grant) {
        // The page stays in the recording state; Stop Record brings it back.
        seams_.showMessage(skinkit::translatedConstant("MacroPage", kStartHookFailed) + QLatin1Char('\n') + QString::fromStdString(grant.refusal));
        return;
    }
    focusOnlyNote_->setVisible(!keyboard_.desktopWide(desktop::KeyScope::Desktop));
}

void MacroPage::startRecordClicked() {
    startRecording();
    // Recording with the button replaces the macro; from the menu it inserts.
    if (macros::Macro* macro = events_->currentMacro()) macro->clearEvents();
    events_->update();
    recordHold_->setEnabled(false);
    recordDelay_->setEnabled(false);
}

void MacroPage::stopRecording() {
    const bool keyboardHere = stopRecord_->hasFocus();
    startRecord_->show();
    if (keyboardHere) startRecord_->setFocus(Qt::TabFocusReason);
    stopRecord_->hide();
    recordHold_->setEnabled(true);
    recordDelay_->setEnabled(true);
    recorder_.stop();
    // Only the recorder's own hold goes back; nobody else's.
    keyboard_.release(token_);
    token_ = 0;
    focusOnlyNote_->hide();
}

void MacroPage::keyArrived(const desktop::KeyStroke& stroke) {
    const macros::RecordOptions options{.delay = recordDelay_->checked(), .hold = recordHold_->checked()};
    const std::optional<macros::ScrollRequest> added = recorder_.keyArrived(
        stroke.virtualKey, stroke.released, static_cast<std::uint32_t>(ticks_()), options, events_->currentMacro());
    if (added) events_->follow(*added);
}

void MacroPage::commitEditors() {
    list_->commitEditor();
    events_->commitDelayEditor();
}

void MacroPage::cancelEditors() {
    // An emptied name editor closes without adding an item.
    if (skinkit::SkinEdit* name = list_->editor(); name != nullptr && name->isVisible()) {
        name->clear();
        list_->commitEditor();
    }
    events_->cancelDelayEditor();
}

bool MacroPage::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || (widget != this && !isAncestorOf(widget))) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // F2 renames the selected macro: the list's name editor opens over its row.
    if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier && !recording()) {
        if (type == QEvent::KeyPress) list_->renameSelectedItem();
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) commitEditors();
    if (key->key() == Qt::Key_Escape && type == QEvent::KeyPress) cancelEditors();
    // While recording the keys are the recorder's; the page's controls do not act on them,
    // but for Space and Enter on a focused "Stop Record": without them no one could end a
    // recording from the keyboard. (The recorder hears those keys as it hears any.)
    const bool stopKey = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (stopKey && widget == stopRecord_) return false;
    return recording();
}

} // namespace tira::pages
