// The macro index parser on arbitrary bytes: it must never read past the data, and
// the entries it yields must write back to an index that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "macros/MacroFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::vector<std::u16string> paths = tira::macros::parseMacroIndex({data, size}, &error);
    const tira::io::DataStream again = tira::macros::serializeMacroIndex(paths);
    std::string rereadError;
    if (tira::macros::parseMacroIndex(again.bytes(), &rereadError) != paths || !rereadError.empty()) std::abort();
    return 0;
}
