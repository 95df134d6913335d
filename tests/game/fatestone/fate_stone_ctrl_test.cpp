/*
 * Plays server messages to the fate stone controller and checks what it sends back, which bags the
 * stones end up in, which events fire and what is toasted. A stone lives in one of three bags: 12
 * for loose stones, 14 for those the role wears and 15 for those partners wear; put-on and
 * take-off answers move it between them. The state tests start from a filled bag and worn stones.
 * The fetch tests start before login, since they measure when the first request leaves.
 */
#include "game/fatestone/fate_stone_ctrl.h"

#include <gtest/gtest.h>

#include "fate_stone_fixture.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/dungeon/goldencicada/golden_cicada_data.h"
#include "game/dungeon/goldencicada/golden_cicade_ctrl.h"
#include "game/fatestone/fate_stone_calculate.h"
#include "game/role/role_ctrl.h"
#include "support/log_capture.h"

namespace fatestone_testing {
namespace {

using engine::Value;
using V = std::vector<std::string>;
using Ids = std::vector<int64_t>;
namespace Bag_Code = game::BackPackConst::Bag_Code;

// A role at the opening level whose stone bag holds 101 (slot 1) and 102 (slot 2), wearing 11
// in slot 1; partner 31 wears 21 in slot 1.
class FateStoneStateTest : public FateStoneTest {
  protected:
    // Tracing starts last, so the events fired by filling the bags do not show up in the first
    // take() of a test.
    void SetUp() override {
        FateStoneTest::SetUp();
        login(110);
        stoneBag(stone(101, 7001, 0, 0, 0, 3, 4) + "," + stone(102, 7002));
        worn(stone(11, 7001, 0, 1), stone(21, 7011, 31, 1));
        traceEvents();
    }
    // Plays the server's answer, not the player's request. An eqmId of 0 says that no worn stone
    // is replaced, and partner 0 means the role. Code 1 is success; other codes must change
    // nothing.
    void putOn(int64_t bagId, int64_t eqmId, int64_t slot, int64_t partner, int64_t code = 1) {
        play(R"([{"send": 21431, "fields": {"code": )" + std::to_string(code) +
             R"(, "msg": "ok", "bag_item_id": )" + std::to_string(bagId) + R"(, "eqm_item_id": )" +
             std::to_string(eqmId) + R"(, "eqm_pos": )" + std::to_string(slot) +
             R"(, "hero_id": )" + std::to_string(partner) + "}}]");
    }
    // The answer calls the wearer hero_bid here and hero_id in 21431, but both carry the same
    // partner id, with 0 for the role.
    void putOff(int64_t eqmId, int64_t partner) {
        play(R"([{"send": 21432, "fields": {"code": 1, "msg": "", "eqm_item_id": )" +
             std::to_string(eqmId) + R"(, "bag_item_id": 0, "bag_pos": 0, "hero_bid": )" +
             std::to_string(partner) + "}}]");
    }
};

TEST_F(FateStoneStateTest, PutOnOverTheSocketReplacesTheWornStone) {
    // Sending the request moves nothing yet; the stones move when the answer below arrives.
    ctrl().sender21431(101, 11, 1, 0);
    play(R"([{"expect": 21431, "fields": {"bag_item_id": 101, "eqm_item_id": 11, "eqm_pos": 1,
                                          "hero_id": 0}}])");
    putOn(101, 11, 1, 0);
    // The old stone leaves the slot and reaches the bag before the new one is taken out, and the
    // put-on event comes last. A listener of that event therefore finds both bags settled. take()
    // also empties the trace, so a later call shows just what happened since.
    EXPECT_EQ(take(), (V{"DELETE_GOODS 14 11", "ADD_GOODS 12 11", "DELETE_GOODS 12 101",
                         "ADD_GOODS 14 101", "PUTON_FATESTONE_EVT 0 101 1"}));
    EXPECT_EQ(wornIds(Bag_Code::FATESTONE_ROLEPACK), (Ids{101}));
    EXPECT_EQ(stoneBagIds(), (Ids{11, 102}));
    const auto worn = data().getFateStoneVoByIdPos(0, 1);
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->id, 101);
    EXPECT_EQ(game::FateStoneCalculate::getItemQuality(*worn), 4);  // fields came along
    EXPECT_EQ(game::BackPackCtrl::getInstance().getData().getBagItemById(12, 11)->hero_bid, 0);
    EXPECT_EQ(lastToast(), "ok");
}

// With no stone replaced there is one move out of the bag and one into bag 15, and no event about
// a returned stone.
TEST_F(FateStoneStateTest, PutOnIntoAnEmptySlotAndOntoAPartner) {
    putOn(102, 0, 2, 31);
    EXPECT_EQ(take(),
              (V{"DELETE_GOODS 12 102", "ADD_GOODS 15 102", "PUTON_FATESTONE_EVT 31 102 2"}));
    // Stone 21 in slot 1 stays on, so the partner now wears two.
    EXPECT_EQ(data().getPartnerFateStoneById(31).size(), 2u);
    ASSERT_TRUE(data().getFateStoneVoByIdPos(31, 2));
    EXPECT_EQ(data().getFateStoneVoByIdPos(31, 2)->id, 102);
    // The role's slot 2 stays empty, and a negative wearer id gives null.
    EXPECT_EQ(data().getFateStoneVoByIdPos(0, 2), nullptr);
    EXPECT_EQ(data().getFateStoneVoByIdPos(-1, 1), nullptr);
}

// A put-on answer naming no replaced stone (or one not worn) while the slot holds one: the slot
// still holds one stone, the one it held goes back to the bag, and the fault is logged.
TEST_F(FateStoneStateTest, APutOnNamingNoReplacedStoneStillLeavesOneStoneInTheSlot) {
    // Here named is the stone the answer claims to replace and held is the one really in the slot.
    // The cases build on each other: 101 pushes out 11, 102 pushes out 101, and the freed 11 then
    // goes to partner 31 in place of 21. Reordering them would ask for stones that are not in the
    // bag.
    struct Case {
        int64_t partner, bagStone, named, held;
    };
    // One after the other: each stone taken off is in the bag for the next case.
    for (const Case c : {Case{0, 101, 0, 11}, Case{0, 102, 999, 101}, Case{31, 11, 0, 21}}) {
        SCOPED_TRACE(c.partner * 10000 + c.named);
        // A new capture for each case, so the count of one error at the end belongs to this case
        // alone.
        testing_support::LogCapture log;
        putOn(c.bagStone, c.named, 1, c.partner);
        // Stone 102 has bid 7002, designed for slot 2, yet it lands in slot 1: the slot comes from
        // the answer, not from the design.
        const auto worn = data().getFateStoneVoByIdPos(c.partner, 1);
        ASSERT_TRUE(worn);
        EXPECT_EQ(worn->id, c.bagStone);
        size_t inSlot = 0;
        const auto* list =
            c.partner ? &data().getPartnerFateStoneById(c.partner) : data().getRoleFateStoneList();
        ASSERT_TRUE(list);
        // Counts by the pos of each stone. The lookup by slot returns a single stone, so it would
        // not reveal a second one left in the same slot.
        for (const auto& [id, vo] : *list)
            inSlot += vo && vo->pos == 1 ? 1 : 0;
        EXPECT_EQ(inSlot, 1u) << "a slot holds one stone";
        const auto back = game::BackPackCtrl::getInstance().getData().getBagItemById(
            Bag_Code::FATESTONE_PACK, c.held);
        ASSERT_TRUE(back) << "the stone it held is back in the bag";
        EXPECT_EQ(back->hero_bid, 0);
        EXPECT_EQ(log.errors().size(), 1u);
    }
}

// Stone 11 is really worn, but since 999 is nowhere in the bag it must stay on. The new stone has
// to be found before the old one is taken off, or the slot would end up empty. The client asks for
// the worn list again instead.
TEST_F(FateStoneStateTest, PutOnOfAStoneNotHeldAsksForTheWornStonesAndMovesNothing) {
    // Compared as a difference, so requests sent earlier do not matter.
    const size_t before = sentCount(21430);
    putOn(999, 11, 1, 0);
    play(R"([{"expect": 21430}])");
    EXPECT_EQ(sentCount(21430), before + 1);
    EXPECT_EQ(take(), V{});
    EXPECT_EQ(wornIds(Bag_Code::FATESTONE_ROLEPACK), (Ids{11}));
    EXPECT_EQ(stoneBagIds(), (Ids{101, 102}));
}

// Covers two refusal codes, 0 for put-on and 2 for take-off. The ids in both answers are valid, so
// the code alone holds the move back.
TEST_F(FateStoneStateTest, RefusedAnswersOnlyToast) {
    putOn(101, 11, 1, 0, 0);
    play(R"([{"send": 21432, "fields": {"code": 2, "msg": "不可", "eqm_item_id": 11,
              "bag_item_id": 0, "bag_pos": 0, "hero_bid": 0}}])");
    EXPECT_EQ(take(), V{});
    EXPECT_EQ(lastToast(), "不可");
    EXPECT_EQ(wornIds(Bag_Code::FATESTONE_ROLEPACK), (Ids{11}));
}

// A take-off is a move from the worn bag to bag 12 followed by one event that names the wearer,
// the stone and the slot it left.
TEST_F(FateStoneStateTest, TakeOffFromAPartnerAndFromTheRole) {
    putOff(21, 31);
    EXPECT_EQ(take(), (V{"DELETE_GOODS 15 21", "ADD_GOODS 12 21", "PUTOFF_FATESTONE_EVT 31 21 1"}));
    EXPECT_TRUE(data().getPartnerFateStoneById(31).empty());
    const auto off = game::BackPackCtrl::getInstance().getData().getBagItemById(12, 21);
    ASSERT_TRUE(off);
    // The wearer is cleared on the way to the bag but pos keeps the old slot 1, so pos alone does
    // not tell that a stone is worn.
    EXPECT_EQ(off->hero_bid, 0);
    EXPECT_EQ(off->pos, 1);
    putOff(11, 0);
    EXPECT_EQ(take(), (V{"DELETE_GOODS 14 11", "ADD_GOODS 12 11", "PUTOFF_FATESTONE_EVT 0 11 1"}));
    putOff(11, 0);  // not worn any more
    EXPECT_EQ(take(), V{});
}

TEST_F(FateStoneStateTest, AFullListReplacesTheWornStones) {
    // Kept to compare pointers: a stone that stays on must be updated in the same object, so code
    // holding it sees level 4 without looking it up again.
    const auto held = data().getRoleFateStoneById(11);
    // 11 is strengthened in place, 21 moved from partner 31 to partner 32, 12 is new.
    worn(stone(11, 7001, 0, 1, 4) + "," + stone(12, 7002, 0, 2), stone(21, 7011, 32, 1));
    // A full list fires one event for each worn bag and no add or delete event for single stones.
    EXPECT_EQ(take(), (V{"GET_ALL_DATA 14", "GET_ALL_DATA 15"}));
    EXPECT_EQ(data().getRoleFateStoneById(11), held);
    EXPECT_EQ(held->intensify_lev, 4);
    EXPECT_TRUE(data().getPartnerFateStoneById(31).empty());
    EXPECT_EQ(data().getPartnerFateStoneById(32).size(), 1u);
    // The role took 11 off and wears only 12: suit 1001 no longer counts 11.
    worn(stone(12, 7002, 0, 2), "");
    EXPECT_EQ(wornIds(Bag_Code::FATESTONE_ROLEPACK), (Ids{12}));
    // The index by bid must lose its entry together with the stone; a stale one would still count
    // 11 towards the suit. A bid with no stones gives null, not an empty list.
    EXPECT_EQ(data().getIdsByBid(Bag_Code::FATESTONE_ROLEPACK, 7001), nullptr);
    const Value role = game::RoleCtrl::getInstance().getSelfRoleVo();
    EXPECT_EQ(game::FateStoneCalculate::isActivateEquipSuit(1001, true, role),
              std::make_tuple(false, int64_t{1}, int64_t{2}));
    EXPECT_TRUE(data().getPartnerFateStone().empty());
}

// A batch of stones already worn fires an update event. One unknown stone, here 13, turns the
// whole batch into an add event that names the known 11 too.
TEST_F(FateStoneStateTest, AddAndDeleteEvents) {
    Value known = Value::table();
    known.set("bag_code", Value(Bag_Code::FATESTONE_ROLEPACK));
    known.set("bag_list", json(R"([{"id": 11, "bid": 7001, "intensify_lev": 2}])"));
    data().addItemInBagCode(known);
    known.set("bag_list", json(R"([{"id": 11, "bid": 7001}, {"id": 13, "bid": 7003}])"));
    data().addItemInBagCode(known);
    Value gone = Value::table();
    gone.set("bag_code", Value(Bag_Code::FATESTONE_ROLEPACK));
    // Stone 77 is not held, and the delete event still fires, with no ids after the bag code.
    gone.set("del_ids_arr", json(R"([{"item_id": 77}])"));
    data().deleteBagItems(gone);
    EXPECT_EQ(take(), (V{"UPDATE_FATESTONE_DATA 14 11", "ADD_GOODS 14 11 13", "DELETE_GOODS 14"}));
}

TEST_F(FateStoneStateTest, StrengthenAnswersUpdateTheHoldingBag) {
    // Each answer carries the same new level and attributes; just the bag, the stone and the
    // success flag vary.
    const auto send = [this](int64_t bag, int64_t id, int64_t suc) {
        play(R"([{"send": 21434, "fields": {"code": 1, "msg": "", "bag_code": )" +
             std::to_string(bag) + R"(, "item_id": )" + std::to_string(id) + R"(, "is_suc": )" +
             std::to_string(suc) + R"(, "new_lev": 5, "attrs_ext_list": [{"id": 11, "attr": [
               {"state": 11, "code": 105, "value": 30}]}],
               "attrs_ext": [{"attr_code": 68, "attr_val": 15}]}}])");
    };
    send(Bag_Code::FATESTONE_PACK, 101, 1);
    const auto inBag = game::BackPackCtrl::getInstance().getData().getBagItemById(12, 101);
    EXPECT_EQ(inBag->intensify_lev, 5);
    EXPECT_EQ(inBag->getAttrExtByCode(68), 15);
    // is_suc is 0, and the level and attributes are stored all the same. The flag is only passed
    // on in the event.
    send(Bag_Code::FATESTONE_HEROPACK, 21, 0);
    const auto onPartner = data().getPartnerFateStoneByEquipId(31, 21);
    EXPECT_EQ(onPartner->intensify_lev, 5);
    EXPECT_EQ(onPartner->getAttrExtListByCode(11).size(), 1);
    // The role does not wear 555, so there is no stone to update, but the success event is still
    // sent.
    send(Bag_Code::FATESTONE_ROLEPACK, 555, 1);
    play(R"([{"send": 21433, "fields": {"code": 1, "msg": "", "add_val": 30, "val": 130,
              "list": [{"id": 102}]}}])");
    EXPECT_EQ(take(), (V{"STRENGTH_FATESTONE_SUCC 12 101 1 5", "STRENGTH_FATESTONE_SUCC 15 21 0 5",
                         "STRENGTH_FATESTONE_SUCC 14 555 1 5", "RESOLVE_FATESTONE_SUCC 30 130"}));
}

// No answers are played, so this checks the outgoing fields and not their effect on the bags.
TEST_F(FateStoneStateTest, RequestsCarryTheirFields) {
    ctrl().sender21432(11, 0, 0, 0);
    ctrl().sender21433(json(R"([{"id": 101}, {"id": 102}])"));
    ctrl().sender21434(Bag_Code::FATESTONE_PACK, 101);
    play(R"([{"expect": 21432, "fields": {"eqm_item_id": 11, "hero_bid": 0}},
             {"expect": 21433},
             {"expect": 21434, "fields": {"bag_code": 12, "item_id": 101}}])");
    EXPECT_EQ(sentField(21433, "list").size(), 1u);
}

// Fetch timing: the first scene start and every relink fetch after 1.5 s; only the first
// scene start asks the golden cicada, and only its first summary sets the red dot.
class FateStoneFetchTest : public FateStoneTest {
  protected:
    // Does not log in, because the level at login and the time since then are what these tests
    // vary.
    void SetUp() override {
        FateStoneTest::SetUp();
        // Every daily run still left: the golden cicada's free mark is on.
        Value summary = Value::table();
        summary.set("daily_cnt", Value(6));
        game::GoldenCicadeCtrl::getInstance().getData().setInitData(summary);
        recordLink("SweepMapCtrl.isFullSinew", Value(false));
        recordLink("NavCtrl.tishiHandler");
    }
};

TEST_F(FateStoneFetchTest, FetchedAfterTheFirstSceneStartAndEachRelink) {
    login(110);
    EXPECT_EQ(sentCount(21430), 0u);
    // 1.4 s and then 1.6 s bracket the 1.5 s delay from both sides: nothing sent before it, one
    // request after it.
    play(R"([{"wait": 1.4}])");
    EXPECT_EQ(sentCount(21430), 0u);
    play(R"([{"wait": 0.2}, {"expect": 21430}])");
    EXPECT_EQ(sentCount(19808), 1u);
    // Puts a stone on before the link drops, so that the empty list after the relink has something
    // to remove.
    worn(stone(11, 7001, 0, 1), "");

    reconnect();
    play(R"([{"wait": 1.6}, {"expect": 21430}])");
    EXPECT_EQ(sentCount(21430), 2u);
    // The stones the role took off while the link was down leave with the new list.
    worn("", "");
    EXPECT_TRUE(data().getRoleFateStoneList()->empty());
}

TEST_F(FateStoneFetchTest, OneLevelBelowOpeningFetchesButBelowThatNothing) {
    // Level 102 already fetches the worn stones but does not ask the golden cicada for its
    // summary.
    login(102);
    play(R"([{"wait": 1.6}, {"expect": 21430}])");
    EXPECT_EQ(sentCount(19808), 0u);
    reconnect();
    // The relink has already scheduled its fetch at level 102 when the level drops to 101. That
    // fetch still goes out, while the direct call below, made at 101, adds none. The level counts
    // when a fetch is scheduled, not when its timer ends.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("lev", Value(101));
    const size_t before = sentCount(21430);
    game::FateStoneCtrl::getInstance().initAllBackPackData();
    play(R"([{"wait": 2}])");
    EXPECT_EQ(sentCount(21430), before + 1);  // only the relink's own fetch at level 102
}

// Both summaries are identical and leave the free mark on, so a second call to the red dot handler
// could come only from the second summary.
TEST_F(FateStoneFetchTest, OnlyTheFirstCicadaSummarySetsTheRedDot) {
    login(110);
    // The summary answers the first scene start's ask; a second one sets nothing more.
    const std::string summary = R"({"send": 19808, "fields": {"wave": 1, "daily_cnt": 6}})";
    play(R"([{"expect": 19808}, )" + summary + ", " + summary + "]");
    EXPECT_EQ(callsOf("NavCtrl.tishiHandler"), (V{"NavCtrl.tishiHandler FUN_FATESTONE true"}));
}

// The two halves of the message are judged separately: the number in role_eqm leaves the role's
// stone on, while the valid empty partner_eqm clears partner 31.
TEST_F(FateStoneFetchTest, AListThatIsNotAListKeepsTheWornStones) {
    login(110);
    worn(stone(11, 7001, 0, 1), stone(21, 7011, 31, 1));
    Value broken = Value::table();
    broken.set("role_eqm", Value(5));
    broken.set("partner_eqm", json("[]"));
    ctrl().hander21430(broken);
    EXPECT_EQ(wornIds(Bag_Code::FATESTONE_ROLEPACK), (Ids{11}));
    EXPECT_TRUE(data().getPartnerFateStoneById(31).empty());
}

}  // namespace
}  // namespace fatestone_testing
