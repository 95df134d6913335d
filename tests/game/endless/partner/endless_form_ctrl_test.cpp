/*
 * Drives the form controller and its data with scripted server answers and direct requests, then
 * checks what was stored, which events fired, which toast was shown and what was sent. A test logs
 * a role in at a chosen level first, as the counts and offers depend on it, and then feeds answers
 * by message number. The tests read the controller through form() and its store through data(),
 * while fired events gather in one list that a test clears when it wants to judge a later step
 * alone.
 */
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/button.h"
#include "game/endless/endless_const.h"
#include "game/endless/partner/endless_form_fixture.h"
#include "services/global_event.h"
#include "support/value_records.h"

namespace endless_form_testing {
namespace {

using engine::Value;
using Lines = std::vector<std::string>;

// Adds nothing to the fixture; it gives these tests their own suite name. gtest builds a new
// fixture object for each TEST_F, so its members start fresh per test, while cases looped inside
// one test share them.
class EndlessFormCtrlTest : public EndlessFormTest {};

// The levels sit on both sides of the steps: 13 still gives 4 units and 14 gives 5, 44 gives no
// assist and 45 the first. The reverse lookups must name the same steps, so a changed threshold
// has to be changed in both halves.
TEST_F(EndlessFormCtrlTest, TheRoleLevelGivesUnitAndAssistCounts) {
    struct Case {
        int64_t lev, units, helpers;
    } cases[] = {{1, 4, 0},  {13, 4, 0}, {14, 5, 0}, {44, 5, 0}, {45, 5, 1},
                 {54, 5, 1}, {55, 5, 2}, {64, 5, 2}, {99, 5, 3}};
    for (const Case& c : cases) {
        login(c.lev);
        EXPECT_EQ(form().getCurCanNum(), c.units) << c.lev;
        EXPECT_EQ(form().getCurCanHelpNum(), c.helpers) << c.lev;
    }
    EXPECT_EQ(form().getFormRoleLevByNum(4), 1);
    EXPECT_EQ(form().getFormRoleLevByNum(5), 14) << "the lowest level of that count";
    // No level in the table gives 6 units, and 0 stands for "no such level". The fourth assist
    // below is answered the same way.
    EXPECT_EQ(form().getFormRoleLevByNum(6), 0);
    EXPECT_EQ(form().getHelpLevByNum(1), 45);
    EXPECT_EQ(form().getHelpLevByNum(3), 65);
    EXPECT_EQ(form().getHelpLevByNum(4), 0);
}

// Each flag's forms are kept apart; 18700 rebuilds the hire positions whatever its flag, a
// position change only for the hire form.
TEST_F(EndlessFormCtrlTest, FormsOfEachFlagAreKeptApartAndHirePositionsFollowTheRules) {
    login(30);
    // Flag 3 is the hire form and 2 the selected type. The entry says type 2 at level 3 and places
    // one own partner, one role and one hired partner at positions 4, 5 and 6, so each kind can be
    // told apart in the flattened list.
    sendForms(3, 2,
              "[" +
                  formEntry(2, 3, R"([{"hero_id": 11, "pos": 4}])",
                            R"([{"member_id": 7, "member_srv_id": "s1_3", "career": 2,
                                   "pos": 5, "sex": 1}])",
                            R"([{"hero_id": 90, "pos": 6, "rid": 55, "srv_id": "s2_1"}])") +
                  "]");
    EXPECT_EQ(events, Lines{"INFO_CALL_BACK"});
    EXPECT_EQ(data().flag, 3);
    EXPECT_EQ(data().getInnerSelectType(), 2);
    // The pointer is dereferenced on the next line, so a null must end the test here. The
    // reference is read only until the next answer is played, since that answer changes the
    // current flag.
    ASSERT_NE(data().getCurFlagPosList(), nullptr);
    const auto& list = *data().getCurFlagPosList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].pos, 4);
    EXPECT_EQ(list[0].member_id, 7) << "an own partner carries the own role key";
    EXPECT_EQ(list[1].hero_id, 0) << "a role";
    EXPECT_TRUE(list[2].isHire());
    EXPECT_EQ(list[2].srv_id, "s2_1");
    // The two lookups differ in the form they read: this one takes the form of the current flag,
    // the next one always the attack form. Partner 11 is therefore at 4 here and at 0, not placed,
    // there.
    EXPECT_EQ(data().getCurFlagPosByBid(11), 4);
    EXPECT_EQ(data().getCurPosByBid(11), 0) << "no attack form yet";
    EXPECT_EQ(data().getFormLevByType(2), 3);
    EXPECT_EQ(data().getFormLevByType(5), 0) << "a type the map lacks";
    ASSERT_NE(data().getHirePos(90), nullptr);

    // The attack form: the hire form stays, the hire positions follow this answer.
    sendForms(1, 1, "[" + formEntry(1, 1, R"([{"hero_id": 11, "pos": 2}])") + "]");
    EXPECT_EQ(data().flag, 1);
    EXPECT_EQ(data().getCurPosByBid(11), 2);
    EXPECT_EQ(data().hire_info[1].size(), 1u);
    // The answer for flag 1 holds no hired partner, so rebuilding from it drops 90, although the
    // stored hire form still places it.
    EXPECT_EQ(data().getHirePos(90), nullptr);

    // 18701 with flag 2 leaves the hire positions; with flag 3 rebuilds them.
    const auto change = [this](int64_t flag, const std::string& partners) {
        // The own partners and roles are left empty, so only the hired partner and the flag differ
        // between calls. A tips value of 1 marks the change as accepted.
        play(R"([{"send": 18701, "fields": {"tips": 1, "msg": "调整成功", "flag": )" +
             std::to_string(flag) + R"(, "pos_info": [)" + formEntry(2, 3, "[]", "[]", partners) +
             "]}}]");
    };
    // Puts 90 back among the hire positions, which the attack answer had emptied; without this the
    // check after the flag 2 change would have nothing to keep.
    sendForms(3, 2,
              "[" + formEntry(2, 3, "[]", "[]", R"([{"hero_id": 90, "pos": 6, "rid": 55,
                                                     "srv_id": "s2_1"}])") +
                  "]");
    change(2, R"([{"hero_id": 91, "pos": 1, "rid": 55, "srv_id": "s2_1"}])");
    EXPECT_NE(data().getHirePos(90), nullptr);
    EXPECT_EQ(data().getHirePos(91), nullptr);
    change(3, R"([{"hero_id": 91, "pos": 1, "rid": 55, "srv_id": "s2_1"}])");
    EXPECT_EQ(data().getHirePos(90), nullptr);
    EXPECT_NE(data().getHirePos(91), nullptr);
    EXPECT_EQ(lastToast(), "调整成功");

    // A refusal changes nothing but is shown.
    events.clear();
    play(R"([{"send": 18702, "fields": {"tips": 0, "msg": "不能下阵", "flag": 1,
                                        "pos_info": []}}])");
    // The refused answer carries flag 1, so a flag still at 3 shows that not even this field was
    // taken over.
    EXPECT_EQ(data().flag, 3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(lastToast(), "不能下阵");
}

// Each lookup has its own way to say "nothing": an empty list, a record marked empty, a null
// pointer, no optional value, position 0 or a nil value. Callers must test for the right one; a
// missing level is nullopt without any form, but 0 when a form exists and lacks the type.
TEST_F(EndlessFormCtrlTest, LookupsAnswerEmptyOrAbsentWithoutData) {
    login(30);
    EXPECT_TRUE(data().getCurInfoList().empty());
    EXPECT_TRUE(data().getCurFormInfo().empty);
    EXPECT_EQ(data().getCurFlagPosList(), nullptr);
    EXPECT_EQ(data().getFormLevByType(1), std::nullopt) << "the empty record gives no level";
    EXPECT_EQ(data().getCurFlagPosByBid(1), 0);
    EXPECT_TRUE(data().getHirePartner(1).isNil());
    // A flag the server does not keep stores no form; its event still fires.
    sendForms(7, 1, "[" + formEntry(1, 1, R"([{"hero_id": 11, "pos": 2}])") + "]");
    EXPECT_EQ(events, Lines{"INFO_CALL_BACK"});
    EXPECT_EQ(data().getCurHelpInfo(), nullptr);
    EXPECT_TRUE(data().getCurInfoList().empty());
}

// A list that is not a list, or a form entry that is not a record, keeps what was stored.
TEST_F(EndlessFormCtrlTest, MalformedAnswersKeepTheStoredForms) {
    login(30);
    sendForms(3, 1, "[" + formEntry(1, 1, R"([{"hero_id": 11, "pos": 2}])") + "]");
    // The valid answer above fired its own event, which must go before the malformed ones can be
    // shown to fire none.
    events.clear();
    net.deliver(18700, Value::table());
    // With tips at 1 this is not a refusal; the answer is dropped because it has no pos_info list.
    net.deliver(18701, testing_support::record({{"tips", Value(1)}, {"flag", Value(3)}}));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(data().getCurFlagPosByBid(11), 2);
}

// 18706 names the partner hero_id, 18707 hero_bid: both are found by the same lookups.
TEST_F(EndlessFormCtrlTest, AssistListsOfBothAnswersAreReadByTheSameLookups) {
    // Level 60 lies in the range of 55 to 64, where two assists are open.
    login(60);
    play(R"([{"send": 18706, "fields": {"tips": 1, "msg": "助阵成功", "flag": 1,
                                        "cheer_hero": [{"hero_id": 11, "pos": 2}]}}])");
    EXPECT_EQ(data().getCurHelpPosByBid(11, 1), 2);
    EXPECT_EQ(lastToast(), "助阵成功");
    play(R"([{"send": 18707, "fields": {"flag": 1,
                                        "cheer_hero": [{"hero_bid": 12, "pos": 3}]}}])");
    // The second answer replaces the assist list instead of adding to it, so 11 is gone once 12 is
    // in.
    EXPECT_EQ(data().getCurHelpPosByBid(11), 0);
    EXPECT_EQ(data().getCurHelpPosByBid(12), 3);
    play(R"([{"send": 18706, "fields": {"tips": 0, "msg": "助阵位未开启", "flag": 1,
                                        "cheer_hero": []}}])");
    EXPECT_EQ(data().getCurHelpPosByBid(12), 3) << "a refusal stores nothing";
    EXPECT_EQ(lastToast(), "助阵位未开启");
    // The extra parentheses are needed because EXPECT_EQ is a macro and would split its arguments
    // at the comma inside the braces. Three answers give two events, as the refused one fires
    // none.
    EXPECT_EQ(events, (Lines{"HELP_CALL_BACK", "HELP_CALL_BACK"}));
}

TEST_F(EndlessFormCtrlTest, HiredPartnersCarryTheirOwnerAndAnEmptyListEmptiesThem) {
    login(30);
    sendHired(55, "s2_1", R"([{"id": 90, "bid": 30102, "lev": 20, "power": 900}])");
    // The lookup goes by the partner's id, 90, and not by its bid, 30102. The owner is not part of
    // the listed partner but comes from the answer around it, and is copied onto the record as
    // hire_rid and hire_srv_id.
    const Value hired = data().getHirePartner(90);
    ASSERT_TRUE(hired.isTable());
    EXPECT_TRUE(game::EndlessFormData::isHire(hired));
    EXPECT_EQ(hired["hire_rid"].toInt(), 55);
    EXPECT_EQ(hired["hire_srv_id"].toText(), "s2_1");
    sendHired(55, "s2_1", "[]");
    // An answered but empty list still has a value, so "no hired partners" stays distinct from an
    // absent list.
    ASSERT_TRUE(data().getHireList().has_value());
    EXPECT_TRUE(data().getHireList()->empty());
    EXPECT_EQ(events, (Lines{"MY_HIRE_LIST", "MY_HIRE_LIST"}));
}

// The power total counts own partners on the attack form and fires only on a change.
TEST_F(EndlessFormCtrlTest, ThePowerTotalFollowsTheAttackForm) {
    login(30);
    givePartners(R"([{"id": 11, "bid": 30101, "lev": 20, "power": 300},
                     {"id": 12, "bid": 30102, "lev": 20, "power": 200}])");
    sendForms(1, 1,
              "[" + formEntry(1, 1, R"([{"hero_id": 11, "pos": 2}, {"hero_id": 13,
                                               "pos": 5}])") +
                  "]");
    // Only 11 counts: 13 is on the form but not among the own partners, and 12 is owned but not
    // placed. The total is 300 and its event comes before the one for the form.
    EXPECT_EQ(events, (Lines{"HERO_POWER_CHANGE 300", "INFO_CALL_BACK"}));
    events.clear();
    sendForms(3, 1, "[" + formEntry(1, 1, R"([{"hero_id": 12, "pos": 2}])") + "]");
    EXPECT_EQ(events, Lines{"INFO_CALL_BACK"}) << "the hire form adds nothing";
    events.clear();
    play(R"([{"send": 11223, "fields": {"power_list": [{"id": 11, "power": 350},
                                                       {"id": 12, "power": 999}]}}])");
    // Partner 12 rises to 999 in the same answer, but it stands only on the hire form, so the
    // total moves from 300 to 350 by partner 11 alone.
    EXPECT_EQ(events, Lines{"HERO_POWER_CHANGE 350"});
    EXPECT_EQ(form().hero_power, 350);
}

TEST_F(EndlessFormCtrlTest, GuardedRequestsRefuseWithTheirToasts) {
    login(30);
    givePartners(R"([{"id": 11, "bid": 30101, "lev": 20, "power": 300},
                     {"id": 12, "bid": 30102, "lev": 20, "power": 200}])");
    // The link answers true for id 12 only, so of the two own partners just that one is turned
    // down.
    base::FeatureLinks::fill("PartnerVo.isYesheng", [](const std::vector<Value>& a) {
        return Value(a.at(0)["id"].toInt() == 12);
    });
    // Stores type 1 as the only known formation. The first request below asks for type 2 and is
    // refused for that reason; the second asks for type 1 and passes.
    sendForms(3, 1, "[" + formEntry(1, 1, "[]") + "]");
    form().send_18701(3, 2, 5, 11, 7, "s1_3");
    EXPECT_EQ(lastToast(), "该阵型尚未激活，请先学习阵法");
    form().send_18701(3, 1, 5, 11, 7, "s1_3");
    form().send_18708(3, 1, 12, "s1_3", 7);
    EXPECT_EQ(lastToast(), "凡品伙伴洗髓后方可上阵");
    form().send_18708(3, 1, 11, "s1_3", 7);
    form().send_18708(3, 1, 90, "s2_1", 55);
    // Both 18701 requests name position 5, so it is the single entry, not its value, that shows
    // one of them was held back.
    EXPECT_EQ(sentField(18701, "pos"), std::vector<int64_t>{5});
    EXPECT_EQ(sentField(18708, "hero_id"), (std::vector<int64_t>{11, 90}));
    EXPECT_EQ(sentField(18708, "rid"), (std::vector<int64_t>{7, 55}));
    // The request for 90 came after the one for own partner 11, so nil also means that no record
    // is left over from that earlier request.
    EXPECT_TRUE(form().partner_vo_18708.isNil()) << "a hired partner keeps no own record";
}

// After a successful quick placement a low partner of a low role is offered the book.
TEST_F(EndlessFormCtrlTest, ThePartnerBookIsOfferedOnlyToALowPartnerOfALowRole) {
    base::Config::get("ItemData")
        .set(25201,
             testing_support::record(
                 {{"bid", Value(25201)}, {"name", Value("伙伴经验书")}, {"quality", Value(3)}}));
    // The offer needs a role level of at most 35 and an own partner of level at most 25. Each of
    // the last three cases breaks one condition: 12 is level 26, the role is 36, and 90 is not an
    // own partner.
    struct Case {
        int64_t roleLev, partnerId;
        bool offered;
    } cases[] = {{35, 11, true}, {35, 12, false}, {36, 11, false}, {35, 90, false}};
    for (const Case& c : cases) {
        login(c.roleLev);
        givePartners(R"([{"id": 11, "bid": 30101, "lev": 25, "color": 2},
                         {"id": 12, "bid": 30102, "lev": 26, "color": 2}])");
        common::CommonAlert::clearLast();
        // An alert from an earlier case may still be returned, so an offer counts only when the
        // alert differs from the one held before the request.
        const auto before = form().bookAlert();
        // The request must come before the answer: the answer played next names no partner, so the
        // one to judge is remembered from here.
        form().send_18708(3, 1, c.partnerId, "s1_3", 7);
        play(R"([{"send": 18708, "fields": {"tips": 1, "msg": "", "flag": 3,
                                            "pos_info": []}}])");
        const auto alert = form().bookAlert();
        EXPECT_EQ(alert && alert != before, c.offered) << c.roleLev << " " << c.partnerId;
        common::CommonAlert::clearLast();
        for (int i = 0; i < 3; ++i)
            frame();
    }
}

// Confirming the book: with one in the bag, the partner screen on its book page and the book's
// tips on the partner; without one, the market on the book.
TEST_F(EndlessFormCtrlTest, ConfirmingTheBookOpensItsUseOrItsMarket) {
    base::Config::get("ItemData")
        .set(25201,
             testing_support::record(
                 {{"bid", Value(25201)}, {"name", Value("伙伴经验书")}, {"quality", Value(3)}}));
    recordLink("HeroEquipCtrl.openMainPanel");
    recordLink("MarketCtrl.openView");
    // The pass without the book runs first, while no bag answer in this test has delivered one.
    for (const bool inBag : {false, true}) {
        calls.clear();
        // Role level 30 and partner level 10 are both inside the limits, so the offer appears in
        // both passes.
        login(30);
        givePartners(R"([{"id": 11, "bid": 30101, "lev": 10, "color": 2}])");
        if (inBag)
            play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 31,
                       "bid": 25201, "pos": 1, "quantity": 2}]}}])");
        form().send_18708(3, 1, 11, "s1_3", 7);
        play(R"([{"send": 18708, "fields": {"tips": 1, "msg": "", "flag": 3,
                                            "pos_info": []}}])");
        const auto alert = form().bookAlert();
        ASSERT_TRUE(alert && alert->ok_btn) << inBag;
        // The tap goes through the event dispatcher in world coordinates, so the middle of the
        // button, half its width and height in its own space, is converted first.
        const engine::Node* ok = alert->ok_btn->getButton();
        engine::EventDispatcher::getInstance().tap(ok->convertToWorldSpace(
            {ok->getContentSize().width / 2, ok->getContentSize().height / 2}));
        frame();
        if (inBag) {
            // The last argument is 30101, the bid of the partner and not its id 11. The calls are
            // cleared at the start of each pass, so the other link can be checked for silence too.
            EXPECT_EQ(callsOf("HeroEquipCtrl.openMainPanel"),
                      std::vector<std::string>{"HeroEquipCtrl.openMainPanel lingwu lingWu 30101"});
            EXPECT_TRUE(callsOf("MarketCtrl.openView").empty());
        } else {
            EXPECT_EQ(callsOf("MarketCtrl.openView"),
                      std::vector<std::string>{"MarketCtrl.openView NORMAL YINBI 25201"});
            EXPECT_TRUE(callsOf("HeroEquipCtrl.openMainPanel").empty());
        }
        common::CommonAlert::clearLast();
    }
}

// Two firings show that the first one uses up the single chance even when it sends nothing. The
// count is read after drain(), once both have been handled.
TEST_F(EndlessFormCtrlTest, TheTeamLineUpIsAskedAtMostOnceAndOnlyOnATeam) {
    login(30);
    auto& bus = services::GlobalEvent::getInstance();
    bus.Fire("TeamEvent.AUTO_ADD_STATUS");
    bus.Fire("TeamEvent.AUTO_ADD_STATUS");
    drain();
    EXPECT_EQ(sentCount(13250), 0u) << "not on a team at the first firing, and never after";
}

}  // namespace
}  // namespace endless_form_testing
