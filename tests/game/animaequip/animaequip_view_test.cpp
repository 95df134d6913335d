/*
 * Covers the artifact's main window and the pages reached from it: the first data request, the
 * tabs, the automatic rise, the lead view, the looks page and the star window. The controller
 * hands out the window, which holds a show panel and, once a stage record is there, a tab area
 * whose current page shownKind() reads. Tests with a record store it before opening; the one
 * without lets the peer's 21600 message bring it in. Checks that requests in the 20800 range stay
 * unsent prove that the artifact does not speak with the seat's messages. Windows are ended with
 * DeleteMe, which also clears the controller's view tag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/path_tool.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/image_view.h"
#include "game/animaequip/animaequip_ctrl.h"
#include "game/animaequip/animaequip_feature.h"
#include "game/animaequip/view/animaequip_fashion_view.h"
#include "game/animaequip/view/animaequip_star_view.h"
#include "game/animaequip/view/animaequip_sub_tabui.h"
#include "game/animaequip/view/animaequip_view.h"
#include "game/battle/screen_fixture.h"
#include "game/chair/chair_fixture.h"
#include "game/stage/view/stage_fashion_view.h"
#include "game/stage/view/stage_info_view.h"
#include "game/stage/view/stage_look_cell.h"
#include "game/stage/view/stage_state_view.h"
#include "game/stage/view/stage_sub_show.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace {

using chair_testing::StageTest;
using engine::Value;
using game::AnimaEquipSubTabUI;
using game::AnimaEquipView;

std::string labelText(const engine::NodePtr& node) {
    auto label = std::dynamic_pointer_cast<engine::Label>(node);
    return label ? label->getString() : "<none>";
}

class AnimaEquipViewTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        smallTables(f);
    }
    static game::AnimaEquipCtrl& anima() { return game::AnimaEquipCtrl::getInstance(); }
    std::shared_ptr<AnimaEquipView> open() {
        auto view = anima().getMainView();
        testing_support::windowPageHost(scene)->addChild(view);
        return view;
    }
    static std::string shownKind(const std::shared_ptr<AnimaEquipView>& view) {
        const auto page = view->tabV() ? view->tabV()->shownPage() : nullptr;
        return page && page->isVisible() ? page->kind() : "<none>";
    }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            step(0.05);
            drain();
        }
    }
    const game::StageFeature& f = game::animaFeature();
};

TEST_F(AnimaEquipViewTest, AWindowWithoutDataAsksOnceShowsStageOneAndMovesToTheOwnedStage) {
    // No record is stored beforehand, so opening has to ask for one.
    auto view = open();
    view->registerEvents(true);  // a second binding asks nothing either
    drain();
    EXPECT_EQ(sent(21600).size(), 1u) << "no record held";
    EXPECT_EQ(view->showV()->curState(), 1);
    EXPECT_FALSE(view->showV()->getChildByName("statusBtn")->isVisible());
    // The peer's answer moves the open window from the fallback stage 1 to the owned stage 3 and
    // brings the tab area with it.
    play(R"([{"send": 21600, "fields": {"stage": 3}}])");
    // Fatal, because the checks after it rely on the tab area.
    ASSERT_TRUE(view->tabV());
    EXPECT_EQ(shownKind(view), "AnimaEquipStateView");
    EXPECT_EQ(view->showV()->curState(), 3);

    // With the record held, a new window shows it and asks nothing.
    auto again = open();
    drain();
    EXPECT_EQ(sent(21600).size(), 1u);
    EXPECT_EQ(again->showV()->curState(), 3);
    again->DeleteMe();
    view->DeleteMe();
    // 20800 is the seat's counterpart of 21600.
    EXPECT_TRUE(sent(20800).empty());
}

TEST_F(AnimaEquipViewTest, EveryTabShowsTheArtifactsPage) {
    record(f, R"({"stage": 2})");
    auto view = open();
    struct Case {
        const char* tab;
        const char* kind;
    };
    for (const Case c : {Case{AnimaEquipSubTabUI::TYPE::info, "AnimaEquipInfoView"},
                         Case{AnimaEquipSubTabUI::TYPE::state, "AnimaEquipStateView"},
                         Case{AnimaEquipSubTabUI::TYPE::eat, "AnimaEquipEatView"},
                         Case{AnimaEquipSubTabUI::TYPE::fashion, "AnimaEquipFashionView"}}) {
        // Switches tabs within one window, so each round also checks that the page of the round
        // before has given way.
        view->openSubTab(std::string(c.tab));
        EXPECT_EQ(shownKind(view), c.kind);
        EXPECT_TRUE(anima().isViewTag(std::string(c.tab)));
    }
    const auto info = view->tabV()->infoV();
    EXPECT_EQ(labelText(info->findDescendantByName("notes_heading")), "灵器说明");
    view->DeleteMe();
    EXPECT_FALSE(anima().isViewTag(std::string(AnimaEquipSubTabUI::TYPE::eat)));
}

TEST_F(AnimaEquipViewTest, ATabSwitchMidLoopStillStopsAtTheStageRiseOverTheSocket) {
    // Fifty in stock keep the loop supplied, which leaves the stage rise as the reason for its
    // stop.
    stock(26701, 50);
    record(f, R"({"stage": 2, "luck": 10})");
    auto view = open();
    view->openSubTab(std::string(AnimaEquipSubTabUI::TYPE::state));
    const auto state = view->tabV()->stateV();
    state->onAutoReleased();
    run(0.6);
    // The state page is hidden before the first answer is played, so the loop has to go on without
    // being the shown page.
    view->openSubTab(std::string(AnimaEquipSubTabUI::TYPE::fashion));
    // A failed try: the stage stays 2 and the luck goes from 10 to 20, so the loop must go on.
    play(R"([{"expect": 21601},
             {"send": 21601, "fields": {"result": 0, "msg": "", "stage": 2}},
             {"send": 21600, "fields": {"stage": 2, "luck": 20}}])");
    run(0.5);
    EXPECT_TRUE(state->isAutoUpState());
    // The second try succeeds and lifts the stage from 2 to 3, the point at which the loop has to
    // end.
    play(R"([{"expect": 21601},
             {"send": 21601, "fields": {"result": 1, "msg": "进阶成功", "stage": 3}},
             {"send": 21600, "fields": {"stage": 3, "luck": 0}}])");
    // Three seconds give a loop that failed to stop ample time to send a third request, which the
    // count below would catch.
    run(3.0);
    EXPECT_FALSE(state->isAutoUpState());
    EXPECT_EQ(sent(21601).size(), 2u) << "nothing spent past the next stage";
    EXPECT_TRUE(sent(20801).empty());
    view->DeleteMe();
}

TEST_F(AnimaEquipViewTest, TheLeadViewNamesTheArtifactAndLeadsTowardsIt) {
    // The level in the first condition comes from this row: value 80 becomes "80级" in the text.
    replaceTable("SpiritConstant", battle_testing::json(R"([{"id": 1, "value": 80}])"));
    recordLink("MissionCtrl.getMissionByBid");
    recordLink("MissionUtil.moveToNpc");
    auto view = open();
    const auto lead = view->createLeadV();
    EXPECT_EQ(labelText(lead->getChildByName("condition_1")), "1、角色等级达到80级;");
    const std::string second = labelText(lead->getChildByName("condition_2"));
    EXPECT_NE(second.find("灵器"), std::string::npos) << second;
    EXPECT_EQ(second.find("仙座"), std::string::npos);
    // Takes the window out of the scene so that it cannot catch the tap meant for the lead view.
    // It still exists and is ended at the bottom.
    view->removeFromParent();
    testing_support::windowPageHost(scene)->addChild(lead);
    engine::EventDispatcher::getInstance().tap({260, 80});
    // A recorded call is its link name followed by its arguments. The order matters: the mission
    // is looked up first, then the role is sent to the NPC.
    EXPECT_EQ(linkCalls, (std::vector<std::string>{"MissionCtrl.getMissionByBid 86000",
                                                   "MissionUtil.moveToNpc 10046"}));
    view->DeleteMe();
}

TEST_F(AnimaEquipViewTest, TheLooksPagesSkeletonStandsHigherAndTheStarWindowIsTheArtifacts) {
    testing_support::writeSkeleton(writableDir(), "default", {{"P10001", 1, {}}});
    record(f, R"({"stage": 2, "res_stage": 2,
                  "surface_list": [{"surface_id": 101, "surface_time": 0}]})");
    auto page = game::AnimaEquipFashionView::create({523, 519});
    testing_support::windowPageHost(scene)->addChild(page);
    // The cells appear over several frames. The loop ends as soon as their number reaches
    // entryCount(), and after 20 steps, one second, at the latest, so a page that never fills
    // cannot hang the run.
    for (int i = 0; i < 20 && page->cells().size() < page->entryCount(); ++i)
        step(0.05);
    auto spine =
        std::dynamic_pointer_cast<engine::SkeletonAnimation>(page->findDescendantByName("spine"));
    ASSERT_TRUE(spine);
    EXPECT_EQ(spine->getCurrent(0)->getAnimationName(), "P10001");
    EXPECT_EQ(spine->getPositionY(), 30);
    EXPECT_EQ(labelText(page->findDescendantByName("looks_heading")), "灵器幻化");

    // A bare cell with just its id set is enough for the star window: 101 gives the pictures
    // "show101" and "anima_S101" checked below.
    auto cell = std::make_shared<game::StageLookCell>();
    cell->data.id = 101;
    auto star = game::AnimaEquipStarView::New();
    // The look is handed over before open(), so the window has its id when it is shown.
    star->setHorseInfo(cell);
    star->open();
    auto icon = std::dynamic_pointer_cast<engine::ImageView>(
        star->getRootWnd()->findDescendantByName("horse_icon"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->getRenderFile(), common::PathTool::getAnimaEquipRes("show101"));
    auto name = std::dynamic_pointer_cast<engine::ImageView>(
        star->getRootWnd()->findDescendantByName("rideName"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getRenderFile(), common::PathTool::getAnimaEquipRes("anima_S101"));
    // The request must carry the id of the cell, 101, under the artifact's 21605 and not the
    // seat's 20805.
    star->onStarReleased();
    play(R"([{"expect": 21605, "fields": {"surface_id": 101}}])");
    EXPECT_TRUE(sent(20805).empty());
    star->close();
}

}  // namespace
