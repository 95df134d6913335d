/*
 * Checks what the achievement windows show: single rows, the paged list, the category tree, the
 * tab frame, the detail tips and the way back to a window underneath. Tests either fill a row from
 * a hand-made record or push server data and open the window through AchieveCtrl. They then find
 * nodes by their design names and compare text, sizes and positions. Windows belong to singletons,
 * so several tests close what they opened before they end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "achieve_fixture.h"
#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/common_tips_manager.h"
#include "common/path_tool.h"
#include "common/tab_select_bar.h"
#include "common/tree/common_tree.h"
#include "common/tree/common_tree_item_i.h"
#include "common/tree/common_tree_item_ii.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_desc_tips.h"
#include "game/achieve/achieve_item.h"
#include "game/achieve/achieve_panel.h"
#include "game/achieve/achieve_view.h"
#include "game/deviltrain/devil_train_ctrl.h"
#include "game/deviltrain/view/devil_train_panel.h"
#include "game/edge_bars.h"
#include "game/fatestone/fate_stone_const.h"
#include "game/fatestone/fate_stone_ctrl.h"
#include "game/fatestone/view/fate_stone_main_panel.h"
#include "support/geometry_printers.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using achieve_testing::AchieveTest;
using achieve_testing::findOne;
using engine::Value;
using game::AchieveCtrl;
using game::AchieveItem;
using game::AchieveVo;

// Lets a text check fail with a readable result when the node is missing, since the null pointer
// is not followed.
std::string describeOf(engine::Node* n) {
    return n ? n->describe() : "<none>";
}

class AchieveViewsTest : public AchieveTest {
  protected:
    game::AchieveData& data() { return AchieveCtrl::getInstance().getData(); }
    // Makes a lone row on the UI layer without opening the window, so a test can hand it any
    // record through setData.
    std::shared_ptr<AchieveItem> row() {
        auto item =
            AchieveItem::New(testing_support::windowPageHost(ui().shared_from_this()), 0, 0);
        return item;
    }
    // Builds a record apart from the controller's data, so value and finish state may be combined
    // freely. The group comes from the loaded table because the row works with the chain as well
    // as the stage; a bid without a group gets 0.
    static std::shared_ptr<AchieveVo> vo(int64_t bid, int64_t val, int64_t finish = 0) {
        auto v = std::make_shared<AchieveVo>();
        v->bid = static_cast<uint32_t>(bid);
        v->group = base::Config::get("ChengJiuData")[bid]["group"].toInt(0);
        v->val = val;
        v->is_finish = finish;
        return v;
    }
};

TEST_F(AchieveViewsTest, TheBarFollowsTheTargetAndADesignTargetOf0IsGuarded) {
    login(20);
    auto item = row();
    Value rows = base::Config::get("ChengJiuData");
    // Pins the target at 100, so each case's value reads directly as a percentage.
    rows[10001].set("val", Value(100));
    struct Case {
        int64_t value;
        bool shown;
        double percent;
        const char* text;
    };
    // The bar is hidden for very small progress and has a least visible length: 2 of 100 hides it,
    // 4 of 100 draws it at 5, and 50 is drawn as it is. At 150 the bar stops at 100 while the text
    // keeps the real number, 150/100.
    for (const Case c : {Case{2, false, 5, "2/100"}, Case{4, true, 5, "4/100"},
                         Case{50, true, 50, "50/100"}, Case{150, true, 100, "150/100"}}) {
        item->setData(vo(10001, c.value));
        auto* bar = dynamic_cast<engine::LoadingBar*>(findOne(*item->getRoot(), "bar"));
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->isVisible(), c.shown) << c.value;
        // A hidden bar's length is of no interest, so the percent is compared only when the bar
        // shows.
        if (c.shown) {
            EXPECT_EQ(bar->getPercent(), c.percent) << c.value;
        }
        EXPECT_NE(describeOf(findOne(*item->getRoot(), "bar_num")).find(c.text), std::string::npos);
    }
    // The same table row is changed again after the row widget has used it, which shows that
    // setData reads the target anew.
    rows[10001].set("val", Value(0));
    item->setData(vo(10001, 7));  // no division by the design's 0
    EXPECT_FALSE(findOne(*item->getRoot(), "bar")->isVisible());
}

TEST_F(AchieveViewsTest, StarsShareAndTheRateRequestFollowTheStage) {
    login(20);
    auto item = row();
    // A star carries its state in its tag, and 1 means lit.
    const auto lit = [&](const char* star) {
        return findOne(*item->getRoot(), star)->getTag() == 1;
    };
    // Stars count the finished stages of the chain. First stage finished: one star. First stage
    // open: none, and the star background goes too. Second stage open: one star, because the stage
    // before it must be done.
    item->setData(vo(10000, 10, 1));
    EXPECT_TRUE(lit("star1"));
    EXPECT_FALSE(lit("star2"));
    EXPECT_TRUE(findOne(*item->getRoot(), "star_bg")->isVisible());
    item->setData(vo(10000, 3, 0));
    EXPECT_FALSE(lit("star1"));
    EXPECT_FALSE(findOne(*item->getRoot(), "star_bg")->isVisible());
    item->setData(vo(10001, 20, 0));
    EXPECT_TRUE(lit("star1"));
    EXPECT_FALSE(lit("star2"));

    // Without a known rate the row says <1% and not 0%; a rate handed to updatePercent replaces
    // that text.
    EXPECT_NE(describeOf(findOne(*item->getRoot(), "percent")).find("<1%"), std::string::npos);
    item->updatePercent(48);
    EXPECT_NE(describeOf(findOne(*item->getRoot(), "percent")).find("48%"), std::string::npos);

    // Two taps on one record send one request. It asks for the chain, 10000, although the record
    // shown is its second stage, 10001.
    item->onRateTap();
    item->onRateTap();
    EXPECT_EQ(sentField(16404, "group"), (std::vector<int64_t>{10000})) << "once per record";
    // Setting data again lifts the block on asking, even when the record has the same bid, so the
    // third tap brings the number of requests to two.
    item->setData(vo(10001, 20, 0));
    item->onRateTap();
    EXPECT_EQ(sentField(16404, "group").size(), 2u);
    common::CommonTipsManager::getInstance().hideTips();
}

TEST_F(AchieveViewsTest, SeveralEffectsReportTheFirstEndOnce) {
    // The lengths differ on purpose: after 1 second the 0.5 second effect has ended and the 2
    // second one is still running.
    testing_support::writeSkeleton(writableDir(), "E9001", {{"E9001", 0.5, {}}});
    testing_support::writeSkeleton(writableDir(), "E9002", {{"E9002", 2.0, {}}});
    auto parent = engine::Node::create();
    ui().addChild(parent);
    int done = 0;
    // The list is flat and read in threes: name, x, y. Seven values give two effects, and the lone
    // name at the end has no position to go with it.
    Value list = Value::array(
        {Value("E9001"), Value(1), Value(2), Value("E9002"), Value(3), Value(4), Value("E9003")});
    AchieveCtrl::startMutiAnimate(
        list, [&done] { ++done; }, parent);
    EXPECT_EQ(parent->getChildrenCount(), 2u) << "the seventh value is ignored";
    run(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(parent->getChildrenCount(), 1u) << "only the first removes itself";
    // By 4 seconds the second effect is over as well, and the count must stay at 1 because only
    // the first effect carries the callback.
    run(3);
    EXPECT_EQ(done, 1);

    // This parent is not in the scene, so no stepping could deliver the callback; the count can
    // rise only inside the call itself.
    auto other = engine::Node::create();
    AchieveCtrl::startMutiAnimate(
        Value::array({Value("E0000"), Value(0), Value(0)}), [&done] { ++done; }, other);
    EXPECT_EQ(done, 2) << "a missing first effect reports at once";
    EXPECT_EQ(other->getChildrenCount(), 0u);
    // Two values fall short of one triple, so there is neither an effect nor a report. This
    // differs from the missing skeleton above, which does report.
    AchieveCtrl::startMutiAnimate(
        Value::array({Value("E9001"), Value(0)}), [&done] { ++done; }, other);
    EXPECT_EQ(done, 2) << "no whole triple: nothing";
    EXPECT_EQ(other->getChildrenCount(), 0u);
}

TEST_F(AchieveViewsTest, TheWindowBuildsRowsFourAtATimeAndReusesThem) {
    // Nine records that each form a chain of their own, with group, pre and post at 0, so that
    // none is folded into another and the list has exactly nine entries.
    Value rows = Value::table();
    for (int64_t i = 0; i < 9; ++i) {
        Value r = Value::table();
        for (const auto& [k, v] :
             std::vector<std::pair<const char*, Value>>{{"bid", Value(40000 + i)},
                                                        {"name", Value("a")},
                                                        {"desc", Value("d")},
                                                        {"type", Value(1)},
                                                        {"type2", Value(1)},
                                                        {"group", Value(0)},
                                                        {"pre", Value(0)},
                                                        {"post", Value(0)},
                                                        {"val", Value(10)},
                                                        {"cent", Value(1)},
                                                        {"show", Value(1)},
                                                        {"open_lev", Value(1)}})
            r.set(k, v);
        rows.set(40000 + i, r);
    }
    replaceTable("ChengJiuData", rows);
    login(20);
    // Builds the message's entries by hand, with the comma put before each entry but the first.
    std::string list;
    for (int64_t i = 0; i < 9; ++i)
        list += std::string(i ? "," : "") + R"({"bid": )" + std::to_string(40000 + i) +
                R"(, "val": 0, "time": 1})";
    play(R"([{"send": 16400, "fields": {"type": 1, "chengjiu": [)" + list + "]}}]");
    AchieveCtrl::getInstance().openView(2);
    auto* panel = AchieveCtrl::getInstance().getView();
    ASSERT_TRUE(panel && panel->isOpen());
    EXPECT_EQ(panel->titleImage(), "chengjiu");
    auto page = panel->achieveView();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->index, 1);
    EXPECT_EQ(page->sub_index, 1);
    EXPECT_EQ(page->achieve_array.size(), 9u);
    // Opening fills one page of four rows. The following calls take the count from 4 to 8 and then
    // to 9, and a further call finds nothing left, so cur_page stays at 3.
    EXPECT_EQ(page->item_list.size(), 4u);
    page->createOnePageItem();
    EXPECT_EQ(page->item_list.size(), 8u);
    page->createOnePageItem();
    page->createOnePageItem();
    EXPECT_EQ(page->item_list.size(), 9u);
    EXPECT_EQ(page->cur_page, 3);

    // Opening on the ninth entry builds every page at once; rows are refilled, not made.
    AchieveCtrl::getInstance().openView(2, 1, 1, 40000);
    // The bid passed to openView is 40000. All three pages exist already, so the counts must stay
    // the same; a tenth row would mean that rows were made again.
    EXPECT_EQ(page->cur_page, 3);
    EXPECT_EQ(page->item_list.size(), 9u);
    AchieveCtrl::getInstance().closeView();
    // The pointer is used after closeView, so the test depends on the controller keeping the
    // closed window's object alive.
    EXPECT_FALSE(panel->isOpen());
}

// Every chain of the shipped achievements has its three stages: a sub-type lists the first open
// stage of each of its chains, and the points count every stage.
TEST_F(AchieveViewsTest, EveryShippedChainIsListedUnderItsSubType) {
    login(40);
    // Each case names a tab, a sub-type within it and the first stage of every chain expected
    // there. Sub-types 21 and 22 hold two chains each, which shows that chains are listed side by
    // side and not merged.
    const struct {
        int64_t tab, type2;
        std::vector<uint32_t> firstStages;
    } cases[] = {
        {1, 3, {10030}},          // 技能
        {1, 4, {10040}},          // 任务
        {1, 30, {10050}},         // 阵法
        {2, 21, {20010, 20060}},  // 竞技场
        {2, 22, {20020, 20025}},  // 好友
        {3, 51, {30010}},         // 首席争霸
        {5, 60, {40010}},         // 端午节活动
    };
    for (const auto& c : cases) {
        // The window is not closed between cases, so each call also has to move an open page to
        // another category and refill its list.
        AchieveCtrl::getInstance().openView(2, c.tab, c.type2);
        auto* panel = AchieveCtrl::getInstance().getView();
        ASSERT_TRUE(panel && panel->isOpen());
        const auto page = panel->achieveView();
        ASSERT_TRUE(page);
        std::vector<uint32_t> bids;
        for (const auto& vo : page->achieve_array)
            bids.push_back(vo->bid);
        // Sorted because the case is about which chains are listed, not in what order they stand.
        std::sort(bids.begin(), bids.end());
        EXPECT_EQ(bids, c.firstStages) << c.tab << " " << c.type2;
    }
    // 21 chains of three stages, 2 + 3 + 5 points each.
    EXPECT_EQ(data().getAllAchievePoint(), 210);
    // A finished first stage hands the chain on to its second.
    play(R"([{"send": 16402, "fields": {"chengjiu": [{"bid": 20010, "time_out": 100}]}}])");
    // Opened again after the push so that the list is read afresh. Only the chain of 20010 moves
    // on, to 20011; its neighbour 20060 stays at its first stage.
    AchieveCtrl::getInstance().openView(2, 2, 21);
    std::vector<uint32_t> bids;
    for (const auto& vo : AchieveCtrl::getInstance().getView()->achieveView()->achieve_array)
        bids.push_back(vo->bid);
    std::sort(bids.begin(), bids.end());
    EXPECT_EQ(bids, (std::vector<uint32_t>{20011, 20060}));
}

TEST_F(AchieveViewsTest, AnotherPlayersLinkShowsTheirNameAsTextAndTheViewersStanding) {
    login(20);
    // The role id 9 differs from the viewer's 7 on the same server, which makes this someone
    // else's link. The name holds rich-text markup, to show that it is displayed as plain
    // characters and does not become an image.
    const Value link = testing_support::record({{"bid", Value(10000)},
                                                {"role_id", Value(9)},
                                                {"srv_id", Value("s1_3")},
                                                {"role_name", Value("<img src='x'/>乙")},
                                                {"time", Value(1700000000)},
                                                {"rate", Value(35)},
                                                {"source", Value("chat")}});
    auto tips = game::AchieveDescTips::New();
    tips->open();
    tips->updateAchieveData(link);
    // Another player's link gets two halves of 350 side by side: the sender on the left and the
    // viewer on the right.
    EXPECT_EQ(tips->getContentSize().width, 700);
    const std::string who = describeOf(findOne(*tips->getRoot(), "left_who"));
    EXPECT_EQ(who.find("<img"), std::string::npos) << who;
    EXPECT_NE(describeOf(findOne(*tips->getRoot(), "right_who")).find("我正在努力达成这项成就"),
              std::string::npos);
    EXPECT_NE(describeOf(findOne(*tips->getRoot(), "left_rate")).find("35%"), std::string::npos);
    // Sharing is not offered on a record that belongs to someone else.
    EXPECT_FALSE(findOne(*tips->getRoot(), "share_btn"));
    // Each half's separator runs the text width, 320 x 2, 10 under the title.
    for (const char* name : {"left_line", "right_line"}) {
        const auto* line = findOne(*tips->getRoot(), name);
        ASSERT_TRUE(line) << name;
        EXPECT_EQ(line->getContentSize().width, 320) << name;
        EXPECT_EQ(line->getContentSize().height, 2) << name;
        // A scale of 1 means that the width of 320 is the line's real size and not the result of
        // stretching a smaller image.
        EXPECT_DOUBLE_EQ(line->getScaleX(), 1) << name;
    }
    tips->close();

    // The viewer's own link, with role id 7 and the same server, needs no comparison, so a single
    // half of 350 is left. Its rate of 0 reads <1%, as in the row.
    auto own = game::AchieveDescTips::New();
    own->open();
    own->updateAchieveData(testing_support::record({{"bid", Value(10000)},
                                                    {"role_id", Value(7)},
                                                    {"srv_id", Value("s1_3")},
                                                    {"role_name", Value("甲")},
                                                    {"rate", Value(0)}}));
    EXPECT_EQ(own->getContentSize().width, 350);
    EXPECT_NE(describeOf(findOne(*own->getRoot(), "left_rate")).find("<1%"), std::string::npos);
    own->close();
}

// The achievement window opened over the devil-train or fate-stone window brings that window
// back when it closes: the devil train on the recorded tab, the fate stones on the cicada page.
TEST_F(AchieveViewsTest, ClosingReturnsToTheDevilTrainOrTheFateStones) {
    // The links are recorded before login and before any window opens, so calls through these
    // names are caught from the beginning.
    for (const char* link :
         {"SweepMapEnterView.new", "SweepMapEnterView.setVisible", "SweepMapEnterView.DeleteMe",
          "SweepMapCtrl.isFullSinew", "NavCtrl.tishiHandler"})
        recordLink(link);
    login(120);
    play(
        R"([{"send": 10923, "fields": {"id": 71, "status": 1, "int_args": [{"val": 1800000000}]}}])");
    auto& devil = game::DevilTrainCtrl::getInstance();
    auto& fate = game::FateStoneCtrl::getInstance();
    // The panel is asked for only when it exists, and the short-circuit keeps that order. An
    // existing panel may still be closed, hence the second check.
    const auto devilOpen = [&] { return devil.hasMainPanel() && devil.getMainPanel().isOpen(); };
    const auto fateOpen = [&] { return fate.hasMainPanel() && fate.getMainPanel().isOpen(); };
    // Opens the achievements over whatever is open, closes the lower window while they are up, and
    // then closes the achievements. By that last step the lower window can no longer be found
    // open, so the one to return to must have been noted earlier. The steps in between give queued
    // work a frame to run.
    const auto throughAchievements = [&](const std::function<void()>& closeUnder) {
        AchieveCtrl::getInstance().openView(2);
        ASSERT_TRUE(AchieveCtrl::getInstance().getView()->isOpen());
        closeUnder();
        step(0.1);
        AchieveCtrl::getInstance().closeView();
        step(0.1);
    };

    devil.openPanelByNameII(1);
    ASSERT_TRUE(devilOpen());
    // Kept before the round trip, because the panel's state is gone from the screen once
    // closeUnder has run.
    const Value tab = devil.getMainPanel().getCurTabbarName();
    throughAchievements([&] { devil.closeMainPanel(); });
    EXPECT_TRUE(devilOpen());
    EXPECT_EQ(devil.getMainPanel().getCurTabbarName(), tab);
    // Closed again so that the fate-stone round starts with nothing else open; a devil train still
    // standing would be a second window to return to.
    devil.closeMainPanel();
    step(0.1);

    // Starts on a page other than the cicada page, so arriving there shows that the return picks
    // its page itself and does not restore the old one.
    fate.openMainPanel(Value(game::FateStoneConst::PanelConst::ZONGHE));
    ASSERT_TRUE(fateOpen());
    throughAchievements([&] { fate.closeMainPanel(); });
    EXPECT_TRUE(fateOpen());
    EXPECT_EQ(fate.getMainPanel().getCurTabbarName(),
              Value(game::FateStoneConst::PanelConst::GOLDENCICADA))
        << "whichever page was shown";
    // The devil train noted in the first round must not come back in the second, so the note has
    // to be used up or replaced.
    EXPECT_FALSE(devilOpen());
    fate.closeMainPanel();
    step(0.1);

    // Nothing open under it: closing opens nothing.
    throughAchievements([] {});
    // Covers both windows: after two rounds that did return somewhere, a plain close must not
    // replay either of them.
    EXPECT_FALSE(devilOpen() || fateOpen());
}

// The row and the page keep the design's node names at the design's places.
TEST_F(AchieveViewsTest, RowAndPageNodesStandWhereTheDesignPutsThem) {
    login(20);
    auto item = row();
    struct Place {
        const char* name;
        double x, y;
    };
    // Positions are relative to each node's parent, so a node moved under another parent would
    // fail here even if it looked right on the screen.
    for (const Place& p : std::vector<Place>{{"star_bg", 88, 58},
                                             {"percent_target", 622, 66},
                                             {"Image_5", 685, 85},
                                             {"lev", 685, 60},
                                             {"date", 685, 30},
                                             {"share_btn", 755, 61}}) {
        engine::Node* n = findOne(*item->getRoot(), p.name);
        ASSERT_TRUE(n) << p.name;
        EXPECT_EQ(n->getPosition().x, p.x) << p.name;
        EXPECT_EQ(n->getPosition().y, p.y) << p.name;
    }
    engine::Node* bg = findOne(*item->getRoot(), "bg");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->getContentSize().width, 790);
    EXPECT_EQ(bg->getContentSize().height, 122);
    engine::Node* divider = findOne(*item->getRoot(), "Image_7");
    ASSERT_TRUE(divider);
    EXPECT_EQ(divider->getParent(), item->getRoot().get()) << "the divider is not in bg";
    // The bounding box is used here so that the divider's lower edge is measured whatever its
    // anchor; it must lie on the row's bottom line.
    EXPECT_EQ(divider->getBoundingBox().origin.y, 0);
    EXPECT_EQ(divider->getContentSize().width, 790);
    // The percent text hangs in percent_target, so it moves together with that node.
    EXPECT_EQ(findOne(*item->getRoot(), "percent")->getParent()->getName(), "percent_target");

    AchieveCtrl::getInstance().openView(2);
    auto page = AchieveCtrl::getInstance().getView()->achieveView();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->root_wnd->getPosition(), (engine::Vec2{25, 15}));
    EXPECT_EQ(page->root_wnd->getContentSize(), (engine::Size{1050, 590}));
    engine::Node* left = findOne(*page->root_wnd, "left_panel");
    ASSERT_TRUE(left);
    EXPECT_EQ(findOne(*page->root_wnd, "achieve_tree")->getParent(), left);
    // These three buttons have to exist in the left panel and be hidden, leaving the space to the
    // tree. Looking them up and reading visibility would fail on a missing node.
    for (const char* name : {"Button_1", "Button_2", "Button_3"})
        EXPECT_FALSE(findOne(*left, name)->isVisible()) << name;
    engine::Node* scroll = findOne(*page->root_wnd, "achieve_scroll");
    ASSERT_TRUE(scroll);
    // The list belongs to the right panel and the count to the bottom panel, so each follows its
    // panel when that is moved.
    EXPECT_EQ(scroll->getParent()->getName(), "right_panel");
    EXPECT_EQ(scroll->getContentSize(), (engine::Size{790, 484}));
    EXPECT_EQ(findOne(*page->root_wnd, "achieve_count")->getParent()->getName(), "bottom_panel");
    AchieveCtrl::getInstance().closeView();
}

TEST_F(AchieveViewsTest, TheTreesCategoriesAndSubTypesTakeTheirOwnSizes) {
    // The arrow's image has to be on disk before the window opens, because the arrow is checked
    // below by the file name in its description.
    testing_support::writePng(writableDir() / "resource" / "btn" / "btn_jiantou3.png");
    login(20);
    AchieveCtrl::getInstance().openView(2);
    auto page = AchieveCtrl::getInstance().getView()->achieveView();
    ASSERT_TRUE(page && page->tree);
    const auto& tree = *page->tree;
    int categories = 0, subTypes = 0;
    // Indexes start at 1 and the lookup gives null past the end, which ends the loop. The same
    // walk counts the categories, so an empty tree would pass the loop but fail the count after
    // it.
    for (int i = 1; tree.getTreeItemIByIndex(i); ++i, ++categories) {
        const common::CommonTreeItemI& header = *tree.getTreeItemIByIndex(i);
        EXPECT_EQ(header.getButton()->getContentSize(), (engine::Size{204, 56})) << i;
        // The arrow points right while closed and turns a half round when open; the sub-types'
        // list is as wide as its rows.
        EXPECT_NE(describeOf(header.getArrow()).find("btn_jiantou3"), std::string::npos)
            << describeOf(header.getArrow());
        // 90 and 270 are half a turn apart. Which one is expected depends on the header's own
        // selected state, so the check holds whichever category is open.
        EXPECT_DOUBLE_EQ(header.getArrow()->getRotation(), header.getSelect() ? 270 : 90) << i;
        EXPECT_DOUBLE_EQ(header.getListView()->getContentSize().width, 195) << i;
        // The fixed height of 58 applies to a closed header, so an open one is left out.
        if (!header.getSelect()) {
            EXPECT_EQ(header.getContentSize().height, 58) << i;
        }
        // Counted per category because the list's height depends on it: three sub-types need 50 x
        // 3 = 150, while six would need 300 and are held at 260.
        int rows = 0;
        for (int j = 1; header.getTreeItemIIByIndex(j); ++j, ++subTypes, ++rows)
            EXPECT_EQ(header.getTreeItemIIByIndex(j)->getContentSize(), (engine::Size{195, 50}))
                << i << "." << j;
        // The sub-types' list shows them up to the default height of 260.
        EXPECT_DOUBLE_EQ(header.getListView()->getContentSize().height,
                         std::min(260.0, 50.0 * rows))
            << i;
    }
    EXPECT_EQ(categories, 5);
    // The sub-types are counted across all categories, so the size checks in the inner loop are
    // known to have run at least once.
    EXPECT_GT(subTypes, 0);
    // The open category "综合" shows its sub-types in the dump at their size.
    const std::string dump = engine::dumpScreenTree(*tree.getRootWnd());
    EXPECT_NE(dump.find("size=(204,56)"), std::string::npos) << dump;
    // The text search covers the whole dump, so a single node left at either of these sizes fails
    // the test.
    EXPECT_EQ(dump.find("size=(280,68)"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("size=(237,63)"), std::string::npos) << dump;
    AchieveCtrl::getInstance().closeView();
}

// The frame stands on its background, the tab bar behind it with its tabs still taken by a
// finger.
TEST_F(AchieveViewsTest, TheFrameHasItsBackgroundAndTheTabsHangBehindIt) {
    // A picture of 40 by 40 is far smaller than the frame, so the size expected below can come
    // only from stretching it.
    testing_support::writePng(writableDir() / "resource" / "bg" / "bg.png", 40, 40);
    login(20);
    // Starts on a tab other than the achievements, so the tap at the end has something to change.
    AchieveCtrl::getInstance().openView(1);
    auto* panel = AchieveCtrl::getInstance().getView();
    ASSERT_TRUE(panel && panel->isOpen());
    engine::Node* frame = findOne(*panel->getRootWnd(), "frame");
    ASSERT_TRUE(frame);
    engine::Node* bg = findOne(*frame, "background");
    ASSERT_TRUE(bg) << engine::dumpScreenTree(*frame);
    EXPECT_EQ(bg->getParent(), frame);
    // A search from the end limited to position 0 is a test for a prefix. The added space makes
    // the path match as a whole and not as the start of a longer one.
    EXPECT_EQ(bg->describe().rfind(common::PathTool::getBgRes("bg") + " ", 0), 0u)
        << bg->describe();
    EXPECT_NE(bg->describe().find("scale9"), std::string::npos) << bg->describe();
    EXPECT_EQ(bg->getContentSize(), (engine::Size{1099, 668}));
    // Half the frame's size each way, 549.5 and 334, which is the frame's middle.
    EXPECT_EQ(bg->getPosition(), (engine::Vec2{1099.0 / 2, 668.0 / 2}));
    const auto& bar = panel->getTabBar();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getRoot()->getParent(), frame);
    // Siblings under the frame are drawn by local order, so the lower number puts the bar behind
    // the background.
    EXPECT_LT(bar->getRoot()->getLocalZOrder(), bg->getLocalZOrder());

    // The tab "成就" tapped where the player sees it opens the achievements.
    const auto& tabs = panel->tabs();
    size_t at = 0;
    // Looks the tab up by its name, 2, and not by its place, so a change in the order of the tabs
    // does not matter. The index then serves for the bar's buttons too, which relies on both lists
    // running in the same order.
    while (at < tabs.size() && tabs[at].name != 2)
        ++at;
    // Stops the test before the index is used if no tab has that name, since at would then equal
    // the size.
    ASSERT_LT(at, tabs.size());
    const auto tab = bar->getBtnTabel()[at]->getRoot();
    const engine::Size s = tab->getContentSize();
    // The tap goes through the dispatcher at the tab's centre in world coordinates. This shows
    // that nothing in front takes the touch, which calling the tab's handler directly would not.
    engine::EventDispatcher::getInstance().tap(
        tab->convertToWorldSpace({s.width / 2, s.height / 2}));
    EXPECT_EQ(panel->titleImage(), "chengjiu");
    ASSERT_TRUE(panel->achieveView());
    EXPECT_TRUE(panel->achieveView()->root_wnd->isVisible());
    AchieveCtrl::getInstance().closeView();
}

// The tab column hangs from near the frame's top down its right edge, standing out past it,
// every tab on the screen where a finger reaches it.
TEST_F(AchieveViewsTest, TheTabColumnHangsDownTheFramesRightEdge) {
    login(20);
    AchieveCtrl::getInstance().openView(1);
    auto* panel = AchieveCtrl::getInstance().getView();
    ASSERT_TRUE(panel && panel->isOpen());
    // Lets a frame pass after opening, so the positions are measured once the window has been
    // updated.
    step(0.1);
    engine::Node* frame = findOne(*panel->getRootWnd(), "frame");
    ASSERT_TRUE(frame);
    ASSERT_TRUE(panel->getTabBar());
    // Both nodes are passed by reference, so the two checks before this line must stop the test if
    // either is missing.
    edge_bars::expectTabColumnDownRightEdge(*frame, *panel->getTabBar());
    AchieveCtrl::getInstance().closeView();
}

}  // namespace
