/*
 * Checks how GameData answers questions about the player's role from two sources: the record
 * handed to setRoleVo or, for some questions while none is held, the value that the
 * RoleCtrl.getSelfRoleVo link returns. The fixture fills that link and SceneModel.getIsOnFight
 * with lambdas that read one shared DataWorld at call time, so a test steers them by assigning to
 * its fields. Messages are read back from the toast stack, which tells a silent refusal from a
 * shown one.
 */
#include "common/game_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/global_message_mgr.h"
#include "config/config_loader.h"
#include "support/log_capture.h"
#include "support/services_fixture.h"

using common::GameData;
using engine::Value;

namespace {

struct DataWorld {
    bool onFight = false;
    Value serviceRole;  // what the role service holds
};

// One object for the whole process, reached by the link lambdas without a capture; its values
// outlive a test, so SetUp and TearDown both assign a fresh one.
DataWorld& dataWorld() {
    static DataWorld w;
    return w;
}

// TearDown walks this list, so a link filled in SetUp must be named here too or its lambda stays
// installed for later tests.
const char* const kDataLinks[] = {"SceneModel.getIsOnFight", "RoleCtrl.getSelfRoleVo"};

class GameDataTest : public testing_support::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        step(0);  // the fixture's scene swap happens at the first frame; let it pass
        base::LazyLoader::getInstance().reset();
        config::ConfigLoader::install();
        dataWorld() = DataWorld{};
        base::FeatureLinks::fill("SceneModel.getIsOnFight",
                                 [](const std::vector<Value>&) { return dataWorld().onFight; });
        base::FeatureLinks::fill("RoleCtrl.getSelfRoleVo",
                                 [](const std::vector<Value>&) { return dataWorld().serviceRole; });
    }
    void TearDown() override {
        for (const char* name : kDataLinks)
            base::FeatureLinks::fill(name, [](const std::vector<Value>&) { return Value(); });
        dataWorld() = DataWorld{};
        ServicesTest::TearDown();
        base::LazyLoader::getInstance().reset();
    }

    static GameData& data() { return GameData::getInstance(); }
    // The texts of the toast stack.
    static std::vector<std::string> toasts() {
        std::vector<std::string> out;
        // Asks whether the manager exists first, so reading the toasts does not itself call for
        // the instance; no manager counts as no toasts.
        if (!common::GlobalMessageMgr::hasInstance()) return out;
        for (const auto& e : common::GlobalMessageMgr::getInstance().vertical_array())
            out.push_back(e.msg.value_or(""));
        return out;
    }

    // Builds a new table per call, so edits made by one test do not reach another.
    static Value role() {
        Value r = Value::table();
        r.set("rid", 1001);
        r.set("srv_id", "s_7");
        r.set("lev", 45);
        r.set("coin", 5000);
        r.set("sinew", 12);
        r.set("gid", 88);
        r.set("gsrv_id", "s_7");
        r.set("marry_state", 1);
        r.set("buffs", Value::table());
        r.set("ext_buffs", Value::table());
        return r;
    }
};

using Strings = std::vector<std::string>;

TEST_F(GameDataTest, WithoutARecordTheHeldAnswersAreTheDefaults) {
    EXPECT_FALSE(data().hasRoleVo());
    EXPECT_TRUE(data().getRoleVo().isNil());
    EXPECT_EQ(data().getRoleLev(), 1);
    EXPECT_FALSE(data().isMyself(1001, "s_7"));
    EXPECT_FALSE(data().isMyGuild(88, "s_7"));
    EXPECT_FALSE(data().isHasGuild());
    EXPECT_FALSE(data().isMarry());
    EXPECT_FALSE(data().isHasBodyBuff());

    // The default level 1 meets a demand of 1, so the text goes unused. A demand of 2 fails both
    // times, but an empty text shows no toast.
    EXPECT_TRUE(data().isEnoughLevel(1, "never shown"));
    EXPECT_FALSE(data().isEnoughLevel(2, ""));
    EXPECT_TRUE(toasts().empty());
    EXPECT_FALSE(data().isEnoughLevel(2, "需要2级"));
    EXPECT_EQ(toasts(), (Strings{"需要2级"}));
}

TEST_F(GameDataTest, BalanceQuestionsFallBackToTheRoleServiceRecord) {
    dataWorld().serviceRole = role();
    EXPECT_FALSE(data().hasRoleVo());
    // The service's own table comes back, yet hasRoleVo stays false: the fallback does not store
    // it as the held record.
    EXPECT_TRUE(data().getRoleVo().sameTable(dataWorld().serviceRole));
    EXPECT_TRUE(data().hasEnoughGold(5000));
    EXPECT_FALSE(data().hasEnoughGold(5001));
    EXPECT_TRUE(data().hasEnoughLevel(45));
    EXPECT_FALSE(data().hasEnoughSinew(13));
    // The held-record questions do not fall back.
    EXPECT_EQ(data().getRoleLev(), 1);
    EXPECT_FALSE(data().isHasGuild());
    EXPECT_FALSE(data().isMyself(1001, "s_7"));
}

TEST_F(GameDataTest, QuestionsOnAHeldRecord) {
    const Value r = role();
    data().setRoleVo(r);
    // The same table is held, not a copy, which the edits through r further down depend on.
    ASSERT_TRUE(data().getRoleVo().sameTable(r));
    EXPECT_EQ(data().getRoleLev(), 45);
    EXPECT_TRUE(data().isEnoughLevel(45));
    EXPECT_FALSE(data().isEnoughLevel(46, "46级开启"));
    EXPECT_EQ(toasts(), (Strings{"46级开启"}));

    EXPECT_TRUE(data().hasEnoughGold(0));
    EXPECT_FALSE(data().hasEnoughGold(5001));
    EXPECT_TRUE(data().hasEnoughSinew(12));
    EXPECT_TRUE(data().isMyself(1001, "s_7"));
    EXPECT_FALSE(data().isMyself(1001, "s_8"));
    EXPECT_FALSE(data().isMyself(1002, "s_7"));
    EXPECT_TRUE(data().isMyGuild(88, "s_7"));
    EXPECT_FALSE(data().isMyGuild(88, "s_1"));
    EXPECT_TRUE(data().isHasGuild());
    EXPECT_TRUE(data().isMarry());

    // Zero means no guild and unmarried. A missing level reads as 1 from getRoleLev, yet
    // hasEnoughLevel(1) still refuses it.
    r.set("gid", 0);
    r.set("marry_state", 0);
    r.set("lev", Value());
    r.set("coin", Value());
    EXPECT_FALSE(data().isHasGuild());
    EXPECT_FALSE(data().isMarry());
    EXPECT_EQ(data().getRoleLev(), 1);
    EXPECT_FALSE(data().hasEnoughGold(1));  // a missing balance counts 0
    EXPECT_FALSE(data().hasEnoughLevel(1));

    testing_support::LogCapture log;
    // A value that is not a table is refused with a logged error, and the earlier record stays
    // held.
    data().setRoleVo(Value("not a record"));
    EXPECT_TRUE(data().getRoleVo().sameTable(r));
    EXPECT_FALSE(log.errors().empty());
}

TEST_F(GameDataTest, BodyBuffsAreAnimatedBuffsOrAnyExtraBuff) {
    const Value r = role();
    data().setRoleVo(r);
    const Value plain = Value::table();
    // Both buff values are empty tables, so the answer turns on the key: 10000 gives false, 10005
    // below gives true.
    plain.set(10000, Value::table());  // a buff without an animation
    r.set("buffs", plain);
    EXPECT_FALSE(data().isHasBodyBuff());

    const Value animated = Value::table();
    animated.set(10005, Value::table());
    r.set("buffs", animated);
    EXPECT_TRUE(data().isHasBodyBuff());

    r.set("buffs", Value::table());
    r.set("ext_buffs", Value::array({Value(1)}));
    EXPECT_TRUE(data().isHasBodyBuff());
}

TEST_F(GameDataTest, FightQuestionToastsUnlessSilent) {
    EXPECT_FALSE(data().isOnFight());
    dataWorld().onFight = true;
    // Passing true keeps the answer but drops the toast, so the stack stays empty until the plain
    // call after it.
    EXPECT_TRUE(data().isOnFight(true));
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(data().isOnFight());
    EXPECT_EQ(toasts(), (Strings{"战斗中,请稍候"}));
}

TEST_F(GameDataTest, CareerNamesComeFromTheCareerTable) {
    // The table is asked for once before being replaced. The replacement has the single key 1, so
    // career 9 finds no row and gives an empty name.
    base::Config::get("RoleCareer");
    Value careers = Value::table();
    Value row = Value::table();
    row.set("name", "剑客");
    careers.set(1, row);
    base::Config::set("RoleCareer", careers);
    EXPECT_EQ(GameData::getCareerName(1), "剑客");
    EXPECT_EQ(GameData::getCareerName(9), "");
}

TEST_F(GameDataTest, AResetForgetsTheRecord) {
    data().setRoleVo(role());
    engine::Director::getInstance().reset();
    EXPECT_FALSE(data().hasRoleVo());
}

}  // namespace
