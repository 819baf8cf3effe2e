#pragma once
// The faults a test, a demo or `tiractl sim fault` asks of the virtual TIRA, placed by
// report counts from the moment a fault is asked for, starting at 1. The mouse counts
// each report against the plan; its bootloader consults the block faults. The plan is
// part of the mouse's state (VirtualTiraState.h), so a fault asked for in one process
// hits the reports of whichever process comes next.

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
    // Which reports a fault counts.
    enum class Counted : std::uint8_t { Sets, Gets, All };
    // A fault on a report: the `remaining`-th report it counts from now on (1: the
    // next) fails with `error`, or finds the mouse unplugged just before it.
    struct ReportFault {
        Counted counted = Counted::All;
        int remaining = 1;
        platform::HidErrorKind error = platform::HidErrorKind::None;
        bool unplug = false;

        friend bool operator==(const ReportFault&, const ReportFault&) = default;
    };

    // Statuses answered before the real reply, one per poll.
    void queueReplyStatuses(std::vector<std::uint8_t> statuses);
    void failSetFeature(int nth, platform::HidErrorKind kind);
    void failGetFeature(int nth, platform::HidErrorKind kind);
    void unplugBeforeReport(int nth); // set or get
    // The bootloader's next `times` read-backs of a block report a wrong sum.
    void wrongReadBackSums(std::uint8_t blockNumber, int times) { wrongSums_[blockNumber] += times; }
    // The next write of a block stores one byte changed, yet is answered "done".
    void corruptNextWrite(std::uint8_t blockNumber, int times = 1) { corruptWrites_[blockNumber] += times; }
    // Drops every fault not yet used.
    void clear();
    // The mouse left the bus: replies queued for it are gone.
    void dropQueuedStatuses() { queuedStatuses_.clear(); }

    // What a report meets.
    struct Hit {
        bool unplug = false;               // the mouse is unplugged before it
        std::optional<platform::HidErrorKind> error; // it fails with this
    };
    // A report arrives: it is counted against every fault that counts it.
    Hit countReport(bool isSet);
    // The next queued status, if any (one per poll).
    std::optional<std::uint8_t> takeQueuedStatus();
    bool takeWrongReadBackSum(std::uint8_t blockNumber) { return take(wrongSums_, blockNumber); }
    bool takeCorruptWrite(std::uint8_t blockNumber) { return take(corruptWrites_, blockNumber); }

    // What is still to come, by kind: for a status display and the state file.
    bool empty() const;
    const std::vector<ReportFault>& reportFaults() const { return reportFaults_; }
    const std::deque<std::uint8_t>& queuedStatuses() const { return queuedStatuses_; }
    const std::map<std::uint8_t, int>& pendingWrongSums() const { return wrongSums_; }
    const std::map<std::uint8_t, int>& pendingCorruptWrites() const { return corruptWrites_; }
    void addReportFault(const ReportFault& fault) { reportFaults_.push_back(fault); }

    friend bool operator==(const FaultPlan&, const FaultPlan&) = default;

private:
    static bool take(std::map<std::uint8_t, int>& counts, std::uint8_t blockNumber);

    std::vector<ReportFault> reportFaults_;
    std::deque<std::uint8_t> queuedStatuses_;
    std::map<std::uint8_t, int> wrongSums_;
    std::map<std::uint8_t, int> corruptWrites_;
};

} // namespace tira::sim
