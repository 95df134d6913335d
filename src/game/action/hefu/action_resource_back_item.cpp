/*
 * Shows one recoverable activity as a row and sends its recovery once the price has been
 * confirmed. updateHolidayVo stores an entry in holiday_vo and sets the texts, rewards and button
 * from it; getAim, quote and onRecover read that same entry later. A tap goes to onRecover, which
 * checks the money, takes a quote, asks the player and hands the request to PaidRequests. The
 * owner sets the bid as well as the entry, because the resource type that is sent comes from the
 * bid. Rows are refilled for other entries, so nothing may assume that a row keeps its id.
 */
#include "game/action/hefu/action_resource_back_item.h"

#include <string>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "engine/widgets/layout.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_data.h"
#include "game/action/rank/rank_tools.h"
#include "game/paid_requests.h"

namespace game {

using engine::Value;

namespace {

// The reward strip spans x from 230 to 650, which leaves the price its place at 700 and the button
// at 800 in a row 860 wide.
constexpr double kTitleX = 110, kResourceBackItemRewardX = 230, kResourceBackItemRewardW = 420,
                 kCellStep = 84;
constexpr double kPriceX = 700, kResourceBackItemBtnX = 800,
                 kMid = ActionResourceBackItem::HEIGHT / 2;
// Every row passes this same key to the confirmation, so the key doesn't tell one row from
// another.
constexpr const char* kCheckKey = "actionResourceBackTishi";

}  // namespace

// A null ctrl falls back to the singleton. Touch is not bound here but in New, once the row has an
// owner.
ActionResourceBackItem::ActionResourceBackItem(ActionCtrl* ctrl, const engine::NodePtr& parent)
    : ctrl(ctrl ? ctrl : &ActionCtrl::getInstance()) {
    // The anchor is the middle of the bottom edge, and the page computes row positions on that
    // basis.
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0.5, 0);
    root->setName("resource_item");
    common::createImage(root, common::PathTool::getBgRes("bg_16_1"), WIDTH / 2, kMid);
    title = common::createLabel(20, config::ConfigColor::labelColor(302), {}, kTitleX, kMid, "",
                                root, 2, {0.5, 0.5});
    title->setName("title");
    count_label = common::createRichLabel(18, 302, {0.5, 0.5}, {kTitleX, kMid - 18});
    count_label->setName("count_label");
    root->addChild(count_label);
    reward_area = common::createLayout(root, kResourceBackItemRewardX, 0,
                                       engine::Size{kResourceBackItemRewardW, HEIGHT});
    items_list.setParent(reward_area);
    price_label = common::createRichLabel(18, 302, {0.5, 0.5}, {kPriceX, kMid});
    price_label->setName("price_label");
    root->addChild(price_label);
    btn = common::createButton(root, "找回", kResourceBackItemBtnX, kMid, engine::Size{110, 48},
                               common::PathTool::getBtnRes("btn1"), 22,
                               config::ConfigColor::labelColor(304));
    btn->getRoot()->setName("recover_btn");
}

std::shared_ptr<ActionResourceBackItem> ActionResourceBackItem::New(ActionCtrl* ctrl,
                                                                    const engine::NodePtr& parent) {
    auto self = std::make_shared<ActionResourceBackItem>(ctrl, parent);
    // bindTouch needs the finished shared pointer: inside the constructor no owner exists yet from
    // which the callback could tell whether the row is alive.
    self->bindTouch();
    return self;
}

void ActionResourceBackItem::bindTouch() {
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onRecover();
        }));
}

ActionResourceBackItem::~ActionResourceBackItem() {
    DeleteMe();
}

// Empty until an entry has been set, so a fresh row matches no id, not even 0.
std::optional<int64_t> ActionResourceBackItem::getAim() const {
    if (!holiday_vo.isTable()) return std::nullopt;
    return holiday_vo["id"].toInt(0);
}

void ActionResourceBackItem::updateHolidayVo(const Value& entry) {
    // Anything but a table leaves the row showing its former entry.
    if (!entry.isTable()) return;
    holiday_vo = entry;
    // Only the name comes from the configuration, looked up by the entry's id; price, count,
    // rewards and status come from the entry.
    const Value design = base::Config::get("RewardBack")[entry["id"].toInt(0)];
    title->setString(design["name"].toText(""));
    const int64_t times = entry["tot_time"].toInt(0);
    // The count is shown only for more than one recovery. The title then moves up to 62 to make
    // room for the count at 32; otherwise it stands alone at the middle, 50. Both cases set the
    // position, as a reused row may come from the other one.
    count_label->setVisible(times > 1);
    title->setPositionY(times > 1 ? kMid + 12 : kMid);
    if (times > 1)
        count_label->setString(common::StringFormat(
            "(可找回<div fontcolor={0}>{1}</div>次)",
            {Value(config::ConfigColor::tranformC3bTostr(310)), Value(times)}));
    std::vector<HolidayAim::Item> rewards;
    if (entry["reward_list"].isTable())
        for (const Value& r : entry["reward_list"].elements())
            rewards.push_back({r["bid"].toInt(0), r["cnt"].toInt(0)});
    // The list is replaced before its size is taken below, so the strip is centred on the rewards
    // it really shows.
    rewards = kit::shownItems(rewards, "goal rewards");
    // A recovery record carries no item marks.
    items_list.show(
        rewards, {},
        kit::RewardStrip::centredStart(kResourceBackItemRewardW, rewards.size(), kCellStep), 13,
        kCellStep);
    const std::string icon =
        common::PathTool::getCommonRes(config::EnumsTables::assetKey(entry["coin_type1"].toInt(0)));
    price_label->setString(common::StringFormat("<img src='{0}' scale=0.35 /> {1}",
                                                {Value(icon), Value(entry["coin1"].toInt(0))}));
    // Status 0, also assumed when none is given, means still to be recovered. Any other value
    // greys the button and stops its clicks.
    const bool open = entry["status"].toInt(0) == 0;
    btn->setBtnLabel(open ? "可找回" : "已找回");
    btn->setGrayAndUnClick(!open);
}

// Recovering spends the price: asked first unless the player ticked "今日不再提示" today.
void ActionResourceBackItem::onRecover() {
    if (!holiday_vo.isTable()) return;
    const int64_t coin = holiday_vo["coin_type1"].toInt(0);
    const Value price = holiday_vo["coin1"];
    // Too little of the coin ends it here, before any question is asked.
    if (!common::isMoneyIn(coin, price)) return;
    const int64_t type = ActionData::getResourceTypeByBid(holiday_bid.value_or(0));
    const int64_t id = holiday_vo["id"].toInt(0), order = holiday_vo["order"].toInt(0);
    // The request works on copies of the controller and the ids. The row may be refilled or
    // deleted while the question is open, and the recovery must still be the one the player was
    // shown.
    ActionCtrl* const c = ctrl;
    const auto recover = [c, id, type, order] {
        // One recovery of a row waits at a time; another row's goes meanwhile.
        PaidRequests::getInstance().run(16647, {type, id, order}, [c, id, type, order] {
            // The id comes before the type here, the other way round from the key above.
            c->sender16647(id, type, order);
            return true;
        });
    };
    // There is no quote for an entry that is already recovered, so no question appears for it.
    const std::optional<PaidRequests::Quote> shown = quote();
    if (!shown) return;
    const std::string icon = common::PathTool::getCommonRes(config::EnumsTables::assetKey(coin));
    // The dialog gets the quote its text was made from, a way to read the row's current quote, the
    // request itself, and a callback that starts onRecover again with the entry the row then
    // holds.
    kit::confirmToday(
        common::StringFormat(
            "是否花费<div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 />去找回资源？",
            {Value(config::ConfigColor::tranformC3bTostr(309)), Value(shown->price), Value(icon)}),
        kCheckKey, *shown, PaidRequests::payment(coin, shown->price), kit::quoteOf(this), recover,
        common::bindAlive(this, [this] { onRecover(); }));
}

std::optional<PaidRequests::Quote> ActionResourceBackItem::quote() const {
    if (!holiday_vo.isTable() || holiday_vo["status"].toInt(0) != 0) return std::nullopt;
    // The entry's id is part of the quote, so two activities with the same price and coin still
    // have different quotes.
    return PaidRequests::Quote{holiday_vo["coin1"].toInt(0),
                               {holiday_vo["coin_type1"].toInt(0), holiday_vo["id"].toInt(0)}};
}

void ActionResourceBackItem::flyToBackPack() {
    items_list.flyOnScreen();
}

void ActionResourceBackItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}

bool ActionResourceBackItem::isVisible() const {
    // After DeleteMe there is no root and the row counts as hidden.
    return root && root->isVisible();
}

void ActionResourceBackItem::setPosition(const engine::Vec2& point) {
    if (root) root->setPosition(point);
}

void ActionResourceBackItem::DeleteMe() {
    // The rewards are cleared before root goes, since they live in an area inside it. Each pointer
    // is tested and reset because the destructor calls this again, and root is detached only if
    // its node is still live.
    items_list.clear();
    if (btn) btn->DeleteMe();
    btn.reset();
    if (engine::isLive(root)) root->removeFromParent();
    root.reset();
}

}  // namespace game
