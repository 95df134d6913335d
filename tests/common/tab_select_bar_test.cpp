/*
 * Exercises a tab bar whose entries are given by value: layout, selection, styling, red points,
 * hiding tabs and lifetime. A selection passes from a click or from setSelectByIndex to the tabs,
 * which are restyled, and then to the change callback, but only if the index differs from the one
 * held. The optional check stands in front of clicks alone. Most tests read the result from the
 * tabs' nodes, and the expected positions follow from the image sizes and the spacing.
 */
#include "common/tab_select_bar.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "config/config_loader.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/screen_checks.h"
#include "support/screen_width.h"

using common::TabEntry;
using common::TabSelectBar;
using common::TabSelectBarDirection;
using engine::Color4B;
using engine::Value;
using engine::Vec2;

namespace {

// Entries without a width and height take this image's size, so many expected positions below are
// built on 30 and 20.
const std::string kSelectTab = "images/panel_rgb_30x20.png";  // 30 x 20
const std::string kPoint = "images/badge_rgba_24x16.png";     // 24 x 16

// An empty label leaves the optional unset instead of storing an empty text.
TabEntry entry(std::string label = "", std::optional<double> w = {}, std::optional<double> h = {}) {
    TabEntry e;
    e.select_path = kSelectTab;
    e.unselect_path = kSelectTab;
    e.icon_path = kPoint;
    e.width = w;
    e.height = h;
    if (!label.empty()) e.label = std::move(label);
    return e;
}

std::vector<TabEntry> selectEntries(int n, std::optional<double> w = {},
                                    std::optional<double> h = {}) {
    std::vector<TabEntry> list;
    for (int i = 1; i <= n; ++i)
        list.push_back(entry("t" + std::to_string(i), w, h));
    return list;
}

// The loader and the global constants are singletons, so SetUp resets them to keep one test's
// state out of the next.
class TabSelectBarTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        base::LazyLoader::getInstance().reset();
        config::ConfigLoader::install();
        common::GlobalConstants::getInstance().reset();
    }
    void TearDown() override {
        // Runs first, before the loader is reset and the base class tears down.
        testing_support::checkStandingScreens();
        base::LazyLoader::getInstance().reset();
        EngineTest::TearDown();
    }

    // Positions come in tab order, not sorted, so the order of the tabs is checked along with the
    // spacing.
    std::vector<double> ys(const TabSelectBar& bar) const {
        std::vector<double> out;
        for (const auto& tab : bar.getBtnTabel())
            out.push_back(tab->getPosition().y);
        return out;
    }
    std::vector<double> xs(const TabSelectBar& bar) const {
        std::vector<double> out;
        for (const auto& tab : bar.getBtnTabel())
            out.push_back(tab->getPosition().x);
        return out;
    }
    // The world centre of a tab, for a tap.
    static Vec2 centreOf(const common::TabSelectBtn& tab) {
        // Goes through the root's own space, so the point stays right after the bar has been moved
        // with setPosition.
        const auto& root = *tab.getRoot();
        return root.convertToWorldSpace(
            {root.getContentSize().width / 2, root.getContentSize().height / 2});
    }

    std::vector<int> reported;
};

TEST_F(TabSelectBarTest, BarsAreSizedAndPlacedByDirectionSpacingAndEnds) {
    struct Case {
        TabSelectBarDirection direction;
        double space;
        bool ignoreEnds;
        std::optional<double> size;  // width and height of every entry; unset: the image's
        engine::Size expected;
        std::vector<double> positions;  // y for vertical bars, x for horizontal ones
    };
    // Each tab takes its length plus the space: 3 x (100 + 5) = 315, and ignoring the ends drops
    // one space, 310. A vertical bar puts its first tab at the top, so y runs down 210, 105, 0,
    // while x in a row runs up from 0.
    const Case cases[] = {
        {TabSelectBarDirection::vertical, 5, false, 100, {100, 315}, {210, 105, 0}},
        {TabSelectBarDirection::vertical, 5, true, 100, {100, 310}, {210, 105, 0}},
        {TabSelectBarDirection::vertical, 5, false, {}, {30, 75}, {50, 25, 0}},
        {TabSelectBarDirection::horizontal, 0, false, 68, {204, 68}, {0, 68, 136}},
        {TabSelectBarDirection::horizontal, 4, false, {}, {102, 20}, {0, 34, 68}},
    };
    for (const Case& c : cases) {
        auto bar = TabSelectBar::New(testing_support::windowPageHost(scene), c.direction, c.space,
                                     selectEntries(3, c.size, c.size), {}, c.ignoreEnds);
        SCOPED_TRACE(testing::Message() << "direction " << static_cast<int>(c.direction)
                                        << " space " << c.space << " ends " << c.ignoreEnds);
        EXPECT_EQ(bar->getContentSize(), c.expected);
        EXPECT_EQ(c.direction == TabSelectBarDirection::vertical ? ys(*bar) : xs(*bar),
                  c.positions);
        // Removes the bar before the next round builds another in the same place.
        bar->DeleteMe();
    }
    // A single tab with the ends ignored takes no spacing.
    auto single = TabSelectBar::New(testing_support::windowPageHost(scene),
                                    TabSelectBarDirection::vertical, 5, selectEntries(1), {}, true);
    // One tab has no gap between tabs, so the height is the image's 20 and not 25.
    EXPECT_EQ(single->getContentSize(), engine::Size(30, 20));
    EXPECT_EQ(ys(*single), std::vector<double>{0});
}

TEST_F(TabSelectBarTest, ChangesAreReportedOnceAndARebuildReportsOnlyAfterClearing) {
    auto bar =
        TabSelectBar::New(testing_support::windowPageHost(scene), TabSelectBarDirection::horizontal,
                          5, selectEntries(3), [this](int i) { reported.push_back(i); });
    EXPECT_EQ(reported, std::vector<int>{1});  // before New returned
    EXPECT_EQ(bar->getSelectIndex(), 1);

    bar->setTabArray(selectEntries(3));  // still 1: no change
    EXPECT_EQ(reported, std::vector<int>{1});
    // With the held index cleared, the automatic selection of tab 1 counts as a change and is
    // reported again.
    bar->per_select_index.reset();
    bar->setTabArray(selectEntries(3));
    EXPECT_EQ(reported, (std::vector<int>{1, 1}));

    // Tab 1 is already selected, so only the 3 is added to the record.
    bar->setSelectByIndex(1);  // the selected one again
    bar->setSelectByIndex(3);
    EXPECT_EQ(reported, (std::vector<int>{1, 1, 3}));
    EXPECT_TRUE(bar->getBtnByIndex(3)->isSelected());
    EXPECT_FALSE(bar->getBtnByIndex(1)->isSelected());
    // The selected tab is drawn above the others.
    EXPECT_EQ(bar->getBtnByIndex(3)->getRoot()->getLocalZOrder(), 3);

    // Beyond the tabs: nothing selected, still reported.
    bar->setSelectByIndex(7);
    // The index is not limited to the three tabs. Callers' callbacks must therefore expect a
    // number with no tab behind it.
    EXPECT_EQ(reported.back(), 7);
    for (const auto& tab : bar->getBtnTabel())
        EXPECT_FALSE(tab->isSelected());

    // A callback set after the list gets no call for the automatic selection.
    std::vector<int> late;
    auto quiet =
        TabSelectBar::New(testing_support::windowPageHost(scene), TabSelectBarDirection::vertical);
    quiet->setPosition(0, 300);  // beside the first bar, not over it
    // The first tab is selected here, before a callback is set, which is why late holds only the
    // 2.
    quiet->setTabArray(selectEntries(2));
    quiet->setChangeItemByIndex([&late](int i) { late.push_back(i); });
    quiet->setChangeItemByIndex({});  // an empty function keeps the old one
    quiet->setSelectByIndex(2);
    EXPECT_EQ(late, std::vector<int>{2});
}

TEST_F(TabSelectBarTest, ClicksSelectUnlessTheCheckRefuses) {
    auto bar =
        TabSelectBar::New(testing_support::windowPageHost(scene), TabSelectBarDirection::horizontal,
                          10, selectEntries(3), [this](int i) { reported.push_back(i); });
    bar->setPosition(100, 100);
    // Set after building, so the automatic selection of tab 1 is past and only later clicks are
    // checked.
    bar->setCheckItemChagneFun([](int i) { return i != 3; });
    auto& touches = engine::EventDispatcher::getInstance();

    touches.tap(centreOf(*bar->getBtnByIndex(2)));
    EXPECT_EQ(bar->getSelectIndex(), 2);
    touches.tap(centreOf(*bar->getBtnByIndex(3)));  // refused
    EXPECT_EQ(bar->getSelectIndex(), 2);
    touches.tap(centreOf(*bar->getBtnByIndex(2)));  // the selected one: nothing new
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));

    bar->setSelectByIndex(3);  // the check is for clicks only
    EXPECT_EQ(reported, (std::vector<int>{1, 2, 3}));

    // A callback that deletes the bar on a click.
    bar->setChangeItemByIndex([&bar](int) { bar->DeleteMe(); });
    // Tab 3 is selected at this point, so tapping 1 is a change and runs the callback. The bar is
    // thus deleted in the middle of its own click handling.
    touches.tap(centreOf(*bar->getBtnByIndex(1)));
    // The test still holds the shared pointer, so the deleted bar can be asked for its tabs.
    EXPECT_TRUE(bar->getBtnTabel().empty());
}

TEST_F(TabSelectBarTest, TabsAreRestyledWhenTheSelectionMoves) {
    const Color4B red(255, 0, 0, 255);
    const Color4B grey(90, 90, 90, 255);
    const Color4B blue(0, 0, 255, 255);
    std::vector<TabEntry> list = selectEntries(2);
    // This text replaces the label only while the tab is selected; afterwards it goes back to t1.
    list[0].select_label = "一!";
    list[0].select_color = red;
    list[0].unselect_color = grey;
    list[0].select_outline = blue;
    list[1].select_color = red;  // no unselect_color: keeps the selected colour afterwards
    auto bar = TabSelectBar::New(testing_support::windowPageHost(scene),
                                 TabSelectBarDirection::vertical, 5, list);

    const auto first = bar->getBtnByIndex(1);
    const auto second = bar->getBtnByIndex(2);
    EXPECT_EQ(first->getLabel()->getString(), "一!");
    EXPECT_EQ(first->getLabel()->getTextColor(), red);
    EXPECT_TRUE(first->getLabel()->isOutlineEnabled());
    // The second tab has not been selected yet, so its select_color has had no effect.
    EXPECT_EQ(second->getLabel()->getTextColor(), Color4B(255, 255, 255, 255));  // Color4[5]
    EXPECT_TRUE(first->getSelectImage()->isVisible());
    EXPECT_FALSE(second->getSelectImage()->isVisible());
    EXPECT_TRUE(second->getUnselectImage()->isVisible());

    bar->setSelectByIndex(2);
    EXPECT_EQ(first->getLabel()->getString(), "t1");
    EXPECT_EQ(first->getLabel()->getTextColor(), grey);
    // Moves the selection away from the second tab, which took on red when selected and has no
    // colour to go back to.
    bar->setSelectByIndex(1);
    EXPECT_EQ(second->getLabel()->getTextColor(), red);

    // The bar's outline skips the selected tab.
    bar->enableOutline(blue, 2);
    // The first tab is the selected one here, so the second shows whether the bar's outline was
    // applied.
    EXPECT_TRUE(second->getLabel()->isOutlineEnabled());

    bar->setTitleSize(30);
    // The label's size is changed through its scale, so the test compares with the scale worked
    // out for size 30.
    EXPECT_DOUBLE_EQ(first->getLabel()->getConstScale(), base::labelScaleForSize(30));
}

TEST_F(TabSelectBarTest, TabsAreFoundByIndexAndByNameOfTheSameType) {
    std::vector<TabEntry> list = selectEntries(3);
    // Only the second tab gets a name; the others are named by their index as a number, as the 3
    // below shows.
    list[1].name = Value("fight");
    auto bar = TabSelectBar::New(testing_support::windowPageHost(scene),
                                 TabSelectBarDirection::horizontal, 0, list);

    EXPECT_EQ(bar->getBtnByIndex(2)->getName(), Value("fight"));
    EXPECT_EQ(bar->getBtnByIndex(3)->getName(), Value(3));
    // Indexes count from 1, so with three tabs both 0 and 4 are outside and give null.
    EXPECT_EQ(bar->getBtnByIndex(0), nullptr);
    EXPECT_EQ(bar->getBtnByIndex(4), nullptr);
    EXPECT_EQ(bar->getBtnByName(Value("fight")), bar->getBtnByIndex(2));
    EXPECT_EQ(bar->getBtnByName(Value(1)), bar->getBtnByIndex(1));
    // Names match by type as well as by value: the number 1 finds the first tab, the text "1"
    // finds none.
    EXPECT_EQ(bar->getBtnByName(Value("1")), nullptr);

    // This capture stays open to the end of the test and also catches the message about the
    // missing image below.
    testing_support::LogCapture log;
    bar->setCircleByName(Value("none"), true);
    EXPECT_TRUE(log.contains("icon name==>nonenot found!!!"));

    // The red point with a number, then neither.
    bar->setCircleNumByName(Value("fight"), 3);
    const auto tab = bar->getBtnByIndex(2);
    ASSERT_NE(tab->getCircleIcon(), nullptr);
    EXPECT_TRUE(tab->getCircleIcon()->isVisible());
    // The centre of the 24 x 16 badge lies half its size in from the tab's top right corner and
    // then 5 outwards each way: (23, 17) on a 30 x 20 tab.
    EXPECT_EQ(tab->getCircleIcon()->getPosition(), Vec2(30 - 12 + 5, 20 - 8 + 5));
    EXPECT_EQ(tab->getCircleNum()->getString(), "3");
    // Zero hides the icon and clears the number; the node itself is kept.
    bar->setCircleNumByName(Value("fight"), 0);
    EXPECT_FALSE(tab->getCircleIcon()->isVisible());
    EXPECT_EQ(tab->getCircleNum()->getString(), "");

    // A tab without a red-point image shows nothing.
    std::vector<TabEntry> bare = selectEntries(1);
    // The path is cleared before the bar is built, since the bar gets its entries at that moment.
    bare[0].icon_path.clear();
    auto plain = TabSelectBar::New(testing_support::windowPageHost(scene),
                                   TabSelectBarDirection::horizontal, 0, bare);
    plain->setPosition(0, 300);  // beside the first bar, not over it
    plain->getBtnByIndex(1)->showCircleLabel(2);
    EXPECT_EQ(plain->getBtnByIndex(1)->getCircleIcon(), nullptr);
    EXPECT_TRUE(log.contains("tishi icon_path is nil!!!"));
}

TEST_F(TabSelectBarTest, HiddenTabsCloseUpAndShowingThemRestoresTheRow) {
    auto column = TabSelectBar::New(testing_support::windowPageHost(scene),
                                    TabSelectBarDirection::vertical, 5, selectEntries(4));
    // Four tabs at a step of 20 + 5, counted from the bottom: the first stands at 75.
    EXPECT_EQ(ys(*column), (std::vector<double>{75, 50, 25, 0}));
    column->setTabButtonVisible({3}, false);
    EXPECT_FALSE(column->getBtnByIndex(3)->isVisible());
    EXPECT_EQ(column->getBtnByIndex(1)->getPosition().y, 75);
    EXPECT_EQ(column->getBtnByIndex(2)->getPosition().y, 50);
    // Only the tab after the hidden one moves: the fourth goes from 0 up to 25, the place the
    // third had.
    EXPECT_EQ(column->getBtnByIndex(4)->getPosition().y, 25);
    column->setTabButtonVisible({3}, true);
    EXPECT_TRUE(column->getBtnByIndex(3)->isVisible());
    EXPECT_EQ(ys(*column), (std::vector<double>{75, 50, 25, 0}));
    // Hiding and showing another tab leaves the selection alone.
    EXPECT_EQ(column->getSelectIndex(), 1);

    // A row: a hidden first tab keeps its place empty; the others close up.
    auto row = TabSelectBar::New(testing_support::windowPageHost(scene),
                                 TabSelectBarDirection::horizontal, 10, selectEntries(4));
    row->setPosition(300, 0);  // beside the column, not over it
    // Takes pairs of index and visibility, so several tabs change in one call; tabs not named stay
    // as they are.
    row->setTabVisibleState({{1, false}, {3, false}});
    EXPECT_FALSE(row->getBtnByIndex(1)->isVisible());
    EXPECT_TRUE(row->getBtnByIndex(2)->isVisible());
    EXPECT_EQ(row->getBtnByIndex(2)->getPosition().x, 40);
    // The step is 30 + 10, so the fourth tab normally stands at 120 and moves by one step into the
    // third's place.
    EXPECT_EQ(row->getBtnByIndex(4)->getPosition().x, 80);
    EXPECT_EQ(row->getContentSize().width, 160);  // the size stays
}

}  // namespace

namespace {

// The usual order: an empty bar first, its tabs given later; the maker keeps no pointer.
TEST_F(TabSelectBarTest, ABarGivenItsTabsAfterNewLivesWithItsRoot) {
    std::weak_ptr<TabSelectBar> weak;
    {
        auto bar = TabSelectBar::New(testing_support::windowPageHost(scene),
                                     TabSelectBarDirection::horizontal, 5);
        // Set before the tabs this time, so the automatic selection of tab 1 is reported as well.
        bar->setChangeItemByIndex([this](int i) { reported.push_back(i); });
        bar->setTabArray(selectEntries(2));
        weak = bar;
    }
    // Lets a few frames pass, so the bar has to survive ordinary updates with no pointer held by
    // its maker.
    for (int i = 0; i < 3; ++i)
        step(1.0 / 60);
    ASSERT_FALSE(weak.expired()) << "the root holds the bar";
    engine::EventDispatcher::getInstance().tap(centreOf(*weak.lock()->getBtnByIndex(2)));
    EXPECT_EQ(reported, (std::vector<int>{1, 2}));
    // Detaching the root must release the last owner. The pointer from lock ends with this
    // statement, before expiry is checked.
    weak.lock()->getRoot()->removeFromParent();
    EXPECT_TRUE(weak.expired()) << "and goes with it";
}

}  // namespace
