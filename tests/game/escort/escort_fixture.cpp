#include "game/escort/escort_fixture.h"

#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "game/battle/fighter_fixture.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace escort_testing {

using engine::Value;
using testing_support::record;

void EscortTest::SetUp() {
    // The base set-up goes first, because the rows below are added to the configuration it leaves.
    EndlessTest::SetUp();
    Value maps = base::Config::get("Map");
    for (int64_t bid : {23500, 23501, 23502})
        maps.set(bid, record({{"bid", Value(bid)}, {"type", Value(1)}}));
    maps.set(41000, record({{"bid", Value(41000)}, {"type", Value(0)}}));
    // Mon and Title are replaced as whole tables, so 11502 is the one monster and 15100 the one
    // title with a row; another id, such as boss 77777, tests the missing row.
    Value mons = Value::table();
    mons.set(11502, record({{"bid", Value(11502)}, {"name", Value("牛魔王")}}));
    testing_support::ConfigTest::replaceTable("Mon", mons);
    Value titles = Value::table();
    titles.set(15100, record({{"id", Value(15100)}, {"res", Value("tianxuan")}}));
    testing_support::ConfigTest::replaceTable("Title", titles);
    for (const char* link : {"StoryView.showBubble", "WeddingCtrl.showDetail", "TeamCtrl.openView",
                             "TeamCtrl.openTeamView", "SceneModel.getMonById"})
        recordLink(link);
    // The lookup reads monX at each call, so a test moves a monster by changing its entry. An id
    // without an entry gives an empty value, as for a monster not on the map.
    base::FeatureLinks::fill("SceneModel.getMonster", [this](const std::vector<Value>& a) {
        if (a.empty()) return Value();
        const auto it = monX.find(a[0].toInt(0));
        return it == monX.end() ? Value() : record({{"x", Value(it->second)}});
    });
}

std::string EscortTest::sideStep(int64_t floor, int64_t hp, int64_t hpMax, int64_t score,
                                 int64_t monId, int64_t bossBid) {
    return R"({"send": 19803, "fields": {"floor": )" + std::to_string(floor) + R"(, "hp": )" +
           std::to_string(hp) + R"(, "hp_max": )" + std::to_string(hpMax) + R"(, "boss_bid": )" +
           std::to_string(bossBid) + R"(, "score": )" + std::to_string(score) +
           R"(, "role_x": 0, "mon_id": )" + std::to_string(monId) + "}}";
}

std::string EscortTest::rankRow(int64_t ord, int64_t rid, const std::string& name, int64_t score,
                                const std::string& srv) {
    // The name and server id are pasted in unescaped, so they must not hold quotes or backslashes.
    return R"({"ord": )" + std::to_string(ord) + R"(, "score": )" + std::to_string(score) +
           R"(, "floor": 3, "rid": )" + std::to_string(rid) + R"(, "srv_id": ")" + srv +
           R"(", "name": ")" + name +
           R"(", "sex": 1, "career": 2, "lev": 85, "head_bid": 0, "face_id": 0})";
}

std::string EscortTest::rows(int n, int own) {
    std::string out;
    // Row i has score 500 - i, which keeps scores falling with rank, and role id 100 + i, so it
    // cannot be mistaken for role 7. Since i starts at 1, an own of 0 matches no row.
    for (int i = 1; i <= n; ++i)
        out += (i > 1 ? ", " : "") +
               rankRow(i, i == own ? 7 : 100 + i, "玩" + std::to_string(i), 500 - i);
    return out;
}

void EscortTest::startFight() {
    play(battle_testing::kFightData);
    run(0.2);
    // A failed assertion here leaves this helper but not the calling test, which goes on with its
    // next step.
    ASSERT_TRUE(battle.inFight());
}

void EscortTest::endFight() {
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    // Callers go straight on to steps that need the fight to be over, so the time it takes to
    // finish is spent here.
    run(3);
}

}  // namespace escort_testing
