#include <gtest/gtest.h>

#include <algorithm>

#include "base/feature_links.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/tab_select_bar.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/widgets/button.h"
#include "fate_stone_fixture.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/dungeon/goldencicada/golden_cicada_data.h"
#include "game/dungeon/goldencicada/golden_cicade_ctrl.h"
#include "game/fatestone/fate_stone_const.h"
#include "game/fatestone/pack/fate_stone_pack_view.h"
#include "game/fatestone/pack/fate_stone_tips.h"
#include "game/fatestone/view/fate_stone_equip_cell.h"
#include "game/fatestone/view/fate_stone_list_view.h"
#include "game/fatestone/view/fate_stone_main_panel.h"
#include "game/fatestone/view/fate_stone_main_view.h"
#include "services/view_manager.h"
#include "support/finger.h"
#include "support/geometry_printers.h"
#include "support/skeleton_files.h"

namespace fatestone_testing {
namespace {

using engine::Value;
using V = std::vector<std::string>;

// The window over the loopback peer; the two outside pages are recorded link calls.
class FateStoneWindowTest : public FateStoneTest {
  protected:
    void SetUp() override {
        FateStoneTest::SetUp();
        recordLink("SweepMapEnterView.new", Value("zodiac"));
        recordLink("SweepMapEnterView.setVisible");
        recordLink("SweepMapEnterView.DeleteMe");
        // Every daily run still left: the golden cicada's free mark is on, its dot not seen.
        Value summary = Value::table();
        summary.set("daily_cnt", Value(6));
        cicada().setInitData(summary);
        cicada().setShowRedPointTag(false);
        recordLink("SweepMapCtrl.isFullSinew", Value(false));
        recordLink("NavCtrl.tishiHandler");
    }
    void TearDown() override { FateStoneTest::TearDown(); }
    game::FateStoneMainPanel& panel() { return ctrl().getMainPanel(); }
    static game::GoldenCicadaData& cicada() {
        return game::GoldenCicadeCtrl::getInstance().getData();
    }
    // The golden cicada lobby pages standing in the window.
    size_t lobbies() {
        size_t n = 0;
        if (auto scene = services::ViewManager::getInstance().getMainScene())
            n = countNamed(*scene, "golden_cicada_join");
        return n;
    }
    static size_t countNamed(const engine::Node& n, const std::string& name) {
        size_t c = n.getName() == name ? 1 : 0;
        for (const auto& child : n.getChildren())
            c += countNamed(*child, name);
        return c;
    }
};

TEST_F(FateStoneWindowTest, BelowTheOpeningLevelTheWindowRefuses) {
    login(102);
    ctrl().openMainPanel(Value(game::FateStoneConst::PanelConst::ZONGHE));
    EXPECT_FALSE(ctrl().hasMainPanel() && panel().isOpen());
    EXPECT_EQ(lastToast(), "功能103级开启，请努力升级吧！");
}

TEST_F(FateStoneWindowTest, TabsMakeTheirPagesOnceAndTheCicadaDotGoes) {
    login(110);
    ctrl().openMainPanel(Value(game::FateStoneConst::PanelConst::GOLDENCICADA));
    ASSERT_TRUE(panel().isOpen());
    EXPECT_EQ(callsOf("NavCtrl.tishiHandler"), (V{"NavCtrl.tishiHandler FUN_FATESTONE false"}));
    EXPECT_EQ(lobbies(), 1u);
    EXPECT_TRUE(cicada().getShowRedPointTag()) << "the free mark's dot is seen";
    EXPECT_EQ(panel().stonesPage(), nullptr);
    EXPECT_EQ(panel().getCurTabbarName(), Value(game::FateStoneConst::PanelConst::GOLDENCICADA));
    // An unknown name, or none, shows the stones page.
    ctrl().openMainPanel(Value("nowhere"));
    ASSERT_NE(panel().stonesPage(), nullptr);
    ctrl().openMainPanel(Value(game::FateStoneConst::PanelConst::GOLDENCICADA));
    EXPECT_EQ(lobbies(), 1u) << "made once";
    // Closing releases the pages; the next opening makes them again.
    ctrl().closeMainPanel();
    step(0.1);
    EXPECT_EQ(lobbies(), 0u);
    ctrl().openMainPanel(Value(game::FateStoneConst::PanelConst::GOLDENCICADA));
    EXPECT_EQ(lobbies(), 1u);
}

// A star level beyond the design's star types draws the design's stars, not one per unit.
TEST_F(FateStoneWindowTest, AStoneOfAnyStarLevelDrawsAtMostTheStarTypes) {
    login(110);
    worn(stone(11, 7001, 0, 1, 0, 4294967295) + "," + stone(12, 7002, 0, 2, 0, 3), "");
    ctrl().openMainPanel();
    step(0.1);
    game::FateStoneMainView* page = panel().stonesPage();
    ASSERT_NE(page, nullptr);
    for (const auto& [slot, stars] : {std::pair{1, 5u}, std::pair{2, 3u}}) {
        size_t shown = 0;
        for (const auto& child : page->cell(slot)->getRoot()->getChildren())
            if (child->getName() == "star" && child->isVisible()) ++shown;
        EXPECT_EQ(shown, stars) << slot;
    }
}

TEST_F(FateStoneWindowTest, APutOnFromTheStonesPageGoesOverTheSocket) {
    login(110);
    stoneBag(stone(101, 7011) + "," + stone(102, 7002));
    worn(stone(11, 7001, 0, 1), "");
    ctrl().openMainPanel();
    step(0.1);
    game::FateStoneMainView* page = panel().stonesPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->wearerIsRole());
    EXPECT_EQ(page->cell(1)->getEquipVo()->id, 11);
    // The unworn stones stand in the bag column, listed a frame later.
    ASSERT_NE(page->backPackView, nullptr);
    for (int i = 0; i < 30; ++i)
        step(1.0 / 60);
    std::vector<int64_t> listed;
    for (const auto& vo : page->backPackView->pack_grids->pack_data)
        listed.push_back(vo->id);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<int64_t>{101, 102}));
    EXPECT_NE(page->guideFirstBagCell(), nullptr);
    // A tap on a bag stone opens its tips beside the stone worn in its slot; their first button
    // wears it there, replacing that stone.
    const auto bagCell = [&](int64_t id) {
        const auto& rows = page->backPackView->pack_grids->pack_data;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->id == id)
                return page->backPackView->pack_grids->cellAt(static_cast<int64_t>(i) + 1);
        return game::FateStonePackGrids::CellPtr();
    };
    auto& touches = engine::EventDispatcher::getInstance();
    ASSERT_NE(bagCell(101), nullptr);
    touches.tap(testing_support::centreOf(*bagCell(101)->getRootWnd()));
    const auto tips = page->backPackView->showEquipTips;
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->isOpen());
    EXPECT_EQ(tips->getStone()->id, 101);
    EXPECT_NE(tips->getMainContainer()->getChildByName("worn_panel"), nullptr)
        << "the stone worn in slot 1 stands beside it";
    ASSERT_FALSE(tips->btn_list.empty());
    EXPECT_EQ(tips->btn_list.front()->getRoot()->getName(), "wear_btn");
    touches.tap(testing_support::centreOf(*tips->btn_list.front()->getButton()));
    play(R"([{"expect": 21431, "fields": {"bag_item_id": 101, "eqm_item_id": 11, "eqm_pos": 1,
                                          "hero_id": 0}},
             {"send": 21431, "fields": {"code": 1, "msg": "镶嵌成功", "bag_item_id": 101,
                                        "eqm_item_id": 11, "eqm_pos": 1, "hero_id": 0}}])");
    EXPECT_EQ(page->cell(1)->getEquipVo()->id, 101);
    EXPECT_FALSE(tips->isOpen()) << "the stone left the bag";
    // Slot 2 is empty: the next stone goes in with nothing to replace.
    for (int i = 0; i < 30; ++i)
        step(1.0 / 60);
    ASSERT_NE(bagCell(102), nullptr);
    touches.tap(testing_support::centreOf(*bagCell(102)->getRootWnd()));
    const auto second = page->backPackView->showEquipTips;
    ASSERT_TRUE(second && second->isOpen());
    EXPECT_EQ(second->getMainContainer()->getChildByName("worn_panel"), nullptr);
    touches.tap(testing_support::centreOf(*second->btn_list.front()->getButton()));
    play(R"([{"expect": 21431, "fields": {"bag_item_id": 102, "eqm_item_id": 0, "eqm_pos": 2}},
             {"send": 21431, "fields": {"code": 1, "msg": "", "bag_item_id": 102,
                                        "eqm_item_id": 0, "eqm_pos": 2, "hero_id": 0}}])");
    EXPECT_EQ(page->cell(2)->getEquipVo()->id, 102);
    // The player selects slot 1 and taps "卸下": at strengthen level 0 it costs nothing and is
    // sent at once.
    touches.tap(testing_support::centreOf(*page->cell(1)->getRoot()));
    touches.tap(testing_support::centreOf(*page->getRoot()->getChildByName("takeoff_btn")));
    play(R"([{"expect": 21432, "fields": {"eqm_item_id": 101, "hero_bid": 0}}])");
    EXPECT_EQ(panel().getCustomData()["hero_id"], Value());
}

}  // namespace
}  // namespace fatestone_testing

namespace fatestone_testing {
namespace {

// On the bag sizes the client ships, the stones page lists every unworn stone, past its first page.
TEST_F(FateStoneWindowTest, TheShippedBagHoldsMoreThanOnePageOfStones) {
    login(110);
    std::string stones;
    for (int64_t id = 101; id <= 125; ++id)
        stones += (stones.empty() ? "" : ",") + stone(id, 7002);
    stoneBag(stones);
    ctrl().openMainPanel();
    step(0.1);
    game::FateStoneMainView* page = panel().stonesPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->backPackView, nullptr);
    for (int i = 0; i < 60; ++i)
        step(1.0 / 60);
    EXPECT_EQ(page->backPackView->pack_grids->pack_data.size(), 25u);
    EXPECT_GE(page->backPackView->pages_num, 3);
}

TEST_F(FateStoneWindowTest, TheGuideWalksFromTheZodiacTabToItsFirstFight) {
    login(110);
    std::vector<std::pair<engine::NodePtr, std::shared_ptr<std::function<void()>>>> fingers;
    base::FeatureLinks::fill("GuiderCtrl.autoSetUp", [&](const std::vector<Value>& a) {
        fingers.emplace_back(a[0].toObject<engine::Node>(), a[1].toObject<std::function<void()>>());
        return Value();
    });
    recordLink("GuiderCtrl.analyseHasMis", Value(false));
    ctrl().analyFateStoneGuider();
    EXPECT_FALSE(ctrl().hasMainPanel() && panel().isOpen());
    recordLink("GuiderCtrl.analyseHasMis", Value(true));
    ctrl().analyFateStoneGuider();
    ASSERT_TRUE(panel().isOpen());
    ASSERT_NE(panel().stonesPage(), nullptr);
    step(0.6);
    EXPECT_TRUE(fingers.empty());  // no bag cell to guide onto: the step ends quietly

    const auto fight = engine::Node::create();
    recordLink("SweepMapEnterView.getFirstFightBtn", Value::object(fight));
    ctrl().secondGuiderStep();
    ASSERT_EQ(fingers.size(), 1u);
    EXPECT_EQ(
        fingers[0].first,
        panel().tabBar->getBtnByName(Value(game::FateStoneConst::PanelConst::SWEEPMAP))->getRoot());
    ctrl().openMainPanel(Value(game::FateStoneConst::PanelConst::SWEEPMAP));
    (*fingers[0].second)();
    step(0.6);
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_EQ(fingers[1].first, fight);
    EXPECT_EQ(callsOf("SweepMapEnterView.getFirstFightBtn"),
              (V{"SweepMapEnterView.getFirstFightBtn zodiac"}));
}

}  // namespace
}  // namespace fatestone_testing

namespace fatestone_testing {
namespace {

TEST_F(FateStoneWindowTest, TheStonesTabTakesANewPartnerAndTheBackStackKeepsTheTab) {
    login(110);
    // Both partners stand in the formation.
    play(R"([{"send": 14000, "fields": {"flag": 1, "select_type": 1, "info_list": [
               {"type": 1, "f_lev": 1, "hero_pos_info": [{"hero_bid": 2, "pos": 1},
                {"hero_bid": 4, "pos": 2}], "member_pos_info": []}]}}])");
    replaceTable("PartnerBase", json(R"({"30101": {"is_show": 1}})"));
    play(R"([{"send": 11200, "fields": {"volume": 5, "volume_open": 5, "partner_bag": [
               {"id": 2, "bid": 30101, "lev": 40}, {"id": 4, "bid": 30101, "lev": 30}]}}])");
    ctrl().openMainPanel(Value(game::FateStoneConst::PanelConst::ZONGHE));
    for (int i = 0; i < 5; ++i)
        step(1.0 / 60);
    game::FateStoneMainView* page = panel().stonesPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->wearerIsRole());
    ASSERT_EQ(page->listView()->items().size(), 3u);
    ctrl().openMainPanel(Value(game::FateStoneConst::PanelConst::ZONGHE), 4);
    EXPECT_EQ(page->wearerId(), 4);
    EXPECT_EQ(panel().getCustomData()["hero_id"], Value(4));

    // Covered by another window on the zodiac tab, it comes back on that tab.
    ctrl().openMainPanel(Value(game::FateStoneConst::PanelConst::SWEEPMAP));
    // The team leader closed the team's devil train window: the members' windows close.
    play(R"([{"send": 21908, "fields": {"open_or_close": 0}}])");
    step(0.1);
    EXPECT_FALSE(panel().isOpen());
    auto& stack = common::CommonBackground::view_tag_list();
    ASSERT_FALSE(stack.empty());
    const common::BackStackEntry entry = stack.back();
    EXPECT_EQ(entry.tag_id, "fateStone");
    EXPECT_EQ(entry.cur_tab, Value(game::FateStoneConst::PanelConst::SWEEPMAP));
    stack.clear();
    common::CommonBackground::reopenByTag(entry);
    ASSERT_TRUE(panel().isOpen());
    EXPECT_EQ(panel().getCurTabbarName(), Value(game::FateStoneConst::PanelConst::SWEEPMAP));
    EXPECT_EQ(callsOf("SweepMapEnterView.new").size(), 2u);
}

}  // namespace
}  // namespace fatestone_testing

namespace fatestone_testing {
namespace {

// The guide from its first step to its end: onto the first bag stone, then, once its tips are
// open, onto their wear button, the zodiac tab and its first fight, the zodiac map's first guard,
// and the looping effect on its challenge button.
TEST_F(FateStoneWindowTest, TheGuideRunsFromTheFirstStoneThroughItsTipsToTheChallengeEffect) {
    login(110);
    replaceTable("StorageConstant", json(R"({"stone_bag_vol_max": {"val": 20},
                                             "stone_bag_vol_def": {"val": 20}})"));
    stoneBag(stone(101, 7001));
    std::vector<std::pair<engine::NodePtr, std::shared_ptr<std::function<void()>>>> fingers;
    base::FeatureLinks::fill("GuiderCtrl.autoSetUp", [&](const std::vector<Value>& a) {
        fingers.emplace_back(a[0].toObject<engine::Node>(), a[1].toObject<std::function<void()>>());
        return Value();
    });
    auto& touches = engine::EventDispatcher::getInstance();
    // The guide service hears the player touch the guided node.
    const auto touch = [&](size_t finger) {
        touches.tap(testing_support::centreOf(*fingers.at(finger).first));
        (*fingers.at(finger).second)();
    };
    recordLink("GuiderCtrl.analyseHasMis", Value(true));
    ctrl().analyFateStoneGuider();
    ASSERT_TRUE(panel().isOpen());
    for (int i = 0; i < 40; ++i)
        step(1.0 / 60);
    ASSERT_EQ(fingers.size(), 1u);
    game::FateStoneMainView* page = panel().stonesPage();
    ASSERT_EQ(fingers[0].first, page->guideFirstBagCell());

    // The player touches the stone: its tips open, and half a second later the finger is on
    // their wear button.
    touch(0);
    const auto tips = page->backPackView->showEquipTips;
    ASSERT_TRUE(tips && tips->isOpen());
    step(0.3);
    EXPECT_EQ(fingers.size(), 1u) << "half a second on the tips first";
    step(0.3);
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_EQ(fingers[1].first.get(), tips->btn_list.front()->getRoot());

    // The wear button puts the stone on; the finger moves to the zodiac tab.
    touch(1);
    play(R"([{"expect": 21431, "fields": {"bag_item_id": 101, "eqm_item_id": 0, "eqm_pos": 1,
                                          "hero_id": 0}},
             {"send": 21431, "fields": {"code": 1, "msg": "", "bag_item_id": 101,
                                        "eqm_item_id": 0, "eqm_pos": 1, "hero_id": 0}}])");
    EXPECT_EQ(page->cell(1)->getEquipVo()->id, 101);
    ASSERT_EQ(fingers.size(), 3u);
    EXPECT_EQ(
        fingers[2].first,
        panel().tabBar->getBtnByName(Value(game::FateStoneConst::PanelConst::SWEEPMAP))->getRoot());

    // The zodiac page's first fight, then the zodiac map's first guard and challenge button.
    auto& scene = *engine::Director::getInstance().getRunningScene();
    const auto zodiacRoot = engine::Node::create();
    const auto fight = engine::Node::create();
    const auto guard = engine::Node::create();
    const auto challenge = engine::Node::create();
    for (const auto& n : {zodiacRoot, fight, guard, challenge}) {
        n->setContentSize({100, 40});
        scene.addChild(n);
    }
    testing_support::writeSkeleton(writableDir(), "E60502", {{"E60502", 1, {}}});
    recordLink("SweepMapEnterView.getFirstFightBtn", Value::object(fight));
    recordLink("SweepMapCtrl.isMainUIOpen", Value(true));
    recordLink("SweepMapCtrl.getMainUIRoot", Value::object(zodiacRoot));
    recordLink("SweepMapCtrl.getFirstGuard", Value::object(guard));
    recordLink("SweepMapCtrl.getChallengeBtn", Value::object(challenge));
    touch(2);
    EXPECT_EQ(panel().getCurTabbarName(), Value(game::FateStoneConst::PanelConst::SWEEPMAP));
    step(0.6);
    ASSERT_EQ(fingers.size(), 4u);
    EXPECT_EQ(fingers[3].first, fight);
    (*fingers[3].second)();
    step(0.6);
    ASSERT_EQ(fingers.size(), 5u);
    EXPECT_EQ(fingers[4].first, guard);
    (*fingers[4].second)();
    EXPECT_TRUE(challenge->getChildren().empty()) << "half a second on the guard first";
    step(0.6);
    ASSERT_EQ(challenge->getChildren().size(), 1u) << "the challenge effect, and the guide ends";
    const auto& effect = *challenge->getChildren().front();
    EXPECT_EQ(effect.getPosition(), (engine::Vec2{50, 20})) << "at the button's centre";
    step(1);
    EXPECT_EQ(fingers.size(), 5u);
    for (const auto& n : {zodiacRoot, fight, guard, challenge})
        n->removeFromParent();
}

TEST_F(FateStoneWindowTest, TheGuideShowsNoFingerOverTheEmptyCellsOfAnEmptyBag) {
    login(110);
    stoneBag("");
    size_t fingers = 0;
    base::FeatureLinks::fill("GuiderCtrl.autoSetUp", [&](const std::vector<Value>&) {
        ++fingers;
        return Value();
    });
    recordLink("GuiderCtrl.analyseHasMis", Value(true));
    ctrl().analyFateStoneGuider();
    ASSERT_TRUE(panel().isOpen());
    for (int i = 0; i < 40; ++i)
        step(1.0 / 60);
    ASSERT_NE(panel().stonesPage()->backPackView->pack_grids->cellAt(1), nullptr)
        << "the bag's cells stand, empty";
    EXPECT_EQ(fingers, 0u) << "no stone to touch";
}

}  // namespace
}  // namespace fatestone_testing
