/*
 * Runs the goal list page of the action window through a scripted server: which goals become rows,
 * what their counts, titles and buttons read, and what a touch sends. Goals are written as JSON
 * text, go in with the holiday's record, and come back as node trees that are searched by name.
 * Holiday ids choose the special cases, such as single recharges, mounts, sprints and growth
 * pages, while the key and val pairs of a goal choose its wording. Platform and recharge switches
 * are shared by the whole run, so the fixture puts them back after a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/layout.h"
#include "game/action/action_const.h"
#include "game/action/action_events.h"
#include "game/action/action_fixture.h"
#include "game/action/action_nodes.h"
#include "game/action/view/action_panel.h"
#include "game/action/view/action_reward_view.h"
#include "game/chongzhi/recharge_switches.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/global_event.h"

namespace {

using action_testing::ActionTest;
using engine::Value;
using Strings = std::vector<std::string>;

// Searches depth first and looks at the root itself before its children. With several nodes of one
// name the first in drawing-tree order wins; a null root or a missing name gives null.
engine::NodePtr findNode(const engine::NodePtr& root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (const auto& c : root->getChildren())
        if (auto found = findNode(c, name)) return found;
    return nullptr;
}

std::string text(const engine::NodePtr& node) {
    const auto l = std::dynamic_pointer_cast<engine::Label>(node);
    return l ? l->getString() : "<none>";
}

// Wraps the scripted opening for a page of panel type 1 and restores the process-wide state that
// tests change.
class RewardPageTest : public ActionTest {
  protected:
    void TearDown() override {
        // These resets stand in TearDown, not at the end of a test body, so they also run when an
        // assertion leaves the test early. The saved switch was read while the fixture was being
        // constructed, before a test could touch it.
        common::GlobalConstants::getInstance().IS_IOS_PLATFORM = false;
        game::RechargeSwitches::get().ENABLE_LARGE_CHARGE = savedLargeCharge;
        // The back stack lives for the run.
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    // The switches live for the run: the country decision a test takes is put back.
    const std::optional<bool> savedLargeCharge = game::RechargeSwitches::get().ENABLE_LARGE_CHARGE;

    // Opens the window on one holiday of the reward page and answers its record.
    game::ActionRewardView* open(int64_t bid, const std::string& goals,
                                 const std::string& extra = "") {
        // The same id goes into the list, the expected record request and the record itself. The
        // extra text is pasted after aim_list inside "fields" and so has to start with a comma.
        const std::string b = std::to_string(bid);
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": )" +
             b + R"(, "panel_type": 1}]}},
                 {"expect": 16603, "fields": {"bid": )" +
             b + R"(}},
                 {"send": 16603, "fields": {"bid": )" +
             b + R"(, "remain_sec": 100, "aim_list": )" + goals + extra + "}}]");
        return page();
    }
    // Looks the page up afresh at each call, because opening the window again may build another
    // one. It needs a main panel to exist and gives null for a page of another class.
    static game::ActionRewardView* page() {
        return dynamic_cast<game::ActionRewardView*>(ctrl().getMainPanel()->currentPage());
    }
    // The shown rows: "aim title|count|button".
    static Strings rows() {
        Strings out;
        for (const auto& r : page()->rows()) {
            // Hidden rows can stay in the page's list, so they are passed over and the result is
            // what the player sees.
            if (!r->getRoot()->isVisible()) continue;
            const auto root = r->getRoot();
            out.push_back(std::to_string(r->getAim().value_or(-1)) + " " +
                          text(findNode(root, "title")) + "|" +
                          text(findNode(root, "count_label")));
        }
        return out;
    }
};

// The title is "目标" followed by the aim. Both args and items are raw JSON arrays, and args comes
// first in the call although it is written last.
std::string goal(int64_t aim, int64_t status, const std::string& args = "[]",
                 const std::string& items = "[]") {
    return R"({"aim": )" + std::to_string(aim) + R"(, "aim_str": "目标)" + std::to_string(aim) +
           R"(", "status": )" + std::to_string(status) + R"(, "item_list": )" + items +
           R"(, "int_args": )" + args + "}";
}

TEST_F(RewardPageTest, ARecordWithoutGoalsShowsOnlyTheCongratulation) {
    // With no goals the congratulation stands in place of the rows.
    open(5100, "[]");
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(page()->tips_label->isVisible());
    EXPECT_TRUE(rows().empty());
    // Opening the same holiday again must ask for the list and the record anew; the script in
    // open() expects both requests.
    open(5100, "[" + goal(1, 0) + "]");
}

TEST_F(RewardPageTest, CountsAndButtonsFollowTheGoalsArguments) {
    // Key 2 is the limit and key 3 what was used: goal 4 has 3 and 1, so 3 - 1 = 2 of 3 are left,
    // and goal 1 has 3 - 3 = 0. Key 17 turns the wording of goal 2 from claiming to exchanging.
    // Keys 4 and 5 give the target and the progress, 4 of 10 for goal 3.
    const std::string goals =
        "[" + goal(1, 2, R"([{"key": 2, "val": 3}, {"key": 3, "val": 3}])") + "," +
        goal(2, 1, R"([{"key": 2, "val": 3}, {"key": 3, "val": 3}, {"key": 17, "val": 1}])") + "," +
        goal(3, 0, R"([{"key": 4, "val": 10}, {"key": 5, "val": 4}])") + "," +
        goal(4, 1, R"([{"key": 2, "val": 3}, {"key": 3, "val": 1}])") + "]";
    open(5100, goals);
    EXPECT_EQ(rows(), (Strings{"1 目标1|限领0/3次", "2 目标2|限兑0/3次", "3 目标3|进度：4/10次",
                               "4 目标4|限领2/3次"}));
    const auto& r = page()->rows();
    const auto colour = [&r](size_t i) {
        return std::dynamic_pointer_cast<engine::Label>(findNode(r[i]->getRoot(), "count_label"))
            ->getTextColor();
    };
    // The count changes colour with what is left: 311 at 0 of 3, 310 at 2 of 3.
    EXPECT_EQ(colour(0), config::ConfigColor::labelColor(311));
    EXPECT_EQ(colour(3), config::ConfigColor::labelColor(310));
    EXPECT_EQ(r[0]->btn_label, "领取");
    EXPECT_EQ(r[1]->btn_label, "兑换");
}

TEST_F(RewardPageTest, SingleRechargeGoalsStopAtTheCapOfTheBuild) {
    const std::string goals =
        "[" + goal(6, 0) + "," + goal(98, 0) + "," + goal(9999, 0) + "," + goal(20000, 0) + "]";
    // With neither switch touched the four amounts are listed, which is the reference for the
    // second opening.
    open(1001, goals);
    EXPECT_EQ(rows().size(), 4u);
    ctrl().closePanel();
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    // Both switches are set before the page is opened again, since the rows are chosen when the
    // record is drawn. The cap then falls somewhere from 98 up to below 9999.
    common::GlobalConstants::getInstance().IS_IOS_PLATFORM = true;
    // The country decision turned large recharges off.
    game::RechargeSwitches::get().ENABLE_LARGE_CHARGE = false;
    open(1001, goals);
    EXPECT_EQ(rows(), (Strings{"6 目标6|", "98 目标98|"}));
}

TEST_F(RewardPageTest, AMountGoalBelowTheOwnedStageShowsOnlyWhileClaimable) {
    // The owned stage is 5. Goal 3 is below it and claimed, so it goes; goal 4 is below it too but
    // has status 1 and stays. Goals 5 and 6 are not below the stage and show although their status
    // is 0.
    base::FeatureLinks::fill("MountModel.getStage", [](const base::Args&) { return Value(5); });
    open(93035, "[" + goal(3, 2) + "," + goal(4, 1) + "," + goal(5, 0) + "," + goal(6, 0) + "]");
    EXPECT_EQ(rows(), (Strings{"4 目标4|", "5 目标5|", "6 目标6|"}));
}

TEST_F(RewardPageTest, RowsAndCellsAreReusedAndAPushUpdatesInPlace) {
    const std::string three =
        R"([{"bid": 1, "num": 1}, {"bid": 2, "num": 2}, {"bid": 3, "num": 3}])";
    const std::string two = R"([{"bid": 4, "num": 4}, {"bid": 5, "num": 5}])";
    open(5100, "[" + goal(1, 1, "[]", three) + "," + goal(2, 0) + "]");
    ASSERT_EQ(page()->rows().size(), 2u);
    // The address is kept to prove identity: after the push the same row object must hold goal 1,
    // not a new one with the same content.
    game::ActionRewardItem* first = page()->rows()[0].get();
    EXPECT_EQ(first->cells().size(), 3u);
    // The server's own push of the holiday: rows update where they are.
    play(R"([{"send": 16603, "fields": {"bid": 5100, "remain_sec": 90, "aim_list": [)" +
         goal(2, 1) + "," + goal(1, 1, "[]", two) + "]}}]");
    ASSERT_EQ(page()->rows().size(), 2u);
    EXPECT_EQ(page()->rows()[0].get(), first);
    // The push names goal 2 first, yet goal 1 keeps the first row, so the rows do not follow the
    // order of the message.
    EXPECT_EQ(first->getAim(), 1);
    EXPECT_EQ(first->cells().size(), 3u) << "kept";
    EXPECT_TRUE(first->cells()[1]->getRoot()->isVisible());
    EXPECT_FALSE(first->cells()[2]->getRoot()->isVisible());
    // Centred: (550 - 2 x 84) / 2.
    EXPECT_DOUBLE_EQ(first->cells()[0]->getPosition().x, 191);
    // The reward of that goal flies: the two cells shown.
    std::vector<int64_t> flown;
    // The handler writes to a local vector through a reference, and the event centre outlives this
    // test. It must be unbound before the vector goes out of scope.
    const auto h = services::GlobalEvent::getInstance().Bind(
        game::NavContants::SHOW_GOODS,
        [&flown](const auto& a) { flown.push_back(a.at(0).toInt()); });
    // The player claims it, and another holiday's window claims its own first goal.
    action_testing::tapNode(findNode(first->getRoot(), "btn"));
    // Sent past the page, straight through the controller, so that an answer for a holiday not on
    // display arrives as well.
    ctrl().sender16604(5101, 1, 0);
    play(R"([{"expect": 16604, "fields": {"bid": 5100, "aim": 1}},
             {"expect": 16604, "fields": {"bid": 5101, "aim": 1}},
             {"send": 16604, "fields": {"code": 1}}, {"send": 16604, "fields": {"code": 1}}])");
    services::GlobalEvent::getInstance().UnBind(h);
    // The answers carry just a code. The rewards 4 and 5 must fly once, for this page's claim; the
    // hidden third cell and the claim of 5101 add nothing.
    EXPECT_EQ(flown, (std::vector<int64_t>{4, 5}));
}

TEST_F(RewardPageTest, ASprintGoalShowsItsPlayersInTheirColour) {
    struct Case {
        int64_t reached;
        const char* colour;
    };
    // Key 52 is how many players got there and key 54 how many are needed. With 3 of 5 the count
    // is red, with 5 of 5 green, so reaching the number exactly is enough.
    for (const Case& c : {Case{3, "#ff0000"}, Case{5, "#00ff00"}}) {
        SCOPED_TRACE(c.colour);
        open(95060, "[" +
                        goal(1, 0,
                             R"([{"key": 52, "val": )" + std::to_string(c.reached) +
                                 R"(}, {"key": 54, "val": 5}])") +
                        "]");
        const auto& row = *page()->rows().at(0);
        // The plain title is emptied when the rich one is used, or the two texts would be drawn
        // over each other.
        EXPECT_EQ(text(findNode(row.getRoot(), "title")), "");
        const auto rich =
            std::dynamic_pointer_cast<common::RichLabel>(findNode(row.getRoot(), "rich_title"));
        ASSERT_NE(rich, nullptr);
        EXPECT_EQ(rich->getString(), "目标1达到5人<div fontcolor=" + std::string(c.colour) + ">(" +
                                         std::to_string(c.reached) + "/5)</div>，可领取");
        ctrl().closePanel();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
}

// The server does not answer the claim in this script, so the button comes free again through time
// alone.
TEST_F(RewardPageTest, TwoQuickTouchesClaimOnce) {
    open(5100, "[" + goal(7, 1) + "]");
    const auto btn = findNode(page()->rows().at(0)->getRoot(), "btn");
    ASSERT_NE(btn, nullptr);
    // Touches are given in world coordinates, so the button's centre is converted once and used
    // for the three taps.
    const engine::Vec2 at = btn->convertToWorldSpace(
        {btn->getContentSize().width / 2, btn->getContentSize().height / 2});
    auto& touch = engine::EventDispatcher::getInstance();
    touch.tap(at);
    play(R"([{"wait": 0.1}])");
    touch.tap(at);
    // The second tap, 0.1 seconds after the first, is turned into a notice and sends nothing.
    EXPECT_EQ(lastToast(), "正在领取中。。。");
    play(R"([{"expect": 16604, "fields": {"bid": 5100, "aim": 7, "arg": 0}}, {"wait": 0.2}])");
    touch.tap(at);
    play(R"([{"expect": 16604, "fields": {"bid": 5100, "aim": 7}}])");
    // Three taps make two claims: the first, and the third after the further 0.2 seconds.
    EXPECT_EQ(sentField(16604, "aim").size(), 2u);
}

TEST_F(RewardPageTest, TheGrowthButtonLeavesTheWindowAndChecksTheLevel) {
    Strings calls;
    // Stands in for the panel the button leads to and records its first argument, so the test can
    // tell whether the jump took place and where to.
    base::FeatureLinks::fill("RoleCtrl.openRoleHeroPanel", [&calls](const base::Args& a) {
        calls.push_back(a.at(0).toText());
        return Value();
    });
    base::FeatureLinks::fill("HaloModel.getStage", [](const base::Args&) { return Value(4); });
    Value role = Value::table();
    role.set("rid", Value(7));
    role.set("srv_id", Value("s1"));
    // One level short of the 63 that the notice asks for.
    role.set("lev", Value(62));
    net.deliver(10301, role);
    open(5074, "[" + goal(1, 0) + "]");
    ASSERT_TRUE(page()->btn->isVisible());
    EXPECT_TRUE(page()->numBg->isVisible());
    // The button is searched for at each press because the window is opened a second time in
    // between.
    const auto press = [] {
        const auto node = findNode(ctrl().getMainPanel()->getRootWnd(), "jump_btn");
        const engine::Vec2 at = node->convertToWorldSpace(
            {node->getContentSize().width / 2, node->getContentSize().height / 2});
        engine::EventDispatcher::getInstance().tap(at);
    };
    press();
    EXPECT_EQ(lastToast(), "光环需要主角等级达到63级即可开启");
    EXPECT_TRUE(calls.empty());
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    // The window closes even when the level is too low: leaving comes before the level check, and
    // the notice outlives the window.
    EXPECT_FALSE(ctrl().getMainPanel()->isOpen()) << "it left first";
    // Raised on the existing role, so the second press meets the limit of 63 exactly, and that
    // passes.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("lev", Value(63));
    open(5074, "[" + goal(1, 0) + "]");
    press();
    EXPECT_EQ(calls, Strings{"shinering"});
}

TEST_F(RewardPageTest, AGrowthRowBelowItsLevelNamesTheLevelItNeeds) {
    const struct {
        int64_t bid;
        int64_t lev;
        const char* toast;
    } cases[] = {{5075, 72, "仙座需要主角等级达到73级即可开启"},
                 {95078, 82, "灵起器需要主角等级达到83级即可开启"}};
    for (const auto& c : cases) {
        // A new role record per case puts the player one level under that page's limit: 72 for 73,
        // 82 for 83. An off-by-one in the comparison would therefore lose the notice.
        Value role = Value::table();
        role.set("rid", Value(7));
        role.set("srv_id", Value("s1"));
        role.set("lev", Value(c.lev));
        net.deliver(10301, role);
        open(c.bid, "[" + goal(1, 0) + "]");
        const auto node = findNode(ctrl().getMainPanel()->getRootWnd(), "jump_btn");
        ASSERT_TRUE(node) << c.bid;
        engine::EventDispatcher::getInstance().tap(node->convertToWorldSpace(
            {node->getContentSize().width / 2, node->getContentSize().height / 2}));
        EXPECT_EQ(lastToast(), c.toast) << c.bid;
        // The press closed the window; the waits let that finish before the next case opens it.
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
}

// The first goal's keys name the progress line and the header: an exchange renames the left and
// the right captions, a treasure dig the left one; the middle caption stays.
TEST_F(RewardPageTest, TheFirstGoalsKeysNameTheProgressAndTheHeader) {
    struct Case {
        const char* args;
        const char* progress;
        Strings captions;  // left, middle, right
    };
    // One key per case. Key 17 changes the left and right captions, key 18 the left one, and key
    // 19 neither, which makes its captions the usual three.
    const Case cases[] = {
        {R"([{"key": 17, "val": 40}])", "充值积分：40", {"兑换条件", "丰厚奖励", "兑换奖励"}},
        {R"([{"key": 18, "val": 6}])", "当前挖宝次数：6", {"挖宝次数", "丰厚奖励", "奖励领取"}},
        {R"([{"key": 19, "val": 2}])", "累计挑战次数：2", {"领奖条件", "丰厚奖励", "奖励领取"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        open(5100, "[" + goal(1, 0, c.args) + "]");
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->progress_label->getString(), c.progress);
        const auto header = findNode(ctrl().getMainPanel()->getRootWnd(), "bottom_title");
        ASSERT_NE(header, nullptr);
        Strings captions;
        for (const auto& child : header->getChildren())
            captions.push_back(text(child));
        EXPECT_EQ(captions, c.captions);
        ctrl().closePanel();
        play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    }
}

// A sprint goal's condition is the server's own text: its markup shows as markup, not as tags.
TEST_F(RewardPageTest, ASprintGoalKeepsTheMarkupOfItsCondition) {
    // The condition opens with a coloured part and goes on in plain text, so it must survive being
    // placed inside the page's own marked-up sentence.
    open(95061, R"([{"aim": 1, "aim_str": "<div fontcolor=#ffcc00>坐骑</div>五阶", "status": 0,
                     "item_list": [], "int_args": [{"key": 52, "val": 1}, {"key": 54, "val": 2}]}])");
    ASSERT_NE(page(), nullptr);
    const auto rich = std::dynamic_pointer_cast<common::RichLabel>(
        findNode(page()->rows().at(0)->getRoot(), "rich_title"));
    ASSERT_NE(rich, nullptr);
    std::string shown;
    std::vector<engine::NodePtr> open = {rich};
    // Walks the rich label's subtree with a stack and gathers the text really drawn. Children come
    // off last first, so the pieces are not in reading order; the checks below look for short
    // fragments and do not mind.
    while (!open.empty()) {
        const engine::NodePtr n = open.back();
        open.pop_back();
        if (const auto l = std::dynamic_pointer_cast<engine::Label>(n)) shown += l->getString();
        for (const auto& c : n->getChildren())
            open.push_back(c);
    }
    EXPECT_NE(shown.find("坐骑"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("div"), std::string::npos) << shown;
    // Escaping the server's text would hide the tags from the parser and draw them as characters,
    // which this line and the one above rule out.
    EXPECT_EQ(shown.find("&lt;"), std::string::npos) << shown;
}

}  // namespace
