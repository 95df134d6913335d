/*
 * Links the wheel to the server: sends its requests, keeps the latest board in rotateD and passes
 * replies on as events. A 16679 reply replaces the board and fires GetData; a 16680 reply is
 * merged into it and fires AutoKey or GetList, the latter starting the needle. The panel is
 * created on first use and kept until config clears it together with the board.
 */
#include "game/action/integralrotate/integral_rotate_ctrl.h"

#include "base/feature_links.h"
#include "common/game_data.h"
#include "common/toasts.h"
#include "config/turntable_tables.h"
#include "game/action/integralrotate/integral_rotate_panel.h"
#include "game/game_request.h"
#include "game/server_list.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

void toastOf(const Value& msg) {
    const Value& text = msg["msg"];
    common::messageOf(text);
}

void fire(const char* event, std::vector<Value> args = {}) {
    services::GlobalEvent::getInstance().Fire(event, args);
}

}  // namespace

void IntegralRotateCtrl::config() {
    rotateD = Value();
    integralPanel.reset();
    base::FeatureLinks::fill("IntegralRotateCtrl.openIntegralRotatePanel", [](const base::Args&) {
        IntegralRotateCtrl::getInstance().openIntegralRotatePanel();
        return Value();
    });
}

// Each number is tied to a handler name, such as "hander16679", and that name to a member
// function. 16682 has no handler here, so nothing in this class waits for its reply.
void IntegralRotateCtrl::registerProtocals() {
    const auto bind = [this](uint32_t number, void (IntegralRotateCtrl::*fn)(const Value&)) {
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(16679, &IntegralRotateCtrl::hander16679);
    bind(16680, &IntegralRotateCtrl::hander16680);
    bind(16681, &IntegralRotateCtrl::hander16681);
}

void IntegralRotateCtrl::sender16679() {
    sendRequest(16679);
}
void IntegralRotateCtrl::sender16680(int64_t type) {
    sendRequest(16680, {{"type", Value(type)}});
}
void IntegralRotateCtrl::sender16681() {
    sendRequest(16681);
}
void IntegralRotateCtrl::sender16682() {
    sendRequest(16682);
}

void IntegralRotateCtrl::hander16679(const Value& record) {
    toastOf(record);
    if (!record.isTable()) return;
    // The board is kept and drawn at every opening: it holds what the wheel and its rows show.
    record.set("index_list", takeList(16679, record["index_list"], "index_list", kCells));
    const TakenList rows = takeList(16679, record["reward_list"], "reward_list", kCells);
    // The rewards are replaced inside the rows before the rows go into the record, so rotateD
    // receives the lists that takeList returned.
    for (const Value& row : rows)
        if (row.isTable())
            row.set("rewards", takeList(16679, row["rewards"], "reward_list.rewards", kRowRewards));
    record.set("reward_list", rows.value());
    rotateD = record;
    fire(Events::GetData, {record});
}

// Does nothing beyond the toast when no board has arrived yet or the code is 0. The merge comes
// before the events, so their listeners find the new values in rotateD.
void IntegralRotateCtrl::hander16680(const Value& result) {
    toastOf(result);
    if (!rotateD.isTable() || !result.isTable() || result["code"].toInt(0) == 0) return;
    result.set("index_list", takeList(16680, result["index_list"], "index_list", kCells));
    // A field is copied only if both the board and the reply have it: a reply without win_rate
    // leaves the old one in place.
    for (const char* f : {"code", "msg", "my_score", "win_rate", "star", "index_list", "remain_sec",
                          "cli_reward", "reward_list"})
        if (!rotateD[f].isNil() && !result[f].isNil()) rotateD.set(f, result[f]);
    if (result["type"].toInt(0) == 1) {
        fire(Events::AutoKey);
        return;
    }
    Value stops = Value::table();
    for (const Value& s : takeList(16680, result["indexs"], "indexs", kMaxStops))
        stops.append(s);
    // With the board full the server's last stop is not shown (the list plays back to front).
    if (rotateD["star"].toInt(0) >= 8 && stops.size() > 1) stops.remove(1);
    fire(Events::GetList, {stops});
}

void IntegralRotateCtrl::hander16681(const Value& result) {
    toastOf(result);
}

std::shared_ptr<IntegralRotatePanel> IntegralRotateCtrl::getIntegralRotatePanel() {
    if (!integralPanel) integralPanel = std::make_shared<IntegralRotatePanel>(this);
    return integralPanel;
}

// The level needed is itself enough to enter; below it the player only gets the locked text. A
// panel already open is left as it is.
void IntegralRotateCtrl::openIntegralRotatePanel() {
    const int64_t need = config::starWheelOpenLevel();
    if (common::GameData::getInstance().getRoleLev() < need) {
        common::message(config::starWheelLockedText());
        return;
    }
    if (auto w = getIntegralRotatePanel(); !w->isOpen()) w->open();
}

// Reads integralPanel directly, since the getter would create a panel just to find it closed.
void IntegralRotateCtrl::closeIntegralRotatePanel() {
    if (integralPanel && integralPanel->isOpen()) integralPanel->close();
}

}  // namespace game
