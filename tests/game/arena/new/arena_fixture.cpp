/*
 * Brings a logged-in player to the point where the ranked arena has asked for its state, and
 * builds the server answers its tests send. SetUp records the model's events by name, while info()
 * and opponents() turn plain numbers into scripted 17901 and 17902 answers.
 */
#include "game/arena/new/arena_fixture.h"

#include "common/global_constants.h"
#include "game/arena/new/arena_events.h"
#include "services/global_event.h"

namespace ranked_arena_testing {

void RankedArenaTest::SetUp() {
    ActivityTest::SetUp();
    login();
    show(icon("arena"));
    play(R"([{"expect": 17901}])");
    for (const char* e :
         {game::ArenaEvent::VIEW_INFO_CHANGE, game::ArenaEvent::FIGHT_LIST_CHANGE,
          game::ArenaEvent::REPORT_INFO_CHANGE, game::ArenaEvent::FIGHT_TIMES_CHANGE,
          game::ArenaEvent::FIGHT_CD_CHANGE, game::ArenaEvent::SHOW_TISHI}) {
        // Cuts the prefix, so "ArenaEvent.SHOW_TISHI" is recorded as "SHOW_TISHI".
        const std::string name = std::string(e).substr(std::string("ArenaEvent.").size());
        services::GlobalEvent::getInstance().Bind(
            e, [this, name](const services::EventArgs&) { events.push_back(name); });
    }
}

void RankedArenaTest::TearDown() {
    // After the screen checks: a window left open is judged at the level it was drawn at.
    ActivityTest::TearDown();
    // The constants are a singleton that outlives the test, so a world level set by one test would
    // reach the next.
    common::GlobalConstants::getInstance().WORLD_LEV = 0;
}

void RankedArenaTest::info(int64_t rank, int64_t rest, int64_t bought, int64_t delay,
                           const std::string& rewards) {
    // `rewards` is pasted in as it stands and must be a JSON array.
    play(R"([{"send": 17901, "fields": {"code": 1, "msg": "", "rank": )" + std::to_string(rank) +
         R"(, "rest_times": )" + std::to_string(rest) + R"(, "buy_times": )" +
         std::to_string(bought) + R"(, "delay_sec": )" + std::to_string(delay) +
         R"(, "reward_list": )" + rewards + "}}]");
}

void RankedArenaTest::opponents(int64_t own,
                                const std::vector<std::pair<int64_t, std::string>>& rows) {
    std::string list;
    for (const auto& [rank, name] : rows) {
        if (!list.empty()) list += ", ";
        // Power and bid derive from the rank: rank 6 gets power 10006 and bid 906.
        list += R"({"rank": )" + std::to_string(rank) + R"(, "name": ")" + name +
                R"(", "lev": 50, "career": 1, "sex": 0, "power": )" + std::to_string(10000 + rank) +
                R"(, "bid": )" + std::to_string(900 + rank) + "}";
    }
    play(R"([{"send": 17902, "fields": {"rank": )" + std::to_string(own) + R"(, "rank_list": [)" +
         list + "]}}]");
}

}  // namespace ranked_arena_testing
