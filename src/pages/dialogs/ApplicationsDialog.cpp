/*
 * A modal dialog that edits which applications switch the mouse to one profile. It has three
 * lists: the applications whose rule names this profile, recently seen applications not already on
 * it, and installed desktop entries. Each AppList pairs a list box with a vector of application
 * keys and a first row id, so that a row's id minus that first id indexes the vector. List
 * selections arrive as notifications in event() and go to selected(), which records the pending
 * offer list and enables Add and Remove. Add and Remove go straight through the follower, report
 * the outcome on the status line, refill the affected lists and emit rulesChanged.
 */
#include "pages/dialogs/ApplicationsDialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>

#include <array>

#include "desktop/AppNameText.h"
#include "desktop/FileProblemText.h"
#include "desktop/WindowDrag.h"
#include "focus/ApplicationFollower.h"
#include "layout/WindowLayouts.h"
#include "pages/PageContract.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinControl.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinListBox.h"
#include "skinkit/SkinWindow.h"

namespace tira::pages {

using layout::ApplicationsControl;
using layout::idOf;

namespace {

constexpr int kFontHeight = 12;
// Colours are ARGB with the alpha byte fully opaque.
constexpr QRgb kHeadingColor = 0xFFB3D335;
constexpr QRgb kStatusColor = 0xFFBEBEBE;
// Row ids of the three lists: apart, so that a selection report names its list.
constexpr int kChosenIds = 1;
// For example, the fourth recent row gets id 10004, and AppList::selected subtracts 10001 to reach
// index 3. The ranges stay apart only while each list has fewer than 10000 rows.
constexpr int kRecentIds = 10001;
constexpr int kInstalledIds = 20001;

// fromStdString reads the bytes as UTF-8.
QString toQ(const std::string& text) { return QString::fromStdString(text); }

// What a change of the rules file went through, in the language shown: why it failed,
// or where a refused rules file was kept; empty when there is nothing to say.
// The rules' own refusal of a change to `name`, in the language shown.
QString refusalText(const focus::RulesStore::Update& updated, const QString& name) {
    // Only NoRule and TooMany get texts of their own here. NotAProfile and None fall through to
    // the update's own message.
    switch (updated.refusal) {
    case focus::RuleRefusal::NoRule:
        return QCoreApplication::translate("ApplicationsDialog", "%1 has no profile.").arg(name);
    case focus::RuleRefusal::TooMany:
        return QCoreApplication::translate("ApplicationsDialog", "No more than %1 applications can have a profile.")
            .arg(focus::kMaxAppRules);
    case focus::RuleRefusal::NotAProfile:
    case focus::RuleRefusal::None: break;
    }
    return toQ(updated.message);
}

// The note about a kept-aside file is built first. On success it alone is returned, and it is
// empty when nothing was kept. A failure without a file problem falls back to the rules' refusal.
// A file problem gives its text, with the kept note in parentheses when there is one.
QString updateNote(const focus::RulesStore::Update& updated, const QString& name) {
    QString kept;
    if (!updated.keptAs.empty()) {
        kept = QCoreApplication::translate("ApplicationsDialog", "%1; it is kept as %2")
                   .arg(desktop::fileFailureText(updated.refused, {}), desktop::pathText(updated.keptAs));
    }
    if (updated) return kept;
    if (!updated.problem) return refusalText(updated, name);
    const QString failed = desktop::fileProblemText(updated.problem);
    return kept.isEmpty() ? failed : QCoreApplication::translate("ApplicationsDialog", "%1 (%2)").arg(failed, kept);
}

// The image is scaled to the list's square icon size while decoding. An unreadable file gives a
// null image.
QImage listIcon(const QString& file) {
    QImageReader reader(file);
    reader.setScaledSize(QSize(skinkit::SkinListBox::kIconSize, skinkit::SkinListBox::kIconSize));
    return reader.read();
}

// Where icons of a theme name lie outside a theme Qt knows: the hicolor theme's folders
// and the pixmaps of each data folder (the parents of the application folders).
QImage iconFromDataFolders(const QString& name) {
    // Within each data folder the hicolor sizes are tried smallest first, then the pixmaps. The
    // first file that exists wins and is scaled by listIcon.
    static constexpr std::array kSizes = {"16x16", "22x22", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"};
    for (const std::filesystem::path& applications : focus::DesktopCatalog::applicationFolders()) {
        // The data folder is the application folder's parent, so a/b/applications gives a/b.
        const QString data = QString::fromStdString(applications.parent_path().string());
        for (const char* size : kSizes) {
            const QString file = QStringLiteral("%1/icons/hicolor/%2/apps/%3.png").arg(data, QLatin1String(size), name);
            if (QFileInfo::exists(file)) return listIcon(file);
        }
        for (const char* suffix : {".png", ".svg", ".xpm"}) {
            const QString file = QStringLiteral("%1/pixmaps/%2%3").arg(data, name, QLatin1String(suffix));
            if (QFileInfo::exists(file)) return listIcon(file);
        }
    }
    return {};
}

} // namespace

// The order is: empty gives no icon, an absolute path is read as a file, a name holding a slash
// gives no icon, then the icon theme, then the data folders.
QImage desktopIcon(const std::string& icon) {
    if (icon.empty()) return {};
    const QString name = toQ(icon);
    if (QFileInfo(name).isAbsolute()) return listIcon(name);
    // A theme name is a plain name; one with a path in it is no theme's.
    if (name.contains(QLatin1Char('/'))) return {};
    const QIcon themed = QIcon::fromTheme(name);
    if (!themed.isNull()) {
        return themed.pixmap(skinkit::SkinListBox::kIconSize, skinkit::SkinListBox::kIconSize).toImage();
    }
    return iconFromDataFolders(name);
}

const focus::AppKey* ApplicationsDialog::AppList::selected() const {
    const skinkit::ListBoxItem* item = list->selectedItem();
    if (item == nullptr) return nullptr;
    // A row id below firstId wraps to a huge unsigned index, so a row outside this list's range
    // gives null instead of a wrong application.
    const auto row = static_cast<std::size_t>(item->id - firstId);
    return row < apps.size() ? &apps[row] : nullptr;
}

ApplicationsDialog::ApplicationsDialog(int profile, QWidget* owner, skinkit::SkinResources& skin,
                                       focus::ApplicationFollower& follower,
                                       std::function<QString(int profile)> profileName)
    : skinkit::SkinDialog(owner), profile_(profile), follower_(follower), profileName_(std::move(profileName)) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    const layout::WindowLayout& window = pageLayout("Applications");
    setWindowTitle(skinkit::translatedText(window.title));
    const skinkit::SkinWindow sheets(skin, window);
    setBackground(sheets.background());
    heading_ = sheets.label(this, idOf(ApplicationsControl::Heading), kFontHeight);
    heading_->setTextColor(kHeadingColor);
    status_ = sheets.label(this, idOf(ApplicationsControl::Notice), kFontHeight);
    status_->setTextColor(kStatusColor);
    // Each list starts with no keys; the fill functions below supply them.
    chosen_ = {sheets.listBox(this, idOf(ApplicationsControl::Chosen)), kChosenIds, {}};
    recent_ = {sheets.listBox(this, idOf(ApplicationsControl::Recent)), kRecentIds, {}};
    installed_ = {sheets.listBox(this, idOf(ApplicationsControl::Installed)), kInstalledIds, {}};
    add_ = sheets.button(this, idOf(ApplicationsControl::Add));
    remove_ = sheets.button(this, idOf(ApplicationsControl::Remove));
    ok_ = sheets.button(this, idOf(ApplicationsControl::Ok));
    close_ = sheets.button(this, idOf(ApplicationsControl::Close));
    connect(add_, &skinkit::SkinButton::clicked, this, &ApplicationsDialog::addSelected);
    connect(remove_, &skinkit::SkinButton::clicked, this, &ApplicationsDialog::removeSelected);
    // OK and Close both end the dialog with 1. Every change has already gone through the follower
    // when Add or Remove was pressed.
    connect(ok_, &skinkit::SkinButton::clicked, this, [this] { done(1); });
    connect(close_, &skinkit::SkinButton::clicked, this, [this] { done(1); });

    const QString name = nameOfProfile(profile_);
    // The heading is elided in the middle so that both ends of the sentence stay visible within
    // the label's width.
    heading_->setText(
        QFontMetrics(heading_->drawingFont())
            .elidedText(QCoreApplication::translate("ApplicationsDialog", "Switch to %1 when in front:").arg(name), Qt::ElideMiddle, heading_->width()));
    fill();
    fillRecent();
    fillInstalled();
    add_->setEnabled(false); // until an application to add is chosen
}

QString ApplicationsDialog::nameOf(const focus::AppKey& app) const {
    return desktop::appNameText(follower_.catalog(), app);
}

// The rows are built in the same order as chosen_.apps, so row k has id firstId + k. Only
// desktop-id keys found in the catalog get an icon. Remove stays off after each refill until a
// chosen row is selected again.
void ApplicationsDialog::fill() {
    chosen_.apps = follower_.rules().appsOf(profile_);
    std::vector<skinkit::ListBoxItem> rows;
    for (std::size_t k = 0; k < chosen_.apps.size(); ++k) {
        const focus::AppKey& app = chosen_.apps[k];
        skinkit::ListBoxItem row;
        row.text = nameOf(app);
        row.id = chosen_.firstId + static_cast<int>(k);
        if (app.kind() == focus::AppKey::Kind::DesktopId) {
            if (const focus::DesktopEntry* entry = follower_.catalog().find(app.text()))
                row.icon = desktopIcon(entry->icon);
        }
        rows.push_back(std::move(row));
    }
    chosen_.list->setItems(std::move(rows));
    remove_->setEnabled(false);
}

void ApplicationsDialog::fillRecent() {
    // Each with the name a rule would take: the one it has (wherever it is), else its id.
    recent_.apps.clear();
    std::vector<skinkit::ListBoxItem> rows;
    for (const focus::AppIdentity& app : follower_.recent().apps()) {
        const focus::AppRule* rule = follower_.rules().ruleFor(app);
        if (rule != nullptr && rule->profile == profile_) continue; // listed on the left already
        // An application with a rule is listed under the rule's key. One without a rule uses its
        // identity's id, and if that is empty it is skipped.
        std::optional<focus::AppKey> key = rule != nullptr ? std::optional(rule->app) : app.id();
        if (!key) continue;
        skinkit::ListBoxItem row;
        row.text = nameOf(*key);
        // The parenthesised profile shows which profile the application currently switches to.
        if (rule != nullptr) row.text += QStringLiteral("  (%1)").arg(nameOfProfile(rule->profile));
        // The id comes from the number of keys kept so far, not from the loop, so skipped
        // applications leave no gaps between rows and keys.
        row.id = recent_.firstId + static_cast<int>(recent_.apps.size());
        if (const focus::DesktopEntry* entry = follower_.catalog().find(app.desktopId))
            row.icon = desktopIcon(entry->icon);
        rows.push_back(std::move(row));
        recent_.apps.push_back(std::move(*key));
    }
    recent_.list->setItems(std::move(rows));
}

// Entries whose id does not parse as an application key are left out. As above, rows and keys stay
// parallel.
void ApplicationsDialog::fillInstalled() {
    installed_.apps.clear();
    std::vector<skinkit::ListBoxItem> rows;
    for (const focus::DesktopEntry* entry : follower_.catalog().offered()) {
        std::optional<focus::AppKey> key = focus::AppKey::parse(entry->id);
        if (!key) continue;
        skinkit::ListBoxItem row;
        row.text = toQ(entry->name);
        row.id = installed_.firstId + static_cast<int>(installed_.apps.size());
        row.icon = desktopIcon(entry->icon);
        rows.push_back(std::move(row));
        installed_.apps.push_back(std::move(*key));
    }
    installed_.list->setItems(std::move(rows));
}

void ApplicationsDialog::selected(int rowId) {
    // Ids from 20001 up are installed rows and ids from 10001 up are recent ones. A chosen row
    // leaves offer_ as it was. Selecting in one offer list clears the other, so at most one offer
    // is pending.
    if (rowId >= kInstalledIds) {
        offer_ = &installed_;
        recent_.list->clearSelectedItem();
    } else if (rowId >= kRecentIds) {
        offer_ = &recent_;
        installed_.list->clearSelectedItem();
    }
    add_->setEnabled(offer_ != nullptr && offer_->selected() != nullptr);
    remove_->setEnabled(chosen_.selected() != nullptr);
}

void ApplicationsDialog::addSelected() {
    const focus::AppKey* chosen = offer_ != nullptr ? offer_->selected() : nullptr;
    if (chosen == nullptr) return;
    // The key is copied because fill and fillRecent rebuild the vectors that `chosen` points into.
    const focus::AppKey app = *chosen;
    focus::Assignment assignment;
    const focus::RulesStore::Update updated = follower_.assign(app, profile_, assignment);
    const QString name = nameOf(app);
    if (!updated) {
        say(updateNote(updated, name));
        return;
    }
    QString text;
    // Moved names the profile the application came from; every change other than Moved and
    // Unchanged gets the plain message.
    switch (assignment.change) {
    case focus::Assignment::Change::Moved:
        text = QCoreApplication::translate("ApplicationsDialog", "%1 moved here from %2.").arg(name, nameOfProfile(assignment.previousProfile));
        break;
    case focus::Assignment::Change::Unchanged:
        text = QCoreApplication::translate("ApplicationsDialog", "%1 already switches to %2.").arg(name, nameOfProfile(profile_));
        break;
    default: text = QCoreApplication::translate("ApplicationsDialog", "%1 now switches to %2.").arg(name, nameOfProfile(profile_)); break;
    }
    // A rules file that could not be read was kept aside on the way: said too.
    if (!updated.message.empty()) text += QLatin1Char(' ') + updateNote(updated, name);
    say(text);
    // After a successful add both lists are refilled and the offer is cleared, so Add stays off
    // until a new row is picked.
    fill();
    fillRecent();
    offer_ = nullptr;
    installed_.list->clearSelectedItem();
    add_->setEnabled(false);
    emit rulesChanged();
}

// Unlike addSelected, this leaves offer_ and the installed list's selection as they were. Only the
// chosen and recent lists are refilled.
void ApplicationsDialog::removeSelected() {
    const focus::AppKey* chosen = chosen_.selected();
    if (chosen == nullptr) return;
    const focus::AppKey app = *chosen;
    const focus::RulesStore::Update updated = follower_.remove(app);
    const QString name = nameOf(app);
    if (!updated) {
        say(updateNote(updated, name));
        return;
    }
    QString text = QCoreApplication::translate("ApplicationsDialog", "%1 no longer switches the mouse.").arg(name);
    if (!updated.message.empty()) text += QLatin1Char(' ') + updateNote(updated, name);
    say(text);
    fill();
    fillRecent();
    emit rulesChanged();
}

// The full text is kept for statusText and the tooltip, while the label shows it cut to its width.
void ApplicationsDialog::say(const QString& text) {
    statusText_ = text;
    status_->setToolTip(text);
    status_->setText(QFontMetrics(status_->drawingFont()).elidedText(text, Qt::ElideRight, status_->width()));
}

QString ApplicationsDialog::statusText() const { return statusText_; }

bool ApplicationsDialog::event(QEvent* event) {
    // Every notification is consumed here, but only list selections with a nonzero row id act.
    if (const skinkit::NotifyEvent* note = skinkit::asNotification(event)) {
        if (note->id() == skinkit::kNotifyListSelected && note->value() != 0) selected(note->value());
        return true;
    }
    return skinkit::SkinDialog::event(event);
}

void ApplicationsDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    // Enter and Escape close with 1, the same as OK and Close. Delete removes the selected chosen
    // application.
    case Qt::Key_Escape: done(1); return;
    case Qt::Key_Delete: removeSelected(); return;
    default: skinkit::SkinDialog::keyPressEvent(event);
    }
}

void ApplicationsDialog::mousePressEvent(QMouseEvent* event) {
    // A left press drags the frameless window. If no drag starts, the press goes on to the base
    // class.
    if (event->button() == Qt::LeftButton && desktop::startWindowDrag(this)) return;
    skinkit::SkinDialog::mousePressEvent(event);
}

} // namespace tira::pages
