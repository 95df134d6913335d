#include <gtest/gtest.h>

#include "common/common_alert.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/drawing/color_filter.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "game/convoy/convoy_constants.h"
#include "game/convoy/convoy_data.h"
#include "game/convoy/convoy_fixture.h"
#include "game/convoy/view/convoy_guess_item.h"
#include "game/convoy/view/convoy_guess_panel.h"
#include "game/convoy/view/convoy_guess_view.h"
#include "game/game_events.h"
#include "support/screen_box.h"
#include "support/shown_tree.h"
#include "support/skeleton_files.h"

namespace convoy_testing {
namespace {

using engine::Value;

class ConvoyGuessTest : public ConvoyTest {
  protected:
    std::shared_ptr<game::ConvoyGuessView> view() {
        auto panel = convoy().getGuessPanel();
        return panel ? panel->getView() : nullptr;
    }
    static std::string roundStart(int64_t round, int64_t totalWin) {
        return R"([{"send": 12435, "fields": {"total_win": )" + std::to_string(totalWin) +
               R"(, "round": )" + std::to_string(round) +
               R"(, "quality": 2, "team_win": [{"rid": 7, "srv_id": "s1_3", "finger": 0}]}}])";
    }
    void expectHandsUp(double effectSeconds, double stillWaitingAt, double upAt);
    // Every rich text under the node, one after the other.
    static std::string richText(const engine::Node& node) {
        std::string out;
        if (const auto* rich = dynamic_cast<const common::RichLabel*>(&node))
            out += rich->getString() + "\n";
        for (const auto& child : node.getChildren())
            out += richText(*child);
        return out;
    }
    int skeletons() {
        int n = 0;
        for (const auto& child : view()->getRoot()->getChildren())
            if (std::string(child->kind()) == "SkeletonAnimation") ++n;
        return n;
    }
    int toastsWith(const std::string& part) {
        int n = 0;
        for (const std::string& t : toasts())
            if (t.find(part) != std::string::npos) ++n;
        return n;
    }
};

// A game during an escort whose start effect cannot play: the hands come up after the count
// all the same, one hand goes out per round, the rounds' results light the stars, and the end
// resumes the escort walk by itself.
TEST_F(ConvoyGuessTest, AGameWhoseStartEffectFailsStillPlaysToItsEnd) {
    enterMap(1001);
    missionUpdate(0);
    const size_t walks = scene.walks.size();
    const int cancels = scene.cancels;
    play(roundStart(1, 0));
    EXPECT_GT(scene.cancels, cancels) << "the escort walk stops";
    ASSERT_TRUE(view());
    EXPECT_EQ(toastsWith("仙女走累了，陪她玩猜拳吧！赢1次护送奖励增加5%"), 1);
    EXPECT_FALSE(view()->handsEnabled()) << "3, 2, 1 first";
    advance(2.5);
    EXPECT_FALSE(view()->handsEnabled());
    advance(1);
    EXPECT_TRUE(view()->handsEnabled()) << "the effect cannot play: the hands do not wait";
    EXPECT_EQ(view()->lessTime(), 10);

    view()->clickGuess(game::GuessConstants::bu);
    view()->clickGuess(game::GuessConstants::shitou);
    play(R"([{"expect": 12436, "fields": {"finger": 3}}])");
    EXPECT_EQ(requests(12436).size(), 1u);
    EXPECT_EQ(lastToast(), "你已经出拳了！");

    play(R"([{"send": 12436, "fields": {"rid": 8, "srv_id": "s1_3", "role_finger": 1}},
             {"send": 12438, "fields": {"total_win": 1, "round": 1, "sys_finger": 2,
               "team_win": [{"rid": 7, "srv_id": "s1_3", "finger": 3, "win": 0}]}}])");
    EXPECT_EQ(view()->litStars(), 1);
    ASSERT_EQ(view()->memberCells().size(), 1u);
    EXPECT_FALSE(view()->memberCells()[0]->isWin());

    play(roundStart(2, 1));
    EXPECT_EQ(toastsWith("仙女走累了"), 0) << "the start toast once a game";
    EXPECT_EQ(lastToast(), "第2轮猜拳开始");
    EXPECT_TRUE(view()->handsEnabled()) << "from round 2 at once";

    play(R"([{"send": 12437, "fields": {"total_win": 2, "quality": 2}}])");
    advance(2.1);
    auto dialog = convoy().resultAlert();
    ASSERT_TRUE(dialog);
    advance(5.1);
    EXPECT_FALSE(convoy().getGuessPanel()->isOpen());
    EXPECT_FALSE(convoy().isGuessOpen());
    EXPECT_GT(scene.walks.size(), walks) << "the escort walk resumes";

    play(roundStart(1, 0));
    EXPECT_EQ(toastsWith("仙女走累了"), 1) << "the next game toasts again";
}

// A round's result names at most the members a team has: a list as long as a frame holds makes
// no more cells than that.
TEST_F(ConvoyGuessTest, ARoundResultOfEveryMemberAListCanCarryMakesABoundedRow) {
    enterMap(1001);
    missionUpdate(0);
    play(roundStart(1, 0));
    advance(3.5);
    std::string members;
    for (int i = 1; i <= 60000; ++i)
        members += std::string(i > 1 ? "," : "") + R"({"rid": )" + std::to_string(i) +
                   R"(, "srv_id": "s1_3", "finger": 1, "win": 0})";
    play(
        R"([{"send": 12438, "fields": {"total_win": 0, "round": 1, "sys_finger": 2, "team_win": [)" +
        members + "]}}]");
    ASSERT_TRUE(view());
    EXPECT_LE(view()->memberCells().size(), game::ConvoyData::kMaxGuessMembers);
}

// A round's cells stand in their row, centred, whatever the team counts now (a player out of
// a team still sees the round's results), and the row stands in the content.
TEST_F(ConvoyGuessTest, TheRoundsCellsStandInsideTheirRow) {
    enterMap(1001);
    missionUpdate(0);
    play(roundStart(1, 0));
    advance(3.5);
    for (const int n : {3, 8, 12}) {
        SCOPED_TRACE(n);
        std::string members;
        for (int i = 1; i <= n; ++i)
            members += std::string(i > 1 ? "," : "") + R"({"rid": )" + std::to_string(i) +
                       R"(, "srv_id": "s1_3", "finger": 1, "win": 0})";
        play(R"([{"send": 12438, "fields": {"total_win": 0, "round": 1, "sys_finger": 2, )"
             R"("team_win": [)" +
             members + "]}}]");
        ASSERT_TRUE(view());
        const auto row = view()->getRoot()->getChildByName("cell_row");
        ASSERT_NE(row, nullptr);
        const engine::Rect rowBox = testing_support::screenBox(*row);
        EXPECT_TRUE(
            testing_support::inside(rowBox, testing_support::screenBox(*view()->getRoot())));
        size_t shown = 0;
        double left = rowBox.getMaxX(), right = rowBox.getMinX();
        for (const auto& cell : view()->memberCells()) {
            if (!cell->isVisible()) continue;
            ++shown;
            const engine::Rect box = testing_support::screenBox(*cell);
            EXPECT_TRUE(testing_support::inside(box, rowBox)) << cell->getName();
            left = std::min(left, box.getMinX());
            right = std::max(right, box.getMaxX());
        }
        EXPECT_EQ(shown, std::min<size_t>(n, game::ConvoyData::kMaxGuessMembers));
        EXPECT_NEAR(left - rowBox.getMinX(), rowBox.getMaxX() - right, 1) << "centred";
    }
}

// A member who lost the round has the whole cell greyed, hand, mark and name; a winner's cell
// keeps its colours, and a cell that lost a round is drawn in its colours again when it wins
// the next.
TEST_F(ConvoyGuessTest, ALosersWholeCellIsGreyedAndAWinLightsItAgain) {
    enterMap(1001);
    missionUpdate(0);
    play(roundStart(1, 0));
    advance(3.5);
    const auto result = [&](int64_t round, int64_t firstWins, int64_t secondWins) {
        play(R"([{"send": 12438, "fields": {"total_win": 0, "round": )" + std::to_string(round) +
             R"(, "sys_finger": 2, "team_win": [)"
             R"({"rid": 7, "srv_id": "s1_3", "finger": 3, "win": )" +
             std::to_string(firstWins) + R"(}, {"rid": 8, "srv_id": "s1_3", "finger": 1, "win": )" +
             std::to_string(secondWins) + "}]}}]");
    };
    const auto expectGrey = [&](size_t cell, bool grey) {
        ASSERT_TRUE(view());
        ASSERT_GT(view()->memberCells().size(), cell);
        const auto& item = view()->memberCells()[cell];
        for (const char* part : {"hand", "mark", "name"}) {
            SCOPED_TRACE(part);
            const auto node = item->getChildByName(part);
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(engine::describeFilter(*node), grey ? "grey" : "");
        }
    };
    result(1, 1, 0);
    expectGrey(0, false);
    expectGrey(1, true);
    play(roundStart(2, 0));
    result(2, 0, 1);
    expectGrey(0, true);
    expectGrey(1, false);
}

// The start effect shipped as a skeleton of the given length: the hands stay down while it
// plays and come up `upAt` seconds after the count reached 0.
void ConvoyGuessTest::expectHandsUp(double effectSeconds, double stillWaitingAt, double upAt) {
    testing_support::writeSkeleton(writableDir(), "E60348", {{"E60348", effectSeconds, {}}});
    engine::FileUtils::getInstance().purgeCachedEntries();
    play(roundStart(1, 0));
    ASSERT_TRUE(view());
    advance(3 + stillWaitingAt);
    EXPECT_EQ(skeletons(), 1) << "the effect really plays";
    EXPECT_FALSE(view()->handsEnabled()) << "the hands wait for the effect";
    advance(upAt - stillWaitingAt);
    EXPECT_TRUE(view()->handsEnabled());
    EXPECT_EQ(view()->lessTime(), 10) << "the choice count starts with the hands";
}

TEST_F(ConvoyGuessTest, TheHandsComeUpWhenTheStartEffectCompletes) {
    expectHandsUp(1, 0.7, 1.2);
}

TEST_F(ConvoyGuessTest, AStartEffectThatOutlastsItsLimitDoesNotHoldTheHands) {
    const double limit = game::ConvoyGuessView::kStartEffectLimit;
    expectHandsUp(limit + 5, limit - 0.3, limit + 0.2);
    advance(5);
    EXPECT_TRUE(view()->handsEnabled()) << "the late completion changes nothing";
    EXPECT_EQ(view()->lessTime(), 5) << "nor restarts the count";
}

TEST_F(ConvoyGuessTest, TheTipsButtonShowsTheRulesInTheirColours) {
    play(roundStart(1, 0));
    ASSERT_TRUE(view());
    tap(view()->tipsButton().get());
    const auto& boxes = common::CommonTipsManager::getInstance().tipsList();
    ASSERT_EQ(boxes.size(), 1u);
    const std::string shown = richText(*engine::Director::getInstance().getRunningScene());
    EXPECT_NE(shown.find("<div fontcolor=" + config::ConfigColor::tranformC3bTostr(310) +
                         ">猜拳规则：</div>"),
              std::string::npos);
    EXPECT_NE(
        shown.find("<div fontcolor=" + config::ConfigColor::tranformC3bTostr(301) + ">10秒</div>"),
        std::string::npos);
    common::CommonTipsManager::getInstance().hideTips();
}

// The three hand buttons carry their hands at 1.2 on the pad, the button at 0.8.
TEST_F(ConvoyGuessTest, TheHandButtonsDrawTheirHandsLargeOnThePad) {
    play(roundStart(1, 0));
    ASSERT_TRUE(view());
    for (const int64_t finger :
         {game::GuessConstants::jiandao, game::GuessConstants::shitou, game::GuessConstants::bu}) {
        const auto btn = view()->getRoot()->getChildByName("hand_" + std::to_string(finger));
        ASSERT_TRUE(btn) << finger;
        EXPECT_DOUBLE_EQ(btn->getScaleX(), 0.8) << finger;
        const engine::ImageView* hand = nullptr;
        for (const auto& child : btn->getChildren())
            if (const auto* image = dynamic_cast<const engine::ImageView*>(child.get());
                image && image->getRenderFile() == game::guessHandRes(finger))
                hand = image;
        ASSERT_TRUE(hand) << finger;
        EXPECT_DOUBLE_EQ(hand->getScaleX(), 1.2) << finger;
        EXPECT_DOUBLE_EQ(hand->getScaleY(), 1.2) << finger;
    }
}

// The game's window wears its own frame: "bg_13" over the whole 797 x 528 panel, the strip
// "bg_jianbian10" along its top, the corner "bg_3" and the bottom strip "bg_15"; no close button.
TEST_F(ConvoyGuessTest, TheWindowWearsItsOwnFrame) {
    const auto res = writableDir() / "resource";
    for (const char* picture : {"bg/bg.png", "bg/bg_3.png", "bg/bg_13.png", "bg/bg_14.png",
                                "bg/bg_15.png", "bg/bg_jianbian10.png"})
        testing_support::writePng(res / picture);
    play(roundStart(1, 0));
    const auto panel = convoy().getGuessPanel();
    ASSERT_TRUE(panel && panel->isOpen());
    const engine::Node& frame = *panel->getRootPanel();
    using testing_support::shownLinesWith;
    EXPECT_NE(shownLinesWith(frame, "resource/bg/bg_13.png").find("size=(797,528)"),
              std::string::npos)
        << testing_support::shownTree(frame);
    for (const char* shown :
         {"resource/bg/bg_jianbian10.png", "resource/bg/bg_3.png", "resource/bg/bg_15.png"})
        EXPECT_NE(shownLinesWith(frame, shown), "") << shown;
    for (const char* gone : {"resource/bg/bg.png", "resource/bg/bg_14.png", "close"})
        EXPECT_EQ(shownLinesWith(frame, gone), "") << gone;
}

TEST_F(ConvoyGuessTest, TheEndButtonEndsTheGameOnce) {
    play(roundStart(1, 3));
    advance(4);
    EXPECT_EQ(view()->litStars(), 3);
    play(R"([{"send": 12437, "fields": {"total_win": 0, "quality": 1}}])");
    advance(2.1);
    auto dialog = convoy().resultAlert();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->ok_btn);
    tap(dialog->ok_btn->getRoot());
    advance(0.2);
    EXPECT_FALSE(convoy().getGuessPanel()->isOpen());
    EXPECT_FALSE(convoy().resultAlert());
    EXPECT_TRUE(scene.walks.empty()) << "no escort runs: no walk";
}

// The server ends the escort mission in the middle of a game, with no end (12437): the game
// window goes with it; a game whose end came first still shows its dialog.
TEST_F(ConvoyGuessTest, TheEscortEndedUnderTheGuessingWindowTakesItAway) {
    missionUpdate(0);
    play(roundStart(1, 0));
    advance(4);
    ASSERT_TRUE(convoy().getGuessPanel()->isOpen());
    missionUpdate(-1);
    advance(0.1);
    EXPECT_FALSE(convoy().getGuessPanel()->isOpen());
    EXPECT_FALSE(convoy().isGuessOpen());

    missionUpdate(0);
    play(roundStart(1, 0));
    play(R"([{"send": 12437, "fields": {"total_win": 1, "quality": 1}}])");
    missionUpdate(-1);
    advance(2.1);
    EXPECT_TRUE(convoy().resultAlert()) << "the game's end comes all the same";
    advance(5.1);
    EXPECT_FALSE(convoy().resultAlert());
    EXPECT_FALSE(convoy().getGuessPanel()->isOpen());
    scene.walks.clear();
}

// The server goes quiet in the middle of a game during an escort and its end (12437) never
// comes: the game lasts while rounds come, then ends 30 s after the last word of the server,
// and the escort walk goes on.
TEST_F(ConvoyGuessTest, AGameWhoseEndNeverComesEndsAfterItsBound) {
    enterMap(1001);
    missionUpdate(0);
    play(roundStart(1, 0));
    advance(25);
    play(R"([{"send": 12438, "fields": {"total_win": 1, "round": 1, "sys_finger": 2,
               "team_win": [{"rid": 7, "srv_id": "s1_3", "finger": 3, "win": 1}]}}])");
    advance(25);
    EXPECT_TRUE(convoy().getGuessPanel()->isOpen()) << "a round came 25 s ago: the game goes on";
    const size_t walks = scene.walks.size();
    advance(5.5);
    EXPECT_FALSE(convoy().getGuessPanel()->isOpen());
    EXPECT_FALSE(convoy().isGuessOpen());
    EXPECT_GT(scene.walks.size(), walks) << "the escort walk resumes";

    // The next game starts afresh, and an end that comes is the game's as before.
    play(roundStart(1, 0));
    EXPECT_EQ(toastsWith("仙女走累了"), 1) << "the next game toasts again";
    play(R"([{"send": 12437, "fields": {"total_win": 1, "quality": 1}}])");
    advance(2.1);
    EXPECT_TRUE(convoy().resultAlert());
    advance(5.1);
    EXPECT_FALSE(convoy().getGuessPanel()->isOpen());
    scene.walks.clear();
}

// A relogin during a game loses its end (12437): the game window and its final dialog go, and
// the next game starts afresh.
TEST_F(ConvoyGuessTest, ARelinkEndsTheGame) {
    play(roundStart(1, 0));
    advance(4);
    ASSERT_TRUE(convoy().getGuessPanel()->isOpen());
    reconnect(true);
    advance(0.1);
    EXPECT_FALSE(convoy().getGuessPanel()->isOpen());
    EXPECT_FALSE(convoy().isGuessOpen());

    // The end came just before the link was lost: its dialog goes with the game.
    play(roundStart(1, 0));
    play(R"([{"send": 12437, "fields": {"total_win": 1, "quality": 1}}])");
    reconnect(true);
    advance(2.5);
    EXPECT_FALSE(convoy().resultAlert());
    EXPECT_FALSE(convoy().getGuessPanel()->isOpen());

    play(roundStart(1, 0));
    EXPECT_TRUE(convoy().getGuessPanel()->isOpen());
    EXPECT_EQ(toastsWith("仙女走累了"), 1);
}

}  // namespace
}  // namespace convoy_testing
