// The draws of the timed events: the streamer lottery, the lucky wheel, the lucky cat, the
// golden eggs and the golden tower. The server decides every draw; these pass its answers on
// and keep the wheel's and the tower's records.
#include <algorithm>

#include "base/feature_links.h"
#include "common/game_data.h"
#include "common/toasts.h"
#include "config/golden_tower_tables.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_ctrl_parts.h"
#include "game/action/action_events.h"
#include "game/action/action_wheel_events.h"
#include "game/action/breakeggs/action_break_eggs_panel.h"
#include "game/action/goldentower/action_golden_tower_view.h"
#include "game/action/goldentower/jbp_award_result.h"
#include "game/game_request.h"
#include "game/paid_requests.h"
#include "game/server_list.h"
#include "services/global_event.h"

namespace game {

using action_parts::fire;
using action_parts::toast;

using base::FeatureLinks;
using engine::Value;

namespace {

// A draw plays one step and a claim pays one reward for each of its draws: at most the largest
// draw the buttons offer. Without the count table, the tower's own largest draw.
size_t towerRewardCap() {
    constexpr int64_t kLargestDraw = 50;
    int64_t most = 0;
    for (const config::GoldenTowerButton& b : config::goldenTowerButtons())
        most = std::max(most, b.count);
    return static_cast<size_t>(most > 0 ? most : kLargestDraw);
}

}  // namespace

void ActionCtrl::configWheels() {
    hander11718_info = Value();
    breaks_16686.clear();
    const auto bind = [this](uint32_t number, const std::string& name,
                             void (ActionCtrl::*fn)(const Value&)) {
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(16905, "handle16905", &ActionCtrl::handle16905);
    bind(11717, "hander11717", &ActionCtrl::hander11717);
    bind(11718, "hander11718", &ActionCtrl::hander11718);
    bind(11719, "hander11719", &ActionCtrl::hander11719);
    bind(11720, "hander11720", &ActionCtrl::hander11720);
    bind(11721, "hander11721", &ActionCtrl::hander11721);
    bind(16683, "hander16683", &ActionCtrl::hander16683);
    bind(16684, "hander16684", &ActionCtrl::hander16684);
    bind(16685, "hander16685", &ActionCtrl::hander16685);
    bind(16686, "hander16686", &ActionCtrl::hander16686);
    bind(16687, "hander16687", &ActionCtrl::hander16687);
    bind(16665, "hander16665", &ActionCtrl::hander16665);
    bind(16666, "hander16666", &ActionCtrl::hander16666);
    bind(16667, "hander16667", &ActionCtrl::hander16667);
    bind(16668, "hander16668", &ActionCtrl::hander16668);
    // 16669 says nothing the tower shows.
    bind(16670, "hander16670", &ActionCtrl::hander16670);
    FeatureLinks::fill("ActionData.getRotateTableData",
                       [this](const base::Args&) { return data->getRotateTableData(); });
    fillDrawLinks();
}

// ---- requests

void ActionCtrl::sender16905() {
    sendRequest(16905);
}
void ActionCtrl::sender11718(int64_t payType) {
    // A new draw: whatever an older one kept is no longer anyone's prize.
    hander11718_info = Value();
    if (payType == 1) {
        buy11718();
        return;
    }
    sendRequest(11718, {{"pay_type", Value(payType)}});
}
void ActionCtrl::sender11719(int64_t payType) {
    if (payType == 1) {
        buy11719();
        return;
    }
    sendRequest(11719, {{"pay_type", Value(payType)}});
}
bool ActionCtrl::buy11718() {
    hander11718_info = Value();
    return PaidRequests::getInstance().send(11718, {{"pay_type", Value(1)}}).value_or(false);
}
bool ActionCtrl::buy11719() {
    return PaidRequests::getInstance().send(11719, {{"pay_type", Value(1)}}).value_or(false);
}
bool ActionCtrl::buy16666(int64_t count) {
    return PaidRequests::getInstance().send(16666, {{"count", Value(count)}}).value_or(false);
}
bool ActionCtrl::buy11720() {
    return PaidRequests::getInstance().send(11720).value_or(false);
}
void ActionCtrl::sender11720() {
    sendRequest(11720);
}
void ActionCtrl::sender11721() {
    sendRequest(11721);
}
void ActionCtrl::sender16683() {
    sendRequest(16683);
}
std::optional<PendingRequestsBase::Ticket> ActionCtrl::sender16686(int64_t index, int64_t kind) {
    // A hammer pays this break: one break in flight, as for one paid in gold.
    std::optional<PendingRequestsBase::Ticket> ticket;
    PaidRequests::getInstance().runFree(16686, [&] {
        ticket = breaks_16686.send(kind, {{"index", Value(index)}, {"type", Value(kind)}});
        return ticket.has_value();
    });
    return ticket;
}
void ActionCtrl::sender16687() {
    // A free or automatic refresh: one in flight, as a paid one.
    PaidRequests::getInstance().runFree(16687, [] { return sendRequest(16687) == true; });
}
std::optional<PendingRequestsBase::Ticket> ActionCtrl::buy16686(int64_t index, int64_t kind) {
    if (!PaidRequests::getInstance()
             .send(16686, {{"index", Value(index)}, {"type", Value(kind)}})
             .value_or(false))
        return std::nullopt;
    return breaks_16686.add(kind);
}
bool ActionCtrl::buy16687() {
    return PaidRequests::getInstance().send(16687).value_or(false);
}
void ActionCtrl::sender16665() {
    sendRequest(16665);
}
bool ActionCtrl::sender16666(int64_t count) {
    return PaidRequests::getInstance().runFree(16666, [count] {
        return sendRequest(16666, {{"count", Value(count)}}) == true;
    });
}
void ActionCtrl::sender16667() {
    sendRequest(16667);
}
void ActionCtrl::sender16668() {
    sendRequest(16668);
}

// ---- the streamer lottery

void ActionCtrl::handle16905(const Value& msg) {
    fire(ActionConstants::LOTTERY, {msg});
}

// ---- the lucky wheel

void ActionCtrl::hander11717(const Value& msg) {
    const auto asked = asked11717.empty() ? std::nullopt : asked11717.take();
    data->setRotateTableData(msg);
    fire(ActionConstants::GET_ROTATETABLE_DATA);
    if (asked) getRotateEvt.take(asked->ticket);
}

void ActionCtrl::hander11718(const Value& msg) {
    toast(msg);
    if (msg["code"].toInt() != 1) {
        fire(ActionConstants::ROTATE_TABLE_REFUSED, {msg});
        return;
    }
    // Its records join the list once the prize is collected (11721).
    hander11718_info = msg;
    fire(ActionConstants::ROTATE_TABLE_EVT, {msg["id"]});
}

void ActionCtrl::hander11719(const Value& msg) {
    toast(msg);
    if (msg["code"].toInt() != 1) return;
    data->pushRotateRecord(msg["record_server"]);
    fire(ActionConstants::GET_TENROTATE_SUCC);
}

void ActionCtrl::hander11720(const Value& msg) {
    toast(msg);
    const Value& wheel = data->getRotateTableData();
    if (msg["code"].toInt() != 1 || !wheel.isTable()) return;
    wheel.set("free_time", msg["free_time"]);
    wheel.set("reward_list", msg["reward_list"]);
    fire(ActionConstants::REFLASH_ROTATE_EVT);
}

void ActionCtrl::hander11721(const Value& msg) {
    toast(msg);
    if (msg["code"].toInt() != 1 || !hander11718_info["record_server"].isTable()) return;
    // A kept draw serves one collection: a later report never replays its prize.
    const Value kept = hander11718_info;
    hander11718_info = Value();
    data->pushRotateRecord(kept["record_server"]);
    fire(ActionConstants::GET_ROTATE_REWARDS, {kept["id"]});
}

// ---- the lucky cat and the golden eggs

void ActionCtrl::hander16683(const Value& msg) {
    fire(ActionConstants::GET_LUCKYCAT_DATA, {msg});
}

void ActionCtrl::hander16684(const Value& msg) {
    toast(msg);
    fire(ActionConstants::TURN_LUCKYCAT, {msg});
}

void ActionCtrl::hander16685(const Value& msg) {
    if (msg.isTable()) {
        msg.set("egg_list",
                takeList(16685, msg["egg_list"], "egg_list", ActionBreakEggsView::kPlaces));
        msg.set("records", takeList(16685, msg["records"], "records", ActionBreakEggsView::kLines));
        msg.set("show_rewards", takeList(16685, msg["show_rewards"], "show_rewards"));
    }
    fire(ActionConstants::GET_BREAKEGGS_DATA, {msg});
}

void ActionCtrl::hander16686(const Value& msg) {
    // Only a break in flight is answered: any other answer would redraw the board as broken.
    const auto asked = breaks_16686.take();
    if (!asked) return;
    toast(msg);
    const Value ticket(static_cast<int64_t>(asked->ticket));
    if (msg["code"].toInt() != 1) {
        fire(ActionConstants::BREAKEGGS_BREAK_REFUSED, {msg, ticket});
        return;
    }
    msg.set("egg_list", takeList(16686, msg["egg_list"], "egg_list", ActionBreakEggsView::kPlaces));
    msg.set("records", takeList(16686, msg["records"], "records", ActionBreakEggsView::kLines));
    fire(ActionConstants::GET_BREAKEGGS_BREAK, {msg, ticket});
}

void ActionCtrl::hander16687(const Value& msg) {
    toast(msg);
    if (msg["code"].toInt() == 1)
        fire(ActionConstants::GET_BREAKEGGS_FLASH, {msg});
    else
        fire(ActionConstants::BREAKEGGS_FLASH_REFUSED, {msg});
}

// ---- the golden tower

void ActionCtrl::hander16665(const Value& msg) {
    if (msg.isTable())
        msg.set("record_list",
                takeList(16665, msg["record_list"], "record_list", ActionGoldenTowerView::kLines));
    data->setFirecrackerData(msg);
    fire(ActionConstants::FIRECRACKER_DATA, {msg});
}

void ActionCtrl::hander16666(const Value& msg) {
    toast(msg);
    if (msg["code"].toInt() <= 0) return;
    // One step a draw: a draw plays no more steps than the largest draw makes.
    msg.set("run_list", takeList(16666, msg["run_list"], "run_list", towerRewardCap()));
    data->updateFirecrackerData(msg);
    data->setRunList(msg["run_list"]);
    fire(ActionConstants::DRAW_FIRECRACKER_DATA, {msg});
}

void ActionCtrl::hander16667(const Value& msg) {
    toast(msg);
    if (JBPAwardResult::IS_SHOW || msg["code"].toInt() <= 0) return;
    const TakenList rewards = takeList(16667, msg["reward_list"], "reward_list", towerRewardCap());
    const Value role = common::GameData::getInstance().getRoleVo();
    const Value name = role["name"].isText() ? role["name"] : Value("");
    Value list = Value::table();
    for (const Value& r : rewards) {
        Value entry = Value::table();
        entry.set("name", name);
        entry.set("bid", r["item_bid"]);
        entry.set("num", r["num"]);
        list.append(entry);
    }
    if (list.size() > 1)
        getJBPAwardResult()->openView(list);
    else if (list.size() == 1)
        fire(ActionConstants::FIRECRACKER_ONE, {rewards.elements().front()});
}

void ActionCtrl::hander16668(const Value& msg) {
    data->setFirecrackerRecord(
        takeList(16668, msg["record_list"], "record_list", ActionGoldenTowerView::kLines));
    fire(ActionConstants::FIRECRACKER_RECORD);
}

void ActionCtrl::hander16670(const Value& msg) {
    toast(msg);
}

}  // namespace game
