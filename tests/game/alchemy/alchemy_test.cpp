// The alchemy furnace over the loopback peer: the own furnace filled, helped and refined with
// the market's wanted list in step, another role's furnace opened from a help link, and the
// openers' refusals.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/feature_links.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "engine/platform/file_utils.h"
#include "game/alchemy/alchemy_const.h"
#include "game/alchemy/alchemy_crtl.h"
#include "game/alchemy/alchemy_data.h"
#include "game/alchemy/alchemy_item.h"
#include "game/alchemy/alchemy_left_view.h"
#include "game/alchemy/alchemy_panel.h"
#include "game/alchemy/alchemy_right_view.h"
#include "game/alchemy/alchemy_view.h"
#include "game/answer/quiz_fixture.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_help.h"
#include "support/log_capture.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace quiz_testing {
namespace {

using base::FeatureLinks;
using engine::Value;
using V = std::vector<std::string>;

// A positional item row: bid, name, quality and group.
Value itemRow(int64_t bid, const char* name, int64_t quality, int64_t group) {
    Value row = Value::table();
    // Filling all 31 columns with zero first keeps the row positional: every column the code reads
    // exists, and only those set below differ. The indexes are 1-based, and column 17 holds the
    // bid again, this time as a string.
    for (int c = 1; c <= 31; ++c)
        row.append(Value(int64_t{0}));
    row.set(1, Value(bid));
    row.set(2, Value(name));
    row.set(6, Value(quality));
    row.set(17, Value(std::to_string(bid)));
    row.set(27, Value(group));
    return row;
}

// Builds one slot of a lian_list as JSON text. The experience comes from the place, 10 * ord, so
// slot 5 gives 50 and two slots never share a value. A slot with group 0 is matched by its bid;
// the group test passes 70 to have slots counted by group.
std::string slot(int64_t ord, int64_t bid, int64_t num, int64_t finish, int64_t help = 0,
                 int64_t group = 0) {
    const auto n = [](int64_t v) { return std::to_string(v); };
    return R"({"ord": )" + n(ord) + R"(, "item_bid": )" + n(bid) + R"(, "item_group": )" +
           n(group) + R"(, "item_num": )" + n(num) + R"(, "is_finish": )" + n(finish) +
           R"(, "is_help": )" + n(help) + R"(, "xiu_exp": )" + n(10 * ord) + "}";
}

// Fixture that signs a level 40 role in with a small item table and bag, records the four market
// links and traces three events. Tests feed server messages with own() and answer(), touch the
// window with press(), and read the outcome from view(), data() and market().
class AlchemyTest : public QuizTest {
  protected:
    void SetUp() override {
        QuizTest::SetUp();
        Value items = Value::table();
        // 30001 and 30002 have no group, while 30011 and 30012 share group 70. With the bag below,
        // that group counts 2 + 3 = 5 pieces, although neither item alone reaches 4.
        items.set(30001, itemRow(30001, "甲材", 2, 0));
        items.set(30002, itemRow(30002, "乙材", 3, 0));
        items.set(30011, itemRow(30011, "丙材", 2, 70));
        items.set(30012, itemRow(30012, "丁材", 2, 70));
        items.set(25920, itemRow(25920, "金丹", 4, 0));
        replaceTable("ItemData", items);
        login(40);
        // The bag decides which slots can be filled: 10 of 30001 cover every need in kHalfFilled,
        // the single 30002 covers slot 8 but not slot 7. Entry ids 1 to 4 are what a later 10501
        // change refers to, so id 3 means item 30011.
        play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [
                   {"id": 1, "bid": 30001, "quantity": 10}, {"id": 2, "bid": 30002, "quantity": 1},
                   {"id": 3, "bid": 30011, "quantity": 2}, {"id": 4, "bid": 30012, "quantity": 3}]}}])");
        for (const char* l : {"MarketModel.addNeedByBid", "MarketModel.removeNeedByBid",
                              "MarketModel.addNeedByGroup", "MarketModel.removeNeedByGroup"})
            recordLink(l);
        trace({game::NpcContants::FUN_BUTTON, game::MissionContants::SUBMIT_MISSION,
               game::AlchemyEvent::ALCHEMY_SUCCESS});
    }
    game::AlchemyCrtl& ctrl() { return game::AlchemyCrtl::getInstance(); }
    game::AlchemyData& data() { return ctrl().getData(); }
    // Gives null while the window is closed, so a test can check for a refused opening with the
    // same call that reaches the open window. Fetch it again after a close, as the earlier pointer
    // belongs to the earlier window.
    game::AlchemyView* view() {
        return ctrl().isMainPanelOpen() ? ctrl().getMainPanel().view() : nullptr;
    }
    // Plays a whole own furnace, either as the answer to an opener (14801) or as a push (14803);
    // both carry the same fields. The finish argument is the state of the furnace, not of a slot:
    // 1 opens the window, 0 and 2 are refused in TheOpenersRefuseOrWaitOnlyAWhile. The helps
    // argument sets the count of help requests already sent.
    void own(uint32_t number, int64_t finish, const std::string& slots, int64_t helps = 0) {
        play(R"([{"send": )" + std::to_string(number) +
             R"(, "fields": {"do_help_num": 0, "send_help_num": )" + std::to_string(helps) +
             R"(, "is_finish": )" + std::to_string(finish) +
             R"(, "left_time": 3600, "lian_list": [)" + slots + "]}}]");
    }
    // Answers a request about a single slot of the own furnace, 14806 for a put-in and 14811 for a
    // help request. The code defaults to 1, with which the slot changes its state.
    void answer(uint32_t number, int64_t ord, int64_t code = 1) {
        play(R"([{"send": )" + std::to_string(number) + R"(, "fields": {"ord": )" +
             std::to_string(ord) + R"(, "code": )" + std::to_string(code) + R"(, "msg": "好"}}])");
    }
    // Returns the market calls since the last clearing, without their 12-character "MarketModel."
    // prefix. It then clears the whole call list, other links included, so each check sees only
    // what the steps since the previous one caused.
    V market() {
        V out;
        for (const auto& c : callsOf("MarketModel."))
            out.push_back(c.substr(12));
        calls.clear();
        return out;
    }
    static void press(const char* name) { tapNode(find(name)); }
};

// Slots 1-4 filled; 5 (2 of 甲, the bag has 10), 6 (3 of 甲), 7 (5 of 乙, the bag has 1),
// 8 (1 of 乙) open.
const std::string kHalfFilled = slot(1, 30001, 1, 1) + "," + slot(2, 30001, 1, 1) + "," +
                                slot(3, 30002, 1, 1) + "," + slot(4, 30002, 1, 1) + "," +
                                slot(5, 30001, 2, 0) + "," + slot(6, 30001, 3, 0) + "," +
                                slot(7, 30002, 5, 0) + "," + slot(8, 30002, 1, 0);

// Walks one furnace from half filled to refined. The market gets totals per item, not single
// needs: slots 5 and 6 want 2 and 3 of 30001, so it hears 2 and then 5; slots 7 and 8 want 5 and 1
// of 30002, so 5 and then 6. The steps build on each other, so their order matters.
TEST_F(AlchemyTest, TheOwnFurnaceIsFilledHelpedAndRefinedWithTheMarketInStep) {
    EXPECT_TRUE(FeatureLinks::call("AlchemyCrtl.openAlchemyAction").truthy());
    play(R"([{"expect": 14801}])");
    own(14801, 1, kHalfFilled);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(market(), (V{"addNeedByBid 30001 2 1", "addNeedByBid 30001 5 1",
                           "addNeedByBid 30002 5 1", "addNeedByBid 30002 6 1"}));
    auto& left = view()->left();
    ASSERT_NE(left.selected(), nullptr);
    EXPECT_EQ(left.selected()->getDataVo()->ord, 5) << "the first slot the bag can fill";
    // items() is 0-based while ord starts at 1, so index 6 is slot 7. It wants 5 of 30002 and the
    // bag holds 1, hence the state less and the text 1/5.
    EXPECT_EQ(left.items()[6]->state(), game::AlchemyState::less);
    EXPECT_EQ(left.items()[6]->countText(), "1/5");
    EXPECT_TRUE(left.items()[4]->hasFloatTips());

    // Help needs five filled slots.
    press("help_btn");
    // Only slots 1 to 4 are filled at this point. Putting in slot 5 below lifts the count to the
    // limit, which is why the same button works later on.
    EXPECT_EQ(lastToast(), "没满5个不能求助");
    press("put_btn");
    play(R"([{"expect": 14806, "fields": {"ord": 5}}])");
    answer(14806, 5);
    EXPECT_EQ(left.items()[4]->state(), game::AlchemyState::full);
    // Slot 5 wanted 2 of the 5 counted for 30001, so the market is told the remaining 3. A total
    // above zero is sent again as an add; only a total of zero becomes a remove.
    EXPECT_EQ(market(), (V{"addNeedByBid 30001 3 1"}));
    // The same answer again, or a field set to its value: no second withdrawal.
    answer(14806, 5);
    // This goes past the message handler and straight to the data, so the guard against a second
    // withdrawal has to sit where the field is changed. Without it the total for 30001 would drop
    // from 3 to 1.
    data().updateGoodsState(5, "is_finish", 1);
    EXPECT_TRUE(market().empty());
    ASSERT_FALSE(view()->right().records().empty());
    EXPECT_EQ(view()->right().records().front().ord, 5);

    // Help for slot 7: withdrawn at once; the button counts the request.
    left.selectItem(*left.items()[6]);
    // The slot's need leaves the market with the help answer, before anybody has given the item: 6
    // - 5 leaves 1 of 30002 for slot 8.
    press("help_btn");
    play(R"([{"expect": 14811, "fields": {"ord": 7}}])");
    answer(14811, 7);
    EXPECT_EQ(left.items()[6]->state(), game::AlchemyState::help);
    EXPECT_EQ(market(), (V{"addNeedByBid 30002 1 1"}));
    EXPECT_EQ(data().getHelpNum(), 1);
    // Slot 7 is still selected and already asked for, so the second press ends in a toast.
    press("help_btn");
    EXPECT_EQ(lastToast(), "已求助");

    // Seven filled: the refine button explains; a push with all eight lets it refine.
    answer(14806, 6);
    answer(14806, 8);
    // Slot 6 takes the last 3 of 30001 and slot 8 the last 1 of 30002. Both totals reach zero, so
    // each item is removed from the wanted list.
    EXPECT_EQ(market(), (V{"removeNeedByBid 30001 1", "removeNeedByBid 30002 1"}));
    // Slot 7 still waits for help. A slot in the help state does not count as filled, so refining
    // is refused with seven of eight.
    press("refine_btn");
    EXPECT_EQ(lastToast(), "放入所有材料才可以开始炼丹");
    std::string full;
    for (int64_t o = 1; o <= 8; ++o)
        full += (o > 1 ? "," : "") + slot(o, 30001, 1, 1);
    // The push replaces the whole slot list, which is how slot 7 becomes filled without an answer
    // of its own. The last argument keeps the one help request counted.
    own(14803, 1, full, 1);
    EXPECT_TRUE(market().empty()) << "nothing was counted any more";
    ASSERT_NE(find("E60533"), nullptr) << "the ready effect";
    press("refine_btn");
    play(R"([{"expect": 14807}])");
    play(R"([{"send": 14807, "fields": {"code": 1, "msg": "炼丹成功"}}])");
    // The order is part of the check: the success event comes before the mission is submitted. The
    // record then gets an entry with ord 0, a number no slot uses, at its front, and the ready
    // effect goes away.
    EXPECT_EQ(take(), (V{"alchemy_success", "MissionContants.SUBMIT_MISSION 80010"}));
    EXPECT_TRUE(data().isFinishAlchemy());
    EXPECT_EQ(view()->right().records().front().ord, 0) << "the refining heads the record";
    EXPECT_EQ(find("E60533"), nullptr);
    press("refine_btn");
    EXPECT_EQ(lastToast(), "已完成今日炼丹");
}

// A filled slot passes the selection on when its effect ends, and no later than the limit when
// the effect cannot play; a late end does not take back a choice the player made meanwhile.
TEST_F(AlchemyTest, AFilledSlotPassesTheSelectionOnWithOrWithoutItsEffect) {
    const double limit = game::AlchemyLeftView::kFillEffectLimit;
    // The first pass runs without the effect's file, so only the time limit can move the
    // selection. The second writes a skeleton that plays 2 longer than the limit, so the limit
    // comes first and the effect's own end arrives late.
    for (const bool shipped : {false, true}) {
        SCOPED_TRACE(shipped ? "effect shipped" : "effect missing");
        if (shipped) {
            testing_support::writeSkeleton(writableDir(), "E60510", {{"E60510", limit + 2, {}}});
            // File lookups are cached, and the first pass has already looked for this effect.
            // Without the purge the second pass could still find it missing and would repeat the
            // first.
            engine::FileUtils::getInstance().purgeCachedEntries();
        }
        ASSERT_TRUE(FeatureLinks::call("AlchemyCrtl.openAlchemyAction").truthy());
        own(14801, 1, kHalfFilled);
        ASSERT_NE(view(), nullptr);
        auto& left = view()->left();
        ASSERT_NE(left.selected(), nullptr);
        ASSERT_EQ(left.selected()->getDataVo()->ord, 5);
        press("put_btn");
        answer(14806, 5);
        // The two steps bracket the limit: 0.2 before it slot 5 is still selected, and 0.2 after
        // it slot 6 is, since the bag's 10 of 30001 cover its 3.
        step(limit - 0.2);
        EXPECT_EQ(left.selected()->getDataVo()->ord, 5);
        step(0.4);
        ASSERT_NE(left.selected(), nullptr);
        EXPECT_EQ(left.selected()->getDataVo()->ord, 6) << "the next slot the bag can fill";
        tapNode(left.items()[7]);
        EXPECT_EQ(left.selected()->getDataVo()->ord, 8);
        // By now limit + 3.2 has passed since the answer, beyond the effect's end at limit + 2.
        // The slot tapped in between must stay selected.
        step(3);
        EXPECT_EQ(left.selected()->getDataVo()->ord, 8) << "the late end changes nothing";
        // The window is closed so that the next pass opens a new one, with slot 5 open and
        // selected again by a fresh answer.
        ctrl().closeMainPanel();
        step(0.1);
    }
}

// Needs with a group are kept under the group, whichever item the slot names. Slots 1 and 2 want 4
// and 2, so group 70 goes to 4 and then 6; slot 3 is filled and adds nothing. The cell shows the
// bag's 2 + 3 pieces against the slot's own 4, not the shared 6.
TEST_F(AlchemyTest, GroupSlotsCountEveryItemOfTheirGroupAndShareATotal) {
    own(14803, 1,
        slot(1, 30011, 4, 0, 0, 70) + "," + slot(2, 30012, 2, 0, 0, 70) + "," +
            slot(3, 30011, 1, 1, 0, 70));
    EXPECT_EQ(market(), (V{"addNeedByGroup 70 4 1", "addNeedByGroup 70 6 1"}));
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->left().items()[0]->countText(), "5/4");
    // A bag change redraws the cells half a second after the last change of a burst.
    play(
        R"([{"send": 10501, "fields": {"code": 1, "num_up_arr": [{"item_id": 3, "new_qty": 5}]}}])");
    // The second change comes 0.3 after the first and starts the half second again. At 0.6 after
    // the first change only 0.3 have passed since the second, so the text is still 5/4; one more
    // step redraws it with 6 + 3 = 9.
    step(0.3);
    play(
        R"([{"send": 10501, "fields": {"code": 1, "num_up_arr": [{"item_id": 3, "new_qty": 6}]}}])");
    step(0.3);
    EXPECT_EQ(view()->left().items()[0]->countText(), "5/4");
    step(0.3);
    EXPECT_EQ(view()->left().items()[0]->countText(), "9/4");
    // The next own furnace withdraws every earlier need and registers afresh.
    own(14801, 1, slot(1, 30011, 4, 0, 0, 70));
    // The old needs are withdrawn slot by slot: 6 - 4 leaves 2, then 2 - 2 removes the group. Only
    // then is the new slot's 4 registered, so nothing of the former furnace is added to it.
    EXPECT_EQ(market(),
              (V{"addNeedByGroup 70 2 1", "removeNeedByGroup 70 1", "addNeedByGroup 70 4 1"}));
}

// The furnace has eight places: a slot list of more is bad input, drawn in its first eight with
// the cut logged.
TEST_F(AlchemyTest, AFurnaceOfMoreThanEightSlotsDrawsItsEightAndLogsTheCut) {
    testing_support::LogCapture log;
    EXPECT_TRUE(FeatureLinks::call("AlchemyCrtl.openAlchemyAction").truthy());
    play(R"([{"expect": 14801}])");
    std::string slots;
    for (int64_t o = 1; o <= 10; ++o)
        slots += (o > 1 ? "," : "") + slot(o, 30001, 1, 1);
    own(14801, 1, slots);
    ASSERT_NE(view(), nullptr);
    const auto& cells = view()->left().items();
    // An ASSERT, because the loop below reads one cell per index and compares it with ord = i + 1.
    // It shows that the first eight of the ten slots are kept, in their order, and that the last
    // two are the ones dropped.
    ASSERT_EQ(cells.size(), 8u);
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_TRUE(cells[i]->isVisible());
        ASSERT_NE(cells[i]->getDataVo(), nullptr);
        EXPECT_EQ(cells[i]->getDataVo()->ord, static_cast<int64_t>(i + 1));
    }
    EXPECT_TRUE(log.contains("alchemy: 10 slots in the furnace, the first 8 drawn"));
}

// Opens the own furnace first, so that its help count of 1 can be seen to survive the visit. The
// calls are cleared after that, which leaves market() to report only what the other role's furnace
// causes.
TEST_F(AlchemyTest, AnotherRolesFurnaceTakesHelpOnlyAndLeavesTheOwnAsItWas) {
    own(14801, 1, kHalfFilled, 1);
    calls.clear();
    ctrl().closeMainPanel();
    step(0.1);
    // The alchemy link of another guild member's chat line (rid 88 of s2_1), touched by a role in
    // a guild.
    Value role = common::GameData::getInstance().getRoleVo().shallowCopy();
    // The role is changed on a copy and then set back, so the object handed out by getRoleVo keeps
    // its own fields.
    role.set("gid", Value(8));
    common::GameData::getInstance().setRoleVo(role);
    // The link data is the link type, the role id and the server id, joined by bars. The last two
    // return as rid and srv_id in the 14802 request.
    game::ChatHelp::OnChatTouched(
        "click", Value(std::to_string(game::ChatConst::Link::Alchemy) + "|88|s2_1"), nullptr);
    play(R"([{"expect": 14802, "fields": {"rid": 88, "srv_id": "s2_1"}},
             {"send": 14802, "fields": {"rid": 88, "srv_id": "s2_1", "left_time": 100,
                                        "lian_list": [)" +
         slot(1, 30001, 2, 0, 1) + "," + slot(2, 30001, 2, 0, 0) + "]}}]");
    ASSERT_NE(view(), nullptr);
    EXPECT_FALSE(data().isSelf());
    EXPECT_TRUE(market().empty()) << "another role's slots are no own need";
    EXPECT_EQ(data().getHelpNum(), 1) << "the own counters stay";
    auto& left = view()->left();
    ASSERT_NE(left.selected(), nullptr);
    EXPECT_EQ(left.selected()->getDataVo()->ord, 1);
    // Slot 2 has is_help 0. The bag could fill it, but in another role's furnace only slots asked
    // for help can be chosen, so the selection stays on slot 1.
    left.selectItem(*left.items()[1]);
    EXPECT_EQ(left.selected()->getDataVo()->ord, 1) << "a slot not asked for help is not chosen";
    EXPECT_FALSE(left.items()[1]->countShown());
    EXPECT_FALSE(find("help_btn")->isVisible());
    EXPECT_FALSE(find("refine_btn")->isVisible());
    press("put_btn");
    play(R"([{"expect": 14812, "fields": {"rid": 88, "srv_id": "s2_1", "ord": 1}}])");
    EXPECT_TRUE(sent(14806).empty()) << "no own put-in into another role's slot";
    // An own-slot answer or one for another role changes nothing here.
    answer(14806, 1);
    // The ord fits but rid 99 is not the role on show, so the slot must stay open. Only the answer
    // below, with rid, srv_id and ord all matching, fills it.
    play(R"([{"send": 14812, "fields": {"rid": 99, "srv_id": "s2_1", "ord": 1, "code": 1,
                                        "msg": ""}}])");
    EXPECT_FALSE(data().getMatrialByOrd(1)->isFinish());
    play(R"([{"send": 14812, "fields": {"rid": 88, "srv_id": "s2_1", "ord": 1, "code": 1,
                                        "msg": "帮助成功"}}])");
    EXPECT_TRUE(data().getMatrialByOrd(1)->isFinish());
}

// A key that is not exact is refused before anything is sent: the opener returns nil and no
// opening stays pending. The cases cover signs, letters, spaces, empty text, zero, fractions and
// nil; 4294967296 is one more than 32 unsigned bits can hold.
TEST_F(AlchemyTest, AHelpLinksRoleKeyIsReadStrictly) {
    struct Case {
        Value srv;
        Value rid;
    };
    for (const Case& c :
         {Case{Value("s2_1"), Value("-1")}, Case{Value("s2_1"), Value("8a")},
          Case{Value("s2_1"), Value(" 8")}, Case{Value("s2_1"), Value("")},
          Case{Value("s2_1"), Value(int64_t{0})}, Case{Value("s2_1"), Value("4294967296")},
          Case{Value("s2_1"), Value(2.5)}, Case{Value("s2_1"), Value()},
          Case{Value(""), Value("88")}, Case{Value(), Value("88")}}) {
        EXPECT_TRUE(ctrl().openOtherRoleAlchemy(c.srv, c.rid).isNil()) << c.rid.debugString();
        EXPECT_EQ(ctrl().pendingOpening(), game::AlchemyCrtl::Opening::None);
    }
    EXPECT_TRUE(sent(14802).empty());
    // The own key opens the own furnace.
    EXPECT_TRUE(ctrl().openOtherRoleAlchemy(Value("s1_3"), Value("7")).truthy());
    play(R"([{"expect": 14801}])");
    EXPECT_TRUE(sent(14802).empty());
}

// Goes through the ways an opening can end without a window: furnace state 0 raises an event,
// state 2 gives a toast, a late answer is ignored, and an empty slot list counts as help already
// done. The push at the end shows that 14803 needs no opener.
TEST_F(AlchemyTest, TheOpenersRefuseOrWaitOnlyAWhile) {
    ctrl().openAlchemyAction();
    own(14801, 0, kHalfFilled);
    EXPECT_EQ(take(), (V{"NpcContants.FUN_BUTTON 10042 {id=9002, type=1}"}));
    EXPECT_EQ(view(), nullptr);
    ctrl().openAlchemyAction();
    own(14801, 2, kHalfFilled);
    EXPECT_EQ(lastToast(), "今日已完成");
    EXPECT_EQ(view(), nullptr);
    // An answer that never comes leaves no opener behind.
    ctrl().openAlchemyAction();
    // One past the time limit the opener has given up. The 14801 played next is the same that
    // opens the window elsewhere, so only the expired wait can keep it shut.
    step(game::AlchemyConstants::OPEN_TIME_OUT + 1);
    own(14801, 1, kHalfFilled);
    EXPECT_EQ(view(), nullptr);
    // Another role's furnace without slots is not opened.
    ctrl().openOtherRoleAlchemy(Value("s2_1"), Value(int64_t{88}));
    play(R"([{"send": 14802, "fields": {"rid": 88, "srv_id": "s2_1", "left_time": 0,
                                        "lian_list": []}}])");
    EXPECT_EQ(lastToast(), "该求助已完成");
    EXPECT_EQ(view(), nullptr);
    // A push opens the window unasked.
    own(14803, 1, kHalfFilled);
    EXPECT_NE(view(), nullptr);
}

TEST_F(AlchemyTest, BelowLevel27AnotherRolesFurnaceIsNotAsked) {
    // SetUp signed in at level 40, where this same call is let through. At 20 the gate at 27
    // answers with a toast and a nil result, and nothing is sent.
    levelUp(20);
    EXPECT_TRUE(ctrl().openOtherRoleAlchemy(Value("s2_1"), Value("88")).isNil());
    EXPECT_EQ(lastToast(), "27级功能开启，请努力升级");
    EXPECT_TRUE(sent(14802).empty());
}

// The two item cells of the right part stand left of their texts, not under them.
TEST_F(AlchemyTest, TheItemCellsStandLeftOfTheirTexts) {
    EXPECT_TRUE(FeatureLinks::call("AlchemyCrtl.openAlchemyAction").truthy());
    play(R"([{"expect": 14801}])");
    own(14801, 1, kHalfFilled);
    ASSERT_NE(view(), nullptr);
    struct Pair {
        const char* cell;
        const char* text;
    };
    for (const Pair p : {Pair{"top_goods", "reward"}, Pair{"bottom_goods", "refine_hint"}}) {
        SCOPED_TRACE(p.cell);
        const auto cell = find(p.cell);
        ASSERT_NE(cell, nullptr);
        const auto text = cell->getParent()->getChildByName(p.text);
        ASSERT_NE(text, nullptr);
        const engine::Size s = cell->getContentSize();
        // Edges are compared in world space, so the result does not depend on the anchors or
        // parents of the two nodes. The cell's right edge may touch the text's left edge but not
        // pass it.
        const double right = cell->convertToWorldSpace({s.width, 0}).x;
        const double textLeft = text->convertToWorldSpace({0, 0}).x;
        EXPECT_LE(right, textLeft) << "the text starts right of the cell";
        const double top = cell->convertToWorldSpace({0, s.height}).y;
        const double bottom = cell->convertToWorldSpace({0, 0}).y;
        // The text's vertical middle has to fall between the cell's bottom and top. That allows
        // texts of another height than the cell and still fails for one placed above or below it.
        const double line = text->convertToWorldSpace({0, text->getContentSize().height / 2}).y;
        EXPECT_LE(bottom, line);
        EXPECT_GE(top, line) << "beside the cell";
    }
}

// Chooses a slot with a five-digit experience and then one with two digits, and measures the space
// between number and caption. A caption at a fixed place would give different gaps, or be covered
// by the long number.
TEST_F(AlchemyTest, TheExperienceCaptionAndItsTipsFollowTheNumber) {
    EXPECT_TRUE(FeatureLinks::call("AlchemyCrtl.openAlchemyAction").truthy());
    play(R"([{"expect": 14801}])");
    // Slot 6 gives the wire's largest experience, slot 5 gives 50.
    std::string slots = kHalfFilled;
    const std::string six = slot(6, 30001, 3, 0);
    // slot() can only give 10 * ord, so slot 6 is swapped for a hand-written one. The search text
    // must match the one in kHalfFilled exactly: if it is not found, replace() gets npos and
    // throws.
    slots.replace(slots.find(six), six.size(),
                  R"({"ord": 6, "item_bid": 30001, "item_group": 0, "item_num": 3, "is_finish": 0,
                      "is_help": 0, "xiu_exp": 65535})");
    own(14801, 1, slots);
    ASSERT_NE(view(), nullptr);
    const auto left = [](const char* name) {
        const auto n = find(name);
        return n ? n->convertToWorldSpace({0, 0}).x : 0.0;
    };
    const auto right = [](const char* name) {
        const auto n = find(name);
        return n ? n->convertToWorldSpace({n->getContentSize().width, 0}).x : 0.0;
    };
    // Empty in the first round, which only stores its gap; the second round compares with it.
    std::optional<double> gap;
    // The automatic choice (slot 5) last, as a redraw of the furnace would choose it again.
    for (const char* cell : {"item6", "item5"}) {
        SCOPED_TRACE(cell);
        press(cell);
        ASSERT_NE(find("exp_name"), nullptr);
        const double after = left("exp_name") - right("exp");
        EXPECT_GT(after, 0) << "the caption stands after the number";
        // A label's width is taken whole, so the drawn gap varies within a point.
        if (gap) {
            EXPECT_NEAR(after, *gap, 1) << "at the same distance, whatever the number's width";
        }
        gap = after;
        EXPECT_GE(left("exp_tips"), right("exp_name")) << "the tips button after the caption";
        EXPECT_LT(left("exp_tips") - right("exp_name"), 20);
    }
}

TEST_F(AlchemyTest, TheTitleStripKeepsItsShape) {
    auto [strip, label] = game::AlchemyRightView::createTitleTxt("标题", 100, 50);
    EXPECT_EQ(strip->getContentSize().width, 360);
    EXPECT_EQ(strip->getContentSize().height, 20);
    EXPECT_EQ(label->getString(), "标题");
    // 180 is half of the strip's 360, so the label is centred across. Its height of 12 lies 2
    // above the middle of the 20 high strip.
    EXPECT_EQ(label->getPositionX(), 180);
    EXPECT_EQ(label->getPositionY(), 12);
}

}  // namespace
}  // namespace quiz_testing
