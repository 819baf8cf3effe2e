/*
 * Frameless main window: it builds the skinned page tabs, the profile bar with its menus, the
 * bottom buttons and the language menu from the main layout, and makes its pages lazily. Pages are
 * stored into the current profile of the profile set before a page or profile switch and loaded
 * back after it, so edits stay with the profile they were made in. Apply, OK and Reset go through
 * an ApplySequence, which blocks input and pauses the MouseFollower's poll while it writes the
 * mouse. The skin controls report through notification events handled in event(), and closing only
 * hides the window.
 */
#include "app/MainWindow.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include "app/MouseFollower.h"
#include "desktop/AppSeams.h"
#include "desktop/FileProblemText.h"
#include "desktop/LanguageChoice.h"
#include "desktop/WindowDrag.h"
#include "layout/WindowLayouts.h"
#include "pages/dialogs/PopupDialog.h"
#include "pages/dialogs/RenameDialog.h"
#include "pages/macros/MacroPage.h"
#include "profiles/SystemSettingsApply.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinDropDownButton.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinMenu.h"
#include "skinkit/SkinWindow.h"

namespace tira::app {

using layout::idOf;
using layout::MainControl;

namespace {

namespace fs = std::filesystem;

// The main window's layout is the first entry of kWindows.
const layout::WindowLayout& mainLayout() { return layout::kWindows.front(); }

constexpr int kVersionFontHeight = 13;
struct ProfileMenuEntry {
    int id;
    const char* text;
};
// The texts are marked for translation here and translated when shown, so changeEvent can
// translate them again after a language change.
constexpr std::array kProfileMenuEntries{
    ProfileMenuEntry{kRename, QT_TRANSLATE_NOOP("MainWindow", "Rename")},
    ProfileMenuEntry{kSaveCurrent, QT_TRANSLATE_NOOP("MainWindow", "Save current settings")},
    ProfileMenuEntry{kExport, QT_TRANSLATE_NOOP("MainWindow", "Export Profile")},
    ProfileMenuEntry{kImport, QT_TRANSLATE_NOOP("MainWindow", "Import Profile")},
    ProfileMenuEntry{kDisableEnable, QT_TRANSLATE_NOOP("MainWindow", "Disable/Enable")},
    ProfileMenuEntry{kApplications, QT_TRANSLATE_NOOP("MainWindow", "Applications...")},
};

const char* const kProfileFilter = QT_TRANSLATE_NOOP("MainWindow", "Tira Mouse Profile (*.profile)");

} // namespace

// The order matters: buildLayout makes the first page before ApplySequence gets pages_, and made_
// is set only after the signals are connected.
MainWindow::MainWindow(MainWindowSetup setup) : setup_(std::move(setup)) {
    setWindowTitle(QStringLiteral("TIRA"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Closing or hiding this window does not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    buildLayout();
    apply_ = std::make_unique<ApplySequence>(pages_, setup_.profiles, setup_.apply);
    // While Apply writes the mouse the window paints but takes no input, and the profile
    // poll rests.
    connect(apply_.get(), &ApplySequence::started, this, [this] {
        inputBlock_.set(true);
        setup_.follower.setPaused(true);
    });
    connect(apply_.get(), &ApplySequence::finished, this, [this](const QString& message) {
        inputBlock_.set(false);
        setup_.follower.setPaused(false);
        if (!message.isEmpty()) setup_.seams.showMessage(message);
    });
    MouseFollower& follower = setup_.follower;
    connect(&follower, &MouseFollower::firmwareTextChanged, this, [this](const QString& text) {
        firmwareText_ = text;
        if (pages_.support != nullptr) pages_.support->setFirmwareText(text);
    });
    connect(&follower, &MouseFollower::notice, this, [this](const QString& text) { setup_.seams.notify(text); });
    connect(&follower, &MouseFollower::profileChosenOnMouse, this, &MainWindow::followMouseProfile);
    // Pages made while the window is being built emit no pageMade; later ones do, once made_ is
    // true.
    made_ = true;
    follower.readFirmwareVersion();
}

MainWindow::~MainWindow() {
    // The pages go while what they were given is still there; Qt would delete them after
    // this window's members.
    for (pages::Page* page : pages_.inOrder()) delete page;
    // pages_ is cleared so nothing after this reaches the deleted pages.
    pages_ = {};
}

void MainWindow::buildLayout() {
    const skinkit::SkinWindow sheets(setup_.skin, mainLayout());
    sheets.loadBackgroundWhenShown(*this);
    // Each tab button switches to its own page index, from 0 to kPageCount - 1.
    for (int page = 0; page < kPageCount; ++page) {
        skinkit::SkinButton* button = sheets.button(this, idOf(layout::kPageTabs[static_cast<std::size_t>(page)]));
        pageButtons_[static_cast<std::size_t>(page)] = button;
        button->setChoice(QAccessible::PageTab, 0);
        connect(button, &skinkit::SkinButton::clicked, this, [this, page] { switchPage(page); });
    }
    buildProfileBar(sheets);
    for (const int id :
         {idOf(MainControl::Reset), idOf(MainControl::Ok), idOf(MainControl::Apply), idOf(MainControl::Cancel)})
        bottomButtons_.push_back(sheets.button(this, id));
    // button() looks only among bottomButtons_, so these connections need the loop above to have
    // filled it.
    connect(button(idOf(MainControl::Reset)), &skinkit::SkinButton::clicked, this, &MainWindow::reset);
    connect(button(idOf(MainControl::Ok)), &skinkit::SkinButton::clicked, this, &MainWindow::ok);
    connect(button(idOf(MainControl::Apply)), &skinkit::SkinButton::clicked, this, [this] { apply(); });
    connect(button(idOf(MainControl::Cancel)), &skinkit::SkinButton::clicked, this, &MainWindow::cancel);
    language_ = sheets.comboButton(this, idOf(MainControl::Language));
    // Each language by its own name, whatever the language shown.
    for (std::size_t i = 0; i < desktop::kLanguages.size(); ++i) {
        language_->addItem(static_cast<int>(i), desktop::ownName(static_cast<int>(i)));
    }
    language_->menu()->setEveryLanguage(true);
    language_->setOpensUpward(true);
    // With no language choice, the caption shows English.
    const int shown = setup_.language != nullptr ? setup_.language->language() : desktop::kEnglish;
    language_->setCaption(desktop::ownName(shown), shown, 0);
    version_ = sheets.label(this, idOf(MainControl::Version), kVersionFontHeight);
    version_->setText(setup_.programVersion);

    // The page the window opens on; the others once the window has painted (or when
    // their button is pressed first).
    makePage(kMouseSettingsPage);
    pageButtons_[kMouseSettingsPage]->setSelected(true);
    pages_.mouseSettings->show();
}

void MainWindow::makePage(int page) {
    const auto before = pages_.inOrder();
    // Does nothing when the page exists; otherwise setup_.makePages is asked, and takeNewPages
    // sets up each page that is new against the snapshot taken here.
    if (before.at(static_cast<std::size_t>(page)) != nullptr) return;
    setup_.makePages(this, page, pages_);
    takeNewPages(before);
}

void MainWindow::takeNewPages(const std::array<pages::Page*, kPageCount>& before) {
    const auto now = pages_.inOrder();
    for (int page = 0; page < kPageCount; ++page) {
        const auto n = static_cast<std::size_t>(page);
        // Only pages absent before and present now are set up: before {a, null, null} and now {a,
        // b, null} sets up page 1 only.
        if (now[n] == nullptr || before[n] != nullptr) continue;
        now[n]->setGeometry(skinkit::toQRect(layout::kPageRect));
        now[n]->hide();
        // A new page is loaded from the current profile at once, so it shows the same profile as
        // the others.
        pages_.loadPage(page, setup_.profiles.current(), macroList());
        switch (page) {
        case kLightingPage:
            connect(pages_.lighting, &pages::SettingsPage::storeRequested, this,
                    [this] { pages_.lighting->saveToProfile(setup_.profiles.current()); });
            break;
        case kMacroPage:
            connect(pages_.macros, &pages::AbstractMacroPage::macroDeleted, this,
                    &MainWindow::storeAndReloadMouseSettings);
            break;
        case kSupportPage:
            // Firmware text that arrived before the support page existed was kept in firmwareText_
            // and is given to the page now.
            if (firmwareText_) pages_.support->setFirmwareText(*firmwareText_);
            break;
        default: break;
        }
        if (made_) emit pageMade(page);
    }
}

// Makes the first missing page, then queues itself on a zero timer so the event loop runs between
// pages; it stops once no page is missing.
void MainWindow::makeNextPage() {
    const auto list = pages_.inOrder();
    const auto next = std::find(list.begin(), list.end(), nullptr);
    if (next == list.end()) return;
    makePage(static_cast<int>(next - list.begin()));
    QTimer::singleShot(0, this, &MainWindow::makeNextPage);
}

std::vector<pages::MacroListEntry> MainWindow::macroList() const {
    // Uses the macro page's list once that page exists, otherwise the list built from the library.
    return pages_.macros != nullptr ? pages_.macros->macroList() : pages::macroListOf(setup_.apply.library);
}

void MainWindow::buildProfileBar(const skinkit::SkinWindow& sheets) {
    for (int k = 0; k < static_cast<int>(profiles::kProfileCount); ++k) {
        const auto i = static_cast<std::size_t>(k);
        skinkit::SkinButton* button = sheets.button(this, idOf(layout::kProfileButtons[i]));
        profileButtons_[i] = button;
        button->setChoice(QAccessible::RadioButton, 1);
        connect(button, &skinkit::SkinButton::clicked, this, [this, k] { switchProfile(k); });
        skinkit::SkinDropDownButton* menu = sheets.comboButton(this, idOf(layout::kProfileMenus[i]));
        menu->setShowCaption(false);
        for (const ProfileMenuEntry& entry : kProfileMenuEntries) {
            menu->addItem(entry.id, QCoreApplication::translate("MainWindow", entry.text));
        }
        profileMenus_[i] = menu;
        refreshProfileButton(k);
    }
    // The current profile's button starts selected.
    profileButtons_[setup_.profiles.currentIndex()]->setSelected(true);
}

skinkit::SkinButton* MainWindow::button(int id) const {
    for (skinkit::SkinButton* b : bottomButtons_) {
        if (skinkit::controlId(b) == id) return b;
    }
    return nullptr;
}

// Returns the first page that is made and not hidden, or -1 when none is shown.
int MainWindow::visiblePage() const {
    const auto list = pages_.inOrder();
    for (int page = 0; page < kPageCount; ++page) {
        const pages::Page* made = list[static_cast<std::size_t>(page)];
        if (made != nullptr && !made->isHidden()) return page;
    }
    return -1;
}

void MainWindow::storePages() { pages_.storeInto(setup_.profiles.current()); }

void MainWindow::loadPages() { pages_.loadFrom(setup_.profiles.current(), macroList()); }

void MainWindow::storeAndReloadMouseSettings() {
    pages_.storeAndReloadMouseSettings(setup_.profiles.current(), macroList());
}

void MainWindow::switchPage(int page) {
    if (page < 0 || page >= kPageCount) return;
    const auto n = static_cast<std::size_t>(page);
    makePage(page);
    const auto list = pages_.inOrder();
    // Choosing the page already shown returns here, before anything is stored.
    if (!list[n]->isHidden()) return;
    for (skinkit::SkinButton* b : pageButtons_) b->setSelected(false);
    pageButtons_[n]->setSelected(true);
    for (pages::Page* p : list) {
        if (p != nullptr) p->hide();
    }
    // Pages are stored into the current profile while all are hidden, before the new page is
    // shown.
    storePages();
    list[n]->show();
    // The mouse settings page rebuilds its macro menus when shown, so they offer the list
    // macroList() gives now.
    if (page == kMouseSettingsPage) pages_.mouseSettings->rebuildMacroMenus(macroList());
}

void MainWindow::switchProfile(int profile) {
    if (profile < 0 || profile >= static_cast<int>(profiles::kProfileCount)) return;
    // Store, then change the current profile, then load: in another order the old profile's pages
    // would be written into the new one.
    storePages();
    for (skinkit::SkinButton* b : profileButtons_) b->setSelected(false);
    profileButtons_[static_cast<std::size_t>(profile)]->setSelected(true);
    setup_.profiles.setCurrent(static_cast<std::size_t>(profile));
    loadPages();
}

void MainWindow::followMouseProfile(int profile) {
    // The mouse has switched already: the program follows, and so do the desktop's settings.
    if (profile >= 0) switchProfile(profile);
    // The desktop's mouse settings are applied from the current profile even when no profile came
    // (profile below 0).
    profiles::applySystemMouseSettings(&setup_.profiles.current(), setup_.apply.desktopSettings);
}

void MainWindow::setTopmost(bool topmost) {
    topmost_ = topmost;
    // On the native window, so the window is not created anew (and hidden) as a change
    // of the widget's flags would do.
    if (QWindow* handle = windowHandle()) handle->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

void MainWindow::refreshProfileButton(int profile) {
    const profiles::Profile& p = setup_.profiles.at(static_cast<std::size_t>(profile));
    skinkit::SkinButton* b = profileButtons_[static_cast<std::size_t>(profile)];
    b->setText(QString::fromStdU16String(p.name));
    b->setEnabled(p.enabled != 0);
}

// The optional step goes to ApplySequence::run; ok() passes one that puts the window away.
void MainWindow::apply(std::function<void()> then) { apply_->run(std::move(then)); }

void MainWindow::ok() {
    apply([this] { putAwayWindow(); });
}

void MainWindow::cancel() { putAwayWindow(); }

void MainWindow::putAwayWindow() {
    hide();
    emit putAway();
}

void MainWindow::reset() {
    pages::PopupDialog warning(pages::kPopResetWarn, this, setup_.skin);
    // The window stays on top while the warning runs modally; only answer 1 resets.
    setTopmost(true);
    const int answer = setup_.seams.runModal(warning);
    setTopmost(false);
    if (answer != 1) return;
    // After the reset, the buttons and pages show the reset profiles, and apply() writes them to
    // the mouse.
    setup_.profiles.resetAll();
    for (int k = 0; k < static_cast<int>(profiles::kProfileCount); ++k) refreshProfileButton(k);
    loadPages();
    apply();
}

void MainWindow::profileMenu(int profile, int item) {
    if (profile < 0 || profile >= static_cast<int>(profiles::kProfileCount)) return;
    const auto k = static_cast<std::size_t>(profile);
    switch (item) {
    case kRename: {
        // The dialog gets the number from 1 and gives it back: number 2 renames entry 1 and
        // refreshes its button.
        pages::RenameDialog dialog(profile + 1, this, setup_.skin, [this](int number, const std::u16string& name) {
            setup_.profiles.at(static_cast<std::size_t>(number - 1)).name = name;
            refreshProfileButton(number - 1);
        });
        setup_.seams.runModal(dialog);
        return;
    }
    case kSaveCurrent:
        if (const io::FileResult saved = setup_.profiles.save(k); !saved) {
            setup_.seams.showMessage(QCoreApplication::translate("MainWindow", "Not saved: ") +
                                     desktop::fileFailureText(saved));
        }
        return;
    case kExport: exportProfile(profile); return;
    case kImport: importProfile(profile); return;
    case kDisableEnable: {
        if (profile == 0) return; // profile 1 is always there
        profiles::Profile& p = setup_.profiles.at(k);
        // Toggles the flag between 0 and 1; the button's enabled state follows it.
        p.enabled = p.enabled != 0 ? 0 : 1;
        refreshProfileButton(profile);
        return;
    }
    case kApplications: emit applicationsRequested(profile); return;
    default: return;
    }
}

void MainWindow::chooseLanguage(int language) {
    if (setup_.language == nullptr) return;
    // choose() fills error when the choice cannot be kept; the message shows it.
    if (QString error; !setup_.language->choose(language, &error)) {
        setup_.seams.showMessage(
            QCoreApplication::translate("MainWindow", "The language is not kept for the next start: ") + error);
    }
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Each profile menu's items are translated again from their untranslated texts; an item
        // that is not found is skipped.
        for (skinkit::SkinDropDownButton* menu : profileMenus_) {
            for (const ProfileMenuEntry& entry : kProfileMenuEntries) {
                if (skinkit::MenuItem* item = menu->menu()->findItem(entry.id)) {
                    item->text = QCoreApplication::translate("MainWindow", entry.text);
                }
            }
        }
        if (setup_.language != nullptr) {
            const int shown = setup_.language->language();
            language_->setCaption(desktop::ownName(shown), shown, 0);
        }
    }
    skinkit::SkinDialog::changeEvent(event);
}

void MainWindow::exportProfile(int profile) {
    const auto k = static_cast<std::size_t>(profile);
    const fs::path proposed = profiles::proposedExportPath(setup_.exportFolder, setup_.profiles.at(k).name);
    const QString chosen = setup_.seams.saveFileName(this, QString::fromStdString(proposed.string()),
                                                      QCoreApplication::translate("MainWindow", kProfileFilter));
    // An empty name from the dialog ends the export without a message.
    if (chosen.isEmpty()) return;
    if (const io::FileResult saved = setup_.profiles.exportProfile(k, fs::path(chosen.toStdString())); !saved) {
        setup_.seams.showMessage(QCoreApplication::translate("MainWindow", "The profile was not exported: ") +
                                 desktop::fileFailureText(saved));
    }
}

void MainWindow::importProfile(int profile) {
    const fs::path proposed = profiles::proposedImportPath(setup_.exportFolder);
    // The dialog opens in the folder of the proposed path.
    const QString chosen =
        setup_.seams.openFileName(this, QString::fromStdString(proposed.parent_path().string()),
                                  QCoreApplication::translate("MainWindow", kProfileFilter));
    if (chosen.isEmpty()) return;
    const auto k = static_cast<std::size_t>(profile);
    if (const profiles::ProfileLoadResult loaded = setup_.profiles.importProfile(k, fs::path(chosen.toStdString()));
        !loaded) {
        setup_.seams.showMessage(QCoreApplication::translate("MainWindow", "The profile was not imported: ") +
                                 desktop::fileFailureText(loaded.problem, loaded.message));
        return;
    }
    // The pages show the current profile only: an import into another one waits there.
    if (k == setup_.profiles.currentIndex()) loadPages();
    refreshProfileButton(profile);
}

bool MainWindow::event(QEvent* event) {
    // Every notification from a skin control is consumed here, whatever its id.
    if (const skinkit::NotifyEvent* note = skinkit::asNotification(event)) {
        const int id = note->id();
        const int value = note->value();
        // The menu bracket's value sets the topmost state: nonzero keeps the window on top, zero
        // releases it.
        if (id == skinkit::kNotifyMenuBracket) {
            setTopmost(value != 0);
            return true;
        }
        for (std::size_t k = 0; k < profiles::kProfileCount; ++k) {
            if (idOf(layout::kProfileMenus[k]) == id) {
                // After the menu has closed: the item may open a dialog of its own.
                QMetaObject::invokeMethod(
                    this, [this, k, value] { profileMenu(static_cast<int>(k), value); }, Qt::QueuedConnection);
                return true;
            }
        }
        if (id == idOf(MainControl::Language)) {
            chooseLanguage(value);
            return true;
        }
        return true; // the rest need nothing from the window
    }
    switch (event->type()) {
    case QEvent::Paint:
        // Only the first paint starts firstPainted and the background page making; the zero timer
        // lets this paint finish first.
        if (!painted_) {
            painted_ = true;
            // Once this paint is on the screen.
            QTimer::singleShot(0, this, [this] {
                emit firstPainted();
                makeNextPage();
            });
        }
        break;
    // The poll learns whether the window is in front; losing activation and hiding both count as
    // not in front.
    case QEvent::WindowActivate: setup_.follower.setWindowInFront(true); break;
    case QEvent::WindowDeactivate:
    case QEvent::Hide: setup_.follower.setWindowInFront(false); break;
    default: break;
    }
    return skinkit::SkinDialog::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Tab and Ctrl+Page Down go to the next page, with Shift or Page Up back.
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    const int key = event->key();
    const bool nextPage =
        control && (key == Qt::Key_PageDown || (key == Qt::Key_Tab && !event->modifiers().testFlag(Qt::ShiftModifier)));
    const bool previousPage = control && (key == Qt::Key_PageUp || key == Qt::Key_Backtab ||
                                          (key == Qt::Key_Tab && event->modifiers().testFlag(Qt::ShiftModifier)));
    if (nextPage || previousPage) {
        // current stays 0 when no tab is selected.
        int current = 0;
        for (int page = 0; page < kPageCount; ++page) {
            if (pageButtons_[static_cast<std::size_t>(page)]->selected()) current = page;
        }
        // Forward adds 1 and back adds kPageCount - 1, modulo kPageCount, so back from page 0
        // lands on the last page and forward from the last lands on page 0.
        const int page = (current + (nextPage ? 1 : kPageCount - 1)) % kPageCount;
        pageButtons_[static_cast<std::size_t>(page)]->setFocus(Qt::TabFocusReason);
        switchPage(page);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Return, Enter and Escape are accepted here and not passed to SkinDialog.
    case Qt::Key_Escape: event->accept(); return;
    default: skinkit::SkinDialog::keyPressEvent(event);
    }
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    // A left press that starts a window drag is taken by the drag; otherwise the base class
    // handles the press.
    if (event->button() == Qt::LeftButton && desktop::startWindowDrag(this)) return;
    skinkit::SkinDialog::mousePressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the window only hides it; the program ends through its exit path.
    event->ignore();
    putAwayWindow();
}

} // namespace tira::app
