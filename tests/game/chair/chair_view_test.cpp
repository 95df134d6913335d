/*
 * Runs the whole seat window against scripted server messages and checks that its tab pages,
 * display panel and devour slots stay in step. Opening the window shows no tab page; the first
 * seat data creates the tabs and picks the default page, and later data refreshes what is there.
 * Pages are switched with openSubTab(), while the chosen devour piece is shared through the
 * controller and the model. Several tests write picture files or replace tables before open(), so
 * that the window is built with them. Most tests end with DeleteMe(), and the devour test checks
 * what that call clears.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/common_background.h"
#include "common/goods_item.h"
#include "common/tab_select_bar.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/text/label.h"
#include "engine/widgets/text_atlas.h"
#include "game/battle/screen_fixture.h"
#include "game/chair/chair_fixture.h"
#include "game/chair/view/chair_info_view.h"
#include "game/chair/view/chair_sub_tabui.h"
#include "game/chair/view/chair_view.h"
#include "game/stage/view/stage_eat_view.h"
#include "game/stage/view/stage_equip_cell.h"
#include "game/stage/view/stage_fashion_view.h"
#include "game/stage/view/stage_info_view.h"
#include "game/stage/view/stage_state_view.h"
#include "game/stage/view/stage_sub_show.h"
#include "support/finger.h"
#include "support/screen_width.h"
#include "support/shown_tree.h"
#include "support/skeleton_files.h"

namespace {

using chair_testing::StageTest;
using engine::Value;
using game::ChairSubTabUI;
using game::ChairView;

class ChairViewTest : public StageTest {
  protected:
    // The base fixture is set up first and the small tables go in on top, so every test here
    // starts from them, with stage 4 as the highest.
    void SetUp() override {
        StageTest::SetUp();
        smallTables(f);
    }
    // Takes the main view from the controller, so two calls in one test can give two windows that
    // share the same model.
    std::shared_ptr<ChairView> open() {
        auto view = ctrl().getMainView();
        testing_support::windowPageHost(scene)->addChild(view);
        return view;
    }
    static std::string shownKind(const std::shared_ptr<ChairView>& view) {
        const auto page = view->tabV() ? view->tabV()->shownPage() : nullptr;
        return page && page->isVisible() ? page->kind() : "<none>";
    }
    // Needs the tabs to exist. A bar without a selection reads as 0.
    static int highlighted(const std::shared_ptr<ChairView>& view) {
        return view->tabV()->tabBar()->getSelectIndex().value_or(0);
    }
    // Advances in frames of 0.05 s, with a drain() after each one. The 1e-9 keeps rounding in the
    // running sum from adding a frame: run(0.6) gives 12 steps, not 13.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            step(0.05);
            drain();
        }
    }
    const game::StageFeature& f = game::chairFeature();
};

TEST_F(ChairViewTest, TheAttributePageAddsStageLooksAndGrowthAndForgetsWhatLeft) {
    auto page = game::ChairInfoView::create();
    testing_support::windowPageHost(scene)->addChild(page);
    // Gives the growth per pill: 100 hp_max and 7 dodge. The replacement has to be in place before
    // showAttrs() works out the rows.
    replaceTable("ChairOtherAttr",
                 battle_testing::json(R"([{"id": 1, "value": {"hp_max": 100, "dodge": 7}}])"));
    page->showAttrs();
    EXPECT_EQ(page->powerText(), "0");
    EXPECT_EQ(page->rowText("dodge"), "0") << "no seat: a growth key with no pill";

    // Two pills give 2 x 7 = 14 dodge, and the worn look adds the atk_p row. The same two pills
    // stay in the later record, so only the look changes between the two checks.
    record(f, R"({"stage": 2, "power": 812, "grow": 2,
                  "surface_list": [{"surface_id": 102, "surface_time": 0}]})");
    page->showAttrs();
    EXPECT_EQ(page->powerText(), "812");
    EXPECT_EQ(page->rowText("hp_max"), "350") << "150 + 2 pills of 100";
    EXPECT_EQ(page->rowText("atk_s"), "20");
    EXPECT_EQ(page->rowText("atk_p"), "7") << "a key only a look gives";
    EXPECT_EQ(page->rowText("dodge"), "14");

    // The look is gone: its row reads 0 again instead of its old total.
    record(f, R"({"stage": 2, "power": 800, "grow": 2, "surface_list": []})");
    page->showAttrs();
    // The row is still there to be read after its source has gone, which is why it must be set to
    // 0 and not just skipped.
    EXPECT_EQ(page->rowText("atk_p"), "0");
}

// The advance page's material count follows the bag it counts: a bag push that uses the
// materials up shows it at once, with no seat record between.
TEST_F(ChairViewTest, TheAdvanceCountFollowsTheBag) {
    auto view = open();
    // The window asks for the seat data as it opens, and the record that follows is what creates
    // the advance page.
    play(R"([{"expect": 20800}])");
    record(f, R"({"stage": 2})");
    ASSERT_TRUE(view->tabV() && view->tabV()->stateV());
    // Held across the bag messages to show that the same page is updated, without a new one being
    // opened.
    const auto state = view->tabV()->stateV();
    // The leading blank ties the match to the start of the number: " 0/3" is not found in "10/3".
    const auto shows = [&](const std::string& count) {
        return engine::dumpScreenTree(*state).find(" " + count) != std::string::npos;
    };
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [
              {"id": 501, "bid": 26701, "quantity": 3}]}}])");
    EXPECT_EQ(state->ownedCount(), 3);
    EXPECT_TRUE(shows("3/3"));
    // The delete message names the item by its id, 501, while the count goes by the kind, 26701.
    // The page has to follow both forms of bag change.
    play(R"([{"send": 10503, "fields": {"code": 1, "del_ids_arr": [{"item_id": 501}]}}])");
    EXPECT_EQ(state->ownedCount(), 0);
    EXPECT_TRUE(shows("0/3")) << engine::dumpScreenTree(*state);
    view->DeleteMe();
}

TEST_F(ChairViewTest, TheFirstDataOpensTheDefaultPageAndLaterDataOnlyRefreshes) {
    auto view = open();
    play(R"([{"expect": 20800}])");
    EXPECT_FALSE(view->tabV()) << "nothing opened before the data";
    record(f, R"({"stage": 2})");
    ASSERT_TRUE(view->tabV());
    EXPECT_EQ(shownKind(view), "ChairStateView");
    EXPECT_EQ(view->showV()->curState(), 2);
    // Only luck differs. The page shown has to stay as it is, because choosing the default again
    // belongs to the first data alone.
    record(f, R"({"stage": 2, "luck": 5})");
    EXPECT_EQ(shownKind(view), "ChairStateView");

    // Without a seat the default is the info page; a name that is no tab opens it as well and
    // leaves the highlight where it was.
    auto other = open();
    // Emptying the shared model takes the seat away, so the second window has to choose its
    // default page with no seat.
    model().reset();
    other->openSubTab();
    EXPECT_EQ(shownKind(other), "ChairInfoView");
    // Moves the highlight to 4 first, so that an unknown name leaving it alone can be told from
    // one that resets it.
    other->openSubTab(std::string(ChairSubTabUI::TYPE::fashion));
    EXPECT_EQ(highlighted(other), 4);
    other->openSubTab(std::string("nothing"));
    EXPECT_EQ(shownKind(other), "ChairInfoView");
    EXPECT_EQ(highlighted(other), 4);
    other->DeleteMe();
    view->DeleteMe();
}

TEST_F(ChairViewTest, HiddenDevourAndLooksPagesWaitWhileInfoAndAdvanceFollowTheData) {
    auto view = open();
    // Visits all four pages so that they exist, and ends on info, which leaves the looks and
    // devour pages hidden when the data arrives.
    view->openSubTab(std::string(ChairSubTabUI::TYPE::fashion));
    view->openSubTab(std::string(ChairSubTabUI::TYPE::eat));
    view->openSubTab(std::string(ChairSubTabUI::TYPE::state));
    view->openSubTab(std::string(ChairSubTabUI::TYPE::info));
    const auto tabs = view->tabV();
    // The looks strip builds one cell a frame, so ten frames let it fill up. Its cell count can
    // then tell a rebuild from no change.
    for (int i = 0; i < 10; ++i)
        step(0.05);
    const auto looks = tabs->fashionV()->cells().size();
    // Stage 3 makes 4 the next stage on the advance page, though that page is hidden too. Only the
    // looks page has to keep its old cells.
    record(f, R"({"stage": 3, "power": 99})");
    EXPECT_EQ(tabs->fashionV()->cells().size(), looks) << "no rebuild while hidden";
    EXPECT_EQ(tabs->stateV()->nextState(), 4);
    EXPECT_EQ(tabs->infoV()->powerText(), "99");

    // Opening the looks page again while shown runs the switch again.
    view->openSubTab(std::string(ChairSubTabUI::TYPE::fashion));
    // The data is the same as before, but the page is now visible. The rebuild starts over at
    // once, and as no frame has run since, it has just its first cell.
    record(f, R"({"stage": 3, "power": 99})");
    EXPECT_EQ(tabs->fashionV()->cells().size(), 1u) << "shown: rebuilt from the first cell";
    view->openSubTab(std::string(ChairSubTabUI::TYPE::fashion));
    EXPECT_EQ(shownKind(view), "ChairFashionView");
    view->DeleteMe();
}

TEST_F(ChairViewTest, TheDevourPageSelectsItsSlotAndLeavingDeselectsIt) {
    // Type 212 fills slot 0 and type 210 fills slot 1, so the first filled slot holds 40006
    // although 40001 comes first in the record.
    itemRow(40001, {{"type", Value(210)}, {"quality", Value(2)}});
    itemRow(40006, {{"type", Value(212)}, {"quality", Value(1)}});
    auto view = open();
    record(f, R"({"stage": 2, "items": [{"id": 1, "bid": 40001}, {"id": 3, "bid": 40006}]})");
    view->openSubTab(std::string(ChairSubTabUI::TYPE::eat));
    const auto& slots = view->showV()->slots();
    const auto first = slots[0]->getItem();
    EXPECT_TRUE(first->getSelected()) << "no target yet: the first filled slot";
    // The page made this choice itself on opening, and it must reach the model as well as the
    // slot's own mark.
    EXPECT_EQ(model().getEatVoII()->bid, 40006);
    EXPECT_EQ(view->tabV()->eatV()->getChildByName("fed_name")->isVisible(), true);

    // Another slot chosen on the page reaches the devour page through the window.
    slots[1]->onPieceTapped();
    EXPECT_EQ(model().getEatVoII()->bid, 40001);
    // Leaving the page removes the mark from the slot but keeps the target. That is how coming
    // back can select slot 1 again and not fall back to the first filled slot.
    view->openSubTab(std::string(ChairSubTabUI::TYPE::info));
    EXPECT_FALSE(slots[1]->getItem()->getSelected());
    EXPECT_TRUE(ctrl().getViewCell()) << "the cell and the target stay";
    view->openSubTab(std::string(ChairSubTabUI::TYPE::eat));
    EXPECT_TRUE(slots[1]->getItem()->getSelected());

    // Closing the window while the devour page is open must clear all three shared values.
    // Otherwise the next window would start with the tag, cell and target of this one.
    view->DeleteMe();
    EXPECT_FALSE(ctrl().isViewTag(std::string(ChairSubTabUI::TYPE::eat)));
    EXPECT_FALSE(ctrl().getViewCell());
    EXPECT_FALSE(model().getEatVoII());
}

TEST_F(ChairViewTest, ATabSwitchMidLoopStillStopsAtTheStageRiseOverTheSocket) {
    // Fifty materials are more than the two tries use, so the loop cannot end here just because
    // they run out.
    stock(26701, 50);
    auto view = open();
    play(R"([{"expect": 20800}, {"send": 20800, "fields": {"stage": 2, "luck": 10}}])");
    const auto state = view->tabV()->stateV();
    ASSERT_TRUE(state);
    // Starts the repeating advance. The script after the tab switch expects its first 20801
    // request.
    state->onAutoReleased();
    run(0.6);
    view->openSubTab(std::string(ChairSubTabUI::TYPE::info));
    // A failed try: result 0, the stage still 2 and the luck up from 10 to 20. The loop must send
    // another request even though its page is now hidden.
    play(R"([{"expect": 20801},
             {"send": 20801, "fields": {"result": 0, "msg": "", "stage": 2}},
             {"send": 20800, "fields": {"stage": 2, "luck": 20}}])");
    run(0.5);
    EXPECT_TRUE(state->isAutoUpState()) << "hidden, the loop goes on";
    // The success raises the stage to 3, and that is the point where the loop has to end.
    play(R"([{"expect": 20801},
             {"send": 20801, "fields": {"result": 1, "msg": "进阶成功", "stage": 3}},
             {"send": 20800, "fields": {"stage": 3, "luck": 0}}])");
    // Far longer than the 0.5 s that was enough for the second try, so a loop still running would
    // have sent a third request by the end.
    run(3.0);
    EXPECT_FALSE(state->isAutoUpState());
    EXPECT_EQ(sent(20801).size(), 2u) << "nothing spent past the next stage";
    EXPECT_EQ(view->showV()->curState(), 3);

    // The host's stop reaches the page; without the page it does nothing.
    state->onAutoReleased();
    // The loop is running again when the stop comes through the window and not through the page.
    run(0.6);
    view->stopAutoUpStateAction();
    EXPECT_FALSE(state->isAutoUpState());
    auto bare = open();
    bare->stopAutoUpStateAction();
    bare->DeleteMe();
    view->DeleteMe();
}

TEST_F(ChairViewTest, TheLeadViewNamesTheOpeningLevelAndLeadsToTheSeat) {
    // The level in the expected text, 73, comes from this row, so the test does not lean on the
    // shipped value.
    replaceTable("ChairConstant", battle_testing::json(R"([{"id": 1, "value": 73}])"));
    recordLink("MissionCtrl.getMissionByBid");
    recordLink("MissionUtil.moveToNpc");
    int closed = 0;
    // The handler holds a reference to the local counter, so the handle is kept and unbound before
    // the test ends.
    const auto handle = services::GlobalEvent::getInstance().Bind(
        common::CommonBackground::CloseOtherPanel, [&](const auto&) { ++closed; });
    auto view = open();
    const auto lead = view->createLeadV();
    // The lead view comes back without a parent; whoever asks for it has to place it.
    EXPECT_FALSE(lead->getParent());
    auto line = std::dynamic_pointer_cast<engine::Label>(lead->getChildByName("condition_1"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getString(), "1、角色等级达到73级;");
    // The window is taken off the scene so that the lead view alone lies under the tap. The
    // pointer still holds the window, and DeleteMe() closes it at the end.
    view->removeFromParent();
    testing_support::windowPageHost(scene)->addChild(lead);
    engine::EventDispatcher::getInstance().tap({260, 80});  // "前往领取任务"
    services::GlobalEvent::getInstance().UnBind(handle);
    EXPECT_EQ(closed, 1);
    // The order matters: the mission is looked up first, and the move to the npc follows.
    EXPECT_EQ(linkCalls, (std::vector<std::string>{"MissionCtrl.getMissionByBid 86000",
                                                   "MissionUtil.moveToNpc 10046"}));
    view->DeleteMe();
}

// The seat window as the server fills it: the stage numerals read downwards, one column each,
// and the plates, strip, shadow and lines stand under them.
TEST_F(ChairViewTest, StageTextsReadDownwardsOnTheirPlatesAndTheHeadingsHaveTheirLines) {
    // The pictures are written before the window opens, since the checks further down search the
    // drawn tree for their paths.
    for (const char* picture : {"name_bg", "jie_bg", "title_bg", "shadow", "line"})
        testing_support::writePng(writableDir() / "resource" / "common" /
                                  (std::string(picture) + ".png"));
    auto view = open();
    play(R"([{"expect": 20800}, {"send": 20800, "fields": {"stage": 2, "res_stage": 2}}])");
    ASSERT_TRUE(view->tabV());
    const auto state = view->tabV()->stateV();
    const auto show = view->showV();
    ASSERT_TRUE(state && show);

    // Stage 2 is owned, so the advance page names 3 while the display panel still names 2.
    EXPECT_EQ(testing_support::columnText(*state->getChildByName("txt_state")), "三阶")
        << "the next stage's numeral";
    EXPECT_EQ(testing_support::columnText(*show->getChildByName("stage_text")), "二阶");
    // Goes through the event dispatcher at the button's centre, so it also covers that the button
    // can be reached by touch and is not covered by another piece.
    engine::EventDispatcher::getInstance().tap(
        testing_support::centreOf(*show->getChildByName("btn_right")));
    EXPECT_EQ(testing_support::columnText(*show->getChildByName("stage_text")), "三阶");
    view->openSubTab(std::string(ChairSubTabUI::TYPE::fashion));
    run(0.5);  // the strip builds a cell a frame, then selects the owned stage
    EXPECT_EQ(testing_support::columnText(*view->tabV()->fashionV()->getChildByName("badge")),
              "二阶");

    // Each piece is its picture, under what it carries.
    const auto pictureOf = [](const engine::NodePtr& page, const std::string& name) {
        std::vector<std::string> out;
        for (const auto& child : page->getChildren())
            if (child->getName() == name)
                out.push_back(testing_support::shownLinesWith(*child, "resource/common/"));
        return out;
    };
    // Fails on an empty list and on any entry without the picture. A missing piece, or one of two
    // lines left undrawn, is therefore caught.
    const auto has = [](const std::vector<std::string>& lines, const char* picture) {
        for (const auto& line : lines)
            if (line.find(std::string("resource/common/") + picture + ".png") == std::string::npos)
                return false;
        return !lines.empty();
    };
    const engine::NodePtr statePage = state;
    const engine::NodePtr showPanel = show;
    EXPECT_TRUE(has(pictureOf(statePage, "name_plate"), "name_bg"));
    EXPECT_TRUE(has(pictureOf(statePage, "state_plate"), "jie_bg"));
    EXPECT_EQ(pictureOf(statePage, "heading_line").size(), 2u);
    EXPECT_TRUE(has(pictureOf(statePage, "heading_line"), "line"));
    EXPECT_TRUE(has(pictureOf(showPanel, "title_strip"), "title_bg"));
    EXPECT_TRUE(has(pictureOf(showPanel, "stage_badge"), "jie_bg"));
    EXPECT_TRUE(has(pictureOf(showPanel, "seat_shadow"), "shadow"));
    EXPECT_EQ(pictureOf(showPanel, "skills_line").size(), 2u);
    EXPECT_TRUE(has(pictureOf(showPanel, "skills_line"), "line"));
    // Under, not over: the plate and the strip come before the name image, the shadow before
    // the seat.
    const auto order = [](const engine::NodePtr& page, const std::string& a, const std::string& b) {
        // Children of equal z order draw in list order, so a smaller index lies underneath. A name
        // that is not found gives children.size(); requiring b to be below that size, and a to be
        // below b, rejects a missing piece on either side.
        const auto& children = page->getChildren();
        const auto at = [&](const std::string& name) {
            for (size_t i = 0; i < children.size(); ++i)
                if (children[i]->getName() == name) return i;
            return children.size();
        };
        return at(a) < at(b) && at(b) < children.size();
    };
    EXPECT_TRUE(order(statePage, "name_plate", "rideName"));
    EXPECT_TRUE(order(statePage, "state_plate", "txt_state"));
    EXPECT_TRUE(order(showPanel, "title_strip", "nameImage"));
    EXPECT_TRUE(order(showPanel, "stage_badge", "stage_text"));
    EXPECT_TRUE(order(showPanel, "seat_shadow", "spine_area"));
    view->DeleteMe();
}

// A worn piece's strength digits stand in the top-left corner of its slot's cell, 5 in.
TEST_F(ChairViewTest, AWornPiecesStrengthDigitsStandInTheCellsTopLeftCorner) {
    itemRow(40001, {{"type", Value(210)}, {"quality", Value(2)}});
    auto view = open();
    // A strength of 3 has to come out as the string ".3" on the atlas label.
    play(R"([{"expect": 20800}, {"send": 20800, "fields": {"stage": 2,
              "items": [{"id": 1, "bid": 40001, "intensify_lev": 3}]}}])");
    ASSERT_TRUE(view->showV());
    const auto& slots = view->showV()->slots();
    ASSERT_EQ(slots.size(), 4u);
    const auto& cell = slots[1]->getItem();  // 210: the left column's upper row
    ASSERT_TRUE(cell && cell->strength_lev);
    EXPECT_TRUE(cell->strength_lev->isVisible());
    EXPECT_EQ(cell->strength_lev->getString(), ".3");
    // With the anchor at the label's own top left corner, the position is that corner: 5 from the
    // left edge and 5 below the cell's top, as y grows upwards.
    EXPECT_EQ(cell->strength_lev->getAnchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_EQ(cell->strength_lev->getPosition(),
              (engine::Vec2{5, common::GoodsItem::GOODS_HEIGHT - 5}));
    view->DeleteMe();
}

// The devour page's pieces: the fed piece's ornament frame, the arrow between the comparison's
// columns, the lines around "可吞噬装备" and the list's 520 x 108 background under it.
TEST_F(ChairViewTest, TheDevourPageDrawsItsFrameArrowLinesAndListBackground) {
    for (const char* picture : {"bg_item_deco", "arrow10", "line"})
        testing_support::writePng(writableDir() / "resource" / "common" /
                                  (std::string(picture) + ".png"));
    itemRow(40001, {{"type", Value(210)}, {"quality", Value(2)}});
    // The levels are looked up by type, quality and level, so the keys 210 and 2 must match the
    // item row above.
    replaceTable("ChairLev", battle_testing::json(R"({"210": {"2": {
        "1": {"sum_exp": 0, "self_exp": 10}, "2": {"sum_exp": 100, "self_exp": 20}}}})"));
    // Keyed by the item id and then the level. Levels 1 and 2 carry different hp_max values, which
    // gives the comparison something on both sides.
    replaceTable("ChairUpdateAttr", battle_testing::json(R"({"40001": {
        "1": {"attr": {"hp_max": 10}}, "2": {"attr": {"hp_max": 20}}}})"));
    auto view = open();
    play(R"([{"expect": 20800}, {"send": 20800, "fields": {"stage": 2,
              "items": [{"id": 1, "bid": 40001, "attrs_ext": [{"attr_code": 54, "attr_val": 1}]}]}}])");
    view->openSubTab(std::string(ChairSubTabUI::TYPE::eat));
    const engine::NodePtr page = view->tabV()->eatV();
    ASSERT_TRUE(page);
    const auto frame = page->getChildByName("fed_frame");
    ASSERT_TRUE(frame);
    EXPECT_NE(testing_support::shownLinesWith(*frame, "resource/common/bg_item_deco.png"), "");
    // centreOf() answers in world coordinates while the frame's position is relative to the page.
    // Taking away the page's own world origin puts both in the same space.
    EXPECT_EQ(frame->getPosition(), testing_support::centreOf(*page->getChildByName("fed_piece")) -
                                        page->convertToWorldSpace({0, 0}))
        << "under the fed piece";
    size_t lines = 0;
    // Adds 1 only for a child that has the name and also draws the picture, so a line whose
    // picture fails to load is not counted.
    for (const auto& child : page->getChildren())
        lines += child->getName() == "list_line" &&
                 !testing_support::shownLinesWith(*child, "resource/common/line.png").empty();
    EXPECT_EQ(lines, 2u);
    const auto background = page->getChildByName("list_bg");
    ASSERT_TRUE(background);
    EXPECT_EQ(background->getContentSize(), (engine::Size{520, 108}));
    const auto& children = page->getChildren();
    // Gives the child index; the list background needs the smaller one to be drawn first.
    const auto at = [&](const std::string& name) {
        return std::find_if(children.begin(), children.end(),
                            [&](const auto& c) { return c->getName() == name; }) -
               children.begin();
    };
    EXPECT_LT(at("list_bg"), at("list")) << "under the list";
    const auto compare = page->getChildByName("compare");
    // The comparison is looked at only once a piece is fed. Here opening the page has already
    // chosen the one worn piece.
    ASSERT_TRUE(compare && compare->isVisible()) << "a piece is fed";
    const auto arrow = compare->getChildByName("compare_arrow");
    ASSERT_TRUE(arrow);
    EXPECT_NE(testing_support::shownLinesWith(*arrow, "resource/common/arrow10.png"), "");
    view->DeleteMe();
}

}  // namespace
