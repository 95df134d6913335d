/*
 * Sets up the daily list for tests against a scripted server and turns what it does into plain
 * strings that tests can compare. SetUp patches the small design tables and binds handlers on the
 * global bus, login plays the opening exchange of frames, and from then on handlers append to
 * `events` and recorded links append to `calls`. The tables have to be patched before login, since
 * the lists are built from them when the scene starts. The sent-frame helpers read the other
 * direction, what the client sent to the peer.
 */
#include "game/daily/daily_fixture.h"

#include <gtest/gtest.h>

#include <string>

#include "base/feature_links.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "game/daily/daily_events.h"
#include "game/daily/daily_vo.h"
#include "game/login/denglu_mgr.h"
#include "services/global_event.h"
#include "services/time_zone.h"
#include "services/view_manager.h"
#include "test_peer/test_peer.h"

namespace daily_testing {

using base::FeatureLinks;
using engine::Value;

namespace {

// Renders a link or event argument for the trace lines. Text comes out without quotes, so a text
// "3" and a number 3 can look alike in a trace; values of other kinds, such as tables, fall
// through to the debug form.
std::string text(const Value& v) {
    if (v.isText()) return v.toText();
    if (v.isBool()) return v.toBool() ? "true" : "false";
    if (v.isNil()) return "nil";
    if (v.isNumber()) return v.toText();
    return v.debugString();
}

// Activities: daily 201 (level 20, vitality row 1), 203 (Tuesdays and Fridays), 205 (level 40);
// limited 101 (level 30), 105, 122, 113 (level 60). Vitality rows 1 to 3 by level bands.
constexpr const char* kRiChang = R"({"RiChang": {
  "201": {"id": 201, "name": "师门", "type": 1, "ord": 2, "limit_lev": 20, "max_num": 10,
          "huoli_id": 1, "limit_week": [], "item_show": [[1001, 2]], "open_time_str": "全天"},
  "203": {"id": 203, "name": "寻宝", "type": 1, "ord": 1, "limit_lev": 1, "max_num": 5,
          "huoli_id": 2, "limit_week": [2, 5], "item_show": []},
  "205": {"id": 205, "name": "捉妖", "type": 1, "ord": 3, "limit_lev": 40, "max_num": 20,
          "huoli_id": 3, "limit_week": []},
  "101": {"id": 101, "name": "仙魔", "type": 2, "ord": 3, "limit_lev": 30, "max_num": 1,
          "huoli_id": 0, "limit_week": [], "open_time_str": "12:35开启"},
  "105": {"id": 105, "name": "答题", "type": 2, "ord": 1, "limit_lev": 10, "max_num": 2,
          "huoli_id": 0, "limit_week": []},
  "122": {"id": 122, "name": "洞天", "type": 2, "ord": 2, "limit_lev": 10, "max_num": 1,
          "huoli_id": 0, "limit_week": []},
  "113": {"id": 113, "name": "巅峰", "type": 2, "ord": 4, "limit_lev": 60, "max_num": 1,
          "huoli_id": 0, "limit_week": []},
  "900": {"id": 900, "name": "别类", "type": 3, "ord": 1, "limit_lev": 1, "max_num": 1}
 },
 "Huoli": {
  "1": {"id": 1, "name": "师门", "limit_lev": 20, "max_num": 10, "ord": 2,
        "huoli": [[1, 39, 5], [40, 100, 8]], "total_huoli": [[1, 39, 50], [40, 100, 80]]},
  "2": {"id": 2, "name": "寻宝", "limit_lev": 1, "max_num": 5, "ord": 1,
        "huoli": [[1, 100, 4]], "total_huoli": [[1, 100, 20]]},
  "3": {"id": 3, "name": "捉妖", "limit_lev": 40, "max_num": 20, "ord": 3,
        "huoli": [[40, 100, 2]], "total_huoli": [[40, 100, 40]]}
 },
 "HuoliClearVal2": {"30": 200, "40": 300},
 "ActivityPrivilege": {"201": "shimen_add"}
})";

// At VIP 2 the privilege named for activity 201 adds 3 to its max_num of 10, which is why window
// tests expect "13/13"; at VIP 5 it would add 6.
constexpr const char* kVip = R"({"Privilege": {
  "2": {"shimen_add": {"val": 3}},
  "5": {"shimen_add": {"val": 6}}
}})";

}  // namespace

// Uses the view manager's own main scene, so windows opened through the manager hang in the scene
// the test runs.
engine::ScenePtr DailyTest::makeScene() {
    return services::ViewManager::getInstance().getMainScene();
}

// The base setup goes first because the patches and bindings below act on the services it
// prepares. Login is left to the test, so it can still change tables or record links beforehand.
void DailyTest::SetUp() {
    GameServicesTest::SetUp();
    patch("config/config_richang", kRiChang);
    patch("config/config_vip", kVip);
    // The items the tables above and the shipped must-do levels hand out: their cells show them.
    giveItemRows({1001, 1002, 25327});
    // Server times are read in one fixed zone, UTC+8.
    ASSERT_TRUE(services::TimeZone::getInstance().useFixedOffset(8 * 3600));
    auto& bus = services::GlobalEvent::getInstance();
    using Args = services::EventArgs;
    bus.Bind(game::DailyEvent::HUOLI_STEP_CHANGE, [this](const Args& a) {
        std::string line = "HUOLI_STEP_CHANGE";
        // An event without arguments reads as an empty list. Steps are traced by threshold with
        // "g" for is_get and "m" for is_meet: a claimed 20 and a reached 80 give
        // "HUOLI_STEP_CHANGE 20g 80m".
        for (const auto& s : game::listOf<game::HuoliStep>(a.empty() ? Value() : a[0]))
            line +=
                " " + std::to_string(s->huoli) + (s->is_get ? "g" : "") + (s->is_meet ? "m" : "");
        events.push_back(line);
    });
    // Rows are traced as id:current/total, so row 1 with 15 of 50 adds " 1:15/50".
    bus.Bind(game::DailyEvent::HOULI_DATA_CHANGE, [this](const Args& a) {
        std::string line = "HOULI_DATA_CHANGE";
        for (const auto& r : game::listOf<game::HuoliRow>(a.empty() ? Value() : a[0]))
            line += " " + std::to_string(r->id) + ":" + std::to_string(r->cur_huoli) + "/" +
                    std::to_string(r->total_huoli);
        events.push_back(line);
    });
    bus.Bind(game::DailyEvent::DAILY_DATA_CHANGE, [this](const Args& a) {
        std::string line = "DAILY_DATA_CHANGE";
        // Takes at most the first two lists of the event, in argument order: 203 and 201, then 105
        // and 122, give "DAILY_DATA_CHANGE [203 201 | 105 122]".
        for (size_t i = 0; i < 2 && i < a.size(); ++i) {
            line += i == 0 ? " [" : " | ";
            bool first = true;
            for (const auto& e : game::listOf<game::DailyEntry>(a[i])) {
                line += (first ? "" : " ") + std::to_string(e->id);
                first = false;
            }
        }
        events.push_back(line + "]");
    });
    bus.Bind(game::DailyEvent::GIFT_DATA_CHANGE, [this](const Args& a) {
        events.push_back("GIFT_DATA_CHANGE " + (a.empty() ? std::string() : text(a[0])));
    });
    bus.Bind(game::DailyOuterEvent::GUIDER_DATA_CHANGE, [this](const Args& a) {
        events.push_back("GuiderConst.DATA_CHANGE " + (a.empty() ? std::string() : text(a[0])));
    });
}

void DailyTest::TearDown() {
    // The time zone is a process-wide singleton, so the fixed offset is undone here or later tests
    // would read their times in UTC+8.
    services::TimeZone::getInstance().useLocalZone();
    GameServicesTest::TearDown();
}

// Plays the login of role 7 as one script, where an "expect" stands for a client frame and a
// "send" for a server answer. The level goes into both 10301 and 10302, so the two answers agree
// on it.
void DailyTest::login(int64_t level, int64_t vip) {
    game::DengluMgr::getInstance().loginRole(7, "s1_3");
    const std::string lev = std::to_string(level);
    play(R"([
      {"expect": 10102, "fields": {"rid": 7, "srv_id": "s1_3"}},
      {"send": 10102, "fields": {"code": 1, "timestamp": 1700000000, "world_lev": 45}},
      {"expect": 10301}, {"expect": 10302},
      {"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": )" +
         lev + R"(, "vip_lev": )" + std::to_string(vip) + R"(, "gid": 0}},
      {"send": 10302, "fields": {"lev": )" +
         lev + R"(, "gold": 500, "coin": 20}},
      {"send": 10200, "fields": {"code": 1, "bid": 1001, "line_id": 1, "x": 12, "y": 34,
                                 "map_id": 1001}})" +
         // The activities are asked for when the role is first made; a later login of it in the
         // same session keeps them.
         (activitiesAsked_ ? "" : R"(, {"expect": 10922}, {"expect": 10924})") + "]");
    activitiesAsked_ = true;
}

void DailyTest::recordLink(const std::string& link, Value result) {
    // The link name and the answer are captured by value because the handler outlives this call.
    // It also holds `this`, so it may run only while the fixture exists.
    FeatureLinks::fill(link, [this, link, result](const std::vector<Value>& a) {
        std::string line = link;
        for (const Value& v : a)
            line += " " + text(v);
        calls.push_back(line);
        return result;
    });
}

std::vector<std::string> DailyTest::callsOf(const std::string& prefix) const {
    std::vector<std::string> out;
    // rfind from position 0 matches at the start only, so "SkillCtrl.openPanel" finds
    // "SkillCtrl.openPanel 3" but not a line that has the name further in.
    for (const std::string& c : calls)
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

// Counts what the peer has received so far, without draining first as sentField does. Earlier
// frames count too unless the test has called clearReceived.
size_t DailyTest::sentCount(uint32_t number) const {
    size_t n = 0;
    for (const auto& frame : peer.received())
        if (frame.number == number) ++n;
    return n;
}

// Decodes each frame of that number with the client-side message class and collects one field, in
// sending order. A number missing from the catalogue gives an empty list and a frame that fails to
// decode is skipped, so either shows up as a shorter list than expected.
std::vector<int64_t> DailyTest::sentField(uint32_t number, const char* field) {
    drain();
    std::vector<int64_t> out;
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(number, base::Direction::Client);
    if (!cls) return out;
    for (const auto& frame : peer.received()) {
        if (frame.number != number) continue;
        const auto decoded = base::MessageCodec::decode(*cls, frame.body.data(), frame.body.size());
        if (decoded) out.push_back((*decoded)[field].toInt());
    }
    return out;
}

}  // namespace daily_testing
