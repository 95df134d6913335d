// The ranked arena window and page over the loopback peer: what each opening asks, the counts,
// cooldown and prices on the page, the opponent list, the first-entry gift, the reward boxes,
// the speech bubbles and the challenge.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/path_tool.h"
#include "common/radio_button.h"
#include "common/richlabel/rich_label.h"
#include "common/talk_ui.h"
#include "config/config_color.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/page_view.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/arena/new/arena_fixture.h"
#include "game/arena/new/arena_main_ui.h"
#include "game/arena/new/arena_report.h"
#include "game/arena/new/arena_view.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_vo.h"
#include "services/global_time_ticket.h"
#include "support/screen_width.h"
#include "support/shown_tree.h"
#include "support/skeleton_files.h"

namespace {

using engine::Value;
using game::ArenaView;

// Sets the server clock only; cooldowns reach the page as seconds left, so no expected text here
// is counted from it.
constexpr double kViewNow = 1700000000;

// Drives the real window by taps. openWith() opens it and answers its two requests, node() and
// text() read the page by node name, and drain() follows a tap before sent requests are counted.
// Time passes in short frames through settle() or in whole seconds through tick().
class ArenaViewTest : public ranked_arena_testing::RankedArenaTest {
  protected:
    void SetUp() override {
        RankedArenaTest::SetUp();
        net.setServerTime(kViewNow);
        // The ticks of "今日不再提示" are kept outside the window. They are cleared before and after
        // each test, or one test's tick would silence a question another test waits for.
        common::CommonAlert::SaveLocalTime().clear();
        // Enough gold for the prices asked here, so a purchase is short of it only where a test
        // lowers it.
        if (game::RoleVo* role = game::RoleCtrl::getInstance().getRoleVo())
            role->setRoleAttribute("gold", Value(1000));
    }
    void TearDown() override {
        common::CommonAlert::clearLast();
        common::CommonAlert::SaveLocalTime().clear();
        RankedArenaTest::TearDown();
    }
    // Opens the window and answers the two requests of its opening.
    void openWith(int64_t rank, int64_t rest, int64_t bought, int64_t delay,
                  const std::vector<std::pair<int64_t, std::string>>& rows = {},
                  const std::string& rewards = "[]") {
        // Counted before the opening, because a test may open the window several times; the check
        // is for one more of each, not for a total.
        const size_t info = sentCount(17901), list = sentCount(17902);
        arena().openView();
        drain();
        ASSERT_EQ(sentCount(17901), info + 1);
        ASSERT_EQ(sentCount(17902), list + 1);
        // The local variable `info` hides the method of that name, so `this->` is needed.
        this->info(rank, rest, bought, delay, rewards);
        opponents(rank, rows);
    }
    // Call it only while the window is open. The page is looked up each time because an opening
    // builds a new one; a reference kept across a close would dangle. It returns a value, so it
    // can use EXPECT_ but not ASSERT_.
    ArenaView& page() {
        game::ArenaMainUi* ui = arena().getView();
        EXPECT_TRUE(ui && ui->getArenaView());
        return *ui->getArenaView();
    }
    engine::NodePtr node(const std::string& name) {
        return page().getRoot()->findDescendantByName(name);
    }
    // Gives "" both for a missing node and for one that is not a label.
    std::string text(const std::string& name) {
        const auto label = std::dynamic_pointer_cast<engine::Label>(node(name));
        return label ? label->getString() : "";
    }
    // A missing node counts as not shown, so a check for false passes for a name the page does not
    // have too.
    bool shown(const std::string& name) {
        const auto n = node(name);
        return n && n->isVisible();
    }
    // Touches the middle of the node through the dispatcher, as a finger would, so the touch goes
    // to whatever takes it at that point rather than straight to the button's handler.
    static void tapNode(const engine::Node* n) {
        ASSERT_TRUE(n);
        const engine::Size size = n->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            n->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    static void tapNode(const engine::NodePtr& n) { tapNode(n.get()); }
    // Closes the window; the frame finishes its close one frame later.
    void closeWindow() {
        arena().closeView();
        settle();
    }
    void settle() {
        for (int i = 0; i < 3; ++i)
            step(1.0 / 30);
    }
    // Each second is a single step of 1.0, not thirty frames, so a test can name the exact tick at
    // which something changes.
    void tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i)
            step(1.0);
    }
    // Row i stands at place 10 * i. An own place of 20 therefore marks the second row, and 999
    // marks none.
    std::vector<std::pair<int64_t, std::string>> rows(int n) {
        std::vector<std::pair<int64_t, std::string>> out;
        for (int i = 1; i <= n; ++i)
            out.push_back({i * 10, "对手" + std::to_string(i)});
        return out;
    }
    // The described text keeps its markup, which lets the tests look for a price as ">10</div>"
    // and not mistake it for part of another number.
    static std::string alertText(const common::CommonAlert& alert) {
        return alert.alert_txt ? alert.alert_txt->describe() : "";
    }
    // Whether a node of the running scene shows a text holding `part`.
    static bool onScreen(const std::string& part) {
        // A lambda cannot call itself by name, hence the std::function taken by reference.
        std::function<bool(const engine::Node&)> walk = [&](const engine::Node& n) {
            if (n.describe().find(part) != std::string::npos) return true;
            for (const auto& child : n.getChildren())
                if (walk(*child)) return true;
            return false;
        };
        // Starts at the running scene, so it also finds tips that do not hang under the page.
        return walk(*engine::Director::getInstance().getRunningScene());
    }
};

TEST_F(ArenaViewTest, EveryOpeningBuildsThePageAndAsksAgain) {
    openWith(120, 3, 0, 0);
    game::ArenaMainUi* ui = arena().getView();
    ASSERT_TRUE(ui->isOpen());
    EXPECT_EQ(text("own_rank"), "120");
    EXPECT_EQ(text("times"), "3");
    EXPECT_TRUE(model().hasViewEvent("info_change"));
    ui->openTabByName(game::ArenaModel::TYPE::ARENAVIEW);
    ui->openTabByName(game::ArenaModel::TYPE::JINGJI);
    drain();
    // One 17901 had gone out before the window's own, so the total is 2 here. The second opening
    // makes it 3 and the one after the won challenge 4.
    EXPECT_EQ(sentCount(17901), 2u) << "selecting the page again asks nothing";

    closeWindow();
    EXPECT_FALSE(ui->isOpen());
    // The window object outlives its close and `ui` stays usable, but its page is gone.
    EXPECT_EQ(ui->getArenaView(), nullptr);
    EXPECT_FALSE(model().hasViewEvent("info_change"));
    // The cooldown is not counted while the window is closed.
    info(120, 3, 0, 5);
    tick(3);
    // The open page does the counting down: three seconds with the window closed leave the model
    // at 5.
    EXPECT_EQ(model().getCDTime(), 5);

    // A won challenge: 17904 closes the window, 17905 opens it again, built anew.
    openWith(120, 3, 0, 0, rows(3));
    // The first of rows(3) stands at place 10, the rank that the expected 17904 must carry.
    tapNode(page().getItems()[0]->getChallengeBtn()->getRoot());
    play(R"([{"expect": 17904, "fields": {"rank": 10, "bid": 910}},
             {"send": 17904, "fields": {"code": 1, "msg": "", "rest_times": 2, "delay_sec": 0}}])");
    settle();
    EXPECT_FALSE(ui->isOpen());
    // The two requests of this opening are expected but not answered, so the 10 read below can
    // come only from the 17905 itself.
    play(R"([{"send": 17905, "fields": {"res": 1, "rank": 10, "msg": "胜利"}},
             {"expect": 17901}, {"expect": 17902}])");
    EXPECT_TRUE(ui->isOpen());
    EXPECT_EQ(sentCount(17901), 4u);
    EXPECT_EQ(text("own_rank"), "10");
    // Another 17905 while open leaves it open and moves only the own place.
    play(R"([{"send": 17905, "fields": {"res": 1, "rank": 8, "msg": ""}}])");
    drain();
    EXPECT_TRUE(ui->isOpen());
    EXPECT_EQ(sentCount(17901), 4u);
    EXPECT_EQ(text("own_rank"), "8");
}

TEST_F(ArenaViewTest, TheWindowGoesWithADirectorReset) {
    openWith(120, 3, 0, 0);
    // A weak pointer, so that the test does not keep the window alive. The check that follows
    // proves the window was owned to begin with; otherwise its being gone after the reset would
    // prove nothing.
    const std::weak_ptr<game::ArenaMainUi> held = arena().getView()->weak_from_this();
    ASSERT_FALSE(held.expired());
    engine::Director::getInstance().reset();
    EXPECT_TRUE(held.expired());
}

TEST_F(ArenaViewTest, TheCountsAndTheCooldownShowWhatTheModelHolds) {
    // Place 0 means unranked and shows as dashes, and 61 seconds read as 00:01:01.
    openWith(0, 0, 0, 61, rows(3));
    EXPECT_EQ(text("own_rank"), "--");
    EXPECT_EQ(text("award"), " --");
    EXPECT_TRUE(shown("add_btn")) << "no challenges left";
    EXPECT_TRUE(shown("cd_row"));
    EXPECT_EQ(text("cd_time"), "00:01:01");
    EXPECT_EQ(text("vip_line"), "VIP 2可免除冷却时间");

    // Both the cooldown and the missing challenges forbid this tap. The cooldown is named first;
    // once it has run out, the same tap names the count.
    tapNode(page().getItems()[0]->getChallengeBtn()->getRoot());
    EXPECT_EQ(lastToast(), "冷却时间未过");
    info(0, 0, 0, 2);
    tick(1);
    EXPECT_TRUE(shown("cd_row"));
    tick(1);
    EXPECT_FALSE(shown("cd_row")) << "hidden at the tick that reaches 0";
    tapNode(page().getItems()[0]->getChallengeBtn()->getRoot());
    EXPECT_EQ(lastToast(), "您的挑战次数已经用完！");
    drain();
    // Neither of the refused taps sent a challenge.
    EXPECT_EQ(sentCount(17904), 0u);

    // Set before the next info answer, which redraws the page: the prestige shown depends on the
    // world level as well as on the place.
    common::GlobalConstants::getInstance().WORLD_LEV = 37;
    info(4, 2, 0, 0);
    EXPECT_FALSE(shown("add_btn"));
    EXPECT_EQ(text("award"), "160");
}

// One "今日不再提示" key covers both questions of the page, up to the price it was ticked at.
TEST_F(ArenaViewTest, OneTickSilencesBothQuestionsUpToThePriceItWasTickedAt) {
    openWith(120, 0, 0, 61);
    // Fetches the question anew at each call, since a later one takes the place of the one before.
    const auto question = [this] {
        const auto alert = page().getAlert();
        return alert ? alertText(*alert) : std::string("no question");
    };
    tapNode(node("add_btn"));
    auto alert = page().getAlert();
    ASSERT_TRUE(alert);
    EXPECT_NE(question().find(">10</div>"), std::string::npos) << question();
    EXPECT_NE(question().find("购买1次挑战机会"), std::string::npos);
    // Ticked at 10, then confirmed.
    tapNode(alert->today_box);
    tapNode(alert->ok_btn->getRoot());
    // The answer moves the bought count to 1, which raises the next challenge's price from 10 to
    // 20.
    play(R"([{"expect": 17906},
             {"send": 17906, "fields": {"code": 1, "msg": "", "rest_times": 0,
                                        "buy_times": 1}}])");
    EXPECT_EQ(sentCount(17906), 1u);

    // The speed-up at 2 is within the tick: paid at once.
    tapNode(node("cd_btn"));
    drain();
    // The peer does not answer this speed-up; the later count of 17907 is still 1 because the
    // question at 11 is not confirmed.
    EXPECT_EQ(sentCount(17907), 1u);
    EXPECT_FALSE(page().getAlert());

    // The next challenge costs 20, above the tick: asked again, and paid only on the tap.
    tapNode(node("add_btn"));
    drain();
    EXPECT_NE(question().find(">20</div>"), std::string::npos) << question();
    EXPECT_EQ(sentCount(17906), 1u);
    tapNode(page().getAlert()->ok_btn->getRoot());
    drain();
    EXPECT_EQ(sentCount(17906), 2u);

    // A cooldown of eleven minutes costs 11: above the tick, asked too.
    info(120, 0, 2, 660);
    // 660 seconds are exactly eleven minutes, with no twelfth started, so the price is 11: just
    // one above the tick at 10.
    tapNode(node("cd_btn"));
    drain();
    EXPECT_NE(question().find(">11</div>"), std::string::npos) << question();
    EXPECT_EQ(sentCount(17907), 1u);
}

TEST_F(ArenaViewTest, TheSpeedUpAsksForAnIngotPerStartedMinuteAndNothingAtTheLimit) {
    // 61 seconds are two started minutes and cost 2. Ten challenges bought is the day's limit,
    // which the second part of the test needs.
    openWith(120, 0, 10, 61);
    tapNode(node("cd_btn"));
    auto alert = page().getAlert();
    ASSERT_TRUE(alert);
    EXPECT_NE(alertText(*alert).find(">2</div>"), std::string::npos) << alertText(*alert);
    EXPECT_NE(alertText(*alert).find("加速冷却吗"), std::string::npos);
    // A tap in the corner, beside the question, dismisses it.
    engine::EventDispatcher::getInstance().tap({5, 5});
    drain();
    EXPECT_EQ(sentCount(17907), 0u) << "a dismissal pays nothing";

    // Ten bought today: no eleventh.
    common::CommonAlert::clearLast();
    tapNode(node("add_btn"));
    // The limit is told by a toast, and no purchase goes out.
    EXPECT_EQ(lastToast(), "您的购买次数已经达到最高上限!");
    drain();
    EXPECT_EQ(sentCount(17906), 0u);

    // The ingots spent elsewhere while the question is up: the confirming tap buys nothing.
    tapNode(node("cd_btn"));
    alert = page().getAlert();
    ASSERT_TRUE(alert);
    // The gold drops to 1 after the question at 2 was shown, so the check made on opening it no
    // longer holds; it has to be made again at the confirming tap.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(1));
    tapNode(alert->ok_btn->getRoot());
    drain();
    EXPECT_EQ(sentCount(17907), 0u);
    common::CommonAlert::clearLast();

    // Short of ingots: the check tells the player, nothing is asked.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("gold", Value(1));
    tapNode(node("cd_btn"));
    // Passes with no question at all or with one that is already closed, as getAlert() may still
    // return an earlier one.
    EXPECT_FALSE(page().getAlert() && !page().getAlert()->isClosed());
}

// The price of the day's next challenge grows with the count bought (10, 20, 30 ...): a
// question pays only the count it showed. An earlier purchase's answer or a push that moved the
// count makes the tap ask again with the new price; a tap while a purchase waits sends nothing.
TEST_F(ArenaViewTest, AChallengeIsBoughtOnlyAtThePriceItsQuestionShowed) {
    openWith(120, 0, 0, 0);
    const auto price = [this] {
        const auto alert = page().getAlert();
        return alert ? alertText(*alert) : std::string("no question");
    };
    // Confirms whichever question is up now. An outdated question puts a new one up in its place,
    // so the next call confirms the new price.
    const auto confirm = [this] {
        const auto alert = page().getAlert();
        ASSERT_TRUE(alert);
        tapNode(alert->ok_btn->getRoot());
        drain();
    };
    tapNode(node("add_btn"));
    EXPECT_NE(price().find(">10</div>"), std::string::npos) << price();
    confirm();
    // Left unanswered on purpose: the next question is asked while the bought count is still 0.
    EXPECT_EQ(sentCount(17906), 1u);

    // Asked again before the first purchase is answered: still 10.
    tapNode(node("add_btn"));
    EXPECT_NE(price().find(">10</div>"), std::string::npos) << price();
    play(R"([{"send": 17906, "fields": {"code": 1, "msg": "", "rest_times": 0, "buy_times": 1}}])");
    confirm();
    EXPECT_EQ(sentCount(17906), 1u) << "the count moved: the tap buys nothing";
    // The price is ten times the count bought plus one: after the first purchase, (1 + 1) * 10 =
    // 20.
    EXPECT_NE(price().find(">20</div>"), std::string::npos) << price();

    // A pushed count while the question shows.
    info(120, 0, 2, 0);
    // The question up shows 20, but the pushed count of 2 makes the price 30. The first
    // confirmation therefore brings a new question, and the second pays it.
    confirm();
    EXPECT_EQ(sentCount(17906), 1u);
    EXPECT_NE(price().find(">30</div>"), std::string::npos) << price();
    confirm();
    EXPECT_EQ(sentCount(17906), 2u);

    // A second purchase asked and confirmed while that one waits: nothing goes out.
    tapNode(node("add_btn"));
    EXPECT_NE(price().find(">30</div>"), std::string::npos) << price();
    confirm();
    // The purchase at 30 has had no answer yet, so the total stays at 2 although the price shown
    // is still right.
    EXPECT_EQ(sentCount(17906), 2u);
}

// The cooldown's price falls with each started minute: a question whose minute ran out asks
// again at the new price; one confirmed while the speed-up waits sends nothing.
TEST_F(ArenaViewTest, TheCooldownIsBoughtOffOnlyAtThePriceItsQuestionShowed) {
    openWith(120, 0, 0, 61);
    tapNode(node("cd_btn"));
    auto alert = page().getAlert();
    ASSERT_TRUE(alert);
    EXPECT_NE(alertText(*alert).find(">2</div>"), std::string::npos) << alertText(*alert);
    // One second takes 61 down to 60, from two started minutes to exactly one, and the price from
    // 2 to 1.
    tick(1);
    tapNode(alert->ok_btn->getRoot());
    drain();
    EXPECT_EQ(sentCount(17907), 0u) << "60 s left: one ingot, not the two asked";
    // `alert` still holds the outdated question; the new one has to be fetched before its button
    // can be tapped.
    alert = page().getAlert();
    ASSERT_TRUE(alert);
    EXPECT_NE(alertText(*alert).find(">1</div>"), std::string::npos) << alertText(*alert);
    tapNode(alert->ok_btn->getRoot());
    drain();
    EXPECT_EQ(sentCount(17907), 1u);

    // The speed-up has no answer, so the cooldown still runs and its button asks again.
    tapNode(node("cd_btn"));
    alert = page().getAlert();
    ASSERT_TRUE(alert);
    tapNode(alert->ok_btn->getRoot());
    drain();
    EXPECT_EQ(sentCount(17907), 1u) << "the first speed-up is not answered yet";
}

// Rows 97 apart from the top of an area at least 552 high; the own row without its button.
TEST_F(ArenaViewTest, TheOpponentListLaysOutItsRows) {
    // The own place 20 is that of the second row, the one expected below to lack its button.
    openWith(20, 3, 0, 0, rows(3));
    const auto& list = page().getList();
    // Three rows need 3 * 97 = 291, so the minimum of 552 applies.
    EXPECT_DOUBLE_EQ(list->getInnerContainerSize().height, 552);
    ASSERT_EQ(page().getItems().size(), 3u);
    // Row k sits at the area's height less k * 97 + 5: the first at 450, the third at 256.
    EXPECT_EQ(page().getItems()[0]->getRoot()->getPosition(), (engine::Vec2{5, 552 - 97 - 5}));
    EXPECT_EQ(page().getItems()[2]->getRoot()->getPosition(), (engine::Vec2{5, 552 - 3 * 97 - 5}));
    EXPECT_FALSE(page().getItems()[1]->getChallengeBtn()->isVisible()) << "the own row";
    EXPECT_TRUE(page().getItems()[0]->getChallengeBtn()->isVisible());

    opponents(60, rows(12));
    // 12 * 97 = 1164 is above the minimum, so the area grows with its rows.
    EXPECT_DOUBLE_EQ(list->getInnerContainerSize().height, 1164);
    // Place 60 is row 6 of 12, and the list is expected to scroll half way to it.
    EXPECT_NEAR(list->getScrolledPercentVertical(), 50, 1e-6) << "the own row is the 6th";
    opponents(60, rows(3));
    // A shorter list brings the area back to the minimum, and the first row back to its place in
    // it.
    EXPECT_DOUBLE_EQ(list->getInnerContainerSize().height, 552);
    EXPECT_EQ(page().getItems()[0]->getRoot()->getPosition(), (engine::Vec2{5, 450}));
    opponents(60, {});
    EXPECT_TRUE(page().getItems().empty());
    // With rows, a bubble comes at the first tick after they arrive, so two ticks are long enough
    // to show that none does.
    tick(2);
    EXPECT_FALSE(page().getBubble()) << "no rows, no bubbles";
}

TEST_F(ArenaViewTest, ARowShowsItsPlaceAndItsNameAsTyped) {
    // The places cover a medal (1), two colours of number (4 and 6) and no place (0). The names
    // cover a trailing marker, a marker in the middle and markup.
    openWith(99, 3, 0, 0, {{1, "甲"}, {4, "乙#"}, {6, "a#b"}, {0, "<img src='x' />"}});
    const auto& items = page().getItems();
    ASSERT_EQ(items.size(), 4u);
    // Looks among the row's direct children and gives null if the name is missing or is not a
    // sized label.
    const auto label = [&](size_t i, const char* name) {
        return std::dynamic_pointer_cast<base::SizedLabel>(
            items[i]->getRoot()->getChildByName(name));
    };
    EXPECT_NE(items[0]->getRoot()->getChildByName("medal_bg"), nullptr);
    EXPECT_NE(items[0]->getRoot()->getChildByName("title"), nullptr);
    EXPECT_EQ(label(1, "place")->getString(), "4");
    EXPECT_EQ(label(1, "place")->getTextColor(), config::ConfigColor::labelColor(309));
    EXPECT_EQ(label(2, "place")->getTextColor(), config::ConfigColor::labelColor(302));
    EXPECT_EQ(label(3, "place")->getString(), "--");
    EXPECT_EQ(label(1, "name")->getString(), "乙");
    // The trailing marker is cut from the name but changes its colour: 310 for "乙#", against 315
    // for "a#b".
    EXPECT_EQ(label(1, "name")->getTextColor(), config::ConfigColor::labelColor(310));
    EXPECT_EQ(label(2, "name")->getString(), "a#b") << "the marker counts only at the end";
    EXPECT_EQ(label(2, "name")->getTextColor(), config::ConfigColor::labelColor(315));
    EXPECT_EQ(label(3, "name")->getString(), "<img src='x' />");
    EXPECT_EQ(label(1, "power")->getString(), "战斗力 10004");
}

TEST_F(ArenaViewTest, TheGiftClaimsTheOpenFirstEntryRewardOnce) {
    // State 2 is claimed, 1 is open and 0 is not reached yet: place 350 is within 400 but not
    // within 200. The gift must therefore offer 400.
    openWith(
        350, 3, 0, 0, {},
        R"([{"rank": 1000, "state": 2}, {"rank": 400, "state": 1}, {"rank": 200, "state": 0}])");
    EXPECT_TRUE(shown("gift"));
    const auto giftText = std::dynamic_pointer_cast<common::RichLabel>(node("gift_text"));
    ASSERT_TRUE(giftText);
    EXPECT_NE(giftText->getString().find(">400</div>"), std::string::npos);
    EXPECT_EQ(page().getRuweiAwardRank(), 400);
    EXPECT_NE(page().getRuWeiTips().find("竞技场声望"), std::string::npos) << page().getRuWeiTips();
    // The second tap comes before any answer to the first, and the claim must still go out just
    // once.
    tapNode(node("gift"));
    tapNode(node("gift"));
    drain();
    EXPECT_EQ(sentField(17908, "rank"), std::vector<int64_t>{400});
    EXPECT_TRUE(onScreen("立马领取入围奖励"));

    // Every threshold claimed: no gift.
    info(350, 3, 0, 0, R"([{"rank": 1000, "state": 2}, {"rank": 400, "state": 2}])");
    EXPECT_FALSE(shown("gift"));
    // 0 stands for no open reward.
    EXPECT_EQ(page().getRuweiAwardRank(), 0);
}

TEST_F(ArenaViewTest, ARewardBoxTellsThePrestigeOfItsLastPlace) {
    // The tips read the world level when asked, so it is set before the window is drawn.
    common::GlobalConstants::getInstance().WORLD_LEV = 37;
    openWith(120, 3, 0, 0);
    // The whole text is compared for place 1; the other places check only their heading and
    // amount, which falls from 220 for place 1 to 130 for 30 and 50 for 500.
    EXPECT_EQ(ArenaView::boxTips(1),
              "<div><div fontcolor=#fca000>竞技场第1名\n</div><div fontcolor=#06ffea>奖励:\n"
              "</div><div fontcolor=#0b9bff>声望*220\n\n</div>每天22:00根据竞技场排名的顺序，"
              "依次通过邮件发放排名奖励</div>");
    EXPECT_NE(ArenaView::boxTips(500).find("竞技场前500名"), std::string::npos);
    EXPECT_NE(ArenaView::boxTips(500).find("声望*50\n"), std::string::npos);
    EXPECT_NE(ArenaView::boxTips(30).find("声望*130\n"), std::string::npos);
    common::GlobalConstants::getInstance().WORLD_LEV = 34;
    // At level 34 there is no amount to show, and dashes stand in its place.
    EXPECT_NE(ArenaView::boxTips(1).find(">--\n\n"), std::string::npos);
    // The window was drawn at level 37: it goes back before the player taps.
    common::GlobalConstants::getInstance().WORLD_LEV = 37;
    tapNode(node("box5"));
    EXPECT_TRUE(onScreen("竞技场前500名"));
}

TEST_F(ArenaViewTest, ABubbleStaysSixSecondsAndTheNextComesThirtyLater) {
    // Place 999 is none of the rows' places (10 to 120), so every row is an opponent.
    openWith(999, 3, 0, 0, rows(12));
    tick(1);
    // A copy of the pointer keeps the bubble alive after the page drops it, so its missing parent
    // can be checked below.
    const auto bubble = page().getBubble();
    ASSERT_TRUE(bubble) << "the first tick after the rows";
    EXPECT_TRUE(page().isTalking());
    // It hangs in the scrolled container, so it moves along with the rows.
    EXPECT_EQ(bubble->getParent(), page().getList()->getInnerContainer().get());
    tick(6);
    EXPECT_FALSE(page().isTalking());
    EXPECT_EQ(bubble->getParent(), nullptr);
    // The bubble came at second 1 and went by second 7. This brings the time to 29, still short of
    // 30 after the first; the next two seconds bring it to 31, when the second one is due.
    tick(22);
    EXPECT_FALSE(page().getBubble()) << "not before 30 s";
    tick(2);
    EXPECT_TRUE(page().getBubble());
    // Rebuilding the list takes it down.
    opponents(999, rows(12));
    EXPECT_FALSE(page().getBubble());
    EXPECT_FALSE(page().isTalking());
}

TEST_F(ArenaViewTest, TheReportsButtonClearsTheHintsAndOpensThePopup) {
    // No challenges left, so the icon's dot depends on the report hint alone and goes out together
    // with it.
    openWith(120, 0, 0, 0);
    play(R"([{"send": 17909, "fields": {"state": 1}}])");
    EXPECT_TRUE(shown("report_tishi"));
    EXPECT_TRUE(iconDot());
    tapNode(node("report_btn"));
    drain();
    EXPECT_EQ(sentCount(17903), 1u);
    EXPECT_FALSE(shown("report_tishi"));
    EXPECT_FALSE(model().getTishi());
    EXPECT_FALSE(iconDot()) << "no challenges left";
    const auto popup = page().getReportUI();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isOpen());
    popup->close();
    tapNode(node("report_btn"));
    // The page keeps the popup it made: the second tap must give the same object, now open.
    EXPECT_EQ(page().getReportUI(), popup) << "opened again, not made again";
    EXPECT_TRUE(popup->isOpen());
    // Each push is a new report: the same push again lights what the player cleared.
    play(R"([{"send": 17909, "fields": {"state": 1}}])");
    EXPECT_TRUE(shown("report_tishi"));
    EXPECT_TRUE(iconDot());
    closeWindow();
    // The test still holds the popup, so its root can be looked at after the window has closed.
    EXPECT_FALSE(popup->getRoot()->getParent()) << "the popup goes with its page";
}

// The power reads from the word image "zhandouli" and the "num2" digits.
TEST_F(ArenaViewTest, ThePowerIsTheWordImageAndTheDigitFont) {
    // The image has to exist before the page is built. Purging the cached lookups after writing it
    // keeps an earlier failed search for the file from hiding it.
    testing_support::writePng(writableDir() / "resource" / "txt" / "zhandouli.png");
    engine::FileUtils::getInstance().purgeCachedEntries();
    openWith(120, 3, 0, 0);
    const std::string word = common::PathTool::getTxtRes("zhandouli");
    // An empty path would match a node with an empty description in the search below.
    ASSERT_FALSE(word.empty());
    const auto power = node("power");
    ASSERT_NE(power, nullptr);
    engine::NodePtr image;
    // The word image has no name to ask for, so it is found by its path among the siblings of the
    // digits.
    for (const auto& c : power->getParent()->getChildren())
        if (c->describe() == word) image = c;
    ASSERT_NE(image, nullptr) << testing_support::shownTree(*power->getParent());
    EXPECT_LT(image->getPositionX(), power->getPositionX());
    EXPECT_EQ(image->getPositionY(), power->getPositionY());
    closeWindow();
}

// The power is the role's and that of the own partners standing in the selected formation.
TEST_F(ArenaViewTest, ThePowerAddsThePartnersOfTheOwnLineUp) {
    // 1000 for the role, 300 and 200 for partners 1 and 2, makes 1500. Partner 3's 7000 is large
    // enough to stand out if it were added by mistake.
    game::RoleCtrl::getInstance().getRoleVo()->setRoleAttribute("power", Value(1000));
    // The formations name partners by `id` (1, 2, 3), although their field is called hero_bid; the
    // bag's own `bid` values do not appear there.
    play(R"([{"send": 11200, "fields": {"volume": 5, "volume_open": 5, "partner_bag": [
               {"id": 1, "bid": 30101, "power": 300}, {"id": 2, "bid": 30102, "power": 200},
               {"id": 3, "bid": 30103, "power": 7000}]}}])");
    // Partner 3 stands in formation 2 only; partner 9 is not the role's.
    play(R"([{"send": 14000, "fields": {"flag": 1, "select_type": 1, "info_list": [
               {"type": 1, "f_lev": 1, "hero_pos_info": [{"hero_bid": 1, "pos": 1},
                {"hero_bid": 2, "pos": 5}, {"hero_bid": 9, "pos": 2}], "member_pos_info": []},
               {"type": 2, "f_lev": 1, "hero_pos_info": [{"hero_bid": 3, "pos": 4}],
                "member_pos_info": []}]}}])");
    openWith(120, 3, 0, 0);
    const auto power = std::dynamic_pointer_cast<engine::TextAtlas>(node("power"));
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->getString(), "1500");
    closeWindow();
}

// The report popup's gradient strips over and under its list are the game's "bg" images.
TEST_F(ArenaViewTest, TheReportPopupHasItsGradientStripsAboveAndBelowTheList) {
    // Written before the popup is made, so that the strips find their image when they are drawn.
    testing_support::writePng(writableDir() / "resource" / "bg" / "bg_jianbian_520w.png");
    engine::FileUtils::getInstance().purgeCachedEntries();
    openWith(120, 3, 0, 0);
    tapNode(node("report_btn"));
    drain();
    const auto popup = page().getReportUI();
    ASSERT_TRUE(popup);
    const std::string strip = common::PathTool::getBgRes("bg_jianbian_520w");
    ASSERT_FALSE(strip.empty());
    std::vector<double> heights;
    // The strips are told from the panel's other children by their image path; exactly two are
    // expected.
    for (const auto& c : popup->getPanel()->getChildren())
        if (c->describe() == strip) heights.push_back(c->getPositionY());
    ASSERT_EQ(heights.size(), 2u) << testing_support::shownTree(*popup->getPanel());
    const double listBottom = popup->getPageView()->getPositionY();
    const double listTop = listBottom + popup->getPageView()->getContentSize().height;
    // Taking the greater and the smaller height keeps the check independent of the order in which
    // the strips were added.
    EXPECT_GT(std::max(heights[0], heights[1]), listTop);
    EXPECT_LT(std::min(heights[0], heights[1]), listBottom);
    closeWindow();
}

// On a screen wider than the design, a tap at either side of the screen, beside the report
// popup, closes the popup as one on its backdrop does, and reaches nothing under it.
TEST_F(ArenaViewTest, OnEveryWidthATapAtASideOfTheScreenClosesTheReportPopup) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // Set before the window opens, so that the page is laid out for this width. It lives until
        // the end of the pass, after closeWindow().
        const testing_support::ScreenWidth screen(width);
        openWith(120, 3, 0, 0);
        for (const bool right : {false, true}) {
            SCOPED_TRACE(right ? "right" : "left");
            // The window stays open for both sides, so the second pass opens the popup the first
            // tap closed.
            tapNode(node("report_btn"));
            drain();
            const auto popup = page().getReportUI();
            ASSERT_TRUE(popup && popup->isOpen());
            const engine::Rect area = testing_support::visibleArea();
            // Two units inside the visible edge at mid height: still on the screen, but beside the
            // popup.
            engine::EventDispatcher::getInstance().tap(
                {right ? area.getMaxX() - 2 : area.getMinX() + 2, area.getMidY()});
            EXPECT_FALSE(popup->isOpen());
            EXPECT_TRUE(arena().getView() && arena().getView()->isOpen())
                << "the touch stopped at the popup";
        }
        closeWindow();
    }
}

TEST_F(ArenaViewTest, TheShopAndLineUpButtonsReachTheirOwners) {
    // The links record their calls with arguments in `calls`, so the test sees what each button
    // asked for without the shop or the formation panel opening.
    recordLink("ShopCtrl.openView");
    recordLink("FormCtrl.openDefencePanel");
    openWith(120, 3, 0, 0);
    tapNode(node("shop_btn"));
    tapNode(node("form_btn"));
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ShopCtrl.openView HONOR", "FormCtrl.openDefencePanel"}));
}

// The three buttons stand clear of the boxes, the own place, its prestige and the counts.
TEST_F(ArenaViewTest, TheReportShopAndLineUpButtonsOverlapNothingOfTheLeftHalf) {
    // Writes an image of a given size. Nodes without a size are left out of the comparison below,
    // so the pictures must have real extents for the check to mean something.
    const auto picture = [this](const std::string& path, uint32_t w, uint32_t h) {
        testing_support::writePng(writableDir() / "resource" / (path + ".png"), w, h);
    };
    picture("bg/bg_21", 110, 46);
    for (int i = 1; i <= 5; ++i)
        picture("arena/b" + std::to_string(i), 70, 60);
    picture("txt/txt_cn_wdpm", 100, 30);
    picture("txt/txt_cn_pmjl", 100, 30);
    picture("common/arena_cent", 30, 30);
    picture("common/add4", 40, 40);
    picture("common/arrow12", 40, 40);
    engine::FileUtils::getInstance().purgeCachedEntries();
    // No challenges left and a running cooldown bring up the add button and the cooldown row,
    // which would otherwise be hidden and skipped.
    openWith(120, 0, 0, 65);
    const std::set<std::string> buttons{"report_btn", "shop_btn", "form_btn"};
    const std::set<std::string> apart{"list", "figure", "shadow", "top_tips", "report_tishi"};
    std::vector<std::pair<std::string, engine::Rect>> others;
    // Takes the direct children of a parent that are visible and have an area. The cooldown row
    // itself is skipped and its children are collected in a call of their own, so the empty parts
    // of the row do not count as covered.
    const auto collect = [&](const engine::NodePtr& parent) {
        for (const auto& c : parent->getChildren()) {
            const engine::Rect r = c->getBoundingBox();
            if (!c->isVisible() || buttons.contains(c->getName()) || apart.contains(c->getName()) ||
                c->getName() == "cd_row" || r.size.width <= 0 || r.size.height <= 0)
                continue;
            others.emplace_back(c->describe(), r);
        }
    };
    collect(page().getRoot());
    collect(node("cd_row"));
    // Guards against a pass with little to compare, as when the pictures are not found.
    ASSERT_GT(others.size(), 15u);
    for (const std::string& name : buttons) {
        const engine::Rect b = node(name)->getBoundingBox();
        ASSERT_GT(b.size.width, 0) << name;
        for (const auto& [what, r] : others) {
            // Strict comparisons: two boxes that merely share an edge, such as 0 to 10 and 10 to
            // 20, do not overlap.
            const bool overlap = b.getMinX() < r.getMaxX() && r.getMinX() < b.getMaxX() &&
                                 b.getMinY() < r.getMaxY() && r.getMinY() < b.getMaxY();
            EXPECT_FALSE(overlap) << name << " covers " << what;
        }
        // The list is left out of the overlap check, so its side is checked here by its left edge.
        EXPECT_LT(b.getMaxX(), node("list")->getPositionX()) << name << " stays left of the list";
    }
    closeWindow();
}

}  // namespace
