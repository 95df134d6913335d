/*
 * Builds and refreshes one goal row: a title, reward cells, a count text and a claim button under
 * a single root node. New creates the row and binds its touch; updateHolidayVo then stores a goal
 * and drives the title, the cells, the count and finally the button from it. A claim goes out
 * through ctrl and is guarded by is_geting until the next status update or a short delay. Cells
 * are made on demand and hidden, not destroyed, when a later goal has fewer rewards.
 */
#include "game/action/view/action_reward_item.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/action_view_helpers.h"
#include "game/action/view/kit/page_kit.h"
#include "game/goods_flight.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

constexpr double kRewardItemTitleX = 110;
constexpr double kRewardItemRewardX = 170, kRewardItemRewardW = 550;
constexpr double kRewardItemCellStep = 84;
// Right edge of the count text: the label is anchored at {1, 0.5}, so longer counts grow to the
// left, away from the button.
constexpr double kCountRight = 745;
constexpr double kBtnX = 798, kBtnW = 104, kBtnH = 47, kBtnFont = 24;
constexpr double kRichX = 26, kRichWidth = 232;
constexpr double kClaimGuard = 0.2;
// The sprint events show how many players reached the goal.
constexpr int64_t kSprintFirst = 95060;  // ActionConstants.Bids.hd_95060_ride_sprint
constexpr int64_t kSprintLast = 95066;   // ActionConstants.Bids.hd_95066_trophy_arena_sprint

using action_view::palette;

}  // namespace

// A null ctrl falls back to the shared ActionCtrl and a missing height to HEIGHT. addHeight is
// half the extra height and never negative: a height of 107 gives 10, one of 87 or less gives 0.
// It is computed from itemHeight, so itemHeight must stay declared before it in the class.
ActionRewardItem::ActionRewardItem(ActionCtrl* ctrl, const engine::NodePtr& parent_wnd,
                                   std::optional<int64_t> holiday_bid, std::optional<double> height)
    : ctrl(ctrl ? ctrl : &ActionCtrl::getInstance()),
      holiday_bid(holiday_bid),
      itemHeight(height.value_or(HEIGHT)),
      addHeight(std::max((itemHeight - HEIGHT) / 2, 0.0)) {
    root = common::createLayout(parent_wnd, 0, 0, engine::Size{WIDTH, itemHeight}, 0.5, 0);
    root->setName("reward_item");
    const double mid = itemHeight / 2;
    common::createImage(root, common::PathTool::getActionRes("reward_item_bg"), WIDTH / 2, mid);
    common::createImage(root, common::PathTool::getCommonRes("shade_bottom"), WIDTH / 2, 0,
                        {0.5, 0});
    common::createImage(root, common::PathTool::getActionRes("reward_item_deco"), kRewardItemTitleX,
                        mid);
    title =
        common::createLabel(20, palette(302), {}, kRewardItemTitleX, mid, "", root, 2, {0.5, 0.5});
    title->setName("title");
    reward_area = common::createLayout(root, kRewardItemRewardX, 0,
                                       engine::Size{kRewardItemRewardW, itemHeight});
    reward_area->setName("reward_area");
    count_label =
        common::createLabel(18, palette(310), {}, kCountRight, mid, "", root, 2, {1, 0.5});
    count_label->setName("count_label");
    btn = common::createButton(root, "领取", kBtnX, mid, engine::Size{kBtnW, kBtnH},
                               common::PathTool::getBtnRes("btn1"), kBtnFont, palette(304));
    btn->getRoot()->setName("btn");
}

std::shared_ptr<ActionRewardItem> ActionRewardItem::New(ActionCtrl* ctrl,
                                                        const engine::NodePtr& parent_wnd,
                                                        std::optional<int64_t> holiday_bid,
                                                        std::optional<double> height) {
    auto self = std::make_shared<ActionRewardItem>(ctrl, parent_wnd, holiday_bid, height);
    // Binding waits until make_shared has returned, because an object has no shared owner yet
    // while its constructor runs. A row built directly through the constructor has a button that
    // does nothing.
    self->bindTouch();
    return self;
}

void ActionRewardItem::bindTouch() {
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType type) {
            if (type == common::CustomButton::TouchType::ENDED) onClaim();
        }));
}

ActionRewardItem::~ActionRewardItem() {
    DeleteMe();
}

// The order matters: item_effects must be stored before updateGoodsItem, which marks the cells
// from it, and btn_label must be chosen before updateBtnState, which builds the button text from
// it.
void ActionRewardItem::updateHolidayVo(const HolidayAim& goal, const Effects& effects) {
    holiday_vo = goal;
    item_effects = effects;
    // Both ends of the range count as sprint events. A row without a bid is never one and uses the
    // plain title.
    const bool sprint = holiday_bid && *holiday_bid >= kSprintFirst && *holiday_bid <= kSprintLast;
    if (sprint) {
        title->setString("");
        setRichContent(goal);
    } else {
        title->setString(goal.aim_str);
        if (rich_title) rich_title->setVisible(false);
    }
    updateGoodsItem(goal.item_list);

    // The mere presence of argument 17 turns the row from claiming into exchanging; its value is
    // not read here.
    const bool exchange = goal.arg(17).has_value();
    btn_label = exchange ? "兑换" : "领取";
    const std::string prefix = exchange ? "限兑" : "限领";
    const auto limit = goal.arg(2), used = goal.arg(3);
    const auto target = goal.arg(4), progress = goal.arg(5);
    // The limit pair wins over the progress pair when a goal carries both, and each pair counts
    // only when complete. With a limit of 5 and 2 used the text ends in 3/5次 in colour 310; with 5
    // used it ends in 0/5次 in colour 311.
    if (limit && used) {
        const int64_t left = *limit - *used;
        count_label->setString(prefix + std::to_string(left) + "/" + std::to_string(*limit) + "次");
        count_label->setTextColor(palette(left > 0 ? 310 : 311));
    } else if (target && progress) {
        count_label->setString("进度：" + std::to_string(*progress) + "/" +
                               std::to_string(*target) + "次");
        count_label->setTextColor(palette(310));
    } else {
        count_label->setString("");
    }
    updateBtnState(goal.status);
}

void ActionRewardItem::setRichContent(const HolidayAim& goal) {
    // Made at the first sprint goal only, then kept and toggled, so ordinary rows never pay for a
    // rich label.
    if (!rich_title) {
        rich_title =
            common::createRichLabel(20, 5, {0, 0.5}, {kRichX, itemHeight / 2}, 0, 0, kRichWidth);
        rich_title->setName("rich_title");
        root->addChild(rich_title);
    }
    rich_title->setVisible(true);
    // Missing arguments count as 0. With 30 reached of 50 needed the bracket reads (30/50) in red;
    // from 50 on it turns green.
    const int64_t reached = goal.arg(52).value_or(0);
    const int64_t needed = goal.arg(54).value_or(0);
    const std::string colour = reached < needed ? "#ff0000" : "#00ff00";
    // The goal's text is the server's own: its markup stays.
    rich_title->setString(goal.aim_str + "达到" + std::to_string(needed) +
                          "人<div fontcolor=" + colour + ">(" + std::to_string(reached) + "/" +
                          std::to_string(needed) + ")</div>，可领取");
}

void ActionRewardItem::updateGoodsItem(const std::vector<HolidayAim::Item>& all) {
    const std::vector<HolidayAim::Item> items = kit::shownItems(all, "goal rewards");
    const double n = static_cast<double>(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // A cell is created only when this position has never been used; otherwise the old one
        // gets new data.
        if (i >= items_list.size()) {
            auto cell = common::AwardItem::New(reward_area);
            cell->addDefaultTip();
            cell->setAnchorPoint(0, 0);
            items_list.push_back(cell);
        }
        const auto& cell = items_list[i];
        cell->setVisible(true);
        // Centres the cells as one block. Three cells take 252 of the 550 wide area, so they start
        // at x = 149, 233 and 317.
        cell->setPosition((kRewardItemRewardW - n * kRewardItemCellStep) / 2 +
                              kRewardItemCellStep * static_cast<double>(i),
                          6 + addHeight);
        cell->setData(items[i].bid, items[i].num);
        kit::applyMarks(*cell, items[i].bid, item_effects);
    }
    for (size_t i = items.size(); i < items_list.size(); ++i)
        items_list[i]->setVisible(false);
    // flyToBackPack relies on this count to skip the hidden cells left at the end of items_list.
    shown_cells_ = items.size();
}

void ActionRewardItem::updateBtnState(std::optional<int64_t> status) {
    // Any status update also ends the claim guard, even one without a status, which leaves the
    // button's text and state as they are.
    is_geting = false;
    if (!status) return;
    if (*status == ActionGoalStatus::CLAIMABLE) {
        btn->setBtnLabel("可" + btn_label);
        btn->setGrayAndUnClick(false);
    } else if (*status == ActionGoalStatus::CLAIMED) {
        btn->setBtnLabel("已" + btn_label);
        btn->setGrayAndUnClick(true);
    } else {
        // Every status other than claimable and claimed lands here, greyed and not clickable.
        btn->setBtnLabel("未达成");
        btn->setGrayAndUnClick(true);
    }
}

void ActionRewardItem::onClaim() {
    // Without a bid and a goal there is nothing to name in the request, and a goal that is not
    // claimable sends none.
    if (!holiday_bid || !holiday_vo) return;
    if (holiday_vo->status != ActionGoalStatus::CLAIMABLE) return;
    if (is_geting) {
        common::message(std::string("正在领取中。。。"));
        return;
    }
    is_geting = true;
    ctrl->sender16604(*holiday_bid, holiday_vo->aim);
    // Reopens the button if no status update follows the request. The callback is bound to the
    // row's life because the row may be gone by then.
    common::delayRun(root, kClaimGuard, common::bindAlive(this, [this] { is_geting = false; }));
}

void ActionRewardItem::flyToBackPack() {
    for (size_t i = 0; i < shown_cells_ && i < items_list.size(); ++i) {
        const auto& cell = items_list[i];
        // Cells without an item or an icon have no place to fly from.
        if (cell->bid <= 0 || !cell->icon) continue;
        const engine::Vec2 at = cell->icon->convertToWorldSpaceAR({0, 0});
        fireShowGoods(cell->bid, at);
    }
}

std::optional<int64_t> ActionRewardItem::getAim() const {
    if (!holiday_vo) return std::nullopt;
    return holiday_vo->aim;
}

void ActionRewardItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}

void ActionRewardItem::setPosition(const engine::Vec2& point) {
    if (root) root->setPosition(point);
}

// Runs from the destructor too, so it must bear a second call: the list is emptied and both
// pointers are reset. The root is detached only while it is still live, as its parent may have
// gone first.
void ActionRewardItem::DeleteMe() {
    for (const auto& cell : items_list)
        cell->DeleteMe();
    items_list.clear();
    if (btn) btn->DeleteMe();
    btn.reset();
    if (engine::isLive(root)) root->removeFromParent();
    root.reset();
}

}  // namespace game
