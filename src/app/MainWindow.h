#pragma once
// The configuration program's window: captionless and skinned, with the five page
// buttons, the profile bar (each profile with its menu: rename, save, export, import,
// disable/enable, its applications), Reset to Default, Language, OK, Apply and Cancel.
// It shows one page at a time and the profiles of the profile set; Apply is
// ApplySequence, and what the mouse does by itself reaches the window from the
// MouseFollower.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/ApplySequence.h"
#include "app/PageSet.h"
#include "desktop/InputBlock.h"
#include "layout/ControlIds.h"
#include "profiles/ProfileSet.h"
#include "skinkit/SkinDialog.h"

namespace tira::skinkit {
class SkinButton;
class SkinDropDownButton;
class SkinLabel;
class SkinResources;
class SkinWindow;
} // namespace tira::skinkit

namespace tira::desktop {
class AppSeams;
class LanguageChoice;
} // namespace tira::desktop

namespace tira::app {

class MouseFollower;

// Items of the profile menus and the language button.
enum ProfileMenuItem : int {
    kRename = 1,
    kSaveCurrent = 2,
    kExport = 3,
    kImport = 4,
    kDisableEnable = 5,
    kApplications = 6
};

struct MainWindowSetup {
    skinkit::SkinResources& skin;
    desktop::AppSeams& seams;
    profiles::ProfileSet& profiles;
    MouseFollower& follower;
    ApplySetup apply;
    PageFactory makePages;
    QString programVersion;
    // Where export and import propose files.
    std::filesystem::path exportFolder;
    // The language the programs show (the Language button chooses it); none: the button
    // only shows the choice.
    desktop::LanguageChoice* language = nullptr;
};

class MainWindow : public skinkit::SkinDialog {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowSetup setup);
    ~MainWindow() override;

    // The window's operations, as its buttons and menus trigger them.
    void switchPage(int page);
    void switchProfile(int profile);
    // Apply (ApplySequence); `then` runs when all is done.
    void apply(std::function<void()> then = {});
    void reset();
    void profileMenu(int profile, int item);
    void ok();
    void cancel();
    // The mouse settings page into the current profile and back (after a macro is deleted).
    void storeAndReloadMouseSettings();

    bool applying() const { return apply_->running(); }
    ApplySequence& applySequence() const { return *apply_; }
    int visiblePage() const;
    int currentProfile() const { return static_cast<int>(setup_.profiles.currentIndex()); }
    const profiles::ProfileSet& profiles() const { return setup_.profiles; }
    profiles::Profile& profile(int index) { return setup_.profiles.at(static_cast<std::size_t>(index)); }
    const PageSet& pages() const { return pages_; }
    skinkit::SkinButton* pageButton(int page) const { return pageButtons_.at(static_cast<std::size_t>(page)); }
    skinkit::SkinButton* profileButton(int profile) const {
        return profileButtons_.at(static_cast<std::size_t>(profile));
    }
    skinkit::SkinDropDownButton* profileMenu(int profile) const {
        return profileMenus_.at(static_cast<std::size_t>(profile));
    }
    skinkit::SkinDropDownButton* languageButton() const { return language_; }
    skinkit::SkinButton* button(int id) const;
    skinkit::SkinLabel* versionLabel() const { return version_; }
    // Whether the window keeps itself above other windows now (2234 brackets).
    bool topmost() const { return topmost_; }

signals:
    // OK or Cancel put the window away (the program keeps running).
    void putAway();
    // A profile's "Applications..." item: the applications that switch the mouse to
    // `profile` (0 to 4), which the program shows.
    void applicationsRequested(int profile);
    // The window's first paint has reached the screen; the pages not made yet follow, one
    // an event-loop turn.
    void firstPainted();
    // A page was made after the window itself (pageMade follows for each one).
    void pageMade(int page);

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void buildProfileBar(const skinkit::SkinWindow& sheets);
    void storePages();
    void loadPages();
    void setTopmost(bool topmost);
    void refreshProfileButton(int profile);
    void followMouseProfile(int profile);
    void chooseLanguage(int language);
    void exportProfile(int profile);
    void importProfile(int profile);
    void putAwayWindow();
    // Makes the page if it is not made yet, with any others the factory puts in.
    void makePage(int page);
    // Places the pages the factory just put in and loads them from the current profile.
    void takeNewPages(const std::array<pages::Page*, kPageCount>& before);
    // The first page not made yet; the one after it on the next event-loop turn.
    void makeNextPage();
    // The macro page's list, or the library's while the page is not made.
    std::vector<pages::MacroListEntry> macroList() const;

    MainWindowSetup setup_;
    desktop::InputBlock inputBlock_{*this};
    bool topmost_ = false;
    bool painted_ = false;
    bool made_ = false; // the window itself is made; pages made from now on are announced
    PageSet pages_;
    // The firmware label's text, for a support page made after the text arrived.
    std::optional<QString> firmwareText_;
    std::unique_ptr<ApplySequence> apply_;
    std::array<skinkit::SkinButton*, kPageCount> pageButtons_{};
    std::array<skinkit::SkinButton*, profiles::kProfileCount> profileButtons_{};
    std::array<skinkit::SkinDropDownButton*, profiles::kProfileCount> profileMenus_{};
    skinkit::SkinDropDownButton* language_ = nullptr;
    skinkit::SkinLabel* version_ = nullptr;
    std::vector<skinkit::SkinButton*> bottomButtons_;
};

} // namespace tira::app
