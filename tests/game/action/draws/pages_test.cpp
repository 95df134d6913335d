/*
 * Checks the pages of the gold wheel, lucky cat, lottery and card flip by playing the server's
 * side. A test opens a window, plays a script that expects the request and sends an answer, then
 * reads nodes, toasts and the number of requests sent. Counts are cumulative within a test, so
 * several tests take one before a step and compare it afterwards. Animations and waits pass only
 * when the clock is stepped with run or a scripted wait. The pure rules of the gold wheel are
 * tested without a window, and some of its page tests place the page straight on the running
 * scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/award_item.h"
#include "common/common_background.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/richlabel/rich_label.h"
#include "common/tab_select_bar.h"
#include "config/config_color.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/director.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_const.h"
#include "game/action/action_nodes.h"
#include "game/action/catrotate/cat_rotate_panel.h"
#include "game/action/draws/draws_fixture.h"
#include "game/action/goldrotate/action_gold_rotate_view.h"
#include "game/action/goldrotate/gold_rotate_ctrl.h"
#include "game/action/lottery/action_lottery_panel.h"
#include "game/action/luckbox/action_turn_table_panel.h"
#include "game/action/rotate/draw_helpers.h"
#include "game/action/view/action_base_view.h"
#include "game/action/view/action_panel.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/recharge/chongzhi_panel.h"
#include "services/global_event.h"
#include "support/picture_size.h"
#include "support/skeleton_files.h"

namespace {

using draws_testing::DrawsTest;
using engine::Value;
using game::ActionGoldRotateView;

// A threshold counts as reached when the value equals it: 30 already names 60 and the second turn,
// while 10 still names 30 and the first. At 90, the last threshold, there is no next one and the
// line says the day's goal is met.
TEST(GoldWheelRules, TheVitalityLineNamesTheNextThreshold) {
    const std::vector<int64_t> t = {30, 60, 90};
    struct Case {
        int64_t v;
        const char* part;
    };
    for (const Case c : {Case{10, ">30</div>可获得第<div fontcolor=#00ff00>1</div>"},
                         Case{30, ">60</div>可获得第<div fontcolor=#00ff00>2</div>"},
                         Case{60, ">90</div>可获得第<div fontcolor=#00ff00>3</div>"},
                         Case{90, "(今日活跃已达成)"}})
        EXPECT_NE(ActionGoldRotateView::vitalityLine(c.v, t).find(c.part), std::string::npos)
            << c.v;
}

// The second argument is the digit's place and the order matters, since the third multiplies the
// sum so far: 4 in place 1 gives 40, 7 in place 2 adds up to 47, and 3 in place 3 makes 47 * 3 =
// 141.
TEST(GoldWheelRules, DigitsMakeTensUnitsAndAMultiplier) {
    int64_t amount = 0;
    amount = ActionGoldRotateView::addDigit(amount, 1, 4);
    EXPECT_EQ(amount, 40);
    amount = ActionGoldRotateView::addDigit(amount, 2, 7);
    EXPECT_EQ(amount, 47);
    amount = ActionGoldRotateView::addDigit(amount, 3, 3);
    EXPECT_EQ(amount, 141);
}

class GoldWheelTest : public DrawsTest {};

// Opened from the event window's tab, the page stands on its own background and title image,
// and the dial has its ring over the turning digits, under the needle.
TEST_F(GoldWheelTest, ThePageHasItsBackgroundTitleAndTheDialItsRing) {
    testing_support::writeSmallPictures(writableDir(), {"action/gold_rotate_bg"});
    action_testing::writePictures(writableDir(),
                                  {"action/txt_cn_gold_rotate", "action/gold_rotate_ring",
                                   "action/gold_rotate_table", "action/gold_rotate_needle"});
    ctrl().openMainPanel(game::ActionIDConstants::YunYing);
    play(R"([{"expect": 16601},
             {"send": 16601, "fields": {"holiday_list": [{"bid": 5071, "panel_type": 45}]}},
             {"expect": 16655}])");
    auto* page = dynamic_cast<game::ActionGoldRotateView*>(ctrl().getMainPanel()->currentPage());
    ASSERT_NE(page, nullptr);
    const auto back = named(page->root_wnd, "page_bg");
    ASSERT_TRUE(back);
    // The drawn size is compared rather than the picture's own, so a background that is not
    // stretched over the page fails here.
    EXPECT_EQ(testing_support::drawnSize(*back), page->root_wnd->getContentSize());
    EXPECT_EQ(action_testing::lineCount(
                  action_testing::dumpLinesWith("resource/action/txt_cn_gold_rotate.png")),
              1u);
    const auto dial = named(page->root_wnd, "gold_dial");
    ASSERT_TRUE(dial);
    std::vector<std::string> order;
    // Keeps the images in child order, which stands for the order they are drawn in: later ones
    // lie over earlier ones.
    for (const auto& child : dial->getChildren())
        if (const auto image = std::dynamic_pointer_cast<engine::ImageView>(child))
            order.push_back(image->getName());
    const auto at = [&](const std::string& name) {
        return std::find(order.begin(), order.end(), name) - order.begin();
    };
    // `at` gives order.size() for a name that is not there. The ring's presence is therefore
    // settled first, before its place is compared with the others.
    ASSERT_LT(at("ring"), static_cast<long>(order.size()));
    EXPECT_LT(at("table"), at("ring"));
    EXPECT_LT(at("ring"), at("needle"));
    ctrl().getMainPanel()->close();
}

// A turn and a claim share the number 16656, so each request is answered before the next is sent.
// The refused turn even carries index, number and flag like a granted one; code 0 alone must keep
// the events from firing.
TEST_F(GoldWheelTest, ARefusedTurnOrClaimChangesNothing) {
    std::vector<std::string> seen;
    auto& bus = services::GlobalEvent::getInstance();
    const auto a =
        bus.Bind(game::GoldRotateEvent::TurnNumEvent, [&](const auto&) { seen.push_back("turn"); });
    const auto b = bus.Bind(game::GoldRotateEvent::RewardEvent,
                            [&](const auto&) { seen.push_back("claimed"); });
    auto& wheel = game::GoldRotateCtrl::getInstance();
    wheel.sender16656();
    play(R"([{"expect": 16656}, {"send": 16656, "fields": {"code": 0, "msg": "次数不足", "index": 1,
               "number": 5, "flag": 1, "status": 0}}])");
    EXPECT_EQ(lastToast(), "次数不足");
    wheel.sender16656(true);
    play(R"([{"expect": 16656}, {"send": 16656, "fields": {"code": 0, "msg": "领取失败"}}])");
    // Checked between the refused and the granted pair, so that an event fired by a refusal cannot
    // be mistaken for one of the later two.
    EXPECT_TRUE(seen.empty());
    wheel.sender16656();
    play(R"([{"send": 16656, "fields": {"code": 1, "msg": "", "index": 1, "number": 5, "flag": 1,
               "status": 0}}])");
    wheel.sender16656(true);
    play(R"([{"send": 16656, "fields": {"code": 1, "msg": "领取成功"}}])");
    EXPECT_EQ(seen, (std::vector<std::string>{"turn", "claimed"}));
    // The handlers hold a reference to the local `seen`, so they must be unbound before the test
    // returns; a later event would otherwise write to a dead vector.
    bus.UnBind(a);
    bus.UnBind(b);
}

class CatTest : public DrawsTest {
  public:
    std::shared_ptr<game::CatRotatePanel> win() { return ctrl().getCatRotatePanel(); }
    void TearDown() override { DrawsTest::TearDown(); }
    // `fields` is the inside of a JSON object without its braces; the closing text after it ends
    // the object, the message and the script. The answer is played as part of opening, so the
    // window has its data when this returns.
    void open(const std::string& fields) {
        ctrl().openCatRotatePanel();
        ASSERT_TRUE(win()->isOpen());
        play(R"([{"expect": 16683}, {"send": 16683, "fields": {)" + fields + "}}]");
    }
};

// Each case fails on one condition. Gold 1000 covers the stake of 200, so the first stops at VIP
// 4; the second asks 200 of a role with 100; the third has no turns left, with time 0. The press
// must show the matching toast and send no spin request.
TEST_F(CatTest, TheConditionDecidesWhatAPressDoes) {
    struct Case {
        const char* fields;
        int64_t roleGold;
        int64_t state;
        const char* toast;
    };
    for (const Case c : {Case{R"("remain_sec": 3, "gold": 200, "vip": 4, "time": 2, "vip_gold": 5)",
                              1000, 2, "VIP4"},
                         Case{R"("remain_sec": 3, "gold": 200, "vip": 1, "time": 2, "vip_gold": 0)",
                              100, 3, "拥有元宝数不足"},
                         Case{R"("remain_sec": 3, "gold": 0, "vip": 1, "time": 0, "vip_gold": 0)",
                              1000, 0, "招财结束"}}) {
        SCOPED_TRACE(c.fields);
        setGold(c.roleGold);
        open(c.fields);
        EXPECT_EQ(win()->state, c.state);
        win()->clickLuckyBtn();
        EXPECT_NE(lastToast().find(c.toast), std::string::npos) << lastToast();
        EXPECT_EQ(sent(16684), 0u);
        // A press may already have closed the window or put it aside in view_tag_list. Closing
        // what is left, stepping three frames and emptying the list lets the next case open from
        // the same start.
        if (win()->isOpen()) win()->common::CommonBackground::close();
        run(0.1);
        common::CommonBackground::view_tag_list().clear();
    }
}

TEST_F(CatTest, ASpinHoldsTheWindowAndAsksTheNextStakeAtItsEnd) {
    open(R"("remain_sec": 30, "gold": 100, "vip": 1, "time": 2, "vip_gold": 0,
            "indexs": [{"index": 1, "rate": 110}, {"index": 2, "rate": 300}],
            "records": [{"rid": 1, "srv_id": "s", "name": "<b>A</b>", "gold": 100, "rate": 300, "gold2": 300}])");
    // Rates are in hundredths, and trailing zeros are dropped: 110 shows as 1.1 and 300 as 3.
    EXPECT_EQ(win()->rateLabels[0]->getString(), "1.1倍");
    EXPECT_EQ(win()->rateLabels[1]->getString(), "3倍");
    // The record line is rich text, so a player's name that holds tags must not reach it
    // unchanged, or it would be read as markup.
    EXPECT_EQ(win()->txt_list.front()->getString().find("<b>A</b>"), std::string::npos);
    win()->clickLuckyBtn();
    play(R"([{"expect": 16684}, {"send": 16684, "fields": {"code": 1, "msg": "", "index": 2}}])");
    // Goes through the window's own close, which holds it open during a spin; the base close used
    // for cleaning up would not test that.
    win()->close();
    EXPECT_TRUE(win()->isOpen()) << "refused while it spins";
    // Taken while the wheel still turns. The 8.2 s that follow cover the rest of the spin, whose
    // end must add exactly one request for the wheel's state.
    const size_t asked = sent(16683);
    run(8.2);
    EXPECT_EQ(sent(16683), asked + 1);
    EXPECT_EQ(sent(11721), 0u) << "the cat reports nothing";
}

// After a spin the server's next stake may be higher than the button still shows: a tap
// stakes nothing until the wheel's state comes, then stakes what the button shows.
TEST_F(CatTest, AfterASpinATapStakesOnlyTheStakeTheButtonShows) {
    setGold(1000);
    open(R"("remain_sec": 30, "gold": 100, "vip": 1, "time": 2, "vip_gold": 0)");
    win()->clickLuckyBtn();
    play(R"([{"expect": 16684}, {"send": 16684, "fields": {"code": 1, "msg": "", "index": 2}}])");
    const size_t asked = sent(16683);
    run(8.2);
    ASSERT_EQ(sent(16683), asked + 1);
    // Taps the button itself, so the test also covers that it still takes touches. The spin is
    // over but the new state has not come, and the count must stay at the one spin already sent.
    tapNode(named(win()->getRootWnd(), "lucky_btn"));
    EXPECT_EQ(sent(16684), 1u) << "the next stake is not known yet";
    EXPECT_EQ(lastToast(), "请求处理中，请稍候") << "the refused press says why";
    // Sent without an expect, because the request was already counted above. The stake rises from
    // 100 to 200, and only once the button shows that may a press send the second spin.
    play(R"([{"send": 16683, "fields": {"remain_sec": 30, "gold": 200, "vip": 1, "time": 1,
               "vip_gold": 0}}])");
    EXPECT_NE(withText("200"), nullptr) << "the button shows the new stake";
    win()->clickLuckyBtn();
    EXPECT_EQ(sent(16684), 2u);
}

// The next stake's answer lost: a press waits for it no longer than a paid request waits, then
// asks again, and the stake that comes is staked.
TEST_F(CatTest, ALostNextStakeIsAskedAgainAfterTheWait) {
    setGold(1000);
    // The test steps 8.2 + 25 + 6 = 39.2 s in all, which the 60 s left to the activity cover; with
    // 30 it would run out on the way.
    open(R"("remain_sec": 60, "gold": 100, "vip": 1, "time": 2, "vip_gold": 0)");
    win()->clickLuckyBtn();
    play(R"([{"expect": 16684}, {"send": 16684, "fields": {"code": 1, "msg": "", "index": 2}}])");
    run(8.2);
    const size_t asked = sent(16683);
    // The wait ends somewhere between the two presses: 25 s after the spin's steps a press sends
    // nothing, and 6 s later, at 31 s, it asks for the state again. That second press still stakes
    // nothing, as the spin count stays at 1.
    run(25);
    win()->clickLuckyBtn();
    EXPECT_EQ(sent(16683), asked) << "still within the wait";
    run(6);
    win()->clickLuckyBtn();
    ASSERT_EQ(sent(16683), asked + 1) << "asked again";
    EXPECT_EQ(sent(16684), 1u);
    play(R"([{"send": 16683, "fields": {"remain_sec": 30, "gold": 100, "vip": 1, "time": 1,
               "vip_gold": 0}}])");
    win()->clickLuckyBtn();
    EXPECT_EQ(sent(16684), 2u);
}

// Before the wheel's first data a press is not allowed: the window steps aside for recharge,
// with no toast; after a spin a press waits for the next stake instead.
// Beside the title the clock stands just left of the countdown line.
TEST_F(CatTest, TheCountdownHasItsClock) {
    action_testing::writePictures(writableDir(), {"common/clock"});
    open(R"("remain_sec": 30, "gold": 100, "vip": 1, "time": 2, "vip_gold": 0)");
    const auto clock = named(win()->getPanelContainer(), "clock");
    ASSERT_TRUE(clock);
    const engine::Rect icon = clock->getBoundingBox(), line = win()->timeLabel->getBoundingBox();
    // The clock's right edge must lie 0 to 10 units left of the line's left edge: for a line that
    // starts at 200, between 190 and 200. Their middles may differ by 1 at most.
    EXPECT_LE(icon.getMaxX(), line.getMinX());
    EXPECT_GE(icon.getMaxX(), line.getMinX() - 10);
    EXPECT_NEAR(icon.getMidY(), line.getMidY(), 1);
}

// The cat sits in the window's lower right corner.
TEST_F(CatTest, TheCatSitsInTheWindowsLowerRightCorner) {
    action_testing::writePictures(writableDir(), {"action/action_catrotate_cat"});
    open(R"("remain_sec": 30, "gold": 100, "vip": 1, "time": 2, "vip_gold": 0)");
    const auto panel = win()->getPanelContainer();
    const auto cat = named(panel, "cat");
    ASSERT_TRUE(cat);
    EXPECT_EQ(action_testing::lineCount(
                  action_testing::dumpLinesWith("resource/action/action_catrotate_cat.png")),
              1u);
    const engine::Rect box = cat->getBoundingBox();
    const engine::Size size = panel->getContentSize();
    // The cat must lie inside the panel's right and bottom edges and within 40 units of each: in a
    // panel 600 wide its right edge falls between 560 and 600. The y axis points up, so a small
    // minimum y means the bottom.
    EXPECT_LE(box.getMaxX(), size.width);
    EXPECT_GE(box.getMaxX(), size.width - 40);
    EXPECT_GE(box.getMinY(), 0);
    EXPECT_LE(box.getMinY(), 40);
}

// The record list sits under its title strip and the rules button opens the design's tips.
TEST_F(CatTest, TheRecordsHaveTheirTitleStripAndTheRulesButtonShowsTheTips) {
    open(R"("remain_sec": 30, "gold": 100, "vip": 1, "time": 2, "vip_gold": 0)");
    const auto root = win()->getRootWnd();
    const auto strip = named(root, "record_title");
    ASSERT_NE(strip, nullptr);
    EXPECT_NE(findNode(strip, [](const auto& n) { return text(n) == "中奖纪录"; }), nullptr);
    tapNode(named(root, "rules_btn"));
    EXPECT_EQ(common::CommonTipsManager::getInstance().tipsList().size(), 1u);
}

TEST_F(CatTest, APressBeforeTheFirstDataLeadsToRecharge) {
    ctrl().openCatRotatePanel();
    ASSERT_TRUE(win()->isOpen());
    // No answer to 16683 is played, so the window stays without data. Draining first settles what
    // opening set off before the toasts are counted.
    drain();
    const size_t toastsBefore = toasts().size();
    tapNode(named(win()->getRootWnd(), "lucky_btn"));
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    EXPECT_FALSE(win()->isOpen());
    // The window is not simply closed: its tag goes to the end of view_tag_list, which is how it
    // is known to have stepped aside for the recharge window.
    ASSERT_FALSE(common::CommonBackground::view_tag_list().empty());
    EXPECT_EQ(common::CommonBackground::view_tag_list().back().tag_id, "luckycat");
    EXPECT_TRUE(game::ChongzhiCtrl::getInstance().getChongzhiPanel()->isOpen());
    EXPECT_EQ(toasts().size(), toastsBefore) << "no toast";
    EXPECT_EQ(sent(16684), 0u);
    // DrawsTest::TearDown does not close the recharge window, so the test does it, and empties the
    // list that now holds the cat's tag.
    game::ChongzhiCtrl::getInstance().closeChongzhiPanel();
    run(0.1);
    common::CommonBackground::view_tag_list().clear();
}

class LotteryTest : public DrawsTest {
  public:
    std::shared_ptr<game::ActionLotteryPanel> win() { return ctrl().getLotteryPanel(); }
    // Needs an open panel, since the tab bar is reached through it without a check.
    common::TabSelectBtnPtr cashTab() {
        return win()->tab_bar->getBtnByName(Value(game::ActionLotteryPanel::TAG::CASH));
    }
    void TearDown() override { DrawsTest::TearDown(); }
};

TEST_F(LotteryTest, TheCodeShowsFromLevelTenAndTheCashTabFollowsItsFlag) {
    setLevel(9);
    // 7 is not the tag of a tab, so the panel falls back to the code page.
    ctrl().openLotteryPanel(true, Value(7));
    ASSERT_TRUE(win()->isOpen());
    EXPECT_EQ(win()->selected, game::ActionLotteryPanel::TAG::CODE)
        << "an unknown tab opens the first";
    play(R"([{"expect": 16905}, {"send": 16905, "fields": {"luck_num": 123456, "bonus_desc": "奖",
               "rule_desc": "规", "award_desc": "发", "time_desc": "时间", "hongbao_desc": "",
               "hongbao_desc2": "", "hongbao_flag": 0}}])");
    auto& code = win()->pages[game::ActionLotteryPanel::TAG::CODE];
    EXPECT_EQ(code.code->getString(), "******");
    EXPECT_TRUE(code.hint->isVisible());
    EXPECT_FALSE(cashTab()->isVisible());
    // The new level is followed by another 16905, so what is shown here is the refresh when data
    // comes, not one caused by the level alone. The same number that was masked at level 9 is now
    // readable.
    setLevel(10);
    play(R"([{"send": 16905, "fields": {"luck_num": 123456, "bonus_desc": "新", "time_desc": "t",
               "hongbao_flag": 1}}])");
    EXPECT_EQ(code.code->getString(), "123456");
    EXPECT_EQ(code.first->getString(), "奖") << "descriptions are set once per opening";
    EXPECT_TRUE(cashTab()->isVisible());
}

// Each section title is a 358 x 30 strip under its white size-20 label, and the rules and red
// packet pages draw a rule line between their two sections.
TEST_F(LotteryTest, SectionTitlesStandOnTheirStripsWithARuleLineBetween) {
    testing_support::writeSmallPictures(writableDir(), {"bg/bg_jianbian9", "common/line"});
    ctrl().openLotteryPanel(true, Value(game::ActionLotteryPanel::TAG::HELP));
    ASSERT_TRUE(win()->isOpen());
    play(R"([{"expect": 16905}, {"send": 16905, "fields": {"luck_num": 1, "bonus_desc": "奖",
               "rule_desc": "规", "award_desc": "发", "time_desc": "时间", "hongbao_desc": "",
               "hongbao_desc2": "", "hongbao_flag": 1}}])");
    // The panel opened on the help page. Touching tabs 1 and 3 builds the code and cash pages too,
    // which `pages.at` below needs; the cash tab can be touched because hongbao_flag is 1.
    tapNode(win()->tab_bar->getBtnByIndex(1)->getRoot());
    tapNode(win()->tab_bar->getBtnByIndex(3)->getRoot());
    ASSERT_EQ(win()->selected, game::ActionLotteryPanel::TAG::CASH);
    const std::map<int64_t, std::vector<std::string>> titles = {
        {game::ActionLotteryPanel::TAG::CODE, {"奖励说明"}},
        {game::ActionLotteryPanel::TAG::HELP, {"领奖规则", "发奖说明"}},
        {game::ActionLotteryPanel::TAG::CASH, {"活动说明", "备注"}}};
    for (const auto& [tag, names] : titles) {
        SCOPED_TRACE(tag);
        const auto& page = win()->pages.at(tag);
        size_t strips = 0;
        for (const auto& child : page.root->getChildren()) {
            if (child->getName() != "section") continue;
            ++strips;
            EXPECT_EQ(testing_support::drawnSize(*child), (engine::Size{358, 30}));
            const auto label = std::dynamic_pointer_cast<base::SizedLabel>(named(child, "label"));
            ASSERT_TRUE(label);
            // Finding the title in the list shows only that it is one of the expected ones; the
            // strip count after the loop shows that none is missing or extra.
            EXPECT_NE(std::find(names.begin(), names.end(), label->getString()), names.end())
                << label->getString();
            // The label is laid out at a constant font size and scaled, so the size on screen is
            // the product of the two.
            EXPECT_NEAR(label->getConstScale() * base::kConstFontSize, 20, 0.5);
            EXPECT_EQ(label->getTextColor(), (engine::Color4B{255, 255, 255, 255}));
        }
        EXPECT_EQ(strips, names.size());
        // A rule line is expected exactly where there are two titles: the code page has one and
        // must have no line.
        EXPECT_EQ(named(page.root, "rule_line") != nullptr, names.size() == 2);
    }
}

TEST_F(LotteryTest, TheTabBarOpensTheAskedTabAndATouchSwitchesThePage) {
    ctrl().openLotteryPanel(true, Value(game::ActionLotteryPanel::TAG::HELP));
    ASSERT_TRUE(win()->isOpen());
    EXPECT_EQ(win()->selected, game::ActionLotteryPanel::TAG::HELP);
    EXPECT_EQ(win()->tab_bar->getSelectIndex(), 2);
    // Has to come before the touch, which builds the code page.
    EXPECT_FALSE(win()->pages.contains(game::ActionLotteryPanel::TAG::CODE))
        << "pages are built on first use";
    tapNode(win()->tab_bar->getBtnByIndex(1)->getRoot());
    EXPECT_EQ(win()->selected, game::ActionLotteryPanel::TAG::CODE);
    EXPECT_TRUE(win()->pages[game::ActionLotteryPanel::TAG::CODE].root->isVisible());
    EXPECT_FALSE(win()->pages[game::ActionLotteryPanel::TAG::HELP].root->isVisible());
    EXPECT_TRUE(win()->dateLabel->isVisible());
}

// The code page stands on its background with the code's title image.
TEST_F(LotteryTest, TheCodePageShowsItsBackgroundAndTitleImage) {
    action_testing::writePictures(writableDir(),
                                  {"action/choujiangma_bg", "action/choujiangma_big"});
    ctrl().openLotteryPanel(true, Value(game::ActionLotteryPanel::TAG::CODE));
    ASSERT_TRUE(win()->isOpen());
    for (const char* picture :
         {"resource/action/choujiangma_bg.png", "resource/action/choujiangma_big.png"}) {
        SCOPED_TRACE(picture);
        // Exactly one dump line each, so a picture that is missing and one that is drawn twice
        // both fail.
        EXPECT_EQ(action_testing::lineCount(action_testing::dumpLinesWith(picture)), 1u);
    }
}

class CardFlipTest : public DrawsTest {
  public:
    std::shared_ptr<game::ActionTurnTablePanel> win() { return ctrl().getTurnTablePanel(); }
    // Opens the page as the server answers with nine face-down prizes.
    void openWithNinePrizes() {
        ctrl().openTurnTablePanel();
        std::string prizes = "[";
        for (int i = 1; i <= 9; ++i)
            prizes += std::string(i > 1 ? "," : "") + R"({"reward_id": )" + std::to_string(i) +
                      R"(, "item_id": 1, "num": 1, "flag": 0})";
        play(R"([{"expect": 16621}, {"send": 16621, "fields": {"code": 1, "msg": "",
                   "end_date": "50", "reward_list": )" +
             prizes + R"(], "card_list": []}}])");
    }
    void TearDown() override { DrawsTest::TearDown(); }
};

// A prize naming no item (an id of no row, a zero-filled entry) is left out of the strip and of
// the flips it counts: the deal reads as the deal without it.
TEST_F(CardFlipTest, APrizeNamingNothingIsLeftOutOfTheStripAndTheCount) {
    for (const char* unshown :
         {R"("item_id": 3999999999, "num": 1)", R"("item_id": 0, "num": 0)"}) {
        SCOPED_TRACE(unshown);
        ctrl().openTurnTablePanel();
        std::string prizes = "[";
        // Only the fifth prize is replaced, so the gap lies in the middle of the list and the
        // prizes after it must still be shown.
        for (int i = 1; i <= 9; ++i)
            prizes += std::string(i > 1 ? "," : "") + R"({"reward_id": )" + std::to_string(i) +
                      ", " + (i == 5 ? unshown : R"("item_id": 1, "num": 1)") + R"(, "flag": 0})";
        play(R"([{"expect": 16621}, {"send": 16621, "fields": {"code": 1, "msg": "",
                   "end_date": "50", "reward_list": )" +
             prizes + R"(], "card_list": []}}])");
        ASSERT_TRUE(win()->isOpen());
        auto& page = *win()->view;
        // The flips are one fewer than the prizes shown: nine prizes give 8/8, as in the next
        // test, and eight give 7/7.
        EXPECT_EQ(page.leftLabel->getString(), "剩余次数：7/7");
        const auto shown =
            std::count_if(page.strip.begin(), page.strip.end(),
                          [](const auto& cell) { return cell->getRoot()->isVisible(); });
        EXPECT_EQ(shown, 8);
        // Closes the window and steps 15 frames, so that the second kind of unusable prize is
        // tried in a window opened anew.
        win()->close();
        run(0.5);
    }
}

TEST_F(CardFlipTest, FlipsCostMoreEachTimeAndAFaceUpCardSendsNothing) {
    openWithNinePrizes();
    ASSERT_TRUE(win()->isOpen());
    auto& page = *win()->view;
    EXPECT_EQ(page.leftLabel->getString(), "剩余次数：8/8");
    EXPECT_NE(page.costLabel->getString().find("*2"), std::string::npos);
    // Two of item 28030 cover the "*2" that the page shows for a flip. No message takes them out
    // of the bag, so they are still held for the shuffle at the end.
    give(28030, 2);
    // Cards are numbered from 1 in calls and messages but from 0 in cell_list, so card 3 is
    // cell_list[2].
    page.clickCard(3);
    play(R"([{"expect": 16622, "fields": {"index": 3}},
             {"send": 16622, "fields": {"code": 1, "msg": "", "index": 3, "reward_id": 5, "reset_flag": 0}}])");
    run(0.5);
    EXPECT_TRUE(page.cell_list[2]->front);
    // Marks the card as won by hand. Touching it must then add no second 16622 to the one already
    // sent.
    page.cell_list[2]->goods_info.set("flag", Value(1));
    page.cell_list[2]->onTouch();
    EXPECT_EQ(sent(16622), 1u) << "a won card only shows its tips";
    page.clickShuffle();
    EXPECT_EQ(sent(16623), 1u) << "one card is up and the shuffle item is held";
}

// A card turned up shows its prize without a quality frame, names it in the prize's quality
// colour, and its prize's icon pops:
// 1.4 times its size, down to 0.7 of it, and back.
TEST_F(CardFlipTest, ATurnedCardNamesItsPrizeInItsColourAndPopsItsIcon) {
    constexpr int64_t kPrize = 10009;  // a quality-4 item
    ctrl().openTurnTablePanel();
    play(R"([{"expect": 16621}, {"send": 16621, "fields": {"code": 1, "msg": "", "end_date": "50",
               "reward_list": [{"reward_id": 1, "item_id": 10009, "num": 1, "flag": 0},
                               {"reward_id": 2, "item_id": 1, "num": 1, "flag": 0}],
               "card_list": []}}])");
    ASSERT_TRUE(win()->isOpen());
    auto& page = *win()->view;
    give(28030, 2);
    tapNode(page.cell_list[2]->root);
    // The answer puts reward 1 under card 3, so the card has to look the prize up by reward_id,
    // not by its own place: reward 1 is item 10009.
    play(R"([{"expect": 16622, "fields": {"index": 3}},
             {"send": 16622, "fields": {"code": 1, "msg": "", "index": 3, "reward_id": 1,
               "reset_flag": 0}}])");
    const auto& card = page.cell_list[2];
    // The icon's scale is read before any frame of the pop is stepped, and everything after is
    // measured against it.
    const double rest = card->cell->icon->getScale();
    double most = rest, least = rest;
    // Steps 36 single frames, 1.2 s in all, and keeps the largest and smallest scale seen. A peak
    // may fall between two frames, so the limits are a little looser than 1.4 and 0.7: with a
    // resting scale of 0.5, at least 0.675 and at most 0.375.
    for (int i = 0; i < 36; ++i) {
        run(1.0 / 30);
        most = std::max(most, card->cell->icon->getScale());
        least = std::min(least, card->cell->icon->getScale());
    }
    EXPECT_TRUE(card->front);
    EXPECT_FALSE(card->cell->frame->isVisible()) << "the card's prize has no quality frame";
    EXPECT_GE(most, 1.35 * rest);
    EXPECT_LE(least, 0.75 * rest);
    EXPECT_DOUBLE_EQ(card->cell->icon->getScale(), rest);
    const auto colour = config::ConfigColor::fromColorText(game::draws::prizeColor(kPrize));
    ASSERT_TRUE(colour);
    // Without this the last check could pass on a name that merely has labelColor(302), as the two
    // colours would be the same.
    EXPECT_NE(*colour, config::ConfigColor::labelColor(302));
    EXPECT_EQ(card->name->getTextColor(), *colour);
}

// The strip carries its title image; the board names the flip cost, the flips left and when the
// cards are shuffled; the records have their caption; the shuffle shows its cost; the countdown
// stands on a plate 20 wider than its text.
TEST_F(CardFlipTest, ThePageNamesItsCostsNoteAndRecords) {
    action_testing::writePictures(writableDir(), {"action/action_jlyl", "bg/bg_59"});
    ctrl().openTurnTablePanel();
    play(R"([{"expect": 16621}, {"send": 16621, "fields": {"code": 1, "msg": "", "end_date": "50",
               "reward_list": [{"reward_id": 1, "item_id": 1, "num": 1, "flag": 0}],
               "card_list": []}}])");
    ASSERT_TRUE(win()->isOpen());
    using action_testing::dumpLinesWith;
    for (const char* part : {"resource/action/action_jlyl.png", "翻牌消耗：",
                             "每轮翻牌8次后，自动洗牌", "获奖记录", "洗牌消耗："}) {
        SCOPED_TRACE(part);
        EXPECT_EQ(action_testing::lineCount(dumpLinesWith(part)), 1u);
    }
    const std::string shuffle = text(named(win()->view->root, "shuffle_cost"));
    // A position of 0 from this rfind means that the text starts with the link to item 28030; the
    // next check finds the amount, 1, right behind the link.
    EXPECT_EQ(shuffle.rfind("<div href=28030 ", 0), 0u) << shuffle;
    EXPECT_NE(shuffle.find("</div>*1"), std::string::npos) << shuffle;
    const auto plate =
        std::dynamic_pointer_cast<engine::Scale9Sprite>(named(win()->getRootWnd(), "time_plate"));
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->describe(), "resource/bg/bg_59.png");
    EXPECT_DOUBLE_EQ(plate->getContentSize().width, win()->timeLabel->getContentSize().width + 20);
}

// The strip's prize cells stand on the strip beside its title, inside the page.
TEST_F(CardFlipTest, TheStripsPrizesStandOnTheStripBesideItsTitle) {
    testing_support::writeSmallPictures(writableDir(), {"action/action_jlyl"});
    openWithNinePrizes();
    ASSERT_TRUE(win()->isOpen());
    auto& page = *win()->view;
    const auto title = named(page.stripNode, "strip_title");
    ASSERT_TRUE(title);
    const engine::Size strip = page.stripNode->getContentSize();
    // The strip's y is its lower edge, so adding its height gives the top, which must not rise
    // above the page.
    const double top = page.stripNode->getPosition().y + strip.height;
    ASSERT_LE(top, page.root->getContentSize().height);
    ASSERT_EQ(page.strip.size(), 9u);
    // Starts at the title's right edge and moves to each cell's right edge in turn, so one
    // comparison keeps the first cell off the title and every later cell off the one before it.
    double left = title->getBoundingBox().getMaxX();
    for (size_t i = 0; i < page.strip.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::Rect box = page.strip[i]->getRoot()->getBoundingBox();
        EXPECT_NEAR(box.getMidY(), title->getPosition().y, 0.5) << "level with the title";
        EXPECT_GE(box.getMinY(), 0);
        EXPECT_LE(box.getMaxY(), strip.height);
        EXPECT_GE(box.getMinX(), left) << "left to right, none over the one before";
        EXPECT_LE(box.getMaxX(), strip.width);
        left = box.getMaxX();
    }
}

// The deal after the eighth flip, whose ninth prize names no item row, shows eight prizes in
// its strip and no cell of the deal before.
TEST_F(CardFlipTest, ANewDealShowingFewerPrizesKeepsNoCellOfTheDealBefore) {
    openWithNinePrizes();
    ASSERT_TRUE(win()->isOpen());
    auto& page = *win()->view;
    ASSERT_EQ(page.strip.size(), 9u);
    give(28030, 2);
    tapNode(page.cell_list[2]->root);
    std::string prizes = "[";
    for (int i = 1; i <= 9; ++i)
        prizes += std::string(i > 1 ? "," : "") + R"({"reward_id": )" + std::to_string(i) +
                  R"(, "item_id": )" + (i < 9 ? "1" : "4294967295") + R"(, "num": 1, "flag": 0})";
    // With reset_flag 1 the page asks for the new deal by itself: after the 2.1 s wait the script
    // expects 16621, which the test never sends.
    play(R"([{"expect": 16622, "fields": {"index": 3}},
             {"send": 16622, "fields": {"code": 1, "msg": "", "index": 3, "reward_id": 5,
               "reset_flag": 1}},
             {"wait": 2.1}, {"expect": 16621},
             {"send": 16621, "fields": {"code": 1, "msg": "", "end_date": "50",
               "reward_list": )" +
         prizes + R"(], "card_list": []}}])");
    // The strip still has nine cells after the new deal; the one without a prize is hidden, not
    // removed. Checking the size first keeps the indexes below in range.
    ASSERT_EQ(page.strip.size(), 9u);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_TRUE(page.strip[i]->getRoot()->isVisible()) << i;
    EXPECT_FALSE(page.strip[8]->getRoot()->isVisible()) << "the ninth prize has no row";
}

// A board may carry a full frame of prizes and cards: the deal holds a prize under each of the
// nine cards, and the strip shows those.
TEST_F(CardFlipTest, ALongPrizeListKeepsAPrizeACard) {
    ctrl().openTurnTablePanel();
    std::string prizes = "[", cards = "[";
    for (int i = 1; i <= 65535; ++i) {
        prizes += std::string(i > 1 ? "," : "") + R"({"reward_id": )" + std::to_string(i) +
                  R"(, "item_id": 1, "num": 1, "flag": 0})";
        // The index runs round the nine cards (i = 8 gives 9, i = 9 gives 1), so every card comes
        // up thousands of times with a valid index. Dropping bad indexes alone would not shorten
        // the list to nine.
        cards += std::string(i > 1 ? "," : "") + R"({"index": )" + std::to_string(i % 9 + 1) +
                 R"(, "reward_id": 1})";
    }
    play(R"([{"expect": 16621}, {"send": 16621, "fields": {"code": 1, "msg": "", "end_date": "50",
               "reward_list": )" +
         prizes + R"(], "card_list": )" + cards + "]}}]");
    ASSERT_TRUE(win()->isOpen());
    const Value& deal = ctrl().getData().getTurnTableData();
    EXPECT_EQ(deal["reward_list"].size(), 9);
    EXPECT_EQ(deal["card_list"].size(), 9);
    EXPECT_EQ(win()->view->strip.size(), 9u);
}

}  // namespace

namespace {

// The server's wheel record (16655): three turns at 30, 60 and 90 vitality, 60 reached, the
// first turn's digit 4 shown and the second's 7 with `secondDigitFlag`.
std::string goldData(int64_t secondDigitFlag) {
    // With vitality 60 the first two turns are earned and the third, at 90, is not. Flag 0
    // therefore leaves the second turn waiting, and flag 1 leaves none.
    return R"([{"send": 16655, "fields": {"remain_sec": 100, "status": 0, "huoli_cnt": 60,
               "num_list": [{"index": 1, "need_huoli": 30, "number": 4, "flag": 1},
                            {"index": 2, "need_huoli": 60, "number": 7, "flag": )" +
           std::to_string(secondDigitFlag) + R"(},
                            {"index": 3, "need_huoli": 90, "number": 0, "flag": 0}]}}])";
}

TEST_F(DrawsTest, GoldWheelPageShowsDigitsInTheAtlasAndTheEffectOnlyWhileATurnWaits) {
    // The page is placed in a plain node on the running scene, without the event window, so the
    // test removes that node itself at the end.
    const auto area = engine::Node::create();
    engine::Director::getInstance().getRunningScene()->addChild(area);
    const auto page = game::ActionPage::create<game::ActionGoldRotateView>(&ctrl(), area, 0);
    play(goldData(0));
    const auto& card = page->cards[0];
    EXPECT_EQ(card->digitLabel->getString(), "4");
    // The data already holds the 7, but its flag is 0, so the digit must stay hidden until the
    // turn is made.
    EXPECT_FALSE(page->cards[1]->digitLabel->isVisible());
    const auto& effect = page->turn_table->effect;
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->isVisible());
    EXPECT_EQ(effect->getScale(), 0.88);
    // The player turns the wheel; the server answers the second digit.
    tapNode(named(page->root_wnd, "turn_btn"));
    play(R"([{"expect": 16656}, {"send": 16656, "fields": {"code": 1, "msg": "", "index": 2,
               "number": 7, "flag": 1, "status": 0}}])");
    // The effect goes as soon as the answer comes, before the wheel has finished. The digit is
    // read only after the 16 s that let the wheel come to rest.
    EXPECT_FALSE(effect->isVisible());
    run(16);
    EXPECT_EQ(page->cards[1]->digitLabel->getString(), "7");
    EXPECT_TRUE(page->turn_table->grey);
    // No turn left: the next data shows no effect.
    play(goldData(1));
    EXPECT_FALSE(effect->isVisible());
    area->removeFromParent();
}

// Cards 1 and 2 stand side by side, the multiplication sign before card 3, the whole row inside
// the page and above the amount line and the claim button.
TEST_F(DrawsTest, GoldWheelCardRowMultipliesTheFirstTwoCardsByTheThird) {
    testing_support::writePng(writableDir() / "resource" / "action" / "x.png");
    // Lookups of files may be cached, so the cache is emptied after the picture is written and
    // before the page asks for it.
    engine::FileUtils::getInstance().purgeCachedEntries();
    const auto area = engine::Node::create();
    engine::Director::getInstance().getRunningScene()->addChild(area);
    const auto page = game::ActionPage::create<game::ActionGoldRotateView>(&ctrl(), area, 0);
    const auto row = named(page->root_wnd, "card_row");
    ASSERT_NE(row, nullptr);
    const auto sign = std::dynamic_pointer_cast<engine::ImageView>(named(row, "times_sign"));
    ASSERT_NE(sign, nullptr);
    EXPECT_NE(sign->getRenderFile().find("action/x"), std::string::npos) << sign->getRenderFile();
    const auto left = [&](int t) {
        return named(row, "card" + std::to_string(t))->getPosition().x;
    };
    EXPECT_LT(left(2), sign->getPosition().x);
    EXPECT_LT(sign->getPosition().x, left(3));
    EXPECT_LE(row->getPosition().x + left(3) + 108, game::ActionBaseView::kWidth);
    EXPECT_GT(row->getPosition().y, named(page->root_wnd, "amount")->getPosition().y);
    area->removeFromParent();
}

TEST_F(DrawsTest, TheVitalityStepPointsAtTheArrowTipAndLeavesItsParentWhenDeleted) {
    const auto parent = engine::Node::create();
    {
        // The inner braces end the step's life before the last check: its node is a child of the
        // parent while it lives, and its destruction must bring the count back to 0.
        game::GoldRotateHuoliStep step(parent, 60);
        step.setPosition({100, 20});
        // The position read back is the one set moved by 25 to the right and 45 up: (100, 20)
        // becomes (125, 65).
        EXPECT_EQ(step.getPosition().x, 125);
        EXPECT_EQ(step.getPosition().y, 65);
        EXPECT_EQ(step.label->getString(), "60");
        EXPECT_EQ(parent->getChildrenCount(), 1u);
    }
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

}  // namespace

namespace {

TEST_F(DrawsTest, AnEffectWithoutAnEndGoesOnOnceAtItsLongestAndNotAfterItsOwner) {
    // Both ways of starting an effect must keep the same promise, so each gets its own owner and
    // counter.
    for (const bool queued : {false, true}) {
        SCOPED_TRACE(queued ? "queued" : "direct");
        const auto owner = engine::Node::create();
        engine::Director::getInstance().getRunningScene()->addChild(owner);
        int ran = 0;
        if (queued) {
            game::draws::queueEffectThen(
                "E60068", 0, 0, owner, [&ran] { ++ran; }, 0.5);
        } else {
            game::draws::playEffectThen(
                "E60061", 0, 0, owner, [&ran] { ++ran; }, 2, 0.5);
        }
        // The limit is 0.5 s: 12 frames (0.4 s) are too early, 6 more (0.6 s) are past it and the
        // callback has run once. The 2 s after that show that it does not run again.
        run(0.4);
        EXPECT_EQ(ran, 0);
        run(0.2);
        EXPECT_EQ(ran, 1);
        run(2);
        EXPECT_EQ(ran, 1);

        int late = 0;
        game::draws::playEffectThen(
            "E60061", 0, 0, owner, [&late] { ++late; }, 1, 0.5);
        // Removed before any frame is stepped, so the limit of 0.5 s passes with the owner gone.
        // The callback must then be dropped, as it could otherwise touch things that went with the
        // owner.
        owner->removeFromParent();
        run(1);
        EXPECT_EQ(late, 0) << "the owner went first";
    }
}

}  // namespace
