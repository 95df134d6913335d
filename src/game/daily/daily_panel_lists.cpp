/*
 * Sorts the kept entries into the three tab lists and works out their state from role, level and
 * clock. buildLists takes activityData first, then dailyData, drops entries the role cannot have,
 * refreshes each one's vitality, and passes those within the role's level to manageLocalVo before
 * choosing a list. The entries are shared pointers, so status, texts and dots written here stay on
 * the records after the lists are gone. context() gathers the inputs beforehand, so one build
 * judges its entries by a single clock reading.
 */
#include <algorithm>
#include <initializer_list>

#include "base/feature_links.h"
#include "common/game_data.h"
#include "common/global_constants.h"
#include "game/activity/activity_ctrl.h"
#include "game/daily/daily_const.h"
#include "game/daily/daily_ctrl.h"
#include "game/daily/daily_panel.h"
#include "game/mainui/main_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"

namespace game {

using engine::Value;

namespace {

bool among(int64_t id, std::initializer_list<int64_t> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Minutes since midnight.
int minutes(int h, int m) {
    return h * 60 + m;
}

// Two ways to qualify: the weekday is in the configured list, or the server's open_day equals the
// configured service day. Without a world table or a numeric service day, only the weekday counts.
bool goldRaceDay(int weekday) {
    const Value weeks = base::FeatureLinks::call("GoldRaceConst.OpenWeekList");
    for (const Value& w : weeks.elements())
        if (w.toInt(-1) == weekday) return true;
    const Value& world = MainCtrl::getInstance().world_data;
    if (!world.isTable()) return false;
    const Value day = base::FeatureLinks::call("GoldRaceConst.OpenServiceDay");
    return day.isNumber() && world["open_day"].toInt(-1) == day.toInt();
}

bool devilTrainShown() {
    auto& hub = ActivityCtrl::getInstance();
    return hub.getActivityItem("deviltrain1") || hub.getActivityItem("deviltrain2");
}

}  // namespace

void DailyPanel::manageLocalVo(DailyEntry& e, const DailyListContext& ctx) {
    const int h = ctx.clock.hour;
    const int m = ctx.clock.minute;
    const int w = ctx.clock.weekday;
    const int now = minutes(h, m);
    int64_t s = e.status;
    // A used-up count means finished: 5 of 5 gives status 3, which sortCellData puts last. A
    // max_num of 0 skips this test. Several cases below overwrite the result.
    if (e.max_num > 0 && e.num >= e.max_num) s = 3;
    const auto timed = [&e](bool unlimited) {
        e.limitState = DailyLimitType::TIME;
        if (unlimited) e.max_num = 999;
    };
    switch (e.id) {
        // Two rounds, told apart by num. At 12:00 a num of 0 invites the player, while 1 already
        // points to 17:00. At 18:00 a num of 1 still invites; 2, or status 3, ends it.
        case 105:
            timed(false);
            if (h < 11) {
                e.open_time_str = "11点开启";
            } else if (h < 13) {
                e.open_time_str = e.num == 0 ? "参与活动" : "17点开启";
                e.tishi = e.num == 0;
            } else if (h < 17) {
                e.open_time_str = "17点开启";
            } else if (h < 19) {
                const bool over = e.num == 2 || s == 3;
                e.open_time_str = over ? "活动结束" : "参与活动";
                e.tishi = !over;
            } else {
                e.open_time_str = "活动结束";
            }
            break;
        case 102:
            s = 1;
            // Live for the first five minutes of each hour: 14:04 shows the dot, 14:05 does not.
            e.tishi = m < 5;
            e.cli_state = m < 5 ? 1 : 0;
            break;
        case 103:
        case 106:
        case 122:
            s = 1;
            break;
        case 104:
            e.max_num = 999;
            s = 1;
            // The last minute is included, so the dot holds from 21:00 through 21:30 and goes at
            // 21:31.
            e.tishi = h == 21 && m <= 30;
            e.cli_state = e.tishi ? 1 : 0;
            break;
        case 216:
            e.tishi = h == 18;
            e.cli_state = e.tishi ? 1 : 0;
            break;
        case 101:
            // The war opens at 12:35 and 19:50; the server tells while it runs.
            timed(true);
            e.tishi = s == 1;
            // The text names the next opening still ahead: at exactly 12:35 it already reads
            // 19:50. The dot depends on the status alone.
            e.open_time_str = now < minutes(12, 35)   ? "12:35开启"
                              : now < minutes(19, 50) ? "19:50开启"
                                                      : "活动结束";
            break;
        case 112:
            timed(true);
            e.open_time_str = "活动结束";
            // Both ends of the window count: on weekday 4 it runs from minute 1180 (19:40) through
            // 1244 (20:44). Status 1 lights the dot at other times too, but only on weekdays 4 and
            // 6.
            if (w == 4) {
                if ((now >= minutes(19, 40) && now <= minutes(20, 44)) || s == 1)
                    e.tishi = true;
                else if (now < minutes(19, 40))
                    e.open_time_str = "19:40开启";
            } else if (w == 6) {
                if ((now >= minutes(14, 40) && now <= minutes(15, 44)) || s == 1)
                    e.tishi = true;
                else if (now < minutes(14, 40))
                    e.open_time_str = "14:40开启";
            }
            break;
        case 113:
            timed(true);
            e.open_time_str = "活动结束";
            // Below world level 55 the default text stays and status 1 is ignored. The hour test
            // covers 14:00 through 15:59; from 16:00 to 22:29 the text announces the second
            // window.
            if (ctx.worldLevel >= 55) {
                if ((h >= 14 && h <= 15) || (now >= minutes(22, 30) && now <= minutes(23, 30)) ||
                    s == 1)
                    e.tishi = true;
                else if (now < minutes(14, 0))
                    e.open_time_str = "14:00开启";
                else if (now < minutes(22, 30))
                    e.open_time_str = "22:30开启";
            }
            break;
        case 107:
            timed(true);
            e.tishi = (among(w, {1, 3, 5}) && h == 20 && m > 55) || (h == 21 && m < 30) || s == 1;
            if (!e.tishi) e.open_time_str = "活动未开启";
            break;
        case 109:
            timed(false);
            e.tishi = among(w, {2, 3, 5, 6}) || s == 1;
            if (!e.tishi) e.open_time_str = "活动未开启";
            break;
        case 111:
            timed(true);
            e.tishi = (among(w, {1, 3, 5}) && h == 19 && m > 45) || h == 20 || s == 1;
            if (!e.tishi) e.open_time_str = "活动未开启";
            break;
        case 123:
            timed(true);
            // The local schedule outranks the count check: on a race day even a used-up entry goes
            // back to status 1.
            if (goldRaceDay(w)) {
                e.tishi = true;
                s = 1;
            } else {
                e.open_time_str = "活动结束";
            }
            break;
        case 124:
            timed(true);
            if (devilTrainShown()) {
                e.tishi = true;
                s = 1;
            } else {
                e.open_time_str = "活动未开启";
                s = 0;
            }
            break;
        default:
            break;
    }
    // A red dot the player touched stays off for the run; the quiz's comes back.
    if (e.id != 105 && DailyCtrl::getInstance().getData().hasShowTishi(e.id)) e.tishi = false;
    // Written back last because buildLists reads the status straight afterwards to choose the
    // list. The next build starts from this value unless the record is replaced.
    e.status = s;
}

void DailyPanel::managerVoHuoLiData(const DailyEntryPtr& entry) const {
    const HuoliRowPtr row = DailyCtrl::getInstance().getData().getCfgHuoliListById(entry->huoli_id);
    // A missing row gives zeros, so figures from an earlier build do not linger.
    entry->cur_huoli = row ? row->cur_huoli : 0;
    entry->total_huoli = row ? row->total_huoli : 0;
}

std::vector<DailyEntryPtr> DailyPanel::sortCellData(std::vector<DailyEntryPtr> list) {
    // Finished entries move to the end and both groups keep their order: statuses 1, 3, 0, 3, 2
    // become 1, 0, 2, 3, 3.
    std::stable_partition(list.begin(), list.end(),
                          [](const DailyEntryPtr& e) { return e->status != 3; });
    return list;
}

DailyListContext DailyPanel::context() const {
    DailyListContext ctx;
    const auto& game = common::GameData::getInstance();
    ctx.roleLevel = game.getRoleVo()["lev"].toInt(1);
    ctx.hasGuild = game.isHasGuild();
    const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    // A null role counts as having no object, which lets entry 221 through and holds back 223.
    ctx.hasObject = role && role->isHasObject();
    ctx.worldLevel = common::GlobalConstants::getInstance().WORLD_LEV;
    ctx.clock = DailyCtrl::serverClock();
    return ctx;
}

DailyTabLists DailyPanel::buildLists(const DailyListContext& ctx) const {
    DailyTabLists out;
    static constexpr std::initializer_list<int64_t> kWars = {101, 107, 108, 111, 112, 113};
    const auto take = [&](const DailyEntryPtr& e, bool limitedList) {
        // Cleared first because some cases in manageLocalVo only ever set the dot to true; without
        // this, a dot from an earlier build would survive its window.
        e->tishi = false;
        e->limitState = DailyLimitType::OPEN;
        managerVoHuoLiData(e);
        bool coming = false;
        // A role of level 30 facing a limit of 40 lands here: the entry goes to the coming list
        // and skips manageLocalVo, so it shows no dot.
        if (ctx.roleLevel < e->limit_lev) {
            e->limitState = DailyLimitType::LEV;
            if (limitedList && among(e->id, kWars)) e->status = 2;
            coming = true;
        } else {
            manageLocalVo(*e, ctx);
            // Status 2 sends an entry to the coming list unless its open_time_type is 1. The wars
            // and 105 are exempt in the limited list, so 113 with status 2 stays there while 216
            // may move.
            const bool main = e->status != 2 || e->open_time_type == 1 ||
                              (limitedList && (among(e->id, kWars) || e->id == 105));
            coming = !main;
        }
        (coming ? out.coming : limitedList ? out.limited : out.daily).push_back(e);
        (limitedList ? out.limitedDot : out.dailyDot) |= e->tishi;
    };
    for (const auto& e : activityData) {
        if (!ctx.hasGuild && among(e->id, {211, 217, 109, 110, 117, 118, 121})) continue;
        take(e, true);
    }
    for (const auto& e : dailyData) {
        if (!ctx.hasGuild && among(e->id, {211, 217})) continue;
        if (e->id == 223 && !ctx.hasObject) continue;
        // Together with the line above, exactly one of 221 and 223 can pass for a given role.
        if (e->id == 221 && ctx.hasObject) continue;
        take(e, false);
    }
    out.limited = sortCellData(std::move(out.limited));
    out.daily = sortCellData(std::move(out.daily));
    // Lowest required level first. Ties keep arrival order, so activityData entries precede
    // dailyData ones of the same level.
    std::stable_sort(out.coming.begin(), out.coming.end(),
                     [](const auto& a, const auto& b) { return a->limit_lev < b->limit_lev; });
    return out;
}

}  // namespace game
