/*
 * Puts the tower's rows into the config tables and reads back, decoded, what the client sent to
 * the peer. SetUp runs the dungeon fixture first, since it edits the tables found there, and
 * commands() is requests(13036) put into words.
 */
#include "game/demontower/tower_fixture.h"

#include <gtest/gtest.h>

#include "base/lazy_loader.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace tower_testing {

using engine::Value;
using testing_support::record;

void TowerTest::SetUp() {
    VipTest::SetUp();
    Value dungeons = base::Config::get("Dungeon");
    const char* names[] = {"镇妖塔", "玲珑塔", "通天塔"};
    // On shipped rows the Dungeon table stays as it is; otherwise the three towers are added
    // beside the rows already there.
    if (!shippedRows())
        for (int64_t i = 0; i < 3; ++i)
            dungeons.set(40001 + i, record({{"dung_id", Value(40001 + i)},
                                            {"type", Value(8)},
                                            {"type_team", Value(2)},
                                            {"name", Value(names[i])}}));
    Value mons = Value::table();
    for (int64_t bid : {18201, 18202, 18203})
        mons.set(bid, record({{"name", Value("首领" + std::to_string(bid))},
                              {"res_id", Value("H30012")},
                              {"color", Value(2)},
                              {"career", Value(1)},
                              {"formation_type", Value(2)},
                              {"mon_list", Value::array({Value::array({Value(bid), Value(5)})})}}));
    // Mon is handed over whole, so these three bosses replace its rows, while Dungeon and Map are
    // edited in place.
    testing_support::ConfigTest::replaceTable("Mon", mons);
    Value maps = base::Config::get("Map");
    maps.set(21000, record({{"bid", Value(21000)}, {"type", Value(1)}}));
}

std::vector<Value> TowerTest::requests(uint16_t number) {
    drain();
    std::vector<Value> out;
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(number, base::Direction::Client);
    for (const auto& f : peer.received()) {
        if (f.number != number || !cls) continue;
        // A body that fails to decode still counts, as a nil Value; a number the catalogue lacks
        // for the client gives an empty list.
        out.push_back(
            base::MessageCodec::decode(*cls, f.body.data(), f.body.size()).value_or(Value()));
    }
    return out;
}

std::vector<std::string> TowerTest::commands() {
    std::vector<std::string> out;
    // Key 3 with value 1 becomes "3 1".
    for (const Value& r : requests(13036))
        out.push_back(std::to_string(r["key"].toInt()) + " " + std::to_string(r["value"].toInt()));
    return out;
}

}  // namespace tower_testing
