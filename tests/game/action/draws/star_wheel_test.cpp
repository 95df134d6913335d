/*
 * Plays the star wheel against scripted messages: 16679 brings the board, 16680 a draw's result,
 * and 16682 reports that the show of a result has ended. A draw of type 0 turns the stops into a
 * list, fires it on the event bus and plays them as a chain, while type 1 is the one-key draw,
 * which fires no list. The fixture listens for these lists, so tests can check both what was fired
 * and what the window shows. The board must be opened and answered before a draw is played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/path_tool.h"
#include "engine/core/director.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_nodes.h"
#include "game/action/draws/draws_fixture.h"
#include "game/action/integralrotate/integral_rotate.h"
#include "game/action/integralrotate/integral_rotate_ctrl.h"
#include "game/action/integralrotate/integral_rotate_panel.h"
#include "game/backpack/back_pack_tool.h"
#include "services/global_event.h"
#include "support/picture_size.h"

namespace {

using draws_testing::DrawsTest;
using engine::Value;
using game::IntegralRotateCtrl;

// Item that pays for a draw; tests give one before they touch a draw button.
constexpr int64_t kWheelTicket = 18113;

// Builds the state of the eight cells, with status 1 for the numbers in taken: cells({4, 6}) marks
// the fourth and the sixth, and cells({}) leaves all eight at 0.
std::string cells(const std::vector<int>& taken) {
    std::string out = "[";
    for (int i = 1; i <= 8; ++i) {
        const bool t = std::find(taken.begin(), taken.end(), i) != taken.end();
        out += std::string(i > 1 ? "," : "") + R"({"index": )" + std::to_string(i) +
               R"(, "status": )" + (t ? "1" : "0") + "}";
    }
    return out + "]";
}

// Records every stop list fired during a test, one text entry for each firing.
class StarWheelTest : public DrawsTest {
  public:
    void SetUp() override {
        DrawsTest::SetUp();
        auto& bus = services::GlobalEvent::getInstance();
        handle = bus.Bind(IntegralRotateCtrl::Events::GetList, [this](const auto& a) {
            std::string line;
            // Each stop is followed by a space, the last one too, so stops 3 and 7 become "3 7 ".
            // Counting spaces therefore counts stops.
            for (const Value& s : a.at(0).elements())
                line += std::to_string(s["index"].toInt()) + " ";
            lists.push_back(line);
        });
    }
    void TearDown() override {
        // The handler writes into this fixture, so it is removed before the fixture goes away.
        services::GlobalEvent::getInstance().UnBind(handle);
        DrawsTest::TearDown();
    }
    static IntegralRotateCtrl& wheel() { return IntegralRotateCtrl::getInstance(); }
    std::shared_ptr<game::IntegralRotatePanel> win() { return wheel().getIntegralRotatePanel(); }
    // Opens the window and answers its request with an untouched board: no star taken and a reward
    // list with a single row.
    void open() {
        wheel().openIntegralRotatePanel();
        ASSERT_TRUE(win()->isOpen());
        play(R"([{"expect": 16679},
                 {"send": 16679, "fields": {"code": 1, "msg": "", "remain_sec": 0, "win_rate": 125,
                   "star": 0, "index_list": )" +
             cells({}) +
             R"(, "reward_list": [{"index": 1, "rewards": [{"item_bid": 1, "cnt": 5}]}]}}])");
    }
    services::GlobalEvent::Handle handle = 0;
    std::vector<std::string> lists;
};

TEST_F(StarWheelTest, BelowTheLevelNoWindowOpens) {
    // One level below the 30 that the toast names, to test the edge of the limit.
    setLevel(29);
    wheel().openIntegralRotatePanel();
    EXPECT_EQ(lastToast(), "星光转盘30级开启，请努力升级！");
    EXPECT_FALSE(win()->isOpen());
}

TEST_F(StarWheelTest, AFullBoardDropsTheFirstStopAndAOneKeyDrawSendsNoList) {
    open();
    // One result: the star count, the stops as sent by the server, and the list expected on the
    // bus.
    struct Case {
        int star;
        const char* stops;
        const char* fired;
    };
    // With 8 stars, stops 5, 3, 7 lose the first and fire as "3 7 ". A lone stop 4 is kept even at
    // 8 stars, and with 7 stars nothing is dropped.
    for (const Case c : {Case{8, "[{\"index\": 5}, {\"index\": 3}, {\"index\": 7}]", "3 7 "},
                         Case{8, "[{\"index\": 4}]", "4 "},
                         Case{7, "[{\"index\": 5}, {\"index\": 3}, {\"index\": 7}]", "5 3 7 "}}) {
        lists.clear();
        play(std::string(
                 R"([{"send": 16680, "fields": {"code": 1, "msg": "", "type": 0, "star": )") +
             std::to_string(c.star) + R"(, "indexs": )" + c.stops + "}}]");
        EXPECT_EQ(lists, std::vector<std::string>{c.fired}) << c.star << " " << c.stops;
        // Ends the chain that has just started, so the next case begins with a fresh board and not
        // in the middle of a show.
        win()->close();
        run(0.1);
        open();
    }
    lists.clear();
    play(R"([{"send": 16680, "fields": {"code": 1, "msg": "", "type": 1, "star": 3,
               "indexs": [{"index": 1}]}}])");
    EXPECT_TRUE(lists.empty());
    // The board keeps what the result does not carry.
    EXPECT_EQ(wheel().getRotateData()["reward_list"].size(), 1);
    // The star count is taken from the result, while the reward list from the opening is still
    // there: the result is merged into the board and does not replace it.
    EXPECT_EQ(wheel().getRotateData()["star"].toInt(), 3);
}

// Every show ends with one 16682, whatever ends it.
TEST_F(StarWheelTest, EveryShowReportsItsEndExactlyOnce) {
    // One way for a show to end; type picks the chain (0) or the one-key draw (1) that it is tried
    // on.
    struct Way {
        const char* name;
        int type;
        std::function<void(StarWheelTest&)> end;
    };
    // The waits cover a whole show: 9 seconds for a chain of three stops, 3 for the one-key draw.
    const std::vector<Way> ways = {
        {"chain finish", 0, [](StarWheelTest& t) { t.run(9); }},
        {"chain close", 0, [](StarWheelTest& t) { t.win()->close(); }},
        {"chain close-others", 0,
         [](StarWheelTest&) {
             services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
         }},
        {"one-key finish", 1, [](StarWheelTest& t) { t.run(3); }},
        {"one-key close", 1, [](StarWheelTest& t) { t.win()->close(); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        open();
        give(kWheelTicket, 1);
        // The loop adds up its reports, so every turn compares with the count at its own start.
        const size_t before = sent(16682);
        win()->onLotteryTouch(w.type);
        play(R"([{"expect": 16680, "fields": {"type": )" + std::to_string(w.type) +
             R"(}}, {"send": 16680, "fields": {"code": 1, "msg": "", "win_rate": 100, "star": 2,
               "type": )" +
             std::to_string(w.type) + R"(, "indexs": [{"index": 2}, {"index": 6}, {"index": 4}],
               "index_list": )" +
             cells({4, 6}) + "}}]");
        // A touch during the show must give the toast and start no second draw.
        win()->onLotteryTouch(0);
        EXPECT_EQ(lastToast(), "正在抽奖中，请稍后");
        w.end(*this);
        // Leaves time for anything the ended show may still have scheduled, so that a late second
        // report would be counted.
        run(9);
        EXPECT_EQ(sent(16682) - before, 1u);
        if (win()->isOpen()) win()->close();
        run(0.1);
        EXPECT_EQ(sent(16682) - before, 1u) << "a later close reports nothing more";
    }
}

TEST_F(StarWheelTest, AChainPlaysBackToFrontAndLightsARowPerStarTaken) {
    open();
    give(kWheelTicket, 1);
    win()->onLotteryTouch(0);
    // The stops are sent as 2, 6, 4 and play as 4, 6, 2. Cells 4 and 6 come back as taken, which
    // matches the star count of 2.
    play(R"([{"expect": 16680}, {"send": 16680, "fields": {"code": 1, "msg": "", "win_rate": 100,
               "star": 2, "type": 0, "indexs": [{"index": 2}, {"index": 6}, {"index": 4}],
               "index_list": )" +
         cells({4, 6}) + "}}]");
    run(2.1);
    // After the first stop the needle has made two whole turns, 720 degrees, plus three steps of
    // 45 to reach cell 4: 855 in all.
    EXPECT_NEAR(win()->rotate->needle->getRotation(), 720 + 45 * 3, 1e-6) << "cell 4 first";
    run(8);  // two taken stars wait for their effects' ends (at most a second each)
    // Rows light up from the first, one for each star, so two stars light entries 0 and 1 and
    // leave entry 2 dark.
    EXPECT_EQ(win()->starNum, 2);
    EXPECT_TRUE(win()->units[0].lit->isVisible());
    EXPECT_TRUE(win()->units[1].lit->isVisible());
    EXPECT_FALSE(win()->units[2].lit->isVisible());
    EXPECT_FALSE(win()->rotate->isRunning());
    // stars counts from 0, so entry 3 belongs to cell 4.
    EXPECT_FALSE(win()->rotate->stars[3]->isVisible()) << "cell 4's star was taken";
}

// A board or a draw may carry a full frame: the board keeps, and every opening draws, only what
// the wheel and its rows show, and a chain plays no more stops than it can make.
TEST_F(StarWheelTest, LongListsAreKeptAsFarAsTheWheelShowsThem) {
    open();
    // The closing bracket is added where the text is spliced into the message. The same goes for
    // stops further down.
    std::string rewards = "[";
    for (int i = 1; i <= 65535; ++i)
        rewards +=
            std::string(i > 1 ? "," : "") + R"({"item_bid": 1, "cnt": )" + std::to_string(i) + "}";
    play(R"([{"send": 16679, "fields": {"code": 1, "msg": "", "remain_sec": 0, "win_rate": 125,
               "star": 0, "index_list": )" +
         cells({}) + R"(, "reward_list": [{"index": 1, "rewards": )" + rewards + "]}]}}]");
    // reward_list is a Value list and counts from 1, so [1] is the first row, the one shown by
    // units[0].
    const auto kept = [] {
        return static_cast<size_t>(wheel().getRotateData()["reward_list"][1]["rewards"].size());
    };
    EXPECT_EQ(kept(), IntegralRotateCtrl::kRowRewards);
    EXPECT_LE(win()->units[0].itemList.size(), IntegralRotateCtrl::kRowRewards);
    win()->close();
    run(0.1);
    // Opened directly and not through open(), whose reply would replace the long board with a
    // short one. The rows drawn here come from what the controller kept.
    wheel().openIntegralRotatePanel();
    ASSERT_TRUE(win()->isOpen());
    EXPECT_LE(win()->units[0].itemList.size(), IntegralRotateCtrl::kRowRewards);

    std::string stops = "[";
    // The remainder keeps every stop on the wheel: i = 1 gives 2, 7 gives 8, and 8 wraps round to
    // 1.
    for (int i = 1; i <= 65535; ++i)
        stops += std::string(i > 1 ? "," : "") + R"({"index": )" + std::to_string(i % 8 + 1) + "}";
    give(kWheelTicket, 1);
    tapNode(named(win()->getRootWnd(), "draw_btn"));
    play(R"([{"expect": 16680}, {"send": 16680, "fields": {"code": 1, "msg": "", "win_rate": 100,
               "star": 2, "type": 0, "indexs": )" +
         stops + R"(], "index_list": )" + cells({}) + "}}]");
    ASSERT_EQ(lists.size(), 1u);
    // One space per stop, so this is the length of the fired list. The result has 2 stars, so the
    // cut comes from the limit and not from the full-board rule.
    EXPECT_EQ(std::count(lists[0].begin(), lists[0].end(), ' '),
              static_cast<std::ptrdiff_t>(IntegralRotateCtrl::kMaxStops));
}

// The wheel loops its two effects and shows an unlit star under every cell and row; the window
// names the ticket, the countdown, the one-key draw's reach, the ticket's tips and the rules.
TEST_F(StarWheelTest, TheWindowShowsItsEffectsStarsAndCaptions) {
    // Skeletons and pictures are written first, because the window loads them while it opens.
    for (const char* fx : {"E60066", "E60067"})
        testing_support::writeSkeleton(writableDir(), fx, {{fx, 1, {}}});
    action_testing::writePictures(writableDir(),
                                  {"action/star1", "action/bg", "btn/btn5", "common/tanhao2"});
    open();
    using action_testing::dumpLinesWith;
    using action_testing::lineCount;
    for (const char* fx : {"E60066", "E60067"}) {
        SCOPED_TRACE(fx);
        // Checks track 0 of each skeleton, which must be marked as looping and not play just once.
        EXPECT_NE(dumpLinesWith(fx).find(std::string("t0=") + fx + "(loop)"), std::string::npos)
            << dumpLinesWith(fx);
    }
    EXPECT_EQ(lineCount(dumpLinesWith("resource/action/star1.png")), 16u)
        << "eight cells and eight rows";
    EXPECT_EQ(lineCount(dumpLinesWith("resource/action/bg.png")), 2u) << "both sides";
    EXPECT_EQ(lineCount(dumpLinesWith("resource/btn/btn5.png")), 1u);
    EXPECT_EQ(lineCount(dumpLinesWith("resource/common/tanhao2.png")), 1u);
    // Looked up from the ticket's id, so the captions are compared with the same name that the
    // item data gives.
    const std::string name = game::BackPackTool::getItemName(kWheelTicket);
    EXPECT_NE(dumpLinesWith("自动消耗" + name + "获得1-8星全部奖励"), "");
    EXPECT_NE(dumpLinesWith("剩余时间:"), "");
    EXPECT_NE(dumpLinesWith(name + "</div>："), "") << "the ticket line";
}

// Each of the eight reward rows stands on its 280 x 88 background.
TEST_F(StarWheelTest, EveryRewardRowStandsOnItsBackground) {
    testing_support::writeSmallPictures(writableDir(), {"action/rotate_award_bg"});
    open();
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        // Searched from the running scene, by names that count from 1, unlike the units list,
        // which starts at 0.
        const auto row =
            named(engine::Director::getInstance().getRunningScene(), "row" + std::to_string(n));
        ASSERT_TRUE(row);
        const auto back = named(row, "row_bg");
        ASSERT_TRUE(back);
        EXPECT_EQ(testing_support::drawnSize(*back), (engine::Size{280, 88}));
    }
}

// The ticket count and its "+" stand together in a small box.
TEST_F(StarWheelTest, TheTicketCountAndItsPlusStandInTheirBox) {
    testing_support::writeSmallPictures(writableDir(), {"bg/bg_59"});
    action_testing::writePictures(writableDir(), {"btn/btn5"});
    open();
    const auto panel = win()->getPanelContainer();
    const auto box = named(panel, "ticket_box");
    ASSERT_TRUE(box);
    const engine::Rect frame = box->getBoundingBox();
    // The picture must fill the node exactly, since the checks below use the node's rectangle as
    // the visible box.
    EXPECT_EQ(testing_support::drawnSize(*box), frame.size);
    const auto children = panel->getChildren();
    // Position among the panel's children, where a later child is drawn over an earlier one.
    const auto order = [&](const engine::NodePtr& n) {
        return std::find(children.begin(), children.end(), n) - children.begin();
    };
    for (const char* part : {"ticket_count", "add_btn"}) {
        SCOPED_TRACE(part);
        const auto node = named(panel, part);
        ASSERT_TRUE(node);
        const engine::Rect r = node->getBoundingBox();
        EXPECT_GE(r.getMinX(), frame.getMinX());
        EXPECT_LE(r.getMaxX(), frame.getMaxX());
        EXPECT_GE(r.getMinY(), frame.getMinY());
        EXPECT_LE(r.getMaxY(), frame.getMaxY());
        EXPECT_LT(order(box), order(node)) << "the box is drawn under";
    }
}

// A row's reward cells stand inside its 280 x 88 background, the first at its right end and each
// next one 80 further left.
TEST_F(StarWheelTest, ARowsRewardCellsStandInsideTheRow) {
    // open() is not used here, because the test needs its own board with three rewards in row 3.
    wheel().openIntegralRotatePanel();
    ASSERT_TRUE(win()->isOpen());
    play(R"([{"expect": 16679},
             {"send": 16679, "fields": {"code": 1, "msg": "", "remain_sec": 60, "win_rate": 125,
               "star": 0, "index_list": )" +
         cells({}) +
         R"(, "reward_list": [{"index": 3, "rewards": [{"item_bid": 1, "cnt": 5},
               {"item_bid": 3, "cnt": 2}, {"item_bid": 1, "cnt": 9}]}]}}])");
    // The server's row 3 is entry 2 of units.
    const auto& row = win()->units.at(2);
    ASSERT_EQ(row.itemList.size(), 3u);
    // One unit past the row's right edge, so the first cell passes the "further left" check even
    // when it ends exactly at 280.
    double right = 281;
    for (size_t j = 0; j < row.itemList.size(); ++j) {
        SCOPED_TRACE(j);
        const engine::Rect box = row.itemList[j]->getRoot()->getBoundingBox();
        EXPECT_GE(box.getMinX(), 0);
        EXPECT_LE(box.getMaxX(), 280);
        EXPECT_GE(box.getMinY(), 0);
        EXPECT_LE(box.getMaxY(), 88);
        EXPECT_NEAR(box.getMidY(), 44, 0.5) << "centred on the row's height";
        EXPECT_LT(box.getMaxX(), right) << "each next cell further left";
        // The first cell has no neighbour to measure from. For the others the step is taken
        // between right edges, so edges at 270 and 190 would give the required 80.
        if (j > 0) {
            EXPECT_NEAR(right - box.getMaxX(), 80, 0.5);
        }
        right = box.getMaxX();
    }
}

}  // namespace
