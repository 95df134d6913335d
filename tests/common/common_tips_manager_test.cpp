/*
 * Checks where the tips manager places its boxes, on which layer they stand and when they close.
 * Placement is tested as plain arithmetic on a point and a size, and the other tests open boxes
 * through the manager and then look at its list and at each box's parent node. The boxes share
 * that one list, so a single hideTips, called directly or by a delay running out, acts on what is
 * open. Boxes of other features are made by functions registered under a link name, for which a
 * fake box is used here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_qimidu_tips.h"
#include "common/common_tips.h"
#include "common/common_tips_ii.h"
#include "common/common_tips_manager.h"
#include "common/dialog_fixture.h"
#include "engine/core/director.h"
#include "services/global_event.h"

using common::CommonTipsManager;
using engine::Size;
using engine::Value;
using engine::Vec2;

namespace {

// A box of another feature, as its link would make it.
class FakeBox : public common::TipsBox {
  public:
    // Closing only counts, so a single close can be told from a repeated one.
    void close() override { ++closes; }
    void setPosition(double x, double y) override { corner = {x, y}; }
    Size getContentSize() const override { return {100, 50}; }
    int closes = 0;
    // Starts off the screen, so a corner that was never set can be told from one the manager
    // chose.
    Vec2 corner{-1, -1};
};

class CommonTipsManagerTest : public testing_support::DialogTest {
  protected:
    CommonTipsManager& tips() { return CommonTipsManager::getInstance(); }
    services::ViewMgrTag layerOf(const engine::Node* node) {
        // Compares the node's direct parent with three layers. SCENE_TAG stands for no match,
        // which includes a null or detached node.
        auto& vm = services::ViewManager::getInstance();
        for (auto tag : {services::ViewMgrTag::MSG_TAG, services::ViewMgrTag::TOP_TAG,
                         services::ViewMgrTag::UI_TAG}) {
            if (node != nullptr && node->getParent() == vm.getLayerByTag(tag).get()) return tag;
        }
        return services::ViewMgrTag::SCENE_TAG;
    }
    // A point a finger touches, taken from the screen's left edge: on the screen at every width.
    static Vec2 touched(double x, double y) {
        return {engine::Director::getInstance().getVisibleOrigin().x + x, y};
    }
};

TEST_F(CommonTipsManagerTest, PlacementKeepsTheBoxOnTheScreen) {
    struct Case {
        Vec2 point;
        Size size;
        Vec2 corner;
    };
    // The corner is the box's top left, 10 away from the point on both axes. For (100, 150) and a
    // box of 100 x 200 it is 100 + 10 = 110 and 150 + 10 + 200 = 360. At x 1170 the right side
    // would reach 1170 + 10 + 100 = 1280, which already sends the box left, to 1170 - 10 - 100 =
    // 1060.
    const Case beside[] = {
        {{100, 700}, {100, 200}, {110, 690}},    // no room above: hangs below
        {{100, 150}, {100, 200}, {110, 360}},    // stands above
        {{100, 300}, {100, 500}, {110, 500}},    // no room either way: on the bottom edge
        {{1200, 150}, {100, 200}, {1090, 360}},  // near the right edge: left of the point
        {{1170, 150}, {100, 200}, {1060, 360}},  // exactly touching the edge counts
    };
    for (const Case& c : beside) {
        SCOPED_TRACE(c.point.x);
        EXPECT_EQ(CommonTipsManager::tipsPosition(c.point, c.size), c.corner);
    }
    // This variant goes left of the point: 500 - 10 - 100 = 390, held at 0 near the edge. With
    // room above, the top is 300 - 64 + 200 = 436; without it the box hangs from 700 - 10 = 690. A
    // box 500 high that fits neither way gets its top at 500, which puts its bottom at 0.
    const Case left[] = {
        {{500, 300}, {100, 200}, {390, 436}},  // room above: bottom 64 below the point
        {{50, 300}, {100, 200}, {0, 436}},     // never past the left edge
        {{500, 700}, {100, 200}, {390, 690}},
        {{500, 300}, {100, 500}, {390, 500}},
    };
    for (const Case& c : left) {
        SCOPED_TRACE(c.point.x);
        EXPECT_EQ(CommonTipsManager::tipsPositionII(c.point, c.size), c.corner);
    }
    // The third argument takes the place of the gap of 10. With 2 the box moves 8 right and 8
    // down: 500 - 2 - 100 = 398 and 436 - 8 = 428.
    EXPECT_EQ(CommonTipsManager::tipsPositionII({500, 300}, {100, 200}, 2), Vec2(398, 428));
}

TEST_F(CommonTipsManagerTest, OneDelayClosesEveryOpenBox) {
    tips().hideTips();  // nothing open: nothing happens
    EXPECT_TRUE(tips().tipsList().empty());

    auto first = tips().showCommonTipsII("一", touched(100, 100), 20, 5);
    director().advance(2, 0.5);
    auto second = tips().showCommonTipsII("二", touched(300, 100), 20, 10);
    EXPECT_EQ(layerOf(first->getScreenBg().get()), services::ViewMgrTag::MSG_TAG);
    EXPECT_EQ(tips().tipsList().size(), 2u);
    EXPECT_EQ(first->root_wnd->getPosition(),
              CommonTipsManager::tipsPosition(touched(100, 100), first->getContentSize()));

    // The second box opened at 2 with a delay of 10, so alone it would stay until 12. At 2 + 3.1 =
    // 5.1 the first box's delay of 5 has run out and takes both away.
    director().advance(3.1, 0.1);  // the first one's delay
    EXPECT_EQ(first->getScreenBg()->getParent(), nullptr);
    EXPECT_EQ(second->getScreenBg()->getParent(), nullptr);
    EXPECT_TRUE(tips().tipsList().empty());
}

TEST_F(CommonTipsManagerTest, ABoxThatAsksToStaySurvivesOneHide) {
    // The clock is not advanced in this test, so only the explicit hideTips calls close anything.
    auto kept = tips().showCommonTipsII("战斗", touched(100, 100), 20, 30);
    auto other = tips().showCommonTipsII("说明", touched(100, 100), 20, 30);
    kept->not_close = true;
    tips().hideTips();
    EXPECT_NE(kept->getScreenBg()->getParent(), nullptr);
    EXPECT_EQ(other->getScreenBg()->getParent(), nullptr);
    // The flag is used up by the hide it held off. The box stays in the list, where the next hide
    // finds it.
    EXPECT_FALSE(kept->not_close);
    ASSERT_EQ(tips().tipsList().size(), 1u);
    tips().hideTips();
    EXPECT_EQ(kept->getScreenBg()->getParent(), nullptr);
    EXPECT_TRUE(tips().tipsList().empty());
}

TEST_F(CommonTipsManagerTest, TheViewBoxClosesOnceAndTheNextOneReplacesIt) {
    int closed = 0;
    services::GlobalEvent::getInstance().Bind(base::BaseView::BASEVIEW_POPUP,
                                              [&](const services::EventArgs& a) {
                                                  // Counts an event as a close only if it has a first
                                                  // argument and that argument is false; openings are
                                                  // left out.
                                                  if (!a.empty() && !a[0].truthy()) ++closed;
                                              });
    auto first = tips().showCommonTips("规则", touched(100, 100));
    EXPECT_TRUE(first->isOpen());
    auto second = tips().showCommonTips("规则二", touched(100, 100));
    // The manager keeps one view box at a time, so showing the second closes the first and brings
    // the count to 1.
    EXPECT_FALSE(first->isOpen());
    EXPECT_TRUE(second->isOpen());
    EXPECT_EQ(closed, 1);

    // Closed by hideTips, then again by the next showCommonTips: one close only.
    tips().hideTips();
    EXPECT_FALSE(second->isOpen());
    EXPECT_EQ(closed, 2);
    auto third = tips().showCommonTips("规则三", touched(100, 100));
    EXPECT_EQ(closed, 2);
    EXPECT_TRUE(third->isOpen());
}

TEST_F(CommonTipsManagerTest, TheIntimacyBoxStandsOnTheTopLayerBesideThePoint) {
    auto box = tips().showQimiduTips({1200, 100});
    ASSERT_EQ(layerOf(box->root_wnd.get()), services::ViewMgrTag::TOP_TAG);
    EXPECT_EQ(box->root_wnd->getContentSize(), Size(350, 300));
    EXPECT_EQ(box->root_wnd->getAnchorPoint(), Vec2(0, 1));
    // 1200 + 10 + 350 would pass the right edge, so the box goes left of the point, to 840. Its
    // top is 100 + 10 + 300 = 410.
    EXPECT_EQ(box->root_wnd->getPosition(), Vec2(1200 - 350 - 10, 410));
    EXPECT_EQ(box->title_label->getString(), "亲密度效果说明");
    EXPECT_EQ(box->buff_label->getString(), "好友组队获得亲密度ＢＵＦＦ");
    EXPECT_EQ(box->desc_label->getPosition(), Vec2(10, 245));

    box->setPos(20, 30);  // the top-left corner moves, the anchor stays
    EXPECT_EQ(box->root_wnd->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(box->root_wnd->getPosition(), Vec2(20, 30));

    tips().hideTips();
    EXPECT_EQ(box->root_wnd->getParent(), nullptr);
    // Closing strips the children too, while the box object lives on through the test's own
    // pointer.
    EXPECT_EQ(box->root_wnd->getChildrenCount(), 0u);
    box->close();  // a second close does nothing
}

TEST_F(CommonTipsManagerTest, BoxesOfOtherFeaturesComeThroughTheirLinks) {
    // Not filled: nothing opens.
    EXPECT_EQ(tips().showXilianSkillTips(Value::table(), {100, 100}), nullptr);
    EXPECT_TRUE(tips().tipsList().empty());

    std::vector<Value> got;
    std::shared_ptr<FakeBox> made;
    // Plays the part of the feature's function: it records the arguments and hands the box over as
    // a TipsBox, while made keeps the full type so its counters can be read.
    const auto filler = [&](const std::vector<Value>& args) {
        got = args;
        made = std::make_shared<FakeBox>();
        return Value::object(std::static_pointer_cast<common::TipsBox>(made));
    };
    base::FeatureLinks::fill("XilianSkillTips.open", filler);
    base::FeatureLinks::fill("PartnerSkillListTips.setDataVo", filler);

    tips().showXilianSkillTips(Value(int64_t{7}), {100, 100}, Value(int64_t{10}));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].toInt(), 10);  // the delay first, then the fill arguments
    EXPECT_EQ(got[1].toInt(), 7);
    // Follows the usual rule: 100 + 10 = 110 and, with a height of 50, 100 + 10 + 50 = 160.
    EXPECT_EQ(made->corner, Vec2(110, 160));
    // The next link overwrites made, so the first box is kept apart for the check at the end.
    auto xilian = made;

    tips().showPartnerSkillList(Value(int64_t{1}), {100, 100});
    EXPECT_EQ(made->corner, Vec2(-1, -1));  // left where its class put it
    // No delay was passed; its slot is still handed over and holds nil.
    EXPECT_TRUE(got[0].isNil());

    tips().hideTips();
    EXPECT_EQ(xilian->closes, 1);
    EXPECT_EQ(made->closes, 1);
    EXPECT_TRUE(tips().tipsList().empty());
}

}  // namespace
