/*
 * Turns a short decimal text into an int64_t by stripping a byte order mark and blanks, then
 * refusing anything but digits.
 */
#include "engine/platform/version_number.h"

#include <charconv>

namespace engine {
namespace {

constexpr size_t kMaxDigits = 18;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::optional<int64_t> parseVersionNumber(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    // Checked after the stripping, so blanks do not count towards the limit.
    if (text.empty() || text.size() > kMaxDigits) return std::nullopt;
    // from_chars alone would take a minus sign; this loop refuses "-5".
    for (const char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace engine
