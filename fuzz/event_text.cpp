// The event pages' readers of server texts (jump words, tiers, vouchers, id lists): any input
// gives a bounded result, and tier progress stays inside the bar.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/action/view/kit/kit_text.h"
#include "quiet_log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (fuzz::quietLog(), true);
    (void)quiet;
    namespace kit = game::kit;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (kit::splitWords(text).size() > kit::kMaxWords) std::abort();
    if (const auto jump = kit::parseJump(text); jump && jump->word.empty()) std::abort();
    const auto tiers = kit::parseTiers(text);
    if (tiers.size() > kit::kMaxTiers) std::abort();
    for (const int64_t count : {int64_t{0}, int64_t{1}, int64_t{49}, kit::kMaxNumber}) {
        const auto p = kit::tierProgress(tiers, count);
        if (p.percent < 0 || p.percent > 100) std::abort();
        if (p.next && (*p.next >= tiers.size() || p.missing <= 0)) std::abort();
    }
    if (const auto v = kit::parseVoucher(text); v && (v->bid <= 0 || v->worth <= 0)) std::abort();
    (void)kit::parseIdList(text);
    if (kit::lineBreaks(text).size() > text.size()) std::abort();
    (void)kit::plainName(text, "fuzz");
    return 0;
}
