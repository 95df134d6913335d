/*
 * Opens the event window on scripted holiday lists and checks its tabs, its pages, the routing of
 * records to them and the countdown of the page base. The fixture registers a page class that
 * writes to a shared log what the window hands it, and tests compare that log with the tab column
 * printed as one line of text. A list answer builds the tabs, selecting a tab makes its page and
 * asks for its record, and the record then reaches the page through setDataVo or
 * updateComboxHoliday. Closing works over frames, so tests let a few pass before they look again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_background.h"
#include "common/common_tips_manager.h"
#include "common/tab_select_bar.h"
#include "common/time_tool.h"
#include "config/world_table_support.h"
#include "engine/core/node.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_const.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/view/action_base_view.h"
#include "game/action/view/action_panel.h"
#include "game/action/view/action_panel_type_view.h"
#include "services/global_event.h"
#include "services/view_manager.h"

namespace {

using action_testing::ActionTest;
using engine::Value;
using Strings = std::vector<std::string>;
namespace Group = game::ActionIDConstants;

constexpr int64_t kPlain = 201;  // a page type of these tests
// The scripted lists and the expected log lines write this type as the plain number 18, so they
// have to change together with the constant.
constexpr int64_t kShared = game::ActionGroupBuyType;
constexpr int64_t kNoClass = 202;  // a page type without a page class

// Searches depth first and returns the first match, so a name that occurs on several pages must be
// looked up from its own page's root. A null root gives null, which lets lookups be chained.
engine::NodePtr findPanelNode(const engine::NodePtr& root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (const auto& c : root->getChildren())
        if (auto found = findPanelNode(c, name)) return found;
    return nullptr;
}

using action_testing::labelText;

// A page on the page base that records what the window hands it.
class RecordingPage : public game::ActionBaseView {
  public:
    // The log belongs to the fixture and is held as a bare pointer, so the page must be gone
    // before the fixture is. The size logged is the number of summaries of a shared kind: 0 for a
    // plain page, 2 for the group-buy pair.
    RecordingPage(game::ActionCtrl* ctrl, const engine::NodePtr& area, int64_t bid,
                  std::vector<game::HolidaySummary> summaries, Strings* log)
        : ActionBaseView(ctrl, area, bid, std::move(summaries)), log(log) {
        log->push_back("new " + std::to_string(bid) + " with " + std::to_string(ranks_list.size()));
    }
    void setDataVo(const game::HolidayDetailPtr& r, bool asked) override {
        // The base has to see the record too: the countdown, the captions and the extra buttons
        // checked below come from it.
        ActionBaseView::setDataVo(r);
        log->push_back("data " + std::to_string(r->bid) + (asked ? " asked" : " pushed"));
    }
    // Records of a shared kind come here and not to setDataVo, with the kind in front, so the log
    // shows which way the window routed them.
    void updateComboxHoliday(int64_t type, const game::HolidayDetailPtr& r, bool asked) override {
        log->push_back("combox " + std::to_string(type) + " " + std::to_string(r->bid) +
                       (asked ? " asked" : " pushed"));
    }
    void updateRedCirclePoint() override { ++dots; }
    int dots = 0;
    Strings* log;
};
// A page is made only through ActionPage::create: any other way does not compile.
static_assert(!std::is_constructible_v<RecordingPage, game::ActionCtrl*, const engine::NodePtr&,
                                       int64_t, std::vector<game::HolidaySummary>, Strings*>);

// Puts RecordingPage behind two page types for the length of a test and offers helpers that open
// the window and read it back as text.
class ActionPanelTest : public ActionTest {
  protected:
    void SetUp() override {
        ActionTest::SetUp();
        // kNoClass is left out on purpose: the window must cope with a type that has no page
        // maker.
        for (const int64_t type : {kPlain, kShared}) {
            game::ActionPanelTypeView::add(
                type, [this](game::ActionCtrl* c, const engine::NodePtr& area, int64_t bid,
                             const std::vector<game::HolidaySummary>& s) {
                    return game::ActionPage::create<RecordingPage>(c, area, bid, s, &log);
                });
        }
    }
    void TearDown() override {
        // The window stays open for the screen checks; the page kinds go after them.
        ActionTest::TearDown();
        // The page makers capture this fixture and sit in a registry shared by all tests, so they
        // are replaced by empty ones before the fixture goes.
        game::ActionPanelTypeView::add(kPlain, {});
        game::ActionPanelTypeView::add(kShared, {});
        game::ActionPanelTypeView::add(kNoClass, {});
        // Both switches are static and would otherwise carry over into the next test.
        game::ActionPanel::NO_EVALUATION = false;
        game::ActionPanel::EVALUATION_LEV.reset();
    }

    static std::shared_ptr<game::ActionPanel> panel() { return ctrl().getMainPanel(); }
    // A few frames: a frame closes one frame after it is asked to.
    void settle() { play(R"([{"wait": 0.05}, {"wait": 0.05}, {"wait": 0.05}])"); }

    // Opens the window on the operations group with this list answered.
    void openWith(const std::string& list, std::optional<int64_t> type = {},
                  std::optional<int64_t> bid = {}) {
        // The request goes out with this call, so it must come before the script that expects it.
        // The operations group is type 1 on the wire.
        ctrl().openMainPanel(Group::YunYing, type, bid);
        play(R"([{"expect": 16601, "fields": {"type": 1}},
                 {"send": 16601, "fields": {"holiday_list": )" +
             list + "}}]");
    }

    // The tab names in order, the selected one in brackets, a lit red dot marked "*".
    static std::string tabs() {
        const auto bar = panel()->tabBar;
        // A window without a tab bar reads differently from one whose bar is empty, which gives an
        // empty string.
        if (!bar) return "<none>";
        std::string out;
        const auto& list = bar->getBtnTabel();
        for (size_t i = 0; i < list.size(); ++i) {
            // The name is the bid and not the title: holiday 11 has the title "a" and still reads
            // "11".
            std::string t = list[i]->getName().toText();
            if (list[i]->getCircleIcon() && list[i]->getCircleIcon()->isVisible()) t += "*";
            // The bar counts its tabs from 1 and the list from 0, hence the shift.
            if (bar->getSelectIndex() == static_cast<int>(i) + 1) t = "[" + t + "]";
            out += (i ? "|" : "") + t;
        }
        return out;
    }

    // Swapping empties the log, so the next call returns just what was recorded since this one.
    Strings takeLog() {
        Strings out;
        out.swap(log);
        return out;
    }

    Strings log;
};

// Type 201 is a plain page, 18 occurs twice to share a tab, 99 gets no tab, 14 is the tab that the
// rating switches hide and 202 has no page class. Holiday 11 brings a rule text and 17 a fixed
// time text.
const char* kList = R"([
    {"bid": 11, "panel_type": 201, "title": "a", "rule_str": "规则一"},
    {"bid": 12, "panel_type": 18},
    {"bid": 13, "panel_type": 99},
    {"bid": 14, "panel_type": 18},
    {"bid": 15, "panel_type": 14},
    {"bid": 16, "panel_type": 202},
    {"bid": 17, "panel_type": 201, "time_str": "12月1日-12月7日"}])";

TEST_F(ActionPanelTest, TheWindowShowsOneTabPerHolidayAndLoadsTheFirst) {
    openWith(kList);
    ASSERT_TRUE(panel()->isOpen());
    // The split ranking kind has no tab; the two group-buy holidays share the first's.
    EXPECT_EQ(tabs(), "[11]|12|15|16|17");
    // One request for the selected tab: the other holidays are not loaded until their tab is
    // chosen.
    play(R"([{"expect": 16603, "fields": {"bid": 11}}])");
    EXPECT_EQ(takeLog(), Strings{"new 11 with 0"});
    EXPECT_EQ(ctrl().getData().getCurActionId(), Group::YunYing);
    const auto page = findPanelNode(panel()->getRootWnd(), "action_page_11");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(labelText(findPanelNode(page, "rule_label")), "规则一");
}

TEST_F(ActionPanelTest, ASharedTabLoadsEveryHolidayOfItsKindAndFeedsThemToOnePage) {
    // Naming a type without a bid selects the first tab of that type, here 12.
    openWith(kList, kShared);
    EXPECT_EQ(tabs(), "11|[12]|15|16|17");
    play(R"([{"expect": 16603, "fields": {"bid": 12}}, {"expect": 16603, "fields": {"bid": 14}},
             {"send": 16603, "fields": {"bid": 12, "remain_sec": 5}},
             {"send": 16603, "fields": {"bid": 14, "remain_sec": 5}}])");
    // One page is made for both holidays and receives both records; a page for 14 never appears.
    EXPECT_EQ(takeLog(), (Strings{"new 12 with 2", "combox 18 12 asked", "combox 18 14 asked"}));
    // The second holiday of the kind has no tab of its own: the first tab shows.
    panel()->openTabByName(std::nullopt, 14);
    EXPECT_EQ(tabs(), "[11]|12|15|16|17");
}

TEST_F(ActionPanelTest, RecordsGoToTheirOwnPageAskedOrPushed) {
    openWith(kList);
    // The first record answers the request made by the selection and counts as asked. The second
    // has no request behind it and is marked as pushed.
    play(R"([{"expect": 16603, "fields": {"bid": 11}},
             {"send": 16603, "fields": {"bid": 11, "remain_sec": 5}},
             {"send": 16603, "fields": {"bid": 11, "remain_sec": 4}},
             {"send": 16603, "fields": {"bid": 17, "remain_sec": 4}}])");
    // 17 has no page yet: nothing for it.
    EXPECT_EQ(takeLog(), (Strings{"new 11 with 0", "data 11 asked", "data 11 pushed"}));
}

TEST_F(ActionPanelTest, PagesAreMadeOnceAndATypeWithoutAClassShowsNothing) {
    openWith(kList);
    auto& bar = *panel()->tabBar;
    // The positions map to bids through the tab order 11, 12, 15, 16, 17, so this selects 17, then
    // 11, then 16, then 11 again.
    bar.setSelectByIndex(5);
    bar.setSelectByIndex(1);
    bar.setSelectByIndex(4);  // 16: no page class
    EXPECT_EQ(panel()->currentPage(), nullptr);
    bar.setSelectByIndex(1);
    // Going back to 11 shows the page already made, so the log holds two creations after five
    // selections.
    EXPECT_EQ(takeLog(), (Strings{"new 11 with 0", "new 17 with 0"}));
    const auto area = findPanelNode(panel()->getRootWnd(), "page_area");
    ASSERT_NE(area, nullptr);
    // A page that loses the selection is hidden, not removed, so both stay children of the area.
    EXPECT_EQ(area->getChildrenCount(), 2u);
    EXPECT_TRUE(findPanelNode(area, "action_page_11")->isVisible());
    EXPECT_FALSE(findPanelNode(area, "action_page_17")->isVisible());
    // Every selection asks again; the last one of 11 is the fourth request.
    play(R"([{"expect": 16603, "fields": {"bid": 11}}, {"expect": 16603, "fields": {"bid": 17}},
             {"expect": 16603, "fields": {"bid": 11}}, {"expect": 16603, "fields": {"bid": 11}}])");
    // Five selections give four requests: the stop at 16, which has no page, asks for nothing.
    EXPECT_EQ(sentField(16603, "bid"), (std::vector<int64_t>{11, 17, 11, 11}));
}

TEST_F(ActionPanelTest, TheRatingTabFollowsItsSwitches) {
    struct Case {
        bool off;
        std::optional<int64_t> lev;
        const char* tabs;
    };
    // The role has no record here: its level counts 0.
    for (const Case& c :
         {Case{false, std::nullopt, "[11]|12|15|16|17"}, Case{true, std::nullopt, "[11]|12|16|17"},
          Case{false, 1, "[11]|12|16|17"}, Case{false, 0, "[11]|12|15|16|17"}}) {
        SCOPED_TRACE(c.tabs);
        game::ActionPanel::NO_EVALUATION = c.off;
        game::ActionPanel::EVALUATION_LEV = c.lev;
        openWith(kList);
        EXPECT_EQ(tabs(), c.tabs);
        // The next round changes the switches and needs a window that builds its tabs again, so
        // this one has to be fully closed first.
        panel()->close();
        settle();
    }
}

TEST_F(ActionPanelTest, ClaimableCountsLightTheTabs) {
    openWith(kList);
    play(R"([{"send": 16602, "fields": {"type": 1, "holiday_list": [
               {"bid": 11, "can_get_num": 0}, {"bid": 12, "can_get_num": 0},
               {"bid": 14, "can_get_num": 2}, {"bid": 17, "can_get_num": 1},
               {"bid": 99, "can_get_num": 3}]}}])");
    // Tab 12 is lit by holiday 14, which shares it: its own count is 0 and 14 has 2. Holiday 99 is
    // not in the list and changes nothing.
    EXPECT_EQ(tabs(), "[11]|12*|15|16|17*");
    play(R"([{"send": 16602, "fields": {"type": 1, "holiday_list": [
               {"bid": 14, "can_get_num": 0}, {"bid": 17, "can_get_num": 1}]}}])");
    // With 14 back at 0 the shared dot goes out, although this message does not mention 12.
    EXPECT_EQ(tabs(), "[11]|12|15|16|17*");
}

TEST_F(ActionPanelTest, ClosingDropsThePagesAndTheBackStackBringsTheWindowBack) {
    openWith(kList, std::nullopt, 17);
    EXPECT_EQ(tabs(), "11|12|15|16|[17]");
    EXPECT_EQ(takeLog(), Strings{"new 17 with 0"});
    // Another feature's window covers it: it records its tab and closes.
    services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
    settle();
    EXPECT_FALSE(panel()->isOpen());
    ASSERT_FALSE(common::CommonBackground::view_tag_list().empty());
    // The entry is copied, because the pop below would leave a reference dangling.
    const common::BackStackEntry entry = common::CommonBackground::view_tag_list().back();
    EXPECT_EQ(entry.tag_id, "actionPanel");
    // What is stored is the bid 17 and not the tab position 5, so the tab can be found again in a
    // list that was loaded anew.
    EXPECT_EQ(entry.cur_tab.toInt(), 17);
    common::CommonBackground::view_tag_list().pop_back();
    common::CommonBackground::reopenByTag(entry);
    play(R"([{"expect": 16601, "fields": {"type": 1}},
             {"send": 16601, "fields": {"holiday_list": )" +
         std::string(kList) + "}}]");
    EXPECT_TRUE(panel()->isOpen());
    EXPECT_EQ(tabs(), "11|12|15|16|[17]");
    EXPECT_EQ(takeLog(), Strings{"new 17 with 0"}) << "a fresh page";
    ctrl().closePanel();
    settle();
    EXPECT_FALSE(panel()->isOpen());
    // Closing the window by itself leaves no entry; one is recorded when another window covers it.
    EXPECT_TRUE(common::CommonBackground::view_tag_list().empty());
}

TEST_F(ActionPanelTest, APageLivesWithTheWindowAndGoesWhenItCloses) {
    openWith(kList);
    play(R"([{"send": 16603, "fields": {"bid": 11, "remain_sec": 30}}])");
    ASSERT_NE(panel()->currentPage(), nullptr);
    // A weak pointer watches the page without keeping it alive; a shared one would make the last
    // check fail.
    const std::weak_ptr<game::ActionPage> page = panel()->currentPage()->weak_from_this();
    ASSERT_FALSE(page.expired()) << "the page is owned by its root";
    // Its countdown ticks on while the window is open.
    play(R"([{"wait": 1.1}])");
    EXPECT_FALSE(page.expired());
    ctrl().closePanel();
    settle();
    EXPECT_TRUE(page.expired()) << "the page and its root hold nothing of each other once closed";
    // The countdown it left behind finds no page.
    play(R"([{"wait": 1.1}, {"wait": 1.1}])");
}

TEST_F(ActionPanelTest, AnEmptyListGivesNoTabAndSendsNothing) {
    openWith("[]");
    EXPECT_TRUE(panel()->isOpen());
    // The bar exists and holds no tab. With nothing selected there is no bid to ask for, so no
    // 16603 goes out.
    EXPECT_EQ(tabs(), "");
    EXPECT_TRUE(sentField(16603, "bid").empty());
}

// Many tabs, so that the column scrolls whatever the tab images measure.
TEST_F(ActionPanelTest, ALateTabScrollsTheColumnToItsShare) {
    std::string list = "[";
    for (int i = 1; i <= 30; ++i)
        list += (i > 1 ? "," : "") + std::string(R"({"bid": )") + std::to_string(i) +
                R"(, "panel_type": 201})";
    list += "]";
    openWith(list, std::nullopt, 24);
    settle();
    // Tab 24 of 30 scrolls to its share of the column, 24 / 30 = 80 percent.
    EXPECT_NEAR(panel()->tabScroll()->getScrolledPercentVertical(), 80, 0.5);
    panel()->close();
    settle();
    openWith(list, std::nullopt, 5);
    settle();
    // Tab 5 would stand for about 17 percent, but an early tab leaves the column at the top.
    EXPECT_NEAR(panel()->tabScroll()->getScrolledPercentVertical(), 0, 0.5);
}

// ---- the page base

TEST_F(ActionPanelTest, ThePageCountsDownFromTheRecordAndEnds) {
    net.setServerTime(1700000000);
    openWith(kList);
    play(R"([{"send": 16603, "fields": {"bid": 11, "remain_sec": 2}}])");
    const auto page = findPanelNode(panel()->getRootWnd(), "action_page_11");
    const auto time = findPanelNode(page, "time_label");
    const std::string first = labelText(time);
    EXPECT_EQ(labelText(findPanelNode(page, "time_desc_label")), "活动剩余时间：");
    // After 1.05 of the 2 seconds the text has moved on but must not have ended. The next second
    // brings the total to 2.05 and with it the end text.
    play(R"([{"wait": 0.5}, {"wait": 0.55}])");
    EXPECT_NE(labelText(time), first);
    EXPECT_NE(labelText(time), "活动已结束");
    play(R"([{"wait": 0.5}, {"wait": 0.5}])");
    EXPECT_EQ(labelText(time), "活动已结束");
    EXPECT_EQ(labelText(findPanelNode(page, "time_desc_label")), "");
    // Further ticks after the end must not change the text or count below zero.
    play(R"([{"wait": 3.0}])");
    EXPECT_EQ(labelText(time), "活动已结束");
}

// The server sends a holiday's record again as it stands: the count runs on from where it is, a
// record naming another time left starts afresh, and the same time left after the end is the
// next round, counted from its own length.
TEST_F(ActionPanelTest, TheSameRecordAgainLeavesTheCountAsItRuns) {
    net.setServerTime(1700000000);
    openWith(kList);
    const auto record = [](int remain) {
        return R"([{"send": 16603, "fields": {"bid": 11, "remain_sec": )" + std::to_string(remain) +
               "}}]";
    };
    play(record(100));
    const auto page = findPanelNode(panel()->getRootWnd(), "action_page_11");
    const auto time = findPanelNode(page, "time_label");
    const auto reads = [](int64_t s) { return common::TimeTool::GetTimeFormatDayII(s); };
    // 1.1 seconds pass one full second, so 100 reads 99. Another second brings the total to 2.1
    // and the text to 98, with the repeated record in between changing nothing.
    play(R"([{"wait": 0.6}, {"wait": 0.5}])");
    EXPECT_EQ(labelText(time), reads(99));
    play(record(100));
    EXPECT_EQ(labelText(time), reads(99));
    play(R"([{"wait": 0.5}, {"wait": 0.5}])");
    EXPECT_EQ(labelText(time), reads(98)) << "the tick keeps its own second";
    // Another time left replaces the running count at once, where the old one would still read 98.
    play(record(50));
    EXPECT_EQ(labelText(time), reads(50));

    play(record(2));
    play(R"([{"wait": 1.0}, {"wait": 1.0}, {"wait": 1.0}])");
    ASSERT_EQ(labelText(time), "活动已结束");
    EXPECT_EQ(labelText(findPanelNode(page, "time_desc_label")), "");
    // This record equals the one before it, but that count has run out, so it starts again from 2
    // and the caption, emptied at the end, comes back.
    play(record(2));
    EXPECT_EQ(labelText(time), reads(2));
    EXPECT_EQ(labelText(findPanelNode(page, "time_desc_label")), "活动剩余时间：");
}

// An event of a fixed length comes round again: the record of its second round repeats the
// time left of the first and counts it from when it came, with its caption back in place.
TEST_F(ActionPanelTest, ARotatingEventsSecondRoundCountsItsOwnLength) {
    play(R"([{"send": 10398, "fields": {"time": 1700000000}}])");
    openWith(kList);
    const std::string round = R"([{"send": 16603, "fields": {"bid": 11, "remain_sec": 100}}])";
    play(round);
    const auto page = findPanelNode(panel()->getRootWnd(), "action_page_11");
    const auto time = findPanelNode(page, "time_label");
    const auto desc = findPanelNode(page, "time_desc_label");
    // The position is noted while the count runs, to show later that the end text and the new
    // round leave the label in its place.
    const engine::Vec2 at = time->getPosition();
    const auto reads = [](int64_t s) { return common::TimeTool::GetTimeFormatDayII(s); };
    play(R"([{"wait": 30}])");
    play(round);
    // 30 seconds into the round the repeated 100 is ignored and 100 - 30 = 70 stays.
    EXPECT_EQ(labelText(time), reads(70)) << "the same round again";
    play(R"([{"wait": 300}])");
    ASSERT_TRUE(panel()->isOpen());
    // The node pointer was taken before a long wait, so it is checked to be still live before its
    // text is read.
    ASSERT_TRUE(engine::isLive(time));
    ASSERT_EQ(labelText(time), "活动已结束");
    play(round);
    EXPECT_EQ(labelText(time), reads(100));
    EXPECT_EQ(labelText(desc), "活动剩余时间：");
    EXPECT_EQ(time->getPosition(), at);
    play(R"([{"wait": 40}])");
    // The second round counts from its own record: 100 - 40 = 60.
    EXPECT_EQ(labelText(time), reads(60));
}

TEST_F(ActionPanelTest, AFixedTimeTextNeverCountsDown) {
    openWith(kList, std::nullopt, 17);
    // The time left of 0 must not turn the fixed text into the end text, and the caption is the
    // one for a period, not for time remaining.
    play(R"([{"send": 16603, "fields": {"bid": 17, "remain_sec": 0}}])");
    const auto page = findPanelNode(panel()->getRootWnd(), "action_page_17");
    EXPECT_EQ(labelText(findPanelNode(page, "time_desc_label")), "活动时间：");
    EXPECT_EQ(labelText(findPanelNode(page, "time_label")), "12月1日-12月7日");
}

TEST_F(ActionPanelTest, JumpKindsAndKeywordsAddTheirButtons) {
    Strings calls;
    for (const char* name : {"RechargeDailyCtrl.openView", "JubaopenModel.openView"})
        base::FeatureLinks::fill(name, [&calls, name](const base::Args&) {
            calls.push_back(name);
            return Value();
        });
    openWith(R"([{"bid": 21, "panel_type": 201}])");
    play(R"([{"send": 16603, "fields": {"bid": 21, "client_reward": "jubaopeng"}}])");
    const auto page = findPanelNode(panel()->getRootWnd(), "action_page_21");
    // The keyword adds its own button and none of the others; the two checks that follow guard
    // against a keyword matching too widely.
    ASSERT_NE(findPanelNode(page, "rank_btn"), nullptr);
    EXPECT_EQ(findPanelNode(page, "chong_btn"), nullptr);
    EXPECT_EQ(findPanelNode(page, "tips_btn"), nullptr);
    // Both records go to the same page in turn. The first keyword needs an item behind it and adds
    // no label without one, and the second adds the tips button.
    play(R"([{"send": 16603, "fields": {"bid": 21, "client_reward": "useGoods"}},
             {"send": 16603, "fields": {"bid": 21, "client_reward": "wabaojifen"}}])");
    EXPECT_EQ(findPanelNode(page, "useGoods_label"), nullptr) << "no item after the word";
    EXPECT_NE(findPanelNode(page, "tips_btn"), nullptr);
}

TEST_F(ActionPanelTest, ThePartnerScoreTipsListTheWaysToEarnPoints) {
    openWith(R"([{"bid": 21, "panel_type": 201}])");
    play(R"([{"send": 16603, "fields": {"bid": 21, "client_reward": "partnerXisuiScore"}}])");
    const auto page = findPanelNode(panel()->getRootWnd(), "action_page_21");
    action_testing::tapNode(findPanelNode(page, "tips_btn"));
    const auto& open = common::CommonTipsManager::getInstance().tipsList();
    ASSERT_EQ(open.size(), 1u);
    // The tips are searched for in a text dump of the whole scene, so it does not matter which
    // node draws them.
    const std::string shown =
        engine::dumpScreenTree(*services::ViewManager::getInstance().getMainScene());
    EXPECT_NE(shown.find("以下途径可增加伙伴积分："), std::string::npos) << shown;
    EXPECT_NE(shown.find("伙伴洗髓"), std::string::npos) << shown;
    // Nine numbered ways, each naming its item or action in green, then the closing line.
    const std::string text =
        config::worldTable("RegressConstant")["regress_partner_score_tips"].toText();
    // Moves forward through the text, so the nine ways must stand in order: a number found before
    // the previous one does not count.
    size_t at = 0;
    for (int n = 1; n <= 9; ++n) {
        const std::string line = "\n" + std::to_string(n) + ".";
        const size_t next = text.find(line, at);
        ASSERT_NE(next, std::string::npos) << "way " << n << " in " << text;
        // The search begins after the line break that was just matched; starting on it would
        // return the same position and an empty line.
        const size_t end = text.find('\n', next + 1);
        const std::string way = text.substr(next + 1, end - next - 1);
        const std::string green = "<div fontcolor=#00ff00>";
        const size_t from = way.find(green);
        ASSERT_NE(from, std::string::npos) << way;
        // Cuts out what stands between the green tag and its closing tag, since the markup itself
        // need not show up in the dump.
        const std::string named =
            way.substr(from + green.size(), way.find("</div>") - from - green.size());
        EXPECT_NE(shown.find(named), std::string::npos) << named << " not shown";
        at = next + 1;
    }
    EXPECT_EQ(text.substr(text.rfind('\n') + 1), "消耗道具价值越高积分越多");
}

}  // namespace
