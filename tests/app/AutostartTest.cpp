// The per-user autostart entry: where it goes, what it starts, turning it on and off,
// and `tira --autostart` as a user runs it.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Autostart.h"

using namespace tira;
using namespace tira::app;

namespace {

// Reads the whole file into one string; a file that cannot be opened gives an empty string, which
// never equals a written entry.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

class AutostartTest : public QObject {
    Q_OBJECT
private slots:
    // A null QString stands for an unset variable and an empty one for a variable set to nothing;
    // XDG_CONFIG_HOME counts only when absolute, otherwise HOME's .config is used, and with
    // neither absolute there is no folder.
    void folderFromTheEnvironment_data() {
        QTest::addColumn<QString>("xdgConfigHome");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("expected"); // empty: no folder
        QTest::newRow("XDG_CONFIG_HOME") << "/cfg"
                                         << "/home/u"
                                         << "/cfg/autostart";
        QTest::newRow("unset: HOME's .config") << QString() << "/home/u"
                                               << "/home/u/.config/autostart";
        QTest::newRow("empty: HOME's .config") << ""
                                               << "/home/u"
                                               << "/home/u/.config/autostart";
        QTest::newRow("relative: ignored") << "cfg"
                                           << "/home/u"
                                           << "/home/u/.config/autostart";
        QTest::newRow("nothing absolute") << "cfg"
                                          << "home" << QString();
        QTest::newRow("nothing set") << QString() << QString() << QString();
    }
    void folderFromTheEnvironment() {
        QFETCH(QString, xdgConfigHome);
        QFETCH(QString, home);
        QFETCH(QString, expected);
        // The byte arrays are kept in named locals so the pointers handed to autostartFolder stay
        // valid for the whole call.
        const QByteArray xdg = xdgConfigHome.toUtf8();
        const QByteArray user = home.toUtf8();
        // Only a null QString becomes nullptr, so the "empty" row passes a real empty string and
        // checks that it is treated like an unset variable.
        const auto folder = autostartFolder(xdgConfigHome.isNull() ? nullptr : xdg.constData(),
                                            home.isNull() ? nullptr : user.constData());
        // An empty expected value means autostartFolder must return no folder at all.
        if (expected.isEmpty()) {
            QVERIFY(!folder);
        } else {
            QVERIFY(folder);
            QCOMPARE(QString::fromStdString(folder->string()), expected);
        }
    }

    // The entry starts the program hidden; a path with characters the format reserves
    // is quoted and escaped so the desktop splits it back into one word.
    void entryStartsTheProgramHidden_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/tira"
                               << "Exec=/usr/bin/tira --hidden\n";
        QTest::newRow("space") << "/home/u/My Build/tira"
                               << "Exec=\"/home/u/My Build/tira\" --hidden\n";
        // Traced through the escaping: a$b%c\d is expected as a\\$b%%c\\\\d inside quotes, so $
        // gets two backslashes before it, % is doubled and one backslash becomes four.
        QTest::newRow("dollar, percent, backslash") << "/opt/a$b%c\\d/tira"
                                                    << "Exec=\"/opt/a\\\\$b%%c\\\\\\\\d/tira\" --hidden\n";
    }
    void entryStartsTheProgramHidden() {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        // The second argument is the application id, which is expected to appear as the entry's
        // Icon name.
        const QString entry = QString::fromStdString(autostartEntry(program.toStdString(), "example.ulvaro.Tira"));
        QVERIFY(entry.startsWith(QStringLiteral("[Desktop Entry]\nType=Application\n")));
        QVERIFY2(entry.contains(exec), qPrintable(entry));
        QVERIFY(entry.contains(QStringLiteral("Icon=example.ulvaro.Tira\n")));
    }

    // On writes the entry (folders made on the way), off removes it; off again succeeds
    // and says nothing was there; a folder that cannot be made is reported.
    void onAndOff() {
        QTemporaryDir dir;
        // The entry lies two folders below a fresh temporary folder, so turning it on must create
        // both folders.
        const std::filesystem::path entry = dir.filePath(QStringLiteral("config/autostart/t.desktop")).toStdString();
        const AutostartResult on = setAutostart(true, entry, "/usr/bin/tira", "t");
        QVERIFY2(on.ok, on.message.c_str());
        // The written file must match autostartEntry byte for byte, with nothing added or left
        // over.
        QCOMPARE(readText(entry), autostartEntry("/usr/bin/tira", "t"));
        const AutostartResult off = setAutostart(false, entry, "/usr/bin/tira", "t");
        QVERIFY(off.ok);
        QVERIFY(!std::filesystem::exists(entry));
        // Turning off an entry that is already gone still counts as success; only the message
        // differs.
        const AutostartResult again = setAutostart(false, entry, "/usr/bin/tira", "t");
        QVERIFY(again.ok);
        QVERIFY(again.message.find("was not") != std::string::npos);

        // A plain file named "file" stands where a folder must be created, so writing below it has
        // to fail.
        std::ofstream(dir.filePath(QStringLiteral("file")).toStdString()) << "not a folder";
        const std::filesystem::path blocked = dir.filePath(QStringLiteral("file/autostart/t.desktop")).toStdString();
        const AutostartResult failed = setAutostart(true, blocked, "/usr/bin/tira", "t");
        QVERIFY(!failed.ok);
        QVERIFY2(failed.message.find("cannot write the autostart entry") != std::string::npos, failed.message.c_str());
    }

    // The option as a user runs it: the entry names the program that wrote it.
    void commandLine() {
        QTemporaryDir dir;
        // XDG_CONFIG_HOME points into the temporary folder, so the entry lands in its autostart
        // folder and nothing is written to the user's real configuration.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
        const auto run = [&](const QStringList& arguments) {
            QProcess tira;
            tira.setProcessEnvironment(environment);
            tira.start(QStringLiteral(TIRA_PROGRAM), arguments);
            // Waits up to 30 seconds; the exit code is what each check compares.
            tira.waitForFinished(30000);
            return tira.exitCode();
        };
        const std::filesystem::path entry =
            dir.filePath(QStringLiteral("autostart/" TIRA_APP_ID ".desktop")).toStdString();
        QCOMPARE(run({QStringLiteral("--autostart"), QStringLiteral("on")}), 0);
        // The expected Exec line uses the canonical path of the program, unquoted, so a symlinked
        // or relative TIRA_PROGRAM still matches.
        const std::string program = std::filesystem::canonical(TIRA_PROGRAM).string();
        QVERIFY2(readText(entry).find("Exec=" + program + " --hidden\n") != std::string::npos, readText(entry).c_str());
        QCOMPARE(run({QStringLiteral("--autostart"), QStringLiteral("off")}), 0);
        QVERIFY(!std::filesystem::exists(entry));
        // Any value other than on or off, or no value at all, ends with exit code 2 and creates no
        // entry.
        QCOMPARE(run({QStringLiteral("--autostart"), QStringLiteral("yes")}), 2);
        QCOMPARE(run({QStringLiteral("--autostart")}), 2);
        QVERIFY(!std::filesystem::exists(entry));
    }
};

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(AutostartTest)
#include "AutostartTest.moc"
