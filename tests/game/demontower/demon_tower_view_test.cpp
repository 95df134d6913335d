// The tower window over the loopback peer: towers and floors chosen by the player or by the
// leader's commands, the proposed floor of a pass list, the entry and matching buttons and the
// clear replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/common_tips_ii.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/goods_item.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "config/config_loader.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "game/demontower/demon_tower_ctrl.h"
#include "game/demontower/demon_tower_events.h"
#include "game/demontower/demon_tower_level.h"
#include "game/demontower/demon_tower_side_ui.h"
#include "game/demontower/demon_tower_view.h"
#include "game/demontower/tower_fixture.h"
#include "services/global_event.h"
#include "support/finger.h"
#include "support/picture_size.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;

// Tests open the window through the inherited tower controller, play the server's answers into it
// and read the window's members or the requests that went out. Requests, commands and toasts pile
// up over a whole test, so later checks count from an earlier number or expect the full list.
class TowerViewTest : public tower_testing::TowerTest {
  protected:
    game::DemonTowerView& view() { return tower.getView(); }
    // Gives 0 when no floor is selected, which can't be mistaken for a floor because they count
    // from 1.
    int64_t selected() { return view().pre_sel_item ? view().pre_sel_item->level : 0; }
    // Floors count from 1 and the cells from 0, so floor 3 is item_list.at(2). at() throws for a
    // floor the list does not have, which ends the test instead of touching a wrong cell.
    void tapFloor(int64_t floor) {
        tap(view().item_list.at(static_cast<size_t>(floor - 1))->getRootWnd().get());
    }
    // The list is pasted in as raw JSON, so it must be a whole array; "[]" is a valid list with no
    // floors and has a meaning of its own, shown in the test of the proposed floor.
    void passList(const std::string& bid, const std::string& list) {
        play(R"([{"send": 13034, "fields": {"dung_bid": )" + bid + R"(, "CengList": )" + list +
             "}}]");
    }
    // The towers asked for since the test began, in order and with repeats, so a doubled request
    // shows up as an extra entry.
    std::vector<int64_t> passListAsks() {
        std::vector<int64_t> out;
        for (const Value& r : requests(13034))
            out.push_back(r["dung_bid"].toInt());
        return out;
    }
    size_t notLeaderToasts() {
        size_t n = 0;
        for (const auto& t : toasts())
            n += t == "你不是队长";
        return n;
    }
};

TEST_F(TowerViewTest, OpeningShowsTheAskedTowerOnceAndAsksItsPassList) {
    tower.openView();
    EXPECT_EQ(view().index, 1);
    EXPECT_EQ(view().title_label->getString(), "镇妖塔-第一层");
    EXPECT_EQ(sent(14000), 1u) << "the own line-up is asked for";
    view().close();
    // Opening straight on tower 3 must not pass through the default tower on the way; that would
    // add a second 40001 to the requests below.
    tower.openView(3);
    EXPECT_EQ(view().index, 3);
    EXPECT_EQ(view().tabBar->getSelectIndex(), 3);
    EXPECT_EQ(passListAsks(), (std::vector<int64_t>{40001, 40003})) << "one change, not two";
    tower.openView(2);
    EXPECT_EQ(view().index, 2) << "an open window only switches";
    // The answer for tower 3 arrives while tower 2 is showing. The requests so far are 40001,
    // 40003 and 40002, so the count of 3 after going back to tower 3 means that the stored list
    // was used.
    passList("40003", "[]");
    tower.openView(3);
    EXPECT_EQ(passListAsks().size(), 3u) << "a stored pass list is not asked again";
    view().close();
    tower.openView(3);
    EXPECT_EQ(passListAsks().size(), 4u) << "closing forgets the pass lists";
}

// The towers' names as the client ships them: each tower's window and in-tower bar name it.
class TowerShippedRowsTest : public TowerViewTest {
  protected:
    // The shipped names and bosses are what these tests check, so this switch of the base fixture
    // is turned on for them.
    bool shippedRows() const override { return true; }
};

TEST_F(TowerShippedRowsTest, EachTowerIsTitledByItsOwnName) {
    // A tower's pass list chooses its floor, and the title names the tower.
    const auto titled = [this](const std::string& name) {
        // rfind with position 0 looks only at the start of the text, so this is a prefix test. The
        // "-第" after the name makes sure that the name ends there and the floor follows.
        return view().title_label->getString().rfind(name + "-第", 0) == 0;
    };
    tower.openView(2);
    passList("40002", R"([{"ceng": 1, "count": 1}])");
    EXPECT_TRUE(titled("玲珑塔")) << view().title_label->getString();
    tower.openView(3);
    passList("40003", "[]");
    EXPECT_TRUE(titled("通天塔")) << view().title_label->getString();
    view().close();
    // The bar belongs to the tower's map, so the map is entered before the record is played; the
    // title then comes from the record's 40002 and floor 3, not from the window's last tower.
    enterMap(21000);
    play(R"([{"send": 13032, "fields": {"dung_bid": 40002, "floor": 3, "BossList": []}}])");
    ASSERT_TRUE(tower.getSideUi());
    EXPECT_EQ(tower.getSideUi()->title_label->getString(), "玲珑塔-第三层");
}

// The shipped monsters: the proposed floor heads the window with its boss's name.
TEST_F(TowerShippedRowsTest, TheFloorHeadsTheWindowWithItsShippedBoss) {
    ASSERT_TRUE(config::ConfigLoader::loadDataModule("config/config_mon_data"));
    tower.openView(1);
    // An empty list proposes floor 9, so the first header names that floor's boss. The tap then
    // moves to floor 1, and the header has to change with the selection.
    passList("40001", "[]");
    EXPECT_EQ(view().header_label->getString(), "黑白无常的霸主");
    tapFloor(1);
    EXPECT_EQ(view().header_label->getString(), "强盗首领的霸主");
}

TEST_F(TowerViewTest, APassListProposesTheLeastPassedFloor) {
    tower.openView();
    // Floors 2 and 3 tie at no passes and the lower one wins, so floor 2 is proposed.
    passList("40001", R"([{"ceng": 1, "count": 2, "can_get": 1, "is_get": 0},
                          {"ceng": 2, "count": 0}, {"ceng": 3, "count": 0}])");
    EXPECT_EQ(selected(), 2);
    // Selecting a floor also asks the server about it: 13035 carries the floor and 13038 the
    // tower. The controller remembers the floor under the tower's index, here 1, and not under its
    // id.
    EXPECT_EQ(requests(13035).back()["ceng"].toInt(), 2);
    EXPECT_EQ(requests(13038).back()["Bid"].toInt(), 40001);
    EXPECT_EQ(tower.getCacheFloor(1), 2);
    // This reference is used again after further pass lists, so it relies on the cells being reset
    // in place and not built anew.
    const auto& first = *view().item_list[0];
    EXPECT_TRUE(first.pass_badge->isVisible());
    EXPECT_EQ(first.pass_label->getString(), "2/2");
    tapFloor(1);
    // The label counts down from two: floor 1 was passed twice, so 2 - 2 leaves 0. Floor 4 below
    // was passed once, and 2 - 1 leaves 1.
    EXPECT_EQ(view().count_label->getString(), "0");
    // Only the floors named in the list compete. Floor 4 wins with one pass although the floors
    // left out have none recorded.
    passList("40001", R"([{"ceng": 4, "count": 1}])");
    EXPECT_EQ(selected(), 4);
    EXPECT_EQ(view().count_label->getString(), "1");
    EXPECT_FALSE(first.pass_badge->isVisible()) << "every cell is reset first";
    passList("40001", "[]");
    EXPECT_EQ(selected(), 9) << "an empty list proposes floor 9";
    passList("40002", R"([{"ceng": 1, "count": 0}])");
    EXPECT_EQ(selected(), 9) << "another tower's list is only stored";

    // Inside a dungeon the floor of the last side record is selected whatever the counts.
    play(R"([{"send": 13032, "fields": {"dung_bid": 40001, "floor": 6, "BossList": []}}])");
    // The window is opened anew after the scene change because entering a dungeon closes it. The
    // pass list would propose floor 1, so a selected floor 6 can only come from the 13032 played
    // before.
    enterMap(5001);
    tower.openView();
    passList("40001", R"([{"ceng": 1, "count": 0}])");
    EXPECT_EQ(selected(), 6);
}

// The connector reaches from its base beside the panels to the selected floor's middle, its
// picture's width kept.
TEST_F(TowerViewTest, TheConnectorReachesTheSelectedFloor) {
    // The picture is small on purpose: reaching a floor then takes stretching, and the checks can
    // tell the drawn height from the picture's own while the width has to stay as it was.
    testing_support::writeSmallPictures(writableDir(), {"demontower/line"});
    tower.openView();
    for (const int64_t floor : {2, 7}) {
        SCOPED_TRACE(floor);
        passList("40001", R"([{"ceng": )" + std::to_string(floor) + R"(, "count": 0}])");
        ASSERT_EQ(selected(), floor);
        // The connector is measured only after this step, when it has had time to settle on the
        // newly selected floor.
        step(0.6);
        const auto& line = view().line;
        ASSERT_TRUE(line->isVisible());
        const engine::Size drawn = testing_support::drawnSize(*line);
        EXPECT_EQ(drawn.width, testing_support::kSmallPicture.width);
        // Both points are taken to world space, since the connector and the cell hang under
        // different parents and their own coordinates can't be compared.
        const double top = line->convertToWorldSpace({0, drawn.height}).y;
        const double middle = view()
                                  .pre_sel_item->getRootWnd()
                                  ->convertToWorldSpace({0, game::DemonTowerLevel::HEIGHT / 2})
                                  .y;
        const double screenTop = common::GlobalConstants::getInstance().SCREEN_HEIGHT;
        // The middle of the cell is the goal unless it lies above the screen. With a screen 720
        // high, a middle at 500 expects the top at 500, and one at 800 expects it at 720.
        EXPECT_NEAR(top, std::min(middle, screenTop), 0.5) << "a floor past the top is met there";
        EXPECT_GT(drawn.height, testing_support::kSmallPicture.height);
    }
}

// The list starts at its bottom, so a high floor stands above the screen: the connector rises
// to the screen's top and no further, and comes down again with the floor once it is dragged in.
TEST_F(TowerViewTest, TheConnectorStaysOnTheScreen) {
    testing_support::writeSmallPictures(writableDir(), {"demontower/line"});
    tower.openView();
    passList("40001", R"([{"ceng": 9, "count": 0}])");
    ASSERT_EQ(selected(), 9);
    step(0.6);
    const auto& line = view().line;
    ASSERT_TRUE(line->isVisible());
    const auto& g = common::GlobalConstants::getInstance();
    const engine::Rect screen{0, 0, static_cast<double>(g.SCREEN_WIDTH),
                              static_cast<double>(g.SCREEN_HEIGHT)};
    const engine::Rect drawn = testing_support::screenBox(*line);
    EXPECT_TRUE(testing_support::inside(drawn, screen))
        << drawn.origin.y << " + " << drawn.size.height;
    // Lying inside the screen would also be true of a connector that is far too short, so its top
    // edge must meet the screen's top as well.
    EXPECT_NEAR(drawn.origin.y + drawn.size.height, g.SCREEN_HEIGHT, 0.5);
}

// Every floor stands whole on the tower's content; dragged by finger to its top, the list shows
// the top floor whole.
TEST_F(TowerViewTest, TheTopFloorIsDraggedWholeIntoView) {
    tower.openView();
    engine::ScrollView& list = *view().tower_list;
    const engine::Rect content = testing_support::screenBox(*list.getInnerContainer());
    ASSERT_FALSE(view().item_list.empty());
    // Cells and content are compared before the list is dragged, since the content's box was taken
    // once, above, and would no longer fit after a move.
    for (const auto& cell : view().item_list) {
        EXPECT_TRUE(
            testing_support::inside(testing_support::screenBox(*cell->getRootWnd()), content))
            << cell->getRootWnd()->getName();
    }
    // The list starts at its bottom, so the finger pulls downwards to bring the upper floors in.
    // The last cell is the highest floor, as the cells stand in floor order.
    testing_support::dragToEnd(list, {0, -80});
    const auto& top = view().item_list.back();
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*top->getRootWnd()),
                                        testing_support::screenBox(list)));
}

TEST_F(TowerViewTest, FloorTapsFollowTheTeamRule) {
    struct Case {
        const char* who;
        int team;  // 0 none, 1 leader, 2 member
        bool inDungeon;
        int64_t selected;
        std::vector<std::string> commands;
    };
    // The floor command goes out only for a leader outside a dungeon, and on each tap, hence "2 3"
    // twice though the second tap changes nothing. A member outside is refused, and the 0 there
    // stands for any selection other than floor 3.
    const std::vector<Case> cases = {
        {"alone", 0, false, 3, {}},          {"leader outside", 1, false, 3, {"2 3", "2 3"}},
        {"leader inside", 1, true, 3, {}},   {"member inside", 2, true, 3, {}},
        {"member outside", 2, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        // Leaves the team of the case before, so "alone" and each inTeam call start from the same
        // state whatever order the cases run in.
        play(R"([{"send": 13210, "fields": {"tips": 1, "msg": ""}}])");
        if (c.team) inTeam(c.team == 1);
        enterMap(c.inDungeon ? 5001 : 1001);
        tower.openView();
        // Clears whatever floor the window picked on opening; otherwise floor 3 might be selected
        // before the first tap and the refusal of a member could not be seen.
        view().setSelected(nullptr);
        const size_t before = commands().size();
        tapFloor(3);
        tapFloor(3);  // the selected floor again
        const auto all = commands();
        std::vector<std::string> floorCommands;
        // Commands of earlier cases are skipped by starting at the old size, and the prefix "2 "
        // leaves out the other kinds, such as "3 1" for a tower or "4 0" for closing.
        for (size_t i = before; i < all.size(); ++i)
            if (all[i].starts_with("2 ")) floorCommands.push_back(all[i]);
        EXPECT_EQ(floorCommands, c.commands);
        EXPECT_EQ(selected() == 3, c.selected == 3);
        if (c.team == 2 && !c.inDungeon) {
            EXPECT_EQ(lastToast(), "你不是队长");
        }
        view().close();
    }
}

// The back button at the top right stands over the floor list that reaches the window's top: a
// finger on it closes the window (and tells the server) and selects no floor under it.
TEST_F(TowerViewTest, TheBackButtonOverTheFloorListClosesTheWindow) {
    tower.openView();
    ASSERT_TRUE(tower.getViewIsOpen());
    // The selection is compared after the window has closed, because a finger that went through to
    // the list would leave its mark there even if the button worked too.
    const int64_t before = selected();
    const auto back = view().getRootWnd()->getChildByName("content")->getChildByName("back_btn");
    ASSERT_TRUE(back);
    ASSERT_FALSE(back->getChildren().empty());
    // The touch goes to the button's first child and not to back_btn itself, so that node has to
    // exist before it is used.
    tap(back->getChildren().front().get());
    drain();
    EXPECT_FALSE(tower.getViewIsOpen());
    EXPECT_EQ(selected(), before) << "no floor under the button took the finger";
    // The whole list is compared: one close command and nothing else, so a floor command sent by
    // the same touch would fail here.
    EXPECT_EQ(commands(), (std::vector<std::string>{"4 0"}));
}

// On every width the window fills the screen: a finger reaches each tower tab, the entry and the
// back button, and the floor list lies over none of them.
TEST_F(TowerViewTest, OnEveryWidthAFingerReachesTheTabsTheEntryAndTheBackButton) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // The width is set before the window is opened, so the window is laid out for it. It holds
        // until the end of the round, after the window has been closed.
        testing_support::ScreenWidth screen(width);
        tower.openView(1);
        ASSERT_TRUE(tower.getViewIsOpen());
        const engine::Rect drawn = testing_support::screenBox(*view().getRootWnd());
        EXPECT_NEAR(drawn.size.width, width, 0.5);
        EXPECT_NEAR(drawn.size.height, 720, 0.5);
        // Tower 1 is already showing, so it comes last: a finger on it first would prove nothing.
        // Ending there also makes the list for 40001 below belong to the shown tower.
        for (const int tab : {2, 3, 1}) {
            testing_support::fingerOnScreen(*view().tabBar->getBtnByIndex(tab)->getRoot());
            EXPECT_EQ(view().index, tab) << "a finger on tab " << tab;
        }
        passList("40001", R"([{"ceng": 1, "count": 0}])");
        // Entries from the narrower or wider rounds before are still in the list, so only the
        // growth by one is checked.
        const size_t entries = requests(13020).size();
        testing_support::fingerOnScreen(*view().enter_btn->getRoot());
        const auto alone = find("单人进入", true);
        ASSERT_TRUE(alone) << "alone: the question first";
        testing_support::fingerOnScreen(*alone);
        EXPECT_EQ(requests(13020).size(), entries + 1) << "the entry went out";
        const auto back = find("back_btn");
        ASSERT_TRUE(back && !back->getChildren().empty());
        testing_support::fingerOnScreen(*back->getChildren().front());
        drain();
        EXPECT_FALSE(tower.getViewIsOpen());
    }
}

TEST_F(TowerViewTest, ALeadersTowerIsSentAndAMemberIsToldOnceOnOpening) {
    inTeam(false);
    // A member may look at any tower but not choose it for the team: the toast must come once, not
    // once for the opening and again for the tab it selects.
    tower.openView(2);
    EXPECT_EQ(notLeaderToasts(), 1u);
    EXPECT_EQ(view().index, 2) << "the tower is still shown";
    view().close();
    EXPECT_EQ(commands(), (std::vector<std::string>{"4 0"})) << "a member sends only its close";

    inTeam(true);
    tower.openView(3);
    // Opening on a tower and tapping a tab have to send the same kind of command, "3 3" and then
    // "3 1". The "4 0" in front is the member's close from above, as the list is never emptied.
    tap(view().tabBar->getBtnByIndex(1)->getRoot().get());
    EXPECT_EQ(commands(), (std::vector<std::string>{"4 0", "3 3", "3 1"}));
}

TEST_F(TowerViewTest, TheEntryButtonByTeamAndPlace) {
    tower.openView(2);
    // Makes floor 4 the selected one, which is the floor the entry request must carry next to the
    // tower's id.
    passList("40002", R"([{"ceng": 4, "count": 0}])");
    tap(view().enter_btn->getRoot());
    ASSERT_TRUE(find("该副本难度较大，建议组队挑战", true)) << "alone: the question first";
    // The request waits for the answer to the question; sending it on the tap itself would put a
    // lone player into the dungeon before the choice.
    EXPECT_EQ(sent(13020), 0u);
    tap(find("单人进入", true).get());
    auto entries = requests(13020);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["dung_bid"].toInt(), 40002);
    EXPECT_EQ(entries[0]["args"][1]["value"].toInt(), 4);

    inTeam(false);
    tap(view().enter_btn->getRoot());
    EXPECT_EQ(lastToast(), "你不是队长");
    inTeam(true);
    enterMap(5001);
    EXPECT_FALSE(tower.getViewIsOpen()) << "entering a dungeon scene closes the window";
    tower.openView(2);
    tap(view().enter_btn->getRoot());
    EXPECT_EQ(lastToast(), "在副本中不能进行该操作");
    // A leader back outside is not asked anything: the tap sends the request at once, and the
    // total goes from 1 to 2. The refusals for the member and inside the dungeon added none.
    enterMap(1001);
    tower.openView(2);
    tap(view().enter_btn->getRoot());
    EXPECT_EQ(requests(13020).size(), 2u);
}

TEST_F(TowerViewTest, MatchingLooksForOrMakesATeamForTheTower) {
    tower.openView(3);
    view().autoTeamBtnHandle();
    tap(find("匹配队伍", true).get());
    play(R"([{"expect": 13224}])");
    EXPECT_EQ(lastToast(), "正在为你匹配队伍，请稍后");
    view().autoTeamBtnHandle();
    tap(find("创建队伍", true).get());
    // Creating a team takes two steps. The matching request 13223 needs a team, so it goes out
    // only after the server has confirmed 13201, and it carries the tower's id as its argument.
    play(R"([{"expect": 13201}, {"send": 13201, "fields": {"tips": 1, "msg": ""}}])");
    play(R"([{"expect": 13223, "fields": {"purpose": 5, "arg": 40003}}])");
    EXPECT_EQ(lastToast(), "创建队伍成功，正在为你匹配队员，请稍后");
    // The same confirmation a second time, now with nobody waiting for it. If the wait were still
    // in place, any team made later would start matching by itself and the count would be 2.
    play(R"([{"send": 13201, "fields": {"tips": 1, "msg": ""}}, {"wait": 0.1}])");
    EXPECT_EQ(sent(13223), 1u) << "the wait went with its answer";
}

// The matching question offers two main choices: both buttons are main buttons with brown
// text, where the entry question keeps its left choice a second button with white text.
TEST_F(TowerViewTest, TheMatchingQuestionDrawsBothWaysAsMainButtons) {
    for (const char* image : {"btn1", "btn2"})
        testing_support::writePng(writableDir() / "resource" / "btn" /
                                  (std::string(image) + ".png"));
    // The label `text` in the newest question.
    const auto labelOf = [](const std::string& text) -> std::shared_ptr<engine::Label> {
        const auto scene = engine::Director::getInstance().getRunningScene();
        const auto layer = scene ? scene->findDescendantByName("msg_layer") : nullptr;
        if (!layer || layer->getChildren().empty()) return nullptr;
        std::shared_ptr<engine::Label> out;
        // The walk calls itself for the children, which a plain lambda held in auto can't do;
        // std::function gives it a name to call.
        const std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& n) {
            const auto label = std::dynamic_pointer_cast<engine::Label>(n);
            if (label && label->getString() == text) out = label;
            for (const auto& child : n->getChildren())
                walk(child);
        };
        walk(layer->getChildren().back());
        return out;
    };
    // The picture and the text colour of that label's button.
    const auto buttonOf = [&labelOf](const std::string& text) {
        std::pair<std::string, engine::Color4B> out;
        const auto label = labelOf(text);
        if (!label || !label->getParent()) return out;
        for (const auto& sibling : label->getParent()->getChildren())
            if (const auto btn = std::dynamic_pointer_cast<engine::Button>(sibling))
                out = {btn->getNormalFile(), label->getTextColor()};
        return out;
    };
    const engine::Color4B brown = config::ConfigColor::labelColor(304);
    const engine::Color4B white = config::ConfigColor::labelColor(302);
    tower.openView();
    tap(view().enter_btn->getRoot());
    const auto solo = buttonOf("单人进入");
    const auto match = buttonOf("自动匹配");
    EXPECT_NE(solo.first.find("btn1"), std::string::npos) << solo.first;
    EXPECT_EQ(solo.second, brown);
    EXPECT_NE(match.first.find("btn2"), std::string::npos) << match.first;
    EXPECT_EQ(match.second, white);
    // The left choice leads to the second question, so from here on the newest question is the one
    // with the two ways, and labelOf reads that one.
    tap(labelOf("自动匹配").get());
    ASSERT_TRUE(labelOf("创建队伍")) << "the entry question's left choice asks the way";
    for (const char* way : {"创建队伍", "匹配队伍"}) {
        const auto b = buttonOf(way);
        EXPECT_NE(b.first.find("btn1"), std::string::npos) << way << ": " << b.first;
        EXPECT_EQ(b.second, brown) << way;
    }
}

// The help tips stand beside the touch that holds the help button, and go with its release.
TEST_F(TowerViewTest, TheHelpTipsStandBesideTheTouchWhileItHolds) {
    tower.openView();
    const auto help = find("help_btn");
    ASSERT_TRUE(help);
    const engine::Size size = help->getContentSize();
    // The middle of the button in world space serves both as the touch and as the point from which
    // the expected place of the tips is worked out.
    const engine::Vec2 point = help->convertToWorldSpace({size.width / 2, size.height / 2});
    auto& dispatcher = engine::EventDispatcher::getInstance();
    // Only the press is sent. A full tap would release at once and close the tips before they
    // could be read.
    dispatcher.touchBegan(1, point);
    auto& tips = common::CommonTipsManager::getInstance();
    ASSERT_FALSE(tips.tipsList().empty());
    const auto box = std::dynamic_pointer_cast<common::CommonTipsII>(tips.tipsList().back());
    ASSERT_TRUE(box && box->root_wnd);
    ASSERT_TRUE(box->tips_label);
    EXPECT_NE(box->tips_label->getString().find("4.每层BOSS每天只有前2次挑战可获得炼神石"),
              std::string::npos);
    // The expected place comes from the manager's own function, so this checks that the tips are
    // put where it says for this touch and this box size; the formula itself is not tested here.
    const engine::Vec2 beside =
        common::CommonTipsManager::tipsPosition(point, box->getContentSize());
    EXPECT_DOUBLE_EQ(box->root_wnd->getPositionX(), beside.x);
    EXPECT_DOUBLE_EQ(box->root_wnd->getPositionY(), beside.y);
    // The release must carry the same touch id, 1, as the press, since the dispatcher tells
    // fingers apart by it.
    dispatcher.touchEnded(1, point);
    EXPECT_TRUE(tips.tipsList().empty()) << "the release closes the tips";
}

TEST_F(TowerViewTest, TheReplayNeedsAnIdThenAYes) {
    tower.openView();
    // Without a record id there is nothing to ask the server for, so the tap ends in a toast. The
    // id arrives with 13038 and is then used twice: 20026 asks for the size, and after a yes 20025
    // asks for the replay itself.
    tap(view().vedio_btn->getRoot());
    EXPECT_EQ(lastToast(), "暂无战斗录像记录");
    play(R"([{"send": 13038, "fields": {"record_str": "rec1"}}])");
    tap(view().vedio_btn->getRoot());
    play(R"([{"expect": 20026, "fields": {"id": "rec1"}},
             {"send": 20026, "fields": {"size": 204800}}])");
    ASSERT_TRUE(find("最低战力通关录像，是否确定播放", true));
    tap(find("确定", true).get());
    // Checked before the replay request is looked for: the yes closes the window so that it does
    // not lie over the replay.
    EXPECT_FALSE(tower.getViewIsOpen());
    play(R"([{"expect": 20025, "fields": {"id": "rec1"}}])");
}

TEST_F(TowerViewTest, TheSelectedFloorsDropsStandWholeInsideTheirRow) {
    // Two drops that both have an item record, set before the floor is selected, so that the row
    // holds more than one cell and the second is checked against the row's inner width as well.
    game::DemonTowerCtrl::getTowerConfig(40001, 2).set("drop_show",
                                                       Value::array({Value(10001), Value(10001)}));
    tower.openView();
    passList("40001", R"([{"ceng": 2, "count": 0}])");
    ASSERT_EQ(selected(), 2);
    // The loop below would pass without a single check on an empty list, so the list must have
    // cells first.
    ASSERT_FALSE(view().drop_list.empty());
    const auto& row = *view().drop_scroll;
    for (const auto& item : view().drop_list) {
        const engine::Rect cell = item->getRootWnd()->getBoundingBox();
        EXPECT_GE(cell.getMinX(), 0);
        EXPECT_GE(cell.getMinY(), 0);
        EXPECT_LE(cell.getMaxY(), row.getContentSize().height);
        EXPECT_LE(cell.getMaxX(), row.getInnerContainerSize().width + 0.5);
    }
}

// A floor's chest opens its first-pass rewards, which stay open, each cell whole inside the
// reward list.
TEST_F(TowerViewTest, TheChestOpensItsRewardsWholeInsideTheirList) {
    testing_support::writePng(writableDir() / "resource" / "demontower" / "box.png", 60, 50);
    tower.openView();
    // The chest shows when its reward can be taken and has not been: can_get 1 with is_get 0. The
    // picture written above gives the chest a size that a touch can hit.
    passList("40001", R"([{"ceng": 1, "count": 1, "can_get": 1, "is_get": 0}])");
    const auto& chest = view().item_list.at(0)->chest;
    ASSERT_TRUE(chest->isVisible());
    tap(chest.get());
    // Time passes after the touch is over, so a dialog that closed itself with the release would
    // be gone by the next line.
    step(0.1);
    ASSERT_TRUE(find("DemonTowerRewardUI")) << "the dialog outlives the touch";
    const auto first = find("reward_1");
    const auto second = find("reward_2");
    ASSERT_TRUE(first && second) << "item 35041 and 30000 copper";
    // Turns two opposite corners to world space instead of adding the content size to the origin,
    // so a scale anywhere above the node is counted in its width and height.
    const auto rectOf = [](const engine::Node& n) {
        const engine::Vec2 a = n.convertToWorldSpace({0, 0});
        const engine::Size s = n.getContentSize();
        const engine::Vec2 b = n.convertToWorldSpace({s.width, s.height});
        return engine::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
    };
    // Two steps up from a cell: its direct parent is the container that scrolls, and the one above
    // is the list whose visible frame the cells must stay in.
    const engine::Node* list = first->getParent()->getParent();
    ASSERT_TRUE(list);
    const engine::Rect shown = rectOf(*list);
    for (const auto& cell : {first, second}) {
        const engine::Rect r = rectOf(*cell);
        EXPECT_GE(r.getMinX(), shown.getMinX() - 0.5) << cell->getName();
        EXPECT_LE(r.getMaxX(), shown.getMaxX() + 0.5) << cell->getName();
        EXPECT_GE(r.getMinY(), shown.getMinY() - 0.5) << cell->getName();
        EXPECT_LE(r.getMaxY(), shown.getMaxY() + 0.5) << cell->getName();
    }
    EXPECT_NEAR(rectOf(*second).getMinX() - rectOf(*first).getMinX(), 90, 0.5) << "90 apart";
    EXPECT_NEAR(rectOf(*first).getMidY(), rectOf(*second).getMidY(), 0.5) << "one row";
}

TEST_F(TowerViewTest, TheBestTeamsReplaceTheFirstKillPanel) {
    tower.openView();
    play(R"([{"send": 13035, "fields": {"team_list": [{"ceng": 1, "index": 1, "round": 3,
               "time": 30, "member_list": [{"rid": 1, "srv_id": "s1", "name": "甲"}]}]}}])");
    EXPECT_TRUE(view().rank_panel->isVisible());
    EXPECT_FALSE(view().first_kill_panel->isVisible());
    // A touch on the summary opens the rank dialog, which stays until closed.
    tap(view().rank_panel.get());
    step(0.1);
    EXPECT_TRUE(find("DemonTowerRankUI"));
    // An empty team list has to undo the switch: the panel of the best teams goes, and the
    // first-kill panel returns in the same place of the window's state.
    play(R"([{"send": 13035, "fields": {"team_list": []}}])");
    EXPECT_FALSE(view().rank_panel->isVisible());
    EXPECT_TRUE(view().first_kill_panel->isVisible());
}

// The best teams are a few tabs of a few members: a list as long as a frame holds is cut to them.
TEST_F(TowerViewTest, BestTeamsAsLongAsAFrameHoldsAreCutToWhatTheRankingShows) {
    tower.openView();
    std::string members;
    // Sixty thousand members go into the first team only; the other 39 teams stay empty. One
    // message thus breaks both limits, the number of teams and the members of one team.
    for (int i = 1; i <= 60000; ++i)
        members += std::string(i > 1 ? "," : "") + R"({"rid": )" + std::to_string(i) +
                   R"(, "srv_id": "s1", "name": "n"})";
    std::string teams;
    for (int i = 1; i <= 40; ++i)
        teams += std::string(i > 1 ? "," : "") + R"({"ceng": 1, "index": )" + std::to_string(i) +
                 R"(, "round": 3, "time": 30, "member_list": [)" + (i == 1 ? members : "") + "]}";
    Value kept;
    // Listens to the event that passes the teams on, so the lists are measured after the cut and
    // not as they came in. The handler writes to a local by reference and therefore has to be
    // unbound before the test ends.
    const auto handle = services::GlobalEvent::getInstance().Bind(
        game::DemonTowerEvent::RANK_THREE_BACK,
        [&kept](const services::EventArgs& a) { kept = a.empty() ? Value() : a[0]["team_list"]; });
    play(R"([{"send": 13035, "fields": {"team_list": [)" + teams + "]}}]");
    services::GlobalEvent::getInstance().UnBind(handle);
    EXPECT_EQ(static_cast<size_t>(kept.size()), game::DemonTowerCtrl::kMaxRankTeams);
    // Reads the team with index 1, the one that was filled; an empty team would have nothing to
    // cut.
    EXPECT_EQ(static_cast<size_t>(kept[1]["member_list"].size()),
              game::DemonTowerCtrl::kMaxTeamMembers);
}

}  // namespace

namespace {

TEST_F(TowerViewTest, TheSecondTowersGuideMarkGoesWhenItsTabIsChosen) {
    bool used = false;
    // The link reads the local flag by reference at each call, so setting it to true further down
    // changes the answer without filling the link again.
    base::FeatureLinks::fill("GuiderCtrl.judgeIsUsed",
                             [&used](const auto&) { return Value(used); });
    recordLink("GuiderCtrl.setStepUsed");
    setRole("lev", Value(54));
    tower.openView();
    EXPECT_FALSE(tower.getView().showCircle) << "below level 55";
    // The window is closed between the steps because the mark is decided on opening; the new level
    // alone would not be seen by a window already open.
    tower.getView().close();
    setRole("lev", Value(56));
    tower.openView();
    EXPECT_TRUE(tower.getView().showCircle);
    // The window is open and only switches, and choosing the second tower is what removes the mark
    // and records the step. It is recorded once, so the list of calls holds a single entry.
    tower.openView(2);
    EXPECT_FALSE(tower.getView().showCircle);
    EXPECT_EQ(callsOf("GuiderCtrl.setStepUsed"),
              std::vector<std::string>{"GuiderCtrl.setStepUsed linglongTower"});
    tower.getView().close();
    // The level is still 56, which showed the mark before, so its absence now can only come from
    // the recorded step.
    used = true;
    tower.openView();
    EXPECT_FALSE(tower.getView().showCircle) << "a recorded step shows no mark";
}

}  // namespace
