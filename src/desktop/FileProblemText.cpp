/*
 * Builds translated sentences about file failures. systemErrorText maps a std::error_code to a
 * table of common errors, with the quota error handled only where EDQUOT exists, and falls back to
 * the system's own untranslated message. fileProblemText combines that text with the path, shown
 * through pathText, and with a per-kind phrase. fileFailureText uses the core's English message
 * only when no problem is recorded.
 */
#include "desktop/FileProblemText.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace tira::desktop {

namespace {

// Compared as conditions, so a Windows error number finds its entry too.
struct SystemErrorEntry {
    // An error_condition kind, so matching goes through the category's equivalence rather than
    // comparing raw numbers.
    std::errc condition;
    // Marked for extraction with QT_TRANSLATE_NOOP and translated at lookup under the same
    // "SystemError" context; the two contexts must stay equal or the translation is not found.
    const char* text;
};

// Searched in order and the first match wins, so an error equal to two conditions takes the
// earlier entry.
constexpr std::array kSystemErrors{
    SystemErrorEntry{std::errc::no_such_file_or_directory,
                     QT_TRANSLATE_NOOP("SystemError", "No such file or directory")},
    SystemErrorEntry{std::errc::permission_denied, QT_TRANSLATE_NOOP("SystemError", "Permission denied")},
    SystemErrorEntry{std::errc::operation_not_permitted, QT_TRANSLATE_NOOP("SystemError", "Operation not permitted")},
    SystemErrorEntry{std::errc::no_space_on_device, QT_TRANSLATE_NOOP("SystemError", "No space left on device")},
    SystemErrorEntry{std::errc::read_only_file_system, QT_TRANSLATE_NOOP("SystemError", "Read-only file system")},
    SystemErrorEntry{std::errc::is_a_directory, QT_TRANSLATE_NOOP("SystemError", "Is a folder")},
    SystemErrorEntry{std::errc::not_a_directory, QT_TRANSLATE_NOOP("SystemError", "Not a folder")},
    SystemErrorEntry{std::errc::file_exists, QT_TRANSLATE_NOOP("SystemError", "File exists")},
    SystemErrorEntry{std::errc::io_error, QT_TRANSLATE_NOOP("SystemError", "Input/output error")},
    SystemErrorEntry{std::errc::filename_too_long, QT_TRANSLATE_NOOP("SystemError", "File name too long")},
    SystemErrorEntry{std::errc::too_many_symbolic_link_levels,
                     QT_TRANSLATE_NOOP("SystemError", "Too many levels of symbolic links")},
    SystemErrorEntry{std::errc::device_or_resource_busy, QT_TRANSLATE_NOOP("SystemError", "Device or resource busy")},
    SystemErrorEntry{std::errc::file_too_large, QT_TRANSLATE_NOOP("SystemError", "File too large")},
    SystemErrorEntry{std::errc::too_many_files_open, QT_TRANSLATE_NOOP("SystemError", "Too many open files")},
    SystemErrorEntry{std::errc::directory_not_empty, QT_TRANSLATE_NOOP("SystemError", "Folder not empty")},
    SystemErrorEntry{std::errc::no_such_device, QT_TRANSLATE_NOOP("SystemError", "No such device")},
    SystemErrorEntry{std::errc::no_such_device_or_address,
                     QT_TRANSLATE_NOOP("SystemError", "No such device or address")},
    SystemErrorEntry{std::errc::cross_device_link, QT_TRANSLATE_NOOP("SystemError", "Invalid cross-device link")},
    SystemErrorEntry{std::errc::resource_unavailable_try_again,
                     QT_TRANSLATE_NOOP("SystemError", "Resource temporarily unavailable")},
    SystemErrorEntry{std::errc::text_file_busy, QT_TRANSLATE_NOOP("SystemError", "Text file busy")},
};

#if defined(EDQUOT)
// Not among std::errc's names.
constexpr const char* kQuotaExceeded = QT_TRANSLATE_NOOP("SystemError", "Disk quota exceeded");
#endif

} // namespace

// The path is converted to UTF-8 and read back as UTF-8, without going through the local 8-bit
// encoding.
QString pathText(const std::filesystem::path& path) { return QString::fromStdString(io::pathToUtf8(path)); }

QString systemErrorText(const std::error_code& error) {
    for (const SystemErrorEntry& entry : kSystemErrors) {
        // error == errc compares through the error's category. A generic errno value and a
        // system-category code that the library maps to the same condition both hit the entry.
        if (error == entry.condition) return QCoreApplication::translate("SystemError", entry.text);
    }
#if defined(EDQUOT)
    // Built explicitly in the generic category because EDQUOT is a plain errno number with no
    // std::errc name.
    if (error == std::error_condition(EDQUOT, std::generic_category())) {
        return QCoreApplication::translate("SystemError", kQuotaExceeded);
    }
#endif
    // Anything not in the table keeps the system's own wording, which is not translated.
    return QString::fromStdString(error.message());
}

QString fileProblemText(const io::FileProblem& problem) {
    using Kind = io::FileProblemKind;
    const QString path = pathText(problem.path);
    // Computed for every kind, even those whose sentence does not use it.
    const QString error = systemErrorText(problem.error);
    switch (problem.kind) {
    case Kind::None:
    case Kind::CannotRead:
    // These kinds carry only the system error as their reason. None lands here too, so a stray
    // call still shows "path: error".
    case Kind::FolderUnreadable: return QCoreApplication::translate("FileProblem", "%1: %2").arg(path, error);
    case Kind::LinkToNothing: return QCoreApplication::translate("FileProblem", "%1: a link to nothing").arg(path);
    case Kind::IsFolder:
        return QCoreApplication::translate("FileProblem", "%1: a folder stands where the file should be").arg(path);
    case Kind::NotRegular:
        return QCoreApplication::translate("FileProblem", "%1: not a regular file (a FIFO, a device or a socket)")
            .arg(path);
    case Kind::LinkNotFollowed:
        return QCoreApplication::translate("FileProblem", "%1: a link stands in its place; it is not followed")
            .arg(path);
    case Kind::TooLarge:
        // problem.number holds the size limit here. With 4096 the sentence reads "path: the file
        // is larger than 4096 bytes".
        return QCoreApplication::translate("FileProblem", "%1: the file is larger than %2 bytes")
            .arg(path, QString::number(problem.number));
    case Kind::CannotReadLink:
        return QCoreApplication::translate("FileProblem", "%1: cannot read the link: %2").arg(path, error);
    case Kind::LinkLoop:
        return QCoreApplication::translate("FileProblem", "%1: too many links in a row (a loop?)").arg(path);
    case Kind::CannotCreateFolder:
        return QCoreApplication::translate("FileProblem", "%1: cannot create the folder: %2").arg(path, error);
    case Kind::CannotWrite:
        return QCoreApplication::translate("FileProblem", "%1: cannot write a new copy: %2").arg(path, error);
    case Kind::CannotReplace:
        return QCoreApplication::translate("FileProblem", "%1: cannot replace the file: %2").arg(path, error);
    case Kind::NotSynced:
        return QCoreApplication::translate("FileProblem",
                                           "%1: written, but its folder could not be synced to the disk: %2")
            .arg(path, error);
    case Kind::CannotKeepAside:
        return QCoreApplication::translate("FileProblem",
                                           "%1: the refused file cannot be kept aside (%2), so it is not overwritten")
            .arg(path, error);
    case Kind::HeldUnreadable:
        return QCoreApplication::translate("FileProblem", "%1: could not be read at start, so it is not overwritten")
            .arg(path);
    case Kind::Busy: return QCoreApplication::translate("FileProblem", "%1: held by another process").arg(path);
    case Kind::NotAProfile:
        return QCoreApplication::translate("FileProblem", "%1: not a profile file (signature missing)").arg(path);
    case Kind::DamagedProfile:
        return QCoreApplication::translate(
                   "FileProblem", "%1: damaged profile file: the data ends at byte %2 before all fields were read")
            .arg(path, QString::number(problem.number));
    case Kind::NotRulesFile:
        return QCoreApplication::translate("FileProblem", "%1: not a rules file: line %2 is no rule")
            .arg(path, QString::number(problem.number));
    }
    // Reached only for a kind value outside the listed enumerators.
    return QCoreApplication::translate("FileProblem", "%1: %2").arg(path, error);
}

QString fileFailureText(const io::FileProblem& problem, const std::string& message) {
    // An empty problem means the core gave no pieces. Its message is then shown untranslated.
    if (!problem) return QString::fromStdString(message);
    return fileProblemText(problem);
}

} // namespace tira::desktop
