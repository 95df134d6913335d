// The single-dungeon screens built headless: the window with its cards, and the one-key window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/richlabel/rich_label.h"
#include "common/tips_help.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/dungeon/dungeon_const.h"
#include "game/dungeon/vip/vip_fb_one_key_panel.h"
#include "game/dungeon/vip/vip_fb_panel.h"
#include "game/dungeon/vip/vip_fb_unit.h"
#include "game/dungeon/vip/vip_fb_view.h"
#include "game/dungeon/vip_fixture.h"
#include "support/config_fixture.h"
#include "support/finger.h"
#include "support/screen_box.h"
#include "support/skeleton_files.h"

namespace {

using dungeon_testing::VipTest;
using engine::Value;

class VipScreensTest : public VipTest {
  protected:
    void SetUp() override {
        VipTest::SetUp();
        // Level 60 equals level_low in the fixture's VIP rows, so those cards are unlocked, and
        // 1000 gold covers the prices asked below.
        setRole("lev", Value(60));
        setRole("gold", Value(1000));
    }
    // Opens the window on a tab and lets its cards be made.
    std::shared_ptr<game::VipFbView> openWindow(const std::string& tab, int64_t bid) {
        // An empty tab with bid 0 opens the VIP series. The result is null when no window came up,
        // so callers assert it before use.
        ctrl.openVipDungeon(true, bid, tab);
        // The cards are not all there when the window opens; this second lets them be made before
        // a test indexes them.
        run(1.0);
        return ctrl.vipFb ? ctrl.vipFb->currentPage() : nullptr;
    }
    static bool contains(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
};

// The card's reward cells stand whole on their strip, the row centred on the card.
TEST_F(VipScreensTest, ACardsRewardCellsStandWholeOnTheirStripCentred) {
    const auto page = openWindow(game::DungeonConst::VIPCONST::XIXING, 70001);
    ASSERT_TRUE(page);
    ASSERT_FALSE(page->dungeons().empty());
    const auto card = page->dungeons()[0];
    const auto strip = card->getChildByName("reward_strip");
    ASSERT_TRUE(strip);
    const double bottom = strip->getPositionY();
    const double top = bottom + strip->getContentSize().height;
    // The limits start beyond any real position, so the first cell sets both.
    double left = 1e9, right = -1e9;
    int cells = 0;
    for (const auto& child : card->getChildren()) {
        // The reward cells are told from the card's other children by kind and by their size of 74
        // by 74. Should that size change, no cell is counted and the assertion after the loop
        // fails, so the bounds checks cannot pass by checking nothing.
        if (!dynamic_cast<engine::Widget*>(child.get()) || child->getContentSize().width != 74 ||
            child->getContentSize().height != 74)
            continue;
        // The box is in the card's coordinates, the same ones the strip's position is in, so the
        // two compare directly.
        const auto box = child->getBoundingBox();
        ++cells;
        EXPECT_GE(box.getMinY(), bottom) << "cell " << cells << " within the strip";
        EXPECT_LE(box.getMaxY(), top) << "cell " << cells << " within the strip";
        left = std::min(left, box.getMinX());
        right = std::max(right, box.getMaxX());
    }
    ASSERT_GT(cells, 0);
    // The gap left of the first cell has to equal the gap right of the last, within half a unit.
    EXPECT_NEAR(left, card->getContentSize().width - right, 0.5) << "the row is centred";
}

TEST_F(VipScreensTest, TheCardsFollowTheRecordsAndTheResetGate) {
    const auto page = openWindow(game::DungeonConst::VIPCONST::XIXING, 70003);
    // Opening the page asks for the records and for one thing more, in this order.
    play(R"([{"expect": 13080}, {"expect": 13086}])");
    ASSERT_TRUE(page);
    ASSERT_EQ(page->dungeons().size(), 7u);
    const auto card = page->dungeons()[0];
    ASSERT_TRUE(card);
    EXPECT_EQ(countLine(card), "") << "no record: no count line";
    EXPECT_TRUE(card->isEnough);

    // VIP 2 is one short of the level that the count line names for the first reset.
    setRole("vip_lev", Value(2));
    // One entry used of the one owned leaves none, so the card has to speak of a reset.
    sendRecord(70001, 1, 0, 0, 1);
    EXPECT_TRUE(contains(countLine(card), "vip3可重置")) << countLine(card);
    EXPECT_FALSE(card->isEnough);
    ASSERT_TRUE(find("fight_btn"));
    tap(find("fight_btn").get());
    EXPECT_TRUE(find("VIP3以上玩家方可重置，是否立即充值？", true)) << "the gate is named";
    // The dialog is dismissed so that the search for the confirm text further down finds the new
    // dialog's button.
    tap(find("取消", true).get());

    setRole("vip_lev", Value(3));
    // The same record is sent again to make the card work out its line with the new VIP level.
    sendRecord(70001, 1, 0, 0, 1);
    EXPECT_TRUE(contains(countLine(card), "可重置 ")) << countLine(card);
    tap(find("fight_btn").get());
    tap(find("确定", true).get());
    play(R"([{"expect": 13079, "fields": {"bid": 70001}}])");

    // Two resets bought make three entries, and all three are used: neither an entry nor a reset
    // remains, which is the final state of the day.
    sendRecord(70001, 3, 2, 0, 1);
    EXPECT_EQ(countLine(card), "<div shadow=1,-1,20,#000000>今日次数耗尽</div>");
    EXPECT_TRUE(card->isFightOver);

    // Another card, swept now: the countdown and the finish-now price.
    sendRecord(70002, 1, 0, kNow - 30, 0);
    const auto swept = page->dungeons()[1];
    EXPECT_EQ(swept->status, 2);
    EXPECT_TRUE(contains(countLine(swept), "后扫荡结束")) << countLine(swept);
    EXPECT_EQ(swept->getCostGold(), 16);
    // After 330 more seconds about 120 remain. The range allows for one tick either way of
    // rounding, and 119 and 120 both count as two started minutes, so the price is exact.
    run(330.0);
    EXPECT_GE(swept->sweep_sec, 119);
    EXPECT_LE(swept->sweep_sec, 120);
    EXPECT_EQ(swept->getCostGold(), 4) << "two started minutes";
}

TEST_F(VipScreensTest, ACardShowsItsPicturesCaptionAndTheRewardsOnTheirStrip) {
    // The pictures are written and the look-ups dropped before the window opens, since the cards
    // load their images while being made.
    for (const char* file : {"fb_common/bg_70001", "fb_common/fbname_70001", "fb_common/crossjl",
                             "common/vip_icon", "txt/txt_cn_tag_8"})
        testing_support::writePng(writableDir() / "resource" / (std::string(file) + ".png"));
    engine::FileUtils::getInstance().purgeCachedEntries();
    const auto page = openWindow(game::DungeonConst::VIPCONST::XIXING, 70003);
    play(R"([{"expect": 13080}, {"expect": 13086}])");
    ASSERT_TRUE(page);
    ASSERT_FALSE(page->dungeons().empty());
    const auto card = page->dungeons()[0];
    const std::string tree = engine::dumpScreenTree(*card);
    for (const char* image : {"bg_70001", "fbname_70001", "crossjl"})
        EXPECT_TRUE(contains(tree, image)) << image << "\n" << tree;
    // The strip lies under the reward cells, so it is drawn first.
    const auto& children = card->getChildren();
    // Children of equal order are drawn as they stand in the list, so an earlier place means lower
    // on the screen. That is why positions in the list are compared here and not coordinates.
    const auto strip = std::find_if(children.begin(), children.end(),
                                    [](const auto& c) { return c->getName() == "reward_strip"; });
    ASSERT_NE(strip, children.end()) << tree;
    EXPECT_EQ(std::string((*strip)->kind()), "LayerColor");
    EXPECT_LT((*strip)->getOpacity(), 255) << "translucent";
    const double bottom = (*strip)->getPositionY();
    const double top = bottom + (*strip)->getContentSize().height;
    int cells = 0;
    for (auto it = children.begin(); it != children.end(); ++it) {
        const double y = (*it)->getPositionY();
        // A child counts as a reward cell when its y lies strictly between the strip's edges; the
        // strip itself is left out.
        if (it == strip || y <= bottom || y >= top) continue;
        ++cells;
        EXPECT_LT(strip, it) << "the strip is under the reward cells";
    }
    EXPECT_GT(cells, 0) << "the rewards lie on the strip\n" << tree;

    // The series' own rewards sit in the VIP frame, scaled to the cell, with their tag.
    std::vector<const engine::Node*> frames;
    // The walk is a std::function because it calls itself by name, which a plain lambda held in
    // auto cannot do. It gathers raw pointers, which stay valid as long as the card keeps its
    // tree.
    const std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        if (contains(n.describe(), "vip_icon")) frames.push_back(&n);
        for (const auto& c : n.getChildren())
            walk(*c);
    };
    walk(*card);
    // Without this the loop over the frames would pass on an empty list.
    ASSERT_FALSE(frames.empty()) << tree;
    for (const engine::Node* frame : frames)
        EXPECT_DOUBLE_EQ(frame->getScale(), 0.7);
    EXPECT_TRUE(contains(tree, "txt_cn_tag_8")) << tree;
}

TEST_F(VipScreensTest, FinishingNowFromTheCardSendsTheConfirmedPrice) {
    const auto page = openWindow("", 0);
    sendRecord(70003, 1, 1, kNow - 420, 0);  // one minute left: 2 ingots
    const auto card = page->dungeons()[2];
    // The cards stand in the order of the ids from 70001, so index 2 is 70003.
    ASSERT_EQ(card->status, 2);
    const auto sweepBtn = card->getChildByName("sweep_btn");
    ASSERT_TRUE(sweepBtn);
    tap(sweepBtn.get());
    ASSERT_TRUE(card->speedAlert);
    EXPECT_TRUE(find("立即获得奖励", true));
    tap(find("确定", true).get());
    // The card leaves the sweep on the server's answer. One of its two entries is still unused, so
    // the status falls to 1 and not to 0.
    play(R"([{"expect": 13083, "fields": {"bid": 70003}},
             {"send": 13083, "fields": {"tips": 1, "msg": "", "bid": 70003}}])");
    EXPECT_EQ(card->status, 1) << "entries are left: back to sweepable";
}

// A reset waits for its answer before the same dungeon's next; another dungeon's goes meanwhile.
TEST_F(VipScreensTest, AResetWaitsOnlyForItsOwnDungeon) {
    const auto page = openWindow("", 0);
    ASSERT_TRUE(page);
    setRole("vip_lev", Value(3));
    sendRecord(70001, 1, 0, 0, 1);
    sendRecord(70002, 1, 0, 0, 1);
    // One reset takes two taps, the card's button and the dialog's confirmation, and a request can
    // go out only after the second.
    const auto reset = [&](size_t card) {
        tap(page->dungeons()[card]->getChildByName("fight_btn").get());
        tap(find("确定", true).get());
    };
    reset(0);
    // The second confirmed reset of card 0 comes while the first is unanswered and must send
    // nothing. Card 1 has no request waiting, so its own goes out: three attempts, two messages.
    reset(0);
    reset(1);
    play(R"([{"expect": 13079, "fields": {"bid": 70001}},
             {"expect": 13079, "fields": {"bid": 70002}}])");
    EXPECT_EQ(sent(13079), 2u);
}

// A sweep whose time has run out (the countdown ended on the card, or the record came with its
// end already past) is finished from its card at no price.
TEST_F(VipScreensTest, ASweepPastItsEndFinishesFromItsCardWithoutAPrice) {
    struct Case {
        const char* what;
        bool flyUp;
        int64_t bid;
        size_t card;
        int64_t sweptAt;
        double wait;
        int number;
    };
    // With sweeps of 480 seconds, a start 420 ago leaves 60, which the wait of 61 runs out on the
    // open card; a start 600 ago was over before the record came.
    for (const Case& c : {Case{"vip, run out on the card", false, 70003, 2, kNow - 420, 61, 13083},
                          Case{"vip, ended before", false, 70003, 2, kNow - 600, 0, 13083},
                          Case{"fly-up, ended before", true, 70501, 0, kNow - 600, 0, 21309}}) {
        SCOPED_TRACE(c.what);
        flyLev = 3;
        const auto page =
            openWindow(c.flyUp ? game::DungeonConst::VIPCONST::FEISHENG : "", c.flyUp ? 70501 : 0);
        ASSERT_TRUE(page);
        sendRecord(c.bid, 1, 1, c.sweptAt, 0, c.flyUp);
        run(c.wait);
        const auto card = page->dungeons()[c.card];
        // Running out of time does not end the sweep by itself: the record still says unfinished,
        // so the card stays in status 2 until the finish is answered.
        ASSERT_EQ(card->status, 2);
        // No seconds left means no started minute, hence no price.
        EXPECT_EQ(card->getCostGold(), 0);
        tap(card->getChildByName("sweep_btn").get());
        ASSERT_TRUE(card->speedAlert) << "the card offers to finish it";
        EXPECT_TRUE(find("是否立即加速获得奖励", true));
        tap(find("确定", true).get());
        const std::string number = std::to_string(c.number), bid = std::to_string(c.bid);
        // Answered, as the server does, so the next case's finish of the same card may go.
        play("[{\"expect\": " + number + R"(, "fields": {"bid": )" + bid + "}}, {\"send\": " +
             number + R"(, "fields": {"tips": 1, "msg": "", "bid": )" + bid + "}}]");
        // The window is closed so that the next case opens it anew on its own tab.
        ctrl.openVipDungeon(false);
    }
}

TEST_F(VipScreensTest, TheFlyUpPageAsksForItsOwnSeries) {
    flyLev = 3;
    const auto page = openWindow(game::DungeonConst::VIPCONST::FEISHENG, 70504);
    // The fly-up page has its own pair of message numbers and must not ask with those of the VIP
    // series.
    play(R"([{"expect": 21306}, {"expect": 21312}])");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->series(), game::SingleSeries::FlyUp);
    ASSERT_EQ(page->dungeons().size(), 5u);
    const auto card = page->dungeons()[0];
    sendRecord(70501, 1, 0, 0, 1, true);
    EXPECT_TRUE(contains(countLine(card), "可重置 ")) << "fly-up level 3 meets the first reset";
    // This record says a sweep is running, so a page that listened to both series would turn its
    // card to status 2.
    sendRecord(70001, 1, 0, 0, 0);
    EXPECT_EQ(card->status, 0) << "a VIP sweep is not the fly-up card's";
    ctrl.openVipDungeon(false);
    // Closing also drops the controller's pointer, so it can be tested for an open window.
    EXPECT_FALSE(ctrl.vipFb);
}

TEST_F(VipScreensTest, TheDiamondExtraCountsOnTheCardAndTheFlyUpGateSendsToFlyingUp) {
    std::vector<std::string> flyUpOpened;
    // The link is replaced by a recorder, so the jump to the other feature can be counted without
    // its screen.
    base::FeatureLinks::fill("FlyUpCtrl.openMainPanel", [&flyUpOpened](const auto&) {
        flyUpOpened.push_back("open");
        return Value();
    });
    // Level 100 is above the fly-up rows' level_low of 90, which leaves the fly-up level as the
    // one gate that can fail below.
    setRole("lev", Value(100));
    flyLev = 3;
    const auto page = openWindow(game::DungeonConst::VIPCONST::FEISHENG, 0);
    const auto card = page->dungeons()[0];
    // The message is written out because recordJson sets the diamond count to 0. Here the row's 1
    // and the diamond extra of 1 make two entries, of which one is used.
    play(R"([{"send": 21306, "fields": {"list": [{"bid": 70501, "enter_count": 1, "buy_count": 0,
              "time": 0, "is_finish": 1, "vip_diamond_cnt": 1}]}}])");
    EXPECT_TRUE(contains(countLine(card), "1 次")) << "one entry left: " << countLine(card);
    EXPECT_EQ(card->status, 1) << "entered today, an entry left";

    flyLev = 2;
    // The second entry is used as well, so nothing but a reset would help, and fly-up level 2 is
    // one short of the 3 it asks for.
    play(R"([{"send": 21306, "fields": {"list": [{"bid": 70501, "enter_count": 2, "buy_count": 0,
              "time": 0, "is_finish": 1, "vip_diamond_cnt": 1}]}}])");
    EXPECT_TRUE(contains(countLine(card), "飞升3级可重置")) << countLine(card);
    tap(card->getChildByName("fight_btn").get());
    ASSERT_TRUE(find("以上玩家方可重置,是否前往飞升？", true));
    tap(find("确定", true).get());
    EXPECT_EQ(flyUpOpened.size(), 1u);
    // The confirmation leads to the other feature, so no reset may have been sent.
    EXPECT_EQ(sent(21305), 0u);
}

TEST_F(VipScreensTest, ThePageBackgroundFillsThePage) {
    const auto page = openWindow("", 0);
    ASSERT_TRUE(page);
    const auto bg = page->getChildByName("page_bg");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->getContentSize().width, 1053);
    EXPECT_EQ(bg->getContentSize().height, 576);
}

TEST_F(VipScreensTest, TheOneKeyWindowsBackingAndTitleStripsTakeTheirSizes) {
    // The first argument opens the window and the second picks the series, 1 for VIP and 2 for
    // fly-up.
    ctrl.openOneKeyPanel(true, 1);
    const auto back = find("one_key_back");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getContentSize().width, 718);
    EXPECT_EQ(back->getContentSize().height, 373);
    const auto strip = find("title_strip");
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->getContentSize().width, 255);
    EXPECT_EQ(strip->getContentSize().height, 30);
}

// Opened from a card's sweep button, the one-key window splits its panel by a line and sets
// each half's panes on their backings.
TEST_F(VipScreensTest, TheOneKeyWindowFromACardShowsItsLineAndPaneBackings) {
    const auto page = openWindow(game::DungeonConst::VIPCONST::XIXING, 70001);
    ASSERT_TRUE(page);
    // One of two entries is left, giving status 1. In status 2 the same button would offer to
    // finish a running sweep instead.
    sendRecord(70001, 1, 1, 0, 1);
    const auto card = page->dungeons()[0];
    ASSERT_EQ(card->status, 1);
    tap(card->getChildByName("sweep_btn").get());
    ASSERT_TRUE(find("one_key_back")) << "the sweep button opens the one-key window";
    const auto line = find("half_line");
    ASSERT_TRUE(line) << "the line between the halves";
    const auto back = find("one_key_back");
    EXPECT_NEAR(line->getPositionX(), back->getPositionX(), 0.5) << "in the panel's middle";
    // Each backing is checked against the pane it carries: the size is given in full, but only the
    // left and lower edges have to meet, so the pane itself may differ in size.
    const struct {
        const char* name;
        const char* pane;
        double height;
    } cases[] = {{"left_upper_back", "left_upper", 163},
                 {"left_lower_back", "left_lower", 84},
                 {"right_upper_back", "right_upper", 163},
                 {"right_lower_back", "right_lower", 84}};
    for (const auto& c : cases) {
        const auto backing = find(c.name);
        const auto pane = find(c.pane);
        ASSERT_TRUE(backing && pane) << c.name;
        EXPECT_EQ(backing->getContentSize(), (engine::Size{340, c.height})) << c.name;
        EXPECT_EQ(backing->getBoundingBox().getMinX(), pane->getBoundingBox().getMinX()) << c.name;
        EXPECT_EQ(backing->getBoundingBox().getMinY(), pane->getBoundingBox().getMinY()) << c.name;
    }
}

TEST_F(VipScreensTest, TheOneKeyWindowCountsPricesAndGuardsItsButtons) {
    ctrl.openOneKeyPanel(true, 1);
    // The free count is 2 + 0 = 2 and the sum adds what can be bought, 2 + 1 + 0 + 2 = 5. The
    // price is 25 + 50 = 75: need_gold already covers a dungeon's resets and is not multiplied by
    // their number.
    play(R"([{"expect": 21314, "fields": {"type": 1}},
             {"send": 21314, "fields": {"type": 1, "status": 0, "list": [
                 {"bid": 70001, "free_cnt": 2, "can_buy_cnt": 1, "need_gold": 25, "speed_gold": 0},
                 {"bid": 70002, "free_cnt": 0, "can_buy_cnt": 2, "need_gold": 50, "speed_gold": 0}]}}])");
    // This is a reference to the controller's pointer, not a copy, so after the window is opened
    // again it reads the current panel.
    const auto& panel = ctrl.oneKeyPanel;
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->freeTime, 2);
    EXPECT_EQ(panel->sumTime, 5);
    EXPECT_FALSE(panel->specialStatus);
    EXPECT_TRUE(contains(panel->l_alertStr, "西行70001、西行70002")) << panel->l_alertStr;
    EXPECT_TRUE(contains(panel->r_alertStr, ">75<")) << "the price of every reset";
    tap(find("free_btn").get());
    tap(find("立即扫荡", true).get());
    play(R"([{"expect": 21315, "fields": {"type": 1}},
             {"send": 21315, "fields": {"tips": 1, "msg": "扫荡成功", "type": 1, "status": 0}}])");
    run(0.1);
    EXPECT_FALSE(panel->isOpen()) << "closes for a player who is no diamond VIP";

    // Status 1 stands for a sweep in progress, and the one dungeon has neither free nor bought
    // entries, so both buttons are grey for a different reason each.
    ctrl.openOneKeyPanel(true, 2);
    play(R"([{"expect": 21314, "fields": {"type": 2}},
             {"send": 21314, "fields": {"type": 2, "status": 1, "list": [
                 {"bid": 70501, "free_cnt": 0, "can_buy_cnt": 0, "need_gold": 0, "speed_gold": 0}]}}])");
    EXPECT_TRUE(panel->specialStatus);
    tap(find("all_btn").get());
    tap(find("free_btn").get());
    // Grey buttons still say why.
    const std::vector<std::string> shown = toasts();
    const auto toasted = [&shown](const std::string& text) {
        return std::ranges::find(shown, text) != shown.end();
    };
    EXPECT_TRUE(toasted("副本可重置次数为0，只能进行免费扫荡~"));
    EXPECT_TRUE(toasted("扫荡中~"));
    EXPECT_FALSE(contains(panel->l_alertStr, "、")) << "one name, no separator";
}

// Both series on the Dungeon rows the client ships: every card is bound to its dungeon, opens by
// its level, enters and names its dungeon.
class VipShippedRowsTest : public VipScreensTest {
  protected:
    // SetUp runs on the finished object, so its call of shippedRows reaches this override and the
    // rows are in place before a window opens.
    bool shippedRows() const override { return true; }
};

TEST_F(VipShippedRowsTest, EveryCardHasItsDungeonAndOpensByItsLevel) {
    setRole("lev", Value(45));
    const auto page = openWindow(game::DungeonConst::VIPCONST::XIXING, 0);
    play(R"([{"expect": 13080}, {"expect": 13086}])");
    ASSERT_TRUE(page);
    ASSERT_EQ(page->dungeons().size(), 7u);
    // Role level 45: the dungeons from 30 and 40 are open, the one from 50 is locked.
    for (size_t i = 0; i < 7; ++i) {
        const auto card = page->dungeons()[i];
        ASSERT_TRUE(card);
        const auto lock =
            std::dynamic_pointer_cast<engine::Label>(card->getChildByName("lock_label"));
        // The gates rise by ten from 30, so level 45 passes those at indexes 0 and 1 and fails
        // from index 2 on, where 30 + 10 * 2 gives the 50 on the label.
        if (i < 2) {
            EXPECT_TRUE(card->isLevOk) << i;
            EXPECT_FALSE(lock) << i;
        } else {
            ASSERT_TRUE(lock) << "a card bound to its dungeon shows its gate: " << i;
            EXPECT_EQ(lock->getString(), "角色" + std::to_string(30 + 10 * i) + "级开放");
        }
    }
    // The first card enters its dungeon.
    tap(page->dungeons()[0]->getChildByName("fight_btn").get());
    // The id sent shows that the card is tied to its own dungeon and not merely drawn in the right
    // place.
    play(R"([{"expect": 13000, "fields": {"dung_bid": 70001}}])");
    // A running sweep names the dungeon and prices its minutes left.
    sendRecord(70002, 1, 0, kNow - 420, 0);
    tap(page->dungeons()[1]->getChildByName("sweep_btn").get());
    ASSERT_TRUE(find("黄风岭", true)) << "the card names its dungeon";
    EXPECT_TRUE(find("立即获得奖励", true));
    tap(find("取消", true).get());

    // The fly-up series: the first-level dungeon opens at fly-up level 1, the others by theirs.
    flyLev = 2;
    // The role level is raised well out of the way, so that the fly-up level of 2 decides which
    // cards are locked.
    setRole("lev", Value(100));
    const auto fly = openWindow(game::DungeonConst::VIPCONST::FEISHENG, 0);
    ASSERT_TRUE(fly);
    ASSERT_EQ(fly->dungeons().size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const auto card = fly->dungeons()[i];
        const auto lock =
            std::dynamic_pointer_cast<engine::Label>(card->getChildByName("lock_label"));
        if (i < 2) {
            EXPECT_TRUE(card->isLevOk) << i;
        } else {
            ASSERT_TRUE(lock) << i;
            // Index 2 is the third dungeon and asks for fly-up level 3; the first two are met by
            // level 2.
            EXPECT_EQ(lock->getString(), "飞升" + std::to_string(i + 1) + "级开放");
        }
    }
    tap(fly->dungeons()[1]->getChildByName("fight_btn").get());
    play(R"([{"expect": 13000, "fields": {"dung_bid": 70502}}])");
}

// The player drags the page by touch to its right end: the seventh card stands whole in the view
// and its fight button enters its dungeon.
TEST_F(VipShippedRowsTest, TheLastCardIsReachedByAFingerAndEntersItsDungeon) {
    // The seventh gate is at 30 + 10 * 6 = 90, so level 120 opens the last card and its button can
    // enter.
    setRole("lev", Value(120));
    const auto page = openWindow(game::DungeonConst::VIPCONST::XIXING, 0);
    play(R"([{"expect": 13080}, {"expect": 13086}])");
    ASSERT_TRUE(page);
    ASSERT_EQ(page->dungeons().size(), 7u);
    auto& scroll = *page->scroll();
    // The finger moves left, which draws the cards further right into the view.
    testing_support::dragCellsToEnd(scroll, {-300, 0});
    const auto last = page->dungeons().back();
    ASSERT_TRUE(last);
    // The box is measured after the drag, in screen coordinates, so the card can be compared with
    // it wherever its parents have moved.
    const engine::Rect view = testing_support::screenBox(scroll);
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*last), view))
        << "the seventh card stands whole in the view";
    const auto fight = last->getChildByName("fight_btn");
    ASSERT_TRUE(fight);
    // The button is checked to be visible and inside the view first, as a player could not touch
    // it otherwise.
    ASSERT_TRUE(fight->isVisibleInTree());
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*fight), view));
    tap(fight.get());
    play(R"([{"expect": 13000, "fields": {"dung_bid": 70007}}])");
}

// The fly-up sweep's summary on the shipped reward rows: five dungeons, each free once and
// bought once.
std::string shippedFlyUpSummary() {
    // The entries are joined by hand, with a comma before each but the first, since the result
    // goes into JSON as it stands.
    std::string list;
    for (int64_t bid = 70501; bid <= 70505; ++bid)
        list += std::string(list.empty() ? "" : ", ") + R"({"bid": )" + std::to_string(bid) +
                R"(, "free_cnt": 1, "can_buy_cnt": 1, "need_gold": 30, "speed_gold": 0})";
    return R"({"send": 21314, "fields": {"type": 2, "status": 0, "list": [)" + list + "]}}";
}

// The fly-up sweep on the shipped reward rows: five dungeons of two sure rewards each give ten
// a half. A finger reaches every one of them in its pane, and a tap on each opens its tips.
TEST_F(VipShippedRowsTest, EverySureRewardOfTheOneKeySweepIsReachedShownAndTipped) {
    // The shipped rewards name items that the sample table lacks. Their rows have to be there
    // before the summary arrives and the cells are built.
    giveItemRows({36170, 36171, 36172, 36173, 36740, 27301, 25900, 27300, 27302});
    ctrl.openOneKeyPanel(true, 2);
    // The script first expects the window's request and then gives the answer, from which both
    // halves are filled.
    play(R"([{"expect": 21314, "fields": {"type": 2}}, )" + shippedFlyUpSummary() + "]");
    for (const char* name : {"left_upper", "right_upper"}) {
        SCOPED_TRACE(name);
        const auto pane = std::dynamic_pointer_cast<engine::ScrollView>(find(name));
        ASSERT_TRUE(pane);
        std::vector<engine::NodePtr> cells;
        // Only widgets are taken as reward cells; other children of the container are passed over.
        for (const auto& child : pane->getInnerContainer()->getChildren())
            if (dynamic_cast<engine::Widget*>(child.get())) cells.push_back(child);
        ASSERT_EQ(cells.size(), 10u) << "every sure reward of the five dungeons";
        // Holding the last tips keeps them alive, so new tips can never take their address and the
        // comparison below really tells two objects apart.
        std::shared_ptr<game::GoodsTips> last;
        // The tips open over the window; a touch on the window beside them closes them.
        const auto closeTips = [&] {
            if (!last || !last->isOpen()) return;
            const engine::Rect tips = testing_support::screenBox(*last->getMainContainer());
            const engine::Rect back = testing_support::screenBox(*find("one_key_back"));
            // Either lower corner of the window will do, eight units in, as long as the tips do
            // not cover it. The first free one is tapped; if both were covered, the assertion
            // after the loop would fail.
            for (const engine::Vec2 at : {engine::Vec2{back.getMinX() + 8, back.getMinY() + 8},
                                          engine::Vec2{back.getMaxX() - 8, back.getMinY() + 8}})
                if (!tips.containsPoint(at)) {
                    engine::EventDispatcher::getInstance().tap(at);
                    break;
                }
            ASSERT_FALSE(last->isOpen());
        };
        for (size_t i = 0; i < cells.size(); ++i) {
            const auto& cell = cells[i];
            // Tips left open would take the next touch, so they are closed before the following
            // cell is pressed.
            closeTips();
            // Both boxes are measured again on every call, because the cell moves with each drag.
            const auto shown = [&] {
                return testing_support::inside(testing_support::screenBox(*cell),
                                               testing_support::screenBox(*pane));
            };
            // A cell already whole in the pane is not dragged; the others come in by short steps
            // of 80 to the left, so that none is skipped over.
            if (!shown()) testing_support::dragCellsUntil(*pane, {-80, 0}, shown);
            ASSERT_TRUE(shown()) << "cell " << i + 1 << " drawn whole in its pane";
            tap(cell.get());
            const auto tips = common::TipsHelp::tips().toObject<game::GoodsTips>();
            ASSERT_TRUE(tips && tips->isOpen()) << "cell " << i + 1 << " opens its tips";
            EXPECT_NE(tips, last) << "cell " << i + 1 << " opens tips of its own";
            last = tips;
        }
    }
}

// The same summary again (the window asks for it anew) leaves the sure rewards where the player
// scrolled them, and a cell pressed as it lands opens its tips on the lift.
TEST_F(VipShippedRowsTest, TheSameSummaryAgainKeepsThePaneScrolledAndTheCellUnderAFinger) {
    giveItemRows({36170, 36171, 36172, 36173, 36740, 27301, 25900, 27300, 27302});
    ctrl.openOneKeyPanel(true, 2);
    const std::string summary = shippedFlyUpSummary();
    play(R"([{"expect": 21314, "fields": {"type": 2}}, )" + summary + "]");
    const auto pane = std::dynamic_pointer_cast<engine::ScrollView>(find("left_upper"));
    ASSERT_TRUE(pane);
    std::vector<engine::NodePtr> cells;
    for (const auto& child : pane->getInnerContainer()->getChildren())
        if (dynamic_cast<engine::Widget*>(child.get())) cells.push_back(child);
    ASSERT_EQ(cells.size(), 10u);
    // The ninth of ten cells lies far to the right, so reaching it leaves the pane scrolled, which
    // is the state the repeated summary must not undo.
    const auto& ninth = cells[8];
    const auto shown = [&] {
        return testing_support::inside(testing_support::screenBox(*ninth),
                                       testing_support::screenBox(*pane));
    };
    testing_support::dragCellsUntil(*pane, {-80, 0}, shown);
    ASSERT_TRUE(shown());
    // The offset and the touch point are taken before the message, so both describe what the
    // player saw when pressing.
    const double offset = pane->getInnerContainer()->getPosition().x;
    const engine::Rect box = testing_support::screenBox(*ninth);
    const engine::Vec2 at{box.getMidX(), box.getMidY()};
    auto& touch = engine::EventDispatcher::getInstance();
    // The finger goes down before the summary comes and lifts after it, at the same point and with
    // the same touch id. If the cells were rebuilt in between, the press would belong to a cell no
    // longer there.
    touch.touchBegan(1, at);
    play("[" + summary + "]");
    // Exact equality is meant: an unchanged summary gives no reason to move the content at all.
    EXPECT_EQ(pane->getInnerContainer()->getPosition().x, offset) << "the pane stays scrolled";
    // The vector above keeps the node alive even when it is taken off the pane, so the pointer
    // alone proves nothing and its parent is checked instead.
    EXPECT_TRUE(ninth->getParent()) << "the cell stays";
    touch.touchEnded(1, at);
    const auto tips = common::TipsHelp::tips().toObject<game::GoodsTips>();
    EXPECT_TRUE(tips && tips->isOpen()) << "the lift opens the pressed cell's tips";
}

}  // namespace
