/*
 * Feeds the endless controller scripted server messages and checks four results: what the model
 * stores, which traced events fire, what appears on screen and which requests reach the peer. A
 * typical test plays a JSON step, then compares the whole `events` list, so both extra events and
 * a changed order fail it. The list grows until a test clears it, which is why the tests with
 * several stages empty it between them. Stored state also carries over from step to step within a
 * test, and later expectations build on it.
 */
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/goods_vo.h"
#include "game/endless/endless_fixture.h"
#include "support/value_records.h"

namespace endless_testing {
namespace {

using engine::Value;
using Lines = std::vector<std::string>;

class EndlessCtrlTest : public EndlessTest {};

TEST_F(EndlessCtrlTest, TheRecordIsStoredWithItsCommissionStatusAndFiresMineRecord) {
    // The arguments in order are start type 2, type 2, wave 88, rank 5, coin status 1, goods index
    // 3 and goods flag 0; the expectations below read most of them back by field name.
    play("[" +
         recordStep(2, 2, 88, 5, 1, 3, 0,
                    R"([{"partner_bid": 10001, "attr_id": 5, "attr_val": -5},
                        {"partner_bid": 10002, "attr_id": 6, "attr_val": 12}])") +
         "]");
    const auto& record = model().getMyRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->start_type, 2);
    EXPECT_EQ(record->max_wave, 88);
    EXPECT_EQ(record->rank, 5);
    ASSERT_EQ(record->partner_list.size(), 2u);
    EXPECT_EQ(record->partner_list[0].attr_val, -5) << "a signed bonus";
    EXPECT_EQ(record->goods_index, 3);
    EXPECT_EQ(model().getHireGoldStatus(), 1);
    // The order matters in this comparison: the status event has to come before the record event.
    EXPECT_EQ(events, (Lines{"GAIN_STATUS", "MINE_RECORD"}));

    // The same status again fires no GAIN_STATUS; a record whose field cannot be read keeps
    // the stored value of that field.
    events.clear();
    // This record is built by hand so that `type` can carry text where a number belongs. Its coin
    // status equals the stored 1, so only the record event is due.
    net.deliver(13074, testing_support::record({{"start_type", Value(3)},
                                                {"type", Value("two")},
                                                {"max_wave", Value(90)},
                                                {"coin_status", Value(1)}}));
    EXPECT_EQ(events, (Lines{"MINE_RECORD"}));
    // Fields are taken over one by one: start type goes from 2 to 3 and the wave from 88 to 90,
    // though `type` between them is refused.
    EXPECT_EQ(model().getMyRecord()->start_type, 3);
    EXPECT_EQ(model().getMyRecord()->type, 2) << "the unreadable field kept its value";
    EXPECT_EQ(model().getMyRecord()->max_wave, 90);
    // The second record had no partner list at all, and the two entries of the first one remain:
    // an absent field is kept just like an unreadable one.
    EXPECT_EQ(model().getMyRecord()->partner_list.size(), 2u);
}

TEST_F(EndlessCtrlTest, TheCommissionStatusFiresOnlyWhenItChanges) {
    EXPECT_EQ(model().getHireGoldStatus(), 0) << "0 before any status";
    // The rows run in order on one model, so each begins with the status the row before it left.
    // The first row fires although the getter already read 0: a status never received counts as
    // different from a received 0. The two 18718 rows carry no status: code 0 leaves it at 1, code
    // 1 moves it to 2.
    struct Case {
        const char* step;
        Lines fired;
        int64_t status;
    } cases[] = {
        {R"({"send": 18717, "fields": {"coin_status": 0}})", {"GAIN_STATUS"}, 0},
        {R"({"send": 18717, "fields": {"coin_status": 0}})", {}, 0},
        {R"({"send": 18717, "fields": {"coin_status": 1}})", {"GAIN_STATUS"}, 1},
        {R"({"send": 18718, "fields": {"code": 0, "msg": "没有可领取的佣金"}})", {}, 1},
        {R"({"send": 18718, "fields": {"code": 1, "msg": "领取成功"}})", {"GAIN_STATUS"}, 2},
    };
    for (const Case& c : cases) {
        // Emptied before the step, so that the comparison sees just what this one row fired.
        events.clear();
        play(std::string("[") + c.step + "]");
        EXPECT_EQ(events, c.fired) << c.step;
        EXPECT_EQ(model().getHireGoldStatus(), c.status) << c.step;
    }
    EXPECT_EQ(lastToast(), "领取成功");
}

TEST_F(EndlessCtrlTest, ARankingAnswerReplacesItsOwnListOnly) {
    // Type 0 is the friends' ranking and type 1 the merged one; after this answer the merged list
    // must still be unset.
    play("[{\"send\": 13075, \"fields\": {\"type\": 0, \"rank_list\": [" +
         rankRow(1, 8, "乙", 1, 50) + ", " + rankRow(2, 7, "甲", 2, 40) + "]}}]");
    ASSERT_TRUE(model().getFriendList());
    EXPECT_EQ(model().getFriendList()->size(), 2u);
    EXPECT_FALSE(model().getMergeList());
    play("[{\"send\": 13075, \"fields\": {\"type\": 1, \"rank_list\": [" +
         rankRow(1, 9, "丙", 3, 90) +
         "]}}, {\"send\": 13075, \"fields\": {\"type\": 0, \"rank_list\": [" +
         rankRow(3, 10, "丁", 1, 10) + "]}}]");
    // The new answer starts at rank 3, after the two ranks already stored, and still the list ends
    // with one row: rows are not joined by rank.
    ASSERT_EQ(model().getFriendList()->size(), 1u) << "replaced, never extended";
    EXPECT_EQ(model().getFriendList()->front().name, "丁");
    ASSERT_TRUE(model().getMergeList());
    EXPECT_EQ(model().getMergeList()->front().type, 3);
    // Three answers give three events, and the argument names the list that changed, so a listener
    // can tell them apart.
    EXPECT_EQ(events, (Lines{"MERGE_RANK friend", "MERGE_RANK merge", "MERGE_RANK friend"}));
    // Clearing unsets both lists instead of leaving empty ones, which matters because an unset
    // list is what makes the next automatic request start again at rank 1.
    model().clearRankData();
    EXPECT_FALSE(model().getFriendList());
    EXPECT_FALSE(model().getMergeList());
}

// The first slice, then further slices spaced by 2 seconds of server time; the first further
// slice is never held back.
TEST_F(EndlessCtrlTest, RankingSlicesAskSixRanksFirstThenSevenAtMostEveryTwoSeconds) {
    // Collects the rank range of the 13075 requests received so far, oldest first and without
    // regard to type, so the expected lists below are cumulative.
    const auto slices = [this] {
        std::vector<std::pair<int64_t, int64_t>> out;
        for (const Value& r : requests(13075))
            out.emplace_back(r["start_rank"].toInt(), r["end_rank"].toInt());
        return out;
    };
    model().friendAutoGain();
    model().friendAutoGain();
    EXPECT_EQ(slices(), (std::vector<std::pair<int64_t, int64_t>>{{1, 6}, {1, 6}}))
        << "no time is recorded while no list is stored";
    std::string rows;
    // Six rows are stored, so the next slice starts at 6 + 1 = 7 and, being seven ranks long, ends
    // at 13.
    for (int i = 1; i <= 6; ++i)
        rows += (i > 1 ? ", " : "") + rankRow(i, 100 + i, "友", 1, 60 - i);
    play(R"([{"send": 13075, "fields": {"type": 0, "rank_list": [)" + rows + "]}}]");
    // Of these four calls two get through. The first is sent at once, the second falls in the same
    // instant and is dropped, the third comes after 1.9 seconds and is dropped too, and the fourth
    // at 2.0 seconds is sent. It asks for 7 to 13 again because no answer has lengthened the list
    // meanwhile.
    model().friendAutoGain();
    model().friendAutoGain();
    step(1.9);
    model().friendAutoGain();
    step(0.1);
    model().friendAutoGain();
    EXPECT_EQ(slices(),
              (std::vector<std::pair<int64_t, int64_t>>{{1, 6}, {1, 6}, {7, 13}, {7, 13}}));
    EXPECT_EQ(requests(13075).back()["type"].toInt(), 0);

    // Six friends are stored and a friends' request has just gone out, yet this one asks up to
    // rank 6, as no merged list is stored.
    model().mergeAutoGain();
    EXPECT_EQ(requests(13075).back()["type"].toInt(), 1) << "the merged ranking has its own list";
    EXPECT_EQ(requests(13075).back()["end_rank"].toInt(), 6);
}

TEST_F(EndlessCtrlTest, TheRankAwardIsTheBandHoldingTheRank) {
    // Ranks on both sides of the bands are tried: 0 lies before the first and 10000 just past the
    // last, which ends at 9999; both give nil.
    EXPECT_TRUE(game::EndlessModel::getRankAward(0).isNil());
    const Value top = game::EndlessModel::getRankAward(3);
    EXPECT_EQ(top["start_rank"].toInt(), 1);
    const Value band = game::EndlessModel::getRankAward(150);
    EXPECT_EQ(band["start_rank"].toInt(), 101);
    EXPECT_EQ(band["end_rank"].toInt(), 9999);
    EXPECT_TRUE(game::EndlessModel::getRankAward(10000).isNil());
}

TEST_F(EndlessCtrlTest, AnUnlockedModeAsksAndEntersItsDungeonOnlyOnEnter) {
    struct Case {
        int64_t type;
        const char* text;
        int64_t bid;  // entered on "进入"; 0 for none
    } cases[] = {{2, "恭喜您开启困难模式，是否立即进入困难模式？", 50501},
                 {3, "恭喜您开启地狱模式，是否立即进入地狱模式？", 50502},
                 {1, "", 0}};
    for (const Case& c : cases) {
        // Requests pile up over the cases, so the check is on the growth from this count and not
        // on the total.
        const size_t before = requests(13000).size();
        play(R"([{"send": 13076, "fields": {"type": )" + std::to_string(c.type) +
             R"(, "wave": 100}}])");
        // An assertion that stops the test, since the tap below needs the node; the screen dump is
        // added to the message on failure.
        ASSERT_TRUE(find("进入", true)) << screen();
        if (*c.text) {
            EXPECT_TRUE(find(c.text, true)) << c.type;
        }
        tap(find("进入", true).get());
        const auto sent = requests(13000);
        if (c.bid) {
            ASSERT_EQ(sent.size(), before + 1) << c.type;
            EXPECT_EQ(sent.back()["dung_bid"].toInt(), c.bid);
        } else {
            EXPECT_EQ(sent.size(), before) << "no dungeon for another type";
        }
    }
    // "取消" only closes.
    play(R"([{"send": 13076, "fields": {"type": 2, "wave": 100}}])");
    // Counted after the question has opened, so what is compared is the effect of the tap alone.
    const size_t before = requests(13000).size();
    tap(find("取消", true).get());
    EXPECT_EQ(requests(13000).size(), before);
    EXPECT_FALSE(find("恭喜您开启困难模式", true));
}

TEST_F(EndlessCtrlTest, AnswersToTheMarketShowTheirTipsWhateverTheCode) {
    for (int number : {18709, 18711, 18712}) {
        for (int code : {0, 1}) {
            // The text differs for each pair, for example "18709/0" and "18709/1", so a toast left
            // from the step before cannot satisfy the check.
            const std::string tips = std::to_string(number) + "/" + std::to_string(code);
            play(R"([{"send": )" + std::to_string(number) + R"(, "fields": {"code": )" +
                 std::to_string(code) + R"(, "tips": ")" + tips + R"("}}])");
            EXPECT_EQ(lastToast(), tips);
        }
    }
    play(R"([{"send": 18710, "fields": {"code": 1, "tips": "", "refresh_times": 2,
               "coin_status": 1, "partner_list": [{"hero_bid": 10001, "partner_id": 55,
               "lev": 60, "power": 9000, "rid": 8, "srv_id": "s1_4", "color": 4, "rebirth": 1,
               "role_name": "乙"}]}}])");
    ASSERT_TRUE(model().getHireData());
    EXPECT_EQ(model().getHireData()->refresh_times, 2);
    ASSERT_EQ(model().getHireData()->partner_list.size(), 1u);
    EXPECT_EQ(model().getHireData()->partner_list[0].role_name, "乙");
    EXPECT_EQ(model().getHireGoldStatus(), 1);
    // Nothing was cleared in this test, so the exact list also shows that the six answers above
    // fired none of the traced events. The "{}" is how the trace writes a table argument.
    EXPECT_EQ(events, (Lines{"GAIN_STATUS", "HIRE_LIST {}"}));
}

TEST_F(EndlessCtrlTest, ThePartnerDetailsShowTheFirstPartnerWithItsEquipment) {
    std::vector<Value> shown;
    // Puts a recorder in place of the panel link: it keeps the first argument of a call, which is
    // the partner that would be shown.
    base::FeatureLinks::fill("HeroEquipCtrl.openShowPanel", [&](const std::vector<Value>& a) {
        shown.push_back(a.empty() ? Value() : a[0]);
        return Value();
    });
    // Two ways to have no partner: no role at all, and a role with equipment but an empty partner
    // list.
    play(R"([{"send": 18713, "fields": {"code": 1, "tips": "", "rid": 8, "srv_id": "s1_4",
               "role_list": []}},
             {"send": 18713, "fields": {"code": 1, "tips": "", "rid": 8, "srv_id": "s1_4",
               "role_list": [{"partner_list": [], "eqm_list": [{"id": 1, "bid": 20001}]}]}}])");
    EXPECT_TRUE(shown.empty()) << "no partner, nothing shown";
    // Code 0 does not stop the panel, and the tips text must not become a toast: what decides is
    // whether a partner is there.
    play(R"([{"send": 18713, "fields": {"code": 0, "tips": "不显示", "rid": 8, "srv_id": "s1_4",
               "role_list": [{"partner_list": [{"id": 55, "bid": 10001, "lev": 60},
                                               {"id": 56, "bid": 10002, "lev": 61}],
                              "eqm_list": [{"id": 1, "bid": 20001, "quantity": 1},
                                           {"id": 2, "bid": 20002, "quantity": 1}]}]}}])");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["id"].toInt(), 55);
    // The equipment arrives beside the partner list, in the role's `eqm_list`, and is handed on
    // inside the partner as `eqv_list`.
    const Value equips = shown[0]["eqv_list"];
    ASSERT_EQ(equips.size(), 2);
    // Indices start at 1 here, so entry 2 is the second item, bid 20002, by now turned into a
    // goods object.
    ASSERT_TRUE(common::GoodsVo::of(equips[2]));
    EXPECT_EQ(common::GoodsVo::of(equips[2])->getGoodsAttr("bid").toInt(), 20002) << "in order";
    EXPECT_NE(lastToast(), "不显示");
}

TEST_F(EndlessCtrlTest, TheWaveProgressLivesFromItsMessageToTheEndOfTheFight) {
    play(R"([{"send": 13077, "fields": {"type": 1, "wave": 12, "rank": 3, "per_name": "乙",
               "per_type": 1, "per_wave": 20, "assets": [{"assets_code": 2, "val": 500}]}}])");
    ASSERT_TRUE(model().getRoundData());
    EXPECT_EQ(model().getRoundData()->wave, 12);
    EXPECT_EQ(model().getRoundData()->assets.size(), 1u);
    EXPECT_FALSE(endless().battleOverlay()) << "outside a fight only stored";
    // False stands for the end of a fight; the stored progress goes even though no overlay was
    // made for it.
    endless().battleInOrExit(false);
    EXPECT_FALSE(model().getRoundData());
}

TEST_F(EndlessCtrlTest, FinishingAPurchaseWithoutARecordDoesNothing) {
    // Without a stored record the call must neither create one nor fire an event.
    endless().finishBuyItem();
    EXPECT_FALSE(model().getMyRecord());
    EXPECT_TRUE(events.empty());
    play("[" + recordStep(1, 1, 10, 0, 0, 1, 0) + "]");
    // Drops the events of the record just played, so that the checks below see only those of the
    // purchase.
    events.clear();
    play(R"([{"send": 18715, "fields": {"code": 0, "tips": "元宝不足", "goods_index": 1}}])");
    EXPECT_EQ(lastToast(), "元宝不足");
    EXPECT_EQ(model().getMyRecord()->goods_flag, 0) << "a failed purchase leaves the record";
    EXPECT_TRUE(events.empty());
    play(R"([{"send": 18715, "fields": {"code": 1, "tips": "购买成功", "goods_index": 1}}])");
    // No new record was sent: the success answer itself turns the stored flag from 0 to 1 and
    // announces the change.
    EXPECT_EQ(model().getMyRecord()->goods_flag, 1);
    EXPECT_EQ(events, (Lines{"MINE_RECORD"}));
}

TEST_F(EndlessCtrlTest, TheRequestsCarryTheirFields) {
    endless().send13074();
    endless().getRankList(1, 3, 9);
    endless().send18709(55);
    endless().send18712(8, "s1_4", 55);
    endless().send18713(8, "s1_4", 56);
    // Checked before these three are sent, so the count of 1 at the end can come only from their
    // own calls.
    for (uint16_t n : {18710, 18715, 18718})
        EXPECT_EQ(requests(n).size(), 0u);
    endless().send18710();
    endless().send18715();
    endless().send18718();
    EXPECT_EQ(requests(13074).size(), 1u);
    // The access through `at` throws if no request arrived, so a missing one fails the test
    // instead of reading past the end.
    EXPECT_EQ(requests(13075).at(0)["start_rank"].toInt(), 3);
    EXPECT_EQ(requests(18709).at(0)["partner_id"].toInt(), 55);
    EXPECT_EQ(requests(18712).at(0)["srv_id"].toText(), "s1_4");
    EXPECT_EQ(requests(18713).at(0)["partner_id"].toInt(), 56);
    for (uint16_t n : {18710, 18715, 18718})
        EXPECT_EQ(requests(n).size(), 1u) << n;
}

}  // namespace
}  // namespace endless_testing
