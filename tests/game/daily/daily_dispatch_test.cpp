#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "base/feature_links.h"
#include "common/game_data.h"
#include "config/devil_train_tables.h"
#include "game/arena/arena_panel.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "game/automate/automate_ctrl.h"
#include "game/automate/view/automate_panel.h"
#include "game/battle/battle.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/daily/daily_fixture.h"
#include "game/dailysign/daily_sign_ctrl.h"
#include "game/dailysign/daily_sign_view.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/fatestone/view/fate_stone_main_panel.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "game/scene/scene_model.h"
#include "support/value_records.h"

namespace daily_testing {
namespace {

using engine::Value;
using Calls = std::vector<std::string>;

// Every link the dispatch may call, recorded with the answer it gives.
const std::map<std::string, Value>& dispatchLinks() {
    static const std::map<std::string, Value> links = {
        {"XianMoCtrl.cs11400", {}},
        {"SceneController.gotoScene", {}},
        {"MissionCtrl.gotoMenPai", {}},
        {"RaceCtrl.openMainPanel", {}},
        {"GangWarsCtrl.openGangWarsPanel", {}},
        {"GuildFuBen.enter", Value(3)},
        {"GuildWarsSceneConst.Enter", Value(1)},
        {"GuildWarsCtrl.sender17501", {}},
        {"MountCtrl.enterWaitScene", {}},
        {"PeakWarCtrl.openMainPanel", {}},
        {"WulinCtrl.openMainPanel", {}},
        {"MissionUtil.gotoSkyScene", {}},
        {"GodWarCtrl.openPanelByName", {}},
        {"GoldRaceCtrl.openGoldViewByState", {}},
        {"MissionUtil.gotoTarget", {}},
        {"MissionCtrl.gotoXunBao", {}},
        {"XuanCtrl.openView", {}},
        {"MissionCtrl.gotoKillYao", {}},
        {"MissionCtrl.gotoHongChen", {}},
        {"MissionCtrl.gotoBaotu", {}},
        {"GuildCtrl.openGuildUnionPanel", {}},
        {"GardenCtrl.openMainPanel", {}},
        {"XianzunCtrl.openView", {}},
        {"SceneModel.gotoTarget", {}},
        {"MarketCtrl.openView", {}},
        {"LgfCtrl.openView", {}},
        {"MissionUtil.moveToNpc", {}},
        {"MissionCtrl.gotoKillDemon", {}},
        {"MineCtrl.openPanelByName", {}},
        {"SoulStarCtrl.openDungPanel", {}},
        {"FlyUpCtrl.openMainPanel", {}},
    };
    return links;
}

class DailyDispatchTest : public DailyTest {
  protected:
    void SetUp() override {
        DailyTest::SetUp();
        patch("config/config_map_npc", R"({"MapNpc": {"10041": [1001, 30, 40],
                                          "10087": [1002, 50, 60]}})");
        for (const auto& [name, result] : dispatchLinks())
            recordLink(name, result);
        // The events that run at set times, and the openers that may refuse.
        answer("MountCtrl.isActivityOpen", Value(true));
        answer("PeakWarCtrl.isActivityOpen", Value(true));
        answer("WulinCtrl.isActivityOpen", Value(true));
        answer("GuildSwimCtrl.enterGuildSwim", Value(true));
        answer("GuildCaveCtrl.openMainPanel", Value());
        login();
    }
    void answer(const std::string& link, Value v) { recordLink(link, std::move(v)); }
    static bool huntingWindowOpen() {
        const auto& w = game::AutomateCtrl::getInstance().getAutomatePanel();
        return w && w->isOpen();
    }
    // The calls of one jump, the guild constants' look-ups left out.
    Calls jump(int64_t id, std::optional<bool>* closes = nullptr) {
        calls.clear();
        Value entry = Value::table();
        entry.set("id", Value(id));
        const auto c = ctrl().dailyJump(entry);
        if (closes) *closes = c;
        Calls out;
        for (const auto& line : calls)
            if (line.rfind("GuildFuBen.", 0) != 0 && line.rfind("GuildWarsSceneConst.", 0) != 0)
                out.push_back(line);
        return out;
    }
};

struct Row {
    int64_t id;
    Calls calls;
    bool closes;
};

// The design's dispatch: each id to its feature, and whether the daily window closes after.
TEST_F(DailyDispatchTest, EveryIdLeadsToItsFeature) {
    const std::vector<Row> table = {
        {101, {"XianMoCtrl.cs11400"}, true},
        {103, {}, true},  // the boss window (below)
        {106, {"SceneController.gotoScene 10101"}, true},
        {107, {"MissionCtrl.gotoMenPai"}, true},
        {108, {"RaceCtrl.openMainPanel true"}, true},
        {109, {"GangWarsCtrl.openGangWarsPanel"}, true},
        {110, {}, true},
        {111, {"GuildWarsCtrl.sender17501 1"}, true},
        {112, {"MountCtrl.isActivityOpen", "MountCtrl.enterWaitScene"}, true},
        {113, {"PeakWarCtrl.isActivityOpen", "PeakWarCtrl.openMainPanel true"}, true},
        {116, {"WulinCtrl.isActivityOpen", "WulinCtrl.openMainPanel true"}, true},
        {118, {"GuildSwimCtrl.enterGuildSwim"}, true},
        {119, {"MissionUtil.gotoSkyScene 10201"}, true},
        {120, {"GodWarCtrl.openPanelByName Message WarPlan"}, true},
        {122, {"GuildCaveCtrl.openMainPanel"}, true},
        {123, {"GoldRaceCtrl.openGoldViewByState"}, true},
        {201, {"MissionUtil.gotoTarget NPC 1001 30 40 nil 10041"}, true},
        {202, {}, true},
        {203, {"MissionCtrl.gotoXunBao"}, true},
        {204, {"XuanCtrl.openView"}, true},
        {205, {"MissionCtrl.gotoKillYao"}, true},
        {206, {}, true},  // the alchemy state asked (below)
        {208, {"MissionCtrl.gotoHongChen"}, true},
        {209, {}, true},  // no placement for NPC 10048: only the close
        {210, {"MissionCtrl.gotoBaotu"}, true},
        {211, {"GuildCtrl.openGuildUnionPanel MISSION"}, true},
        {212, {"GardenCtrl.openMainPanel"}, false},
        {213, {"XianzunCtrl.openView"}, false},
        {217, {"LgfCtrl.openView"}, true},
        {218, {"MissionUtil.gotoTarget NPC 1001 30 40 nil 10041"}, true},
        {219, {"MissionUtil.gotoTarget NPC 1001 30 40 nil 10041"}, true},
        {220, {}, true},  // the hunting window (below)
        {221, {"MissionUtil.moveToNpc 50000"}, true},
        {222, {"MissionUtil.moveToNpc 10104"}, true},
        {223, {"MissionUtil.moveToNpc 50000"}, true},
        {224, {"MissionUtil.moveToNpc 10041"}, true},
        {225, {}, true},
        {226, {"MissionUtil.moveToNpc 10108"}, true},
        {227, {"MissionCtrl.gotoKillDemon"}, true},
        {228, {"MissionUtil.gotoSkyScene"}, true},
        {229, {"MineCtrl.openPanelByName"}, true},
        {230, {"SoulStarCtrl.openDungPanel true"}, true},
        {231, {"FlyUpCtrl.openMainPanel FuBen"}, true},
    };
    for (const Row& r : table) {
        std::optional<bool> closes;
        EXPECT_EQ(jump(r.id, &closes), r.calls) << r.id;
        EXPECT_EQ(closes, std::optional<bool>(r.closes)) << r.id;
    }
    // The wheel, the quiz and the two fate-stone tabs (below), the south gate, the auction, the
    // guard war, the escort, the devil train and the arena have their own cases; with them every
    // id with a row is in the table.
    EXPECT_EQ(table.size() + 4 + 6, game::DailyCtrl::dispatchCount());
}

// The ids of built features open their windows on the named tab, or ask for the quiz.
TEST_F(DailyDispatchTest, BuiltFeaturesOpenOnTheirTab) {
    std::optional<bool> closes;
    EXPECT_TRUE(jump(104, &closes).empty());
    EXPECT_EQ(closes, std::optional<bool>(true));
    game::DailySignView* sign = game::DailySignCtrl::getInstance().getView();
    ASSERT_TRUE(sign && sign->isOpen());
    EXPECT_EQ(sign->selectedTab(), std::optional<std::string>("rotatetable"));
    sign->close();

    jump(105, &closes);
    EXPECT_EQ(closes, std::optional<bool>(true));
    play(R"([{"expect": 16101}])");  // the quiz asks the server for its state

    // The fate stones open from their level on.
    play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "lev": 110}}])");
    auto& stones = game::FateStoneCtrl::getInstance();
    for (const auto& [id, tab] : {std::pair<int64_t, std::string>{232, "GOLDENCICADA"},
                                  std::pair<int64_t, std::string>{233, "SWEEPMAP"}}) {
        jump(id, &closes);
        EXPECT_EQ(closes, std::optional<bool>(true)) << id;
        auto& window = stones.getMainPanel();
        ASSERT_TRUE(window.isOpen()) << id;
        EXPECT_EQ(window.getCurTabbarName().toText(), tab) << id;
        window.close();
        step(0.1);  // a window frame closes one frame later
    }
}

TEST_F(DailyDispatchTest, IdsWithoutARowDoNothing) {
    for (const int64_t id : {12, 102, 114, 115, 214, 0, 999}) {
        std::optional<bool> closes = false;
        EXPECT_TRUE(jump(id, &closes).empty()) << id;
        EXPECT_EQ(closes, std::nullopt) << id;
    }
    // A bare id serves as well as a record; a record without an id is logged.
    EXPECT_TRUE(ctrl().dailyJump(Value(203)).has_value());
    EXPECT_FALSE(ctrl().dailyJump(Value::table()).has_value());
}

TEST_F(DailyDispatchTest, RefusalsKeepTheWindowOpen) {
    answer("MountCtrl.isActivityOpen", Value(false));
    answer("PeakWarCtrl.isActivityOpen", Value(false));
    answer("WulinCtrl.isActivityOpen", Value(false));
    answer("GuildSwimCtrl.enterGuildSwim", Value());
    answer("GuildCaveCtrl.openMainPanel", Value(1));
    for (const int64_t id : {112, 113, 116}) {
        std::optional<bool> closes;
        const Calls c = jump(id, &closes);
        EXPECT_EQ(c.size(), 1u) << id;  // asked whether it runs, nothing opened
        EXPECT_EQ(closes, std::optional<bool>(false)) << id;
        EXPECT_EQ(lastToast(), "活动尚未开启") << id;
    }
    for (const int64_t id : {118, 122}) {
        std::optional<bool> closes;
        jump(id, &closes);
        EXPECT_EQ(closes, std::optional<bool>(false)) << id;
    }
}

TEST_F(DailyDispatchTest, GuildInstanceClosesWithAndWithoutAGuild) {
    std::optional<bool> closes;
    jump(110, &closes);
    EXPECT_EQ(closes, std::optional<bool>(true));
    EXPECT_EQ(lastToast(), "您还没有帮派");
    EXPECT_EQ(sentCount(13536), 0u);

    Value role = common::GameData::getInstance().getRoleVo().shallowCopy();
    role.set("gid", Value(8));
    common::GameData::getInstance().setRoleVo(role);
    jump(110, &closes);
    EXPECT_EQ(closes, std::optional<bool>(true));
    EXPECT_EQ(sentField(13536, "type"), (std::vector<int64_t>{3}));
}

TEST_F(DailyDispatchTest, FieldDemonSealingByTheRecommendedBand) {
    // Level 30, world level 45: the band 25-34 on map 10101.
    EXPECT_EQ(jump(106), (Calls{"SceneController.gotoScene 10101"}));
    play(R"([{"send": 10200, "fields": {"code": 1, "bid": 10101}}])");
    std::optional<bool> closes;
    EXPECT_TRUE(jump(106, &closes).empty());
    EXPECT_EQ(closes, std::optional<bool>(true));
    testing_support::ConfigTest::replaceTable("GuajiInfo", Value::table());
    EXPECT_FALSE(huntingWindowOpen());
    EXPECT_TRUE(jump(106).empty());
    EXPECT_TRUE(huntingWindowOpen()) << "no band: the hunting window";
}

TEST_F(DailyDispatchTest, TheBossHuntingAndAlchemyIdsOpenTheirFeatures) {
    const auto bossOpen = [] {
        const auto& w = game::BossCtrl::getInstance().getView();
        return w && w->isOpen();
    };
    EXPECT_FALSE(bossOpen());
    jump(103);
    EXPECT_TRUE(bossOpen());
    EXPECT_FALSE(huntingWindowOpen());
    jump(220);
    EXPECT_TRUE(huntingWindowOpen());
    peer.clearReceived();
    jump(206);
    play(R"([{"expect": 14801}])");
}

TEST_F(DailyDispatchTest, SouthGateHandsTheTargetToTheScene) {
    // The chat link's way in: a bare record through the controller's link.
    Value gate = Value::table();
    gate.set("id", Value(215));
    calls.clear();
    base::FeatureLinks::call("DailyCtrl.dailyFun", {gate});
    EXPECT_EQ(callsOf("SceneModel.gotoTarget").size(), 1u);
    std::optional<bool> closes;
    EXPECT_EQ(jump(215, &closes).size(), 1u);
    EXPECT_EQ(closes, std::optional<bool>(true));
    const Value& target = game::SceneModel::getInstance().findVoTarget;
    EXPECT_EQ(target["type"].toInt(), 1);
    EXPECT_EQ(target["sceneId"].toInt(), 1002);
    EXPECT_EQ(target["pos"]["x"].toInt(), 50);
    EXPECT_EQ(target["pos"]["y"].toInt(), 60);
    EXPECT_EQ(target["npcId"].toInt(), 10087);
    EXPECT_TRUE(common::GameData::getInstance().getRoleVo()["isAutoWalk"].truthy());

    testing_support::ConfigTest::replaceTable("MapNpc", Value::table());
    EXPECT_TRUE(jump(215, &closes).empty());
    EXPECT_EQ(closes, std::optional<bool>(false));
}

// The auction and the guard war refuse with their own toasts and keep the daily window; what
// they open, and the walk to the escort's NPC, close it, as the devil train and the arena do.
TEST_F(DailyDispatchTest, TheIdsOfTheBuiltFeaturesReachThem) {
    std::optional<bool> closes;
    // The devil train turns a role below its level away with its own toast.
    EXPECT_TRUE(jump(124, &closes).empty());
    EXPECT_EQ(closes, std::optional<bool>(true));
    EXPECT_EQ(lastToast(), config::devilTrainLevelRefusal());
    // The arena window opens and asks for its state.
    peer.clearReceived();
    EXPECT_TRUE(jump(207, &closes).empty());
    EXPECT_EQ(closes, std::optional<bool>(true));
    const auto& arena = game::TrophyArenaCtrl::getInstance().getView();
    ASSERT_TRUE(arena && arena->isOpen());
    play(R"([{"expect": 11300}])");
    game::TrophyArenaCtrl::getInstance().closeView();

    EXPECT_TRUE(jump(117, &closes).empty());
    EXPECT_EQ(closes, std::optional<bool>(false));
    EXPECT_EQ(lastToast(), "您还没有加入帮会");
    EXPECT_TRUE(jump(121, &closes).empty());
    EXPECT_EQ(closes, std::optional<bool>(false));
    EXPECT_EQ(lastToast(), "等级达到50才能参加");

    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gid", Value(8));
    EXPECT_EQ(jump(117, &closes), (Calls{"MarketCtrl.openView AUCTION"}));
    EXPECT_EQ(closes, std::optional<bool>(true));

    // The escort mission is taken at NPC 10087.
    testing_support::ConfigTest::replaceTable(
        "ConvoyConfig", testing_support::record({{"mission_bid", Value(5000)}}));
    Value missions = Value::table();
    missions.set(5000, testing_support::record({{"accept_npc_id", Value(10087)}}));
    testing_support::ConfigTest::replaceTable("Mission", missions);
    jump(216, &closes);
    EXPECT_EQ(closes, std::optional<bool>(true));
    const Value& target = game::SceneModel::getInstance().findVoTarget;
    EXPECT_EQ(target["npcId"].toInt(), 10087);
    EXPECT_EQ(target["sceneId"].toInt(), 1002);
}

TEST_F(DailyDispatchTest, VipDungeonsOpenDirectly) {
    std::optional<bool> closes;
    jump(225, &closes);
    EXPECT_EQ(closes, std::optional<bool>(true));
    EXPECT_NE(game::DungeonCtrl::getInstance().vipFb, nullptr);
}

TEST_F(DailyDispatchTest, SoulStarDungeonOnlyOutOfFightsAndSpecialMaps) {
    std::optional<bool> closes;
    // A dungeon map (type 1), then a fight on it: the fight's refusal comes first.
    testing_support::ConfigTest::replaceTable("Map", [] {
        Value maps = Value::table();
        maps.set(5001, testing_support::record({{"bid", Value(5001)}, {"type", Value(1)}}));
        maps.set(1001, testing_support::record({{"bid", Value(1001)}, {"type", Value(0)}}));
        return maps;
    }());
    play(R"([{"send": 10200, "fields": {"code": 1, "bid": 5001}}])");
    EXPECT_TRUE(jump(230, &closes).empty());
    EXPECT_EQ(closes, std::optional<bool>(false));
    EXPECT_EQ(lastToast(), "请离开当前场景后前往");
    game::Battle::getInstance().is_exit = false;
    EXPECT_TRUE(jump(230, &closes).empty());
    EXPECT_EQ(lastToast(), "请在战斗结束后前往");
    game::Battle::getInstance().is_exit = true;
}

}  // namespace
}  // namespace daily_testing
