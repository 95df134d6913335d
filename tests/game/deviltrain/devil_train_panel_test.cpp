/*
 * Opens the window's panel and checks what its pages show and which requests they send. Tests
 * mostly go through the controller to a tab, reach the qualification page with ranks(), and feed
 * it 21901 answers built by the helpers below. The page exists while its window is open, so
 * ranks() is read after opening. Two derived fixtures swap in the shipped zone and NPC tables
 * through virtual switches and leave the rest of the setup alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/custom_combox.h"
#include "common/custom_scroll_view.h"
#include "common/player_head.h"
#include "common/tab_select_bar.h"
#include "common/tree/common_tree.h"
#include "common/tree/common_tree_item_i.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "game/deviltrain/devil_train_const.h"
#include "game/deviltrain/deviltrain_fixture.h"
#include "game/deviltrain/view/devil_train_panel.h"
#include "game/deviltrain/view/qualification/deviltrain_qualification_item.h"
#include "game/deviltrain/view/qualification/deviltrain_qualification_view.h"
#include "support/log_capture.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace deviltrain_testing {
namespace {

using engine::Value;
using testing_support::record;
using Ints = std::vector<int64_t>;
namespace Tab = game::DevilTrainConst::TabBarName;

// `leader` is the 0 or 1 of the is_leader field; the other fields are the same for every member,
// as the tests tell members apart by rid and name.
Value member(int64_t rid, const char* name, int64_t leader) {
    return record({{"rid", Value(rid)},
                   {"srvid", Value("s1_3")},
                   {"name", Value(name)},
                   {"lev", Value(120)},
                   {"sex", Value(1)},
                   {"career", Value(2)},
                   {"is_leader", Value(leader)}});
}

// The time doubles as the team id, so teams with different times have different ids. The index is
// fixed at 1; a test that needs another place overwrites it.
Value teamRow(int64_t time, Value roles) {
    return record({{"index", Value(1)},
                   {"team_id", Value(time)},
                   {"team_srvid", Value("s1_3")},
                   {"leader_name", Value("队长")},
                   {"time", Value(time)},
                   {"role_list", std::move(roles)}});
}

// Zone 2 with teams of the given count (each of two members, the first leading), zone 1 empty.
Value panelRankAnswer(int teams, int64_t myIndex) {
    Value list = Value::table();
    // Team i holds the members 10 * i and 10 * i + 1, so team 1 has 10 and 11 and no rid appears
    // twice. Times rise with i, which makes the last team built the latest one.
    for (int i = 1; i <= teams; ++i)
        list.append(teamRow(1700000000 + i,
                            Value::array({member(10 * i, "甲", 1), member(10 * i + 1, "乙", 0)})));
    return record(
        {{"mon_bid", Value(37052)},
         {"my_group", Value(2)},
         {"my_index", Value(myIndex)},
         {"group_list", Value::array({record({{"group", Value(1)}, {"team_list", Value::table()}}),
                                      record({{"group", Value(2)}, {"team_list", list}})})}});
}

class DevilTrainPanelTest : public DevilTrainTest {
  protected:
    game::DevilTrainPanel& panel() { return ctrl().getMainPanel(); }
    game::DeviltrainQualificationView* ranks() {
        // Gives null when the page has not been built or went with the window, so tests assert on
        // it before use.
        return dynamic_cast<game::DeviltrainQualificationView*>(panel().page(Tab::Qualification));
    }
    // Reads "nil" when no tab name is set, so a comparison fails with a readable text.
    std::string tabName() { return panel().getCurTabbarName().toText("nil"); }
};

TEST_F(DevilTrainPanelTest, StageTwoOpensOnInformationAndALeaderAnnouncesIt) {
    enter(120, true);
    team(3, true);
    panel().openTabByName(2);
    EXPECT_TRUE(windowOpen());
    EXPECT_EQ(tabName(), Tab::Message);
    drain();
    EXPECT_EQ(sentCount(21903), 1u);
    EXPECT_EQ(sentCount(21900), 0u);
    EXPECT_EQ(announcements(), (Ints{1}));
    // The stage and the tab are judged apart: the unknown name falls back to the information page,
    // yet stage one is still taken and asked for with 21900.
    panel().openTabByName(1, "no such tab");
    drain();
    EXPECT_EQ(tabName(), Tab::Message) << "an unknown tab shows the information page";
    EXPECT_EQ(sentCount(21900), 1u);
}

TEST_F(DevilTrainPanelTest, AGuardGivenOpensTheQualificationTabOnIt) {
    enter(120, true);
    ctrl().openPanelByNameII(1, Tab::Qualification, 37052);
    EXPECT_EQ(tabName(), Tab::Qualification);
    ASSERT_NE(ranks(), nullptr);
    // sentField collects the guards of all 21901 requests so far, so the later checks repeat the
    // earlier entries and add one for each return to the tab.
    EXPECT_EQ(sentField(21901, "mon_bid"), (Ints{37052}));
    EXPECT_EQ(ranks()->cur_treeItemI, 37052);

    // The guard lasts one tab change: back to the tab, the first guard.
    panel().changeTabBarIndex(1);
    // Leaving and coming back drops 37052, the guard given at opening, and the choice falls to
    // 37050.
    panel().changeTabBarIndex(2);
    EXPECT_EQ(sentField(21901, "mon_bid"), (Ints{37052, 37050}));
    // With a guard beaten, that guard.
    play(R"([{"send": 21900, "fields": {"status": 1, "end_time": 1800000000, "reward": 0,
               "star": 2, "mon_list": [{"mon_bid": 37053, "mon_star": 2, "team_num": 1,
               "tot_num": 30, "my_status": 1}]}}])");
    // The answer marks 37053 with my_status 1. The tab has to be left and entered again, because
    // the guard is chosen on entry.
    panel().changeTabBarIndex(1);
    panel().changeTabBarIndex(2);
    EXPECT_EQ(sentField(21901, "mon_bid"), (Ints{37052, 37050, 37053}));
}

TEST_F(DevilTrainPanelTest, TheRankTabLeavesForTheRankingOfTheBand) {
    enter(120, true);
    team(3, true);
    ctrl().openPanelByNameII();
    panel().changeTabBarIndex(3);
    settle();
    EXPECT_FALSE(windowOpen());
    EXPECT_EQ(announcements(), (Ints{1, 0}));
    EXPECT_EQ(callsOf("RankCtrl"),
              (std::vector<std::string>{"RankCtrl.openMainView LocalRank 438"}));
    // A page kept past the close would show old state at the next open, so it has to be gone, not
    // just hidden.
    EXPECT_EQ(panel().page(Tab::Message), nullptr) << "the pages go with the close";
}

TEST_F(DevilTrainPanelTest, TheZoneOfTheLevelIsChosenAndItsTeamsShown) {
    // The images must exist before the panel is built, as the checks on the bar, the frame and the
    // arrow need something to be drawn from.
    testing_support::writePng(writableDir() / "resource" / "bg" / "cell_select2.png");
    testing_support::writePng(writableDir() / "resource" / "bg" / "combox_bg1.png", 8, 8);
    testing_support::writePng(writableDir() / "resource" / "bg" / "combox_btn1.png", 20, 30);
    enter(120, true);
    ctrl().openPanelByNameII(1, Tab::Qualification);
    auto* view = ranks();
    ASSERT_NE(view, nullptr);
    // Level 120 lies in 115 to 124, the band of zone 2.
    EXPECT_EQ(view->curIndex, 2);
    EXPECT_EQ(view->zoneBox()->getSelectText(), "二战区 115-124级");
    // The chosen zone's row carries the highlight bar.
    auto* bar = view->zoneBox()->getSelectBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->describe().find("cell_select2"), std::string::npos) << bar->describe();
    ASSERT_NE(view->zoneBox()->getRow(2), nullptr);
    // Equal heights show that the bar lies on the row of the chosen zone and not on the first one.
    EXPECT_DOUBLE_EQ(bar->getPositionY(), view->zoneBox()->getRow(2)->getPositionY());
    // The box stands beside its caption, not over it.
    const auto caption = find(view->getRoot(), "zone_caption");
    ASSERT_TRUE(caption);
    const engine::Rect box = view->zoneBox()->getRoot()->getBoundingBox();
    // The box must begin at or after the caption's right edge, which is its x plus its width, as
    // the caption is anchored on the left.
    EXPECT_GE(box.getMinX(), caption->getPositionX() + caption->getContentSize().width);
    EXPECT_NEAR(box.getMidY(), caption->getBoundingBox().getMidY(), 10);
    // A framed box with its arrow at the right end.
    ASSERT_NE(view->zoneBox()->getBox(), nullptr) << "the box has its frame";
    EXPECT_EQ(view->zoneBox()->getBox()->getContentSize(), (engine::Size{220, 40}));
    ASSERT_NE(view->zoneBox()->getArrow(), nullptr) << "the box has its arrow";
    // The arrow's place is measured from the right edge: 220 wide less 10 gives 210.
    EXPECT_DOUBLE_EQ(view->zoneBox()->getArrow()->getPositionX(), 220 - 10);
    EXPECT_EQ(text(find(view->getRoot(), "my_rank")), "未上榜");

    // Four teams with my_index 4 give rank 4 - 4 + 1 = 1, counted from the other end of the list.
    net.deliver(21901, panelRankAnswer(4, 4));
    EXPECT_EQ(view->teamList()->getMaxNum(), 4);
    EXPECT_FALSE(find(view->getRoot(), "monkey")->isVisible());
    EXPECT_EQ(text(find(view->getRoot(), "my_rank")), "1");

    // Zone 1 has no teams in the answer, so the list empties and the "monkey" node takes its
    // place.
    view->zoneBox()->changeIndexHander(1);
    EXPECT_EQ(view->teamList()->getMaxNum(), 0);
    EXPECT_TRUE(find(view->getRoot(), "monkey")->isVisible());

    // Zone 2 has four teams and is the role's own, but the player has picked zone 1; new data must
    // refresh that choice and not jump back.
    net.deliver(21901, panelRankAnswer(4, 0));
    EXPECT_TRUE(find(view->getRoot(), "monkey")->isVisible())
        << "the data's arrival shows the chosen zone, empty";
    EXPECT_EQ(text(find(view->getRoot(), "my_rank")), "未上榜") << "my_index 0: not listed";
}

// The zone box on the war zones the client ships: exactly zones 1 to 3, the role's preselected.
class DevilTrainShippedZonesTest : public DevilTrainPanelTest {
  protected:
    bool shippedZones() const override { return true; }
};

TEST_F(DevilTrainShippedZonesTest, TheZoneBoxOffersTheThreeShippedZones) {
    enter(120, true);
    ctrl().openPanelByNameII(1, Tab::Qualification);
    auto* view = ranks();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->curIndex, 2);
    EXPECT_EQ(view->zoneBox()->getSelectText(), "二战区 115-124级");
    for (int zone = 1; zone <= 3; ++zone)
        EXPECT_NE(view->zoneBox()->getRow(zone), nullptr) << zone;
    // Row 4 must be missing, otherwise the loop above would also pass on a table with more zones.
    EXPECT_EQ(view->zoneBox()->getRow(4), nullptr);
    // Changing the zone by hand must also change the text in the box, here from the band of 115 to
    // the one of 125.
    view->zoneBox()->changeIndexHander(3);
    EXPECT_EQ(view->zoneBox()->getSelectText(), "三战区 125-134级");
}

// The guards and demons on the NPC records the client ships: the qualification tab heads every
// guard of the event's table with its name, and choosing one asks for its lists.
class DevilTrainShippedNpcsTest : public DevilTrainPanelTest {
  protected:
    bool shippedNpcs() const override { return true; }
};

TEST_F(DevilTrainShippedNpcsTest, EveryGuardAndDemonOfTheEventHasItsNpcAndTheTabHeadsTheGuards) {
    // The guards come from the event's own table, so this test follows the table when rows are
    // added or changed.
    const Value consts = base::Config::get("DemonDanceConst");
    for (const char* list : {"mon_bids1", "mon_bids2"})
        for (const Value& row : consts[list].elements()) {
            // Rows are counted from 1 and their first field is the id under which the Npc record
            // is looked up. A missing record reads as empty text here and fails the check with its
            // list and id.
            const Value npc = base::Config::get("Npc")[row[1].toInt()];
            EXPECT_FALSE(npc["name"].toText("").empty()) << list << " " << row[1].toInt();
            EXPECT_FALSE(npc["res_id"].toText("").empty()) << list << " " << row[1].toInt();
        }
    enter(120, true);
    ctrl().openPanelByNameII(1, Tab::Qualification);
    auto* tree = ranks()->guardTree();
    ASSERT_NE(tree, nullptr);
    for (const Value& row : consts["mon_bids1"].elements()) {
        // The header is looked up by the same Value that names the guard in the table.
        auto* header = tree->getTreeItemIByName(row[1]);
        ASSERT_NE(header, nullptr) << row[1].toInt();
    }
    // The first field of the first row is the guard chosen when none is given.
    EXPECT_EQ(sentField(21901, "mon_bid"), std::vector<int64_t>{consts["mon_bids1"][1][1].toInt()})
        << "the first guard is chosen and its lists asked";
}

TEST_F(DevilTrainPanelTest, TheTeamListShowsSixWholeRowsUnderItsHeader) {
    enter(120, true);
    ctrl().openPanelByNameII(1, Tab::Qualification);
    auto* view = ranks();
    ASSERT_NE(view, nullptr);
    // Eight teams are more than fit, so both the six visible rows and the hidden seventh can be
    // checked.
    net.deliver(21901, panelRankAnswer(8, 1));
    auto* list = view->teamList();
    ASSERT_EQ(list->getMaxNum(), 8);
    const double viewHeight = list->getContentSize().height;
    // Row places are relative to the inner container, so its offset is added to turn them into
    // heights within the list's view.
    const double top = list->getInnerContainerPosition().y;  // scrolled to the first row
    const double half = game::DeviltrainQualificationItem::kHeight / 2;
    const auto& places = list->getDataPosInfo();
    ASSERT_EQ(places.size(), 8u);
    for (size_t i = 0; i < 6; ++i) {
        // The place is the row's middle: half a row below it must not fall under 0, and half a row
        // above it must not pass the view's height.
        const double y = places[i].y + top;
        EXPECT_GE(y - half, 0) << "row " << i + 1 << " whole in view";
        EXPECT_LE(y + half, viewHeight) << "row " << i + 1 << " whole in view";
    }
    // The upper edge of the seventh row may reach at most half a unit into the view, which leaves
    // room for rounding.
    EXPECT_LE(places[6].y + top + half, 0.5) << "the seventh row waits below";
    // The header stands over the list, inside the page.
    for (const char* name : {"排名", "队伍成员", "登榜时间"}) {
        engine::Node* header = nullptr;
        // The headers are found by their text among the page's direct children, so a caption moved
        // into a nested node would no longer be found.
        for (const auto& child : view->getRoot()->getChildren())
            if (text(child.get()) == name) header = child.get();
        ASSERT_NE(header, nullptr) << name;
        EXPECT_GE(header->getBoundingBox().getMinY(), list->getBoundingBox().getMaxY()) << name;
        EXPECT_LE(header->getBoundingBox().getMaxY(), view->getRoot()->getContentSize().height)
            << name;
    }
}

TEST_F(DevilTrainPanelTest, TeamRowsShowMedalsAndMarkOnlyTheirOwnLeader) {
    enter(120, true);
    auto row = game::DeviltrainQualificationItem::New();
    const auto shown = [&row](const char* name) { return row->getChildByName(name)->isVisible(); };
    // The row has index 1, so it shows a medal image and hides the number; the leader is put
    // second to show that the mark follows is_leader and not the position.
    row->updateTargetInfo(teamRow(
        5, Value::array({member(1, "甲", 0), member(2, "<b>乙</b>", 1), member(3, "丙", 0)})));
    EXPECT_TRUE(shown("rank_img"));
    EXPECT_FALSE(shown("rank"));
    ASSERT_EQ(row->heads().size(), 3u);
    // The tags in the name must come out as plain characters, or a player's name could change how
    // the label is drawn.
    EXPECT_EQ(text(row->heads()[1]->txtName.get()), "<b>乙</b>") << "a name shows as typed";
    // The icon may not have been created for a head that has not yet shown a leader, so the
    // pointer is tested first.
    EXPECT_FALSE(row->heads()[0]->leader_icon && row->heads()[0]->leader_icon->isVisible());
    EXPECT_TRUE(row->heads()[1]->leader_icon->isVisible());

    Value fourth = teamRow(6, Value::array({member(4, "丁", 1), member(5, "戊", 0)}));
    fourth.set("index", Value(4));
    // The same row is filled again, as a list does when it reuses rows. Index 4 has no medal, so
    // the number comes back, and the leader's mark moves from the second head to the first.
    row->updateTargetInfo(fourth);
    EXPECT_FALSE(shown("rank_img"));
    EXPECT_EQ(text(row->getChildByName("rank")), "4");
    EXPECT_TRUE(row->heads()[0]->leader_icon->isVisible());
    // This head has its icon from the previous team, so it has to be hidden explicitly.
    EXPECT_FALSE(row->heads()[1]->leader_icon->isVisible());
    EXPECT_FALSE(row->heads()[2]->isVisible()) << "a reused row hides heads it no longer needs";

    Value crowd = Value::table();
    for (int i = 0; i < 40; ++i)
        crowd.append(member(100 + i, "众", 0));
    testing_support::LogCapture log;
    row->updateTargetInfo(teamRow(7, crowd));
    // Forty members are cut to kMaxHeads, so the length of a server's list does not decide how
    // many heads are built.
    EXPECT_EQ(row->heads().size(), game::DeviltrainQualificationItem::kMaxHeads);
    EXPECT_EQ(log.errors().size(), 1u) << "the cut is logged once";
}

TEST_F(DevilTrainPanelTest, AGuardWithoutAnNpcRecordGetsNoHeader) {
    enter(120, true);
    // The record is removed before the window opens, because the headers are built from the table
    // then. Guards on both sides of 37051 keep theirs, so one missing record does not end the
    // building of the list.
    base::Config::get("Npc").set(37051, Value());
    ctrl().openPanelByNameII(1, Tab::Qualification);
    auto* tree = ranks()->guardTree();
    EXPECT_NE(tree->getTreeItemIByName(Value(37050)), nullptr);
    EXPECT_EQ(tree->getTreeItemIByName(Value(37051)), nullptr);
    EXPECT_NE(tree->getTreeItemIByName(Value(37053)), nullptr);
}

TEST_F(DevilTrainPanelTest, TheGuardHeadersTakeTheSizeOfTheGuardList) {
    enter(120, true);
    ctrl().openPanelByNameII(1, Tab::Qualification);
    auto* tree = ranks()->guardTree();
    EXPECT_EQ(tree->getRootWnd()->getContentSize().height, 509);
    // Two guards are measured, so that a size applied to the first header alone would be noticed.
    for (int64_t guard : {37050, 37051}) {
        auto* header = tree->getTreeItemIByName(Value(guard));
        ASSERT_NE(header, nullptr) << guard;
        EXPECT_EQ(header->getButton()->getContentSize().width, 245) << guard;
        EXPECT_EQ(header->getButton()->getContentSize().height, 56) << guard;
    }
}

}  // namespace
}  // namespace deviltrain_testing
