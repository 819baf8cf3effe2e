#include "sim/FaultPlan.h"

namespace tira::sim {

void FaultPlan::queueReplyStatuses(std::vector<std::uint8_t> statuses) {
    queuedStatuses_.insert(queuedStatuses_.end(), statuses.begin(), statuses.end());
}

void FaultPlan::failSetFeature(int nth, HidErrorKind kind) {
    faults_.push_back({static_cast<int>(setCount_) + nth, kind, true, false});
}

void FaultPlan::failGetFeature(int nth, HidErrorKind kind) {
    faults_.push_back({static_cast<int>(getCount_) + nth, kind, false, false});
}

void FaultPlan::unplugBeforeReport(int nth) {
    faults_.push_back({static_cast<int>(reportCount_) + nth, HidErrorKind::DeviceGone, false, true});
}

void FaultPlan::clear() {
    faults_.clear();
    queuedStatuses_.clear();
    wrongSums_.clear();
    corruptWrites_.clear();
}

bool FaultPlan::countReport(bool isSet) {
    ++reportCount_;
    ++(isSet ? setCount_ : getCount_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->unplug && it->at == static_cast<int>(reportCount_)) {
            faults_.erase(it);
            return true;
        }
    }
    return false;
}

std::optional<HidErrorKind> FaultPlan::takeError(bool isSet) {
    const int count = static_cast<int>(isSet ? setCount_ : getCount_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (!it->unplug && it->isSet == isSet && it->at == count) {
            const HidErrorKind kind = it->kind;
            faults_.erase(it);
            return kind;
        }
    }
    return std::nullopt;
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
    --found->second;
    return true;
}

} // namespace tira::sim
