#include "common/string_util.h"

namespace common {

namespace {

// Length of a valid UTF-8 sequence starting at `i`, or 0.
size_t sequenceLength(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    }
    return n;
}

const char* const kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// 0 < n < 10000 within a group; `inner` says whether a bigger group stands before it (then
// ten is "一十", as in "一万零一十"). Zeros before the first digit are the caller's.
std::string group(int64_t n, bool inner) {
    static const char* const kUnits[] = {"千", "百", "十", ""};
    const int64_t parts[] = {n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
    std::string out;
    bool zero = false;
    bool started = false;
    for (int k = 0; k < 4; ++k) {
        if (parts[k] == 0) {
            if (started) zero = true;
            continue;
        }
        if (zero) out += kDigits[0];
        zero = false;
        // "十五", not "一十五", when ten leads the whole number.
        if (!(k == 2 && parts[k] == 1 && !started && !inner)) out += kDigits[parts[k]];
        out += kUnits[k];
        started = true;
    }
    return out;
}

}  // namespace

std::vector<StringUtil::Char> StringUtil::splitStr(std::string_view text) {
    std::vector<Char> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t n = sequenceLength(text, i);
        if (n == 0) {
            out.push_back(Char{std::string(1, text[i]), kNarrow});
            ++i;
        } else {
            out.push_back(Char{std::string(text.substr(i, n)), kWide});
            i += n;
        }
    }
    return out;
}

std::string StringUtil::numToChinese(int64_t n) {
    if (n == 0) return kDigits[0];
    std::string sign;
    uint64_t u = static_cast<uint64_t>(n);
    if (n < 0) {
        sign = "负";
        u = 0 - u;
    }
    // Groups of four digits: units, 万, 亿, 万亿, 亿亿.
    static const char* const kGroups[] = {"", "万", "亿", "万亿", "亿亿"};
    int64_t groups[5] = {};
    int count = 0;
    while (u > 0 && count < 5) {
        groups[count++] = static_cast<int64_t>(u % 10000);
        u /= 10000;
    }
    std::string out;
    bool lead = false;
    bool gap = false;
    for (int g = count - 1; g >= 0; --g) {
        if (groups[g] == 0) {
            if (lead) gap = true;
            continue;
        }
        // A zero between groups: 10001 "一万零一".
        if (lead && (gap || groups[g] < 1000)) out += kDigits[0];
        out += group(groups[g], lead);
        out += kGroups[g];
        lead = true;
        gap = false;
    }
    return sign + out;
}

std::string StringUtil::fillMarks(std::string_view text, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(text.size());
    size_t next = 0;
    for (size_t i = 0; i < text.size();) {
        if (next < values.size() && text.compare(i, 2, "%s") == 0) {
            out += values[next++];
            i += 2;
        } else {
            out += text[i++];
        }
    }
    return out;
}

}  // namespace common
