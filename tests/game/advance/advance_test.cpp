/*
 * Checks the guide feature from outside: which feature or event a guide target reaches, how the
 * model grades, sorts and words the rise data, and how the two windows build themselves over time.
 * Scripted messages go in through play(), stepped time and touches drive the windows, and the
 * results are read from sent requests, recorded calls, model lists and node geometry. Rows, menu
 * items and sub-buttons are queued, so the tests step the clock before counting them. Controllers
 * and the model are singletons reached through getInstance(), and tests that swap a config table
 * do so before login().
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/scroll_vertical_view.h"
#include "common/tab_select_bar.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/widgets/image_view.h"
#include "game/activity/activity_fixture.h"
#include "game/advance/advance_ctrl.h"
#include "game/advance/advance_model.h"
#include "game/advance/view/advance_main_panel.h"
#include "game/advance/view/advance_view.h"
#include "game/advance/view/advance_way_panel.h"
#include "game/arena/arena_panel.h"
#include "game/arena/trophy_arena_ctrl.h"
#include "game/automate/automate_ctrl.h"
#include "game/automate/view/automate_panel.h"
#include "game/daily/daily_ctrl.h"
#include "game/daily/daily_panel.h"
#include "game/edge_bars.h"
#include "game/equipforge/equipforge_ctrl.h"
#include "game/equipforge/forge_open_tab.h"
#include "game/equipforge/view/equipforge_panel.h"
#include "game/equipforge/view/equipforge_view.h"
#include "services/global_event.h"
#include "support/geometry_printers.h"
#include "support/list_rows.h"
#include "support/screen_box.h"
#include "support/shown_tree.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using activity_testing::ActivityTest;
using engine::Value;
using game::AdvanceCtrl;
using game::AdvanceModel;
using testing_support::record;

// The helpers build the two halves of rise data separately: the Promote table that describes a
// row, and the 20100 message that carries its numbers. A row needs both under the same id, which
// is what riseRows() arranges.
class AdvanceTest : public ActivityTest {
  protected:
    AdvanceModel& model() { return AdvanceModel::getInstance(); }
    // `promote` is pasted between the brackets as raw JSON, so it holds zero or more complete
    // entries joined by commas, as values() and riseRows() make them. An empty string gives an
    // empty list. Own power travels under code 1 and the recommended power under code 2, so
    // rise(rows, 900, 1000) reports 900 against 1000.
    void rise(const std::string& promote, int64_t power = 0, int64_t recommended = 0) {
        play(R"([{"send": 20100, "fields": {"power": [{"code": 1, "val": )" +
             std::to_string(power) + R"(}, {"code": 2, "val": )" + std::to_string(recommended) +
             R"(}], "promote": [)" + promote + "]}}]");
    }
    // `count` rise rows of the design, each with one shown target; their 20100 entries.
    std::string riseRows(int64_t count) {
        Value promote = Value::table();
        std::string rows;
        for (int64_t id = 1; id <= count; ++id) {
            promote.set(id, record({{"display_lev", Value(1)}, {"recommend", Value("%s")}}));
            // The last value is the rate the list sorts by, so ids 1, 2, 3 get 10, 20, 30 and keep
            // their id order. Seven rows reach only 70, short of the 100 at which a finished row
            // can drop out.
            rows += std::string(id > 1 ? "," : "") + values(id, {1, 10, 10 * id});
        }
        replaceTable("Promote", promote);
        return rows;
    }
    // Codes inside "val" count from 1 by position, so values(3, {4, 1}) gives code 3 holding 4
    // under code 1 and 1 under code 2. The order of `v` is therefore part of the message: the rate
    // goes last, in the third or the fourth place.
    static std::string values(int64_t code, std::vector<int64_t> v) {
        std::string s = R"({"code": )" + std::to_string(code) + R"(, "val": [)";
        for (size_t i = 0; i < v.size(); ++i)
            s += std::string(i ? "," : "") + R"({"code": )" + std::to_string(i + 1) +
                 R"(, "val": )" + std::to_string(v[i]) + "}";
        return s + "]}";
    }
};

// Targets whose feature is reached through a named link are checked by the recorded call with its
// arguments, the others by the event they fire or by the toast they show.
TEST_F(AdvanceTest, EveryGuideTargetCallsItsFeature) {
    login(30);
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {2, "MissionCtrl.gotoKillYao"},
        {3, "MissionCtrl.gotoHongChen"},
        {7, "SkillCtrl.openPanel 2"},
        {9, "MarketCtrl.openView NORMAL YINBI"},
        {10, "SkillCtrl.openPanel 2"},
        {11, "RoleCtrl.openRoleHeroPanel ride"},
        {12, "RoleCtrl.openRoleHeroPanel beast"},
        {14, "HeroEquipCtrl.openMainPanel ATLAS"},
        {15, "HeroEquipCtrl.openMainPanel MESSAGE"},
        {16, "HeroEquipCtrl.openMainPanel LINGWU"},
        {17, "MissionCtrl.gotoXunBao"},
        {19, "SkillCtrl.openPanel 3"},
        {20, "XuanCtrl.openView"},
        {21, "MissionCtrl.gotoBaotu"},
        {28, "MarketCtrl.openView BAITANG TANGWEI 38010"}};
    for (const auto& [id, call] : cases) {
        // The link to record is the expected text up to its first space: "SkillCtrl.openPanel 2"
        // records SkillCtrl.openPanel. A text without a space is taken whole, because find()
        // returns npos and substr() then runs to the end.
        recordLink(call.substr(0, call.find(' ')));
        // Clearing before each target makes the comparison exact: one call, with nothing left from
        // the case before and nothing extra.
        calls.clear();
        AdvanceCtrl::getInstance().openTarget(id);
        EXPECT_EQ(calls, (std::vector<std::string>{call})) << id;
    }
    // These three targets fire events instead of calling a link. Both handlers write into one
    // vector, so the check covers the order as well: 13 gives the partner event, 18 recharge with
    // 2, 22 recharge with 3.
    std::vector<std::string> events;
    auto& bus = services::GlobalEvent::getInstance();
    const auto h1 = bus.Bind("ShopEvent.OPEN_PARTNER_VIEW",
                             [&](const services::EventArgs&) { events.push_back("partner"); });
    const auto h2 = bus.Bind("ChongzhiEvent.OPENVIEW", [&](const services::EventArgs& a) {
        events.push_back("recharge " + a[0].toText());
    });
    for (const int64_t id : {13, 18, 22})
        AdvanceCtrl::getInstance().openTarget(id);
    EXPECT_EQ(events, (std::vector<std::string>{"partner", "recharge 2", "recharge 3"}));
    // The handlers capture the local `events` by reference, so they have to be unbound before the
    // test returns. The bus is a singleton, and a handler left on it would write to a dead vector.
    bus.UnBind(h1);
    bus.UnBind(h2);

    recordLink("GuildCtrl.openGuildUnionPanel");
    calls.clear();
    // The link is recorded and still must not be called: for a role without a guild, target 4 ends
    // in the toast.
    AdvanceCtrl::getInstance().openTarget(4);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(lastToast(), "您还没有加入帮会");
    // Ids without a target, here one past the last and zero, must do nothing. `calls` is still
    // empty from the clear above, so a single check covers both.
    AdvanceCtrl::getInstance().openTarget(29);
    AdvanceCtrl::getInstance().openTarget(0);
    EXPECT_TRUE(calls.empty());
}

// The targets that reach features of this client directly: the window they open, the request
// they send, or the forge's tab.
TEST_F(AdvanceTest, GuideTargetsOpenTheBuiltFeatures) {
    // Target 27 reads its destination from SourceData. With entry 5 set to "market" it must come
    // out as the market link call expected in the last case.
    Value sources = Value::table();
    sources.set(5, record({{"source", Value("market")}}));
    replaceTable("SourceData", sources);
    login(50);  // every forge tab of the targets is open
    recordLink("MarketCtrl.openView");
    // Takes a raw pointer of whatever view type, so one lambda serves controllers that hand out a
    // smart pointer, through get(), and those that return a plain pointer. Null counts as not
    // open.
    const auto opened = [](auto* view) { return view && view->isOpen(); };
    // The forge window open on that tab.
    const auto forgeOn = [](const char* tab) -> std::function<bool()> {
        // Returns a check to run later, after the target has been opened. `tab` is captured as a
        // pointer, which is fine for the string literals passed here but would dangle for a
        // temporary string's c_str().
        return [tab] { return forge_testing::openForgeTab() == tab; };
    };
    const std::vector<std::tuple<int64_t, std::string, std::function<bool()>>> cases = {
        {1, "", [&] { return opened(game::TrophyArenaCtrl::getInstance().getView().get()); }},
        {5, "", [&] { return opened(game::AutomateCtrl::getInstance().getAutomatePanel().get()); }},
        {6, "", forgeOn("intensify")},
        {23, "", [&] { return opened(game::DailyCtrl::getInstance().getView()); }},
        // Washing is the level-up tab's recast sub-tab.
        {24, "",
         [&] {
             // The main tab alone can't tell washing from plain levelling, so the page's type is
             // compared too. The null test on `page` comes before its type is read.
             const auto* page = game::EquipForgeCtrl::getInstance().getEquipForgePanel()->getPage();
             return forgeOn("lev_up")() && page && page->type == "xilian";
         }},
        {25, "", forgeOn("tipin")},
        {26, "", forgeOn("xiangqian")},
        {27, "MarketCtrl.openView NORMAL YINBI nil nil", {}}};
    for (const auto& [id, call, isOpen] : cases) {
        calls.clear();
        AdvanceCtrl::getInstance().openTarget(id);
        // An empty std::function marks a case that is expected to call a link. The others must
        // open their window and leave `calls` empty, so a target can't do both unnoticed. Nothing
        // is closed between cases, so 24, 25 and 26 also have to move the forge from one tab to
        // the next.
        if (isOpen) {
            EXPECT_TRUE(isOpen()) << id;
            EXPECT_TRUE(calls.empty()) << id;
        } else {
            EXPECT_EQ(calls, (std::vector<std::string>{call})) << id;
        }
    }
    // The alchemy target asks the server for the own alchemy state.
    peer.clearReceived();
    // The received requests were cleared just before, so the expected 14801 has to come from this
    // target and not from a window opened in the loop.
    AdvanceCtrl::getInstance().openTarget(8);
    play(R"([{"expect": 14801}])");
}

// A director reset takes the forge window's nodes: the window goes with it, not at the next use
// of the forge.
TEST_F(AdvanceTest, AForgeWindowAGuideOpenedGoesWithADirectorReset) {
    login(50);
    AdvanceCtrl::getInstance().openTarget(6);
    // Without this the last check could pass for the wrong reason: a weak pointer made from a null
    // window is expired from the start.
    ASSERT_EQ(forge_testing::openForgeTab(), "intensify");
    // Held weakly so that the test doesn't keep the window alive itself. expired() turns true only
    // when the last owner, the controller included, has let go.
    const std::weak_ptr<game::EquipForgePanel> window =
        game::EquipForgeCtrl::getInstance().getEquipForgePanel();
    engine::Director::getInstance().reset();
    EXPECT_TRUE(window.expired());
}

// The grade follows power as a percentage of the recommendation, with lower bounds at 60, 80, 90
// and 100: 59 of 100 is grade 1, 60 is grade 2, 99 is still 4 and 100 is 5. A recommendation of
// zero can't be divided by: any power against it is the top grade, and zero against zero is grade
// 1.
TEST_F(AdvanceTest, PowerGrades) {
    const std::vector<std::tuple<int64_t, int64_t, int64_t>> cases = {
        {59, 100, 1},
        {60, 100, 2},
        {80, 100, 3},
        {90, 100, 4},
        {99, 100, 4},
        {100, 100, 5},
        {99899, 100, 5},
        {500, 0, 5},
        {0, 0, 1},
        {0, 100, 1},
        // Far above the recommendation is still the top grade.
        {5000, 0, 5},
        {100000, 100, 5}};
    for (const auto& [power, recommended, grade] : cases)
        EXPECT_EQ(AdvanceModel::getPowerRange(power, recommended), grade)
            << power << "/" << recommended;
}

// Bands change at 25, 50 and 75, each bound belonging to the upper band: 24 is band 1, 25 is band
// 2. The percentage is the rate held within 5..100, so 0 and 4 both show 5 and 150 shows 100,
// while the band is still 1 or 4.
TEST_F(AdvanceTest, RatingBands) {
    const std::vector<std::tuple<int64_t, int64_t, double>> cases = {
        {0, 1, 5},   {4, 1, 5},   {24, 1, 24},   {25, 2, 25},
        {50, 3, 50}, {75, 4, 75}, {100, 4, 100}, {150, 4, 100}};
    for (const auto& [rate, band, percent] : cases) {
        const auto b = AdvanceModel::getProgressData(rate);
        EXPECT_EQ(b.index, band) << rate;
        EXPECT_EQ(b.percent, percent) << rate;
    }
}

TEST_F(AdvanceTest, RiseRowsFilterSortAndWordTheirRecommendation) {
    // Each row stands for one rule. 12 and 13 share a template and differ in the order of their
    // values, 20 is marked is_hide, 21 asks for level 99 and is never sent, and 22 has more
    // placeholders than values to fill them.
    Value promote = Value::table();
    promote.set(3, record({{"display_lev", Value(1)}, {"recommend", Value("穿戴%s装备")}}));
    promote.set(12, record({{"display_lev", Value(1)}, {"recommend", Value("%s级%s阶")}}));
    promote.set(13, record({{"display_lev", Value(1)}, {"recommend", Value("%s级%s阶")}}));
    promote.set(
        20,
        record({{"display_lev", Value(1)}, {"is_hide", Value(1)}, {"recommend", Value("满%s")}}));
    promote.set(21, record({{"display_lev", Value(99)}, {"recommend", Value("x")}}));
    promote.set(22, record({{"display_lev", Value(1)}, {"recommend", Value("%d%s%s")}}));
    replaceTable("Promote", promote);
    login(30);
    // Four values end in the rate at the fourth place, three values at the third. The rates are 60
    // for row 3, 10 for 12, 20 for 13, 100 for 20 and 30 for 22, sent in id order so that the
    // sorted result can't come from the message order.
    rise(values(3, {4, 1, 5, 60}) + "," + values(12, {3, 12, 40, 10}) + "," +
         values(13, {3, 12, 40, 20}) + "," + values(20, {5, 10, 100}) + "," +
         values(22, {1, 2, 30}));
    std::vector<int64_t> ids;
    for (const auto& r : model().getRiseList())
        ids.push_back(r.id);
    // Ascending by rate: 10, 20, 30, 60. Row 20 is left out because it is marked is_hide and
    // stands at 100.
    EXPECT_EQ(ids, (std::vector<int64_t>{12, 13, 22, 3})) << "by rate; hidden at 100; level";
    // Rows 12 and 13 carry the same first three values, 3, 12 and 40. Row 12 puts the third value
    // in the first placeholder and the first value in the second, row 13 the other way round. The
    // bracket is the second value over the third in both.
    EXPECT_EQ(model().recommendLine(12), "40级3阶 (12/40)");
    EXPECT_EQ(model().recommendLine(13), "3级40阶 (12/40)");
    // The row is missing from the list yet its line can still be asked for. With three values the
    // target is the second one, so 5, 10, 100 reads as 10 with 5/10.
    EXPECT_EQ(model().recommendLine(20), "满10 (5/10)") << "three values: (T, 0)";
    EXPECT_NE(model().recommendLine(3).find("<div fontcolor="), std::string::npos);
    // A template asking more than it is given reads nothing beyond its values.
    EXPECT_EQ(model().recommendLine(22), "20 (1/2)");
}

TEST_F(AdvanceTest, WaysKeepTheMarriageRuleAndPutFinishedOnesLast) {
    // The second entry starts at 31, one above the role's level, so it shows that the lower bound
    // is checked. The first starts exactly at 30, so it shows that the bound is inclusive.
    Value catalog = Value::table();
    catalog.set(1, record({{"lev_min", Value(30)},
                           {"lev_max", Value(40)},
                           {"priority", Value(1)},
                           {"name", Value("银")}}));
    catalog.set(2,
                record({{"lev_min", Value(31)}, {"lev_max", Value(50)}, {"priority", Value(2)}}));
    replaceTable("Promote_Catalog", catalog);
    Value ways = Value::table();
    const auto way = [&](int64_t id, int64_t prio, int64_t res, const char* name) {
        ways.set(id, record({{"id", Value(id)},
                             {"belong_catalog_id", Value(1)},
                             {"priority", Value(prio)},
                             {"resource_id", Value(res)},
                             {"channel_name", Value(name)},
                             {"display_lev", Value(1)}}));
    };
    // Priorities 1, 9, 3 and 4 are deliberately out of id order: sorted by priority the ways are
    // 1, 10035, 2, which gives the names in the order expected below.
    way(1, 1, 51, "甲");
    way(2, 9, 52, "乙");
    way(10035, 3, 53, "丙");
    way(10036, 4, 54, "丁");
    replaceTable("Promote_Way", ways);
    login(30);
    const auto list = model().getResourceList();
    ASSERT_EQ(list.size(), 1u) << "level 30 is inside 30..40 only";
    EXPECT_EQ(list[0].desc, "甲、丙、乙") << "an unmarried role never sees 10036";
    // Resource 51 belongs to way 1. Reported with 1 it counts as finished, so way 1 falls behind
    // 10035 and 2 although its priority of 1 would put it first.
    play(R"([{"send": 20101, "fields": {"resource": [{"code": 51, "val": 1}]}}])");
    std::vector<int64_t> order;
    for (const auto& w : model().getResourceWays(1))
        order.push_back(w.conf["id"].toInt());
    EXPECT_EQ(order, (std::vector<int64_t>{10035, 2, 1}));
    // A catalog id that no way belongs to gives an empty list.
    EXPECT_TRUE(model().getResourceWays(7).empty());
}

TEST_F(AdvanceTest, TheGuideWindowAsksEachTabOnceAnOpening) {
    login(30);
    // Tab 2 is the resource tab. Opening straight on it must send 20101 alone; the rise tab's
    // 20100 waits until that tab is first chosen.
    AdvanceCtrl::getInstance().openAdvancePanel(true, Value(2));
    auto* panel = AdvanceCtrl::getInstance().mainUi();
    ASSERT_TRUE(panel && panel->isOpen());
    drain();
    EXPECT_EQ(sentCount(20101), 1u);
    EXPECT_EQ(sentCount(20100), 0u);
    ASSERT_TRUE(panel->resourceUi);
    // No power has been reported yet, and zero against zero is grade 1.
    EXPECT_EQ(panel->resourceUi->grade_image->getTag(), 1);
    // Choosing the same tab twice within one opening must not ask twice.
    panel->openTagByName(Value(1));
    panel->openTagByName(Value(1));
    drain();
    EXPECT_EQ(sentCount(20100), 1u);
    AdvanceCtrl::getInstance().openAdvancePanel(false);
    EXPECT_FALSE(AdvanceCtrl::getInstance().mainUi());
    // Opened without a tab the window lands on the rise tab. Since it was closed in between, it
    // asks again and the running count goes from 1 to 2.
    AdvanceCtrl::getInstance().openAdvancePanel(true);
    drain();
    EXPECT_EQ(sentCount(20100), 2u);
    // The way window has to build its tips text even when it is opened with an empty argument.
    AdvanceCtrl::getInstance().openWayPanel(true, {});
    ASSERT_TRUE(AdvanceCtrl::getInstance().wayUi()->txtTips);
    AdvanceCtrl::getInstance().openWayPanel(false);
}

// Rise rows come one per queue tick up to the first batch; the header's digits and grade
// follow the rise data, "ji" 8 after the grade image.
TEST_F(AdvanceTest, TheGuideWindowQueuesRiseRowsAndPlacesItsHeader) {
    const std::string rows = riseRows(7);
    login(30);
    AdvanceCtrl::getInstance().openAdvancePanel(true, Value(1));
    auto* panel = AdvanceCtrl::getInstance().mainUi();
    ASSERT_TRUE(panel && panel->resourceUi);
    auto& ui = *panel->resourceUi;
    // The header exists before any answer and shows zero until rise() delivers the numbers.
    EXPECT_EQ(ui.recommend_label->getString(), "0");
    rise(rows, 900, 1000);
    EXPECT_EQ(ui.power_label->getString(), "900");
    EXPECT_EQ(ui.recommend_label->getString(), "1000");
    // 900 of 1000 is 90 percent, the lower bound of grade 4.
    EXPECT_EQ(ui.grade_image->getTag(), 4);
    const auto& g = *ui.grade_image;
    // The expected x is the grade image's right edge plus 8. With its anchor at 0.5, a 40 wide
    // image at 100 ends at 120 and "ji" stands at 128. Working from the anchor keeps the check
    // true whatever anchor the image uses.
    EXPECT_DOUBLE_EQ(ui.ji_image->getPositionX(),
                     g.getPositionX() + g.getContentSize().width * (1 - g.getAnchorPoint().x) + 8);
    auto list = ui.views.at(game::AdvanceMainPanel::Tag::Rise);
    // One row may already be there when the answer has been handled, so the count is taken as the
    // base: from 0 the ticks give 1, 2, 3, 4, 5, 5. Seven rows were sent, so stopping at 5 shows
    // the batch limit and not the end of the data.
    const size_t before = list->getUnitCount();
    EXPECT_LT(before, 2u) << "units come by ticks, not at once";
    for (size_t n = 1; n <= 6; ++n) {
        step(0.03);
        EXPECT_EQ(list->getUnitCount(), std::min<size_t>(before + n, 5)) << n;
    }
    // A rise row's rating bar: the fill 520 x 22 inside its 520 x 24 ground.
    const std::function<const engine::Node*(const engine::Node&, const std::string&)> find =
        [&](const engine::Node& n, const std::string& name) -> const engine::Node* {
        // Depth first, the node itself before its children, so the first match in tree order is
        // returned, and null when the name occurs nowhere.
        if (n.getName() == name) return &n;
        for (const auto& c : n.getChildren())
            if (const auto* f = find(*c, name)) return f;
        return nullptr;
    };
    const auto* fill = find(*ui.root, "bar");
    const auto* ground = find(*ui.root, "bar_bg");
    // Both pointers are read right below, so a missing node has to end the test here.
    ASSERT_TRUE(fill && ground);
    EXPECT_EQ(fill->getContentSize().width, 520);
    EXPECT_EQ(fill->getContentSize().height, 22);
    EXPECT_EQ(ground->getContentSize().width, 520);
    EXPECT_EQ(ground->getContentSize().height, 24);
    // Each rise row drawn from the list's left edge inside its content, the last one in the view
    // once a finger has taken the list to its end.
    EXPECT_EQ(testing_support::rowsOutOfPlace(*list), std::vector<std::string>{});
    AdvanceCtrl::getInstance().openAdvancePanel(false);
}

// The guide window's frame is 1085 x 659, 10 above the middle; the header and lists stand on
// an inner panel of 1046 x 574 with its gradient, under a 1020 x 2 line.
TEST_F(AdvanceTest, TheGuideWindowStandsOnItsFrameAndInnerPanel) {
    login(30);
    AdvanceCtrl::getInstance().openAdvancePanel(true, Value(1));
    auto* panel = AdvanceCtrl::getInstance().mainUi();
    ASSERT_TRUE(panel && panel->resourceUi);
    const auto& frame = panel->getRootPanel();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getContentSize().width, 1085);
    EXPECT_EQ(frame->getContentSize().height, 659);
    const auto& g = common::GlobalConstants::getInstance();
    // Dividing by 2.0 keeps the half of an odd screen height. For a height of 720 the frame would
    // stand at 370.
    EXPECT_DOUBLE_EQ(frame->getPositionY(), g.SCREEN_HEIGHT / 2.0 + 10);
    const auto inner = std::dynamic_pointer_cast<engine::ImageView>(
        panel->getPanelContainer()->getChildByName("inner_bg"));
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->getRenderFile(), common::PathTool::getBgRes("bg_19"));
    EXPECT_EQ(inner->getContentSize().width, 1046);
    EXPECT_EQ(inner->getContentSize().height, 574);
    const auto gradient =
        std::dynamic_pointer_cast<engine::ImageView>(inner->getChildByName("top_gradient"));
    ASSERT_TRUE(gradient);
    EXPECT_EQ(gradient->getRenderFile(), common::PathTool::getBgRes("bg_jianbian_520w"));
    const auto line = panel->resourceUi->root->getChildByName("line1");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->getContentSize().width, 1020);
    EXPECT_EQ(line->getContentSize().height, 2);
    AdvanceCtrl::getInstance().openAdvancePanel(false);
}

// The guide window's frame runs the bands "bg_4" and "bg_5" along its top and bottom in place of
// the standard ones, on the background "bg" with the corner "bg_3".
TEST_F(AdvanceTest, TheGuideWindowsFrameHasItsOwnBands) {
    const auto res = writableDir() / "resource";
    // The two standard bands, bg_14 and bg_15, are written too. If they were absent from disk,
    // their absence from the frame would prove nothing about which bands it chose.
    for (const char* picture :
         {"bg/bg.png", "bg/bg_3.png", "bg/bg_4.png", "bg/bg_5.png", "bg/bg_14.png", "bg/bg_15.png"})
        testing_support::writePng(res / picture);
    login(30);
    AdvanceCtrl::getInstance().openAdvancePanel(true, Value(1));
    auto* panel = AdvanceCtrl::getInstance().mainUi();
    ASSERT_TRUE(panel && panel->isOpen());
    const engine::Node& frame = *panel->getRootPanel();
    using testing_support::shownLinesWith;
    // The top band is 10 narrower than the 1085 frame and the bottom one 20 narrower, while the
    // background fills the whole frame.
    EXPECT_NE(shownLinesWith(frame, "resource/bg/bg_4.png").find("size=(1075,53)"),
              std::string::npos)
        << testing_support::shownTree(frame);
    EXPECT_NE(shownLinesWith(frame, "resource/bg/bg_5.png").find("size=(1065,17)"),
              std::string::npos);
    EXPECT_NE(shownLinesWith(frame, "resource/bg/bg.png").find("size=(1085,659)"),
              std::string::npos);
    EXPECT_NE(shownLinesWith(frame, "resource/bg/bg_3.png"), "");
    for (const char* gone : {"resource/bg/bg_14.png", "resource/bg/bg_15.png"})
        EXPECT_EQ(shownLinesWith(frame, gone), "") << gone;
    AdvanceCtrl::getInstance().openAdvancePanel(false);
}

// The rise list is built from the answer to this opening's 20100: empty until it comes, also
// when it comes while the resource tab is shown.
TEST_F(AdvanceTest, TheRiseListWaitsForItsAnswer) {
    const std::string rows = riseRows(3);
    login(30);
    // Goes through the event dispatcher at the button's centre in world space, so the tab is
    // changed the way a finger does it, hit test included. Tab 1 is rise and tab 2 is resource.
    const auto tapTab = [](game::AdvanceMainPanel& panel, int index) {
        const auto node = panel.tabBar->getBtnByIndex(index)->getRoot();
        const engine::Size s = node->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node->convertToWorldSpace({s.width / 2, s.height / 2}));
    };
    const auto ticks = [this] {
        // Twenty ticks of 0.03 are far more than three rows need at one a tick, so a count read
        // afterwards is final.
        for (int i = 0; i < 20; ++i)
            step(0.03);
    };
    // The second round runs after the first one's answer has already arrived. Its zero count
    // before rise() therefore also shows that an opening doesn't fill the list from an earlier
    // answer.
    for (const bool away : {true, false}) {
        SCOPED_TRACE(away ? "answered on the resource tab" : "answered on the rise tab");
        AdvanceCtrl::getInstance().openAdvancePanel(true, Value(1));
        auto* panel = AdvanceCtrl::getInstance().mainUi();
        ASSERT_TRUE(panel && panel->resourceUi);
        auto list = panel->resourceUi->views.at(game::AdvanceMainPanel::Tag::Rise);
        ticks();
        EXPECT_EQ(list->getUnitCount(), 0u) << "no rows before the answer";
        if (away) tapTab(*panel, 2);
        rise(rows, 900, 1000);
        if (away) tapTab(*panel, 1);
        ticks();
        EXPECT_EQ(list->getUnitCount(), 3u);
        AdvanceCtrl::getInstance().openAdvancePanel(false);
        // Lets time pass after the close, so the next round starts from a closed window.
        step(0.1);
    }
}

TEST_F(AdvanceTest, TheRiseRowsHoldTheirIconCells) {
    const std::string rows = riseRows(3);
    login(30);
    AdvanceCtrl::getInstance().openAdvancePanel(true, Value(1));
    auto* panel = AdvanceCtrl::getInstance().mainUi();
    ASSERT_TRUE(panel && panel->resourceUi);
    auto list = panel->resourceUi->views.at(game::AdvanceMainPanel::Tag::Rise);
    rise(rows, 900, 1000);
    for (int i = 0; i < 20; ++i)
        step(0.03);
    ASSERT_EQ(list->getUnitCount(), 3u);
    // Units are numbered from 1. Both boxes are compared in screen coordinates, so scale and
    // offsets of the nodes between cell and row are taken into account.
    for (int64_t n = 1; n <= 3; ++n) {
        const auto* unit = list->getUnit(n);
        ASSERT_TRUE(unit);
        const auto cell = unit->findDescendantByName("cell");
        ASSERT_TRUE(cell);
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*cell),
                                            testing_support::screenBox(*unit)))
            << "row " << n;
    }
}

TEST_F(AdvanceTest, TheListWindowShowsTheOpeningListAndReusesRows) {
    login(30);
    AdvanceCtrl::getInstance().openView();
    auto* view = AdvanceCtrl::getInstance().advanceUi();
    ASSERT_TRUE(view && view->isOpen());
    EXPECT_EQ(view->_keys, game::AdvanceView::kOpeningKey);
    // The opening list: levels 15, 22, 25, 20 and 30 of the first sub-entry, at level 30.
    for (int i = 0; i < 10; ++i)
        step(0.11);
    EXPECT_EQ(view->units.size(), 5u);
    const Value leaves = base::Config::get("GuideData")[1]["content"][1]["content"];
    // The rows are shown under a different key. The five already on screen go back to the pool and
    // are taken out again at once, without a step, which is why the pool is empty afterwards.
    view->showUnits(leaves, "another");
    EXPECT_EQ(view->units.size(), 5u) << "pooled rows come back at once";
    EXPECT_TRUE(view->_pool.empty());
    recordLink("MissionCtrl.gotoHongChen");
    calls.clear();
    // The first row links to target 3, so touching it must end in the same call as openTarget(3).
    view->units[0]->onTouch();
    EXPECT_EQ(calls, (std::vector<std::string>{"MissionCtrl.gotoHongChen"}));
}

// A leaf row's head is the quality frame with the topic's icon inside it; pressed, the frame
// grows with its icon and comes back on the lift.
TEST_F(AdvanceTest, AGuideRowsIconStandsInItsQualityFrame) {
    const auto res = writableDir() / "resource";
    // Real pictures with known, different sizes: the icon is smaller than its frame, so matching
    // centres mean that it was placed there.
    testing_support::writePng(res / "bg" / "qualitycell1.png", 80, 80);
    testing_support::writePng(res / "tisheng" / "hongchen.png", 60, 60);
    login(30);
    AdvanceCtrl::getInstance().openView();
    auto* view = AdvanceCtrl::getInstance().advanceUi();
    ASSERT_TRUE(view && view->isOpen());
    for (int i = 0; i < 10; ++i)
        step(0.11);
    ASSERT_FALSE(view->units.empty());
    const auto& unit = view->units[0];
    ASSERT_EQ(unit->dataObj["icon_res"].toText(), "hongchen");
    const std::string icon = "resource/tisheng/hongchen.png";
    const engine::Node* frame = nullptr;
    const engine::Node* inFrame = nullptr;
    for (const auto& child : unit->root->getChildren()) {
        // The frame is the direct child of the row whose subtree shows the quality picture. The
        // icon is then looked for among that child's own children, so an icon placed beside the
        // frame is not accepted.
        if (testing_support::shownTree(*child).find("qualitycell1") == std::string::npos) continue;
        frame = child.get();
        for (const auto& sub : child->getChildren()) {
            if (testing_support::shownTree(*sub).find(icon) != std::string::npos)
                inFrame = sub.get();
        }
    }
    ASSERT_TRUE(frame) << testing_support::shownTree(*unit->root);
    ASSERT_TRUE(inFrame) << testing_support::shownTree(*unit->root);
    const engine::Rect box = testing_support::screenBox(*frame);
    // Taken before the press, because the check during the press compares the icon's width with
    // this resting size.
    const engine::Rect iconBox = testing_support::screenBox(*inFrame);
    EXPECT_NEAR(iconBox.getMidX(), box.getMidX(), 0.5);
    EXPECT_NEAR(iconBox.getMidY(), box.getMidY(), 0.5);

    auto& touches = engine::EventDispatcher::getInstance();
    const auto& label = unit->name;
    // The press lands on the row's name and not on the frame, so the frame's growth has to come
    // from touching the row.
    const engine::Vec2 at = label->convertToWorldSpace(
        {label->getContentSize().width / 2, label->getContentSize().height / 2});
    touches.touchBegan(1, at);
    EXPECT_DOUBLE_EQ(frame->getScale(), 1.05);
    // The icon is a child of the frame and must grow by the same factor: 60 wide at rest would be
    // 63 pressed.
    EXPECT_NEAR(testing_support::screenBox(*inFrame).size.width, iconBox.size.width * 1.05, 0.01);
    // The touch is cancelled instead of ended, and the frame has to return to its size on that
    // path too.
    touches.touchCancelled(1, at);
    EXPECT_DOUBLE_EQ(frame->getScale(), 1);
}

// Three top entries; the first has three sub-entries, the last of them above level 30.
Value guideFixture() {
    const auto leaf = [](const char* name, int64_t link) {
        return record(
            {{"mulu_name", Value(name)}, {"open_lev", Value(1)}, {"link_id", Value(link)}});
    };
    // Keys count from 1, as in the config tables, so the first row is found under 1 and an empty
    // vector gives an empty table.
    const auto list = [](std::vector<Value> rows) {
        Value t = Value::table();
        for (size_t i = 0; i < rows.size(); ++i)
            t.set(static_cast<int64_t>(i + 1), rows[i]);
        return t;
    };
    const auto sub = [&](const char* name, int64_t lev, Value leaves) {
        return record({{"mulu_name", Value(name)}, {"open_lev", Value(lev)}, {"content", leaves}});
    };
    const auto top = [&](Value content) {
        return record({{"icon_res", Value("i")}, {"name_res", Value("n")}, {"content", content}});
    };
    return list({top(list({sub("甲", 1, list({leaf("a", 2), leaf("b", 3)})),
                           sub("乙", 1, list({leaf("c", 5)})), sub("丙", 99, list({}))})),
                 top(list({sub("丁", 1, list({leaf("d", 9)}))})), top(list({}))});
}

TEST_F(AdvanceTest, TheGuideListQueuesMenuItemsAndSubButtons) {
    replaceTable("GuideData", guideFixture());
    login(30);
    AdvanceCtrl::getInstance().openView();
    auto* view = AdvanceCtrl::getInstance().advanceUi();
    ASSERT_TRUE(view && view->isOpen());
    // Counts the nodes in the menu, to be compared with view->items: an item that is listed but
    // not added to the menu, or the reverse, shows up as a difference.
    const auto menuNodes = [&] { return view->menu->getInnerContainer()->getChildrenCount(); };
    EXPECT_EQ(view->items.size(), 0u) << "the first item comes after one sixtieth";
    EXPECT_EQ(menuNodes(), 0u);
    // One step more than there are entries, so the fourth shows that nothing is added after the
    // third.
    for (size_t n = 1; n <= 4; ++n) {
        step(1.0 / 60);
        EXPECT_EQ(view->items.size(), std::min<size_t>(n, 3)) << n;
        EXPECT_EQ(menuNodes(), std::min<size_t>(n, 3)) << n;
    }
    // Unfolding makes the two open buttons one per frame, choosing the first once it exists.
    auto item = view->items[0];
    EXPECT_EQ(view->_keys, game::AdvanceView::kOpeningKey);
    item->setSelected(true);
    EXPECT_EQ(item->sub_list->getInnerContainer()->getChildrenCount(), 0u);
    // The choice stays unset while there is no button to choose, and the rows of the opening list
    // stay until then.
    EXPECT_FALSE(item->select_id);
    step(1.0 / 60);
    EXPECT_EQ(item->sub_list->getInnerContainer()->getChildrenCount(), 1u);
    EXPECT_EQ(item->select_id, 0u);
    const std::string firstKey = view->_keys;
    EXPECT_NE(firstKey, game::AdvanceView::kOpeningKey);
    // Two steps for one remaining button: the second step would bring a third one if the level-99
    // entry were queued.
    step(1.0 / 60);
    step(1.0 / 60);
    EXPECT_EQ(item->sub_list->getInnerContainer()->getChildrenCount(), 2u)
        << "the level-99 entry has no button";
    // Each button's selection frame covers the 191 x 45 button; only the chosen one shows.
    for (size_t i = 0; i < 2; ++i) {
        const auto& button = item->sub_list->getInnerContainer()->getChildren()[i];
        const auto frame = button->getChildByName("frame");
        ASSERT_TRUE(frame) << i;
        EXPECT_EQ(frame->getContentSize().width, 191) << i;
        EXPECT_EQ(frame->getContentSize().height, 45) << i;
        EXPECT_EQ(frame->isVisible(), i == 0) << i;
    }
    // Folding forgets the choice; unfolding again chooses the first at once, same list.
    item->chooseButton(1);
    EXPECT_NE(view->_keys, firstKey);
    item->setSelected(false);
    EXPECT_FALSE(item->select_id);
    // No step follows, because the buttons already exist and the choice can be made at once. A
    // count of 2 afterwards, not 4, shows that they were reused.
    item->setSelected(true);
    EXPECT_EQ(item->select_id, 0u);
    EXPECT_EQ(view->_keys, firstKey);
    EXPECT_EQ(item->sub_list->getInnerContainer()->getChildrenCount(), 2u)
        << "buttons are made once an opening";

    // An entry without open sub-entries unfolds empty, keeps the rows and folds the others.
    const std::string shown = view->_keys;
    const auto third = view->items[2]->root->getChildByName("item_image");
    ASSERT_TRUE(third);
    const engine::Rect thirdBox = testing_support::screenBox(*third);
    // A real tap is needed here instead of setSelected(): the check is that choosing one item also
    // folds the one that was open.
    engine::EventDispatcher::getInstance().tap({thirdBox.getMidX(), thirdBox.getMidY()});
    step(1.0 / 60);
    EXPECT_EQ(view->items[2]->sub_list->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(view->_keys, shown);
    EXPECT_FALSE(item->getSelected());
    EXPECT_TRUE(view->items[2]->getSelected());
}

// A tap on a menu item's image unfolds it, a second folds it: folded, the image stands over the
// gap again, inside its item and the menu's content, and takes the next tap.
TEST_F(AdvanceTest, AFoldedMenuItemStandsInItsPlaceAgain) {
    replaceTable("GuideData", guideFixture());
    login(30);
    AdvanceCtrl::getInstance().openView();
    auto* view = AdvanceCtrl::getInstance().advanceUi();
    ASSERT_TRUE(view && view->isOpen());
    for (int n = 0; n < 4; ++n)
        step(1.0 / 60);
    ASSERT_FALSE(view->items.empty());
    const auto item = view->items[0];
    const auto image = item->root->getChildByName("item_image");
    ASSERT_TRUE(image);
    // The point is computed anew for each tap because the image moves when the item folds or
    // unfolds. The three steps afterwards give queued buttons and the layout time to settle.
    const auto tapImage = [&] {
        const engine::Size size = image->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            image->convertToWorldSpace({size.width / 2, size.height / 2}));
        for (int n = 0; n < 3; ++n)
            step(1.0 / 60);
    };
    // Both containers matter. An image outside its item or outside the menu's content may still be
    // drawn, so its box has to lie within each of them.
    const auto standsInPlace = [&] {
        const engine::Rect box = testing_support::screenBox(*image);
        return testing_support::inside(box, testing_support::screenBox(*item->root)) &&
               testing_support::inside(
                   box, testing_support::screenBox(*view->menu->getInnerContainer()));
    };
    tapImage();
    ASSERT_TRUE(item->getSelected());
    EXPECT_TRUE(standsInPlace()) << "unfolded";
    tapImage();
    ASSERT_FALSE(item->getSelected());
    EXPECT_TRUE(standsInPlace()) << "folded";
    tapImage();
    EXPECT_TRUE(item->getSelected()) << "the folded image takes the tap";
}

// The shipped guide: every card's question mark shows its one-line hint while it is held.
TEST_F(AdvanceTest, EveryShippedGuideCardHintsFromItsQuestionMark) {
    login(50);
    AdvanceCtrl::getInstance().openView();
    auto* view = AdvanceCtrl::getInstance().advanceUi();
    ASSERT_TRUE(view && view->isOpen());
    for (int i = 0; i < 8; ++i)
        step(1.0 / 60);
    auto& touches = engine::EventDispatcher::getInstance();
    const auto holdEachHint = [&](const std::string& menu) {
        // ASSERT in a lambda returns from the lambda only. An empty list ends this menu's round
        // with a recorded failure, and the test goes on with the next menu.
        ASSERT_FALSE(view->units.empty()) << menu;
        for (const auto& unit : view->units) {
            const std::string name = unit->dataObj["mulu_name"].toText();
            const std::string hint = unit->dataObj["tips"].toText();
            EXPECT_FALSE(hint.empty()) << menu << " " << name;
            const auto mark = unit->root->getChildByName("tips_btn");
            ASSERT_TRUE(mark) << name;
            const engine::Size size = mark->getContentSize();
            const engine::Vec2 at = mark->convertToWorldSpace({size.width / 2, size.height / 2});
            touches.touchBegan(1, at);
            // The dump is taken between touchBegan and touchEnded, since the hint shows only while
            // the mark is held.
            const std::string screen =
                engine::dumpScreenTree(*engine::Director::getInstance().getRunningScene());
            // Searching for an empty string succeeds at once, so an entry without a hint would
            // pass here. The check above already reports it.
            if (!hint.empty()) {
                EXPECT_NE(screen.find(hint), std::string::npos) << menu << " " << name;
            }
            touches.touchEnded(1, at);
        }
    };
    holdEachHint("提升等级");
    // The theme's other sub-menus, chosen by their buttons.
    auto item = view->items[0];
    item->setSelected(true);
    // Buttons come one per frame, so six steps are enough for the four expected.
    for (int i = 0; i < 6; ++i)
        step(1.0 / 60);
    const auto& buttons = item->sub_list->getInnerContainer()->getChildren();
    ASSERT_EQ(buttons.size(), 4u);
    // Starts at the second button, as the opening list has been held above. Each tap needs a step
    // before the new rows are read.
    for (size_t b = 1; b < buttons.size(); ++b) {
        const engine::Size size = buttons[b]->getContentSize();
        touches.tap(buttons[b]->convertToWorldSpace({size.width / 2, size.height / 2}));
        step(1.0 / 60);
        holdEachHint("sub-menu " + std::to_string(b + 1));
    }
}

// The tab column hangs from near the frame's top down its right edge, standing out past it,
// wholly on the screen.
TEST_F(AdvanceTest, TheTabColumnHangsDownTheFramesRightEdge) {
    login(30);
    AdvanceCtrl::getInstance().openAdvancePanel(true);
    auto* panel = AdvanceCtrl::getInstance().mainUi();
    ASSERT_TRUE(panel && panel->isOpen());
    drain();
    // The column is dereferenced in the next call, so a missing one must stop the test here.
    ASSERT_TRUE(panel->tabBar);
    edge_bars::expectTabColumnDownRightEdge(*panel->getRootPanel(), *panel->tabBar);
    AdvanceCtrl::getInstance().openAdvancePanel(false);
}

}  // namespace
