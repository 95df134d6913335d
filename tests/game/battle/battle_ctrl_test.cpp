/*
 * Exchanges scripted messages with BattleCtrl and checks what they do to the shared Battle, the
 * screen and the frame pace, and which requests go out in return. In a play() script "send" is a
 * message from the server and "expect" a request the client must have made. Messages are handled
 * in script order, so config tables such as Icon and Skill are replaced before the message or call
 * that reads them. Timers move on when step() or a script lets time pass, and sent() counts
 * requests where a script could not show that one is absent or doubled.
 */
#include "game/battle/battle_ctrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/common_alert.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "game/battle/battle.h"
#include "game/game_events.h"
#include "game/game_services_fixture.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace {

using engine::Value;
using game::BattleCtrl;

// The node named `name` on the running screen, or null.
engine::NodePtr shown(const engine::NodePtr& node, const std::string& name) {
    // The search goes depth first and looks at a node before its children, so the first match in
    // child order wins. A null or dead node ends its branch, and nothing below it is looked at.
    if (!engine::isLive(node)) return nullptr;
    if (node->getName() == name) return node;
    for (const auto& child : node->getChildren())
        if (auto found = shown(child, name)) return found;
    return nullptr;
}
engine::NodePtr shown(const std::string& name) {
    // Starting at the running scene means that a screen which exists but was not attached to it
    // counts as not shown.
    return shown(engine::Director::getInstance().getRunningScene(), name);
}

class BattleCtrlTest : public game_testing::GameServicesTest {
  protected:
    // The game's main scene, whose layers the battle's screens stand on.
    engine::ScenePtr makeScene() override {
        return services::ViewManager::getInstance().getMainScene();
    }
    void TearDown() override {
        // The last alert is kept outside the fixture, so it is let go here, before the base class
        // takes the services down.
        common::CommonAlert::clearLast();
        GameServicesTest::TearDown();
    }
    size_t sent(uint16_t number) {
        // Requests still under way are taken in first. The count covers the whole test, including
        // requests a script has already expected: a skill that was expected once still counts as
        // 1.
        drain();
        size_t n = 0;
        for (const auto& f : peer.received())
            n += f.number == number;
        return n;
    }
    BattleCtrl& ctrl = BattleCtrl::getInstance();
};

TEST_F(BattleCtrlTest, BattleMessagesReachTheBattlePlayerInArrivalOrder) {
    game::Battle& battle = game::Battle::getInstance();
    play(R"([
      {"send": 20010, "fields": {"round": 1, "is_observer": 0, "order_list": [{"id": 2}, {"id": 1}],
        "fighter_info_list": [{"id": 1, "name": "甲", "pos": 5, "group": 0, "hp_max": 100, "hp": 100},
                              {"id": 2, "srv_id": "mon", "pos": 11, "group": 1, "hp_max": 0}]}},
      {"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 15}},
      {"send": 20012, "fields": {"round": 1, "skill_play": [{"user_id": 2, "skill_id": 0,
        "magic_play": [{"target_id": 1, "hp": 90, "hp_max": 100,
                        "magic_list": [{"magic_bid": 1, "change_hp": -10}]}]}]}},
      {"send": 20015, "fields": {"fighter_list": [{"id": 3, "pos": 2, "group": 0}]}},
      {"send": 20035, "fields": {"round": 1, "cooldown": [{"per_bid": 7, "bid": 8, "cd": 2}]}}
    ])");
    ASSERT_TRUE(battle.is_start);
    ASSERT_NE(battle.fighter(2), nullptr);
    EXPECT_EQ(battle.fighter(2)->pos, 11);
    EXPECT_EQ(battle.fighter(2)->speed, 1) << "first in the order list";
    EXPECT_EQ(battle.rounds().round_num, 1);
    ASSERT_EQ(battle.rounds().round_data.size(), 1u) << "held while the fighters enter";
    // Lists in a Value are counted from 1, so [1] is the first entry of magic_play and of
    // magic_list.
    EXPECT_EQ(
        battle.rounds().round_data.front()["magic_play"][1]["magic_list"][1]["change_hp"].toInt(),
        -10);
    EXPECT_NE(battle.fighter(3), nullptr) << "the fighter list itself";
    EXPECT_TRUE(battle.getCooldownChange());
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    EXPECT_EQ(battle.finish_data["result"].toInt(), 1);
    play(R"([{"send": 20017, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_TRUE(battle.finish_data["result"].isNil())
        << "leaving a watch reports no result, so no win";
    Value icons = Value::table();
    Value row = Value::table();
    row.set("icon_id", Value(9));
    row.set("desc", Value("技能升级"));
    icons.set(9, row);
    // The table holds a row for icon 9 alone and has to be in place before 20022 opens the screen
    // that reads it.
    replaceTable("Icon", icons);
    play(R"([{"send": 20022, "fields": {"icon_list": [{"icon_id": 4}, {"icon_id": 9}]}}])");
    ASSERT_TRUE(shown("battle_fail")) << "the failure advice screen";
    EXPECT_FALSE(shown("icon1")) << "no row for icon 4";
    // Captions keep the place their icon has in the message: icon 9 is second in the list, so its
    // text is on caption2 although icon 4 before it produced nothing.
    ASSERT_TRUE(shown("caption2"));
    EXPECT_NE(shown("caption2")->describe().find("技能升级"), std::string::npos);
}

TEST_F(BattleCtrlTest, FightDataPacesFramesForTheBattleAndTheResultForTheWorld) {
    auto& director = engine::Director::getInstance();
    play(R"([{"send": 20010, "fields": {"round": 1}}])");
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    play(R"([{"send": 20020, "fields": {"result": 0}}])");
    // Dividing by 0.75 lengthens the interval from 1/60 to 1/45 of a second, so the world runs at
    // 45 frames a second and the battle at 60.
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60 / 0.75);
}

TEST_F(BattleCtrlTest, WatchAndReplayFlagsOnlyOnSuccess) {
    const game::Battle& battle = game::Battle::getInstance();
    // Code 0 is a refusal, and the flags must stay down: a flag raised here would make the
    // player's next own fight count as a watched one.
    play(R"([
      {"send": 20016, "fields": {"code": 0, "msg": "对方不在战斗中"}},
      {"send": 20025, "fields": {"code": 0, "msg": "录像不存在"}}
    ])");
    EXPECT_FALSE(battle.is_watch || battle.is_replay);
    play(R"([{"send": 20016, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_TRUE(battle.is_watch);
    EXPECT_FALSE(battle.is_replay);
    play(R"([{"send": 20028, "fields": {"code": 1, "msg": ""}}])");
    // The new part is is_replay; is_watch was already up from the 20016 before.
    EXPECT_TRUE(battle.is_watch && battle.is_replay);
}

TEST_F(BattleCtrlTest, RequestsCarryTheirFieldsAndAbsentOnesWriteZeros) {
    // A nil target still sends the request, with rid 0 and an empty srv_id.
    ctrl.csFightRole(Value());
    Value target = Value::table();
    target.set("rid", 42);
    target.set("srv_id", "s9_1");
    target.set("name", "乙");
    ctrl.on20004AskForFight(target);
    ctrl.on20005AccectFight(false, target);
    ctrl.setAuto(true);
    // No skill is different from a nil target: nothing goes out, so the count of 20009 at the end
    // is 1 after two calls.
    ctrl.csSelectSkill(std::nullopt);
    ctrl.csSelectSkill(3001);
    ctrl.watchBattle("s9_1", 42);
    ctrl.watchReplay("r-77");
    ctrl.playEnd();
    ctrl.csCloseFinishView();
    ctrl.selfExitBattle();
    ctrl.csExitWatch();
    ctrl.csExitReplay();
    play(R"([
      {"expect": 20001, "fields": {"rid": 0, "srv_id": ""}},
      {"expect": 20004, "fields": {"rid": 42, "srv_id": "s9_1", "name": "乙"}},
      {"expect": 20005, "fields": {"result": 0, "rid": 42, "srv_id": "s9_1"}},
      {"expect": 20008, "fields": {"flag": 1}},
      {"expect": 20009, "fields": {"skill_id": 3001}},
      {"expect": 20016, "fields": {"rid": 42, "srv_id": "s9_1"}},
      {"expect": 20025, "fields": {"id": "r-77"}},
      {"expect": 20014}, {"expect": 20021}, {"expect": 20023}, {"expect": 20017}, {"expect": 20027}
    ])");
    EXPECT_EQ(sent(20009), 1u) << "an absent skill sends nothing";
}

TEST_F(BattleCtrlTest, MonsterFightsWithinOneServerSecondSendOnce) {
    // Fixing the server clock on a whole second makes the outcome exact. Fights 1 and 2 fall in
    // second 0, fight 3 at 0.5 is still in it, and fight 4 at 1.1 is in the next. One request per
    // second passes, so 1 and 4 are sent.
    net.setServerTime(1700000000);
    Value mon = Value::table();
    for (int id : {1, 2}) {
        mon.set("id", id);
        ctrl.csFightMon(mon);
    }
    step(0.5);
    mon.set("id", 3);
    ctrl.csFightMon(mon);
    step(0.6);
    mon.set("id", 4);
    ctrl.csFightMon(mon);
    play(
        R"([{"expect": 20002, "fields": {"mon_id": 1}}, {"expect": 20002, "fields": {"mon_id": 4}}])");
    EXPECT_EQ(sent(20002), 2u);
}

TEST_F(BattleCtrlTest, EchoSkillsUnlockTheBarAfterTheUnlockTimeUnlessTheServerEchoes) {
    Value skills = Value::table();
    Value echo = Value::table();
    echo.set("group", 11100);
    skills.set(5001, echo);
    // The replaced table has no row but 5001, whose group is what starts the unlock timer; 3001,
    // used at the end, is not in it.
    replaceTable("Skill", skills);
    game::Battle& battle = game::Battle::getInstance();
    play(R"([{"send": 20010, "fields": {"round": 1}}])");
    ASSERT_TRUE(battle.isLockStatus()) << "a battle starts with the bar locked";
    int selected = 0;
    auto& bus = services::GlobalEvent::getInstance();
    const auto counting = bus.Bind(game::EventId::BATTLE_SELECT_SKILL,
                                   [&](const services::EventArgs&) { ++selected; });

    ctrl.csSelectSkill(5001);
    EXPECT_TRUE(ctrl.checkCDLockStatus());
    // The two steps enclose the unlock time: the bar is still locked at 1.1 seconds and open at
    // 1.3.
    step(1.1);
    EXPECT_TRUE(battle.isLockStatus());
    step(0.2);
    EXPECT_FALSE(battle.isLockStatus()) << "unlocked without an echo";

    battle.selectSkill(5001);  // locks the bar and sends
    EXPECT_TRUE(battle.isLockStatus());
    step(0.5);
    play(R"([{"send": 20009, "fields": {"skill_id": 5001}}])");
    // The echo came at 0.5, within the unlock time. By now 1.5 seconds have passed since the
    // selection, so a timer left running would have opened the bar.
    step(1.0);
    EXPECT_FALSE(ctrl.checkCDLockStatus());
    EXPECT_TRUE(battle.isLockStatus()) << "the echo keeps the bar locked";
    // Two selections have been made by now and one echo has come; the event was fired once.
    EXPECT_EQ(selected, 1);

    ctrl.csSelectSkill(3001);  // not of that group: no timer
    EXPECT_FALSE(ctrl.checkCDLockStatus());
    EXPECT_EQ(sent(20009), 3u);
    // The binding reaches this test's local: it goes with it.
    bus.UnBind(counting);
}

TEST_F(BattleCtrlTest, DuelRequestNamesTheAskerAsTextAndAnswersWithItsKey) {
    play(R"([{"send": 20004, "fields": {"name": "<img src=x>", "rid": 8, "srv_id": "s2_5"}}])");
    // The controller holds the alert weakly, so lock() gives null once the alert is gone, and the
    // test stops before using it.
    auto alert = ctrl.askAlert.lock();
    ASSERT_TRUE(alert);
    const auto label = std::dynamic_pointer_cast<common::RichLabel>(alert->alert_txt);
    ASSERT_TRUE(label);
    // The angle brackets of the name are replaced by U+E03C and U+E03E, which are 0xE000 plus the
    // codes of "<" and ">". The label then has no tag to parse in the name, while its own div
    // keeps working.
    EXPECT_EQ(label->getString(),
              "<div fontcolor=#00ff00>\uE03Cimg src=x\uE03E</div>"
              "对你发起切磋申请，你是否接受？");
    ASSERT_TRUE(alert->confirm_callback && alert->cancel_callback);
    // Both callbacks are called on one alert, so the rid and srv_id must still be there for the
    // second answer after the first was sent.
    alert->confirm_callback(*alert);
    alert->cancel_callback(*alert);
    play(R"([
      {"expect": 20005, "fields": {"result": 1, "rid": 8, "srv_id": "s2_5"}},
      {"expect": 20005, "fields": {"result": 0, "rid": 8, "srv_id": "s2_5"}}
    ])");
}

}  // namespace
