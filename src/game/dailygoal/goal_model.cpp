/*
 * Joins the server's goal state with the config tables and answers what can be shown or claimed.
 * setSourceData() splits a full answer into lookups by day, task id and target, and the setters
 * patch those lookups until the next full answer. getDayList() builds the config rows once;
 * getDayGroup() copies a group from it, adds the day's charge rows and puts claimable rows first.
 * Reward states share one scale: 1 can be claimed, 2 is taken. The isGain methods look for a 1.
 */
#include "game/dailygoal/goal_model.h"

#include <algorithm>

#include "base/lazy_loader.h"
#include "common/string_format.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/rechargedaily/rechargedaily.h"

namespace game {

using engine::Value;

namespace {

// The goals fall into two stretches, days 1 to 7 and days 8 to 14.
constexpr int64_t kFormerLast = 7;
constexpr int64_t kLatterLast = 14;

Value cfg(const char* table) {
    return base::Config::get(table);
}

// Turns a missing or malformed list into an empty table, so callers can loop over the result
// without a check.
Value listOr(const Value& v) {
    return v.isTable() ? v : Value::table();
}

}  // namespace

GoalModel& GoalModel::getInstance() {
    static GoalModel instance;
    return instance;
}

// Goes further than setSourceData(): it also drops the rows built from config and unsets the two
// open flags, so the next getDayList() reads the tables again.
void GoalModel::reset() {
    source_data = Value();
    formerTargetList.clear();
    latterTargetList.clear();
    dailyGoalList.clear();
    loginGoalList.clear();
    levelGoalList.clear();
    dailyTaskList.clear();
    shopLimitList.clear();
    dayList.clear();
    dayListBuilt = false;
    is_open_qitian.reset();
    is_open_shisitian.reset();
}

int64_t GoalModel::totalDays() {
    // The configured total is held to 1 through 64: a total of 100 gives 64, while 0, a negative
    // number or a missing entry gives kDefaultTotal.
    const Value total = cfg("RegisterTaskStatic")["total"];
    return total.isInt() && total.toInt() > 0 ? std::min<int64_t>(total.toInt(), 64)
                                              : kDefaultTotal;
}

Value GoalModel::getPageTabList() const {
    Value list = Value::table();
    for (int64_t day = 1; day <= totalDays(); ++day) {
        Value e = Value::table();
        e.set("label", Value(common::StringFormat("第{0}天", {Value(day)})));
        e.set("name", Value(day));
        e.set("icon_path", Value("tishi"));
        e.set("select_color", Value(302));
        e.set("unselect_color", Value(302));
        // Day 7 has its own tab pictures and text, and it is the one entry with a banner key.
        const bool seventh = day == 7;
        e.set("select_path", Value(seventh ? "tab1_select" : "btn2_select"));
        e.set("unselect_path", Value(seventh ? "tab1_normal" : "btn2_unselect"));
        e.set("text", Value(seventh ? "送悟空" : ""));
        if (seventh) e.set("banner", Value("chongzhi_recharge_bg1"));
        list.append(e);
    }
    return list;
}

// The result maps day to group to rows. It is a cache shared by all callers, and the rows are
// shared pointers, so a change made to a row is seen everywhere.
const std::map<int64_t, std::map<int64_t, std::vector<GoalVOPtr>>>& GoalModel::getDayList() {
    if (dayListBuilt) return dayList;
    dayListBuilt = true;
    const Value login = cfg("RegisterTaskLogin");
    const Value level = cfg("RegisterTaskLevel");
    const Value tasks = cfg("RegisterTaskTask");
    const Value buy = cfg("RegisterTaskBuy");
    for (int64_t day = 1; day <= totalDays(); ++day) {
        auto& groups = dayList[day];
        // This reference stays valid while further groups are added below, because inserting into
        // a std::map does not move its existing elements.
        auto& daily = groups[GroupTab::Daily];
        if (const Value row = login[day]; row.isTable()) {
            auto vo = GoalVO::New(Value(day), Value(GroupTab::Daily));
            vo->items = listOr(row["items"]);
            vo->assets = listOr(row["assets"]);
            vo->daily_flag = DailyGroup::Login;
            daily.push_back(vo);
        }
        if (const Value row = level[day]; row.isTable()) {
            auto vo = GoalVO::New(Value(day), Value(GroupTab::Daily));
            vo->items = listOr(row["reward"]);
            vo->assets = listOr(row["assets"]);
            vo->level = row["level"].toInt(0);
            vo->daily_flag = DailyGroup::Level;
            daily.push_back(vo);
        }
        // Within a day's task config, key 1 holds the Today tasks and key 2 the Grow tasks;
        // tasks[3][2], for example, fills the Grow group of day 3.
        for (const auto& [key, group] :
             {std::pair{1, GroupTab::Today}, std::pair{2, GroupTab::Grow}}) {
            auto& rows = groups[group];
            const Value list = tasks[day][key];
            if (!list.isTable()) continue;
            const int64_t groupId = group;
            list.forEach([&rows, day, groupId](const engine::Key&, const Value& task) {
                if (!task.isTable()) return;
                auto vo = GoalVO::New(Value(day), Value(groupId));
                vo->config = task;
                vo->sort = task["sort"].toInt(0);
                vo->items = listOr(task["reward"]);
                vo->assets = listOr(task["assets"]);
                rows.push_back(vo);
            });
        }
        if (const Value row = buy[day]; row.isTable()) {
            auto vo = GoalVO::New(Value(day), Value(GroupTab::Discount));
            vo->config = row;
            groups[GroupTab::Discount].push_back(vo);
        }
    }
    return dayList;
}

std::optional<int64_t> GoalModel::rechargeDay() {
    return RechargeDailyModel::getInstance().getCurDate();
}

// Puts the recharge feature's answers on the same scale as the other rewards. Taken is tested
// first, so it wins if both tests hold.
int64_t GoalModel::chargeStatus(int64_t type) {
    const RechargeDailyModel& recharge = RechargeDailyModel::getInstance();
    if (recharge.isOnGetedTypes(type)) return 2;
    if (recharge.isCanGot(type)) return 1;
    return 0;
}

std::vector<GoalVOPtr> GoalModel::getDayGroup(int64_t day, int64_t group) {
    // A copy of the cached list. Charge rows are appended to it on each call, and appending them
    // to the cache would pile up duplicates.
    std::vector<GoalVOPtr> rows;
    const auto& all = getDayList();
    if (const auto d = all.find(day); d != all.end())
        if (const auto g = d->second.find(group); g != d->second.end()) rows = g->second;
    // An unknown recharge date is an empty optional, which equals no day, so the charge rows are
    // then left out.
    if (group == GroupTab::Daily && rechargeDay() == day) {
        const Value charges = RechargeDailyModel::getInstance().getEveryChargeCfg()[day];
        if (charges.isTable())
            charges.forEach([&](const engine::Key& k, const Value& entry) {
                if (!k.isInt() || !entry.isTable()) return;
                // Charge rows take their config key as first argument, id and sort, where the
                // cached rows take the day.
                auto vo = GoalVO::New(Value(k.asInt()), Value(GroupTab::Daily));
                vo->id = k.asInt();
                vo->sort = k.asInt();
                vo->daily_flag = DailyGroup::Charge;
                vo->items = listOr(entry["item"]);
                vo->ieffect = listOr(entry["effect_pos"]);
                rows.push_back(vo);
            });
    }
    // Rows are ordered by status first and by sort within a status. Rows with sort 1, 2, 3 and
    // status 2, 0, 1 come out as 3, 2, 1. A status other than 0 and 1 goes to the end.
    std::vector<GoalVOPtr> gain, open, done;
    for (const GoalVOPtr& vo : rows) {
        const int64_t s = vo->getStatus();
        (s == 1 ? gain : s == 0 ? open : done).push_back(vo);
    }
    std::vector<GoalVOPtr> out;
    for (auto* part : {&gain, &open, &done}) {
        // The stable sort keeps rows with equal sort in the order in which they were added.
        std::stable_sort(part->begin(), part->end(),
                         [](const GoalVOPtr& a, const GoalVOPtr& b) { return a->sort < b->sort; });
        out.insert(out.end(), part->begin(), part->end());
    }
    return out;
}

// The first row's config speaks for the whole group; an unknown day, an unknown group or an empty
// one gives an empty text.
std::string GoalModel::getGroupName(int64_t day, int64_t group) {
    const auto& all = getDayList();
    const auto d = all.find(day);
    if (d == all.end()) return "";
    const auto g = d->second.find(group);
    if (g == d->second.end() || g->second.empty()) return "";
    return g->second.front()->config["event_name"].toText("");
}

// Everything taken from the previous answer is cleared before the new one is looked at, so no old
// claims mix with new ones. An answer that is not a table leaves the model without state.
void GoalModel::setSourceData(const Value& answer) {
    formerTargetList.clear();
    latterTargetList.clear();
    dailyGoalList.clear();
    loginGoalList.clear();
    levelGoalList.clear();
    dailyTaskList.clear();
    shopLimitList.clear();
    if (!answer.isTable()) {
        source_data = Value();
        return;
    }
    source_data = answer;
    const auto ids = [](const Value& list, std::set<int64_t>& into) {
        for (const Value& e : listOr(list).elements())
            if (e["target_id"].isInt()) into.insert(e["target_id"].toInt());
    };
    ids(answer["target_reward_list"], formerTargetList);
    ids(answer["target_reward_list2"], latterTargetList);
    // The id here is used as a day number: getShopItemNum() looks purchases up by day.
    for (const Value& e : listOr(answer["shop_limits"]).elements())
        if (e["id"].isInt()) shopLimitList[e["id"].toInt()] = e["num"].toInt(0);
    for (const Value& d : listOr(answer["day_list"]).elements()) {
        if (!d.isTable()) continue;
        // getDailyData() finds a day by its place in this list, so it depends on the server
        // sending the days in order from 1. The login and level states are keyed by the day field
        // instead.
        dailyGoalList.push_back(d);
        const int64_t day = d["day"].toInt(0);
        loginGoalList[day] = d["login_reward"].toInt(0);
        levelGoalList[day] = d["lev_reward"].toInt(0);
        // Tasks of all days and both lists share one map, so a task id has to be unique across
        // them; a later entry with the same id replaces the earlier.
        for (const char* list : {"task_list", "grow_list"})
            for (const Value& t : listOr(d[list]).elements())
                if (t["task_id"].isInt()) dailyTaskList[t["task_id"].toInt()] = t;
    }
}

// The counts are written into the held answer itself, where isProgressReady() reads them; without
// a state there is nowhere to put them and they are dropped.
void GoalModel::setTargetNum(int64_t former, int64_t latter) {
    if (!hasState()) return;
    source_data.set("target_num", Value(former));
    source_data.set("target_num2", Value(latter));
}

// Without a state this is 0, which keeps day 1 and later closed in isDayOpen().
int64_t GoalModel::currentDay() const {
    return hasState() ? source_data["day"].toInt(0) : 0;
}

bool GoalModel::isDayOpen(int64_t day, bool tell) const {
    const bool open = day <= currentDay();
    if (!open && tell) common::message("注册第" + std::to_string(day) + "天才可开启");
    return open;
}

// Days 1 to 7 run out once day 8 begins, and all days run out after day 14. On day 8, day 7 is out
// and day 8 is not; on day 15 both are. An unknown state or day counts as not out.
bool GoalModel::isOutOfDay(std::optional<int64_t> day) const {
    if (!hasState() || !day) return false;
    const int64_t now = currentDay();
    return now > kLatterLast || (now > kFormerLast && *day <= kFormerLast);
}

Value GoalModel::getDailyData(int64_t day) const {
    if (day < 1 || day > static_cast<int64_t>(dailyGoalList.size())) return {};
    return dailyGoalList[static_cast<size_t>(day - 1)];
}

int64_t GoalModel::getShopItemNum(int64_t day) const {
    const auto it = shopLimitList.find(day);
    return it == shopLimitList.end() ? 0 : it->second;
}

// Records the purchase locally instead of waiting for a full answer: a day with no purchases goes
// from 0 to 1. The result tells handle17114() whether there was a state to update.
bool GoalModel::afterBuySuccess(int64_t day) {
    if (const Value d = getDailyData(day); d.isTable()) d.set("is_buy", Value(1));
    if (!hasState()) return false;
    shopLimitList[day] = getShopItemNum(day) + 1;
    return true;
}

Value GoalModel::getGoalData(int64_t taskId) const {
    const auto it = dailyTaskList.find(taskId);
    return it == dailyTaskList.end() ? Value() : it->second;
}

// The status is written through a returned Value, so this depends on copies of a table Value
// referring to the same table. Unknown tasks are ignored.
void GoalModel::setGoalData(int64_t taskId, int64_t status) {
    if (const Value t = getGoalData(taskId); t.isTable()) t.set("reward", Value(status));
}

// Tells two cases apart: no state yet gives an empty optional, while a day the server did not list
// gives 0.
std::optional<int64_t> GoalModel::getLoginData(int64_t day) const {
    if (!hasState()) return std::nullopt;
    const auto it = loginGoalList.find(day);
    return it == loginGoalList.end() ? 0 : it->second;
}

// Changes just the days the server has listed and does not add new ones.
void GoalModel::setLoginData(int64_t day, int64_t status) {
    if (const auto it = loginGoalList.find(day); it != loginGoalList.end()) it->second = status;
}

std::optional<int64_t> GoalModel::getLevelData(int64_t day) const {
    if (!hasState()) return std::nullopt;
    const auto it = levelGoalList.find(day);
    return it == levelGoalList.end() ? 0 : it->second;
}

void GoalModel::setLevelData(int64_t day, int64_t status) {
    if (const auto it = levelGoalList.find(day); it != levelGoalList.end()) it->second = status;
}

bool GoalModel::isGainLogin(int64_t day) const {
    // An empty optional does not equal 1, so nothing is claimable before the state arrives.
    return getLoginData(day) == 1;
}

bool GoalModel::isGainLevel(int64_t day) const {
    return getLevelData(day) == 1;
}

bool GoalModel::anyTaskGain(int64_t day, int64_t group) {
    const auto& all = getDayList();
    const auto d = all.find(day);
    if (d == all.end()) return false;
    const auto g = d->second.find(group);
    if (g == d->second.end()) return false;
    // The rows come from config and their states from the server's task map. A task the server has
    // not named reads as 0 and does not count.
    for (const GoalVOPtr& vo : g->second)
        if (getGoalData(vo->config["id"].toInt(-1))["reward"].toInt(0) == 1) return true;
    return false;
}

bool GoalModel::isGainToday(int64_t day) {
    return anyTaskGain(day, GroupTab::Today);
}

bool GoalModel::isGainGrow(int64_t day) {
    return anyTaskGain(day, GroupTab::Grow);
}

bool GoalModel::isChargeDay(int64_t day) const {
    if (rechargeDay() != day) return false;
    const Value charges = RechargeDailyModel::getInstance().getEveryChargeCfg()[day];
    // The loop callback has no way to stop the walk, so the flag at least skips further queries
    // once one charge can be claimed.
    bool any = false;
    if (charges.isTable())
        charges.forEach([&](const engine::Key& k, const Value&) {
            if (!any && k.isInt() && RechargeDailyModel::getInstance().isCanGot(k.asInt()))
                any = true;
        });
    return any;
}

// Covers the three kinds of reward that getDayGroup() lists under Daily; isGainInDay() adds the
// Today and Grow tasks.
bool GoalModel::isGainGroupToday(int64_t day) const {
    return isGainLogin(day) || isGainLevel(day) || isChargeDay(day);
}

bool GoalModel::isGainInDay(int64_t day) {
    return isGainLogin(day) || isChargeDay(day) || isGainLevel(day) || isGainToday(day) ||
           isGainGrow(day);
}

// Gives the earliest day with something to claim, or the start of the range with false. For days 8
// to 14, claims on 10 and 12 give {10, true}, and no claims give {8, false}.
std::pair<int64_t, bool> GoalModel::firstGainDay(int64_t from, int64_t to) {
    for (int64_t day = from; day <= to; ++day)
        if (isGainInDay(day)) return {day, true};
    return {from, false};
}

std::pair<int64_t, bool> GoalModel::getFormerGainDay() {
    return firstGainDay(1, kFormerLast);
}

std::pair<int64_t, bool> GoalModel::getLatterGainDay() {
    return firstGainDay(kFormerLast + 1, kLatterLast);
}

Value GoalModel::getTaskProgress(int64_t track) const {
    Value out = Value::table();
    const Value rows = cfg("RegisterTaskProcess")[track];
    if (!rows.isTable() || rows.size() == 0) return out;
    // Rows are numbered from 1, so the size is also the last row's index. Its target is the full
    // length of the bar: targets 10, 25 and 50 get rates 0.2, 0.5 and 1.
    const int64_t last = rows[rows.size()]["num"].toInt(0);
    for (const Value& row : rows.elements()) {
        if (!row.isTable()) continue;
        // Each row is copied into a new table so that the added rate does not end up in the shared
        // config.
        Value e = Value::table();
        row.forEach([&](const engine::Key& k, const Value& v) { e.set(k, v); });
        // A last target of 0 would divide by nothing: every target then sits at the end.
        e.set("rate", Value(last > 0 ? static_cast<double>(row["num"].toInt(0)) / last : 1.0));
        out.append(e);
    }
    return out;
}

bool GoalModel::isProgressGain(int64_t track, int64_t targetId) const {
    if (track == 1) return formerTargetList.contains(targetId);
    if (track == 2) return latterTargetList.contains(targetId);
    return false;
}

// Claimed targets are kept in sets, so marking one twice has no further effect; tracks other than
// 1 and 2 are ignored.
void GoalModel::setProgressId(int64_t track, int64_t targetId) {
    if (track == 1) formerTargetList.insert(targetId);
    if (track == 2) latterTargetList.insert(targetId);
}

// Ready means reached and not yet claimed. With a target of 25 and a count of 30 this is true
// until setProgressId() records the claim. targetId is the row's position in the track, counted
// from 1, and a position outside it is never ready.
bool GoalModel::isProgressReady(int64_t track, int64_t targetId) const {
    if (track != 1 && track != 2) return false;
    const Value rows = cfg("RegisterTaskProcess")[track];
    if (!rows.isTable() || targetId < 1 || targetId > rows.size()) return false;
    const int64_t done = source_data[track == 1 ? "target_num" : "target_num2"].toInt(0);
    return rows[targetId]["num"].toInt(0) <= done && !isProgressGain(track, targetId);
}

}  // namespace game
