/*
 * Drives a tab bar through its list of tabs, through selection from code and through taps sent to
 * the event dispatcher. The fixture collects the indexes the bar reports, and the tests compare
 * that record after each step. The bar takes its list by shared pointer, and whether the pointer
 * is the same decides between ignoring it and rebuilding. The last test checks that a bar lives as
 * long as its root node.
 */
#include "common/tab_bar_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "support/config_fixture.h"
#include "support/screen_width.h"

using common::TabBarButton;
using common::TabBarButtonDirection;
using common::TabBarEntry;
using common::TabBarList;
using engine::Value;

namespace {

const std::string kTab = "images/panel_rgb_30x20.png";    // 30 x 20
const std::string kIcon = "images/badge_rgba_24x16.png";  // 24 x 16

// Tabs are all 100 x 40 with labels from t1 up; the positions and tap points below rest on these
// numbers.
std::vector<TabBarEntry> entries(int n) {
    std::vector<TabBarEntry> list;
    for (int i = 1; i <= n; ++i) {
        TabBarEntry e;
        e.select_path = kTab;
        e.unselect_path = kTab;
        e.width = 100;
        e.height = 40;
        e.label = "t" + std::to_string(i);
        e.select_icon = kIcon;
        e.unselect_icon = kIcon;
        e.tips_res = kIcon;
        list.push_back(e);
    }
    return list;
}

// Each call makes a new list, so two calls with the same n differ for the bar although their
// contents are equal.
TabBarList listOf(int n) {
    return std::make_shared<const std::vector<TabBarEntry>>(entries(n));
}

class TabBarButtonTest : public testing_support::ConfigTest {
  protected:
    // The callback may already run inside New, when a list is given, so reports can hold an entry
    // before the caller has the bar.
    std::shared_ptr<TabBarButton> make(TabBarList list) {
        return TabBarButton::New(testing_support::windowPageHost(scene),
                                 TabBarButtonDirection::horizontal, 10, std::move(list),
                                 [this](int i) { reports.push_back(i); });
    }
    // (50, 20) is the middle of a 100 x 40 tab. The index counts from 1 and must name an existing
    // tab.
    void tapTab(const TabBarButton& bar, int i) {
        const auto& root = bar.getBtnByIndex(i)->getRoot();
        engine::EventDispatcher::getInstance().tap(root->convertToWorldSpace({50, 20}));
    }
    std::vector<int> reports;
};

TEST_F(TabBarButtonTest, SameListIsIgnoredANewOneRebuildsAndReportsOne) {
    const TabBarList list = listOf(3);
    auto bar = make(list);
    EXPECT_EQ(reports, std::vector<int>{1});
    const auto first = bar->getBtnByIndex(1);
    // The same pointer again: no report, and the button object stays the same one.
    bar->setTabArray(list);
    EXPECT_EQ(reports, std::vector<int>{1});
    EXPECT_EQ(bar->getBtnByIndex(1), first);
    bar->setTabArray(listOf(3));
    EXPECT_EQ(reports, (std::vector<int>{1, 1}));
    EXPECT_NE(bar->getBtnByIndex(1), first);
    // Horizontal: each tab the previous width plus the space further.
    EXPECT_EQ(bar->getBtnByIndex(3)->getPosition(), engine::Vec2(220, 0));
    // Three times 100 + 10, so the space after the last tab counts too.
    EXPECT_EQ(bar->getSize(), engine::Size(330, 40));

    bar->setTabArray(listOf(2), true);  // built, nothing selected, nothing reported
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_FALSE(bar->getSelectIndex().has_value());
    EXPECT_FALSE(bar->getBtnByIndex(1)->isSelected());
}

TEST_F(TabBarButtonTest, RepeatedClickReportsAgainSilentSelectionNothing) {
    auto bar = make(listOf(2));
    // Drops the report of tab 1 made while the bar was built.
    reports.clear();
    tapTab(*bar, 2);
    tapTab(*bar, 2);
    EXPECT_EQ(reports, (std::vector<int>{2, 2}));
    // The second argument asks for silence: the selection moves to 1 but the count of reports
    // stays at 2.
    bar->setSelectByIndex(1, true);
    bar->setSelectByIndex(1, true);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(bar->getSelectIndex(), 1);

    std::vector<int> again;
    // This replaces the callback given to New, so later clicks land in again and reports no longer
    // grows.
    bar->setCurItemByIndex([&](int i) { again.push_back(i); });
    bar->setCheckItemChagneFun([](int i) { return i != 2; });
    tapTab(*bar, 2);  // refused
    // Tab 1 is already selected, but this bar reports a click on the selected tab as well.
    tapTab(*bar, 1);
    EXPECT_EQ(again, std::vector<int>{1});
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(TabBarButtonTest, TabLookIconsRibbonAndPress) {
    auto bar = make(listOf(2));
    auto two = bar->getBtnByIndex(2);
    EXPECT_TRUE(two->getUnselectIcon()->isVisible());
    EXPECT_FALSE(two->getSelectIcon()->isVisible());
    EXPECT_FALSE(two->getSelectImage()->isVisible());
    EXPECT_TRUE(two->getUnselectImage()->isVisible());
    bar->setSelectByIndex(2);
    EXPECT_TRUE(two->getSelectIcon()->isVisible());
    EXPECT_FALSE(two->getUnselectImage()->isVisible());

    two->setTipsTitle("天罡阵");
    ASSERT_NE(two->getTipsLabel(), nullptr);
    EXPECT_TRUE(two->getTipsLabel()->isVisible());
    EXPECT_EQ(two->getTipsLabel()->getString(), "天罡阵");
    EXPECT_EQ(two->getTipsLabel()->getRotation(), -45);
    EXPECT_EQ(two->getTipsLabel()->getPosition(), engine::Vec2(15, 26));
    EXPECT_EQ(two->getTipsBg()->getAnchorPoint(), engine::Vec2(0, 1));
    // An empty title hides the ribbon; its label and background remain and can still be asked for.
    two->setTipsTitle("");
    EXPECT_FALSE(two->getTipsLabel()->isVisible());
    EXPECT_FALSE(two->getTipsBg()->isVisible());

    auto& touches = engine::EventDispatcher::getInstance();
    const engine::Vec2 at = two->getRoot()->convertToWorldSpace({50, 20});
    // Began and ended are sent separately because the enlarged state exists only between them.
    touches.touchBegan(1, at);
    EXPECT_DOUBLE_EQ(two->getRoot()->getScale(), 1.05);
    touches.touchEnded(1, at);
    EXPECT_DOUBLE_EQ(two->getRoot()->getScale(), 1);
    bar->setClickNeedScale(false);
    touches.touchBegan(1, at);
    EXPECT_DOUBLE_EQ(two->getRoot()->getScale(), 1);
    // Ends the touch so that none stays open in the shared dispatcher.
    touches.touchEnded(1, at);
}

}  // namespace

namespace {

// The usual order: an empty bar first, its tabs given later; the maker keeps no pointer.
TEST_F(TabBarButtonTest, ABarGivenItsTabsAfterNewLivesWithItsRoot) {
    std::weak_ptr<TabBarButton> weak;
    {
        // A null list builds a bar without tabs, which selects and reports nothing; the report of
        // 1 comes from setTabArray.
        auto bar = make(nullptr);
        bar->setTabArray(listOf(2));
        weak = bar;
    }
    for (int i = 0; i < 3; ++i)
        step(1.0 / 60);
    ASSERT_FALSE(weak.expired()) << "the root holds the bar";
    tapTab(*weak.lock(), 2);
    EXPECT_EQ(reports, (std::vector<int>{1, 2}));
    // The temporary pointer from lock lives until the end of this statement, so expiry can only be
    // checked in the next one.
    weak.lock()->getRoot()->removeFromParent();
    EXPECT_TRUE(weak.expired()) << "and goes with it";
}

}  // namespace
