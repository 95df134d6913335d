/*
 * Tests the page of looks and the star window that opens from it, driving them through their
 * handlers, through touches and through played server messages. The fixture puts its own looks and
 * star rows over the small stage tables, and the expected texts, powers and costs follow from
 * those numbers. A typical test plays a record, opens the page, steps frames until the strip is
 * complete, selects a cell and then checks the drawn nodes and the messages sent. The strip fills
 * over several frames, so a cell has to be built before cellOf can find it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/goods_vo.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_help.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text_atlas.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/battle/screen_fixture.h"
#include "game/chair/chair_fixture.h"
#include "game/chair/view/chair_fashion_view.h"
#include "game/chair/view/chair_star_view.h"
#include "game/stage/view/stage_look_cell.h"
#include "support/finger.h"
#include "support/screen_width.h"

namespace {

using chair_testing::StageTest;
using engine::Value;
using game::ChairFashionView;
using game::ChairStarView;

std::string labelText(const engine::NodePtr& node) {
    auto label = std::dynamic_pointer_cast<engine::Label>(node);
    return label ? label->getString() : "<none>";
}

// "name value" of each row of an attribute column, top to bottom.
std::vector<std::string> column(const engine::NodePtr& col) {
    // A row without a "name" child gives its value alone, which is why the increase column reads
    // "5", "10" while the current column reads "攻  击 50".
    std::vector<std::string> out;
    for (const auto& row : col->getChildren()) {
        std::string line;
        if (auto name = row->getChildByName("name")) line = labelText(name) + " ";
        out.push_back(line + labelText(row->getChildByName("value")));
    }
    return out;
}

// Looks 101 (permanent, three stars), 102 (timed) and 104 (permanent, no star rows) for both
// sexes, after the small stage table.
class ChairLooksTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        smallTables(f);
        const auto& t = config::growthTablesOf(f.tables);
        // Replaces the looks that smallTables has just loaded, so it has to run after it. The
        // pairs atk_s/atk_p and red_def_s/red_def_p hold equal values here, and the window folds
        // each pair into one row.
        replaceTable(t.surfaces, battle_testing::json(R"({
          "101": {"surface_name": "甲", "animate": "S101", "seq": 1, "sex": 2, "is_time": 0,
                  "item_bid": [30001], "desc": "集齐20个可激活",
                  "attr": {"atk_s": 50, "atk_p": 50, "hp_max": 250, "red_def_s": 35,
                           "red_def_p": 35}},
          "102": {"surface_name": "乙", "animate": "S102", "seq": 2, "sex": 2, "is_time": 1,
                  "item_bid": [30002], "attr": {"hp_max": 9}},
          "104": {"surface_name": "丁", "animate": "S104", "seq": 3, "sex": 2, "is_time": 0,
                  "item_bid": [30004], "attr": {}}})"));
        // A row holds the attributes of its own star and the price of leaving it: at star 0 the
        // window asks for 20 pieces, at star 1 for none. Rows add to the look's base attributes
        // and replace one another, so star 3 gives 250 + 30 hp_max, not the sum of all rows.
        replaceTable(t.stars, battle_testing::json(R"({"101": {
          "0": {"item_bid": 30001, "item_num": 20, "attr": {}},
          "1": {"item_bid": 30001, "item_num": 0, "attr": {"hp_max": 10, "atk_s": 5, "atk_p": 5}},
          "2": {"item_bid": 30001, "item_num": 30, "attr": {"hp_max": 20, "atk_s": 8, "atk_p": 8}},
          "3": {"item_bid": 30001, "item_num": 35,
                "attr": {"hp_max": 30, "atk_s": 9, "atk_p": 9}}}})"));
        itemRow(30001, {{"name", Value("甲碎片")},
                        {"quality", Value(4)},
                        {"effect", battle_testing::json(R"({"chair_surface": [101, 20]})")}});
        itemRow(30002, {{"name", Value("乙")}});
        recordLink("RoleCtrl.openRoleHeroPanel");
    }
    std::shared_ptr<ChairFashionView> open() {
        auto page = ChairFashionView::create({523, 519});
        testing_support::windowPageHost(scene)->addChild(page);
        return page;
    }
    // Frames until the strip is whole.
    void built(const std::shared_ptr<ChairFashionView>& page) {
        // The limit of 20 frames keeps a strip that stops growing from hanging the test; seven
        // entries need far fewer.
        for (int i = 0; i < 20 && page->cells().size() < page->entryCount(); ++i)
            step(0.05);
    }
    std::shared_ptr<game::StageLookCell> cellOf(const std::shared_ptr<ChairFashionView>& page,
                                                int64_t id) {
        // Looks and stages share one id space in the strip: 101 to 104 are looks, 1 to 4 are
        // stages. Null means that the cell is not built yet or does not exist.
        for (const auto& c : page->cells())
            if (c->data.id == id) return c;
        return nullptr;
    }
    // The window is given a cell that carries nothing but an id, so what it shows has to come from
    // the tables and the model. The cell is set before open, which draws from it.
    std::shared_ptr<ChairStarView> star(int64_t id) {
        auto cell = std::make_shared<game::StageLookCell>();
        cell->data.id = id;
        auto view = ChairStarView::New();
        view->setHorseInfo(cell);
        view->open();
        return view;
    }
    engine::NodePtr in(const std::shared_ptr<ChairStarView>& v, const std::string& name) {
        return v->getRootWnd()->findDescendantByName(name);
    }
    bool shown(const engine::NodePtr& node) { return node && node->isVisible(); }
    // The item of the tips window open now (0: none), which it then closes.
    static int64_t tipsShown() {
        const auto tips = common::TipsHelp::tips().toObject<game::GoodsTips>();
        if (!tips || !tips->isOpen()) return 0;
        const int64_t bid = common::itemBidOf(tips->goods_vo);
        // Closing makes the next call return 0 unless something opened the tips again, so one
        // opening cannot satisfy two checks.
        tips->close();
        return bid;
    }
    const game::StageFeature& f = game::chairFeature();
};

TEST_F(ChairLooksTest, TheStarWindowFromStarZeroToTheTopStar) {
    record(f, R"({"stage": 1, "surface_list": [{"surface_id": 101, "surface_time": 0}]})");
    auto view = star(101);
    EXPECT_EQ(column(in(view, "cur_attr")),
              (std::vector<std::string>{"破  甲 35", "攻  击 50", "生  命 250"}))
        << "folded; red_def has no id and sorts first";
    EXPECT_EQ(column(in(view, "next_attr")), (std::vector<std::string>{"5", "10"}))
        << "star 1's keys as increases from 0";
    // The power of the base set: (50 + 50)×106 + 250×24 + (35 + 35)×33 = 18910 hundredths; with
    // star 1's row: 20210.
    EXPECT_EQ(std::dynamic_pointer_cast<engine::TextAtlas>(in(view, "power_value"))->getString(),
              "189");
    // Star 1 adds (5 + 5)×106 + 10×24 = 1300 hundredths, shown as 13.
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(in(view, "zhanli_up"))->getString(), "13");
    EXPECT_EQ(labelText(in(view, "itemNum")), "0/20");
    EXPECT_FALSE(shown(in(view, "progress"))) << "no pieces: no fill";
    EXPECT_TRUE(view->showItemSource());
    // With 0 of 20 pieces the release ends in the toast and the item's tips, and no request goes
    // out.
    view->onStarReleased();
    EXPECT_EQ(lastToast(), "请收集更多的碎片来提星");
    EXPECT_EQ(tipsShown(), 30001);
    EXPECT_TRUE(sent(20805).empty());

    // Star 1 costs nothing: a need of 0 counts as 1, the bar is full and green, and it sends.
    stock(30001, 3);
    // The open window redraws from the played record by itself; no update is called between this
    // line and the checks.
    record(f, R"({"stage": 1, "surface_star": [{"surface_id": 101, "star": 1}]})");
    auto bar = std::dynamic_pointer_cast<engine::LoadingBar>(in(view, "progress"));
    EXPECT_EQ(labelText(in(view, "itemNum")), "3/0");
    EXPECT_DOUBLE_EQ(bar->getPercent(), 100);
    EXPECT_FALSE(view->showItemSource());
    view->onStarReleased();
    // The request names the look and not the star wanted.
    play(R"([{"expect": 20805, "fields": {"surface_id": 101}}])");

    // A success shows the effect for 3 s; a failure redraws without it.
    play(R"([{"send": 20805, "fields": {"code": 0, "msg": "失败", "surface_id": 101}}])");
    EXPECT_FALSE(shown(in(view, "effect")));
    play(R"([{"send": 20805, "fields": {"code": 1, "msg": "", "surface_id": 101}}])");
    EXPECT_TRUE(shown(in(view, "effect")));
    // 62 frames of 0.05 s make 3.1 s, just past the 3 s the effect stays.
    for (int i = 0; i < 62; ++i)
        step(0.05);
    EXPECT_FALSE(shown(in(view, "effect")));

    record(f, R"({"stage": 1, "surface_star": [{"surface_id": 101, "star": 3}]})");
    EXPECT_TRUE(shown(in(view, "max_level")));
    EXPECT_FALSE(shown(in(view, "cost_layout")));
    EXPECT_FALSE(shown(in(view, "next_attr")));
    // Base plus the star 3 row: attack 50 + 9 = 59 and life 250 + 30 = 280. The star rows hold no
    // armour value, so that line stays at 35.
    EXPECT_EQ(column(in(view, "cur_attr")),
              (std::vector<std::string>{"破  甲 35", "攻  击 59", "生  命 280"}));
    view->close();
    // A closed window must let go of its event bindings, or later records would still redraw it.
    EXPECT_FALSE(view->eventsBound());

    // A look without star rows: name and star only, nothing to buy.
    auto bare = star(104);
    // Look 104 has an empty attribute set and no star table, so neither the cost nor the top star
    // mark applies.
    EXPECT_TRUE(in(bare, "cur_attr")->getChildren().empty());
    EXPECT_FALSE(shown(in(bare, "cost_layout")));
    EXPECT_FALSE(shown(in(bare, "max_level")));
    bare->close();
}

TEST_F(ChairLooksTest, TheStripBuildsOneCellPerFrameAndARebuildAbandonsTheOldOne) {
    auto page = open();
    ASSERT_EQ(page->entryCount(), 7u) << "three looks, four stages";
    // Seven cells at 90 each. The width is that of the finished strip although one cell stands so
    // far.
    EXPECT_DOUBLE_EQ(page->contentWidth(), 630);
    std::vector<size_t> counts;
    for (int i = 0; i < 8; ++i) {
        // The count is taken before the step, so the first 1 is the cell built on opening and the
        // last two entries show that the strip stops at seven.
        counts.push_back(page->strip()->getChildren().size());
        step(0.05);
    }
    EXPECT_EQ(counts, (std::vector<size_t>{1, 2, 3, 4, 5, 6, 7, 7}));
    ASSERT_TRUE(page->selected());
    EXPECT_EQ(page->selected()->data.id, 101) << "nothing in use yet: the first cell";

    // Cell 2 is a stage, and it is selected before the rebuild so that the selection has to be
    // found again by id among new cells.
    page->selectHandler(cellOf(page, 2));
    record(f, R"({"stage": 2, "res_stage": 2})");
    // A rebuild starts over with one cell at once, and the step below adds the second.
    page->autoUpdate();
    step(0.05);
    EXPECT_EQ(page->strip()->getChildren().size(), 2u);
    page->renderItems();  // a rebuild in the middle of one
    // Back to one cell: the two of the first rebuild are gone. If that rebuild went on beside the
    // new one, the strip would grow by two cells a frame and end above seven.
    EXPECT_EQ(page->strip()->getChildren().size(), 1u);
    built(page);
    EXPECT_EQ(page->strip()->getChildren().size(), 7u);
    EXPECT_EQ(page->selected()->data.id, 2) << "the selection survives the rebuilds";
}

// A pressed cell stands raised for as long as the finger is down, also while it moves a little;
// the lift lowers it and selects it.
TEST_F(ChairLooksTest, APressedCellStaysRaisedWhileTheFingerMovesUntilItLifts) {
    auto page = open();
    built(page);
    const auto cell = cellOf(page, 104);
    ASSERT_TRUE(cell && cell->conn);
    auto& touches = engine::EventDispatcher::getInstance();
    // The touch goes through the dispatcher at the cell's centre, and the same touch id 7 ties the
    // move and the lift to this press.
    const engine::Vec2 at = testing_support::centreOf(*cell->conn);
    touches.touchBegan(7, at);
    EXPECT_DOUBLE_EQ(cell->conn->getScale(), 1.1);
    step(0.02);
    // One unit of movement must not count as leaving the cell or as a drag.
    touches.touchMoved(7, at + engine::Vec2{1, 0});
    EXPECT_DOUBLE_EQ(cell->conn->getScale(), 1.1) << "still pressed";
    step(0.02);
    touches.touchEnded(7, at + engine::Vec2{1, 0});
    EXPECT_DOUBLE_EQ(cell->conn->getScale(), 1);
    ASSERT_TRUE(page->selected());
    EXPECT_EQ(page->selected()->data.id, 104);
}

TEST_F(ChairLooksTest, MarksButtonsAndAttributesFollowTheEntry) {
    // Two hours ahead of the game's clock, so look 102 is still running throughout the test.
    const auto future = static_cast<int64_t>(services::GameNet::getInstance().getTime()) + 7200;
    record(f, R"({"stage": 2, "res_stage": 2, "surface_list": [
                  {"surface_id": 101, "surface_time": 0},
                  {"surface_id": 102, "surface_time": )" +
                  std::to_string(future) + R"(}]})");
    auto page = open();
    built(page);
    const auto look = cellOf(page, 101);
    const auto timed = cellOf(page, 102);
    // Look 101 is active but has no entry in surface_star, which counts as star 0. A timed look
    // gets no star mark even while active.
    EXPECT_EQ(labelText(look->conn->getChildByName("star_count")), "0");
    EXPECT_FALSE(timed->conn->getChildByName("star_mark"));
    EXPECT_FALSE(cellOf(page, 104)->conn->getChildByName("star_mark")) << "not active";

    page->selectHandler(look);
    EXPECT_TRUE(shown(page->getChildByName("star_btn")));
    // Row 0 is the folded armour value of look 101, sorted first as in the star window, but
    // written here with a plus sign and a colon.
    EXPECT_EQ(labelText(page->getChildByName("attr_area")->getChildByName("value_0")), "+35");
    EXPECT_EQ(labelText(page->getChildByName("attr_area")->getChildByName("name_0")), "破  甲:");
    // The bar lives in the strip and the pointer is kept, because the next selection has to hide
    // this same node.
    auto starBar = page->strip()->getChildByName("star_bar");
    ASSERT_TRUE(starBar);
    EXPECT_EQ(labelText(starBar->getChildByName("star_text")), "0/20");

    page->selectHandler(timed);
    EXPECT_FALSE(shown(page->getChildByName("star_btn")));
    EXPECT_FALSE(starBar->isVisible());
    EXPECT_TRUE(shown(page->getChildByName("countdown")));

    // The record stands at stage 2, so stage 3 shows no attributes, and pressing the main button
    // leads to the seat's state page instead of asking to wear it.
    page->selectHandler(cellOf(page, 3));  // a stage not reached
    EXPECT_FALSE(shown(page->getChildByName("attr_heading")));
    EXPECT_TRUE(page->getChildByName("attr_area")->getChildren().empty());
    page->onMainReleased();
    EXPECT_EQ(lastToast(), "需要先激活后才能幻化哦！");
    EXPECT_EQ(linkCalls.back(), "RoleCtrl.openRoleHeroPanel chair state");

    page->selectHandler(cellOf(page, 104));  // inactive, its item unknown: nothing sent
    page->onMainReleased();
    // Messages are taken in before the check, so that a request sent by the press would be seen.
    // No item row exists for 30004, unlike 30001 in the next test.
    drain();
    EXPECT_TRUE(sent(20806).empty());
}

TEST_F(ChairLooksTest, ALookPickedThroughItsItemIsPutOnWithOnePress) {
    record(f, R"({"stage": 2, "res_stage": 2})");
    auto page = open();
    built(page);
    // Hiding comes before the pick because show(false) clears the picked look, as the end of this
    // test checks. The other way round the page would open without it.
    page->show(false);
    // The item tips pick look 101 and activate it; the role window opens the page on it.
    model().setSelectSurface(101);
    record(f, R"({"stage": 2, "res_stage": 2,
                  "surface_list": [{"surface_id": 101, "surface_time": 0}]})");
    page->show(true);
    page->update();
    ASSERT_EQ(page->selected()->data.id, 101);
    page->onMainReleased();
    // The look's id travels in the stage field. Once the answer is taken in, look 101 is the one
    // in use, so the second press stops at the toast and the count of requests stays at one.
    play(R"([{"expect": 20802, "fields": {"stage": 101}},
             {"send": 20802, "fields": {"result": 1, "msg": "", "stage": 101}}])");
    page->onMainReleased();
    EXPECT_EQ(lastToast(), "您正在使用该外形，无需再次幻化");
    EXPECT_EQ(sent(20802).size(), 1u);

    // A permanent look with too few pieces opens their tips and still asks the server.
    page->selectHandler(cellOf(page, 101));
    // This record lists no looks, so 101 turns inactive again while it stays selected, and the
    // press becomes an attempt to activate it.
    record(f, R"({"stage": 2, "res_stage": 2})");
    page->update();
    page->onMainReleased();
    play(R"([{"expect": 20806, "fields": {"item_bid": 30001}}])");
    EXPECT_EQ(tipsShown(), 30001);

    page->show(false);
    EXPECT_FALSE(model().getSelectSurface());
}

TEST_F(ChairLooksTest, TheStarButtonOpensOneWindowForTheSelectedLook) {
    record(f, R"({"stage": 1, "surface_list": [{"surface_id": 101, "surface_time": 0}]})");
    auto page = open();
    built(page);
    page->selectHandler(cellOf(page, 101));
    page->openStarView(true);
    const auto window = page->starWindow();
    ASSERT_TRUE(window && window->isOpen());
    // The window has to be reused while it is open; a second one would lie over the first and stay
    // after one close.
    page->openStarView(true);  // later events of the same touch
    EXPECT_EQ(page->starWindow(), window);
    EXPECT_TRUE(window->getRootWnd()->findDescendantByName("rideName"));
    window->close();
    EXPECT_FALSE(window->isOpen());
    // The page keeps the window after it closes and opens the same object again, so the kept
    // pointer stays valid.
    page->openStarView(true);
    EXPECT_TRUE(window->isOpen()) << "the same window, built again";
    window->close();
}

}  // namespace
