#pragma once
// What the skin's drop-downs share (SkinDropDownButton and its twin SkinFullWidthDropDownButton are
// the two kinds): a picture button showing the current choice that opens a menu below
// (or above) it; SkinDropDownButton works with SkinCascadeMenu, SkinFullWidthDropDownButton with SkinFullWidthMenu.
// The button reports a choice to its parent before showing it; the parent vetoes it by
// clearing the caption-follows-choice flag.

#include <QColor>
#include <QFont>
#include <QTimer>

#include <optional>

#include "skinkit/SkinFaceButton.h"
#include "skinkit/SkinMenu.h"
#include "skinkit/TickSource.h"

namespace tira::skinkit {

class SkinComboButton : public SkinFaceButton {
    Q_OBJECT
public:
    static constexpr int kReopenGuardMs = 200;
    static constexpr int kTrackingPeriodMs = 100;
    // The caption starts 9 pixels in and stays clear of the arrow the face draws at the
    // right end.
    static constexpr int kCaptionLeft = 9;
    static constexpr int kArrowRoom = 18;
    // The fixed-width menus' widths: the cascading one and the full-width variant's.
    static constexpr int kFixedMenuWidth = 158;
    static constexpr int kFixedFullWidthMenuWidth = 55;

    SkinComboButton(SkinMenu::Variant variant, QWidget* parent, int id, const QString& caption);

    // The disabled picture is dropped.
    void setPictures(const QImage& normal, const QImage& hover, const QImage& pressed);
    // Adds an enabled item; the menu is made with the first one.
    void addItem(int id, const QString& text);
    void setCaption(const QString& text, int chosenId, int value);
    QString itemText(int id) const;
    // The skin face at the variant's height.
    void setSkinFont();

    void setSelected(bool selected);
    void setShowCaption(bool show);
    void setCaptionFollowsChoice(bool follows) { captionFollowsChoice_ = follows; }
    void setOpensUpward(bool upward) { opensUpward_ = upward; }
    // A fixed-width menu (kFixedMenuWidth or kFixedFullWidthMenuWidth) instead of one
    // as wide as the button.
    void setFixedWidthMenu(bool fixed) { fixedWidthMenu_ = fixed; }
    void setTickSource(TickSource ticks) { ticks_ = std::move(ticks); }

    const QString& caption() const { return caption_; }
    int chosenId() const { return chosenId_; }
    int value() const { return value_; }
    bool selected() const { return selected_; }
    bool captionFollowsChoice() const { return captionFollowsChoice_; }
    bool justClosed() const { return justClosed_; }
    SkinMenu* menu() const { return menu_; }
    bool trackingTimerActive() const { return timer_.isActive(); }
    const QFont& captionFont() const { return font_; }
    // Where the caption is written, and the ink box of the caption as drawn now.
    QRect captionRect() const;
    QRect captionInkRect() const;
    QColor currentCaptionColor() const;

    // Opens the menu, or closes it when it is open.
    void activate() override;

    // One beat of the open-menu tracking timer.
    void timerTick();

    static const QColor kTextColor;
    static const QColor kHighlightColor;

protected:
    // The shown language's font for the letters the face lacks.
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void released(bool wasPressed) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

    SkinMenu* ensureMenu();

private:
    void showCaptionState();
    // Shows the menu below the button (above it when it opens upward).
    void openMenu();

    SkinMenu::Variant variant_;
    SkinMenu* menu_ = nullptr;
    bool selected_ = false;
    QString caption_;
    int chosenId_ = -1;
    int value_ = -1;
    QFont font_;
    bool showCaption_ = true;
    bool captionFollowsChoice_ = true;
    bool opensUpward_ = false;
    bool fixedWidthMenu_ = false;
    bool justClosed_ = false;
    std::optional<qint64> lastSeenOpen_;
    QTimer timer_;
    TickSource ticks_;
};

} // namespace tira::skinkit
