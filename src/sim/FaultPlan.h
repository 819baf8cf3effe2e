#pragma once
// The faults a test or demo asks of the virtual TIRA, and the report counts they
// are placed by. Counts are of reports from the moment a fault is asked for,
// starting at 1. The mouse consults the plan as reports come in; its bootloader
// consults the block faults.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "platform/HidTransport.h"

namespace tira::sim {

class FaultPlan {
public:
    // Statuses answered before the real reply, one per poll.
    void queueReplyStatuses(std::vector<std::uint8_t> statuses);
    void failSetFeature(int nth, HidErrorKind kind);
    void failGetFeature(int nth, HidErrorKind kind);
    void unplugBeforeReport(int nth); // set or get
    // The bootloader's next `times` read-backs of a block report a wrong sum.
    void wrongReadBackSums(std::uint8_t blockNumber, int times) { wrongSums_[blockNumber] += times; }
    // The next write of a block stores one byte changed, yet is answered "done".
    void corruptNextWrite(std::uint8_t blockNumber) { corruptWrites_[blockNumber] += 1; }
    // Drops every fault not yet used.
    void clear();
    // The mouse left the bus: replies queued for it are gone.
    void dropQueuedStatuses() { queuedStatuses_.clear(); }

    // A report arrives: it is counted, and true says the plan unplugs the mouse
    // before it.
    bool countReport(bool isSet);
    // The error injected into the report just counted, if any (used up).
    std::optional<HidErrorKind> takeError(bool isSet);
    // The next queued status, if any (one per poll).
    std::optional<std::uint8_t> takeQueuedStatus();
    bool takeWrongReadBackSum(std::uint8_t blockNumber) { return take(wrongSums_, blockNumber); }
    bool takeCorruptWrite(std::uint8_t blockNumber) { return take(corruptWrites_, blockNumber); }

    std::size_t setCount() const { return setCount_; }
    std::size_t getCount() const { return getCount_; }

private:
    static bool take(std::map<std::uint8_t, int>& counts, std::uint8_t blockNumber);

    struct Fault {
        int at;
        HidErrorKind kind;
        bool isSet;
        bool unplug;
    };
    std::vector<Fault> faults_;
    std::deque<std::uint8_t> queuedStatuses_;
    std::map<std::uint8_t, int> wrongSums_;
    std::map<std::uint8_t, int> corruptWrites_;
    std::size_t reportCount_ = 0;
    std::size_t setCount_ = 0;
    std::size_t getCount_ = 0;
};

} // namespace tira::sim
