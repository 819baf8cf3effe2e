#pragma once
// The virtual TIRA's trace: one JSON object per line for every report it sees,
//   {"t":MS,"dir":"set"|"get","id":REPORT_ID,"hex":"..."}
// or "error":WINDOWS_NUMBER in place of "hex" when the report failed. Each line is
// flushed as it is written, so another process can follow the file.

#include <cstdint>
#include <ostream>
#include <span>

#include "platform/HidTransport.h"

namespace tira::sim {

class TraceWriter {
public:
    // Null stops the trace.
    void setStream(std::ostream* out) { out_ = out; }
    void record(std::uint64_t timeMs, const char* direction, std::span<const std::uint8_t> bytes,
                const platform::HidError& error);

private:
    std::ostream* out_ = nullptr;
};

} // namespace tira::sim
