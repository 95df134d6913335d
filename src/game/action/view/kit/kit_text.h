#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Readers of the texts the server puts into event records (`client_reward`, `aim_str`). They
// depend on nothing of the game, so the fuzz target links them alone. Every reader is bounded:
// a text longer than kMaxText or with more than kMaxWords pieces is refused; a malformed text
// gives an empty result and one log line naming the reader.
namespace game::kit {

inline constexpr size_t kMaxText = 4096;
inline constexpr size_t kMaxWords = 64;
inline constexpr size_t kMaxTiers = 32;
// Numbers read from texts stay inside this range, so sums and products of a few of them fit in
// 64 bits.
inline constexpr int64_t kMaxNumber = 1'000'000'000'000;

// The "|"-separated words of a text, empty pieces kept; none for an empty or refused text.
std::vector<std::string> splitWords(std::string_view text, const char* what = "event text");

// A whole decimal number (optional leading '-') inside [min, max]; none otherwise. Quiet: a
// caller that treats a bad number as a fault logs it itself.
std::optional<int64_t> parseNumber(std::string_view text, int64_t min = -kMaxNumber,
                                   int64_t max = kMaxNumber);

// A jump text: the first word names the target, the others are its arguments.
struct JumpText {
    std::string word;
    std::vector<std::string> args;
};
std::optional<JumpText> parseJump(std::string_view text);

// A discount tier of a group-buy offer ("label,count").
struct Tier {
    std::string label;
    int64_t count = 0;
};
// "label,count|label,count|…": at least one tier, counts of 0 or more in rising order (equal
// neighbours kept, they are guarded where the bar divides). Empty on any fault.
std::vector<Tier> parseTiers(std::string_view text);

// Where the group's count stands on the tier bar.
struct TierProgress {
    int64_t percent = 0;         // 0..100
    std::optional<size_t> next;  // index of the first tier not reached, none when all are
    int64_t missing = 0;         // units still needed for that tier
};
// `count` is the units bought by all buyers; an empty tier list gives 0 percent and no next.
TierProgress tierProgress(const std::vector<Tier>& tiers, int64_t count);

// A voucher named by the second and third words of a `client_reward` ("…|bid|worth"): both
// positive numbers, else none.
struct Voucher {
    int64_t bid = 0;
    int64_t worth = 0;
};
std::optional<Voucher> parseVoucher(std::string_view clientReward);

// The "|"-separated ids of a text; a piece that is no number keeps its place as none.
std::vector<std::optional<int64_t>> parseIdList(std::string_view text);

// A server rule text with each two-character "\n" turned into a line break.
std::string lineBreaks(std::string_view text);

// The name when it may become a resource name (plain: no separator, no "..", no control
// byte), else none (logged once per call with `what`).
std::optional<std::string> plainName(std::string_view name, const char* what);

}  // namespace game::kit
