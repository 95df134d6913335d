/*
 * Covers the tips boxes, the self-closing box run by CommonTipsManager, and the notice window with
 * its cells. Boxes are measured against their own labels, and closing is checked by advancing the
 * engine clock or tapping. The notice, the manager and the cell templates are shared between
 * calls, so the tests close or delete what they open and check what is left behind. The notice is
 * also tried on several screen widths with a touchable layer beneath it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/common_notice.h"
#include "common/common_notice_item.h"
#include "common/common_tips.h"
#include "common/common_tips_ii.h"
#include "common/common_tips_manager.h"
#include "common/dialog_fixture.h"
#include "common/richlabel/rich_label.h"
#include "common/ui_template.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_loader.h"
#include "support/log_capture.h"
#include "support/screen_width.h"

using engine::Value;
using engine::Vec2;

namespace {

class TipsAndNoticeTest : public testing_support::DialogTest {
  protected:
    // Builds a table of n entries with keys from 1. They share bid 1, and count equals the key, so
    // the entries can be told apart.
    static Value list(int n) {
        Value t = Value::table();
        for (int i = 1; i <= n; ++i) {
            Value e = Value::table();
            e.set("bid", Value(int64_t{1}));
            e.set("count", Value(int64_t{i}));
            t.set(i, e);
        }
        return t;
    }
};

TEST_F(TipsAndNoticeTest, ATipsBoxFitsItsTextWithinItsMargins) {
    auto tips = common::CommonTipsII::New();
    tips->showTips("一", 350, 20);
    const engine::Size box = tips->getContentSize();
    const engine::Size text = tips->tips_label->getSize();
    // The text gets 40 more in width and 30 more in height, with a lower limit of 30 by 20 for the
    // whole box.
    EXPECT_EQ(box.width, std::max(text.width + 40, 30.0));
    EXPECT_EQ(box.height, std::max(text.height + 30, 20.0));
    EXPECT_GE(box.width, 30);
    EXPECT_GE(box.height, 20);
    EXPECT_EQ(tips->background->getContentSize(), box);
    // The label is placed from the top left corner of the box, 17 in and 16 down, so its y depends
    // on the final height.
    EXPECT_EQ(tips->tips_label->getPosition(), Vec2(17, box.height - 16));

    // A long text wraps at the width it is given.
    tips->showTips(std::string(200, 'a'), 100, 20);
    EXPECT_LE(tips->tips_label->getSize().width, 100);
    // The background and one label: showing a second text must not pile up labels.
    EXPECT_EQ(tips->root_wnd->getChildrenCount(), 2u);  // the old label is gone

    tips->setPosition(100, 500);
    // Anchored at its top left corner, the box hangs down and to the right from the position it is
    // given.
    EXPECT_EQ(tips->root_wnd->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(tips->root_wnd->getPosition(), Vec2(100, 500));

    auto view = common::CommonTips::New();
    view->open();
    view->showTips("规则", 350, 20);
    EXPECT_EQ(view->tips_label->getPosition(), Vec2(17, view->getContentSize().height - 16));
    view->close();  // as its opener does: a window is not dropped while open
}

TEST_F(TipsAndNoticeTest, TheSelfClosingBoxAsksTheManagerAfterItsDelayOrAnOutsideTouch) {
    auto& manager = common::CommonTipsManager::getInstance();
    // A box counts as shown while its screen background has a parent. The shared pointer keeps the
    // object alive after closing, so it can still be asked.
    const auto shown = [](const std::shared_ptr<common::CommonTipsII>& box) {
        return box->getScreenBg()->getParent() != nullptr;
    };
    auto tips = manager.showCommonTipsII("规则", {400, 400}, 20, 5);
    EXPECT_EQ(
        tips->getScreenBg()->getParent(),
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::MSG_TAG).get());
    // 4.9 s is just short of the delay of 5 s; the next 0.2 s carries the clock past it.
    director().advance(4.9, 0.1);
    EXPECT_TRUE(shown(tips));
    director().advance(0.2, 0.1);
    EXPECT_FALSE(shown(tips));
    // Closing also takes the box out of the manager's list.
    EXPECT_TRUE(manager.tipsList().empty());

    tips = manager.showCommonTipsII("规则", {400, 400}, 20, 5);
    director().advance(1, 0.5);
    tap(*tips->root_wnd);  // on the box: nothing
    EXPECT_TRUE(shown(tips));
    // The corner of the screen lies outside the box, so this touch closes it long before its delay
    // is over.
    tapAt({5, 5});
    EXPECT_FALSE(shown(tips));

    // The closed box's pending close went with it: it does not cut the next box short.
    auto next = manager.showCommonTipsII("规则", {400, 400}, 20, 5);
    // The earlier box opened 1 s before this one, so its own close would have come 4 s into this
    // box's time. 4.5 s is past that point and still short of this box's 5 s.
    director().advance(4.5, 0.5);
    EXPECT_TRUE(shown(next));
    director().advance(1, 0.5);
    EXPECT_FALSE(shown(next));
}

TEST_F(TipsAndNoticeTest, TheNoticeSizesItsContainerByTheEntries) {
    // The number of entries handed in, with the container size and the number of cells expected
    // from it.
    struct Case {
        int entries;
        engine::Size size;
        size_t cells;
    };
    // Four cells fill a row and a fifth starts a second one, which raises the height from 190 to
    // 360. Ten entries give the same result as eight.
    const Case cases[] = {{1, {200, 190}, 1},
                          {4, {680, 190}, 4},
                          {5, {680, 360}, 5},
                          {8, {680, 360}, 8},
                          {10, {680, 360}, 8}};
    auto& notice = common::CommonNotice::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        testing_support::LogCapture log;
        // The notice is still open from the previous case, so this also checks that new data
        // replaces the old cells and does not add to them.
        notice.setData(list(c.entries));
        EXPECT_EQ(
            log.contains(std::to_string(c.entries) + " entries, the notice shows the first 8"),
            c.entries > 8);
        ASSERT_TRUE(notice.isOpen());
        const auto container = engine::UiLoader::findChildByName(notice.root_wnd, "container");
        EXPECT_EQ(container->getContentSize(), c.size);
        // This is the top left corner of a box centred on a 1280 by 720 screen: a size of 680 by
        // 360 gives (300, 540).
        EXPECT_EQ(container->getPosition(),
                  Vec2((1280 - c.size.width) / 2, (720 + c.size.height) / 2));
        // The shipped layout's frame stretches to the container.
        const auto back = engine::UiLoader::findChildByName(container, "back");
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->getContentSize(), c.size);
        EXPECT_NE(back->describe().find("resource/bg/bg_13.png"), std::string::npos);
        ASSERT_EQ(notice.assets.size(), c.cells);
        // The first row is placed from the top edge: y is 10 in a container 190 high and 180 in
        // one 360 high.
        EXPECT_EQ(notice.assets[0]->getPosition(), Vec2(20, c.size.height - 180));
        if (c.cells >= 5) {
            // The fifth cell is back at the left margin, in the lower row.
            EXPECT_EQ(notice.assets[4]->getPosition(), Vec2(20, 20));
        }
        if (c.cells >= 4) {
            // Cells are 160 apart, so the fourth is at 20 + 3 * 160 = 500.
            EXPECT_EQ(notice.assets[3]->getPosition().x, 500);
        }
    }
    // The confirm button closes and deletes the cells.
    const auto button = engine::UiLoader::findChildByName(notice.root_wnd, "comfirm_btn");
    ASSERT_NE(button, nullptr);
    EXPECT_NE(button->describe().find("resource/btn/btn1.png"), std::string::npos);
    step(0.016);
    tap(*button);
    EXPECT_FALSE(notice.isOpen());
    EXPECT_TRUE(notice.assets.empty());

    // Nil, a plain string and an empty table hold no entries, so the closed notice must stay
    // closed.
    for (const Value& bad : {Value(), Value("x"), Value::table()}) {
        notice.setData(bad);
        EXPECT_FALSE(notice.isOpen());
    }
}

TEST_F(TipsAndNoticeTest, OnEveryWidthTheNoticeKeepsATapAtASideOfTheScreen) {
    // This local hides the fixture's scene: the layer beneath goes into the scene that the
    // director is running now.
    const auto scene = engine::Director::getInstance().getRunningScene();
    ASSERT_NE(scene, nullptr);
    auto& notice = common::CommonNotice::getInstance();
    for (const double width : testing_support::kScreenWidths) {
        // Set before the visible area is read, so that the layer, the notice and the taps all work
        // with the same width.
        const testing_support::ScreenWidth screen(width);
        const engine::Rect area = testing_support::visibleArea();
        // What stands beneath the notice over the whole screen.
        auto beneath = engine::Layout::create();
        beneath->setContentSize(area.size);
        beneath->setAnchorPoint(0, 0);
        beneath->setPosition(area.origin);
        beneath->setTouchEnabled(true);
        int reached = 0;
        // Only the end of a touch is counted, so one tap adds one. The listener holds a reference
        // to reached, which is local to the loop body; the layer is removed before that goes out
        // of scope.
        beneath->addTouchEventListener(
            [&reached](engine::Widget*, engine::Widget::TouchEventType t) {
                if (t == engine::Widget::TouchEventType::ENDED) ++reached;
            });
        // The very low z-order puts the layer under everything else in the scene.
        scene->addChild(beneath, -1000);
        notice.setData(list(2));
        ASSERT_TRUE(notice.isOpen());
        step(0.016);
        for (const bool right : {false, true}) {
            SCOPED_TRACE(testing::Message() << width << (right ? " right" : " left"));
            // Two units inside the screen edge at half height, beside the centred container and
            // not on it.
            tapAt({right ? area.getMaxX() - 2 : area.getMinX() + 2, area.getMidY()});
            EXPECT_EQ(reached, 0);
            EXPECT_TRUE(notice.isOpen());
        }
        tap(*engine::UiLoader::findChildByName(notice.root_wnd, "comfirm_btn"));
        // The notice is one shared object, so it has to be closed before the next width is tried.
        ASSERT_FALSE(notice.isOpen());
        // With the notice gone the same tap reaches what it covered.
        tapAt({area.getMinX() + 2, area.getMidY()});
        // The count of one shows that the layer does take taps, which gives the zeros above their
        // meaning.
        EXPECT_EQ(reached, 1) << width;
        beneath->removeFromParent();
    }
}

TEST_F(TipsAndNoticeTest, NoticeCellsShowAssetsAndItems) {
    auto parent = engine::Node::create();
    scene->addChild(parent);
    auto cell = common::CommonNoticeItem::New(parent);
    cell->setData(1, 25);
    const auto find = [&](const char* name) {
        return engine::UiLoader::findChildByName(cell->root_wnd, name);
    };
    EXPECT_EQ(find("icon")->getScale(), 0.8);
    EXPECT_NE(find("kuang")->describe().find("qualitycell1"), std::string::npos);
    auto count = std::dynamic_pointer_cast<engine::Text>(find("count_label"));
    EXPECT_EQ(count->getString(), "25");
    auto name = std::dynamic_pointer_cast<engine::Text>(find("name_lebel"));
    EXPECT_FALSE(name->getString().empty());
    // The name takes the colour for quality 1, the same quality as the frame picture checked
    // above.
    EXPECT_EQ(name->getTextColor(), config::ConfigColor::quality4BColor(1));

    // An item without a record leaves the cell as it was.
    auto other = common::CommonNoticeItem::New(parent);
    // The count label keeps the 0 it had from the layout; the 3 passed in is not shown.
    other->setData(999999999, 3);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Text>(
                  engine::UiLoader::findChildByName(other->root_wnd, "count_label"))
                  ->getString(),
              "0");
}

TEST_F(TipsAndNoticeTest, CellsShareOnePrototypeAndRestoreTheirStates) {
    auto parent = engine::Node::create();
    scene->addChild(parent);
    auto first = common::CommonNoticeItem::New(parent);
    auto second = common::CommonNoticeItem::New(parent);
    // A reference to the live template list, so the counts below follow the cells as they are made
    // and deleted. The name hides the fixture's list helper in this test.
    auto& list = common::UITemplate::template_list();
    ASSERT_EQ(list.count("notice_item"), 1u);
    // The layout is kept once, while this number counts the cells that use it.
    EXPECT_EQ(common::UITemplate::template_count()["notice_item"], 2);

    // Disabled before it is hidden: showing the cell again must bring back the disabled state and
    // not simply enable it.
    first->setEnabled(false);
    first->setVisible(false);
    EXPECT_FALSE(first->root_wnd->isVisible());
    first->setVisible(true);
    EXPECT_TRUE(first->getVisible());
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(first->root_wnd.get())->isEnabled());
    second->setVisible(false);
    second->setVisible(true);
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(second->root_wnd.get())->isEnabled());

    first->DeleteMe();
    // One user is left, so the prototype stays; it goes with the last cell.
    EXPECT_EQ(list.count("notice_item"), 1u);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    second->DeleteMe();
    EXPECT_EQ(list.count("notice_item"), 0u);
    // The next cell loads the layout again.
    auto third = common::CommonNoticeItem::New(parent);
    EXPECT_EQ(list.count("notice_item"), 1u);
}

}  // namespace
