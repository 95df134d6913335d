// The reward cell: items by their rows, currencies by their asset codes, counts and touches.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/path_tool.h"
#include "config/enums_tables.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "item_rows.h"
#include "support/cell_check.h"
#include "support/config_fixture.h"
#include "support/screen_width.h"

using common::AwardItem;
using common::PathTool;
using engine::Value;

namespace {

// Each picture the tests look up is a copy of one small file, which is enough because they compare
// resource names and never the image content.
class AwardItemTest : public testing_support::ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        for (const char* image : {"item/qualitycell1", "item/qualitycell3", "item/36090",
                                  "bg/qualitycell1", "bg/qualitycell3", "bg/qualitycell5"})
            provide(image);
        // Currency pictures take their file names from the asset table. A code without a key is
        // skipped, since an empty key would leave a file called ".png" in the common folder.
        for (const int64_t code : {1, 9, 30, 44}) {
            const std::string key = config::EnumsTables::assetKey(code);
            if (!key.empty()) provide("common/" + key);
        }
    }
    void provide(const std::string& image) {
        const auto path = writableDir() / "resource" / (image + ".png");
        // copy_file does not create missing folders, so the item, bg and common folders have to
        // exist before the copy.
        std::filesystem::create_directories(path.parent_path());
        // Without overwrite_existing a second copy to the same name would throw and end the
        // set-up.
        std::filesystem::copy_file(testing_support::dataDir() / "images/panel_rgb_30x20.png", path,
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(AwardItemTest, CountsShowOnlyAboveOne) {
    auto cell = AwardItem::New(testing_support::windowPageHost(scene));
    // An absent count, 0 and 1 all leave the label empty, and 2 is the first number shown. Large
    // counts are cut to whole units of ten thousand: 123456 / 10000 gives 12, and the remaining
    // 3456 is dropped.
    const std::vector<std::pair<std::optional<int64_t>, std::string>> cases = {
        {1, ""}, {0, ""}, {std::nullopt, ""}, {2, "2"}, {123456, "12万"}};
    for (const auto& [count, shown] : cases) {
        cell->setData(2, count);
        EXPECT_EQ(cell->num_label->getString(), shown);
    }
}

TEST_F(AwardItemTest, AnItemRowWinsOverAnAssetCode) {
    auto cell = AwardItem::New(testing_support::windowPageHost(scene));
    cell->setData(2, 10);  // copper: an item row and an asset code
    EXPECT_EQ(cell->name, "铜钱");
    // An item's frame is looked up through getItemRes, while the currencies of the next test use
    // getBgRes. The frame's path therefore also tells which of the two tables filled the cell.
    EXPECT_EQ(cell->frame->getResourceName(), PathTool::getItemRes("qualitycell3"));
    EXPECT_EQ(cell->icon->getResourceName(), PathTool::getItemRes("36090"));
}

TEST_F(AwardItemTest, CurrenciesTakeTheFrameOfTheirCode) {
    auto cell = AwardItem::New(testing_support::windowPageHost(scene));
    for (const auto& [code, quality] : {std::pair{9, 5}, {44, 3}, {30, 1}}) {
        SCOPED_TRACE(code);
        cell->setData(code, 5);
        EXPECT_EQ(cell->frame->getResourceName(),
                  PathTool::getBgRes("qualitycell" + std::to_string(quality)));
        EXPECT_EQ(cell->name, config::EnumsTables::assetName(code));
        EXPECT_EQ(cell->icon->getScale(), 0.7);
    }
    // An id in neither table changes the picture not at all, the count still; the call that
    // filled the cell is reported.
    const std::string before = cell->icon->getResourceName();
    testing_support::TakenCellFaults taken;
    // The expected report names the line of the setData call, so this statement has to stay
    // directly above it. A line put between the two would make the comparison of line numbers
    // fail.
    const unsigned line = __LINE__ + 1;
    cell->setData(987654, 3);
    EXPECT_EQ(cell->icon->getResourceName(), before);
    EXPECT_EQ(cell->num_label->getString(), "3");
    ASSERT_EQ(taken.faults().size(), 1u);
    EXPECT_EQ(taken.faults()[0].line, line);
    EXPECT_NE(taken.faults()[0].what.find("987654"), std::string::npos);
    // canShow is asked without a cell and accepts an id that either table knows: 2 through its
    // item row, 30 through its asset code. 987654 and 0 are refused.
    EXPECT_FALSE(AwardItem::canShow(987654, "test list"));
    EXPECT_TRUE(AwardItem::canShow(2, "test list")) << "an item";
    EXPECT_TRUE(AwardItem::canShow(30, "test list")) << "an asset only";
    EXPECT_FALSE(AwardItem::canShow(0, "test list"));
}

TEST_F(AwardItemTest, ACustomIconWithoutAnImageIsReported) {
    auto cell = AwardItem::New(testing_support::windowPageHost(scene));
    testing_support::TakenCellFaults taken;
    // setCustomData takes a finished resource name instead of an id. With a picture that exists it
    // reports nothing and still shows the count.
    cell->setCustomData(PathTool::getItemRes("36090"), 4);
    EXPECT_TRUE(taken.faults().empty());
    EXPECT_EQ(cell->num_label->getString(), "4");
    // As with the unknown id above, this has to stay on the line before the call it measures.
    const unsigned line = __LINE__ + 1;
    cell->setCustomData(PathTool::getItemResByBid(987654), 4);
    // The argument is evaluated before setCustomData runs, so the lookup's report comes first and
    // the cell's own report about the empty image second. The assertion stops the test before it
    // could index a shorter list.
    ASSERT_EQ(taken.faults().size(), 2u) << "the lookup and the cell";
    EXPECT_EQ(taken.faults()[0].node, "item icon");
    EXPECT_EQ(taken.faults()[1].line, line);
    EXPECT_EQ(taken.faults()[1].what, "an empty icon image");
}

TEST_F(AwardItemTest, AFateStoneTurnsByItsSlotAndTheNextItemTurnsBack) {
    // The test brings its own two rows, so the types that decide the rotation stand here. They are
    // installed before the first setData reads them.
    item_rows::install(
        {item_rows::Row(39002).withType(47).withQuality(4), item_rows::Row(2).withType(7)});
    auto cell = AwardItem::New(testing_support::windowPageHost(scene));
    cell->setData(39002);
    EXPECT_DOUBLE_EQ(cell->icon->getRotation(), 120);
    // A cell is filled again and again with different items. If setData turned the icon only for
    // fate stones, this item would keep the 120 degrees of the one before.
    cell->setData(2);
    EXPECT_DOUBLE_EQ(cell->icon->getRotation(), 0);
}

TEST_F(AwardItemTest, TouchesOpenTipsOrCallTheOwner) {
    // Both links and the later callback write to this vector by reference, so it has to outlive
    // every tap made below.
    std::vector<std::string> calls;
    base::FeatureLinks::fill("GoodsTips.openByBid", [&](const std::vector<Value>& a) {
        calls.push_back("goods " + a.at(0).toText());
        return Value();
    });
    base::FeatureLinks::fill("AssetsTips.open", [&](const std::vector<Value>& a) {
        calls.push_back("assets " + a.at(0).toText());
        return Value();
    });
    auto cell = AwardItem::New(testing_support::windowPageHost(scene));
    // The taps at (110, 110) land 10 units from this position on both axes, which is inside the
    // cell.
    cell->setPosition(100, 100);
    // The tip is added once, before the cell holds anything. What a tap opens therefore follows
    // from the contents at that moment: the goods tip for item 2, the assets tip for currency 9.
    cell->addDefaultTip();
    auto& touches = engine::EventDispatcher::getInstance();
    cell->setData(2, 5);
    touches.tap({110, 110});
    cell->setData(9, 5);
    touches.tap({110, 110});
    EXPECT_EQ(calls, (std::vector<std::string>{"goods 2", "assets 9"}));

    calls.clear();
    // A callback of the owner takes the place of the default tip, so the next tap records one
    // entry and no "assets 9". The cell still holds id 9 with count 5 from the last setData, hence
    // "owner 9x5".
    cell->addCallBack([&](int64_t bid, std::optional<int64_t> num, AwardItem& sender) {
        calls.push_back("owner " + std::to_string(bid) + "x" + std::to_string(num.value_or(0)));
        EXPECT_EQ(&sender, cell.get());
    });
    touches.tap({110, 110});
    EXPECT_EQ(calls, (std::vector<std::string>{"owner 9x5"}));
}

TEST_F(AwardItemTest, ResizingMovesTheParts) {
    auto cell = AwardItem::New(testing_support::windowPageHost(scene));
    // Width and height differ so that swapping them would show: the frame must land at half of
    // each, (50, 45).
    cell->setContentSize({100, 90});
    EXPECT_EQ(cell->frame->getPosition(), engine::Vec2(50, 45));
    EXPECT_EQ(cell->num_label->getPosition(), engine::Vec2(90, 5));
    cell->setFateStoneStarLev(3);
    // The row of three stars is 43.2 wide, which leaves (100 - 43.2) / 2 = 28.4, rounded down to
    // 28. The first star's centre lies half of its 14.4 share further, at 35.2.
    EXPECT_NEAR(cell->stars[0]->getPositionX(), 28 + 7.2, 1e-9);  // floor((100 - 43.2) / 2)
}

}  // namespace
