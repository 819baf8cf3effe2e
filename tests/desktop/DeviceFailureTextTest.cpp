// Why a device operation failed, said in the language shown from the device layer's
// pieces, while the device layer's own English reason (the log's and tiractl's) stays.

#include <QtTest>

#include "TempDir.h"
#include "desktop/DeviceFailureText.h"
#include "desktop/LanguageChoice.h"
#include "device/LinkTexts.h"

using namespace tira;
using Kind = platform::HidErrorKind;
using device::CommandResult;
using device::DeviceResult;

class DeviceFailureTextTest : public QObject {
    Q_OBJECT
private slots:
    void saidInGermanFromThePieces() {
        struct Row {
            CommandResult result;
            const char* english; // the device layer's reason, unchanged
            QString german;
        };
        const Row rows[] = {
            {{DeviceResult::Failed, {Kind::Other, device::kMouseStayedBusy}},
             "the mouse stayed busy (31)",
             QStringLiteral("die Maus blieb beschäftigt (31)")},
            {{DeviceResult::Failed, {Kind::Other, device::kCommandNotConfirmed}},
             "the mouse did not confirm the command (31)",
             QStringLiteral("die Maus hat den Befehl nicht bestätigt (31)")},
            {{DeviceResult::Failed, {Kind::NotOpen, device::kNoMouseOpen}},
             "no mouse is open (6)",
             QStringLiteral("keine Maus ist geöffnet (6)")},
            // A backend's or the system's own words are said by the error's kind.
            {{DeviceResult::Failed, {Kind::AccessDenied, "open /dev/hidraw3: Permission denied"}},
             "open /dev/hidraw3: Permission denied (5)",
             QStringLiteral("der Zugriff auf die Maus wurde verweigert (5)")},
            {{DeviceResult::Failed, {Kind::DeviceGone, "the mouse was unplugged"}},
             "the mouse was unplugged (1167)",
             QStringLiteral("die Maus wurde getrennt (1167)")},
            {{DeviceResult::Failed, {Kind::NotReady, ""}}, "failed (21)", QStringLiteral("die Maus war nicht bereit (21)")},
            {{DeviceResult::Failed, {Kind::None, ""}}, "failed", QStringLiteral("fehlgeschlagen")},
            {{DeviceResult::MacrosTooLong, {}},
             "its macros are too long for the mouse",
             QStringLiteral("seine Makros sind zu lang für die Maus")},
            {{DeviceResult::Done, {}}, "", QString()},
        };
        test::TempDir data;
        desktop::LanguageChoice language{data.path() / "Language.ini"};
        language.apply(1); // Deutsch
        for (const Row& row : rows) {
            QCOMPARE(row.result.reason(), std::string(row.english));
            QCOMPARE(desktop::commandFailureText(row.result), row.german);
        }
        QCOMPARE(desktop::openFailureText({Kind::AccessDenied, "open /dev/hidraw3: Permission denied"}),
                 QStringLiteral("sie kann nicht geöffnet werden: der Zugriff auf die Maus wurde verweigert (5)"));
        QCOMPARE(desktop::openFailureText({}), QStringLiteral("Es ist keine TIRA angeschlossen"));

        // In English the link's own reasons read as the device layer gives them.
        language.apply(0);
        QCOMPARE(desktop::commandFailureText(rows[0].result), QStringLiteral("the mouse stayed busy (31)"));
        QCOMPARE(desktop::openFailureText({}), QStringLiteral("no TIRA is connected"));
    }
};

QTEST_MAIN(DeviceFailureTextTest)
#include "DeviceFailureTextTest.moc"
