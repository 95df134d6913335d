#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/image_view.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/recharge/chongzhi_panel.h"
#include "game/chongzhi/recharge_fixture.h"
#include "game/chongzhi/rot/vip_rot_view.h"
#include "services/view_manager.h"
#include "support/shown_tree.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::VipRotView;
using recharge_testing::RechargeTest;

class VipRotViewTest : public RechargeTest {
  protected:
    void SetUp() override {
        RechargeTest::SetUp();
        Value items = base::Config::get("ItemData");
        if (!items.isTable()) items = Value::table();
        items.set(10001,
                  testing_support::record(
                      {{"bid", Value(10001)}, {"name", Value("灵石")}, {"quality", Value(2)}}));
        replaceTable("ItemData", items);
        Value cfg = Value::table();
        for (int i = 1; i <= 8; ++i)
            cfg.append(testing_support::record({{"show_item", Value(i == 3 ? 999999 : 10001)},
                                                {"num", Value(i)},
                                                {"index", Value(9 - i)}}));
        base::FeatureLinks::fill("RotModel.getYBCfg", [cfg](const auto&) { return cfg; });
    }
    VipRotView* openWheel() {
        game::ChongzhiCtrl::getInstance().openChongzhiPanel(Value("rot"));
        return dynamic_cast<VipRotView*>(
            game::ChongzhiCtrl::getInstance().getChongzhiPanel()->getViewByName("rot"));
    }
};

TEST_F(VipRotViewTest, CellsStandClockwiseFromTheTopAndThePointerStandsUp) {
    VipRotView* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->isOpen());
    ASSERT_EQ(wheel->awardsList.size(), 8u);
    // On screen, cell i lies 22.5 + 45 (i - 1) degrees clockwise from straight up.
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const auto p = wheel->awardsList[static_cast<size_t>(i - 1)]->getPosition();
        const double layer = std::atan2(p.y - 235, p.x - 235) * 180 / M_PI;  // from the x axis
        const double screenClockwiseFromUp = std::fmod(90 - layer + wheel->offSetRad + 720, 360);
        EXPECT_NEAR(screenClockwiseFromUp, std::fmod(22.5 + 45 * (i - 1), 360), 1e-6);
        EXPECT_NEAR(std::hypot(p.x - 235, p.y - 235), 170, 1e-6);
    }
    EXPECT_DOUBLE_EQ(wheel->pointer->getRotation() + wheel->offSetRad, 0);
    EXPECT_FALSE(wheel->select->isVisible());
}

// The page's background covers 866 x 559, centred 24 below the page's centre.
TEST_F(VipRotViewTest, TheBackgroundSpansItsAreaBelowThePageCentre) {
    testing_support::writePng(writableDir() / "resource" / "bg" / "bg_19.png", 40, 40);
    engine::FileUtils::getInstance().purgeCachedEntries();
    VipRotView* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    const std::string image = common::PathTool::getBgRes("bg_19");
    ASSERT_FALSE(image.empty());
    engine::NodePtr bg;
    std::function<void(const engine::NodePtr&)> find = [&](const engine::NodePtr& n) {
        if (n->describe().rfind(image, 0) == 0) bg = n;
        for (const auto& c : n->getChildren())
            find(c);
    };
    find(wheel->getRoot());
    ASSERT_NE(bg, nullptr) << testing_support::shownTree(*wheel->getRoot());
    EXPECT_EQ(bg->getContentSize().width, 866);
    EXPECT_EQ(bg->getContentSize().height, 559);
    const auto root = wheel->getRoot();
    const engine::Size page = root->getContentSize();
    const engine::Vec2 centre = root->convertToNodeSpace(
        bg->convertToWorldSpace({bg->getContentSize().width / 2, bg->getContentSize().height / 2}));
    EXPECT_NEAR(centre.x, page.width / 2, 1e-6);
    EXPECT_NEAR(centre.y, page.height / 2 - 24, 1e-6);
}

TEST_F(VipRotViewTest, ATurnStopsOnTheWonCellAndShowsTheHighlight) {
    VipRotView* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    const size_t sent = peer.received().size();
    wheel->turnPointerById(2);  // index 7: the seventh cell
    play(R"([{"wait": 1.5}, {"wait": 1.6}])");
    const double onScreen = std::fmod(wheel->pointer->getRotation() + wheel->offSetRad, 360);
    EXPECT_NEAR(onScreen, 22.5 + 45 * 6, 1e-6);
    EXPECT_GE(wheel->pointer->getRotation(), 3 * 360.0);
    EXPECT_TRUE(wheel->select->isVisible());
    EXPECT_DOUBLE_EQ(wheel->select->getRotation(), wheel->pointer->getRotation());
    // The answer request has no controller: nothing goes to the server.
    drain();
    for (size_t i = sent; i < peer.received().size(); ++i)
        EXPECT_NE(peer.received()[i].number, 11705);
    wheel->turnPointerById(42);  // no such record: nothing moves
    EXPECT_DOUBLE_EQ(std::fmod(wheel->pointer->getRotation() + wheel->offSetRad, 360), onScreen);
}

TEST_F(VipRotViewTest, RecordLinesStackFromTheTopAndEscapeNames) {
    VipRotView* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    const size_t seeded = wheel->awardLabels.size();
    EXPECT_LE(seeded, 20u);  // placeholder lines of items without a row are not added
    EXPECT_FALSE(wheel->createAwardLabel("x", 999999));
    const auto line = wheel->createAwardLabel("<div fontcolor=#ff0000>假</div>", 10001);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->first->getString().find("<div fontcolor=#ff0000>假"), std::string::npos);
    // Fewer lines than fill the view: the first stands at the top.
    const auto fresh = VipRotView::create(wheel->getRoot());
    fresh->awardLabels.clear();
    fresh->labelsH = 0;
    fresh->record_list->removeAllChildren();
    fresh->addAwardLabel("甲", 10001);
    fresh->addAwardLabel("乙", 10001);
    const double h1 = fresh->awardLabels[0].second;
    EXPECT_DOUBLE_EQ(fresh->record_list->getInnerContainerSize().height, VipRotView::minScrollH);
    EXPECT_DOUBLE_EQ(fresh->awardLabels[0].first->getPosition().y, VipRotView::minScrollH - h1);
}

}  // namespace

namespace {

TEST_F(VipRotViewTest, ShowPutsAPageOnTheViewsLayer) {
    const auto layer =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG);
    const auto wheel = VipRotView::show();
    EXPECT_TRUE(wheel->isOpen());
    EXPECT_EQ(wheel->getRoot()->getParent(), layer.get());
    wheel->DeleteMe();
    EXPECT_FALSE(wheel->isOpen());
    wheel->getRoot()->removeFromParent();
}

}  // namespace
