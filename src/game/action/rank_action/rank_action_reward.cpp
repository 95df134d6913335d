/*
 * Draws one reward tier as a row with its text and up to two item cells. updateTargetInfo fills
 * the row and decides who takes the touch: with one or two rewards the cells show their own tips,
 * with more the row itself opens a list through showAllRewards. Cells are created on demand and
 * kept in items_list for reuse, so a refill must reset or hide those of the former tier.
 */
#include "game/action/rank_action/rank_action_reward.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/common_tips_manager.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "engine/drawing/sprite.h"

namespace game {

using engine::Value;

namespace {

// The band's text on the left, the 160-wide strip of cells at the right edge of the row.
constexpr double kStripW = 160, kStripX = RankActionReward::kWidth - kStripW - 5;
// The text is centred in the space left of the strip.
constexpr double kAimX = kStripX / 2, kCellScale = 0.7, kCellStep = 60;
constexpr double kRankActionRewardMid = RankActionReward::kHeight / 2;
constexpr size_t kShownCells = 2;
constexpr double kTipsDelay = 10;

}  // namespace

// The row must be owned by a shared_ptr before build, which hands shared_from_this to its
// children.
std::shared_ptr<RankActionReward> RankActionReward::New() {
    auto row = std::make_shared<RankActionReward>();
    row->build();
    return row;
}

void RankActionReward::build() {
    if (built) return;
    built = true;
    setName("reward_row");
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0.5, 0.5});
    setSwallowTouches(false);
    const engine::NodePtr self = shared_from_this();
    row_bg = common::createSprite(common::PathTool::getBgRes("bg_16"), kWidth / 2,
                                  kRankActionRewardMid, self, engine::Vec2{0.5, 0.5});
    row_bg->setName("row_bg");
    aim_label = common::createLabel(20, config::ConfigColor::labelColor(302), {}, kAimX,
                                    kRankActionRewardMid, "", self, 2, {0.5, 0.5});
    aim_label->setName("aim_label");
    // Anchored at its right edge, so the dots end 5 inside the strip.
    more_label =
        common::createLabel(20, config::ConfigColor::labelColor(302), {}, kStripX + kStripW - 5,
                            kRankActionRewardMid, "...", self, 2, {1, 0.5});
    more_label->setName("more_label");
    more_label->setVisible(false);
    addTouchEventListener(
        common::bindAlive(this, [this](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED) showAllRewards();
        }));
}

void RankActionReward::updateTargetInfo(const Value& tier) {
    targetInfo = tier;
    // Odd indexes get the background and even ones go without, which stripes the list.
    row_bg->setVisible(tier["index"].toInt(0) % 2 == 1);
    aim_label->setString(tier["aim_str"].toText(""));
    const Value items = tier["item_list"];
    // A missing or non-table list counts as empty: no cell is shown and the row takes no touch.
    const size_t n = items.isTable() ? static_cast<size_t>(items.size()) : 0;
    shown_ = std::min(n, kShownCells);
    const bool many = n > kShownCells;
    more_label->setVisible(many);
    setTouchEnabled(many);
    const Value effects = tier["itemEffectList"];
    // Centre of the first cell, with the group centred in the strip. Two cells leave (160 - 120) /
    // 2 = 20 on each side, so they sit at kStripX + 50 and + 110; a single one sits at + 80.
    const double first =
        kStripX + (kStripW - kCellStep * static_cast<double>(shown_)) / 2 + kCellStep / 2;
    for (size_t i = 0; i < shown_; ++i) {
        if (i >= items_list.size()) {
            auto cell = common::AwardItem::New(shared_from_this());
            cell->setScale(kCellScale);
            cell->setAnchorPoint(0.5, 0.5);
            items_list.push_back(cell);
        }
        const auto& cell = items_list[i];
        // Table entries count from 1, the cells from 0.
        const Value item = items[static_cast<int64_t>(i + 1)];
        const int64_t bid = item["bid"].toInt(0);
        cell->setVisible(true);
        cell->setPosition(first + kCellStep * static_cast<double>(i), kRankActionRewardMid);
        cell->setData(bid, item["num"].toInt(0));
        // A reused cell may still carry the effect of its former item, so it is cleared before the
        // effect list is checked for the new one.
        cell->removeItemEffect();
        if (!many) cell->addDefaultTip();
        // With more rewards than cells the row takes the touch and lists them all.
        cell->getRoot()->setTouchEnabled(!many);
        if (effects.isTable())
            for (const Value& e : effects.elements())
                if (e["bid"].toInt() == bid && e["effect_1"].toInt(0) > 0)
                    cell->addItemEffect("", true);
    }
    // Cells beyond this tier's count are hidden, not dropped. Going from two rewards to one hides
    // the second cell, and a later tier can show it again.
    for (size_t i = shown_; i < items_list.size(); ++i)
        items_list[i]->setVisible(false);
}

void RankActionReward::showAllRewards() {
    const Value items = targetInfo["item_list"];
    // Repeats the limit used in updateTargetInfo, so a call for a tier whose rewards already fit
    // in the cells does nothing.
    if (!items.isTable() || items.size() <= static_cast<int64_t>(kShownCells)) return;
    // Beside the finger, where the player touched the row.
    const engine::Vec2 at = getTouchEndPosition();
    // The full table is passed on, including the two rewards already visible in the row; the
    // tier's text replaces {0} in the heading.
    common::CommonTipsManager::getInstance().showCrossAwardTips(
        items, Value(common::StringFormat("{0} 的奖励", {targetInfo["aim_str"]})), at,
        Value(kTipsDelay));
}

}  // namespace game
