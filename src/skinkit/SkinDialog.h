#pragma once
// Base of every skinned window: one background picture painted over the whole client
// area, and the window takes the picture's size.

#include <QDialog>
#include <QImage>
#include <QRect>

namespace tira::skinkit {

class SkinDialog : public QDialog {
    Q_OBJECT
public:
    explicit SkinDialog(QWidget* parent = nullptr);

    // Keeps a copy of the picture, resizes the window to it (same top-left corner)
    // and repaints.
    void setBackground(const QImage& background);
    // The window's rectangle as last computed when the background was set.
    const QRect& windowRect() const { return windowRect_; }

    // A pop-up (a dialog with an owner window) opens over its owner: centred on it, and
    // moved as little as needed to lie wholly on the owner's screen. Done each time it
    // is shown.
    void placeOverOwner();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QImage background_;
    QRect windowRect_;
};

} // namespace tira::skinkit
