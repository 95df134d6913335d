/*
 * Turns short texts with bars between their words into checked values, and works out progress
 * along a row of tiers. splitWords and parseNumber hold the limits on length, word count and
 * range, and the other parsers build on them. Bad input gives an empty list or no value; only
 * parseIdList keeps the good entries beside a bad one.
 */
#include "game/action/view/kit/kit_text.h"

#include <algorithm>
#include <charconv>

#include "common/resource_names.h"
#include "engine/core/log.h"

namespace game::kit {

namespace {

void refuse(const char* what, std::string_view why) {
    // A string_view need not end in a zero byte, so its length is passed along.
    engine::logError("%s: %.*s", what, static_cast<int>(why.size()), why.data());
}

}  // namespace

std::vector<std::string> splitWords(std::string_view text, const char* what) {
    std::vector<std::string> out;
    if (text.empty()) return out;
    if (text.size() > kMaxText) {
        refuse(what, "text too long");
        return out;
    }
    // Empty words are kept: "a||b" gives three words and "a|" gives two, so positions stay
    // meaningful to the callers.
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        out.emplace_back(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (out.size() > kMaxWords) {
            refuse(what, "too many words");
            return {};
        }
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return out;
}

std::optional<int64_t> parseNumber(std::string_view text, int64_t min, int64_t max) {
    // 20 characters hold the longest int64_t, a minus sign and 19 digits.
    if (text.empty() || text.size() > 20) return std::nullopt;
    int64_t v = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(begin, end, v);
    // from_chars reports overflow through ec and stops at the first foreign character, so "12x"
    // fails on at != end.
    if (ec != std::errc() || at != end || v < min || v > max) return std::nullopt;
    return v;
}

std::optional<JumpText> parseJump(std::string_view text) {
    std::vector<std::string> words = splitWords(text, "jump text");
    if (words.empty() || words.front().empty()) return std::nullopt;
    JumpText out;
    out.word = std::move(words.front());
    out.args.assign(std::make_move_iterator(words.begin() + 1),
                    std::make_move_iterator(words.end()));
    return out;
}

std::vector<Tier> parseTiers(std::string_view text) {
    const std::vector<std::string> pieces = splitWords(text, "tier text");
    std::vector<Tier> out;
    if (pieces.empty()) return out;
    if (pieces.size() > kMaxTiers) {
        refuse("tier text", "too many tiers");
        return out;
    }
    for (const std::string& piece : pieces) {
        const size_t comma = piece.find(',');
        const auto count = comma == std::string::npos
                               ? std::nullopt
                               : parseNumber(std::string_view(piece).substr(comma + 1), 0);
        // Equal counts pass, a falling or negative one refuses the whole text: "a,10|b,5" gives no
        // tiers at all.
        if (!count || (!out.empty() && *count < out.back().count)) {
            refuse("tier text", "a tier without a rising count");
            return {};
        }
        out.push_back({piece.substr(0, comma), *count});
    }
    return out;
}

TierProgress tierProgress(const std::vector<Tier>& tiers, int64_t count) {
    TierProgress out;
    if (tiers.empty()) return out;
    count = std::max<int64_t>(count, 0);
    const auto n = static_cast<int64_t>(tiers.size());
    const int64_t top = tiers.back().count;
    // A top tier of 0 is reached by any count.
    const int64_t p0 = top <= 0 ? 100 : std::clamp<int64_t>(count * 100 / top, 0, 100);
    const auto it =
        std::find_if(tiers.begin(), tiers.end(), [&](const Tier& t) { return t.count > count; });
    if (p0 >= 100 || it == tiers.end()) {
        out.percent = 100;
        return out;
    }
    const auto i = static_cast<int64_t>(it - tiers.begin());
    const int64_t prev = i == 0 ? 0 : tiers[static_cast<size_t>(i - 1)].count;
    // The tier found lies above count, and count is at least prev: the step is never 0.
    const int64_t step = std::max<int64_t>(it->count - prev, 1);
    const int64_t fracPct = (count - prev) * 100 / step;  // floor(frac × 100)
    const int64_t share = 100 / n;
    // Each tier owns an equal share of the bar, whatever its count. With tiers at 10, 30 and 60
    // and a count of 20, one tier is full (3333) and the second half done (33 * 50 = 1650), so
    // percent is 4983 / 100 = 49, next is 1 and missing is 10.
    out.percent = std::clamp<int64_t>((i * 100 * 100 / n + share * fracPct) / 100, 0, 100);
    out.next = static_cast<size_t>(i);
    out.missing = it->count - count;
    return out;
}

std::optional<Voucher> parseVoucher(std::string_view clientReward) {
    const std::vector<std::string> words = splitWords(clientReward, "voucher text");
    // The first word is not read and words after the third are ignored: "x|15|30" gives bid 15 and
    // worth 30.
    if (words.size() < 3) return std::nullopt;
    const auto bid = parseNumber(words[1], 1);
    const auto worth = parseNumber(words[2], 1);
    if (!bid || !worth) return std::nullopt;
    return Voucher{*bid, *worth};
}

std::vector<std::optional<int64_t>> parseIdList(std::string_view text) {
    std::vector<std::optional<int64_t>> out;
    for (const std::string& w : splitWords(text, "id list"))
        out.push_back(parseNumber(w, 0));
    return out;
}

std::string lineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a backslash followed by n becomes a line break; a backslash at the very end is
        // copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<std::string> plainName(std::string_view name, const char* what) {
    if (name.empty()) return std::nullopt;
    return common::checkOutsideResourceName(name, what);
}

}  // namespace game::kit
