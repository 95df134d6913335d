#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace common {

// Opens the tips windows of items and assets and keeps the one open now (`tips`), which
// features then reach (its source list, position, close). The windows belong to the backpack
// feature: they are opened through its links ("GoodsTips.openByBid", "GoodsTips.openByVo",
// "AssetsTips.open", "CookTips.openItem", "CookTips.openRecipe"), each giving the window.
// `opener` is the node the tips are opened from (the touched cell, the dialog holding it): the
// window lies above it (common::openAbove). The links take the id or record, the point's x and
// y (nil without a point) and the opener as a node object, the last ones only when given.
class TipsHelp : public base::Controller<TipsHelp> {
  public:
    // The item tips of an item id, at the touch point when given. An id that is not a positive
    // number opens nothing (logged).
    static void showGoodsTips(int64_t bid, std::optional<engine::Vec2> point = {},
                              const engine::Node* opener = nullptr);
    // The item tips of an item record (a GoodsVo or its record).
    static void showGoodsTipsByVo(const engine::Value& vo, std::optional<engine::Vec2> point = {},
                                  const engine::Node* opener = nullptr);
    // The tips of an asset code, with a count when given.
    static void showAssetsTips(int64_t code, std::optional<int64_t> count = {},
                               std::optional<engine::Vec2> point = {},
                               const engine::Node* opener = nullptr);
    // Cooking: the tips of a dish, and of a recipe (dish, recipe item, kind).
    static void showCookItemTips(int64_t outBid, std::optional<engine::Vec2> point = {},
                                 const engine::Node* opener = nullptr);
    static void showCookTips(int64_t outBid, int64_t learnBid, int64_t kind,
                             std::optional<engine::Vec2> point = {},
                             const engine::Node* opener = nullptr);
    // The opener a link passed at `index` (see above), null when none.
    static engine::NodePtr openerArg(const std::vector<engine::Value>& args, size_t index);

    // The tips window now open (as its opener gave it), nil when none.
    static engine::Value tips() { return getInstance().tips_; }
    // Forgets the window (its owner calls this when it closes).
    static void clearTips() { getInstance().tips_ = engine::Value(); }

    // The module's define function: registers the global "TipsHelp" for the boot's initInstance
    // walk (add it to the game module list as "common/tips_help").
    static engine::Value defineModule();

  private:
    friend class base::Controller<TipsHelp>;
    TipsHelp() = default;
    void config() override { tips_ = engine::Value(); }
    static void open(const char* link, std::vector<engine::Value> args,
                     std::optional<engine::Vec2> point, const engine::Node* opener);

    engine::Value tips_;
};

}  // namespace common
