#pragma once
// Why an update failed, as the updater's window says it in the shown language: a
// sentence for the step it stopped at, then what the mouse or the system answered.
// The English line of UpdateFailure::text() stays the log's and tiractl's.

#include <QString>

#include "updater/UpdateFailure.h"

namespace tira::updater_gui {

QString failureText(const updater::UpdateFailure& failure);

} // namespace tira::updater_gui
