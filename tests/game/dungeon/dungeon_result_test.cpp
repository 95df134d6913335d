// Dungeon results: taken in at once or kept until the battle's finish display closes, the kinds
// of the settlements, reward cards and the relive prompt.
#include <algorithm>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/asset_checks.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "engine/core/director.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/button.h"
#include "game/dungeon/dung_ui_win.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/dungeon_fixture.h"
#include "game/dungeon/ui/failure_panel.h"
#include "game/dungeon/zhenhuo/fire_acc_ui.h"
#include "game/game_events.h"
#include "game/server_paths.h"

namespace {

using battle_testing::kFightData;
using dungeon_testing::DungeonTest;
using engine::Value;
namespace DungeonConst = game::DungeonConst;

class DungeonResultTest : public DungeonTest {
  protected:
    // A fight through the real battle, up to its result: the finish display is up.
    void fightUntilTheResult() {
        play(kFightData);
        run(0.2);
        play(R"([{"send": 20020, "fields": {"result": 1}}])");
        ASSERT_TRUE(battle.show_finish_ui);
    }
    static bool winShown() { return onScreen("DungWinUI") != nullptr; }
    static bool lossShown() { return onScreen("failure_panel") != nullptr; }
    // The player closes the victory screen by its close button.
    void closeWin() {
        ASSERT_TRUE(winShown());
        tap(ctrl.win_ui->getCloseButton()->getRoot());
        ASSERT_FALSE(winShown());
    }
};

constexpr const char* kStarWin = R"([{"send": 13003, "fields": {"bid": 30001, "star": 3,
    "time": 65, "min_round": 2, "max_round": 5, "gain": [{"type": 2, "count": 100}],
    "items": [{"item_bid": 10001, "num": 2, "is_bind": 1}]}}])";

TEST_F(DungeonResultTest, AVictoryDuringTheFinishDisplayShowsOnceWhenItCloses) {
    trace(game::EventId::DUNGEON_WIN_EVENT);
    fightUntilTheResult();
    play(kStarWin);
    EXPECT_FALSE(winShown()) << "never on top of the finish display";
    EXPECT_TRUE(ctrl.show_acc_ui);
    EXPECT_EQ(ctrl.acc_flag, DungeonConst::WIN);
    EXPECT_EQ(ctrl.acc_data["FLAG"].toText(), "STAR_FB");
    EXPECT_EQ(ctrl.acc_data["star"].toInt(), 3);
    run(1.2);
    EXPECT_FALSE(battle.show_finish_ui);
    EXPECT_TRUE(winShown());
    EXPECT_EQ(traced(game::EventId::DUNGEON_WIN_EVENT).size(), 1u);
    EXPECT_FALSE(ctrl.show_acc_ui);
    step(0.5);  // the cards are dealt, then the result is written
    EXPECT_NE(screenText("DungWinUI").find("最大回合5"), std::string::npos);
    closeWin();

    // The next finish display replays nothing.
    fightUntilTheResult();
    run(1.2);
    EXPECT_FALSE(winShown());
    // Outside a battle a result shows at once.
    play(kStarWin);
    EXPECT_TRUE(winShown());
    EXPECT_EQ(traced(game::EventId::DUNGEON_WIN_EVENT).size(), 2u);
}

TEST_F(DungeonResultTest, TwoDeferredSettlementsAreBothShownInTheirOrder) {
    // The reward count the floor screen shows, "" without the screen.
    const auto shownReward = [] {
        const std::string text = screenText("rewards");
        for (const char* count : {" 555", " 777"})
            if (text.find(count) != std::string::npos) return std::string(count);
        return std::string(onScreen("success_panel") ? "?" : "");
    };
    fightUntilTheResult();
    play(
        R"([{"send": 13027, "fields": {"bid": 60001, "arg": 1, "gain": [{"type": 2, "count": 555}]}},
             {"send": 13027, "fields": {"bid": 60001, "arg": 2, "gain": [{"type": 2, "count": 777}]}}])");
    EXPECT_EQ(shownReward(), "");
    EXPECT_EQ(ctrl.accFunc.size(), 2u);
    run(1.2);
    EXPECT_EQ(shownReward(), " 555") << "the first one is not lost";
    EXPECT_TRUE(ctrl.accFunc.empty());
    tap(onScreen("exit_btn").get());  // the leave button closes the screen
    step(0.05);
    EXPECT_EQ(shownReward(), " 777") << "then the second one";
}

TEST_F(DungeonResultTest, ALossWaitsTwoSecondsThenForTheFinishDisplay) {
    // The display still up two seconds later: shown when it closes. The loss comes while the
    // fight still plays; its result comes 1.5 s later, and its display stays a second.
    play(server_paths::fightBegins(7, "s1_3"));
    play(
        R"([{"send": 13016, "fields": {"bid": 30001, "flag": 1, "min_round": 3, "max_round": 9}}])");
    EXPECT_EQ(ctrl.acc_flag, DungeonConst::TIMEOUT);
    EXPECT_EQ(ctrl.acc_data["max_round"].toInt(), 9);
    run(1.5);
    play(R"([{"send": 20020, "fields": {"result": 0}}])");
    run(0.6);
    ASSERT_TRUE(battle.show_finish_ui);
    EXPECT_FALSE(lossShown());
    EXPECT_TRUE(ctrl.show_acc_ui);
    run(0.5);  // the finish display closes
    ASSERT_FALSE(battle.show_finish_ui);
    ASSERT_TRUE(lossShown());
    EXPECT_EQ(labelOn("max_round"), "9");
    enterMap(5001);  // the next map closes it
    ASSERT_FALSE(lossShown());

    // The display closed within the two seconds: shown at once when they pass.
    play(
        R"([{"send": 13016, "fields": {"bid": 30001, "flag": 0, "min_round": 1, "max_round": 2}}])");
    EXPECT_EQ(ctrl.acc_flag, DungeonConst::LOSE);
    step(1.9);
    EXPECT_FALSE(lossShown());
    step(0.2);
    EXPECT_TRUE(lossShown());
    EXPECT_EQ(labelOn("max_round"), "2");
    EXPECT_FALSE(winShown());
}

// A director reset takes the result screens' nodes: the screens go with it, not when the
// dungeon is next used (nor, for a client that never uses it again, when the process ends).
TEST_F(DungeonResultTest, TheResultScreensGoWithADirectorReset) {
    play(kStarWin);
    play(
        R"([{"send": 13016, "fields": {"bid": 30001, "flag": 0, "min_round": 1, "max_round": 2}}])");
    step(2.1);
    ASSERT_TRUE(winShown());
    ASSERT_TRUE(lossShown());
    const std::weak_ptr<game::DungWinUI> win = ctrl.win_ui;
    const std::weak_ptr<game::FailurePanel> loss = ctrl.failure_panel;
    engine::Director::getInstance().reset();
    EXPECT_TRUE(win.expired());
    EXPECT_TRUE(loss.expired());
}

TEST_F(DungeonResultTest, SettlementsCarryTheKindOfTheirDungeon) {
    struct Case {
        int64_t bid;
        const char* kind;
    };
    for (const Case& c :
         {Case{80003, "SEAL_FB"}, Case{80004, "LEVEL_FB"}, Case{65000, "ESCORT_FB"}}) {
        play(R"([{"send": 13027, "fields": {"bid": )" + std::to_string(c.bid) + R"(, "arg": 4}}])");
        EXPECT_EQ(ctrl.acc_data["FLAG"].toText(), c.kind) << c.bid;
        EXPECT_EQ(ctrl.dung_bid, c.bid);
        closeWin();
    }

    // The eagle gorge goes to the fire-trial result, never to the victory screen.
    play(
        R"([{"send": 13027, "fields": {"bid": 40001, "arg": 6, "items": [{"item_bid": 1, "num": 1}]}}])");
    EXPECT_FALSE(winShown());
    const auto fireResult = ctrl.fire_acc_ui.toObject<game::FireAccUI>();
    ASSERT_TRUE(fireResult);
    EXPECT_TRUE(fireResult->isOpen());
    EXPECT_EQ(ctrl.fire_acc_data["score"].toInt(-1), 0);
    EXPECT_EQ(ctrl.fire_acc_data["max_wave"].toInt(), 6);

    // The demon tower hands its floor result over.
    Value floor = Value::table();
    floor.set("bid", 40001);
    floor.set("floor", 3);
    ctrl.analyseAccType(floor, "DEMONTOWER_FB");
    EXPECT_EQ(ctrl.acc_data["FLAG"].toText(), "DEMONTOWER_FB");
    EXPECT_TRUE(ctrl.acc_is_team);
}

TEST_F(DungeonResultTest, CardFlipsCountOwnFlipsAndRevealTheRest) {
    trace(game::EventId::DUNGEON_SELECT_CARD);
    trace(DungeonConst::Auto_Open_Card);
    play(kStarWin);  // a solo victory
    play(R"([{"send": 13018, "fields": {"code": 0, "msg": "元宝不足", "pos": 2, "all": 0}}])");
    EXPECT_TRUE(ctrl.card_list.empty()) << "a refused flip records nothing";
    EXPECT_FALSE(ctrl.choose_no);
    EXPECT_EQ(lastToast(), "元宝不足");
    play(R"([{"send": 13018, "fields": {"code": 1, "msg": "", "pos": 2, "all": 0,
               "items": [{"item_bid": 10001, "num": 1}]}},
             {"send": 13018, "fields": {"code": 1, "msg": "", "pos": 4, "all": 1,
               "items_other": [{"pos": 1, "item_bid": 5, "num": 1}]}}])");
    EXPECT_EQ(ctrl.choose_no, 2);
    EXPECT_TRUE(ctrl.myself_had_fan);
    EXPECT_TRUE(ctrl.card_list.at(2)["is_self"].toBool());
    EXPECT_EQ(traced(game::EventId::DUNGEON_SELECT_CARD), (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(traced(DungeonConst::Auto_Open_Card).size(), 1u);

    // A team victory: own flips mark is_choose; a member's flip shows no toast.
    play(R"([{"send": 13027, "fields": {"bid": 30002, "arg": 1}}])");
    EXPECT_TRUE(ctrl.acc_is_team);
    EXPECT_TRUE(ctrl.card_list.empty());
    const size_t toastsBefore = toasts().size();
    play(R"([{"send": 13019, "fields": {"pos": 3, "member_id": 8, "member_name": "乙", "all": 0}},
             {"send": 13018, "fields": {"code": 1, "msg": "", "pos": 1, "all": 0}}])");
    EXPECT_FALSE(ctrl.card_list.at(3)["is_self"].toBool(true));
    EXPECT_TRUE(ctrl.is_choose);
    EXPECT_EQ(ctrl.choose_no, 2) << "team flips are not counted";
    EXPECT_EQ(toasts().size(), toastsBefore);
    // A code-0 answer with all 1 still reveals the rest.
    play(R"([{"send": 13018, "fields": {"code": 0, "msg": "", "pos": 5, "all": 1}}])");
    EXPECT_EQ(traced(DungeonConst::Auto_Open_Card).size(), 2u);

    ctrl.clearAccData();
    EXPECT_TRUE(ctrl.card_list.empty());
    EXPECT_FALSE(ctrl.is_choose);
    EXPECT_FALSE(ctrl.choose_no);
    ctrl.openCard(3);
    play(R"([{"expect": 13018, "fields": {"floor": 0, "pos": 3}}])");
}

class DungeonReliveTest : public DungeonResultTest {
  protected:
    void prompt(int64_t count) {
        play(R"([{"send": 13025, "fields": {"Bid": 30001, "Count": )" + std::to_string(count) +
             "}}]");
    }
    std::string promptText() const {
        const auto& alert = ctrl.reliveAlert();
        return alert && alert->alert_txt ? engine::dumpScreenTree(*alert->alert_txt) : "";
    }
    void press(bool ok) {
        const auto alert = ctrl.reliveAlert();
        ASSERT_TRUE(alert);
        tap((ok ? alert->ok_btn : alert->cancel_btn)->getRoot());
        drain();
    }
};

TEST_F(DungeonReliveTest, TheFirstReliveIsFreeAndLaterOnesCostTheirPrice) {
    setRole("gold", Value(0));
    prompt(0);
    EXPECT_NE(promptText().find("是否免费复活一次?"), std::string::npos);
    press(true);
    play(R"([{"expect": 13026, "fields": {"Bid": 30001, "select": 0}},
             {"send": 13026, "fields": {"tips": 1, "msg": ""}}])");
    EXPECT_FALSE(ctrl.reliveAlert());

    // Past the end of the price list: the last price.
    setRole("gold", Value(30));
    prompt(7);
    EXPECT_NE(promptText().find("30"), std::string::npos) << promptText();
    press(true);
    play(R"([{"expect": 13026, "fields": {"select": 0}},
             {"send": 13026, "fields": {"tips": 1, "msg": ""}}])");

    // Declining: the cancel button and the close button both send choice 1.
    prompt(1);
    EXPECT_NE(promptText().find("是否花费20"), std::string::npos) << "the second relive's price";
    press(false);
    play(R"([{"expect": 13026, "fields": {"select": 1}}])");
    prompt(1);
    tap(ctrl.reliveAlert()->close_btn.get());
    play(R"([{"expect": 13026, "fields": {"select": 1}}])");
    EXPECT_EQ(sent(13026), 4u);
    // A decline spends nothing: a relive goes out while the declines are not answered yet.
    prompt(1);
    press(true);
    play(R"([{"expect": 13026, "fields": {"select": 0}}])");
    EXPECT_EQ(sent(13026), 5u);
    // Its answer ends its own wait, not a decline's: the next relive goes at once.
    play(R"([{"send": 13026, "fields": {"tips": 1, "msg": ""}}])");
    prompt(1);
    press(true);
    play(R"([{"expect": 13026, "fields": {"select": 0}}])");
    EXPECT_EQ(sent(13026), 6u);
    EXPECT_FALSE(ctrl.reliveAlert());
}

TEST_F(DungeonReliveTest, ARelivePressedWhileTheLastOneWaitsKeepsItsPrompt) {
    setRole("gold", Value(100));
    prompt(1);
    press(true);
    play(R"([{"expect": 13026, "fields": {"select": 0}}])");
    // Offered again before the answer: the press is refused, and the player can still choose.
    prompt(2);
    const auto refusals = [&] {
        const auto all = toasts();
        return std::count(all.begin(), all.end(), "请求处理中，请稍候");
    };
    EXPECT_EQ(refusals(), 0);
    press(true);
    EXPECT_EQ(sent(13026), 1u);
    EXPECT_EQ(refusals(), 1) << "the player is told why";
    ASSERT_TRUE(ctrl.reliveAlert()) << "the prompt stays";
    EXPECT_FALSE(ctrl.reliveAlert()->isClosed());
    EXPECT_NE(promptText().find("是否花费"), std::string::npos);
    play(R"([{"send": 13026, "fields": {"tips": 1, "msg": ""}}])");
    press(true);
    play(R"([{"expect": 13026, "fields": {"select": 0}}])");
    EXPECT_EQ(sent(13026), 2u);
    EXPECT_FALSE(ctrl.reliveAlert());
}

TEST_F(DungeonReliveTest, TooFewIngotsOpenRechargeAndThePromptComesBackOnceToppedUp) {
    trace(common::kChongzhiOpenView);
    setRole("gold", Value(5));
    prompt(1);
    press(true);
    EXPECT_EQ(traced(common::kChongzhiOpenView).size(), 1u);
    EXPECT_EQ(sent(13026), 0u);
    run(1);
    EXPECT_FALSE(ctrl.reliveAlert()) << "nothing covers the recharge screen";
    setRole("gold", Value(20));
    step(0.1);
    ASSERT_TRUE(ctrl.reliveAlert()) << "the player can still choose";
    EXPECT_FALSE(ctrl.reliveAlert()->isClosed());
    setRole("gold", Value(25));
    step(0.1);
    press(true);
    play(R"([{"expect": 13026, "fields": {"Bid": 30001, "select": 0}},
             {"send": 13026, "fields": {"tips": 1, "msg": ""}}])");
    EXPECT_EQ(sent(13026), 1u) << "one prompt, one choice";

    // A result screen ends the prompt, also one waiting for the top-up.
    prompt(1);
    setRole("gold", Value(5));
    press(true);
    play(kStarWin);
    setRole("gold", Value(50));
    step(0.1);
    EXPECT_FALSE(ctrl.reliveAlert());
}

// The top-up wait ends with its dungeon and its connection: later ingots ask nothing.
TEST_F(DungeonReliveTest, TheTopUpWaitEndsWithItsDungeonAndItsConnection) {
    enum class End { LeftDungeon, Lost, Relogin };
    for (const End end : {End::LeftDungeon, End::Lost, End::Relogin}) {
        SCOPED_TRACE(static_cast<int>(end));
        enterMap(5001);
        setRole("gold", Value(5));
        prompt(1);
        press(true);
        if (end == End::LeftDungeon)
            enterMap(1001);
        else
            reconnect(end == End::Relogin);
        setRole("gold", Value(50));
        step(0.1);
        EXPECT_FALSE(ctrl.reliveAlert());
        EXPECT_EQ(sent(13026), 0u);
    }
}

// Broken result frames are logged and dropped: no screen, nothing stored changes.
TEST_F(DungeonResultTest, BrokenResultFramesChangeNothing) {
    play(kStarWin);
    const Value before = ctrl.acc_data;
    play(R"([{"send": 13003, "hex": "0001"}, {"send": 13016, "hex": "00"},
             {"send": 13027, "hex": "000000"}, {"send": 13018, "hex": "01"},
             {"send": 13025, "hex": ""}, {"send": 10221, "hex": "0005"}])");
    step(3);
    EXPECT_TRUE(winShown()) << "the good result's screen";
    EXPECT_FALSE(lossShown());
    EXPECT_TRUE(ctrl.acc_data == before);
    EXPECT_TRUE(ctrl.card_list.empty());
    EXPECT_FALSE(ctrl.reliveAlert());
}

}  // namespace
