#pragma once
// The macro page's event list: the events of the library's current macro drawn as rows
// over a background, a skinned scroll bar (which the mouse wheel moves too), a context
// menu to record around an event, insert mouse events, edit a delay or delete an event,
// and an inline delay editor. It is handed the library and the recorder; the macro's
// edits return what the list must scroll, and the list does it.

#include <QFontMetrics>
#include <QImage>
#include <QWidget>

#include "macros/MacroLibrary.h"
#include "macros/MacroRecorder.h"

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

class MacroEventList final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = macros::kMacroRowHeight;
    // The top menu's control id: picks arrive under it (or under a submenu's entry).
    static constexpr int kMenuId = 0x4D31;
    static constexpr int kMenuWidth = 170;
    static constexpr int kMouseMenuWidth = 120;
    static constexpr int kDelayFontHeight = 13;
    static constexpr int kTextFontHeight = 13;
    // The scroll bar's strip at the right edge, which the rows leave alone.
    static constexpr int kScrollStrip = 24;
    // Where a row's name begins, from the row's left edge (after the down/up glyph).
    static constexpr int kNameIndent = 17;

    MacroEventList(QWidget* parent, int id, const QString& caption, macros::MacroLibrary& library,
                   macros::MacroRecorder& recorder);
    ~MacroEventList() override;

    void setBackground(const QImage& background);
    // Creates the scroll bar (shown) at the right edge with the seven pictures, range
    // v .. v + 1 at v, where v is the number of rows the list shows.
    void setScrollPictures(const QImage& track, const QImage& thumb, const QImage& thumbPressed,
                           const QImage& firstButton, const QImage& firstButtonPressed, const QImage& secondButton,
                           const QImage& secondButtonPressed);
    void buildMenu();

    macros::Macro* currentMacro() const { return library_.currentMacro(); }
    // Makes the macro with the id current (creating it, in this list's view, when the
    // library has none) and shows it from its start.
    void selectMacro(const std::u16string& name, std::int32_t id);
    // Does what an edit of the current macro asks of the list, and repaints.
    void follow(const macros::ScrollRequest& request);

    // A pick of the context menu, as the menu reports it.
    void menuPicked(int entry);
    // Opens the delay editor on the first selected event; nothing without one.
    void openDelayEditor();
    // Stores a typed delay on the first selected event and hides the editor; false when
    // the editor was not open.
    bool commitDelayEditor();
    // Hides the delay editor without storing what was typed; false when it was not open.
    bool cancelDelayEditor();

    int visibleRows() const { return height() / kRowHeight; }
    skinkit::SkinEdit* delayEditor() const { return delayEditor_; }
    skinkit::SkinScrollBar* scrollBar() const { return scrollBar_; }
    skinkit::SkinCascadeMenu* menu() const { return menu_; }

    // Where row `index` of the current macro draws its name and its delay now, in the
    // list's pixels, and the texts as drawn (shortened to fit).
    struct RowTexts {
        QRect nameRect;
        QRect delayRect;
        QString name;
        QString delay;
    };
    RowTexts rowTexts(std::size_t index) const;
    // The font the rows are drawn in.
    static QFont rowFont();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void placeScrollBar();
    void addMouseEvent(std::uint8_t type, std::int16_t code, std::uint8_t up);
    int scrollMinimum() const;
    void setScrollRange(int minimum, int maximum);
    void setScrollPosition(int position);
    // Where the rows' texts end: the scroll bar's strip begins there.
    int textRight() const;
    RowTexts layOutRow(std::size_t index, const QFontMetrics& metrics) const;

    QImage background_;
    macros::MacroLibrary& library_;
    macros::MacroRecorder& recorder_;
    skinkit::SkinCascadeMenu* menu_ = nullptr;
    skinkit::SkinEdit* delayEditor_ = nullptr;
    skinkit::SkinScrollBar* scrollBar_ = nullptr;
    // The press that committed the delay editor; its release selects nothing either.
    bool swallowRelease_ = false;
    // Wheel turns smaller than a notch (fine-grained wheels and touchpads), summed.
    int wheelRemainder_ = 0;
};

} // namespace pages
} // namespace tira
