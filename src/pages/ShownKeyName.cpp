#include "pages/ShownKeyName.h"

#include <QCoreApplication>

#include <string>

#include "keys/KeyNames.h"

namespace tira::pages {

QString shownKeyName(int code) {
    const std::string name(keys::getKeyName(code));
    if (name.empty()) return {};
    // A name with no translation (a letter, a symbol) comes back as it is.
    return QCoreApplication::translate("Keys", name.c_str());
}

} // namespace tira::pages
