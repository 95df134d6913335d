/*
 * Draws the dice hunt's screen and turns touches into throws, lucky-die picks and shop visits.
 * build makes the fixed widgets once; the update methods then redraw them from the controller's
 * data. A throw passes from clickTouziBtnFunc through the open-shop warning to throwPaid, which
 * sends it. playTouZiEffect rolls the die for a result and hands it to the map for the walk.
 * rolling_ holds a result not yet walked, and die_serial_ makes callbacks of an earlier die do
 * nothing.
 */
#include "game/action/skytreasure/action_sky_treasure_view.h"

#include <algorithm>
#include <utility>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/common_asset_item.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/safe_call.h"
#include "common/spine_pool.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/world_table_support.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/image_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_view_helpers.h"
#include "game/action/shop/shop_view_tool.h"
#include "game/action/skytreasure/action_sky_treasure_map.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/game_events.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/view_manager.h"

namespace game {

using engine::Value;

namespace {

// Both the question and the check whether it is silenced today use this key; with different keys
// the silence would have no effect.
constexpr const char* kTishiKey = "skytreausre_touzi_tishi";
constexpr int64_t kGold = 1;
constexpr double kBarHeight = 300;
// The middles of the points and laps rows and of the gold row; a value's plate and the gold
// bar stand this far right of their captions. The cloud stands between the throw buttons.
constexpr double kScoreY = 263, kRoundY = 228, kGoldY = 30, kCaptionGap = 6, kCloudY = 230;

// Reads a number from the hunt's settings; a field that is missing or not a number gives the
// fallback.
int64_t st(const char* field, int64_t fallback) {
    const Value v = config::worldTable("BRStatic2")[field];
    return v.isNumber() ? v.toInt() : fallback;
}

}  // namespace

// 1 means items pay for either throw, 2 that they pay for the single throw while the ten costs
// gold, 3 that both cost gold. With costs of 1 and 10, holding 12 gives 1, holding 4 gives 2 and
// holding none gives 3. The test held > 0 keeps an empty bag out of type 2 even if a single throw
// were set to cost 0.
int ActionSkyTreasureView::costTypeOf(int64_t held, int64_t once, int64_t ten) {
    if (held >= ten) return 1;
    if (held >= once && held > 0) return 2;
    return 3;
}

// With 5 discounted throws a day, 3 thrown leave 2; 8 thrown leave 0 and not -3, which would raise
// the price in goldPrice.
int64_t ActionSkyTreasureView::discountLeft(int64_t todayTimes) {
    return std::max<int64_t>(0, st("discount_time", 5) - todayTimes);
}

// The discounted throws left today are used up first and the others cost full price. At 50 gold
// and a discount of 50, ten throws after 2 today have k = 3: 7 * 50 = 350 plus 150 * 50 / 100 =
// 75, together 425.
int64_t ActionSkyTreasureView::goldPrice(int64_t n, int64_t todayTimes) {
    const int64_t base = st("dice_once_gold", 50);
    const int64_t discount = st("discount", 50);
    const int64_t k = std::min(n, discountLeft(todayTimes));
    // Kept in hundredths so that rounding up happens once, on the sum. A base of 25 at 50 gives
    // 12.5, charged as 13, while three such throws give 37.5 and cost 38, not 39.
    const int64_t cut = base * k * discount;
    return base * (n - k) + (cut + 99) / 100;
}

// Builds one line of the record list as rich text: the player's name, the event's notice and the
// rewards. For a shop event the rewards are listed without their counts.
std::string ActionSkyTreasureView::recordText(const Value& record) {
    const Value event = base::Config::get("BREvent")[record["event_id"].toInt()];
    const bool shop = event["code"].isText() && event["code"].toText() == "shop";
    std::string rewards;
    for (const Value& r : record["reward"].elements()) {
        const int64_t bid = r["item_bid"].toInt();
        if (!common::AwardItem::canShow(bid, "the hunt's records")) continue;
        const shop_view::GoodsName name = shop_view::goodsName(bid, 309);
        const std::string one = shop ? common::StringFormat("<div fontcolor={0}>{1}</div>",
                                                            {Value(name.colour), Value(name.name)})
                                     : common::StringFormat("<div fontcolor={0}>{1}*{2}</div>",
                                                            {Value(name.colour), Value(name.name),
                                                             Value(r["cnt"].toInt())});
        // The separator depends on the text gathered so far, not on the index, so a skipped first
        // reward leaves no separator at the front.
        rewards += rewards.empty() ? one : "、" + one;
    }
    return common::StringFormat(
        "<div><div fontcolor={0}>{1}</div> {2} {3}</div>",
        {Value(common::tranformC3bTostr(310)),
         Value(common::escapeRichText(record["role_name"].toText())),
         Value(event["notice"].isText() ? event["notice"].toText() : std::string()),
         Value(rewards)});
}

std::shared_ptr<ActionSkyTreasureView> ActionSkyTreasureView::New(ActionCtrl* ctrl,
                                                                  const engine::NodePtr& parent) {
    auto view = std::make_shared<ActionSkyTreasureView>();
    view->ctrl = ctrl;
    // build uses shared_from_this and weak_from_this, which need an owning shared_ptr, so it runs
    // here and not in a constructor.
    view->build(parent);
    return view;
}

ActionSkyTreasureView::~ActionSkyTreasureView() {
    unbindGold();
}

// The remembered role is just compared with the current one and never followed, since the role may
// have been replaced since build. If it has, the handle is dropped without a call. Both DeleteMe
// and the destructor come here, and the second time finds the handle at 0.
void ActionSkyTreasureView::unbindGold() {
    RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    if (gold_evt_ && role && role == gold_role_) role->UnBind(gold_evt_);
    gold_role_ = nullptr;
    gold_evt_ = 0;
}

void ActionSkyTreasureView::build(const engine::NodePtr& parent) {
    const auto& g = common::GlobalConstants::getInstance();
    const double w = g.SCREEN_WIDTH, h = g.SCREEN_HEIGHT, rate = g.SCALE_RATE;
    root = engine::Layout::create();
    root->setName("sky_treasure_view");
    root->setContentSize(w, h);
    common::keepAliveWith(root, shared_from_this());
    if (engine::isLive(parent)) parent->addChild(root);
    const std::weak_ptr<ActionSkyTreasureView> weak = weak_from_this();

    common::createSprite(common::PathTool::getCommonRes("clock"), w / 2 - 120, h - 80, root);
    time_label = common::createRichLabel(18, 302, {0, 0.5}, {w / 2 - 100, h - 80});
    time_label->setName("time_label");
    root->addChild(time_label);

    gridMap = ActionSkyTreasureMap::New(ctrl);
    // At the screen's rate a wide screen would push the board's top past the screen's: it
    // grows only as far as that top stays on it.
    const double roomAbove = h / 2 - 60;
    // The board's middle stands 60 above the screen's, so h / 2 - 60 is left over it. On a screen
    // 720 high the middle is at 420 and 300 remain, which caps half the board's height after
    // scaling.
    gridMap->root->setScale(std::min(rate, roomAbove / (ActionSkyTreasureMap::HEIGHT / 2)));
    gridMap->root->setPosition(w / 2, h / 2 + 60);
    root->addChild(gridMap->root);

    // The two buttons stand at the top right of the screen, whatever its width.
    compareBtn =
        common::CustomButton::New(root, common::PathTool::getSkyTreasureRes("skytreasure_compare"));
    compareBtn->getRoot()->setName("compare_btn");
    compareBtn->setImageLabel(common::PathTool::getSkyTreasureRes("skytreasure_xbbp"));
    compareBtn->setPosition(g.SCREEN_RIGHT_X - 180, h - 90);
    shop_view::onEnded(*compareBtn, [weak] {
        const auto self = weak.lock();
        if (self && self->ctrl) self->ctrl->openMainPanel(ActionIDConstants::YunYing, 27, 7039);
    });
    rewardBtn =
        common::CustomButton::New(root, common::PathTool::getSkyTreasureRes("skytreasure_box"));
    rewardBtn->getRoot()->setName("reward_btn");
    rewardBtn->setImageLabel(common::PathTool::getSkyTreasureRes("skytreasure_lhjl"));
    rewardBtn->setPosition(g.SCREEN_RIGHT_X - 80, h - 90);
    shop_view::onEnded(*rewardBtn, [weak] {
        const auto self = weak.lock();
        if (self && self->ctrl) self->ctrl->openSkyRewardPanel();
    });

    bottomPanel = engine::Layout::create();
    bottomPanel->setName("bottom_panel");
    bottomPanel->setContentSize(w, kBarHeight);
    bottomPanel->setScale(rate);
    // The design width at the screen's rate is the visible band: it starts at its left edge.
    bottomPanel->setPosition(g.SCREEN_X, 0);
    root->addChild(bottomPanel);
    // Each value stands in the middle of a plate beside its caption; the plate tells what
    // points and laps are.
    const auto valueRow = [&](const char* caption, const char* plate, const char* key, double y,
                              const char* name) {
        auto text = common::createLabel2(20, 302, {}, 30, y, std::string(caption), bottomPanel);
        text->setAnchorPoint({0, 0.5});
        auto back = common::createImage(bottomPanel, common::PathTool::getSkyTreasureRes(plate));
        back->setName(plate);
        const double plateW = back->getContentSize().width;
        // The plate is placed by its middle after the caption's measured width: a caption 100 wide
        // and a plate 80 wide give 30 + 100 + 6 + 40 = 176.
        back->setPosition(30 + text->getContentSize().width + kCaptionGap + plateW / 2, y);
        back->setTouchEnabled(true);
        // The listener outlives build, so it takes its own copy of the key instead of a reference
        // to the row's arguments.
        common::handleTouchEnded(back, [tipsKey = std::string(key)](engine::Widget* plateWidget) {
            if (!plateWidget) return;
            common::CommonTipsManager::getInstance().showCommonTipsII(
                base::Config::get("BRTips")[tipsKey].toText(""),
                plateWidget->getTouchBeganPosition());
        });
        auto value = common::createLabel2(20, 310, {}, back->getPositionX(), y, std::string("0"),
                                          bottomPanel);
        value->setAnchorPoint({0.5, 0.5});
        value->setName(name);
        return value;
    };
    scoreLabel = valueRow("寻宝积分：", "tips_bg1", "tips1", kScoreY, "score_label");
    roundLabel = valueRow("轮回次数：", "tips_bg2", "tips2", kRoundY, "round_label");
    common::createLabel2(20, 309, {}, 30, 170, std::string("最近事件"), bottomPanel);
    record_scroll = common::createScrollView(kRecordWidth, kRecordHeight, 20, 60, bottomPanel);
    record_scroll->setName("record_scroll");
    // Reaching the bottom of the list adds the next page of records, so a long list is not built
    // at once.
    record_scroll->addEventListener([weak](engine::ScrollView*, engine::ScrollView::EventType t) {
        if (t != engine::ScrollView::EventType::BOUNCE_BOTTOM) return;
        if (const auto self = weak.lock()) self->createTxtOnePageItem();
    });
    record_label =
        common::createLabel2(18, 302, {}, 120, 100, std::string("暂无寻宝记录"), bottomPanel);
    record_label->setName("record_label");

    discountLabel = common::createRichLabel(20, 302, {1, 0.5}, {w - 40, 270});
    discountLabel->setName("discount_label");
    bottomPanel->addChild(discountLabel);
    // Makes a throw button with its price line, handing the icon and label back through the
    // references. Both stay without a price until updateCostMatrial, which decides between items
    // and gold.
    const auto throwBtn = [&](double x, const char* name, int64_t times,
                              std::shared_ptr<engine::Sprite>& icon,
                              std::shared_ptr<common::RichLabel>& label) {
        auto btn = common::CustomButton::New(bottomPanel,
                                             common::PathTool::getSkyTreasureRes("richman_touzi"));
        btn->getRoot()->setName(name);
        // The name picks the picture: one_btn gets the single throw's, any other name the ten
        // throw's.
        btn->setImageLabel(common::PathTool::getSkyTreasureRes(
            std::string(name) == "one_btn" ? "skytreasure_one" : "skytreasure_ten"));
        btn->setPosition(x, 160);
        shop_view::onEnded(*btn, [weak, times] {
            if (const auto self = weak.lock()) self->clickTouziBtnFunc(times);
        });
        icon = common::createSprite("", x - 40, 80, bottomPanel);
        icon->setScale(0.5);
        label = common::createRichLabel(22, 302, {0, 0.5}, {x - 20, 80});
        label->setName(std::string(name) + "_cost");
        bottomPanel->addChild(label);
        return btn;
    };
    common::createImage(bottomPanel, common::PathTool::getSkyTreasureRes("skytreasure_yun"),
                        w - 230, kCloudY)
        ->setName("skytreasure_yun");
    oneTimeBtn = throwBtn(w - 330, "one_btn", st("dice_once", 1), oneCostIcon, oneCostLabel);
    tenTimeBtn = throwBtn(w - 130, "ten_btn", st("dice_ten", 10), tenCostIcon, tenCostLabel);
    auto goldText =
        common::createLabel2(18, 302, {}, w - 400, kGoldY, std::string("剩余元宝："), bottomPanel);
    goldText->setAnchorPoint({0, 0.5});
    goldText->setName("gold_caption");
    // The bar hangs from its top-left corner: level with its caption and right of it; the
    // caption says what it counts, so the bar shows no icon of its own.
    goldValue = common::CommonAssetItem::New(bottomPanel, kGold);
    goldValue->getRoot()->setName("gold_bar");
    goldValue->setPosition({w - 400 + goldText->getContentSize().width + kCaptionGap,
                            kGoldY + goldValue->getSize().height / 2});
    if (engine::Sprite* icon = goldValue->getIcon()) icon->setVisible(false);
    goldValue->setValue(Value(shop_view::holding(kGold)));
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) {
        // Remembered so that unbindGold can tell whether the handle still belongs to the current
        // role.
        gold_role_ = role;
        gold_evt_ = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE, [weak](const auto& a) {
            const auto self = weak.lock();
            // The event gives the changed attribute's name and then its new value; changes other
            // than gold are ignored. DeleteMe drops goldValue, hence the test for it.
            if (!self || a.size() < 2 || a[0].toText() != "gold" || !self->goldValue) return;
            self->goldValue->setValue(a[1]);
        });
    }
}

// Redraws the whole screen from the stored info. Without a table the widgets keep what they show,
// as updateCostMatrial makes the same test itself.
void ActionSkyTreasureView::updateSkyTreasureInfo() {
    const Value& info = ctrl ? ctrl->getData().getSkyTreasureInfo() : Value();
    if (info.isTable()) {
        setLessTime(info["remain_sec"].toInt());
        updateScoreTurnData();
        gridMap->updateSkyTreasureMapInfo();
        updateAwardList();
    }
    updateCostMatrial();
}

// ctrl must be set and build must have run; neither is tested here.
void ActionSkyTreasureView::updateScoreTurnData() {
    const Value& info = ctrl->getData().getSkyTreasureInfo();
    scoreLabel->setString(std::to_string(info["my_score"].toInt()));
    roundLabel->setString(std::to_string(info["turn"].toInt()));
    updateRewardBtn();
    updateSecretShopList();
}

void ActionSkyTreasureView::updateRewardBtn() {
    if (!ctrl) return;
    rewardBtn->showRedPoint(ctrl->getData().getSkyTreasureInfo()["round_reward"].toInt() > 0);
}

// Buttons are kept and reused by position: the existing ones are hidden, then as many as there are
// shops are placed and shown again, with new ones made when the list has grown. With fewer shops
// than before, the spare buttons simply stay hidden.
void ActionSkyTreasureView::updateSecretShopList() {
    if (!ctrl) return;
    for (ShopSlot& s : secretShopList) {
        s.btn->setVisible(false);
        s.label->setVisible(false);
        // Stops the countdown of the previous drawing; left running, it would write its old
        // closing time over the new one.
        s.label->stopAllActions();
    }
    const Value& info = ctrl->getData().getSkyTreasureInfo();
    const Value& shops = info["shop_list"];
    const size_t count = shops.isTable() ? static_cast<size_t>(shops.size()) : 0;
    const std::weak_ptr<ActionSkyTreasureView> weak = weak_from_this();
    for (size_t i = 0; i < count; ++i) {
        if (i >= secretShopList.size()) {
            ShopSlot slot;
            slot.btn = common::CustomButton::New(
                bottomPanel, common::PathTool::getSkyTreasureRes("skytreasure_secret_shop"));
            slot.btn->getRoot()->setName("shop_btn_" + std::to_string(i + 1));
            slot.label = common::createLabel2(18, 310, {}, 0, 0, std::string(), bottomPanel);
            slot.label->setAnchorPoint({0.5, 0.5});
            slot.label->setName("shop_time_" + std::to_string(i + 1));
            // The button remembers its place, not a shop, because another shop may stand there
            // after a redraw. clickShop looks the shop up at the touch.
            shop_view::onEnded(*slot.btn, [weak, i] {
                if (const auto self = weak.lock()) self->clickShop(i);
            });
            secretShopList.push_back(slot);
        }
        ShopSlot& slot = secretShopList[i];
        const double x = 470 + 80.0 * static_cast<double>(i);
        slot.btn->setPosition(x, 63);
        slot.btn->setVisible(true);
        // The countdown stands centred 40 below its button.
        slot.label->setPosition(x, 63 - 40);
        slot.label->setVisible(true);
        // The list counts from 1, so slot 0 takes entry 1. shop_sec is the closing moment on the
        // server's clock.
        const int64_t closeAt = shops[static_cast<int64_t>(i) + 1]["shop_sec"].toInt();
        const int64_t left = closeAt - common::TimeTool::serverNow();
        slot.label->setString(common::TimeTool::GetTimeFormat(std::max<int64_t>(left, 0)));
        if (left <= 0) continue;  // already closed: no countdown
        // The countdown takes its own pointer to the label, because the slot reference would
        // dangle once secretShopList grows and moves its elements.
        auto label = slot.label;
        slot.label->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::DelayTime::create(1), engine::CallFunc::create([weak, closeAt, label] {
                 const auto self = weak.lock();
                 if (!self || !self->ctrl) return;
                 // Taken from the server's clock at each tick rather than counted down, so delayed
                 // ticks do not add up to an error.
                 const int64_t rest = closeAt - common::TimeTool::serverNow();
                 if (rest > 0) {
                     label->setString(common::TimeTool::GetTimeFormat(rest));
                     return;
                 }
                 label->stopAllActions();
                 // The ended shop leaves the data before the redraw; in the other order it would
                 // be drawn again with its time at zero. The shops behind it then move up a place.
                 self->ctrl->getData().deleteEndTimeShop();
                 self->updateSecretShopList();
             })})));
    }
    const int64_t dice = info["dice_time"].toInt();
    if (dice > 0) {
        // The lucky-die button is made the first time there are lucky throws and is afterwards
        // just shown or hidden.
        if (!luckBoxBtn) {
            luckBoxBtn = common::CustomButton::New(
                bottomPanel, common::PathTool::getSkyTreasureRes("skytreasure_secrte_touzi"));
            luckBoxBtn->getRoot()->setName("luck_dice_btn");
            luckBoxLabel = common::createLabel2(18, 310, {}, 0, 0, std::string(), bottomPanel);
            luckBoxLabel->setName("luck_dice_label");
            shop_view::onEnded(*luckBoxBtn, [weak] {
                if (const auto self = weak.lock()) self->clickLuckDice();
            });
        }
        // The die takes the place after the last shop: 470 with no shops, 630 with two.
        const double x = 470 + 80.0 * static_cast<double>(count);
        luckBoxBtn->setPosition(x, 45);
        luckBoxBtn->setVisible(true);
        luckBoxLabel->setPosition(x + 20, 20);
        luckBoxLabel->setString(std::to_string(dice));
        luckBoxLabel->setVisible(true);
    } else if (luckBoxBtn) {
        luckBoxBtn->setVisible(false);
        luckBoxLabel->setVisible(false);
    }
}

// Shows the discount left and the price of both throws. It also sets costType, from which
// throwQuote later decides between items and gold, so it has to run again when the items held
// change for the button and the payment to agree.
void ActionSkyTreasureView::updateCostMatrial() {
    if (!ctrl) return;
    const Value& info = ctrl->getData().getSkyTreasureInfo();
    if (!info.isTable()) return;
    const int64_t today = info["today_times"].toInt();
    const int64_t left = discountLeft(today);
    discountLabel->setVisible(left > 0);
    if (left > 0)
        discountLabel->setString(
            common::StringFormat("剩余优惠次数：<div fontcolor={0}>{1}</div>",
                                 {Value(common::tranformC3bTostr(310)), Value(left)}));
    const int64_t once = st("dice_once", 1), ten = st("dice_ten", 10);
    const int64_t itemBid = st("dice_item", 18122);
    const int64_t held = BackPackCtrl::getInstance().getData().getBackPackItemNumByBid(itemBid);
    costType = costTypeOf(held, once, ten);
    const int64_t gold = shop_view::holding(kGold);
    // Shows the items held against those needed, as in 4/10.
    const auto itemPrice = [&](const std::shared_ptr<engine::Sprite>& icon,
                               const std::shared_ptr<common::RichLabel>& label, int64_t need) {
        common::loadSpriteTexture(icon, common::PathTool::getItemResByBid(itemBid));
        label->setString(common::StringFormat("{0}/{1}", {Value(held), Value(need)}));
    };
    // Shows the gold price from goldPrice, the same function throwQuote charges by, so the label
    // and the question agree.
    const auto goldText = [&](const std::shared_ptr<engine::Sprite>& icon,
                              const std::shared_ptr<common::RichLabel>& label, int64_t n) {
        const int64_t price = goldPrice(n, today);
        common::loadSpriteTexture(icon, common::PathTool::getCommonRes("gold"));
        // The mark tells the part of the price still paid, in tenths: a discount of 50 shows as
        // 5折.
        const std::string mark =
            left > 0 ? common::StringFormat(
                           "(<div fontcolor={0}>{1}折</div>)",
                           {Value(common::tranformC3bTostr(310)), Value(st("discount", 50) / 10)})
                     : std::string();
        // A price above the gold held is written in colour 311 instead of 302.
        label->setString(
            common::StringFormat("<div fontcolor={2}>{0}</div>{1}",
                                 {Value(price), Value(mark),
                                  Value(common::tranformC3bTostr(gold < price ? 311 : 302))}));
    };
    // The two choices are separate because type 2 mixes them: the single throw shows items and the
    // ten throw gold.
    if (costType == 3)
        goldText(oneCostIcon, oneCostLabel, once);
    else
        itemPrice(oneCostIcon, oneCostLabel, once);
    if (costType == 1)
        itemPrice(tenCostIcon, tenCostLabel, ten);
    else
        goldText(tenCostIcon, tenCostLabel, ten);
}

// Lists the records anew from the stored info. An info without a record table leaves the present
// list, while an empty table brings up the label that says there are none.
void ActionSkyTreasureView::updateAwardList() {
    if (!ctrl) return;
    const Value& info = ctrl->getData().getSkyTreasureInfo();
    if (!info.isTable() || !info["record_list"].isTable()) return;
    record_server = info["record_list"];
    const int64_t n = record_server.size();
    record_label->setVisible(n == 0);
    const Value records = record_server;
    // The line builder holds the records and not the view, so lines made later by
    // createTxtOnePageItem come from this same list.
    txt_lines.show(record_scroll, n, [records](int64_t i) { return recordText(records[i]); });
}

void ActionSkyTreasureView::createTxtOnePageItem() {
    txt_lines.next();
}

// Takes the seconds left, not a closing moment as the shops do, and counts them down itself.
void ActionSkyTreasureView::setLessTime(int64_t seconds) {
    // Each refresh comes here, so the earlier countdown is stopped first; otherwise two would
    // write to the label in turn.
    time_label->stopAllActions();
    // Writes the time and returns whether any is left; at zero or below it writes that the event
    // is over and returns false.
    const auto show = [label = time_label](int64_t s) {
        if (s > 0) {
            label->setString(
                common::StringFormat("剩余时间：<div fontcolor={0}>{1}</div>",
                                     {Value(common::tranformC3bTostr(310)),
                                      Value(common::TimeTool::GetTimeFormatDayII(s))}));
            return true;
        }
        label->setString("活动已结束");
        return false;
    };
    if (!show(seconds)) return;
    // The count is shared on the heap because the callback's captures are constant inside it. From
    // 2, the first tick shows 1 and the second shows the end and stops.
    auto left = std::make_shared<int64_t>(seconds);
    auto label = time_label;
    time_label->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1), engine::CallFunc::create([left, show, label] {
             if (!show(--*left)) label->stopAllActions();
         })})));
}

// Warns that going on loses the secret shop now open. True means the question has been put and
// goOn was handed to it, so the caller must return; false means no shop is open and the caller
// goes on itself. ctrl must be set.
bool ActionSkyTreasureView::warnOpenShop(std::function<void()> goOn) {
    const Value& shops = ctrl->getData().getSkyTreasureInfo()["shop_list"];
    if (!shops.isTable() || shops.size() == 0) return false;
    const Value first = shops[1];
    // The alert keeps the controller and not the view, so its answer can still open the shop after
    // this view has gone.
    ActionCtrl* c = ctrl;
    common::CommonAlert::showLeftApply(
        "大人，继续寻宝，当前获得的神秘商店会消失哦~机不可失哟~", std::string("马上看看"),
        [goOn](common::CommonAlert&) { goOn(); }, std::string("继续寻宝"),
        [c, first](common::CommonAlert&) {
            c->openSecretShopPanel(first["shop_id"], first["shop_sec"]);
        });
    return true;
}

// The order matters: the map must be built and no throw in play before the player is asked about
// the shop or the price.
void ActionSkyTreasureView::clickTouziBtnFunc(int64_t times) {
    if (!ctrl) return;
    if (!gridMap->isInitMap()) {
        common::message2("构建地图中，请稍后！");
        return;
    }
    if (ctrl->getData().isSkyTreasurePlaying()) {
        common::message2("少侠操作频繁，请稍事休息！");
        return;
    }
    const std::weak_ptr<ActionSkyTreasureView> weak = weak_from_this();
    // The warning may be answered after the view has closed, and then nothing is thrown.
    const auto goOn = [weak, times] {
        if (const auto self = weak.lock()) self->throwPaid(times);
    };
    if (warnOpenShop(goOn)) return;
    throwPaid(times);
}

// Tells what a throw costs at this moment, or nothing when it cannot be made. The last number in
// goods is 1 for gold and 0 for items, and the price is 0 for items. With type 2 a single throw
// gives price 0 and flag 0, while the ten throw gives its gold price and flag 1.
std::optional<PaidRequests::Quote> ActionSkyTreasureView::throwQuote(int64_t times) const {
    if (!ctrl || ctrl->getData().isSkyTreasurePlaying()) return std::nullopt;
    const int64_t ten = st("dice_ten", 10);
    const bool gold = costType == 3 || (costType == 2 && times == ten);
    if (!gold) return PaidRequests::Quote{0, {times, 0}};
    return PaidRequests::Quote{
        goldPrice(times, ctrl->getData().getSkyTreasureInfo()["today_times"].toInt()), {times, 1}};
}

// Sends a throw paid in items at once. One paid in gold is asked about first, unless that question
// is silenced today.
void ActionSkyTreasureView::throwPaid(int64_t times) {
    const std::optional<PaidRequests::Quote> shown = throwQuote(times);
    if (!shown) return;
    if (shown->goods.back() == 0) {
        ctrl->sender16672(times);
        return;
    }
    if (!PaidRequests::canShow(*shown, "a dice throw")) return;
    // Tested before the silence, so a silenced question does not let through a throw the player
    // cannot pay.
    if (!common::isMoneyIn(kGold, Value(shown->price))) return;
    ActionCtrl* c = ctrl;
    // Silenced today at this gold or more; a higher price asks again.
    const common::DayPayment paying = PaidRequests::payment(kGold, shown->price);
    if (PaidRequests::silencedToday(kTishiKey, paying)) {
        c->sender16672Paid(times);
        return;
    }
    const std::string text = common::StringFormat(
        "是否花费 <div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 />， 投掷<div "
        "fontcolor={0}>{3}</div>次骰子？",
        {Value(common::tranformC3bTostr(309)), Value(shown->price),
         Value(common::PathTool::getCommonRes("gold")), Value(times)});
    const std::weak_ptr<ActionSkyTreasureView> weak = weak_from_this();
    common::CommonAlert::showLeftCheckApply(
        text, std::string("取消"), {}, std::string("确定"),
        PaidRequests::onTap(
            *shown,
            [weak, times]() -> std::optional<PaidRequests::Quote> {
                const auto self = weak.lock();
                return self ? self->throwQuote(times) : std::nullopt;
            },
            [c, times](const PaidRequests::Quote& paid) {
                // The gold is tested again with the price being paid, because it may have been
                // spent since the question opened.
                if (common::isMoneyIn(kGold, Value(paid.price))) c->sender16672Paid(times);
            },
            [weak, times] {
                // Starts over from a fresh quote, so the player is asked about the price as it now
                // is.
                if (const auto self = weak.lock()) self->throwPaid(times);
            }),
        common::CommonAlert::type::rich, {}, kTishiKey, paying);
}

void ActionSkyTreasureView::clickLuckDice() {
    if (!ctrl) return;
    if (ctrl->getData().isSkyTreasurePlaying()) {
        common::message2("少侠操作频繁，请稍事休息！");
        return;
    }
    if (ctrl->getData().getSkyTreasureInfo()["dice_time"].toInt() <= 0) {
        common::message2("幸运骰子次数已用尽！");
        return;
    }
    ActionCtrl* c = ctrl;
    // The picked number is sent through the controller, so neither the picker nor the answer to
    // the warning needs this view.
    const auto pick = [c] {
        c->openSkyTreasureSelectDiceView([c](int64_t point) { c->sender16678(point); });
    };
    if (warnOpenShop(pick)) return;
    pick();
}

void ActionSkyTreasureView::clickShop(size_t index) {
    if (!ctrl) return;
    if (ctrl->getData().isSkyTreasurePlaying()) {
        common::message2("少侠操作频繁，请稍事休息！");
        return;
    }
    const Value& shops = ctrl->getData().getSkyTreasureInfo()["shop_list"];
    // The list may have become shorter since the button was drawn; a missing entry is then no
    // table and is treated as a closed shop.
    const Value shop = shops.isTable() ? shops[static_cast<int64_t>(index) + 1] : Value();
    // The closing time is tested again because the countdown redraws once a second and the shop
    // can end between two ticks.
    if (!shop.isTable() || shop["shop_sec"].toInt() - common::TimeTool::serverNow() <= 0) {
        common::message2("神秘商店已打烊！");
        return;
    }
    ctrl->openSecretShopPanel(shop["shop_id"], shop["shop_sec"]);
}

void ActionSkyTreasureView::playTouZiEffect(int64_t times, int64_t point) {
    // The throw before, still in play, ends on its square and is told first: each answer is told
    // once, with its own news.
    landRollingDie();
    // Landing the earlier die has just started its walk, which must be ended before the new throw
    // begins.
    if (gridMap) gridMap->endWalkInPlay();
    playTouziTimes = times;
    playTouziPoint = point;
    // The answer is stored with the throw now, since the controller may hold a later one by the
    // time this die lands.
    rolling_ = RollingDie{times, point, ctrl ? ctrl->getInfoHander16672() : engine::Value()};
    // Callbacks of the die before carry a lower number and give up when they compare it.
    const uint64_t serial = ++die_serial_;
    const bool one = times == st("dice_once", 1);
    auto& btn = one ? oneTimeBtn : tenTimeBtn;
    btn->setVisible(false);
    if (touziEffect) touziEffect->removeFromParent();
    const std::weak_ptr<ActionSkyTreasureView> weak = weak_from_this();
    // finished is reached twice, by the animation's end and by the timeout; the flag lets the
    // first through and drops the second.
    auto done = std::make_shared<bool>(false);
    const auto finished = [weak, done, one, serial] {
        if (*done) return;
        *done = true;
        const auto self = weak.lock();
        if (!self || self->die_serial_ != serial) return;
        common::delayRun(self->root, kDieDelay, [weak, one, serial] {
            const auto me = weak.lock();
            // Tested again after the delay, in which another throw may have begun or
            // landRollingDie may have landed this one.
            if (!me || me->die_serial_ != serial) return;
            (one ? me->oneTimeBtn : me->tenTimeBtn)->setVisible(true);
            if (me->touziEffect) me->touziEffect->setVisible(false);
            // rolling_ is emptied before the walk starts, so landRollingDie cannot walk the same
            // result a second time.
            if (auto die = std::exchange(me->rolling_, std::nullopt); die && me->gridMap)
                me->gridMap->runToNextGridByPlayer(die->times, die->point, die->answer);
        });
    };
    const engine::Vec2 at = btn->getPosition();
    auto effect = common::createEffectSpine("E63095", at, {0.5, 0.5}, false,
                                            "num" + std::to_string(point), finished);
    touziEffect = effect;
    if (effect) {
        effect->setName("touzi_effect");
        bottomPanel->addChild(effect, 5);
    }
    // A die whose animation never reports its end still lands.
    common::delayRun(bottomPanel, kDieTimeout, finished);
}

// Flies a picture of the gained lucky die or shop from the middle of the screen to its button,
// then calls back. The button must already exist, so updateSecretShopList has to run first; for
// another code or without a button it returns without calling back.
void ActionSkyTreasureView::moveIconToPosition(const std::string& code,
                                               std::function<void()> callback) {
    std::shared_ptr<common::CustomButton> target;
    std::string image;
    if (code == "lucky_dice") {
        target = luckBoxBtn;
        image = "skytreasure_secrte_touzi";
    } else if (code == "shop") {
        target = secretShopList.empty() ? nullptr : secretShopList.front().btn;
        image = "skytreasure_secret_shop";
    }
    if (!target || !target->getRoot()) return;
    const auto& g = common::GlobalConstants::getInstance();
    auto icon = common::createSprite(common::PathTool::getSkyTreasureRes(image), g.SCREEN_WIDTH / 2,
                                     g.SCREEN_HEIGHT / 2);
    icon->setName("fly_icon");
    icon->setScale(1.5);
    services::ViewManager::getInstance().addToLayerByTag(icon, services::ViewMgrTag::MSG_TAG);
    // The icon hangs on the message layer and not in this view, so the button's corner is turned
    // into world coordinates.
    const engine::Vec2 to = target->getRoot()->convertToWorldSpace({0, 0});
    // The icon owns the action, so a strong pointer in its callback would keep the icon alive
    // through itself.
    std::weak_ptr<engine::Node> weakIcon = icon;
    icon->runAction(
        engine::Sequence::create({engine::Spawn::create({engine::MoveTo::create(0.5, to),
                                                         engine::ScaleTo::create(0.5, 0.3)}),
                                  engine::CallFunc::create([weakIcon, callback] {
                                      if (const auto n = weakIcon.lock()) {
                                          n->setVisible(false);
                                          n->removeFromParent();
                                      }
                                      if (callback) callback();
                                  })}));
}

// Ends the roll at once and starts the walk for its result. With no die rolling it does nothing,
// so it can be called at any time.
void ActionSkyTreasureView::landRollingDie() {
    const auto die = std::exchange(rolling_, std::nullopt);
    if (!die) return;
    // Cancels the callbacks still waiting for this die, which would otherwise act during a later
    // throw.
    ++die_serial_;
    (die->times == st("dice_once", 1) ? oneTimeBtn : tenTimeBtn)->setVisible(true);
    if (touziEffect) touziEffect->setVisible(false);
    if (gridMap) gridMap->runToNextGridByPlayer(die->times, die->point, die->answer);
}

void ActionSkyTreasureView::finishWalk() {
    // Landing comes first because it starts a walk that finishNow then completes; the other way
    // round the figure would still be walking.
    landRollingDie();
    if (gridMap) gridMap->finishNow();
}

void ActionSkyTreasureView::DeleteMe() {
    // Raising the number and dropping the result first means a delayed callback that still fires
    // finds no die to land while the map is being taken down.
    ++die_serial_;
    rolling_.reset();
    unbindGold();
    // The map is told to clean up while this view still holds it, and the pointer is released
    // after that.
    if (gridMap) gridMap->DeleteMe();
    gridMap.reset();
    goldValue.reset();
    if (engine::isLive(root)) root->removeFromParent();
}

}  // namespace game
