// The crowd treasure draw: its pages, winners, buys and the player's own orders, with the
// follow-up requests an answer calls for by the draw window's current tab.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_ctrl_parts.h"
#include "game/action/action_shop_windows.h"
#include "game/action/action_treasure_events.h"
#include "game/action/treasure/action_treasure_panel.h"
#include "game/game_request.h"
#include "game/paid_requests.h"
#include "game/server_list.h"
#include "services/global_event.h"

namespace game {

using action_parts::fire;
using action_parts::toast;

using engine::Value;

namespace {

// A tab name read as a number: the home tab's and the grade tabs' names.
std::optional<int64_t> tabNumber(const std::string& name) {
    // The home tab reads as 0, which is also the page number requested for it.
    if (name == ActionConstants::TreasureType::FirstPage) return 0;
    // Without this test an empty name would pass through the loop untouched and come out as 0, the
    // home tab.
    if (name.empty()) return std::nullopt;
    int64_t n = 0;
    for (const char c : name) {
        // One character that is not a digit rejects the whole name: "12" gives 1 and then 12,
        // while "1a" gives nothing. The size test comes before the multiplication, so n never
        // exceeds 10,000,009 and cannot overflow.
        if (c < '0' || c > '9' || n > 1'000'000) return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

void ActionCtrl::configTreasure() {
    // Forgets the requests still waiting, so that a new answer is not paired with an order asked
    // about before this setup. isRequire12849 is cleared below for the same reason.
    buyers_16633.clear();
    configShopWindows();
    const auto bind = [this](uint32_t number, void (ActionCtrl::*fn)(const Value&)) {
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(16630, &ActionCtrl::hander16630);
    bind(16631, &ActionCtrl::hander16631);
    bind(16632, &ActionCtrl::hander16632);
    bind(16633, &ActionCtrl::hander16633);
    bind(16634, &ActionCtrl::hander16634);
    bind(16635, &ActionCtrl::hander16635);
    bind(16636, &ActionCtrl::hander16636);
    bind(16637, &ActionCtrl::hander16637);
    bind(16638, &ActionCtrl::hander16638);
    isRequire12849.clear();
    bind(kTreasureShopList, &ActionCtrl::hander12849);
    bind(kTreasureShopExchange, &ActionCtrl::hander12850);
}

// Gives nothing unless the draw window has been made, its panel exists and a tab is named. An
// empty optional equals no tab name, so the handlers can compare the result directly and then send
// no follow-up.
std::optional<std::string> ActionCtrl::getTreasureTabName() const {
    if (!made_.contains("ActionTreasurePanel")) return std::nullopt;
    if (!shop_windows_ || !shop_windows_->treasure_panel) return std::nullopt;
    std::string name = shop_windows_->treasure_panel->getTabName();
    if (name.empty()) return std::nullopt;
    return name;
}

// ---- requests

void ActionCtrl::sender16630(int64_t page) {
    sendRequest(16630, {{"page", Value(page)}});
}
void ActionCtrl::sender16631() {
    sendRequest(16631);
}
void ActionCtrl::sender16632(int64_t orderBid, int64_t version, int64_t type, int64_t buyCnt,
                             int64_t itemBid, int64_t itemCnt) {
    // Shares cost gold: the confirmation's tap pays once, and not while a purchase of the same
    // order and period waits (another order's, or a newer period's, goes meanwhile).
    if (orderBid <= 0 || buyCnt <= 0) {
        engine::logError("16632: no order or no shares; nothing bought");
        return;
    }
    PaidRequests::getInstance().send(16632, {orderBid, version},
                                     {{"order_bid", Value(orderBid)},
                                      {"version", Value(version)},
                                      {"type", Value(type)},
                                      {"buy_cnt", Value(buyCnt)},
                                      {"item_bid", Value(itemBid)},
                                      {"item_cnt", Value(itemCnt)}});
}
void ActionCtrl::sender16633(int64_t orderBid, int64_t version) {
    // The pair is kept with the request and handed back by take in hander16633, which puts it in
    // the event in place of anything read from the answer.
    buyers_16633.send({orderBid, version},
                      {{"order_bid", Value(orderBid)}, {"version", Value(version)}});
}
void ActionCtrl::sender16634(int64_t type, int64_t orderBid, int64_t version) {
    sendRequest(
        16634,
        {{"type", Value(type)}, {"order_bid", Value(orderBid)}, {"version", Value(version)}});
}
void ActionCtrl::sender16635() {
    sendRequest(16635);
}
void ActionCtrl::sender16636(int64_t orderBid, int64_t version) {
    sendRequest(16636, {{"order_bid", Value(orderBid)}, {"version", Value(version)}});
}
void ActionCtrl::sender16637(int64_t orderBid, int64_t version) {
    sendRequest(16637, {{"order_bid", Value(orderBid)}, {"version", Value(version)}});
}
void ActionCtrl::sender16638(int64_t orderBid, int64_t version) {
    sendRequest(16638, {{"order_bid", Value(orderBid)}, {"version", Value(version)}});
}

bool ActionCtrl::sender12849() {
    // The value true is only a marker to queue; what counts is that hander12849 can later tell an
    // answer from a list that was not asked for.
    return isRequire12849.send(true).has_value();
}
bool ActionCtrl::sender12850(int64_t id, int64_t num) {
    if (id <= 0 || num <= 0) {
        engine::logError("%u: no offer or no units; nothing exchanged", kTreasureShopExchange);
        return false;
    }
    // One exchange of an offer at a time: another offer's goes meanwhile.
    static_assert(kTreasureShopExchange == 12850);
    // The number is written out here while the handler is bound through the constant; the
    // assertion above stops the build if the two ever differ.
    const auto sent =
        PaidRequests::getInstance().send(12850, {id}, {{"id", Value(id)}, {"num", Value(num)}});
    return sent && *sent;
}

// ---- answers

void ActionCtrl::hander16630(const Value& msg) {
    const int64_t page = msg["page"].toInt();
    // The page number doubles as the key under which the data is stored, and the event passes it
    // on so that listeners know which page changed.
    data->updateAllTreasureByType(page, msg);
    fire(ActionConstants::UPDATE_ALL_TREASURES, {Value(page)});
}

void ActionCtrl::hander16631(const Value& msg) {
    const Value& list = msg["list"];
    if (list.isTable()) {
        // The rows are sorted in a separate vector and then written back over the old ones. Latest
        // opening comes first, and the stable sort keeps the received order for equal times: rows
        // opened at 5, 9 and 9 end up as second, third, first.
        std::vector<Value> winners(list.elements().begin(), list.elements().end());
        std::stable_sort(winners.begin(), winners.end(), [](const Value& a, const Value& b) {
            return a["open_time"].toInt() > b["open_time"].toInt();
        });
        // The vector counts from 0 and the table from 1, so winners[0] goes into row 1. This runs
        // before the record is stored, so both the store and the event get the sorted list.
        for (size_t i = 0; i < winners.size(); ++i)
            list.set(static_cast<int64_t>(i + 1), winners[i]);
    }
    data->setTreasureRecord(msg);
    fire(ActionConstants::TREASURE_REWARD_RECORDS, {msg});
}

void ActionCtrl::hander16632(const Value& msg) {
    toast(msg);
    const int64_t code = msg["code"].toInt();
    // Fired for refusals as well, so listeners have to look at the code they are given.
    fire(ActionConstants::GET_TREASURE_SUCCESS,
         {msg["code"], msg["type"], msg["order_bid"], msg["version"]});
    if (code != 1) {
        closeTreasureBuyPanel();
        return;
    }
    // After a successful purchase the panel stays open for more shares unless this one took the
    // last of them.
    if (msg["sell_out"].toInt() == 1) closeTreasureBuyPanel();
    // Only the record tab shows the player's own order, so only there is that one order asked for
    // again.
    if (getTreasureTabName() == ActionConstants::TreasureType::Record)
        sender16636(msg["order_bid"].toInt(), msg["version"].toInt());
}

void ActionCtrl::hander16633(const Value& msg) {
    // Each answer goes with its own request, so a second buyers list asked meanwhile cannot
    // take the first one's order.
    const auto asked = buyers_16633.take();
    // An answer with no waiting request has no order to belong to and is dropped.
    if (!asked) return;
    fire(ActionConstants::CHECK_MENU_RECORDS,
         {Value(asked->what.order_bid), Value(asked->what.version), msg});
}

void ActionCtrl::hander16634(const Value& msg) {
    // Stored before the event fires, so listeners that read the data find the new state.
    data->updateSingleTreasureData(msg);
    const int64_t code = msg["code"].toInt();
    const int64_t type = msg["type"].toInt();
    const int64_t orderBid = msg["order_bid"].toInt();
    const int64_t version = msg["version"].toInt();
    fire(ActionConstants::UPDATE_SINGLE_TREASURE,
         {Value(code), Value(type), Value(orderBid), Value(version)});
    const bool soldOut = msg["total"].toInt() <= msg["rest"].toInt();
    if (code != 0 && !soldOut) return;
    // At most one follow-up goes out, chosen by the visible tab. For type 2, tab "2" asks for page
    // 2 again and tab "3" asks for nothing; the home tab asks for page 0 only when the answer
    // carries a tag. The record tab asks for the single order instead.
    if (const auto tab = getTreasureTabName()) {
        const auto number = tabNumber(*tab);
        if (*tab == ActionConstants::TreasureType::Record)
            sender16636(orderBid, version);
        else if (number && *number == type)
            sender16630(type);
        else if (number && *number == 0 && msg["tag"].toInt() != 0)
            sender16630(0);
    }
    // Reached whatever tab is showing, and also when there is no draw window at all.
    closeTreasureBuyPanel();
}

void ActionCtrl::hander16635(const Value& msg) {
    data->updateMyTreasureRecord(msg);
    fire(ActionConstants::CHECK_MY_TREASURE_RECORDS);
}

void ActionCtrl::hander16636(const Value& msg) {
    // The result picks the event: true announces the whole list of own records, false only the one
    // order, named by its id and version.
    if (data->updateMySingleRecord(msg))
        fire(ActionConstants::CHECK_MY_TREASURE_RECORDS);
    else
        fire(ActionConstants::CHECK_SINGLE_MY_RECORD, {msg["order_bid"], msg["version"]});
}

void ActionCtrl::hander16637(const Value& msg) {
    // Nothing is stored; the answer goes to the listeners whole, as it does for 16638.
    fire(ActionConstants::CHECK_ORDER_LUCKNUMBER, {msg});
}

void ActionCtrl::hander16638(const Value& msg) {
    fire(ActionConstants::CHECK_ORDER_RESULT_RULE, {msg});
}

void ActionCtrl::hander12849(const Value& msg) {
    // A list the server sends by itself is no answer: it fires unasked.
    const auto asked = isRequire12849.empty() ? std::nullopt : isRequire12849.take();
    // A fresh table is filled with just the two checked lists, so no other field of the answer
    // reaches the stored shop.
    Value shop = Value::table();
    shop.set("goods_list", takeList(kTreasureShopList, msg["goods_list"], "goods_list").value());
    shop.set("item_effect_list",
             takeList(kTreasureShopList, msg["item_effect_list"], "item_effect_list").value());
    data->setTreasureShopData(shop);
    // The argument true marks a list that was asked for; one that came unasked fires the same
    // event without arguments.
    if (asked)
        fire(ActionConstants::GET_TREASURE_SHOP_DATA, {Value(true)});
    else
        fire(ActionConstants::GET_TREASURE_SHOP_DATA);
}

void ActionCtrl::hander12850(const Value& msg) {
    toast(msg);
    if (msg["code"].toInt() != 1) return;
    // The id and number come from the answer and not from a remembered request, and a refused
    // exchange fires nothing beyond its toast.
    fire(ActionConstants::GET_REWARD_TREASURE_SHOP, {msg["id"], msg["num"]});
}

}  // namespace game
