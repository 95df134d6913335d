// The arena window: its tabs and their pages, the shop and ranking buttons, closing by a touch
// outside, the tab dots, and the events it relays to its pages.
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/custom_button.h"
#include "common/tab_select_bar.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/layout.h"
#include "game/arena/arena_fixture.h"
#include "game/arena/arena_panel.h"
#include "game/arena/trophy_arena_box.h"
#include "game/arena/trophy_arena_events.h"
#include "game/arena/trophy_new_arena_view.h"
#include "game/arena/upgrade_view.h"
#include "support/cover_check.h"
#include "support/geometry_printers.h"
#include "support/screen_box.h"
#include "support/screen_width.h"

namespace {

using engine::Value;
using game::ArenaPage;
using game::ArenaPanel;
using game::TrophyArenaInfoPtr;
using Strings = std::vector<std::string>;

// Extends the arena fixture with two things the window needs: image files written before it is
// built, and three feature links replaced by recorders. A test feeds server answers with play(),
// opens the window through ctrl, then reads the pages and `calls`.
class ArenaPanelTest : public arena_testing::ArenaTest {
  protected:
    void SetUp() override {
        ArenaTest::SetUp();
        const auto& root = writableDir();
        arena_testing::writePng(root / "resource/btn/btn3_selectlight.png", 60, 100);
        arena_testing::writePng(root / "resource/btn/select_tab1.png", 60, 100);
        arena_testing::writePng(root / "resource/common/tishi.png", 20, 20);
        // Drops file lookups cached before the images above existed, so their paths are resolved
        // anew.
        engine::FileUtils::getInstance().purgeCachedEntries();
        for (const char* link :
             {"ShopCtrl.openView", "RankCtrl.openMainView", "GuiderCtrl.analyseArenaShop"}) {
            // A call is logged as the link's name followed by its arguments, each after a space,
            // such as "ShopCtrl.openView HONOR". An object argument becomes the word "node", so
            // expectations do not depend on which node was passed.
            base::FeatureLinks::fill(link, [this, link](const base::Args& a) {
                std::string call = link;
                for (const Value& v : a)
                    call += " " + (v.isObject() ? std::string("node") : v.toText());
                calls.push_back(call);
                return Value();
            });
        }
    }
    // The view object outlives closeView, which is why tests may still ask it for isOpen() or
    // tab_bar after closing. Only the window's contents are made anew at the next opening.
    ArenaPanel& window() { return *ctrl.getView(); }
    // Null until tab 2 is first selected in an opening. The cast is unchecked and relies on page 2
    // holding an UpgradeView.
    std::shared_ptr<game::UpgradeView> promotion() {
        const ArenaPage* p = window().page(2);
        return p ? std::static_pointer_cast<game::UpgradeView>(p->object) : nullptr;
    }
    // False both for a page not yet made and for one made but hidden; tests that must tell these
    // apart check page(tab) against null.
    bool shown(int64_t tab) {
        const ArenaPage* p = window().page(tab);
        return p && p->root->isVisible();
    }
    // Goes through a real touch on the tab's node, so the touch handling and the selection
    // callback are exercised together.
    void selectTab(int tab) { tap(*window().tab_bar->getBtnByIndex(tab)->getRoot()); }
    // The challenge page of the opening shown, null before it is made.
    std::shared_ptr<game::TrophyNewArenaView> challenge() {
        const ArenaPage* p = window().page(1);
        return p ? std::static_pointer_cast<game::TrophyNewArenaView>(p->object) : nullptr;
    }
    static std::string trophies(const std::shared_ptr<game::TrophyNewArenaView>& page) {
        return page->trophyCupLabel->getString();
    }
    Strings calls;
};

TEST_F(ArenaPanelTest, TheWindowOpensOnTheTabItWasGiven) {
    ctrl.openView();
    ASSERT_TRUE(window().isOpen());
    ASSERT_TRUE(window().tab_bar);
    EXPECT_EQ(window().tab_bar->getSelectIndex(), 1);
    const auto first = challenge();
    ASSERT_TRUE(first);
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(window().page(2), nullptr) << "made at its first selection";
    EXPECT_EQ(first->root->getPosition(), (engine::Vec2{20, 15}));

    // Closing drops the tab bar and the pages. The second opening starts on tab 2 and makes that
    // page alone, so page 1 of the first opening must not reappear.
    ctrl.closeView();
    EXPECT_FALSE(window().tab_bar);
    ctrl.openView(2);
    EXPECT_EQ(window().tab_bar->getSelectIndex(), 2);
    EXPECT_TRUE(shown(2));
    EXPECT_EQ(window().page(1), nullptr);
}

TEST_F(ArenaPanelTest, TheWindowGoesWithADirectorReset) {
    ctrl.openView();
    // Held weakly, because a shared pointer here would itself keep the window alive and expired()
    // could not turn true.
    const std::weak_ptr<ArenaPanel> held = ctrl.getView();
    ASSERT_FALSE(held.expired());
    engine::Director::getInstance().reset();
    EXPECT_TRUE(held.expired());
}

TEST_F(ArenaPanelTest, TabsSwitchPagesAndTheShopTabOpensTheShop) {
    // The state arrives before the window opens, so the first drawing has to come from stored data
    // rather than from an event.
    play("[" + arena_testing::arenaState(120) +
         R"(, {"send": 11301, "fields": {"lev": 1, "num": 0, "rise_send_lev": 0}}])");
    ctrl.openView();
    const auto page = challenge();
    EXPECT_EQ(trophies(page), "120");
    selectTab(2);
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(1)) << "kept, hidden";
    ASSERT_TRUE(promotion());
    EXPECT_EQ(promotion()->cards[0].select != nullptr, true) << "drawn from the promotion state";

    // Tab 3 has no page of its own: the bar marks it selected, the shop link is called and page 2
    // stays visible.
    selectTab(3);
    EXPECT_EQ(calls, Strings{"ShopCtrl.openView HONOR"});
    EXPECT_TRUE(shown(2)) << "the page shown stays";
    EXPECT_EQ(window().tab_bar->getSelectIndex(), 3);
    selectTab(3);
    EXPECT_EQ(calls.size(), 1u) << "selected already";
    selectTab(1);
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(challenge(), page) << "the page made once in an opening";
    EXPECT_EQ(trophies(page), "120");
    // Leaving tab 3 makes it selectable again, so this touch calls the shop a second time, unlike
    // the repeated touch above.
    selectTab(3);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ArenaPanelTest, ATouchOutsideThePanelClosesIt) {
    ctrl.openView();
    tap(*window().main_container);
    EXPECT_TRUE(window().isOpen()) << "inside the panel";
    // A point near the screen's corner, outside the panel; the touch on main_container before it
    // must not count as one outside.
    engine::EventDispatcher::getInstance().tap({5, 5});
    EXPECT_FALSE(window().isOpen());
    ctrl.openView();
    tap(*window().close_btn->getRoot());
    EXPECT_FALSE(window().isOpen());
}

TEST_F(ArenaPanelTest, ANewOpeningMakesNewPagesWithTheCurrentData) {
    play("[" + arena_testing::arenaState(10) + "]");
    ctrl.openView();
    // Holding the first page keeps it alive past closeView. Its label can then still be read, and
    // the second page cannot reuse its address, which keeps the inequality check below meaningful.
    const auto first = challenge();
    ctrl.closeView();
    play("[" + arena_testing::arenaState(30) + "]");
    EXPECT_EQ(trophies(first), "10") << "stored only while closed";
    ctrl.openView();
    const auto second = challenge();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(trophies(second), "30");
    play("[" + arena_testing::arenaState(40) + "]");
    EXPECT_EQ(trophies(second), "40");
}

TEST_F(ArenaPanelTest, TheWindowRelaysItsEventsToThePages) {
    play("[" + arena_testing::arenaState(300) +
         R"(, {"send": 11301, "fields": {"lev": 1, "num": 0, "rise_send_lev": 0}}])");
    ctrl.openView();
    selectTab(2);
    // The answers arrive while tab 2 is shown, so the challenge page must take the 11308 while
    // hidden. The 11304 with code 1 raises the level to 2 and has to reach the promotion page as
    // an event, since its effect node is added then.
    play(R"([{"send": 11305, "fields": {"code": 1, "msg": ""}},
             {"send": 11308, "fields": {"win_times": 2, "state": 0}},
             {"send": 11304, "fields": {"code": 1, "num": 0, "lev": 2}}])");
    const auto page = challenge();
    EXPECT_EQ(trophies(page), "300");
    ASSERT_TRUE(page->box->progBg) << "the box drew the box record";
    EXPECT_TRUE(page->box->progBg->isVisible());
    ASSERT_TRUE(promotion());
    EXPECT_TRUE(promotion()->root->getChildByName("rise_effect")) << "the update's code reaches it";

    ctrl.closeView();
    // The state differs from the 0 sent before, so a binding left over from the closed window
    // would change the held page's status to 2.
    play(R"([{"send": 11308, "fields": {"win_times": 5, "state": 2}}])");
    EXPECT_EQ(page->box->status, 0) << "no binding while closed";
}

TEST_F(ArenaPanelTest, ThePromotionTabShowsItsDotWhileAPromotionIsOpen) {
    // A tab without a dot sprite counts as one whose dot is off.
    const auto dot = [this](int tab) {
        const engine::Sprite* icon = window().tab_bar->getBtnByIndex(tab)->getCircleIcon();
        return icon && icon->isVisible();
    };
    play(R"([{"send": 11301, "fields": {"lev": 1, "num": 0, "rise_send_lev": 0}}])");
    ctrl.openView();
    // The two sides of the limit at level 1: 99 trophies leave the dot off, 100 light it. The
    // window is already open, so the dot must follow each answer without a new opening.
    play("[" + arena_testing::arenaState(99) + "]");
    EXPECT_FALSE(dot(2));
    play("[" + arena_testing::arenaState(100) + "]");
    EXPECT_TRUE(dot(2));
    EXPECT_FALSE(dot(1));
}

TEST_F(ArenaPanelTest, RankingAndTheGuideStep) {
    ctrl.openView();
    // The guide is not called during the opening itself but a moment later; stepping 0.15 seconds
    // is enough to reach it.
    EXPECT_TRUE(calls.empty());
    step(0.15);
    EXPECT_EQ(calls, Strings{"GuiderCtrl.analyseArenaShop node"});
    tap(*window().rank_btn->getRoot());
    EXPECT_EQ(calls.back(), "RankCtrl.openMainView LocalRank 301");
}

// On every width each tab and the ranking button stand out past the panel's right edge by a
// finger's width on the screen, and a finger there reaches them: at 4:3 the window opens at
// 0.75 and the part tucked under the panel would leave less.
TEST_F(ArenaPanelTest, OnEveryWidthAFingerBesideThePanelReachesEachTabAndTheRanking) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // The width is set before the window opens, and the window closes before the next pass, so
        // each measurement is of a layout built for its own width.
        const testing_support::ScreenWidth screen(width);
        ctrl.openView();
        ASSERT_TRUE(window().isOpen());
        const engine::Rect panel = testing_support::screenBox(*window().main_container);
        const auto beside = [&panel](const engine::Node& control) {
            const engine::Rect box = testing_support::screenBox(control);
            EXPECT_TRUE(testing_support::inside(box, testing_support::visibleArea()))
                << ::testing::PrintToString(box);
            EXPECT_GE(box.getMaxX() - panel.getMaxX(), testing_support::kFingertip.width)
                << ::testing::PrintToString(box) << " beside " << ::testing::PrintToString(panel);
            // The touch lands midway between the panel's right edge and the control's right edge.
            // With the panel ending at 1000 and the control at 1060, it is at x 1030, on the part
            // that stands out.
            engine::EventDispatcher::getInstance().tap(
                {(panel.getMaxX() + box.getMaxX()) / 2, box.getMidY()});
        };
        // The window opens on tab 1, so tab 2 is touched first. Starting with tab 1 would prove
        // nothing, as its page is shown already.
        beside(*window().tab_bar->getBtnByIndex(2)->getRoot());
        EXPECT_TRUE(shown(2));
        beside(*window().tab_bar->getBtnByIndex(1)->getRoot());
        EXPECT_TRUE(shown(1));
        beside(*window().tab_bar->getBtnByIndex(3)->getRoot());
        EXPECT_EQ(calls.back(), "ShopCtrl.openView HONOR");
        beside(*window().rank_btn->getRoot());
        EXPECT_EQ(calls.back(), "RankCtrl.openMainView LocalRank 301");
        ctrl.closeView();
        EXPECT_FALSE(window().isOpen());
    }
}

// The guide's hook finds the first opponent's node only on a challenge page that has one.
TEST_F(ArenaPanelTest, TheGuideFindsTheFirstOpponentOnlyOnAPageThatHasIt) {
    // Asked before any opening, the hook has to answer null instead of reaching for a page.
    EXPECT_EQ(ctrl.getArenaFirstEnemyBtn(), nullptr);
    ctrl.openView(2);
    EXPECT_EQ(ctrl.getArenaFirstEnemyBtn(), nullptr) << "no challenge page yet";
    selectTab(1);
    EXPECT_EQ(ctrl.getArenaFirstEnemyBtn(), nullptr) << "the page has no such node";
    // The nodes are built by hand with the names the lookup uses: hero_1 inside main_layout, under
    // the page's root.
    auto hero = engine::Node::create();
    hero->setName("hero_1");
    auto main = engine::Node::create();
    main->setName("main_layout");
    main->addChild(hero);
    challenge()->root->addChild(main);
    EXPECT_EQ(ctrl.getArenaFirstEnemyBtn(), hero);
    // These two hooks answer null even with the window open and the opponent's node present.
    EXPECT_EQ(ctrl.getUpgradeFightBtn(), nullptr);
    EXPECT_EQ(ctrl.getPanelCloseBtn(), nullptr);
}

}  // namespace
