/*
 * Sends the golden cicada client scripted server messages and role levels, then checks what its
 * controller and data object answer. Most cases follow one path: `play` delivers a message, the
 * controller stores it and fires an event, and the test reads `data()`, the traced events, the
 * toasts or the recorded links. Indices into a `Value` list start at 1, so the last of four
 * entries is `[4]`. The last case builds the fight screen directly to see how it draws a stored
 * battle record.
 */
#include <gtest/gtest.h>

#include "base/lazy_loader.h"
#include "game/dungeon/goldencicada/golden_ciada_fb_ui.h"
#include "game/dungeon/goldencicada/golden_cicada_const.h"
#include "game/goldencicada/cicada_fixture.h"

namespace cicada_testing {
namespace {

using engine::Value;
using CicadaCtrlTest = CicadaTest;

TEST_F(CicadaCtrlTest, TheFreeMarkFollowsTheSummaryCount) {
    EXPECT_FALSE(data().isFreeTag()) << "before any summary";
    // The mark is on at 6 and 7 chances left and off at 5, so the count may fall as well as rise
    // between summaries and the mark has to follow it both ways.
    for (const auto& [left, free] : {std::pair{6, true}, {5, false}, {7, true}}) {
        play(R"([{"send": 19808, "fields": {"wave": 1, "score": 2, "my_rank": 0, "daily_cnt": )" +
             std::to_string(left) + R"(, "daily_rewards": [], "leader_rewards": []}}])");
        EXPECT_EQ(data().isFreeTag(), free) << left;
    }
    EXPECT_EQ(traced(game::GoldenCicadeEvents::MAININFO).size(), 3u);
}

TEST_F(CicadaCtrlTest, ZonesRewardsAndTheRankingListFollowTheRoleLevel) {
    struct Case {
        int64_t lev;
        std::optional<int64_t> group;
        const char* list;
    };
    // Both ends of a band belong to it: 110 is still zone 1 and 111 already zone 2. Level 99 lies
    // under the first band and has no zone, yet its ranking opens list 440, the same as zone 1.
    for (const Case& c : {Case{99, std::nullopt, "440"}, Case{105, 1, "440"}, Case{110, 1, "440"},
                          Case{111, 2, "441"}, Case{121, 3, "442"}}) {
        setRole("lev", Value(c.lev));
        EXPECT_EQ(data().getMyLevelGroup(), c.group) << c.lev;
        // Forgets the links of the previous level, so the comparison below sees this level's
        // single call.
        calls.clear();
        cicada().gotoRankingList();
        EXPECT_EQ(
            callsOf("RankCtrl.openMainView"),
            std::vector<std::string>{std::string("RankCtrl.openMainView LocalRank ") + c.list});
    }
    setRole("lev", Value(99));
    EXPECT_TRUE(data().getPreviewConfig().empty());
    setRole("lev", Value(105));
    EXPECT_EQ(data().getMinLevAndMaxLev(), (std::pair<int64_t, int64_t>{100, 110}));
    const auto rewards = data().getCurrentRewars(20);
    ASSERT_EQ(rewards.size(), 4u);
    EXPECT_EQ(rewards.back(), (config::AwardCell{44, 8000})) << "items first, then the assets";
    EXPECT_TRUE(data().getCurrentRewars(201).empty());
    EXPECT_TRUE(data().getCurrentRewars(0).empty());
}

TEST_F(CicadaCtrlTest, TheShowListAndTheFlipAnswers) {
    EXPECT_TRUE(data().getShowRewars().isNil());
    play("[" + resultStep(60) + "]");
    const Value shown = data().getShowRewars();
    ASSERT_EQ(shown.size(), 4);
    // The three shown prizes, 30002 to 30004, take places 1 to 3, which puts the player's own free
    // card, 30001, at place 4.
    EXPECT_EQ(shown[3]["bid"].toInt(), 30004);
    EXPECT_EQ(shown[4]["bid"].toInt(), 30001) << "the free card comes last";
    EXPECT_EQ(shown[4]["cnt"].toInt(), 1);

    play(R"([{"send": 19811, "fields": {"code": 0, "msg": "不行", "rewards2": []}}])");
    EXPECT_EQ(lastToast(), "不行");
    EXPECT_TRUE(traced(game::GoldenCicadeEvents::OPENCARD).empty());
    play(R"([{"send": 19811, "fields": {"code": 1, "msg": "翻开了", "rewards2": [{"id": 12,
               "assets": 1, "asset_cnt": 10, "bid": 5, "cnt": 1, "star": 0, "quality": 0}]}}])");
    EXPECT_EQ(lastToast(), "翻开了");
    EXPECT_EQ(traced(game::GoldenCicadeEvents::OPENCARD).size(), 1u);
    EXPECT_TRUE(cicada().openedCards().contains(12));
}

TEST_F(CicadaCtrlTest, AnUnreadableRecordKeepsTheLastOne) {
    play(
        R"([{"send": 19809, "fields": {"wave": 2, "my_score": 10, "wave_score": 1, "rewards": []}}])");
    ASSERT_EQ(data().getBattleVo()["wave"].toInt(), 2);
    // Hands the client an empty table directly, without the peer. The record must stay at wave 2
    // and BATTLEVO must stay at the one firing from the message before.
    services::GameNet::getInstance().deliver(19809, Value::table());
    EXPECT_EQ(data().getBattleVo()["wave"].toInt(), 2);
    EXPECT_EQ(traced(game::GoldenCicadeEvents::BATTLEVO).size(), 1u);
}

TEST_F(CicadaCtrlTest, ASecondResultOnAnOpenScreenKeepsItsOpenedCards) {
    play("[" + resultStep(60) + "]");
    advance(0.3);
    play(R"([{"send": 19811, "fields": {"code": 1, "msg": "", "rewards2": [{"id": 12,
               "assets": 1, "asset_cnt": 10, "bid": 5, "cnt": 1, "star": 0, "quality": 0}]}}])");
    play("[" + resultStep(60) + "]");
    EXPECT_TRUE(cicada().openedCards().contains(12)) << "the open screen may not ask 12 again";
    cicada().openResultUI(false);
    play("[" + resultStep(60) + "]");
    EXPECT_TRUE(cicada().openedCards().empty()) << "a new screen, new cards";
}

TEST_F(CicadaCtrlTest, AWaveLimitOfZeroLeavesTheGaugeWhereItIs) {
    // `limits` shares its table with the configuration, so the zero set here is what the screen
    // reads. The old value goes back on the last line; the checks between are EXPECTs, which carry
    // on after a failure and so still reach it.
    const Value limits = base::Config::get("DunEscort2Const");
    const Value kept = limits["wave_limit"];
    limits.set("wave_limit", Value(0));
    play(
        R"([{"send": 19809, "fields": {"wave": 3, "my_score": 5, "wave_score": 1, "rewards": []}}])");
    const auto bar = game::GoldenCiadaFbUI::create({});
    EXPECT_DOUBLE_EQ(bar->gaugeAngle(), 260);
    EXPECT_EQ(textOf(bar, "wave"), "3");
    limits.set("wave_limit", kept);
}

}  // namespace
}  // namespace cicada_testing
