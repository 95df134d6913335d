/*
 * Checks the beast model without any window: records, answers and reconnects go in through the
 * fixture, and the tests read back its getters, toasts, events and sent requests. A test that
 * replaces a config table sets its own numbers; the others rely on the shipped rows, so a change
 * to those rows can move their expected values. Tables and the role are set before the record that
 * is to be judged by them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "engine/core/value.h"
#include "game/beast/beast_const.h"
#include "game/beast/beast_events.h"
#include "game/beast/beast_fixture.h"

namespace {

using beast_testing::BeastTest;
using engine::Value;
using Lines = std::vector<std::string>;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class BeastModelTest : public BeastTest {};

TEST_F(BeastModelTest, AnUnansweredAdvanceHoldsFourCallsAndEndsOnTheFifth) {
    info(R"({"jie": 2})");
    std::vector<bool> gave;
    for (int i = 0; i < 7; ++i)
        gave.push_back(model().requestRidePass());
    drain();
    // Sent, four held calls, the fifth gives up; the next is still refused while the first
    // waits for its answer.
    EXPECT_EQ(gave, (std::vector<bool>{true, true, true, true, true, false, true}));
    // A held call returns true without sending, so seven calls leave a single request.
    EXPECT_EQ(sent(15806).size(), 1u);
    // The answer lets the next call send at once.
    play(R"([{"send": 15806, "fields": {"code": 0, "msg": "", "jie_luck": 3}}])");
    // The answer carries code 0, so the wait ends with any answer to the request and does not need
    // a successful advance.
    EXPECT_FALSE(model().inLevUp());
    EXPECT_TRUE(model().requestRidePass());
    drain();
    EXPECT_EQ(sent(15806).size(), 2u);
}

TEST_F(BeastModelTest, AReconnectEndsTheWaitForAnAdvanceSentBeforeIt) {
    info(R"({"jie": 2})");
    EXPECT_TRUE(model().requestRidePass());
    EXPECT_TRUE(model().inLevUp());
    reconnect();
    EXPECT_FALSE(model().inLevUp());
    drain();
    // Comparing with a count taken here keeps the check independent of what was recorded for the
    // press before the reconnect.
    const size_t before = sent(15806).size();
    EXPECT_TRUE(model().requestRidePass());
    drain();
    EXPECT_EQ(sent(15806).size(), before + 1) << "the next press sends at once";
}

TEST_F(BeastModelTest, LuckNeverReadsAboveItsCap) {
    info(R"({"jie": 4, "jie_luck": 300})");  // stage 4 caps at 240
    EXPECT_EQ(model().getCurLuck(), 240);
    // The cap reaches the record as well as the getter: 300 reads as 240 in both, so code that
    // reads the field directly sees the same luck.
    EXPECT_EQ(model().getRideInfo()["jie_luck"].toInt(), 240);
    EXPECT_EQ(model().getTotalLuck(), 240);
    EXPECT_TRUE(model().isDayClearLuck());
    // A cap of 0 is a real limit and does not mean unlimited: luck 7 reads as 0.
    table("LingshouJie", R"([{"jie": 1, "next_jie": 0, "max_luck": 0}])");
    info(R"({"jie": 1, "jie_luck": 7})");
    EXPECT_EQ(model().getCurLuck(), 0);
    EXPECT_EQ(model().getTotalLuck(), 0);
}

TEST_F(BeastModelTest, StageQueries) {
    // stage and roleLev are the inputs; the remaining fields are the answers expected for them.
    struct Case {
        int64_t stage;
        int64_t roleLev;
        int64_t next;
        bool top;
        int64_t lev;
        std::string name;
    };
    const int64_t last = model().getMaxState();
    ASSERT_GE(last, 6);
    // At stage 0 the next stage is reported as the last one, not as 1. The beast's level follows
    // the role's up to the cap of its stage: at stage 1, role level 5 gives 5 and role level 55
    // gives 10. At the last stage the next stage is the stage itself.
    for (const Case& c : {Case{0, 50, last, false, 0, ""}, Case{1, 5, 2, false, 5, "人参果"},
                          Case{1, 55, 2, false, 10, "人参果"},
                          Case{last, 500, last, true, model().getCfgVo(last)["max_lev"].toInt(),
                               model().getCfgVo(last)["name"].toText()}}) {
        SCOPED_TRACE(c.stage);
        makeRole({{"lev", Value(c.roleLev)}});
        info(R"({"jie": )" + std::to_string(c.stage) + "}");
        EXPECT_EQ(model().getNextState(), c.next);
        EXPECT_EQ(model().isMaxState(), c.top);
        EXPECT_EQ(model().getCurLev(), c.lev);
        EXPECT_EQ(model().getCurName(), c.name);
    }
}

// The shipped stages run to 10: a beast of stage 7 that the server sends has its row, and
// stage 10 is the last.
TEST_F(BeastModelTest, TheShippedStagesRunToTen) {
    EXPECT_EQ(model().getMaxState(), 10);
    makeRole({{"lev", Value(75)}});
    info(R"({"jie": 6})");
    EXPECT_EQ(model().getNextState(), 7);
    EXPECT_FALSE(model().isMaxState());
    info(R"({"jie": 7})");
    EXPECT_EQ(model().getCurName(), "火麒麟");
    // The role is level 75, so 70 is the cap of stage 7 and not the role's level.
    EXPECT_EQ(model().getCurLev(), 70);
    EXPECT_EQ(model().getNextState(), 8);
    info(R"({"jie": 10})");
    EXPECT_TRUE(model().isMaxState());
    EXPECT_TRUE(model().getNextGetGift(10).isNil());
}

TEST_F(BeastModelTest, TheLevelGateReadsTheOwnedStageNotTheBrowsedOne) {
    table("LingshouJie", R"([{"jie": 1, "next_jie": 2, "role_lev": 1},
                             {"jie": 2, "next_jie": 3, "role_lev": 60},
                             {"jie": 3, "next_jie": 0, "role_lev": 90}])");
    makeRole({{"lev", Value(50)}});
    info(R"({"jie": 1})");
    model().setCurState(3);  // the window browses stage 3
    // The row of the owned stage 1 asks for level 1, which level 50 meets. Reading the next
    // stage's row (60) or the browsed one (90) would refuse here.
    EXPECT_TRUE(model().isCanUplevel());
    info(R"({"jie": 2})");
    EXPECT_FALSE(model().isCanUplevel());
    // The toast takes 60 from the row of the owned stage 2 but names stage 3, the one being
    // advanced to.
    EXPECT_EQ(lastToast(), "仙灵进阶到3阶，需要角色等级达到60级");
}

TEST_F(BeastModelTest, RebatePreviewAndGrowthPills) {
    const Value gift = model().getNextGetGift(3);
    // The preview for stage 3 is the row of the stage after it; the last stage has none and gives
    // nil.
    EXPECT_EQ(gift["jie"].toInt(), 4);
    EXPECT_EQ(gift["item_bid"].toInt(), 25367);
    EXPECT_EQ(gift["item_num"].toInt(), 25);
    EXPECT_TRUE(model().getNextGetGift(model().getMaxState()).isNil());
    info(R"({"jie": 4, "grow": 6})");
    // Stage 4 allows seven pills: six used leaves room for one more, seven does not.
    EXPECT_TRUE(model().isUseGrowEnabled());
    info(R"({"jie": 4, "grow": 7})");
    EXPECT_FALSE(model().isUseGrowEnabled());
}

TEST_F(BeastModelTest, ThePieceToDevourFollowsTheWornSlots) {
    equipRows();
    info("{\"jie\": 4, \"items\": [" + worn(5, 2160) + ", " + worn(6, 2161) + "]}");
    // Clears whatever the record itself traced, so that the next check sees just the events of the
    // lookup.
    beastTrace.clear();
    // The first call picks the first worn piece and announces it. The second call returns the same
    // pick silently, which is why the trace holds one line after two calls.
    ASSERT_TRUE(model().getEatVo());
    EXPECT_EQ(model().getEatVo()->id, 5);
    EXPECT_EQ(beastTrace, (Lines{"SELECTE_EAT_EQUIP 5"}));
    model().setEatVo(model().getEquip()[1]);
    info("{\"jie\": 4, \"items\": [" + worn(5, 2160) + "]}");  // slot of 6 emptied
    beastTrace.clear();
    // The chosen piece 6 is gone from the record, so the lookup falls back to the first piece
    // still worn and announces the change.
    EXPECT_EQ(model().getEatVo()->id, 5);
    EXPECT_EQ(beastTrace, (Lines{"SELECTE_EAT_EQUIP 5"}));
    info(R"({"jie": 4})");
    EXPECT_FALSE(model().getEatVo());
}

TEST_F(BeastModelTest, EquipmentExperienceAndOldPieces) {
    equipRows();
    // The innermost key is the piece's level. There is no row after level 1, which makes it the
    // last level.
    table("LingshouLev", R"({"160": {"2": {"0": {"sum_exp": 0, "self_exp": 10},
                                          "1": {"sum_exp": 120, "self_exp": 30}}}})");
    table("LingshouOther", R"({"old_lingshou_eqm_type": [180]})");
    table("LingshouOleEqm", R"({"2180": {"3": {"out_exp": 77}}})");
    // Level, experience and grade are stored as extended attributes of the item. The grade matters
    // for the old piece alone, so the others leave it at 0.
    auto piece = [](int64_t bid, int64_t lev, int64_t exp, int64_t grade = 0) {
        auto vo = common::GoodsVo::New();
        vo->bid = bid;
        vo->setAttrExtByCode(common::GoodsVo::AttrExt::beast_lev, lev);
        vo->setAttrExtByCode(common::GoodsVo::AttrExt::beast_exp, exp);
        vo->setAttrExtByCode(common::GoodsVo::AttrExt::mon_grade, grade);
        return vo;
    };
    const auto a = game::BeastModel::getEquipAllExpInfo(piece(2160, 0, 40).get());
    EXPECT_EQ(a.needed, 120);
    EXPECT_EQ(a.held, 40);
    // The value is self_exp 10 of level 0 plus the 40 gathered, while held counts sum_exp 0 plus
    // the same 40.
    EXPECT_EQ(a.value, 50);
    const auto top = game::BeastModel::getEquipAllExpInfo(piece(2160, 1, 5).get());
    EXPECT_EQ(top.needed, 120);  // the last level reads itself as next
    // sum_exp 120 of level 1 plus the 5 gathered since.
    EXPECT_EQ(top.held, 125);
    const auto old = piece(2180, 0, 0, 3);
    EXPECT_TRUE(game::BeastModel::getEquipExpInfo(old.get()).isNil());
    const auto none = game::BeastModel::getEquipAllExpInfo(old.get());
    EXPECT_EQ(none.needed + none.held + none.value, 0);
    // An old piece has no level rows; its worth is looked up by item id 2180 and then grade 3.
    EXPECT_EQ(game::BeastModel::getOldExp(old.get()), 77);
}

TEST_F(BeastModelTest, SkinsOfTheRolesSexThenStagesAndWhatIsActive) {
    table("LingShouSurface",
          R"({"103": {"surface_name": "乙", "animate": "L2", "sex": 2, "item_bid": [26003, 26004]},
                                 "101": {"surface_name": "甲", "animate": "L1", "sex": 1, "item_bid": [26001]},
                                 "102": {"surface_name": "丙", "animate": "L3", "sex": 0}})");
    info(R"({"jie": 5, "surface_list": [{"surface_id": 103, "surface_time": 0}]})");
    const Value list = model().getAllFashionList();
    // Two skins and one entry for each stage: 102, whose sex is 0, is left out. The list counts
    // from 1 and puts the skins in order of id, although the table names 103 first.
    ASSERT_EQ(list.size(), 2 + model().getMaxState());
    EXPECT_EQ(list[1]["jie"].toInt(), 101);
    EXPECT_EQ(list[1]["name"].toText(), "甲");
    EXPECT_EQ(list[2]["jie"].toInt(), 103);
    EXPECT_EQ(list[3]["jie"].toInt(), 1);
    // List entries carry a jie field that the config rows lack. It must not be written into the
    // shared row, where every later reader of the table would find it.
    EXPECT_TRUE(base::Config::get("LingShouSurface")[101]["jie"].isNil());
    // The two kinds of look are judged differently: a stage counts as active up to the owned stage
    // 5, a skin by being in the surface list.
    EXPECT_TRUE(model().isActiveFashion(3));
    EXPECT_TRUE(model().isActiveFashion(103));
    EXPECT_FALSE(model().isActiveFashion(101));
    EXPECT_FALSE(model().isActiveFashion(6));
    EXPECT_FALSE(model().isActiveFashion(std::nullopt));
    // The activation item: the one listed, else the first the bag holds, else the first.
    EXPECT_EQ(game::BeastModel::getPieces(101), 26001);
    EXPECT_EQ(game::BeastModel::getPieces(103), 26003);
    bagPiece(900, 26004);
    // With 26004 in the bag, the item that can be used now is preferred to the first one listed.
    EXPECT_EQ(game::BeastModel::getPieces(103), 26004);
    EXPECT_EQ(game::BeastModel::getPieces(102), 0);
}

TEST_F(BeastModelTest, PagesKeepOneBindingPerField) {
    int first = 0, second = 0;
    model().bindEvent("info_view_change", game::BeastEvent::INFO_CHANGE,
                      [&](const services::EventArgs&) { ++first; });
    // Binding again under the same name replaces the earlier handler, so one event raises second
    // and leaves first at 0.
    model().bindEvent("info_view_change", game::BeastEvent::INFO_CHANGE,
                      [&](const services::EventArgs&) { ++second; });
    info(R"({"jie": 1})");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The handler refers to local counters, so the binding must not outlive this test.
    model().clearEvent("info_view_change");
    EXPECT_FALSE(model().isBound("info_view_change"));
}

}  // namespace
