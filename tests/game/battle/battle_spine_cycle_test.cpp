// The skeleton pool around a battle: parked nodes go sooner while a fight runs, and the
// textures of skeletons left without nodes are released when it ends.
#include <gtest/gtest.h>

#include <string>

#include "common/spine_pool.h"
#include "engine/drawing/texture.h"
#include "game/battle/fighter_fixture.h"

namespace {

using common::SpinePool;

constexpr const char* kMonster = "spine/M30001/M30001.json";
constexpr const char* kMonsterPage = "spine/M30001/M30001.png";

class BattleSpineCycleTest : public battle_testing::BattleScriptTest {
  protected:
    void SetUp() override {
        BattleScriptTest::SetUp();
        // As the game's begin does.
        pool().starSpineTimeTicketFunc();
    }
    static SpinePool& pool() { return SpinePool::getInstance(); }
    // Parked and live nodes of every skeleton file of a model.
    static size_t parkedOf(const std::string& model) {
        size_t n = 0;
        for (const auto& [json, count] : pool().spineList())
            if (json.find(model) != std::string::npos) n += pool().parkedCount(json);
        return n;
    }
    static int64_t liveOf(const std::string& model) {
        int64_t n = 0;
        for (const auto& [json, count] : pool().spineList())
            if (json.find(model) != std::string::npos) n += count;
        return n;
    }
};

TEST_F(BattleSpineCycleTest, ParkedSkeletonsGoSoonerInAFightAndTheirTexturesWithIt) {
    play(battle_testing::kFightData);
    run(0.2);
    ASSERT_GT(pool().liveCount(kMonster).value_or(0), 0);
    ASSERT_TRUE(engine::TextureCache::getInstance().getTextureForKey(kMonsterPage));
    EXPECT_EQ(pool().stayOutLimit(), 4) << "a fifth of the limit while the fight runs";

    // A new wave takes the monsters off the screen: their skeletons are parked.
    play(R"([{"send": 20013, "fields": {"round": 2, "round_wave": 1, "time": 5}}])");
    run(0.1);
    ASSERT_GT(parkedOf("M30001"), 0u);
    run(3);
    EXPECT_GT(parkedOf("M30001"), 0u) << "not yet four seconds out";
    run(6);
    EXPECT_EQ(parkedOf("M30001"), 0u) << "freed within the fight's limit and a purge period";
    EXPECT_EQ(pool().liveCount(kMonster), 0);

    // The fight ends: the textures of the skeletons without nodes go, the others stay.
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    run(1.2);
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_FALSE(engine::TextureCache::getInstance().getTextureForKey(kMonsterPage));
    EXPECT_EQ(pool().liveCount(kMonster), std::nullopt);
    EXPECT_EQ(pool().stayOutLimit(), 20) << "the normal limit again";

    // The own role's skeletons were parked as the screen went: they stay out the normal limit.
    const size_t ownParked = parkedOf("10200");
    ASSERT_GT(ownParked, 0u);
    run(15);
    EXPECT_EQ(parkedOf("10200"), ownParked);
    run(10);
    EXPECT_EQ(parkedOf("10200"), 0u);
    EXPECT_EQ(liveOf("10200"), 0);
}

}  // namespace
