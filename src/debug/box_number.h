#pragma once

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace debug {

// A typed or pasted text read wholly as a number, white space around it allowed (a pasted list
// breaks its lines anywhere). Words such as "nan" or "inf" are no number; a numeral too large
// for a double ("1e999") is one.
inline std::optional<double> boxNumber(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    size_t a = 0;
    size_t b = text.size();
    while (a < b && blank(text[a]))
        ++a;
    while (b > a && blank(text[b - 1]))
        --b;
    if (a == b) return std::nullopt;
    const std::string t(text.substr(a, b - a));
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || std::isnan(v)) return std::nullopt;
    if (std::isinf(v) && t.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    return v;
}

// The number as a whole number when it is one that fits; none for a fraction or a value out of
// range.
inline std::optional<int64_t> wholeValue(double v) {
    // 2^63: the first double past the range of int64_t.
    constexpr double kLimit = 9223372036854775808.0;
    if (!(v >= -kLimit && v < kLimit) || v != std::trunc(v)) return std::nullopt;
    return static_cast<int64_t>(v);
}

}  // namespace debug
