#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/arena_display_reward.h"
#include "common/award_item.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "config/item_table.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/screen_dump.h"
#include "game/action/yearrotate/year_rotate_ctrl.h"
#include "game/action/yearrotate/year_rotate_panel.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_events.h"
#include "game/backpack/back_pack_tool.h"
#include "game/backpack/bag_store_fixture.h"
#include "game/goods_flight.h"
#include "game/paid_requests.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/log_capture.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace {

using bag_testing::BagTest;
using config::ConfigColor;
using engine::Value;
using game::BackPackTool;
namespace Ev = game::BackPackEvent;

std::string Q(int64_t quality) {
    return ConfigColor::colorText(*ConfigColor::qualityColor(quality));
}

class GainTest : public BagTest {
  protected:
    void SetUp() override {
        BagTest::SetUp();
        itemRow(501, {{"type", Value(31)}, {"quality", Value(5)}, {"name", Value("灵石")}});
        recordEvents({Ev::PLAY_EFFECT_OVER, Ev::GET_GIFT_ITEMS_EVT});
    }
    // The reveal animations as skeletons of their own, each long enough to end only when a test
    // plays it to its end.
    void fillAnimations() {
        for (const char* name : {"E1", "E2", "E3", "E4", "E5", "E6", "E9", "0", "1e30"})
            testing_support::writeSkeleton(writableDir(), name, {{name, 30, {}}});
    }
    // Steps the game and notes each skeleton that came on screen ("E9 ..." by its animation).
    void step(double dt) {
        BagTest::step(dt);
        look(*engine::Director::getInstance().getRunningScene());
    }
    void look(engine::Node& node) {
        if (auto* skeleton = dynamic_cast<engine::SkeletonAnimation*>(&node)) {
            const auto entry = skeleton->getCurrent(0);
            const auto self =
                std::static_pointer_cast<engine::SkeletonAnimation>(skeleton->shared_from_this());
            if (entry && std::find(seen.begin(), seen.end(), self) == seen.end()) {
                seen.push_back(self);
                started.push_back(entry->getAnimationName());
            }
        }
        for (const auto& child : node.getChildren())
            look(*child);
    }
    static Value reveal(int64_t bid, const Value& val, const std::string& msg = "") {
        return record({{"item_bid", Value(bid)}, {"val", val}, {"msg", Value(msg)}});
    }
    // The i-th animation seen plays to its end.
    void endAnimation(size_t i) { seen.at(i)->advance(30); }
    std::vector<std::string> started;
    std::vector<std::shared_ptr<engine::SkeletonAnimation>> seen;
};

TEST_F(GainTest, RevealsPlayInTurnWithThreeWaitingAndTheRestDropped) {
    fillAnimations();
    for (int i = 1; i <= 6; ++i)
        ctrl().hander_10542(reveal(501, Value("E" + std::to_string(i)), "msg" + std::to_string(i)));
    EXPECT_TRUE(ctrl().in_play());
    EXPECT_EQ(ctrl().waitingReveals(), 3u);
    step(0.6);  // the overlay has faded in
    ASSERT_EQ(started, (std::vector<std::string>{"E1"}));

    // The next reveal starts at once; the first one's end comes after its fade-out.
    endAnimation(0);
    EXPECT_TRUE(ctrl().in_play());
    EXPECT_TRUE(fired.empty());
    step(0.6);
    EXPECT_EQ(started, (std::vector<std::string>{"E1", "E2"}));
    step(0.5);
    EXPECT_EQ(trace(), (std::vector<std::string>{"PLAY_EFFECT_OVER"}));
    EXPECT_EQ(toasts, (std::vector<std::string>{"msg1"}));
    for (size_t i = 1; i < 4; ++i) {
        endAnimation(i);
        step(0.6);
    }
    step(1.1);
    EXPECT_EQ(started, (std::vector<std::string>{"E1", "E2", "E3", "E4"}));
    EXPECT_FALSE(ctrl().in_play());
    EXPECT_FALSE(ctrl().is_play_effect());
    EXPECT_EQ(eventsNamed(Ev::PLAY_EFFECT_OVER).size(), 4u);
}

TEST_F(GainTest, ARevealChoosesItsEffectAndNeverStallsTheQueue) {
    fillAnimations();
    itemRow(502, {{"cli_ext", record({{"muti_effect", list({Value("E9"), Value(1), Value(2)})}})}});
    ctrl().hander_10548(record({{"item_bid", Value(502)}, {"val", Value(0)}}));
    step(0.6);
    ctrl().hander_10548(record({{"item_bid", Value(501)}, {"val", Value(0)}}));
    endAnimation(0);
    step(0.6);
    // val 0 is no particle: the row's list, else the animation the value names.
    EXPECT_EQ(started, (std::vector<std::string>{"E9", "0"}));
    endAnimation(1);

    // A number above 0 names a particle effect, which ends the reveal after 3 s.
    ctrl().hander_10542(reveal(501, Value("12")));
    step(0.6);
    step(2.8);
    EXPECT_TRUE(ctrl().in_play());
    step(0.3);
    EXPECT_FALSE(ctrl().in_play());
    EXPECT_EQ(started.size(), 2u);

    // A server text too large for an effect number is no particle: it is the animation's name.
    ctrl().hander_10542(reveal(501, Value("1e30")));
    step(0.6);
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started.back(), "1e30");
    endAnimation(2);
    EXPECT_FALSE(ctrl().in_play());

    // A name that is not plain, or no animation player at all, ends the reveal at once.
    testing_support::LogCapture log;
    ctrl().hander_10542(reveal(501, Value("../evil")));
    step(0.6);
    EXPECT_FALSE(ctrl().in_play());
    EXPECT_TRUE(log.contains("not a plain animation name"));
    base::FeatureLinks::clear();
    ctrl().hander_10542(reveal(9999, Value("E1")));
    step(0.6);
    EXPECT_FALSE(ctrl().in_play());
}

// A reveal whose effect could never end (a muti_effect of two values, a shipped animation file
// without the animation it is named for) logs and ends: the reveals queued behind it play in
// turn, and every overlay goes.
TEST_F(GainTest, ARevealWhoseEffectCannotPlayEndsAndTheQueueGoesOn) {
    fillAnimations();
    testing_support::writeSkeleton(writableDir(), "E7", {{"other", 30, {}}});
    itemRow(503, {{"cli_ext", record({{"muti_effect", list({Value("E9"), Value(1)})}})}});
    itemRow(504, {{"cli_ext", record({{"muti_effect", list({Value("E7"), Value(1), Value(2)})}})}});
    testing_support::LogCapture log;
    play(R"([{"send": 10548, "fields": {"item_bid": 503, "val": 0, "msg": "m1"}},
             {"send": 10542, "fields": {"item_bid": 501, "val": "E7", "msg": "m2"}},
             {"send": 10548, "fields": {"item_bid": 504, "val": 0, "msg": "m3"}},
             {"send": 10542, "fields": {"item_bid": 501, "val": "E1", "msg": "m4"}}])");
    for (int i = 0; i < 4; ++i)
        step(0.6);
    ASSERT_EQ(started, (std::vector<std::string>{"E1"}));
    EXPECT_TRUE(log.contains("an effect list of 2 values"));
    EXPECT_TRUE(log.contains("effect \"E7\": its skeleton has no animation of that name"));
    EXPECT_TRUE(log.contains("effect \"E7\" has no animation of that name"));
    endAnimation(0);
    step(1.2);
    EXPECT_FALSE(ctrl().in_play());
    EXPECT_FALSE(ctrl().is_play_effect());
    EXPECT_EQ(toasts, (std::vector<std::string>{"m1", "m2", "m3", "m4"}));
    const auto top =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::TOP_TAG);
    EXPECT_FALSE(top->getChildByName("item_reveal")) << "no overlay is left";
}

// On every width the reveal's overlay dims the whole screen and takes a touch at its sides too,
// while the item's icon stands in the middle of what the player sees.
TEST_F(GainTest, ARevealCoversTheWholeScreenOnEveryWidth) {
    fillAnimations();
    const auto top =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::TOP_TAG);
    const auto ui = services::ViewManager::getInstance().getLayerByName("ui");
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        const testing_support::ScreenWidth screen(width);
        // A control of the screen under the reveal, at the visible area's left edge.
        const engine::Rect area = testing_support::visibleArea();
        auto below = engine::Widget::create();
        below->setContentSize({40, 720});
        below->setAnchorPoint(0, 0);
        below->setPosition(ui->convertToNodeSpace(area.origin));
        below->setTouchEnabled(true);
        int reached = 0;
        below->addTouchEventListener([&reached](engine::Widget*, engine::Widget::TouchEventType t) {
            if (t == engine::Widget::TouchEventType::ENDED) ++reached;
        });
        ui->addChild(below);

        play(R"([{"send": 10542, "fields": {"item_bid": 501, "val": "E1", "msg": ""}}])");
        step(0.6);
        const auto overlay = top->getChildByName("item_reveal");
        ASSERT_TRUE(overlay);
        EXPECT_TRUE(testing_support::dimsVisibleArea(*overlay));
        const auto icon = overlay->getChildByName("icon");
        ASSERT_TRUE(icon);
        const engine::Rect iconBox = testing_support::screenBox(*icon);
        EXPECT_NEAR(iconBox.getMidX(), area.getMidX(), 0.5);
        EXPECT_NEAR(iconBox.getMidY(), area.getMidY(), 0.5);
        engine::EventDispatcher::getInstance().tap({area.getMinX() + 20, area.getMidY()});
        EXPECT_EQ(reached, 0) << "the reveal takes the touch";

        endAnimation(seen.size() - 1);
        step(1.2);
        EXPECT_FALSE(top->getChildByName("item_reveal"));
        below->removeFromParent();
    }
}

// Rewards go to the game's reward popup.
class RewardTitleTest : public GainTest {
  protected:
    static std::shared_ptr<common::ArenaDisplayReward> popup() {
        return game::TrophyArenaCtrl::getInstance().getDisplayRewardPanel();
    }
    std::string titleOf(std::initializer_list<std::pair<const char*, Value>> fields) {
        ctrl().hander_10582(record(fields));
        const auto shown = popup();
        return shown->isOpen() && shown->title_label ? shown->title_label->getString() : "<closed>";
    }
    // Frames until every cell has popped in.
    void revealed() {
        for (int i = 0; i < 6; ++i)
            step(0.2);
    }
};

TEST_F(RewardTitleTest, TheTitleFollowsTheSource) {
    const std::string c310 = ConfigColor::tranformC3bTostr(310);
    const std::string balloon = base::Config::get("BalloonConst")[13]["val"].toText();
    const struct {
        int64_t type, itemId, itemBid;
        std::string title;
    } cases[] = {
        {1, 0, 501, "<div fontcolor=" + Q(5) + ">灵石</div> 奖励"},
        {5, 0, 7,
         "你在本轮<div fontcolor=" + c310 + ">" + balloon +
             "</div>坚持至第 <div fontcolor=" + c310 + ">7</div> 轮，总共获得以下奖励："},
        {5, 2, 7, ""},
        {6, 0, 0, "神秘箱子获得"},
        {8, 0, 0, "<div fontcolor=" + Q(4) + ">礼包</div> 获得"},
        {11, 0, 0, ""},
        {15, 3, 501, "消耗<div fontcolor=" + ConfigColor::qualityColorStr(5) + ">灵石</div>*3"},
        {17, 0, 680, "<div fontcolor=" + Q(5) + ">恭喜获得680元宝奖励</div>"},
        {23, 0, 91020, "<div fontcolor=" + Q(4) + ">首充壕礼奖励</div>"},
        {23, 0, 1021, ""},
        {26, 0, 3, ""},
        {29, 0, 0, ""},
        {99, 0, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(titleOf({{"type", Value(c.type)},
                           {"item_id", Value(c.itemId)},
                           {"item_bid", Value(c.itemBid)}}),
                  c.title)
            << "type " << c.type;
    }
    EXPECT_EQ(trace(), (std::vector<std::string>{"GET_GIFT_ITEMS_EVT 501"}));  // type 1 only
}

// A hero-trial reward (type 10582 kind 13) tells a player of the shipped VIP level of its extra,
// under the rewards; a player below it sees no tip.
TEST_F(RewardTitleTest, ATrialRewardTellsAPlayerOfTheVipLevelItsExtraTip) {
    const auto tips = [] {
        std::vector<std::string> out;
        for (const auto& label : popup()->extraLabels)
            if (label) out.push_back(label->getString());
        return out;
    };
    const std::string reward =
        R"([{"send": 10582, "fields": {"type": 13, "item_id": 0, "item_bid": 0,
             "item_list": [{"bid": 501, "cnt": 1}], "extra_items": []}}])";
    makeRole({{"vip_lev", Value(2)}});
    play(reward);
    ASSERT_TRUE(popup()->isOpen());
    EXPECT_TRUE(tips().empty()) << "below the VIP level: no tip";
    makeRole({{"vip_lev", Value(3)}});
    play(reward);
    EXPECT_EQ(tips(), (std::vector<std::string>{"VIP特权：试炼奖励已额外提升"}));
}

TEST_F(RewardTitleTest, EntriesKeepTheirOrderAndMarks) {
    ctrl().hander_10582(record(
        {{"type", Value(14)},
         {"item_list", list({record({{"bid", Value(501)}, {"cnt", Value(2)}})})},
         {"extra_items",
          list({record({{"bid", Value(3)}, {"cnt", Value(9)}, {"flag", Value("额外")}})})}}));
    revealed();
    const auto& cells = popup()->itemList();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->bid, 501);
    EXPECT_EQ(cells[0]->num_label->getString(), "2");
    EXPECT_EQ(cells[1]->bid, 3);
    ASSERT_TRUE(cells[1]->mark_text);
    EXPECT_EQ(cells[1]->mark_text->getString(), "额外");
}

TEST_F(RewardTitleTest, TheSecondFormListsRewardsBeforeItemsAndTheWheelHookStays) {
    // The anniversary wheel is open with one reward in its ten-draw row, and a draw reached it:
    // the exit of a type 9 reward flies that reward's icon to the bag.
    replaceTable("YearTurntableStatic", record({{"item_bid", Value(18112)},
                                                {"role_lev", Value(50)},
                                                {"per_time", Value(30)},
                                                {"effect_bid", Value(0)}}));
    replaceTable("YearTurntableCost", list({record({{"cost_num", Value(1)}})}));
    // The disc's eight prizes: the reward of the ten-draw row stands among them.
    Value prizes = Value::table();
    for (int i = 0; i < 8; ++i)
        prizes.append(record({{"show_bid", Value(501)}}));
    replaceTable("YearTurntableShow", prizes);
    makeRole({{"lev", Value(60)}});
    auto& wheel = game::YearRotateCtrl::getInstance();
    wheel.openRotatePanel();
    const auto window = wheel.getRotatePanel();
    ASSERT_TRUE(window->isOpen());
    play(R"([{"expect": 16661}, {"send": 16661, "fields": {"end_time": 0, "times": 3,
               "times_reward": [{"time": 10, "list": [{"bid": 501, "cnt": 2}]}],
               "per_time_reward": []}},
             {"send": 10500, "fields": {"bag_code": 1,
               "items": [{"id": 90, "bid": 18112, "quantity": 1}]}}])");
    const engine::Node& one = *window->oneBtn->getRoot();
    engine::EventDispatcher::getInstance().tap(
        one.convertToWorldSpace({one.getContentSize().width / 2, one.getContentSize().height / 2}));
    play(R"([{"expect": 16662, "fields": {"times": 1}},
             {"send": 16662, "fields": {"code": 1, "msg": "", "icon_id": 2, "times": 4,
                                        "times_reward": []}}])");
    for (int i = 0; i < 70; ++i)
        step(0.1);  // the disc turns onto its prize and stops
    const auto popup = RewardTitleTest::popup();
    play(R"([{"send": 10599, "fields": {"type": 2, "rewards": [{"bid": 501, "cnt": 5}],
               "items": [{"id": 77, "bid": 501, "quantity": 2}]}}])");
    for (int i = 0; i < 6; ++i)
        step(0.2);
    ASSERT_EQ(popup->goodsList().size(), 2u);
    EXPECT_EQ(popup->goodsList()[0]->num_label->getString(), "5");
    EXPECT_EQ(popup->goodsList()[1]->num_label->getString(), "2");
    ASSERT_TRUE(popup->title_label);
    EXPECT_EQ(popup->title_label->getString(), "<div fontcolor=" + Q(4) + ">限时豪礼奖励</div>");

    std::vector<int64_t> flights;
    const auto flown = services::GlobalEvent::getInstance().Bind(
        game::NavContants::SHOW_GOODS,
        [&](const services::EventArgs& a) { flights.push_back(a.at(0).toInt()); });
    // The player closes the popup with a touch on its dimmed layer, outside the panel.
    const auto closeByTouch = [&] {
        ASSERT_TRUE(popup->isOpen());
        engine::EventDispatcher::getInstance().tap({4, 4});
        step(0.1);
        EXPECT_FALSE(popup->isOpen());
    };
    titleOf({{"type", Value(9)}});
    closeByTouch();
    titleOf({{"type", Value(14)}});
    closeByTouch();  // the flight is not dropped by a later reward
    EXPECT_EQ(flights, (std::vector<int64_t>{501, 501}));
    services::GlobalEvent::getInstance().UnBind(flown);
    window->close();
}

// Entries the server left zero-filled, or whose id names neither an item nor an asset, get no
// cell: the popup's strip and the wheel's draw-count row show the others and log the skips.
TEST_F(RewardTitleTest, EntriesNamingNoItemGetNoCell) {
    replaceTable("YearTurntableStatic", record({{"item_bid", Value(18112)},
                                                {"role_lev", Value(50)},
                                                {"per_time", Value(30)},
                                                {"effect_bid", Value(0)}}));
    replaceTable("YearTurntableCost", list({record({{"cost_num", Value(1)}})}));
    Value prizes = Value::table();
    for (int i = 0; i < 8; ++i)
        prizes.append(record({{"show_bid", Value(501)}}));
    replaceTable("YearTurntableShow", prizes);
    makeRole({{"lev", Value(60)}});
    auto& wheel = game::YearRotateCtrl::getInstance();
    wheel.openRotatePanel();
    const auto window = wheel.getRotatePanel();
    ASSERT_TRUE(window->isOpen());
    testing_support::LogCapture log;
    play(R"([{"expect": 16661}, {"send": 16661, "fields": {"end_time": 0, "times": 3,
               "times_reward": [{"time": 10, "list": [{"bid": 0, "cnt": 0},
                                                      {"bid": 501, "cnt": 2},
                                                      {"bid": 987654, "cnt": 1}]}],
               "per_time_reward": []}}])");
    ASSERT_EQ(window->tenRewards.size(), 1u);
    EXPECT_EQ(window->tenRewards[0]["bid"].toInt(), 501);
    EXPECT_TRUE(log.contains("anniversary wheel rewards: an entry of id 0 names no item"));
    EXPECT_TRUE(log.contains("anniversary wheel rewards: an entry of id 987654 names no item"));

    const auto shown = popup();
    play(R"([{"send": 10599, "fields": {"type": 2,
               "rewards": [{"bid": 0, "cnt": 0}, {"bid": 501, "cnt": 5}, {"bid": 987654, "cnt": 1}],
               "items": [{"id": 0, "bid": 0, "quantity": 0}, {"id": 77, "bid": 501, "quantity": 2},
                         {"id": 78, "bid": 987654, "quantity": 1}]}}])");
    revealed();
    ASSERT_EQ(shown->goodsList().size(), 2u);
    EXPECT_EQ(shown->goodsList()[0]->getGoodsBid(), 501);
    EXPECT_EQ(shown->goodsList()[0]->num_label->getString(), "5");
    EXPECT_EQ(shown->goodsList()[1]->num_label->getString(), "2");
    EXPECT_TRUE(log.contains("reward popup: an entry of id 0 names no item"));
    EXPECT_TRUE(log.contains("reward popup: an entry of id 987654 names no item"));
    shown->close();
    window->close();
}

// The same rewards pushed again start the strip over, as every fill does, and once they have
// popped in again the popup stands as it did: every cell and name back, the asset's name too.
TEST_F(RewardTitleTest, TheSameRewardsAgainPopInAgainAndStandAsBefore) {
    const char* push = R"([{"send": 10599, "fields": {"type": 2, "rewards": [{"bid": 1, "cnt": 5}],
                             "items": [{"id": 77, "bid": 501, "quantity": 2}]}}])";
    play(push);
    revealed();
    const auto shown = popup();
    ASSERT_TRUE(shown->isOpen());
    const auto names = [&] {
        std::vector<std::string> out;
        for (const auto& name : shown->nameList())
            out.push_back(name->isVisible() ? name->getString() : "[hidden]");
        return out;
    };
    const std::vector<std::string> first{config::EnumsTables::assetName(1),
                                         BackPackTool::getItemName(501)};
    ASSERT_EQ(names(), first);
    const std::string before = engine::dumpScreenTree(*shown->layer);

    play(push);
    EXPECT_TRUE(shown->goodsList().empty());  // hidden until they pop in again
    revealed();
    EXPECT_EQ(names(), first);
    EXPECT_EQ(shown->goodsList().size(), 2u);
    EXPECT_EQ(engine::dumpScreenTree(*shown->layer), before);
}

TEST_F(GainTest, LevelGiftAnswersKeepTheStatesAndTellTheClaim) {
    recordEvents({Ev::UPDATE_GIFT_LEV, Ev::OPEN_GIFT_LEV});
    // The purchase leaves as its page sends it: through PaidRequests.
    game::PaidRequests::getInstance().run(10528, [] {
        ctrl().sender_10528(20, 1);
        return true;
    });
    play(R"([{"expect": 10528, "fields": {"lev": 20, "type": 1}},
             {"send": 10527, "fields": {"state_list": [{"lev": 10, "time": 0, "flag": 1}]}},
             {"send": 10528, "fields": {"code": 0, "msg": "条件不足", "lev": 20,
                                        "state_list": []}},
             {"send": 10528, "fields": {"code": 1, "msg": "领取成功", "lev": 20, "state_list": [
               {"lev": 10, "time": 0, "flag": 1}, {"lev": 20, "time": 99, "flag": 0}]}}])");
    EXPECT_EQ(trace(), (std::vector<std::string>{"UPDATE_GIFT_LEV [1]", "UPDATE_GIFT_LEV [1,2]",
                                                 "OPEN_GIFT_LEV 20"}));
    EXPECT_EQ(data().getGiftStatus().size(), 2);
    EXPECT_EQ(toasts, (std::vector<std::string>{"条件不足", "领取成功"}));
}

TEST_F(GainTest, DisplayFunctionsNameAndColourItemsAssetsAndUnknownIds) {
    const int64_t asset = 1;  // an asset code without an item row
    ASSERT_FALSE(config::ItemTable::hasRow(asset));
    EXPECT_EQ(BackPackTool::getItemName(501), "灵石");
    EXPECT_EQ(BackPackTool::getItemName(std::nullopt), "");
    EXPECT_EQ(BackPackTool::getItemName(123456), "物品bid123456");
    EXPECT_FALSE(BackPackTool::getItemName(asset).empty());
    EXPECT_NE(BackPackTool::getItemName(asset), "物品bid1");

    const struct {
        std::optional<int64_t> bid;
        int64_t quality;
    } colours[] = {{501, 5}, {asset, 4}, {123456, 1}, {std::nullopt, 1}};
    for (const auto& c : colours) {
        EXPECT_EQ(BackPackTool::getItemColor(c.bid, true).toText(),
                  ConfigColor::qualityColorStr(c.quality));
        EXPECT_EQ(ConfigColor::color4Of(BackPackTool::getItemColor(c.bid, false)),
                  ConfigColor::quality4BColor(c.quality));
    }
    EXPECT_EQ(BackPackTool::getColor(9, true).toText(), "#ffffff");
    EXPECT_EQ(ConfigColor::color4Of(BackPackTool::getColor(0, false)),
              (engine::Color4B{255, 255, 255, 255}));
    EXPECT_EQ(BackPackTool::getGoodsName(501, 24),
              "<div fontcolor=" + Q(5) + " fontsize=24 >灵石</div>");

    auto vo = common::GoodsVo::New();
    vo->setAttrExtByCode(2, 7);
    EXPECT_EQ(BackPackTool::getGoodsPower(vo.get()), 0);
    vo->setAttrExtByCode(1, 4321);
    EXPECT_EQ(BackPackTool::getGoodsPower(vo.get()), 4321);
    EXPECT_EQ(BackPackTool::getGoodsPower(nullptr), 0);
}

}  // namespace
