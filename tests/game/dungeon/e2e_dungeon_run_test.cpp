// Whole dungeon runs over the loopback test peer on the manual clock, from the lobby's first
// request to the last screen: a won run through the real battle with its victory screen and card
// flip, a lost fight with the failure screen, and a timed sweep of a single dungeon with its
// star tally.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "engine/core/screen_dump.h"
#include "game/dungeon/auto_fight.h"
#include "game/dungeon/dung_ui_win.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/dungeon_mgr.h"
#include "game/dungeon/ui/account_star_panel.h"
#include "game/dungeon/ui/failure_panel.h"
#include "game/dungeon/vip/vip_fb_panel.h"
#include "game/dungeon/vip/vip_fb_unit.h"
#include "game/dungeon/vip/vip_fb_view.h"
#include "game/dungeon/vip_fixture.h"
#include "game/game_events.h"
#include "services/global_time_ticket.h"
#include "services/view_manager.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using testing_support::record;

// A solo dungeon of the Gao-village type: the leave button and the patrol button stand in it.
constexpr int64_t kBid = 20002;

// One round: the own role fells both monsters and the server ends the fight.
constexpr const char* kWinningRound = R"([
  {"send": 20013, "fields": {"round": 1, "round_wave": 1, "time": 5, "order_list": [{"id": 1}]}},
  {"send": 20012, "fields": {"round": 1, "is_quit": 1,
    "skill_play": [{"order": 1, "user_id": 1, "skill_id": 10101, "user_anger": 30,
      "magic_play": [
        {"order": 1, "target_id": 2, "hit": 1, "hp_max": 1000, "hp": 0, "is_target_die": 1,
         "magic_list": [{"magic_bid": 10101, "change_hp": -1000}]},
        {"order": 2, "target_id": 3, "hit": 1, "hp_max": 500, "hp": 0, "is_target_die": 1,
         "magic_list": [{"magic_bid": 10101, "change_hp": -500}]}]}]}}
])";

class DungeonRunTest : public dungeon_testing::VipTest {
  protected:
    void SetUp() override {
        VipTest::SetUp();
        Value dungeons = base::Config::get("Dungeon");
        dungeons.set(
            kBid, record({{"dung_id", Value(kBid)},
                          {"type", Value(game::DungeonConst::DungType::GLZ)},
                          {"type_team", Value(1)},
                          {"level_low", Value(1)},
                          {"name", Value("高老庄")},
                          {"fan_pai_price",
                           Value::array({record({{"key", Value("gold")}, {"val", Value(20)}})})}}));
        base::Config::set("AssetsEnToCode", record({{"gold", Value(1)}}));
        Value codes = Value::table();
        codes.set(1, "gold");
        base::Config::set("CodeToAssets", codes);
        Value names = Value::table();
        names.set(1, "元宝");
        base::Config::set("CodeToAssetsName", names);
        common::CommonAlert::SaveLocalTime().clear();

        for (const char* e : {game::AutoFight::Event::Status, game::EventId::DUNGEON_ENTER_DUNG,
                              game::EventId::DUNGEON_EXIT_DUNG, game::EventId::DUNGEON_WIN_EVENT})
            trace(e);
    }

    game::DungeonMgr& mgr() { return game::DungeonMgr::getInstance(); }
    game::AutoFight& patrol() { return game::AutoFight::getInstance(); }
    bool winOpen() const { return ctrl.win_ui && ctrl.win_ui->isOpen(); }
    bool failureOpen() const { return ctrl.failure_panel && ctrl.failure_panel->isOpen(); }
    static engine::NodePtr uiLayer() {
        return services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG);
    }
    static std::string labelText(const engine::NodePtr& root, const std::string& name) {
        const auto label = std::dynamic_pointer_cast<base::SizedLabel>(
            root ? root->findDescendantByName(name) : nullptr);
        return label ? label->getString() : "<none>";
    }
    static engine::NodePtr topLayer() {
        return services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::TOP_TAG);
    }
    static std::string screen() {
        return engine::dumpScreenTree(*services::ViewManager::getInstance().getMainScene());
    }
    void seconds(int n) {
        for (int i = 0; i < n; ++i)
            step(1);
    }

    // The lobby's entry: the request, the server's yes and the move onto the dungeon map.
    void enterTheDungeon() {
        ctrl.enterDung(kBid);
        play(R"([{"expect": 13000, "fields": {"dung_bid": 20002}},
                 {"send": 13000, "fields": {"tips": 1, "msg": "进入副本成功"}}])");
        enterMap(5001);
    }
    // The fight through the real battle, up to the server's result (the finish display is up).
    void fight(int64_t result) {
        play(battle_testing::kFightData);
        run(0.2);
        if (result == 1) {
            play(kWinningRound);
            run(8);
            play(R"([{"expect": 20014}])");
            EXPECT_TRUE(battle.fighter(2)->is_die && battle.fighter(3)->is_die);
        }
        play(R"([{"send": 20020, "fields": {"result": )" + std::to_string(result) + "}}]");
        ASSERT_TRUE(battle.show_finish_ui);
    }
};

TEST_F(DungeonRunTest, AWonRunFromTheLobbyThroughTheFightAndTheCardsBackToTheField) {
    setRole("lev", Value(30));
    setRole("name", Value("行者"));
    enterTheDungeon();
    EXPECT_EQ(traced(game::EventId::DUNGEON_ENTER_DUNG).size(), 1u);
    EXPECT_EQ(lastToast(), "进入副本成功");
    EXPECT_EQ(mgr().getDungBid(), kBid);
    ASSERT_TRUE(mgr().exitIcon()) << "the leave button stands in the dungeon";
    ASSERT_TRUE(mgr().autoIcon()) << "and the patrol button";
    EXPECT_FALSE(patrol().isAuto());

    // The patrol: the monsters of the map are asked for and the role walks to the first.
    tap(mgr().autoIcon().get());
    play(R"([{"expect": 10221},
             {"send": 10221, "fields": {"mons": [{"id": 41, "bid": 30001, "x": 600, "y": 300},
                                                 {"id": 42, "bid": 30001, "x": 900, "y": 300}]}}])");
    EXPECT_TRUE(patrol().isAuto());
    EXPECT_EQ(traced(game::AutoFight::Event::Status).back(), "true");
    EXPECT_TRUE(mgr().isAutoMode()) << "the button shows the patrol running";
    step(1.1);
    ASSERT_FALSE(scene.walks.empty());
    EXPECT_EQ(scene.walks.back()["pos"]["x"].toInt(), 600) << "the nearest monster first";

    // The fight; the won settlement arrives while the finish display is up and waits.
    fight(1);
    play(R"([{"send": 13027, "fields": {"bid": 20002, "arg": 0,
               "gain": [{"type": 2, "count": 500}, {"type": 1, "count": 80}],
               "items": [{"item_bid": 10001, "num": 2, "is_bind": 1}]}}])");
    EXPECT_FALSE(winOpen()) << "never on top of the finish display";
    EXPECT_TRUE(ctrl.show_acc_ui);
    EXPECT_EQ(ctrl.acc_flag, game::DungeonConst::WIN);
    run(1.2);
    ASSERT_FALSE(battle.show_finish_ui);
    EXPECT_EQ(exits, std::vector<bool>{true});
    ASSERT_TRUE(winOpen()) << "the victory screen follows the finish display";
    EXPECT_FALSE(ctrl.show_acc_ui);
    EXPECT_EQ(traced(game::EventId::DUNGEON_WIN_EVENT).size(), 1u);
    EXPECT_FALSE(uiLayer()->isVisible()) << "the main UI hides under the victory screen";
    EXPECT_EQ(ctrl.win_ui->getRootWnd()->getParent(), topLayer().get());
    EXPECT_TRUE(find("dung_win_shield")) << "a touch shield lies under it";

    game::DungWinUI& win = *ctrl.win_ui;
    step(0.5);  // the five cards are dealt
    ASSERT_TRUE(win.getCard(5));
    EXPECT_EQ(win.getFbType(), "LEVEL_FB");
    EXPECT_TRUE(win.getLeaveButton()->isVisible());
    const engine::NodePtr panel = win.getPanel();
    EXPECT_FALSE(panel->getChildByName("nothing")) << "the run brought rewards";
    // The gains in their fixed order, experience before coin, and the item in the reward row.
    EXPECT_EQ(labelText(panel, "gain_count_exp"), "80");
    EXPECT_EQ(labelText(panel, "gain_count_coin"), "500");
    ASSERT_TRUE(panel->getChildByName("gain_exp") && panel->getChildByName("gain_coin"));
    EXPECT_LT(panel->getChildByName("gain_exp")->getPositionX(),
              panel->getChildByName("gain_coin")->getPositionX());
    EXPECT_EQ(labelText(panel, "count_num"), "30");
    EXPECT_TRUE(services::GlobalTimeTicket::getInstance().hasTicket("dung_acc_count_down"));
    seconds(5);
    EXPECT_EQ(labelText(panel, "count_num"), "25");
    EXPECT_TRUE(panel->findDescendantByName("reward_1"))
        << "the item's cell, dealt after the cards";
    EXPECT_FALSE(panel->findDescendantByName("reward_2"));

    // One flip: the first goes to the server at once, the answer turns the card to its reward.
    tap(win.getCard(3)->getChildByName("card_bg").get());
    play(R"([{"expect": 13018, "fields": {"pos": 3, "floor": 0}},
             {"send": 13018, "fields": {"code": 1, "msg": "翻牌成功", "pos": 3, "count": 1,
               "items": [{"item_bid": 10001, "num": 1, "is_bind": 1}]}}])");
    EXPECT_EQ(ctrl.choose_no, 1);
    EXPECT_EQ(lastToast(), "翻牌成功");
    ASSERT_EQ(ctrl.card_list.count(3), 1u);
    run(0.9);
    const engine::NodePtr face = win.getCard(3)->getChildByName("card_blue");
    EXPECT_TRUE(face->isVisible());
    EXPECT_EQ(labelText(face, "who"), "行者") << "the own flip carries the own name";
    EXPECT_EQ(win.getCostVal(), 20) << "the next flip is priced";
    EXPECT_EQ(sent(13018), 1u);

    // The fight won, the patrol goes on to the next monster of the list.
    EXPECT_EQ(scene.walks.back()["pos"]["x"].toInt(), 900);
    EXPECT_TRUE(patrol().isAuto());

    // The countdown runs on and closes the screen; the flips are forgotten.
    seconds(24);
    EXPECT_TRUE(winOpen());
    seconds(1);
    EXPECT_FALSE(winOpen());
    EXPECT_TRUE(ctrl.card_list.empty());
    EXPECT_FALSE(ctrl.myself_had_fan);
    EXPECT_TRUE(uiLayer()->isVisible());
    EXPECT_FALSE(services::GlobalTimeTicket::getInstance().hasTicket("dung_acc_count_down"));
    EXPECT_FALSE(find("DungWinUI")) << "its node tree is released";
    EXPECT_FALSE(find("dung_win_shield"));

    // Leaving: the leave button asks, the yes sends 13001, the server moves the role out.
    ASSERT_TRUE(mgr().exitIcon());
    tap(mgr().exitIcon().get());
    ASSERT_TRUE(find("是否要退出副本？", true)) << screen();
    EXPECT_EQ(sent(13001), 0u) << "nothing leaves before the yes";
    tap(find("确定", true).get());
    play(R"([{"expect": 13001}, {"send": 13001, "fields": {"tips": 1, "msg": "已退出副本"}}])");
    EXPECT_EQ(traced(game::EventId::DUNGEON_EXIT_DUNG).size(), 1u);
    EXPECT_EQ(lastToast(), "已退出副本");
    const int cancelsBefore = scene.cancels;
    enterMap(1001);
    EXPECT_FALSE(mgr().exitIcon());
    EXPECT_FALSE(mgr().autoIcon());
    EXPECT_FALSE(patrol().isAuto()) << "leaving the dungeon ends the patrol";
    EXPECT_EQ(traced(game::AutoFight::Event::Status).back(), "nil");
    EXPECT_GT(scene.cancels, cancelsBefore) << "its walk is cancelled";
    EXPECT_FALSE(winOpen());
    EXPECT_FALSE(failureOpen());
    step(0.1);  // the patrol button leaves the tree by an action
    EXPECT_FALSE(find("dungeon_exit_icon"));
    EXPECT_FALSE(find("dungeon_auto_icon"));
    EXPECT_TRUE(mgr().getDungCfg().isNil()) << "the field map is no dungeon";
    EXPECT_EQ(sent(13000), 1u);
}

// The dungeon's buttons belong to the main screen, which a fight hides, so they never lie over
// the battle's own buttons in the corner; they come back after the fight.
TEST_F(DungeonRunTest, TheDungeonsButtonsGiveTheCornerToTheBattleAndComeBackAfterIt) {
    enterTheDungeon();
    ASSERT_TRUE(mgr().exitIcon() && mgr().autoIcon());
    play(battle_testing::kFightData);
    run(0.2);
    EXPECT_FALSE(mgr().exitIcon()->isVisibleInTree()) << "hidden with the main screen";
    EXPECT_FALSE(mgr().autoIcon()->isVisibleInTree());
    play(R"([{"send": 20020, "fields": {"result": 0}}])");
    run(1.2);
    ASSERT_EQ(exits, std::vector<bool>{false});
    EXPECT_TRUE(mgr().exitIcon()->isVisibleInTree()) << "back after the fight";
    EXPECT_TRUE(mgr().autoIcon()->isVisibleInTree());
}

TEST_F(DungeonRunTest, ALostFightShowsTheFailureScreenAfterTheFinishDisplayForThirtySeconds) {
    enterTheDungeon();
    tap(mgr().autoIcon().get());
    play(R"([{"expect": 10221},
             {"send": 10221, "fields": {"mons": [{"id": 41, "bid": 30001, "x": 600, "y": 300}]}}])");
    ASSERT_TRUE(patrol().isAuto());
    fight(0);
    play(R"([{"send": 13016, "fields": {"bid": 20002, "flag": 0, "min_round": 3,
               "max_round": 7}}])");
    EXPECT_EQ(ctrl.acc_flag, game::DungeonConst::LOSE);
    run(1.2);
    ASSERT_FALSE(battle.show_finish_ui);
    EXPECT_EQ(exits, std::vector<bool>{false});
    EXPECT_FALSE(patrol().isAuto()) << "a lost fight ends the patrol";
    EXPECT_EQ(traced(game::AutoFight::Event::Status).back(), "nil");
    EXPECT_FALSE(failureOpen()) << "two seconds after the result";
    run(0.9);
    ASSERT_TRUE(failureOpen());
    EXPECT_FALSE(winOpen());
    const engine::NodePtr root = ctrl.failure_panel->getRootWnd();
    EXPECT_EQ(labelText(root, "max_round"), "7");
    EXPECT_EQ(labelText(root, "min_round"), "3");
    EXPECT_EQ(labelText(root, "count"), "30");
    EXPECT_EQ(root->getParent(), topLayer().get());
    EXPECT_FALSE(uiLayer()->isVisible());
    EXPECT_TRUE(find("秒后界面自动关闭", true));

    seconds(10);
    EXPECT_EQ(labelText(root, "count"), "20");
    seconds(19);
    EXPECT_TRUE(failureOpen());
    EXPECT_EQ(labelText(root, "count"), "1");
    seconds(1);
    EXPECT_FALSE(failureOpen()) << "the countdown closes it";
    EXPECT_TRUE(uiLayer()->isVisible());
    EXPECT_FALSE(
        services::GlobalTimeTicket::getInstance().hasTicket(game::FailurePanel::kTimerName));
    EXPECT_EQ(sent(13001), 0u) << "the player stays in the dungeon";
    EXPECT_TRUE(mgr().exitIcon());
}

// A series of single dungeons: its window tab, a dungeon (the second card) and its messages.
struct SweepSeries {
    const char* name;
    bool flyUp;
    const char* tab;
    int64_t bid;
    int64_t roleLev;
    uint16_t list, queue, start, speed, reward;
};

void PrintTo(const SweepSeries& s, std::ostream* os) {
    *os << s.name;
}

class SweepRunTest : public DungeonRunTest, public testing::WithParamInterface<SweepSeries> {
  protected:
    static std::string num(int64_t n) { return std::to_string(n); }
};

TEST_P(SweepRunTest, ASingleDungeonSweepFromItsCardToTheStarTally) {
    const SweepSeries& s = GetParam();
    // The item the sweep gives is one of the tables.
    base::Config::get("ItemData")
        .set(25900,
             record({{"bid", Value(25900)}, {"name", Value("经验丹")}, {"quality", Value(2)}}));
    flyLev = 3;
    setRole("lev", Value(s.roleLev));
    setRole("gold", Value(1000));
    ctrl.openVipDungeon(true, s.bid, s.tab);
    run(1.0);
    ASSERT_TRUE(ctrl.vipFb);
    const auto page = ctrl.vipFb->currentPage();
    ASSERT_TRUE(page);
    play(R"([{"expect": )" + num(s.list) + R"(}, {"expect": )" + num(s.queue) + R"(},
             {"send": )" +
         num(s.queue) + R"(, "fields": {"one_key_sweep_list": []}}])");
    sendRecord(s.bid, 1, 1, 0, 1, s.flyUp);
    const auto card = page->dungeons()[1];
    ASSERT_TRUE(card);
    EXPECT_EQ(card->status, 1) << "entered today, one reset bought: an entry left to sweep";

    // The sweep start asks first, then the server starts it now.
    card->showSweepAlert();
    ASSERT_TRUE(find("确定", true));
    tap(find("确定", true).get());
    play(R"([{"expect": )" + num(s.start) + R"(, "fields": {"bid": )" + num(s.bid) + R"(}},
             {"send": )" +
         num(s.start) + R"(, "fields": {"tips": 1, "msg": "开始扫荡", "time": 16960}}])");
    // (The test assets hold no images, so a priced label's icon adds a toast of its own.)
    const auto shown = toasts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "开始扫荡"), shown.end());
    EXPECT_EQ(card->status, 2);
    const game::SingleSeries series = s.flyUp ? game::SingleSeries::FlyUp : game::SingleSeries::Vip;
    EXPECT_EQ(ctrl.getData().singleRunning(series), s.bid);
    EXPECT_NE(countLine(card).find("08:00"), std::string::npos) << countLine(card);
    EXPECT_EQ(card->getCostGold(), 16) << "eight started minutes at 2 ingots";

    // The countdown and its price follow the clock.
    seconds(300);
    EXPECT_NE(countLine(card).find("03:00"), std::string::npos) << countLine(card);
    EXPECT_EQ(card->getCostGold(), 6);
    tap(card->getChildByName("sweep_btn").get());
    ASSERT_TRUE(card->speedAlert) << "the finish-now question";
    EXPECT_TRUE(find("立即获得奖励", true));
    EXPECT_TRUE(find("fontcolor=#ffe747>6</div>", true)) << "at the price shown on the card";
    tap(find("取消", true).get());
    EXPECT_EQ(sent(s.speed), 0u);

    // The sweep ends on the server: the rewards come and the tally shows three stars.
    seconds(181);
    EXPECT_EQ(countLine(card), "") << "the countdown is over";
    EXPECT_EQ(card->getCostGold(), 0);
    play(R"([{"send": )" + num(s.reward) + R"(, "fields": {"bid": )" + num(s.bid) +
         R"(, "gain": [{"type": 2, "count": 5000}],
               "items": [{"item_bid": 25900, "num": 2, "is_bind": 1}]}}])");
    ASSERT_TRUE(ctrl.star_panel && ctrl.star_panel->isOpen());
    const engine::NodePtr tally = ctrl.star_panel->getRootWnd();
    run(2.0);
    int lit = 0;
    for (const char* name : {"lit1", "lit2", "lit3"}) {
        const engine::NodePtr star = tally->findDescendantByName(name);
        lit += star && star->isVisible();
    }
    EXPECT_EQ(lit, 3);
    const engine::NodePtr rewards = tally->findDescendantByName("rewards");
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->getChildrenCount(), 2u) << "the coin gain and the item";

    // A tap anywhere closes it; the player, at the window and in no dungeon, stays there.
    tap(tally->findDescendantByName("hint").get());
    EXPECT_FALSE(ctrl.star_panel->isOpen());
    EXPECT_EQ(sent(13001), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Series, SweepRunTest,
    testing::Values(SweepSeries{"vip", false, game::DungeonConst::VIPCONST::XIXING, 70002, 60,
                                13080, 13086, 13082, 13083, 13081},
                    SweepSeries{"flyup", true, game::DungeonConst::VIPCONST::FEISHENG, 70502, 90,
                                21306, 21312, 21308, 21309, 21307}),
    [](const testing::TestParamInfo<SweepSeries>& param) { return std::string(param.param.name); });

}  // namespace
