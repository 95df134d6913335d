/*
 * Drives the beast window from outside: a test feeds a record through info(), opens the window
 * with the fixture's open(), and reads back its pages, selection, stage and screen positions. The
 * record goes in before the opening, and a later info() shows how an open window follows a change.
 * The devour choice lives both in the view and in the model's peekEatVo(), so the selection tests
 * look at the two together. Server traffic is scripted with play() and timed with wait(); the
 * layout tests compare boxes in screen coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "base/feature_links.h"
#include "common/goods_item.h"
#include "common/tab_select_bar.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/value.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/text_atlas.h"
#include "game/beast/beast_const.h"
#include "game/beast/beast_fixture.h"
#include "game/beast/view/beast_eat_panel.h"
#include "game/beast/view/beast_equip_cell.h"
#include "game/beast/view/beast_info_panel.h"
#include "game/beast/view/beast_state_panel.h"
#include "game/beast/view/beast_view.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/shown_tree.h"

namespace {

using beast_testing::BeastTest;
using engine::Value;
namespace Type = game::BeastViewType;

// `view` stays null until open() runs. A test that gets its window another way, or resets the
// pointer, leaves TearDown nothing to delete and has to delete the window itself.
class BeastViewTest : public BeastTest {
  protected:
    // The base fixture comes first because the rows below are added through its helpers. Item
    // 25367 gets its name here since the stage and rebate tests both use it.
    void SetUp() override {
        BeastTest::SetUp();
        equipRows();
        itemRow(25367, {{"name", Value("仙灵进阶丹")}});
    }
    // Makes a fresh parent under the window page host on each call and overwrites `view` without
    // deleting the window it held, so a test that opens twice calls DeleteMe() in between. The tab
    // may be given by name, as "EAT", or by number, as Type::EAT; with no argument the Value is
    // nil and the window chooses.
    std::shared_ptr<game::BeastView> open(const Value& type = {}) {
        auto parent = engine::Node::create();
        testing_support::windowPageHost(scene)->addChild(parent);
        view = game::BeastView::create(parent, {0, 0}, type);
        return view;
    }
    // The check for open screens runs while the window still stands, then the window goes, and the
    // base fixture is torn down last. Deleting after the base teardown would leave the window's
    // cleanup without the scene and model it was opened on.
    void TearDown() override {
        checkScreensLeftOpen();
        if (view) view->DeleteMe();
        BeastTest::TearDown();
    }
    std::shared_ptr<game::BeastView> view;
};

// Pages are built on demand, except that the info page is made even when another tab is asked for.
// Pieces 5 and 6 are both worn, and the choice falls on 5, which sits in the lower slot.
TEST_F(BeastViewTest, OpeningOnTheDevourTabBuildsInfoFirstAndSelectsTheFirstWornSlot) {
    info("{\"jie\": 4, \"items\": [" + worn(5, 2160) + ", " + worn(6, 2163) + "]}");
    open(Value("EAT"));
    EXPECT_TRUE(view->infoPanel());
    EXPECT_TRUE(view->eatPanel());
    EXPECT_FALSE(view->statePanel());
    EXPECT_EQ(view->curSelectedIdx(), Type::EAT);
    // Built does not mean shown: the info page exists from the start but must stay hidden behind
    // the devour page.
    EXPECT_FALSE(view->infoPanel()->getRoot()->isVisible());
    ASSERT_TRUE(view->equipCurSelected());
    EXPECT_EQ(view->equipCurSelected(), view->equipList()[1]->goodsItem().get());  // slot 2: 160
    EXPECT_EQ(model().peekEatVo()->id, 5);
    // Leaving the tab drops the choice; coming back picks the first worn piece again.
    view->openSubPanelType(Type::INFO);
    // Model and view have to let go together; a piece left in peekEatVo() would outlive the tab
    // that chose it.
    EXPECT_FALSE(model().peekEatVo());
    EXPECT_FALSE(view->equipCurSelected());
    view->openSubPanelType(Type::EAT);
    EXPECT_EQ(view->equipCurSelected(), view->equipList()[1]->goodsItem().get());
}

// The selection belongs to the slot, not to the piece. Piece 6 in slot index 2 is replaced by
// piece 7 and the slot stays chosen, with the model moving from id 6 to id 7. Once the slot is
// empty, the choice falls back to piece 5 at index 1.
TEST_F(BeastViewTest, EmptyingTheSelectedSlotDeselectsItReplacingItKeepsIt) {
    info("{\"jie\": 4, \"items\": [" + worn(5, 2160) + ", " + worn(6, 2163) + "]}");
    open(Value(Type::EAT));
    view->selectEquipHandler(*view->equipList()[2]->goodsItem());  // 163
    EXPECT_EQ(model().peekEatVo()->id, 6);
    // Bid 2183 lands in the same slot as 2163, so this record is a replacement and not a removal
    // plus a new slot.
    info("{\"jie\": 4, \"items\": [" + worn(5, 2160) + ", " + worn(7, 2183) + "]}");
    EXPECT_EQ(view->equipCurSelected(), view->equipList()[2]->goodsItem().get());
    EXPECT_EQ(model().peekEatVo()->id, 7);
    EXPECT_EQ(labelText(view->getRoot(), "eat_name").empty(), false);
    info("{\"jie\": 4, \"items\": [" + worn(5, 2160) + "]}");
    // The emptied slot lets go; the first worn piece is chosen again.
    EXPECT_EQ(view->equipCurSelected(), view->equipList()[1]->goodsItem().get());
}

// curState() is the stage on display, which browsing moves away from the owned stage 2. It is held
// between 1 and getMaxState(), and the model's getCurState() follows it.
TEST_F(BeastViewTest, BrowsingStopsAtBothEndsAndARecordReturnsToTheOwnedStage) {
    info(R"({"jie": 2, "use": 1})");
    open();
    const int64_t last = model().getMaxState();
    view->browse(-1);
    EXPECT_EQ(view->curState(), 1);
    view->browse(-1);
    EXPECT_EQ(view->curState(), 1);
    // Deliberately more steps than there are stages: with ten stages, nine steps from stage 1
    // reach the end and the rest must change nothing.
    for (int i = 0; i < 20; ++i)
        view->browse(1);
    EXPECT_EQ(view->curState(), last);
    EXPECT_EQ(model().getCurState(), last);
    // The toggle belongs to the owned stages, so it is hidden at the far end and comes back with
    // the record that returns the view to stage 2.
    EXPECT_FALSE(findByName(view->getRoot(), "toggle")->isVisible());
    info(R"({"jie": 2, "use": 1})");
    EXPECT_EQ(view->curState(), 2);
    EXPECT_TRUE(findByName(view->getRoot(), "toggle")->isVisible());
    EXPECT_EQ(testing_support::columnText(*findByName(view->getRoot(), "show_badge")), "二阶")
        << "written down";
}

// The browsing arrows stand clear of the equipment slots beside them: a finger at an arrow's
// centre browses, and the worn piece's cell of the upper slot there takes nothing.
TEST_F(BeastViewTest, AFingerOnEachArrowBrowsesAStage) {
    info("{\"jie\": 2, \"use\": 1, \"items\": [" + worn(5, 2160) + ", " + worn(6, 2161) + "]}");
    open();
    // Taps the centre of the arrow's first child through the event dispatcher, so whatever lies on
    // top at that point gets the touch, as with a real finger. A failed ASSERT here leaves just
    // the lambda, and the test goes on with the taps that follow.
    const auto fingerOn = [this](const char* name) {
        const auto arrow = findByName(view->getRoot(), name);
        ASSERT_TRUE(arrow && !arrow->getChildren().empty()) << name;
        const engine::Rect box = testing_support::screenBox(*arrow->getChildren().front());
        engine::EventDispatcher::getInstance().tap(
            {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    };
    // From stage 2 the taps give 1, then 2 and 3, then 2 again. A tap swallowed by a neighbouring
    // slot would show as a missing step.
    fingerOn("left_btn");
    EXPECT_EQ(view->curState(), 1);
    fingerOn("right_btn");
    fingerOn("right_btn");
    EXPECT_EQ(view->curState(), 3);
    fingerOn("left_btn");
    EXPECT_EQ(view->curState(), 2) << "back at the owned stage";
}

// The picture turns before the server has answered, so a refusal must turn it back: "chenzou"
// becomes "xiuxi" after the flip, and the answer with code 0 and flag 0 restores "chenzou".
TEST_F(BeastViewTest, TheToggleSendsOncePerFlipAndARefusalPutsItBack) {
    info(R"({"jie": 2, "use": 0})");
    open();
    EXPECT_EQ(view->toggleImage(), "chenzou");
    view->pressToggle();
    view->pressToggle();  // within the flip: ignored
    wait(0.6);
    EXPECT_EQ(view->toggleImage(), "xiuxi");
    // The waits add up to 1.1, which lets the flip finish before the answer arrives; the last
    // press below is given the same time.
    wait(0.5);
    play(R"([{"expect": 15817, "fields": {"flag": 1}},
             {"send": 15817, "fields": {"code": 0, "msg": "不可", "flag": 0}}])");
    // Counted after both presses, so this shows that the second one sent nothing.
    EXPECT_EQ(sent(15817).size(), 1u);
    EXPECT_EQ(view->toggleImage(), "chenzou");
    view->pressToggle();
    play(R"([{"send": 15817, "fields": {"code": 1, "msg": "", "flag": 1}}])");
    wait(1.1);
    EXPECT_EQ(view->toggleImage(), "xiuxi");
}

// The automatic advance repeats a request after each answer. The bag is stocked and the first
// answer is delivered before the tab changes, so what ends the loop is the switch and not a lack
// of items or a missing reply.
TEST_F(BeastViewTest, ATabSwitchMidLoopStopsTheAutomaticAdvance) {
    bagPiece(800, 25367, 0, 500);
    info(R"({"jie": 4})");
    open(Value("STATE"));
    ASSERT_TRUE(view->statePanel());
    view->statePanel()->pressAuto();
    wait(0.6);
    drain();
    EXPECT_EQ(sent(15806).size(), 1u);
    EXPECT_TRUE(view->statePanel()->isAutoUpState());
    play(R"([{"send": 15806, "fields": {"code": 0, "msg": "", "jie_luck": 20}}])");
    view->openSubPanelType(Type::MIGRATION);
    EXPECT_FALSE(view->statePanel()->isAutoUpState());
    // Over three times the 0.6 that sufficed for the first request, so a loop still running would
    // have sent a second by now.
    wait(2.0);
    drain();
    EXPECT_EQ(sent(15806).size(), 1u);
    // The button comes from the stage page even while the migration tab is selected, because that
    // page stays built after the switch.
    EXPECT_EQ(view->getBtn(), view->statePanel()->getDoBtn());
}

TEST_F(BeastViewTest, TheInfoTabCarriesTheRebateDot) {
    info(R"({"jie": 4})");
    open();
    const auto tab = view->tabBar()->getBtnByIndex(Type::INFO);
    ASSERT_TRUE(tab);
    // The dot is recognised as a visible sprite directly under the tab's root, so another visible
    // sprite placed there would also count as the dot.
    const auto dotShown = [&] {
        for (const auto& child : tab->getRoot()->getChildren())
            if (std::dynamic_pointer_cast<engine::Sprite>(child) && child->isVisible()) return true;
        return false;
    };
    EXPECT_FALSE(dotShown());
    info(R"({"jie": 4, "can_item_list": [{"jie": 4, "item_bid": 25367, "item_num": 25}]})");
    EXPECT_TRUE(dotShown());
    // A record without can_item_list must clear the dot; keeping the earlier list would leave it
    // lit.
    info(R"({"jie": 4})");
    EXPECT_FALSE(dotShown());
}

// For stage 3 the tip names stages 4 to 6. At stage 10 there is nothing above, so it shows 9 and
// 10 and must not invent an eleventh.
TEST_F(BeastViewTest, TheGrowthTipListsTheStagesAroundTheOwnedOne) {
    info(R"({"jie": 3, "grow": 0})");
    open();
    const std::string at3 = view->growTipsText();
    EXPECT_NE(at3.find("当前已使用：0/7"), std::string::npos);  // stage 4's cap below stage 4
    for (const char* s : {"四阶仙灵7个", "五阶仙灵12个", "六阶仙灵20个"})
        EXPECT_NE(at3.find(s), std::string::npos) << s;
    // The first window goes before the new record and the second open(), which would otherwise
    // drop the pointer to a window that is still bound.
    view->DeleteMe();
    info(R"({"jie": 10, "grow": 0})");  // the last shipped stage
    open();
    const std::string atTop = view->growTipsText();
    EXPECT_NE(atTop.find("九阶仙灵45个"), std::string::npos);
    EXPECT_NE(atTop.find("十阶仙灵55个"), std::string::npos);
    EXPECT_EQ(atTop.find("十一阶"), std::string::npos);
}

// All tabs are visited first so that each page has made its bindings. The check that the names are
// bound before DeleteMe() gives the later check its worth: a misspelt name would pass as unbound,
// but fails here.
TEST_F(BeastViewTest, DeleteMeReleasesEveryBindingOfTheWindowAndItsPages) {
    info(R"({"jie": 4})");
    open();
    for (int64_t kind : {Type::EAT, Type::MIGRATION, Type::STATE})
        view->openSubPanelType(kind);
    for (const char* f : {"beast_view_change", "face_change", "onride_change", "tishi",
                          "beast_select_equip", "state_view_change", "state_view_up_state_change",
                          "info_view_change", "beast_eat_change", "fashion_view_change"})
        EXPECT_TRUE(model().isBound(f)) << f;
    view->DeleteMe();
    for (const char* f : {"beast_view_change", "face_change", "onride_change", "tishi",
                          "beast_select_equip", "state_view_change", "state_view_up_state_change",
                          "info_view_change", "beast_eat_change", "fashion_view_change"})
        EXPECT_FALSE(model().isBound(f)) << f;
    EXPECT_FALSE(model().peekEatVo());
    // With the pointer gone TearDown does not delete a second time, and the record that follows
    // meets a model with no window listening.
    view.reset();
    info(R"({"jie": 4})");  // nothing left to redraw
}

}  // namespace

namespace {

// Another window knows the beast window just through named links, passing it around as a Value.
// The fixture's `view` stays null here, so the DeleteMe link is what cleans up, and the last two
// checks prove that it unbinds and leaves the parent empty.
TEST_F(BeastViewTest, TheRoleWindowHostsTheTabThroughItsLinks) {
    using base::FeatureLinks;
    info(R"({"jie": 4})");
    auto parent = engine::Node::create();
    testing_support::windowPageHost(scene)->addChild(parent);
    const Value made =
        FeatureLinks::call("BeastView.new", {Value::object(parent), Value(), Value("MIGRATION")});
    const auto hosted = made.toObject<game::BeastView>();
    ASSERT_TRUE(hosted);
    EXPECT_EQ(hosted->curSelectedIdx(), Type::MIGRATION);
    EXPECT_TRUE(FeatureLinks::call("BeastView.getTab", {made}).isObject());
    EXPECT_TRUE(FeatureLinks::call("BeastView.getBtn", {made}).isNil());  // no stage page yet
    // Called while no stage page exists, so the link has to cope with a window that has no loop to
    // stop.
    FeatureLinks::call("BeastView.stopAutoUpStateAction", {made});
    FeatureLinks::call("BeastView.DeleteMe", {made});
    EXPECT_FALSE(model().isBound("beast_view_change"));
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

}  // namespace

namespace {

using testing_support::screenBox;

// Half the size is added to the origin: a box at (10, 20) of 100 x 80 has its centre at (60, 60).
engine::Vec2 centreOf(const engine::Rect& r) {
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

// Positions are compared on the screen because the boxes have different parents, and their local
// coordinates could not be set against each other.
TEST_F(BeastViewTest, TheDevourTabDrawsItsItemsOverTheirCellsAndInsideTheirStrip) {
    info("{\"jie\": 4, \"items\": [" + worn(5, 2160) + ", " + worn(6, 2163) + "]}");
    bagPiece(31, 2160, 0);
    bagPiece(32, 2180, 2);
    open(Value("EAT"));
    // Each worn slot's item covers the slot's own background.
    for (const auto& slot : view->equipList()) {
        const auto bg = findByName(slot->getRoot(), "cell_bg");
        const engine::Rect item = screenBox(*slot->goodsItem()->getRootWnd());
        const engine::Rect cell = screenBox(*slot->getRoot());
        EXPECT_NEAR(item.origin.x, cell.origin.x, 0.5);
        EXPECT_NEAR(item.origin.y, cell.origin.y, 0.5);
        EXPECT_NEAR(centreOf(item).x, centreOf(screenBox(*bg)).x, 0.5);
    }
    const auto page = view->eatPanel();
    ASSERT_TRUE(page);
    const auto root = page->getRoot();
    // The chosen piece stands where the "装备" label names it.
    const engine::Rect chosen = screenBox(*findByName(root, "eat_item"));
    const engine::Vec2 mark = centreOf(screenBox(*findByName(root, "equip_label")));
    EXPECT_NEAR(centreOf(chosen).x, mark.x, 0.5);
    EXPECT_NEAR(centreOf(chosen).y, mark.y, 0.5);
    // The bag pieces stand 100 apart from the strip's start, whole inside its height.
    const auto strip = findByName(root, "goods_list");
    const engine::Rect box = screenBox(*strip);
    // Asserted before the loop, which indexes both cells. For k of 0 and 1 the left edges must
    // stand 0 and 100 from the strip's own.
    ASSERT_EQ(page->cells().size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        const engine::Rect cell = screenBox(*page->cells()[k]->getRootWnd());
        EXPECT_NEAR(cell.origin.x, box.origin.x + 100.0 * static_cast<double>(k), 0.5) << k;
        EXPECT_GE(cell.origin.y, box.origin.y - 0.5) << k;
        EXPECT_LE(cell.origin.y + cell.size.height, box.origin.y + box.size.height + 0.5) << k;
    }
}

}  // namespace

namespace {

// A worn piece's strength digits stand in the top-left corner of its slot's item, 5 in.
TEST_F(BeastViewTest, AWornPiecesStrengthDigitsStandInTheItemsTopLeftCorner) {
    info(R"({"jie": 4, "items": [{"id": 5, "bid": 2160, "quantity": 1, "intensify_lev": 3}]})");
    open();
    const auto& item = view->equipList()[1]->goodsItem();  // slot 2: 160
    ASSERT_TRUE(item->strength_lev);
    EXPECT_TRUE(item->strength_lev->isVisible());
    EXPECT_EQ(item->strength_lev->getString(), ".3");
    // Anchor (0, 1) pins the label by its own top-left corner, so the position below is the gap to
    // the item's corner however wide the number grows.
    EXPECT_EQ(item->strength_lev->getAnchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_EQ(item->strength_lev->getPosition(),
              (engine::Vec2{5, common::GoodsItem::GOODS_HEIGHT - 5}));
}

}  // namespace

namespace {

// Each skill's name stands under its cell, inside the skill row that clips it.
TEST_F(BeastViewTest, TheSkillNamesStandInsideTheirRow) {
    table("Skill", R"({"19211": {"name": "灵咬", "desc": "咬", "lev": 1, "group": 1921},
                       "19221": {"name": "灵护", "desc": "护", "lev": 1, "group": 1922}})");
    table("LingshouAllSkill", "[19211, 19221]");
    info(R"({"jie": 4, "skill_list": [{"skill_bid_bid": 19211}]})");
    open();
    const auto pager = findByName(view->getRoot(), "skill_pager");
    ASSERT_TRUE(pager);
    const engine::Rect row = screenBox(*pager);
    for (const char* name : {"skill_cell_1", "skill_cell_2"}) {
        const auto cell = findByName(view->getRoot(), name);
        ASSERT_TRUE(cell) << name;
        const engine::Rect box = screenBox(*cell);
        const engine::Rect label = screenBox(*findByName(cell, "skill_name"));
        EXPECT_EQ(labelText(cell, "skill_name"),
                  name == std::string("skill_cell_1") ? "灵咬" : "灵护");
        // The y axis points up: "under the cell" means that the label's top is at or below the
        // cell's bottom edge. The next check keeps the label above the row's bottom, where it
        // would be cut off.
        EXPECT_LE(label.origin.y + label.size.height, box.origin.y + 0.5) << name;
        EXPECT_GE(label.origin.y, row.origin.y - 0.5) << name;
        EXPECT_GE(box.origin.y, row.origin.y - 0.5) << name;
        EXPECT_LE(box.origin.y + box.size.height, row.origin.y + row.size.height + 0.5) << name;
    }
}

}  // namespace
