/*
 * Implements a goal row whose fields are filled and read by name. setVo hands each text key of a
 * record to setValue, which finds the field through the member-pointer lookups below and drops
 * values of the wrong type. getStatus asks GoalModel at each call, so a status change shows
 * without touching the row.
 */
#include "game/dailygoal/goal_vo.h"

#include "game/dailygoal/goal_model.h"

namespace game {

using engine::Value;

namespace {

// The integer fields by name, for setValue and getValue.
int64_t GoalVO::*intField(const std::string& key) {
    // A new integer field needs an entry here too; without one setValue ignores its key and
    // getValue returns an empty Value.
    static const std::pair<const char*, int64_t GoalVO::*> fields[] = {
        {"day", &GoalVO::day},
        {"group", &GoalVO::group},
        {"daily_flag", &GoalVO::daily_flag},
        {"login_reward", &GoalVO::login_reward},
        {"lev_reward", &GoalVO::lev_reward},
        {"task_id", &GoalVO::task_id},
        {"finish_num", &GoalVO::finish_num},
        {"reward", &GoalVO::reward},
        {"is_buy", &GoalVO::is_buy},
        {"id", &GoalVO::id},
        {"num", &GoalVO::num},
        {"level", &GoalVO::level},
        {"sort", &GoalVO::sort},
    };
    for (const auto& [name, field] : fields)
        if (key == name) return field;
    return nullptr;
}

// A null member pointer means the name is no table field, and the caller goes on to group_name.
Value GoalVO::*tableField(const std::string& key) {
    if (key == "items") return &GoalVO::items;
    if (key == "assets") return &GoalVO::assets;
    if (key == "ieffect") return &GoalVO::ieffect;
    if (key == "config") return &GoalVO::config;
    return nullptr;
}

}  // namespace

GoalVOPtr GoalVO::New(const Value& day, const Value& group) {
    auto vo = std::make_shared<GoalVO>();
    // With the default empty arguments both become 0, a group that getStatus does not match, so
    // such a row reports 0.
    vo->day = day.toInt(0);
    vo->group = group.toInt(0);
    return vo;
}

void GoalVO::setVo(const Value& record) {
    if (!record.isTable()) return;
    record.forEach([this](const engine::Key& k, const Value& v) {
        if (k.isText()) setValue(k.asText(), v);
    });
}

void GoalVO::setValue(const std::string& key, const Value& value) {
    if (const auto f = intField(key)) {
        // A value that is not an integer leaves the field as it was instead of zeroing it.
        if (value.isInt()) this->*f = value.toInt();
    } else if (const auto t = tableField(key)) {
        if (value.isTable()) this->*t = value;
    } else if (key == "group_name") {
        if (value.isText()) group_name = value.toText();
    }
}

Value GoalVO::getValue(const std::string& key) const {
    if (const auto f = intField(key)) return Value(this->*f);
    if (const auto t = tableField(key)) return this->*t;
    if (key == "group_name") return Value(group_name);
    return {};
}

int64_t GoalVO::getStatus() const {
    const GoalModel& model = GoalModel::getInstance();
    switch (group) {
        case GoalModel::GroupTab::Today:
        case GoalModel::GroupTab::Grow:
            // The id comes from the design row in config, not from task_id. Without one the lookup
            // uses -1, and an absent reward reads as 0.
            return model.getGoalData(config["id"].toInt(-1))["reward"].toInt(0);
        case GoalModel::GroupTab::Daily:
            if (daily_flag == GoalModel::DailyGroup::Login)
                return model.getLoginData(day).value_or(0);
            if (daily_flag == GoalModel::DailyGroup::Level)
                return model.getLevelData(day).value_or(0);
            if (daily_flag == GoalModel::DailyGroup::Charge) return GoalModel::chargeStatus(day);
            return 0;
        default:
            return 0;
    }
}

}  // namespace game
