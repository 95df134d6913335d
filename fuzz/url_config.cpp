// The url-config document and the version texts of the update server.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/platform/version_number.h"
#include "file_update/url_config.h"
#include "quiet_log.h"

namespace {

// Version numbers stay below 10^18, so sums and differences of two never overflow.
void checkVersion(std::string_view text) {
    const auto n = engine::parseVersionNumber(text);
    // Text that does not parse passes; a parsed number outside 0 to 10^18 - 1 aborts, which the
    // fuzzer reports as a crash.
    if (n && (*n < 0 || *n >= 1000000000000000000)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::quietLog(), true);
    (void)quiet;
    // The input has no terminating zero, so its length is passed; zero bytes inside it are kept.
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Checked before the document parse, so input that is no url-config document still exercises
    // the version parser.
    checkVersion(text);
    std::string why;
    const auto config = file_update::UrlConfig::parse(text, why);
    if (!config) return 0;
    for (const auto& [edition, record] : config->records()) {
        // Results are dropped: these calls only have to get through whatever the parser accepted.
        config->choose(false, edition);
        config->localAddressIn(record);
        file_update::UrlConfig::requestUrl(record.update);
        file_update::UrlConfig::requestUrl(record.voice);
    }
    config->choose(true, "");
    if (config->updateVersionMax()) checkVersion(*config->updateVersionMax());
    for (const auto& [name, entry] : config->verPathEntries())
        config->verPath(name);
    return 0;
}
