#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"
#include "game/build/build_cost_item.h"
#include "game/build/build_prop_item.h"

namespace common {
class CommonAlert;
}

namespace game {

// What the life-skill screens share: product rows by level, the make checks, the cost row, the
// make effect and the item that flies to the bag. No state.
struct BuildHelp {
    static BuildCostItemPtr createCostItem(const std::string& caption, const std::string& iconPath);
    static BuildPropItemPtr createPropItem(int64_t itemBid, int64_t index,
                                           BuildPropItem::OnSelect onSelect);

    // Forging or tailoring: the leading rows open at the level, in table order.
    static std::vector<engine::Value> getForgeProps(int64_t skill, int64_t level);
    // The cooking row of a level, walked from the last; nil when none covers it.
    static engine::Value getCookItem(int64_t level);
    // The talisman tier of a level as (index from 1, row); a level above the last tier reads as
    // its lev_max, one below the first as that lev_min only with clampLow.
    static std::optional<std::pair<int64_t, engine::Value>> getMojoItem(int64_t level,
                                                                        bool clampLow = false);
    // The lowest level that may make anything of the skill.
    static int64_t lowestLevel(int64_t skill);

    // Enough vitality; otherwise the alert that leads to the daily window.
    static bool judegeHuoli(std::optional<int64_t> cost);
    static std::shared_ptr<common::CommonAlert> showHuoliAlert();
    // The level suffices; otherwise the toast that says which level is needed.
    static bool buildJudge(std::optional<int64_t> level, int64_t skill);
    static bool buildJudgeData(std::optional<int64_t> level, int64_t skill);
    static std::string buildJudgeText(int64_t skill);

    // The carousel order: next-to-last, last, then the first up to the third-from-last.
    static std::vector<engine::Value> mixTopData(const std::vector<engine::Value>& list);

    // The level-changed flash.
    static void showShine(const engine::NodePtr& node);
    // The make effect over frameNode; the item (bid > 0) shows after `delay` and flies on its own
    // timing, also when a touch ends the effect early.
    static void showEffect(const std::string& effectName, const engine::NodePtr& parent,
                           const engine::NodePtr& frameNode, int64_t itemBid, double delay,
                           std::function<void()> onDone);
    // The dark panel laid 1 in over a frame, as a child of parent.
    static engine::NodePtr createDarkPanel(const engine::NodePtr& parent,
                                           const engine::NodePtr& frameNode);
    // The product icon that appears 63 above the panel's centre and flies to the bag.
    static void flyProduct(const engine::NodePtr& parent, const engine::NodePtr& panel,
                           int64_t itemBid, double delay);
    static void moveItemToBag(int64_t itemBid, const engine::Vec2& worldPoint);

    static constexpr double kHuoliButtonExtra = 30;
    static constexpr double kFlyOffsetY = 63;
    static constexpr const char* kHuoliShortText =
        "当前活力不足，不能继续制作。可通过完成日常任务获得活力。";
};

}  // namespace game
