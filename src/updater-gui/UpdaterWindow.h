#pragma once
// The updater's window: a captionless skinned dialog, moved by dragging its surface,
// that shows the update flow's screens. Each screen is a full-window picture from the
// updater's skin folder with the few controls the layout table places on it: OK,
// Cancel and close buttons, the version label "V2.02", the mouse's and the package's
// firmware versions, and the progress bar.
//
// The window is the flow's view. The flow calls it from the window's thread during
// the start-up check and from its worker during an update; every call reaches the
// widgets on the window's thread, in the order it was made.

#include <QImage>
#include <QString>

#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "layout/WindowLayouts.h"
#include "skinkit/SkinDialog.h"
#include "skinkit/SkinFaceButton.h"
#include "updater/UpdaterView.h"

namespace tira::skinkit {
class SkinButton;
class UpdaterLabel;
class UpdaterProgressBar;
} // namespace tira::skinkit
namespace tira::updater {
class UpdateFlow;
} // namespace tira::updater

namespace tira::updater_gui {

class UpdaterSeams;

inline const QString kUpdaterUiLoadFailed = QStringLiteral(QT_TRANSLATE_NOOP("UpdaterWindow", "UI load failed!"));
inline const QString kUpdaterWindowTitle = QStringLiteral(QT_TRANSLATE_NOOP("UpdaterWindow", "TIRA Updater"));

class UpdaterWindow final : public skinkit::SkinDialog, public updater::UpdaterView {
    Q_OBJECT
public:
    // skinFolder: the updater's skin folder ("TIRAUpdater_Skins" beside the program).
    UpdaterWindow(QString skinFolder, UpdaterSeams& seams, QWidget* parent = nullptr);
    ~UpdaterWindow() override;

    // Reads every screen's pictures and cuts every control's faces out of them, and
    // makes the skin font available. A picture that is missing, unreadable or too small
    // for its controls shows "UI load failed!" and gives false: the program must end.
    // Done before the flow starts, so that no picture can be found missing once the
    // mouse is being written.
    bool loadPictures();

    // Where OK, Cancel and close go. Without a flow they close the window.
    void setFlow(updater::UpdateFlow* flow) { flow_ = flow; }

    // UpdaterView, from any thread.
    void showScreen(updater::UpdaterScreen screen) override;
    void setMouseVersionText(const std::string& text) override;
    void setPackageVersionText(const std::string& text) override;
    void setProgress(int value) override;
    void showMessage(const std::string& caption, const std::string& text) override;

    // Puts the window in the middle of its screen's free area.
    void centre();

    // The program is ending: a message box the flow has open closes, and the flow's
    // later boxes are not shown (a worker waiting on one goes on at once).
    void closeMessages();
    // The flow's update has ended: the screen's buttons act again (window's thread).
    void updateEnded();

    // What the window shows now (window's thread).
    std::optional<updater::UpdaterScreen> currentScreen() const { return screen_; }
    skinkit::SkinButton* button(int id) const;
    skinkit::UpdaterLabel* label(int id) const;
    skinkit::UpdaterProgressBar* progressBar() const { return progress_; }
    // Under the message of "06 encountered problem": why the update failed, and what to
    // do when the mouse waits in its bootloader.
    skinkit::UpdaterLabel* adviceLabel() const { return advice_; }

signals:
    // After a screen's picture and controls are in place (window's thread).
    void screenShown(tira::updater::UpdaterScreen screen);
    // After the progress bar moved (window's thread).
    void progressShown(int value);
    // OK, Cancel or close ended the window: the program ends.
    void closing();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape: as Cancel.
    void reject() override;

private:
    // A screen's pictures, cut for its controls once at load time.
    struct ScreenFaces {
        QImage background;
        skinkit::SkinFaces ok, cancel, close;
        QImage versionLabel, mouseVersion, packageVersion, advice;
        QImage progressEmpty, progressFull;
    };

    void applyScreen(updater::UpdaterScreen screen, bool buttonsActive);
    // While the flow writes the mouse, OK, Cancel and close cannot act, and show it.
    void showButtonsActive(bool active);
    void applyLabelText(int id, const QString& text);
    // A button pressed (or the window asked to close): the flow decides.
    bool askFlow(int buttonId);

    QString skinFolder_;
    UpdaterSeams& seams_;
    updater::UpdateFlow* flow_ = nullptr;
    std::array<std::optional<ScreenFaces>, layout::kUpdaterScreens.size()> faces_;
    std::optional<updater::UpdaterScreen> screen_;
    QString mouseVersion_;
    QString packageVersion_;

    skinkit::SkinButton* ok_;
    skinkit::SkinButton* cancel_;
    skinkit::SkinButton* close_;
    skinkit::UpdaterLabel* versionLabel_;
    skinkit::UpdaterLabel* mouseVersionLabel_;
    skinkit::UpdaterLabel* packageVersionLabel_;
    skinkit::UpdaterProgressBar* progress_;
    skinkit::UpdaterLabel* advice_;

    // A worker waits here while its message box is open.
    std::mutex messageMutex_;
    std::condition_variable messageClosed_;
    bool messagesClosed_ = false;
};

} // namespace tira::updater_gui
