#pragma once
// What the macro library could not read, in the language shown: the sentence from the
// problem's pieces, the file's failure or the data's damage in it. Names and paths are
// shown as they are.

#include <QString>

#include "macros/MacroFolder.h"

namespace tira::app {

QString macroDamageText(const macros::MacroDamage& damage);
QString macroProblemText(const macros::MacroProblem& problem);

} // namespace tira::app
