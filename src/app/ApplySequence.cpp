/*
 * Runs one Apply. It stores the pages' edits into the current profile and starts writing every
 * profile into the mouse through the device runner. While that write is pending, it applies the
 * desktop mouse settings and saves the profile files and the macro library here. When the device
 * result arrives, deviceDone gathers the file problems, the held profiles and the device failures
 * into lines, emits `finished` with them joined, and then calls the caller's continuation. The
 * signals come in the order started, applied, finished, and a second run while one is pending is
 * ignored.
 */
#include "app/ApplySequence.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <utility>

#include "desktop/DeviceFailureText.h"
#include "desktop/DeviceThread.h"
#include "desktop/FileProblemText.h"
#include "desktop/MouseAccess.h"
#include "device/Apply.h"
#include "macros/MacroLibrary.h"
#include "profiles/ProfileSet.h"
#include "profiles/SystemSettingsApply.h"

namespace tira::app {

namespace {


// What Apply leaves alone for profiles whose file could not be read: "Profile 2: ..."
// or "Profiles 1, 2 and 4: ...".
QString heldProfilesLine(const std::array<bool, profiles::kProfileCount>& held) {
    // Profiles are numbered from one. For example, held {false, true, false, true} gives "2" and
    // "4", then "Profiles 2 and 4"; a third held profile would give "1, 2 and 4". This is only
    // called when at least one profile is held.
    QStringList numbers;
    for (std::size_t k = 0; k < held.size(); ++k) {
        if (held[k]) numbers << QString::number(k + 1);
    }
    if (numbers.size() == 1) {
        return QCoreApplication::translate("ApplySequence", "Profile %1: neither saved nor written into the mouse, as its file could not be read at "
                              "start; the file and the mouse keep what they hold.")
            .arg(numbers.front());
    }
    const QString last = numbers.takeLast();
    return QCoreApplication::translate("ApplySequence", "Profiles %1 and %2: neither saved nor written into the mouse, as their files could not be "
                          "read at start; the files and the mouse keep what they hold.")
        .arg(numbers.join(QStringLiteral(", ")), last);
}

} // namespace

ApplySequence::ApplySequence(const PageSet& pages, profiles::ProfileSet& profiles, ApplySetup setup)
    : pages_(pages), profiles_(profiles), setup_(std::move(setup)) {}

// The device callback holds its own copy of this flag and returns at once when it is false, so a
// result arriving after destruction touches nothing.
ApplySequence::~ApplySequence() { *alive_ = false; }

void ApplySequence::run(std::function<void()> then) {
    // `running_` is cleared only in deviceDone, so Apply cannot start again until the device
    // result has been handled.
    if (running_) return;
    running_ = true;
    pages_.storeInto(profiles_.current());
    // The mouse first: its writes and pauses take two seconds on the device thread, and
    // the desktop's settings and the files are done here meanwhile.
    desktop::MouseAccess& mouse = setup_.mouse;
    setup_.device.run(
        [&mouse, profiles = profiles_.all(), current = profiles_.currentIndex(), withhold = profiles_.heldProfiles()] {
            return device::applyProfilesToMouse(mouse.link(), profiles, current, withhold);
        },
        [this, alive = alive_, current = static_cast<int>(profiles_.currentIndex()),
         then = std::move(then)](const device::ApplyDeviceResult& result) {
            if (!*alive) return;
            emit applied(current, result.ok);
            deviceDone(result, then);
        });
    emit started();
    // What the desktop does not take is said, and Apply goes on regardless.
    profiles::applySystemMouseSettings(&profiles_.current(), setup_.desktopSettings);
    if (setup_.afterDesktopSettings) setup_.afterDesktopSettings();
    // Save problems are kept until the device result arrives, so they are reported together with
    // it.
    fileProblems_ = profiles_.saveAll();
    // An open macros page saves its own library; otherwise the setup's library is saved.
    if (const io::FileResult saved =
            pages_.macros != nullptr ? pages_.macros->saveMacroLibrary() : setup_.library.saveMacroLibrary();
        !saved) {
        fileProblems_.push_back(saved);
    }
}

void ApplySequence::deviceDone(const device::ApplyDeviceResult& result, const std::function<void()>& then) {
    running_ = false;
    QStringList lines;
    // Exchanging the list empties it, so the next run starts with no leftover problems.
    for (const io::FileResult& problem : std::exchange(fileProblems_, {})) {
        lines << QCoreApplication::translate("ApplySequence", "Not saved: ") + desktop::fileFailureText(problem);
    }
    // Held profiles are reported whether or not the mouse write succeeded.
    if (const auto held = profiles_.heldProfiles(); std::find(held.begin(), held.end(), true) != held.end()) {
        lines << heldProfilesLine(held);
    }
    if (!result.ok) {
        // The verbatim text, then why, in the language shown from the result's pieces.
        lines << QCoreApplication::translate("Device", result.message.c_str());
        if (!result.opened) {
            lines << desktop::openFailureText(result.openError);
        } else {
            lines << QCoreApplication::translate("ApplySequence", "activating profile %1: %2")
                         .arg(result.activatedProfile)
                         .arg(desktop::commandFailureText(result.activation));
        }
    } else {
        for (std::size_t k = 0; k < profiles::kProfileCount; ++k) {
            const device::CommandResult& write = result.writes[k];
            // Withheld profiles were never written, so their write results are not reported.
            if (result.withheld[k]) continue;
            // Macros that are too long get their own line. Any other result except Done is
            // explained through commandFailureText.
            if (write == device::DeviceResult::MacrosTooLong) {
                lines
                    << QCoreApplication::translate("ApplySequence", "Profile %1 was not written into the mouse: its macros are too long.").arg(k + 1);
            } else if (write != device::DeviceResult::Done) {
                lines << QCoreApplication::translate("ApplySequence", "Profile %1 was not written into the mouse: %2")
                             .arg(k + 1)
                             .arg(desktop::commandFailureText(write));
            }
        }
    }
    // When there is nothing to report, `finished` carries an empty string.
    emit finished(lines.join('\n'));
    if (then) then();
}

} // namespace tira::app
