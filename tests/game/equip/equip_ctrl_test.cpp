/*
 * Tests the equipment controller from both ends: what its senders put on the wire, and which
 * events, toasts, sounds and record changes the server's answers cause. Scripted play() steps
 * stand for the server, and equipTrace() lists the fired events as text in order. Quote answers
 * name neither their tab nor the list they belong to, so several tests check how the controller
 * pairs them with waiting requests, including after a timeout or a reconnect. The trace, toasts
 * and sounds pile up within a test, so sections that compare exact lists clear them first. The
 * last test follows the opening of the forge and of the older window.
 */
#include <gtest/gtest.h>

#include <functional>

#include "base/feature_links.h"
#include "game/backpack/back_pack_const.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_fixture.h"
#include "game/equip/ui/equip_panel.h"
#include "game/equipforge/equipforge_const.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/forge_open_tab.h"
#include "game/game_events.h"
#include "game/paid_requests.h"
#include "services/global_event.h"
#include "support/log_capture.h"

namespace {

using common::GoodsVo;
using engine::Value;
using game::EquipCtrl;
using Strings = std::vector<std::string>;
namespace Bag = game::BackPackConst::Bag_Code;
namespace Tab = game::EQUIP_OPEN_TYPE;

// Both bags hold an item with this bid, so the tests tell them apart by bag and item id: 11 in the
// role's bag (code 2), 21 in the partner's (code 3).
constexpr int64_t kSword = 30101;

class EquipCtrlTest : public equip_testing::EquipTest {
  protected:
    void SetUp() override {
        EquipTest::SetUp();
        role(40, 1000);
        equipRow(kSword, 40);
        bag(Bag::ROLE_EQUIP, R"([{"id": 11, "bid": 30101, "pos": 1, "object": 1}])");
        bag(Bag::HERO_EQUIP, R"([{"id": 21, "bid": 30101, "pos": 1, "hero_bid": 5,
                                   "object": 2}])");
        // Reading the sounds also empties their list, so whatever was recorded during the setup
        // does not show up in a test's exact comparison.
        sounds();
    }
    static EquipCtrl& equip() { return EquipCtrl::getInstance(); }
};

TEST_F(EquipCtrlTest, SendersFillTheirMessages) {
    // The paid ones leave as their pages send them: through PaidRequests.
    const auto released = [](uint32_t number, const std::function<void()>& send) {
        // The number given to run() has to be that of the message its callback sends, which is why
        // each call below names it twice.
        game::PaidRequests::getInstance().run(number, [&] {
            send();
            return true;
        });
    };
    released(10519, [] { equip().sender10519(Bag::ROLE_EQUIP, 11, 1); });
    released(10520, [] { equip().sender10520(Bag::ROLE_EQUIP, 11, 0, 1); });
    released(10521, [] { equip().sender10521(Bag::HERO_EQUIP, 21, 37521); });
    equip().sender10522(Bag::ROLE_EQUIP, 11, 3);
    equip().sender10523(36005, 1, 0);
    equip().sender10524(36006, 1);
    released(10529, [] { equip().sender_10529(Bag::ROLE_EQUIP, 11, 0); });
    released(10530, [] { equip().sender10530(Bag::ROLE_EQUIP, 11, 2); });
    equip().sender10531(list({record({{"item_bid", Value(36003)}})}));
    equip().sender_10541(Bag::ROLE_EQUIP, 11, 0);
    equip().sender_10558();
    equip().sender_10560(list({record({{"id", Value(36003)}}), record({{"id", Value(36071)}})}));
    // The expectations follow the order of the calls above. Two messages differ from their
    // neighbours: 10529 names its bag field code_bag instead of bag_code, and 10530 carries a
    // state of 0 that the caller never passes.
    play(R"([
      {"expect": 10519, "fields": {"bag_code": 2, "eqm_item_id": 11, "state": 1}},
      {"expect": 10520, "fields": {"bag_code": 2, "eqm_item_id": 11, "count": 0, "state": 1}},
      {"expect": 10521, "fields": {"bag_code": 3, "eqm_item_id": 21, "jewel_item_id": 37521}},
      {"expect": 10522, "fields": {"bag_code": 2, "eqm_item_id": 11, "pos": 3}},
      {"expect": 10523, "fields": {"item_bid": 36005, "gold_state": 1, "all_state": 0}},
      {"expect": 10524, "fields": {"item_bid": 36006, "all_state": 1}},
      {"expect": 10529, "fields": {"code_bag": 2, "eqm_item_id": 11, "state": 0}},
      {"expect": 10530, "fields": {"bag_code": 2, "eqm_item_id": 11, "jewel_pos": 2, "state": 0}},
      {"expect": 10531, "fields": {"item_list": [{"item_bid": 36003}]}},
      {"expect": 10541, "fields": {"bag_code": 2, "eqm_item_id": 11, "state": 0}},
      {"expect": 10558},
      {"expect": 10560, "fields": {"args": [{"id": 36003}, {"id": 36071}]}}])");
}

TEST_F(EquipCtrlTest, TheGoldQuoteNamesBagAndTypeByTab) {
    struct Case {
        Value tab;
        int64_t bag;
        int64_t type;
    };
    // A tab may be a name or a plain number. Named tabs are translated, for instance STRENGTHEN to
    // type 4, while the numbers 5 and 9 go out unchanged as the type. The bag depends on the tab
    // as well: 5 asks about the backpack, the hero tab about the partner's bag, and the others
    // here about the role's equipment.
    const Case cases[] = {
        {Value(Tab::UPDATE_LEV), Bag::ROLE_EQUIP, 1},
        {Value(Tab::STRENGTHEN), Bag::ROLE_EQUIP, 4},
        {Value(Tab::XI_LIAN), Bag::ROLE_EQUIP, 7},
        {Value(Tab::QUALITY), Bag::ROLE_EQUIP, 3},
        {Value(5), Bag::BACKPACK, 5},
        {Value(Tab::INLAY), Bag::ROLE_EQUIP, 6},
        {Value(Tab::UPDATE_STAR), Bag::ROLE_EQUIP, 8},
        {Value(game::HERO_EQUIP_OPEN_TYPE::STRENGTH), Bag::HERO_EQUIP, 10},
        {Value(9), Bag::ROLE_EQUIP, 9},
    };
    for (const Case& c : cases)
        equip().sender_10532(c.tab, 37522);
    // The short wait lets the queued requests go out before they are read back.
    play(R"([{"wait": 0.1}])");
    const auto asked = sent(10532);
    // This has to stop the test on a mismatch, because the loop below uses one index for both the
    // requests and the cases.
    ASSERT_EQ(asked.size(), std::size(cases));
    for (size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i]["bag_code"].toInt(), cases[i].bag) << cases[i].tab.toText();
        EXPECT_EQ(asked[i]["type"].toInt(), cases[i].type) << cases[i].tab.toText();
        EXPECT_EQ(asked[i]["item_id"].toInt(), 37522);
    }
}

TEST_F(EquipCtrlTest, EachGoldQuoteAnswerCarriesTheTabAndItemOfItsOwnRequest) {
    // Two quotes asked before the first answer: the first answer is the first request's.
    equip().sender_10532(Value(Tab::STRENGTHEN), 11);
    equip().sender_10532(Value(9), 37522);
    testing_support::LogCapture log;
    play(R"([{"expect": 10532}, {"expect": 10532, "fields": {"type": 9}},
             {"send": 10532, "fields": {"val": 120, "assets_list": [{"assets_code": 2, "val": 5}]}},
             {"send": 10532, "fields": {"val": -1, "assets_list": []}},
             {"send": 10532, "fields": {"val": 7, "assets_list": []}}])");
    // The event's parts are value, tab, assets and item. The first answer takes tab intensify and
    // item 11 from the first request, the second takes tab 9 and item 37522. A value of -1 is
    // passed on like any other, and still uses up its request.
    EXPECT_EQ(equipTrace(), (Strings{"EQUIP_GOLD_MATRIAL 120 intensify [{2 5}] 11",
                                     "EQUIP_GOLD_MATRIAL -1 9 [] 37522"}));
    EXPECT_TRUE(log.contains("an answer no request waits for is dropped"))
        << "the third answer was asked by no request";
    EXPECT_EQ(equip().pendingGoldQuotes(), 0u);
}

// A quote whose answer was lost on a live connection stops waiting, so the next answer is the
// next quote's own.
TEST_F(EquipCtrlTest, AQuoteWithoutAnAnswerHoldsUpNoLaterQuote) {
    equip().sender_10532(Value(Tab::XI_LIAN), 11);
    // The wait of 31 seconds outlasts the time a quote is kept waiting. If the old entry were
    // still queued, the value 5 below would be announced for the wash tab and item 11 instead of
    // intensify and 21.
    play(R"([{"expect": 10532}, {"wait": 31}])");
    fired.clear();
    equip().sender_10532(Value(Tab::STRENGTHEN), 21);
    play(R"([{"expect": 10532}, {"send": 10532, "fields": {"val": 5, "assets_list": []}}])");
    EXPECT_EQ(equipTrace(), (Strings{"EQUIP_GOLD_MATRIAL 5 intensify [] 21"}));
    EXPECT_EQ(equip().pendingGoldQuotes(), 0u);
}

TEST_F(EquipCtrlTest, QuotesAskedOnALostConnectionAreNeverAnswered) {
    // Both ways of coming back are tried, since each must empty the two waiting queues. The second
    // round also starts from what the first left behind, so the pending counts at the end of the
    // loop body matter.
    for (const bool relogin : {false, true}) {
        SCOPED_TRACE(relogin ? "relogin" : "lost connection");
        equip().sender_10532(Value(Tab::XI_LIAN), 11);
        equip().sender_10560(list({record({{"id", Value(36003)}})}));
        // Waiting for both requests to leave first makes sure they belong to the old connection
        // and are not merely queued when it drops.
        play(R"([{"expect": 10532}, {"expect": 10560}])");
        reconnect(relogin);
        fired.clear();
        equip().sender_10532(Value(Tab::STRENGTHEN), 21);
        equip().sender_10560(list({record({{"id", Value(36071)}})}));
        play(R"([{"send": 10532, "fields": {"val": 5, "assets_list": []}},
                 {"send": 10560, "fields": {"args": [{"id": 36071, "type": 1, "num": 20}]}}])");
        EXPECT_EQ(equipTrace(), (Strings{"EQUIP_GOLD_MATRIAL 5 intensify [] 21",
                                         "GET_GOODS_PRICE [{36071 1 20}] [36071]"}));
        // Two quotes of each kind were asked but one answer came, so zero here means the older
        // ones were discarded at the reconnect and not just skipped.
        EXPECT_EQ(equip().pendingGoldQuotes(), 0u);
        EXPECT_EQ(equip().pendingPriceQuotes(), 0u);
    }
}

TEST_F(EquipCtrlTest, PriceQuotesKeepTheEntriesOfTheListTheyAnswer) {
    equip().sender_10560(list({record({{"id", Value(36003)}}), record({{"id", Value(36071)}})}));
    equip().sender_10560(list({record({{"id", Value(35042)}})}));
    equip().sender_10560(list({record({{"id", Value(36009)}}), record({{"id", Value(36010)}})}));
    testing_support::LogCapture log;
    // The server answers in reverse order of the request; the second answer prices an item
    // nobody asked for, the third leaves one out.
    play(R"([{"expect": 10560}, {"expect": 10560}, {"expect": 10560},
      {"send": 10560, "fields": {"args": [{"id": 36071, "type": 1, "num": 20},
                                          {"id": 36003, "type": 1, "num": 10}]}},
      {"send": 10560, "fields": {"args": [{"id": 35042, "type": 2, "num": 300},
                                          {"id": 99999, "type": 2, "num": 1}]}},
      {"send": 10560, "fields": {"args": [{"id": 36010, "type": 1, "num": 7}]}}])");
    // Each event carries the prices in the server's order, then the ids in the order they were
    // asked. The unrequested 99999 is removed from the prices and shows up in the log instead. In
    // the third event 36009 has no price but stays among the asked ids, so a listener can tell
    // that it was left out.
    EXPECT_EQ(equipTrace(), (Strings{"GET_GOODS_PRICE [{36071 1 20},{36003 1 10}] [36003,36071]",
                                     "GET_GOODS_PRICE [{35042 2 300}] [35042]",
                                     "GET_GOODS_PRICE [{36010 1 7}] [36009,36010]"}));
    EXPECT_TRUE(log.contains("99999"));
    EXPECT_EQ(equip().pendingPriceQuotes(), 0u);
}

TEST_F(EquipCtrlTest, StrengthenAnswers) {
    // A role item: record, event, sound, the server's text, and the guide one frame later.
    play(R"([{"send": 10519, "fields": {"code": 1, "msg": "强化成功", "bag_code": 2,
                                        "eqm_item_id": 11, "lev": 12, "power": 777}}])");
    EXPECT_EQ(held(Bag::ROLE_EQUIP, 11)->intensify_lev, 12);
    EXPECT_EQ(held(Bag::ROLE_EQUIP, 11)->getAttrExtByCode(GoodsVo::AttrExt::power), 777);
    EXPECT_EQ(equipTrace(), (Strings{"UPDATE_EQUIP_STRENGTH 2 11 12"}));
    // The record, event and toast are there as soon as the answer is handled, but the guide's
    // event needs another frame. Reading the trace does not empty it, so the second comparison
    // lists the first event again.
    play(R"([{"wait": 0.1}])");
    EXPECT_EQ(equipTrace(), (Strings{"UPDATE_EQUIP_STRENGTH 2 11 12", "DATA_CHANGE 6"}));
    EXPECT_EQ(sounds(), (Strings{"c_fangkui"}));
    EXPECT_EQ(toasts, (Strings{"强化成功"}));

    // A partner's item: no guide step.
    clearTrace();
    play(R"([{"send": 10519, "fields": {"code": 1, "msg": "", "bag_code": 3, "eqm_item_id": 21,
                                        "lev": 20, "power": 1}}, {"wait": 0.1}])");
    // Same message with bag code 3: the bag in the answer decides which record is written, and the
    // trace shows that DATA_CHANGE does not follow even after the wait.
    EXPECT_EQ(held(Bag::HERO_EQUIP, 21)->intensify_lev, 20);
    EXPECT_EQ(equipTrace(), (Strings{"UPDATE_EQUIP_STRENGTH 3 21 20"}));

    // An item no bag holds: nothing at all.
    clearTrace();
    play(R"([{"send": 10519, "fields": {"code": 1, "msg": "", "bag_code": 2, "eqm_item_id": 99,
                                        "lev": 3, "power": 1}}, {"wait": 0.1}])");
    EXPECT_TRUE(equipTrace().empty());

    // A failure: the record stays, the fail event and its own sound.
    clearTrace();
    // The call is made for its side effect: it drops the sounds of the successes above, so that
    // the list compared below holds just the failure's.
    sounds();
    toasts.clear();
    play(R"([{"send": 10519, "fields": {"code": 0, "msg": "强化失败", "bag_code": 2,
                                        "eqm_item_id": 11, "lev": 0, "power": 0}}])");
    // The failed answer carries level 0. The record keeps 12 from the first success, which shows
    // that the code is looked at before the level is stored.
    EXPECT_EQ(held(Bag::ROLE_EQUIP, 11)->intensify_lev, 12);
    EXPECT_EQ(equipTrace(), (Strings{"FAIL_EQUIP_STRENGTH 2 11"}));
    EXPECT_EQ(sounds(), (Strings{"c_qianghuashibai"}));
    EXPECT_EQ(toasts, (Strings{"强化失败"}));
}

// Unlike strengthening, these three answers fire their events even when no bag holds the item: id
// 99 gets the same three as id 11, with no record to update.
TEST_F(EquipCtrlTest, RefineWashAndLianshenUpdateTheRecordAndAnnounceEvenUnknownItems) {
    play(R"([
      {"send": 10520, "fields": {"code": 1, "msg": "精炼成功", "bag_code": 2, "eqm_item_id": 11,
                                 "color": 3, "lev": 2, "exp": 40, "power": 500}},
      {"send": 10529, "fields": {"code": 1, "msg": "洗练成功", "code_bag": 2, "eqm_item_id": 11,
                                 "score": 4, "power": 600, "refine": 152,
                                 "attr": [{"state": 1, "code": 3, "value": 90}]}},
      {"wait": 0.1},
      {"send": 10541, "fields": {"code": 1, "msg": "x", "bag_code": 2, "eqm_item_id": 11,
                                 "grade": 2, "power": 700}},
      {"send": 10520, "fields": {"code": 1, "msg": "", "bag_code": 2, "eqm_item_id": 99,
                                 "color": 1, "lev": 1, "exp": 0, "power": 0}},
      {"send": 10529, "fields": {"code": 1, "msg": "", "code_bag": 2, "eqm_item_id": 99,
                                 "score": 1, "power": 0, "refine": 0, "attr": []}},
      {"send": 10541, "fields": {"code": 1, "msg": "", "bag_code": 2, "eqm_item_id": 99,
                                 "grade": 1, "power": 0}},
      {"send": 10541, "fields": {"code": 0, "msg": "材料不足", "bag_code": 2, "eqm_item_id": 11,
                                 "grade": 5, "power": 0}}])");
    const auto item = held(Bag::ROLE_EQUIP, 11);
    using A = GoodsVo::AttrExt;
    // The answer's names differ from the record's: color is stored as refine_quality, lev as
    // refine_lev, score as skill_score, refine as xilian_skill and grade as lianshen_lev.
    EXPECT_EQ(item->getAttrExtByCode(A::refine_quality), 3);
    EXPECT_EQ(item->getAttrExtByCode(A::refine_lev), 2);
    EXPECT_EQ(item->getAttrExtByCode(A::refine_exp), 40);
    EXPECT_EQ(item->getAttrExtByCode(A::skill_score), 4);
    EXPECT_EQ(item->getAttrExtByCode(A::xilian_skill), 152);
    EXPECT_EQ(item->getAttrExtByCode(A::lianshen_lev), 2);
    // Three successes write the power in turn, 500, 600, then 700. The failed lianshen at the end
    // brings power 0 and grade 5, and neither is stored, so the power stays 700 and the level 2.
    EXPECT_EQ(item->getAttrExtByCode(A::power), 700);
    const Value attr = item->getAttrExtListByCode(GoodsVo::AttrExtList::xilian_attr);
    ASSERT_EQ(attr.size(), 1);
    // Lists held in a Value are indexed from 1, so this is the first and only attribute.
    EXPECT_EQ(attr[1]["value"].toInt(), 90);
    // Seven answers give six events, as the failed one fires none, but seven toasts: an empty
    // server text still adds an entry.
    EXPECT_EQ(equipTrace(), (Strings{"UPDATE_EQUIP_REFINE 2 11", "EQUIP_XILIAN_SUCCESS 2 11",
                                     "EQUIP_LIANSHEN_SUCCESS 2 11", "UPDATE_EQUIP_REFINE 2 99",
                                     "EQUIP_XILIAN_SUCCESS 2 99", "EQUIP_LIANSHEN_SUCCESS 2 99"}));
    // Lianshen shows its own text on success, the server's on failure; refine plays nothing.
    EXPECT_EQ(toasts,
              (Strings{"精炼成功", "洗练成功", "炼神成功", "", "", "炼神成功", "材料不足"}));
    EXPECT_EQ(sounds(), (Strings{"c_fangkui", "c_fangkui"}));
}

TEST_F(EquipCtrlTest, JewelAnswers) {
    play(R"([
      {"send": 10521, "fields": {"code": 1, "msg": "镶嵌成功", "bag_code": 2, "eqm_item_id": 11,
                                 "pos": 2}},
      {"send": 10521, "fields": {"code": 0, "msg": "不可镶嵌", "bag_code": 2, "eqm_item_id": 11,
                                 "pos": 0}},
      {"send": 10522, "fields": {"code": 1, "msg": "服务器文字", "bag_code": 2, "eqm_item_id": 11}},
      {"send": 10522, "fields": {"code": 0, "msg": "摘除失败", "bag_code": 2, "eqm_item_id": 11}},
      {"wait": 0.1},
      {"send": 10530, "fields": {"code": 1, "msg": "升级成功", "bag_code": 2, "eqm_item_id": 11,
                                 "jewel_pos": 2, "jewel_bid": 23}},
      {"send": 10530, "fields": {"code": 0, "msg": "材料不足", "bag_code": 2, "eqm_item_id": 11,
                                 "jewel_pos": 3, "jewel_bid": 0}}])");
    // Inlay and removal fire events on success alone, while the tips event of 10530 also follows a
    // failure, here for position 3. After a removal the tips event carries no position, as that
    // answer has none.
    EXPECT_EQ(equipTrace(),
              (Strings{"EQUIP_INLAY_SUCCESS 2 11 2", "PartnerEquipTips_createXiangqianTips_event 2",
                       "JEWEL_REMOVE_SUCCESS 2 11", "PartnerEquipTips_createXiangqianTips_event",
                       "JEWEL_UPDATE_LEV 2 11 2 23", "PartnerEquipTips_createXiangqianTips_event 2",
                       "PartnerEquipTips_createXiangqianTips_event 3"}));
    // Removal shows the controller's own text on success and drops the server's; on failure the
    // server's text appears. The other two show the server's text either way.
    EXPECT_EQ(toasts,
              (Strings{"镶嵌成功", "不可镶嵌", "摘除成功！", "摘除失败", "升级成功", "材料不足"}));
    EXPECT_EQ(sounds(), (Strings{"c_fangkui", "c_fangkui"}));
}

TEST_F(EquipCtrlTest, ComposeAnswersRescanTheBagWhateverTheirCode) {
    play(R"([{"send": 10523, "fields": {"code": 0, "msg": "材料不足", "item_bid": 1,
                                        "bid_list": []}},
             {"send": 10524, "fields": {"code": 1, "msg": "分解成功", "fc_bid_list": [],
                                        "bid_list": []}},
             {"send": 10531, "fields": {"item_coin": [{"item_bid": 36003, "coin": 9}]}}])");
    // The failed compose and the successful decompose both lead to two tab checks and a refresh,
    // but in opposite order: 10523 checks decompose first, 10524 composite first. 10531 fires its
    // cost event alone and adds no toast.
    EXPECT_EQ(equipTrace(),
              (Strings{"CHECK_TABBAR_STATUS equip_decompose false",
                       "CHECK_TABBAR_STATUS equip_composite false", "COMPOSE_REFRESH_DATA",
                       "CHECK_TABBAR_STATUS equip_composite false",
                       "CHECK_TABBAR_STATUS equip_decompose false", "COMPOSE_REFRESH_DATA",
                       "PartnerEquipTips_cost_event [{36003 9}]"}));
    EXPECT_EQ(toasts, (Strings{"材料不足", "分解成功"}));
}

TEST_F(EquipCtrlTest, WashSuitLevelsAreCachedAndAnnouncedOnlyToTheirRequest) {
    play(R"([{"send": 10558, "fields": {"suit_lev": 3, "next_suit_lev": 4}}])");
    // Stops the test if nothing was cached, because the next line reads through the result.
    ASSERT_TRUE(equip().getData().getEquipXilianTao());
    EXPECT_EQ(equip().getData().getEquipXilianTao()->suit_lev, 3);
    EXPECT_TRUE(equipTrace().empty());
    equip().sender_10558();
    // One request, two answers: the first uses up the waiting request and is announced, the second
    // is not. Both are still stored, so the cached next level ends at 7, not 6.
    play(R"([{"expect": 10558},
             {"send": 10558, "fields": {"suit_lev": 5, "next_suit_lev": 6}},
             {"send": 10558, "fields": {"suit_lev": 6, "next_suit_lev": 7}}])");
    EXPECT_EQ(equipTrace(), (Strings{"GET_XILIXN_TAO"}));
    EXPECT_EQ(equip().getData().getEquipXilianTao()->next_suit_lev, 7);
    // One asked on a lost connection: the levels the server sends later announce nothing.
    fired.clear();
    equip().sender_10558();
    play(R"([{"expect": 10558}])");
    // The reconnect must also forget the waiting request. Otherwise the levels sent afterwards
    // would be taken for its answer and fire GET_XILIXN_TAO.
    reconnect();
    play(R"([{"send": 10558, "fields": {"suit_lev": 7, "next_suit_lev": 8}}])");
    EXPECT_TRUE(equipTrace().empty());
}

TEST_F(EquipCtrlTest, OpeningByTabGoesToTheForge) {
    // Called by its registered name, as code that does not include the controller would do it; the
    // calls below go to the method directly.
    base::FeatureLinks::call("EquipCtrl.openPanelByName", {Value(Tab::INLAY), Value(11)});
    EXPECT_EQ(forge_testing::openForgeTab(), Tab::INLAY);
    equip().openPanelByName(Value(""));
    EXPECT_EQ(forge_testing::openForgeTab(), "lev_up");
    // The forge is closed and given time to go before the level drops, so that a window left over
    // from the calls above is not mistaken for one opened at the low level.
    game::EquipForgeCtrl::getInstance().closeEquipForge();
    play(R"([{"wait": 0.1}])");
    // Below the forge's opening level the forge says so and opens nothing.
    role(2);
    equip().openPanelByName(Value(Tab::STRENGTHEN), Value(11));
    EXPECT_EQ(forge_testing::openForgeTab(), "");
    EXPECT_EQ(toasts.back(), "2.5级功能开启，请努力升级");
    equip().closeMainPanel();  // never made: nothing to close

    // The older window is made once and closed only when open.
    const auto panel = equip().getMainPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(equip().getMainPanel(), panel);
    // Raises the role from level 2, set for the refusal above, before the window is opened.
    role(60);
    panel->open();
    ASSERT_TRUE(panel->isOpen());
    equip().closeMainPanel();
    // The window is checked a second after the close call, leaving time for the closing to finish.
    play(R"([{"wait": 1}])");
    EXPECT_FALSE(panel->isOpen());
    // Closing again covers a window that exists but is no longer open, the case between never made
    // and open. There is no check after it: the test passes if the call simply returns.
    equip().closeMainPanel();
}

}  // namespace
