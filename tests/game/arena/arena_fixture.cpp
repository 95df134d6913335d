/*
 * Sets up trophy-arena tests on two bases, the plain services and the battle screen. ArenaWatch is
 * mixed into both: it notes the arena's events by name and picks the arena's requests out of the
 * peer's frames. Both SetUp methods boot their base first, then bind the events and put in a small
 * table of grades.
 */
#include "game/arena/arena_fixture.h"

#include "base/lazy_loader.h"
#include "engine/core/event_dispatcher.h"
#include "game/arena/trophy_arena_events.h"
#include "services/view_manager.h"
#include "support/value_records.h"

namespace arena_testing {

using engine::Value;
using testing_support::record;

void ArenaWatch::watchEvents() {
    namespace E = game::TrophyArenaEvent;
    auto& bus = services::GlobalEvent::getInstance();
    for (const char* name : {E::ARENA_HIGHT_LIGHT_EVENT, E::ARENA_REFRESH_EVENT,
                             E::ARENA_UPGRADE_EVENT, E::ARENA_ADD_REPORT, E::BOX_UPDATE}) {
        // Just the name is recorded and the arguments are dropped, so a test compares the order of
        // events, not what they carried.
        bus.Bind(name, [this, name](const services::EventArgs&) { events.emplace_back(name); });
    }
}

std::vector<uint16_t> ArenaWatch::requests(const test_peer::TestPeer& peer) const {
    std::vector<uint16_t> out;
    const auto& frames = peer.received();
    // clearRequests() does not empty the peer's list, it moves this starting point to its end;
    // earlier frames stay there and are skipped.
    for (size_t i = seen_; i < frames.size(); ++i)
        if (frames[i].number >= 11300 && frames[i].number <= 11310) out.push_back(frames[i].number);
    return out;
}

void ArenaWatch::tap(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    engine::EventDispatcher::getInstance().tap(
        node.convertToWorldSpace({size.width / 2, size.height / 2}));
}

Value riseRows() {
    Value rows = Value::table();
    // The numbers grow with the grade: grade 2 needs 200 trophies, gives 200 exp and 2000 coin,
    // and shows powers 2000, 2200 and 2400.
    for (int lev = 1; lev <= 3; ++lev) {
        Value assets = record({{"exp", 100 * lev}, {"coin", 1000 * lev}});
        rows.append(record({{"name", "段位" + std::to_string(lev)},
                            {"trophy", 100 * lev},
                            {"assets", assets},
                            {"mon_list", Value::array({30001, 30002, 30003})},
                            {"show_power", Value::array({1000 * lev, 1100 * lev, 1200 * lev})}}));
    }
    return rows;
}

engine::ScenePtr ArenaTest::makeScene() {
    // The view manager's own scene is used, so what it adds to its layers is part of the scene
    // under test.
    return services::ViewManager::getInstance().getMainScene();
}

void ArenaTest::SetUp() {
    GameServicesTest::SetUp();
    watchEvents();
    replaceTable("TrophyArenaRise", riseRows());
}

void ArenaFightTest::SetUp() {
    BattleScriptTest::SetUp();
    watchEvents();
    replaceTable("TrophyArenaRise", riseRows());
}

void ArenaFightTest::fightToTheEnd(bool won) {
    play(battle_testing::kFightData);
    // Lets the battle run for a moment between its fight data and the result message that ends it.
    run(0.2);
    play(std::string(R"([{"send": 20020, "fields": {"result": )") + (won ? "1" : "0") + "}}]");
}

std::string arenaState(int64_t trophy, int64_t times) {
    // This is a single message without the surrounding brackets, so a caller wraps it in an array,
    // alone or with others, before playing it.
    return R"({"send": 11300, "fields": {"trophy": )" + std::to_string(trophy) + R"(, "times": )" +
           std::to_string(times) + R"(, "index_state": 0, "pk_show": [], "pk_record": []}})";
}

}  // namespace arena_testing
