/*
 * Draws one row in one of two states and turns its tap into a request. setDataVo shows the free
 * pack and updateBuyLevInfo the limited offer; both store the record, stop the running countdown,
 * hide the other state's container and reuse the same icons and button. onTouch works from the
 * stored record: an unclaimed pack is requested at once, while an offer first opens a question and
 * reads its price again at the confirming tap. on_request runs before the request is sent, so its
 * listener gets the icons as they were at that moment.
 */
#include "game/dailysign/lev_gift_item.h"

#include <cmath>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/countdown.h"
#include "common/game_data.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "common/string_format.h"
#include "common/time_tool.h"
#include "common/title_strips.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/gift_tables.h"
#include "config/item_table.h"
#include "engine/core/log.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/action/action_events.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/goods_flight.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/game_net.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

// The countdown runs under this tag on time_less, so it can be stopped without touching other
// actions of the label.
constexpr int kCountdownTag = 4105;
constexpr double kGiftIconStep = 90;
constexpr double kBtnWidth = 134;
constexpr double kBtnHeight = 54;
// The offer's button sits 35 lower than the free pack's, which leaves room for the price lines at
// y 115 and 85.
constexpr double kBtnUpperY = 75;
constexpr double kBtnLowerY = 40;
constexpr const char* kExpired = "限时优惠：已超时";

// Whole server seconds, comparable with a record's end time: a clock of 1000.9 gives 1000, so an
// end of 1001 still has 1 second left.
int64_t giftNow() {
    return static_cast<int64_t>(std::floor(services::GameNet::getInstance().getTime()));
}

// Looked up at each call and not kept, so the offer can be read afresh when the player confirms.
Value newGiftRow(int64_t lev) {
    return base::Config::get("ItemNewGift")[lev];
}

std::string itemName(int64_t bid) {
    return config::ItemTable::get(bid)["name"].toText("");
}

// The head becomes part of the format string, so it must not contain a numbered placeholder of its
// own.
std::string priceText(const char* head, const Value& amount, const std::string& buyType) {
    return common::StringFormat(
        std::string(head) + "<div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 />",
        {Value(common::tranformC3bTostr(309)), amount,
         Value(common::PathTool::getCommonRes(buyType))});
}

}  // namespace

// build() calls shared_from_this(), which needs a shared_ptr that already owns the row, so it
// cannot run inside the constructor.
std::shared_ptr<LevGiftItem> LevGiftItem::New() {
    auto row = std::make_shared<LevGiftItem>(Token{});
    row->build();
    return row;
}

void LevGiftItem::build() {
    root_ = engine::Layout::create();
    root_->setContentSize(kWidth, kHeight);
    // Anchored at the middle of the bottom edge: the panel places a row by its lower centre.
    root_->setAnchorPoint({0.5, 0});
    root_->setName("lev_gift_item");
    common::keepAliveWith(root_, shared_from_this());
    auto bg =
        common::createScale9Sprite(common::PathTool::getBgRes("bg_8"), kWidth / 2, kHeight / 2);
    bg->setContentSize({kWidth, kHeight});
    root_->addChild(bg);
    strip = common::createLayout(root_, 10, 0, engine::Size{kStripWidth, 90});
    btn = common::CustomButton::New(root_, common::PathTool::getBtnRes("btn2"));
    btn->setSize(kBtnWidth, kBtnHeight);
    btn->setLabelSize(22);
    btn->setPosition(kWidth - 100, kBtnUpperY);
    btn->getRoot()->setName("gift_btn");
    // The row owns the button that keeps this listener, so a shared pointer here would form a
    // cycle. With the weak one a late tap on a dead row does nothing.
    const std::weak_ptr<LevGiftItem> weak = weak_from_this();
    btn->addTouchEventListener([weak](engine::Button*, common::CustomButton::TouchType t) {
        if (t != common::CustomButton::TouchType::ENDED) return;
        if (const auto self = weak.lock()) self->onTouch();
    });
}

// Contents depend on the role's career, with 0 used while there is no role. An entry whose first
// field is not an integer is dropped, an unreadable count becomes 0, and contents that are not a
// table give an empty list.
std::vector<std::pair<int64_t, int64_t>> LevGiftItem::decodeGiftData(int64_t packBid) const {
    int64_t career = 0;
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo())
        career = role->record()["career"].toInt(0);
    std::vector<std::pair<int64_t, int64_t>> out;
    const Value contents = config::GiftTables::shownContents(packBid, career);
    if (!contents.isTable()) return out;
    for (const Value& e : contents.elements())
        if (e[1].isInt()) out.emplace_back(e[1].toInt(0), e[2].toInt(0));
    return out;
}

// Icons are reused by slot: all are hidden first, then one per entry is filled and shown. Going
// from five entries to three leaves slots 4 and 5 hidden but still in the map.
void LevGiftItem::showIcons(int64_t packBid, bool tagged) {
    clearItems();
    const auto entries = decodeGiftData(packBid);
    for (size_t i = 0; i < entries.size(); ++i) {
        // Slots count from 1 and entries from 0: the third entry is slot 3 at x = 20 + 90 * 2 =
        // 200.
        const int64_t slot = static_cast<int64_t>(i) + 1;
        auto& icon = item_list[slot];
        if (!icon) {
            icon = common::AwardItem::New(strip);
            icon->setAnchorPoint(0, 0);
            icon->setPosition(20 + kGiftIconStep * static_cast<double>(i), 5);
            icon->addDefaultTip();
        }
        const int64_t count = entries[i].second;
        // A count of 0 or 1 is passed as no number; from 2 up the number itself is passed.
        icon->setData(entries[i].first, count > 1 ? std::optional<int64_t>(count) : std::nullopt);
        icon->setVisible(true);
        // An icon last used for the offer still carries its tag, so the free pack has to hide it.
        if (tagged)
            icon->addItemTag(common::PathTool::getTxtRes("txt_cn_tag_9"), 24, 52);
        else if (icon->tag)
            icon->tag->setVisible(false);
    }
}

void LevGiftItem::clearItems() {
    for (auto& [slot, icon] : item_list)
        icon->setVisible(false);
}

// time_less exists only after the first offer was drawn; a row that has shown nothing but free
// packs has no countdown to stop.
void LevGiftItem::stopCountdown() {
    if (time_less) time_less->stopActionByTag(kCountdownTag);
}

// Switches the row to the free pack. The countdown has to stop first: a later tick would find the
// offer's time over and relabel the claim button as expired.
void LevGiftItem::setDataVo(const LevGiftRecord& record) {
    stopCountdown();
    data_info = record;
    if (buy_container) buy_container->setVisible(false);
    btn->setPosition(kWidth - 100, kBtnUpperY);
    showIcons(record.gift_bid, false);
    // Built on first use and kept, since a slot's row can change state and level many times.
    if (!title_container) {
        auto made = common::ornamentTitle("", kWidth / 2, kHeight - 8);
        title_container = made.strip;
        title_label2 = made.label;
        root_->addChild(title_container);
    }
    title_container->setVisible(true);
    title_label2->setString(itemName(record.gift_bid));
    setBtnStatus(record.lev_btn);
}

// Reads the stored record, so data_info must be set before the call. A level 30 pack is grey at
// role level 29 and can be claimed at 30.
void LevGiftItem::setBtnStatus(int64_t) {
    if (!data_info) return;
    btn->setVisible(true);
    btn->setBtnLabel(common::StringFormat("{0}级领取", {Value(data_info->lev)}));
    const bool reached = common::GameData::getInstance().getRoleLev() >= data_info->lev;
    btn->setGrayAndUnClick(!reached);
    btn->setTouchEnabled(reached);
}

// Switches the row to the limited offer. The container and its labels are made once, and that must
// happen before setLessTime, which starts no countdown while time_less is null.
void LevGiftItem::updateBuyLevInfo(const LevGiftRecord& record) {
    stopCountdown();
    data_info = record;
    if (title_container) title_container->setVisible(false);
    btn->setPosition(kWidth - 100, kBtnLowerY);
    if (!buy_container) {
        buy_container = common::createLayout(root_, 0, 0, engine::Size{kWidth, kHeight});
        common::createImage(buy_container, common::PathTool::getImage("dailysign", "levbg"),
                            kWidth / 2, kHeight / 2);
        title_label = common::createLabel2(20, 309, {}, 20, kHeight - 30, "", buy_container);
        common::createImage(buy_container, common::PathTool::getCommonRes("clock"), 540,
                            kHeight - 20);
        time_less = common::createLabel2(20, 310, {}, 560, kHeight - 30, "", buy_container);
        time_less->setName("time_less");
        old_price = common::createRichLabel(20, 302, {0.5, 0.5}, {kWidth - 100, 115});
        new_price = common::createRichLabel(20, 302, {0.5, 0.5}, {kWidth - 100, 85});
        old_price->setName("old_price");
        new_price->setName("new_price");
        buy_container->addChild(old_price);
        buy_container->addChild(new_price);
        common::createImage(buy_container, common::PathTool::getCommonRes("del_price_line"),
                            kWidth - 100, 115)
            ->setRotation(7);
    }
    buy_container->setVisible(true);
    title_label->setString(itemName(record.limit_bid));
    showIcons(record.limit_bid, true);
    setLimitBtnStatus(record.flag, record.time);
    setLessTime(record.time);
    const Value row = newGiftRow(record.lev);
    const std::string buyType = row["buy_type"].toText("gold");
    old_price->setString(priceText("价值：", row["show_price"], buyType));
    new_price->setString(priceText("现价：", row["price"], buyType));
}

void LevGiftItem::setLimitBtnStatus(int64_t flag, int64_t time) {
    btn->setVisible(true);
    if (flag != 0) return;
    // The end second itself no longer counts as running: with an end of 1000 the button sells at
    // 999 and reads as expired at 1000.
    const bool running = giftNow() < time;
    btn->setBtnLabel(running ? "购买" : "已超时");
    btn->setGrayAndUnClick(!running);
    btn->setTouchEnabled(running);
}

// Writes the remaining time at once, then refreshes it every second. The earlier countdown is
// stopped first, so two never write to the same label. An end already reached, such as 0, gets the
// expired text and starts no countdown.
void LevGiftItem::setLessTime(int64_t endTime) {
    stopCountdown();
    if (!time_less) return;
    const int64_t left = endTime - giftNow();
    if (left <= 0) {
        time_less->setString(kExpired);
        return;
    }
    time_less->setString("限时优惠：" + common::TimeTool::GetTimeFormatTwo(left));
    const std::weak_ptr<LevGiftItem> weak = weak_from_this();
    common::everySecond(time_less, kCountdownTag, [weak, endTime] {
        const auto self = weak.lock();
        if (!self || !self->data_info) return true;
        // Worked out from the server clock at each tick instead of counted down, so late or
        // skipped ticks cause no drift.
        const int64_t rest = endTime - giftNow();
        if (rest < 0) {
            self->setLimitBtnStatus(self->data_info->flag, self->data_info->time);
            self->time_less->setString(kExpired);
            return false;
        }
        self->time_less->setString("限时优惠：" + common::TimeTool::GetTimeFormatTwo(rest));
        return true;
    });
}

void LevGiftItem::onTouch() {
    if (!data_info) return;
    // A copy, so the steps below do not depend on data_info, which a redraw can replace.
    const LevGiftRecord r = *data_info;
    BackPackCtrl& bag = BackPackCtrl::getInstance();
    if (r.lev_btn == 0) {
        // Reported before sending, because the answer can redraw the row with the offer and the
        // claimed pack's icons would be lost.
        if (on_request) on_request(r.lev, visibleIcons());
        // The second argument tells the two requests apart: 0 for the free pack, 1 for the offer.
        bag.sender_10528(r.lev, 0);
        return;
    }
    const Value row = newGiftRow(r.lev);
    if (!config::GiftTables::hasLimitedOffer(row) || r.flag != 0) return;
    if (giftNow() > r.time) {
        common::message2("限时抢购已过期！");
        return;
    }
    const Value price = row["price"];
    // No "gold" fallback here, unlike the price labels: an offer without a readable asset must end
    // in the error below and not be charged in an assumed one.
    const std::string buyType = row["buy_type"].toText("");
    const Value code = base::Config::get("AssetsEnToCode")[buyType];
    if (!price.isInt() || !code.isInt()) {
        engine::logError("level gift %lld: offer without a readable price, nothing bought",
                         static_cast<long long>(r.lev));
        return;
    }
    const Value item = config::ItemTable::get(r.limit_bid);
    const std::string text = common::StringFormat(
        "是否立即花费<div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 />购买<div "
        "fontcolor={3}>{4}</div>？",
        {Value(common::tranformC3bTostr(309)), price,
         Value(common::PathTool::getCommonRes(buyType)),
         Value(config::ConfigColor::qualityColorStr(item["quality"].toInt(0))), item["name"]});
    const std::weak_ptr<LevGiftItem> weak = weak_from_this();
    const int64_t lev = r.lev;
    const int64_t assetCode = code.toInt();
    // Price first, then level and asset code, in the same order as the quote built at the tap, so
    // the two can be compared.
    const PaidRequests::Quote shown{price.toInt(0), {lev, assetCode}};
    if (!PaidRequests::canShow(shown, "a level gift offer")) return;
    // The offer's row read again at the tap: still open, at that price and asset.
    const auto now = [weak, lev]() -> std::optional<PaidRequests::Quote> {
        const auto self = weak.lock();
        // While the question was open the row may have been handed another level or the offer
        // bought. An empty result then says there is no offer to buy.
        if (!self || !self->data_info || self->data_info->lev != lev || self->data_info->flag != 0)
            return std::nullopt;
        const Value offer = newGiftRow(lev);
        const Value p = offer["price"];
        const Value c = base::Config::get("AssetsEnToCode")[offer["buy_type"].toText("")];
        if (!p.isInt() || !c.isInt()) return std::nullopt;
        return PaidRequests::Quote{p.toInt(0), {lev, c.toInt(0)}};
    };
    // The row keeps only a weak pointer to the question, so buyAlert() gives null once it is gone.
    alert_ = common::CommonAlert::showLeftApply(
        text, std::string("取消"),
        PaidRequests::onTap(shown, now,
                            [weak, lev, assetCode, price](const PaidRequests::Quote&) {
                                // Checked at the tap, as the balance can change while the question
                                // is open. It comes before on_request, so a refusal leaves no
                                // flight noted.
                                if (!common::isMoneyIn(assetCode, price)) return;
                                // Sending needs only the level; without the row just the report of
                                // its icons is skipped.
                                const auto self = weak.lock();
                                PaidRequests::getInstance().run(10528, {lev}, [&] {
                                    if (self && self->on_request)
                                        self->on_request(lev, self->visibleIcons());
                                    BackPackCtrl::getInstance().sender_10528(lev, 1);
                                    return true;
                                });
                            }),
        std::string("确定"), {}, common::CommonAlert::type::rich);
}

// The container is created with the first offer and merely hidden afterwards, so existence and
// visibility both have to be tested.
bool LevGiftItem::offerShown() const {
    return buy_container && buy_container->isVisible();
}

std::string LevGiftItem::lessTimeText() const {
    return time_less ? time_less->getString() : "";
}

engine::Button* LevGiftItem::getBtnByLev(int64_t level) const {
    if (!data_info || data_info->lev != level || !btn->getButton() ||
        !btn->getButton()->isTouchEnabled())
        return nullptr;
    return btn->getButton();
}

// World coordinates give a flight its start on screen wherever the list is scrolled. Hidden
// leftovers from a larger pack are skipped.
std::vector<std::pair<int64_t, engine::Vec2>> LevGiftItem::visibleIcons() const {
    std::vector<std::pair<int64_t, engine::Vec2>> out;
    for (const auto& [slot, icon] : item_list) {
        const auto& node = icon->getRoot();
        if (!node || !node->isVisible() || icon->bid <= 0) continue;
        const engine::Size s = node->getContentSize();
        out.emplace_back(icon->bid, node->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    return out;
}

void LevGiftItem::flyToBackPack() {
    for (const auto& [bid, at] : visibleIcons())
        fireShowGoods(bid, at);
}

// The countdown goes first, before the nodes and the record it uses. With data_info empty, a later
// tap returns at once and getBtnByLev answers null.
void LevGiftItem::DeleteMe() {
    stopCountdown();
    for (auto& [slot, icon] : item_list)
        icon->DeleteMe();
    item_list.clear();
    buy_container.reset();
    title_container.reset();
    data_info.reset();
}

}  // namespace game
