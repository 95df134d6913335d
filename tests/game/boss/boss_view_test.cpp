/*
 * Plays the field boss window against a scripted peer: a test opens it through the controller,
 * answers request 16200 with a list, and then checks rows, order, countdown, selection and layout.
 * The boss table supplies names and levels, while the answer supplies kill state, place and time
 * left, and the two meet by bid. Tests that open the window twice close it, advance the clock and
 * clear the received messages, so that each opening has to send a request of its own. A last test
 * guards the model against a second instance.
 */
#include <gtest/gtest.h>

#include "engine/widgets/scroll_view.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_item.h"
#include "game/boss/boss_model.h"
#include "game/boss/boss_view.h"
#include "game/convoy/convoy_fixture.h"
#include "game/login/denglu_mgr.h"
#include "support/config_fixture.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace boss_testing {
namespace {

using engine::Value;
using testing_support::record;

// The field bosses over the loopback peer: three bosses of the design, the world level 40 read
// at the first scene entry, a role of level 40.
class BossViewTest : public convoy_testing::ConvoyTest {
  protected:
    // Order matters: the table and the world level must be in place before enterMap(), since the
    // world level is read at the first scene entry.
    void SetUp() override {
        ConvoyTest::SetUp();
        Value bosses = Value::table();
        // Bosses differ in role level and world level, the two values that the sorting uses. Two
        // share level 34, so that the world levels 30 and 35 have to decide between them.
        const auto boss = [&](int64_t bid, const char* name, int64_t lev, int64_t world) {
            bosses.set(
                bid, record({{"boss_name", Value(name)},
                             {"player_lev", Value(lev)},
                             {"world_lev", Value(world)},
                             {"face_res", Value("H32500")},
                             {"boss_res", Value("H32510")},
                             {"desc", Value("打家劫舍")},
                             {"drop_show", Value::array({Value::array({Value(36531), Value(2)})})},
                             {"first_kill_award", Value::array({Value(30080)})}}));
        };
        boss(19150, "山贼", 34, 30);
        boss(19151, "白龙", 34, 35);
        boss(19152, "花仙", 20, 0);
        testing_support::ConfigTest::replaceTable("Boss", bosses);
        game::DengluMgr::getInstance().setWorldLev(40);
        enterMap(1001);
    }
    // Inside SetUp the local lambda of the same name hides this accessor; elsewhere in the fixture
    // boss() is the controller.
    game::BossCtrl& boss() { return game::BossCtrl::getInstance(); }
    // Builds one entry of the boss list as JSON text. Place and award are fixed for each row: map
    // 1002 at 7,8 is what the teleport check expects to find again.
    static std::string row(int64_t bid, int64_t kill, int64_t left) {
        return R"({"mon_bid": )" + std::to_string(bid) + R"(, "kill": )" + std::to_string(kill) +
               R"(, "map_bid": 1002, "x": 7, "y": 8, "left_time": )" + std::to_string(left) +
               R"(, "award": 0})";
    }
    // Reads the bids in the order the window shows them, so an expected order can be written as a
    // plain list. A row without a bid would appear as 0.
    std::vector<int64_t> order() {
        std::vector<int64_t> out;
        for (const auto& r : boss().getView()->rows())
            out.push_back(r->getData()["mon_bid"].toInt(0));
        return out;
    }
};

// The window lists the bosses in order, counts down, asks again for a boss at 0 three times at
// most, takes kill notices and row refreshes, and teleports the role to a boss.
TEST_F(BossViewTest, TheListCountsDownTakesNoticesAndTeleports) {
    boss().openView(19151);
    play(R"([{"expect": 16200}, {"send": 16200, "fields": {"count": 4, "boss_list": [)" +
         row(19150, 0, 100) + ", " + row(19151, 0, 50) + ", " + row(19152, 1, 0) + "]}}]");
    auto view = boss().getView();
    ASSERT_TRUE(view && view->isOpen());
    EXPECT_EQ(order(), (std::vector<int64_t>{19151, 19150, 19152}))
        << "by level, world level descending; the killed boss goes behind";
    EXPECT_EQ(view->countLabel()->getString(), "4次");
    ASSERT_TRUE(view->selected());
    EXPECT_EQ(view->selected()->getData()["mon_bid"].toInt(0), 19151);

    // After 5.1 seconds the rows that began at 100 and 50 are still running, the latter at 45.
    // Just 19152 stands at 0, so the three requests are its own, and five seconds would have left
    // room for more.
    advance(5.1);
    EXPECT_EQ(requests(16202).size(), 3u) << "three refresh requests per row at most";
    EXPECT_EQ(view->rows()[0]->getLessTime(), 45);

    // The notice marks 19150 as killed and the refresh brings 19152 back to life with 10 + 2 = 12
    // seconds. A fresh sort would now swap them; the order must hold so that rows do not jump
    // while the window is open.
    play(R"([{"send": 16201, "fields": {"mon_bid": 19150}},
             {"send": 16202, "fields": {"mon_bid": 19152, "kill": 0, "map_bid": 1002, "x": 1,
               "y": 2, "left_time": 10, "award": 1}}])");
    EXPECT_EQ(view->rows()[1]->getData()["kill"].toInt(0), 1);
    EXPECT_EQ(view->rows()[2]->getLessTime(), 12) << "a refresh adds two seconds";
    EXPECT_EQ(order(), (std::vector<int64_t>{19151, 19150, 19152})) << "no re-sort";

    // The walk takes map and point from the row's data and carries the bid along. The window
    // closes as a result, which shows after the clock has moved on.
    view->rows()[0]->onTeleport();
    ASSERT_FALSE(scene.walks.empty());
    EXPECT_EQ(walkLines().back(), "3 1002 7,8");
    EXPECT_EQ(scene.walks.back()["bid"].toInt(0), 19151);
    advance(0.1);
    EXPECT_FALSE(view->isOpen());
}

// The count comes from the answer and not from the rows, so it is shown with no boss at all.
TEST_F(BossViewTest, AnEmptyListStillShowsTheCountAndAReopenAsksAgain) {
    boss().openView();
    play(R"([{"expect": 16200}, {"send": 16200, "fields": {"count": 2, "boss_list": []}}])");
    EXPECT_TRUE(boss().getView()->rows().empty());
    EXPECT_EQ(boss().getView()->countLabel()->getString(), "2次");
    boss().closeView();
    advance(0.1);
    // Without this the second expectation of 16200 could be met by the request of the first
    // opening.
    peer.clearReceived();
    boss().openView();
    play(R"([{"expect": 16200}, {"send": 16200, "fields": {"count": 2, "boss_list": []}}])");
    EXPECT_EQ(boss().getView()->countLabel()->getString(), "2次");
}

// Ten bosses of the levels 1 to 10 (so the order is by bid); a boss handed over to the opening
// beyond the sixth row becomes the lowest row in view, one within the first six leaves the list
// at its top; either way it is the row selected.
TEST_F(BossViewTest, TheHandedOverBossIsBroughtIntoViewAndSelected) {
    Value bosses = Value::table();
    std::string rows;
    for (int64_t i = 1; i <= 10; ++i) {
        bosses.set(20000 + i, record({{"boss_name", Value("首领" + std::to_string(i))},
                                      {"player_lev", Value(i)},
                                      {"world_lev", Value(0)}}));
        rows += (i > 1 ? ", " : "") + row(20000 + i, 0, 100);
    }
    // Replaces the three bosses of the setup before the window opens, so that all ten bids of the
    // answer have a table row.
    testing_support::ConfigTest::replaceTable("Boss", bosses);
    for (const int64_t nth : {9, 3}) {
        SCOPED_TRACE(nth);
        boss().openView(20000 + nth);
        play(R"([{"expect": 16200}, {"send": 16200, "fields": {"count": 6, "boss_list": [)" + rows +
             "]}}]");
        auto view = boss().getView();
        ASSERT_EQ(view->rows().size(), 10u);
        ASSERT_TRUE(view->selected());
        EXPECT_EQ(view->selected()->getData()["mon_bid"].toInt(0), 20000 + nth);
        // A row's position is relative to the scrolled inner container. Adding the container's
        // offset gives its bottom edge measured from the list's lower edge, so 0 means that the
        // row rests on that edge.
        const double offset = view->listView()->getInnerContainerPosition().y;
        const auto bottomInView = [&](size_t i) {
            return view->rows()[i - 1]->getPosition().y + offset;
        };
        // Boss 9 must sit at 0, with row 10 wholly below the edge. For boss 3 the list is
        // unscrolled: at a height of 510 the first row's bottom is at 510 - 85 = 425, and six
        // steps of 85 fill the list.
        if (nth > 6) {
            EXPECT_DOUBLE_EQ(bottomInView(nth), 0) << "the lowest row in view";
            EXPECT_LE(bottomInView(nth + 1) + 80, 0) << "the next row is out of view";
        } else {
            EXPECT_DOUBLE_EQ(bottomInView(1) + 85, game::BossView::kListHeight)
                << "the list stays at its top";
        }
        // The loop opens the window again, so this round's window and messages are cleared away
        // before the next boss.
        boss().closeView();
        advance(0.1);
        peer.clearReceived();
    }
}

// The list stands in the right panel of 742 x 552 under its column titles, 740 x 510.
TEST_F(BossViewTest, TheListStandsInTheRightPanel) {
    testing_support::writePng(writableDir() / "resource" / "common" / "jiant2.png");
    boss().openView(std::nullopt);
    play(R"([{"expect": 16200}, {"send": 16200, "fields": {"count": 6, "boss_list": [)" +
         row(19150, 0, 100) + "]}}]");
    auto view = boss().getView();
    const auto right = view->getPanelContainer()->getChildByName("right_panel");
    ASSERT_TRUE(right);
    EXPECT_EQ(right->getContentSize().width, 742);
    EXPECT_EQ(right->getContentSize().height, 552);
    EXPECT_EQ(view->listView()->getParent(), right.get());
    EXPECT_EQ(view->listView()->getContentSize().width, 740);
    EXPECT_EQ(view->listView()->getContentSize().height, 510);
    // Counting the matches keeps the loop honest: a title that is missing would skip its position
    // checks unnoticed, but the total would fall short of 7. Each title must stand above the
    // list's top edge and below the panel's, at 552.
    int titles = 0;
    for (const auto& child : right->getChildren())
        for (const char* t : {"首领", "名称", "等级", "数量", "刷新倒计时", "地点", "操作"})
            if (child->describe() == t) {
                ++titles;
                EXPECT_GT(child->getPositionY(), view->listView()->getPositionY() + 510) << t;
                EXPECT_LT(child->getPositionY(), 552) << t;
            }
    EXPECT_EQ(titles, 7);
    // The down arrow at the list's foot is turned as every list's down arrow is.
    int arrows = 0;
    for (const auto& child : right->getChildren())
        if (child->describe().find("jiant2") != std::string::npos) {
            ++arrows;
            EXPECT_DOUBLE_EQ(child->getRotation(), -90);
        }
    EXPECT_EQ(arrows, 1);
    boss().closeView();
    advance(0.1);
}

// getInstance() is called first so that a model surely exists; the throw then comes from making
// another beside it. No fixture is needed, as neither scene nor peer takes part.
TEST(BossModelTest, ASecondModelIsAnError) {
    game::BossModel::getInstance();
    EXPECT_ANY_THROW(game::BossModel second);
}

}  // namespace
}  // namespace boss_testing
