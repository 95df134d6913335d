/*
 * Prepares the must-do tests: it puts a small mission table in place of the shipped one and
 * records five events from the global bus. SetUp() brings up the base fixture, patches the table
 * and binds the listeners, in that order; logging in is left to the derived fixtures and tests.
 * Each event then adds a line to traced and its message to payloads. taskRow() stands apart from
 * this and builds a task row by hand, with no table or answer behind it.
 */
#include "game/daydoing/daydoing_fixture.h"

#include <gtest/gtest.h>

#include "game/daydoing/day_doing_events.h"
#include "services/global_event.h"

namespace daydoing_testing {

using engine::Value;

namespace {

// Tasks 1 (every day), 2 (Mondays only), 3 (guild), 4 (levels 40 to 50), 5 (every day). Levels 0 to
// 5; level 3 raises the bonus, level 5 is the top.
constexpr const char* kMission = R"({
 "DailyMissionStatic": {"daily_exp": 160, "role_lev": 15, "vip_lev": 2},
 "DailyMissionList": [
  {"id": 1, "task_name": "红尘试炼", "count": 10, "exp": 2, "gold_once": 2, "role_lev": 15,
   "cut_lev": 999, "is_guild": 0, "richang_id": 208, "sort_id": 3,
   "week_list": [1, 2, 3, 4, 5, 6, 7]},
  {"id": 2, "task_name": "捉妖", "count": 5, "exp": 5, "gold_once": 5, "role_lev": 15,
   "cut_lev": 999, "is_guild": 0, "richang_id": 201, "sort_id": 2, "week_list": [1]},
  {"id": 3, "task_name": "帮派任务", "count": 3, "exp": 4, "gold_once": 10, "role_lev": 15,
   "cut_lev": 999, "is_guild": 1, "richang_id": 205, "sort_id": 1,
   "week_list": [1, 2, 3, 4, 5, 6, 7]},
  {"id": 4, "task_name": "高级", "count": 1, "exp": 9, "gold_once": 9, "role_lev": 40,
   "cut_lev": 50, "is_guild": 0, "richang_id": 101, "sort_id": 4,
   "week_list": [1, 2, 3, 4, 5, 6, 7]},
  {"id": 5, "task_name": "寻宝", "count": 2, "exp": 3, "gold_once": 3000000000,
   "role_lev": 1, "cut_lev": 999, "is_guild": 0, "richang_id": 203, "sort_id": 5,
   "week_list": [1, 2, 3, 4, 5, 6, 7]}
 ],
 "DailyMissionReward": {
  "0": {"lev": 0, "exp": 0, "desc": "", "res": "E60663", "res_name": "1", "res_desc": "",
        "show_lev": 0, "attr": [], "per_desc": [], "up_reward": []},
  "1": {"lev": 1, "exp": 20, "desc": "一级", "res": "E60663", "res_name": "1",
        "res_desc": "初始", "show_lev": 1, "attr": [["hp_max", 100], ["atk_s", 20]],
        "per_desc": [], "up_reward": [[25327, 2]]},
  "2": {"lev": 2, "exp": 40, "desc": "二级", "res": "E60700", "res_name": "2",
        "res_desc": "二级获得", "show_lev": 2,
        "attr": [["hp_max", 300], ["atk_s", 50], ["def_s", 10]], "per_desc": ["3%"],
        "up_reward": [["coin", 5000], [25327, 1]]},
  "3": {"lev": 3, "exp": 60, "desc": "三级", "res": "E60663", "res_name": "3", "res_desc": "",
        "show_lev": 3, "attr": [["hp_max", 300], ["atk_s", 80], ["def_s", 10]],
        "per_desc": ["5%"], "up_reward": [[25327, 3]]},
  "4": {"lev": 4, "exp": 80, "desc": "四级", "res": "E60700", "res_name": "4",
        "res_desc": "", "show_lev": 4, "attr": [["hp_max", 400], ["atk_s", 80], ["def_s", 20]],
        "per_desc": ["5%"], "up_reward": []},
  "5": {"lev": 5, "exp": 100, "desc": "五级", "res": "E60800", "res_name": "5",
        "res_desc": "", "show_lev": 5, "attr": [["hp_max", 500], ["atk_s", 90], ["def_s", 30]],
        "per_desc": ["8%"], "up_reward": [[25327, 5]]}
 }
})";

}  // namespace

void DayDoingTest::SetUp() {
    DailyTest::SetUp();
    // shippedTables() is virtual and is asked here because a constructor would not reach a derived
    // class's override.
    if (!shippedTables()) patch("config/config_daily_mission_data", kMission);
    auto& bus = services::GlobalEvent::getInstance();
    // Binds one event under a short name. The listener outlives this lambda, so it keeps its own
    // copy of the name pointer, which stays valid because the names are string literals. It also
    // holds this, so it must not fire once the fixture is gone.
    const auto trace = [this, &bus](const char* event, const char* name) {
        bus.Bind(event, [this, name](const services::EventArgs& a) {
            // An event fired without arguments is recorded with an empty Value, so it still gets
            // its entry.
            const Value msg = a.empty() ? Value() : a[0];
            std::string line = name;
            // A GetData message with is_checkExp set gives "GetData check", and a FindMission
            // message with type 1 gives "FindMission type 1". Without either field the line is the
            // bare name.
            if (msg["is_checkExp"].toBool(false)) line += " check";
            if (msg["type"].isNumber()) line += " type " + msg["type"].toText();
            // Both lists grow together, so payloads[i] is the message behind traced[i].
            traced.push_back(line);
            payloads.push_back(msg);
        });
    };
    trace(game::DayDoingEvents::GetData, "GetData");
    trace(game::DayDoingEvents::ExReward, "ExReward");
    trace(game::DayDoingEvents::LevelUp, "LevelUp");
    trace(game::DayDoingEvents::FindData, "FindData");
    trace(game::DayDoingEvents::FindMission, "FindMission");
}

void DayDoingTest::TearDown() {
    DailyTest::TearDown();
}

// The row carries com_count and complete, which the design table lacks and which the window adds
// to its own rows. The exp is fixed at 3, and the name is made from the id, as in "任务7" for id 7.
Value DayDoingTest::taskRow(int64_t id, int64_t richang, int64_t done, int64_t count,
                            int64_t isGuild) {
    Value r = Value::table();
    r.set("id", Value(id));
    r.set("richang_id", Value(richang));
    r.set("task_name", Value("任务" + std::to_string(id)));
    r.set("count", Value(count));
    r.set("com_count", Value(done));
    r.set("exp", Value(int64_t{3}));
    // Reaching the count is enough: 3 of 3 gives 1 and 2 of 3 gives 0. A count of 0 makes the row
    // complete with nothing done.
    r.set("complete", Value(int64_t{done >= count ? 1 : 0}));
    r.set("is_guild", Value(isGuild));
    return r;
}

}  // namespace daydoing_testing
