/*
 * Drives the recharge controller and its model with scripted server messages and checks what they
 * store, send and announce. A test plays a JSON script in which expect names a message the client
 * has to send and send delivers one from the server; it then reads the model, the message counts,
 * the toasts or the payments. The main fixture logs six events as text lines, so one comparison
 * covers their order and their arguments. Constants, switches and the controller are reached
 * through shared instances, so the tests set the values they depend on, and table loops set them
 * again for each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/global_constants.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/chongzhi_events.h"
#include "game/chongzhi/chongzhi_model.h"
#include "game/chongzhi/recharge/chongzhi_panel.h"
#include "game/chongzhi/recharge_fixture.h"
#include "game/chongzhi/recharge_switches.h"
#include "game/login/denglu_mgr.h"
#include "services/global_event.h"

namespace {

using engine::Value;
using game::ChongzhiCtrl;
using game::ChongZhiConst::YUANBAO;
using recharge_testing::RechargeTest;

// Keeps a text log of the recharge events raised during a test. A line is the event's name
// followed by its arguments, as in "UPDATE_RED_POINT recharge false".
class ChongzhiCtrlTest : public RechargeTest {
  protected:
    // The base fixture is set up before anything is bound, so events raised by that step stay out
    // of the log.
    void SetUp() override {
        RechargeTest::SetUp();
        auto& bus = services::GlobalEvent::getInstance();
        for (const char* e :
             {game::ChongzhiEvent::UPDATE_SRV_DATA, game::ChongzhiEvent::GET_RECHARGE_DATA,
              game::ChongzhiEvent::RECEIVE_RECHARGE_EVT, game::ChongzhiEvent::UPDATE_RED_POINT,
              game::ChongzhiEvent::SUCCESS, game::ChongzhiEvent::MONTH_TIME_EVT}) {
            // Keeps what follows the first dot. A name without a dot would be kept whole, since
            // npos + 1 wraps to 0.
            const std::string name = std::string(e).substr(std::string(e).find('.') + 1);
            // The name is captured by value because the loop's string is gone by the time an event
            // arrives.
            handles.push_back(bus.Bind(e, [this, name](const services::EventArgs& a) {
                std::string line = name;
                // A nil argument is written out, so an event sent with one nil ("UPDATE_SRV_DATA
                // nil") can be told from one sent with no argument ("MONTH_TIME_EVT").
                for (const Value& v : a)
                    line += " " + (v.isNil()    ? std::string("nil")
                                   : v.isBool() ? (v.toBool() ? "true" : "false")
                                                : v.toText());
                events.push_back(line);
            }));
        }
    }
    // The handlers hold this fixture's pointer, so they are unbound before the base is torn down
    // and before the log they write to is destroyed.
    void TearDown() override {
        for (auto h : handles)
            services::GlobalEvent::getInstance().UnBind(h);
        RechargeTest::TearDown();
    }
    static game::ChongzhiModel& model() { return ChongzhiCtrl::getInstance().getModel(); }
    // Swapping empties the log as it is read, so the next call returns just the events raised
    // after this one.
    std::vector<std::string> takeEvents() {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }
    // Prices of the stored list in hundredths, in list order. The result is empty both when no
    // list has arrived and when the list has no products; a test that needs the difference looks
    // at getSrvData itself.
    std::vector<int64_t> listPrices() const {
        std::vector<int64_t> out;
        if (const auto& d = model().getSrvData())
            for (const auto& p : d->list)
                out.push_back(p->use_val);
        return out;
    }
    std::vector<services::GlobalEvent::Handle> handles;
    std::vector<std::string> events;
};

TEST_F(ChongzhiCtrlTest, IngotListKeepsHundredthsAndFindsTheEditionRow) {
    struct Case {
        const char* inner;
        const char* route;
        int64_t cents;
        int64_t firstAdd;  // -1: no row
    };
    // The inner platform is looked at before the route: udra alone has a row for 1299 and none for
    // 600, while torvak with udra has 600 and not 1299. An unknown platform such as nowhere gives
    // the same row as no platform at all, 300 for 3000.
    const Case cases[] = {{"", "", 600, 60},
                          {"", "", 3000, 300},
                          {"", "udra", 1299, 0},
                          {"", "udra", 499, 150},
                          {"", "udra", 600, -1},
                          {"torvak", "udra", 600, 60},
                          {"torvak", "udra", 1299, -1},
                          {"nowhere", "", 3000, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inner) + "/" + c.route + " " + std::to_string(c.cents));
        auto& k = common::GlobalConstants::getInstance();
        k.INNER_PLATFORM = c.inner;
        k.APP_ROUTE = c.route;
        const Value row = model().getCZInfo(c.cents);
        if (c.firstAdd < 0) {
            EXPECT_TRUE(row.isNil());
        } else {
            ASSERT_TRUE(row.isTable());
            EXPECT_EQ(row["first_add"].toInt(-1), c.firstAdd);
        }
    }
    // The constants outlive the loop, so they are put back to the plain edition before the list is
    // requested.
    common::GlobalConstants::getInstance().INNER_PLATFORM = "";
    common::GlobalConstants::getInstance().APP_ROUTE = "";
    ChongzhiCtrl::getInstance().request13901();
    play(
        R"([{"expect": 13901}, {"send": 13901, "fields": {"month_card_timeout": 0, "charge_return_rate": 20,
              "charge_list": [)" +
        product(600, 60) + ", " + product(1299, 888) + "]}}]");
    // 1299 comes back as 1299, not rounded to whole units.
    EXPECT_EQ(listPrices(), (std::vector<int64_t>{600, 1299}));
    EXPECT_EQ(model().getChargeReturnRate(), 20);
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"UPDATE_SRV_DATA nil", "MONTH_TIME_EVT"}));
}

using ChongzhiBeforeLoginTest = action_testing::ActionTest;

// The same 13901 push is sent twice, before and after the login answer 10102. The first leaves the
// timeout at 0 and the list unset; the second is stored. This uses the plain action fixture,
// because the login itself is part of the script.
TEST_F(ChongzhiBeforeLoginTest, NothingIsHandledBeforeTheFirstLogin) {
    auto& model = ChongzhiCtrl::getInstance().getModel();
    play(R"([{"send": 13901, "fields": {"month_card_timeout": 1700100000, "charge_list": []}}])");
    EXPECT_EQ(model.getMonthCardTimeOut(), 0);
    EXPECT_FALSE(model.getSrvData());
    play(R"([{"send": 10102, "fields": {"code": 1, "timestamp": 1700000000}},
             {"send": 13901, "fields": {"month_card_timeout": 1700100000, "charge_list": []}}])");
    EXPECT_EQ(model.getMonthCardTimeOut(), 1700100000);
}

// In review mode the product list comes from the CHONGZHIDATA switch, and neither a request nor a
// successful payment sends 13901.
TEST_F(ChongzhiCtrlTest, ReviewModeReadsTheLocalListWithoutAsking) {
    common::GlobalConstants::getInstance().IS_SHENHE = true;
    Value local = Value::table();
    Value list = Value::table();
    Value p = Value::table();
    p.set("use_val", Value(600));
    p.set("get_val", Value(60));
    list.append(p);
    local.set("charge_list", list);
    game::RechargeSwitches::get().CHONGZHIDATA = local;
    // Taken as a baseline, so that requests sent during set-up do not count against the test.
    const size_t before = count(13901);
    ChongzhiCtrl::getInstance().request13901();
    // A second request replaces the list instead of adding to it: the result is still one product,
    // not two.
    ChongzhiCtrl::getInstance().request13901();
    EXPECT_EQ(listPrices(), (std::vector<int64_t>{600}));
    // A success message normally asks for the list again. The short wait leaves time for a delayed
    // request to show up in the count.
    play(R"([{"send": 13902, "fields": {"code": 1, "msg": "充值成功"}}, {"wait": 0.05}])");
    EXPECT_EQ(listPrices(), (std::vector<int64_t>{600}));
    EXPECT_EQ(count(13901), before);
    // Reading the list leaves the local table as it was; list indexes in a Value start at 1.
    EXPECT_EQ(local["charge_list"][1]["use_val"].toInt(), 600);
}

// The card is added on the client behind the server's single product, so the list has two entries.
// Its price of -100 is a marker and not an amount: requestChongZhi refuses that value, as
// DailyLimitsAndThePlatform checks.
TEST_F(ChongzhiCtrlTest, VekEditionAppendsThePointCard) {
    game::RechargeSwitches::get().IS_VEK = true;
    play(R"([{"send": 13901, "fields": {"charge_list": [)" + product(600, 60) + "]}}]");
    const auto& d = model().getSrvData();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->list.size(), 2u);
    EXPECT_TRUE(d->list.back()->point_card);
    EXPECT_EQ(d->list.back()->pic, 50);
    EXPECT_EQ(d->list.back()->use_val, -100);
}

// GET_RECHARGE_DATA carries true for the answer to the client's own request and nil for a push.
// One request covers one answer, so the second of the two messages below is announced with nil
// again. The red point follows the tiers: true with key 1000 in state 1, false with an empty list.
TEST_F(ChongzhiCtrlTest, AccumulatedTiersAndTheAskedFlag) {
    play(R"([{"send": 16900, "fields": {"charge": 10, "status": []}}])");
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"UPDATE_RED_POINT recharge false",
                                                      "GET_RECHARGE_DATA nil"}));
    ChongzhiCtrl::getInstance().sender16900();
    play(R"([{"expect": 16900}, {"send": 16900, "fields": {"charge": 1200,
              "status": [{"key": 1000, "state": 1}, {"key": 2000, "state": 0}]}},
             {"send": 16900, "fields": {"charge": 1200, "status": [{"key": 1000, "state": 1}]}}])");
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{
                                "UPDATE_RED_POINT recharge true", "GET_RECHARGE_DATA true",
                                "UPDATE_RED_POINT recharge true", "GET_RECHARGE_DATA nil"}));
    EXPECT_EQ(model().getSumRechargeVal(), 1200);
}

// A request lost with its connection: a later push is not the client's own answer.
TEST_F(ChongzhiCtrlTest, APushAfterADropIsNotTheAskedAnswer) {
    // Runs once for each kind of reconnect, as the asked flag has to be dropped in both.
    for (const bool relogin : {false, true}) {
        SCOPED_TRACE(relogin);
        ChongzhiCtrl::getInstance().sender16900();
        play(R"([{"expect": 16900}])");
        reconnect(relogin);
        // Discards whatever the reconnect itself announced, so that just the push is compared.
        takeEvents();
        play(R"([{"send": 16900, "fields": {"charge": 10, "status": []}}])");
        EXPECT_EQ(takeEvents(), (std::vector<std::string>{"UPDATE_RED_POINT recharge false",
                                                          "GET_RECHARGE_DATA nil"}));
    }
}

TEST_F(ChongzhiCtrlTest, TwoClaimsInFlightPairFirstInFirstOut) {
    // Both tiers start in state 1, claimable; a granted claim moves a tier to state 2.
    play(R"([{"send": 16900, "fields": {"charge": 5000,
              "status": [{"key": 1000, "state": 1}, {"key": 2000, "state": 1}]}}])");
    takeEvents();
    auto& ctrl = ChongzhiCtrl::getInstance();
    // The 16901 answer carries a code and a message but no key, so the controller has to remember
    // the order in which the keys were sent. A refusal uses up its place in that order too;
    // otherwise the grant meant for 2000 would go to 1000.
    ctrl.sender16901(1000);
    ctrl.sender16901(2000);
    play(R"([{"expect": 16901, "fields": {"key": 1000}}, {"expect": 16901, "fields": {"key": 2000}},
             {"send": 16901, "fields": {"code": 0, "msg": "领取失败"}},
             {"send": 16901, "fields": {"code": 1, "msg": "领取成功"}},
             {"send": 16901, "fields": {"code": 1, "msg": "领取成功"}}])");
    // The first answer refused 1000; the second granted 2000; the third waits for nobody.
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"RECEIVE_RECHARGE_EVT 2000"}));
    const auto& tiers = *model().getRechargeData();
    EXPECT_EQ(tiers[0].state, 1);
    EXPECT_EQ(tiers[1].state, 2);
    // A claim for a key without a tier marks nothing but is announced.
    ctrl.sender16901(7777);
    play(
        R"([{"expect": 16901, "fields": {"key": 7777}}, {"send": 16901, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_EQ(takeEvents(), (std::vector<std::string>{"RECEIVE_RECHARGE_EVT 7777"}));
}

// If the pending key survived the reconnect, the late answer would announce 1000. The log is not
// emptied after the reconnect, so this also requires that reconnecting raises none of the logged
// events.
TEST_F(ChongzhiCtrlTest, AClaimOfAnEarlierConnectionIsNotPairedWithALaterAnswer) {
    ChongzhiCtrl::getInstance().sender16901(1000);
    play(R"([{"expect": 16901}])");
    reconnect();
    play(R"([{"send": 16901, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(ChongzhiCtrlTest, SignIsEchoedAndSuccessAsksTheListAgain) {
    play(
        R"([{"send": 13999, "fields": {"sign": 4242}}, {"expect": 13999, "fields": {"sign": 4242}}])");
    // Compared with a baseline, as the list may have been asked for earlier. A success adds
    // exactly one request and the failure after it adds none.
    const size_t before = count(13901);
    play(R"([{"send": 13902, "fields": {"code": 1, "msg": "充值成功"}}, {"expect": 13901}])");
    EXPECT_EQ(count(13901), before + 1);
    EXPECT_EQ(lastToast(), "充值成功");
    play(R"([{"send": 13902, "fields": {"code": 0, "msg": "失败"}}])");
    EXPECT_EQ(count(13901), before + 1);
}

// Checks which purchases the daily counters stop. A refused purchase returns false, starts no
// payment and shows a toast.
TEST_F(ChongzhiCtrlTest, DailyLimitsAndThePlatform) {
    struct Case {
        const char* platform;
        std::optional<int64_t> six, thirty;
        int64_t cents;
        bool pays;
        const char* toast;
    };
    // The counters apply on iphone to 600 and 3000; 9800 has no counter, and android ignores both.
    // In the last case the counter for 30 is 0 and the purchase still goes through, because the
    // one for 6 is not set: the limits work only when both are present.
    const Case cases[] = {
        {"iphone", 0, 3, 600, false, "今日充值6元额度次数已用完"},
        {"iphone", 2, 0, 3000, false, "今日充值30元额度次数已用完"},
        {"iphone", 0, 0, 9800, true, ""},
        {"iphone", 1, 1, 600, true, ""},
        {"android", 0, 0, 600, true, ""},
        {"iphone", std::nullopt, 0, 3000, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.platform) + " " + std::to_string(c.cents));
        // Clears the recorded calls, so that pays() holds this case's payment alone.
        engine::CallRecord::clear();
        common::GlobalConstants::getInstance().PLATFORM = c.platform;
        auto& s = game::RechargeSwitches::get();
        s.LIMIT_SIX_TIME = c.six;
        s.LIMIT_THIRTY_TIME = c.thirty;
        const bool started = model().requestChongZhi(YUANBAO, c.cents);
        EXPECT_EQ(started, c.pays);
        EXPECT_EQ(pays().size(), c.pays ? 1u : 0u);
        if (c.pays) {
            // The payment is made in whole units, so 600 is paid as 6. The expected text goes
            // through Value to get the same number format.
            EXPECT_EQ(pays()[0], Value(static_cast<double>(c.cents) / 100).toText());
        }
        if (*c.toast) {
            EXPECT_EQ(lastToast(), c.toast);
        }
    }
    EXPECT_FALSE(model().requestChongZhi(YUANBAO, -100));
}

// Copper is exchanged through message 13907 and starts no platform payment. While an answer is
// outstanding a second request returns false and sends nothing, which is why one 13907 is counted;
// the answer opens the way for the next.
TEST_F(ChongzhiCtrlTest, CopperExchangeIsAPaidRequestOncePerAnswer) {
    auto& m = model();
    EXPECT_TRUE(m.requestChongZhi(game::ChongZhiConst::TONG, 50));
    EXPECT_FALSE(m.requestChongZhi(game::ChongZhiConst::TONG, 50));
    play(R"([{"expect": 13907, "fields": {"label": 2, "rmb": 50}},
             {"send": 13907, "fields": {"code": 1, "msg": "兑换成功"}}])");
    EXPECT_EQ(count(13907), 1u);
    EXPECT_TRUE(m.requestChongZhi(game::ChongZhiConst::TONG, 50));
    EXPECT_TRUE(pays().empty());
}

// Runs the product filter over five prices under different platforms, routes and switches. The
// prices in the table are whole units, while the products and the two switch lists use hundredths,
// so 200000 stands for 2000.
TEST_F(ChongzhiCtrlTest, ShownIngotProductsByEdition) {
    struct Case {
        const char* name;
        const char* platform;
        const char* route;
        std::string url;
        bool yjk;
        std::optional<std::vector<int64_t>> large;
        std::optional<std::vector<int64_t>> disabled;
        std::vector<int64_t> shown;
    };
    const std::vector<int64_t> all = {6, 128, 648, 1000, 2000};
    // On iphone and ipad prices above 648 are hidden, and so is 128 unless ENABLE_YJK is set. The
    // udra route or ios_pellow in the update address lifts both rules. The large list lets through
    // just the prices it names, so 2000 appears and 1000 does not. On android the disabled list
    // takes out 128 and 1000.
    const std::vector<Case> cases = {
        {"windows shows all", "windows", "", "", false, {}, {}, all},
        {"iphone capped", "iphone", "", "", false, {}, {}, {6, 648}},
        {"ipad with yjk", "ipad", "", "", true, {}, {}, {6, 128, 648}},
        {"iphone udra uncapped", "iphone", "udra", "", false, {}, {}, all},
        {"iphone pellow uncapped", "iphone", "", "http://x/ios_pellow/u", false, {}, {}, all},
        {"trelo without torvak capped",
         "iphone",
         "",
         "http://x/trelo_ios/",
         false,
         {},
         {},
         {6, 648}},
        {"iphone large list",
         "iphone",
         "",
         "",
         false,
         std::vector<int64_t>{200000},
         {},
         {6, 648, 2000}},
        {"android disabled",
         "android",
         "",
         "",
         false,
         {},
         std::vector<int64_t>{12800, 100000},
         {6, 648, 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the switches of the case before, such as the large list, which is set only in some
        // cases. The constants are separate and are assigned below.
        game::RechargeSwitches::reset();
        auto& k = common::GlobalConstants::getInstance();
        k.PLATFORM = c.platform;
        k.APP_ROUTE = c.route;
        k.COUNTRY = "DE";
        auto& s = game::RechargeSwitches::get();
        s.URL_PATH_update = c.url;
        s.ENABLE_YJK = c.yjk;
        s.DISABLE_MONEY_LIST = c.disabled;
        if (c.large) {
            s.ENABLE_LARGE_CHARGE = true;
            s.ENABLE_COUNTRY = std::vector<std::string>{"DE"};
            s.ENABLE_LARGE_LIST = c.large;
        }
        std::vector<game::ChargeProductPtr> list;
        for (int64_t u : all) {
            auto p = std::make_shared<game::ChargeProduct>();
            p->use_val = u * 100;
            list.push_back(p);
        }
        std::vector<int64_t> shown;
        for (const auto& p : game::shownIngotProducts(list))
            shown.push_back(p->use_val / 100);
        EXPECT_EQ(shown, c.shown);
    }
}

// largeRechargeList decides by country whether large recharges stay enabled and writes the result
// back to the switch, where it can be read afterwards.
TEST_F(ChongzhiCtrlTest, CountryDecisionHoldsForTheRun) {
    struct Case {
        const char* name;
        bool review;
        std::string country;
        std::optional<std::vector<std::string>> black;
        std::vector<std::string> enable;
        bool stays;
    };
    // Once a black list is set it replaces the enabled list: FR passes although only DE is
    // enabled, and US is refused although it is enabled.
    const std::vector<Case> cases = {
        {"enabled country", false, "DE", {}, {"DE"}, true},
        {"other country", false, "FR", {}, {"DE"}, false},
        {"black list set, not in it", false, "FR", std::vector<std::string>{"US"}, {"DE"}, true},
        {"black list set, in it", false, "US", std::vector<std::string>{"US"}, {"US"}, false},
        {"review mode decides nothing", true, "FR", {}, {"DE"}, true},
        {"no country decides nothing", false, "", {}, {"DE"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::RechargeSwitches::reset();
        auto& k = common::GlobalConstants::getInstance();
        k.IS_SHENHE = c.review;
        k.COUNTRY = c.country;
        auto& s = game::RechargeSwitches::get();
        s.ENABLE_LARGE_CHARGE = true;
        s.ENABLE_COUNTRY = c.enable;
        s.BLACK_COUNTRY = c.black;
        s.ENABLE_LARGE_LIST = std::vector<int64_t>{100000};
        const auto list = game::largeRechargeList();
        // In review mode or without a country the switch is left on, yet the list is empty, so the
        // two results have to be checked separately.
        const bool used = !c.review && !c.country.empty() && c.stays;
        EXPECT_EQ(list.size(), used ? 1u : 0u);
        // Other features read the switch as the decision left it.
        EXPECT_EQ(base::FeatureLinks::call("ChongzhiCtrl.ENABLE_LARGE_CHARGE").toBool(true),
                  c.stays);
    }
}

// Calls the getters and setters by their link names, as other features do. An amount without a
// dollar price gives nil, as 7 does, while 6 gives 0.99; the two setters have to reach the same
// model the controller holds.
TEST_F(ChongzhiCtrlTest, LinkedGettersForTheEventPages) {
    EXPECT_EQ(base::FeatureLinks::call("ChongzhiModel.getMonthCardTimeOut").toInt(-1), 0);
    const Value month = base::FeatureLinks::call("ChongzhiModel.getYuekaInfo");
    EXPECT_EQ(month["month_card_price"].toInt(-2), 25);
    EXPECT_EQ(base::FeatureLinks::call("ChongzhiCtrl.getDollorCount", {Value(6)}).toNumber(), 0.99);
    EXPECT_TRUE(base::FeatureLinks::call("ChongzhiCtrl.getDollorCount", {Value(7)}).isNil());
    base::FeatureLinks::call("ChongzhiModel.setWeaponState", {Value(1)});
    base::FeatureLinks::call("ChongzhiModel.setWeaponTime", {Value(99)});
    EXPECT_EQ(model().getWeaponState(), 1);
    EXPECT_EQ(model().getWeaponTime(), 99);
}

// With the server state at 1, opening the ingot page shows a toast and leaves the panel closed.
// The copper page still opens and asks for its data with 13906, label 2.
TEST_F(ChongzhiCtrlTest, ClosedBetaRefusesIngotsOnly) {
    game::DengluMgr::getInstance().setServerState(1);
    ChongzhiCtrl::getInstance().openView(Value(YUANBAO));
    EXPECT_EQ(lastToast(), "封测期间不可充值，可通过封测活动获得元宝！");
    EXPECT_FALSE(ChongzhiCtrl::getInstance().getChongzhiPanel()->isOpen());
    ChongzhiCtrl::getInstance().openView(Value(game::ChongZhiConst::TONG));
    play(R"([{"expect": 13906, "fields": {"label": 2}}])");
    EXPECT_TRUE(ChongzhiCtrl::getInstance().getChongzhiPanel()->isOpen());
}

}  // namespace
