#pragma once
// The applications of one profile: those that switch the mouse to it while they are in
// front (their names and, where the desktop knows them, their icons), with Remove; and
// those that can be added, the ones recently in front (newest first) and the installed
// ones (desktop entries), with Add. An application belongs to one profile: one that had
// another moves here, and the dialog says so. Each change goes to the rules file at
// once; OK, Close, Enter and Escape end the dialog.

#include <QImage>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "focus/AppKey.h"
#include "skinkit/SkinDialog.h"

namespace tira::focus {
class ApplicationFollower;
} // namespace tira::focus
namespace tira::skinkit {
class SkinButton;
class SkinLabel;
class SkinListBox;
class SkinResources;
} // namespace tira::skinkit

namespace tira::pages {

// The icon of a desktop entry (its Icon key) at list size: the file it names by its
// path, else the icon of that name in the icon theme, else in the data folders' hicolor
// icons and pixmaps; a null image when none is found.
QImage desktopIcon(const std::string& icon);

class ApplicationsDialog : public skinkit::SkinDialog {
    Q_OBJECT
public:
    // `profile`: 1 to 5; `profileName` names a profile by its number for the texts.
    ApplicationsDialog(int profile, QWidget* owner, skinkit::SkinResources& skin, focus::ApplicationFollower& follower,
                       std::function<QString(int profile)> profileName);

    skinkit::SkinListBox* chosenList() const { return chosen_.list; }
    skinkit::SkinListBox* recentList() const { return recent_.list; }
    skinkit::SkinListBox* installedList() const { return installed_.list; }
    skinkit::SkinButton* addButton() const { return add_; }
    skinkit::SkinButton* removeButton() const { return remove_; }
    skinkit::SkinButton* okButton() const { return ok_; }
    skinkit::SkinButton* closeButton() const { return close_; }
    skinkit::SkinLabel* heading() const { return heading_; }
    // What the last change did (or why it was not made).
    QString statusText() const;
    // A line for the user under the lists (in full as its tooltip when it is too long).
    void say(const QString& text);

signals:
    // The rules changed (an application added, moved or removed).
    void rulesChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // One of the three lists and the applications of its rows, in row order. Each list's
    // row ids start at its own base, so a selection report says whose row it is.
    struct AppList {
        skinkit::SkinListBox* list = nullptr;
        int firstId = 0;
        std::vector<focus::AppKey> apps;
        const focus::AppKey* selected() const;
    };

    void fill();
    void fillRecent();
    void fillInstalled();
    void selected(int rowId);
    void addSelected();
    void removeSelected();
    QString nameOf(const focus::AppKey& app) const;
    QString nameOfProfile(int profile) const { return profileName_(profile); }

    int profile_;
    focus::ApplicationFollower& follower_;
    std::function<QString(int)> profileName_;
    AppList chosen_;
    AppList recent_;
    AppList installed_;
    const AppList* offer_ = nullptr; // the list whose selection Add takes
    skinkit::SkinButton* add_ = nullptr;
    skinkit::SkinButton* remove_ = nullptr;
    skinkit::SkinButton* ok_ = nullptr;
    skinkit::SkinButton* close_ = nullptr;
    skinkit::SkinLabel* heading_ = nullptr;
    skinkit::SkinLabel* status_ = nullptr;
    QString statusText_;
};

} // namespace tira::pages
