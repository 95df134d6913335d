// The balloon quiz over the loopback peer: the scene entered and left, its overlay through a
// fight, a question answered to its result, and the prompts of entry and exit.
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/widgets/scroll_view.h"
#include "game/actionanswer/action_answer_ctrl.h"
#include "game/actionanswer/action_answer_data.h"
#include "game/actionanswer/action_answer_floor_ui.h"
#include "game/actionanswer/action_answer_panel.h"
#include "game/actionanswer/action_answer_screen.h"
#include "game/actionanswer/action_answer_target_ui.h"
#include "game/answer/quiz_fixture.h"
#include "game/answer_btn.h"
#include "game/edge_bars.h"
#include "game/game_events.h"
#include "game/server_paths.h"
#include "support/finger.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace quiz_testing {
namespace {

using engine::Value;
using testing_support::record;

// The one map that SetUp gives type 24; maps 1001 and 1002 have type 0 and serve as the world
// outside the event.
constexpr int64_t kEventMap = 24001;

// Installs small Map and BalloonQuestion tables before login, answers NavCtrl.getView with a bar
// at style 2, and offers helpers that write floor and question messages against the current clock.
class BalloonQuizTest : public QuizTest {
  protected:
    // trace() is called last, after login, so that take() starts with what the test itself sets
    // off.
    void SetUp() override {
        QuizTest::SetUp();
        Value maps = Value::table();
        for (const auto& [bid, type] :
             std::vector<std::pair<int64_t, int64_t>>{{1001, 0}, {1002, 0}, {kEventMap, 24}})
            maps.set(bid, record({{"bid", Value(bid)}, {"type", Value(type)}}));
        replaceTable("Map", maps);
        // A single question, 501, with text for two of its four options; questionIn() asks for it
        // by this id.
        Value bank = Value::table();
        bank.set(501, record({{"content", Value("气球问")},
                              {"a", Value("甲")},
                              {"b", Value("乙")},
                              {"c", Value("")},
                              {"d", Value("")}}));
        replaceTable("BalloonQuestion", bank);
        // Leaves before BalloonConst is replaced. The login, the link and the trace are therefore
        // repeated here, and a change to one branch has to be made in the other.
        if (shippedConsts()) {
            login(40);
            recordLink("NavCtrl.getView", record({{"style", Value(2)}}));
            trace({game::NavContants::NAV_STYLE});
            return;
        }
        // Seventeen rows whose value names the row, such as "第3行" for row 3, so a text on screen
        // tells which row it came from. Row 8 holds the number 5 instead.
        Value consts = Value::table();
        for (int i = 1; i <= 17; ++i)
            consts.append(
                record({{"desc", Value("")},
                        {"label", Value("")},
                        {"val", i == 8 ? Value(5) : Value("第" + std::to_string(i) + "行")}}));
        replaceTable("BalloonConst", consts);
        login(40);
        recordLink("NavCtrl.getView", record({{"style", Value(2)}}));
        trace({game::NavContants::NAV_STYLE});
    }
    // Whether the screens read the BalloonConst rows as shipped, not the test's own.
    virtual bool shippedConsts() const { return false; }
    game::ActionAnswerCtrl& ctrl() { return game::ActionAnswerCtrl::getInstance(); }
    // Plays a 19902 floor report that ends the given seconds from now. The ranks are raw JSON
    // objects put between the list's brackets, so none gives an empty list. The other figures are
    // fixed, and the tests look for the 12 and the 4 on screen.
    void floor(int64_t status, int64_t seconds, const std::string& ranks = "") {
        // The message carries an end time, not a duration, and the integer cast keeps a decimal
        // part out of the JSON.
        const auto end = static_cast<long long>(now()) + seconds;
        play(R"([{"send": 19902, "fields": {"code": 1, "msg": "", "round": 0, "status": )" +
             std::to_string(status) + R"(, "end_time": )" + std::to_string(end) +
             R"(, "role_num": 12, "balloon_num": 3, "right_num": 4, "rank_list": [)" + ranks +
             "]}}]");
    }
    // Asks question 501 with a deadline the given seconds ahead; 0 makes one that is already due.
    void questionIn(int64_t seconds) {
        const auto end = static_cast<long long>(now()) + seconds;
        play(R"([{"send": 19900, "fields": {"code": 1, "msg": "", "state": 0, "question_id": 501,
                  "end_time": )" +
             std::to_string(end) + "}}]");
    }
    std::string rich(const char* name) {
        const auto n = find(name);
        return n ? static_cast<common::RichLabel*>(n.get())->getString() : "<none>";
    }
};

// One run through the whole event. Each block starts from the state the block before it left, so
// they can't be reordered.
TEST_F(BalloonQuizTest, TheSceneIsEnteredPlayedThroughAFightAndLeft) {
    floor(1, 30);
    EXPECT_FALSE(ctrl().isAnswerScreenOpen()) << "outside the scene the floor is only stored";
    enterMap(kEventMap);
    EXPECT_EQ(take(), (std::vector<std::string>{"NavContants.NAV_STYLE 2"}));
    // Role 7 of s1_3 stands second in this list, which is the 2 the rank label must show.
    floor(2, 30, R"({"role_id": 9, "srv_id": "s1_3"}, {"role_id": 7, "srv_id": "s1_3"})");
    ASSERT_TRUE(ctrl().isAnswerScreenOpen());
    // The angle brackets belong to the markup around the number, so ">2<" matches a 2 standing
    // alone and not the end of 12.
    EXPECT_NE(rich("rankLabel").find(">2<"), std::string::npos) << rich("rankLabel");
    EXPECT_NE(rich("correctLabel").find(">4<"), std::string::npos);
    EXPECT_NE(rich("targetLabel").find(">12<"), std::string::npos);
    // That line stands on a strip across the top strip's width.
    const auto strip = std::dynamic_pointer_cast<engine::Scale9Sprite>(find("target_strip"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getContentSize().width, game::ActionAnswerTargetUi::kWidth);
    EXPECT_NEAR(strip->getPositionY(), find("targetLabel")->getPositionY(), 0.01);
    EXPECT_NE(rich("target_time").find(">1<"), std::string::npos) << "round 0 shows as 1";
    EXPECT_NE(rich("time_label").find(">30s<"), std::string::npos) << rich("time_label");
    EXPECT_EQ(rich("stateLabel"), "找到气球进行答题");
    // A fight hides the overlay, its end shows it again.
    play(server_paths::fightBegins(7, "s1_3"));
    EXPECT_FALSE(ctrl().getAnswerScreen().getRootWnd()->isVisible());
    play(server_paths::fightEnds(1));
    EXPECT_TRUE(ctrl().getAnswerScreen().getRootWnd()->isVisible());
    // A question, answered right: the right option marked animated, the panel gone 2 s later.
    questionIn(10);
    // Stops the test here if there is no panel, since the next lines read its buttons.
    ASSERT_TRUE(ctrl().isAnswerPanelOpen());
    std::shared_ptr<game::AnswerBtn> a;
    // Finds the option by its letter, not by its place on the panel, and skips hidden buttons.
    for (const auto& b : ctrl().getAnswerPanel().buttons())
        if (b->isVisible() && b->getCurChar() == "a") a = b;
    ASSERT_NE(a, nullptr);
    tapNode(a);
    // The second tap must be turned away with a toast; the count of 19901 requests below shows
    // that only the first was sent.
    tapNode(a);
    EXPECT_EQ(lastToast(), "你已完成此道答题");
    const auto answers = sent(19901);
    ASSERT_EQ(answers.size(), 1u);
    // Option a travels as 1, the same numbering in which right_answer comes back.
    EXPECT_EQ(answers[0]["answer"].toInt(), 1);
    play(R"([{"send": 19901, "fields": {"msg": "答对了", "right_answer": 1}}])");
    EXPECT_EQ(a->markImage(), "right");
    EXPECT_TRUE(ctrl().getData().getCurRandAnswer());
    // Passes the two seconds the result stays up; the short step after it gives the closing one
    // more tick to finish.
    step(2.2);
    step(0.1);
    EXPECT_FALSE(ctrl().isAnswerPanelOpen());
    EXPECT_FALSE(ctrl().getData().isAnswering());
    // The same status 2 that earlier asked the player to find a balloon now says to wait for the
    // settlement, because the question has been answered.
    floor(2, 30);
    EXPECT_EQ(rich("stateLabel"), "等待结算");
    // Back to status 1: the text changes again and the remembered right answer is cleared, so it
    // does not carry into the next question.
    floor(1, 30);
    EXPECT_EQ(rich("stateLabel"), "等待刷新气球");
    EXPECT_FALSE(ctrl().getData().getCurRandAnswer());
    // Leaving: style 1 (the bar is at 2), overlay closed.
    enterMap(1001);
    EXPECT_EQ(take(), (std::vector<std::string>{"NavContants.NAV_STYLE 1"}));
    EXPECT_FALSE(ctrl().isAnswerScreenOpen());
    // Going from one ordinary map to another must not set the bar's style again.
    enterMap(1002);
    EXPECT_TRUE(take().empty());
}

// The two edges of a question's life: a deadline that is already reached, and a result that
// arrives though no option was chosen.
TEST_F(BalloonQuizTest, AQuestionAlreadyDueClosesAtOnceAndAResultWithoutAnswerIsNotRight) {
    enterMap(kEventMap);
    questionIn(0);
    EXPECT_FALSE(ctrl().isAnswerPanelOpen());
    play(R"([{"send": 19901, "fields": {"msg": "", "right_answer": 2}}])");
    EXPECT_FALSE(ctrl().getData().getCurRandAnswer());
}

TEST_F(BalloonQuizTest, TheBarFallsByItsStepEachSecond) {
    // The step is 100 divided by the seconds, cut to one decimal and not rounded: 100 / 7 is
    // 14.28..., which gives 14.2 where rounding would give 14.3. Zero and negative times give 0,
    // which avoids the division.
    EXPECT_DOUBLE_EQ(game::ActionAnswerPanel::stepOf(7), 14.2);
    EXPECT_DOUBLE_EQ(game::ActionAnswerPanel::stepOf(3), 33.3);
    EXPECT_DOUBLE_EQ(game::ActionAnswerPanel::stepOf(0), 0);
    EXPECT_DOUBLE_EQ(game::ActionAnswerPanel::stepOf(-4), 0);
    enterMap(kEventMap);
    questionIn(7);
    EXPECT_DOUBLE_EQ(ctrl().getAnswerPanel().barPercent(), 100);
    step(1);
    // 100 - 14.2 is 85.8, and one more step makes it 71.6.
    EXPECT_NEAR(ctrl().getAnswerPanel().barPercent(), 85.8, 1e-9);
    step(1);
    EXPECT_NEAR(ctrl().getAnswerPanel().barPercent(), 71.6, 1e-9);
    // Nine seconds have now passed for a seven-second question. Seven steps take off only 99.4, so
    // the bar's steps alone never bring it to exactly zero.
    step(7);
    step(0.1);
    EXPECT_FALSE(ctrl().isAnswerPanelOpen());
}

TEST_F(BalloonQuizTest, TheSidePanelSlidesOnceForTwoQuickTaps) {
    enterMap(kEventMap);
    floor(2, 30);
    const auto& side = ctrl().getAnswerScreen().floorUi();
    ASSERT_NE(side, nullptr);
    const auto arrow = side->getChildByName("arrow");
    ASSERT_TRUE(arrow);
    edge_bars::fingerOn(*arrow);
    // Lands while the first slide is running. If it counted, the panel would turn back and isOut()
    // would be false below.
    edge_bars::fingerOn(*arrow);
    step(0.3);
    EXPECT_TRUE(side->isOut());
    EXPECT_FALSE(side->isSliding());
}

// On every screen width the side panel stands against the screen's right edge, and a finger on
// its arrow slides it off that edge and back.
TEST_F(BalloonQuizTest, TheSidePanelStandsAtTheRightEdgeOnEveryWidth) {
    testing_support::writePng(writableDir() / "resource" / "sidebar" / "sidebar_arrow.png", 40, 52);
    for (const double width : edge_bars::kScreenWidths) {
        SCOPED_TRACE(width);
        // Leaving first closes the overlay of the previous width, so the next one is built for the
        // new width.
        enterMap(1001);
        // Holds until the end of the loop body, which is why the map is left once more before
        // that.
        edge_bars::ScreenWidth screen(width);
        enterMap(kEventMap);
        floor(2, 30);
        const auto& side = ctrl().getAnswerScreen().floorUi();
        ASSERT_NE(side, nullptr);
        // The panel's moving part is a child of its own; the edge is measured on it, since the
        // arrow beside it does not move along.
        const auto slide = side->getChildByName("slide");
        const auto arrow = side->getChildByName("arrow");
        ASSERT_TRUE(slide && arrow);
        edge_bars::expectAtRightEdge(*slide, 0);
        edge_bars::fingerOn(*arrow);
        step(0.3);
        EXPECT_TRUE(side->isOut());
        edge_bars::expectFoldedAway(*slide);
        edge_bars::fingerOn(*arrow);
        step(0.3);
        EXPECT_FALSE(side->isOut());
        edge_bars::expectAtRightEdge(*slide, 0);
        enterMap(1001);
    }
}

TEST_F(BalloonQuizTest, TheSidePanelHasItsOneTabBarAndItsArrowAtTheUpperRight) {
    for (const char* picture :
         {"txt/xingxi1", "sidebar/sidebar_arrow", "common/btn3_select", "common/btn3_unselect"})
        testing_support::writePng(writableDir() / "resource" / (std::string(picture) + ".png"), 40,
                                  30);
    enterMap(kEventMap);
    floor(2, 30);
    const auto& side = ctrl().getAnswerScreen().floorUi();
    ASSERT_NE(side, nullptr);
    // The tree as text, so that names and pictures can be searched without knowing where they
    // hang.
    const std::string dump = engine::dumpScreenTree(*side);
    // One tab, its title picture in both states.
    EXPECT_NE(dump.find("tab_bar"), std::string::npos) << dump;
    EXPECT_NE(dump.find("tab_1"), std::string::npos);
    EXPECT_EQ(dump.find("tab_2"), std::string::npos);
    // Counts every mention of the title picture, moving on by one character after each hit; the
    // selected and the unselected state make two.
    size_t titles = 0;
    for (size_t at = dump.find("txt/xingxi1"); at != std::string::npos;
         at = dump.find("txt/xingxi1", at + 1))
        ++titles;
    EXPECT_EQ(titles, 2u) << dump;
    // The arrow, from the side bars' pictures, stands at the upper right outside the sliding part.
    engine::NodePtr arrow;
    // Looks at direct children only, so finding the arrow here also shows that it is not inside
    // the sliding part.
    for (const auto& child : side->getChildren())
        if (child->getName() == "arrow") arrow = child;
    ASSERT_NE(arrow, nullptr);
    EXPECT_NE(arrow->describe().find("sidebar/sidebar_arrow"), std::string::npos)
        << arrow->describe();
    const engine::Vec2 at = arrow->convertToWorldSpaceAR({0, 0});
    // Lower left and upper right corners of the panel on screen, worked out from its background
    // size.
    const engine::Vec2 low = side->convertToWorldSpace({0, 0});
    const engine::Vec2 high = side->convertToWorldSpace(
        {game::ActionAnswerFloorUi::kBgWidth, game::ActionAnswerFloorUi::kBgHeight});
    // Right of the middle but still within the panel's right border, and above half its height.
    EXPECT_GT(at.x, (low.x + high.x) / 2);
    EXPECT_LT(at.x, high.x);
    EXPECT_GT(at.y, (low.y + high.y) / 2);
    // Two quick taps on it slide the panel out once; it stays where it was.
    tapNode(arrow);
    tapNode(arrow);
    step(0.3);
    EXPECT_TRUE(side->isOut());
    // The position was taken before the slide, so an arrow moving with the panel would show up
    // here.
    EXPECT_DOUBLE_EQ(arrow->convertToWorldSpaceAR({0, 0}).x, at.x);
}

TEST_F(BalloonQuizTest, InvitationAndExitAskFirst) {
    // Taps the middle of a node through the dispatcher, so the touch has to find the button as a
    // finger's would.
    const auto tapAt = [](const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node->convertToWorldSpace({size.width / 2, size.height / 2}));
    };
    play(R"([{"send": 19905, "fields": {"code": 1, "msg": ""}}])");
    auto prompt = ctrl().getPrompt();
    ASSERT_NE(prompt, nullptr);
    tapAt(prompt->cancel_btn->getRoot());
    EXPECT_EQ(sentCount(19904), 0u) << "cancel sends nothing";
    // The cancelled prompt is used up, so a second invitation is needed; the prompt is then
    // fetched again instead of using the earlier pointer.
    play(R"([{"send": 19905, "fields": {"code": 1, "msg": ""}}])");
    tapAt(ctrl().getPrompt()->ok_btn->getRoot());
    play(R"([{"expect": 19904}])");
    // Leaving goes through the same kind of prompt: 19903 is expected only after the OK tap.
    base::FeatureLinks::call("ActionAnswerCtrl.exitActionScene");
    tapAt(ctrl().getPrompt()->ok_btn->getRoot());
    play(R"([{"expect": 19903}])");
}

TEST_F(BalloonQuizTest, AFailedEntryWalksToTheFallbackPoint) {
    base::FeatureLinks::call("ActionAnswerCtrl.sender19904");
    play(R"([{"expect": 19904}, {"send": 19904, "fields": {"code": 0, "msg": "未开启"}}])");
    EXPECT_EQ(lastToast(), "未开启");
    // Checks only that the link exists and answers with a bool, whichever value it has.
    EXPECT_TRUE(base::FeatureLinks::call("ActionAnswerCtrl.isOnCrossScene").isBool());
}

// The balloon screens on the constants the client ships.
class BalloonShippedConstsTest : public BalloonQuizTest {
  protected:
    // SetUp runs after construction, so its call reaches this override and the BalloonConst table
    // is left alone.
    bool shippedConsts() const override { return true; }
};

TEST_F(BalloonShippedConstsTest, TheScreensShowTheShippedTextsAndTheCountdownWarns) {
    enterMap(kEventMap);
    // Eleven seconds left: palette 310; below ten: 311.
    const std::string calm = config::ConfigColor::tranformC3bTostr(310);
    const std::string warn = config::ConfigColor::tranformC3bTostr(311);
    floor(2, 11);
    ASSERT_TRUE(ctrl().isAnswerScreenOpen());
    EXPECT_NE(rich("rules").find("找到气球即可参与答题"), std::string::npos) << rich("rules");
    EXPECT_NE(rich("time_label").find(calm), std::string::npos) << rich("time_label");
    // Eleven seconds become nine after two steps; a single step would stop at ten, which is not
    // yet below it.
    step(1);
    step(1);
    EXPECT_NE(rich("time_label").find(warn), std::string::npos) << rich("time_label");
    // The question panel's description for the scene's state 0.
    questionIn(10);
    ASSERT_TRUE(ctrl().isAnswerPanelOpen());
    EXPECT_EQ(rich("descLabel"), "答对题目可获得本轮积分，答错不扣分");
    // Leaving asks with the event's name.
    base::FeatureLinks::call("ActionAnswerCtrl.exitActionScene");
    ASSERT_NE(ctrl().getPrompt(), nullptr);
    // Dumps the whole running scene, since the prompt need not hang under the quiz overlay.
    const std::string screen =
        engine::dumpScreenTree(*engine::Director::getInstance().getRunningScene());
    EXPECT_NE(screen.find("您是否确定退出"), std::string::npos);
    // The closing tag shows that the event's name has its own markup, with the rest of the
    // sentence following it.
    EXPECT_NE(screen.find("气球答题</div>活动？"), std::string::npos);
}

TEST_F(BalloonShippedConstsTest, TheRulesScrollToTheirLastLine) {
    enterMap(kEventMap);
    floor(2, 30);
    const auto rules = find("rules");
    ASSERT_NE(rules, nullptr);
    engine::ScrollView* view = nullptr;
    // Climbs from the label to the nearest scroll view above it, so the test does not depend on
    // how many nodes lie between.
    for (engine::Node* n = rules->getParent(); n && !view; n = n->getParent())
        view = dynamic_cast<engine::ScrollView*>(n);
    ASSERT_NE(view, nullptr);
    // The edges of the visible area on screen. They are read once, because the view stays put
    // while its content moves.
    const double viewLow = view->convertToWorldSpace({0, 0}).y;
    const double viewHigh = view->convertToWorldSpace({0, view->getContentSize().height}).y;
    // A lambda, because the label's place has to be measured again after the drag.
    const auto top = [&] {
        return rules->convertToWorldSpace({0, rules->getContentSize().height}).y;
    };
    const auto bottom = [&] { return rules->convertToWorldSpace({0, 0}).y; };
    // The shipped rules are longer than the area; the first line shows at its top.
    ASSERT_LT(bottom(), viewLow);
    EXPECT_NEAR(top(), viewHigh, 1);
    testing_support::dragToEnd(*view, {0, 30});
    // The last line has risen to the lower edge or above it, with one point allowed for rounding.
    EXPECT_GE(bottom(), viewLow - 1);
}

}  // namespace
}  // namespace quiz_testing
