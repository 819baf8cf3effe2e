#pragma once
// A key's name as the windows show it: in the chosen language where it is a word
// ("Left SHIFT", "PAGE UP"), as it is where it is a letter, digit, F-key or symbol.
// Profiles and macro files hold the keys' codes; tiractl prints the English names.

#include <QString>

namespace tira::pages {

// Empty for a code that has no name.
QString shownKeyName(int code);

} // namespace tira::pages
