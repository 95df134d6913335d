/*
 * Translates asset codes to keys and names and back, converts amounts between assets, and reads
 * icon records. Conversion builds on the code-to-key lookup, because rates are stored under a name
 * made of both keys. All functions are static and read the configuration on each call, so there is
 * nothing to set up.
 */
#include "config/enums_tables.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "base/lazy_loader.h"
#include "engine/core/log.h"

namespace config {

using base::Config;
using engine::Value;

std::string EnumsTables::assetKey(int64_t code) {
    const Value key = Config::get("CodeToAssets")[code];
    return key.isText() ? key.textRef() : std::string();
}

std::string EnumsTables::assetName(int64_t code) {
    const Value name = Config::get("CodeToAssetsName")[code];
    return name.isText() ? name.textRef() : std::string();
}

std::optional<int64_t> EnumsTables::assetCode(const std::string& key) {
    if (key.empty()) return std::nullopt;
    const Value code = Config::get("AssetsEnToCode")[key];
    if (!code.isNumber()) return std::nullopt;
    return code.toInt();
}

// For keys a and b the rate is looked up as "a2b", so each direction needs its own entry. A rate
// of 10 and an amount of 3 give 30.
int64_t EnumsTables::getRate(int64_t fromCode, int64_t toCode, int64_t amount) {
    const std::string from = assetKey(fromCode);
    const std::string to = assetKey(toCode);
    const Value rate =
        (from.empty() || to.empty()) ? Value() : Config::get("ChangeRate")[from + "2" + to];
    if (!rate.isNumber()) {
        engine::logWarning("汇率没配置好");
        return 0;
    }
    const int64_t perUnit = rate.toInt();
    int64_t value = 0;
    if (__builtin_mul_overflow(perUnit, amount, &value)) {
        // The amount comes from the server: a product past 64 bits is held at the limit.
        engine::logError("getRate: %lld x %lld does not fit 64 bits",
                         static_cast<long long>(perUnit), static_cast<long long>(amount));
        // Equal signs mean the true product is positive. A zero factor cannot overflow, so both
        // signs are meaningful here.
        return (perUnit < 0) == (amount < 0) ? std::numeric_limits<int64_t>::max()
                                             : std::numeric_limits<int64_t>::min();
    }
    return value;
}

Value EnumsTables::icon(int64_t id) {
    return Config::get("Icon")[id];
}

std::vector<int64_t> EnumsTables::iconLabelNumbers(const Value& label) {
    std::vector<int64_t> out;
    if (label.isNumber()) {
        out.push_back(label.toInt());
        return out;
    }
    std::string_view rest = label.textRef();
    while (!rest.empty()) {
        const size_t bar = rest.find('|');
        // When no bar is left, find gives npos and substr takes the whole remainder as the last
        // part.
        const std::string_view part = rest.substr(0, bar);
        int64_t n = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
        // The number must fill the whole part: "12a" is dropped rather than read as 12, and "1||5"
        // gives 1 and 5.
        if (ec == std::errc() && end == part.data() + part.size() && !part.empty())
            out.push_back(n);
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    return out;
}

}  // namespace config
