/*
 * Resolves a career code against a map by cutting digits off its end until a key is present.
 */
#include "config/career_map.h"

namespace config {

std::optional<int64_t> careerMapKey(const engine::Value& map, int64_t career) {
    if (!map.isTable()) return std::nullopt;
    if (map.has(career)) return career;
    if (career <= 0) return std::nullopt;
    // Stopping at 0 means key 0 does not serve as a shared fallback.
    for (int64_t prefix = career / 10; prefix > 0; prefix /= 10) {
        if (map.has(prefix)) return prefix;
    }
    return std::nullopt;
}

engine::Value careerMapEntry(const engine::Value& map, int64_t career) {
    const auto key = careerMapKey(map, career);
    return key ? map[*key] : engine::Value();
}

}  // namespace config
