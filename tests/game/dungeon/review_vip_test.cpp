// Gold the single-dungeon screens spend: only at the price the player was shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/vip/vip_fb_one_key_panel.h"
#include "game/dungeon/vip/vip_fb_panel.h"
#include "game/dungeon/vip/vip_fb_unit.h"
#include "game/dungeon/vip/vip_fb_view.h"
#include "game/dungeon/vip_fixture.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace {

using dungeon_testing::VipTest;
using engine::Value;
using testing_support::record;

// Puts the role at level 60 with 1000 gold and VIP level 5 on top of VipTest's own setup, which
// has to run first. VIP 5 meets the highest vip_lv in the price rows these tests install, so a
// purchase that is not sent is down to the price or purchase check and not to the VIP gate.
class ReviewVipTest : public VipTest {
  protected:
    void SetUp() override {
        VipTest::SetUp();
        setRole("lev", Value(60));
        setRole("gold", Value(1000));
        setRole("vip_lev", Value(5));
    }
    // Searches the whole list from toasts() instead of the last entry, so a later toast cannot
    // hide the one looked for.
    bool toasted(const std::string& text) {
        const std::vector<std::string> shown = toasts();
        return std::ranges::find(shown, text) != shown.end();
    }
};

TEST_F(ReviewVipTest, AResetConfirmedAtOnePriceIsNotBoughtAtAnother) {
    // Rows are picked by which purchase comes next: with none bought the price is 25, with one
    // bought it is 40. The table goes in before the screen opens and before any price is read.
    testing_support::ConfigTest::replaceTable(
        "VipSingleGold",
        Value::array(
            {record({{"buy_times", Value(1)}, {"price", Value(25)}, {"vip_lv", Value(3)}}),
             record({{"buy_times", Value(2)}, {"price", Value(40)}, {"vip_lv", Value(5)}})}));
    ctrl.openVipDungeon(true, {}, "");
    run(1.0);
    const auto page = ctrl.vipFb->currentPage();
    ASSERT_TRUE(page);
    // One entry used and none bought: the fight button then asks about a reset instead of starting
    // a fight.
    sendRecord(70001, 1, 0, 0, 1);
    const auto card = page->dungeons()[0];
    tap(card->getChildByName("fight_btn").get());
    // The closing tag is part of the searched text because it stands between the number and the
    // words; this ties 25 to the reset question.
    ASSERT_TRUE(find("25</div>元宝重置", true)) << "the question names 25 ingots";
    // A reset bought and used elsewhere meanwhile: the next one costs 40.
    sendRecord(70001, 2, 1, 0, 1);
    // This confirms the question still on screen, which was built for 25, after the record has
    // moved the next price to 40. The price has to be compared again at the moment of confirming,
    // not just when the question is built.
    tap(find("确定", true).get());
    EXPECT_EQ(sent(13079), 0u) << "25 was confirmed, 40 is asked now";
    run(0.1);
    ASSERT_TRUE(find("40</div>元宝重置", true)) << "asked again at the new price";
    // The second question was built from the current record, so its price agrees with the next
    // reset and the request goes out.
    tap(find("确定", true).get());
    play(R"([{"expect": 13079, "fields": {"bid": 70001}}])");
}

// A reset bought meanwhile makes the tap's reset another one, also at the same price: it buys
// nothing and asks again.
TEST_F(ReviewVipTest, AResetBoughtMeanwhileIsNotBoughtAgainAtTheSamePrice) {
    // The fly-up resets' gate is the fly-up level, none here.
    for (const auto& [table, gate] :
         {std::pair{"VipSingleGold", 5}, std::pair{"VipSingle2Gold", 0}})
        testing_support::ConfigTest::replaceTable(
            table,
            Value::array(
                {record({{"buy_times", Value(1)}, {"price", Value(25)}, {"vip_lv", Value(gate)}}),
                 record(
                     {{"buy_times", Value(2)}, {"price", Value(25)}, {"vip_lv", Value(gate)}})}));
    // Both series go through the same steps but have their own record, reset message and price
    // table. Because the message ids differ, the 13079 sent in the first pass does not disturb the
    // zero expected for 21305 in the second.
    for (const bool flyUp : {false, true}) {
        SCOPED_TRACE(flyUp ? "fly-up" : "VIP");
        const int64_t bid = flyUp ? 70501 : 70001;
        const uint16_t reset = flyUp ? 21305 : 13079;
        if (flyUp) {
            // The fly-up level and role level are raised before the view opens on the fly-up page.
            flyLev = 3;
            setRole("lev", Value(90));
            ctrl.openVipDungeon(true, 70501, game::DungeonConst::VIPCONST::FEISHENG);
        } else {
            ctrl.openVipDungeon(true, {}, "");
        }
        run(1.0);
        ASSERT_TRUE(ctrl.vipFb);
        const auto page = ctrl.vipFb->currentPage();
        ASSERT_TRUE(page);
        sendRecord(bid, 1, 0, 0, 1, flyUp);
        const auto card = page->dungeons()[0];
        tap(card->getChildByName("fight_btn").get());
        ASSERT_TRUE(find("25</div>元宝重置", true));
        // The purchase count goes from 0 to 1 while the price stays 25. A check on price alone
        // would let the old question pay for the second reset, so the count has to be part of what
        // was confirmed.
        sendRecord(bid, 2, 1, 0, 1, flyUp);
        tap(find("确定", true).get());
        EXPECT_EQ(sent(reset), 0u) << "the first reset was asked for, the second would be paid";
        run(0.1);
        ASSERT_TRUE(find("25</div>元宝重置", true)) << "the second reset is asked for";
        tap(find("确定", true).get());
        play(R"([{"expect": )" + std::to_string(reset) + R"(, "fields": {"bid": )" +
             std::to_string(bid) + "}}]");
        ctrl.openVipDungeon(false);
    }
}

TEST_F(ReviewVipTest, TheOneKeyWindowConfirmsOnlyItsOwnKindsLatestSummary) {
    ctrl.openOneKeyPanel(true, 1);
    play(R"([{"expect": 21314, "fields": {"type": 1}},
             {"send": 21314, "fields": {"type": 1, "status": 0, "list": [
                 {"bid": 70001, "free_cnt": 1, "can_buy_cnt": 2, "need_gold": 50, "speed_gold": 0}]}}])");
    // A reference to the controller's member, not a copy: later checks read whatever panel the
    // controller holds after the window is opened again for the other kind.
    const auto& panel = ctrl.oneKeyPanel;
    ASSERT_TRUE(panel);
    // One free sweep plus two that can be bought.
    EXPECT_EQ(panel->sumTime, 3);

    // The window turns to the fly-up kind; its summary is still on its way.
    ctrl.openOneKeyPanel(true, 2);
    play(R"([{"expect": 21314, "fields": {"type": 2}}])");
    // Tapped between the request for kind 2 and its answer, when the window must already have
    // dropped the count of 3 from kind 1.
    tap(find("all_btn").get());
    EXPECT_TRUE(toasted("没有重置副本次数~")) << "nothing of the VIP summary is offered";
    EXPECT_FALSE(find("立即扫荡", true));
    EXPECT_TRUE(find("重置并扫荡全部副本次数:0", true)) << "the count line is back at 0";
    EXPECT_FALSE(find("重置并扫荡全部副本次数:3", true));

    // A late VIP summary does not price the fly-up sweep.
    play(R"([{"send": 21314, "fields": {"type": 1, "status": 0, "list": [
                 {"bid": 70001, "free_cnt": 1, "can_buy_cnt": 2, "need_gold": 50, "speed_gold": 0}]}}])");
    // The answer carries its type, and the panel shows kind 2 now, so a summary of type 1 leaves
    // both the count and the confirmation text untouched.
    EXPECT_EQ(panel->sumTime, 0);
    EXPECT_TRUE(panel->r_alertStr.empty());

    play(R"([{"send": 21314, "fields": {"type": 2, "status": 0, "list": [
                 {"bid": 70501, "free_cnt": 0, "can_buy_cnt": 1, "need_gold": 30, "speed_gold": 0}]}}])");
    // No free sweep and one to buy, this time from a summary of the kind on show, so the button
    // now leads to the confirmation.
    EXPECT_EQ(panel->sumTime, 1);
    tap(find("all_btn").get());
    ASSERT_TRUE(find("立即扫荡", true));
    tap(find("立即扫荡", true).get());
    play(R"([{"expect": 21316, "fields": {"type": 2}}])");
    EXPECT_EQ(sent(21316), 1u);
}

}  // namespace

namespace {

using ReviewVipRecordsTest = dungeon_testing::VipTest;

TEST_F(ReviewVipRecordsTest, AGrantedResetOfAnUnlistedDungeonMakesNoRecord) {
    trace(game::DungeonConst::VIPCOUNT2);
    play(R"([{"send": 21305, "fields": {"code": 1, "msg": "重置成功", "bid": 70502,
                                         "enter_count": 0, "buy_count": 1}}])");
    // The pointer getter reports a missing record as nullptr, while the summary getter below still
    // returns a value. A granted reset updates a record that exists; creating one here from the
    // answer's two counts would make the dungeon look listed.
    EXPECT_EQ(ctrl.getData().getVipTimes2(70502), nullptr);
    EXPECT_EQ(ctrl.getData().getVipTimesObj2(70502), (game::VipTimesObj{0, 1, 0, 0}))
        << "still the summary of a dungeon without a record";
    // With no record changed there is no change event either, though the player still sees the
    // server's message.
    EXPECT_TRUE(traced(game::DungeonConst::VIPCOUNT2).empty());
    EXPECT_EQ(lastToast(), "重置成功");
}

}  // namespace
