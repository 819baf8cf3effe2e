// The report-descriptor walk on arbitrary bytes: it must stay within the data, and
// cutting the data short may only drop collections from the end of the list.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/linux/ReportDescriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<tira::platform::HidCollectionUsage> all = tira::platform::topLevelCollections({data, size});
    // Each collection listed took a Collection item of at least two bytes.
    if (all.size() * 2 > size) std::abort();
    const std::vector<tira::platform::HidCollectionUsage> some = tira::platform::topLevelCollections({data, size / 2});
    if (some.size() > all.size() || !std::equal(some.begin(), some.end(), all.begin())) std::abort();
    return 0;
}
