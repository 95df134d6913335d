/*
 * Plays scripted server messages against the open sky treasure hunt and checks what comes of them:
 * traced events, stored hunt info, label texts, the reward popup, toasts and the story panel. The
 * fixture swaps in small config tables, delivers a role, opens the window and writes the hunt's
 * events as text lines into a trace, which take() hands over and empties. A throw's answer works
 * in two stages: the event and the stored square come at once, while the window, records and
 * rewards wait for the throw to end. Tests reach that end by running the clock or by calling
 * afterSkyTreasureActionFunc() themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/arena_display_reward.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/text/label.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/action_sky_treasure_events.h"
#include "game/action/reward_band.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "support/config_fixture.h"
#include "support/screen_box.h"
#include "support/shown_tree.h"

namespace {

using action_testing::ActionTest;
using engine::Value;
using Strings = std::vector<std::string>;
namespace A = game::ActionConstants;

// The hunt window open, and the hunt's events traced.
class SkyTreasureTest : public ActionTest {
  protected:
    // The order counts: the listeners are bound first, the tables and the role are in place before
    // the window opens, and the closing take() drops whatever that setup traced, so a test starts
    // with an empty trace.
    void SetUp() override {
        ActionTest::SetUp();
        auto& bus = services::GlobalEvent::getInstance();
        for (const char* event :
             {A::GET_SKYTREASURE_INFO, A::SKYTREASURE_TOUZHI_SUCC, A::GET_LUNHUI_REWARD_EVT,
              A::BUY_SKYTREASURE_SHOP_SUCC, A::USE_SKYTREASURE_LUCKTOUZI}) {
            // Keeps what follows the first dot. Without a dot, find() gives npos, npos + 1 wraps
            // to 0, and the whole name is kept.
            const std::string name = std::string(event).substr(std::string(event).find('.') + 1);
            // The name is captured by value because it is a local of this loop pass. The handler
            // also holds the fixture, so its handle is stored for unbinding.
            handles.push_back(bus.Bind(event, [this, name](const services::EventArgs& args) {
                std::string line = name;
                // Arguments follow the name with a space before each, so an event with the
                // arguments 1 and 5 ends in " 1 5".
                for (const Value& a : args)
                    line += " " + a.toText();
                trace.push_back(line);
            }));
        }
        Value statics = Value::table();
        statics.set("dice_once", Value(1));
        statics.set("dice_ten", Value(10));
        statics.set("open_lev", Value(30));
        replaceTable("BRStatic2", statics);
        Value events = Value::table();
        Value shopRow = Value::table();
        shopRow.set("code", Value("shop"));
        // Throws below that carry event_id 7 refer to this shop row, which is where the flying
        // shop icon comes from.
        events.set(7, shopRow);
        replaceTable("BREvent", events);
        Value stories = Value::table();
        Value story = Value::table();
        story.set("npc_name", Value("老者"));
        // Picked by special_event_id 3 in the throws below; its npc_name is read back from the
        // story panel.
        stories.set(3, story);
        replaceTable("BRSEvent", stories);
        Value role = Value::table();
        role.set("rid", Value(7));
        role.set("srv_id", Value("s1"));
        role.set("lev", Value(50));
        net.deliver(10301, role);
        ctrl().openSkyTreasurePanel();
        take();
    }
    // The handlers write into this fixture's trace, so they are unbound before the fixture is
    // taken down; the event bus is a singleton and outlives it.
    void TearDown() override {
        for (const auto h : handles)
            services::GlobalEvent::getInstance().UnBind(h);
        ActionTest::TearDown();
    }
    // Gives a known start: lap 2, score 5, square 1, one record by C, and the shops 1, 2, 1. Shop
    // 1 stands twice on purpose, as a later test checks which of the two goes when it closes.
    void loadHunt() {
        play(R"([{"send": 16671, "fields": {"code": 1, "msg": "", "turn": 2, "my_score": 5,
                  "my_index": 1, "record_list": [{"role_name": "C"}],
                  "shop_list": [{"shop_id": 1, "shop_sec": 0}, {"shop_id": 2, "shop_sec": 0},
                                {"shop_id": 1, "shop_sec": 0}]}}])");
        take();
    }
    // The reward popup on screen as "popup <title> <rewards>", then closed by a touch outside;
    // "" when none shows.
    std::string takePopup() {
        // Reading also closes the popup and moves the clock, so a second call reports the next
        // popup and not the same one again.
        const auto popup = game::TrophyArenaCtrl::getInstance().getDisplayRewardPanel();
        if (!popup->isOpen()) return "";
        play(R"([{"wait": 0.3}, {"wait": 0.3}])");  // the rewards pop in one by one
        const std::string title = popup->title_label->getString();
        // Put together before the touch below closes the popup. A heading without the expected
        // words becomes "untitled", so a wrong title shows up in the comparison instead of passing
        // unseen.
        const std::string line =
            std::string("popup ") +
            (title.find("天宫寻宝奖励") != std::string::npos ? "天宫寻宝奖励 " : "untitled ") +
            std::to_string(popup->itemList().size());
        engine::EventDispatcher::getInstance().tap({5, 5});
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
        return line;
    }
    // The text of the hunt window's label `name`, "<none>" when not shown.
    static std::string shownText(const std::string& name) {
        // Visibility is asked first, so the node is looked up and read just when it is on screen.
        return action_testing::showsNode(name)
                   ? action_testing::text(action_testing::named(scene(), name))
                   : "<none>";
    }
    static engine::NodePtr scene() { return engine::Director::getInstance().getRunningScene(); }
    // The hunt records shown, in order.
    static Strings recordsShown() {
        Strings out;
        // Counts up from 1 and stops at the first number not shown, so a gap would also hide the
        // records after it.
        for (int i = 1; action_testing::showsNode("record_" + std::to_string(i)); ++i)
            out.push_back(action_testing::text(
                action_testing::named(scene(), "record_" + std::to_string(i))));
        return out;
    }
    std::vector<services::GlobalEvent::Handle> handles;
};

// A record of many rewards, their names in one colour between the separators in another,
// wraps inside the list: the blanks the colours pad with never carry a line past its edge.
TEST_F(SkyTreasureTest, ARecordOfManyRewardsWrapsInsideTheList) {
    // Item ids run through 1 to 8 and counts through 1 to 9: entry 0 is item 1 with count 1, entry
    // 8 is item 1 with count 9, entry 9 is item 2 with count 1. The texts therefore differ in
    // length along the line.
    std::string rewards;
    for (int i = 0; i < 30; ++i)
        rewards += std::string(i ? ", " : "") + R"({"item_bid": )" + std::to_string(1 + i % 8) +
                   R"(, "cnt": )" + std::to_string(1 + i % 9) + "}";
    play(R"([{"send": 16671, "fields": {"code": 1, "msg": "", "turn": 2, "my_score": 5,
              "my_index": 1, "shop_list": [],
              "record_list": [{"role_name": "WWWWWWWWWWWW", "event_id": 1, "reward": [)" +
         rewards + "]}]}}]");
    take();
    const auto list = action_testing::named(scene(), "record_scroll");
    const auto line = action_testing::named(scene(), "record_1");
    ASSERT_TRUE(list && line);
    // The inner container is the measure, not the scroll view's own box, because a tall record may
    // reach beyond the part in view without being misplaced.
    const auto content = std::dynamic_pointer_cast<engine::ScrollView>(list)->getInnerContainer();
    const engine::Rect drawn = testing_support::screenBox(*line);
    // Height and width are checked together: the height shows that the text really broke into
    // lines, the width that none of them runs past the limit.
    EXPECT_GT(drawn.size.height, 100) << "the record takes several lines";
    EXPECT_LE(drawn.size.width, 316) << "wrapped at 316";
    EXPECT_TRUE(testing_support::inside(drawn, testing_support::screenBox(*content)))
        << "drawn " << drawn.getMinX() << ".." << drawn.getMaxX() << " in "
        << testing_support::screenBox(*content).getMinX() << ".."
        << testing_support::screenBox(*content).getMaxX();
    // A reward's text holds one star, and the player's name holds none, so 30 stars mean that
    // wrapping lost no reward.
    const std::string text = action_testing::text(line);
    EXPECT_EQ(std::count(text.begin(), text.end(), '*'), 30) << "every reward is there";
}

// The playing flag goes up when the throw is sent, not when it is answered. An answer with code 0
// takes it down at once and fires no success event; without an answer a timer takes it down.
TEST_F(SkyTreasureTest, RefusedThrowEndsThePlayAtOnceAndALostOneAfterTenSeconds) {
    ctrl().sender16672(1);
    EXPECT_TRUE(data().isSkyTreasurePlaying());
    play(R"([{"expect": 16672, "fields": {"times": 1}},
             {"send": 16672, "fields": {"code": 0, "msg": "骰子不足"}}])");
    EXPECT_FALSE(data().isSkyTreasurePlaying());
    EXPECT_EQ(take(), Strings{});
    // The throw with a chosen point raises the same flag and falls under the same timer.
    ctrl().sender16678(4);
    play(R"([{"expect": 16678, "fields": {"point": 4}}, {"wait": 9}])");
    EXPECT_TRUE(data().isSkyTreasurePlaying());
    // The waits add up to 9 + 1.5 = 10.5 seconds, so the flag is seen on both sides of the
    // ten-second limit.
    play(R"([{"wait": 1.5}])");
    EXPECT_FALSE(data().isSkyTreasurePlaying());
}

TEST_F(SkyTreasureTest, SingleThrowWithALapShowsTheToastOnceAfterTheMove) {
    loadHunt();
    // Against the loaded state the lap goes from 2 to 3, the score from 5 to 8 and the square from
    // 1 to 9, and two records come in ahead of C's.
    play(R"([{"send": 16672, "fields": {"code": 1, "msg": "", "times": 1, "point": 5,
               "turn": 3, "index": 9, "mid_index": 0, "my_score": 8, "event_id": 7,
               "record_list": [{"role_name": "A"}, {"role_name": "B"}],
               "reward": [{"item_bid": 11, "cnt": 1}]}}])");
    EXPECT_EQ(take(), Strings{"SKYTREASURE_TOUZHI_SUCC 1 5"});
    // The stored square and lap follow the answer itself, ahead of what the window shows.
    const Value& info = data().getSkyTreasureInfo();
    EXPECT_EQ(info["my_index"].toInt(), 9);
    EXPECT_EQ(info["turn"].toInt(), 3);
    // Records wait for the piece to stop.
    EXPECT_EQ(info["record_list"].size(), 1);
    // Lap 3 after lap 2 marks the kept answer as a new lap; the mark stays with it until the throw
    // is told.
    EXPECT_EQ(ctrl().getInfoHander16672()["isNextTurn"].toInt(), 1);
    EXPECT_EQ(shownText("score_label"), "5") << "the window waits for the piece to stop";
    EXPECT_EQ(recordsShown().size(), 1u);
    // Ends the throw by hand instead of waiting for the piece. The news then reaches the window
    // without a further event.
    ctrl().afterSkyTreasureActionFunc();
    EXPECT_EQ(take(), Strings{});
    EXPECT_EQ(shownText("score_label"), "8");
    EXPECT_EQ(shownText("round_label"), "3");
    // The throw's own records go in front of the older one, so C moves from first to third.
    const Strings shown = recordsShown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(shown[0].find('A'), std::string::npos);
    EXPECT_NE(shown[2].find('C'), std::string::npos);
    EXPECT_TRUE(action_testing::showsNode("fly_icon")) << "the shop's icon flies to its button";
    EXPECT_EQ(takePopup(), "popup 天宫寻宝奖励 1");
    // The lap toast is still the last one after the popup has come and gone, and its gain is the
    // step from 2 to 3.
    EXPECT_NE(lastToast().find("轮回次数"), std::string::npos);
    EXPECT_NE(lastToast().find("+1"), std::string::npos);
    // Tables of this Value type count from 1, while the vector from recordsShown() counts from 0.
    const Value& records = data().getSkyTreasureInfo()["record_list"];
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[1]["role_name"].toText() + records[2]["role_name"].toText() +
                  records[3]["role_name"].toText(),
              "ABC");
    // The new-lap mark does not outlive the throw it belongs to.
    EXPECT_TRUE(ctrl().getInfoHander16672()["isNextTurn"].isNil());
}

// Both answers name the same story, so the number of dice alone decides: ten dice bring the popup
// with both rewards, a single die brings the story and no popup.
TEST_F(SkyTreasureTest, StoryOnlyForASingleThrowAndInPlaceOfThePopup) {
    loadHunt();
    struct Case {
        int times;
        Strings want;
    };
    // Ten dice first, so that the single throw's story and flying icon are its own.
    const Case cases[] = {
        {10, {"popup 天宫寻宝奖励 2"}},
        {1, {"story 老者", "fly"}},
    };
    for (const Case& c : cases) {
        // The lap is times + 2, so 12 and then 3. Both differ from the loaded 2 and from each
        // other, and round_label thus proves that this very answer was shown.
        play(R"([{"send": 16672, "fields": {"code": 1, "msg": "", "turn": )" +
             std::to_string(c.times + 2) + R"(, "event_id": 7, "special_event_id": 3, "times": )" +
             std::to_string(c.times) +
             R"(, "reward": [{"item_bid": 11, "cnt": 1}, {"item_bid": 12, "cnt": 2}]}}])");
        // Drops the event that the answer fires at once, leaving for the later take() just what
        // the end of the throw might add.
        take();
        // The die lands and the throw ends (there is no track to walk): told once.
        play(R"([{"wait": 0.5}, {"wait": 0.55}])");
        // The order of the list is the order of these checks: events, story, icon, popup. It says
        // nothing about which of them appeared first.
        Strings seen = take();
        if (action_testing::showsNode("sky_story_panel"))
            seen.push_back("story " + shownText("npc_name"));
        if (action_testing::showsNode("fly_icon")) seen.push_back("fly");
        // takePopup() gives an empty string when no popup is open, and then nothing is added.
        if (const std::string popup = takePopup(); !popup.empty()) seen.push_back(popup);
        EXPECT_EQ(seen, c.want) << c.times;
        EXPECT_EQ(shownText("round_label"), std::to_string(c.times + 2)) << c.times;
    }
}

// The story shows the rewards that can show: a reward naming no row and a zero-filled one leave
// it as without them; the most a throw may bring stand along a band the player drags, the
// first where it starts, the last brought in by a finger and opening its tips.
TEST_F(SkyTreasureTest, TheStorysRewardsSkipWhatCannotShowAndTheMostScrollIntoView) {
    // Whether a reward can show depends on its item row, so the rows are set before the first
    // reward is drawn.
    giveItemRows({101, 10001});
    loadHunt();
    // Returns the drawn contents of the story's bar as text, or an empty string when no story
    // shows, so two stories can be compared as strings. The first two waits let the die land and
    // the throw end; the last lets the panel finish opening, as it ignores touches until then.
    const auto story = [&](const std::string& rewards) {
        play(R"([{"send": 16672, "fields": {"code": 1, "msg": "", "turn": 3, "event_id": 7,
                  "special_event_id": 3, "times": 1, "reward": )" +
             rewards + R"(}}, {"wait": 0.5}, {"wait": 0.55}, {"wait": 0.4}])");
        take();
        const auto panel = action_testing::named(scene(), "sky_story_panel");
        const auto bar = action_testing::named(scene(), "base_wnd");
        return panel && bar && panel->isVisible() ? testing_support::shownTree(*bar)
                                                  : std::string();
    };
    // Each story is closed before the next throw, so that the next look-up by name finds the new
    // panel and not the old one.
    const auto closeStory = [&] {
        engine::EventDispatcher::getInstance().tap({5, 5});
        play(R"([{"wait": 0.1}])");
    };
    const std::string without = story(action_testing::rewardEntries(3, "item_bid", "cnt"));
    // Needed for the loop below: two missing stories would both be empty strings and would compare
    // as equal.
    ASSERT_NE(without, "");
    closeStory();
    for (const std::string& padding : action_testing::unshownRewards("item_bid", "cnt")) {
        EXPECT_EQ(story(action_testing::rewardEntries(3, "item_bid", "cnt", padding)), without)
            << padding;
        closeStory();
    }
    // This story is left open, since the band and the cells are measured and dragged next.
    ASSERT_NE(story(action_testing::rewardEntries(action_testing::kMostRewards, "item_bid", "cnt")),
              "");
    const auto first = action_testing::named(scene(), "reward_1");
    const auto last =
        action_testing::named(scene(), "reward_" + std::to_string(action_testing::kMostRewards));
    ASSERT_TRUE(first && last);
    const auto band =
        std::dynamic_pointer_cast<engine::ScrollView>(action_testing::named(scene(), "cell_band"));
    ASSERT_TRUE(band);
    // The band itself stays put while its cells move, so its box is taken once; the cells are
    // measured anew after the drag.
    const engine::Rect box = testing_support::screenBox(*band);
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*first), box));
    // The last cell must start outside, or the drag below would prove nothing.
    EXPECT_FALSE(testing_support::inside(testing_support::screenBox(*last), box));
    testing_support::dragCellsToEnd(*band, {-200, 0});
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*last), box));
    // Clears tips left from before, so those found afterwards come from this tap.
    common::TipsHelp::clearTips();
    engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*last));
    EXPECT_FALSE(common::TipsHelp::tips().isNil()) << "its tips open";
}

// A hunt record names only the rewards that can show: one naming no row and a zero-filled one
// leave its line as without them.
TEST_F(SkyTreasureTest, ARecordLineNamesOnlyTheRewardsThatCanShow) {
    giveItemRows({101, 10001});
    // Each call replaces the record list by a single record, so record_1 is the line just sent.
    const auto line = [&](const std::string& rewards) {
        play(R"([{"send": 16671, "fields": {"code": 1, "msg": "", "turn": 2, "my_score": 5,
                  "my_index": 1, "record_list": [{"role_name": "C", "event_id": 1, "reward": )" +
             rewards + "}]}}]");
        take();
        return shownText("record_1");
    };
    const std::string without = line(action_testing::rewardEntries(2, "item_bid", "cnt"));
    ASSERT_NE(without, "<none>");
    for (const std::string& padding : action_testing::unshownRewards("item_bid", "cnt"))
        EXPECT_EQ(line(action_testing::rewardEntries(2, "item_bid", "cnt", padding)), without)
            << padding;
}

// The story's talk has a 400-wide line under it, however tall the talk.
TEST_F(SkyTreasureTest, TheStoryDrawsALineUnderItsTalk) {
    // Written before the story opens, so that the drawn line can be found by its picture's path at
    // the end.
    action_testing::writePictures(writableDir(), {"common/line"});
    loadHunt();
    play(R"([{"send": 16672, "fields": {"code": 1, "msg": "", "turn": 3, "event_id": 7,
              "special_event_id": 3, "times": 1, "reward": [{"item_bid": 11, "cnt": 1}]}}])");
    take();
    ctrl().afterSkyTreasureActionFunc();
    ASSERT_TRUE(action_testing::showsNode("sky_story_panel"));
    const auto line = action_testing::named(scene(), "talk_line");
    const auto talk = action_testing::named(scene(), "npc_talk");
    ASSERT_TRUE(line && talk);
    EXPECT_EQ(line->getContentSize(), (engine::Size{400, 2}));
    EXPECT_EQ(line->getPositionX(), talk->getPositionX()) << "from the talk's left edge";
    // The talk hangs down from its position, so its lower edge is its y less its height. Measuring
    // from there keeps the check right for a talk of several lines.
    EXPECT_LT(line->getPositionY(), talk->getPositionY() - talk->getContentSize().height)
        << "under the talk";
    EXPECT_NE(testing_support::shownLinesWith(*line, "resource/common/line.png"), "");
}

// The story's hint stands centred under its bar, and each reward's name centred under its cell.
TEST_F(SkyTreasureTest, TheStorysHintAndRewardNamesStandCentred) {
    loadHunt();
    play(R"([{"send": 16672, "fields": {"code": 1, "msg": "", "turn": 3, "event_id": 7,
              "special_event_id": 3, "times": 1, "reward": [{"item_bid": 10001, "cnt": 1},
              {"item_bid": 2, "cnt": 500}]}}])");
    take();
    ctrl().afterSkyTreasureActionFunc();
    // Lets the panel finish opening, so that positions are read at rest.
    play(R"([{"wait": 0.4}])");
    ASSERT_TRUE(action_testing::showsNode("sky_story_panel"));
    const auto bar = action_testing::named(scene(), "base_wnd");
    const auto hint = action_testing::named(scene(), "hint");
    ASSERT_TRUE(bar && hint);
    EXPECT_TRUE(hint->isVisible());
    // The hint's box is read in the bar's own coordinates, where the left and lower edges are 0:
    // half the width is the middle, and a top below 0 lies under the bar.
    EXPECT_NEAR(hint->getBoundingBox().getMidX(), bar->getContentSize().width / 2, 0.5);
    EXPECT_LT(hint->getBoundingBox().getMaxY(), 0) << "under the bar";
    for (const int i : {1, 2}) {
        const auto cell = action_testing::named(scene(), "reward_" + std::to_string(i));
        const auto name = action_testing::named(scene(), "reward_name_" + std::to_string(i));
        ASSERT_TRUE(cell && name) << i;
        // An empty label could also stand centred, so the name is checked for text before its
        // place.
        EXPECT_NE(std::dynamic_pointer_cast<engine::Label>(name)->getString(), "") << i;
        EXPECT_NEAR(name->getBoundingBox().getMidX(), cell->getPositionX(), 2) << i;
        EXPECT_LT(name->getBoundingBox().getMaxY(), cell->getBoundingBox().getMinY()) << i;
    }
}

TEST_F(SkyTreasureTest, ShopsLapRewardsAndClosedShops) {
    // A claim before the list still fires; a purchase of goods never loaded fires nothing.
    play(R"([{"send": 16675, "fields": {"code": 1, "msg": "", "id": 4, "status": 2,
               "round_reward": 1}},
             {"send": 16677, "fields": {"code": 1, "msg": "", "shop_id": 1, "id": 2, "buy": 1,
               "score": 3, "is_del": 0}}])");
    EXPECT_EQ(take(), Strings{"GET_LUNHUI_REWARD_EVT 4"});
    loadHunt();
    // The lists come before the messages that change them: the claim needs its lap row, and the
    // purchase needs goods 2 of shop 1. The purchase also carries is_del 1, which closes the shop.
    play(R"([{"send": 16674, "fields": {"list": [{"id": 4, "status": 1}]}},
             {"send": 16675, "fields": {"code": 1, "msg": "", "id": 4, "status": 2,
               "round_reward": 1}},
             {"send": 16676, "fields": {"shop_id": 1, "item_list": [{"id": 2, "buy": 0}]}},
             {"send": 16677, "fields": {"code": 1, "msg": "", "shop_id": 1, "id": 2, "buy": 1,
               "score": 3, "is_del": 1}}])");
    EXPECT_EQ(take(), (Strings{"GET_LUNHUI_REWARD_EVT 4", "BUY_SKYTREASURE_SHOP_SUCC 1 2"}));
    // The score is the one the purchase carries, 3, in place of the loaded 5.
    EXPECT_EQ(shownText("score_label"), "3");
    EXPECT_TRUE(action_testing::showsNode("shop_btn_2"));
    EXPECT_FALSE(action_testing::showsNode("shop_btn_3")) << "the window shows the shops left";
    // The claim and the purchase are written into the rows loaded before, not merely announced by
    // events.
    EXPECT_EQ(data().getTurnRewardList()[1]["status"].toInt(), 2);
    EXPECT_EQ(data().getTreasureSecretShopById(1)["item_list"][1]["buy"].toInt(), 1);
    const Value& info = data().getSkyTreasureInfo();
    EXPECT_EQ(info["my_score"].toInt(), 3);
    EXPECT_EQ(info["round_reward"].toInt(), 1);
    // The last shop 1 went.
    ASSERT_EQ(info["shop_list"].size(), 2);
    // The loaded order was 1, 2, 1. Dropping the first shop 1 instead of the last would have left
    // 2, 1.
    EXPECT_EQ(info["shop_list"][1]["shop_id"].toInt(), 1);
    EXPECT_EQ(info["shop_list"][2]["shop_id"].toInt(), 2);
    const auto now = static_cast<int64_t>(net.getTime());
    Value shops = Value::table();
    // One shop ended five seconds ago, one ends this very second and one has 30 seconds left. Just
    // the last may stay, so an end time equal to now counts as over.
    for (const int64_t sec : {now - 5, now, now + 30}) {
        Value s = Value::table();
        s.set("shop_sec", Value(sec));
        shops.append(s);
    }
    // info still refers to the stored hunt info, so deleteEndTimeShop() works on this list and its
    // result can be read through the same reference.
    info.set("shop_list", shops);
    data().deleteEndTimeShop();
    ASSERT_EQ(info["shop_list"].size(), 1);
    EXPECT_EQ(info["shop_list"][1]["shop_sec"].toInt(), now + 30);
}

}  // namespace
