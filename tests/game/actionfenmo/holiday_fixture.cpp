/*
 * Sets up the config tables and recorded links the holiday dungeon tests start from, and lets them
 * read back what the client sent and pass time. Mon is replaced by two monsters alone, while Map
 * and Dungeon are read, extended and put back with their other rows. The base SetUp runs first, so
 * these tables are laid over what it leaves.
 */
#include "game/actionfenmo/holiday_fixture.h"

#include "base/lazy_loader.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace holiday_testing {

using engine::Value;

void HolidayTest::SetUp() {
    DungeonUiTest::SetUp();
    Value mons = Value::table();
    mons.set(12200, testing_support::record({{"name", Value("月兔精")}}));
    mons.set(12201, testing_support::record({{"name", Value("桂花仙")}}));
    testing_support::ConfigTest::replaceTable("Mon", mons);
    Value maps = base::Config::get("Map");
    maps.set(5101, testing_support::record({{"bid", Value(5101)}, {"type", Value(1)}}));
    testing_support::ConfigTest::replaceTable("Map", maps);
    Value dungeons = base::Config::get("Dungeon");
    dungeons.set(80010,
                 testing_support::record(
                     {{"dung_id", Value(80010)}, {"type", Value(4)}, {"desc", Value("封魔试炼")}}));
    dungeons.set(80020, testing_support::record({{"dung_id", Value(80020)},
                                                 {"type", Value(40)},
                                                 {"name", Value("中秋寻宝")},
                                                 {"desc", Value("寻找宝箱")}}));
    testing_support::ConfigTest::replaceTable("Dungeon", dungeons);
    for (const char* link : {"TeamCtrl.openTeamView", "TeamCtrl.openView", "RankCtrl.openMainView",
                             "WeddingCtrl.showDetail"})
        recordLink(link);
}

std::vector<Value> HolidayTest::requests(uint16_t number) {
    drain();
    std::vector<Value> out;
    // A number without a client message class gives an empty list, as the loop then skips every
    // frame.
    const base::MessageClass* cls =
        base::ProtocalCatalogue::getInstance().find(number, base::Direction::Client);
    for (const auto& f : peer.received()) {
        if (f.number != number || !cls) continue;
        // A frame that fails to decode still adds an empty Value, so the size counts the frames
        // received.
        out.push_back(
            base::MessageCodec::decode(*cls, f.body.data(), f.body.size()).value_or(Value()));
    }
    return out;
}

void HolidayTest::wait(double seconds) {
    // wait(0.3) plays [{"wait": 0.300000}], to_string writing six decimals.
    play(R"([{"wait": )" + std::to_string(seconds) + "}]");
}

}  // namespace holiday_testing
