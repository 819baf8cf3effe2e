/*
 * Holds the virtual mouse's pending faults and uses them up as reports and block operations
 * arrive. Report faults are countdowns: countReport decrements each matching one and erases it
 * when it fires. Queued statuses are handed out from the front, one per poll. The two block maps
 * count how many more times each block number is affected.
 */
#include "sim/FaultPlan.h"

#include <algorithm>

namespace tira::sim {

void FaultPlan::queueReplyStatuses(std::vector<std::uint8_t> statuses) {
    // Appends, so statuses from separate calls are answered in the order they were queued.
    queuedStatuses_.insert(queuedStatuses_.end(), statuses.begin(), statuses.end());
}

void FaultPlan::failSetFeature(int nth, platform::HidErrorKind kind) {
    reportFaults_.push_back({Counted::Sets, nth, kind, false});
}

void FaultPlan::failGetFeature(int nth, platform::HidErrorKind kind) {
    reportFaults_.push_back({Counted::Gets, nth, kind, false});
}

void FaultPlan::unplugBeforeReport(int nth) {
    reportFaults_.push_back({Counted::All, nth, platform::HidErrorKind::DeviceGone, true});
}

void FaultPlan::clear() {
    reportFaults_.clear();
    queuedStatuses_.clear();
    wrongSums_.clear();
    corruptWrites_.clear();
}

bool FaultPlan::empty() const {
    // An entry whose count is 0 or less holds nothing back. wrongReadBackSums or corruptNextWrite
    // called with a non-positive count can leave such an entry.
    auto none = [](const std::map<std::uint8_t, int>& counts) {
        return std::all_of(counts.begin(), counts.end(), [](const auto& entry) { return entry.second <= 0; });
    };
    return reportFaults_.empty() && queuedStatuses_.empty() && none(wrongSums_) && none(corruptWrites_);
}

FaultPlan::Hit FaultPlan::countReport(bool isSet) {
    Hit hit;
    const Counted own = isSet ? Counted::Sets : Counted::Gets;
    for (auto it = reportFaults_.begin(); it != reportFaults_.end();) {
        if (it->counted != Counted::All && it->counted != own) {
            ++it;
            continue;
        }
        // Reaching zero fires the fault. With failSetFeature(2, k), the first set leaves remaining
        // at 1 and the second set fires, while gets pass it by. A fault placed with nth 0 or less
        // fires on the next report it counts.
        if (--it->remaining > 0) {
            ++it;
            continue;
        }
        // Its report: used up here. Of two errors on one report the first placed counts.
        if (it->unplug) {
            // An unplug does not fill the error, so one report can meet both an unplug and another
            // fault's error.
            hit.unplug = true;
        } else if (!hit.error) {
            hit.error = it->error;
        }
        it = reportFaults_.erase(it);
    }
    return hit;
}

std::optional<std::uint8_t> FaultPlan::takeQueuedStatus() {
    if (queuedStatuses_.empty()) return std::nullopt;
    const std::uint8_t status = queuedStatuses_.front();
    queuedStatuses_.pop_front();
    return status;
}

bool FaultPlan::take(std::map<std::uint8_t, int>& counts, std::uint8_t blockNumber) {
    const auto found = counts.find(blockNumber);
    if (found == counts.end() || found->second <= 0) return false;
    if (--found->second == 0) counts.erase(found);
    return true;
}

} // namespace tira::sim
