// The lucky box, the wish wall, the card flip and the secret orders: a data answer replaces the
// stored record whole, a successful action amends it in place, pushed draw records extend the
// loaded lists.
#include "common/game_data.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_ctrl_parts.h"
#include "game/action/action_data.h"
#include "game/action/action_events.h"
#include "game/action/action_luckbox_events.h"
#include "game/game_request.h"
#include "game/server_list.h"
#include "services/global_event.h"
#include "services/global_time_ticket.h"

namespace game {

using action_parts::fire;

using engine::Value;

namespace {

// The server's word on an action, shown whatever its code; whether the action succeeded.
bool succeeded(const Value& msg) {
    const Value& text = msg["msg"];
    if (text.isText() && !text.toText().empty()) common::message2(text.toText());
    // Only code 1 is a success; the handlers below stop on anything else before they touch the
    // stored data.
    return msg["code"].toInt() == 1;
}

// A pushed record goes in front of a loaded list, which keeps only the newest entries.
bool pushRecord(const Value& list, const Value& msg, const char* what) {
    // With no list loaded there is nothing to extend. The record is dropped quietly, and false
    // tells the caller to fire no event.
    if (!list.isTable()) return false;
    if (!msg.isTable()) {
        engine::logError("%s: a record that is not a record; passed over", what);
        return false;
    }
    // Just these five fields are copied into a fresh table, so the stored entry does not share the
    // message; a field the message lacks stays absent.
    Value entry = Value::table();
    for (const char* f : {"srv_id", "name", "type", "item_id", "num"})
        if (!msg[f].isNil()) entry.set(f, msg[f]);
    // Positions count from 1, so 1 is the front and size() is the oldest entry. A list already at
    // the cap grows by one here and loses its last entry in the loop.
    list.insert(1, entry);
    while (list.size() > ActionCtrl::kDrawRecordCap)
        list.remove(list.size());
    return true;
}

using action_parts::firstWith;

// The card flip's board: nine cards, one prize of the deal under each.
constexpr size_t kFlipCards = 9;

}  // namespace

// Clears what an earlier run left waiting, then binds the answers. It must run before any of the
// senders below, or their answers would find no handler.
void ActionCtrl::configLuckBox() {
    // A timer still running from before a reset would otherwise ask for a deal in the new run.
    if (ticket16622) services::GlobalTimeTicket::getInstance().remove(ticket16622);
    ticket16622 = 0;
    // Marks left from before would be matched with the first answers of the new run and give them
    // a wrong reason.
    is_action16621.clear();
    is_action16623.clear();
    // Registers the protocol number and its handler under one shared name, so 16610 becomes
    // "hander16610" in both calls. 16623 is not bound here, as its outcome is read in hander16621.
    const auto bind = [this](uint32_t number, void (ActionCtrl::*fn)(const Value&)) {
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(16610, &ActionCtrl::hander16610);
    bind(16611, &ActionCtrl::hander16611);
    bind(16612, &ActionCtrl::hander16612);
    bind(16613, &ActionCtrl::hander16613);
    bind(16614, &ActionCtrl::hander16614);
    bind(16615, &ActionCtrl::hander16615);
    bind(16616, &ActionCtrl::hander16616);
    bind(16617, &ActionCtrl::hander16617);
    bind(16621, &ActionCtrl::hander16621);
    bind(16622, &ActionCtrl::hander16622);
    // The shuffle's answer says nothing the next deal does not.
    bind(16624, &ActionCtrl::hander16624);
    bind(16625, &ActionCtrl::hander16625);
    bind(16626, &ActionCtrl::hander16626);
    bind(16627, &ActionCtrl::hander16627);
    bind(16639, &ActionCtrl::hander16639);
}

// ---- requests

void ActionCtrl::sender16610() {
    sendRequest(16610);
}
void ActionCtrl::sender16611() {
    sendRequest(16611);
}
void ActionCtrl::sender16612() {
    sendRequest(16612);
}
void ActionCtrl::sender16615() {
    sendRequest(16615);
}
void ActionCtrl::sender16616(const std::string& text) {
    sendRequest(16616, {{"msg", Value(text)}});
}
void ActionCtrl::sender16617(int64_t aim) {
    sendRequest(16617, {{"aim", Value(aim)}});
}
// The reason is kept with the pending entry; hander16621 takes it back and passes it on with its
// event.
void ActionCtrl::sender16621(bool reason) {
    is_action16621.send(reason);
}
void ActionCtrl::sender16622(int64_t index) {
    sendRequest(16622, {{"index", Value(index)}});
}
// Leaves a mark that hander16621 checks before the data requests. Only the presence of the mark
// counts there, not the value true.
void ActionCtrl::sender16623() {
    is_action16623.send(true);
}
void ActionCtrl::sender16624() {
    sendRequest(16624);
}
void ActionCtrl::sender16627(int64_t missionType) {
    sendRequest(16627, {{"mission_type", Value(missionType)}});
}
void ActionCtrl::sender16639(int64_t missionType, int64_t oldMissionBid) {
    sendRequest(16639,
                {{"mission_type", Value(missionType)}, {"old_mission_bid", Value(oldMissionBid)}});
}

// ---- the lucky box

void ActionCtrl::hander16610(const Value& msg) {
    if (!succeeded(msg)) return;
    data->setLuckBoxData(msg);
    fire(ActionConstants::GET_LUCKBOX_DATA);
}

void ActionCtrl::hander16611(const Value& msg) {
    if (!succeeded(msg)) return;
    const Value& box = data->getLuckBoxData();
    // The box is a handle on the stored table, so set changes the controller's record itself.
    // Without a loaded box the success event below still goes out.
    if (box.isTable() && msg["reward_list"].isTable()) box.set("reward_list", msg["reward_list"]);
    fire(ActionConstants::LUCKBOX_SUCCESS_EVT, {msg["reward_id"]});
}

void ActionCtrl::hander16612(const Value& msg) {
    // The newest records; pushes keep the list at the same length.
    data->setLuckBoxRecord(takeList(16612, msg["his_list"], "his_list", kDrawRecordCap));
    fire(ActionConstants::LUCKBOX_RECORD_EVT);
}

void ActionCtrl::hander16613(const Value& msg) {
    // The event follows only a real change of the list; a dropped record stays silent.
    if (pushRecord(data->getLuckBoxRecord(), msg, "16613"))
        fire(ActionConstants::LUCKBOX_RECORD_EVT);
}

// ---- the wish wall

void ActionCtrl::hander16614(const Value& msg) {
    // Each goal is a box with its rewards, each wish a row of the wall.
    if (msg.isTable()) {
        // The lists are put in order inside the message first, because setLuckWallData stores that
        // message whole. Goals have no cap here, while the wishes are cut to kMaxWallWishes.
        const Value aims = takeList(16614, msg["aim_list"], "aim_list");
        for (const Value& aim : aims.elements())
            if (aim.isTable()) aim.set("item_list", takeList(16614, aim["item_list"], "item_list"));
        msg.set("aim_list", aims);
        msg.set("record_list",
                takeList(16614, msg["record_list"], "record_list", ActionData::kMaxWallWishes));
    }
    data->setLuckWallData(msg);
    fire(ActionConstants::GET_LUCK_WALL_EVT);
    // Taken last, so whoever waits on it finds the new data stored and already announced.
    get_data_evt.take(0);
}

void ActionCtrl::hander16615(const Value& msg) {
    if (!succeeded(msg)) return;
    // Without a loaded wall there is nothing to amend, so the answer ends here with no event. The
    // next two handlers do the same.
    const Value& wall = data->getLuckWallData();
    if (!wall.isTable()) return;
    wall.set("record_list",
             takeList(16615, msg["record_list"], "record_list", ActionData::kMaxWallWishes));
    fire(ActionConstants::REFLASH_WALL_EVT);
}

void ActionCtrl::hander16616(const Value& msg) {
    if (!succeeded(msg)) return;
    const Value& wall = data->getLuckWallData();
    if (!wall.isTable()) return;
    // The answer brings only the text of the wish; the server id and name come from the player's
    // own role.
    const Value role = common::GameData::getInstance().getRoleVo();
    Value note = Value::table();
    note.set("srv_id", role["srv_id"]);
    note.set("name", role["name"]);
    note.set("msg", msg["record"]);
    // The list must exist before the insert, as the wall may have been stored without one.
    if (!wall["record_list"].isTable()) wall.set("record_list", Value::table());
    wall["record_list"].insert(1, note);
    while (static_cast<size_t>(wall["record_list"].size()) > ActionData::kMaxWallWishes)
        wall["record_list"].remove(wall["record_list"].size());
    wall.set("total_score", msg["total_score"]);
    fire(ActionConstants::LUCK_WALL_SUCCESS);
}

void ActionCtrl::hander16617(const Value& msg) {
    if (!succeeded(msg)) return;
    const Value& wall = data->getLuckWallData();
    if (!wall.isTable()) return;
    wall.set("total_score", msg["total_score"]);
    // Finds the goal by its aim number. Without a match the result is no table, the status is left
    // alone and the event still fires.
    const Value goal = firstWith(wall["aim_list"], "aim", msg["aim"].toInt());
    if (goal.isTable()) goal.set("status", Value(2));
    fire(ActionConstants::GET_WALL_REWARD, {msg["aim"]});
}

// ---- the card flip

void ActionCtrl::hander16621(const Value& msg) {
    // A refusal leaves the marks for the next good data.
    if (!succeeded(msg)) return;
    // Both lists are cut to the nine cards of the board before the message is stored, so later
    // readers need not check their length.
    msg.set("reward_list", takeList(16621, msg["reward_list"], "reward_list", kFlipCards));
    msg.set("card_list", takeList(16621, msg["card_list"], "card_list", kFlipCards));
    data->setTurnTableData(msg);
    // A new deal is answered with the card-flip data; else it answers the oldest data request,
    // or comes by itself.
    Value reason;
    std::optional<PendingRequestsBase::Ticket> asked;
    // One answer uses up at most one mark. If a 16623 and a sender16621(false) are both pending,
    // the first answer takes the 16623 mark and reports true, and the second reports false. With
    // nothing pending the reason stays nil.
    if (!is_action16623.empty()) {
        is_action16623.take();
        reason = Value(true);
    } else if (const auto data16621 =
                   is_action16621.empty() ? std::nullopt : is_action16621.take()) {
        asked = data16621->ticket;
        if (data16621->what) reason = Value(*data16621->what);
    }
    fire(ActionConstants::GET_TURNTABLE_DATA, {reason});
    // Only an answer matched to a data request has a ticket; new deals and unasked data release no
    // waiter. It comes after the event, when the deal is already stored.
    if (asked) turntable_data_evt.take(*asked);
}

// Amends the deal for one turned card. For index 5 with reward 301, card 5 is updated or appended
// with 301, and the first prize 301 gets flag 1. Without a loaded deal those steps are skipped,
// but the event and the reset check still run.
void ActionCtrl::hander16622(const Value& msg) {
    if (!succeeded(msg)) return;
    const int64_t index = msg["index"].toInt();
    const Value& rewardId = msg["reward_id"];
    const Value& deal = data->getTurnTableData();
    if (deal.isTable()) {
        if (!deal["card_list"].isTable()) deal.set("card_list", Value::table());
        const Value card = firstWith(deal["card_list"], "index", index);
        if (card.isTable()) {
            card.set("reward_id", rewardId);
        } else {
            Value added = Value::table();
            added.set("index", Value(index));
            added.set("reward_id", rewardId);
            deal["card_list"].append(added);
        }
        const Value prize = firstWith(deal["reward_list"], "reward_id", rewardId.toInt());
        if (prize.isTable()) prize.set("flag", Value(1));
    }
    fire(ActionConstants::TURNTABLE_SUCCESS_EVT, {Value(index), rewardId});
    if (msg["reset_flag"].toInt() != 1) return;
    // The deal is used up: the next one is asked once, 2 seconds after the last card.
    auto& timers = services::GlobalTimeTicket::getInstance();
    // A second reset within the 2 seconds replaces the waiting timer, so only one request goes
    // out.
    if (ticket16622) timers.remove(ticket16622);
    ticket16622 = timers.add(
        [this] {
            // Zeroed before the request, since this timer has done its work and its ticket must
            // not be removed again later.
            ticket16622 = 0;
            sender16621(true);
        },
        2, 1);
}

void ActionCtrl::hander16624(const Value& msg) {
    data->setTurnTableRecord(takeList(16624, msg["his_list"], "his_list", kDrawRecordCap));
    fire(ActionConstants::TURNTABLE_RECORD_EVT);
}

void ActionCtrl::hander16625(const Value& msg) {
    // Pushed records send true with the event, while the full list in hander16624 sends no
    // argument, so listeners can tell the two apart.
    if (pushRecord(data->getTurnTableRecord(), msg, "16625"))
        fire(ActionConstants::TURNTABLE_RECORD_EVT, {Value(true)});
}

// ---- the secret orders

void ActionCtrl::hander16626(const Value& msg) {
    // Stored without a success check: this answer is the data itself, and it replaces the old
    // orders whole.
    data->setSecretData(msg);
    fire(ActionConstants::GET_ACTION_SECRET_DATA);
    action_secret_evt.take(0);
}

// Swaps one order for another without loading the list again. With type 2, old bid 11 and new bid
// 15, order 11 of group 2 becomes 15 and keeps its place in the list.
void ActionCtrl::hander16639(const Value& msg) {
    if (!succeeded(msg)) return;
    const Value& secret = data->getSecretData();
    if (secret.isTable()) {
        secret.set("refresh_times", msg["refresh_times"]);
        const Value group = firstWith(secret["list"], "mission_type", msg["mission_type"].toInt());
        // A group that was not found simply yields no order here, so no separate check is needed.
        const Value order =
            firstWith(group["mission_list"], "mission_bid", msg["old_mission_bid"].toInt());
        if (order.isTable()) {
            // The search by the old bid has to come first, because this line overwrites the very
            // field it matches on.
            order.set("mission_bid", msg["new_mission_bid"]);
            order.set("flag", msg["new_flag"]);
        }
        fire(ActionConstants::GET_ACTION_SECRET_DATA);
        action_secret_evt.take(0);
    }
    fire(ActionConstants::REFLASH_SECRET_EVT,
         {msg["mission_type"], msg["old_mission_bid"], msg["new_mission_bid"]});
}

// Marks the group's status in the stored data, then fires the data event, releases the waiters and
// names the rewarded mission type last, so reward listeners see the new status. Unlike in
// hander16639, the data event goes out even when no orders are loaded.
void ActionCtrl::hander16627(const Value& msg) {
    if (!succeeded(msg)) return;
    const Value& secret = data->getSecretData();
    const Value group = firstWith(secret["list"], "mission_type", msg["mission_type"].toInt());
    if (group.isTable()) group.set("status", Value(2));
    fire(ActionConstants::GET_ACTION_SECRET_DATA);
    action_secret_evt.take(0);
    fire(ActionConstants::GET_SECRET_REWARD, {msg["mission_type"]});
}

}  // namespace game
