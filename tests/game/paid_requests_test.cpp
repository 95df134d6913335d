// Every request of the built features that spends ingots, tried the same ways: the question
// dismissed, the paying tap given twice before the answer, the price not known (a price row
// read as 0, a window gone), and, where a push or the board can change it, the price or the
// goods changed between the question and its tap.
//
// Free forms: paid numbers that are also sent without a price (a ticket, an item, a free count)
// or by the sender that PaidRequests::run wraps, each from the one function named here
// (tools/check_paid_requests.py holds every other send of a paid number for a fault).
// free-form 10505 BackPackCtrl::send_10505: the sender runUnpaid (or a priced gift's run) wraps
// free-form 10513 BackPackCtrl::sender_10513: the sender run wraps
// free-form 10519 EquipCtrl::sender10519: the sender run wraps
// free-form 10520 EquipCtrl::sender10520: the sender run wraps
// free-form 10521 EquipCtrl::sender10521: the sender run wraps
// free-form 10528 BackPackCtrl::sender_10528: the sender runUnpaid (a free gift) or run wraps
// free-form 10529 EquipCtrl::sender_10529: the sender run wraps
// free-form 10530 EquipCtrl::sender10530: the sender run wraps
// free-form 11718 ActionCtrl::sender11718: a draw paid with the wheel's tickets, run free
// free-form 11719 ActionCtrl::sender11719: ten draws paid with the wheel's tickets, run free
// free-form 11720 ActionCtrl::sender11720: a free refresh, run free
// free-form 12859 ActionCtrl::sender12859: a refresh paid with items or a free one, run free
// free-form 14108 DayDoingCtrl::sender14108: the sender run wraps
// free-form 15806 BeastCtrl::requestRidePass: the sender run wraps
// free-form 16604 ActionCtrl::claim16604: the claim that run and runUnpaid wrap
// free-form 16639 ActionCtrl::sender16639: a free refresh, run free; the paid one run
// free-form 16641 ActionCtrl::sender16641: the sender run wraps
// free-form 16647 ActionCtrl::sender16647: the sender run wraps
// free-form 16650 ActionCtrl::sender16650: the sender run wraps
// free-form 16666 ActionCtrl::sender16666: draws paid with tower tickets, run free
// free-form 16672 ActionCtrl::sender16672: a throw paid with dice items, run free
// free-form 16677 ActionCtrl::sender16677: goods paid in hunt score, run free
// free-form 16686 ActionCtrl::sender16686: an egg broken with a hammer, run free
// free-form 16687 ActionCtrl::sender16687: a free refresh or the automatic one, run free
// free-form 17700 EquipForgeCtrl::sender17700: the sender run wraps
// free-form 17703 EquipForgeCtrl::sender17703: the sender run wraps
// free-form 17704 EquipForgeCtrl::sender17704: the sender run wraps
// free-form 18711 EndlessCtrl::send18711: the sender run wraps
// free-form 22005 ActionCtrl::sender22005: the sender run wraps
//
// Paid numbers chosen at run time, with the rows they take:
// run-time game/equip/ui/equip_cost_view.cpp number -> 10513 10519 10520 10529
// run-time game/equip/ui/inlay/inlay_pack_view.cpp number -> 10521 10530
// run-time game/equipforge/view/equipforge_cost_view_make.cpp number -> 17700 17703 17704
// run-time game/dungeon/dungeon_ctrl_vip.cpp numberOf(series, Reset) -> 13079 21305
// run-time game/dungeon/dungeon_ctrl_vip.cpp numberOf(series, Speed) -> 13083 21309
// run-time game/stage/view/stage_state_view.cpp feature_.base + 1 -> 20801 21601
// run-time game/action/rotate/action_rotate_panel.cpp number -> 11718 11719 11720
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/goods_vo.h"
#include "common/grids_cell.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_shop_windows.h"
#include "game/action/breakeggs/action_break_eggs_panel.h"
#include "game/action/catrotate/cat_rotate_panel.h"
#include "game/action/dailygift/action_daily_gift_view.h"
#include "game/action/goldentower/action_golden_tower_panel.h"
#include "game/action/goldentower/action_golden_tower_view.h"
#include "game/action/partnercoming/partner_coming_panel.h"
#include "game/action/rotate/action_rotate_panel.h"
#include "game/action/secret/action_letter_panel.h"
#include "game/action/shop/action_ex_shop_view.h"
#include "game/action/shop/action_treasure_shop_panel.h"
#include "game/action/skytreasure/action_sky_treasure_panel.h"
#include "game/action/skytreasure/action_sky_treasure_secret_shop.h"
#include "game/action/skytreasure/action_sky_treasure_view.h"
#include "game/action/travelshop/travel_shop_exchange_item.h"
#include "game/action/travelshop/travel_shop_main_panel.h"
#include "game/action/travelshop/travel_shop_main_view.h"
#include "game/action/treasure/action_treasure_buy_alert.h"
#include "game/action/view/action_panel.h"
#include "game/activity/activity_ctrl.h"
#include "game/animaequip/view/animaequip_state_view.h"
#include "game/arena/new/arena_ctrl.h"
#include "game/arena/new/arena_main_ui.h"
#include "game/arena/new/arena_view.h"
#include "game/artifact/artifact_ui.h"
#include "game/auction/auction_ctrl.h"
#include "game/auction/components/auction_main_ui.h"
#include "game/auction/view/auction_bid_panel.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/tips/back_pack_open_grid.h"
#include "game/backpack/tips/goods_use.h"
#include "game/beast/view/beast_state_panel.h"
#include "game/build/ui/build_main_ui.h"
#include "game/chair/view/chair_state_view.h"
#include "game/chongzhi/chongzhi_const.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/recharge/chongzhi_panel.h"
#include "game/convoy/convoy_ctrl.h"
#include "game/convoy/view/convoy_panel.h"
#include "game/convoy/view/convoy_view.h"
#include "game/dailygoal/goal_model.h"
#include "game/dailygoal/view/goal_buy_unit.h"
#include "game/dailysign/assets/daily_sign_return_assets.h"
#include "game/dailysign/lev_gift_panel.h"
#include "game/daydoing/day_doing_ctrl.h"
#include "game/dungeon/dung_ui_win.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/goldencicada/golden_cicade_ctrl.h"
#include "game/dungeon/goldencicada/golden_cicade_result_ui.h"
#include "game/dungeon/vip/vip_fb_one_key_panel.h"
#include "game/dungeon/vip/vip_fb_panel.h"
#include "game/dungeon/vip/vip_fb_unit.h"
#include "game/dungeon/vip/vip_fb_view.h"
#include "game/endless/endless_ctrl.h"
#include "game/endless/partner/endless_form_ctrl.h"
#include "game/endless/partner/endless_partner_view.h"
#include "game/endless/view/endless_dujie_view.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/inlay_fixture.h"
#include "game/equip/ui/equip_cost_view.h"
#include "game/equip/ui/inlay/inlay_pack_grids.h"
#include "game/equip/ui/inlay/inlay_pack_view.h"
#include "game/equipforge/view/equipforge_cost_view.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/paid_numbers.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "game/team/team_ctrl.h"
#include "game/window_stand_in.h"
#include "services/game_net.h"
#include "services/view_manager.h"
#include "support/finger.h"
#include "support/screen_width.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using testing_support::record;
namespace Bag = game::BackPackConst::Bag_Code;

// One paid request: how its question is brought up and answered, and what it sends.
struct PaidCase {
    const char* what;
    uint16_t number;
    std::function<void()> prepare;  // the feature ready, the price known
    std::function<void()> ask;      // the touches that show the priced question
    std::function<void()> pay;      // the paying tap
    std::function<void()> answer;   // the server's answer
    // Brings up the feature with its price not known (or no longer what was shown) and tries to
    // buy; `unknownSends` requests of the number may go out meanwhile that pay nothing.
    std::function<void()> unknownPrice;
    size_t unknownSends = 0;
    // Which requests of the number pay (all by default).
    std::function<bool(const Value&)> paid = [](const Value&) { return true; };
    // Between the question and its tap, changes the price or the goods the tap would buy.
    std::function<void()> change = {};
    // Where the page cannot be driven here: the page test ("Suite.Name") that changes the price
    // or the goods between its question and the tap and finds nothing paid.
    const char* pageTest = nullptr;
    // The key of the question's day box ("今日不再提示"), none without one.
    const char* dayKey = nullptr;
    // After `prepare`: raises the price the page itself quotes, before its question (rows with
    // a day box); undone by `restore`.
    std::function<void()> raise = {};
};

// The failed checks of the running test so far.
int failedParts() {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    const testing::TestResult* result = info ? info->result() : nullptr;
    int failed = 0;
    for (int i = 0; result && i < result->total_part_count(); ++i)
        if (result->GetTestPartResult(i).failed()) ++failed;
    return failed;
}

bool everyRequest(const Value&) {
    return true;
}

// Whether a test of that full name ("Suite.Name") is built into this binary.
bool testExists(const std::string& full) {
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j)
            if (std::string(suite.name()) + "." + suite.GetTestInfo(j)->name() == full) return true;
    }
    return false;
}

class PaidRequestsTest : public equip_testing::JewelTest {
  protected:
    void SetUp() override {
        JewelTest::SetUp();
        common::CommonAlert::SaveLocalTime().clear();
        net.setServerTime(kNow);
        role("lev", Value(60));
        role("vip_lev", Value(3));
        role("gold", Value(100000));
        role("coin", Value(100000));
        dungeonRows();
        // What the shipped tables of the paid screens hand out or ask for: their cells show it.
        giveItemRows({10203, 10450, 20310, 20311, 20312, 25288, 25325, 25327, 25365, 25367,
                      25421, 25422, 25552, 25900, 25933, 25934, 26700, 27000, 27100, 27101,
                      27300, 30001, 30002, 30035, 30957, 30959, 30960, 31289, 31718, 31832,
                      31833, 31850, 32010, 32011, 32012, 36003, 36004, 36010, 36020, 36021,
                      36071, 36073, 36090, 36170, 36500, 36510, 36518, 36740});
    }
    void TearDown() override {
        checkScreensLeftOpen();
        if (strip) strip->DeleteMe();
        if (forge) forge->DeleteMe();
        if (inlay) inlay->DeleteMe();
        if (recovery) {
            recovery->DeleteMe();
            recoveryHolder->removeFromParent();
        }
        if (giftPage) {
            giftPage->DeleteMe();
            giftHolder->removeFromParent();
        }
        if (auction) {
            auction->DeleteMe();
            auction->removeFromParent();
        }
        if (auctionWindow) auctionWindow->removeFromParent();
        if (skill) skill->closeCallBack();
        if (skillWindow) skillWindow->removeFromParent();
        if (offer) offer->removeFromParent();
        if (seat) seat->removeFromParent();
        if (spirit) spirit->removeFromParent();
        if (advanceFrame) advanceFrame->removeFromParent();
        closeArtifactPage();
        closeEventWindow();
        common::CommonAlert::SaveLocalTime().clear();
        JewelTest::TearDown();
    }

    // ---- the event shops
    static game::ActionCtrl& action() { return game::ActionCtrl::getInstance(); }
    static game::ActionSkyTreasurePanel& hunt() {
        return action().shopWindows().getSkyTreasurePanel();
    }
    static game::TravelShopMainPanel& travel() { return action().shopWindows().getTravelShop(); }
    // The hunt open; with `board` its state answered and its board built.
    void huntReady(bool board) {
        action().openSkyTreasurePanel();
        drain();
        if (!board) return;
        std::string squares;
        for (int i = 1; i <= 35; ++i)
            squares += (i > 1 ? "," : "") + std::string(R"({"index": )") + std::to_string(i) +
                       R"(, "index_type": 2})";
        play(R"([{"send": 16671, "fields": {"code": 1, "msg": "", "map_id": 1, "my_index": 1,
                  "today_times": 0, "index_list": [)" +
             squares + R"(]}}, {"wait": 2.0}])");
    }
    static game::ActionSkyTreasureSecretShop& secret() {
        return action().shopWindows().getSecretShopPanel();
    }
    void merchantGoods(bool open, int64_t price = 10) {
        if (open && !travel().isOpen()) action().openTravelShop();
        play(R"([{"send": 12857, "fields": {"end_time": 1900000000, "shop_status": 1,
                  "end_time2": 1800000000, "asset": 1, "asset_cnt": 0, "item_bid": 0,
                  "item_cnt": 0, "goods_list": [{"index": 1, "id": 1, "item_bid": 1,
                  "item_cnt": 100, "pay_type": 1, "price": )" +
             std::to_string(price) + R"(, "rest_time": 2, "items": [],
                  "discount": 100, "effect": 0}], "extra_list": []}}])");
    }
    void secretShop(int64_t payType, int64_t price = 20) {
        if (!secret().isOpen()) action().openSecretShopPanel(Value(4), Value(kNow + 60));
        play(R"([{"send": 16676, "fields": {"shop_id": 4, "item_list": [{"id": 1,
                  "item_bid": 1, "item_cnt": 1, "limit": 5, "buy": 0, "pay_type": )" +
             std::to_string(payType) + R"(, "price": )" + std::to_string(price) +
             R"(, "discount": ""}]}}, {"wait": 0.3}])");
    }
    // The coupon shop open on one offer of `price` coupons, enough of them held.
    void couponShop(int64_t price = 20) {
        role("cash_coupon", Value(100000));
        auto& w = action().shopWindows().getTreasureShopPanel();
        if (!w.isOpen()) action().openTreasureShop();
        play(R"([{"send": 12849, "fields": {"goods_list": [{"id": 1, "item_bid": 1, "item_num": 1,
                  "pay_type": 22, "price": )" +
             std::to_string(price) + R"(, "limit_num": 5}], "item_effect_list": []}},
                  {"wait": 0.3}])");
    }
    static game::ActionTreasureShopPanel& couponWindow() {
        return action().shopWindows().getTreasureShopPanel();
    }
    void crowdOrder() {
        play(R"([{"send": 16630, "fields": {"holiday_bid": 1, "page": 10, "list": [{"type": 10,
                  "order_bid": 12, "version": 3, "rest": 0, "total": 100,
                  "item_list": [{"item_bid": 1, "item_cnt": 1}], "shelf": 1}]}}])");
    }
    static game::ActionTreasureVoPtr crowdVo() {
        return action().getData().getTreasureVoByKey(10, 12, 3);
    }
    void merchant(int64_t asset, int64_t refreshes = 0, int64_t price = 20) {
        if (!travel().isOpen()) action().openTravelShop();
        play(R"([{"send": 12857, "fields": {"end_time": 1900000000, "shop_status": 1,
                  "end_time2": 1800000000, "gold_time": )" +
             std::to_string(refreshes) + R"(, "asset": )" + std::to_string(asset) +
             R"(, "asset_cnt": )" + std::to_string(price) + R"(, "item_bid": 0, "item_cnt": 0,
                  "goods_list": [], "extra_list": []}}])");
    }

    static constexpr int64_t kNow = 1'000'000;

    static void role(const char* key, Value value) {
        game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute(key, std::move(value));
    }
    static void tap(const engine::Node* node) {
        ASSERT_TRUE(node);
        tapNode(node);
    }
    static void tap(const engine::NodePtr& node) { tap(node.get()); }
    // A touch where no dialog panel is: every question closes on it.
    static void outside() { engine::EventDispatcher::getInstance().tap({5, 5}); }
    // The first live node of the running scene (scroll contents included) named `key`, or whose
    // own text holds it.
    static engine::NodePtr find(const std::string& key, bool byText = false) {
        std::function<engine::NodePtr(const engine::NodePtr&)> walk =
            [&](const engine::NodePtr& node) -> engine::NodePtr {
            if (!engine::isLive(node)) return nullptr;
            if (byText ? node->describe().find(key) != std::string::npos : node->getName() == key)
                return node;
            std::vector<engine::NodePtr> children = node->getChildren();
            if (auto scroll = std::dynamic_pointer_cast<engine::ScrollView>(node))
                children.push_back(scroll->getInnerContainer());
            for (const auto& child : children)
                if (auto found = walk(child)) return found;
            return nullptr;
        };
        return walk(engine::Director::getInstance().getRunningScene());
    }
    // Taps the button whose label reads `word` (the last one drawn: the question on top).
    static void tapButton(const std::string& word, bool required = true) {
        const engine::Node* found = nullptr;
        std::function<const engine::Node*(const engine::Node&)> buttonIn =
            [&](const engine::Node& n) -> const engine::Node* {
            if (dynamic_cast<const engine::Button*>(&n)) return &n;
            for (const auto& child : n.getChildren())
                if (const engine::Node* b = buttonIn(*child)) return b;
            return nullptr;
        };
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
            if (!n.isVisible()) return;
            const auto* label = dynamic_cast<const engine::Label*>(&n);
            if (label && label->getString() == word && n.getParent())
                if (const engine::Node* b = buttonIn(*n.getParent())) found = b;
            for (const auto& child : n.getChildren())
                walk(*child);
        };
        walk(*engine::Director::getInstance().getRunningScene());
        if (required) {
            ASSERT_TRUE(found) << "no button " << word;
        }
        if (found) tapNode(found);
    }
    // The event window on a limited purchase holiday (5200) whose one goal has these
    // arguments (key 1 the price in gold).
    void eventBuyPage(const std::string& args) {
        closeEventWindow();
        game::ActionCtrl::getInstance().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 5200, "panel_type": 3}]}},
                 {"expect": 16603, "fields": {"bid": 5200}},
                 {"send": 16603, "fields": {"bid": 5200, "remain_sec": 60, "aim_list": [
                   {"aim": 1, "status": 1, "item_list": [{"bid": 10001, "num": 2}],
                    "int_args": )" +
             args + "}]}}]");
    }
    // The event window on a group-buy holiday (5021) whose one offer has these arguments (and
    // the holiday's voucher text, "useGoods|bid|worth", when given).
    void groupBuyPage(const std::string& args, const std::string& voucher = "") {
        closeEventWindow();
        game::ActionCtrl::getInstance().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 5021, "panel_type": 18}]}},
                 {"expect": 16603, "fields": {"bid": 5021}},
                 {"send": 16603, "fields": {"bid": 5021, "remain_sec": 60, "client_reward": ")" +
             voucher + R"(", "aim_list": [
                   {"aim": 1, "status": 1, "aim_str": "9折,10", "item_list": [{"bid": 10001, "num": 1}],
                    "int_args": )" +
             args + "}]}}]");
    }
    // The event window on a choose-reward holiday (9301) with its reroll open.
    void chooseRewardPage(const std::string& price) {
        closeEventWindow();
        game::ActionCtrl::getInstance().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 9301, "panel_type": 35}]}},
                 {"expect": 16640},
                 {"send": 16640, "fields": {"holiday_bid": 9301, "remain_sec": 60,
                   "refresh_status": 0, "status": 1)" +
             price + "}}]");
    }
    // The opening-server exchange page with one pack of the given arguments.
    void kaiFuExchangePage(const std::string& args) {
        closeEventWindow();
        game::ActionCtrl::getInstance().openMainPanel(game::ActionIDConstants::KaiFu);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 5040, "panel_type": 63}]}},
                 {"expect": 16603, "fields": {"bid": 5040}},
                 {"send": 16603, "fields": {"bid": 5040, "remain_sec": 60, "aim_list": [
                   {"aim": 1, "status": 1, "item_list": [{"bid": 10001, "num": 1}],
                    "int_args": )" +
             args + "}]}}]");
    }
    // The resource recovery page with one recoverable entry priced in ingots.
    void resourceBackPage(int64_t price = 30) {
        closeEventWindow();
        game::ActionCtrl::getInstance().openMainPanel(game::ActionIDConstants::KaiFu);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 20051, "panel_type": 65}]}},
                 {"expect": 16646, "fields": {"type": 1}},
                 {"send": 16646, "fields": {"type": 1, "countdown": 60, "list": [
                   {"id": 3, "order": 2, "tot_time": 1, "status": 0, "reward_list": [],
                    "coin_type1": 1, "coin1": )" +
             std::to_string(price) + "}]}}]");
    }
    void closeEventWindow() {
        const auto panel = game::ActionCtrl::getInstance().getMainPanel();
        if (!panel->isOpen()) return;
        panel->close();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
    void cicadaLeader() {
        const Value role = common::GameData::getInstance().getRoleVo();
        const std::string rid = std::to_string(role["rid"].toInt(0));
        const std::string srv = role["srv_id"].toText();
        play(R"([{"send": 13200, "fields": {"team_id": 5, "team_srv_id": ")" + srv +
             R"(", "leader_id": )" + rid + R"(, "leader_srv_id": ")" + srv +
             R"(", "team_member_list": [{"member_id": )" + rid + R"(, "member_srv_id": ")" + srv +
             R"("}]}}])");
        ASSERT_TRUE(game::TeamCtrl::getInstance().isLeader());
    }
    void cicadaOffer(int64_t supply) {
        game::GoldenCicadeCtrl::getInstance().openBuffUI(false);
        play(R"([{"send": 19812, "fields": {"wave": 1, "end_time": 1900000000, "my_supply": [],
                   "supply_list": [{"id": )" +
             std::to_string(supply) + R"(, "assets": 1, "cnt": 100}]}}])");
    }
    void cicadaResult(bool paid) {
        game::GoldenCicadeCtrl::getInstance().openResultUI(false);
        const std::string card = paid ? R"(, {"id": 12, "assets": 1, "asset_cnt": 10, "bid": 0,
                                            "cnt": 0, "star": 0, "quality": 0})"
                                      : "";
        play(R"([{"send": 19810, "fields": {"wave": 1, "score": 1, "end_time": 1900000000,
                   "rewards": [], "items": [], "show_rewards": [], "leader_rewards": [],
                   "rewards2": [{"id": 11, "assets": 0, "asset_cnt": 0, "bid": 30001, "cnt": 1,
                                 "star": 0, "quality": 0})" +
             card + R"(]}}, {"wait": 0.3}])");
    }
    static engine::NodePtr cicadaCard(int index) {
        const auto* ui = game::GoldenCicadeCtrl::getInstance().resultUI();
        return ui ? ui->slots().at(static_cast<size_t>(index - 1)).back : nullptr;
    }
    // The lucky wheel opened on its data, with that many free refreshes.
    void luckyWheel(int64_t freeRefreshes) {
        game::ActionCtrl::getInstance().openRotatePanel();
        play(R"([{"expect": 11717}, {"send": 11717, "fields": {"timestamp": 0, "free_time": )" +
             std::to_string(freeRefreshes) + R"(, "holiday_name": "", "reward_list": [],
               "record_server": [], "show_list": []}}])");
    }
    // Runs `go` with the table's price field read as 0, then closes the draw windows.
    void withoutPrice(const char* table, const char* field, const std::function<void()>& go) {
        Value conf = base::Config::get(table);
        const Value price = conf[field];
        conf.set(field, Value(0));
        go();
        conf.set(field, price);
        closeDrawWindows();
    }
    void withoutWheelPrices(const std::function<void()>& ask) {
        Value conf = base::Config::get("LuckyTurnTableConstant");
        const Value once = conf["gold_once"], ten = conf["gold_ten"];
        conf.set("gold_once", Value());
        conf.set("gold_ten", Value());
        luckyWheel(0);
        ask();
        tapButton("确认", false);
        conf.set("gold_once", once);
        conf.set("gold_ten", ten);
        closeDrawWindows();
    }
    // The wheel's gold prices go up until the row ends.
    void wheelPriceRaised() {
        Value conf = base::Config::get("LuckyTurnTableConstant");
        const Value once = conf["gold_once"], ten = conf["gold_ten"];
        conf.set("gold_once", Value(once.toInt(0) + 5));
        conf.set("gold_ten", Value(ten.toInt(0) + 5));
        restore = [conf, once, ten] {
            conf.set("gold_once", once);
            conf.set("gold_ten", ten);
        };
    }
    std::function<void()> restore;
    // How many relive requests had gone out when the server last answered a decline.
    size_t declineAnsweredAt = 0;
    // The escort window open on its board: escorts left, `free` free refreshes, no item.
    void convoyBoard(int64_t free) {
        auto& convoy = game::ConVoyCtrl::getInstance();
        if (!convoy.getMainPanel()->isOpen()) convoy.openMainPanel();
        play(R"([{"send": 12431, "fields": {"bonus": [], "cur_quantity": 1, "times": 3,
                  "free_refresh_times": )" +
             std::to_string(free) + "}}]");
    }
    // A touch on the escort window's refresh button.
    void convoyRefresh() {
        const auto view = game::ConVoyCtrl::getInstance().getMainPanel()->getView();
        tap(view->refreshBtn()->getButton());
    }
    // The design row's price goes up by `by` until the row's case ends.
    template <typename Field>
    void raisePrice(Value row, Field field, int64_t by) {
        const Value before = row[field];
        row.set(field, Value(before.toInt(0) + by));
        auto previous = std::exchange(restore, nullptr);
        restore = [row, field, before, previous]() mutable {
            row.set(field, before);
            if (previous) previous();
        };
    }
    void wheelClosedBeforeTap(const std::function<void()>& ask) {
        luckyWheel(0);
        ask();
        closeDrawWindows();
        tapButton("确认", false);
    }
    // The lucky-cat wheel open on its state: a stake of 100 gold shown on its button.
    void catWheel() {
        auto& ctrl = game::ActionCtrl::getInstance();
        if (ctrl.getCatRotatePanel()->isOpen()) return;
        ctrl.openCatRotatePanel();
        play(R"([{"expect": 16683}, {"send": 16683, "fields": {"remain_sec": 60, "gold": 100,
                   "vip": 1, "time": 2, "vip_gold": 0, "indexs": [], "records": []}}])");
    }
    static void closeCatWheel() {
        auto w = game::ActionCtrl::getInstance().getCatRotatePanel();
        if (w->isOpen()) w->common::CommonBackground::close();
    }
    void tower() {
        auto& ctrl = game::ActionCtrl::getInstance();
        if (ctrl.getFirecrackerPanel()->isOpen()) return;
        ctrl.openFirecrackerPanel(true);
        play(R"([{"expect": 16665}, {"send": 16665, "fields": {"code": 1, "msg": "", "end_time": 0,
                   "score": 0, "level": 1, "index": 1, "record_list": []}}])");
    }
    // The eggs' board with that many unbroken eggs and free refreshes.
    void eggs(int unbroken, int64_t freeRefreshes) {
        game::ActionCtrl::getInstance().openBreakEggsPanel(true);
        play(R"([{"expect": 16685}])");
        eggBoard(unbroken, freeRefreshes);
    }
    // The board's state as the server sends it.
    void eggBoard(int unbroken, int64_t freeRefreshes) {
        std::string list = "[";
        for (int i = 1; i <= 8; ++i)
            list += std::string(i > 1 ? "," : "") + R"({"index": )" + std::to_string(i) +
                    R"(, "type": 0, "bid": )" + (i <= unbroken ? "0" : "1") +
                    R"(, "cnt": 1, "is_effect": 0})";
        play(R"([{"send": 16685, "fields": {"remain_sec": 90, "free_time": )" +
             std::to_string(freeRefreshes) + R"(, "lucky": 0, "cli_reward": "", "egg_list": )" +
             list + R"(], "show_rewards": [], "records": []}}])");
    }
    void closeDrawWindows() {
        auto& ctrl = game::ActionCtrl::getInstance();
        if (auto w = ctrl.getRotatePanel(); w->isOpen()) w->common::CommonBackground::close();
        if (auto w = ctrl.getFirecrackerPanel(); w->isOpen()) w->common::CommonBackground::close();
        if (auto w = ctrl.getBreakEggsPanel(); w->isOpen()) w->common::CommonBackground::close();
        // The design's corner that the rows touch beside a window is off a narrow screen and
        // under the wheel's frame on a wide one: the wheel goes with its row on every width.
        closeCatWheel();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
    size_t paidSent(const PaidCase& c) {
        drain();
        size_t n = 0;
        for (const Value& request : sent(c.number))
            n += c.paid(request);
        return n;
    }

    void dungeonRows() {
        Value dungeons = base::Config::get("Dungeon");
        dungeons.set(
            30001,
            record({{"dung_id", Value(30001)},
                    {"type", Value(3)},
                    {"type_team", Value(1)},
                    {"fan_pai_price",
                     Value::array({record({{"key", Value("gold")}, {"val", Value(20)}})})}}));
        for (int64_t bid = 70001; bid <= 70006; ++bid)
            dungeons.set(bid, record({{"dung_id", Value(bid)},
                                      {"type", Value(10)},
                                      {"count", Value(1)},
                                      {"level_low", Value(60)},
                                      {"name", Value("西行" + std::to_string(bid))}}));
        // The fly-up series, open at fly-up level 3.
        for (int64_t bid = 70501; bid <= 70505; ++bid)
            dungeons.set(bid,
                         record({{"dung_id", Value(bid)},
                                 {"type", Value(19)},
                                 {"count", Value(1)},
                                 {"level_low", Value(60)},
                                 {"extra_condition", Value::array({record({{"val", Value(3)}})})},
                                 {"name", Value("飞升" + std::to_string(bid))}}));
        base::FeatureLinks::fill("FlyUpCtrl.getFlyUpLev",
                                 [](const std::vector<Value>&) { return Value(3); });
        replaceTable("Dungeon", dungeons);
        base::Config::set("CostGold", Value::array({Value(10), Value(20), Value(30)}));
    }
    void sendRecord(int64_t bid, int64_t enter, int64_t buy, int64_t time, int64_t finish,
                    bool flyUp = false) {
        play(R"([{"send": )" + std::string(flyUp ? "21306" : "13080") +
             R"(, "fields": {"list": [{"bid": )" + std::to_string(bid) + R"(, "enter_count": )" +
             std::to_string(enter) + R"(, "buy_count": )" + std::to_string(buy) + R"(, "time": )" +
             std::to_string(time) + R"(, "is_finish": )" + std::to_string(finish) +
             R"(, "vip_diamond_cnt": 0}]}}])");
    }
    std::shared_ptr<game::VipFbView> vipWindow() {
        game::DungeonCtrl& ctrl = game::DungeonCtrl::getInstance();
        if (!ctrl.vipFb || !ctrl.vipFb->isOpen()) {
            ctrl.openVipDungeon(true, 70001, game::DungeonConst::VIPCONST::XIXING);
            play(R"([{"wait": 1.0}])");
        }
        return ctrl.vipFb ? ctrl.vipFb->currentPage() : nullptr;
    }
    // The sweep button of the fly-up page's third dungeon.
    void tapFlySweep() {
        const auto page = flyWindow();
        const auto* units = page ? &page->dungeons() : nullptr;
        if (!units || units->size() < 3 || !(*units)[2]) {
            ADD_FAILURE() << "no third fly-up dungeon";
            return;
        }
        tap((*units)[2]->getChildByName("sweep_btn"));
    }
    // The single dungeons' window on its fly-up page.
    std::shared_ptr<game::VipFbView> flyWindow() {
        game::DungeonCtrl& ctrl = game::DungeonCtrl::getInstance();
        if (!ctrl.vipFb || !ctrl.vipFb->isOpen()) {
            ctrl.openVipDungeon(true, 70501, game::DungeonConst::VIPCONST::FEISHENG);
            play(R"([{"wait": 1.0}])");
        }
        return ctrl.vipFb ? ctrl.vipFb->currentPage() : nullptr;
    }

    // ---- the victory screen's cards
    game::DungWinUI* win() const { return game::DungeonCtrl::getInstance().win_ui.get(); }
    void victory() {
        if (win() && win()->isOpen()) win()->close();
        play(R"([{"send": 13027, "fields": {"bid": 30001, "arg": 0, "gain": [], "items": []}},
                 {"wait": 0.5}])");
        card = 0;
    }
    void flip() {
        ++card;
        tap(win()->getCard(card)->getChildByName("card_bg"));
    }
    void answerFlip() {
        play(R"([{"send": 13018, "fields": {"code": 1, "msg": "", "pos": )" + std::to_string(card) +
             R"(, "items": []}}])");
    }
    int64_t card = 0;

    // The endless trial's offer view on the record's offer (the shop's first row, 5 of 25327 at
    // 19 gold), showing item `bid`.
    void endlessOffer(int64_t bid) {
        play(R"([{"send": 13074, "fields": {"start_type": 1, "type": 1, "max_wave": 1, "rank": 1,
                  "coin_status": 0, "partner_list": [], "goods_index": 1, "goods_flag": 0}}])");
        game::EndlessOffer offer;
        offer.bid = bid;
        offer.num = 5;
        offer.cost = 75;
        offer.sale = 19;
        game::EndlessCtrl::getInstance().openDujiePanel(true, offer);
    }

    // The endless partner window on its hire market after `refreshes` refreshes.
    void hireMarket(int64_t refreshes) {
        const auto view = game::EndlessFormCtrl::getInstance().partnerView();
        if (!view || !view->isOpen()) {
            game::EndlessCtrl::getInstance().openPartnerPanel(true);
            play(R"([{"wait": 0.5}])");
        }
        play(R"([{"send": 18710, "fields": {"code": 1, "tips": "", "refresh_times": )" +
             std::to_string(refreshes) + R"(, "coin_status": 0, "partner_list": []}}])");
    }

    // ---- the equipment strip: the worn sword short of two stones, quoted 50 ingots
    void swordStrip(bool quoted, const char* tab = game::EQUIP_OPEN_TYPE::STRENGTHEN) {
        if (strip) strip->DeleteMe();
        itemRow(
            30101,
            {{"lev", Value(50)},
             {"type", Value(104)},
             {"quality", Value(3)},
             {"grade", Value("阶")},
             {"attr", parse(R"({"hp_max": 200, "atk_s": 100, "atk_speed": 5})")},
             {"next_bid",
              parse(tab == std::string(game::EQUIP_OPEN_TYPE::UPDATE_LEV) ? "[30111]" : "[]")}});
        // The level-up to 30111 is short of two of 36004; the refine's next step of three of
        // 36071.
        itemRow(30111, {{"lev", Value(60)}, {"type", Value(104)}});
        replaceTable("EqmLevUp", parse(R"({"104": {"60": {"coin": 900,
            "item_list_1": [36004, 2], "item_list_2": [], "item_list_3": [],
            "item_list_4": []}}})"));
        replaceTable("EqmRefine", parse(R"({"1": [{"coin": 100, "rate": 90, "item_bid": 36071,
            "count": 2}, {"coin": 200, "rate": 80, "item_bid": 36071, "count": 3}]})"));
        play(R"([{"send": 10502, "fields": {"bag_code": 2, "items": [{"id": 11, "bid": 30101,
                   "pos": 1, "object": 1, "intensify_lev": )" +
             std::string(tab == std::string(game::EQUIP_OPEN_TYPE::UPDATE_LEV) ? "30" : "25") +
             R"(, "attrs_ext": [{"attr_code": 2, "attr_val": 1}, {"attr_code": 3,
                   "attr_val": 1}]}]}},
                 {"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 31, "bid": 36003,
                   "pos": 1, "quantity": 1}]}}])");
        strip = game::EquipCostView::New(game::EquipCtrl::getInstance(), host, tab);
        strip->setDataVo(worn(11), std::string(tab));
        if (quoted) answerQuotes(R"({"val": 50, "assets_list": []})");
    }
    // The page refills the strip (the sword's record came again) and the server quotes the
    // shortfall at 80 ingots now.
    void swordRequoted(const char* tab) {
        strip->setDataVo(worn(11), std::string(tab));
        answerQuotes(R"({"val": 80, "assets_list": []})");
    }
    // The server answers every quote still waiting, in order, with these fields; only the last
    // answer is the latest request's.
    void answerQuotes(const std::string& gold, const std::string& prices = "") {
        auto& equip = game::EquipCtrl::getInstance();
        while (equip.pendingGoldQuotes() > 0)
            play(R"([{"send": 10532, "fields": )" + gold + "}]");
        while (!prices.empty() && equip.pendingPriceQuotes() > 0)
            play(R"([{"send": 10560, "fields": {"args": )" + prices + "}}]");
    }
    std::shared_ptr<game::EquipCostView> strip;

    // ---- the forge strip: the worn item short of a stone that coin cannot pay
    void forgeStrip(bool quoted, const char* tab = game::EQUIP_OPEN_TYPE::STRENGTHEN) {
        if (forge) forge->DeleteMe();
        itemRow(10040, {{"type", Value(100)},
                        {"lev", Value(40)},
                        {"quality", Value(3)},
                        {"next_bid", Value::array({Value(10050)})}});
        itemRow(10050, {{"type", Value(100)}, {"lev", Value(50)}, {"quality", Value(3)}});
        itemRow(36001, {{"quality", Value(2)}});
        itemRow(36002, {{"quality", Value(2)}});
        // The re-forge and the level-up each short of two of 36002.
        const Value twoStones = Value::array({Value(36002), Value(2)});
        Value recastBand = Value::table();
        recastBand.set(40,
                       Value::array({record({{"coin", Value(100)}, {"item_list1", twoStones}})}));
        Value recast = Value::table();
        recast.set(100, recastBand);
        replaceTable("RecastConfig", recast);
        Value levelBand = Value::table();
        levelBand.set(50,
                      Value::array({record({{"coin", Value(100)}, {"item_list1", twoStones}})}));
        Value levelUp = Value::table();
        levelUp.set(100, levelBand);
        replaceTable("UpgradeConfig", levelUp);
        Value cost = Value::table();
        for (int64_t next : {1, 6}) {
            Value byType = Value::table();
            byType.set(
                100,
                record({{"coin", Value(100)}, {"stone_bid", Value(36001)}, {"num", Value(2)}}));
            cost.set(next, byType);
        }
        replaceTable("IntensifyCost", cost);
        Value limit = Value::table();
        limit.set(40, record({{"max_lev", Value(18)}}));
        replaceTable("IntensifyLimit", limit);
        play(R"([{"send": 10502, "fields": {"bag_code": 2, "items": [{"id": 9, "bid": 10040,
                   "pos": 1, "quantity": 1}]}},
                 {"send": 10502, "fields": {"bag_code": 1, "items": [{"id": 501, "bid": 36001,
                   "pos": 1, "quantity": 1}]}}])");
        role("coin", Value(600));
        forge = game::EquipForgeCostView::New(game::EquipForgeCostView::forgeHost(), host);
        forge->setDataVo(worn(9), tab);
        const bool stones = tab == std::string(game::EQUIP_OPEN_TYPE::STRENGTHEN);
        if (quoted)
            answerQuotes(R"({"val": 30})", std::string(R"([{"id": )") +
                                               (stones ? "36001" : "36002") +
                                               R"(, "type": 2, "num": 1000}])");
    }
    // The page refills the strip (the item's record came again) and the server quotes the
    // shortfall higher now.
    void forgeRequoted(const char* tab) {
        forge->setDataVo(worn(9), tab);
        const bool stones = tab == std::string(game::EQUIP_OPEN_TYPE::STRENGTHEN);
        answerQuotes(R"({"val": 45})", std::string(R"([{"id": )") + (stones ? "36001" : "36002") +
                                           R"(, "type": 2, "num": 1000}])");
    }
    void forgeMake() {
        tapNode(forge->make_btn->getButton());
        play(R"([{"wait": 0.35}])");
    }
    std::shared_ptr<game::EquipForgeCostView> forge;

    // ---- the bag's slot dialog: five slots for three cost items, none held
    void slotRows(Value shopPrice) {
        itemRow(20500, {});
        Value rows = Value::table();
        rows.set(35, Value::array({Value::array({Value(20500), Value(3)})}));
        base::Config::set("StorageData", rows);
        role("volume_open", Value(30));
        // The mall's ingot price of the cost item, or no mall row for it.
        if (shopPrice.isNil())
            replaceTable("MallGoods", Value::table());
        else
            sellForIngots(20500, shopPrice.toInt());
    }
    std::shared_ptr<game::BackPackOpenGrid> slots;
    // The partner bag's slots: every count of open slots costs three of 20500.
    void partnerSlotRows(Value shopPrice) {
        slotRows(std::move(shopPrice));
        const Value cost = Value::array({Value(20500), Value(3)});
        Value rows = Value::table();
        for (int64_t open = 1; open <= 60; ++open)
            rows.set(open, Value::array({cost, cost, cost, cost}));
        base::Config::set("StorageData", rows);
    }

    // ---- the jewel bag: a jewel not held that coin cannot pay, quoted 1500 ingots
    void jewelBag(bool priced, int64_t gold = 1500) {
        if (inlay) inlay->DeleteMe();
        // The forge's window closed before the jewel bag's opened: its strip lies under no
        // other page.
        if (forge) forge->DeleteMe();
        if (recovery) {
            recovery->DeleteMe();
            recoveryHolder->removeFromParent();
        }
        if (giftPage) {
            giftPage->DeleteMe();
            giftHolder->removeFromParent();
        }
        if (auction) {
            auction->DeleteMe();
            auction->removeFromParent();
        }
        if (auctionWindow) auctionWindow->removeFromParent();
        inlay = game::InlayPackView::New(&game::EquipCtrl::getInstance(), host, "xiangqian");
        wear(55, 10055, R"([{"bid": 37541, "pos": 1}])");
        inlay->setDataVo(worn(55));
        settle();
        pickJewel(37561);
        // The server answers the price list from its end; an answer that leaves the chosen
        // jewel out leaves it unpriced.
        const std::string all = R"([{"id": 37521, "type": 2, "num": 1},
            {"id": 37701, "type": 2, "num": 1}, {"id": 37681, "type": 2, "num": 1},
            {"id": 37621, "type": 2, "num": 1}, {"id": 37601, "type": 2, "num": 1},
            {"id": 37581, "type": 2, "num": 1}, {"id": 37561, "type": 1, "num": 200000}])";
        const std::string short_ = R"([{"id": 37521, "type": 2, "num": 1},
            {"id": 37701, "type": 2, "num": 1}, {"id": 37681, "type": 2, "num": 1},
            {"id": 37621, "type": 2, "num": 1}, {"id": 37601, "type": 2, "num": 1},
            {"id": 37581, "type": 2, "num": 1}])";
        drain();
        answerQuotes(R"({"val": )" + std::to_string(gold) + R"(, "assets_list": []})",
                     priced ? all : short_);
    }
    std::shared_ptr<game::InlayPackView> inlay;
    // Taps the jewel bag's cell of that jewel.
    void pickJewel(int64_t bid) {
        for (int i = 1;; ++i) {
            const auto* cell = inlay->jewel_pack->cellRecord(i);
            if (cell == nullptr) break;
            if (cell->cell->getItemBid() == bid) tapNode(cell->cell->getRootWnd());
        }
    }
    // The jewel bag on an inlaid level-2 jewel that needs three of 37521, two held; the
    // missing one priced in ingots (or left out of the price list).
    void jewelLevel(bool priced, int64_t gold = 1500) {
        if (inlay) inlay->DeleteMe();
        if (forge) forge->DeleteMe();
        inlay = game::InlayPackView::New(&game::EquipCtrl::getInstance(), host, "xiangqian");
        hold({{37521, 2}});
        wear(55, 10055, R"([{"bid": 37522, "pos": 2}])");
        inlay->setDataVo(worn(55));
        settle();
        inlay->canPickInlayVo(worn(55), worn(55)->getJewelbyPos(2));
        drain();
        answerQuotes(R"({"val": )" + std::to_string(gold) + R"(, "assets_list": []})",
                     priced ? R"([{"id": 37521, "type": 1, "num": 200000}])"
                            : R"([{"id": 37701, "type": 2, "num": 1}])");
    }

    // ---- the ranked arena page with no challenge left, `bought` bought today and the cooldown
    void arenaPage(int64_t bought, int64_t delay) {
        game::ArenaCtrl& arena = game::ArenaCtrl::getInstance();
        if (!arena.getView() || !arena.getView()->isOpen()) arena.openView();
        play(R"([{"send": 17901, "fields": {"code": 1, "msg": "", "rank": 50, "rest_times": 0,
                  "buy_times": )" +
             std::to_string(bought) + R"(, "delay_sec": )" + std::to_string(delay) +
             R"(, "reward_list": []}}, {"wait": 0.1}])");
    }
    static engine::NodePtr arenaNode(const std::string& name) {
        const game::ArenaMainUi* ui = game::ArenaCtrl::getInstance().getView();
        if (!ui || !ui->getArenaView()) return nullptr;
        return ui->getArenaView()->getRoot()->findDescendantByName(name);
    }

    // ---- the recharge window on the copper products, logged in
    void copperPage(const std::string& product) {
        closeEventWindow();
        play(R"([{"send": 10103, "fields": {"code": 1, "timestamp": 1000000}}])");
        game::ChongzhiCtrl::getInstance().openView(Value(game::ChongZhiConst::TONG));
        play(R"([{"expect": 13906}, {"send": 13906, "fields": {"label": 2, "val_list": [)" +
             product + "]}}, {\"wait\": 0.05}]");
    }

    // ---- a gift that costs 10 ingots to open, inside its window
    Value gift() {
        Value row = Value::table();
        row.set("begin_time", Value::table());
        row.set("end_time", Value::table());
        row.set("create_time", 1000);
        row.set("cost", Value::array({record({{"gold", Value(10)}})}));
        Value gifts = Value::table();
        gifts.set(30010, row);
        base::Config::set("ItemGift", gifts);
        itemRow(30010, {{"use_type", Value::array({Value(1)})}});
        auto vo = common::GoodsVo::New();
        vo->id = 901;
        vo->bid = 30010;
        vo->quantity = 1;
        vo->ctime = kNow - 100;
        return common::GoodsVo::wrap(vo);
    }

    // ---- the life-skill page on tailoring (type 3) at level 0: levels 0-3 at 100 coin and 10
    // contribution each (level 0's row left out when `priced` is false)
    void skillPage(bool priced) {
        Value levels = Value::table();
        for (int64_t lev = priced ? 0 : 1; lev <= 3; ++lev)
            levels.set(lev, record({{"lev", Value(lev)},
                                    {"learn_coin", Value(100)},
                                    {"learn_guild_contrib", Value(10)}}));
        Value live = Value::table();
        for (int64_t type = 1; type <= 4; ++type)
            live.set(type, type == 3 ? levels : Value::table());
        replaceTable("LiveLev", live);
        role("guild_contrib", Value(1000));
        skillLevel(0);
        if (!skill) {
            skill = game::BuildMainUI::New();
            // The skill window's page, in the window's frame on the screen.
            skillWindow = game_testing::standInWindow(services::ViewMgrTag::UI_TAG);
            testing_support::windowPageHost(skillWindow)->addChild(skill->root);
            skill->openCallback();
        }
        skill->openTabView(3);
    }
    void skillLevel(int64_t lev) {
        play(R"([{"send": 13704, "fields": {"lev1": 0, "lev2": 0, "lev3": )" + std::to_string(lev) +
             R"(, "lev4": 0}}])");
    }
    game::BuildMainUIPtr skill;
    engine::LayoutPtr skillWindow;

    // ---- the auction page with one live listing (prices in guild contribution)
    void auctionPage() {
        itemRow(30955, {});
        role("guild_contrib", Value(100000));
        if (!auction) {
            // The page in a stand-in of the window it lives in, where that window shows it.
            auction = game::AuctionMainUI::create();
            auctionWindow = game_testing::standInWindow(services::ViewMgrTag::UI_TAG);
            testing_support::windowPageHost(auctionWindow)->addChild(auction);
        }
        play(R"([{"send": 18020, "fields": {"code": 1, "msg": "", "item_list": [
                   {"id": 1, "item_bid": 30955, "item_number": 1, "last_price": 950,
                    "buy_price": 5700, "status": 1, "end_time": 1000600}]}},
                 {"wait": 0.2}])");
    }
    engine::NodePtr auctionButton(const char* name) const {
        if (!auction || auction->rows().empty()) return nullptr;
        return auction->rows().begin()->second->findDescendantByName(name);
    }
    std::shared_ptr<game::AuctionMainUI> auction;
    engine::LayoutPtr auctionWindow;

    // ---- the goals' half-price offer of day 1 (300 ingots), shown by its unit
    void goalOffer(bool priced) {
        Value rows = Value::table();
        rows.set(1, priced ? record({{"cost", Value(300)}, {"limit", Value(100)}})
                           : record({{"limit", Value(100)}}));
        replaceTable("RegisterTaskBuy", rows);
        game::GoalModel::getInstance().reset();
        play(R"([{"send": 17110, "fields": {"code": 1, "msg": "", "day": 1,
                   "day_list": [{"day": 1, "is_buy": 0}]}}])");
        if (!offer) {
            offer = game::GoalBuyUnit::create();
            // Hung from its middle: in the middle of the host, on the screen.
            offer->setPosition(host->getContentSize().width / 2, host->getContentSize().height / 2);
            host->addChild(offer);
        }
        const auto group = game::GoalModel::getInstance().getDayGroup(1, 4);
        offer->setConf(group.empty() ? nullptr : group.front(), 1, 4);
    }
    std::shared_ptr<game::GoalBuyUnit> offer;
    // ---- the level-gift page with the offer of level 36 running, its row on top
    void levelOfferPage() {
        if (!giftPage) {
            giftHolder = engine::Node::create();
            services::ViewManager::getInstance()
                .getLayerByTag(services::ViewMgrTag::UI_TAG)
                ->addChild(giftHolder);
            giftPage = game::LevGiftPanel::New(giftHolder);
        }
        std::string list;
        for (const int lev : {10, 16, 20, 26, 30})
            list += R"({"lev": )" + std::to_string(lev) + R"(, "flag": 1, "time": 0}, )";
        play(R"([{"send": 10527, "fields": {"state_list": [)" + list +
             R"({"lev": 36, "flag": 0, "time": )" + std::to_string(kNow + 3600) + "}]}}]");
        testing_support::dragToEnd(*giftPage->scroll(), {0, -300});
    }
    engine::NodePtr levelOfferButton() const {
        if (!giftPage) return nullptr;
        for (const auto& [slot, row] : giftPage->item_list())
            if (row->root()->isVisible() && row->getDataInfo() && row->getDataInfo()->lev == 36)
                return row->root()->findDescendantByName("gift_btn");
        return nullptr;
    }
    std::shared_ptr<game::LevGiftPanel> giftPage;
    engine::NodePtr giftHolder;

    // ---- the seat's advance page at stage 1 without its two materials, priced by the shop
    // (or not)
    void seatPage(bool priced) {
        itemRow(26701, {});
        role("coin", Value(100000));
        if (priced)
            sellForIngots(26701, 20);
        else
            replaceTable("MallGoods", Value::table());
        play(R"([{"send": 20800, "fields": {"stage": 1}}])");
        if (!seat) {
            seat = game::ChairStateView::create();
            advanceHost()->addChild(seat);
        }
        // One of the two advance pages shows at a time, as their windows do.
        seat->setVisible(true);
        if (spirit) spirit->setVisible(false);
        seat->onDataUpdate();
    }
    void seatAdvance() {
        seat->onAdvanceReleased();
        play(R"([{"wait": 0.15}])");
    }
    std::shared_ptr<game::ChairStateView> seat;
    // Where the advance pages' windows stand their frame on the screen.
    engine::NodePtr advanceHost() {
        if (!advanceFrame)
            advanceFrame =
                testing_support::windowPageHost(engine::Director::getInstance().getRunningScene());
        return advanceFrame;
    }
    engine::NodePtr advanceFrame;
    // ---- the spirit artifact's advance page at stage 1 on the seat's stages (two of 26701
    // short), priced by the shop (or not)
    void spiritPage(bool priced) {
        replaceTable("Spirit", base::Config::get("Chair"));
        itemRow(26701, {});
        role("coin", Value(100000));
        if (priced)
            sellForIngots(26701, 20);
        else
            replaceTable("MallGoods", Value::table());
        play(R"([{"send": 21600, "fields": {"stage": 1}}])");
        if (!spirit) {
            spirit = game::AnimaEquipStateView::create();
            advanceHost()->addChild(spirit);
        }
        spirit->setVisible(true);
        if (seat) seat->setVisible(false);
        spirit->onDataUpdate();
    }
    void spiritAdvance() {
        spirit->onAdvanceReleased();
        play(R"([{"wait": 0.15}])");
    }
    std::shared_ptr<game::AnimaEquipStateView> spirit;

    // ---- the recovery page on perfect recovery, its one entry priced in ingots (or in an
    // asset the client does not know)
    void recoveryPage(bool priced) {
        if (!recovery) {
            recoveryHolder = engine::Node::create();
            services::ViewManager::getInstance()
                .getLayerByTag(services::ViewMgrTag::UI_TAG)
                ->addChild(recoveryHolder);
            recovery = game::DailySignReturnAssets::New(recoveryHolder);
            recovery->openTabBarByName();
        }
        play(std::string(R"([{"send": 19600, "fields": {"type": 1, "list": [{"id": 1001,
                 "order": 3, "tot_time": 1, "status": 0, "reward_list": [],
                 "coin1": 50, "coin_type1": )") +
             (priced ? "1" : "99") + "}]}}]");
    }
    engine::NodePtr recoveryButton() const {
        if (!recovery || recovery->item_list().empty()) return nullptr;
        return recovery->item_list().begin()->second->root()->findDescendantByName("return_btn");
    }
    std::shared_ptr<game::DailySignReturnAssets> recovery;
    engine::NodePtr recoveryHolder;

    // ---- the artifact page on an activated artifact whose next star needs 2 of item 30002,
    // none held, each priced in ingots (or not known)
    void artifactPage(bool priced) {
        Value row = Value::table();
        row.set("attr", Value::array({Value::array({Value("hp_max"), Value(10)})}));
        row.set("item_cost", Value::array({Value(30002), Value(2)}));
        row.set("coin_cost", Value(100));
        Value upgrade = Value::table();
        upgrade.set(1001, Value::array({Value::array({row, row})}));
        replaceTable("ShenqiUpgrade", upgrade);
        Value rows = Value::table();
        rows.set(1001, record({{"id", Value(1001)}, {"open", Value(1)}, {"show_res", Value("")}}));
        replaceTable("Shenqi", rows);
        Value lists = Value::table();
        lists.set(1, Value::array({Value(1001)}));
        replaceTable("ShenqiList", lists);
        role("career", Value(1));
        if (priced)
            sellForIngots(30002, 20);
        else
            replaceTable("MallGoods", Value::table());
        play(R"([{"send": 15700, "fields": {"use_id": 0, "shenqi_list": [
                   {"id": 1001, "lev": 1, "star": 0, "status": 1, "mark": 0}]}}])");
        if (!artifact) {
            // The page in a stand-in of the window it lives in, where that window shows it.
            artifact = game::ArtifactUI::create();
            artifactWindow = game_testing::standInWindow(services::ViewMgrTag::UI_TAG);
            testing_support::windowPageHost(artifactWindow)->addChild(artifact);
            artifact->openCustomTag(1001);
        }
    }
    void closeArtifactPage() {
        if (!artifact) return;
        artifact->DeleteMe();
        artifact->removeFromParent();
        artifact.reset();
        if (artifactWindow) artifactWindow->removeFromParent();
        artifactWindow.reset();
    }
    std::shared_ptr<game::ArtifactUI> artifact;
    engine::LayoutPtr artifactWindow;
    // The beast's advance page at stage 1, one attempt short of 3 materials the shop prices at
    // `unit` ingots each (0: no price).
    void beastPage(int64_t unit) {
        if (unit > 0)
            sellForIngots(25368, unit);
        else
            replaceTable("MallGoods", Value::table());
        if (!beastHolder) {
            itemRow(25368, {{"quality", Value(2)}});
            Value rows = Value::array({record({{"jie", Value(1)},
                                               {"next_jie", Value(2)},
                                               {"item_bid", Value(25368)},
                                               {"item_num", Value(3)},
                                               {"coin", Value(0)},
                                               {"max_luck", Value(30)}}),
                                       record({{"jie", Value(2)}, {"next_jie", Value(0)}})});
            replaceTable("LingshouJie", rows);
            play(R"([{"send": 15801, "fields": {"jie": 1}}])");
            beastHolder = engine::Node::create();
            beastHolder->setContentSize({520, 517});
            scene->addChild(beastHolder);
            beast = game::BeastStatePanel::create(beastHolder);
        }
        beast->update();
    }
    void beastPress() {
        beast->pressAdvance();
        play(R"([{"wait": 0.15}])");
    }
    std::shared_ptr<game::BeastStatePanel> beast;
    engine::NodePtr beastHolder;
};

TEST_F(PaidRequestsTest, EveryPaidRequestGoesOnlyFromItsConfirmingTapOneAtATime) {
    game::DungeonCtrl& dungeon = game::DungeonCtrl::getInstance();
    game::ActionCtrl& events = game::ActionCtrl::getInstance();
    // The daily gift page, priced (key 43) or not.
    const auto dailyGift = [&](bool priced) -> game::ActionDailyGiftView* {
        closeEventWindow();
        events.openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": 5090, "panel_type": 42}]}},
                 {"expect": 16603, "fields": {"bid": 5090}},
                 {"send": 16603, "fields": {"bid": 5090, "remain_sec": 60, "aim_list": [
                   {"aim": 1, "status": 0, "item_list": [{"bid": 10001, "num": 1}],
                    "int_args": )" +
             std::string(priced ? R"([{"key": 43, "val": 98}])" : "[]") + "}]}}]");
        return dynamic_cast<game::ActionDailyGiftView*>(events.getMainPanel()->currentPage());
    };
    // A secret order of the gold grade with `used` refreshes used, its letter open.
    const auto secretLetter = [&](int64_t used) {
        play(R"([{"send": 16626, "fields": {"remain_sec": 100, "refresh_times": )" +
             std::to_string(used) + R"(, "tot_times": 200, "list": [{"mission_type": 3,
               "status": 1, "cur_progress": 0, "tot_progress": 1, "aim_str": "", "item_list": [],
               "mission_list": [{"mission_bid": 8301, "flag": 1}]}]}}])");
        events.openSecretLetter(record({{"mis_bid", Value(8301)}, {"mis_status", Value(1)}}));
    };
    const auto partnerWindow = [&](bool priced) {
        replaceTable("PartnerGainStatic", priced ? record({{"price", Value(60)}}) : Value::table());
        game::ActivityCtrl::getInstance().openView();
        game::ActivityCtrl::getInstance().iconHandler(record({{"name", Value("partner_coming")}}),
                                                      true);
        events.openPartnerComingPanel(1);
        play(R"([{"wait": 0.1}])");
    };
    const PaidCase cases[] = {
        // The hire window's refresh shows its price on its button, the paying tap (first: the
        // strips below stay on the host and would take its touch).
        {"the endless hire market refreshed for gold (18711)", 18711, [&] { hireMarket(1); },
         // A touch outside closes the window (a frame later): it is opened again.
         [&] {
             play(R"([{"wait": 0.05}, {"wait": 0.05}])");
             const auto view = game::EndlessFormCtrl::getInstance().partnerView();
             if (!view || !view->isOpen()) hireMarket(1);
         },
         [&] { tap(find("change_btn")); },
         [&] { play(R"([{"send": 18711, "fields": {"code": 1, "tips": ""}}])"); },
         // An entry whose amount cannot be read is not a free refresh: nothing goes out.
         [&] {
             Value costs = base::Config::get("DungeonEndlessRefreshCost");
             const Value entry = costs[1];
             costs.set(1, Value::array({Value("gold"), Value()}));
             hireMarket(1);
             tap(find("change_btn"));
             costs.set(1, entry);
             game::EndlessCtrl::getInstance().openPartnerPanel(false);
         },
         // The design's refresh prices go up after the button showed one.
         0, everyRequest,
         [&] {
             Value costs = base::Config::get("DungeonEndlessRefreshCost");
             for (int64_t i = 1; i <= costs.size(); ++i)
                 if (costs[i].isTable()) raisePrice(costs[i], 2, 5);
         }},
        {"daily gift bought (16654)", 16654, [] {},
         [&] {
             if (auto* page = dailyGift(true)) page->onBuyBtnClick();
         },
         [&] { tapButton("确定"); }, [&] { play(R"([{"send": 16654, "fields": {"msg": ""}}])"); },
         // A record without the price offers nothing to buy.
         [&] {
             if (auto* page = dailyGift(false)) page->onBuyBtnClick();
             tapButton("确定", false);
         },
         0, everyRequest,
         // The holiday's record comes again without the price (bought meanwhile) while the
         // question shows.
         [&] {
             play(R"([{"send": 16603, "fields": {"bid": 5090, "remain_sec": 60, "aim_list": [
                       {"aim": 1, "status": 0, "item_list": [{"bid": 10001, "num": 1}],
                        "int_args": []}]}}])");
         }},
        {"secret order refreshed for gold (16639)",
         16639,
         [&] { secretLetter(2); },
         [&] { events.getSecretLetter()->onRefresh(); },
         [&] { tapButton("确定"); },
         [&] {
             play(R"([{"send": 16639, "fields": {"code": 0, "msg": "", "mission_type": 3,
                       "old_mission_bid": 8301}}])");
         },
         // A refresh beyond the table's bands has no price: the button does nothing.
         [&] {
             secretLetter(150);
             events.getSecretLetter()->onRefresh();
             tapButton("确定", false);
         },
         0,
         everyRequest,
         {},
         "SecretLetterRefreshTest.ARefreshSendsOnceUntilItsAnswerAndPaysOnlyTheShownPrice"},
        {"partner gift pack bought (22005)", 22005, [&] { partnerWindow(true); },
         [&] { events.getPartnerComingPanel()->onBuy(); }, [&] { tapButton("确定"); },
         [&] { play(R"([{"send": 22005, "fields": {"code": 0, "msg": ""}}])"); },
         // No price in the table: no question.
         [&] {
             partnerWindow(false);
             events.getPartnerComingPanel()->onBuy();
             tapButton("确定", false);
         },
         0, everyRequest, [&] { raisePrice(base::Config::get("PartnerGainStatic"), "price", 10); }},
        {"auction buy-out for guild contribution (18022)", 18022, [&] { auctionPage(); },
         [&] { tap(auctionButton("buy_btn")); }, [&] { tapButton("确定"); },
         [&] { play(R"([{"send": 18022, "fields": {"code": 1, "msg": "", "id": 1}}])"); },
         // A row without its listing asks nothing.
         [&] {
             game::AuctionMainUnit::create()->showBuyAlert();
             tapButton("确定", false);
         },
         0, everyRequest,
         // A push raises the buy-out while the question shows.
         [&] {
             play(R"([{"send": 18021, "fields": {"type": 2, "item_list": [
                       {"id": 1, "item_bid": 30955, "item_number": 1, "last_price": 950,
                        "buy_price": 9999, "status": 1, "end_time": 1000600}]}}])");
         }},
        {"auction bid for guild contribution (18023)", 18023,
         [&] {
             itemRow(30955, {});
             role("guild_contrib", Value(100000));
         },
         [&] {
             game::AuctionCtrl::getInstance().openBidPanel(true, 30955, 1, 950);
             tap(game::AuctionCtrl::getInstance().bidPanel()->getRootWnd()->findDescendantByName(
                 "confirm_btn"));
         },
         [&] { tapButton("确定"); },
         [&] { play(R"([{"send": 18023, "fields": {"code": 1, "msg": "", "id": 1}}])"); },
         // Confirmed after the panel closed: nothing is bid.
         [&] {
             auto& auctionCtrl = game::AuctionCtrl::getInstance();
             auctionCtrl.openBidPanel(true, 30955, 1, 950);
             tap(auctionCtrl.bidPanel()->getRootWnd()->findDescendantByName("confirm_btn"));
             auctionCtrl.openBidPanel(false);
             tapButton("确定", false);
         },
         0, everyRequest,
         [&] { raisePrice(base::Config::get("AuctionItem")[Value(30955)], "one_price", 5); }},
        {"victory card after the first (13018)",
         13018,
         [&] {
             victory();
             flip();
             answerFlip();
         },
         [&] { flip(); },
         [&] {
             // A flip that went unasked leaves no question to tap.
             if (const auto alert = win()->getAlert())
                 tap(alert->ok_btn->getRoot());
             else
                 ADD_FAILURE() << "no flip question to confirm";
         },
         [&] { answerFlip(); },
         // Two quick flips: the second waits for the price the first one's answer brings.
         [&] {
             victory();
             flip();
             flip();
             answerFlip();
         },
         1,
         everyRequest,
         {},
         "WinScreenTest.AFlipQuestionPaysThePriceItShowed",
         "fb_open_card",
         [&] {
             raisePrice(base::Config::get("Dungeon")[Value(30001)]["fan_pai_price"][1], "val", 5);
         }},
        {"one-key reset and sweep (21316)", 21316,
         [&] {
             dungeon.openOneKeyPanel(true, 1);
             play(R"([{"send": 21314, "fields": {"type": 1, "status": 0, "list": [
                 {"bid": 70001, "free_cnt": 1, "can_buy_cnt": 1, "need_gold": 25,
                  "speed_gold": 0}]}}])");
         },
         // A new summary closes the question: its tap is gone with it.
         [&] { tap(find("all_btn")); }, [&] { tapButton("立即扫荡", false); },
         [&] { play(R"([{"send": 21316, "fields": {"tips": 1, "msg": "", "type": 1}}])"); },
         // Before the summary came nothing is priced.
         [&] {
             dungeon.openOneKeyPanel(true, 1);
             tap(find("all_btn"));
             tapButton("立即扫荡", false);
         },
         // A new summary with a dearer reset comes while the question shows.
         0, everyRequest,
         [&] {
             play(R"([{"send": 21314, "fields": {"type": 1, "status": 0, "list": [
                 {"bid": 70001, "free_cnt": 1, "can_buy_cnt": 1, "need_gold": 40,
                  "speed_gold": 0}]}}])");
         }},
        {"single dungeon reset (13079)",
         13079,
         [&] {
             vipWindow();
             sendRecord(70001, 1, 0, 0, 1);
         },
         [&] { tap(find("fight_btn")); },
         [&] { tapButton("确定"); },
         [&] {
             play(R"([{"send": 13079, "fields": {"code": 1, "msg": "", "bid": 70001,
                       "enter_count": 0, "buy_count": 1}}])");
         },
         // Both resets bought meanwhile: the price asked about is gone.
         [&] {
             vipWindow();
             sendRecord(70001, 1, 0, 0, 1);
             tap(find("fight_btn"));
             sendRecord(70001, 1, 2, 0, 1);
             tapButton("确定");
         },
         0,
         everyRequest,
         {},
         "ReviewVipTest.AResetBoughtMeanwhileIsNotBoughtAgainAtTheSamePrice"},
        {"single dungeon finish-now (13083)", 13083,
         [&] {
             vipWindow();
             sendRecord(70003, 1, 1, kNow - 420, 0);
         },
         [&] { tap(vipWindow()->dungeons()[2]->getChildByName("sweep_btn")); },
         [&] { tapButton("确定"); },
         [&] { play(R"([{"send": 13083, "fields": {"tips": 1, "msg": "", "bid": 70003}}])"); },
         // The sweep was taken in meanwhile: no running sweep has that price.
         [&] {
             vipWindow();
             sendRecord(70003, 1, 1, kNow - 420, 0);
             tap(vipWindow()->dungeons()[2]->getChildByName("sweep_btn"));
             sendRecord(70003, 2, 1, 0, 1);
             tapButton("确定", false);
         },
         // The design's price per minute goes up while the question shows.
         0, everyRequest,
         [&] { raisePrice(base::Config::get("DungeonVipSingleSweep")[Value(70003)], "price", 5); }},
        {"fly-up dungeon reset (21305)",
         21305,
         [&] {
             flyWindow();
             sendRecord(70501, 1, 0, 0, 1, true);
         },
         [&] { tap(find("fight_btn")); },
         [&] { tapButton("确定"); },
         [&] {
             play(R"([{"send": 21305, "fields": {"code": 1, "msg": "", "bid": 70501,
                       "enter_count": 0, "buy_count": 1}}])");
         },
         // Both resets bought meanwhile: the price asked about is gone.
         [&] {
             flyWindow();
             sendRecord(70501, 1, 0, 0, 1, true);
             tap(find("fight_btn"));
             sendRecord(70501, 1, 2, 0, 1, true);
             tapButton("确定");
         },
         0,
         everyRequest,
         {},
         "ReviewVipTest.AResetBoughtMeanwhileIsNotBoughtAgainAtTheSamePrice"},
        {"fly-up dungeon finish-now (21309)", 21309,
         [&] {
             flyWindow();
             sendRecord(70503, 1, 1, kNow - 420, 0, true);
         },
         [&] { tapFlySweep(); }, [&] { tapButton("确定"); },
         [&] { play(R"([{"send": 21309, "fields": {"tips": 1, "msg": "", "bid": 70503}}])"); },
         // The sweep was taken in meanwhile: no running sweep has that price.
         [&] {
             flyWindow();
             sendRecord(70503, 1, 1, kNow - 420, 0, true);
             tapFlySweep();
             sendRecord(70503, 2, 1, 0, 1, true);
             tapButton("确定", false);
         },
         // The design's price per minute goes up while the question shows.
         0, everyRequest,
         [&] {
             raisePrice(base::Config::get("DungeonVipSingle2Sweep")[Value(70503)], "price", 5);
         }},
        {"relive for ingots (13026)", 13026, [] {},
         [&] {
             // The server answers a decline (a touch outside) before it offers again.
             drain();
             const auto asked = sent(13026);
             if (!asked.empty() && asked.back()["select"].toInt(-1) == 1 &&
                 asked.size() != declineAnsweredAt) {
                 declineAnsweredAt = asked.size();
                 play(R"([{"send": 13026, "fields": {"tips": 1, "msg": ""}}])");
             }
             play(R"([{"send": 13025, "fields": {"Bid": 30001, "Count": 1}}])");
         },
         [&] { tap(dungeon.reliveAlert()->ok_btn->getRoot()); },
         [&] { play(R"([{"send": 13026, "fields": {"tips": 1, "msg": ""}}])"); },
         // No price in the design data: nothing to show, nothing bought.
         [&] {
             base::Config::set("CostGold", Value::table());
             play(R"([{"send": 13025, "fields": {"Bid": 30001, "Count": 1}}])");
             tap(dungeon.reliveAlert()->ok_btn->getRoot());
             base::Config::set("CostGold", Value::array({Value(10), Value(20), Value(30)}));
         },
         0, [](const Value& r) { return r["select"].toInt(-1) == 0; },
         // The design data's prices go up while the question shows.
         [&] {
             base::Config::set("CostGold", Value::array({Value(15), Value(25), Value(35)}));
             restore = [] {
                 base::Config::set("CostGold", Value::array({Value(10), Value(20), Value(30)}));
             };
         }},
        {"bag slots for ingots (10552)", 10552, [&] { slotRows(Value(10)); },
         [&] {
             slots = game::BackPackOpenGrid::New();
             slots->setDataVo(5);
         },
         [&] { tap(slots->confirm_btn->getRoot()); },
         [&] {
             play(R"([{"send": 10552, "fields": {"code": 1, "msg": "", "bag_code": 1,
                       "old": 30, "new": 35}}])");
         },
         // The shop names no price for the cost item.
         [&] {
             slotRows(Value());
             slots = game::BackPackOpenGrid::New();
             slots->setDataVo(5);
             tap(slots->confirm_btn->getRoot());
         },
         0, everyRequest,
         // The shop's price of the cost item goes up while the dialog shows.
         [&] { sellForIngots(20500, 12); }},
        {"partner bag slots for ingots (11206)", 11206, [&] { partnerSlotRows(Value(10)); },
         [&] {
             slots = game::BackPackOpenGrid::New();
             slots->setDataVo(5, game::BackPackOpenGrid::kPartnerBagCode);
         },
         [&] { tap(slots->confirm_btn->getRoot()); },
         [&] {
             play(R"([{"send": 11206, "fields": {"code": 1, "msg": "", "volume": 0,
                       "volume_open": 0}}])");
         },
         // The shop names no price for the cost item.
         [&] {
             partnerSlotRows(Value());
             slots = game::BackPackOpenGrid::New();
             slots->setDataVo(5, game::BackPackOpenGrid::kPartnerBagCode);
             tap(slots->confirm_btn->getRoot());
         },
         0, [](const Value& r) { return r["state"].toInt(0) == 1; },
         [&] { sellForIngots(20500, 12); }},
        {"equipment strengthen buying stones (10519)", 10519, [&] { swordStrip(true); },
         [&] {
             tapNode(strip->make_btn->getRoot());
             play(R"([{"wait": 0.35}])");
         },
         [&] { tap(find("换取", true)); },
         [&] {
             play(R"([{"send": 10519, "fields": {"code": 1, "msg": "", "bag_code": 2,
                       "eqm_item_id": 11, "lev": 26, "power": 0}}])");
         },
         [&] {
             swordStrip(false);
             tapNode(strip->make_btn->getRoot());
             play(R"([{"wait": 0.35}])");
         },
         0, [](const Value& r) { return r["state"].toInt() == 1; },
         // A push takes the stone held: three are short now, and the server prices them higher.
         [&] {
             play(R"([{"send": 10503, "fields": {"code": 1, "del_ids_arr": [{"item_id": 31}]}}])");
             answerQuotes(R"({"val": 80, "assets_list": []})");
         },
         nullptr, "equip_cost_less_view",
         [&] { swordRequoted(game::EQUIP_OPEN_TYPE::STRENGTHEN); }},
        {"equipment wash buying its stone (10529)", 10529,
         [&] { swordStrip(true, game::EQUIP_OPEN_TYPE::XI_LIAN); },
         [&] {
             tapNode(strip->make_btn->getRoot());
             play(R"([{"wait": 0.35}])");
         },
         [&] { tap(find("换取", true)); },
         [&] {
             play(R"([{"send": 10529, "fields": {"code": 1, "msg": "", "code_bag": 2,
                       "eqm_item_id": 11, "score": 0, "power": 0, "refine": 0, "attr": []}}])");
         },
         [&] {
             swordStrip(false, game::EQUIP_OPEN_TYPE::XI_LIAN);
             tapNode(strip->make_btn->getRoot());
             play(R"([{"wait": 0.35}])");
         },
         0, [](const Value& r) { return r["state"].toInt() == 1; },
         [&] { swordRequoted(game::EQUIP_OPEN_TYPE::XI_LIAN); }, nullptr, "equip_cost_less_view",
         [&] { swordRequoted(game::EQUIP_OPEN_TYPE::XI_LIAN); }},
        {"equipment level-up buying its materials (10513)", 10513,
         [&] { swordStrip(true, game::EQUIP_OPEN_TYPE::UPDATE_LEV); },
         [&] {
             tapNode(strip->make_btn->getRoot());
             play(R"([{"wait": 0.35}])");
         },
         [&] { tap(find("换取", true)); },
         [&] {
             play(R"([{"send": 10513, "fields": {"code": 1, "msg": "", "bag_code": 2,
                       "eqm_item_id": 11, "eqm_item_id_new": 11, "eqm_item_bid_new": 30111,
                       "eqm_item_power_new": 0}}])");
         },
         [&] {
             swordStrip(false, game::EQUIP_OPEN_TYPE::UPDATE_LEV);
             tapNode(strip->make_btn->getRoot());
             play(R"([{"wait": 0.35}])");
         },
         0, [](const Value& r) { return r["state"].toInt() == 1; },
         [&] { swordRequoted(game::EQUIP_OPEN_TYPE::UPDATE_LEV); }, nullptr, "equip_cost_less_view",
         [&] { swordRequoted(game::EQUIP_OPEN_TYPE::UPDATE_LEV); }},
        {"equipment refine buying its stones (10520)", 10520,
         [&] { swordStrip(true, game::EQUIP_OPEN_TYPE::REFINE); },
         [&] {
             tapNode(strip->make_btn->getRoot());
             play(R"([{"wait": 0.35}])");
         },
         [&] { tap(find("换取", true)); },
         [&] {
             play(R"([{"send": 10520, "fields": {"code": 1, "msg": "", "bag_code": 2,
                       "eqm_item_id": 11, "color": 1, "lev": 1, "exp": 0, "power": 0}}])");
         },
         [&] {
             swordStrip(false, game::EQUIP_OPEN_TYPE::REFINE);
             tapNode(strip->make_btn->getRoot());
             play(R"([{"wait": 0.35}])");
         },
         0, [](const Value& r) { return r["state"].toInt() == 1; },
         [&] { swordRequoted(game::EQUIP_OPEN_TYPE::REFINE); }, nullptr, "equip_cost_less_view",
         [&] { swordRequoted(game::EQUIP_OPEN_TYPE::REFINE); }},
        {"forge strengthen buying stones (17700)", 17700, [&] { forgeStrip(true); },
         [&] { forgeMake(); }, [&] { tap(find("换取", true)); },
         [&] {
             play(R"([{"send": 17700, "fields": {"code": 1, "msg": "", "from_code": 2,
                       "item_id": 9, "lev": 1}}])");
         },
         [&] {
             forgeStrip(false);
             forgeMake();
         },
         0, everyRequest,
         // A push takes the stone held: two are short now, and the server prices them higher.
         [&] {
             play(R"([{"send": 10503, "fields": {"code": 1, "del_ids_arr": [{"item_id": 501}]}}])");
             answerQuotes(R"({"val": 45})", R"([{"id": 36001, "type": 2, "num": 1000}])");
         },
         nullptr, "equip_cost_less_viewintensify",
         [&] { forgeRequoted(game::EQUIP_OPEN_TYPE::STRENGTHEN); }},
        {"forge re-forge buying its materials (17704)", 17704,
         [&] { forgeStrip(true, game::EQUIP_OPEN_TYPE::XI_LIAN); }, [&] { forgeMake(); },
         [&] { tap(find("换取", true)); },
         [&] {
             play(R"([{"send": 17704, "fields": {"code": 1, "msg": "", "bag_code": 2,
                       "eqm_item_id": 9, "rate": 0, "refine": 0, "attr": []}}])");
         },
         [&] {
             forgeStrip(false, game::EQUIP_OPEN_TYPE::XI_LIAN);
             forgeMake();
         },
         0, everyRequest, [&] { forgeRequoted(game::EQUIP_OPEN_TYPE::XI_LIAN); }, nullptr,
         "equip_cost_less_viewxilian", [&] { forgeRequoted(game::EQUIP_OPEN_TYPE::XI_LIAN); }},
        {"forge level-up buying its materials (17703)", 17703,
         [&] { forgeStrip(true, game::EQUIP_OPEN_TYPE::UPDATE_LEV); }, [&] { forgeMake(); },
         [&] { tap(find("换取", true)); },
         [&] {
             play(R"([{"send": 17703, "fields": {"code": 1, "msg": "", "bag_code": 2,
                       "eqm_item_id": 9, "eqm_item_id_new": 9, "eqm_item_bid_new": 10040,
                       "eqm_item_power_new": 0, "intensify_lev": 0, "refine": 0,
                       "attr": []}}])");
         },
         [&] {
             forgeStrip(false, game::EQUIP_OPEN_TYPE::UPDATE_LEV);
             forgeMake();
         },
         0, everyRequest, [&] { forgeRequoted(game::EQUIP_OPEN_TYPE::UPDATE_LEV); }, nullptr,
         "equip_cost_less_viewlev_up", [&] { forgeRequoted(game::EQUIP_OPEN_TYPE::UPDATE_LEV); }},
        {"jewel inlaid buying the jewel (10521)", 10521, [&] { jewelBag(true); },
         [&] { tapNode(inlay->up_btn->getButton()); }, [&] { tap(find("换取", true)); },
         [&] {
             play(R"([{"send": 10521, "fields": {"code": 1, "msg": "", "bag_code": 2,
                       "eqm_item_id": 55, "pos": 2}}])");
         },
         [&] {
             jewelBag(false);
             tapNode(inlay->up_btn->getButton());
         },
         0, everyRequest,
         // The page refills the bag under the window (the item's record came again): the jewel
         // the question priced is no longer the one chosen.
         [&] { inlay->setDataVo(worn(55)); }, nullptr, "equip_cost_less_viewxiangqian",
         [&] { jewelBag(true, 1800); }},
        {"jewel levelled buying its material (10530)", 10530, [&] { jewelLevel(true); },
         [&] { tapNode(inlay->up_btn->getButton()); }, [&] { tap(find("换取", true)); },
         [&] {
             play(R"([{"send": 10530, "fields": {"code": 1, "msg": "", "bag_code": 2,
                       "eqm_item_id": 55, "jewel_pos": 2, "jewel_bid": 0}}])");
         },
         [&] {
             jewelLevel(false);
             tapNode(inlay->up_btn->getButton());
         },
         0, [](const Value& r) { return r["state"].toInt() == 1; },
         // The inlaid jewel chosen again, and the server quotes its material higher now.
         [&] {
             inlay->canPickInlayVo(worn(55), worn(55)->getJewelbyPos(2));
             answerQuotes(R"({"val": 1800, "assets_list": []})");
         },
         nullptr, "equip_cost_less_viewxiangqian", [&] { jewelLevel(true, 1800); }},
        {"gift opened for ingots (10505)", 10505, [] {},
         [&] { game::GoodsUse::useDefault(gift(), true, Value::table(), {}); },
         [&] { tapButton("开启"); },
         [&] { play(R"([{"send": 10505, "fields": {"code": 1, "msg": "", "item_bid": 30010}}])"); },
         // A cost without an amount asks nothing and opens nothing.
         [&] {
             Value vo = gift();
             base::Config::get("ItemGift")[30010].set(
                 "cost", Value::array({record({{"gold", Value("abc")}})}));
             game::GoodsUse::useDefault(vo, true, Value::table(), {});
             tapButton("开启", false);
         },
         0, everyRequest,
         [&] { raisePrice(base::Config::get("ItemGift")[30010]["cost"][1], "gold", 5); }},
        // The life-skill level-ups ask with the contribution they spend; a level answered while
        // the question shows makes the tap ask again.
        {"a life-skill level-up (13702)", 13702, [&] { skillPage(true); },
         [&] { skill->upgrade(1); }, [&] { tapButton("确定"); },
         [&] {
             play(R"([{"send": 13702, "fields": {"code": 1, "msg": "", "type": 3, "lev": 1}}])");
             skillLevel(0);
         },
         [&] {
             skillPage(false);
             skill->upgrade(1);
             tapButton("确定", false);
         },
         0, everyRequest, [&] { skillLevel(1); }},
        {"five life-skill level-ups (13703)", 13703, [&] { skillPage(true); },
         [&] { skill->upgrade(5); }, [&] { tapButton("确定"); },
         [&] {
             play(R"([{"send": 13703, "fields": {"code": 1, "msg": "", "type": 3, "lev": 3}}])");
             skillLevel(0);
         },
         [&] {
             skillPage(false);
             skill->upgrade(5);
             tapButton("确定", false);
         },
         0, everyRequest, [&] { skillLevel(1); }},
        {"one-key resource recovery (19604)",
         19604,
         [] {},
         [&] {
             net.deliver(
                 19603,
                 record({{"type", Value(1)}, {"coin_type1", Value(1)}, {"coin1", Value(50)}}));
         },
         [&] { tapButton("确定"); },
         [&] { play(R"([{"send": 19604, "fields": {"code": 1, "msg": ""}}])"); },
         // A quote without its price shows no question.
         [&] {
             net.deliver(19603, record({{"type", Value(1)}, {"coin_type1", Value(1)}}));
             tapButton("确定", false);
         },
         0,
         everyRequest,
         {},
         "ReturnAssetsTest.OneKeyPaysOnlyTheLatestQuoteFromTheQuestionShowingIt"},
        {"level-gift offer bought (10528)", 10528, [&] { levelOfferPage(); },
         [&] { tap(levelOfferButton()); }, [&] { tapButton("确定"); },
         [&] {
             play(R"([{"send": 10528, "fields": {"code": 0, "msg": "", "lev": 36,
                       "state_list": []}}])");
         },
         // An offer whose price cannot be read asks nothing and buys nothing.
         [&] {
             levelOfferPage();
             const Value row = base::Config::get("ItemNewGift")[36];
             const Value price = row["price"];
             row.set("price", Value("abc"));
             tap(levelOfferButton());
             tapButton("确定", false);
             row.set("price", price);
         },
         0, [](const Value& r) { return r["type"].toInt(-1) == 1; },
         [&] { raisePrice(base::Config::get("ItemNewGift")[36], "price", 10); }},
        {"single resource recovery for ingots (19601)", 19601, [&] { recoveryPage(true); },
         [&] { tap(recoveryButton()); }, [&] { tapButton("确定"); },
         [&] { play(R"([{"send": 19601, "fields": {"code": 1, "msg": ""}}])"); },
         // An entry without its price asks nothing.
         [&] {
             recoveryPage(false);
             tap(recoveryButton());
             tapButton("确定", false);
         },
         0, everyRequest,
         // A pushed list reprices the entry while the question shows.
         [&] {
             play(R"([{"send": 19600, "fields": {"type": 1, "list": [{"id": 1001, "order": 3,
                       "tot_time": 1, "status": 0, "reward_list": [], "coin1": 60,
                       "coin_type1": 1}]}}])");
         }},
        {"opening-server pack bought (16604)", 16604,
         [&] {
             kaiFuExchangePage(
                 R"([{"key": 1, "val": 58}, {"key": 2, "val": 128}, {"key": 3, "val": 5}])");
         },
         // The row's tap guard lasts a second.
         [&] {
             play(R"([{"wait": 1.1}])");
             tap(find("buy_btn"));
         },
         [&] { tapButton("确定"); },
         [&] { play(R"([{"send": 16604, "fields": {"code": 1, "msg": ""}}])"); },
         // A pack whose price the server did not state is not sold at a made-up one.
         [&] {
             kaiFuExchangePage(
                 R"([{"key": 2, "val": 100}, {"key": 3, "val": 2}, {"key": 4, "val": 0}])");
             tap(find("buy_btn"));
             tapButton("确定", false);
         },
         0, everyRequest,
         // A pushed record reprices the pack while the question shows.
         [&] {
             play(R"([{"send": 16603, "fields": {"bid": 5040, "remain_sec": 60, "aim_list": [
                       {"aim": 1, "status": 1, "item_list": [{"bid": 10001, "num": 1}],
                        "int_args": [{"key": 1, "val": 68}, {"key": 2, "val": 128},
                                     {"key": 3, "val": 5}]}]}}])");
         }},
        {"one resource recovered (16647)", 16647, [&] { resourceBackPage(); },
         [&] { tap(find("recover_btn")); }, [&] { tapButton("确定"); },
         [&] {
             play(R"([{"send": 16647, "fields": {"code": 1, "msg": "", "id": 3, "type": 1}}])");
         },
         // Nothing to recover once the entry is taken back.
         [&] {
             resourceBackPage();
             play(R"([{"send": 16648, "fields": {"type": 1, "list": [{"id": 3, "status": 1}]}}])");
             tap(find("recover_btn"));
             tapButton("确定", false);
         },
         0, everyRequest,
         // The entry is taken back while the question shows: nothing is left to pay for.
         [&] {
             play(R"([{"send": 16648, "fields": {"type": 1, "list": [{"id": 3, "status": 1}]}}])");
         },
         nullptr, "actionResourceBackTishi", [&] { resourceBackPage(40); }},
        {"all resources recovered (16650)", 16650, [&] { resourceBackPage(); },
         [&] {
             tap(find("all_btn"));
             play(R"([{"expect": 16649, "fields": {"type": 1}},
                      {"send": 16649, "fields": {"type": 1, "coin_type1": 1, "coin1": 30}}])");
         },
         [&] { tapButton("确定"); },
         [&] { play(R"([{"send": 16650, "fields": {"code": 1, "msg": "", "type": 1}}])"); },
         // No quote answered: nothing is asked.
         [&] {
             resourceBackPage();
             tap(find("all_btn"));
             tapButton("确定", false);
         },
         0, everyRequest,
         // A later quote finds nothing left to pay for while the question shows.
         [&] { play(R"([{"send": 16649, "fields": {"type": 1, "coin_type1": 1, "coin1": 0}}])"); }},
        {"event goods bought (16604)",
         16604,
         [&] {
             eventBuyPage(
                 R"([{"key": 1, "val": 18}, {"key": 2, "val": 20}, {"key": 3, "val": 5}])");
         },
         [&] { tap(find("buy_btn")); },
         [&] { tapButton("确定"); },
         [&] { play(R"([{"send": 16604, "fields": {"code": 1, "msg": ""}}])"); },
         // A goal without its price asks nothing and buys nothing.
         [&] {
             eventBuyPage(R"([{"key": 2, "val": 20}, {"key": 3, "val": 5}])");
             tap(find("buy_btn"));
             tapButton("确定", false);
         },
         0,
         everyRequest,
         {},
         "BuyPageTest.APurchaseBuysOnlyThePriceAndCountItsQuestionShowed"},
        {"group-buy offer bought (16604)", 16604,
         [&] {
             groupBuyPage(
                 R"([{"key": 1, "val": 0}, {"key": 2, "val": 5}, {"key": 12, "val": 1}, {"key": 14, "val": 30}])");
         },
         // A row's button rests a second after each touch.
         [&] {
             play(R"([{"wait": 1.1}])");
             tap(find("buy_btn"));
         },
         [&] { tapButton("确定"); },
         [&] { play(R"([{"send": 16604, "fields": {"code": 1, "msg": ""}}])"); },
         // An offer without its price asks nothing and buys nothing.
         [&] {
             groupBuyPage(R"([{"key": 2, "val": 5}, {"key": 12, "val": 1}])");
             tap(find("buy_btn"));
             tapButton("确定", false);
         },
         0, everyRequest,
         // The offer's record comes again with a higher price while the question shows.
         [&] {
             play(R"([{"send": 16603, "fields": {"bid": 5021, "remain_sec": 60, "aim_list": [
                       {"aim": 1, "status": 1, "aim_str": "9折,10",
                        "item_list": [{"bid": 10001, "num": 1}], "int_args": [{"key": 1, "val": 0},
                        {"key": 2, "val": 5}, {"key": 12, "val": 1}, {"key": 14, "val": 40}]}]}}])");
         },
         nullptr, "action_group_buy",
         [&] {
             play(R"([{"send": 16603, "fields": {"bid": 5021, "remain_sec": 60, "aim_list": [
                       {"aim": 1, "status": 1, "aim_str": "9折,10",
                        "item_list": [{"bid": 10001, "num": 1}], "int_args": [{"key": 1, "val": 0},
                        {"key": 2, "val": 5}, {"key": 12, "val": 1}, {"key": 14, "val": 40}]}]}}])");
         }},
        {"choose-reward offers rerolled (16641)", 16641,
         [&] { chooseRewardPage(R"(, "refresh_cost": 20, "coin_type": 1)"); },
         [&] { tap(find("refresh_btn")); }, [&] { tapButton("确定"); },
         [&] {
             play(R"([{"send": 16641, "fields": {"code": 1, "msg": "", "holiday_bid": 9301}}])");
         },
         // No reroll price: nothing asked, nothing bought.
         [&] {
             chooseRewardPage("");
             tap(find("refresh_btn"));
             tapButton("确定", false);
         },
         0, everyRequest,
         // A pushed state reprices the reroll while the question shows.
         [&] {
             play(R"([{"send": 16640, "fields": {"holiday_bid": 9301, "remain_sec": 60,
                       "refresh_status": 0, "status": 1, "refresh_cost": 30,
                       "coin_type": 1}}])");
         }},
        {"extra arena challenge (17906)",
         17906,
         [&] { arenaPage(0, 0); },
         [&] { tap(arenaNode("add_btn")); },
         [&] { tapButton("确定"); },
         [&] {
             play(R"([{"send": 17906, "fields": {"code": 1, "msg": "", "rest_times": 1,
                       "buy_times": 1}}])");
         },
         // Ten bought today: the price list has no eleventh.
         [&] {
             arenaPage(10, 0);
             tap(arenaNode("add_btn"));
             tapButton("确定", false);
         },
         0,
         everyRequest,
         {},
         "ArenaViewTest.AChallengeIsBoughtOnlyAtThePriceItsQuestionShowed",
         "ArenaView.buyAlert",
         [&] { arenaPage(1, 0); }},
        {"arena cooldown bought off (17907)",
         17907,
         [&] { arenaPage(0, 61); },
         [&] { tap(arenaNode("cd_btn")); },
         [&] { tapButton("确定"); },
         [&] { play(R"([{"send": 17907, "fields": {"code": 1, "msg": "", "delay_sec": 0}}])"); },
         // No per-minute price in the design data.
         [&] {
             const Value cost = base::Config::get("ArenaStatic")["reduce_break_time_cost"];
             cost.set("val", Value(0));
             arenaPage(0, 61);
             tap(arenaNode("cd_btn"));
             tapButton("确定", false);
             cost.set("val", Value(1));
         },
         0,
         everyRequest,
         {},
         "ArenaViewTest.TheCooldownIsBoughtOffOnlyAtThePriceItsQuestionShowed",
         "ArenaView.buyAlert",
         [&] { arenaPage(0, 121); }},
        {"must-do find-back of everything (14108)", 14108,
         [&] {
             game::DayDoingCtrl::getInstance().openfindView();
             play(R"([{"send": 14107, "fields": {"list": [{"id": 1, "num": 3}]}},
                      {"wait": 0.1}])");
         },
         [&] { tap(find("one_key_btn")); }, [&] { tapButton("确定"); },
         [&] { play(R"([{"send": 14108, "fields": {"code": 1, "msg": "", "list": []}}])"); },
         // Only tasks the table lacks: no price, no one-key button.
         [&] {
             game::DayDoingCtrl::getInstance().openfindView();
             play(R"([{"send": 14107, "fields": {"list": [{"id": 99, "num": 3}]}},
                      {"wait": 0.1}])");
             if (const auto btn = find("one_key_btn"); btn && btn->isVisible()) tap(btn);
             tapButton("确定", false);
             game::DayDoingCtrl::getInstance().closefindView();
         },
         // More to find back comes while the question shows: another price.
         0, everyRequest,
         [&] {
             play(R"([{"send": 14107, "fields": {"list": [{"id": 1, "num": 4}]}}])");
             restore = [] { game::DayDoingCtrl::getInstance().closefindView(); };
         }},
        // The upgrade buys the missing stones with ingots.
        {"artifact upgrade buying its stones (15703)",
         15703,
         [&] { artifactPage(true); },
         [&] { tap(find("zn_btn")); },
         [&] { tapButton("确定"); },
         [&] { play(R"([{"send": 15703, "fields": {"result": 0, "msg": "", "id": 1001}}])"); },
         [&] {
             artifactPage(false);
             tap(find("zn_btn"));
             tapButton("确定", false);
         },
         0,
         everyRequest,
         {},
         "ArtifactUITest.AnUpgradePriceThatMovedIsAskedAgainAndTheDaysTickHoldsOnlyItsPrice",
         "ArtifactUI_tishi_id",
         [&] { sellForIngots(30002, 30); }},
        {"goal offer bought (17114)", 17114, [&] { goalOffer(true); },
         [&] { tap(offer->findDescendantByName("buyBtn")); }, [&] { tapButton("抢购"); },
         [&] { play(R"([{"send": 17114, "fields": {"code": 1, "msg": "", "day": 1}}])"); },
         // An offer row without its price asks nothing.
         [&] {
             goalOffer(false);
             tap(offer->findDescendantByName("buyBtn"));
             tapButton("抢购", false);
         },
         // The offer's design price goes up while the question shows.
         0, everyRequest, [&] { raisePrice(base::Config::get("RegisterTaskBuy")[1], "cost", 50); }},
        {"seat advance buying its materials (20801)", 20801, [&] { seatPage(true); },
         [&] { seatAdvance(); }, [&] { tap(find("换取", true)); },
         [&] { play(R"([{"send": 20801, "fields": {"result": 0, "msg": "", "stage": 1}}])"); },
         // The shop names no price for the material: nothing is bought.
         [&] {
             seatPage(false);
             seatAdvance();
             tapButton("换取", false);
         },
         // The shop's price goes up while the question shows.
         0, everyRequest, [&] { sellForIngots(26701, 30); }, nullptr, "ChairStateView_tishi_id",
         [&] { sellForIngots(26701, 30); }},
        {"spirit advance buying its materials (21601)", 21601, [&] { spiritPage(true); },
         [&] { spiritAdvance(); }, [&] { tap(find("换取", true)); },
         [&] { play(R"([{"send": 21601, "fields": {"result": 0, "msg": "", "stage": 1}}])"); },
         // The shop names no price for the material: nothing is bought.
         [&] {
             spiritPage(false);
             spiritAdvance();
             tapButton("换取", false);
         },
         // The shop's price goes up while the question shows.
         0, everyRequest, [&] { sellForIngots(26701, 30); }, nullptr,
         "AnimaEquipStateView_tishi_id", [&] { sellForIngots(26701, 30); }},
        // The cell's first tap shows the price and the hint; the second tap is the confirmation.
        {"copper for ingots (13907)", 13907,
         [&] { copperPage(R"({"use_val": 50, "get_val": 5000})"); },
         [&] {
             // A touch outside closes the window (a frame later): it is opened again.
             play(R"([{"wait": 0.05}, {"wait": 0.05}])");
             if (!game::ChongzhiCtrl::getInstance().getChongzhiPanel()->isOpen())
                 copperPage(R"({"use_val": 50, "get_val": 5000})");
             const auto cell = find("cz_cell_1");
             ASSERT_TRUE(cell);
             if (!cell->getChildByName("hint")) tap(cell);
         },
         [&] { tap(find("cz_cell_1")); },
         [&] { play(R"([{"send": 13907, "fields": {"code": 1, "msg": ""}}])"); },
         [&] {
             copperPage(R"({"use_val": 0, "get_val": 5000})");
             tap(find("cz_cell_1"));
             tap(find("cz_cell_1"));
         },
         // The exchange's price rises between the hint and its confirming tap.
         0, everyRequest, [&] { copperPage(R"({"use_val": 60, "get_val": 5000})"); }},
        // The offer view shows the price; its buy button is the paying tap.
        {"the endless trial's offer (18715)", 18715,
         [&] {
             itemRow(25327, {{"name", Value("渡劫丹")}, {"quality", Value(4)}});
             endlessOffer(25327);
         },
         [&] {
             auto& view = game::EndlessCtrl::getInstance().dujieView();
             if (!view || !view->isOpen()) endlessOffer(25327);
         },
         [&] { tap(find("buy_btn")); },
         [&] { play(R"([{"send": 18715, "fields": {"code": 0, "tips": "", "goods_index": 1}}])"); },
         // An offer whose item has no row shows no price.
         [&] {
             endlessOffer(99999);
             tap(find("buy_btn"));
         },
         0, everyRequest,
         [&] { raisePrice(base::Config::get("DungeonEndlessShop")[1], "price", 5); }},
        // The golden cicada supply card shows its price on its buy button, the paying tap; a
        // decline (id 0) pays nothing.
        {"a golden cicada supply (19813)", 19813,
         [&] {
             cicadaLeader();
             cicadaOffer(1002);
         },
         [&] {
             if (!game::GoldenCicadeCtrl::getInstance().buffUI()) cicadaOffer(1002);
         },
         [&] { tap(find("buy_btn")); },
         [&] { play(R"([{"send": 19813, "fields": {"code": 0, "msg": "", "id": 1002}}])"); },
         // A supply without a row shows no price and no button.
         [&] {
             cicadaOffer(9999);
             if (const auto buy = find("buy_btn")) tap(buy);
         },
         0, [](const Value& r) { return r["id"].toInt(0) != 0; },
         [&] { raisePrice(base::Config::get("DunEscort2Supply")[Value(1002)]["star_use"], 2, 5); }},
        // A paid golden cicada card: its question shows the price, "确定" pays.
        {"a golden cicada card flip (19811)",
         19811,
         [&] {
             cicadaResult(true);
             tap(cicadaCard(1));  // the free card
         },
         [&] {
             if (!game::GoldenCicadeCtrl::getInstance().resultUI()) {
                 cicadaResult(true);
                 tap(cicadaCard(1));
             }
             tap(cicadaCard(2));
         },
         [&] {
             const auto* ui = game::GoldenCicadeCtrl::getInstance().resultUI();
             if (const auto q = ui ? ui->question() : nullptr) tap(q->ok_btn->getRoot());
         },
         [&] { play(R"([{"send": 19811, "fields": {"code": 0, "msg": "", "rewards2": []}}])"); },
         // A result without paid cards names no price: after the free one nothing is asked.
         [&] {
             cicadaResult(false);
             tap(cicadaCard(1));
             tap(cicadaCard(2));
         },
         0,
         everyRequest,
         {},
         "CicadaRunTest.EachAnswerShowsOnItsCardAtThePriceItsQuestionShowed"},
        {"dice hunt throw paid in gold (16672)", 16672, [&] { huntReady(true); },
         [&] { hunt().getMainView()->clickTouziBtnFunc(1); }, [&] { tapButton("确定", false); },
         [&] { play(R"([{"send": 16672, "fields": {"code": 0, "msg": ""}}])"); },
         // The board not built yet: no throw is priced.
         [&] {
             hunt().close();
             huntReady(false);
             hunt().getMainView()->clickTouziBtnFunc(1);
             tapButton("确定", false);
             hunt().close();
         },
         0, everyRequest,
         // The day's discounted throws run out while the question shows.
         [&] {
             play(R"([{"send": 16671, "fields": {"code": 1, "msg": "", "map_id": 1,
                       "my_index": 1, "today_times": 9, "index_list": []}}])");
         },
         nullptr, "skytreausre_touzi_tishi",
         [&] {
             play(R"([{"send": 16671, "fields": {"code": 1, "msg": "", "map_id": 1,
                       "my_index": 1, "today_times": 9, "index_list": []}}])");
         }},
        {"crowd treasure shares (16632)", 16632, [&] { crowdOrder(); },
         [&] { game::ActionTreasureBuyAlert::show(&action(), crowdVo(), 10); },
         [&] { tapButton("确定", false); },
         [&] { play(R"([{"send": 16632, "fields": {"code": 1, "msg": "", "order_bid": 12}}])"); },
         // An order the window no longer names buys nothing.
         [&] {
             game::ActionTreasureBuyAlert::show(&action(), game::ActionTreasureVo::New(), 10);
             tapButton("确定", false);
             outside();
             action().closeTreasureBuyPanel();
         },
         0, everyRequest,
         // The order moves on to its next round while the question shows.
         [&] {
             play(R"([{"send": 16630, "fields": {"holiday_bid": 1, "page": 10, "list": [{"type": 10,
                       "order_bid": 12, "version": 4, "rest": 0, "total": 100,
                       "item_list": [{"item_bid": 1, "item_cnt": 1}], "shelf": 1}]}}])");
         }},
        {"merchant refresh paid in gold (12859)", 12859, [&] { merchant(1); },
         [&] { travel().getMainView()->touchFreshBtn(1); }, [&] { tapButton("确定", false); },
         [&] { play(R"([{"send": 12859, "fields": {"code": 1, "msg": "", "type": 1}}])"); },
         // An asset the client cannot price pays nothing.
         [&] {
             merchant(250);
             travel().getMainView()->touchFreshBtn(1);
             tapButton("确定", false);
             travel().close();
         },
         0, everyRequest,
         // Another refresh was counted while the question showed: the same price, but the tap
         // asks again.
         [&] { merchant(1, 1); }, nullptr, "TravelShopMainViewTishi", [&] { merchant(1, 0, 25); }},
        {"merchant goods paid in gold (12858)", 12858, [&] { merchantGoods(true); },
         [&] { travel().getMainView()->cells_list[1]->costAlert(); },
         [&] { tapButton("购买", false); },
         [&] {
             play(R"([{"send": 12858, "fields": {"code": 1, "msg": "", "index": 1,
                       "rest_time": 1, "my_score": 0, "extra_list": []}}])");
         },
         // A slot cleared for the next layout offers nothing.
         [&] {
             travel().getMainView()->cells_list[1]->clearCellData();
             travel().getMainView()->cells_list[1]->costAlert();
             tapButton("购买", false);
             travel().close();
         },
         0, everyRequest,
         // A push reprices the slot while the question shows.
         [&] { merchantGoods(false, 15); }},
        {"secret shop goods paid in gold (16677)", 16677, [&] { secretShop(1); },
         [&] { secret().getMainView()->exchange(); }, [&] { tapButton("确定", false); },
         [&] { play(R"([{"send": 16677, "fields": {"code": 0, "msg": ""}}])"); },
         // A shop whose goods have not come: nothing is priced.
         [&] {
             secret().close();
             play(R"([{"wait": 0.1}])");
             action().openSecretShopPanel(Value(5), Value(kNow + 60));
             secret().getMainView()->exchange();
             tapButton("确定", false);
             secret().close();
             play(R"([{"wait": 0.1}])");
         },
         0, everyRequest,
         // A push reprices the goods while the question shows.
         [&] { secretShop(1, 25); }},
        {"coupon shop goods paid in an asset (12850)", 12850, [&] { couponShop(); },
         [&] { couponWindow().getMainView()->exchange(); }, [&] { tapButton("确定", false); },
         [&] { play(R"([{"send": 12850, "fields": {"code": 0, "msg": ""}}])"); },
         // A shop whose list has not come: nothing is priced.
         [&] {
             action().closeTreasureShop();
             play(R"([{"wait": 0.1}])");
             action().openTreasureShop();
             couponWindow().getMainView()->exchange();
             tapButton("确定", false);
             action().closeTreasureShop();
             play(R"([{"wait": 0.1}])");
         },
         0, everyRequest,
         // A push reprices the offer while the question shows.
         [&] { couponShop(25); }},
        // The lucky wheel's gold draws and refresh: each asks with its price, "确认" pays;
        // a question answered after the window closed pays nothing.
        {"lucky wheel draw for gold (11718)", 11718, [&] { luckyWheel(2); },
         [&] { game::ActionCtrl::getInstance().getRotatePanel()->clickOneTimeBtn(); },
         [&] { tapButton("确认", false); },
         [&] { play(R"([{"send": 11718, "fields": {"code": 0, "msg": ""}}])"); },
         [&] {
             wheelClosedBeforeTap(
                 [] { game::ActionCtrl::getInstance().getRotatePanel()->clickOneTimeBtn(); });
             // A price the table does not name asks nothing.
             withoutWheelPrices(
                 [] { game::ActionCtrl::getInstance().getRotatePanel()->clickOneTimeBtn(); });
         },
         0, everyRequest, [&] { wheelPriceRaised(); }, nullptr, "actionRotateTableTishi",
         [&] { wheelPriceRaised(); }},
        {"lucky wheel ten-draw for gold (11719)", 11719, [&] { luckyWheel(2); },
         [&] { game::ActionCtrl::getInstance().getRotatePanel()->clickTenTimeBtn(); },
         [&] { tapButton("确认", false); },
         [&] { play(R"([{"send": 11719, "fields": {"code": 0, "msg": ""}}])"); },
         [&] {
             wheelClosedBeforeTap(
                 [] { game::ActionCtrl::getInstance().getRotatePanel()->clickTenTimeBtn(); });
             // A price the table does not name asks nothing.
             withoutWheelPrices(
                 [] { game::ActionCtrl::getInstance().getRotatePanel()->clickTenTimeBtn(); });
         },
         0, everyRequest, [&] { wheelPriceRaised(); }, nullptr, "actionRotateTableTishi",
         [&] { wheelPriceRaised(); }},
        {"lucky wheel refresh for gold (11720)",
         11720,
         [&] { luckyWheel(0); },
         [&] { game::ActionCtrl::getInstance().getRotatePanel()->clickReflashBtn(); },
         [&] { tapButton("确认", false); },
         [&] { play(R"([{"send": 11720, "fields": {"code": 0, "msg": ""}}])"); },
         [&] {
             wheelClosedBeforeTap(
                 [] { game::ActionCtrl::getInstance().getRotatePanel()->clickReflashBtn(); });
             withoutPrice("LuckyTurnTableConstant", "gold_refresh", [&] {
                 luckyWheel(0);
                 game::ActionCtrl::getInstance().getRotatePanel()->clickReflashBtn();
                 tapButton("确认", false);
             });
         },
         0,
         everyRequest,
         {},
         "RotatePanelTest.ARefreshSendsOnceUntilItsAnswerAndPaysOnlyTheShownPrice",
         "actionRotateTableTishi",
         [&] { raisePrice(base::Config::get("LuckyTurnTableConstant"), "gold_refresh", 5); }},
        // The stake shows on the button: its tap is the confirmation.
        {"lucky-cat wheel stake (16684)",
         16684,
         [&] { catWheel(); },
         [&] { catWheel(); },
         [&] { game::ActionCtrl::getInstance().getCatRotatePanel()->clickLuckyBtn(); },
         [&] { play(R"([{"send": 16684, "fields": {"code": 0, "msg": ""}}])"); },
         // The wheel's state not answered yet: no stake is known.
         [&] {
             closeCatWheel();
             play(R"([{"wait": 0.1}])");
             game::ActionCtrl::getInstance().openCatRotatePanel();
             game::ActionCtrl::getInstance().getCatRotatePanel()->clickLuckyBtn();
             closeCatWheel();
         },
         0,
         everyRequest,
         {},
         "CatTest.AfterASpinATapStakesOnlyTheStakeTheButtonShows"},
        {"firecracker tower draw for gold (16666)",
         16666,
         [&] { tower(); },
         [&] { game::ActionCtrl::getInstance().getFirecrackerPanel()->view->touchButton(0); },
         [&] { tapButton("确定", false); },
         // A refused draw holds the buttons until its 2-second lock ends.
         [&] { play(R"([{"send": 16666, "fields": {"code": 0, "msg": ""}}, {"wait": 2.1}])"); },
         [&] {
             tower();
             game::ActionCtrl::getInstance().getFirecrackerPanel()->view->touchButton(0);
             closeDrawWindows();
             tapButton("确定", false);
             // The draw's row names no gold price.
             const Value row = base::Config::get("GoldenTowerCount")[1];
             const Value gold = row["gold"];
             row.set("gold", Value());
             tower();
             game::ActionCtrl::getInstance().getFirecrackerPanel()->view->touchButton(0);
             tapButton("确定", false);
             row.set("gold", gold);
             closeDrawWindows();
         },
         0,
         everyRequest,
         {},
         "FirecrackerTest.ARaisedDesignPriceIsAskedAgainBeforeItIsPaid",
         "ActionGoldenTowerView",
         [&] { raisePrice(base::Config::get("GoldenTowerCount")[1], "gold", 5); }},
        {"golden eggs broken all for gold (16686)", 16686, [&] { eggs(3, 1); },
         [&] { game::ActionCtrl::getInstance().getBreakEggsPanel()->view->breakAll(); },
         // The request follows the break's animation.
         [&] {
             tapButton("确定", false);
             play(R"([{"wait": 1.0}])");
         },
         [&] { play(R"([{"send": 16686, "fields": {"code": 0, "msg": ""}}])"); },
         [&] {
             eggs(3, 1);
             game::ActionCtrl::getInstance().getBreakEggsPanel()->view->breakAll();
             closeDrawWindows();
             tapButton("确定", false);
             play(R"([{"wait": 1.0}])");
             // A price row read as 0.
             withoutPrice("GoldenEggConstant", "gold_once", [&] {
                 eggs(3, 1);
                 game::ActionCtrl::getInstance().getBreakEggsPanel()->view->breakAll();
                 tapButton("确定", false);
                 play(R"([{"wait": 1.0}])");
             });
         },
         0, everyRequest,
         // The board refreshed to eight eggs while the question for three showed.
         [&] { eggBoard(8, 1); }, nullptr, "breakAll", [&] { eggBoard(8, 1); }},
        {"golden eggs refreshed for gold (16687)", 16687, [&] { eggs(3, 0); },
         [&] { game::ActionCtrl::getInstance().getBreakEggsPanel()->view->refresh(); },
         [&] { tapButton("确定", false); },
         [&] { play(R"([{"send": 16687, "fields": {"code": 0, "msg": ""}}])"); },
         [&] {
             eggs(3, 0);
             game::ActionCtrl::getInstance().getBreakEggsPanel()->view->refresh();
             closeDrawWindows();
             tapButton("确定", false);
             withoutPrice("GoldenEggConstant", "refresh_gold", [&] {
                 eggs(3, 0);
                 game::ActionCtrl::getInstance().getBreakEggsPanel()->view->refresh();
                 tapButton("确定", false);
             });
         },
         0, everyRequest,
         // A free refresh came while the paid one was asked for: the tap asks again.
         [&] { eggBoard(3, 1); }, nullptr, "flashegg",
         [&] { raisePrice(base::Config::get("GoldenEggConstant"), "refresh_gold", 5); }},
        // Last: its shop price stays filled for the rest of the table.
        {"beast advance buying its materials (15806)",
         15806,
         [&] { beastPage(20); },
         [&] { beastPress(); },
         [&] { tap(find("换取", true)); },
         [&] { play(R"([{"send": 15806, "fields": {"code": 0, "msg": "", "jie_luck": 1}}])"); },
         [&] {
             beastPage(0);
             beastPress();
         },
         0,
         everyRequest,
         {},
         "BeastStatePanelTest.APriceThatMovedBeforeTheTapIsAskedAgain",
         "BeastStatePanel_tishi_id",
         [&] { sellForIngots(25368, 30); }},
        {"one-click orange fairy (12430)", 12430,
         [&] {
             base::FeatureLinks::fill("VipModel.getVipRight",
                                      [](const std::vector<Value>&) { return Value(true); });
             game::ConVoyCtrl::getInstance().openMainPanel();
         },
         [&] { game::ConVoyCtrl::getInstance().getMainPanel()->getView()->onOrange(); },
         [&] { tapButton("确定", false); },
         [&] { play(R"([{"send": 12430, "fields": {"code": 1, "quantity": 4, "msg": ""}}])"); },
         // No price in the design data: no question, nothing bought.
         [&] {
             Value conf = base::Config::get("ConvoyConfig");
             const Value price = conf["yellow_gold"];
             conf.set("yellow_gold", Value());
             game::ConVoyCtrl::getInstance().getMainPanel()->getView()->onOrange();
             conf.set("yellow_gold", price);
             game::ConVoyCtrl::getInstance().closeMainPanel();
         },
         0, [](const Value& r) { return r["type"].toInt(-1) == 3; },
         [&] { raisePrice(base::Config::get("ConvoyConfig"), "yellow_gold", 5); }, nullptr,
         "convoy_one_orange",
         [&] { raisePrice(base::Config::get("ConvoyConfig"), "yellow_gold", 5); }},
        {"the fairy refreshed for gold (12430)", 12430, [&] { convoyBoard(0); },
         [&] { convoyRefresh(); }, [&] { tapButton("确定", false); },
         [&] { play(R"([{"send": 12430, "fields": {"code": 1, "quantity": 2, "msg": ""}}])"); },
         // No price in the design data: no question, nothing bought.
         [&] {
             Value conf = base::Config::get("ConvoyConfig");
             const Value price = conf["gold"];
             conf.set("gold", Value());
             convoyBoard(0);
             convoyRefresh();
             conf.set("gold", price);
             game::ConVoyCtrl::getInstance().closeMainPanel();
         },
         0, [](const Value& r) { return r["type"].toInt(-1) == 2; },
         [&] { raisePrice(base::Config::get("ConvoyConfig"), "gold", 5); }, nullptr,
         "convoy_gold_refresh", [&] { raisePrice(base::Config::get("ConvoyConfig"), "gold", 5); }},
    };
    // Every paid number of the send gate has its rows, and every row's number is paid.
    std::set<uint16_t> rowed;
    for (const PaidCase& c : cases)
        rowed.insert(c.number);
    for (const game::PaidNumber& p : game::paidNumbers())
        EXPECT_TRUE(rowed.contains(static_cast<uint16_t>(p.number)))
            << "paid number " << p.number << " (" << p.what << ") has no row";
    for (const uint16_t number : rowed)
        EXPECT_TRUE(game::isPaidNumber(number)) << number << " is not in the paid numbers";
    const auto numbers = game::paidNumbers();
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end(),
                                 [](const auto& a, const auto& b) { return a.number >= b.number; }),
              numbers.end())
        << "the paid numbers ascend, once each";
    // Every row changes its price between the question and the tap, here or in its page test.
    for (const PaidCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.pageTest) {
            EXPECT_TRUE(testExists(c.pageTest)) << "no page test " << c.pageTest;
        }
        EXPECT_TRUE(c.change || c.pageTest) << "no changed-price case here or in a page test";
    }

    // Every row runs, whichever failed before it; the failing ones are named at the end.
    std::vector<std::string> failing;
    for (const PaidCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int partsBefore = failedParts();
        // Dismissed by a touch outside the question.
        c.prepare();
        size_t before = paidSent(c);
        c.ask();
        outside();
        EXPECT_EQ(paidSent(c), before) << "a touch outside pays nothing";

        // Twice before the answer: one request; after the answer the next may go.
        c.ask();
        c.pay();
        c.ask();
        c.pay();
        EXPECT_EQ(paidSent(c), before + 1) << "a second tap while the first waits sends nothing";
        c.answer();
        play(R"([{"wait": 0.1}])");
        c.prepare();
        before = paidSent(c);
        c.ask();

        c.pay();
        EXPECT_EQ(paidSent(c), before + 1) << "the answer lets the next one go";
        c.answer();

        // The price not known: nothing paid goes out.
        drain();
        const size_t known = sent(c.number).size();
        c.unknownPrice();
        drain();
        EXPECT_EQ(sent(c.number).size(), known + c.unknownSends) << "without a shown price";

        // A question with a day box ("今日不再提示"): ticked at the payment it showed, the same
        // question goes at once; a tick in another asset, or the page's own price raised above
        // the tick, asks again.
        {
            if (game::PaidRequests::getInstance().waiting(c.number)) c.answer();
            play(R"([{"wait": 0.1}])");
            c.prepare();
            const std::map<std::string, common::DayPayment> ticksBefore =
                common::CommonAlert::SaveLocalPayment();
            c.ask();
            engine::NodePtr box;
            std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& n) {
                if (!engine::isLive(n) || !n->isVisible()) return;
                const auto* label = dynamic_cast<const engine::Label*>(n.get());
                if (label && label->getString() == "今日不再提示") box = n;
                for (const auto& child : n->getChildren())
                    walk(child);
            };
            walk(engine::Director::getInstance().getRunningScene());
            EXPECT_EQ(box != nullptr, c.dayKey != nullptr)
                << (c.dayKey ? "its question lost its day box" : "a day box the row does not name");
            std::string dayKey;
            if (box) {
                tap(box);
                for (const auto& [key, payment] : common::CommonAlert::SaveLocalPayment())
                    if (!ticksBefore.contains(key) || ticksBefore.at(key) != payment) dayKey = key;
                EXPECT_FALSE(dayKey.empty()) << "the day box of a paid question keeps its payment";
                if (c.dayKey) {
                    EXPECT_EQ(dayKey, c.dayKey) << "the day box's key";
                }
                if (!c.dayKey) dayKey.clear();
            }
            outside();
            play(R"([{"wait": 0.1}])");
            if (!dayKey.empty()) {
                const common::DayPayment ticked = common::CommonAlert::SaveLocalPayment()[dayKey];
                EXPECT_TRUE(ticked.valid()) << ticked.describe();
                // Asked again at the payment ticked: it goes at once.
                c.prepare();
                const size_t atOnce = paidSent(c);
                c.ask();
                // A request may follow an animation (the eggs' break).
                play(R"([{"wait": 1.0}])");
                EXPECT_EQ(paidSent(c), atOnce + 1)
                    << "ticked at " << ticked.describe() << ": asked at it, it goes";
                if (game::PaidRequests::getInstance().waiting(c.number)) c.answer();
                play(R"([{"wait": 0.1}])");

                // The same amount ticked in another asset silences nothing.
                common::DayPayment elsewhere = ticked;
                elsewhere.asset = ticked.asset == "coin" ? "gold" : "coin";
                common::CommonAlert::SaveLocalPayment()[dayKey] = elsewhere;
                c.prepare();
                const size_t otherAsset = paidSent(c);
                c.ask();
                play(R"([{"wait": 1.0}])");
                EXPECT_EQ(paidSent(c), otherAsset)
                    << "ticked at " << elsewhere.describe() << ": it asks again";
                c.pay();
                play(R"([{"wait": 1.0}])");
                EXPECT_EQ(paidSent(c), otherAsset + 1) << "the question asked again pays";
                if (game::PaidRequests::getInstance().waiting(c.number)) c.answer();
                play(R"([{"wait": 0.1}])");
                common::CommonAlert::clearLast();

                // The page's own price raised above the tick: it asks again.
                common::CommonAlert::SaveLocalPayment()[dayKey] = ticked;
                EXPECT_TRUE(c.raise) << "a row with a day box raises its own price";
                if (c.raise) {
                    c.prepare();
                    c.raise();
                    const size_t dearer = paidSent(c);
                    c.ask();
                    play(R"([{"wait": 1.0}])");
                    EXPECT_EQ(paidSent(c), dearer) << "ticked at " << ticked.describe()
                                                   << ", the page's price raised: it asks";
                    c.pay();
                    play(R"([{"wait": 1.0}])");
                    EXPECT_EQ(paidSent(c), dearer + 1) << "the question asked again pays";
                    if (game::PaidRequests::getInstance().waiting(c.number)) c.answer();
                    if (restore) std::exchange(restore, nullptr)();
                }
            }
            common::CommonAlert::SaveLocalTime().clear();
            common::CommonAlert::SaveLocalPayment().clear();
            common::CommonAlert::clearLast();
        }
        // The price or the goods changed between the question and its tap: nothing is paid (the
        // rows without `change` name their page test or are owed, above).
        if (c.change) {
            if (game::PaidRequests::getInstance().waiting(c.number)) c.answer();
            c.prepare();
            const size_t shown = paidSent(c);
            c.ask();
            c.change();
            c.pay();
            EXPECT_EQ(paidSent(c), shown) << "the tap pays only what its question showed";
            if (restore) std::exchange(restore, nullptr)();
            common::CommonAlert::clearLast();
        }

        if (game::PaidRequests::getInstance().waiting(c.number)) c.answer();
        common::CommonAlert::clearLast();
        outside();
        if (win() && win()->isOpen()) win()->close();
        closeDrawWindows();
        dungeon.openOneKeyPanel(false);
        events.closeSecretLetter();
        events.closePartnerComingPanel();
        dungeon.openVipDungeon(false);
        game::EndlessCtrl::getInstance().openDujiePanel(false);
        game::EndlessCtrl::getInstance().openPartnerPanel(false);
        game::GoldenCicadeCtrl::getInstance().openBuffUI(false);
        game::GoldenCicadeCtrl::getInstance().openResultUI(false);
        // The welfare pages stand on the UI layer: they would take the next rows' touches.
        for (engine::NodePtr* holder : {&giftHolder, &recoveryHolder})
            if (*holder) std::exchange(*holder, nullptr)->removeFromParent();
        giftPage.reset();
        recovery.reset();
        closeArtifactPage();
        if (beastHolder) std::exchange(beastHolder, nullptr)->removeFromParent();
        beast.reset();
        // The next row starts on a fresh connection: quotes still asked here pair with nothing.
        reconnect();
        play(R"([{"wait": 0.1}])");
        if (failedParts() > partsBefore) failing.push_back(c.what);
    }
    if (!failing.empty()) {
        std::string names;
        for (const std::string& name : failing)
            names += "\n  " + name;
        ADD_FAILURE() << failing.size() << " of " << std::size(cases) << " rows fail:" << names;
    }
}

// The group buy's tick holds for what its question showed: ticked on "您是否使用 3个…" (the
// vouchers, no gold), the offer at its whole 30 gold once they are gone asks again.
TEST_F(PaidRequestsTest, AGroupBuysTickHoldsForTheVouchersItsQuestionShowed) {
    hold({{10203, 3}});
    groupBuyPage(R"([{"key": 1, "val": 0}, {"key": 2, "val": 5}, {"key": 12, "val": 1},
                     {"key": 14, "val": 30}])",
                 "useGoods|10203|10");
    const auto buy = [this] {
        play(R"([{"wait": 1.1}])");
        tap(find("buy_btn"));
        drain();
        return sent(16604).size();
    };
    const auto answer = [this] { play(R"([{"send": 16604, "fields": {"code": 1, "msg": ""}}])"); };
    EXPECT_EQ(buy(), 0u);
    const engine::NodePtr question = find("您是否使用", true);
    ASSERT_TRUE(question) << "the vouchers are asked for";
    tap(find("今日不再提示", true));
    tapButton("确定");
    drain();
    ASSERT_EQ(sent(16604).size(), 1u);
    answer();
    EXPECT_EQ(buy(), 2u) << "the same vouchers go at once";
    answer();

    hold({{10001, 1}});  // the vouchers gone
    EXPECT_EQ(buy(), 2u) << "ticked at 3 vouchers and no gold, 30 gold asks";
    tapButton("确定");
    drain();
    EXPECT_EQ(sent(16604).size(), 3u) << "its question pays";
}

// A batch-usable priced gift asks the price of one and opens one: the stack's count dialog
// never sends more than the question showed.
TEST_F(PaidRequestsTest, APricedGiftStackOpensTheOneItsQuestionPriced) {
    Value vo = gift();
    itemRow(30010, {{"use_type", Value::array({Value(1), Value(game::GoodsUse::kBatchUseCode)})}});
    common::GoodsVo::of(vo)->quantity = 20;
    game::GoodsUse::useDefault(vo, true, Value::table(), {});
    tapButton("开启");
    drain();
    ASSERT_EQ(sent(10505).size(), 1u);
    EXPECT_EQ(sent(10505)[0]["use_num"].toInt(), 1);
    EXPECT_FALSE(find("确定", true)) << "no count dialog after the priced question";
}

// A request of a paid number that no quoted tap or free send released is refused on its way
// out, whichever way it was written; other numbers pass.
TEST_F(PaidRequestsTest, ThePaidNumbersLeaveOnlyThroughPaidRequests) {
    EXPECT_EQ(game::sendRequest(21316, {{"type", Value(1)}}), false);
    drain();
    EXPECT_TRUE(sent(21316).empty()) << "a plain send of a paid number";
    EXPECT_FALSE(game::PaidRequests::getInstance().waiting(21316));
    auto& paid = game::PaidRequests::getInstance();
    EXPECT_EQ(paid.sendFree(21316, {{"type", Value(1)}}), true);
    drain();
    EXPECT_EQ(sent(21316).size(), 1u);
    // A free send waits for its answer as a paid one does.
    EXPECT_EQ(paid.sendFree(21316, {{"type", Value(1)}}), std::nullopt);
    EXPECT_EQ(paid.send(21316, {{"type", Value(1)}}), std::nullopt);
    play(R"([{"send": 21316, "fields": {"tips": 1, "msg": "", "type": 1}}])");
    EXPECT_TRUE(paid.runFree(21316, [] { return game::sendRequest(21316).value_or(false); }));
    drain();
    EXPECT_EQ(sent(21316).size(), 2u);
    EXPECT_EQ(game::sendRequest(16603, {{"bid", Value(5200)}}), true)
        << "a number that spends nothing";
}

// An answer that never comes holds the number no longer than the answer time.
TEST_F(PaidRequestsTest, AWaitWithoutAnAnswerEndsAfterTheAnswerTime) {
    auto& paid = game::PaidRequests::getInstance();
    EXPECT_EQ(paid.send(21316, {{"type", Value(1)}}), true);
    play(R"([{"wait": 29.0}])");
    EXPECT_EQ(paid.send(21316, {{"type", Value(1)}}), std::nullopt) << "still waiting";
    play(R"([{"wait": 2.0}])");
    EXPECT_FALSE(paid.waiting(21316));
    EXPECT_EQ(paid.send(21316, {{"type", Value(1)}}), true);
    drain();
    EXPECT_EQ(sent(21316).size(), 2u);
}

// A lost connection ends every wait, with or without the relogin after it: an answer lost with
// the old connection blocks nothing.
TEST_F(PaidRequestsTest, ALostConnectionEndsTheWaitOfEveryKind) {
    auto& paid = game::PaidRequests::getInstance();
    for (const bool relogin : {false, true}) {
        SCOPED_TRACE(relogin ? "lost, then a relogin" : "lost, connected again");
        EXPECT_EQ(paid.send(21316, {{"type", Value(1)}}), true);
        EXPECT_EQ(paid.send(21316, {{"type", Value(1)}}), std::nullopt);
        EXPECT_TRUE(paid.waiting(21316));
        reconnect(relogin);
        // The first request may have been lost with the connection.
        const size_t before = sent(21316).size();
        EXPECT_FALSE(paid.waiting(21316));
        EXPECT_EQ(paid.send(21316, {{"type", Value(1)}}), true);
        drain();
        EXPECT_EQ(sent(21316).size(), before + 1);
        reconnect();
    }
}

}  // namespace
