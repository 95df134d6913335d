#pragma once

#include <cstdint>
#include <functional>

namespace config {

// Price of a flip or a shuffle: an item id and a count.
struct LuckyBoxPrice {
    int64_t bid = 0;
    int64_t num = 0;
};

// The next flip of a deal after `turned` cards: row turned + 1 of LuckyBoxCost, or the pair
// card_cost_bid, card_cost_num of LuckyBoxStatic when that row is missing.
LuckyBoxPrice luckyBoxFlipPrice(int64_t turned);
// The shuffle: card_reset_bid, card_reset_num.
LuckyBoxPrice luckyBoxShufflePrice();
// Flips of one deal (reset_card_index; 0 without it) and the most record lines (max_his_len).
int64_t luckyBoxDealFlips();
int64_t luckyBoxRecordLines();

// Touching a card: the price is checked first ("数量不足！" and the item's tips), then the end
// of the deal ("请等待下一轮翻牌！"), then the flip request goes out.
enum class LuckyBoxFlip { Short, DealDone, Flip };
LuckyBoxFlip luckyBoxFlipCheck(int64_t turned, const std::function<int64_t(int64_t)>& owned);
// The shuffle button: the item first, then at least one turned card ("翻开一张后才能进行洗牌！").
enum class LuckyBoxShuffle { Short, NothingTurned, Shuffle };
LuckyBoxShuffle luckyBoxShuffleCheck(int64_t turned, const std::function<int64_t(int64_t)>& owned);

}  // namespace config
