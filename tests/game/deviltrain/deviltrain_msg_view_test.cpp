/*
 * Plays server answers to an open stage window and checks what its page shows, selects and sends
 * when a finger taps it. The builders write the answers as JSON text, 21900 for stage 1 and 21903
 * for stage 2, and page() opens the window before playing one, so the view is there when the
 * answer arrives. A test usually runs enter(), then team() where the go button needs one, then
 * page(), then taps. Calls and events are read from records kept between steps, which is why some
 * tests empty traced just before the tap that counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/story_bubble.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "game/deviltrain/devil_train_const.h"
#include "game/deviltrain/deviltrain_fixture.h"
#include "game/deviltrain/view/devil_train_panel.h"
#include "game/deviltrain/view/message/deviltrain_guard_item.h"
#include "game/deviltrain/view/message/deviltrain_msg_preview.h"
#include "game/deviltrain/view/message/deviltrain_msg_view.h"
#include "services/game_net.h"
#include "support/finger.h"
#include "support/screen_box.h"

namespace deviltrain_testing {
namespace {

using Strings = std::vector<std::string>;

class DeviltrainMsgViewTest : public DevilTrainTest {
  protected:
    // The stage page of an open window at the stage, after the answer given.
    game::DeviltrainMsgView& page(int64_t stage, const std::string& answer) {
        ctrl().openPanelByNameII(stage);
        play(answer);
        auto* view = ctrl().getMainPanel().msgPage();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Guards are numbered from 37050 in the order of stars, so {3, 1, 1, 2} gives 37050 to 37053.
    // beaten counts from 1 and sets my_status on that one guard; 0 never matches i + 1, so nobody
    // is beaten.
    static std::string qualification(const std::vector<int>& stars, int beaten = 0,
                                     int64_t end = 1800000000) {
        std::string list;
        for (size_t i = 0; i < stars.size(); ++i)
            list += std::string(i ? "," : "") + R"({"mon_bid": )" + std::to_string(37050 + i) +
                    R"(, "mon_star": )" + std::to_string(stars[i]) +
                    R"(, "team_num": 1, "tot_num": 30, "my_status": )" +
                    std::to_string(static_cast<int>(i) + 1 == beaten ? 1 : 0) + "}";
        return R"([{"send": 21900, "fields": {"status": 1, "end_time": )" + std::to_string(end) +
               R"(, "reward": 0, "star": 0, "mon_list": [)" + list + "]}}]";
    }
    // is_finish in display order; the server lists the chain last demon first.
    static std::string challenge(const std::vector<int>& finished, int64_t end2 = 0) {
        std::string list;
        // k-- > 0 tests before it decrements, so the unsigned index stops at 0 without wrapping:
        // six flags are written as 37005 down to 37000. The comma depends on list being empty, not
        // on k, because the first entry written has the highest index.
        for (size_t k = finished.size(); k-- > 0;)
            list += std::string(list.empty() ? "" : ",") + R"({"mon_bid": )" +
                    std::to_string(37000 + k) + R"(, "team_num": 2, "is_finish": )" +
                    std::to_string(finished[k]) + R"(, "reward": 0})";
        return R"([{"send": 21903, "fields": {"end_time": 1800000000, "end_time2": )" +
               std::to_string(end2) + R"(, "mon_list": [)" + list + "]}}]";
    }
    // Gathers the ids of all selected cells, not just the first, so a comparison with one id also
    // fails when two cells are marked. Cells are counted from 1.
    static Strings selected(const game::DeviltrainMsgView& v) {
        Strings out;
        for (size_t i = 1; i <= v.cellCount(); ++i)
            if (v.cell(i)->isSelected()) out.push_back(std::to_string(v.cell(i)->npcId()));
        return out;
    }
    // A tap on the visible left part of a cell's body.
    static void tapCell(const game::DeviltrainMsgView& v, size_t i) {
        const auto body = v.cell(i)->getBottomWidget();
        engine::EventDispatcher::getInstance().tap(body->convertToWorldSpace({20, 150}));
    }
    // A node that was never built counts as not shown, so EXPECT_FALSE(shown(...)) holds for a
    // hidden part and for an absent one alike.
    static bool shown(const engine::NodePtr& root, const std::string& path) {
        const auto n = find(root, path);
        return n && n->isVisible();
    }
    void tapGo(game::DeviltrainMsgView& v) {
        tapNode(v.getRoot()->getChildByName("go_btn"));
        drain();
    }
};

TEST_F(DeviltrainMsgViewTest, TheFewestStarsAreSelectedAndATouchMovesTheArrows) {
    enter(120, true);
    auto& v = page(1, qualification({3, 1, 1, 2}));
    ASSERT_EQ(v.cellCount(), 4u);
    // Guards two and three tie at one star; the earlier one, 37050 + 1, is taken.
    EXPECT_EQ(selected(v), (Strings{"37051"}));
    EXPECT_EQ(v.selectBid, 37051);
    EXPECT_EQ(text(find(v.cell(4)->getRoot(), "count")), "1/30");
    EXPECT_EQ(text(find(v.cell(1)->getRoot(), "name_plate/name")), "风之守卫");
    EXPECT_EQ(v.cell(3)->getRoot()->getChildByName("stars")->getChildren().size(), 1u);
    tapCell(v, 4);
    EXPECT_EQ(selected(v), (Strings{"37053"}));
    EXPECT_EQ(v.selectBid, 37053);
}

// Every guard's cell stands whole on the strip's content, in both stages, however many the
// server lists; dragged to its end by finger, the strip shows the last cell whole, its arrows
// included.
TEST_F(DeviltrainMsgViewTest, TheLastCellOfTheStripIsDraggedWholeIntoView) {
    enter(120, true);
    // The counts rise from 4 to 15 and the stage changes on the way, so a strip sized for an
    // earlier or shorter list would leave the later cells outside its content.
    const struct {
        std::string answer;
        size_t cells;
    } cases[] = {{qualification({3, 1, 1, 2}), 4},
                 {qualification({1, 2, 3, 1, 2}), 5},
                 {challenge({1, 1, 0, 0, 0, 0}), 6},
                 {qualification(std::vector<int>(14, 2)), 14},
                 {challenge(std::vector<int>(15, 0)), 15}};
    for (const auto& c : cases) {
        const std::string& answer = c.answer;
        SCOPED_TRACE(c.cells);
        // The message number inside the answer picks the stage: 21900 opens stage 1, anything else
        // here is a 21903 and opens stage 2.
        auto& v = page(answer.find("21900") != std::string::npos ? 1 : 2, answer);
        size_t shownCells = 0;
        // cellCount() may include hidden cells kept from a longer list, so only the visible ones
        // are compared with the number of guards sent.
        for (size_t i = 1; i <= v.cellCount(); ++i)
            if (v.cell(i)->getRoot()->isVisible()) ++shownCells;
        ASSERT_EQ(shownCells, c.cells);
        auto& strip = *std::dynamic_pointer_cast<engine::ScrollView>(
            v.getRoot()->getChildByName("guard_strip"));
        const engine::Rect content = testing_support::screenBox(*strip.getInnerContainer());
        // Both boxes are measured before the drag. Moving the strip between the two measurements
        // would compare positions from different moments.
        for (size_t i = 1; i <= v.cellCount(); ++i) {
            if (!v.cell(i)->getRoot()->isVisible()) continue;
            EXPECT_TRUE(
                testing_support::inside(testing_support::screenBox(*v.cell(i)->getRoot()), content))
                << i;
        }
        testing_support::dragToEnd(strip, {-80, 0});
        size_t last = 0;
        for (size_t i = 1; i <= v.cellCount(); ++i)
            if (v.cell(i)->getRoot()->isVisible()) last = i;
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*v.cell(last)->getRoot()),
                                            testing_support::screenBox(strip)));
    }
}

// beaten = 2 marks guard 37051 as won by this player. The team is set to three on purpose: a short
// team could stop the go button by itself, and the test would not show that the won stage does it.
TEST_F(DeviltrainMsgViewTest, ABeatenGuardLeavesNothingToPick) {
    enter(120, true);
    team(3, true);
    auto& v = page(1, qualification({3, 1, 1, 2}, 2));
    EXPECT_TRUE(selected(v).empty());
    EXPECT_TRUE(v.passStatue);
    tapCell(v, 1);
    EXPECT_EQ(lastToast(), "您当前已拥有下一阶段的参与资格，还是别和其他人争了吧！");
    EXPECT_TRUE(selected(v).empty());
    EXPECT_TRUE(v.cell(2)->getRoot()->getChildByName("killed")->isVisible());
    tapGo(v);
    EXPECT_EQ(lastToast(), "您已获得资格，无需再挑战~");
    EXPECT_TRUE(callsOf("MissionUtil").empty());
}

TEST_F(DeviltrainMsgViewTest, TheChainSelectsTheDemonAfterTheLastFinished) {
    enter(120, false, true);
    team(3, true);
    // The pick is the first unfinished demon after the finished run: {1, 1, 0, ...} gives index 2,
    // so 37002, no finished demon gives 37000, and a finished chain gives nothing. The strip has
    // to scroll for the fourth cell but not for the third.
    struct Case {
        std::vector<int> finished;
        Strings selected;
        bool scrolled;
    } cases[] = {{{1, 1, 0, 0, 0, 0}, {"37002"}, false},
                 {{1, 1, 1, 0, 0, 0}, {"37003"}, true},
                 {{0, 0, 0, 0, 0, 0}, {"37000"}, false},
                 {{1, 1, 1, 1, 1, 1}, {}, false}};
    auto& v = page(2, challenge({0, 0, 0, 0, 0, 0}));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.finished));
        // The answers go to the one page already open, so each case also checks that the selection
        // left by the case before is replaced.
        play(challenge(c.finished));
        settle(0.3);
        EXPECT_EQ(selected(v), c.selected);
        EXPECT_EQ(v.getRoot()->getChildByName("guard_strip")->getChildren().empty(), false);
        const auto strip = std::dynamic_pointer_cast<engine::ScrollView>(
            v.getRoot()->getChildByName("guard_strip"));
        EXPECT_EQ(strip->getInnerContainerPosition().x < 0, c.scrolled);
        // Pulls the strip back to its start. Without this the offset left by the 37003 case would
        // still be below zero when the next case expects no scrolling.
        testing_support::dragToEnd(*strip, {500, 0});
    }
    // The state here is that of the last case, with all six finished; reordering the cases would
    // break the checks that follow.
    EXPECT_TRUE(v.all_kill_status);
    tapGo(v);
    EXPECT_EQ(lastToast(), "您已挑战完全部守卫，当前队伍不可再挑战~");
    EXPECT_FALSE(shown(v.cell(6)->getRoot(), "next_arrow"));
    EXPECT_TRUE(shown(v.cell(5)->getRoot(), "next_arrow"));
}

TEST_F(DeviltrainMsgViewTest, TheAttemptClockRunsOutBeforeAnyTeamCheck) {
    enter(120, false, true);
    const int64_t now = static_cast<int64_t>(net.getTime());
    auto& v = page(2, challenge({1, 0, 0, 0, 0, 0}, now + 30));
    const auto label = find(v.getRoot(), "c_time");
    ASSERT_TRUE(label->isVisible());
    EXPECT_NE(text(label), "挑战时间已过");
    EXPECT_FALSE(v.c_time_passed);
    // The attempt ends 30 seconds after now, so 31 seconds takes the clock one second past its
    // end.
    settle(31);
    EXPECT_EQ(text(label), "挑战时间已过");
    EXPECT_EQ(text(find(v.getRoot(), "c_time_title")), "");
    tapGo(v);
    EXPECT_EQ(lastToast(), "很遗憾，挑战时间已耗尽，请重新挑战！~");
    EXPECT_FALSE(ctrl().teamAlert()) << "no team check after the time ran out";
}

// The chain's state comes again as it was, while the player presses "go" with the arrow over
// the next demon mid-swing: the selection and the arrow's swing stay, and the lift goes once.
TEST_F(DeviltrainMsgViewTest, TheSameChainAgainKeepsTheSwingingArrowAndThePressOnGo) {
    enter(120, false, true);
    team(3, true);
    auto& v = page(2, challenge({1, 1, 0, 0, 0, 0}));
    ASSERT_EQ(selected(v), (Strings{"37002"}));
    settle(0.2);
    const auto arrow = find(v.cell(3)->getRoot(), "arrow_top");
    ASSERT_TRUE(arrow && arrow->isVisible());
    // Measures how far the arrow stands above its rest at kHeight. It has to exceed 2.0 here,
    // because the later check allows a drop of 1.5: with risen just over 2 the limit is just over
    // 0.5, which an arrow restarted from rest at 0 fails.
    const double risen = arrow->getPosition().y - game::DeviltrainGuardItem::kHeight;
    ASSERT_GT(risen, 2.0) << "mid-swing";
    auto& touch = engine::EventDispatcher::getInstance();
    const engine::Vec2 at = testing_support::centreOf(*v.getRoot()->getChildByName("go_btn"));
    touch.touchBegan(1, at);
    traced.clear();
    play(challenge({1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(selected(v), (Strings{"37002"}));
    EXPECT_TRUE(arrow->isVisible());
    EXPECT_GT(arrow->getPosition().y - game::DeviltrainGuardItem::kHeight, risen - 1.5)
        << "the swing goes on from where it was, not from its rest";
    // The finger lifts where it went down, with the repeated answer in between. A button rebuilt
    // or reset by that answer would lose the press and no walk would be recorded; a press counted
    // twice would record two.
    touch.touchEnded(1, at);
    drain();
    EXPECT_EQ(callsOf("MissionUtil").size(), 1u);
}

TEST_F(DeviltrainMsgViewTest, TheStageClockEndsWithTheStage) {
    enter(120, true);
    const int64_t now = static_cast<int64_t>(net.getTime());
    // beaten is passed as 0 only to reach the end time, three seconds ahead; the four seconds
    // below pass it.
    auto& v = page(1, qualification({1, 2, 3, 4}, 0, now + 3));
    EXPECT_EQ(text(find(v.getRoot(), "less_time_text")), "后进入下一阶段");
    settle(4);
    EXPECT_EQ(text(find(v.getRoot(), "less_time")), "活动已结束");
    EXPECT_EQ(text(find(v.getRoot(), "less_time_text")), "");
}

TEST_F(DeviltrainMsgViewTest, AShortTeamIsAskedToRecruitOnTheStagesTarget) {
    enter(120, true);
    team(2, true);
    auto& v = page(1, qualification({3, 1, 1, 2}));
    // Drops what opening the page recorded, so that the exact list compared below holds only what
    // the go button and the alert's ok button cause.
    traced.clear();
    tapGo(v);
    const auto alert = ctrl().teamAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(text(alert->alert_txt), "队伍人数不足3人，是否立即招募队友？");
    tapNode(alert->ok_btn->getButton()->shared_from_this());
    EXPECT_EQ(callsOf("TeamCtrl"), (Strings{"TeamCtrl.openView 3 13"}));
    EXPECT_EQ(fired("CloseOtherPanel"), 1u);
}

TEST_F(DeviltrainMsgViewTest, AFullTeamWalksToTheSelectedGuard) {
    enter(120, true);
    team(3, true);
    auto& v = page(1, qualification({3, 1, 1, 2}));
    traced.clear();
    tapGo(v);
    // The last argument is the selected guard: with stars {3, 1, 1, 2} the default pick is 37051,
    // and no cell is tapped before the go button.
    EXPECT_EQ(callsOf("MissionUtil"), (Strings{"MissionUtil.gotoTarget NPC 30010 51 7 nil 37051"}));
    EXPECT_EQ(fired("CloseOtherPanel"), 1u);
}

TEST_F(DeviltrainMsgViewTest, TauntsStayOverTheGuardsWhenTheTabIsShownAgain) {
    enter(120, true);
    auto& v = page(1, qualification({3, 1, 1, 2}));
    v.seedBubbles(7);
    ctrl().getMainPanel().changeTabBarIndex(1);
    play(qualification({3, 1, 1, 2}));
    // The same four guards have arrived twice. Four numbers rather than eight show that the second
    // answer replaces the list instead of adding to it.
    EXPECT_EQ(v.star_nums, (std::vector<int64_t>{3, 1, 1, 2}));
    EXPECT_EQ(v.cellCount(), 4u);
    // Asks for a bubble several times, since a single one could land in range by chance; each has
    // to stand within one page width of the origin on either side.
    for (int i = 0; i < 6; ++i) {
        v.showNpcBubble();
        ASSERT_NE(v.bubble(), nullptr);
        const double x = v.bubble()->getRootWnd()->getPosition().x;
        EXPECT_GE(x, -game::DeviltrainMsgView::kWidth);
        EXPECT_LE(x, game::DeviltrainMsgView::kWidth);
    }
    settle(5);
    EXPECT_TRUE(v.bubble()->isDeleted()) << "a bubble fades and goes";
}

TEST_F(DeviltrainMsgViewTest, TheQualificationAfterTheChallengeDropsTheDemonsParts) {
    enter(120, true, true);
    const int64_t now = static_cast<int64_t>(net.getTime());
    auto& v = page(2, challenge({1, 0, 0, 0, 0, 0}, now + 60));
    EXPECT_TRUE(shown(v.cell(1)->getRoot(), "box"));
    EXPECT_TRUE(shown(v.getRoot(), "c_time"));
    // The page was opened for stage 2 and now gets a stage 1 answer without being reopened, so the
    // type, title, selection and cell parts all have to be switched by the answer itself.
    play(qualification({2, 2, 1, 3}));
    EXPECT_EQ(v.type, 1);
    EXPECT_EQ(text(find(v.getRoot(), "stage_title")), "资\n格\n赛");
    for (size_t i = 1; i <= 4; ++i) {
        EXPECT_FALSE(shown(v.cell(i)->getRoot(), "box")) << i;
        EXPECT_FALSE(shown(v.cell(i)->getRoot(), "next_arrow")) << i;
    }
    // Six cells were needed for the demons and four are now. The fifth can still be reached
    // through cell(5) but is hidden, so code that walks the cells must check visibility.
    EXPECT_FALSE(v.cell(5)->getRoot()->isVisible()) << "cells beyond the guards are hidden";
    EXPECT_FALSE(shown(v.getRoot(), "c_time"));
    EXPECT_EQ(selected(v), (Strings{"37052"}));
}

TEST_F(DeviltrainMsgViewTest, TheNamePlateAndTheChestLeadToTheirScreens) {
    enter(120, true);
    auto& v = page(1, qualification({3, 1, 1, 2}));
    tapNode(find(v.cell(3)->getRoot(), "name_plate"));
    EXPECT_EQ(ctrl().getMainPanel().getCurTabbarName().toText(""),
              game::DevilTrainConst::TabBarName::Qualification);
    // The plate acts for its own cell, not for the selection: the third cell asks about 37052
    // while 37051 is the one selected.
    EXPECT_EQ(sentField(21901, "mon_bid"), (std::vector<int64_t>{37052}));

    // The plate has just moved the window to the qualification tab, so the stage page is brought
    // back before its chest can be tapped.
    ctrl().getMainPanel().changeTabBarIndex(1);
    tapNode(find(v.getRoot(), "box_btn"));
    ASSERT_NE(ctrl().msgPreview(), nullptr);
    EXPECT_TRUE(ctrl().msgPreview()->isOpen());
}

}  // namespace
}  // namespace deviltrain_testing
