#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/goods_vo.h"
#include "engine/core/value.h"

namespace game {

// What screens show of an item by its base id: its name, its quality colour, its name in
// markup, the power on a record, and its tips. Static functions only.
class BackPackTool {
  public:
    BackPackTool() = delete;

    // "" without a base id; the item's name, else the asset's name, else "物品bid<id>".
    static std::string getItemName(std::optional<int64_t> bid);
    // The quality colour: a colour text with `asText` ("#ffffff" outside the palette), else a
    // Color4 record (white outside it). Asset codes count as quality 4, unknown ids as 1.
    static engine::Value getItemColor(std::optional<int64_t> bid, bool asText);
    static engine::Value getColor(int64_t quality = 1, bool asText = false);
    // The item's name in its quality colour; "" for an id without an item row.
    static std::string getGoodsName(int64_t bid, int64_t fontSize = 20);
    // The power (extension attribute 1) of a record; 0 without one.
    static int64_t getGoodsPower(const common::GoodsVo* vo);
    // Opens the item tips of a base id, with its ways to obtain when `showSource` is set.
    static void ShowTips(int64_t bid, bool showSource = false);

    // The quality an item shows: its row's, 4 for an asset code, 1 otherwise.
    static int64_t qualityOf(std::optional<int64_t> bid);
};

}  // namespace game
