/*
 * Drives the seat display panel through its handlers and through simulated touches, then reads
 * back its stage, skill pages, slots, ride button and growth area. Seat data goes in through
 * record(); the tests either record before open() or call checkStage() afterwards to make an open
 * panel take the data up. A slot choice also lives outside the panel, as the controller's view
 * cell and the model's devour target, so the slot test checks those together with the slots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/common_skill.h"
#include "common/common_tips_manager.h"
#include "common/goods_item.h"
#include "engine/text/label.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "game/battle/screen_fixture.h"
#include "game/chair/chair_fixture.h"
#include "game/chair/view/chair_sub_show.h"
#include "game/stage/view/stage_equip_cell.h"
#include "support/finger.h"
#include "support/screen_width.h"

namespace {

using chair_testing::StageTest;
using engine::Value;
using game::ChairSubShow;

// Joins the strings of the Label children in child order, so a numeral split over several labels
// still compares as one string. Children of another type are skipped. The panel must have a
// stage_text child.
std::string stageText(const std::shared_ptr<ChairSubShow>& panel) {
    std::string out;
    for (const auto& child : panel->getChildByName("stage_text")->getChildren())
        if (auto l = std::dynamic_pointer_cast<engine::Label>(child)) out += l->getString();
    return out;
}

class ChairSubShowTest : public StageTest {
  protected:
    // The tables are swapped before create(), so the panel is built from the small ones. Passing
    // false leaves whatever tables are in place: the shipped ones, or the small ones if an earlier
    // open() in the same test put them there.
    std::shared_ptr<ChairSubShow> open(bool small = true) {
        if (small) smallTables(f);
        auto panel = ChairSubShow::create(true);
        testing_support::windowPageHost(scene)->addChild(panel);
        return panel;
    }
    bool rideShown(const std::shared_ptr<ChairSubShow>& p) {
        return p->getChildByName("statusBtn")->isVisible();
    }
    // The argument is the text of a JSON array, spliced into a stage 2 record unchanged.
    void wearing(const std::string& items) { record(f, R"({"stage": 2, "items": )" + items + "}"); }
    const game::StageFeature& f = game::chairFeature();
};

TEST_F(ChairSubShowTest, BrowsingIsBoundedByTheTableAndTheRideButtonByTheOwnedStage) {
    auto fresh = open();
    EXPECT_EQ(stageText(fresh), "一阶");
    EXPECT_TRUE(fresh->leftGrey());
    EXPECT_FALSE(rideShown(fresh)) << "no seat yet";

    record(f, R"({"stage": 2})");
    // The small tables from the first open() still hold, so stage 4 is the top here.
    auto panel = open(false);
    EXPECT_EQ(panel->curState(), 2);
    std::vector<bool> shown;
    // Starting at stage 2, the three presses give 3, 4 and 4: the last one already meets the
    // bound. All three stages are above the owned 2, so the ride button stays hidden.
    for (int i = 0; i < 3; ++i) {
        panel->onRightReleased();
        shown.push_back(rideShown(panel));
    }
    EXPECT_EQ(panel->curState(), 4);
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(panel->rightGrey());
    EXPECT_FALSE(panel->leftGrey());
    const int builds = panel->spineBuilds();
    panel->onRightReleased();  // past the top: nothing moves, nothing is rebuilt
    EXPECT_EQ(panel->curState(), 4);
    EXPECT_EQ(panel->spineBuilds(), builds);
    // Down from 4 through 3 and 2 to 1. Stage 1 is below the owned stage 2, so the ride button
    // shows.
    for (int i = 0; i < 3; ++i)
        panel->onLeftReleased();
    EXPECT_EQ(panel->curState(), 1);
    EXPECT_TRUE(rideShown(panel));
    EXPECT_EQ(stageText(panel), "一阶");

    // New data: a changed stage brings the panel to it, the same stage leaves the browsing.
    panel->onRightReleased();
    // Browsing has gone from 1 to 3. The next record changes grow but not the stage, so
    // checkStage() must leave the panel at 3.
    panel->onRightReleased();
    record(f, R"({"stage": 2, "grow": 3})");
    panel->checkStage();
    EXPECT_EQ(panel->curState(), 3);
    record(f, R"({"stage": 3})");
    panel->checkStage();
    EXPECT_EQ(panel->curState(), 3);
    // Browses on to 4 while 3 is owned, so that a repeated stage 3 record can be told from one
    // that pulls the panel back.
    panel->onRightReleased();
    record(f, R"({"stage": 3})");
    panel->checkStage();
    EXPECT_EQ(panel->curState(), 4);
    EXPECT_EQ(stageText(panel), "四阶");
}

TEST_F(ChairSubShowTest, TwelveSkillStagesGiveThreePagesGreyAboveTheOwnedStage) {
    record(f, R"({"stage": 6})");  // the shipped fifteen stages
    // The small tables end at stage 4, so this test has to keep the tables it finds.
    auto panel = open(false);
    EXPECT_EQ(panel->pageCount(), 3);
    ASSERT_EQ(panel->skillCells().size(), 12u);
    // Cell 2 stands for stage 6, so a cell's stage is its index plus 4 and the twelve cells cover
    // stages 4 to 15.
    EXPECT_FALSE(panel->skillCells()[2].grey);  // stage 6
    EXPECT_TRUE(panel->skillCells()[3].grey);   // stage 7
    EXPECT_EQ(panel->getChildByName("dots")->getChildren().size(), 3u);
}

// The skills beyond the first five are reached by a finger: a drag of the page turns it and
// lights its dot.
TEST_F(ChairSubShowTest, AFingerDraggingTheSkillPagesTurnsThemAndLightsTheirDot) {
    record(f, R"({"stage": 6})");
    auto panel = open(false);
    auto* pages = dynamic_cast<engine::PageView*>(panel->getChildByName("skill_pages").get());
    ASSERT_NE(pages, nullptr);
    // Gives the index of the first child named dot_lit, or -1 when no dot is lit, which fails the
    // comparisons below.
    const auto litDot = [&] {
        const auto& dots = panel->getChildByName("dots")->getChildren();
        for (size_t i = 0; i < dots.size(); ++i)
            if (dots[i]->getName() == "dot_lit") return static_cast<int>(i);
        return -1;
    };
    // The drag begins on a skill cell, not on bare page, so it also proves that the cells let the
    // page view have the touch. settle() comes before the dots are read because the page has to
    // finish turning.
    const auto dragSkill = [&](size_t cell, double dx) {
        testing_support::dragFrom(*panel->skillCells()[cell].cell->getRootWnd(), {dx, 0});
        testing_support::settle(*pages);
    };
    EXPECT_EQ(litDot(), 0);
    // With five skills to a page, cell 1 lies on the first page, cell 6 on the second and cell 10
    // on the third. Every drag therefore starts from a cell of the page then in view.
    dragSkill(1, -60);
    EXPECT_EQ(litDot(), 1);
    dragSkill(6, -60);
    EXPECT_EQ(litDot(), 2);
    // The third page is the one shown, the first is not.
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    // Asks the page view whether the cell's centre, turned into world coordinates, can be hit; a
    // cell on a page scrolled out of view cannot.
    const auto shown = [&](size_t cell) {
        const auto& root = *panel->skillCells()[cell].cell->getRootWnd();
        const engine::Size size = root.getContentSize();
        return pages->hitTest(root.convertToWorldSpace({size.width / 2, size.height / 2}));
    };
    EXPECT_TRUE(shown(10));
    EXPECT_FALSE(shown(0));
    dragSkill(10, 3);  // a touch that barely moves turns nothing
    EXPECT_EQ(litDot(), 2);
    dragSkill(10, 60);
    EXPECT_EQ(litDot(), 1);
}

TEST_F(ChairSubShowTest, SlotsFollowTheWornPiecesAndChooseTheDevourTarget) {
    // Two pieces share type 210 and one has type 212, which sets up both the slot order and the
    // contest for one slot.
    itemRow(40001, {{"type", Value(210)}, {"quality", Value(2)}});
    itemRow(40005, {{"type", Value(210)}, {"quality", Value(3)}});
    itemRow(40006, {{"type", Value(212)}, {"quality", Value(1)}});
    recordEvents({f.events.SELECTE_EAT_EQUIP.c_str()});
    auto panel = open();
    wearing(R"([{"id": 1, "bid": 40001},
                {"id": 2, "bid": 40005, "attrs_ext": [{"attr_code": 54, "attr_val": 3}]},
                {"id": 3, "bid": 40006}])");
    panel->checkStage();
    const auto& slots = panel->slots();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0]->getData()->bid, 40006);  // 212 first: the left column's lower row
    EXPECT_EQ(slots[1]->getData()->bid, 40005) << "the later piece of a type wins";
    EXPECT_TRUE(slots[2]->isEmpty());

    ctrl().setViewTag(std::string(game::StageSubTab::eat));
    slots[1]->onPieceTapped();
    slots[1]->onPieceTapped();  // already chosen: no second event
    EXPECT_EQ(eventsNamed(f.events.SELECTE_EAT_EQUIP).size(), 1u);
    EXPECT_EQ(model().getEatVoII()->bid, 40005);
    EXPECT_TRUE(ctrl().getViewCell());

    // The chosen piece taken off: its slot is deselected and the remembered cell forgotten.
    wearing(R"([{"id": 3, "bid": 40006}])");
    // With only the 212 piece left, the slot that held the chosen 40005 is empty.
    panel->checkStage();
    EXPECT_EQ(panel->selected(), nullptr);
    EXPECT_FALSE(ctrl().getViewCell());

    // Opening the devour page: a target no slot holds selects nothing; none selects the first.
    panel->cellAutoSelect();
    EXPECT_EQ(panel->selected(), nullptr);
    // Until this line the devour target is still 40005, which no slot holds. Clearing it lets
    // cellAutoSelect() fall back to the first filled slot, the one with 40006.
    model().setEatVo(nullptr);
    panel->cellAutoSelect();
    EXPECT_EQ(panel->selected(), slots[0]->getItem().get());
}

TEST_F(ChairSubShowTest, TheRideButtonOnlyPutsTheRoleOnTheSeat) {
    record(f, R"({"stage": 2})");
    auto panel = open();
    shows(f, true);
    panel->changeChairStatus();
    EXPECT_EQ(toasts, std::vector<std::string>{f.show.alreadyOn});
    // The role still counts as being on the seat here, yet the toast is the swimming one, so that
    // check must come before the already-on check.
    base::FeatureLinks::fill("SceneModel.isSwinStatus",
                             [](const std::vector<Value>&) { return Value(true); });
    panel->changeChairStatus();
    EXPECT_EQ(toasts.back(), f.show.swinRefusal);
    base::FeatureLinks::fill("SceneModel.isSwinStatus",
                             [](const std::vector<Value>&) { return Value(false); });
    shows(f, false);
    // The role is put on a map the table knows before the last press, which is expected to send
    // the request.
    replaceTable("Map", battle_testing::json(R"({"1002": {"type": 0}})"));
    play(R"([{"send": 10200, "fields": {"code": 1, "bid": 1002, "line_id": 1, "x": 1, "y": 1}}])");
    panel->changeChairStatus();
    play(R"([{"expect": 20809, "fields": {"flag": 1}}])");
    // One request in total shows that the two refused presses sent nothing.
    EXPECT_EQ(sent(20809).size(), 1u);

    auto shown = ctrl().getShowView();
    EXPECT_TRUE(shown->getChildByName("statusBtn")->isVisible())
        << "a display-only panel shows the ride picture";
}

}  // namespace

namespace {

TEST_F(ChairSubShowTest, TheGrowthAreaOpensItsTipsAndClearsTheRedPoint) {
    // The link has to answer true before open(), because the panel asks it whether to draw the red
    // point. The call list then proves one question, followed by one report of use when the area
    // is released.
    recordLink("RoleCtrl.isCircleEnabled", Value(true));
    recordLink("RoleCtrl.setCircleUsed");
    auto panel = open();
    const auto area = panel->getChildByName("grow_area");
    EXPECT_TRUE(area->getChildByName("circle"));
    panel->onGrowReleased({100, 100});
    EXPECT_FALSE(area->getChildByName("circle"));
    EXPECT_EQ(linkCalls, (std::vector<std::string>{"RoleCtrl.isCircleEnabled chair",
                                                   "RoleCtrl.setCircleUsed chair"}));
    EXPECT_EQ(common::CommonTipsManager::getInstance().tipsList().size(), 1u);
}

}  // namespace
