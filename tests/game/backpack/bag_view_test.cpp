/*
 * Drives the bag grid and its window with scripted server messages and simulated touches, then
 * reads back which item each cell holds. A message changes the data of the bag controller, which
 * then refills or updates the view through a callback. Some tests wire a bare grid to the
 * controller through the fixture, while the others open the complete window and read the grid
 * inside it. The controller is a singleton that outlives a test, so teardown has to detach the
 * view before the base fixture goes down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/label_sizing.h"
#include "common/cell_item.h"
#include "common/common_goods_type.h"
#include "common/custom_button.h"
#include "common/goods_item.h"
#include "common/tab_bar_button.h"
#include "common/tab_button.h"
#include "config/config_color.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/source_fixture.h"
#include "game/backpack/ui/back_pack_bag_view.h"
#include "game/backpack/ui/back_pack_view.h"
#include "game/role/role_ctrl.h"
#include "support/finger.h"
#include "support/log_capture.h"
#include "support/screen_box.h"
#include "support/screen_width.h"

namespace {

using engine::Value;
using game::BackPackBagView;
using game::BackPackCtrl;

class BagViewTest : public backpack_testing::SourceTest {
  protected:
    void SetUp() override {
        SourceTest::SetUp();
        // The two items stand for two paths: 501, of type 7, opens the older tips and stays off
        // the equipment tab, while 601, of type 100, shows on that tab and opens its tips through
        // the link recorded below.
        addItem(501, {{"name", Value("药")}, {"type", Value(7)}});
        addItem(601, {{"name", Value("剑")}, {"type", Value(100)}});
        role(30);
        // Each call of this link is kept as text in calls, which lets a test tell which kind of
        // tips a touch asked for.
        recordLinks({"RoleEquipTips.openByVo"});
    }
    void TearDown() override {
        checkScreensLeftOpen();
        // Without this the singleton would keep the callbacks of a finished test and run them in
        // the next one.
        BackPackCtrl::getInstance().clearMainView();
        SourceTest::TearDown();
    }
    // A grid the bag controller fills, as the window wires it.
    std::shared_ptr<BackPackBagView> grid(int64_t cells) {
        auto view = BackPackBagView::New(testing_support::windowPageHost(scene));
        // The callback holds the view weakly, so the controller does not keep a grid alive after
        // its test has dropped it, and a late bag update then does nothing.
        const std::weak_ptr<BackPackBagView> weak = view;
        BackPackCtrl::getInstance().setMainView({[weak](const auto& list) {
                                                     if (auto v = weak.lock())
                                                         v->updateBagInfo(list);
                                                 },
                                                 {}});
        // The count is the number of slots, not of items: 8 slots without a bag read "0/8" in the
        // label.
        view->createCells(cells);
        return view;
    }
    // The item id shown in each non-empty cell, by cell index.
    static std::vector<std::pair<size_t, int64_t>> shown(const BackPackBagView& v) {
        std::vector<std::pair<size_t, int64_t>> out;
        // The view maps item id to cell, so the index is found by comparing cell pointers. An item
        // whose cell is not in cell_arr would be left out of the result, and the comparison in the
        // test would then fail.
        for (const auto& [id, cell] : v.cell_id_tab) {
            for (size_t i = 0; i < v.cell_arr.size(); ++i)
                if (v.cell_arr[i] == cell) out.emplace_back(i, id);
        }
        // Pairs sort by cell index first, so expected lists are written in cell order whatever
        // order the map yields.
        std::sort(out.begin(), out.end());
        return out;
    }
    // The first node of that name below the root, depth first.
    static const engine::Node* named(const engine::Node& root, const std::string& name) {
        // The root itself is not tested, only what lies below it. The result is a bare pointer
        // into the tree and is good only while that node stays there; null means no match.
        for (const auto& child : root.getChildren()) {
            if (child->getName() == name) return child.get();
            if (const engine::Node* deeper = named(*child, name)) return deeper;
        }
        return nullptr;
    }
    static std::string label(const BackPackBagView& v) { return v.num_label->getString(); }
    static engine::Vec2 at(const BackPackBagView& v, size_t i) {
        return v.cell_arr[i]->getRootWnd()->getPosition();
    }
};

TEST_F(BagViewTest, CellsAreLaidOutFourToARowAndGrowWithTheCapacity) {
    auto view = grid(40);
    EXPECT_EQ(view->cell_arr.size(), 40u);
    EXPECT_EQ(view->scroll_view->getInnerContainerSize().height, 1049);
    EXPECT_EQ(label(*view), "0/40");
    // Positions count upwards from the bottom, so the first row has the largest y. Rows are 105
    // apart and columns 120: cell 39 is in row 9, column 3, which gives x = 3 * 120 = 360 and y =
    // 949 - 9 * 105 = 4.
    EXPECT_EQ(at(*view, 0), (engine::Vec2{0, 949}));
    EXPECT_EQ(at(*view, 39), (engine::Vec2{360, 4}));
    // Taken before the growth, as the cells are moved in place when rows are added below them.
    const engine::Vec2 before = at(*view, 5);

    // The server opens five more cells: two new rows, every old cell 210 higher.
    play(R"([{"send": 10510, "fields": {"code": 1, "volume": 45, "open_volume": 5}}])");
    // 45 cells need 12 rows where 40 needed 10, and two rows of 105 make the shift of 210 checked
    // next.
    EXPECT_EQ(view->cell_arr.size(), 45u);
    EXPECT_EQ(at(*view, 5).y - before.y, 210);
    // A set drops duplicates, so two cells at one place would leave fewer than 45 entries.
    std::set<std::pair<double, double>> places;
    for (size_t i = 0; i < view->cell_arr.size(); ++i)
        places.insert({at(*view, i).x, at(*view, i).y});
    EXPECT_EQ(places.size(), 45u) << "no two cells overlap";
    EXPECT_EQ(label(*view), "0/45");
    view->createCells(10);
    EXPECT_EQ(view->cell_arr.size(), 45u) << "a smaller count removes nothing";
}

TEST_F(BagViewTest, TheGridFollowsTheBagEventsFromTheServer) {
    auto view = grid(8);
    // 10502 carries the whole bag. Item ids (1, 2) name single stacks and bids (501, 601) name
    // their kinds; the view's tables are keyed by the former.
    play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [
               {"id": 1, "bid": 501, "pos": 0, "quantity": 5},
               {"id": 2, "bid": 601, "pos": 3, "quantity": 1}]}}])");
    // A whole bag makes the controller refill the current tab: items stand at their positions.
    EXPECT_EQ(shown(*view), (std::vector<std::pair<size_t, int64_t>>{{0, 1}, {3, 2}}));
    EXPECT_EQ(label(*view), "2/8");

    // 10501 changes only a quantity, so the item must keep its cell and just show the new number.
    play(
        R"([{"send": 10501, "fields": {"code": 1, "num_up_arr": [{"item_id": 1, "new_qty": 4}]}}])");
    EXPECT_EQ(view->item_id_tab[1]->num_label->getString(), "4");
    // 10500 adds to the bag rather than replacing it: items 1 and 2 stay and the label goes from 2
    // to 3.
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [
               {"id": 3, "bid": 501, "pos": 5, "quantity": 1}]}}])");
    EXPECT_EQ(shown(*view), (std::vector<std::pair<size_t, int64_t>>{{0, 1}, {3, 2}, {5, 3}}));
    EXPECT_EQ(label(*view), "3/8");
    // 10503 removes by item id, and the cell it leaves at position 3 has to be cleared as well as
    // the count lowered.
    play(R"([{"send": 10503, "fields": {"code": 1, "del_ids_arr": [{"item_id": 2}]}}])");
    EXPECT_TRUE(view->cell_arr[3]->isEmpty());
    EXPECT_EQ(label(*view), "2/8");

    // A tidy moves the items to their new cells and leaves the count alone.
    tapNode(view->tidy_btn->getRoot());
    // The tap must have sent the request 10509 before the answer 10508 is played. Both remaining
    // items move, 3 from cell 5 to 1 and 1 from cell 0 to 2, so the cells they leave must be
    // emptied too.
    play(R"([{"expect": 10509},
             {"send": 10508, "fields": {"code": 1, "pos_up_arr": [{"item_id": 3, "new_pos": 1},
                                                                  {"item_id": 1, "new_pos": 2}]}}])");
    EXPECT_EQ(shown(*view), (std::vector<std::pair<size_t, int64_t>>{{1, 3}, {2, 1}}));
    EXPECT_TRUE(view->cell_arr[0]->isEmpty());
    EXPECT_EQ(label(*view), "2/8");
}

TEST_F(BagViewTest, OtherTabsFillFromTheTopLeftAndTouchesOpenTheRightTips) {
    auto view = grid(8);
    play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [
               {"id": 1, "bid": 501, "pos": 4, "quantity": 1},
               {"id": 2, "bid": 601, "pos": 6, "quantity": 1}]}}])");
    auto& ctrl = BackPackCtrl::getInstance();
    // On a filtered tab the server position is ignored: item 2 stands at position 6 in the bag but
    // is the first equipment, so it shows in cell 0.
    ctrl.changeIndexHander(common::CommonGoodsType::bagItemType::BAG_EQUIP);
    EXPECT_EQ(shown(*view), (std::vector<std::pair<size_t, int64_t>>{{0, 2}}));
    ctrl.changeIndexHander(common::CommonGoodsType::bagItemType::BAG_ALL);
    EXPECT_EQ(shown(*view), (std::vector<std::pair<size_t, int64_t>>{{4, 1}, {6, 2}}));
    // Cell 0 was filled on the equipment tab, so switching back has to clear it and not just fill
    // cells 4 and 6.
    EXPECT_TRUE(view->cell_arr[0]->isEmpty());
    // The bag again from the server: the cells are refilled, each with its new record.
    play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [
               {"id": 7, "bid": 601, "pos": 4, "quantity": 1},
               {"id": 1, "bid": 501, "pos": 6, "quantity": 1},
               {"id": 2, "bid": 601, "pos": 0, "quantity": 1}]}}])");
    EXPECT_EQ(shown(*view), (std::vector<std::pair<size_t, int64_t>>{{0, 2}, {4, 7}, {6, 1}}));
    // Cell 4 held item 1 and now holds item 7, and item 1 has moved to cell 6. Checking the bid
    // through the id shows that each id leads to its new record and not to the one its cell had
    // before.
    EXPECT_EQ(view->item_id_tab[7]->getGoodsBid(), 601);
    EXPECT_EQ(view->item_id_tab[1]->getGoodsBid(), 501);

    // The grid is moved and dragged first, so the taps below must find their cells by where these
    // really are on the screen.
    view->setPosition(100, 50);
    testing_support::dragToEnd(*view->scroll_view, {0, -300});
    // An item opens the older tips on its record; a touch outside them closes them.
    tapNode(view->item_id_tab[1]->getRootWnd());
    const engine::Node* tips = named(*scene, "back_pack_goods_tips");
    ASSERT_TRUE(tips) << engine::dumpScreenTree(*scene);
    EXPECT_NE(engine::dumpScreenTree(*tips).find("药"), std::string::npos);
    engine::EventDispatcher::getInstance().tap({5, 5});
    EXPECT_FALSE(named(*scene, "back_pack_goods_tips"));
    // Item 1 must not have gone through the recorded link; only then does the single call counted
    // below belong to item 7.
    EXPECT_TRUE(calls.empty());
    tapNode(view->item_id_tab[7]->getRootWnd());
    ASSERT_EQ(calls.size(), 1u);
    // rfind with start 0 can match only at the beginning, so this is a prefix test that leaves the
    // arguments open.
    EXPECT_EQ(calls[0].rfind("RoleEquipTips.openByVo(", 0), 0u) << calls[0];
}

TEST_F(BagViewTest, TheWindowFillsOnOpeningAndLetsGoOnClosing) {
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("volume", Value(12));
    // The bag arrives before the window exists, so on opening the window must take the items the
    // controller already holds. The capacity likewise comes from the role attribute, hence "1/12".
    play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [
               {"id": 1, "bid": 501, "pos": 2, "quantity": 1}]}}])");
    auto window = std::make_shared<game::BackPackView>();
    window->open(std::nullopt);
    ASSERT_TRUE(window->bag_view);
    EXPECT_TRUE(window->is_init);
    EXPECT_EQ(label(*window->bag_view), "1/12");
    EXPECT_EQ(shown(*window->bag_view), (std::vector<std::pair<size_t, int64_t>>{{2, 1}}));
    window->close();
    step(0.1);  // the frame lets go one frame later
    EXPECT_FALSE(window->bag_view);
    EXPECT_FALSE(window->is_init);
}

TEST_F(BagViewTest, ABagSentAgainKeepsTheStrengthGlowOfItsItems) {
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("volume", Value(12));
    const std::string bag = R"([{"send": 10502, "fields": {"bag_code": 1, "items": [
               {"id": 1, "bid": 601, "pos": 0, "quantity": 1, "intensify_lev": 8},
               {"id": 2, "bid": 601, "pos": 1, "quantity": 1, "intensify_lev": 9}]}}])";
    // The glow's skeleton as a shipped client has it.
    const std::filesystem::path spine =
        std::filesystem::path(engine::FileUtils::getInstance().getWritablePath()) / "spine/E60542";
    // The files must be in place before the window opens and builds the glows. They are copied
    // under the name of the folder, and overwriting lets the test run again where an earlier run
    // left them.
    std::filesystem::create_directories(spine);
    for (const char* ext : {".json", ".atlas"}) {
        std::filesystem::copy_file(testing_support::dataDir() / (std::string("spine/hero") + ext),
                                   spine / (std::string("E60542") + ext),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    play(bag);
    auto window = std::make_shared<game::BackPackView>();
    window->open(std::nullopt);
    step(0.1);
    ASSERT_TRUE(window->bag_view);
    // Looks the item up again on each call, so after a resend it judges the effect the item has
    // now. The effect must be alive and also hang on the item's own root node; a missing item
    // counts as no glow.
    const auto glowOf = [&](int64_t id) {
        const auto& item = window->bag_view->item_id_tab[id];
        return item && engine::isLive(item->item_effect) &&
               item->item_effect->getParent() == item->getRootWnd().get();
    };
    ASSERT_TRUE(glowOf(1) && glowOf(2));

    // A relogin or a sort sends the bag again: the glows are made anew, nothing is lost.
    testing_support::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        play(bag);
        // A frame runs after each bag, so anything put off to the next frame happens before the
        // following resend.
        step(0.1);
    }
    EXPECT_FALSE(log.contains("already released")) << testing::PrintToString(log.lines());
    EXPECT_TRUE(glowOf(1));
    EXPECT_TRUE(glowOf(2));
    window->close();
    step(0.1);
}

// The window stands in the middle of the screen on every width: its frame on the screen, and a
// finger on the close button closes it.
TEST_F(BagViewTest, OnEveryWidthTheWindowStandsOnTheScreenAndItsCloseCloses) {
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("volume", Value(12));
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // Set before the window is built, and renewed for each width. Being declared first, it
        // also outlives the window of its round.
        const testing_support::ScreenWidth screen(width);
        auto window = std::make_shared<game::BackPackView>();
        window->open(std::nullopt);
        step(0.1);
        ASSERT_TRUE(window->isOpen());
        const engine::Rect frame = testing_support::screenBox(*window->getRootPanel());
        EXPECT_TRUE(testing_support::inside(frame, testing_support::visibleArea()))
            << ::testing::PrintToString(frame);
        ASSERT_TRUE(window->getCloseBtn());
        // The touch goes by screen position and not straight to the button, so a button that lies
        // off the screen or is covered fails here.
        ASSERT_TRUE(testing_support::fingerOnScreen(*window->getCloseBtn()->getButton()));
        step(0.1);
        EXPECT_FALSE(window->isOpen());
    }
}

// The four tabs hang off the frame's left edge with their titles moved 10 to the left, in the
// selected and plain title colours; an item stands in the middle of its slot.
TEST_F(BagViewTest, TabTitlesSitLeftOfTheirTabsAndItemsInTheMiddleOfTheirSlots) {
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("volume", Value(12));
    play(R"([{"send": 10502, "fields": {"bag_code": 1, "items": [
               {"id": 1, "bid": 501, "pos": 2, "quantity": 3}]}}])");
    auto window = std::make_shared<game::BackPackView>();
    window->open(std::nullopt);
    step(0.1);
    ASSERT_TRUE(window->tab_bar && window->bag_view);
    const char* titles[] = {"全部", "装备", "道具", "材料"};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // Tabs count from 1 while the titles array counts from 0, hence titles[i - 1] below. The
        // first tab is the selected one on opening, so only i == 1 has colour 117.
        const auto tab = window->tab_bar->getBtnByIndex(i);
        ASSERT_TRUE(tab && tab->getLabel());
        const base::SizedLabel& title = *tab->getLabel();
        EXPECT_EQ(title.getString(), titles[i - 1]);
        EXPECT_EQ(title.getConstScale(), base::labelScaleForSize(26));
        EXPECT_EQ(title.getPositionX(), tab->getSize().width / 2 - 10);
        EXPECT_EQ(title.getTextColor(), config::ConfigColor::labelColor(i == 1 ? 117 : 118));
    }

    // cell_arr is indexed by position (2) and item_id_tab by item id (1); both lead to the one
    // item sent above.
    const auto& slot = window->bag_view->cell_arr[2];
    const auto& item = window->bag_view->item_id_tab[1];
    ASSERT_TRUE(item);
    // Slot and item are compared in screen coordinates, so the check does not depend on which
    // parent each one hangs from.
    const engine::Rect slotBox = testing_support::screenBox(*slot->getRootWnd());
    const engine::Rect itemBox = testing_support::screenBox(*item->getRootWnd());
    EXPECT_EQ(itemBox.getMidX(), slotBox.getMidX()) << ::testing::PrintToString(itemBox);
    EXPECT_EQ(itemBox.getMidY(), slotBox.getMidY()) << ::testing::PrintToString(itemBox);
    window->close();
    step(0.1);
}

}  // namespace
