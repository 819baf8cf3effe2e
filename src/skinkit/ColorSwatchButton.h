#pragma once
// The lighting page's zone colour button: a skinned button that opens and closes its
// ColorPanel, and tells its parent the colour picked there.

#include <QImage>
#include <QString>

#include "skinkit/ColorPanel.h"
#include "skinkit/SkinFaceButton.h"

namespace tira::skinkit {

class ColorSwatchButton : public SkinFaceButton {
    Q_OBJECT
public:
    explicit ColorSwatchButton(QWidget* parent = nullptr, int id = 0, const QString& caption = {});

    // Three faces (the disabled one is dropped) and the panel's picture; the panel is
    // made on the first call.
    void setFacesAndPanel(const QImage& normal, const QImage& hover, const QImage& pressed, const QImage& panelPicture);

    quint32 colour() const { return colour_; }
    ColorPanel* panel() const { return panel_; }
    void setSelected(bool selected);

protected:
    void released(bool wasPressed) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    // With the panel open: the arrows move among the swatches (five to a row), Enter or
    // Space picks the highlighted one, Escape closes the panel.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ColorPanel* panel_ = nullptr;
    quint32 colour_ = 255;
    bool selected_ = false;
};

} // namespace tira::skinkit
