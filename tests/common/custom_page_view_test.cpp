/*
 * Checks a paged view that builds its pages as they are needed, one ahead of the page shown, and
 * turns them with arrow buttons. The fixture logs pages as they are created and page turns as they
 * are reported, and the tests compare those logs after loading entries or tapping an arrow.
 * Loading entries builds the first pages and reports page 1 straight away, so the page size and
 * callbacks are set before it.
 */
#include "common/custom_page_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "support/config_fixture.h"
#include "support/log_capture.h"
#include "support/screen_width.h"

using common::CustomPageView;
using engine::Value;
using engine::Vec2;

namespace {

Value entries(int n) {
    Value list = Value::table();
    for (int i = 1; i <= n; ++i)
        list.append(i);
    return list;
}

class CustomPageViewTest : public testing_support::ConfigTest {
  protected:
    std::shared_ptr<CustomPageView> make(int perPage, bool arrows = true, bool dots = false) {
        auto view = CustomPageView::create({500, 76}, arrows, dots);
        view->per_page = perPage;
        view->setPosition({100, 300});
        testing_support::windowPageHost(scene)->addChild(view);
        view->addCreatePageCallBack(
            [this](const Value&, int page, const std::shared_ptr<engine::Layout>& layout) {
                created.push_back(page);
                // The page must have its full size before the callback fills it, since content may
                // be placed by that size.
                EXPECT_EQ(layout->getContentSize(), engine::Size(500, 76));
            });
        view->addTurnCallBack([this](int page) { turns.push_back(page); });
        return view;
    }
    // The 30 steps add up to 0.48 s, long enough for the page to finish sliding before a test
    // looks at it. The button is used just for the tap's position, because the turn may destroy
    // it.
    void tapArrow(engine::Button* button) {
        engine::EventDispatcher::getInstance().tap(button->convertToWorldSpaceAR({0, 0}));
        for (int i = 0; i < 30; ++i)
            step(0.016);
    }
    static bool usable(engine::Button* button) { return button->isTouchEnabled(); }
    std::vector<int> created;
    std::vector<int> turns;
};

TEST_F(CustomPageViewTest, PagesAndArrowsByCount) {
    struct Case {
        int entries;
        int perPage;
        int pages;
        std::vector<int> created;
        bool next;
    } cases[] = {{19, 18, 2, {1, 2}, true}, {6, 6, 1, {1}, false}, {40, 6, 7, {1, 2}, true}};
    for (const Case& c : cases) {
        created.clear();
        auto view = make(c.perPage);
        view->setViewData(entries(c.entries));
        EXPECT_EQ(view->getTotPage(), c.pages) << c.entries;
        EXPECT_EQ(created, c.created) << c.entries;
        EXPECT_FALSE(usable(view->getLeftBtn())) << c.entries;
        EXPECT_EQ(usable(view->getRightBtn()), c.next) << c.entries;
    }
}

TEST_F(CustomPageViewTest, TurningCreatesOnePageAhead) {
    auto view = make(6);
    view->setViewData(entries(40));
    EXPECT_EQ(turns, std::vector<int>{1});
    step(0.1);
    tapArrow(view->getRightBtn());
    EXPECT_EQ(view->getCurPage(), 2);
    // Turning to page 2 builds page 3 ahead. Going back builds nothing, because pages already made
    // are kept.
    EXPECT_EQ(created, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(usable(view->getLeftBtn()));
    tapArrow(view->getLeftBtn());
    EXPECT_EQ(view->getCurPage(), 1);
    EXPECT_EQ(created, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(turns, (std::vector<int>{1, 2, 1}));

    // 19 entries at 18 a page make two pages, so one turn reaches the last and the arrows swap
    // roles.
    auto two = make(18);
    two->setViewData(entries(19));
    step(0.1);
    tapArrow(two->getRightBtn());
    EXPECT_EQ(two->getCurPage(), 2);
    EXPECT_FALSE(usable(two->getRightBtn()));
    EXPECT_TRUE(usable(two->getLeftBtn()));
}

// A screen may close itself when its page turns.
TEST_F(CustomPageViewTest, ATurnCallbackMayDropTheView) {
    // Declared outside the scope because the callback refers to it after the test has let go of
    // the view, which the scene alone then keeps.
    std::weak_ptr<CustomPageView> weak;
    {
        auto view = make(6, true, true);
        view->setViewData(entries(40));
        view->addTurnCallBack([&weak](int page) {
            if (auto pages = weak.lock(); pages && page == 2) pages->removeFromParent();
        });
        weak = view;
    }
    step(0.1);
    engine::Button* next = weak.lock()->getRightBtn();
    tapArrow(next);
    EXPECT_TRUE(weak.expired());
}

TEST_F(CustomPageViewTest, DotsAndArrowPlaces) {
    auto view = make(6, true, true);
    view->setViewData(entries(18));
    ASSERT_EQ(view->getLights().size(), 3u);
    // Step 12 + 20: the first centre at (500 - 96) / 2.
    const double xs[] = {202, 234, 266};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(view->getLights()[i]->getPosition(), Vec2(xs[i], 20));
    view->adjustLightPos();  // gap and height default to 10
    // With a gap of 10 the step is 12 + 10 = 22, so three dots take 66 and the first centre is at
    // 217.
    EXPECT_EQ(view->getLights()[0]->getPosition(), Vec2((500 - 66) / 2.0, 10));

    view->adjustArrowGap(20);
    view->adjustArrowPos(8, 0, 0);
    // The left arrow is at 0 - 20 + 8 = -12 and the right one at 500 + 20 = 520, so the 8 moves
    // the left arrow alone. Both sit at half the height of 76.
    EXPECT_EQ(view->getLeftBtn()->getPosition(), Vec2(-12, 38));
    EXPECT_EQ(view->getRightBtn()->getPosition(), Vec2(520, 38));
    EXPECT_EQ(view->getRightBtn()->getScaleX(), -1);

    view->setViewData(Value::table());  // no entries: no pages, yet page 1 made; dots removed
    EXPECT_EQ(view->getTotPage(), 0);
    EXPECT_TRUE(view->getLights().empty());
}

TEST_F(CustomPageViewTest, BadPerPageIsLoggedAndCountsAsOne) {
    // Capturing starts before the view exists, so the error is caught whichever call logs it.
    testing_support::LogCapture log;
    auto view = make(0);
    view->setViewData(entries(3));
    EXPECT_EQ(view->getTotPage(), 3);
    EXPECT_FALSE(log.errors().empty());
    view->showPage(9);  // outside: nothing
    EXPECT_EQ(view->getCurPage(), 1);
}

}  // namespace
