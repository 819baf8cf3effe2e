#include "app/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <system_error>

#include "desktop/AppSeams.h"
#include "desktop/DesktopKeySource.h"
#include "desktop/DeviceThread.h"
#include "desktop/MouseAccess.h"
#include "desktop/WindowDrag.h"
#include "desktop/WindowKeySource.h"
#include "device/DeviceCommands.h"
#include "io/DataFolder.h"
#include "layout/WindowLayouts.h"
#include "pages/dialogs/PopupDialog.h"
#include "pages/dialogs/RenameDialog.h"
#include "profiles/ProfileFile.h"
#include "profiles/SystemSettingsApply.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinDropDownButton.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinWindow.h"

namespace tira::app {

using layout::idOf;
using layout::MainControl;

namespace {

namespace fs = std::filesystem;

const layout::WindowLayout& mainLayout() { return layout::kWindows.front(); }

constexpr int kVersionFontHeight = 13;
const QString kProfileFilter = QStringLiteral("Tira Mouse Profile (*.profile)");

QString toQ(const std::string& text) { return QString::fromStdString(text); }

bool isInputEvent(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ShortcutOverride: return true;
    default: return false;
    }
}

} // namespace

StartupProfiles loadStartupProfiles(const fs::path& dataFolder) {
    StartupProfiles startup{profiles::makeStartupProfiles(dataFolder), {}, {}};
    std::error_code ec;
    fs::create_directories(io::profilesFolder(dataFolder), ec);
    for (std::size_t k = 0; k < profiles::kProfileCount; ++k) {
        profiles::Profile& profile = startup.profiles[k];
        const bool present = fs::exists(profile.filePath, ec) || fs::is_symlink(profile.filePath, ec);
        const profiles::ProfileLoadResult loaded = profiles::loadProfile(profile, profile.filePath);
        if (loaded || !present) continue;
        // The profile keeps its defaults; the file is kept for the user, not overwritten.
        startup.refused.push_back(loaded.message);
        startup.keepAside[k] = true;
    }
    return startup;
}

MainWindow::MainWindow(MainWindowSetup setup, StartupProfiles startup)
    : setup_(std::move(setup)), profiles_(std::move(startup.profiles)), keepAside_(startup.keepAside) {
    setWindowTitle(QStringLiteral("TIRA"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    // The pages' key capture reads the keys its pop-up gets through Qt.
    keyboard_.setSource(desktop::KeyScope::Window, std::make_unique<desktop::WindowKeySource>());
    // The macro recorder's: the whole desktop where it can be heard, else this window.
    keyboard_.setSource(desktop::KeyScope::Desktop, desktop::makeDesktopKeySource());
    buildLayout();
    loadPages();
    pollTimer_.setInterval(kProfilePollMs);
    connect(&pollTimer_, &QTimer::timeout, this, &MainWindow::pollProfile);
    qApp->installEventFilter(this);
    readFirmwareVersionAtStart();
}

MainWindow::~MainWindow() {
    *alive_ = false;
    qApp->removeEventFilter(this);
    // The pages go while the services they use (the keyboard capture, the device
    // thread) are still there; Qt would delete them after this window's members.
    delete pages_.mouseSettings;
    delete pages_.sensor;
    delete pages_.lighting;
    delete pages_.macros;
    delete pages_.support;
    pages_ = {};
}

void MainWindow::buildLayout() {
    const skinkit::SkinWindow sheets(setup_.skin, mainLayout());
    setBackground(sheets.background());
    for (int page = 0; page < kPageCount; ++page) {
        skinkit::SkinButton* button = sheets.button(this, idOf(layout::kPageTabs[static_cast<std::size_t>(page)]));
        pageButtons_[static_cast<std::size_t>(page)] = button;
        connect(button, &skinkit::SkinButton::clicked, this, [this, page] { switchPage(page); });
    }
    for (int k = 0; k < static_cast<int>(profiles::kProfileCount); ++k) {
        const auto i = static_cast<std::size_t>(k);
        skinkit::SkinButton* button = sheets.button(this, idOf(layout::kProfileButtons[i]));
        profileButtons_[i] = button;
        connect(button, &skinkit::SkinButton::clicked, this, [this, k] { switchProfile(k); });
        skinkit::SkinDropDownButton* menu = sheets.comboButton(this, idOf(layout::kProfileMenus[i]));
        menu->setShowCaption(false);
        menu->addItem(kRename, QStringLiteral("Rename"));
        menu->addItem(kSaveCurrent, QStringLiteral("Save current settings"));
        menu->addItem(kExport, QStringLiteral("Export Profile"));
        menu->addItem(kImport, QStringLiteral("Import Profile"));
        menu->addItem(kDisableEnable, QStringLiteral("Disable/Enable"));
        profileMenus_[i] = menu;
        refreshProfileButton(k);
    }
    profileButtons_[0]->setSelected(true);
    for (const int id :
         {idOf(MainControl::Reset), idOf(MainControl::Ok), idOf(MainControl::Apply), idOf(MainControl::Cancel)})
        bottomButtons_.push_back(sheets.button(this, id));
    connect(button(idOf(MainControl::Reset)), &skinkit::SkinButton::clicked, this, &MainWindow::reset);
    connect(button(idOf(MainControl::Ok)), &skinkit::SkinButton::clicked, this, &MainWindow::ok);
    connect(button(idOf(MainControl::Apply)), &skinkit::SkinButton::clicked, this, [this] { apply(); });
    connect(button(idOf(MainControl::Cancel)), &skinkit::SkinButton::clicked, this, &MainWindow::cancel);
    language_ = sheets.comboButton(this, idOf(MainControl::Language));
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        language_->addItem(static_cast<int>(i), QString::fromLatin1(kLanguages[i]));
    }
    language_->setOpensUpward(true);
    language_->setCaption(QString::fromLatin1(kLanguages[0]), 0, 0);
    version_ = sheets.label(this, idOf(MainControl::Version), kVersionFontHeight);
    version_->setText(setup_.programVersion);

    pages_ = setup_.makePages(this, *this);
    pageList_ = {pages_.mouseSettings, pages_.sensor, pages_.lighting, pages_.macros, pages_.support};
    for (pages::Page* page : pageList_) {
        page->setGeometry(skinkit::toQRect(layout::kPageRect));
        page->hide();
    }
    pageButtons_[kMouseSettingsPage]->setSelected(true);
    pages_.mouseSettings->rebuildMacroMenus(macroList());
    pages_.mouseSettings->show();
}

skinkit::SkinButton* MainWindow::button(int id) const {
    for (skinkit::SkinButton* b : bottomButtons_) {
        if (skinkit::controlId(b) == id) return b;
    }
    return nullptr;
}

int MainWindow::visiblePage() const {
    for (int page = 0; page < kPageCount; ++page) {
        if (!pageList_[static_cast<std::size_t>(page)]->isHidden()) return page;
    }
    return -1;
}

void MainWindow::storePages() {
    profiles::Profile& profile = profiles_[static_cast<std::size_t>(current_)];
    pages_.mouseSettings->saveToProfile(profile);
    pages_.sensor->saveToProfile(profile);
    pages_.lighting->saveToProfile(profile);
}

void MainWindow::loadPages() {
    const profiles::Profile& profile = profiles_[static_cast<std::size_t>(current_)];
    pages_.mouseSettings->loadFromProfile(profile);
    pages_.sensor->loadFromProfile(profile);
    pages_.lighting->loadFromProfile(profile);
    pages_.sensor->afterLoad();
}

void MainWindow::switchPage(int page) {
    if (page < 0 || page >= kPageCount) return;
    const auto n = static_cast<std::size_t>(page);
    if (!pageList_[n]->isHidden()) return;
    for (skinkit::SkinButton* b : pageButtons_) b->setSelected(false);
    pageButtons_[n]->setSelected(true);
    for (pages::Page* p : pageList_) p->hide();
    storePages();
    pageList_[n]->show();
    if (page == kMouseSettingsPage) pages_.mouseSettings->rebuildMacroMenus(macroList());
}

void MainWindow::switchProfile(int profile) {
    if (profile < 0 || profile >= static_cast<int>(profiles::kProfileCount)) return;
    storePages();
    for (skinkit::SkinButton* b : profileButtons_) b->setSelected(false);
    profileButtons_[static_cast<std::size_t>(profile)]->setSelected(true);
    current_ = profile;
    loadPages();
}

void MainWindow::storeAndReloadMouseSettings() {
    profiles::Profile& profile = profiles_[static_cast<std::size_t>(current_)];
    pages_.mouseSettings->saveToProfile(profile);
    pages_.mouseSettings->loadFromProfile(profile);
}

void MainWindow::storeIntoCurrentProfile(pages::SettingsPage& page) {
    page.saveToProfile(profiles_[static_cast<std::size_t>(current_)]);
}

std::vector<pages::MacroListEntry> MainWindow::macroList() const { return pages_.macros->macroList(); }

void MainWindow::setTopmost(bool topmost) {
    topmost_ = topmost;
    // On the native window, so the window is not created anew (and hidden) as a change
    // of the widget's flags would do.
    if (QWindow* handle = windowHandle()) handle->setFlag(Qt::WindowStaysOnTopHint, topmost);
}

void MainWindow::refreshProfileButton(int profile) {
    const profiles::Profile& p = profiles_[static_cast<std::size_t>(profile)];
    skinkit::SkinButton* b = profileButtons_[static_cast<std::size_t>(profile)];
    b->setText(QString::fromStdU16String(p.name));
    b->setEnabled(p.enabled != 0);
}

void MainWindow::applySystemSettings(bool byApply) {
    // What the desktop did not take is said when the user asked for the settings (Apply),
    // not each time the mouse's profile is followed; Apply goes on regardless.
    profiles::applySystemMouseSettings(&profiles_[static_cast<std::size_t>(current_)], setup_.systemSettings);
    if (byApply && setup_.afterApplySettings) setup_.afterApplySettings();
}

std::string MainWindow::saveProfileFile(int profile) {
    const auto k = static_cast<std::size_t>(profile);
    const profiles::Profile& p = profiles_[k];
    if (keepAside_[k]) {
        if (const io::FileResult kept = io::keepAside(p.filePath); !kept) return kept.message;
        keepAside_[k] = false;
    }
    const io::FileResult saved = profiles::saveProfile(p, p.filePath);
    return saved ? std::string() : saved.message;
}

void MainWindow::apply(std::function<void()> finished) {
    if (applying_) return;
    applying_ = true;
    setBusy(true);
    storePages();
    applySystemSettings(true);
    std::vector<std::string> fileProblems;
    for (int k = 0; k < static_cast<int>(profiles::kProfileCount); ++k) {
        if (std::string problem = saveProfileFile(k); !problem.empty()) fileProblems.push_back(std::move(problem));
    }
    if (const io::FileResult saved = pages_.macros->saveMacroLibrary(); !saved) fileProblems.push_back(saved.message);
    desktop::MouseAccess& mouse = setup_.mouse;
    setup_.device.run(
        [&mouse, profiles = profiles_, current = static_cast<std::size_t>(current_)] {
            return device::applyProfilesToMouse(mouse.link(), profiles, current);
        },
        [this, alive = alive_, fileProblems = std::move(fileProblems),
         finished = std::move(finished)](device::ApplyDeviceResult result) mutable {
            if (*alive) finishApply(result, std::move(fileProblems), std::move(finished));
        });
}

void MainWindow::finishApply(const device::ApplyDeviceResult& result, std::vector<std::string> fileProblems,
                             std::function<void()> finished) {
    applying_ = false;
    setBusy(false);
    QStringList lines;
    for (const std::string& problem : fileProblems) lines << QStringLiteral("Not saved: ") + toQ(problem);
    if (!result.ok) {
        // The verbatim text, then why, where the link knows.
        lines << toQ(result.message);
        if (!result.reason.empty()) lines << toQ(result.reason);
    } else {
        for (std::size_t k = 0; k < profiles::kProfileCount; ++k) {
            const device::CommandResult& write = result.writes[k];
            if (write == device::DeviceResult::MacrosTooLong) {
                lines
                    << QStringLiteral("Profile %1 was not written into the mouse: its macros are too long.").arg(k + 1);
            } else if (write != device::DeviceResult::Done) {
                lines << QStringLiteral("Profile %1 was not written into the mouse: %2")
                             .arg(k + 1)
                             .arg(toQ(write.reason()));
            }
        }
    }
    const QString message = lines.join('\n');
    if (!message.isEmpty()) setup_.seams.showMessage(message);
    emit applyFinished(message);
    if (finished) finished();
}

void MainWindow::setBusy(bool busy) { busy_.set(busy); }

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // While Apply writes the mouse the window paints but takes no input.
    if (busy_.busy() && isInputEvent(event->type()) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        return true;
    }
    return skinkit::SkinDialog::eventFilter(watched, event);
}

void MainWindow::ok() {
    apply([this] { hide(); });
}

void MainWindow::cancel() { hide(); }

void MainWindow::reset() {
    pages::PopupDialog warning(pages::kPopResetWarn, this, setup_.skin);
    setTopmost(true);
    const int answer = setup_.seams.runModal(warning);
    setTopmost(false);
    if (answer != 1) return;
    for (std::size_t k = 0; k < profiles::kProfileCount; ++k) {
        profiles::Profile& p = profiles_[k];
        if (k > 0) p.enabled = 1;
        p.name = u"Profile" + std::u16string(1, static_cast<char16_t>(u'1' + k));
        refreshProfileButton(static_cast<int>(k));
    }
    profiles_[static_cast<std::size_t>(current_)].resetToDefaults();
    loadPages();
    for (profiles::Profile& p : profiles_) p.resetToDefaults();
    apply();
}

void MainWindow::profileMenu(int profile, int item) {
    if (profile < 0 || profile >= static_cast<int>(profiles::kProfileCount)) return;
    const auto k = static_cast<std::size_t>(profile);
    switch (item) {
    case kRename: {
        pages::RenameDialog dialog(profile + 1, this, setup_.skin, [this](int number, const std::u16string& name) {
            profiles_[static_cast<std::size_t>(number - 1)].name = name;
            refreshProfileButton(number - 1);
        });
        setup_.seams.runModal(dialog);
        return;
    }
    case kSaveCurrent:
        if (const std::string problem = saveProfileFile(profile); !problem.empty()) {
            setup_.seams.showMessage(QStringLiteral("Not saved: ") + toQ(problem));
        }
        return;
    case kExport: exportProfile(profile); return;
    case kImport: importProfile(profile); return;
    case kDisableEnable:
        if (profile == 0) return; // profile 1 is always there
        profiles_[k].enabled = profiles_[k].enabled != 0 ? 0 : 1;
        refreshProfileButton(profile);
        return;
    default: return;
    }
}

void MainWindow::exportProfile(int profile) {
    const profiles::Profile& p = profiles_[static_cast<std::size_t>(profile)];
    const fs::path proposed = profiles::proposedExportPath(setup_.exportFolder, p.name);
    const QString chosen = setup_.seams.saveFileName(this, QString::fromStdString(proposed.string()), kProfileFilter);
    if (chosen.isEmpty()) return;
    const fs::path target = profiles::exportTargetPath(fs::path(chosen.toStdString()));
    if (const io::FileResult saved = profiles::saveProfile(p, target); !saved) {
        setup_.seams.showMessage(QStringLiteral("The profile was not exported: ") + toQ(saved.message));
    }
}

void MainWindow::importProfile(int profile) {
    const fs::path proposed = profiles::proposedImportPath(setup_.exportFolder);
    const QString chosen =
        setup_.seams.openFileName(this, QString::fromStdString(proposed.parent_path().string()), kProfileFilter);
    if (chosen.isEmpty()) return;
    profiles::Profile& p = profiles_[static_cast<std::size_t>(profile)];
    const profiles::ProfileLoadResult loaded = profiles::loadProfile(p, fs::path(chosen.toStdString()));
    if (!loaded) {
        const std::string why = loaded.message.empty() ? chosen.toStdString() + ": not a profile file" : loaded.message;
        setup_.seams.showMessage(QStringLiteral("The profile was not imported: ") + toQ(why));
        return;
    }
    // The pages show the current profile only: an import into another one waits there.
    if (profile == current_) loadPages();
    refreshProfileButton(profile);
}

void MainWindow::showFirmwareText(const QString& version) {
    firmwareVersion_ = version;
    pages_.support->setFirmwareText(firmwareLabelText());
    emit firmwareTextChanged(firmwareLabelText());
}

QString MainWindow::firmwareLabelText() const {
    if (!setup_.mouse.isVirtual()) return firmwareVersion_;
    return firmwareVersion_ + QStringLiteral(" (virtual TIRA)");
}

namespace {

// What the firmware label shows after trying the mouse, and whether a TIRA was there but
// this user may not open it (the udev rule is missing).
struct MouseCheck {
    std::optional<std::string> label;
    bool accessDenied = false;
};

MouseCheck deniedOr(device::MouseLink& link, std::optional<std::string> label) {
    return {std::move(label), link.lastError().kind == platform::HidErrorKind::AccessDenied};
}

} // namespace

void MainWindow::showMouseCheck(const std::optional<std::string>& label, bool accessDenied) {
    if (label) showFirmwareText(toQ(*label));
    if (accessDenied && !toldAccessDenied_) {
        toldAccessDenied_ = true;
        setup_.seams.notify(QString::fromLatin1(kAccessDeniedText));
    }
}

void MainWindow::readFirmwareVersionAtStart() {
    desktop::MouseAccess& mouse = setup_.mouse;
    setup_.device.run(
        [&mouse]() -> MouseCheck {
            device::MouseLink& link = mouse.link();
            if (!link.devicePresent() && !link.openMouseDevice()) return deniedOr(link, wire::kUnknownVersionText);
            device::FirmwareVersionRecord record;
            // A failed read shows no version rather than a made-up 0.00.
            if (device::readFirmwareVersion(link, record) != device::DeviceResult::Done)
                return {wire::kUnknownVersionText, false};
            return {wire::firmwareVersionText(record.version), false};
        },
        [this, alive = alive_](MouseCheck check) {
            if (*alive) showMouseCheck(check.label, check.accessDenied);
        });
}

void MainWindow::deviceArrived(const std::string& path) {
    desktop::MouseAccess& mouse = setup_.mouse;
    setup_.device.run(
        [&mouse, path] {
            std::optional<std::string> label = mouse.watch().onArrival(path);
            if (label || !device::isTiraInterfacePath(path)) return MouseCheck{label, false};
            return deniedOr(mouse.link(), std::nullopt);
        },
        [this, alive = alive_](MouseCheck check) {
            if (*alive) showMouseCheck(check.label, check.accessDenied);
        });
}

void MainWindow::deviceRemoved(const std::string& path) {
    desktop::MouseAccess& mouse = setup_.mouse;
    setup_.device.run([&mouse, path] { return mouse.watch().onRemoval(path); },
                      [this, alive = alive_](std::optional<std::string> label) {
                          if (*alive && label) showFirmwareText(toQ(*label));
                      });
}

void MainWindow::pollProfile() {
    if (applying_ || pollRunning_ || !isActiveWindow()) return;
    pollRunning_ = true;
    desktop::MouseAccess& mouse = setup_.mouse;
    setup_.device.run([&mouse, profiles = profiles_] { return mouse.watch().pollActiveProfile(true, false, profiles); },
                      [this, alive = alive_](device::DeviceWatch::PollResult result) {
                          if (!*alive) return;
                          pollRunning_ = false;
                          // An Apply begun meanwhile activates its own profile; the poll gives way.
                          if (!result.changed || applying_) return;
                          if (result.profileToSelect) switchProfile(static_cast<int>(*result.profileToSelect));
                          applySystemSettings(false);
                      });
}

bool MainWindow::saveMacroLibrary() {
    const io::FileResult saved = pages_.macros->saveMacroLibrary();
    if (!saved) setup_.seams.showMessage(QStringLiteral("The macro library was not saved: ") + toQ(saved.message));
    return static_cast<bool>(saved);
}

bool MainWindow::event(QEvent* event) {
    if (const skinkit::NotifyEvent* note = skinkit::asNotification(event)) {
        const int id = note->id();
        const int value = note->value();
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
        return true; // the language button and the rest need nothing from the window
    }
    switch (event->type()) {
    case QEvent::WindowActivate:
        // The poll asks the mouse only while this window is in front.
        pollTimer_.start();
        break;
    case QEvent::WindowDeactivate: pollTimer_.stop(); break;
    default: break;
    }
    return skinkit::SkinDialog::event(event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: event->accept(); return;
    default: skinkit::SkinDialog::keyPressEvent(event);
    }
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && desktop::startWindowDrag(this)) return;
    skinkit::SkinDialog::mousePressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the window only hides it; the program ends through its exit path.
    event->ignore();
    hide();
}

} // namespace tira::app
