/*
 * Drives a sidebar through touches and manual frame steps, then checks where its panel rests,
 * which way its arrow points and what it announces. The fixture listens to the show-change event
 * and appends the flag of each announcement to a list, so a test can tell one accepted slide from
 * two. Placement on the right edge is checked both in node coordinates and as drawn.
 */
#include "common/sidebar.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/global_constants.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/config_fixture.h"
#include "support/screen_box.h"
#include "support/shown_tree.h"

using common::Sidebar;

namespace {

class SidebarTest : public testing_support::ConfigTest {
  protected:
    engine::ScenePtr makeScene() override {
        return services::ViewManager::getInstance().getMainScene();
    }
    void SetUp() override {
        ConfigTest::SetUp();
        services::GlobalEvent::getInstance().Bind(
            Sidebar::SHOW_CHANGE_EVENT,
            [this](const services::EventArgs& args) { events.push_back(args[0].toBool()); });
    }
    void slide() {
        // 25 steps of 0.016 s make 0.4 s, which in these tests carries a slide from its touch to
        // its resting place.
        for (int i = 0; i < 25; ++i)
            step(0.016);
    }
    std::vector<bool> events;
};

TEST_F(SidebarTest, SecondTouchDuringASlideIsIgnored) {
    auto bar = Sidebar::create();
    bar->layoutBase(Sidebar::Type::LEFT, {300, 400});
    EXPECT_EQ(bar->getParent(), services::ViewManager::getInstance().getLayerByName("ui").get());
    bar->onArrowBtnTouched();
    step(0.1);
    // At 0.1 s the panel is still moving. Were this touch accepted, the bar would turn back, so
    // the list would gain a second entry and the panel would not rest at -300.
    bar->onArrowBtnTouched();
    slide();
    EXPECT_FALSE(bar->isSideShow());
    EXPECT_EQ(events, std::vector<bool>{false});
    EXPECT_EQ(bar->getMovePanel()->getPosition(), engine::Vec2(-300, 0));
    EXPECT_FALSE(bar->getMovePanel()->isVisible());
    EXPECT_EQ(bar->getArrowBtn()->getScaleX(), -1);
    EXPECT_TRUE(bar->isOpen());  // the side bar itself stays visible

    bar->onArrowBtnTouched();
    EXPECT_TRUE(bar->getMovePanel()->isVisible());  // shown at once when sliding in
    slide();
    EXPECT_EQ(bar->getMovePanel()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(events, (std::vector<bool>{false, true}));
}

TEST_F(SidebarTest, RightEdgePlaceAndSlide) {
    const auto& g = common::GlobalConstants::getInstance();
    auto bar = Sidebar::create();
    bar->layoutBase(Sidebar::Type::RIGHT, {300, 400}, 10, 50);
    EXPECT_DOUBLE_EQ(bar->getPositionX(), g.SCREEN_RIGHT_X - 10 - 300 * g.SCALE_RATE);
    EXPECT_EQ(bar->getPositionY(), 50);
    // Drawn: its right edge 10 inside the visible area, its foot at 50.
    const engine::Rect box = testing_support::screenBox(*bar);
    EXPECT_NEAR(box.getMaxX(), g.SCREEN_RIGHT_X - 10, 0.5);
    EXPECT_NEAR(box.getMinY(), 50, 0.5);
    EXPECT_EQ(bar->getArrowBtn()->getScaleX(), -1);
    bar->onArrowBtnTouched();
    slide();
    // A right-hand panel leaves by plus its width and a left-hand one by minus it, in the bar's
    // own units, without SCALE_RATE.
    EXPECT_EQ(bar->getMovePanel()->getPosition(), engine::Vec2(300, 0));
    // Folded, the panel slid by its own width would still show its offset's breadth on the
    // screen: it is not drawn.
    EXPECT_EQ(testing_support::shownTree(*bar->getMovePanel()), "");
}

TEST_F(SidebarTest, ArrowTouchSlides) {
    auto bar = Sidebar::create();
    bar->layoutBase(Sidebar::Type::LEFT, {300, 400}, 20);
    const auto* arrow = bar->getArrowBtn();
    // The tap enters through the dispatcher at the arrow's world position, so this covers the
    // touch registration that a direct call to the handler skips.
    engine::EventDispatcher::getInstance().tap(arrow->convertToWorldSpaceAR({0, 0}));
    slide();
    EXPECT_FALSE(bar->isSideShow());
    EXPECT_EQ(events, std::vector<bool>{false});
}

}  // namespace
