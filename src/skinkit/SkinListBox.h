#pragma once
// The skin's single-selection list (the macro list): rows drawn over a background,
// a skinned scroll bar shown only when the rows overflow, and an inline editor for
// the name of a new item. It reports selections (103) and deletions (104). The wheel
// scrolls it too, and a list its owner fills whole (setItems) may give its rows icons.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

#include "skinkit/AccessibleItems.h"

namespace tira::skinkit {

class SkinEdit;
class SkinScrollBar;

struct ListBoxItem {
    QRect row;
    QString text;
    int selected = 0;
    int id = 0;
    QImage icon; // drawn before the text when set
    QColor textColor{190, 190, 190};
    QColor selectedTextColor{179, 211, 53};
};

class SkinListBox : public QWidget, public AccessibleItems {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 18;
    static constexpr int kIconSize = 16;
    // Typed items get ids above every function code.
    static constexpr int kFirstTypedId = 16;

    explicit SkinListBox(QWidget* parent = nullptr, int id = 0, const QString& caption = {});
    ~SkinListBox() override;

    void setBackground(const QImage& background);
    // Track, thumb, pressed thumb, first button, its pressed picture, second button,
    // its pressed picture.
    void setScrollPictures(const QImage& track, const QImage& thumb, const QImage& thumbPressed,
                           const QImage& firstButton, const QImage& firstButtonPressed, const QImage& secondButton,
                           const QImage& secondButtonPressed);

    // The owner's items: text and id are taken as they are.
    void addItem(const QString& text, int id);
    // Opens the name editor for a new item, or commits it when it is open.
    void newItem();
    // Opens the name editor over the selected row with the row's text, all of it
    // selected; committed, it renames that row (an empty or unchanged text leaves it).
    // False when no row is selected.
    bool renameSelectedItem();
    // Adds the typed name (if any), or renames the row the editor was opened over, and
    // hides the editor; false when it was not open.
    bool commitEditor();
    void deleteSelectedItem();
    ListBoxItem* selectedItem() const;
    // Replaces every item (text, id and icon of each), the first at the top, none
    // selected; no reports.
    void setItems(std::vector<ListBoxItem> items);
    // No item selected; no report.
    void clearSelectedItem();

    const std::vector<std::unique_ptr<ListBoxItem>>& items() const { return items_; }
    int visibleRows() const { return height() / kRowHeight; }
    SkinEdit* editor() const { return editor_; }
    SkinScrollBar* scrollBar() const { return scrollBar_; }
    // Where the row's text is written; a longer text is shortened with "...".
    QRect textRect(const ListBoxItem& item) const;
    // Where the letters of the row's text fall as drawn now.
    QRect textInkRect(const ListBoxItem& item) const;

    // Selects the row and tells the owner, as a click on it does.
    void chooseRow(int index);

    int accessibleItemCount() const override { return static_cast<int>(items_.size()); }
    QString accessibleItemText(int index) const override { return items_.at(static_cast<std::size_t>(index))->text; }
    QRect accessibleItemRect(int index) const override { return items_.at(static_cast<std::size_t>(index))->row; }
    bool accessibleItemSelected(int index) const override {
        return items_.at(static_cast<std::size_t>(index))->selected != 0;
    }
    void activateAccessibleItem(int index) override { chooseRow(index); }
    QAccessible::Role accessibleItemRole() const override { return QAccessible::ListItem; }

protected:
    // The shown language's font for the letters the face lacks.
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private:
    void layOutRows();
    void placeRowsFromTop();
    // Where a new row goes; moves the rows up when the list is full.
    QRect newRowRect();
    void addTypedItem(QString text);
    void renameItem(int id, const QString& text);
    // Shows the name editor at the rectangle with the text, all of it selected.
    void openEditor(const QRect& rect, const QString& text);
    QString uniqueText(QString text) const;
    int itemIndexAt(QPoint point) const;
    void selectOnly(int index);
    void clearSelection();
    void scrollTo(int position);
    void moveRows(int dy);
    void placeScrollBar();
    // Scrolls the rows so that the row shows.
    void bringIntoView(int index);
    int selectedIndex() const;

    QImage background_;
    SkinEdit* editor_ = nullptr;
    SkinScrollBar* scrollBar_ = nullptr;
    std::vector<std::unique_ptr<ListBoxItem>> items_;
    // The press that committed the editor; its release selects nothing either.
    bool swallowRelease_ = false;
    // The row the open editor renames; 0 when it names a new row.
    int renamingId_ = 0;
};

} // namespace tira::skinkit
