// The dice treasure hunt: its requests, its record, the play guard of a throw and what shows
// once the piece has stopped.
#include "base/lazy_loader.h"
#include "common/toasts.h"
#include "config/config_color.h"
#include "config/world_table_support.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_ctrl_parts.h"
#include "game/action/action_shop_windows.h"
#include "game/action/action_sky_treasure_events.h"
#include "game/action/skytreasure/action_sky_treasure_panel.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/game_request.h"
#include "game/paid_requests.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace game {

using action_parts::fire;
using action_parts::toast;

using engine::Value;

namespace {

// Longest time in seconds that one start of the guard can keep the playing flag up;
// starPlaySkyTreasureCd hands it to a timer that runs once.
constexpr double kPlayGuardSeconds = 10;
// The reward popup's source kind titled "天宫寻宝奖励".
constexpr int64_t kHuntRewardSource = 14;

// The throw count that stands for a single throw, with 1 passed as the fallback.
// afterSkyTreasureActionFunc compares an answer's times with it, since only a single throw moves
// an icon or opens a story.
int64_t diceOnce() {
    return config::worldTable("BRStatic2")["dice_once"].toInt(1);
}

using action_parts::firstWith;

}  // namespace

void ActionCtrl::configSkyTreasure() {
    // The old timer and the old kept answer go first, so that configuring again leaves no earlier
    // guard to fire and no earlier throw to be shown.
    if (playSkyTreasureCdTime)
        services::GlobalTimeTicket::getInstance().remove(playSkyTreasureCdTime);
    playSkyTreasureCdTime = 0;
    info_hander16672 = Value();
    const auto bind = [this](uint32_t number, void (ActionCtrl::*fn)(const Value&)) {
        // The name is built from the number, so 16671 gives "hander16671". The same string goes to
        // both calls below, which ties the protocol to its handler.
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(16671, &ActionCtrl::hander16671);
    bind(16672, &ActionCtrl::hander16672);
    bind(16674, &ActionCtrl::hander16674);
    bind(16675, &ActionCtrl::hander16675);
    bind(16676, &ActionCtrl::hander16676);
    bind(16677, &ActionCtrl::hander16677);
    bind(16678, &ActionCtrl::hander16678);
}

// Callers dereference shop_windows_ and its panel straight after a true result, so both pointers
// have to be tested here before isOpen.
bool ActionCtrl::skyTreasureWindowOpen() const {
    return shop_windows_ && shop_windows_->skyTreasurePanel &&
           shop_windows_->skyTreasurePanel->isOpen();
}

// ---- requests

void ActionCtrl::sender16671() {
    sendRequest(16671);
}
void ActionCtrl::sender16672(int64_t times) {
    // A throw paid with dice items: one in flight, as a paid one.
    if (PaidRequests::getInstance().runFree(16672, [times] {
            // Any result other than true counts as not sent, and the guard then does not start.
            return sendRequest(16672, {{"times", Value(times)}}) == true;
        }))
        starPlaySkyTreasureCd();
}
bool ActionCtrl::sender16672Paid(int64_t times) {
    // Checked before anything is paid: a paid throw is refused while an earlier one is still
    // playing.
    if (data->isSkyTreasurePlaying()) return false;
    const auto sent = PaidRequests::getInstance().send(16672, {{"times", Value(times)}});
    // An empty result and a false one both mean nothing went out, so the guard starts only for a
    // request that was really sent.
    if (!sent || !*sent) return false;
    starPlaySkyTreasureCd();
    return true;
}
bool ActionCtrl::sender16677Paid(int64_t shopId, int64_t id, int64_t num) {
    if (num <= 0) return false;
    const auto sent = PaidRequests::getInstance().send(
        16677, {{"shop_id", Value(shopId)}, {"id", Value(id)}, {"num", Value(num)}});
    return sent && *sent;
}
void ActionCtrl::sender16673() {
    sendRequest(16673);
}
void ActionCtrl::sender16674() {
    sendRequest(16674);
}
void ActionCtrl::sender16675(int64_t id) {
    sendRequest(16675, {{"id", Value(id)}});
}
void ActionCtrl::sender16676(int64_t shopId) {
    sendRequest(16676, {{"shop_id", Value(shopId)}});
}
void ActionCtrl::sender16677(int64_t shopId, int64_t id, int64_t num) {
    if (num <= 0) return;
    // Goes out under the same number as the paid purchase, so both kinds of purchase are answered
    // by hander16677.
    PaidRequests::getInstance().runFree(16677, [=] {
        return sendRequest(16677,
                           {{"shop_id", Value(shopId)}, {"id", Value(id)}, {"num", Value(num)}}) ==
               true;
    });
}
void ActionCtrl::sender16678(int64_t point) {
    // The flag goes up before the request leaves. A refusal takes it down in hander16678, and
    // without an answer the timer does.
    starPlaySkyTreasureCd();
    sendRequest(16678, {{"point", Value(point)}});
}

// ---- the play guard

void ActionCtrl::starPlaySkyTreasureCd() {
    data->setSkyTreasurePlaying(true);
    // Restarting replaces the running timer instead of adding a second one. A guard started at
    // second 0 and again at second 6 ends at second 16; with the old timer left in place it would
    // end at second 10.
    removePlaySkyTreasureCd();
    playSkyTreasureCdTime = services::GlobalTimeTicket::getInstance().add(
        [this] {
            // This timer is spent, so its handle is zeroed before anything else runs; a removal
            // made while the walk is being ended then finds nothing to remove.
            playSkyTreasureCdTime = 0;
            // A walk still in play ends on its square, reported, rather than run unguarded.
            if (data->isSkyTreasurePlaying()) endSkyTreasureWalk();
            data->setSkyTreasurePlaying(false);
        },
        kPlayGuardSeconds, 1);
}

// Drops only the timer. The playing flag is left alone, so a caller that ends the play must lower
// it itself. Zero means no timer, which makes a second call harmless.
void ActionCtrl::removePlaySkyTreasureCd() {
    if (playSkyTreasureCdTime)
        services::GlobalTimeTicket::getInstance().remove(playSkyTreasureCdTime);
    playSkyTreasureCdTime = 0;
}

// ---- answers

void ActionCtrl::hander16671(const Value& msg) {
    toast(msg);
    // This is the record that later answers patch field by field; while it is not a table they
    // skip those updates.
    data->setSkyTreasureInfo(msg);
    fire(ActionConstants::GET_SKYTREASURE_INFO);
}

void ActionCtrl::hander16672(const Value& msg) {
    toast(msg);
    if (msg["code"].toInt() != 1) {
        // A refused throw frees the player at once instead of after the full guard time, and
        // leaves the previously kept answer as it was.
        data->setSkyTreasurePlaying(false);
        removePlaySkyTreasureCd();
        return;
    }
    info_hander16672 = msg;
    const Value& info = data->getSkyTreasureInfo();
    if (info.isTable()) {
        const Value& stored = info["turn"];
        // The old turn has to be read before the loop below overwrites it. With turn 3 stored and
        // 5 answered, isNextTurn becomes 2; with equal turns, or no number stored yet, it is not
        // set.
        if (stored.isNumber() && msg["turn"].toInt() > stored.toInt())
            info_hander16672.set("isNextTurn", Value(msg["turn"].toInt() - stored.toInt()));
        for (const char* f :
             {"my_score", "turn", "round_reward", "dice_time", "shop_list", "today_times"})
            info.set(f, msg[f]);
        info.set("my_index", msg["index"]);
        info.set("mid_index", msg["mid_index"]);
    }
    // Fired after the record is updated, so listeners already read the new score, turn and
    // squares. The throw's record_list is not merged here but in afterSkyTreasureActionFunc.
    fire(ActionConstants::SKYTREASURE_TOUZHI_SUCC, {msg["times"], msg["point"]});
}

void ActionCtrl::hander16674(const Value& msg) {
    // An answer without a list is stored as an empty table, so a later lookup by id still has a
    // table to search.
    data->setTurnRewardList(msg["list"].isTable() ? msg["list"] : Value::table());
    fire(ActionConstants::GET_LUNHUI_REWARD_LIST);
}

void ActionCtrl::hander16675(const Value& msg) {
    toast(msg);
    if (msg["code"].toInt() != 1) return;
    const Value& info = data->getSkyTreasureInfo();
    if (info.isTable()) info.set("round_reward", msg["round_reward"]);
    // The row is changed through its handle, so the stored list shows the new status. If no row
    // has this id, only round_reward changes, and the event still fires.
    const Value entry = firstWith(data->getTurnRewardList(), "id", msg["id"].toInt());
    if (entry.isTable()) entry.set("status", msg["status"]);
    fire(ActionConstants::GET_LUNHUI_REWARD_EVT, {msg["id"]});
}

void ActionCtrl::hander16676(const Value& msg) {
    data->setTreasureSecretShopById(msg);
    fire(ActionConstants::GET_SKYTREASURE_SECRETSHOP, {msg["shop_id"]});
}

void ActionCtrl::hander16677(const Value& msg) {
    toast(msg);
    if (msg["code"].toInt() != 1) return;
    const int64_t shopId = msg["shop_id"].toInt();
    const Value shop = data->getTreasureSecretShopById(shopId);
    // Without a stored item list for this shop there is nothing to mark and no success event, but
    // the score below is still taken over.
    if (shop["item_list"].isTable()) {
        const Value goods = firstWith(shop["item_list"], "id", msg["id"].toInt());
        if (goods.isTable()) goods.set("buy", msg["buy"]);
        fire(ActionConstants::BUY_SKYTREASURE_SHOP_SUCC, {msg["shop_id"], msg["id"]});
    }
    const Value& info = data->getSkyTreasureInfo();
    if (!info.isTable()) return;
    info.set("my_score", msg["score"]);
    const Value& shops = info["shop_list"];
    if (msg["is_del"].toInt() == 1 && shops.isTable()) {
        // Rows count from 1 and the search runs from the last one. With three shops and a match in
        // row 2, row 3 is passed over, row 2 is removed and the loop stops, so at most one row
        // goes.
        for (int64_t i = shops.size(); i >= 1; --i) {
            if (shops[i]["shop_id"].toInt() == shopId) {
                shops.remove(i);
                break;
            }
        }
    }
    if (skyTreasureWindowOpen()) shop_windows_->skyTreasurePanel->updateInfoBySuccEvt();
}

void ActionCtrl::hander16678(const Value& msg) {
    toast(msg);
    if (msg["code"].toInt() == 1) {
        fire(ActionConstants::USE_SKYTREASURE_LUCKTOUZI);
        return;
    }
    // Only a refusal ends the guard here; after a success it stays up for the move that follows.
    data->setSkyTreasurePlaying(false);
    removePlaySkyTreasureCd();
}

void ActionCtrl::afterSkyTreasureActionFunc() {
    afterSkyTreasureActionFunc(info_hander16672);
}

void ActionCtrl::afterSkyTreasureActionFunc(const Value& answer) {
    if (skyTreasureWindowOpen()) shop_windows_->skyTreasurePanel->updateInfoBySuccEvt();
    // A copy of the handle: the answer stays the one told whatever comes in meanwhile.
    const Value kept = answer;
    // With no throw kept, as after configSkyTreasure, the panel is refreshed and nothing more
    // happens.
    if (!kept.isTable()) return;
    const Value& records = kept["record_list"];
    if (records.isTable() && records.size() > 0) {
        const Value& info = data->getSkyTreasureInfo();
        if (info["record_list"].isTable()) {
            // The newest first; the list keeps the rows its page shows, not every throw of the
            // run.
            Value merged = Value::table();
            // New records come before the stored ones and the cap cuts from the end. When the
            // stored list is already full, a throw with 3 records pushes out its last 3 rows.
            for (const Value* list : {&records, &info["record_list"]})
                for (const Value& r : list->elements())
                    if (static_cast<size_t>(merged.size()) < ActionData::kMaxHuntRecords)
                        merged.append(r);
            info.set("record_list", merged);
        }
        if (skyTreasureWindowOpen()) shop_windows_->skyTreasurePanel->updateRecordList();
    }
    const int64_t laps = kept["isNextTurn"].toInt();
    if (laps > 0) {
        common::message2("轮回次数<div fontcolor=" + config::ConfigColor::tranformC3bTostr(310) +
                         ">+" + std::to_string(laps) + "</div>");
        // The handle is shared with the kept answer, so clearing the count here stops the same
        // laps from being announced again on another call.
        kept.set("isNextTurn", Value());
    }
    const bool single = kept["times"].toInt() == diceOnce();
    if (single && skyTreasureWindowOpen()) {
        const Value code = base::Config::get("BREvent")[kept["event_id"].toInt()]["code"];
        if (code.isText() && (code.toText() == "lucky_dice" || code.toText() == "shop"))
            shop_windows_->skyTreasurePanel->moveIconToPosition(code.toText());
    }
    const int64_t story = kept["special_event_id"].toInt();
    // The story panel receives the rewards itself, hence the return before the popup. A story id
    // without a table row falls through to the ordinary popup.
    if (single && story > 0) {
        const Value row = base::Config::get("BRSEvent")[story];
        if (row.isTable()) {
            openSkyTreasureStoryPanel(row, kept["reward"]);
            return;
        }
    }
    const Value& rewards = kept["reward"];
    if (!rewards.isTable() || rewards.size() == 0) return;
    // The popup reads other field names than the answer uses, so each item_bid is copied into a
    // new row as bid.
    Value list = Value::table();
    for (const Value& r : rewards.elements()) {
        Value e = Value::table();
        e.set("bid", r["item_bid"]);
        e.set("cnt", r["cnt"]);
        list.append(e);
    }
    Value popup = Value::table();
    popup.set("type", Value(kHuntRewardSource));
    popup.set("item_list", list);
    // The message is built locally and handed straight to the backpack's handler, so no request is
    // sent for the popup.
    BackPackCtrl::getInstance().hander_10582(popup);
}

}  // namespace game
