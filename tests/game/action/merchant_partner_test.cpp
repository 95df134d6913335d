/*
 * Covers the travelling merchant's goods and the visiting partner's window, from scripted server
 * answers to stored data, icon dots, toasts and the window's state. Bus events and calls to the
 * equipment screens are written into one trace, so their order relative to each other is checked
 * too. The window opens only when both a mission gate and an icon gate let it, and SetUp arranges
 * for both to pass; tests then change misBid or the icons to close one of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/goods_vo.h"
#include "game/action/action_fixture.h"
#include "game/action/action_merchant_events.h"
#include "game/action/action_nodes.h"
#include "game/action/partnercoming/partner_coming_panel.h"
#include "game/game_events.h"
#include "game/login/denglu_mgr.h"
#include "game/scene/scene_model.h"
#include "game/server_paths.h"
#include "support/config_fixture.h"

namespace {

using action_testing::ActionTest;
using base::FeatureLinks;
using engine::Value;
using Strings = std::vector<std::string>;
namespace A = game::ActionConstants;

// The partner window, the mission service and the partner screens answered by the test and
// traced with the merchant's and partner's events.
class MerchantPartnerTest : public ActionTest {
  protected:
    // The partner window: "open <type>" or "shut".
    static std::string windowShown() {
        // A window that was never created and one that has been closed both read as "shut".
        const auto& w = ctrl().partnerComingWindow();
        return w && w->isOpen() ? "open " + std::to_string(w->type) : std::string("shut");
    }
    void SetUp() override {
        ActionTest::SetUp();
        auto& bus = services::GlobalEvent::getInstance();
        for (const char* event :
             {A::GET_TRAVELSHOP_INFO, A::BUY_TRAVELSHOP_EVT, A::GET_SCOREREWARD_SUCC,
              A::GET_RECEIVE_AWARD, game::ShopEvent::SHOP_PARTNER_NUM_CHANGE}) {
            const std::string name = std::string(event).substr(std::string(event).find('.') + 1);
            handles.push_back(bus.Bind(event, [this, name](const services::EventArgs& args) {
                std::string line = name;
                for (const Value& a : args)
                    line += " " + (a.isTable() ? std::string("[]") : a.toText());
                trace.push_back(line);
            }));
        }
        for (const char* link : {"HeroEquipCtrl.openGainPanel", "HeroEquipCtrl.openMainPanel"}) {
            FeatureLinks::fill(link, [this, link](const base::Args& a) {
                std::string line = link;
                for (const Value& v : a)
                    line += " " + (v.isNil() ? std::string("nil") : v.toText());
                trace.push_back(line);
                return Value();
            });
        }
        // misBid is read when the link is called, not when it is filled, so a test can change it
        // after SetUp and the next opening sees the new value.
        FeatureLinks::fill("MissionCtrl.getMainInfo", [this](const base::Args&) {
            Value main = Value::table();
            main.set("mis_bid", Value(misBid));
            return main;
        });
        // Builds the mission gate: the partner asks for mission 100, whose prev is 99, and 99
        // carries the name that the refusal toast shows.
        Value gain = Value::table();
        gain.set("mission_id", Value(100));
        replaceTable("PartnerGainStatic", gain);
        Value missions = Value::table();
        Value gate = Value::table();
        gate.set("prev", Value(99));
        missions.set(100, gate);
        Value prev = Value::table();
        prev.set("name", Value("初入江湖"));
        missions.set(99, prev);
        replaceTable("Mission", missions);
        showIcons({"partner_coming", "travel_shop"});
    }
    void TearDown() override {
        for (const auto h : handles)
            services::GlobalEvent::getInstance().UnBind(h);
        // The fight flag and the last alert live outside the fixture, so they are reset here to
        // keep one test from changing the next.
        game::SceneModel::getInstance().setOnFight(false);
        common::CommonAlert::clearLast();
        ActionTest::TearDown();
    }
    // The player's current mission. 200 lies past the gate at 100, 50 falls short of it, and 100
    // itself is enough.
    int64_t misBid = 200;
    std::vector<services::GlobalEvent::Handle> handles;
};

TEST_F(MerchantPartnerTest, MerchantRecordMakesEachGoodsShowableAndLightsAClaimableBox) {
    play(R"([{"send": 12857, "fields": {"my_score": 1, "goods_list": [
               {"index": 1, "id": 41, "item_bid": 0, "item_cnt": 0,
                "items": [{"id": 900, "bid": 10001, "quantity": 1}]},
               {"index": 2, "id": 42, "item_bid": 25288, "item_cnt": 5, "items": []},
               {"index": 3, "id": 43, "item_bid": 0, "item_cnt": 0, "items": []}],
               "extra_list": [{"id": 1, "status": 2}, {"id": 2, "status": 0}]}}])");
    EXPECT_EQ(take(), Strings{"GET_TRAVELSHOP_INFO"});
    // The three rows take different paths. Row 1 has a full item, which becomes a GoodsVo while
    // its items list is emptied; row 2 has only item_bid and item_cnt, which become a plain table
    // with bid and quantity; row 3 has neither, so its vo stays nil.
    const Value& goods = data().getTravelShopInfo()["goods_list"];
    const common::GoodsVo* full = common::GoodsVo::of(goods[1]["vo"]);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->id, 41);
    EXPECT_EQ(full->bid, 10001);
    EXPECT_TRUE(goods[1]["isGoodsVo"].toBool());
    EXPECT_EQ(goods[1]["items"].size(), 0);
    EXPECT_FALSE(goods[2]["isGoodsVo"].toBool());
    EXPECT_EQ(goods[2]["vo"]["bid"].toInt(), 25288);
    EXPECT_EQ(goods[2]["vo"]["quantity"].toInt(), 5);
    EXPECT_TRUE(goods[3]["vo"].isNil());
    play(R"([{"send": 12857, "fields": {"goods_list": [{"index": 1, "id": 1, "item_bid": 5,
               "item_cnt": 1, "rest_time": 3}],
               "extra_list": [{"id": 1, "status": 1}]}},
             {"send": 12858, "fields": {"code": 1, "msg": "", "index": 1, "rest_time": 2,
               "my_score": 30, "extra_list": [{"id": 1, "status": 1}, {"id": 2, "status": 0}]}},
             {"send": 12858, "fields": {"code": 1, "msg": "", "index": 9, "my_score": 40}},
             {"send": 12860, "fields": {"code": 1, "msg": "", "id": 1}}])");
    // Buying at index 9 matches no row, but the event still fires and the new score of 40 is kept.
    EXPECT_EQ(take(), (Strings{"GET_TRAVELSHOP_INFO", "BUY_TRAVELSHOP_EVT 1",
                               "BUY_TRAVELSHOP_EVT 9", "GET_SCOREREWARD_SUCC 1"}));
    // The dot still reads as on after the claim of box 1 was answered, so the claim answer alone
    // must not be expected to clear it.
    EXPECT_TRUE(dotOn("travel_shop"));
    const Value& shop = data().getTravelShopInfo();
    EXPECT_EQ(shop["goods_list"][1]["rest_time"].toInt(), 2);
    EXPECT_EQ(shop["my_score"].toInt(), 40);
}

TEST_F(MerchantPartnerTest, ArrivalDuringAFightOpensOnceTheFightEnds) {
    // The login uses the same role id and server as the fightBegins calls, so the fight is this
    // role's own.
    game::DengluMgr::getInstance().loginRole(7, "s1_3");
    play(server_paths::sceneEntered(1001));
    play(server_paths::fightBegins(7, "s1_3"));
    take();
    play(R"([{"send": 22002, "fields": {"code": 0, "msg": "未开启"}},
             {"send": 22002, "fields": {"code": 1, "msg": ""}},
             {"send": 22002, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_EQ(lastToast(), "未开启");
    // Two arrivals during the fight leave a single wait and no opening; the earlier refusal with
    // code 0 only showed its message.
    EXPECT_TRUE(ctrl().isWaitingFightEnd());
    EXPECT_EQ(take(), Strings{});
    play(server_paths::fightEnds(1));
    // A second fight runs before the window is checked. The window must be open with type 1 after
    // it, and the wait must be gone.
    play(server_paths::fightBegins(7, "s1_3"));
    play(server_paths::fightEnds(1));
    EXPECT_EQ(windowShown(), "open 1");
    EXPECT_FALSE(ctrl().isWaitingFightEnd());
}

TEST_F(MerchantPartnerTest, GatesRefuseEveryOpening) {
    misBid = 50;
    EXPECT_FALSE(FeatureLinks::call("ActionCtrl.openPartnerComingPanel", {Value(2)}).truthy());
    EXPECT_NE(lastToast().find("初入江湖"), std::string::npos);
    // An arrival announced by the server passes through the same mission gate as the link call, so
    // it opens nothing at 50.
    play(R"([{"send": 22002, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_EQ(windowShown(), "shut");
    misBid = 100;
    // With the mission now reached, the hidden icon is the one thing left to refuse the opening,
    // and it has its own toast.
    hideIcons({"partner_coming", "travel_shop"});
    EXPECT_FALSE(ctrl().openPartnerComingPanel(1));
    EXPECT_EQ(lastToast(), "诗仙已飘然而去了~");
    showIcons({"partner_coming"});
    EXPECT_TRUE(ctrl().openPartnerComingPanel(2));
    EXPECT_EQ(windowShown(), "open 2");
}

// The partner's skills stand on their backing strip, as large as their view.
TEST_F(MerchantPartnerTest, TheSkillsStandOnTheirBackingStrip) {
    action_testing::writePictures(writableDir(), {"common/bg_72"});
    ctrl().openPartnerComingPanel(1);
    ASSERT_EQ(windowShown(), "open 1");
    const std::string strip = action_testing::dumpLinesWith("resource/common/bg_72.png");
    // Exactly one line must match, otherwise the size found below could belong to another node.
    EXPECT_EQ(action_testing::lineCount(strip), 1u);
    EXPECT_NE(strip.find("size=(400,260)"), std::string::npos) << strip;
}

TEST_F(MerchantPartnerTest, RecruitClaimsPushAndPrompts) {
    play(R"([{"send": 22003, "fields": {"code": 1, "msg": ""}},
             {"send": 22001, "fields": {"code": 2, "msg": "", "id": 3, "state": 2}},
             {"send": 22001, "fields": {"code": 0, "msg": "未完成", "id": 4}},
             {"send": 22004, "fields": {"code": 1}}])");
    // The claim answered with code 2 counts as a success and hands its award on; the refused claim
    // for id 4 adds no line.
    EXPECT_EQ(take(), (Strings{"SHOP_PARTNER_NUM_CHANGE 36100 -1",
                               "HeroEquipCtrl.openGainPanel 36100 查看", "GET_RECEIVE_AWARD []"}));
    EXPECT_TRUE(dotOn("partner_coming"));
    // The reward popup's close asks the waiting prompt, then clears it.
    FeatureLinks::call("ActionCtrl.setPartnerComingTipsType", {Value(1)});
    EXPECT_EQ(FeatureLinks::call("ActionCtrl.getPartnerComingTipsType").toInt(), 1);
    FeatureLinks::call("ActionCtrl.setPartnerComingTipsType", {Value()});
    EXPECT_TRUE(FeatureLinks::call("ActionCtrl.getPartnerComingTipsType").isNil());
    ctrl().openPartnerComingPanel(1);
    EXPECT_EQ(windowShown(), "open 1");
    // Empties the trace so that the comparison after partnerTipsAction holds only what that call
    // caused.
    take();
    ctrl().partnerTipsAction(1);
    // The window is checked after a short wait, not directly after the call.
    play(R"([{"wait": 0.1}])");
    EXPECT_EQ(windowShown(), "shut");
    EXPECT_EQ(take(), (Strings{"HeroEquipCtrl.openMainPanel ATLAS nil 36100"}));
    // Kind 1 leaves the guide flag alone; kind 2 sets it and opens the same screen with different
    // arguments.
    EXPECT_FALSE(data().getGuideJinjie());
    ctrl().partnerTipsAction(2);
    EXPECT_TRUE(data().getGuideJinjie());
    EXPECT_EQ(take().back(), "HeroEquipCtrl.openMainPanel MESSAGE zizhi 36100");
    // The prompt itself is a dialog; an unknown kind shows none.
    ctrl().showAlertTips(1);
    ctrl().showAlertTips(3);
    // No type is held at first, so the data link answers nil. After a set without arguments, the
    // controller's link reads 1.
    EXPECT_TRUE(FeatureLinks::call("ActionData.getPartnerComingType").isNil());
    FeatureLinks::call("ActionData.setPartnerComingType", {});
    EXPECT_EQ(FeatureLinks::call("ActionCtrl.getPartnerComingType").toInt(), 1);
}

}  // namespace
