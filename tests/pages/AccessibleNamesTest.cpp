// What a screen reader hears in the main window: every control of every page and of
// every pop-up is named for what it does, never by the dialog templates' internal
// captions ("Step1xy", "Xaxis", "XYaxisBK1", "Function1"), in English and after the
// language changed; and the names are in the shown language.

#include <QtTest>

#include <fstream>

#include "SettingsPagesRig.h"
#include "TranslationSources.h"
#include "focus/ApplicationFollower.h"
#include "layout/WindowLayouts.h"
#include "pages/buttons/KeyCaptureDialog.h"
#include "pages/dialogs/ApplicationsDialog.h"
#include "pages/dialogs/RenameDialog.h"
#include "pages/sensor/SurfaceAnalysisDialogs.h"
#include "skinkit/SkinLayout.h"

using namespace tira;
using namespace tira::test;

namespace {

constexpr int kGerman = 1;

// The captions the layout tables mark for translation: the "Layout" texts of the
// translation files, which lupdate keeps in step with the sources.
QSet<QString> markedCaptions() {
    QSet<QString> marked;
    for (const SourceText& text : translationSources().value_or(std::vector<SourceText>{})) {
        if (text.context == QLatin1String("Layout")) marked << text.source;
    }
    return marked;
}

// The kinds whose pictures write their caption when they have no label of their own:
// there the caption is what a person reads.
bool paintsItsCaption(const layout::Control& control) {
    using enum layout::ControlKind;
    const bool writes = control.kind == Button || control.kind == Tab || control.kind == TextButton ||
                        control.kind == RadioButton || control.kind == CheckBox;
    return writes && control.label.empty();
}

// Every caption of the tables that only the templates know: not marked for translation
// and not written on a picture.
QSet<QString> internalCaptions() {
    const QSet<QString> marked = markedCaptions();
    QSet<QString> internal;
    for (const layout::WindowLayout& window : layout::kWindows) {
        for (const layout::Control& control : window.controls) {
            const QString caption = skinkit::toQString(control.caption);
            if (!marked.contains(caption) && !paintsItsCaption(control)) internal << caption;
        }
    }
    return internal;
}

// The controls a screen reader meets in the shown parts of `top` (the window or a
// pop-up) that are named by one of `internal`, each as "where: name".
QStringList internallyNamed(QWidget* top, const QSet<QString>& internal) {
    QStringList found;
    const std::function<void(QAccessibleInterface*, const QString&)> walk = [&](QAccessibleInterface* face,
                                                                                const QString& where) {
        if (face == nullptr || face->state().invisible) return;
        const QString name = face->text(QAccessible::Name);
        const QString here = where + QStringLiteral(" / ") + name;
        if (internal.contains(name.trimmed())) {
            found << QStringLiteral("%1 (role %2)").arg(here).arg(static_cast<int>(face->role()), 0, 16);
        }
        for (int i = 0; i < face->childCount(); ++i) walk(face->child(i), here);
    };
    walk(QAccessible::queryAccessibleInterface(top), top->metaObject()->className());
    return found;
}

class NoActivations final : public focus::ProfileActivator {
public:
    void activateProfile(int) override {}
    void readProfile() override {}
};

// Every pop-up the main window's pages open, one after the other, shown over it.
void eachPopUp(RealPagesRig& all, const std::function<void(QWidget&)>& look) {
    app::MainWindow& window = *all.rig.window;
    for (const int kind : {pages::kPopLeftClickWarn, pages::kPopDeleteMacro, pages::kPopSurfaceStart,
                           pages::kPopSurfaceCountdown, pages::kPopSurfaceResult, pages::kPopResetWarn}) {
        pages::PopupDialog popup(kind, &window, all.rig.skin);
        popup.show();
        look(popup);
    }
    {
        pages::SurfaceCountdownDialog countdown(&window, all.rig.skin, all.rig.seams, all.beats.factory());
        countdown.show();
        look(countdown);
    }
    {
        pages::KeyCaptureDialog capture(&window, all.rig.skin, all.rig.keyboard, all.rig.seams, nullptr);
        capture.show();
        look(capture);
        capture.done(2);
    }
    {
        pages::RenameDialog rename(2, &window, all.rig.skin, {});
        rename.show();
        look(rename);
    }
    {
        TempDir temp;
        std::ofstream(temp.path() / "ApplicationRules.txt") << "2 gedit\n";
        platform::VirtualClock clock;
        NoActivations activations;
        focus::ApplicationFollower follower{clock, activations, temp.path() / "ApplicationRules.txt",
                                            focus::DesktopCatalog({{"gedit.desktop", "Text Editor", "", "Gedit"}})};
        follower.loadRules();
        pages::ApplicationsDialog applications(2, &window, all.rig.skin, follower,
                                               [](int number) { return QStringLiteral("Profile%1").arg(number); });
        applications.show();
        look(applications);
    }
}

} // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void noControlIsNamedByAnInternalCaption_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(desktop::kEnglish);
        QTest::newRow("German") << kGerman;
    }
    void noControlIsNamedByAnInternalCaption() {
        QFETCH(int, language);
        const QSet<QString> internal = internalCaptions();
        // The tables' own misspelt or shorthand captions are among them.
        for (const char* caption : {"Step1xy", "Xaxis", "AngleSnap", "XYaxisBK1", "Function1", "Surface"}) {
            QVERIFY2(internal.contains(QLatin1String(caption)), caption);
        }
        // A text shown in the language is none of them.
        QVERIFY(!internal.contains(QStringLiteral("Apply")) && !internal.contains(QStringLiteral("Profile1")));
        RealPagesRig all;
        app::MainWindow& window = *all.rig.window;
        // A language change names every control anew.
        all.rig.language.apply(language);
        QCoreApplication::processEvents();
        QStringList found;
        for (int page = 0; page < app::kPageCount; ++page) {
            all.showPage(page);
            found << internallyNamed(&window, internal);
        }
        eachPopUp(all, [&](QWidget& popup) { found << internallyNamed(&popup, internal); });
        // One a line: the whole list is longer than a failure's message may be.
        for (const QString& line : found) qWarning("named by an internal caption: %s", qPrintable(line));
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 controls, first %2").arg(found.size()).arg(found.value(0))));
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
