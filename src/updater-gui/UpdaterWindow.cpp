#include "updater-gui/UpdaterWindow.h"
#include "layout/ControlIds.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>

#include <memory>

#include "desktop/WindowDrag.h"
#include "layout/SkinFiles.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinLayout.h"
#include "skinkit/SkinResources.h"
#include "skinkit/UpdaterLabel.h"
#include "skinkit/UpdaterProgressBar.h"
#include "updater-gui/FailureText.h"
#include "updater-gui/UpdaterSeams.h"
#include "updater-gui/UpdaterVersion.h"
#include "updater/UpdateFlow.h"

namespace tira::updater_gui {

using layout::idOf;
using layout::UpdaterControl;

namespace {

using updater::UpdaterScreen;

// The layout row of a screen, by its number and title.
std::optional<std::size_t> screenIndex(UpdaterScreen screen) {
    const std::string_view title = updater::screenTitle(screen);
    for (std::size_t i = 0; i < layout::kUpdaterScreens.size(); ++i) {
        if (layout::kUpdaterScreens[i].shown && layout::kUpdaterScreens[i].name == title) return i;
    }
    return std::nullopt;
}

// Shows the control at the rectangle, or hides it where the screen has none.
bool place(QWidget* control, const layout::Rect& rect) {
    if (rect.empty()) {
        control->hide();
        return false;
    }
    control->setGeometry(skinkit::toQRect(rect));
    control->show();
    return true;
}

} // namespace

UpdaterWindow::UpdaterWindow(QString skinFolder, UpdaterSeams& seams, QWidget* parent)
    : skinkit::SkinDialog(parent), skinFolder_(std::move(skinFolder)), seams_(seams),
      ok_(new skinkit::SkinButton(this, layout::idOf(UpdaterControl::Ok), QStringLiteral("OK"))),
      cancel_(new skinkit::SkinButton(this, layout::idOf(UpdaterControl::Cancel), QCoreApplication::translate("UpdaterWindow", "Cancel"))),
      close_(new skinkit::SkinButton(this, layout::idOf(UpdaterControl::Close), QCoreApplication::translate("UpdaterWindow", "Close"))),
      versionLabel_(
          new skinkit::UpdaterLabel(this, layout::idOf(UpdaterControl::VersionLabel), QCoreApplication::translate("UpdaterWindow", "Version"))),
      mouseVersionLabel_(new skinkit::UpdaterLabel(this, layout::idOf(UpdaterControl::MouseVersion),
                                                   QCoreApplication::translate("UpdaterWindow", "Mouse firmware version"))),
      packageVersionLabel_(new skinkit::UpdaterLabel(this, layout::idOf(UpdaterControl::PackageVersion),
                                                     QCoreApplication::translate("UpdaterWindow", "Package firmware version"))),
      progress_(new skinkit::UpdaterProgressBar(this, layout::idOf(UpdaterControl::Progress),
                                                QCoreApplication::translate("UpdaterWindow", "Update progress"))),
      advice_(new skinkit::UpdaterLabel(this, 0, QCoreApplication::translate("UpdaterWindow", "What to do"))) {
    // A frameless top-level window of its own, with a task bar entry.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(skinkit::translatedConstant("UpdaterWindow", kUpdaterWindowTitle));
    setWindowIcon(QIcon(QDir(skinFolder_).filePath(skinkit::toQString(layout::kAppIconFile))));
    progress_->setRange(0, 100);
    // The pictures say which version is which; a screen reader says it with the number.
    mouseVersionLabel_->setSpokenForm(tr("Installed firmware %1"));
    packageVersionLabel_->setSpokenForm(tr("Package firmware %1"));
    for (QWidget* control : std::initializer_list<QWidget*>{ok_, cancel_, close_, versionLabel_, mouseVersionLabel_,
                                                            packageVersionLabel_, progress_, advice_}) {
        control->hide();
    }
    advice_->setWordWrap(true);
    advice_->setCentred(true); // under the message, centred as it is
    connect(ok_, &skinkit::SkinButton::clicked, this, [this] { askFlow(layout::idOf(UpdaterControl::Ok)); });
    connect(cancel_, &skinkit::SkinButton::clicked, this, [this] { askFlow(layout::idOf(UpdaterControl::Cancel)); });
    connect(close_, &skinkit::SkinButton::clicked, this, [this] { askFlow(layout::idOf(UpdaterControl::Close)); });
}

UpdaterWindow::~UpdaterWindow() = default;

bool UpdaterWindow::loadPictures() {
    const QDir folder(skinFolder_);
    skinkit::registerFontFile(folder.filePath(skinkit::toQString(layout::kUpdaterFontFile)),
                              skinkit::toQString(layout::kUpdaterFontFace));
    for (std::size_t i = 0; i < layout::kUpdaterScreens.size(); ++i) {
        const layout::UpdaterScreenLayout& screen = layout::kUpdaterScreens[i];
        if (!screen.shown) continue; // its pictures are never shown
        // The screens carry their words: the shown language's pictures where it has them.
        const QString base = skinkit::toQString(screen.name);
        const auto picture = [this](const QString& name) {
            return skinkit::SkinResources::loadImageFile(skinkit::languagePicturePath(skinFolder_, name));
        };
        const QImage normal = picture(base + QStringLiteral(" Normal.bmp"));
        const QImage hover = picture(base + QStringLiteral(" Hover.bmp"));
        bool ok = !normal.isNull() && !hover.isNull();
        // A face that cannot be cut (the control does not lie inside the picture)
        // fails as a missing picture does.
        auto cut = [&ok](const QImage& from, const layout::Rect& rect) {
            if (rect.empty()) return QImage();
            QImage piece = skinkit::SkinResources::cutSkinImage(from, skinkit::toQRect(rect));
            ok = ok && !piece.isNull();
            return piece;
        };
        auto buttonFaces = [&](const layout::Rect& rect) {
            // Normal and pressed from the Normal picture, hover from the Hover picture; the
            // normal one dimmed for the time a button cannot act (while the mouse is written).
            const QImage face = cut(normal, rect);
            return skinkit::SkinFaces{face, cut(hover, rect), face, face.isNull() ? QImage() : skinkit::dimmedFace(face)};
        };
        ScreenFaces faces{normal,
                          buttonFaces(screen.ok),
                          buttonFaces(screen.cancel),
                          buttonFaces(screen.close),
                          cut(normal, layout::kUpdaterVersionLabel),
                          cut(normal, screen.mouseVersion),
                          cut(normal, screen.packageVersion),
                          cut(normal, screen.advice),
                          cut(normal, screen.progress),
                          cut(hover, screen.progress)};
        if (!ok) {
            faces_ = {};
            seams_.showMessage(skinkit::translatedConstant("UpdaterWindow", kUpdaterUiLoadFailed));
            return false;
        }
        faces_[i] = std::move(faces);
    }
    return true;
}

void UpdaterWindow::showScreen(UpdaterScreen screen) {
    // A screen the flow shows while it writes the mouse ("07 Update Completed", and the
    // result screen until the worker has ended) has buttons that cannot act yet.
    const bool buttonsActive = flow_ == nullptr || !flow_->updating();
    // Direct on the window's thread; queued from the worker, behind its earlier calls.
    QMetaObject::invokeMethod(
        this, [this, screen, buttonsActive] { applyScreen(screen, buttonsActive); }, Qt::AutoConnection);
}

void UpdaterWindow::setMouseVersionText(const std::string& text) {
    QMetaObject::invokeMethod(
        this,
        [this, text = QString::fromStdString(text)] {
            mouseVersion_ = text;
            applyLabelText(layout::idOf(UpdaterControl::MouseVersion), text);
        },
        Qt::AutoConnection);
}

void UpdaterWindow::setPackageVersionText(const std::string& text) {
    QMetaObject::invokeMethod(
        this,
        [this, text = QString::fromStdString(text)] {
            packageVersion_ = text;
            applyLabelText(layout::idOf(UpdaterControl::PackageVersion), text);
        },
        Qt::AutoConnection);
}

void UpdaterWindow::setProgress(int value) {
    QMetaObject::invokeMethod(
        this,
        [this, value] {
            progress_->setPosition(value);
            emit progressShown(value);
        },
        Qt::AutoConnection);
}

void UpdaterWindow::showMessage(const std::string& caption, const std::string& text) {
    // The flow's boxes say its own constants, marked for translation.
    const QString title = QCoreApplication::translate("Updater", caption.c_str());
    const QString message = QCoreApplication::translate("Updater", text.c_str());
    if (QThread::currentThread() == thread()) {
        if (!messagesClosed_) seams_.showMessage(title, message);
        return;
    }
    // Modal for the worker too: it waits until the box is closed, or until the program
    // ends and closeMessages() lets it go.
    auto shown = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        this,
        [this, title, message, shown] {
            if (!messagesClosed_) seams_.showMessage(title, message);
            const std::lock_guard lock(messageMutex_);
            *shown = true;
            messageClosed_.notify_all();
        },
        Qt::QueuedConnection);
    std::unique_lock lock(messageMutex_);
    messageClosed_.wait(lock, [this, &shown] { return *shown || messagesClosed_; });
}

void UpdaterWindow::closeMessages() {
    {
        const std::lock_guard lock(messageMutex_);
        messagesClosed_ = true;
        messageClosed_.notify_all();
    }
    seams_.closeMessages();
}

void UpdaterWindow::showButtonsActive(bool active) {
    for (skinkit::SkinButton* button : {ok_, cancel_, close_}) button->setEnabled(active);
}

void UpdaterWindow::updateEnded() { showButtonsActive(true); }

void UpdaterWindow::applyScreen(UpdaterScreen screen, bool buttonsActive) {
    const std::optional<std::size_t> index = screenIndex(screen);
    if (!index || !faces_[*index]) {
        // Pictures are loaded before the flow starts; a screen without them is a
        // program error, and the window must not go on without its picture.
        seams_.showMessage(skinkit::translatedConstant("UpdaterWindow", kUpdaterUiLoadFailed));
        seams_.postQuit(1);
        return;
    }
    const layout::UpdaterScreenLayout& layout = layout::kUpdaterScreens[*index];
    const ScreenFaces& faces = *faces_[*index];
    setBackground(faces.background);

    struct ButtonPlace {
        skinkit::SkinButton* button;
        const layout::Rect& rect;
        const skinkit::SkinFaces& faces;
    };
    for (const ButtonPlace& at :
         {ButtonPlace{ok_, layout.ok, faces.ok}, ButtonPlace{cancel_, layout.cancel, faces.cancel},
          ButtonPlace{close_, layout.close, faces.close}}) {
        if (!place(at.button, at.rect)) continue;
        at.button->setFaces(at.faces.normal, at.faces.hover, at.faces.pressed, at.faces.disabled);
        at.button->update();
    }
    showButtonsActive(buttonsActive);
    struct LabelPlace {
        skinkit::UpdaterLabel* label;
        const layout::Rect& rect;
        const QImage& background;
        const QString& text;
    };
    const QString version = QString::fromLatin1(kUpdaterVersionLabel);
    for (const LabelPlace& at :
         {LabelPlace{versionLabel_, layout::kUpdaterVersionLabel, faces.versionLabel, version},
          LabelPlace{mouseVersionLabel_, layout.mouseVersion, faces.mouseVersion, mouseVersion_},
          LabelPlace{packageVersionLabel_, layout.packageVersion, faces.packageVersion, packageVersion_}}) {
        if (!place(at.label, at.rect)) continue;
        at.label->setBackground(at.background);
        at.label->setText(at.text);
        at.label->update();
    }
    // The problem screen says why the update failed, and what to do when the mouse was
    // left in its bootloader.
    const std::optional<updater::UpdateFailure> failure = flow_ != nullptr ? flow_->failure() : std::nullopt;
    const bool explain = screen == UpdaterScreen::EncounteredProblem && failure;
    if (place(advice_, explain ? layout.advice : layout::Rect{})) {
        QString text = failureText(*failure);
        if (failure->mouseMayWaitInBootloader())
            text += QLatin1Char('\n') + QCoreApplication::translate("Updater", updater::kRecoveryAdvice);
        advice_->setBackground(faces.advice);
        advice_->setText(text);
        advice_->update();
    }
    if (place(progress_, layout.progress)) {
        progress_->setPictures(faces.progressEmpty, faces.progressFull);
        progress_->setRange(0, 100);
        progress_->update();
    }
    // The screen's title and words are on its picture; assistive technology reads them
    // as the window's description (a change of it is announced).
    setAccessibleDescription(
        tr("%1. %2").arg(skinkit::translatedText(layout.title), skinkit::translatedText(layout.message)));
    screen_ = screen;
    emit screenShown(screen);
}

void UpdaterWindow::applyLabelText(int id, const QString& text) {
    // Shown on the screens that have the label; kept for the next one that has it.
    skinkit::UpdaterLabel* target = label(id);
    if (target != nullptr) target->setText(text);
}

skinkit::SkinButton* UpdaterWindow::button(int id) const {
    switch (id) {
    case layout::idOf(UpdaterControl::Ok): return ok_;
    case layout::idOf(UpdaterControl::Cancel): return cancel_;
    case layout::idOf(UpdaterControl::Close): return close_;
    default: return nullptr;
    }
}

skinkit::UpdaterLabel* UpdaterWindow::label(int id) const {
    switch (id) {
    case layout::idOf(UpdaterControl::VersionLabel): return versionLabel_;
    case layout::idOf(UpdaterControl::MouseVersion): return mouseVersionLabel_;
    case layout::idOf(UpdaterControl::PackageVersion): return packageVersionLabel_;
    default: return nullptr;
    }
}

void UpdaterWindow::centre() {
    QScreen* where = QWidget::screen() != nullptr ? QWidget::screen() : QGuiApplication::primaryScreen();
    if (where == nullptr) return;
    QRect frame = geometry();
    frame.moveCenter(where->availableGeometry().center());
    move(frame.topLeft());
}

bool UpdaterWindow::askFlow(int buttonId) {
    updater::FlowAction action = updater::FlowAction::CloseWindow;
    if (flow_ != nullptr) {
        // Cancel and close end a search at once; a worker that waits on the search's
        // message box is let go first, as the flow waits for it.
        if (buttonId != layout::idOf(UpdaterControl::Ok) && flow_->stop()) closeMessages();
        switch (buttonId) {
        case layout::idOf(UpdaterControl::Ok): action = flow_->onOk(); break;
        case layout::idOf(UpdaterControl::Cancel): action = flow_->onCancel(); break;
        default: action = flow_->onClose(); break;
        }
    }
    if (action != updater::FlowAction::CloseWindow) return false;
    hide();
    emit closing();
    return true;
}

void UpdaterWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && desktop::startWindowDrag(this)) return;
    skinkit::SkinDialog::mousePressEvent(event);
}

void UpdaterWindow::keyPressEvent(QKeyEvent* event) {
    // Enter presses no button: the screens' buttons are pictures, chosen with the pointer.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    skinkit::SkinDialog::keyPressEvent(event);
}

void UpdaterWindow::reject() { askFlow(layout::idOf(UpdaterControl::Cancel)); }

void UpdaterWindow::closeEvent(QCloseEvent* event) {
    // The window manager's close (Alt+F4, the task bar) is the close button.
    if (askFlow(layout::idOf(UpdaterControl::Close))) {
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace tira::updater_gui
