#pragma once

#include <cstdint>
#include <string>

namespace config {

// Opening levels (lev_limit) of the lucky wheel, the star wheel and the golden eggs; 0 without.
int64_t luckyWheelOpenLevel();
int64_t starWheelOpenLevel();
int64_t goldenEggOpenLevel();
// The star wheel's refusal below its level.
std::string starWheelLockedText();

// Lucky wheel: a press is paid with items when the bag holds at least the pair's count
// (item_cost_once for one draw, item_cost_ten for the multi-draw), otherwise with gold.
struct WheelPrice {
    int64_t item = 0;
    int64_t itemCount = 0;
    int64_t gold = 0;
};
WheelPrice luckyWheelPrice(bool multi);
inline bool luckyWheelPaysWithItems(const WheelPrice& p, int64_t owned) {
    return owned >= p.itemCount;
}

// Golden eggs: one egg costs gold_once (20 when absent); break-all costs it times the unbroken
// eggs. A single egg uses a hammer when one is owned.
int64_t eggGoldOnce();
int64_t eggBreakAllCost(int64_t unbroken);
// The luck label "%s/%s": the server's luck capped at lucky_max, and lucky_max; the bar fills in
// proportion, capped at full.
std::string eggLuckLabel(int64_t luck);
int64_t eggLuckPercent(int64_t luck);

}  // namespace config
