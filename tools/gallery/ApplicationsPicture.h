#pragma once
// The applications dialog as the program shows it, for the README.

#include <QString>

namespace tira::skinkit {
class SkinResources;
} // namespace tira::skinkit

namespace tira::gallery {

// Paints the dialog of profile 3 with a sample of rules, installed applications (their
// icons painted here) and windows recently in front, just after one of them was moved
// there from another profile, into `file`. False when it cannot be written.
bool paintApplicationsDialog(skinkit::SkinResources& skin, const QString& file);

} // namespace tira::gallery
