// Where a person looks: every window of the configuration program and every pop-up,
// with the real pages, their controls filled with the longest texts they can get (the
// longest key name, function, macro name, event text, delay, profile name, step value
// and version), each text checked in the font it is drawn with against its room and
// against the others; every menu opened at its real size; every pop-up shown over its
// owner.

#include <QtTest>

#include <cstring>

#include "AppTestSupport.h"
#include "SettingsPagesRig.h"
#include "io/FileIo.h"
#include "layout/WindowLayouts.h"
#include "macros/MacroFiles.h"
#include "macros/MacroLibrary.h"
#include "pages/ShownKeyName.h"
#include "pages/buttons/ButtonsPage.h"
#include "pages/buttons/KeyCaptureDialog.h"
#include "pages/dialogs/PopupDialog.h"
#include "pages/dialogs/RenameDialog.h"
#include "pages/dialogs/SupportPage.h"
#include "pages/lighting/LightingPage.h"
#include "pages/macros/MacroEventList.h"
#include "pages/macros/MacroPage.h"
#include "pages/sensor/SensorPage.h"
#include "pages/sensor/SurfaceAnalysisDialogs.h"
#include "profiles/Profile.h"
#include "skinkit/SkinCheckBox.h"
#include "skinkit/SkinDropDownButton.h"
#include "skinkit/SkinLabel.h"
#include "skinkit/SkinTripleSlider.h"
#include "support/TextFit.h"

using namespace tira;
using namespace tira::test;

namespace {

// A macro name as long as a name can be and still be its file's name.
std::u16string longestMacroName() {
    const std::size_t limit = io::kMaxFileNameBytes - std::strlen(macros::kMacroFileExtension);
    std::u16string name;
    while (name.size() < limit) name += u"Forward button double tap with a long hold ";
    name.resize(limit);
    return name;
}

const QString kLongProfileName = QStringLiteral("Tournament profile for the long evenings");

// The key whose name is the widest in the event list's font.
std::int16_t widestKey() {
    const QFontMetrics metrics(pages::MacroEventList::rowFont());
    int widest = 0;
    for (int code = 1; code < 256; ++code) {
        if (metrics.horizontalAdvance(pages::shownKeyName(code)) >
            metrics.horizontalAdvance(pages::shownKeyName(widest)))
            widest = code;
    }
    return static_cast<std::int16_t>(widest);
}

// The main window with every real page; in the library a short-named macro and a
// longest-named one holding every kind of event text at the largest delay.
class AllPagesRig {
public:
    AllPagesRig()
        : rig(
              [](const std::filesystem::path& data) {
                  macros::MacroLibrary library(io::macroFolder(data));
                  library.selectMacro(u"Fwd", 17);
                  library.currentMacro()->addEvent(profiles::EVENT_KEY, 'B', 0, 10, macros::kInsertAppend);
                  // Made in the event list's view, as the page and tiractl make macros.
                  const layout::Rect view = layout::kEventListView;
                  macros::Macro& events = library.selectMacro(
                      longestMacroName(), 16, macros::MacroRect{view.x, view.y, view.x + view.width, view.y + view.height});
                  const auto add = [&events](std::uint8_t type, int code, int up) {
                      events.addEvent(type, static_cast<std::int16_t>(code), static_cast<std::uint8_t>(up),
                                      macros::kMaxMacroDelay, macros::kInsertAppend);
                  };
                  for (const int up : {0, 1}) {
                      add(profiles::EVENT_KEY, widestKey(), up);
                      for (const int button : {1, 2, 4, 166, 167}) add(profiles::EVENT_MOUSE_BUTTON, button, up);
                  }
                  add(profiles::EVENT_WHEEL, 151, 0);
                  add(profiles::EVENT_WHEEL, 152, 0);
                  (void)library.saveMacroLibrary();
              },
              [this](QWidget* parent, MainWindowRig& r) {
                  beats.attach(r.clock);
                  app::PageSet set;
                  set.sensor = sensor =
                      new pages::SensorPage(parent, r.skin, r.seams, r.device, *r.access, beats.factory());
                  set.lighting = new pages::LightingPage(parent, r.skin);
                  set.macros = macros = new pages::MacroPage(parent, r.skin, r.seams, r.keyboard, *r.library);
                  set.support = support = new pages::SupportPage(parent, r.skin, r.seams, QStringLiteral("655.35"));
                  set.mouseSettings = buttons = new pages::ButtonsPage(parent, r.skin, r.seams, r.keyboard, *r.library);
                  return set;
              }) {
        rig.window->show();
    }

    void showPage(int page) { MainWindowRig::click(rig.window->pageButton(page)); }

    VirtualBeats beats;
    pages::ButtonsPage* buttons = nullptr;
    pages::SensorPage* sensor = nullptr;
    pages::SupportPage* support = nullptr;
    pages::MacroPage* macros = nullptr;
    MainWindowRig rig;
};

// What a screen reader reads as the drop-down's choice.
QString accessibleValue(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Value);
}

// The texts a function drop-down can show: every entry of its menus and every key name.
QStringList functionCaptions(const skinkit::SkinDropDownButton& combo) {
    QStringList captions;
    std::vector<const skinkit::SkinMenu*> menus{combo.menu()};
    for (std::size_t i = 0; i < menus.size(); ++i) {
        for (const auto& item : menus[i]->items()) {
            captions << item->text;
            if (const skinkit::SkinMenu* submenu = menus[i]->existingSubmenu(item->id)) menus.push_back(submenu);
        }
    }
    for (int code = 0; code < 256; ++code) captions << pages::shownKeyName(code);
    return captions;
}

// Opens every menu of the drop-down (and its submenus, by the pointer) and checks each
// one's texts as shown at its real size.
QStringList menuProblems(skinkit::SkinDropDownButton* combo) {
    QStringList problems;
    MainWindowRig::click(combo);
    skinkit::SkinMenu* menu = combo->menu();
    if (!menu->isVisible()) return {QStringLiteral("%1: the menu did not open").arg(combo->accessibleName())};
    problems << menuTextProblems(*menu);
    for (const auto& item : menu->items()) {
        if (!menu->opensSubmenu(*item)) continue;
        QMouseEvent move(QEvent::MouseMove, QPointF(item->rect.center()), QPointF(menu->mapToGlobal(item->rect.center())),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(menu, &move);
        const skinkit::SkinMenu* submenu = menu->existingSubmenu(item->id);
        if (submenu == nullptr || !submenu->isVisible()) {
            problems << QStringLiteral("%1: the submenu did not open").arg(item->text);
            continue;
        }
        problems << menuTextProblems(*submenu);
    }
    menu->closeTree();
    return problems;
}

QString describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The event list draws its rows itself: each row's name and delay, their letters in the
// row font, inside their rooms, clear of each other and of the scroll bar's strip.
QStringList eventRowProblems(const pages::MacroEventList& list, std::size_t rows) {
    QStringList problems;
    const QFontMetrics metrics(pages::MacroEventList::rowFont());
    const auto inkOf = [&metrics](const QRect& room, int align, const QString& text) {
        const QRect laid = metrics.boundingRect(room, align | Qt::AlignVCenter | Qt::TextSingleLine, text);
        return metrics.tightBoundingRect(text).translated(laid.left(), laid.top() + metrics.ascent());
    };
    const int strip = list.width() - pages::MacroEventList::kScrollStrip;
    for (std::size_t row = 0; row < rows; ++row) {
        const pages::MacroEventList::RowTexts texts = list.rowTexts(row);
        const QRect name = inkOf(texts.nameRect, Qt::AlignLeft, texts.name);
        const QRect delay = inkOf(texts.delayRect, Qt::AlignRight, texts.delay);
        if (!texts.nameRect.contains(name) || !texts.delayRect.contains(delay) || name.intersects(delay) ||
            delay.right() >= strip) {
            problems << QStringLiteral("row %1: \"%2\" %3 in %4 and \"%5\" %6 in %7, the strip at %8")
                            .arg(row)
                            .arg(texts.name, describe(name), describe(texts.nameRect), texts.delay, describe(delay),
                                 describe(texts.delayRect))
                            .arg(strip);
        }
    }
    return problems;
}

} // namespace

class TextFitTest : public QObject {
    Q_OBJECT
private slots:
    // Each page in turn in the main window, as it opens and with the longest texts its
    // controls can get.
    void everyPagesTextsFit() {
        AllPagesRig all;
        app::MainWindow& window = *all.rig.window;
        for (int k = 0; k < 5; ++k) window.profileButton(k)->setText(kLongProfileName);
        QCOMPARE(window.profileButton(0)->toolTip(), kLongProfileName);
        for (int page = 0; page < app::kPageCount; ++page) {
            all.showPage(page);
            QCOMPARE(textFitProblems(window), QStringList());
        }

        // The steps for X and Y apart, each at its largest value; the highest version.
        all.showPage(app::kSensorPage);
        MainWindowRig::click(all.sensor->separateBox());
        QVERIFY(all.sensor->separateBox()->checked());
        for (skinkit::SkinTripleSlider* axis : {all.sensor->xAxis(), all.sensor->yAxis()}) {
            for (int thumb = 1; thumb <= 3; ++thumb) axis->setValue(thumb, pages::sensor::kStepMaximum, false);
        }
        all.sensor->labelTick();
        QCOMPARE(all.sensor->upperLabel(2)->text(), QString::number(pages::sensor::kStepMaximum));
        QCOMPARE(textFitProblems(window), QStringList());
        all.showPage(app::kSupportPage);
        all.support->firmwareVersionLabel()->setText(QStringLiteral("655.35"));
        QCOMPARE(textFitProblems(window), QStringList());

        // The longest-named macro's every kind of event, each at the largest delay.
        all.showPage(app::kMacroPage);
        const macros::Macro* shown = all.macros->eventList()->currentMacro();
        QVERIFY(shown != nullptr && shown->id == 16);
        QCOMPARE(all.macros->eventList()->rowTexts(0).delay,
                 QStringLiteral("%1 ms").arg(macros::kMaxMacroDelay));
        const QStringList rowProblems = eventRowProblems(*all.macros->eventList(), shown->events().size());
        QVERIFY2(rowProblems.isEmpty(), qPrintable(rowProblems.join(QLatin1Char('\n'))));

        // Every text a function drop-down can show, the longest macro name last: shortened
        // with "..." clear of the arrow, whole in the tooltip and the accessible name.
        all.showPage(app::kMouseSettingsPage);
        skinkit::SkinDropDownButton* function = all.buttons->functionButton(0);
        QVERIFY(function->menu()->findItem(16) != nullptr); // the long-named macro is offered
        for (const QString& caption : functionCaptions(*function)) {
            function->setCaption(caption, 13, 0);
            const QRect ink = function->captionInkRect();
            QVERIFY2(function->captionRect().contains(ink) || caption.trimmed().isEmpty(),
                     qPrintable(QStringLiteral("%1: ink %2,%3 %4x%5")
                                    .arg(caption)
                                    .arg(ink.x())
                                    .arg(ink.y())
                                    .arg(ink.width())
                                    .arg(ink.height())));
        }
        const QString longName = QString::fromStdU16String(longestMacroName());
        function->setCaption(longName, 14, 16);
        QCOMPARE(function->toolTip(), longName);
        QCOMPARE(accessibleValue(function), longName);
        QCOMPARE(textFitProblems(window), QStringList());
        for (std::size_t n = 0; n < 7; ++n) QCOMPARE(menuProblems(all.buttons->functionButton(n)), QStringList());
        QCOMPARE(menuProblems(window.languageButton()), QStringList());
        for (int k = 0; k < 5; ++k) QCOMPARE(menuProblems(window.profileMenu(k)), QStringList());
    }

    // Every pop-up opens over the window it belongs to and writes its texts inside their
    // rooms: the key capture with every key name, the countdown from 10.
    void everyPopUpOverItsOwnerWithItsTextsInside() {
        AllPagesRig all;
        app::MainWindow& window = *all.rig.window;
        window.move(60, 40);
        auto overOwner = [&window](const QDialog& dialog) {
            return (dialog.frameGeometry().center() - window.frameGeometry().center()).manhattanLength() <= 1;
        };
        for (const int kind : {pages::kPopLeftClickWarn, pages::kPopDeleteMacro, pages::kPopSurfaceStart,
                               pages::kPopSurfaceCountdown, pages::kPopSurfaceResult, pages::kPopResetWarn}) {
            pages::PopupDialog popup(kind, &window, all.rig.skin);
            popup.show();
            QVERIFY2(overOwner(popup), qPrintable(QString::number(kind)));
            QCOMPARE(textFitProblems(popup), QStringList());
        }
        pages::SurfaceCountdownDialog countdown(&window, all.rig.skin, all.rig.seams, all.beats.factory());
        countdown.show();
        QVERIFY(overOwner(countdown));
        QCOMPARE(countdown.timeText()->text(), QStringLiteral("10"));
        QCOMPARE(textFitProblems(countdown), QStringList());
        QVERIFY(countdown.timeText()->toolTip().isEmpty()); // shown whole, not shortened
        countdown.hide();

        pages::KeyCaptureDialog capture(&window, all.rig.skin, all.rig.keyboard, all.rig.seams, nullptr);
        capture.show();
        QVERIFY(overOwner(capture));
        for (int code = 0; code < 256; ++code) {
            capture.timeText()->setText(pages::shownKeyName(code));
            QVERIFY2(textFitProblems(capture).isEmpty(),
                     qPrintable(pages::shownKeyName(code) + ": " + textFitProblems(capture).join("; ")));
            QVERIFY2(capture.timeText()->toolTip().isEmpty(), qPrintable(pages::shownKeyName(code) + " is shortened"));
        }
        capture.done(2);

        pages::RenameDialog rename(2, &window, all.rig.skin, {});
        rename.show();
        QVERIFY(overOwner(rename));
        QCOMPARE(textFitProblems(rename), QStringList());
    }
};

QTEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
