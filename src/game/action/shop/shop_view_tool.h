#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/widgets/layout.h"

namespace common {
class CustomButton;
}

namespace game::shop_view {

// A prize or goods named for the screens: an item by its table name in its quality colour, an
// asset code by its asset name in `assetPalette`.
struct GoodsName {
    std::string name;
    std::string colour;  // "#rrggbb", for markup
    std::optional<engine::Color4B> colour4;
    bool isAsset = false;
};
GoodsName goodsName(int64_t bid, int64_t assetPalette = 301);
bool isAssetCode(int64_t code);
// The player's holding of `code`: the role record's asset field, else the main bag's count.
int64_t holding(int64_t code);
// The item's tips with its list of sources opened on them.
void showTipsWithSources(int64_t bid);
// Where a currency bar's add button leads: ingots close the other windows and open recharge,
// any other asset the shortage view.
void getMoreOf(int64_t assetCode);
// `fn` on a touch that ends on the button.
void onEnded(common::CustomButton& btn, std::function<void()> fn);
void onEnded(engine::Widget& widget, std::function<void()> fn);
// Pages needed for `count` entries at `perPage` each: at least 1.
int pagesFor(int64_t count, int perPage);

}  // namespace game::shop_view
