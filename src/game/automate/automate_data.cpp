/*
 * Holds the hunting state and the skill-plan record, and tells the rest of the game when a watched
 * number changes. Those setters compare first, store second and fire last, so a listener that
 * reads the data back sees the new value and a repeated value stays silent. The plan functions
 * search the record kept from 10642 and give an empty Value when nothing matches.
 */
#include "game/automate/automate_data.h"

#include "base/event_bus.h"
#include "common/tips_format.h"
#include "game/activity/activity_events.h"
#include "game/automate/automate_events.h"
#include "game/role/role_ctrl.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

// The role level from which the hunting icon shows its count.
constexpr int64_t kIconLevel = 15;

using base::event_bus::fire;

}  // namespace

// The state starts at 0, so a first report of 0 fires nothing.
void AutomateData::setAutomateState(int64_t s) {
    if (s == automate_state) return;
    automate_state = s;
    fire(AutomateEvent::CHANGE_AUTOMATE_STATE, {Value(s)});
}

void AutomateData::setCurDoubleNum(int64_t n) {
    // An unset count differs from 0, so a first report of 0 still fires.
    if (cur_double_num == n) return;
    cur_double_num = n;
    fire(AutomateEvent::CHANGE_DOUBLE_NUM, {Value(n)});
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    if (!role.isTable()) return;
    Value icon = Value::table();
    icon.set("label", "挂机");
    icon.set("name", "automate");
    // With 120 points the icon reads "120点"; at 0 the text field is left out.
    if (n > 0) icon.set("text", common::tipsFormat("%s点", {Value(n)}));
    fire(ActivityContants::ACTIVITIES_ICON, {icon, Value(role["lev"].toInt(0) >= kIconLevel)});
}

void AutomateData::setCanDoubleNum(int64_t n) {
    if (can_double_num == n) return;
    can_double_num = n;
    fire(AutomateEvent::CHANGE_CAN_DOUBLE_NUM, {Value(n)});
}

// Returns the stored table, not a copy: updateAttackProject and the rename write through it.
Value AutomateData::getAttackProjectById(int64_t id) const {
    const Value list = automateAttackInfo["list"];
    if (!list.isTable()) return {};
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i].isTable() && list[i]["id"].toInt(-1) == id) return list[i];
    return {};
}

void AutomateData::updateAttackProject(const Value& answer) {
    Value plan = getAttackProjectById(answer["id"].toInt(-1));
    if (!plan.isTable()) return;
    // A fresh list keeps the plan apart from the answer's own list, though the entries are shared.
    // An answer without a list empties the plan.
    Value copy = Value::table();
    const Value list = answer["skill_list"];
    if (list.isTable())
        for (int64_t i = 1; i <= list.size(); ++i)
            if (list[i].isTable()) copy.append(list[i]);
    plan.set("skill_list", copy);
}

Value AutomateData::getAttackSkillInfo(int64_t planId, int64_t slot,
                                       const Value& workingPlan) const {
    // A working plan replaces the stored one entirely: a slot it lacks comes back empty even if
    // the stored plan fills it.
    const Value plan = workingPlan.isTable() ? workingPlan : getAttackProjectById(planId);
    const Value list = plan["skill_list"];
    if (!list.isTable()) return {};
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i]["index"].toInt(-1) == slot) return list[i];
    return {};
}

bool AutomateData::isAttackSelectSkill(int64_t planId, int64_t skillBid) const {
    // Looks at the stored plan only, so unsaved choices do not count.
    const Value list = getAttackProjectById(planId)["skill_list"];
    if (!list.isTable()) return false;
    for (int64_t i = 1; i <= list.size(); ++i)
        if (list[i]["skill_bid"].toInt(-1) == skillBid) return true;
    return false;
}

}  // namespace game
