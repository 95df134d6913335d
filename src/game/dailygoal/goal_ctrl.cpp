/*
 * Carries the registration goals between the server, GoalModel and the goals window. The send
 * methods issue requests and leave the model alone; the handlers change it and then fire an event,
 * so listeners find the new state already in place. Answers 17111 to 17115 must pass succeeded()
 * before they touch the model. 17110 replaces the whole state, while 17116 and 17117 are applied
 * without a result code.
 */
#include "game/dailygoal/goal_ctrl.h"

#include "base/feature_links.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/dailygoal/goal_model.h"
#include "game/dailygoal/view/goal_main_panel.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/paid_requests.h"
#include "game/server_list.h"
#include "services/global_event.h"

namespace game {

using base::FeatureLinks;
using engine::Value;

namespace {

// The most goal tasks one push names: the goal days hold a dozen or so tasks each, so a longer
// list is broken.
constexpr size_t kMaxPushedTasks = 256;

// Events go out without arguments by default; listeners then have to read what changed from the
// model.
void fire(const char* event, std::vector<Value> args = {}) {
    services::GlobalEvent::getInstance().Fire(event, args);
}

// The answer's code is 1 and its other fields readable; else nothing changes.
bool succeeded(uint32_t number, const Value& msg, const MessageFields& f) {
    // A missing code falls back to 0 and counts as a failure. Failures leave quietly here; the log
    // line below is for answers that report success but hold unreadable fields.
    if (f.integer("code", 0) != 1) return false;
    if (!f.refused().empty()) {
        engine::logError("goal answer %u unreadable, nothing changed", number);
        return false;
    }
    return true;
}

}  // namespace

GoalModel& GoalCtrl::getModel() const {
    return GoalModel::getInstance();
}

// Returns the feature to its starting state: the window is dropped first, then the model is
// emptied, and the links that other features call are filled in.
void GoalCtrl::config() {
    panel.reset();
    GoalModel::getInstance().reset();
    FeatureLinks::fill("GoalCtrl.openGoalPanel", [this](const std::vector<Value>& a) {
        // Callers may pass fewer than four arguments; the absent ones arrive as empty Values, and
        // an absent first one means hide.
        const auto at = [&a](size_t i) { return i < a.size() ? a[i] : Value(); };
        openGoalPanel(at(0).truthy(), at(1), at(2), at(3));
        return Value();
    });
    // The activity hub reports the two goal icons through these.
    FeatureLinks::fill("GoalModel.isOpenQitian", [](const std::vector<Value>& a) {
        GoalModel::getInstance().isOpenQitian(!a.empty() && a[0].truthy());
        return Value();
    });
    FeatureLinks::fill("GoalModel.isOpenShisitian", [](const std::vector<Value>& a) {
        GoalModel::getInstance().isOpenShisitian(!a.empty() && a[0].truthy());
        return Value();
    });
}

void GoalCtrl::registerProtocals() {
    // Ties a number to a name and the name to a member function, so both calls must use the same
    // name. Message 17110, for example, is registered as "handle17110" and ends in that method.
    const auto bind = [this](uint32_t number, const std::string& name,
                             void (GoalCtrl::*fn)(const Value&)) {
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& m) { (this->*fn)(m); });
    };
    bind(17110, "handle17110", &GoalCtrl::handle17110);
    bind(17111, "handle17111", &GoalCtrl::handle17111);
    bind(17112, "handle17112", &GoalCtrl::handle17112);
    bind(17113, "handle17113", &GoalCtrl::handle17113);
    bind(17114, "handle17114", &GoalCtrl::handle17114);
    bind(17115, "handle17115", &GoalCtrl::handle17115);
    bind(17116, "handle17116", &GoalCtrl::handle17116);
    bind(17117, "handle17117", &GoalCtrl::handle17117);
}

// Showing makes the window once and reuses it, switching tabs even if it is already open. Hiding
// closes it but keeps the object, and does nothing if it was never made.
void GoalCtrl::openGoalPanel(bool show, const Value& page, const Value& day, const Value& group) {
    if (show) {
        if (!panel) panel = GoalMainPanel::New(*this);
        panel->openTagByName(page, day, group);
    } else if (panel && panel->isOpen()) {
        panel->close();
    }
}

Value GoalCtrl::getFiles() {
    Value files = Value::table();
    files.set("GoalBuyUnit", Value("game/dailygoal/view/goal_buy_unit"));
    files.set("GoalMainPanel", Value("game/dailygoal/view/goal_main_panel"));
    files.set("GoalModel", Value("game/dailygoal/goal_model"));
    files.set("GoalScrollUnit", Value("game/dailygoal/view/goal_scroll_unit"));
    files.set("GoalSubPanel", Value("game/dailygoal/view/goal_sub_panel"));
    files.set("GoalVO", Value("game/dailygoal/goal_vo"));
    return files;
}

void GoalCtrl::send17110() {
    sendRequest(17110);
}

void GoalCtrl::send17111(int64_t day) {
    sendRequest(17111, {{"day", Value(day)}});
}

void GoalCtrl::send17112(int64_t day) {
    sendRequest(17112, {{"day", Value(day)}});
}

void GoalCtrl::send17113(int64_t day, int64_t taskId) {
    sendRequest(17113, {{"day", Value(day)}, {"task_id", Value(taskId)}});
}

void GoalCtrl::send17114(int64_t day) {
    // The half-price offer costs ingots.
    PaidRequests::getInstance().send(17114, {{"day", Value(day)}});
}

void GoalCtrl::send17115(int64_t flag, int64_t index) {
    sendRequest(17115, {{"flag", Value(flag)}, {"index", Value(index)}});
}

void GoalCtrl::handle17110(const Value& msg) {
    // The check has to come before setSourceData(), which clears the held state even when given
    // something that is not a table.
    if (!msg.isTable()) {
        engine::logError("goal state 17110 not a record, dropped");
        return;
    }
    getModel().setSourceData(msg);
    common::messageOf(msg["msg"]);
    fire(Events::GoalList);
}

void GoalCtrl::handle17111(const Value& msg) {
    const MessageFields f(17111, msg);
    // The server's text is passed on before the result is tested, so the reason for a refusal is
    // not lost.
    common::messageOf(msg["msg"]);
    if (!succeeded(17111, msg, f)) return;
    // Status 2 marks the reward as taken; isGainLogin() looks for 1, so the day stops counting as
    // claimable.
    getModel().setLoginData(f.integer("day"), 2);
    fire(Events::CustomType, {Value(GoalModel::DailyGroup::Login)});
}

void GoalCtrl::handle17112(const Value& msg) {
    const MessageFields f(17112, msg);
    common::messageOf(msg["msg"]);
    if (!succeeded(17112, msg, f)) return;
    getModel().setLevelData(f.integer("day"), 2);
    fire(Events::CustomType, {Value(GoalModel::DailyGroup::Level)});
}

void GoalCtrl::handle17113(const Value& msg) {
    const MessageFields f(17113, msg);
    common::messageOf(msg["msg"]);
    if (!succeeded(17113, msg, f)) return;
    const int64_t id = f.integer("task_id");
    getModel().setGoalData(id, 2);
    // Task ids are the keys, each with the value 1, the same shape that 17116 sends. A claim of
    // task 305 gives {305: 1}.
    Value ids = Value::table();
    ids.set(id, Value(1));
    fire(Events::TaskUpdate, {ids});
}

void GoalCtrl::handle17114(const Value& msg) {
    const MessageFields f(17114, msg);
    common::messageOf(msg["msg"]);
    if (!succeeded(17114, msg, f)) return;
    const int64_t day = f.integer("day");
    // Without a held state the model reports false and no shop update is fired.
    if (getModel().afterBuySuccess(day)) fire(Events::ShopUpdate, {Value(day)});
}

void GoalCtrl::handle17115(const Value& msg) {
    const MessageFields f(17115, msg);
    common::messageOf(msg["msg"]);
    if (!succeeded(17115, msg, f)) return;
    // flag is the progress track, 1 or 2, and index is the target within it.
    getModel().setProgressId(f.integer("flag"), f.integer("index"));
    fire(Events::Progress);
}

void GoalCtrl::handle17116(const Value& msg) {
    if (!msg["list"].isTable()) {
        engine::logError("goal push 17116 without a list, dropped");
        return;
    }
    // Gathers the whole push into one event. Ids 11, 12 and 11 give {11: 1, 12: 1}, and a push
    // with no usable id fires nothing.
    Value ids = Value::table();
    bool any = false;
    for (const Value& e : takeList(17116, msg["list"], "list", kMaxPushedTasks)) {
        if (!e["task_id"].isInt()) continue;
        getModel().setGoalData(e["task_id"].toInt(), 2);
        ids.set(e["task_id"].toInt(), Value(1));
        any = true;
    }
    if (any) fire(Events::TaskUpdate, {ids});
}

void GoalCtrl::handle17117(const Value& msg) {
    const MessageFields f(17117, msg);
    // Both counts are stored together or not at all; a message with just one leaves the earlier
    // pair in place, and the event is fired either way.
    if (f.has("target_num") && f.has("target_num2"))
        getModel().setTargetNum(f.integer("target_num"), f.integer("target_num2"));
    fire(Events::Progress);
}

}  // namespace game
