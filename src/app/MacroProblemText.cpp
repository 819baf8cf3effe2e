/*
 * Turns the macro library's problems into translated sentences. macroProblemText picks a sentence
 * by the problem's kind and fills it with the macro's name, path, id or recovered count; the kinds
 * that carry a file failure or data damage get their reason from whyText, which uses
 * macroDamageText for damage. All texts use the "MacroProblem" translation context.
 */
#include "app/MacroProblemText.h"

#include <QCoreApplication>

#include "desktop/FileProblemText.h"

namespace tira::app {

namespace {

// "path: what is wrong": the file could not be read, or its data cannot be used.
QString whyText(const macros::MacroProblem& problem) {
    // A set file problem wins; only without one is the data's damage described, after the path.
    if (problem.problem) return desktop::fileProblemText(problem.problem);
    return QCoreApplication::translate("MacroProblem", "%1: %2").arg(desktop::pathText(problem.file), macroDamageText(problem.damage));
}

} // namespace

QString macroDamageText(const macros::MacroDamage& damage) {
    using Kind = macros::MacroDamage::Kind;
    switch (damage.kind) {
    // None falls through to the empty text at the end, as does any value not listed.
    case Kind::None: break;
    case Kind::NamePastEnd: return QCoreApplication::translate("MacroProblem", "the name runs past the end of the data");
    case Kind::EndsInHeader: return QCoreApplication::translate("MacroProblem", "the data ends inside the header");
    // count is the declared number of events and other the bytes left: count 40 and other 12 reads
    // "the event count 40 needs more than the 12 bytes left".
    case Kind::TooManyEvents: return QCoreApplication::translate("MacroProblem", "the event count %1 needs more than the %2 bytes left").arg(damage.count).arg(damage.other);
    case Kind::EndsInEvent: return QCoreApplication::translate("MacroProblem", "the data ends inside an event");
    case Kind::IndexTooShort: return QCoreApplication::translate("MacroProblem", "the index is too short to hold its count");
    case Kind::NegativeCount: return QCoreApplication::translate("MacroProblem", "the index has a negative count (%1)").arg(damage.count);
    // Here other is the entries read and count the entries declared, so other fills %1: "ends
    // after 3 of its 10 entries".
    case Kind::IndexEndsEarly: return QCoreApplication::translate("MacroProblem", "the index ends after %1 of its %2 entries").arg(damage.other).arg(damage.count);
    }
    return {};
}

QString macroProblemText(const macros::MacroProblem& problem) {
    using Kind = macros::MacroProblem::Kind;
    const QString name = QString::fromStdString(problem.name);
    switch (problem.kind) {
    case Kind::FileGone:
        return QCoreApplication::translate("MacroProblem", "The macro \"%1\" is listed in the library, but its file is gone (%2).").arg(name, whyText(problem));
    case Kind::Unreadable:
        return QCoreApplication::translate("MacroProblem", "The macro \"%1\" cannot be read and is left out (%2); its file is kept aside, as it is.")
            .arg(name, whyText(problem));
    case Kind::DuplicateId:
        // The id is given in a second arg call, so the name and path fill %1 and %2 and the number
        // fills %3.
        return QCoreApplication::translate("MacroProblem", "The macro \"%1\" (%2) has the id %3 of a macro already loaded; it is left out, and its file stays "
                  "as it is.")
            .arg(name, desktop::pathText(problem.file))
            .arg(problem.id);
    case Kind::EntryNamesNoFile:
        return QCoreApplication::translate("MacroProblem", "The macro library's index entry \"%1\" names no file; it is left out.").arg(name);
    case Kind::CannotLook:
        // CannotLook takes the path and the system error from the file problem itself, not through
        // whyText.
        return QCoreApplication::translate("MacroProblem", "%1: cannot look for macro files: %2")
            .arg(desktop::pathText(problem.problem.path), desktop::systemErrorText(problem.problem.error));
    case Kind::IndexUnreadable:
        return QCoreApplication::translate("MacroProblem", "The macro library's index cannot be read (%1). Macros recovered from their own files: %2; the "
                  "damaged index is kept aside, as it is.")
            .arg(whyText(problem))
            .arg(problem.recovered);
    }
    // A kind outside the switch gives an empty text.
    return {};
}

} // namespace tira::app
