/*
 * Turns an amount into a short text by splitting it into sign and magnitude and dividing large
 * ones by ten thousand or a hundred million. The overloads for dynamic values first try to get a
 * whole number and fall back to the value's own text when there is none.
 */
#include "common/money_tool.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace common {

namespace {

constexpr uint64_t kWan = 10000;
constexpr uint64_t kYi = 100000000;

// |amount| without overflow at the smallest value.
uint64_t magnitude(int64_t amount) {
    // Unsigned wrap-around: -5 becomes 5, and the smallest value becomes 2 to the power 63, which
    // int64_t cannot hold.
    return amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
}

std::string oneDecimal(uint64_t v, uint64_t unit, const char* word) {
    const uint64_t whole = v / unit;
    // For 12990 and unit 10000 this is 2990 / 1000 = 2, giving 1.2; the lower digits are cut.
    const uint64_t tenth = v % unit / (unit / 10);
    std::string out = std::to_string(whole);
    if (tenth != 0) out.append(".").append(std::to_string(tenth));
    return out + word;
}

std::optional<int64_t> amountOf(const engine::Value& v) {
    if (v.isInt()) return v.toInt();
    if (v.isNumber()) {
        const double d = v.toNumber();
        // The bound lies just under the int64_t range, so the cast below is defined.
        if (!std::isfinite(d) || std::fabs(d) >= 9.2e18) return std::nullopt;
        return static_cast<int64_t>(d);
    }
    if (v.isText()) {
        const std::string& t = v.textRef();
        int64_t out = 0;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        // The whole text must be used up: 12a, +5 or an empty text give nothing.
        if (ec == std::errc() && end == t.data() + t.size() && !t.empty()) return out;
    }
    return std::nullopt;
}

}  // namespace

std::string MoneyTool::GetMoneyString(int64_t amount) {
    const uint64_t v = magnitude(amount);
    const std::string sign = amount < 0 ? "-" : "";
    if (v < 10 * kWan) return sign + std::to_string(v);
    if (v < kYi) return sign + std::to_string(v / kWan) + "万";
    return sign + std::to_string(v / kYi) + "亿";
}

std::string MoneyTool::getMoneyString2(int64_t amount) {
    const uint64_t v = magnitude(amount);
    const std::string sign = amount < 0 ? "-" : "";
    if (v < kWan) return sign + std::to_string(v);
    if (v < kYi) return sign + oneDecimal(v, kWan, "万");
    return sign + oneDecimal(v, kYi, "亿");
}

std::string MoneyTool::GetMoneyString(const engine::Value& amount) {
    const auto a = amountOf(amount);
    return a ? GetMoneyString(*a) : amount.toText();
}

std::string MoneyTool::getMoneyString2(const engine::Value& amount) {
    const auto a = amountOf(amount);
    return a ? getMoneyString2(*a) : amount.toText();
}

}  // namespace common
