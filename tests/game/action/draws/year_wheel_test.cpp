/*
 * Drives the wheel's window through its controller with scripted server messages and reads back
 * what it draws, sends and announces. Opening asks for the state with 16661, a draw sends 16662,
 * the answer starts the turn, and the end of the turn or of the window reports the prize with
 * 16663. The fixture puts its own design tables into the shared configuration and restores the
 * earlier ones afterwards. The controller is a singleton, so tests that open the window in a loop
 * close it and let time run before the next round.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "config/config_color.h"
#include "config/item_table.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "game/action/action_nodes.h"
#include "game/action/draws/draws_fixture.h"
#include "game/action/rotate/draw_helpers.h"
#include "game/action/yearrotate/year_rotate_ctrl.h"
#include "game/action/yearrotate/year_rotate_panel.h"
#include "services/global_event.h"
#include "support/finger.h"
#include "support/log_capture.h"
#include "support/picture_size.h"
#include "support/shown_tree.h"

namespace {

using draws_testing::DrawsTest;
using engine::Value;
using game::YearRotateCtrl;

constexpr int64_t kItem = 18112;

// The eight prizes of the disc, in prize order: shipped items.
constexpr int64_t kShownBids[] = {10001, 10003, 10005, 10007, 10009, 10001, 10003, 10005};

// Builds a new table on each call, so a test can empty one row and leave the other tests' rows
// alone. Appended rows are numbered from 1, as the prizes are.
Value prizeRows() {
    Value rows = Value::table();
    for (const int64_t bid : kShownBids) {
        Value row = Value::table();
        row.set("show_bid", Value(bid));
        rows.append(row);
    }
    return rows;
}

class YearWheelTest : public DrawsTest {
  public:
    void SetUp() override {
        DrawsTest::SetUp();
        // The present tables are kept before any is replaced. Their places follow kTables, so
        // saved[1] is the cost table, which a later test relies on.
        for (const char* t : kTables)
            saved.push_back(base::Config::get(t));
        // The wheel's design rows (not shipped with the client).
        Value stat = Value::table();
        stat.set("item_bid", Value(kItem));
        // The level gate: a role at level 40 is turned away with a toast naming this 50.
        stat.set("role_lev", Value(50));
        stat.set("per_time", Value(30));
        stat.set("effect_bid", Value(0));
        base::Config::set("YearTurntableStatic", stat);
        Value cost = Value::table();
        // Costs are keyed by the number of draws and equal that number: one draw needs 1 item, ten
        // draws need 10.
        for (const int64_t key : {1, 10}) {
            Value row = Value::table();
            row.set("cost_num", Value(key));
            cost.set(key, row);
        }
        base::Config::set("YearTurntableCost", cost);
        base::Config::set("YearTurntableShow", prizeRows());
        Value daily = Value::table();
        daily.set(10, Value::table());
        base::Config::set("YearTurntableDaily", daily);
        auto& bus = services::GlobalEvent::getInstance();
        // Notes the names of both events in order of arrival. The pointer e is captured by value,
        // because the loop variable is gone when an event fires.
        for (const char* e :
             {game::YearRotateConst::GET_ROTATE_INFO, game::YearRotateConst::TURN_ROTATE})
            handles.push_back(bus.Bind(e, [this, e](const auto&) { events.push_back(e); }));
    }
    // The handlers capture this fixture, so they are unbound before it is destroyed; a later event
    // would otherwise write into a dead object. The tables go back last, after the base fixture
    // has finished with its own teardown.
    void TearDown() override {
        for (const auto h : handles)
            services::GlobalEvent::getInstance().UnBind(h);
        DrawsTest::TearDown();
        for (size_t i = 0; i < saved.size(); ++i)
            base::Config::set(kTables[i], saved[i]);
    }
    static constexpr const char* kTables[] = {"YearTurntableStatic", "YearTurntableCost",
                                              "YearTurntableShow", "YearTurntableDaily"};
    std::vector<Value> saved;
    static YearRotateCtrl& wheel() { return YearRotateCtrl::getInstance(); }
    std::shared_ptr<game::YearRotatePanel> win() { return wheel().getRotatePanel(); }
    // Leaves the window open with 3 draws made and one extra reward at 10 draws. A failed
    // ASSERT_TRUE returns from this helper only, so the calling test still goes on.
    void open() {
        wheel().openRotatePanel();
        ASSERT_TRUE(win()->isOpen());
        play(R"([{"expect": 16661}, {"send": 16661, "fields": {"end_time": 0, "times": 3,
                   "times_reward": [{"time": 10, "list": [{"bid": 1, "cnt": 2}]}],
                   "per_time_reward": []}}])");
    }
    // Returns while the disc is still turning, so the caller decides how the turn ends. The answer
    // raises the draw count from 3 to 4, and its code of 1 says that one extra reward was reached.
    void draw(int64_t prize) {
        give(kItem, 1);
        win()->clickOneTimeBtn();
        play(R"([{"expect": 16662, "fields": {"times": 1}},
                 {"send": 16662, "fields": {"code": 1, "msg": "", "icon_id": )" +
             std::to_string(prize) + R"(, "times": 4, "times_reward": []}}])");
    }
    std::vector<services::GlobalEvent::Handle> handles;
    std::vector<std::string> events;
};

// Beside the disc on its base stand the figure and the right part: its background, the clock,
// the title, a caption over each extra-reward row and the draw item's box with its "+".
TEST_F(YearWheelTest, TheWindowShowsItsBaseFigureCaptionsAndItemBox) {
    // These files are written before the window opens, so they are there when it asks for its
    // pictures.
    action_testing::writePictures(
        writableDir(), {"action/rotate_bottom", "action/right_bg", "action/human", "action/txt",
                        "common/clock", "bg/bg_59", "btn/btn5"});
    open();
    using action_testing::dumpLinesWith;
    for (const char* picture :
         {"resource/action/rotate_bottom.png", "resource/action/right_bg.png",
          "resource/action/human.png", "resource/action/txt.png", "resource/common/clock.png",
          "resource/bg/bg_59.png", "resource/btn/btn5.png"}) {
        SCOPED_TRACE(picture);
        // One line exactly: none means the picture is missing, two mean it is drawn twice.
        EXPECT_EQ(action_testing::lineCount(dumpLinesWith(picture)), 1u);
    }
    // The captions are rich text with the colour inside the tag, so the colour is asked from the
    // configuration and not written out. The 30 is the per_time of the static table.
    const std::string green = config::ConfigColor::tranformC3bTostr(310);
    EXPECT_NE(dumpLinesWith("累计<div fontcolor=" + green + ">10次抽奖</div>可额外获得"), "");
    EXPECT_NE(dumpLinesWith("每<div fontcolor=" + green + ">30次抽奖</div>可额外获得"), "");
    EXPECT_NE(dumpLinesWith("剩余:"), "");
}

// The wheel wears its own frame: the 1168 x 580 panel holds the title "title" and the close
// button "x", and none of the standard frame's pictures.
TEST_F(YearWheelTest, TheWindowWearsItsOwnFrameWithTheCloseButtonX) {
    // The standard frame's pictures are written as well. Their absence from the tree then shows
    // that the window does not use them, and not merely that the files were lacking.
    action_testing::writePictures(writableDir(), {"bg/bg", "bg/bg_3", "bg/bg_14", "bg/bg_15",
                                                  "btn/close", "action/x", "action/title"});
    open();
    const auto panel = win()->getRootPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->getContentSize(), (engine::Size{1168, 580}));
    using testing_support::shownLinesWith;
    EXPECT_NE(shownLinesWith(*panel, "resource/action/title.png"), "");
    EXPECT_NE(win()->getCloseBtn()->getButton()->describe().find("normal=resource/action/x.png"),
              std::string::npos);
    for (const char* gone : {"resource/bg/bg.png", "resource/bg/bg_3.png", "resource/bg/bg_14.png",
                             "resource/bg/bg_15.png", "resource/btn/close.png"})
        EXPECT_EQ(shownLinesWith(*panel, gone), "") << gone;
}

// Every extra reward of every draw count has its cell: the row makes those in view and the rest
// as it scrolls.
TEST_F(YearWheelTest, EveryExtraRewardIsKeptAndScrollsIntoView) {
    wheel().openRotatePanel();
    ASSERT_TRUE(win()->isOpen());
    // 12 counts with 4 rewards each make 48 rewards, far more than the 10 cells that may be made.
    constexpr int kCounts = 12, kEach = 4;
    std::string rewards;
    for (int t = 1; t <= kCounts; ++t) {
        std::string list;
        // The amount tells the place: reward i of count t has t * 10 + i, so the first shows 11
        // and the last 12 * 10 + 4 = 124.
        for (int i = 1; i <= kEach; ++i)
            list += std::string(i > 1 ? ", " : "") + R"({"bid": 1, "cnt": )" +
                    std::to_string(t * 10 + i) + "}";
        rewards += std::string(t > 1 ? ", " : "") + R"({"time": )" + std::to_string(t) +
                   R"(, "list": [)" + list + "]}";
    }
    // Kept as a string because the same state is sent a second time at the end.
    const std::string state = R"({"send": 16661, "fields": {"end_time": 0, "times": 3,
               "times_reward": [)" +
                              rewards + R"(], "per_time_reward": []}})";
    play(R"([{"expect": 16661}, )" + state + "]");
    // The pointer from win() is released at the end of this line, so the reference relies on the
    // controller keeping the window alive.
    const auto& row = win()->tenRows;
    ASSERT_TRUE(row.view());
    EXPECT_LE(row.made(), 10u) << "the cells the screen holds and spares";
    auto shown = row.shownRows();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().second->num.value_or(-1), 11);
    run(0.2);
    // Every drag begins on a reward, where the player's finger lands.
    testing_support::dragCellsToEnd(*row.view(), {-500, 0});
    // At most 10 cells serve 48 rewards, so the shown rows must be asked for again after each
    // scroll. The first of each pair is the reward's place counted from 1, here 12 * 4 = 48.
    shown = row.shownRows();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().first, static_cast<size_t>(kCounts * kEach));
    EXPECT_EQ(shown.back().second->num.value_or(-1), kCounts * 10 + kEach);
    EXPECT_LE(row.made(), 10u);
    // A tap on the last reward reached opens its tips.
    auto* last = shown.back().second;
    ASSERT_TRUE(last && last->getRoot());
    auto* cell = dynamic_cast<engine::Widget*>(last->getRoot().get());
    ASSERT_NE(cell, nullptr);
    // The counter is compared before and after the tap, which tells a tap taken by the cell from
    // one taken by the row around it.
    const unsigned taps = cell->getTapsReported();
    engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*cell));
    EXPECT_EQ(cell->getTapsReported(), taps + 1) << "the reward's own tap, not the row's";
    // The same state again leaves the row where the player dragged it.
    play("[" + state + "]");
    shown = row.shownRows();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().first, static_cast<size_t>(kCounts * kEach));
}

// The extra rewards stand 90 apart as far as the screen reaches: the six from the row's place to
// the right edge stand still under a finger; a seventh scrolls.
TEST_F(YearWheelTest, ExtraRewardsTheScreenHoldsStandStill) {
    for (const int count : {6, 7}) {
        SCOPED_TRACE(count);
        wheel().openRotatePanel();
        ASSERT_TRUE(win()->isOpen());
        std::string list;
        for (int i = 1; i <= count; ++i)
            list +=
                std::string(i > 1 ? ", " : "") + R"({"bid": 1, "cnt": )" + std::to_string(i) + "}";
        play(R"([{"expect": 16661}, {"send": 16661, "fields": {"end_time": 0, "times": 3,
                   "times_reward": [{"time": 10, "list": [)" +
             list + R"(]}], "per_time_reward": []}}])");
        run(0.2);
        const auto& row = win()->tenRows;
        ASSERT_TRUE(row.view());
        auto shown = row.shownRows();
        // With seven rewards the list may or may not hold the last one already, so six are
        // required and any more are cut off before measuring.
        ASSERT_GE(shown.size(), static_cast<size_t>(std::min(count, 6)));
        shown.resize(static_cast<size_t>(std::min(count, 6)));  // the seventh stands past the edge
        const auto x = [](const auto* cell) {
            return cell->getRoot()->convertToWorldSpace({0, 0}).x;
        };
        // Six cells leave five gaps: 5 * 90 = 450 between the left edges of the first and the
        // last.
        EXPECT_NEAR(x(shown.back().second) - x(shown.front().second), 90.0 * (shown.size() - 1),
                    1e-6);
        EXPECT_LE(x(shown.back().second) + common::AwardItem::kWidth, 1280);
        const engine::Vec2 before = row.view()->getInnerContainerPosition();
        testing_support::dragFrom(*shown.front().second->getRoot(), {-200, 0});
        testing_support::settle(*row.view());
        // One comparison serves both rounds: the row must move with seven rewards and must stay
        // with six.
        EXPECT_EQ(row.view()->getInnerContainerPosition() != before, count > 6);
        // Without this the next round would find the window open and its expected 16661 might not
        // be sent.
        win()->close();
        run(0.2);
    }
}

TEST_F(YearWheelTest, TheLevelGateNamesTheTablesLevel) {
    setLevel(40);
    // The refusal happens before the window opens, yet win() must still give an object, since it
    // is asked for its state below.
    wheel().openRotatePanel();
    EXPECT_EQ(lastToast(), "未达到50级");
    EXPECT_FALSE(win()->isOpen());
}

TEST_F(YearWheelTest, EachMessageReachesTheWindowAsOneEvent) {
    open();
    // The whole state message causes one event, however many fields it fills. The draw adds just
    // one more, so a listener does not refresh twice for one answer.
    EXPECT_EQ(events, std::vector<std::string>{game::YearRotateConst::GET_ROTATE_INFO});
    EXPECT_EQ(win()->getLotteryNum(), 3);
    EXPECT_EQ(win()->itemTenList.size(), 1u);
    draw(2);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(YearWheelTest, EveryTurnReportsItsStopExactlyOnceWithItsPrize) {
    // Each way of ending a turn is a function on the fixture, so the same checks run for all four.
    struct Way {
        const char* name;
        std::function<void(YearWheelTest&)> end;
    };
    // 6.5 seconds outlast a whole turn. "finish" lets it run out, two ways cut it short, and the
    // last closes the window after the stop was already reported.
    const std::vector<Way> ways = {
        {"finish", [](YearWheelTest& t) { t.run(6.5); }},
        {"close", [](YearWheelTest& t) { t.win()->close(); }},
        {"close-others",
         [](YearWheelTest&) {
             services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
         }},
        {"finish then close",
         [](YearWheelTest& t) {
             t.run(6.5);
             t.win()->close();
         }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        open();
        // Sent messages pile up over the rounds, so only the difference from this count belongs to
        // the present one.
        const auto before = sentValues(16663, "icon_id").size();
        draw(5);
        // A second draw during the turn is refused with a toast and must not disturb the stop of
        // the first.
        win()->clickTenTimeBtn();
        EXPECT_EQ(lastToast(), "正在抽奖中...");
        w.end(*this);
        // Time runs on for another full turn, so an animation that outlived the closing would show
        // itself by a second report.
        run(6.5);
        const auto stops = sentValues(16663, "icon_id");
        ASSERT_EQ(stops.size() - before, 1u);
        EXPECT_EQ(stops.back(), 5);
        // A way that leaves the window open must not pass it on to the next round, which opens it
        // anew.
        if (win()->isOpen()) win()->close();
        run(0.1);
    }
}

TEST_F(YearWheelTest, TheDiscStopsWithThePrizeUnderTheNeedle) {
    open();
    draw(2);
    run(6.5);
    // Prize 2 of eight rests at -(2 - 1) * 45 = -45, which is 315 once the whole turns are taken
    // off.
    EXPECT_NEAR(game::draws::mod360(win()->disc->getRotation()), 315, 1e-6);
    EXPECT_TRUE(win()->select->isVisible());
    EXPECT_FALSE(win()->isRotateTableing);
}

// Prize cell i shows the item of design row i, read from the item table.
TEST_F(YearWheelTest, EachPrizeCellShowsTheItemOfItsDesignRow) {
    open();
    const auto& cells = win()->awards_list;
    ASSERT_EQ(cells.size(), std::size(kShownBids));
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Cells count from 0 and design rows from 1, so cells[i] belongs to row i + 1. The bids
        // repeat after the fifth, so cells 0 and 5 show the same item.
        EXPECT_EQ(cells[i]->bid, kShownBids[i]);
        EXPECT_EQ(cells[i]->name, config::ItemTable::get(kShownBids[i])["name"].toText());
        EXPECT_FALSE(cells[i]->name.empty());
    }
}

// Each prize of the disc stands on its background "goods_bg".
TEST_F(YearWheelTest, EachPrizeCellStandsOnItsPrizeBackground) {
    testing_support::writeSmallPictures(writableDir(), {"action/goods_bg"});
    open();
    for (const auto& cell : win()->awards_list) {
        SCOPED_TRACE(cell->bid);
        EXPECT_EQ(cell->frame->describe(), "resource/action/goods_bg.png");
        EXPECT_TRUE(cell->frame->isVisible());
    }
}

// A prize whose design row is missing gets no empty frame on the disc: its cell stays hidden,
// logged, and the other prizes show theirs.
TEST_F(YearWheelTest, APrizeWithoutItsDesignRowIsNotDrawn) {
    Value rows = prizeRows();
    // The row is emptied and not removed, so the later rows keep their numbers: prize 4 still
    // reads row 4 and shows its item.
    rows.set(3, Value::table());
    base::Config::set("YearTurntableShow", rows);
    // The capture starts before the window opens, because the missing item is logged while the
    // prizes are filled in.
    testing_support::LogCapture log;
    open();
    const auto& cells = win()->awards_list;
    // The hidden prize keeps its cell. Dropping it would shift the later ones and break the link
    // between index and prize number.
    ASSERT_EQ(cells.size(), std::size(kShownBids));
    EXPECT_FALSE(cells[2]->getRoot()->isVisible());
    EXPECT_TRUE(cells[3]->getRoot()->isVisible());
    EXPECT_EQ(cells[3]->bid, kShownBids[3]);
    EXPECT_TRUE(log.contains("YearTurntableShow has no item for prize 3"));
}

// The item box counts the bag as it stands: items coming or going show at once, so the same
// state sent again finds the count it shows.
TEST_F(YearWheelTest, TheItemBoxFollowsTheBag) {
    open();
    const auto label = win()->itemLabel;
    // The label reads items held over the cost of one draw. The same label object is read
    // throughout, so its text has to change in place.
    EXPECT_EQ(text(label), "0/1");
    play(R"([{"send": 10500, "fields": {"bag_code": 1,
               "items": [{"id": 901, "bid": 18112, "quantity": 2}]}}])");
    EXPECT_EQ(text(label), "2/1");
    play(R"([{"send": 16661, "fields": {"end_time": 0, "times": 3,
               "times_reward": [{"time": 10, "list": [{"bid": 1, "cnt": 2}]}],
               "per_time_reward": []}}])");
    EXPECT_EQ(text(label), "2/1");
    // Items are taken away by the id of the stack, 901, and not by the item number 18112 they were
    // counted under.
    play(R"([{"send": 10503, "fields": {"code": 1, "del_ids_arr": [{"item_id": 901}]}}])");
    EXPECT_EQ(text(label), "0/1");
}

TEST_F(YearWheelTest, TooFewItemsSendNothing) {
    open();
    // One short of the 10 items that ten draws cost, so the request must stop at the client.
    give(kItem, 9);
    win()->clickTenTimeBtn();
    EXPECT_EQ(lastToast(), "您的道具不足");
    EXPECT_EQ(sent(16662), 0u);
}

TEST_F(YearWheelTest, EveryAnswerWithAPrizeTurnsAndAnyOtherTurnsNothing) {
    struct Case {
        int64_t code;
        int64_t prize;
        bool turns;
    };
    // `code` is the count of extra rewards reached: 0 still turns.
    const std::vector<Case> cases = {{0, 3, true}, {2, 8, true}, {0, 0, false}, {1, 9, false}};
    // Prizes run from 1 to 8, so 0 and 9 lie just outside at either end. The codes vary
    // independently, which shows that the prize alone decides whether the disc turns.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + "/" + std::to_string(c.prize));
        open();
        const auto before = sentValues(16663, "icon_id").size();
        testing_support::LogCapture log;
        give(kItem, 1);
        win()->clickOneTimeBtn();
        play(R"([{"expect": 16662, "fields": {"times": 1}},
                 {"send": 16662, "fields": {"code": )" +
             std::to_string(c.code) + R"(, "msg": "", "icon_id": )" + std::to_string(c.prize) +
             R"(, "times": 4, "times_reward": []}}])");
        EXPECT_EQ(win()->isRotateTableing, c.turns);
        // The draw count is taken over even from an answer whose prize is refused.
        EXPECT_EQ(win()->getLotteryNum(), 4);
        // A prize out of range must leave an error in the log, while a good answer must leave
        // none.
        EXPECT_EQ(log.errors().empty(), c.turns);
        run(6.5);
        const auto stops = sentValues(16663, "icon_id");
        ASSERT_EQ(stops.size() - before, c.turns ? 1u : 0u);
        if (c.turns) {
            EXPECT_EQ(stops.back(), c.prize);
        }
        win()->close();
        run(0.1);
        // Closing adds no report: a finished turn has sent its own, and a refused answer has none
        // to send.
        EXPECT_EQ(sentValues(16663, "icon_id").size() - before, c.turns ? 1u : 0u);
        // A draw after a bad answer is not blocked.
        EXPECT_FALSE(win()->isRotateTableing);
    }
}

}  // namespace

namespace {

// The draw costs as the client ships them: one item a draw, ten for ten draws.
TEST_F(YearWheelTest, TheShippedCostsPriceBothDraws) {
    // saved[1] is the cost table found before the fixture put its own in place.
    base::Config::set("YearTurntableCost", saved[1]);
    open();
    give(kItem, 10);
    // Presses the button in the window instead of calling its handler, so the wiring from button
    // to request is covered too.
    action_testing::tapNode(action_testing::named(win()->getRootPanel(), "ten_btn"));
    play(R"([{"expect": 16662, "fields": {"times": 10}}])");
}

class YearWheelFlightTest : public YearWheelTest {};

TEST_F(YearWheelFlightTest, TheExtraRewardsFlyOnlyWhenTheDrawReachedOne) {
    std::vector<int64_t> flown;
    const auto h = services::GlobalEvent::getInstance().Bind(
        "NavContants.SHOW_GOODS", [&](const auto& a) { flown.push_back(a.at(0).toInt()); });
    open();
    // No draw has been answered yet, so the count of rewards received is 0 and the call must stay
    // silent.
    win()->flyToBackPack();
    EXPECT_TRUE(flown.empty()) << "receive_len 0";
    give(kItem, 1);
    win()->clickOneTimeBtn();
    play(R"([{"expect": 16662}, {"send": 16662, "fields": {"code": 1, "msg": "", "icon_id": 1,
               "times": 4, "times_reward": []}}])");
    // The count comes from the code of the answer, and it is what lets the next call fly.
    EXPECT_EQ(win()->getReceiveLen(), 1);
    win()->flyToBackPack();
    EXPECT_EQ(flown, std::vector<int64_t>{1}) << "the cumulative cells below per_time";
    // The handler writes into a local vector by reference, so it has to go before the test
    // returns.
    services::GlobalEvent::getInstance().UnBind(h);
}

}  // namespace
