/*
 * Shows a holiday's item trades as cells and sends the chosen trade to the server. setDataVo fills
 * a cell from a goal whose first item is the price and whose second is the gain, and it sets the
 * limit and the button state. A tap on the button leads to onExchange, which checks the stored
 * goal and the bag before sending the holiday, the goal and the count. The page class adds its
 * constructor and panel type registration to ActionCellPage, which it instantiates with this cell.
 */
#include "game/action/view/action_exchange_view.h"

#include <algorithm>
#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/common_num_bar.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/action_view_helpers.h"
#include "game/action/view/action_panel_type_view.h"
#include "game/action/view/kit/page_kit.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/back_pack_data.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

using action_view::palette;

}  // namespace

ActionExchangeItem::ActionExchangeItem(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                       int64_t holiday_bid)
    : ctrl(ctrl), holiday_bid(holiday_bid) {
    // The anchor of 0, 1 makes the cell's position its top left corner.
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0, 1);
    root->setName("action_exchange_item");
    common::createImage(root, common::PathTool::getActionRes("buy_item_bg"), WIDTH / 2, HEIGHT / 2);
    cost_item = common::GoodsItem::New(root);
    cost_item->setDefaultTip();
    cost_item->getRootWnd()->setName("cost_item");
    cost_item->setAnchorPoint(0.5, 0.5);  // centred over its name
    cost_item->setPosition(80, 115);
    gain_item = common::GoodsItem::New(root);
    gain_item->setDefaultTip();
    gain_item->getRootWnd()->setName("gain_item");
    gain_item->setAnchorPoint(0.5, 0.5);  // centred over its name
    gain_item->setPosition(WIDTH - 80, 115);
    cost_name = common::createLabel(18, palette(302), {}, 80, 65, "", root, 2, {0.5, 0.5});
    cost_name->setName("cost_name");
    gain_name = common::createLabel(18, palette(302), {}, WIDTH - 80, 65, "", root, 2, {0.5, 0.5});
    gain_name->setName("gain_name");
    common::createImage(root, common::PathTool::getActionRes("exchange_arrow"), WIDTH / 2, 120);
    limit_label = common::createLabel(18, palette(310), {}, WIDTH / 2, 90, "", root, 2, {0.5, 0.5});
    limit_label->setName("limit_label");
    num_bar = common::CommonNumBar::New(root, engine::Size{150, 36});
    num_bar->setPosition(90, 25);
    // The chooser does not go below one exchange. Its upper end depends on the goal and is set in
    // setDataVo.
    num_bar->setMinSuffix(1);
    // The count moves by its buttons only: no keypad opens on the number.
    num_bar->unRegisterEvents();
    btn = common::createButton(root, "兑换", 320, 30, engine::Size{116, 46},
                               common::PathTool::getBtnRes("btn1"), 22, palette(304));
    btn->getRoot()->setName("exchange_btn");
}

std::shared_ptr<ActionExchangeItem> ActionExchangeItem::New(ActionCtrl* ctrl,
                                                            const engine::NodePtr& parent,
                                                            int64_t holiday_bid) {
    // Binding waits for make_shared because the touch handler is tied to the shared object, which
    // does not exist as such during construction.
    auto self = std::make_shared<ActionExchangeItem>(ctrl, parent, holiday_bid);
    self->bindTouch();
    return self;
}

void ActionExchangeItem::bindTouch() {
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType type) {
            if (type == common::CustomButton::TouchType::ENDED) onExchange();
        }));
}

ActionExchangeItem::~ActionExchangeItem() {
    // The child controls are released while their root still exists, and the root is removed last
    // if it is still live.
    if (btn) btn->DeleteMe();
    if (cost_item) cost_item->DeleteMe();
    if (gain_item) gain_item->DeleteMe();
    if (engine::isLive(root)) root->removeFromParent();
}

void ActionExchangeItem::setDataVo(const HolidayAim& goal,
                                   const ActionRewardItem::Effects* effects) {
    // The goal is stored even when it has too few items to show. getAim then still answers, and
    // onExchange repeats the size check before it reads the items.
    holiday_vo = goal;
    if (goal.item_list.size() < 2) return;
    // The limit is read from the first argument alone, and only if its key is 1. Otherwise a
    // single exchange is allowed.
    int64_t allowed = 1;
    if (!goal.int_args.empty() && goal.int_args.front().key == 1)
        allowed = goal.int_args.front().val;
    kit::showGoalItem(*cost_item, *cost_name, goal.item_list[0], effects);
    kit::showGoalItem(*gain_item, *gain_name, goal.item_list[1], effects);
    // The count goes back to 1 with each update, so a number chosen under an old, higher limit
    // cannot carry over to a lower one.
    num_bar->setNum(1);
    num_bar->setMaxSuffix(allowed);
    // The comparison is strict: a limit of 1000 is still written out as a number, and 1001 reads
    // "不限制".
    limit_label->setString(allowed > kUnlimited ? "不限制"
                                                : "可兑换" + std::to_string(allowed) + "次");
    // Any status other than claimable greys the button. onExchange tests the same status itself
    // and does not rely on the button.
    btn->setGrayAndUnClick(goal.status != ActionGoalStatus::CLAIMABLE);
}

// Items, not ingots, are spent: the bag is checked and the claim goes out at once.
void ActionExchangeItem::onExchange() {
    if (!holiday_vo || holiday_vo->item_list.size() < 2) return;
    if (holiday_vo->status != ActionGoalStatus::CLAIMABLE) return;
    // The count sent is at least 1, whatever the chooser returns.
    const int64_t count = std::max<int64_t>(num_bar->getNum(), 1);
    const HolidayAim::Item& cost = holiday_vo->item_list[0];
    const int64_t held = BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(cost.bid);
    // The whole batch must be covered: at a price of 5 and a count of 3 the bag needs 15, so
    // holding 14 ends in the message and nothing is sent.
    if (held < cost.num * count) {
        common::message2(std::string("兑换道具不足！"));
        return;
    }
    // Neither the bag nor the cell is changed here. What the cell shows moves on with its next
    // setDataVo.
    ctrl->sender16604(holiday_bid, holiday_vo->aim, count);
}

std::optional<int64_t> ActionExchangeItem::getAim() const {
    // Empty until the first goal arrives, so a cell without data cannot be mistaken for one whose
    // goal id is 0.
    if (!holiday_vo) return std::nullopt;
    return holiday_vo->aim;
}
void ActionExchangeItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}
bool ActionExchangeItem::isVisible() const {
    return root && root->isVisible();
}
void ActionExchangeItem::setPosition(double x, double y) {
    if (root) root->setPosition(x, y);
}
engine::Vec2 ActionExchangeItem::getPosition() const {
    // Without a root the position reads as the default vector.
    return root ? root->getPosition() : engine::Vec2{};
}

void ActionExchangeItem::flyToBackPack() {
    kit::flyCell(gain_item);
}

void ActionExchangeView::registerPanelTypes() {
    // The factory holds no state, so one lambda body serves any type number listed in kPanelTypes.
    for (const int64_t type : kPanelTypes)
        ActionPanelTypeView::add(type, [](ActionCtrl* ctrl, const engine::NodePtr& area,
                                          int64_t bid, const std::vector<HolidaySummary>& s) {
            return ActionPage::create<ActionExchangeView>(ctrl, area, bid, s);
        });
}

ActionExchangeView::ActionExchangeView(ActionCtrl* ctrl, engine::NodePtr parent_wnd,
                                       int64_t holiday_bid, std::vector<HolidaySummary> ranks_list)
    : ActionCellPage(ctrl, std::move(parent_wnd), holiday_bid, std::move(ranks_list)) {}

}  // namespace game
