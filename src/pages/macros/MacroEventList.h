#pragma once
// The macro page's event list: the events of the current macro drawn as rows over a
// background, a skinned scroll bar, a context menu to record around an event, insert
// mouse events, edit a delay or delete an event, and an inline delay editor. It holds
// the macro library; the library's macros report their scroll requests (110, 115) here.

#include <QImage>
#include <QWidget>

#include "macros/MacroLibrary.h"

namespace tira::skinkit {
class SkinEdit;
class SkinCascadeMenu;
class SkinScrollBar;
} // namespace tira::skinkit
namespace tira {

namespace pages {

// The event list asks the page to record (value: the menu entry that asked).
inline constexpr int kStartRecordingCode = 116;

// Entries of the event list's context menu.
enum MacroMenuEntry : int {
    kEntryRecordBefore = 1,
    kEntryRecordAfter = 2,
    kEntryInsertMouse = 3,
    kEntryInsertDelay = 4,
    kEntryEditDelay = 5,
    kEntryDelete = 6,
    kEntryLeftButton = 7,
    kEntryRightButton = 11,
    kEntryMiddleButton = 15,
    kEntryForwardButton = 19,
    kEntryBackButton = 23,
    kEntryScrollWheel = 27,
    kEntryWheelDown = 28,
    kEntryWheelUp = 29,
};

class MacroEventList final : public QWidget, public macros::MacroListOwner {
    Q_OBJECT
public:
    static constexpr int kRowHeight = macros::kMacroRowHeight;
    // The top menu's control id: picks arrive under it (or under a submenu's entry).
    static constexpr int kMenuId = 0x4D31;
    static constexpr int kMenuWidth = 170;
    static constexpr int kMouseMenuWidth = 120;
    static constexpr int kDelayFontHeight = 13;
    // The scroll bar's strip at the right edge, which the rows leave alone.
    static constexpr int kScrollStrip = 24;

    MacroEventList(QWidget* parent, int id, const QString& caption);
    ~MacroEventList() override;

    void setBackground(const QImage& background);
    // Creates the scroll bar (shown) at the right edge with the seven pictures, range
    // v .. v + 1 at v, where v is the number of rows the list shows.
    void setScrollPictures(const QImage& track, const QImage& thumb, const QImage& thumbPressed,
                           const QImage& firstButton, const QImage& firstButtonPressed, const QImage& secondButton,
                           const QImage& secondButtonPressed);
    void buildMenu();

    macros::MacroLibrary& library() { return library_; }
    const macros::MacroLibrary& library() const { return library_; }
    macros::Macro* currentMacro() const { return library_.currentMacro(); }
    bool recording() const { return library_.recording; }
    void setRecording(bool on) { library_.recording = on; }

    // A pick of the context menu, as the menu reports it.
    void menuPicked(int entry);
    // Opens the delay editor on the first selected event; nothing without one.
    void openDelayEditor();
    // Stores a typed delay on the first selected event and hides the editor; false when
    // the editor was not open.
    bool commitDelayEditor();

    int visibleRows() const { return height() / kRowHeight; }
    skinkit::SkinEdit* delayEditor() const { return delayEditor_; }
    skinkit::SkinScrollBar* scrollBar() const { return scrollBar_; }
    skinkit::SkinCascadeMenu* menu() const { return menu_; }

    // MacroListOwner
    void onMacroNotification(macros::MacroNotification code, int value) override;
    macros::MacroRect clientRect() const override;
    int scrollMinimum() const override;
    void setScrollRange(int minimum, int maximum) override;
    void setScrollPosition(int position) override;
    void repaint() override { update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void placeScrollBar();
    void addMouseEvent(std::uint8_t type, std::int16_t code, std::uint8_t up);

    QImage background_;
    macros::MacroLibrary library_{this};
    skinkit::SkinCascadeMenu* menu_ = nullptr;
    skinkit::SkinEdit* delayEditor_ = nullptr;
    skinkit::SkinScrollBar* scrollBar_ = nullptr;
    // The press that committed the delay editor; its release selects nothing either.
    bool swallowRelease_ = false;
};

} // namespace pages
} // namespace tira
