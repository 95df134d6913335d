/*
 * Holds the guild defence's state in one process-wide model and answers small questions about it
 * for the views. GangSideInfo takes a whole record through update and single values through patch,
 * while the model stores that record next to monsters, start hours, rankings, use counts and the
 * freeze flag. Views fetch the model with getInstance and read the side record by pointer, which
 * is null until one is set. config empties everything, and removeData clears just the part that
 * belongs to one run.
 */
#include "game/dungeon/gang/gangdung_model.h"

#include <array>

#include "base/error.h"
#include "base/feature_links.h"
#include "game/dungeon/gang/gang_dung_const.h"
#include "game/message_fields.h"

namespace game {

using engine::Value;

namespace {

GangDungModel* Instance = nullptr;

}  // namespace

void GangSideInfo::update(const Value& msg) {
    const MessageFields f(21105, msg);
    // The names are the message's field names. The array size is fixed by hand: raising 16 without
    // adding an entry would leave a null name and pointer for the loop below to use.
    const std::array<std::pair<const char*, int64_t*>, 16> fields{{{"status", &status},
                                                                   {"hard_index", &hard_index},
                                                                   {"end_time", &end_time},
                                                                   {"boss_bid", &boss_bid},
                                                                   {"boss_hp", &boss_hp},
                                                                   {"boss_hp_max", &boss_hp_max},
                                                                   {"role_num", &role_num},
                                                                   {"wave", &wave},
                                                                   {"hp", &hp},
                                                                   {"hp_max", &hp_max},
                                                                   {"score", &score},
                                                                   {"pass_hard", &pass_hard},
                                                                   {"relive_time", &relive_time},
                                                                   {"wave_time", &wave_time},
                                                                   {"ice_timeout", &ice_timeout},
                                                                   {"box_time", &box_time}}};
    // The field's present value is passed as the fallback, which is how a field that can't be read
    // stays unchanged.
    for (const auto& [name, field] : fields)
        *field = f.integer(name, *field);
}

bool GangSideInfo::patch(int64_t key, int64_t val) {
    // The position in this array is the message key less one, so the order must not change: key 1
    // writes wave, key 2 hp and key 13 status. end_time, hp_max and pass_hard have no key here.
    int64_t* const fields[] = {&wave,        &hp,          &boss_hp,    &score,     &role_num,
                               &boss_hp_max, &relive_time, &hard_index, &wave_time, &boss_bid,
                               &ice_timeout, &box_time,    &status};
    // The range is checked before indexing; key 13 is the last one and reads slot 12.
    if (key < 1 || key > 13) return false;
    *fields[key - 1] = val;
    return true;
}

GangDungModel& GangDungModel::getInstance() {
    // The constructor sets Instance, so a model built elsewhere beforehand is returned and the
    // static one isn't created.
    if (!Instance) {
        static GangDungModel model;
        (void)model;
    }
    return *Instance;
}

GangDungModel::GangDungModel() {
    if (Instance) base::error("[GangDungModel] attempt to create a singleton twice!");
    Instance = this;
}

GangDungModel::~GangDungModel() {
    // Only the registered object clears the pointer, so destroying another one leaves Instance
    // alone.
    if (Instance == this) Instance = nullptr;
}

void GangDungModel::config() {
    monList.reset();
    sideInfo.reset();
    timeData.clear();
    frozenTime = 0;
    rank_list.clear();
    cross_rank_list.clear();
    todayHasOpend.reset();
    targetList.clear();
    useList.clear();
}

void GangDungModel::setSettingHour(int64_t day, int64_t hour) {
    // A second call for the same day replaces its hour.
    timeData[day] = GangStartHour{day, hour};
}

void GangDungModel::setUseTimes(const Value& list) {
    // Cleared before the type check, so anything but a table leaves every use count at 0.
    useList.clear();
    if (!list.isTable()) return;
    // Tables count from 1. If an id occurs twice, the later entry wins.
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value& e = list[i];
        if (e["id"].isInt() && e["num"].isInt()) useList[e["id"].toInt()] = e["num"].toInt();
    }
}

int64_t GangDungModel::getUseTimes(int64_t id) const {
    const auto it = useList.find(id);
    return it == useList.end() ? 0 : it->second;
}

int64_t GangDungModel::getCanUseTimes(int64_t id) const {
    return config::guildDungeonSkillUsesLeft(id, getUseTimes(id));
}

void GangDungModel::setFrozenTime(int64_t flag) {
    if (flag == frozenTime) return;
    frozenTime = flag;
    // Only 1 applies the frozen effect; every other flag calls the scene without an effect
    // argument.
    if (flag == 1)
        base::FeatureLinks::call("SceneModel.setMonsEffect", {Value(GangDungConst::kFrozenEffect)});
    else
        base::FeatureLinks::call("SceneModel.setMonsEffect");
}

bool GangDungModel::isBoss(int64_t bid) const {
    // The test for a positive boss_bid keeps a bid of 0 from matching while no boss is set.
    return sideInfo && sideInfo->boss_bid > 0 && sideInfo->boss_bid == bid;
}

Value GangDungModel::getHardAwardData(int64_t hard, int64_t group) {
    return config::guildDungeonHardAwardData(hard, group);
}

std::string GangDungModel::getRuleStr() {
    return "<div fontcolor=#8eb1ca fontsize=22>活动规则：</div>\n"
           "1.帮会守卫战有5个难度，难度越高，奖励越好。\n"
           "2.只有帮主和副帮主可以设置副本难度。\n"
           "3.难度只能一直往上打，每周一清空通关难度。\n"
           "4.活动开始后，需要消灭敌人，最终抵御魔军的伤害";
}

std::string GangDungModel::getSelectRuleStr() {
    return "选择难度规则：\n"
           "1.只有帮主和副帮主可选择难度\n"
           "2.难度越高，奖励越丰厚\n"
           "3.通关低级难度后，只能往更高的难度选择\n"
           "4.通关5级难度，则本周只能继续选择5级难度挑战\n"
           "5.通关难度将在每周一0点清空";
}

void GangDungModel::removeData() {
    monList.reset();
    sideInfo.reset();
    targetList.clear();
    frozenTime = 0;
}

}  // namespace game
