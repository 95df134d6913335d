/*
 * Carries the skill plans between the screens and the server. The senders pack a plan into a
 * request, and the handlers of the edits change the stored record only when the answer's code is
 * 1, then fire an event. 10642 fetches the whole record and is also the way into the editor:
 * openAttackPanel leaves a wait that hander10642 takes. The same answer leads to the check that
 * decides whether the hunting icon shows its red dot.
 */
#include "base/event_bus.h"
#include "common/toasts.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_item.h"
#include "game/automate/attack/automate_attack_panel.h"
#include "game/automate/automate_ctrl.h"
#include "game/automate/automate_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/role/role_ctrl.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

using base::event_bus::fire;

// The entries as the server takes them: slot and skill of each, in the working order.
Value entries(const Value& skillList) {
    Value out = Value::table();
    if (!skillList.isTable()) return out;
    // Value tables count from 1. Only two fields of an entry go out, so {index 2, skill_bid 501,
    // level 3} is sent as {index 2, skill_bid 501}; a missing field goes as 0.
    for (int64_t i = 1; i <= skillList.size(); ++i) {
        Value e = Value::table();
        e.set("index", skillList[i]["index"].toInt(0));
        e.set("skill_bid", skillList[i]["skill_bid"].toInt(0));
        out.append(e);
    }
    return out;
}

}  // namespace

void AutomateCtrl::sender10642() {
    sendRequest(10642);
}

void AutomateCtrl::sender10643(int64_t id, const Value& skillList) {
    sendRequest(10643, {{"id", Value(id)}, {"skill_list", entries(skillList)}});
}

void AutomateCtrl::sender10644(int64_t id, const std::string& name) {
    sendRequest(10644, {{"id", Value(id)}, {"name", Value(name)}});
}

void AutomateCtrl::sender10645(int64_t id) {
    sendRequest(10645, {{"id", Value(id)}});
}

// Takes the same fields as 10643, but a successful answer both saves the plan and makes it the one
// in use.
void AutomateCtrl::sender10646(int64_t id, const Value& skillList) {
    sendRequest(10646, {{"id", Value(id)}, {"skill_list", entries(skillList)}});
}

void AutomateCtrl::hander10642(const Value& msg) {
    const MessageFields fields(10642, msg);
    if (!fields.known() || !msg.isTable()) return;
    // Stored before the event and the waiting editor run, so that both find the new plans in data.
    // A message turned away above leaves the old record and the wait as they were.
    data.setAutomateAttackInfo(msg);
    fire(AutomateEvent::GET_AUTOATTACK_INFO);
    attack_editor_wait.take(0, msg);
    isShowRedPointAttack();
}

void AutomateCtrl::hander10643(const Value& msg) {
    common::messageOf(msg["msg"]);
    if (msg["code"].toInt(0) != 1) return;
    data.updateAttackProject(msg);
    fire(AutomateEvent::SAVE_AUTOATTACK_SKILLS, {msg["id"]});
}

void AutomateCtrl::hander10644(const Value& msg) {
    common::messageOf(msg["msg"]);
    if (msg["code"].toInt(0) != 1) return;
    Value plan = data.getAttackProjectById(msg["id"].toInt(-1));
    // The plan is a handle on the stored table, so setting the name here changes the record
    // itself. An answer without a text name keeps the old one, yet the event still fires.
    if (plan.isTable() && msg["name"].isText()) plan.set("name", msg["name"]);
    fire(AutomateEvent::EDIT_AUTOATTACK_NAME, {msg["id"], msg["name"]});
}

void AutomateCtrl::useAnswer(const Value& msg) {
    common::messageOf(msg["msg"]);
    if (msg["code"].toInt(0) != 1) return;
    Value info = data.getAutomateAttackInfo();
    if (info.isTable()) info.set("use_id", msg["id"].toInt(0));
    fire(AutomateEvent::USE_AUTOATTACK_SKILLS, {msg["id"]});
}

void AutomateCtrl::hander10645(const Value& msg) {
    useAnswer(msg);
}

void AutomateCtrl::hander10646(const Value& msg) {
    // The new skills are stored before useAnswer announces the plan as used. useAnswer also shows
    // the message, for success and failure alike, so it is not shown here.
    if (msg["code"].toInt(0) == 1) {
        data.updateAttackProject(msg);
        fire(AutomateEvent::SAVE_AUTOATTACK_SKILLS, {msg["id"]});
    }
    useAnswer(msg);
}

void AutomateCtrl::openAttackPanel(std::optional<int64_t> planId) {
    // Only the latest ask opens the editor, and only once it went out.
    attack_editor_wait.clear();
    // An empty result counts as not sent, and then no wait is left behind for some later 10642
    // answer to trigger.
    if (!sendRequest(10642).value_or(false)) return;
    attack_editor_wait.add(0, [this, planId](const Value& msg) {
        // The plan asked for wins, then the one in use, then the first. With no planId, a use_id
        // of 2 opens plan 2 and a use_id of 0 opens plan 1.
        int64_t plan = AutomateEvent::AttackConst::Project1;
        if (planId)
            plan = *planId;
        else if (msg["use_id"].toInt(0) > 0)
            plan = msg["use_id"].toInt();
        getAttackPanel()->openTabByName(plan);
    });
}

std::shared_ptr<AutomateAttackPanel> AutomateCtrl::getAttackPanel() {
    if (!attackPanel) attackPanel = AutomateAttackPanel::New(*this);
    return attackPanel;
}

void AutomateCtrl::closeAttackPanel() {
    if (attackPanel && attackPanel->isOpen()) attackPanel->close();
}

// The first call decides and later calls return the kept flag, so filling or emptying plans
// afterwards does not change the dot.
bool AutomateCtrl::isShowRedPointAttack() {
    if (isAttackCheckRedPoint) return isShowAttackRedPoint_;
    isAttackCheckRedPoint = true;
    isShowAttackRedPoint_ = false;
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    const Value list = data.getAutomateAttackInfo()["list"];
    if (role["lev"].toInt(0) >= AutomateEvent::OpenAutoAttackLev && list.isTable()) {
        bool any = false;
        for (int64_t i = 1; i <= list.size(); ++i) {
            const Value skills = list[i]["skill_list"];
            if (skills.isTable() && skills.size() > 0) any = true;
        }
        // The dot is for a role that has set up nothing: at level 35 with three plans whose skill
        // lists are empty it shows, and one skill in one plan is enough to keep it off.
        isShowAttackRedPoint_ = !any;
    }
    if (isShowAttackRedPoint_)
        if (auto icon = ActivityCtrl::getInstance().getActivityItem("automate"))
            icon->createParticle();
    return isShowAttackRedPoint_;
}

void AutomateCtrl::clickHideRedPointAttack() {
    if (!isShowAttackRedPoint_) return;
    // isAttackCheckRedPoint stays set, so the next 10642 answer does not light the dot again.
    isShowAttackRedPoint_ = false;
    if (auto icon = ActivityCtrl::getInstance().getActivityItem("automate")) icon->removeParticle();
}

}  // namespace game
