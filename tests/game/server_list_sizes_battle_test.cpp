// A round carries more than a hundred plays or target shares when many fighters act: every one
// of them lands, so the hit points on screen are the server's.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "game/battle/fighter_fixture.h"

namespace {

using battle_testing::kFightData;

// More than the default a list without a row keeps.
constexpr int kMany = 120;
constexpr int kBlow = 5;

// A share of kBlow damage on fighter 2 (1000 HP), its HP after the n-th blow.
std::string share(int n) {
    return R"({"order": 1, "target_id": 2, "hit": 1, "hp_max": 1000, "hp": )" +
           std::to_string(1000 - n * kBlow) + R"(, "is_target_die": 0, "magic_list": [
             {"magic_bid": 10101, "change_hp": -)" +
           std::to_string(kBlow) + "}]}";
}

std::string joined(int n, const std::function<std::string(int)>& entry) {
    std::string out;
    for (int i = 1; i <= n; ++i)
        out += (i > 1 ? "," : "") + entry(i);
    return out;
}

// A play without a skill, by a fighter not on the field: shown straight on its targets.
std::string straightPlay(int order, const std::string& shares) {
    return R"({"order": )" + std::to_string(order) +
           R"(, "user_id": 99, "skill_id": 0, "magic_play": [)" + shares + "]}";
}

class ServerListSizesBattleTest : public battle_testing::BattleScriptTest {
  protected:
    void SetUp() override {
        BattleScriptTest::SetUp();
        play(kFightData);
        run(0.2);
    }
};

TEST_F(ServerListSizesBattleTest, EveryPlayAndShareOfABusyRoundLands) {
    const std::string roundStart = R"({"send": 20013, "fields": {"round": 1, "round_wave": 1,
                                       "time": 5)";
    struct Case {
        const char* what;
        std::string script;
    };
    const Case cases[] = {
        {"the round start's shares",
         "[" + roundStart + R"(, "magic_play": [)" + joined(kMany, share) + "]}}]"},
        {"a round's plays, a share each",
         "[" + roundStart + R"(}}, {"send": 20012, "fields": {"round": 1, "skill_play": [)" +
             joined(kMany, [](int i) { return straightPlay(i, share(i)); }) + "]}}]"},
        {"one play's shares", "[" + roundStart +
                                  R"(}}, {"send": 20012, "fields": {"round": 1, "skill_play": [)" +
                                  straightPlay(1, joined(kMany, share)) + "]}}]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fight each time: the same fighters at full health.
        play(R"([{"send": 20020, "fields": {"result": 2}}, {"wait": 3}])");
        run(3);
        play(kFightData);
        run(0.2);
        numbers.clear();
        play(c.script);
        run(30);
        const game::BattleRole* big = battle.fighter(2);
        ASSERT_NE(big, nullptr);
        EXPECT_EQ(big->hp, 1000 - kMany * kBlow) << "every blow counts";
        EXPECT_EQ(numbers.size(), static_cast<size_t>(kMany)) << "every blow floats its number";
    }
}

}  // namespace
