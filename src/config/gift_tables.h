#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace config {

// A calendar moment as the gift sheet writes it: {{year, month, day}, {hour, minute, second}}.
struct GiftDateTime {
    int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    friend bool operator==(const GiftDateTime&, const GiftDateTime&) = default;
};

// One side of a pack's period: a design date, a time in seconds counted from the instance's
// creation, or neither (unbounded on that side).
struct GiftPeriodEdge {
    std::optional<GiftDateTime> date;
    std::optional<int64_t> time;
    bool bounded() const { return date.has_value() || time.has_value(); }
};

struct GiftPeriod {
    GiftPeriodEdge start;
    GiftPeriodEdge end;
};

// Readers of the gift-pack tables: ItemGift by pack item id, ItemNewGift by role level.
class GiftTables {
  public:
    static engine::Value pack(int64_t packId);  // nil for an item that is no pack

    // The contents as the level-gift page shows them, as {id, count, flag} tuples:
    // cli_item_list when it is not empty, else item_list and the career tuple of each
    // career_list entry; then one {asset code, amount, 0} per asset.
    static engine::Value shownContents(int64_t packId, int64_t career);
    // The item list the tips show: cli_item_list, or item_list when that is empty.
    static engine::Value tipsItems(int64_t packId);
    // How many rewards a choice pack lets the player pick; 1 for an id without a record.
    static int64_t choiceCount(int64_t packId);

    struct Cost {
        std::string asset;  // asset key ("gold", "coin")
        int64_t amount = 0;
    };
    static std::optional<Cost> openingCost(int64_t packId);  // nothing: free

    // The period of an instance created at `createTime` (seconds).
    static GiftPeriod period(int64_t packId, int64_t createTime);

    static engine::Value levelGift(int64_t roleLevel);
    static std::vector<int64_t> levelGiftLevels();  // ascending
    static std::optional<int64_t> levelOfPack(int64_t packId);
    static bool hasLimitedOffer(const engine::Value& levelGift);  // limit_bid above 0
};

}  // namespace config
