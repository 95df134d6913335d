/*
 * Draws one gift pack as a row and carries a purchase from the tap to the request. The constructor
 * lays out the nodes; updateHolidayVo then stores the server's aim, fills the row from the item
 * and gift tables, and sets the price and the button's state. A tap runs onBuy, which takes a
 * quote from that stored state, checks it and opens the confirmation that sends the request. Both
 * paths share the claim lock: onBuy takes it, and an update that runs to its end releases it.
 */
#include "game/action/kaifu/kai_fu_exchange_item.h"

#include <string>

#include "base/label_sizing.h"
#include "common/alive_binding.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/safe_call.h"
#include "common/string_format.h"
#include "common/string_util.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/gift_tables.h"
#include "config/item_table.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/kaifu/page_background.h"
#include "game/action/view/kit/page_kit.h"
#include "game/equip/equip_calculate.h"
#include "game/paid_requests.h"

namespace game {

using engine::Value;

namespace {

constexpr double kKaiFuExchangeItemIconX = 80, kIconY = 64, kKaiFuExchangeItemNameY = 16;
// The content spans x 170 to 640, left of the price at 720. At a step of 84 five cells take 420 of
// the 470, while six would need 504.
constexpr double kContentX = 170, kContentW = 470, kKaiFuExchangeItemCellStep = 84,
                 kKaiFuExchangeItemCellY = 17;
constexpr double kPriceX = 720, kKaiFuExchangeItemBtnX = 798, kKaiFuExchangeItemBtnY = 34,
                 kKaiFuExchangeItemBtnW = 130, kKaiFuExchangeItemBtnH = 50;
constexpr double kKaiFuExchangeItemGuard = 1;
constexpr int64_t kGoldAsset = 1;
// Keys passed to aim.arg. The list price and the limit fall back to the defaults in the header, 20
// and 10; the price has no fallback, and without it quote returns nothing.
constexpr int64_t kPriceKey = 1, kListPriceKey = 2, kLimitKey = 3;

}  // namespace

KaiFuExchangeItem::KaiFuExchangeItem(ActionCtrl* ctrl, const engine::NodePtr& parent,
                                     int64_t holidayBid)
    : ctrl(ctrl ? ctrl : &ActionCtrl::getInstance()), holiday_bid(holidayBid) {
    // Anchored at the middle of its bottom edge, so setPosition places that point: at x 436.5 the
    // 873 wide row starts at 0.
    root = common::createLayout(parent, 0, 0, engine::Size{WIDTH, HEIGHT}, 0.5, 0);
    root->setName("exchange_item");
    createRowBackground(root, {WIDTH, HEIGHT}, common::PathTool::getBgRes("bg_16"),
                        common::PathTool::getBgRes("bg_15"));
    common::createSprite(common::PathTool::getActionRes("kaifu_ui_bg"), kKaiFuExchangeItemIconX,
                         kIconY, root, engine::Vec2{0.5, 0.5});
    icon = common::createSprite("", kKaiFuExchangeItemIconX, kIconY, root, engine::Vec2{0.5, 0.5});
    icon->setName("icon");
    name_label =
        common::createLabel(18, config::ConfigColor::labelColor(302), {}, kKaiFuExchangeItemIconX,
                            kKaiFuExchangeItemNameY, "", root, 2, {0.5, 0.5});
    name_label->setName("name_label");
    // This x of 140 is provisional. The name is centred on 80 and this label is anchored at its
    // left edge, so updateHolidayVo moves it to the name's right end: for a name 100 wide, 80 + 50
    // = 130.
    limit_label = common::createLabel(16, config::ConfigColor::labelColor(310), {},
                                      kKaiFuExchangeItemIconX + 60, kKaiFuExchangeItemNameY, "",
                                      root, 2, {0, 0.5});
    limit_label->setName("limit_label");
    limit_label->setVisible(false);
    content = common::createLayout(root, kContentX, 0, engine::Size{kContentW, HEIGHT});
    content->setName("content");
    items_list.setParent(content);
    old_price = common::createRichLabel(18, 302, {0.5, 0.5}, {kPriceX, 80});
    old_price->setName("old_price");
    root->addChild(old_price);
    // Placed at the same point as the list price and added after it, so that the line lies across
    // the text.
    common::createSprite(common::PathTool::getActionRes("kaifu_ui_line"), kPriceX, 80, root,
                         engine::Vec2{0.5, 0.5});
    btn = common::createButton(root, "", kKaiFuExchangeItemBtnX, kKaiFuExchangeItemBtnY,
                               engine::Size{kKaiFuExchangeItemBtnW, kKaiFuExchangeItemBtnH},
                               common::PathTool::getBtnRes("btn1"), 22);
    btn->getRoot()->setName("buy_btn");
}

std::shared_ptr<KaiFuExchangeItem> KaiFuExchangeItem::New(ActionCtrl* ctrl,
                                                          const engine::NodePtr& parent,
                                                          int64_t holidayBid) {
    auto self = std::make_shared<KaiFuExchangeItem>(ctrl, parent, holidayBid);
    // Binding waits until make_shared has finished: inside the constructor no shared_ptr owns the
    // object yet, so shared_from_this could not be used there.
    self->bindTouch();
    return self;
}

void KaiFuExchangeItem::bindTouch() {
    btn->addTouchEventListener(
        common::bindAlive(this, [this](engine::Button*, common::CustomButton::TouchType t) {
            if (t == common::CustomButton::TouchType::ENDED) onBuy();
        }));
}

KaiFuExchangeItem::~KaiFuExchangeItem() {
    DeleteMe();
}

// The aim and the effects are stored before the checks, so getAim answers even when the update
// stops early for an empty item list or a pack that the item table lacks. Only the first item of
// the list is read: it is the pack itself, and its contents come from the gift table.
void KaiFuExchangeItem::updateHolidayVo(const HolidayAim& aim, const rank::Effects& effects) {
    holiday_vo = aim;
    item_effects = effects;
    if (aim.item_list.empty()) return;
    const int64_t pack = aim.item_list.front().bid;
    const Value item = config::ItemTable::get(pack);
    if (!item.isTable()) return;
    common::loadSpriteTexture(icon, common::PathTool::getItemResByBid(pack));
    name_label->setString(item["name"].toText(""));
    if (const auto c = config::ConfigColor::quality4BColor(item["quality"].toInt(0)))
        name_label->setTextColor(*c);

    // The pack's contents: the fixed ones, then those of the own role's career.
    std::vector<HolidayAim::Item> contents;
    const Value gift = config::GiftTables::pack(pack);
    if (gift.isTable()) {
        const auto add = [&contents](const Value& e) {
            if (!e.isTable()) return;
            // Entries may carry named fields or positions: {1001, 5} has no bid or num, so e[1]
            // gives 1001 and e[2] gives 5. A missing num counts as 0, and an entry without a
            // positive bid is dropped.
            const Value bid = e["bid"].isNil() ? e[1] : e["bid"];
            const Value num = e["num"].isNil() ? e[2] : e["num"];
            if (bid.toInt(0) > 0) contents.push_back({bid.toInt(0), num.toInt(0)});
        };
        if (gift["item_list"].isTable())
            for (const Value& e : gift["item_list"].elements())
                add(e);
        // Career entries pass through careerCompatible first; when its result is not a table, add
        // skips that entry.
        const int64_t career = common::GameData::getInstance().getRoleVo()["career"].toInt(0);
        if (gift["career_list"].isTable())
            for (const Value& m : gift["career_list"].elements())
                add(EquipCalculate::careerCompatible(career, m));
    }
    contents = kit::shownItems(contents, "goal rewards");
    // The start is computed from the count left after shownItems, so the strip is centred for the
    // cells it is really given.
    items_list.show(
        contents, item_effects,
        kit::RewardStrip::centredStart(kContentW, contents.size(), kKaiFuExchangeItemCellStep),
        kKaiFuExchangeItemCellY, kKaiFuExchangeItemCellStep);

    if (aim.int_args.size() >= 3) {
        // The server states the price; a pack without one is not sold (no made-up price).
        new_price_val = aim.arg(kPriceKey);
        const int64_t list = aim.arg(kListPriceKey).value_or(kDefaultListPrice);
        const int64_t limit = aim.arg(kLimitKey).value_or(kDefaultLimit);
        const std::string gold = common::PathTool::getCommonRes("gold");
        old_price->setString(common::StringUtil::fillMarks("原价：%s<img src='%s' scale=0.35 />",
                                                           {std::to_string(list), gold}));
        // A limit of 1 needs no notice and hides the label; 5 shows "（限购5个）". A missing limit
        // becomes 10 and is therefore shown.
        limit_label->setVisible(limit > 1);
        limit_label->setString(
            common::StringUtil::fillMarks("（限购%s个）", {std::to_string(limit)}));
        // Right after the name, however long the name is.
        limit_label->setPositionX(kKaiFuExchangeItemIconX + base::shownSize(*name_label).width / 2);
        // Without a price the button's text is cleared, and a tap ends in onBuy because quote is
        // empty.
        btn->setRichText(new_price_val
                             ? common::StringUtil::fillMarks(
                                   "<div fontcolor=%s><img src='%s' scale=0.35 />%s</div>",
                                   {config::ConfigColor::tranformC3bTostr(304), gold,
                                    std::to_string(*new_price_val)})
                             : std::string());
    }
    // A completed update ends the wait that onBuy began. CLAIMABLE then enables the button,
    // NOT_MET and CLAIMED gray it, and another status leaves it as it was.
    is_geting.release();
    if (aim.status == ActionGoalStatus::CLAIMABLE)
        btn->setGrayAndUnClick(false);
    else if (aim.status == ActionGoalStatus::NOT_MET || aim.status == ActionGoalStatus::CLAIMED)
        btn->setGrayAndUnClick(true);
}

// Buying spends gold: the question shows the price and the purchase goes from its "确定".
void KaiFuExchangeItem::onBuy() {
    if (!holiday_vo) return;
    // Taken before the quote is read, so a tap that cannot get the lock goes no further and opens
    // no second question.
    if (!is_geting.take(root, kKaiFuExchangeItemGuard, kit::kClaimingToast)) return;
    // Going through quote also tests the status, so a pack that is not claimable stops here
    // whatever state the button is in.
    const std::optional<PaidRequests::Quote> shown = quote();
    if (!shown || !PaidRequests::canShow(*shown, "an opening-server pack")) return;
    if (!common::isMoneyIn(kGoldAsset, Value(shown->price))) return;
    // Copied now, because the question stays open while the row may be updated: the request then
    // names the pack that was shown, and its callback does not need this object.
    const int64_t bid = holiday_bid, aim = holiday_vo->aim;
    ActionCtrl* const c = ctrl;
    const std::string lb = common::GlobalConstants::getInstance().LB;
    common::CommonAlert::showLeftApply(
        common::StringFormat(
            "是否花费{0}<img src='{1}' scale=0.35 />抢购{2}？",
            {Value(shown->price), Value(common::PathTool::getCommonRes("gold")), Value(lb)}),
        std::string("取消"),
        PaidRequests::onTap(
            *shown, kit::quoteOf(this),
            [c, bid, aim](const PaidRequests::Quote&) { c->buy16604(bid, aim, 1); },
            common::bindAlive(this,
                              [this] {
                                  // Must come before onBuy, whose own take would otherwise meet
                                  // the lock still held from the first tap and stop there.
                                  is_geting.release();
                                  onBuy();
                              })),
        std::string("确定"));
}

// Pairs the price with the aim so that both can be checked together. The test is for presence, not
// value: a stated price of 0 still makes a quote here, an absent one does not.
std::optional<PaidRequests::Quote> KaiFuExchangeItem::quote() const {
    if (!holiday_vo || !new_price_val) return std::nullopt;
    if (holiday_vo->status != ActionGoalStatus::CLAIMABLE) return std::nullopt;
    return PaidRequests::Quote{*new_price_val, {holiday_vo->aim}};
}

void KaiFuExchangeItem::flyToBackPack() {
    items_list.flyToBag();
}

std::optional<int64_t> KaiFuExchangeItem::getAim() const {
    if (!holiday_vo) return std::nullopt;
    return holiday_vo->aim;
}

void KaiFuExchangeItem::setVisible(bool flag) {
    if (root) root->setVisible(flag);
}

bool KaiFuExchangeItem::isVisible() const {
    return root && root->isVisible();
}

void KaiFuExchangeItem::setPosition(const engine::Vec2& point) {
    if (root) root->setPosition(point);
}

// Can run twice, by hand and then from the destructor: btn and root are reset after use, so the
// second run finds nothing to remove. Visibility and position calls test root and stay usable
// afterwards, but updateHolidayVo needs btn and must not follow.
void KaiFuExchangeItem::DeleteMe() {
    items_list.clear();
    if (btn) btn->DeleteMe();
    btn.reset();
    if (engine::isLive(root)) root->removeFromParent();
    root.reset();
}

}  // namespace game
