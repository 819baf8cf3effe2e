// Skinned buttons, check boxes, dialogs, editors, statics and progress bars.

#include <QFontInfo>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "SkinTestSupport.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinCheckBox.h"
#include "skinkit/SkinDialog.h"
#include "skinkit/SkinEdit.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinProgressBar.h"
#include "skinkit/SkinResources.h"
#include "skinkit/UpdaterLabel.h"
#include "skinkit/UpdaterProgressBar.h"

using namespace tira;
using namespace tira::test;

// Drives the skinkit controls under QtTest and checks their face choice, text colours and
// placement, notifications to a recording parent, accessibility, dialog backgrounds and placement,
// editor input and progress fill geometry. Input is synthetic mouse and key events, and each
// control is painted so its output can be inspected. Single-colour faces and tagged pictures let
// one centre pixel, or a pixel-for-pixel comparison, show which picture a control drew. The
// anonymous helpers measure ink: inkedColumns scans for pixels that differ from the top-left one,
// and inkedRows reuses it on the picture turned a quarter turn. Each slot builds its own widgets,
// so no state passes from one test to the next.
Q_DECLARE_METATYPE(const QImage*)

namespace {

// Shared by the coloured faces and most of the controls, so the centre pixel of a control sized to
// it, (20, 10), lies inside the face.
const QSize kFaceSize(40, 20);

// Four faces of one colour each, so a painted control shows which one it drew.
skinkit::SkinFaces colouredFaces() {
    // Braced in member order; the tests below read red as normal, green as hover, blue as pressed
    // and gray as disabled.
    return {solidPicture(kFaceSize, Qt::red), solidPicture(kFaceSize, Qt::green), solidPicture(kFaceSize, Qt::blue),
            solidPicture(kFaceSize, Qt::gray)};
}

// Reads the pixel at the middle of the widget's painted picture. Integer division picks the right
// or lower of the two middle pixels on even sizes, so 40 by 20 gives (20, 10).
QRgb centreOf(QWidget* widget) { return painted(widget).pixel(widget->width() / 2, widget->height() / 2); }

// The columns of a painted picture that differ from its first pixel, as [first, last].
std::pair<int, int> inkedColumns(const QImage& image) {
    // The top-left pixel is taken as the ground, so a picture whose corner is already inked counts
    // every other colour as ink.
    const QRgb ground = image.pixel(0, 0);
    // Both stay -1 when no column differs, and callers test first < 0 to mean a blank picture.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != ground) {
                if (first < 0) {
                    first = x;
                }
                last = x;
                // One differing pixel marks the column, so the rest of that column is skipped.
                break;
            }
        }
    }
    return {first, last};
}

std::pair<int, int> inkedRows(const QImage& image) {
    // Turning the picture 90 degrees clockwise makes rows into columns, so the column scan also
    // finds the inked rows. For height 30, columns 5..20 of the turned picture map back to rows
    // 9..24.
    QTransform turn;
    turn.rotate(90);
    const auto columns = inkedColumns(image.transformed(turn));
    // Rotated a quarter turn clockwise, row y becomes column (height - 1 - y).
    return {image.height() - 1 - columns.second, image.height() - 1 - columns.first};
}

} // namespace

// QTEST_MAIN runs each private slot as a test case, and a slot ending in _data supplies the rows
// for the slot of the same name.
class BasicControlsTest : public QObject {
    Q_OBJECT
private slots:
    // The rows show that disabled wins over selection when a disabled face exists and falls back
    // to normal when it doesn't. Selected raises hover to the pressed face when one exists and
    // stays on hover otherwise. A missing chosen face, or a state outside 0..2 such as 7, gives no
    // face.
    void faceChoice_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("withDisabled");
        QTest::addColumn<bool>("withPressed");
        QTest::addColumn<int>("face"); // 0 normal, 1 hover, 2 pressed, 3 disabled, -1 none

        QTest::newRow("normal") << true << false << 0 << true << true << 0;
        QTest::newRow("hover") << true << false << 1 << true << true << 1;
        QTest::newRow("pressed") << true << false << 2 << true << true << 2;
        QTest::newRow("disabled wins over selected") << false << true << 1 << true << true << 3;
        QTest::newRow("disabled without a disabled face") << false << false << 0 << false << true << 0;
        QTest::newRow("selected while hovered") << true << true << 1 << true << true << 2;
        QTest::newRow("selected without a pressed face") << true << true << 1 << true << false << 1;
        QTest::newRow("pressed without a pressed face") << true << false << 2 << true << false << -1;
        QTest::newRow("unknown state") << true << false << 7 << true << true << -1;
    }

    void faceChoice() {
        QFETCH(bool, enabled);
        QFETCH(bool, selected);
        QFETCH(int, state);
        QFETCH(bool, withDisabled);
        QFETCH(bool, withPressed);
        QFETCH(int, face);
        skinkit::SkinFaces faces = colouredFaces();
        if (!withDisabled) {
            // A null QImage leaves this face absent for chooseSkinFace.
            faces.disabled = {};
        }
        if (!withPressed) {
            faces.pressed = {};
        }
        // Indexed by the face column. The comparison is by address, so the chooser must return a
        // pointer into this very faces object.
        const QImage* expected[] = {&faces.normal, &faces.hover, &faces.pressed, &faces.disabled};
        const QImage* chosen = skinkit::chooseSkinFace(faces, enabled, selected, state);
        // A negative face expects nullptr, as in the rows for state 7 and for pressed without a
        // pressed face.
        QCOMPARE(chosen, face < 0 ? nullptr : expected[face]);
    }

    // The painted button is its skin sheet cut at its rectangle, in every state.
    void buttonPaintsTheSheetAtItsRectangle() {
        // Each sheet covers the whole 200 by 100 window. The button's picture must equal the sheet
        // cut at its own rectangle (30, 40, 50, 24), checked in the normal, hover and pressed
        // states in turn.
        NotificationRecorder window;
        window.resize(200, 100);
        const QRect rect(30, 40, 50, 24);
        QImage sheets[3];
        for (int state = 0; state < 3; ++state) {
            // Tags 60, 120 and 180 make the three sheets, and so the three cut faces, differ from
            // one another.
            sheets[state] = taggedPicture(window.size(), 60 * (state + 1));
        }
        skinkit::SkinButton button(&window, 1041, "OK");
        button.setGeometry(rect);
        button.setFaces(sheets[0].copy(rect), sheets[1].copy(rect), sheets[2].copy(rect));
        QVERIFY(samePixels(painted(&button), sheets[0].copy(rect)));
        // Moving inside selects the hover face, and pressing then selects the pressed face.
        moveTo(&button, {5, 5});
        QVERIFY(samePixels(painted(&button), sheets[1].copy(rect)));
        pressAt(&button, {5, 5});
        QVERIFY(samePixels(painted(&button), sheets[2].copy(rect)));
    }

    void buttonHoverClickAndLeave() {
        NotificationRecorder window;
        skinkit::SkinButton button(&window, 1042, "Apply");
        button.resize(kFaceSize);
        const skinkit::SkinFaces faces = colouredFaces();
        button.setFaces(faces.normal, faces.hover, faces.pressed, faces.disabled);
        QSignalSpy clicks(&button, &skinkit::SkinButton::clicked);

        // Two moves inside: the first enters, and the second must not notify again, so received
        // holds exactly one entry.
        moveTo(&button, {3, 3});
        moveTo(&button, {4, 3});
        QCOMPARE(window.received, (std::vector<Notification>{{1042, 0}}));
        // Green at the centre shows the hover face is drawn after entering.
        QCOMPARE(centreOf(&button), qRgb(0, 255, 0));
        pressAt(&button, {4, 3});
        // State 2 while the button is held, then 0 after the release, which emits exactly one
        // click.
        QCOMPARE(button.state(), 2);
        releaseAt(&button, {4, 3});
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(button.state(), 0);

        // Out of a pressed button and released outside: no click.
        moveTo(&button, {4, 3});
        pressAt(&button, {4, 3});
        // With the left button still held, moving out to (-5, 3) drops the state to 0 and ends
        // tracking. The release outside therefore adds no click, and the count stays at 1.
        moveTo(&button, {-5, 3}, Qt::LeftButton);
        QCOMPARE(button.state(), 0);
        QVERIFY(!button.tracking());
        releaseAt(&button, {-5, 3});
        QCOMPARE(clicks.count(), 1);
    }

    // Through the window system's own delivery (enter, grab, leave) as well.
    void realClicksAndLeaving() {
        // Unlike the other slots, this one shows a real window and sends events through
        // QTest::mouseMove and mouseClick, so Qt's own enter, grab and leave handling is
        // exercised.
        QWidget window;
        window.resize(200, 100);
        auto* box = new skinkit::SkinCheckBox(&window, 1028, "125");
        box->setGeometry(10, 10, 62, 22);
        window.show();
        // Waits until the window is exposed, since mouse events before that may not reach the box.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicks(box, &skinkit::SkinCheckBox::clicked);
        QTest::mouseMove(box, {5, 5});
        QTest::mouseClick(box, Qt::LeftButton, {}, {5, 5});
        QCOMPARE(clicks.count(), 1);
        QVERIFY(box->checked());
        // (150, 80) lies outside the box at (10, 10, 62, 22), so leaving must reset the state to 0
        // and stop tracking.
        QTest::mouseMove(&window, {150, 80});
        QCOMPARE(box->state(), 0);
        QVERIFY(!box->tracking());
    }

    // Entering with the left button held shows the hover face, not the pressed one.
    void enteringWithTheButtonHeld() {
        skinkit::SkinButton button;
        button.resize(kFaceSize);
        const skinkit::SkinFaces faces = colouredFaces();
        button.setFaces(faces.normal, faces.hover, faces.pressed);
        // Entering from outside with the left button held makes pressed() true but keeps state 1
        // and the green hover face.
        moveTo(&button, {3, 3}, Qt::LeftButton);
        QVERIFY(button.pressed());
        QCOMPARE(button.state(), 1);
        QCOMPARE(centreOf(&button), qRgb(0, 255, 0));
    }

    // The text colour follows a precedence: 210 grey by default, white on hover, (179, 211, 53)
    // when selected even while hovered, and 120 grey when disabled over all of these.
    void buttonTextColours() {
        skinkit::SkinButton button;
        button.resize(kFaceSize);
        button.setText("Profile1");
        QCOMPARE(button.currentTextColor(), QColor(210, 210, 210));
        moveTo(&button, {2, 2});
        QCOMPARE(button.currentTextColor(), QColor(Qt::white));
        button.setSelected(true);
        QCOMPARE(button.currentTextColor(), QColor(179, 211, 53));
        button.setEnabled(false);
        QCOMPARE(button.currentTextColor(), QColor(120, 120, 120));
    }

    // Without faces only the text is drawn, 5 pixels from the left and centred.
    void buttonWithoutFacesDrawsOnlyItsText() {
        // A black-filled parent gives the text a plain ground to be measured against.
        QWidget window;
        window.setAutoFillBackground(true);
        window.setPalette(QPalette(Qt::black));
        window.resize(200, 40);
        skinkit::SkinButton button(&window);
        button.setGeometry(0, 0, 200, 40);
        // Before any text is set nothing differs from the ground, so no column is inked.
        QVERIFY(inkedColumns(painted(&button)).first < 0);
        button.setText("Rename");
        const QImage image = painted(&button);
        const auto columns = inkedColumns(image);
        // A first ink column of 5 to 7 allows for the glyph's side bearing past the 5 pixel
        // indent.
        QVERIFY2(columns.first >= 5 && columns.first <= 7, qPrintable(QString::number(columns.first)));
        const auto rows = inkedRows(image);
        // Vertical centring: the first plus last inked row should be near the height of 40, that
        // is, the middle within 3 pixels.
        QVERIFY(qAbs((rows.first + rows.second) - image.height()) <= 6);
    }

    void checkBoxTogglesBeforeTheClick() {
        skinkit::SkinCheckBox box(nullptr, 1040, "Enable");
        box.resize(kFaceSize);
        const skinkit::SkinFaces faces = colouredFaces();
        box.setFaces(faces.normal, faces.hover, faces.pressed, faces.disabled);
        bool seenChecked = false;
        // The handler reads checked() when clicked fires, so seenChecked proves the toggle happens
        // before the signal is emitted.
        connect(&box, &skinkit::SkinCheckBox::clicked, &box, [&] { seenChecked = box.checked(); });
        clickAt(&box, {5, 5});
        QVERIFY(seenChecked);
        QCOMPARE(centreOf(&box), qRgb(0, 0, 255)); // the pressed face is the checked face

        // Pressed, dragged out and released outside: no toggle.
        moveTo(&box, {5, 5});
        pressAt(&box, {5, 5});
        // (80, 5) is outside the 40 pixel wide box, so the release there must leave it checked.
        moveTo(&box, {80, 5}, Qt::LeftButton);
        releaseAt(&box, {80, 5});
        QVERIFY(box.checked());

        // Disabled shows the gray face whether checked or not, as the two equal checks show.
        box.setEnabled(false);
        QCOMPARE(centreOf(&box), QColor(Qt::gray).rgb());
        box.setChecked(false);
        QCOMPARE(centreOf(&box), QColor(Qt::gray).rgb());
    }

    void accessibleNamesAndRoles() {
        // The third constructor argument is the caption, which the test below expects as the
        // accessible name.
        skinkit::SkinButton button(nullptr, 1000, "Mouse Settings");
        skinkit::SkinCheckBox box(nullptr, 1040, "Enable");
        skinkit::SkinLabel label(nullptr, 1080, "Version");
        skinkit::SkinProgressBar meter(nullptr, 1026, "Quality Analyzer");
        skinkit::SkinEdit edit(nullptr, 1075, "Name");
        const std::pair<QWidget*, QAccessible::Role> expected[] = {{&button, QAccessible::Button},
                                                                   {&box, QAccessible::CheckBox},
                                                                   {&label, QAccessible::StaticText},
                                                                   {&meter, QAccessible::ProgressBar},
                                                                   {&edit, QAccessible::EditableText}};
        // Each control class must report its own accessible role.
        for (const auto& [widget, role] : expected) {
            QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(access);
            QCOMPARE(access->role(), role);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(&button)->text(QAccessible::Name), QString("Mouse Settings"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&meter)->text(QAccessible::Name), QString("Quality Analyzer"));
    }

    // Each setBackground resizes the dialog to the picture, so the later and larger picture
    // decides the size while the position set by move is kept.
    void dialogTakesTheSizeOfItsLatestBackground() {
        skinkit::SkinDialog dialog;
        dialog.move(10, 20);
        const QImage first = taggedPicture(QSize(120, 80), 1);
        const QImage second = taggedPicture(QSize(300, 200), 2);
        dialog.setBackground(first);
        QCOMPARE(dialog.size(), first.size());
        dialog.setBackground(second);
        QCOMPARE(dialog.size(), second.size());
        QCOMPARE(dialog.windowRect(), QRect(QPoint(10, 20), second.size()));
        QVERIFY(samePixels(painted(&dialog), second));
    }

    // A window hidden much of its life reads its picture when it is shown and keeps no
    // copy while hidden, also when its parent window is put away.
    void dialogReadsItsLoadedBackgroundWhenShown() {
        QWidget owner;
        owner.resize(400, 300);
        skinkit::SkinDialog page(&owner);
        // Qt::Widget turns the dialog into a plain child, so it is shown and hidden along with
        // owner.
        page.setWindowFlags(Qt::Widget);
        const QImage picture = taggedPicture(QSize(120, 80), 3);
        int reads = 0;
        // The loader counts its calls. The size is given up front, so the page is sized at once
        // without reading the picture.
        page.setBackgroundLoader(picture.size(), [&] {
            ++reads;
            return picture;
        });
        QCOMPARE(page.size(), picture.size());
        QCOMPARE(reads, 0);
        owner.show();
        QCOMPARE(reads, 1);
        QVERIFY(samePixels(painted(&page), picture));
        // Put away with its parent, and shown again while the parent is still hidden: read
        // once the parent is back on the screen.
        owner.hide();
        // The page is shown again while owner is still hidden, which must not read the picture, so
        // reads stays at 1.
        page.hide();
        page.show();
        QCOMPARE(reads, 1);
        owner.show();
        // Showing owner makes the page visible and triggers the second read.
        QCOMPARE(reads, 2);
        QVERIFY(samePixels(painted(&page), picture));
        // Each hide and show reads again, which shows that no copy of the picture is kept while
        // hidden.
        page.hide();
        page.show();
        QCOMPARE(reads, 3);
    }

    void dialogWithoutBackgroundErasesPlainly() {
        skinkit::SkinDialog dialog;
        dialog.resize(50, 40);
        // With no background the dialog erases to its palette colour, which the centre pixel must
        // match.
        dialog.setPalette(QPalette(QColor(12, 34, 56)));
        QCOMPARE(centreOf(&dialog), qRgb(12, 34, 56));
    }

    void editorField() {
        NotificationRecorder window;
        skinkit::SkinEdit edit(&window, 1075, "name");
        // The 60 by 18 field has 150 grey corner pixels at (0, 0) and (59, 17) and a black inside
        // at (30, 9).
        edit.setGeometry(0, 0, 60, 18);
        QImage field = painted(&edit);
        QCOMPARE(field.pixel(0, 0), qRgb(150, 150, 150));
        QCOMPARE(field.pixel(59, 17), qRgb(150, 150, 150));
        QCOMPARE(field.pixel(30, 9), qRgb(0, 0, 0));

        const QImage picture = taggedPicture(QSize(60, 18), 77);
        // A background picture replaces the drawn field completely.
        edit.setBackground(picture);
        QVERIFY(samePixels(painted(&edit), picture));

        // The editor must be shown and focused for keyClicks to reach it.
        edit.show();
        edit.setFocus();
        QTest::keyClicks(&edit, "ab1");
        QCOMPARE(edit.text(), QString("ab1"));
        // Each of the three typed keys sends one identical notification to the parent.
        QCOMPARE(window.received, (std::vector<Notification>{{1075, 102}, {1075, 102}, {1075, 102}}));

        // In digits-only mode the x is refused and the digits on either side are kept.
        edit.setDigitsOnly(true);
        edit.clear();
        QTest::keyClicks(&edit, "4x2");
        QCOMPARE(edit.text(), QString("42"));
    }

    void staticTexts() {
        skinkit::SkinLabel label;
        label.resize(60, 20);
        QVERIFY(label.text().isEmpty());
        label.setText("1.24");
        QCOMPARE(label.text(), QString("1.24"));
        label.setText("1.25");
        // setText replaces rather than appends, so texts() holds only the latest string.
        QCOMPARE(label.texts(), QStringList{"1.25"});
        // An index of 3 is past the one-entry list, so text() is empty.
        label.setTextIndex(3);
        QVERIFY(label.text().isEmpty());
    }

    // A picture index past the list shows only the fill colour and the background.
    void staticLayers() {
        skinkit::SkinLabel label;
        label.resize(40, 20);
        // The colour is ARGB, so 0xFF102030 is opaque (16, 32, 48).
        label.setFillColor(0xFF102030);
        QCOMPARE(centreOf(&label), qRgb(16, 32, 48));
        const QImage background = taggedPicture(QSize(40, 20), 5);
        label.setBackground(background);
        label.addPicture(solidPicture(QSize(40, 20), Qt::yellow));
        // Index 1 is past the single added picture, leaving only the background visible.
        label.setPictureIndex(1);
        QVERIFY(samePixels(painted(&label), background));
        label.setPictureIndex(0);
        QCOMPARE(centreOf(&label), qRgb(255, 255, 0));
    }

    void staticTextPlacement() {
        skinkit::SkinLabel label;
        label.resize(120, 30);
        label.setFillColor(0xFF000000);
        label.setText("800");
        const QImage left = painted(&label);
        const auto columns = inkedColumns(left);
        // Left-aligned text starts within 2 pixels of the left edge, allowing for side bearing.
        QVERIFY2(columns.first >= 0 && columns.first <= 2, qPrintable(QString::number(columns.first)));
        const auto rows = inkedRows(left);
        QVERIFY(qAbs((rows.first + rows.second) - left.height()) <= 6);

        label.setCentred(true);
        const auto centred = inkedColumns(painted(&label));
        // Centred, the first plus last inked column must be within 4 of the width of 120.
        QVERIFY(qAbs((centred.first + centred.second) - label.width()) <= 4);
    }

    void staticDoubleClickNotifies() {
        NotificationRecorder window;
        skinkit::SkinLabel label(&window, 1080);
        label.resize(20, 10);
        // A synthetic left double click must send exactly one notification to the parent.
        sendMouse(&label, QEvent::MouseButtonDblClick, {3, 3}, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(window.received, (std::vector<Notification>{{1080, 1}}));
    }

    void updaterStaticFont() {
        // With no font file registered, updaterFont asks for the NeoSans family at 15 pixels.
        QCOMPARE(skinkit::UpdaterLabel::updaterFont().family(), QString("NeoSans"));
        QCOMPARE(skinkit::UpdaterLabel::updaterFont().pixelSize(), 15);
        QTemporaryDir dir;
        const QString file = dir.filePath("NeoSans-Light.otf");
        // TIRA_TEST_FONT is a path set at build time, and the copy takes the name the updater font
        // looks for.
        QVERIFY(QFile::copy(QStringLiteral(TIRA_TEST_FONT), file));
        QVERIFY(!skinkit::registerFontFile(file, "NeoSans-Light").isEmpty());
        const QFont font = skinkit::UpdaterLabel::updaterFont();
        QCOMPARE(font.pixelSize(), 11);
        // After registration the pixel size becomes 11. QFontInfo reports the family the font
        // system actually matched, and it must equal the one matched for a DejaVu Serif request.
        QCOMPARE(QFontInfo(font).family(), QFontInfo(QFont("DejaVu Serif")).family());
    }

    // Each row gives the fill's source rectangle in the full picture and its target in the 100 by
    // 40 bar. Vertical 5 of 0..10 is 20 rows: the top of the picture drawn at the bottom of the
    // bar. Horizontal 37 of 100 gives 37 columns. Positions past the maximum or below the minimum,
    // and an empty range, give null rectangles. The updater bar stretches the picture's own height
    // of 17 to 40 and ignores the vertical flag.
    void progressFill_data() {
        QTest::addColumn<bool>("updater");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("position");
        QTest::addColumn<QSize>("fullSize");
        QTest::addColumn<QRect>("source");
        QTest::addColumn<QRect>("target");

        const QSize bar(100, 40);
        QTest::newRow("vertical half: top of the picture, bottom of the bar")
            << false << true << 0 << 10 << 5 << bar << QRect(0, 0, 100, 20) << QRect(0, 20, 100, 20);
        QTest::newRow("horizontal 37%") << false << false << 0 << 100 << 37 << bar << QRect(0, 0, 37, 40)
                                        << QRect(0, 0, 37, 40);
        QTest::newRow("full") << false << false << 0 << 100 << 100 << bar << QRect(0, 0, 100, 40)
                              << QRect(0, 0, 100, 40);
        QTest::newRow("past the maximum shows the empty bar")
            << false << false << 0 << 100 << 101 << bar << QRect() << QRect();
        QTest::newRow("empty range") << false << false << 10 << 10 << 10 << bar << QRect() << QRect();
        QTest::newRow("below the minimum") << false << false << 0 << 100 << -5 << bar << QRect() << QRect();
        QTest::newRow("updater stretches the picture's own height")
            << true << false << 0 << 100 << 50 << QSize(100, 17) << QRect(0, 0, 50, 17) << QRect(0, 0, 50, 40);
        QTest::newRow("updater ignores the vertical flag")
            << true << true << 0 << 100 << 25 << bar << QRect(0, 0, 25, 40) << QRect(0, 0, 25, 40);
    }

    void progressFill() {
        QFETCH(bool, updater);
        QFETCH(bool, vertical);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, position);
        QFETCH(QSize, fullSize);
        QFETCH(QRect, source);
        QFETCH(QRect, target);
        // Deleted through the base pointer, which QWidget's virtual destructor makes correct for
        // the updater subclass.
        std::unique_ptr<skinkit::SkinProgressBar> bar(updater ? new skinkit::UpdaterProgressBar
                                                              : new skinkit::SkinProgressBar);
        bar->resize(100, 40);
        // The empty picture is black, and the full picture takes the row's size and a tag, so its
        // source rectangle can differ from the bar's size.
        bar->setPictures(solidPicture(QSize(100, 40), Qt::black), taggedPicture(fullSize, 200));
        bar->setVertical(vertical);
        bar->setRange(minimum, maximum);
        bar->setPosition(position);
        const auto fill = bar->fill();
        QCOMPARE(fill.source, source);
        QCOMPARE(fill.target, target);
    }

    // Minimum 0, maximum 10, position 5, vertical: the top half of the full picture in
    // the lower half of the bar.
    void verticalProgressPixels() {
        skinkit::SkinProgressBar bar;
        bar.resize(30, 40);
        const QImage full = taggedPicture(QSize(30, 40), 200);
        bar.setPictures(solidPicture(QSize(30, 40), Qt::black), full);
        bar.setVertical(true);
        bar.setRange(0, 10);
        bar.setPosition(5);
        const QImage image = painted(&bar);
        // The lower 20 rows must be the top 20 rows of the full picture, and the upper 20 rows
        // must stay black.
        QVERIFY(samePixels(image.copy(0, 20, 30, 20), full.copy(0, 0, 30, 20)));
        QVERIFY(samePixels(image.copy(0, 0, 30, 20), solidPicture(QSize(30, 20), Qt::black)));
    }

    // A label writes what fits; a longer text ends in "..." inside its rectangle and is
    // whole in the tooltip and the accessible name (the template's caption without one).
    void labelShortensWhatDoesNotFitVisibly() {
        skinkit::SkinLabel label(nullptr, 1079, "Time");
        label.resize(40, 16);
        label.setFontHeight(14);
        // "Browser Forward" at 14 pixels cannot fit in 40 pixels, so it is shortened.
        label.setText("Browser Forward");
        const QRect ink = label.textInkRect();
        QVERIFY(!ink.isEmpty());
        QVERIFY2(label.rect().contains(ink), qPrintable(QStringLiteral("%1..%2").arg(ink.left()).arg(ink.right())));
        QCOMPARE(label.toolTip(), QString("Browser Forward"));
        QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), QString("Browser Forward"));
        // The "..." is drawn: its three dots are the last ink of the line.
        const QImage image = painted(&label);
        // Pixels brighter than mid-grey count as ink here, so lastInk is the rightmost column with
        // light text.
        int lastInk = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qGray(image.pixel(x, y)) > 128) lastInk = x;
            }
        }
        // The last ink lies within 3 columns of the ink rectangle's right edge, where the dots are
        // drawn.
        QVERIFY(lastInk > ink.right() - 3 && lastInk <= ink.right());

        label.setText("ESC");
        // A text that fits sets no tooltip, and the accessible name is the text itself.
        QVERIFY(label.toolTip().isEmpty());
        QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), QString("ESC"));
        label.setText("");
        // With empty text the accessible name falls back to the caption "Time".
        QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), QString("Time"));

        // Word-wrapped, a long text takes further lines inside the rectangle.
        skinkit::UpdaterLabel advice(nullptr, 0, "Advice");
        advice.resize(315, 30);
        advice.setWordWrap(true);
        advice.setText("Keep the mouse plugged in and run the updater again; it recovers the mouse.");
        QVERIFY(advice.rect().contains(advice.textInkRect()));
        // A wrapped ink rectangle taller than one line of the drawing font proves the text took
        // more than one line, and no tooltip is set since nothing was cut.
        QVERIFY(advice.textInkRect().height() > QFontMetrics(advice.drawingFont()).height());
        QVERIFY(advice.toolTip().isEmpty());
    }

    // A pop-up opens over its owner, centred on it, wherever the owner is; near the
    // screen's edge it moves in just enough to be wholly on the screen.
    void popUpOpensOverItsOwnerAndOnTheScreen() {
        QWidget owner;
        owner.setGeometry(100, 60, 400, 300);
        owner.show();
        skinkit::SkinDialog popup(&owner);
        popup.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        popup.setBackground(taggedPicture(QSize(200, 100), 5));
        popup.show();
        // Centres of the frame geometries are compared, so the pop-up is centred on the owner's
        // frame.
        QCOMPARE(popup.frameGeometry().center(), owner.frameGeometry().center());
        popup.hide();

        const QRect area = owner.screen()->availableGeometry();
        // With the owner near the bottom-right, the centred pop-up would cross the edge, so it is
        // moved in until its right and bottom meet the available area.
        owner.move(area.right() - 150, area.bottom() - 60);
        popup.show();
        QCOMPARE(popup.frameGeometry().right(), area.right());
        QCOMPARE(popup.frameGeometry().bottom(), area.bottom());
        popup.hide();
        // With the owner past the top-left, the pop-up is clamped to the area's top-left corner.
        owner.move(area.left() - 300, area.top() - 250);
        popup.show();
        QCOMPARE(popup.frameGeometry().topLeft(), area.topLeft());
        popup.hide();

        // A window without an owner stays where it was put.
        skinkit::SkinDialog alone;
        alone.setBackground(taggedPicture(QSize(50, 40), 6));
        alone.move(7, 9);
        alone.show();
        QCOMPARE(alone.pos(), QPoint(7, 9));
    }
};

// QTEST_MAIN creates the application and runs the slots, and the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(BasicControlsTest)
#include "BasicControlsTest.moc"
