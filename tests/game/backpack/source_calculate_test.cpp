#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "engine/core/value.h"
#include "game/automate/automate_ctrl.h"
#include "game/automate/automate_data.h"
#include "game/backpack/source_calculate.h"
#include "game/backpack/source_fixture.h"
#include "game/scene/scene_model.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::SourceCalculate;
using testing_support::record;

// Ways of every shape the router tells apart.
constexpr const char* kWays = R"({"SourceData": {
  "1": {"name": "商店", "source": "npc_shop", "args": []},
  "2": {"name": "兑换", "source": "duihuan", "args": [5]},
  "3": {"name": "副本", "source": "dung_lev", "args": [9001]},
  "4": {"name": "充值", "source": "chongzhi", "args": []},
  "5": {"name": "运营", "source": "yunying", "args": [1010]},
  "6": {"name": "抢购", "source": "qianggoulibao", "args": [95004]},
  "7": {"name": "抢购", "source": "qianggoulibao", "args": [5004]},
  "8": {"name": "符文", "source": "rune", "args": [4]},
  "9": {"name": "缘助", "source": "yuanzhu", "args": []},
  "10": {"name": "神树", "source": "shenshu", "args": []},
  "11": {"name": "百草园", "source": "baicaoyuan", "args": []},
  "12": {"name": "南天门", "source": "nantianmen", "args": []},
  "13": {"name": "通天塔", "source": "tongtianta", "args": [9001, "7"]},
  "14": {"name": "通天塔", "source": "tongtianta", "args": []},
  "15": {"name": "帮派拍卖", "source": "bangpaipaimai", "args": []},
  "16": {"name": "伙伴", "source": "partner_gain", "args": []},
  "17": {"name": "红包", "source": "vip_redbag", "args": [3]},
  "18": {"name": "组队", "source": "team", "args": []},
  "19": {"name": "组队", "source": "team", "args": [5, 6]},
  "20": {"name": "银币", "source": "yinbi_shop", "args": []},
  "21": {"name": "拍卖", "source": "baitan_shop", "args": []},
  "22": {"name": "挂机", "source": "guaji", "args": [1002]},
  "23": {"name": "年兽", "source": "nianshou", "args": [1001, 3]},
  "24": {"name": "玲珑塔", "source": "linglongta", "args": [9001]},
  "233": {"name": "组队", "source": "team", "args": [3, 8]}
}})";

class SourceCalculateTest : public backpack_testing::SourceTest {
  protected:
    void SetUp() override {
        SourceTest::SetUp();
        patch("config/config_source_data", kWays);
        patch("config/config_map_npc", R"({"MapNpc": {"9001": [1001, 20, 30]}})");
        replaceTable("FetterConst", record({{"open_lev", Value(50)}}));
        recordLinks({"ShopCtrl.openView", "MarketCtrl.openView", "HeroEquipCtrl.openFetterLevPanel",
                     "GardenCtrl.openMainPanel", "TowerCtrl.openView", "SceneModel.gotoTarget",
                     "TeamCtrl.openView", "GuildCtrl.openListsPanel", "SoulStarCtrl.openMainPanel",
                     "SoulStarCtrl.openArtificePanel", "SceneController.gotoScene"});
    }
    // The server tells that the recharge streak (1010) and the merged servers' rush sale (95004)
    // run, then sends a state list without them: their flags stay, no state says they run.
    void streakAndRushSaleTold() {
        play(R"([{"send": 16605, "fields": {"status": [{"bid": 1010, "code": 1},
                                                          {"bid": 95004, "code": 1}]}},
                 {"send": 16605, "fields": {"status": []}}])");
    }
    // Runs a way and gives what it did: events, then links, then the feature requests the server
    // received ("request 16601 {type=1}"), then the newest toast.
    std::vector<std::string> run(int64_t id, const Value& gainFlag = {}, const Value& item = {},
                                 bool closeAll = false) {
        calls.clear();
        events.clear();
        const size_t before = toasts().size();
        drain();
        const size_t asked = peer.received().size();
        SourceCalculate::clickLinkToFunc(Value(id), gainFlag, item, {}, closeAll);
        std::vector<std::string> out = events;
        out.insert(out.end(), calls.begin(), calls.end());
        drain();
        const auto& frames = peer.received();
        for (size_t i = asked; i < frames.size(); ++i) {
            // The event groups, the merchant's item, idle hunting and the tower's floor.
            if (!std::set<uint32_t>{16601, 22003, 10296, 13034}.count(frames[i].number)) continue;
            const base::MessageClass* cls = base::ProtocalCatalogue::getInstance().find(
                frames[i].number, base::Direction::Client);
            const auto fields =
                cls ? base::MessageCodec::decode(*cls, frames[i].body.data(), frames[i].body.size())
                    : std::nullopt;
            out.push_back("request " + std::to_string(frames[i].number) + " " +
                          describe(fields.value_or(Value())));
        }
        if (toasts().size() > before) out.push_back("toast " + lastToast());
        return out;
    }
};

using Did = std::vector<std::string>;

TEST_F(SourceCalculateTest, EachKindOpensItsTargetAfterTheRightCloseEvent) {
    role(40);
    streakAndRushSaleTold();
    struct Case {
        int64_t id;
        Did did;
    };
    const std::vector<Case> cases = {
        {1, {"close panel", "ShopCtrl.openView(NPC, nil, 25301)"}},
        // Exchange ways with arguments close nothing.
        {2, {"recharge 5"}},
        {3,
         {"close panel",
          "SceneModel.gotoTarget({type=1,npcId=9001,sceneId=1001,"
          "pos={x=20,y=30}}, true)"}},
        {4, {"close panel", "recharge 1"}},
        // 1010 counts as open through its flag even though no state says it runs; the event
        // window asks for its group (operations 1, merged servers 3).
        {5, {"close panel", "request 16601 {type=1}"}},
        {6, {"close panel", "request 16601 {type=3}"}},
        {7, {"close panel", "request 16601 {type=1}"}},
        {8, {"close panel"}},
        {10, {"close panel", "toast 物品来源没处理------SourceCalculate"}},
        // The garden is daily entry 212 (12 names no activity).
        {11, {"close panel", "GardenCtrl.openMainPanel()"}},
        // A panel name given as digits is handed on as a number.
        {13,
         {"close panel",
          "SceneModel.gotoTarget({type=1,npcId=9001,sceneId=1001,"
          "pos={x=20,y=30},openPanelName=7}, true)"}},
        // The tower opens on its third tab, which asks for its floor.
        {14, {"close panel", "request 13034 {dung_bid=40003}"}},
        // Without a panel name the walk carries none (not a panel 0).
        {24,
         {"close panel",
          "SceneModel.gotoTarget({type=1,npcId=9001,sceneId=1001,pos={x=20,y=30}}, true)"}},
        {15, {"close panel", "GuildCtrl.openListsPanel()"}},
        {16, {"close panel"}},
        {17, {"close panel"}},
        // Every team row opens the team window with row 233's arguments, its own or none.
        {18, {"close panel", "TeamCtrl.openView(3, 8)"}},
        {19, {"close panel", "TeamCtrl.openView(3, 8)"}},
        {20, {"close panel", "MarketCtrl.openView(NORMAL, YINBI, 25301, nil)"}},
        {21, {"close panel", "MarketCtrl.openView(BAITANG, TANGWEI, 25301, nil)"}},
        {23, {"close panel"}},
        // No row: nothing at all.
        {999, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.id, {}, Value(25301)), c.did) << "way " << c.id;
    // The yunying way asks for the event window again after the state question.
    EXPECT_EQ(run(5).back(), "request 16601 {type=1}");
}

TEST_F(SourceCalculateTest, FightsAndDungeonsHoldBackWaysWithArguments) {
    role(40);
    auto& scene = game::SceneModel::getInstance();
    scene.setOnFight(true);
    EXPECT_EQ(run(3), (Did{"toast 战斗中不能脱身，请离开战斗后再前往"}));
    EXPECT_EQ(run(2), (Did{"recharge 5"}));
    // Without arguments the windows close first, even when the kind then refuses.
    EXPECT_EQ(run(4), (Did{"close panel", "recharge 1"}));
    EXPECT_EQ(run(12), (Did{"close panel", "toast 战斗中不能脱身，请离开战斗后再前往"}));
    scene.setOnFight(false);
    EXPECT_EQ(run(12), (Did{"close panel", "TowerCtrl.openView()"}));

    Value map = Value::table();
    map.set(5001, record({{"type", Value(1)}}));
    replaceTable("Map", map);
    play(R"([{"send": 10200, "fields": {"code": 1, "bid": 5001, "x": 1, "y": 1}}])");
    ASSERT_TRUE(scene.getIsOnFB());
    EXPECT_EQ(run(3), (Did{"toast 副本中不能脱身，请离开副本后再前往"}));
    EXPECT_EQ(run(1), (Did{"close panel", "ShopCtrl.openView(NPC, nil, nil)"}));
}

TEST_F(SourceCalculateTest, CloseAllAndTheChecksOfSingleKinds) {
    role(49, 3);
    EXPECT_EQ(run(1, {}, {}, true), (Did{"close all", "ShopCtrl.openView(NPC, nil, nil)"}));
    // Below the fetter level: the level toast in palette colour 310.
    const Did low = run(9);
    ASSERT_EQ(low.size(), 2u);
    EXPECT_NE(low[1].find("级</div> 开启，请努力升级吧！"), std::string::npos) << low[1];
    EXPECT_NE(low[1].find(">50级"), std::string::npos) << low[1];
    role(50, 3);
    EXPECT_EQ(run(9), (Did{"close panel", "HeroEquipCtrl.openFetterLevPanel()"}));
    EXPECT_EQ(run(15, {}, Value(100), false),
              (Did{"close panel", "MarketCtrl.openView(AUCTION, nil, 100, nil)"}));
    EXPECT_EQ(run(16, Value(1), Value(30101)), (Did{"close panel", "request 22003 {bid=30101}"}));

    // The server says the rush sale and the recharge streak do not run.
    play(R"([{"send": 16605, "fields": {"status": [{"bid": 5004, "code": 0},
                                                      {"bid": 1010, "code": 0}]}}])");
    EXPECT_EQ(run(7), (Did{"close panel", "toast 活动尚未开启！"}));
    EXPECT_EQ(run(5), (Did{"close panel", "toast 活动尚未开启，敬请期待！"}));
}

TEST_F(SourceCalculateTest, IdleHuntingAsLeaderMemberAndOnAnotherMap) {
    role(40);
    play(R"([{"send": 10200, "fields": {"code": 1, "bid": 1002, "x": 1, "y": 1}}])");
    EXPECT_EQ(run(22), (Did{"close panel", "request 10296 {}"}));
    auto& hunting = game::AutomateCtrl::getInstance().getData();
    EXPECT_FALSE(hunting.isGuaJi()) << "on the map already: hunting starts at once";
    play(R"([{"send": 10200, "fields": {"code": 1, "bid": 1001, "x": 1, "y": 1}}])");
    EXPECT_EQ(run(22), (Did{"close panel", "SceneController.gotoScene(1002)"}));
    EXPECT_TRUE(hunting.isGuaJi()) << "hunting starts on arrival";
    // A member that does not lead its team may not hunt.
    play(R"([{"send": 13200, "fields": {"team_id": 5, "leader_id": 8, "leader_srv_id": "s1_3",
              "team_member_list": [{"member_id": 7, "member_srv_id": "s1_3", "member_mode": 0},
                                   {"member_id": 8, "member_srv_id": "s1_3"}]}}])");
    EXPECT_EQ(run(22), (Did{"close panel", "toast 当前为组队队员状态，不可挂机"}));
}

TEST_F(SourceCalculateTest, TheRegionalLimitHidesItsWays) {
    role(40);
    const std::vector<int64_t> listed = {110, 162, 247, 254, 267, 288};
    for (int64_t id : listed)
        EXPECT_FALSE(SourceCalculate::isRegionHidden(Value(id))) << id;
    backpack_testing::underRegionalLimit();
    for (int64_t id : listed)
        EXPECT_TRUE(SourceCalculate::isRegionHidden(Value(id))) << id;
    EXPECT_FALSE(SourceCalculate::isRegionHidden(Value(52)));
    // From level 60 the limit no longer applies.
    role(60);
    EXPECT_FALSE(SourceCalculate::isRegionHidden(Value(110)));
}

}  // namespace
