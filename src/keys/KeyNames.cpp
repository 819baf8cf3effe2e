/*
 * Wraps what GetKeyName returns for a key code in a std::u16string.
 */
#include "keys/KeyNames.h"

namespace tira {

std::u16string KeyNameText(int code) { return std::u16string(GetKeyName(code)); }

} // namespace tira
