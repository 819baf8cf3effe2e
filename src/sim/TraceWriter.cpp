/*
 * Writes one flushed JSON line per report to the given stream, and nothing while that stream is
 * null.
 */
#include "sim/TraceWriter.h"

#include "io/TextCodec.h"

namespace tira::sim {

void TraceWriter::record(std::uint64_t timeMs, const char* direction, std::span<const std::uint8_t> bytes,
                         const platform::HidError& error) {
    if (out_ == nullptr) return;
    *out_ << "{\"t\":" << timeMs << ",\"dir\":\"" << direction << "\",\"id\":" << (bytes.empty() ? 0 : int{bytes[0]});
    if (error.failed()) {
        *out_ << ",\"error\":" << platform::windowsErrorNumber(error.kind);
    } else {
        *out_ << ",\"hex\":\"" << io::toHex(bytes) << '"';
    }
    *out_ << "}\n";
    out_->flush();
}

} // namespace tira::sim
