/*
 * Prepares a small escort world for the convoy tests and gives them ways to drive and observe it.
 * SetUp() fills configuration tables that refer to each other by id, so a changed mission, NPC or
 * map id must be changed in each of them. Tests then fire mission events and step the clock, and
 * read back what reached the peer or the scene. Those readers clear nothing, so a test that wants
 * only new entries compares with an earlier count.
 */
#include "game/convoy/convoy_fixture.h"

#include <gtest/gtest.h>

#include "base/lazy_loader.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "game/convoy/convoy_constants.h"
#include "services/global_event.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace convoy_testing {

using engine::Value;
using testing_support::record;

// The base fixture goes first, since the tables are laid over the game it sets up.
void ConvoyTest::SetUp() {
    DungeonTest::SetUp();
    using testing_support::ConfigTest;
    ConfigTest::replaceTable("ConvoyConfig", record({{"mission_bid", Value(40001)},
                                                     {"item_bid", Value(10450)},
                                                     {"item_num", Value(2)},
                                                     {"gold", Value(20)},
                                                     {"yellow_gold", Value(200)},
                                                     {"party_add", Value(30)},
                                                     {"team_member_add", Value(5)},
                                                     {"help_inteval", Value(30)},
                                                     {"guess_addition", Value(5)}}));
    Value names = Value::table();
    for (int64_t q = 1; q <= 4; ++q)
        names.set(q, Value("仙女" + std::to_string(q)));
    ConfigTest::replaceTable("ConvoyName", names);
    // Map 1002 has two rows, one leading on to 1003 and one back to 1001, so map_bid alone does
    // not pick a row. The row to 1003 has no end_y, and 1003 closes the route with next_map_bid 0
    // and no end point.
    ConfigTest::replaceTable(
        "ConvoyPath",
        Value::array(
            {record({{"map_bid", Value(1001)},
                     {"next_map_bid", Value(1002)},
                     {"end_x", Value(100)},
                     {"end_y", Value(200)}}),
             record(
                 {{"map_bid", Value(1002)}, {"next_map_bid", Value(1003)}, {"end_x", Value(300)}}),
             record({{"map_bid", Value(1002)},
                     {"next_map_bid", Value(1001)},
                     {"end_x", Value(9)},
                     {"end_y", Value(9)}}),
             record({{"map_bid", Value(1003)}, {"next_map_bid", Value(0)}})}));
    Value missions = Value::table();
    // 40001 is the mission_bid of ConvoyConfig; 301 and 302 are the keys of the MapNpc entries
    // below, which begin with the NPC's map.
    missions.set(40001, record({{"accept_npc_id", Value(301)}, {"commit_npc_id", Value(302)}}));
    base::Config::set("Mission", missions);
    Value places = Value::table();
    places.set(301, Value::array({Value(1001), Value(10), Value(20)}));
    places.set(302, Value::array({Value(1003), Value(30), Value(40)}));
    ConfigTest::replaceTable("MapNpc", places);
    Value npcs = Value::table();
    npcs.set(302, record({{"name", Value("月老")}}));
    ConfigTest::replaceTable("Npc", npcs);
    Value maps = base::Config::get("Map");
    for (int64_t bid : {1002, 1003})
        maps.set(bid, record({{"bid", Value(bid)}, {"type", Value(0)}, {"name", Value("天庭")}}));
    Value guess = Value::table();
    guess.set(1, Value(1));
    guess.set(2, Value(2));
    ConfigTest::replaceTable("Guess", guess);
    recordLink("MissionCtrl.receive");
    recordLink("GuildCaveCtrl.getEffectConfigByType");
    setRole("lev", Value(40));
}

// Fires the event that the game listens to, in place of the mission service. The commit NPC is 302
// whatever bid is passed.
void ConvoyTest::missionUpdate(int64_t kind, int64_t status, int64_t bid) {
    const Value mission = record({{"mis_bid", Value(bid)},
                                  {"mis_status", Value(status)},
                                  {"mis_config", record({{"commit_npc_id", Value(302)}})}});
    services::GlobalEvent::getInstance().Fire(game::SideBarEvents::UPDATE_MISSION,
                                              {Value(kind), mission});
}

void ConvoyTest::advance(double seconds) {
    constexpr double kFrame = 1.0 / 30;
    // Runs whole frames, rounding up: 0.1 s is 3 frames, 0.05 s is 2, and zero or less is none.
    // The 1e-9 stops rounding errors in the sum from adding a frame to an exact multiple.
    for (double t = 0; t < seconds - 1e-9; t += kFrame)
        step(kFrame);
}

std::vector<Value> ConvoyTest::requests(uint16_t number) {
    // Lets requests still under way reach the peer before its frames are read.
    drain();
    std::vector<Value> out;
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(number, base::Direction::Client);
    for (const test_peer::Frame& f : peer.received()) {
        if (f.number != number) continue;
        const auto decoded =
            cls ? base::MessageCodec::decode(*cls, f.body.data(), f.body.size()) : std::nullopt;
        // A frame that cannot be decoded, or whose number is not in the catalogue, still adds an
        // empty Value, so the size of the result is the number of requests sent.
        out.push_back(decoded.value_or(Value()));
    }
    return out;
}

std::vector<std::string> ConvoyTest::walkLines() const {
    std::vector<std::string> out;
    // A walk of type 1 to map 1002 at 100, 200 reads "1 1002 100,200". The fields fall back to 0,
    // so a 0 can also mean that the walk did not carry the value.
    for (const Value& w : scene.walks)
        out.push_back(
            std::to_string(w["type"].toInt(0)) + " " + std::to_string(w["sceneId"].toInt(0)) + " " +
            std::to_string(w["pos"]["x"].toInt(0)) + "," + std::to_string(w["pos"]["y"].toInt(0)));
    return out;
}

}  // namespace convoy_testing
