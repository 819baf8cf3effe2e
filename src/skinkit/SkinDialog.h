#pragma once
// Base of every skinned window: one background picture painted over the whole client
// area, and the window takes the picture's size.

#include <QDialog>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

namespace tira::skinkit {

class SkinDialog : public QDialog {
    Q_OBJECT
public:
    explicit SkinDialog(QWidget* parent = nullptr);

    // Keeps a copy of the picture, resizes the window to it (same top-left corner)
    // and repaints.
    void setBackground(const QImage& background);
    // For a window that is hidden much of its life (a page of the main window, the main
    // window in the tray): the picture is read through `load` each time the window is
    // shown and let go when it is hidden. The window takes `size` at once.
    void setBackgroundLoader(QSize size, std::function<QImage()> load);
    // What the window does when the language changes, besides reading its background
    // anew: cut its controls' faces from the new language's pictures (SkinWindow sets it).
    void setLanguageReface(std::function<void()> reface) { reface_ = std::move(reface); }
    // The window's rectangle as last computed when the background was set.
    const QRect& windowRect() const { return windowRect_; }

    // A pop-up (a dialog with an owner window) opens over its owner: centred on it, and
    // moved as little as needed to lie wholly on the owner's screen. Done each time it
    // is shown.
    void placeOverOwner();

    // What a pop-up says, for assistive technology: its picture carries the words, so a
    // screen reader reads them here. An alert (a warning or a question) is announced as
    // one; any other pop-up as a dialog.
    void setMessage(const QString& text, bool alert);
    const QString& message() const { return message_; }
    bool isAlert() const { return alert_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::function<void()> reface_;
    QImage background_;
    std::function<QImage()> loadBackground_;
    QRect windowRect_;
    QString message_;
    bool alert_ = false;
};

} // namespace tira::skinkit
