/*
 * Runs the old equipment list against six worn items and checks paging, selection, level lines,
 * red dots and the placing of its arrows and ornaments. The bag arrives as a server message
 * through wornBag, setDataVo then fills the list for a tab, and selections come back through the
 * click callback into `picks`. Rows load five at a time, so tests that need the sixth row first
 * drag the list to its end. Because rows are sorted by equipment type, row numbers and item ids
 * run in opposite directions: row 1 holds item 6 and row 6 holds item 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/geometry.h"
#include "engine/drawing/color_filter.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "game/equip/compose_fixture.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_events.h"
#include "game/equip/ui/old/old_equip_list_item.h"
#include "game/equip/ui/old/old_equip_list_view.h"
#include "services/global_event.h"
#include "support/finger.h"
#include "support/skeleton_files.h"

namespace equip_testing {
namespace {

using engine::Value;
using game::OldEquipListView;
namespace Tab = game::EQUIP_OPEN_TYPE;

// Six worn items of types 107, 106, 105, 104, 103 and 100 (ids 1 to 6), level 45, at their
// strengthen limit; item 1 was washed.
class SlotListOldTest : public EquipViewsTest {
  protected:
    void SetUp() override {
        EquipViewsTest::SetUp();
        const int types[] = {107, 106, 105, 104, 103, 100};
        // Item i uses template 30000 + i, the same rule wornBag follows, so item 6 is the type 100
        // piece and item 1 the type 107 one. The rows are in place before the bag refers to them.
        for (int i = 1; i <= 6; ++i)
            itemRow(30000 + i, {{"type", Value(types[i - 1])}, {"lev", Value(45)}});
        wornBag();
        host->setContentSize({333, 660});
        // The picture sizes matter: the ornament test expects boxes of 40 by 30, and the arrow
        // test expects the 60 and 40 widths below to turn into heights.
        testing_support::writePng(writableDir() / "resource/common/zhuangshi.png", 40, 30);
        // The arrow marks' plate and arrow, lying on their side as drawn.
        testing_support::writePng(writableDir() / "resource/bg/bg_10.png", 60, 30);
        testing_support::writePng(writableDir() / "resource/btn/jiantou.png", 40, 24);
        list = OldEquipListView::New(&game::EquipCtrl::getInstance(), host, Tab::UPDATE_LEV);
        // Registered before the first setDataVo, so the selection made by a fill is recorded too.
        // A selection without a record is noted as id 0.
        list->addClickCallBack(
            [this](game::OldEquipListItem&, const common::GoodsVoPtr& record, const Value& type) {
                picks.emplace_back(record ? record->id : 0, type.toText(""));
            });
    }
    void TearDown() override {
        checkScreensLeftOpen();
        list->DeleteMe();
        EquipViewsTest::TearDown();
    }
    // The worn items as the server sends them, item 6 strengthened to `sixth`.
    void wornBag(int64_t sixth = 20) {
        nlohmann::json items = nlohmann::json::array();
        for (int i = 1; i <= 6; ++i) {
            items.push_back({{"id", i},
                             {"bid", 30000 + i},
                             {"pos", i},
                             {"quantity", 1},
                             {"intensify_lev", i == 6 ? sixth : 20}});
        }
        // The one item with an extra attribute; it is what gives item 1 a level line on the wash
        // tab while item 2 shows its slot name alone.
        items[0]["attrs_ext"] = {{{"attr_code", 6}, {"attr_val", 3}}};
        // The whole bag is sent again on each call, so calling it with another `sixth` changes
        // item 6 and leaves the other five as they were.
        play(nlohmann::json::array(
                 {{{"send", 10502}, {"fields", {{"bag_code", 2}, {"items", items}}}}})
                 .dump());
    }
    // Reads the rows from the top. Rows count from 1 and getItem returns null past the last one,
    // which ends the loop; hidden cells are passed over and do not count as shown.
    std::vector<int64_t> shownIds() const {
        std::vector<int64_t> out;
        for (int i = 1; auto* cell = list->getItem(i); ++i)
            if (cell->isVisible()) out.push_back(cell->getEquipId());
        return out;
    }
    static bool grey(const engine::Node* node);

    std::shared_ptr<OldEquipListView> list;
    std::vector<std::pair<int64_t, std::string>> picks;
};

TEST_F(SlotListOldTest, FivePerPageTheNextAtTheBottomAndTheTopRowSelected) {
    list->setDataVo(Tab::UPDATE_LEV);
    // Types ascend 100, 103, 104, 105, 106, which are items 6 down to 2. Item 1, with type 107, is
    // the sixth and waits for the next page.
    EXPECT_EQ(shownIds(), (std::vector<int64_t>{6, 5, 4, 3, 2})) << "by equipment type";
    ASSERT_FALSE(picks.empty());
    EXPECT_EQ(picks.back().first, 6);
    // The finger moves up by 300 at a time, which brings the bottom of the list into view and
    // makes it load the remaining row.
    testing_support::dragToEnd(*list->getScrollView(), {0, 300});
    EXPECT_EQ(shownIds().size(), 6u);
    // Filling the same tab again goes back to a single page, although six rows were loaded before.
    list->setDataVo(Tab::UPDATE_LEV);
    EXPECT_EQ(shownIds().size(), 5u);
    list->setDataVo(Tab::QUALITY);
    EXPECT_TRUE(shownIds().empty()) << "the lianshen tab lists nothing";
}

TEST_F(SlotListOldTest, LevelLinesByTab) {
    list->setDataVo(Tab::XI_LIAN);
    // Item 1 is in the sixth row, which does not exist until the list has been dragged to its end;
    // without this step getItem(6) would have nothing to return.
    testing_support::dragToEnd(*list->getScrollView(), {0, 300});
    const auto lev = [&](int i) { return text(find(list->getItem(i)->getRootWnd().get(), "lev")); };
    EXPECT_EQ(lev(6), "鞋子    45级") << "item 1 has a wash score";
    EXPECT_EQ(lev(5), "护手") << "no wash score: the slot name alone";
    list->setDataVo(Tab::STRENGTHEN);
    // Row 1 is item 6, which has no wash score either. Its level is shown all the same, so the
    // score matters on the wash tab and not here.
    EXPECT_EQ(lev(1), "武器    45级");
}

// The checks the worn bag runs light the dots: item 6 (the top row) may be strengthened from 20
// to 25 for nothing, and once at 25 rises to 30106 for nothing. A strengthen it can make leaves
// the level-up list's dot dark; the level-up it can make once strengthened lights it.
TEST_F(SlotListOldTest, OnlyChecksOfTheListsOwnTabLightADot) {
    makeRole({});  // level 30
    testing_support::ConfigTest::replaceTable(
        "IntensifyConst", parse(R"({"intensify_srv": 1, "intensify": 1, "lev_up_srv": 1})"));
    // Caps the level 45 item at strengthen level 25, so level 20 leaves room to strengthen and
    // level 25 does not.
    testing_support::ConfigTest::replaceTable("IntensifyLimit",
                                              parse(R"({"40": {"max_lev": 25}})"));
    // The step from 20 to 21 for type 100 costs nothing, so a lack of coins or stones cannot turn
    // the answer into a no.
    testing_support::ConfigTest::replaceTable(
        "IntensifyCost", parse(R"({"21": {"100": {"coin": 0, "stone_bid": 0, "num": 0}}})"));
    // The keys 100 and 30 match the type and level of row 30106, the item that 30006 rises to.
    testing_support::ConfigTest::replaceTable("UpgradeConfig",
                                              parse(R"({"100": {"30": [{"coin": 0}]}})"));
    itemRow(30006, {{"type", Value(100)}, {"lev", Value(45)}, {"next_bid", parse("[30106]")}});
    itemRow(30106, {{"type", Value(100)}, {"lev", Value(30)}});
    list->setDataVo(Tab::UPDATE_LEV);
    std::vector<std::string> checks;
    auto& bus = services::GlobalEvent::getInstance();
    // The event carries the tab, the item id and the answer. Results for other items are dropped,
    // and an answer other than a boolean true is written down as "no".
    const auto handle = bus.Bind(game::EquipEvents::CHECK_EQUIP_UPDAT, [&](const auto& a) {
        if (a.size() >= 3 && a[1].toInt() == 6)
            checks.push_back(a[0].toText("") + " " +
                             (a[2].isBool() && a[2].toBool() ? "yes" : "no"));
    });
    // Row 1 is item 6, the item whose checks are recorded above. A missing node counts as a dark
    // dot.
    const auto dot = [&] {
        auto* node = find(list->getItem(1)->getRootWnd().get(), "red_dot");
        return node != nullptr && node->isVisible();
    };
    wornBag(20);
    // Proves that the strengthen check did run and said yes; without it, a dark dot could merely
    // mean that nothing had been announced.
    EXPECT_NE(std::find(checks.begin(), checks.end(), std::string(Tab::STRENGTHEN) + " yes"),
              checks.end());
    EXPECT_FALSE(dot()) << "unlike the slot list, STRENGTHEN is not the level-up list's";
    // Drops the answers from the first bag, so the next search can be met only by a check that the
    // second bag set off.
    checks.clear();
    wornBag(25);
    EXPECT_NE(std::find(checks.begin(), checks.end(), std::string(Tab::UPDATE_LEV) + " yes"),
              checks.end());
    EXPECT_TRUE(dot());
    // The handler refers to this test's local `checks`, so it must be removed before that goes out
    // of scope.
    bus.UnBind(handle);
}

TEST_F(SlotListOldTest, ArrowsGreyAtTheEnds) {
    list->setDataVo(Tab::UPDATE_LEV);
    list->checkBtnStatus();
    // The percentage runs backwards: 100 with the first row in view and 0 at the end of the list.
    // The bottom arrow is the grey one at 100, the top arrow at 0.
    EXPECT_DOUBLE_EQ(list->getScrollPercent(), 100);
    EXPECT_TRUE(grey(list->getBottomArrow()));
    EXPECT_FALSE(grey(list->getTopArrow()));
    testing_support::dragToEnd(*list->getScrollView(), {0, 300});  // loads the sixth row
    // Loading the sixth row lengthened the list, so the end reached by the first drag is no longer
    // the end; a second drag gets to 0 percent.
    testing_support::dragToEnd(*list->getScrollView(), {0, 300});
    list->checkBtnStatus();
    EXPECT_DOUBLE_EQ(list->getScrollPercent(), 0);
    EXPECT_TRUE(grey(list->getTopArrow()));
    EXPECT_FALSE(grey(list->getBottomArrow()));
}

TEST_F(SlotListOldTest, ReachingTheBottomOfAOnePageListKeepsTheSelection) {
    // Item 6 drops out: five rows, one page, a little taller than the view.
    itemRow(30006, {{"type", Value(100)}, {"lev", Value(45)}, {"quality", Value(0)}});
    list->setDataVo(Tab::UPDATE_LEV);
    ASSERT_EQ(shownIds().size(), 5u);
    tapNode(list->getItem(3)->getRootWnd());
    // Cleared after the tap, so that anything found here later was reported because of the drag.
    picks.clear();
    testing_support::dragToEnd(*list->getScrollView(), {0, 300});
    EXPECT_TRUE(list->getItem(3)->isSelected());
    EXPECT_FALSE(list->getItem(1)->isSelected());
    EXPECT_TRUE(picks.empty()) << "the host is not told of a selection the player did not make";
}

TEST_F(SlotListOldTest, CornerOrnamentsLieInsideThePanel) {
    for (const char* name : {"corner_tl", "corner_tr", "corner_bl", "corner_br"}) {
        SCOPED_TRACE(name);
        auto* corner = find(host.get(), std::string("old_equip_list_view/") + name);
        ASSERT_NE(corner, nullptr);
        // The box is in the parent's coordinates and includes the node's own turning or scaling,
        // so it tells where the ornament really lies in the 333 by 660 panel.
        const engine::Rect box = corner->getBoundingBox();
        EXPECT_DOUBLE_EQ(box.size.width, 40);
        EXPECT_DOUBLE_EQ(box.size.height, 30);
        EXPECT_GE(box.getMinX(), 0);
        EXPECT_LE(box.getMaxX(), 333);
        EXPECT_GE(box.getMinY(), 0);
        EXPECT_LE(box.getMaxY(), 660);
    }
}

// The arrow marks stand at the top and bottom centre on their plates, each mark 5 points inside
// the panel's edge.
TEST_F(SlotListOldTest, ArrowMarksStandFivePointsInsideTheEdges) {
    // A missing node gives an all-zero rectangle, so the height checks fail with plain numbers
    // instead of the test reading through a null pointer.
    const auto box = [&](const char* name) {
        auto* node = find(host.get(), std::string("old_equip_list_view/") + name);
        return node != nullptr ? node->getBoundingBox() : engine::Rect{};
    };
    // Smallest rectangle around both parts, since the 5 point margin holds for the mark as a
    // whole, whichever of arrow and plate reaches further out.
    const auto unite = [](const engine::Rect& a, const engine::Rect& b) {
        const double left = std::min(a.getMinX(), b.getMinX());
        const double bottom = std::min(a.getMinY(), b.getMinY());
        return engine::Rect{left, bottom, std::max(a.getMaxX(), b.getMaxX()) - left,
                            std::max(a.getMaxY(), b.getMaxY()) - bottom};
    };
    const engine::Rect top = unite(box("top_arrow"), box("top_plate"));
    const engine::Rect bottom = unite(box("bottom_arrow"), box("bottom_plate"));
    // The plate is 60 wide in its file, so a height of 60 shows the quarter turn; without it the
    // height would be 30.
    EXPECT_NEAR(box("top_plate").size.height, 60, 0.5) << "turned upright";
    EXPECT_NEAR(box("top_arrow").size.height, 40, 0.5) << "turned upright";
    EXPECT_NEAR(top.getMidX(), 333 / 2.0, 0.5);
    // The upper edge belongs at 655 in a panel 660 high, and the lower mark mirrors it at 5.
    EXPECT_NEAR(top.getMaxY(), 660 - 5, 0.5);
    EXPECT_NEAR(bottom.getMidX(), 333 / 2.0, 0.5);
    EXPECT_NEAR(bottom.getMinY(), 5, 0.5);
}

// A null node counts as not grey.
bool SlotListOldTest::grey(const engine::Node* node) {
    return node != nullptr && engine::describeFilter(*node) == "grey";
}

}  // namespace
}  // namespace equip_testing
