// Table-literal text of the device store. What parses must write back to a text that parses
// again, and from there on to the same text (the first write may normalise, as -0.0 to 0).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/save_local_data.h"
#include "quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::quietLog(), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto table = common::SaveLocalData::parseTableText(text);
    if (!table) return 0;
    const std::string written = common::SaveLocalData::writeTableText(*table);
    const auto again = common::SaveLocalData::parseTableText(written);
    if (!again) std::abort();
    const std::string rewritten = common::SaveLocalData::writeTableText(*again);
    const auto third = common::SaveLocalData::parseTableText(rewritten);
    if (!third || common::SaveLocalData::writeTableText(*third) != rewritten) std::abort();
    return 0;
}
