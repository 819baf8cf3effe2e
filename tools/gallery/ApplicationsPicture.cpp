/*
 * Renders the applications dialog, in a known state, to a PNG. A rules file and four desktop
 * entries with painted icons go into a temporary folder, and an ApplicationFollower loads them and
 * is told of five windows coming to the front. Synthetic clicks then drive the dialog before it is
 * grabbed. Everything in the temporary folder lasts only while paintApplicationsDialog runs.
 */
#include "ApplicationsPicture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>

#include "focus/ApplicationFollower.h"
#include "pages/dialogs/ApplicationsDialog.h"
#include "skinkit/SkinButton.h"
#include "skinkit/SkinListBox.h"

namespace tira::gallery {

namespace {

// The follower needs an activator; switching to or reading a profile does nothing in this picture.
class NoSwitches final : public focus::ProfileActivator {
public:
    void activateProfile(int) override {}
    void readProfile() override {}
};

// A plain round icon with the application's initial, as a desktop entry's Icon file.
std::string paintIcon(const QTemporaryDir& dir, const QString& name, QColor color) {
    // Paints a 32×32 icon on a transparent background: a rounded square inset by one pixel, with
    // the name's first letter in white.
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(1, 1, 30, 30), 8, 8);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(icon.rect(), Qt::AlignCenter, name.left(1));
    painter.end();
    // The icon file is named after the application inside dir, so it exists only as long as dir
    // does.
    const QString file = dir.filePath(name + QStringLiteral(".png"));
    icon.save(file);
    return file.toStdString();
}

platform::FocusedWindow windowOf(std::uint64_t id, const char* windowClass) {
    platform::FocusedWindow window;
    window.window = id;
    // The class is also used as the instance name, so either can match a rule or a desktop entry.
    window.windowClass = windowClass;
    window.instance = windowClass;
    return window;
}

// A full click: a press and then a release at the same point, the press reporting the left button
// held and the release none. Both are sent straight to the widget.
void click(QWidget* widget, QPoint point) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(point), QPointF(widget->mapToGlobal(point)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

void clickRow(skinkit::SkinListBox* list, int row) {
    // Clicks the centre of the row's rectangle. row must be an existing index, since at() throws
    // otherwise.
    click(list, list->items().at(static_cast<std::size_t>(row))->row.center());
}

} // namespace

bool paintApplicationsDialog(skinkit::SkinResources& skin, const QString& file) {
    QTemporaryDir dir;
    // Each rules line holds a profile number and an application: notepad.exe belongs to profile 2,
    // and the other two to profile 3, the dialog's own.
    const std::filesystem::path rules = dir.filePath(QStringLiteral("ApplicationRules.txt")).toStdString();
    // The temporary stream is flushed and closed at the end of this statement, before loadRules
    // reads the file.
    std::ofstream(rules) << "2 notepad.exe\n3 org.example.Editor.desktop\n3 steam_app_570\n";
    platform::VirtualClock clock;
    NoSwitches switches;
    focus::ApplicationFollower follower(
        clock, switches, rules,
        focus::DesktopCatalog({
            {"org.example.Editor.desktop", "Text Editor", paintIcon(dir, QStringLiteral("Editor"), {0x3b, 0x7d, 0xd8}),
             "Editor"},
            {"org.example.Photos.desktop", "Photos", paintIcon(dir, QStringLiteral("Photos"), {0xd8, 0x6b, 0x3b}),
             "Photos"},
            {"org.example.Music.desktop", "Music Player", paintIcon(dir, QStringLiteral("Music"), {0x9b, 0x4f, 0xc0}),
             "Music"},
            {"org.example.Terminal.desktop", "Terminal", paintIcon(dir, QStringLiteral("Terminal"), {0x44, 0x44, 0x44}),
             "Terminal"},
        }));
    follower.loadRules();
    // Five windows come to the front in turn, with notepad.exe last.
    for (const auto& [id, windowClass] : {std::pair{1, "Terminal"}, std::pair{2, "Photos"}, std::pair{3, "Editor"},
                                          std::pair{4, "steam_app_570"}, std::pair{5, "notepad.exe"}}) {
        follower.windowChanged(windowOf(static_cast<std::uint64_t>(id), windowClass));
    }
    // Opens the dialog of profile 3. The function turns a profile number into the name shown; for
    // example, 2 gives "Profile2".
    pages::ApplicationsDialog dialog(3, nullptr, skin, follower,
                                     [](int profile) { return QStringLiteral("Profile%1").arg(profile); });
    dialog.show();
    clickRow(dialog.recentList(), 0); // notepad.exe, of profile 2
    // Add takes the selected recent window into this dialog's profile. A row of the installed list
    // is then selected before the grab.
    click(dialog.addButton(), dialog.addButton()->rect().center());
    clickRow(dialog.installedList(), 1);
    // The grab shows the dialog after all the clicks. The path goes to stdout, or an error to
    // stderr.
    if (!dialog.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

} // namespace tira::gallery
