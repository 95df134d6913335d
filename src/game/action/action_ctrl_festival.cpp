// The festival, gift and retrieval events: Halloween, the resource retrieval, the falling sky
// gifts, the daily gift, the Christmas candy, the recharge rebate and the pair ranking.
#include <map>
#include <random>

#include "base/base_view.h"
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/partical_mgr.h"
#include "common/path_tool.h"
#include "common/time_tool.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/holiday_tables.h"
#include "engine/core/log.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_ctrl_parts.h"
#include "game/action/action_events.h"
#include "game/action/action_festival_events.h"
#include "game/action/christmas/action_chris_effect.h"
#include "game/action/discount/action_discount_panel.h"
#include "game/action/skygift/action_sky_gift_effect.h"
#include "game/action/view/action_panel.h"
#include "game/game_request.h"
#include "game/paid_requests.h"
#include "game/scene/scene_model.h"
#include "services/game_net.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace game {

using action_parts::fire;

using base::FeatureLinks;
using engine::Value;

namespace {

// Shows the reply's text when there is one. A field that is absent, empty or not text shows
// nothing, so handlers can call this without checking.
void toastOf(const Value& msg, const char* field = "msg") {
    const Value& text = msg[field];
    if (text.isText() && !text.toText().empty()) common::message2(text.toText());
}

// Replaces the marks {0}, {1} and so on by the values in order, at every place they occur: "{0}:
// {1}%" with "a" and "20" gives "a: 20%". The text is taken by value, so the caller's string is
// unchanged.
std::string fill(std::string text, std::initializer_list<std::string> values) {
    size_t i = 0;
    for (const std::string& v : values) {
        std::string mark = std::to_string(i++);
        mark.insert(0, 1, '{');
        mark += '}';
        // The search goes on behind the inserted value; starting at its beginning again would loop
        // for ever on a value that contains its own mark.
        for (auto at = text.find(mark); at != std::string::npos;
             at = text.find(mark, at + v.size()))
            text.replace(at, mark.size(), v);
    }
    return text;
}

}  // namespace

void ActionCtrl::configFestival() {
    giftEffect = false;
    skyGiftLayer.reset();
    // Refusals, open picks and asked tickets are all keyed by gift id, so they are emptied
    // together; a leftover count would be held against a gift of the same id later.
    skyGiftRefusals.clear();
    skyGiftPicks.clear();
    skyGiftAsked.clear();
    configFestivalWindows();
    ActionChrisEffect::getInstance().reset();
    // Without a stored time the first candy ask after this goes through without a wait.
    s16658Time.reset();
    // The name ties the two calls together: the number is registered under it and the handler is
    // defined under it, so both must get the same spelling. The inner lambda copies fn, since it
    // runs long after bind has returned.
    const auto bind = [this](uint32_t number, const std::string& name,
                             void (ActionCtrl::*fn)(const Value&)) {
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(16644, "handle16644", &ActionCtrl::handle16644);
    bind(16645, "handle16645", &ActionCtrl::handle16645);
    bind(16646, "hander16646", &ActionCtrl::hander16646);
    bind(16647, "hander16647", &ActionCtrl::hander16647);
    bind(16648, "hander16648", &ActionCtrl::hander16648);
    bind(16649, "hander16649", &ActionCtrl::hander16649);
    bind(16650, "hander16650", &ActionCtrl::hander16650);
    bind(20601, "handle20601", &ActionCtrl::handle20601);
    bind(20602, "handle20602", &ActionCtrl::handle20602);
    bind(16654, "handle16654", &ActionCtrl::handle16654);
    bind(16657, "handle16657", &ActionCtrl::handle16657);
    bind(16658, "handle16658", &ActionCtrl::handle16658);
    bind(16660, "handle16660", &ActionCtrl::handle16660);
    bind(16664, "hander16664", &ActionCtrl::hander16664);
    bind(12994, "handle12994_", &ActionCtrl::handle12994_);
}

// ---- Halloween

void ActionCtrl::sender16645() {
    sendRequest(16645);
}

int64_t ActionCtrl::getHalloweenLev() const {
    return config::halloweenLevel();
}

void ActionCtrl::handle16644(const Value& msg) {
    data->setHalloweenData(msg);
    fire(ActionConstants::HALLOWEEN_DATA);
}

// Changes only the progress inside the stored record, and only if a full record has arrived
// before. The event then carries 1, while handle16644 fires it without arguments. The reply's text
// is shown on success and failure alike.
void ActionCtrl::handle16645(const Value& msg) {
    const Value& record = data->getHalloweenData();
    if (msg["code"].toInt() > 0 && record.isTable()) {
        record.set("progress", msg["progress"]);
        fire(ActionConstants::HALLOWEEN_DATA, {Value(1)});
    }
    toastOf(msg);
}

// Asks the holiday table for a target map, given the present scene (-1 when there is none) and a
// random pick of 0 or 1. A negative answer means no target and ends silently, 0 means the player
// is already there, and anything above 0 is the map to go to.
void ActionCtrl::moveToHalloweenScene(bool closeOthers) {
    const int64_t here = SceneModel::getInstance().getSceneId();
    static std::mt19937 pickRng{std::random_device{}()};
    const int pick = std::uniform_int_distribution<int>(0, 1)(pickRng);
    const int64_t target = config::halloweenTargetMap(here > 0 ? here : -1, pick);
    if (target < 0) return;
    if (target == 0) {
        common::message("当前已在活动场景");
        return;
    }
    FeatureLinks::call("MissionUtil.gotoTarget",
                       {Value("POINT"), Value(target), Value(50), Value(10)});
    // Reached only when a move was asked for, so the other windows stay open in the two cases that
    // return early.
    if (closeOthers) fire(common::CommonBackground::CloseOtherPanel);
}

// ---- resource retrieval

void ActionCtrl::sender16646(int64_t type) {
    sendRequest(16646, {{"type", Value(type)}});
}
void ActionCtrl::sender16647(int64_t id, int64_t type, int64_t order) {
    sendRequest(16647, {{"id", Value(id)}, {"type", Value(type)}, {"order", Value(order)}});
}
void ActionCtrl::sender16649(int64_t type) {
    sendRequest(16649, {{"type", Value(type)}});
}
void ActionCtrl::sender16650(int64_t type) {
    sendRequest(16650, {{"type", Value(type)}});
}

// The server speaks of resource types, the windows of holiday bids, so the type is translated for
// the event. The flag is true here, for a single update, and false in hander16648, for the whole
// list.
void ActionCtrl::hander16646(const Value& msg) {
    data->updateSingleResourceData(msg);
    fire(ActionConstants::GET_SINGLE_HOLIDAY,
         {Value(ActionData::getResourceBidByType(msg["type"].toInt())), Value(true)});
}

// The text is shown before the code is tested, so a refusal is explained to the player as well;
// only code 1 announces the reward.
void ActionCtrl::hander16647(const Value& msg) {
    toastOf(msg);
    if (msg["code"].toInt() != 1) return;
    fire(ActionConstants::GET_REWARD_SUCCESS,
         {Value(ActionData::getResourceBidByType(msg["type"].toInt())), msg["type"], msg["id"]});
}

void ActionCtrl::hander16648(const Value& msg) {
    data->updateResourceBackList(msg);
    fire(ActionConstants::GET_SINGLE_HOLIDAY,
         {Value(ActionData::getResourceBidByType(msg["type"].toInt())), Value(false)});
}

namespace {

// The count of the server's all-recovery quotes of each type: a question pays only while its
// quote is the latest (serials only grow, so none is ever taken for another).
uint64_t& recoveryQuotes(int64_t type) {
    // Returned by reference so that the caller can count up in place; a type seen for the first
    // time starts at 0.
    static std::map<int64_t, uint64_t> serials;
    return serials[type];
}

}  // namespace

// Turns a price quote into a question, and the confirming tap into request 16650. Nothing is spent
// by the quote itself.
void ActionCtrl::hander16649(const Value& msg) {
    const int64_t type = msg["type"].toInt();
    const int64_t coin = msg["coin_type1"].toInt();
    const Value price = msg["coin1"];
    // Counted before canShow decides, so even a quote that is not shown outdates the question
    // before it. If the first question holds serial 1 and a second quote raises the count to 2, a
    // tap on the first finds 2 and pays nothing.
    const auto serial = static_cast<int64_t>(++recoveryQuotes(type));
    const PaidRequests::Quote shown{price.toInt(), {type, coin, serial}};
    if (!PaidRequests::canShow(shown, "the all-resource recovery")) return;
    const std::string icon = common::PathTool::getCommonRes(config::EnumsTables::assetKey(coin));
    const std::string text = fill(
        "是否愿意花费 <div fontcolor={0}>{1}</div><img src='{2}' scale=0.35 />，一键找回所有资源？",
        {config::ConfigColor::tranformC3bTostr(301), std::to_string(price.toInt()), icon});
    // The recovery spends the quoted price: only the confirming tap sends it, once.
    // A later quote of the type asks anew; this question's tap then pays nothing.
    const auto now = [shown, type]() -> std::optional<PaidRequests::Quote> {
        // goods[2] is the serial put in when the quote was built; the order type, coin, serial has
        // to stay the same in both places.
        if (static_cast<int64_t>(recoveryQuotes(type)) != shown.goods[2]) return std::nullopt;
        return shown;
    };
    common::CommonAlert::showLeftApply(
        text, std::string("取消"),
        PaidRequests::onTap(shown, now,
                            [this, type, coin, price](const PaidRequests::Quote&) {
                                // The money is checked at the tap, not when the question opens,
                                // because the balance may change in between.
                                if (common::isMoneyIn(coin, price))
                                    PaidRequests::getInstance().run(16650, [this, type] {
                                        sender16650(type);
                                        return true;
                                    });
                            }),
        std::string("确定"));
}

void ActionCtrl::hander16650(const Value& msg) {
    toastOf(msg);
}

// ---- sky gifts

void ActionCtrl::handle20601(const Value& msg) {
    // A reply without a list is handled as an empty one.
    const Value& list = msg["item_list"].isTable() ? msg["item_list"] : Value::table();
    if (!skyGiftLayer) {
        // With no layer on the screen the old gifts are void: the list is emptied before the new
        // ones go in, and their refusal counts go too.
        data->setSkyGiftList(Value::table());
        data->addSkyGifts(list);
        skyGiftRefusals.clear();
        // A layer without gifts could never be picked empty, and it takes every touch.
        if (data->getSkyGiftCount() == 0) {
            engine::logInfo("20601 brought no gift: no gift layer");
            return;
        }
        showSkyGiftEffect(true);
        return;
    }
    // Gifts still on the screen stay pickable: the new ones join them and drop as well, so the
    // layer goes only once every gift shown was picked up.
    const Value added = data->addSkyGifts(list);
    // Only the gifts just added are dropped; passing the whole list would drop those already on
    // the screen again.
    if (added.size() > 0) skyGiftLayer->showEffect(added);
}

// Opens or removes the gift layer. giftEffect follows it, and showing while a layer exists does
// nothing, so a second layer cannot cover the first.
void ActionCtrl::showSkyGiftEffect(bool show) {
    if (!show) {
        // The layer is removed before the pointer is let go, since afterwards there would be
        // nothing left to call remove on.
        if (skyGiftLayer) skyGiftLayer->remove();
        skyGiftLayer.reset();
        giftEffect = false;
        return;
    }
    if (skyGiftLayer) return;
    fire(base::BaseView::CLOSE_OTHER_VIEW);
    giftEffect = true;
    skyGiftLayer = ActionSkyGiftEffect::create(this);
    skyGiftLayer->showEffect(data->getSkyGiftList());
    if (const engine::NodePtr top = services::ViewManager::getInstance().getLayerByName("top"))
        top->addChild(skyGiftLayer->getRoot());
    else
        engine::logError("no \"top\" layer for the sky gifts");
}

// Sends the pick of one gift and remembers its ticket. A remembered ticket that no longer waits
// was never answered; it is counted through refuseSkyGift before the pick is sent again.
void ActionCtrl::send20602(int64_t id) {
    // The layer has no close: an ask of this gift that was never answered (past its time, or
    // lost with the connection) counts as a refusal, so a silent server cannot hold it for ever.
    if (const auto asked = skyGiftAsked.find(id);
        asked != skyGiftAsked.end() && !skyGiftPicks.waitsTicket(asked->second)) {
        skyGiftAsked.erase(asked);
        engine::logError("sky gift %lld: its pick was never answered", static_cast<long long>(id));
        // True means the gift was just dropped, so there is nothing left to ask for.
        if (refuseSkyGift(id)) return;
    }
    // The ticket is kept only if send returned one; otherwise no new entry is made that could
    // later count as a refusal.
    if (const auto ticket = skyGiftPicks.send(id, {{"id", Value(id)}})) skyGiftAsked[id] = *ticket;
}

// Counts one refusal and returns true only when that made the gift go. If kSkyGiftTries were 3,
// the first two calls would return false and the third would drop it. A gift no longer in the list
// is not counted, because the list is tested first.
bool ActionCtrl::refuseSkyGift(int64_t id) {
    if (!data->hasSkyGift(id) || ++skyGiftRefusals[id] < kSkyGiftTries) return false;
    engine::logError("sky gift %lld refused %d times: dropped from the layer",
                     static_cast<long long>(id), kSkyGiftTries);
    skyGiftRefusals.erase(id);
    skyGiftAsked.erase(id);
    if (!data->removeSkyGift(id) || !skyGiftLayer) return true;
    skyGiftLayer->removeItem(id);
    // The last gift takes the layer with it; otherwise the gifts still waiting get their turn to
    // drop.
    if (data->getSkyGiftCount() == 0)
        showSkyGiftEffect(false);
    else
        skyGiftLayer->dropWaiting(data->getSkyGiftList());
    return true;
}

// Settles the open pick, then either counts a refusal or takes the gift off the data and the
// layer.
void ActionCtrl::handle20602(const Value& msg) {
    toastOf(msg);
    const int64_t id = msg["id"].toInt();
    if (skyGiftPicks.waits([id](int64_t asked) { return asked == id; }))
        skyGiftPicks.take([id](int64_t asked) { return asked == id; });
    // The ticket is forgotten once no pick of this gift waits any more; otherwise the next
    // send20602 would take an answered pick for an unanswered one.
    if (!skyGiftPicks.waits([id](int64_t asked) { return asked == id; })) skyGiftAsked.erase(id);
    // The layer has no close: a gift the server keeps refusing must not hold it for ever.
    if (msg["state"].toInt() != 1) {
        refuseSkyGift(id);
        return;
    }
    skyGiftRefusals.erase(id);
    skyGiftAsked.erase(id);
    // A repeated success finds the gift already gone and stops here, so the layer is not touched
    // twice.
    if (!data->removeSkyGift(id) || !skyGiftLayer) return;
    skyGiftLayer->removeItem(id);
    if (data->getSkyGiftCount() == 0)
        showSkyGiftEffect(false);
    else
        skyGiftLayer->dropWaiting(data->getSkyGiftList());
}

// ---- the daily gift and the Christmas candy

void ActionCtrl::send16654(int64_t bid) {
    // The daily gift is bought with gold.
    PaidRequests::getInstance().send(16654, {{"bid", Value(bid)}});
}

void ActionCtrl::handle16654(const Value& msg) {
    toastOf(msg);
}

void ActionCtrl::send16657(int64_t giveBid, int64_t recBid, int64_t rid, const std::string& srvId,
                           int64_t bid, int64_t num) {
    sendRequest(16657, {{"give_bid", Value(giveBid)},
                        {"rec_bid", Value(recBid)},
                        {"rid", Value(rid)},
                        {"srv_id", Value(srvId)},
                        {"bid", Value(bid)},
                        {"num", Value(num)}});
}

void ActionCtrl::handle16657(const Value& msg) {
    toastOf(msg, "string");
    if (msg["code"].toInt() != 1) return;
    FeatureLinks::call("FriendCtrl.resetGiveUI");
    // The friend module is reached by name, and its answer decides whether the send counts are
    // announced.
    if (FeatureLinks::call("FriendCtrl.updateSendCount", {msg["rid"], msg["srv_id"], msg["num"]})
            .truthy())
        fire("FriendContants.UPDATE_SEND_TIMES", {Value(true)});
    // The holiday 5053 is asked for again only while the main panel is open to show it.
    if (main_panel_ && main_panel_->isOpen()) sender16603(5053);
}

// Returns true only if the ask was sent. The wait runs from the sending, not from the answer, so
// an ask the server turns down starts it as well.
bool ActionCtrl::send16658() {
    const double now = services::GameNet::getInstance().getTime();
    if (s16658Time && now - *s16658Time < kCandyAskSeconds) {
        // The cast drops the fraction: if 12.5 seconds of a 60-second wait had passed, 47.5 would
        // be left and 47 shown.
        const auto left = static_cast<int64_t>(kCandyAskSeconds - (now - *s16658Time));
        const std::string text = "距离下次索要还有%s";
        common::message(text.substr(0, text.find("%s")) + common::TimeTool::GetTimeFormatTwo(left));
        return false;
    }
    sendRequest(16658);
    s16658Time = now;
    return true;
}

void ActionCtrl::handle16658(const Value& msg) {
    toastOf(msg, "string");
}

void ActionCtrl::handle16660(const Value& msg) {
    const int64_t code = msg["code"].toInt();
    if (code == 1)
        ActionChrisEffect::getInstance().showEffect("E60450",
                                                    common::PathTool::getCommonRes("candy"));
    else if (code == 2)
        common::ParticalMgr::getInstance().show(Value(10));
}

// ---- the recharge rebate

void ActionCtrl::hander16664(const Value& msg) {
    // Status 1 ends the offer: its stored entry under key 0 is dropped and no discount event is
    // fired.
    if (msg["status"].toInt() == 1) {
        toastOf(msg);
        limitDiscountEvt.drop(0);
        return;
    }
    // Turns the end time into seconds left: an end of 1000 at time 940.7 gives 60. It is set
    // before the message is fired and stored, so both uses carry it.
    msg.set("sum_time", Value(msg["end_time"].toInt() -
                              static_cast<int64_t>(services::GameNet::getInstance().getTime())));
    fire(ActionConstants::LIMIT_TIME_DISCOUNT, {msg});
    limitDiscountEvt.take(0, msg);
}

void ActionCtrl::closeDiscountPanel(const Value& info) {
    // The window flies to its icon and closes; nothing when it was never made.
    const auto close = [this] {
        if (discountPanel) discountPanel->closeToIcon();
    };
    // Without a numeric rate there is no offer to quote, so the window closes without a question.
    if (!info.isTable() || !info["rate"].isNumber()) {
        close();
        return;
    }
    const int64_t left =
        info["end_time"].toInt() - static_cast<int64_t>(services::GameNet::getInstance().getTime());
    const std::string colour = config::ConfigColor::tranformC3bTostr(310);
    const std::string text = fill(
        "充值任意金额可获得额外<div fontcolor={0}>{1}%</div>元宝返利，还有<div "
        "fontcolor={0}>{2}</div>就结束，机不可失，舍得关闭？",
        {colour, std::to_string(info["rate"].toInt()),
         common::TimeTool::GetTimeFormatDayII(left > 0 ? left : 0)});
    // The left button gives the offer up; the right one keeps the window.
    // A touch outside the question or its close button gives the offer up as well.
    common::CommonAlert::showLeftApply(
        text, std::string("稍后再看"), [](common::CommonAlert&) {}, std::string("抓住机会"),
        [close](common::CommonAlert&) { close(); }, {},
        [close](common::CommonAlert& alert) {
            // Only a dismissal closes here. Without this test, another answer reaching this
            // callback would close the window too, even the one meant to keep it.
            if (alert.answer() == common::CommonAlert::Answer::dismiss) close();
        });
}

// ---- the pair ranking

void ActionCtrl::sender19224(int64_t ord, int64_t num, int64_t flag) {
    // The request number is 12994, unlike the method's name; the reply arrives in handle12994_.
    sendRequest(12994, {{"ord", Value(ord)}, {"num", Value(num)}, {"flag", Value(flag)}});
}

void ActionCtrl::handle12994_(const Value& msg) {
    data->setQingYuanRankData(msg);
    fire(ActionConstants::QINGYUAN_RANK);
}

}  // namespace game
