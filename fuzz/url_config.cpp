// The url-config document and the version texts of the update server.
#include <cstddef>
#include <cstdint>
#include <string>

#include "file_update/url_config.h"
#include "quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::quietLog(), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    file_update::parsePatchNumber(text);
    std::string why;
    const auto config = file_update::UrlConfig::parse(text, why);
    if (!config) return 0;
    for (const auto& [edition, record] : config->records()) {
        config->choose(false, edition);
        config->localAddressIn(record);
        file_update::UrlConfig::requestUrl(record.update);
        file_update::UrlConfig::requestUrl(record.voice);
    }
    config->choose(true, "");
    if (config->updateVersionMax()) file_update::parsePatchNumber(*config->updateVersionMax());
    for (const auto& [name, entry] : config->verPathEntries())
        config->verPath(name);
    return 0;
}
