/*
 * Drives the holiday event windows through a scripted peer: a test plays JSON steps that expect a
 * client request, send a packet or let time pass, then looks at the scene and at the requests that
 * came back. Windows are reached through the controllers and nodes through their name or visible
 * text, and taps go to screen points. The fixture below sets the server clock, opens a page with
 * its record and reads the sent requests. Controllers, config tables, feature links and the window
 * back stack are shared state, so tests fill them before opening a window and many close what they
 * opened. Most checks pin exact texts, sizes and request lists, so a change in a window's layout
 * or wording shows up here.
 */
#include <gtest/gtest.h>

#include "common/goods_item.h"
#include "common/tips_help.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/common_tips_manager.h"
#include "common/custom_button.h"
#include "common/game_data.h"
#include "common/hero_photo_cell.h"
#include "common/richlabel/rich_label.h"
#include "common/richlabel/rich_text_escape.h"
#include "common/story_bubble.h"
#include "common/time_tool.h"
#include "config/config_color.h"
#include "config/global_wish_tables.h"
#include "config/item_table.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_atlas.h"
#include "game/action/action_const.h"
#include "game/action/action_events.h"
#include "game/action/action_festival_const.h"
#include "game/action/action_festival_events.h"
#include "game/action/action_festival_tools.h"
#include "game/action/action_fixture.h"
#include "game/action/action_luckbox_events.h"
#include "game/action/action_nodes.h"
#include "game/action/christmas/action_chris_effect.h"
#include "game/action/christmas/action_chris_gift_panel.h"
#include "game/action/dailygift/action_dailiy_gift_unit.h"
#include "game/action/dailygift/action_daily_gift_effect.h"
#include "game/action/dailygift/action_daily_gift_view.h"
#include "game/action/discount/action_discount_panel.h"
#include "game/action/doublemoney/action_double_money_panel.h"
#include "game/action/festivalblessing/action_festival_blessing_view.h"
#include "game/action/godsend/action_god_send_panel.h"
#include "game/action/halloween/action_halloween_view.h"
#include "game/action/partnercoming/partner_coming_panel.h"
#include "game/action/reward_band.h"
#include "game/action/secret/action_letter_panel.h"
#include "game/action/secret/action_secret_panel.h"
#include "game/action/secret/action_secret_view.h"
#include "game/action/skygift/action_sky_gift_effect.h"
#include "game/action/skypresent/sky_present_ctrl.h"
#include "game/action/skypresent/sky_present_panel.h"
#include "game/action/view/action_panel.h"
#include "game/action/wall/action_paper_panel.h"
#include "game/action/wall/action_wall_effect_panel.h"
#include "game/action/wall/action_wall_panel.h"
#include "game/activity/activity_ctrl.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "services/game_net.h"
#include "services/view_manager.h"
#include "support/finger.h"
#include "support/log_capture.h"
#include "support/picture_size.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/skeleton_files.h"

namespace {

using action_testing::ActionTest;
using action_testing::dumpLinesWith;
using action_testing::lineCount;
using action_testing::writePictures;
using base::FeatureLinks;
using engine::Value;
using Strings = std::vector<std::string>;

// Depth-first search that tests a node before its children and returns the first hit. When several
// nodes share a name or text, the one met earliest wins, so callers narrow the root, for example
// to one card, when they need a particular one.
engine::NodePtr findIn(const engine::NodePtr& node,
                       const std::function<bool(const engine::NodePtr&)>& hit) {
    // A node that is not live ends its branch with null, so a search never walks below it. Callers
    // see null both for "not found" and for a root that has gone.
    if (!engine::isLive(node)) return nullptr;
    if (hit(node)) return node;
    std::vector<engine::NodePtr> children = node->getChildren();
    // A scroll view's content hangs on its inner container, which is added to the nodes to visit.
    // It goes last, so a match among the view's direct children is found before one in its
    // content.
    if (auto scroll = std::dynamic_pointer_cast<engine::ScrollView>(node))
        children.push_back(scroll->getInnerContainer());
    for (const auto& c : children)
        if (auto found = findIn(c, hit)) return found;
    return nullptr;
}

// Gives the raw string of a label or rich label, so a rich label answers with its markup, div tags
// included. Any other node gives an empty string; a search for empty text would therefore stop at
// the first visible node that carries no text at all.
std::string textOf(const engine::NodePtr& node) {
    if (const auto l = std::dynamic_pointer_cast<engine::Label>(node)) return l->getString();
    if (const auto r = std::dynamic_pointer_cast<common::RichLabel>(node)) return r->getString();
    return "";
}

// Adds to the action fixture a known server time, node lookup, tapping and a one-call way to open
// a holiday page. The tests below build on these helpers, and SecretLetterRefreshTest derives from
// this class to add a priced letter.
class FestivalWindowsTest : public ActionTest {
  protected:
    // The base is set up first, then the server clock is put at kNow. End times written in the
    // scripts are absolute: 1003600 means 3600 seconds left counted from 1000000.
    void SetUp() override {
        ActionTest::SetUp();
        net.setServerTime(kNow);
    }
    // The last alert and the list of windows to return to are reached through static calls and
    // outlive one test, so both are emptied here before the base is torn down. Left filled, they
    // could show up in the next test.
    void TearDown() override {
        common::CommonAlert::clearLast();
        common::CommonBackground::view_tag_list().clear();
        ActionTest::TearDown();
    }
    // Server time at the start of each test, in seconds. The literal end times in the scripts are
    // built on it (1005400 is 5400 seconds ahead), so changing it means changing those literals
    // too.
    static constexpr int64_t kNow = 1'000'000;

    // A tap on the last lantern in the air: the reader of the blessing it carries.
    auto readAFlyingLantern(const game::ActionWallEffectPanel& wall) {
        // Keeps overwriting, so the last visible entry of the list is the one tapped. With no
        // lantern visible the pointer stays null and tapNode records a fatal failure, which leaves
        // tapNode but not this helper; callers still check the reader they get.
        engine::NodePtr flying;
        for (const auto& l : wall.moveObjList)
            if (l->isVisible()) flying = l;
        tapNode(flying);
        return ctrl().getPaperContentPanel();
    }

    // The requests the peer got so far, once it has read what the client sent.
    std::vector<int64_t> got(uint16_t number, const char* field) {
        // Playing an empty script gives the peer its turn to read what was sent. The answer covers
        // the whole test so far, so later checks list the earlier requests again or compare sizes
        // before and after a step.
        play("[]");
        return sentField(number, field);
    }
    // The player's role, with gold and a guild (gid 0: none).
    void role(int64_t gid) {
        // Delivers a level 50 role under packet 10301, then writes 1000 gold straight onto the
        // role object, since the record above carries none. If there is no role object, the gold
        // is left out without a failure.
        Value r = Value::table();
        r.set("rid", Value(7));
        r.set("srv_id", Value("s1"));
        r.set("lev", Value(50));
        r.set("gid", Value(gid));
        net.deliver(10301, r);
        if (game::RoleVo* vo = game::RoleCtrl::getInstance().getRoleVo())
            vo->setRoleAttribute("gold", Value(1000));
    }

    static engine::NodePtr scene() { return engine::Director::getInstance().getRunningScene(); }
    // Looks up by node name in the order of findIn, so a name used once per card or per row needs
    // that card or row as its root.
    static engine::NodePtr named(const engine::NodePtr& root, const std::string& name) {
        return findIn(root, [&](const engine::NodePtr& n) { return n->getName() == name; });
    }
    // Needs the exact whole text, and checks the visible flag of the node itself, not of its
    // parents. Texts inside a hidden parent can therefore still be found.
    static engine::NodePtr reading(const std::string& text) {
        return findIn(
            scene(), [&](const engine::NodePtr& n) { return n->isVisible() && textOf(n) == text; });
    }
    // Taps the middle of the node as a screen point through the event dispatcher, not by calling
    // the node's handler, so the touch takes the route a finger's would. The ASSERT needs a void
    // function, and its failure ends this helper only.
    void tapNode(const engine::NodePtr& node) {
        ASSERT_NE(node, nullptr);
        const engine::Size s = node->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node->convertToWorldSpace({s.width / 2, s.height / 2}));
        // A step of no length lets the frame run without moving any timer, so work put off to the
        // next frame happens while countdowns stay where they are.
        step(0);
    }
    // The event window on one holiday of `panelType`, its record answered.
    game::ActionPage* openPage(int64_t bid, int64_t panelType, const std::string& record) {
        // Opens the main event window, answers its holiday list (16601) with one holiday, and
        // answers the record request (16603) the page then makes. The record text is pasted into
        // the script as it stands, so it must be one whole JSON object and should carry the same
        // bid.
        ctrl().openMainPanel(game::ActionIDConstants::YunYing);
        play(R"([{"expect": 16601},
                 {"send": 16601, "fields": {"holiday_list": [{"bid": )" +
             std::to_string(bid) + R"(, "panel_type": )" + std::to_string(panelType) +
             R"(}]}}, {"expect": 16603, "fields": {"bid": )" + std::to_string(bid) +
             R"(}}, {"send": 16603, "fields": )" + record + "}]");
        // The result is a plain pointer to the page the window shows at this moment, so it must
        // not be used once the window closes. Tests cast it with dynamic_cast and assert on it,
        // which also proves that the panel type led to the right kind of page.
        return ctrl().getMainPanel()->currentPage();
    }
};

// ---- the sky gifts

TEST_F(FestivalWindowsTest, SkyGiftLayerNeedsGiftsMergesPushesAndDropsAGiftRefusedTooOften) {
    // An empty push puts up nothing: a layer without gifts could never go.
    play(R"([{"send": 20601, "fields": {"item_list": []}}, {"wait": 0.3}])");
    EXPECT_FALSE(ctrl().getSkyGiftLayer());
    // The second push repeats gift 2 and adds gift 3. Merged by id the layer must hold gifts 1, 2
    // and 3, which is three cells rather than four. The last wait gives the cells time to land
    // before they are measured and tapped.
    play(R"([{"send": 20601, "fields": {"item_list": [{"id": 1, "item_bid": 101, "num": 2},
               {"id": 2, "item_bid": 102}]}}, {"wait": 0.3},
             {"send": 20601, "fields": {"item_list": [{"id": 2, "item_bid": 102},
               {"id": 3, "item_bid": 101}]}}, {"wait": 1.5}])");
    const auto layer = ctrl().getSkyGiftLayer();
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->cellCount(), 3u);
    const auto& points = layer->landingPoints();
    // Compares each pair of landing points once. Cells that stood closer than 100 apart could
    // cover each other, and a tap on one could reach its neighbour.
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            EXPECT_GT(std::hypot(points[i].x - points[j].x, points[i].y - points[j].y), 100);
    // A landed gift asks for itself at every tap.
    tapNode(layer->cellOf(1)->getRoot());
    tapNode(layer->cellOf(1)->getRoot());
    // No answer has come between the two taps, yet both were sent: a pending pick does not block
    // the next one.
    EXPECT_EQ(got(20602, "id"), (std::vector<int64_t>{1, 1}));
    // Gift 3 is refused every time: after the bounded tries it leaves the layer.
    for (int i = 0; i < game::ActionCtrl::kSkyGiftTries; ++i)
        play(R"([{"send": 20602, "fields": {"state": 0, "id": 3, "msg": "领取失败"}}])");
    // Each answer with state 0 is one refusal, and the cell survives until the bounded number of
    // them is used up. The server's own message is shown as the toast.
    EXPECT_FALSE(layer->cellOf(3));
    EXPECT_EQ(lastToast(), "领取失败");
    play(R"([{"send": 20602, "fields": {"state": 1, "id": 1, "msg": ""}},
             {"send": 20602, "fields": {"state": 1, "id": 1, "msg": "已领取过"}}])");
    // Three cells, less gift 3 that was refused and gift 1 that was picked up, leave one. The
    // second answer for gift 1 names a cell already gone, and it must not take another one with
    // it.
    EXPECT_EQ(layer->cellCount(), 1u);
    play(R"([{"send": 20602, "fields": {"state": 1, "id": 2, "msg": ""}}])");
    // Gift 2 was the last, so the controller lets the layer go. The local pointer still holds the
    // layer object, which is why its root can be asked whether it has really left the scene.
    EXPECT_FALSE(ctrl().getSkyGiftLayer());
    EXPECT_FALSE(engine::isLive(layer->getRoot()));
}

// The layer has no close: a pick the server never answers, or one lost with the connection,
// counts as a refusal at the next tap, so a silent server cannot hold the screen for ever.
TEST_F(FestivalWindowsTest, SkyGiftPicksNeverAnsweredEndTheLayerAfterTheBoundedTries) {
    play(R"([{"send": 20601, "fields": {"item_list": [{"id": 1, "item_bid": 101}]}},
             {"wait": 0.3}, {"wait": 1.5}])");
    const auto layer = ctrl().getSkyGiftLayer();
    ASSERT_TRUE(layer);
    // Trace of the test: two taps, a reconnect, a third tap, a wait, a fourth tap, a wait, a fifth
    // tap. Four of the five send a request; the fifth finds the tries used up and takes the gift
    // away.
    tapNode(layer->cellOf(1)->getRoot());
    tapNode(layer->cellOf(1)->getRoot());
    EXPECT_EQ(got(20602, "id"), (std::vector<int64_t>{1, 1})) << "each tap asks";
    reconnect();
    tapNode(layer->cellOf(1)->getRoot());
    // The 31 seconds pass with the request unanswered, and the assert after them shows that time
    // alone does not remove the gift. Only the next tap counts the lost pick.
    play(R"([{"wait": 31}])");
    ASSERT_TRUE(layer->cellOf(1));
    tapNode(layer->cellOf(1)->getRoot());
    play(R"([{"wait": 31}])");
    ASSERT_TRUE(layer->cellOf(1));
    tapNode(layer->cellOf(1)->getRoot());
    // Still four requests after the fifth tap, so that tap removed the gift without asking for it
    // again.
    EXPECT_EQ(got(20602, "id"), (std::vector<int64_t>{1, 1, 1, 1}));
    EXPECT_FALSE(ctrl().getSkyGiftLayer()) << "the unanswered gift left and the layer with it";
    EXPECT_FALSE(engine::isLive(layer->getRoot()));
}

// A gift naming no item row drops no cell and holds nothing: the layer goes when the last gift
// it shows is picked up, and a zero-filled push puts up no layer at all.
TEST_F(FestivalWindowsTest, AGiftWithoutARowDoesNotKeepTheLayerUp) {
    // The bid of gift 2 is the largest 32-bit number and names no item row, so only gift 1 can be
    // drawn. The first 0.3 second wait takes the push in, the second lets the cell land.
    play(R"([{"send": 20601, "fields": {"item_list": [{"id": 1, "item_bid": 101, "num": 1},
               {"id": 2, "item_bid": 4294967295, "num": 1}]}}, {"wait": 0.3}, {"wait": 1.5}])");
    const auto layer = ctrl().getSkyGiftLayer();
    ASSERT_TRUE(layer);
    // One cell for two pushed gifts. The layer's end has to follow the cells it shows: if it
    // counted gift 2, which has no cell to tap, it would stay on the screen after gift 1 is picked
    // up.
    EXPECT_EQ(layer->cellCount(), 1u);
    EXPECT_FALSE(layer->cellOf(2));
    tapNode(layer->cellOf(1)->getRoot());
    EXPECT_EQ(got(20602, "id"), (std::vector<int64_t>{1}));
    play(R"([{"send": 20602, "fields": {"state": 1, "id": 1, "msg": ""}}])");
    EXPECT_FALSE(ctrl().getSkyGiftLayer()) << "the last gift shown was picked up";
    EXPECT_FALSE(engine::isLive(layer->getRoot()));

    // A push can also be filled with zeros throughout. Neither entry can be drawn, so the case
    // must end like the empty list, with no layer.
    play(R"([{"send": 20601, "fields": {"item_list": [{"id": 0, "item_bid": 0, "num": 0,
               "bind": 0}, {"id": 0, "item_bid": 0, "num": 0, "bind": 0}]}}, {"wait": 1.5}])");
    EXPECT_FALSE(ctrl().getSkyGiftLayer());
}

// Sends more gifts than the layer has room for, then picks them up one by one in the order of
// their ids, checking after each that the free place is taken by one that waited.
TEST_F(FestivalWindowsTest, GiftsPastTheLayersRoomWaitAndDropAsCellsArePickedUp) {
    constexpr int kGifts = 60;
    std::string gifts;
    for (int id = 1; id <= kGifts; ++id)
        gifts += (id > 1 ? ", " : "") + std::string(R"({"id": )") + std::to_string(id) +
                 R"(, "item_bid": 101, "num": 1})";
    play(R"([{"send": 20601, "fields": {"item_list": [)" + gifts + R"(]}}, {"wait": 1.5}])");
    const auto layer = ctrl().getSkyGiftLayer();
    ASSERT_TRUE(layer);
    // The data keeps all sixty gifts while the layer shows no more than its limit. Gift 60, the
    // last sent, is among those still waiting and has no cell yet.
    EXPECT_EQ(ctrl().getData().getSkyGiftCount(), kGifts);
    EXPECT_EQ(layer->cellCount(), game::ActionSkyGiftEffect::kMaxCells);
    EXPECT_FALSE(layer->cellOf(kGifts));
    // Each gift picked up lets one that waits drop, onto a point no cell on the layer holds.
    for (int id = 1; id <= kGifts; ++id) {
        SCOPED_TRACE(id);
        // Holds on every turn only if the waiting gifts drop early enough for gift `id` to be on
        // the layer when its turn comes. The one second wait after each pick is the time for that
        // drop.
        ASSERT_TRUE(layer->cellOf(id));
        play(R"([{"send": 20602, "fields": {"state": 1, "id": )" + std::to_string(id) +
             R"(, "msg": ""}}, {"wait": 1.0}])");
        // The sixtieth pick ends the layer, so the counts below no longer apply and the loop
        // leaves before reading them.
        if (id == kGifts) break;
        // After picking gift `id` there are 60 - id left, and the layer shows as many of them as
        // fit. At id 59 one gift is left, so one cell, whatever the limit is.
        EXPECT_EQ(layer->cellCount(),
                  std::min<size_t>(game::ActionSkyGiftEffect::kMaxCells, kGifts - id));
        // Landing points must be given back when their cell goes. If they were kept, the list
        // would outgrow the cells and the layer would run out of free places long before the
        // sixtieth gift.
        EXPECT_LE(layer->landingPoints().size(), layer->cellCount());
    }
    EXPECT_FALSE(ctrl().getSkyGiftLayer());
}

// ---- the daily gift roller

TEST_F(FestivalWindowsTest, TheRollerStopsOnEveryMultiplierAndClaimsAfterTheRoll) {
    // A bare layout in the running scene stands in for the card strip, so the card can be built
    // and driven without opening the event window.
    auto holder = engine::Layout::create();
    scene()->addChild(holder);
    // Runs the five digits the roller can stop on and one value, 7, that has no digit. A new card
    // is made for each, so no roll begins from the place where the last one ended.
    for (const int64_t times : {1, 2, 3, 4, 5, 7}) {
        SCOPED_TRACE(times);
        const auto made = game::ActionDailiyGiftUnit::New(&ctrl(), holder, 5090);
        auto& card = *made;
        game::HolidayAim aim;
        aim.aim = 2;
        aim.status = 1;
        // The multiplier travels as one of the aim's integer arguments, under the key the card
        // looks up. Status 1 makes the card claimable, without which a touch would have nothing to
        // claim.
        aim.int_args = {{game::ActionConstants::INT_ARGS::DAILY_GIFT_TIMES, times}};
        card.setData(aim);
        // Requests add up over the whole loop, so the claim of this turn is recognised by the
        // count growing by one.
        const size_t before = got(16604, "aim").size();
        card.onGainTouch();
        // With 7 there is no roll for a second touch to fall into, so the extra touch is made only
        // for the values that roll.
        if (times <= 5) card.onGainTouch();  // a second touch while it rolls is ignored
        double rolled = 0;
        // Steps frames of a sixtieth of a second until the claim arrives and adds up the time it
        // took. The five second cap ends the loop if no claim ever comes, and the assert after it
        // then reports that.
        while (got(16604, "aim").size() == before && rolled < 5) {
            step(1.0 / 60);
            rolled += 1.0 / 60;
            play("[]");
        }
        // Exactly one more claim although the card was touched twice. The roller and the card's
        // running flag must both be off by the time the claim is out.
        ASSERT_EQ(got(16604, "aim").size(), before + 1);
        EXPECT_EQ(got(16604, "arg").back(), 1);
        EXPECT_FALSE(card.roller().isRunning());
        EXPECT_FALSE(card.running);
        if (times > 5) {
            // No digit to stop on: the claim goes out without a roll.
            EXPECT_LT(rolled, 0.1);
            continue;
        }
        // The time is a sum of many sixtieths, which binary fractions cannot hold exactly, so a
        // millionth is allowed for rounding.
        EXPECT_GE(rolled, game::ActionDailiyGiftUnit::kRollSeconds - 1e-6);
        const double h = card.roller().vSize.height;
        // The winning digit must rest in the middle third of the view. For a view 90 high its
        // bottom may lie between 29.99 and 36: the lower bound allows the pixel lost in settling,
        // the upper bound a few pixels of overshoot.
        const double bottom = card.roller().digitBottom(times);
        EXPECT_GE(bottom, h / 3 + 1 - 1.01);  // stop() settles one pixel lower
        EXPECT_LE(bottom, h / 3 + 2 * 3);
    }
    // The cards were added to the running scene through this holder, so taking it out removes them
    // all before the next test.
    holder->removeFromParent();
}

TEST_F(FestivalWindowsTest, DailyGiftPageCardsAndItsPricedPurchase) {
    // The pictures are written before the page opens, so that the buttons and backgrounds have
    // files to load and the file names checked below are really set.
    for (const char* file :
         {"btn/btn1.png", "btn/btn_38.png", "common/bg_22.png", "common/bg_59.png"})
        testing_support::writePng(writableDir() / "resource" / file);
    // Three aims cover the three states a card can show here: 2, 1 and 0 in that order. The first
    // also carries the page's price, and the third has three rewards so that the count of a later
    // one can be read.
    auto* page = dynamic_cast<game::ActionDailyGiftView*>(
        openPage(5090, game::ActionConstants::FestivalPanelType::DailyGift,
                 R"({"bid": 5090, "remain_sec": 60, "aim_list": [
             {"aim": 1, "status": 2, "item_list": [{"bid": 101, "num": 1}],
              "int_args": [{"key": 43, "val": 98}, {"key": 42, "val": 3}]},
             {"aim": 2, "status": 1, "item_list": [{"bid": 101, "num": 1}]},
             {"aim": 3, "status": 0, "item_list": [{"bid": 101, "num": 1}, {"bid": 102, "num": 2},
              {"bid": 103, "num": 7}]}]})"));
    ASSERT_NE(page, nullptr);
    // The content width is pinned as a number because the cards' places follow from it; a change
    // in card width or spacing has to be matched here.
    EXPECT_EQ(page->scroll_view->getInnerContainerSize().width, 870);
    ASSERT_EQ(page->units.size(), 3u);
    EXPECT_EQ(textOf(named(page->units[0]->getRoot(), "day")), "第一天");
    // The card in state 2 shows its result mark, and the claimable card in state 1 shows its hint
    // instead. Names repeat on each card, so every lookup starts from one card's root.
    EXPECT_TRUE(named(page->units[0]->getRoot(), "result")->isVisible());
    EXPECT_TRUE(named(page->units[1]->getRoot(), "tishi")->isVisible());
    // The third card's rewards have the counts 1, 2 and 7, and the count found under this name is
    // the last one's.
    EXPECT_EQ(textOf(named(page->units[2]->getRoot(), "count")), "7");
    // Each card's claim button wears the picture of its state: a claimable one "btn1", the
    // others "btn_38".
    const auto picture = [&](size_t unit) {
        // Walks from the named holder to its first child that is a real button and returns the
        // file of its normal picture. The fallback text makes a failed comparison readable when
        // the holder or the button is not there.
        const engine::NodePtr root = named(page->units[unit]->getRoot(), "gain_btn");
        for (const auto& child : root ? root->getChildren() : std::vector<engine::NodePtr>{})
            if (const auto button = std::dynamic_pointer_cast<engine::Button>(child))
                return button->getNormalFile();
        return std::string("(no button)");
    };
    EXPECT_NE(picture(0).find("btn/btn_38.png"), std::string::npos) << picture(0);
    EXPECT_NE(picture(1).find("btn/btn1.png"), std::string::npos) << picture(1);
    EXPECT_NE(picture(2).find("btn/btn_38.png"), std::string::npos) << picture(2);
    // The card's background fills the card and its inner panel takes its own size.
    for (const auto& [name, w, h] :
         {std::tuple{"card_bg", 215.0, 282.0}, std::tuple{"card_panel", 192.0, 155.0}}) {
        const engine::NodePtr node = named(page->units[1]->getRoot(), name);
        ASSERT_TRUE(node) << name;
        EXPECT_EQ(node->getContentSize().width, w) << name;
        EXPECT_EQ(node->getContentSize().height, h) << name;
    }
    // The 98 comes from the first aim's argument with key 43: the price is read from the record,
    // not written into the page.
    EXPECT_EQ(page->buyGold, 98);
    // Dismissing the price question buys nothing; its confirm sends once.
    page->onBuyBtnClick();
    // A tap in the corner falls outside the question and dismisses it. The request list must still
    // be empty, since opening the question alone may not buy anything.
    engine::EventDispatcher::getInstance().tap({5, 5});
    step(0);
    EXPECT_TRUE(got(16654, "bid").empty());
    // Gives the player 1000 gold, more than the price of 98, so the purchase can go through when
    // the question is confirmed.
    role(0);
    page->onBuyBtnClick();
    tapNode(reading("确定"));
    // The one entry proves both halves: the dismissed question sent nothing and the confirmed one
    // sent once, with the page's holiday id.
    EXPECT_EQ(got(16654, "bid"), std::vector<int64_t>{5090});
}

// A week of cards dragged to the strip's end shows the last one whole, on every screen.
TEST_F(FestivalWindowsTest, ADailyGiftStripDraggedToItsEndShowsItsLastCardWhole) {
    testing_support::writePng(writableDir() / "resource" / "common" / "bg_22.png");
    std::string aims;
    // Builds seven aims, one per day. The comma is put in front of every entry but the first,
    // which keeps the text valid JSON.
    for (int day = 1; day <= 7; ++day) {
        aims += std::string(day > 1 ? "," : "") + R"({"aim": )" + std::to_string(day) +
                R"(, "status": 0, "item_list": [{"bid": 101, "num": 1}]})";
    }
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        // Holds the screen at this width for one turn of the loop; the page must be opened after
        // it so that its strip is laid out for that width.
        testing_support::ScreenWidth screen(width);
        auto* page = dynamic_cast<game::ActionDailyGiftView*>(
            openPage(5090, game::ActionConstants::FestivalPanelType::DailyGift,
                     R"({"bid": 5090, "remain_sec": 60, "aim_list": [)" + aims + "]}"));
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->units.size(), 7u);
        testing_support::dragToEnd(*page->scroll_view, {-200, 0});
        const engine::Rect strip = testing_support::screenBox(*page->scroll_view);
        // Both boxes are measured on the screen after the drag. The last card has to lie wholly
        // inside the strip, so a content width too short by even part of a card fails here.
        const engine::Rect last = testing_support::screenBox(*page->units.back()->getRoot());
        EXPECT_TRUE(testing_support::inside(last, strip))
            << ::testing::PrintToString(last) << " in " << ::testing::PrintToString(strip);
        // Gone whole before the next width opens it again.
        ctrl().closePanel();
        // Sixty frames make one second, enough for the window's closing to finish, and the empty
        // script then lets the peer read what is left. Without this the next turn would open over
        // a window still on its way out.
        for (int i = 0; i < 60; ++i)
            step(1.0 / 60);
        play("[]");
    }
}

TEST_F(FestivalWindowsTest, ADailyGiftRollCutShortByClosingTheWindowClaimsNothing) {
    auto* page = dynamic_cast<game::ActionDailyGiftView*>(
        openPage(5090, game::ActionConstants::FestivalPanelType::DailyGift,
                 R"({"bid": 5090, "remain_sec": 60, "aim_list": [
             {"aim": 1, "status": 1, "item_list": [{"bid": 101, "num": 1}],
              "int_args": [{"key": 42, "val": 3}]}]})"));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->units.size(), 1u);
    // Goes through the card's real button rather than its handler. The assert that the roller runs
    // makes sure there is a roll to cut short; otherwise the empty claim list at the end would
    // prove nothing.
    tapNode(named(page->units[0]->getRoot(), "gain_btn"));
    ASSERT_TRUE(page->units[0]->roller().isRunning());
    ctrl().closePanel();
    // Runs 240 frames, four seconds, after the window has closed. The claim is sent at the end of
    // a roll, so a roll that lived on without its window would send it in this time.
    for (int i = 0; i < 4 * 60; ++i)
        step(1.0 / 60);
    play("[]");
    EXPECT_TRUE(got(16604, "aim").empty()) << "the roll went with its window";
}

// ---- the candy

TEST_F(FestivalWindowsTest, AskingForCandyNeedsAGuildAndWaitsFiveMinutes) {
    auto* page = dynamic_cast<game::ActionChrisGiftPanel*>(
        openPage(5054, game::ActionConstants::FestivalPanelType::ChrisGift,
                 R"({"bid": 5054, "aim_list": [{"aim": 1, "status": 0,
                     "int_args": [{"key": 41, "val": 6}]}]})"));
    ASSERT_NE(page, nullptr);
    // The 6 is the value under key 41 in the only aim of the record, written into the line with
    // its colour markup.
    EXPECT_EQ(textOf(page->count_line), "今日收取数量:<div fontcolor=#00ff00>6</div>");
    // Guild id 0 means no guild. The request is refused with a toast and nothing is sent, and the
    // refusal may not start the waiting time, because the ask right after joining guild 9 has to
    // go through.
    role(0);
    page->onCandyBtnTouch();
    EXPECT_EQ(lastToast(), "索要糖果失败，请先加入帮会");
    EXPECT_TRUE(got(16658, "code").empty());
    role(9);
    page->onCandyBtnTouch();
    EXPECT_EQ(got(16658, "code").size(), 1u);
    // The limit runs on the server clock, which the client's clock steps.
    play(R"([{"wait": 299}])");
    page->onCandyBtnTouch();
    EXPECT_EQ(got(16658, "code").size(), 1u);
    // Only the start of the toast is checked, as the time left is written after it and would tie
    // the test to its format.
    EXPECT_NE(lastToast().find("距离下次索要还有"), std::string::npos);
    play(R"([{"wait": 1}])");
    page->onCandyBtnTouch();
    EXPECT_EQ(got(16658, "code").size(), 2u);
    EXPECT_TRUE(ctrl().getMainPanel()->isOpen());
}

// The candy is an item cell: it shows the bag's candies on the giving page, and a touch opens
// its tips where the finger is.
TEST_F(FestivalWindowsTest, TheCandyIsAnItemCellCountingTheBagsCandies) {
    // Adds the candy to the item table, so that the cell on the page can find a row for it. The
    // bag packet after it puts seven of them into the bag before the page opens.
    Value candy = Value::table();
    candy.set("bid", Value(25290));
    candy.set("name", Value("糖果"));
    candy.set("quality", Value(1));
    base::Config::get("ItemData").set(25290, candy);
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [{"id": 901, "bid": 25290,
              "quantity": 7}]}}])");
    auto* page = dynamic_cast<game::ActionChrisGiftPanel*>(
        openPage(5053, game::ActionConstants::FestivalPanelType::ChrisGift,
                 R"({"bid": 5053, "aim_list": []})"));
    ASSERT_NE(page, nullptr);
    const auto cell = named(scene(), "candy_item");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isVisible());
    // The kind tells the two cell types apart on the node itself, whatever picture they show.
    EXPECT_EQ(std::string(cell->kind()), "Widget") << "an item cell, not a reward cell's layout";
    EXPECT_EQ(page->candy_item->getGoodsBid(), 25290);
    // Matches the quantity in the bag packet. The record has no aims, so the number cannot have
    // come from there.
    EXPECT_EQ(textOf(page->candy_item->num_label), "7");
    // Checked as empty first, so that the value after the tap can only come from the tap.
    EXPECT_TRUE(common::TipsHelp::tips().isNil());
    tapNode(cell);
    EXPECT_FALSE(common::TipsHelp::tips().isNil());
}

TEST_F(FestivalWindowsTest, ChrisPageRowsFollowTheFilterAndPushedRecordsOnlyUpdate) {
    auto* page = dynamic_cast<game::ActionChrisGiftPanel*>(
        openPage(5053, game::ActionConstants::FestivalPanelType::ChrisGift,
                 R"({"bid": 5053, "aim_list": []})"));
    ASSERT_NE(page, nullptr);
    // A record without aims shows the "done" label, and the content height stays at 276 although
    // there are no rows to fill it.
    EXPECT_TRUE(page->done_label->isVisible());
    EXPECT_EQ(page->scroll_view->getInnerContainerSize().height, 276);
    // The fields in order are the aim, its text, its status and two empty lists. The two aims of 3
    // differ only in status, 0 against 1, and the aim of 6 is unmet like the first.
    game::HolidayAim unmet{3, "", 0, {}, {}}, claimable{3, "", 1, {}, {}}, high{6, "", 0, {}, {}};
    // Sets the player's own state to 5 for the filter. An unmet aim of 3 lies below it and is
    // hidden; the same aim is shown once it can be claimed, and an unmet aim of 6 is shown because
    // it is still ahead.
    FeatureLinks::fill("HorseModel.getOwnState", [](const base::Args&) { return Value(5); });
    EXPECT_FALSE(game::ActionChrisGiftPanel::showsAim(3001, unmet));
    EXPECT_TRUE(game::ActionChrisGiftPanel::showsAim(3001, claimable));
    EXPECT_TRUE(game::ActionChrisGiftPanel::showsAim(3001, high));
    // Under holiday 1001 an unmet aim as high as 9999 is shown as well.
    game::HolidayAim big{9999, "", 0, {}, {}};
    EXPECT_TRUE(game::ActionChrisGiftPanel::showsAim(1001, big));
}

// A sprint page shows the player's own figure of the feature it races: the spirit beast's stage
// comes from the beast feature.
TEST_F(FestivalWindowsTest, TheBeastSprintPageShowsTheOwnStage) {
    // The beast packet arrives before the page opens, so the page has to read the stage from what
    // the beast feature already holds. The record carries no number, so the 4 in the line can only
    // be the packet's.
    play(R"([{"send": 15801, "fields": {"jie": 4}}])");
    auto* page = dynamic_cast<game::ActionChrisGiftPanel*>(openPage(
        game::ActionConstants::Bids::hd_95062_lingshou_sprint,
        game::ActionConstants::FestivalPanelType::ChrisGift, R"({"bid": 95062, "aim_list": []})"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->count_box->isVisible());
    EXPECT_EQ(page->count_line->getString(), "当前仙灵<div fontcolor=#00ff00>4</div>阶");
}

TEST_F(FestivalWindowsTest, OneCandyCelebrationAtATime) {
    // The celebration is a single shared object with a running flag and a root node; the flag is
    // what turns a second start away.
    auto& effect = game::ActionChrisEffect::getInstance();
    // The push names a picture this package lacks: nothing plays without it.
    play(R"([{"send": 16660, "fields": {"code": 1}}, {"send": 16660, "fields": {"code": 7}}])");
    EXPECT_FALSE(effect.running);
    effect.showEffect("E60450", "candy.png");
    ASSERT_TRUE(effect.running);
    const engine::NodePtr first = effect.root;
    step(1);
    // One second into the first celebration. The root must be the very same node, not a new one
    // that looks alike, so a running celebration is neither restarted nor stacked.
    effect.showEffect("E60450", "candy.png");
    EXPECT_EQ(effect.root, first) << "a push while one plays is dropped";
    // Five more seconds, six in all, see the celebration to its end. The flag must drop and the
    // root must go together; a flag left on would block every later celebration, which the start
    // after it checks.
    for (int i = 0; i < 5; ++i)
        step(1);
    EXPECT_FALSE(effect.running);
    EXPECT_FALSE(engine::isLive(first));
    effect.showEffect("E60450", "candy.png");
    EXPECT_TRUE(effect.running);
}

TEST_F(FestivalWindowsTest, TheCandyPushPlaysTheCelebrationWithFallingCandy) {
    // With the candy picture in place the same push that plays nothing in the test above starts
    // the celebration.
    testing_support::writePng(writableDir() / "resource" / "common" / "candy.png");
    auto& effect = game::ActionChrisEffect::getInstance();
    // The celebration hangs on the layer named "top", and its falling candies are direct children
    // of that layer, not of the effect's root. They are counted there by name.
    const auto top = services::ViewManager::getInstance().getLayerByName("top");
    const auto candies = [&top] {
        int n = 0;
        for (const auto& c : top->getChildren())
            n += c->getName() == "candy";
        return n;
    };
    play(R"([{"send": 16660, "fields": {"code": 1}}])");
    ASSERT_TRUE(effect.running);
    ASSERT_TRUE(engine::isLive(effect.root));
    EXPECT_EQ(effect.root->getParent(), top.get());
    // Half a second in ten short steps, so that candies made one after another get frames in which
    // to appear.
    for (int i = 0; i < 10; ++i)
        step(0.05);
    EXPECT_GT(candies(), 0) << "the shower has begun";
    // A second push while it plays changes nothing.
    const engine::NodePtr first = effect.root;
    play(R"([{"send": 16660, "fields": {"code": 1}}])");
    EXPECT_EQ(effect.root, first);
    // Eight seconds are enough for the celebration and its last candy. Candies sit beside the
    // root, so the end of the effect alone does not prove that they are gone; they are counted
    // again.
    for (int i = 0; i < 8; ++i)
        step(1);
    EXPECT_FALSE(effect.running);
    EXPECT_EQ(candies(), 0) << "every candy landed and went";
}

TEST_F(FestivalWindowsTest, TheFeastIconOpensTheFeastWindowOnItsHoliday) {
    game::ActivityCtrl::getInstance().funHandler("godsend");
    // Both ranking entries have the rank 1 and differ in sex, so they share one row. The first
    // name contains markup to show that a player's name is written as it is.
    play(R"([{"expect": 16603, "fields": {"bid": 5076}},
             {"send": 16603, "fields": {"bid": 5076, "remain_sec": 60, "client_reward": "规则",
               "aim_list": [{"aim": 1, "status": 0, "int_args": [{"key": 1, "val": 0},
                 {"key": 2, "val": 12}, {"key": 3, "val": 1}], "item_list": []}],
               "rank_list": [{"srv_id": "", "name": "<b>甲</b>", "sex": 0, "val": 1},
                             {"srv_id": "", "name": "乙", "sex": 1, "val": 1}]}}])");
    const auto window = ctrl().getGodSendPanel();
    ASSERT_TRUE(window->isOpen());
    // The player is in neither entry, so the window says "not ranked", and the button in that
    // state answers with a message and leaves the window open.
    EXPECT_EQ(window->rank_label->getString(), "未上榜");
    EXPECT_EQ(window->btnState, 1);
    ASSERT_TRUE(window->rows.contains(1));
    // The entry with sex 0 fills the left name of the row. The tags have to appear as letters;
    // read as markup they would let a player's name change the window.
    EXPECT_EQ(window->rows[1]->leftName->getString(), "<b>甲</b>") << "a plain label";
    window->onButton();
    EXPECT_TRUE(window->isOpen()) << "a missed ranking only tells so";
    window->close();
}

// Each ranking record lays the rows out again from the top: ten couples, then three, leave three
// rows, and a rank the new record names with one spouse shows no name of the record before.
TEST_F(FestivalWindowsTest, AShorterRankingLeavesNoRowOfTheLongerOne) {
    // Writes a ranking packet of n couples, two entries to a rank. With tag "b" the last rank gets
    // no second spouse: couples(3, "b") holds five entries, the last of them b3_0.
    const auto couples = [](int n, const std::string& tag) {
        std::string list;
        for (int r = 1; r <= n; ++r)
            for (int sex = 0; sex <= 1 && !(r == n && sex == 1 && tag == "b"); ++sex)
                list += std::string(list.empty() ? "" : ",") + R"({"srv_id": "", "name": ")" + tag +
                        std::to_string(r) + "_" + std::to_string(sex) + R"(", "sex": )" +
                        std::to_string(sex) + R"(, "val": )" + std::to_string(r) + "}";
        return R"([{"send": 16603, "fields": {"bid": 5076, "remain_sec": 60, "aim_list": [],
                   "rank_list": [)" +
               list + "]}}]";
    };
    game::ActivityCtrl::getInstance().funHandler("godsend");
    play(R"([{"expect": 16603, "fields": {"bid": 5076}}])");
    play(couples(10, "a"));
    const auto window = ctrl().getGodSendPanel();
    ASSERT_TRUE(window->isOpen());
    ASSERT_EQ(window->rows.size(), 10u);
    play(couples(3, "b"));
    std::vector<std::string> names;
    // Reads the nodes on the list rather than the window's own row table, so a row that was
    // forgotten in the table but left on the screen is still found.
    for (const auto& node : window->list->getInnerContainer()->getChildren()) {
        const auto left = named(node, "left_name");
        const auto right = named(node, "right_name");
        // One text per row holds its name and both spouses, so a single comparison covers a row
        // too many, a wrong rank and a name left over from the longer ranking.
        names.push_back(node->getName() + " " + textOf(left) + "|" + textOf(right));
    }
    // Sorting takes the order of the child nodes out of the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names,
              (std::vector<std::string>{"rank_1 b1_0|b1_1", "rank_2 b2_0|b2_1", "rank_3 b3_0|"}));
    // With three rows the content is no taller than the list itself. A height kept from ten rows
    // would let the player scroll down into empty space.
    EXPECT_DOUBLE_EQ(window->list->getInnerContainerSize().height, window->kListH);
    window->close();
}

// The ranking box has its header bar; the stage carries the event's title, and the reward box its
// background and caption image.
TEST_F(FestivalWindowsTest, TheFeastWindowShowsItsHeaderStageTitleAndRewardBox) {
    // The four pictures have to exist before the window opens so that they are drawn. Each must
    // then give exactly one line in the screen dump: none means it is missing, two that it is
    // drawn twice.
    writePictures(writableDir(), {"common/bg_y_titel1", "action/title_godsend",
                                  "common/bg_hd_jianbian", "txt/txt_cn_actionreward"});
    game::ActivityCtrl::getInstance().funHandler("godsend");
    play(R"([{"expect": 16603, "fields": {"bid": 5076}},
             {"send": 16603, "fields": {"bid": 5076, "remain_sec": 60, "client_reward": "规则",
               "aim_list": [], "rank_list": []}}])");
    ASSERT_TRUE(ctrl().getGodSendPanel()->isOpen());
    for (const char* picture :
         {"resource/common/bg_y_titel1.png", "resource/action/title_godsend.png",
          "resource/common/bg_hd_jianbian.png", "resource/txt/txt_cn_actionreward.png"}) {
        SCOPED_TRACE(picture);
        EXPECT_EQ(lineCount(dumpLinesWith(picture)), 1u);
    }
    ctrl().getGodSendPanel()->close();
}

// The feast, wall and rebate windows end their event the same way: the time left with days, then
// "活动已结束" in the caption's place with the caption emptied, and the count stops. The next
// round's time left puts the caption and the time back where they stood.
TEST_F(FestivalWindowsTest, TheEventEndCountdownOfTheFeastWallRebateAndPartnerWindows) {
    // One row per window. The functions are called while the loop runs, not when the table is
    // built, so each window is opened, scripted and read in its turn.
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<std::string()> script;
        std::function<
            std::pair<std::shared_ptr<base::SizedLabel>, std::shared_ptr<base::SizedLabel>>()>
            labels;
        // True where the end text moves to the place of the emptied caption, false for the partner
        // window, whose end text stays where the time stood.
        bool takesCaptionPlace;
        const char* caption;
        std::function<std::string()> nextRound;
    };
    showIcons({"partner_coming"});
    // The partner window counts to a server time: two seconds from when its case runs.
    const auto inTwoSeconds = [] {
        // Computed at each call, because the server clock moves on with the waits of the cases
        // before. A text made once for the table would name a moment already past when the partner
        // case runs.
        return std::to_string(static_cast<int64_t>(services::GameNet::getInstance().getTime()) + 2);
    };
    const std::vector<Case> cases = {
        {"feast", [] { ctrl().openGodSendPanel(true); },
         [] {
             return R"([{"expect": 16603, "fields": {"bid": 5076}},
             {"send": 16603, "fields": {"bid": 5076, "remain_sec": 2, "client_reward": "规则",
               "aim_list": [], "rank_list": []}}])";
         },
         [] {
             const auto w = ctrl().getGodSendPanel();
             return std::pair{w->time_label, w->time_desc_label};
         },
         true, "活动剩余时间：",
         [] {
             return R"([{"send": 16603, "fields": {"bid": 5076, "remain_sec": 2,
               "client_reward": "规则", "aim_list": [], "rank_list": []}}])";
         }},
        {"wall", [] { ctrl().openActionWallPanel(); },
         [] {
             return R"([{"expect": 16614},
             {"send": 16614, "fields": {"total_score": 0, "time_str": "2", "rule_str": "规则",
               "aim_list": [], "record_list": []}}])";
         },
         [] {
             const auto w = ctrl().getActionWallPanel();
             return std::pair{w->time_label, w->time_desc_label};
         },
         true, "活动剩余时间：",
         [] {
             return R"([{"send": 16614, "fields": {"total_score": 0, "time_str": "2",
               "rule_str": "规则", "aim_list": [], "record_list": []}}])";
         }},
        {"rebate", [] { ctrl().openDoubleMoneyPanel(true); },
         [] {
             return R"([{"expect": 16603, "fields": {"bid": 1017}},
             {"send": 16603, "fields": {"bid": 1017, "remain_sec": 2, "client_reward": "规则",
               "aim_list": []}}])";
         },
         [] {
             const auto w = ctrl().getDoubleMoneyPanel();
             return std::pair{w->time_label, w->time_desc_label};
         },
         true, "活动剩余时间：",
         [] {
             return R"([{"send": 16603, "fields": {"bid": 1017, "remain_sec": 2,
               "client_reward": "规则", "aim_list": []}}])";
         }},
        {"partner", [] { ctrl().openPartnerComingPanel(1); },
         [inTwoSeconds] {
             return R"([{"expect": 22000}, {"send": 22000, "fields": {"end_time": )" +
                    inTwoSeconds() + R"(, "is_buy": 0, "mission_list1": []}}])";
         },
         [] {
             const auto w = ctrl().partnerComingWindow();
             return std::pair{w->time_label, w->time_desc_label};
         },
         false, "活动倒计时：",
         [inTwoSeconds] {
             return R"([{"send": 22000, "fields": {"end_time": )" + inTwoSeconds() +
                    R"(, "is_buy": 0, "mission_list1": []}}])";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        play(c.script());
        // Both labels are held as shared pointers through the case, and both must be live before
        // any text or position is read from them.
        const auto [time, caption] = c.labels();
        ASSERT_TRUE(engine::isLive(time) && engine::isLive(caption));
        // The place of the time while it counts, kept to tell whether the end text has moved and
        // whether the next round puts it back.
        const double timeX = time->getPositionX();
        EXPECT_EQ(time->getString(), common::TimeTool::GetTimeFormatDayII(2));
        EXPECT_EQ(caption->getString(), c.caption);
        // The count starts at 2, shows 1 after a second and ends after two. While it runs, the
        // label must not shift.
        play(R"([{"wait": 1.0}])");
        EXPECT_EQ(time->getString(), common::TimeTool::GetTimeFormatDayII(1));
        EXPECT_DOUBLE_EQ(time->getPositionX(), timeX);
        play(R"([{"wait": 1.0}])");
        EXPECT_EQ(time->getString(), "活动已结束");
        EXPECT_EQ(caption->getString(), "");
        EXPECT_DOUBLE_EQ(time->getPositionX(),
                         c.takesCaptionPlace ? caption->getPositionX() : timeX);
        // Writes a marker over the end text. A timer still running would write its own text again
        // within the next two seconds, so the marker staying proves that the count has stopped.
        time->setString("x");
        play(R"([{"wait": 1.0}, {"wait": 1.0}])");
        EXPECT_EQ(time->getString(), "x") << "the count stopped";
        // Puts the end text back, so the next round starts from the state the window itself had
        // left.
        time->setString("活动已结束");
        play(c.nextRound());
        EXPECT_EQ(time->getString(), common::TimeTool::GetTimeFormatDayII(2)) << "the next round";
        EXPECT_EQ(caption->getString(), c.caption);
        EXPECT_DOUBLE_EQ(time->getPositionX(), timeX);
    }
}

// ---- reward boxes at the largest record

// A reward box that cannot hold the most rewards a record may carry scrolls along its band: every
// cell stands inside it once a finger on the row brings it in, and the last opens its tips. A
// reward naming no row and a zero-filled one leave the box drawn as without them.
TEST_F(FestivalWindowsTest, RewardBoxesOfTheLargestRecordScrollAndShowOnlyWhatTheyCan) {
    using Cells = std::vector<std::shared_ptr<common::AwardItem>>;
    // The three windows differ in how they open, where their cells are and how their packet names
    // a reward's item and count. The defaults for the last two serve the first two windows; the
    // secret orders give their own.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> show;  // opens the window on these rewards
        std::function<Cells()> cells;
        std::function<void()> close;
        const char* bid = "bid";
        const char* num = "num";
    };
    for (const char* file : {"common/bg_83.png", "common/bg_82.png", "common/bg_jiantou6.png"})
        testing_support::writePng(writableDir() / "resource" / file);
    const std::vector<Case> cases = {
        {"feast",
         [this](const std::string& rewards) {
             game::ActivityCtrl::getInstance().funHandler("godsend");
             play(R"([{"expect": 16603, "fields": {"bid": 5076}},
                 {"send": 16603, "fields": {"bid": 5076, "remain_sec": 60, "client_reward": "规则",
                   "aim_list": [{"aim": 1, "status": 0, "int_args": [], "item_list": )" +
                  rewards + "}], \"rank_list\": []}}]");
         },
         [] { return ctrl().getGodSendPanel()->rewards; },
         [] { ctrl().getGodSendPanel()->close(); }},
        {"gift packs",
         [this](const std::string& rewards) {
             FeatureLinks::call("SkyPresentCtrl.openPanel");
             play(R"([{"expect": 16603, "fields": {"bid": 1015}},
                 {"send": 16603, "fields": {"bid": 1015, "remain_sec": 60, "aim_list": [
                   {"aim": 11, "aim_str": "小礼包", "status": 1, "int_args": [{"key": 1, "val": 0}],
                    "item_list": )" +
                  rewards + "}]}}]");
         },
         [] { return game::SkyPresentCtrl::getInstance().getPanel()->itemList; },
         [] { game::SkyPresentCtrl::getInstance().getPanel()->close(); }},
        {"secret orders",
         [this](const std::string& rewards) {
             ctrl().openSecretPanel();
             play(R"([{"expect": 16626},
                 {"send": 16626, "fields": {"remain_sec": 100, "refresh_times": 0, "tot_times": 5,
                   "list": [{"mission_type": 1, "type_name": "初级", "status": 0,
                             "cur_progress": 0, "tot_progress": 1, "aim_str": "完成1个",
                             "item_list": )" +
                  rewards + R"(, "mission_list": []}]}}])");
             // The secret window gets half a second more before its rows are read.
             play(R"([{"wait": 0.5}])");
         },
         [] {
             const auto window = ctrl().getSecretPanel();
             // Gives an empty list while there are no rows, so the caller's assert reports it
             // instead of an index past the end.
             return window->view->rows.empty() ? Cells{} : window->view->rows[0]->cells;
         },
         [] { ctrl().getSecretPanel()->close(); }, "item_bid", "cnt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        std::vector<std::string> dumps;
        std::vector<std::string> paddings = action_testing::unshownRewards(c.bid, c.num);
        // An empty padding goes first, so the first dump shows the box with its three real rewards
        // alone. The next two dumps add an unknown reward and a zero-filled one, and both are
        // compared with the first.
        paddings.insert(paddings.begin(), "");
        for (const std::string& padding : paddings) {
            c.show(action_testing::rewardEntries(3, c.bid, c.num, padding));
            const Cells cells = c.cells();
            ASSERT_FALSE(cells.empty());
            const auto band = action_testing::bandOf(*cells.front());
            ASSERT_TRUE(band);
            // The dump describes the band and everything under it as text. Equal dumps mean that
            // the extra reward left no cell, no gap and no change in the layout.
            dumps.push_back(engine::dumpScreenTree(*band));
            c.close();
            // A short step after the close lets the window go before the next turn opens it again.
            step(0.1);
        }
        EXPECT_EQ(dumps[1], dumps[0]) << "a reward naming no row";
        EXPECT_EQ(dumps[2], dumps[0]) << "a zero-filled reward";

        // Now the fullest record a server may send. The count must match in full, and each cell
        // must be reachable by dragging the row to the left, not merely exist beyond the edge of
        // the box.
        c.show(action_testing::rewardEntries(action_testing::kMostRewards, c.bid, c.num));
        const Cells cells = c.cells();
        EXPECT_EQ(cells.size(), static_cast<size_t>(action_testing::kMostRewards));
        action_testing::expectEveryCellReached(cells, {-200, 0});
        c.close();
        step(0.1);
    }
}

// ---- the sky-gift page

// The page draws the whole still bar, the owned line and its help, though it never fills them.
TEST_F(FestivalWindowsTest, TheSkyGiftPageDrawsItsStillBarOwnedLineAndHelp) {
    for (const char* file : {"common/huoli_bg.png", "common/huoli_bg1.png", "common/tanhao2.png"})
        testing_support::writePng(writableDir() / "resource" / file);
    game::ActionPage* page = openPage(5091, game::ActionConstants::FestivalPanelType::SkyGift,
                                      R"({"bid": 5091, "remain_sec": 60, "aim_list": []})");
    ASSERT_NE(page, nullptr);
    const engine::NodePtr root = page->rootWnd();
    // The sizes are the design's, not the written pictures' own, so a bar drawn without being
    // stretched fails here.
    for (const auto& [name, w, h] :
         {std::tuple{"bar_bg", 428.0, 30.0}, std::tuple{"fill", 420.0, 22.0}}) {
        const engine::NodePtr node = named(root, name);
        ASSERT_TRUE(node) << name;
        EXPECT_EQ(node->getContentSize().width, w) << name;
        EXPECT_EQ(node->getContentSize().height, h) << name;
    }
    // With no progress known the bar reads 0/0 and the fill is hidden. Its node must exist all the
    // same, since its size was checked just above.
    EXPECT_FALSE(named(root, "fill")->isVisible());
    EXPECT_EQ(textOf(named(root, "bar_text")), "0/0");
    EXPECT_TRUE(
        std::dynamic_pointer_cast<engine::Label>(named(root, "bar_text"))->isShadowEnabled());
    EXPECT_NE(textOf(named(root, "owned_line")).find("拥有"), std::string::npos);
    EXPECT_EQ(textOf(named(root, "owned_count")), "0");
    EXPECT_TRUE(named(root, "help_btn"));
    EXPECT_EQ(lineCount(dumpLinesWith("resource/common/tanhao2.png")), 1u);
}

// The page's backdrop fills the page, as the Halloween page's does.
TEST_F(FestivalWindowsTest, TheSkyGiftPagesBackdropFillsThePage) {
    // The picture is written small on purpose: left at its own size it could not cover the page,
    // so the comparison below fails unless it is stretched.
    testing_support::writeSmallPictures(writableDir(), {"bg/bg_19"});
    game::ActionPage* page = openPage(5091, game::ActionConstants::FestivalPanelType::SkyGift,
                                      R"({"bid": 5091, "remain_sec": 60, "aim_list": []})");
    ASSERT_NE(page, nullptr);
    const engine::NodePtr root = page->rootWnd();
    // The backdrop is found by the file it draws, which also proves that the right picture was
    // loaded.
    const auto back = findIn(root, [](const engine::NodePtr& n) {
        const auto image = std::dynamic_pointer_cast<engine::ImageView>(n);
        return image && image->getRenderFile() == "resource/bg/bg_19.png";
    });
    ASSERT_TRUE(back);
    EXPECT_EQ(testing_support::drawnSize(*back), root->getContentSize());
}

// A reward of the record that no cell can show leaves the page's strip as it is without it.
TEST_F(FestivalWindowsTest, TheSkyGiftPageDrawsOnlyTheRewardsACellCanShow) {
    // The list starts with an empty padding, which gives the strip to compare with. The two after
    // it add a reward that names no row and one filled with zeros.
    std::vector<std::string> paddings = action_testing::unshownRewards();
    paddings.insert(paddings.begin(), "");
    std::vector<std::string> dumps;
    testing_support::LogCapture log;
    for (const std::string& padding : paddings) {
        game::ActionPage* page = openPage(5091, game::ActionConstants::FestivalPanelType::SkyGift,
                                          R"({"bid": 5091, "remain_sec": 60, "aim_list": []})");
        ASSERT_NE(page, nullptr);
        // The rewards of this page come with packet 16644 and not with the holiday record, which
        // has an empty aim list here.
        play(R"([{"send": 16644, "fields": {"code": 1, "msg": "", "remain_sec": 60,
                   "item_list": )" +
             action_testing::rewardEntries(2, "bid", "num", padding) + "}}]");
        const engine::NodePtr strip = named(page->rootWnd(), "reward_row");
        ASSERT_TRUE(strip);
        dumps.push_back(engine::dumpScreenTree(*strip));
        // The window is closed on every turn so that the next strip is built from nothing; a strip
        // reused from the turn before could hide a difference.
        ctrl().getMainPanel()->close();
        step(0.1);
    }
    EXPECT_EQ(dumps[1], dumps[0]) << "a reward naming no row";
    EXPECT_EQ(dumps[2], dumps[0]) << "a zero-filled reward";
}

// ---- the Halloween page

TEST_F(FestivalWindowsTest, HalloweenMarksAndTheCandyStillNeeded) {
    struct Mark {
        int64_t v;
        const char* shown;
    };
    // From a thousand up the mark is shortened to one decimal with a zero decimal dropped, and
    // from ten thousand the unit is "w". So 2000 gives 2k, 1500 gives 1.5k, 9999 is 9.999 thousand
    // and rounds to 10k, and 12000 gives 1.2w.
    for (const Mark& m : {Mark{2000, "2k"}, Mark{1500, "1.5k"}, Mark{9999, "10k"},
                          Mark{12000, "1.2w"}, Mark{30000, "3w"}, Mark{999, "999"}})
        EXPECT_EQ(game::ActionHalloweenView::shortMark(m.v), m.shown) << m.v;
    for (const char* file : {"common/bg_19.png", "common/huoli_bg.png", "common/huoli_bg1.png"})
        testing_support::writePng(writableDir() / "resource" / file);
    // Opened step by step instead of through openPage, because this page asks for 16644 and not
    // for a holiday record.
    ctrl().openMainPanel(game::ActionIDConstants::YunYing);
    play(R"([{"expect": 16601},
             {"send": 16601, "fields": {"holiday_list": [{"bid": 5048, "panel_type": 38}]}},
             {"expect": 16644},
             {"send": 16644, "fields": {"code": 1, "msg": "", "remain_sec": 0, "progress": 1,
               "item_list": [{"bid": 101, "num": 1}, {"bid": 102, "num": 2}],
               "progress_list": [{"point": 2000}, {"point": 30000}]}}])");
    auto* page = dynamic_cast<game::ActionHalloweenView*>(ctrl().getMainPanel()->currentPage());
    ASSERT_NE(page, nullptr);
    // The backdrop stretches over the page; the bar and its fill take their own sizes.
    for (const auto& [name, w, h] :
         {std::tuple{"page_bg", page->root_wnd->getContentSize().width,
                     page->root_wnd->getContentSize().height},
          std::tuple{"bar_bg", 428.0, 30.0}, std::tuple{"fill", 420.0, 22.0}}) {
        const engine::NodePtr node = named(page->root_wnd, name);
        ASSERT_TRUE(node) << name;
        EXPECT_EQ(node->getContentSize().width, w) << name;
        EXPECT_EQ(node->getContentSize().height, h) << name;
    }
    // The text measures against the last mark, 30000, although the next one to reach is 2000.
    EXPECT_EQ(page->barText->getString(), "1/30000");
    EXPECT_TRUE(page->barText->isShadowEnabled());
    EXPECT_EQ(page->barText->getShadowColor(), config::ConfigColor::labelColor(6));
    // One of 30000 would be a few thousandths of a percent, so the fill is not in plain proportion
    // to the total; the value is pinned here.
    EXPECT_DOUBLE_EQ(page->fill->getPercent(), 2.6);
    EXPECT_TRUE(page->remainLine->isVisible());
    // The candy still needed is counted to the next mark: 2000 less the 1 already given is 1999.
    EXPECT_NE(page->remainLine->getString().find(">1999<"), std::string::npos);
    EXPECT_EQ(page->cells.size(), 2u);
    EXPECT_EQ(page->time_label->getString(), "活动已结束");
    // Past the last mark: no candy line, a full bar; fewer rewards, fewer cells.
    play(R"([{"send": 16644, "fields": {"code": 1, "msg": "", "remain_sec": 30,
               "progress": 30000, "item_list": [{"bid": 101, "num": 1}],
               "progress_list": [{"point": 2000}, {"point": 30000}]}}])");
    // Progress equal to the last mark counts as reached: nothing is left to need, and the bar is
    // full. The two cells from the first packet must shrink to the one reward of this packet.
    EXPECT_FALSE(page->remainLine->isVisible());
    EXPECT_DOUBLE_EQ(page->fill->getPercent(), 100);
    EXPECT_EQ(page->cells.size(), 1u);
    // No marks at all: the full value is 1.
    play(R"([{"send": 16644, "fields": {"code": 1, "msg": "", "remain_sec": 30, "progress": 0,
               "item_list": [], "progress_list": []}}])");
    // With an empty mark list there is no last mark to divide by, so 1 stands in for it. The text
    // reads 0/1 and the fill is hidden.
    EXPECT_EQ(page->barText->getString(), "0/1");
    EXPECT_FALSE(page->fill->isVisible());
}

// ---- the gift packs

TEST_F(FestivalWindowsTest, GiftPacksSelectTheFirstOpenPackAndClaimOnlyAReachedOne) {
    for (const char* file : {"common/bg_83.png", "common/bg_82.png", "common/bg_jiantou6.png"})
        testing_support::writePng(writableDir() / "resource" / file);
    FeatureLinks::call("SkyPresentCtrl.openPanel");
    // Two packs already claimed (status 2) come before one that can be claimed (status 1). No time
    // is left either, so the end text is checked on the same opening.
    play(R"([{"expect": 16603, "fields": {"bid": 1015}},
             {"send": 16603, "fields": {"bid": 1015, "remain_sec": 0, "aim_list": [
               {"aim": 11, "aim_str": "小礼包", "status": 2, "int_args": [{"key": 1, "val": 0}],
                "item_list": [{"bid": 101, "num": 1}]},
               {"aim": 12, "aim_str": "中礼包", "status": 2, "int_args": [{"key": 1, "val": 0}],
                "item_list": [{"bid": 102, "num": 1}]},
               {"aim": 13, "aim_str": "大礼包", "status": 1, "int_args": [{"key": 1, "val": 0}],
                "item_list": [{"bid": 103, "num": 1}, {"bid": 104, "num": 2}]}]}}])");
    const auto window = game::SkyPresentCtrl::getInstance().getPanel();
    ASSERT_TRUE(window->isOpen());
    // The index counts from zero. Packs 0 and 1 are claimed, so the window selects the third, the
    // first one still open.
    EXPECT_EQ(window->index, 2u);
    // The strip and the name plates stretch to their sizes; the arrow stands on the strip.
    for (const auto& [name, w, h] :
         {std::tuple{"goods_strip_bg", 450.0, 100.0}, std::tuple{"name_plate_2", 125.0, 25.0}}) {
        const engine::NodePtr node = named(scene(), name);
        ASSERT_TRUE(node) << name;
        EXPECT_EQ(node->getContentSize().width, w) << name;
        EXPECT_EQ(node->getContentSize().height, h) << name;
    }
    const engine::NodePtr arrow = named(scene(), "goods_arrow");
    ASSERT_TRUE(arrow);
    // The strip is 100 high and the arrow's anchor is its bottom edge, so at height 100 the arrow
    // stands exactly on the strip's top.
    EXPECT_EQ(arrow->getPositionY(), 100);
    EXPECT_EQ(arrow->getAnchorPoint().y, 0);
    EXPECT_NE(window->need_label->getString().find("恭喜您获得"), std::string::npos);
    EXPECT_NE(window->need_label->getString().find("大礼包"), std::string::npos);
    EXPECT_EQ(window->itemList.size(), 2u);
    // Thirteen spaces stand before the text when the event is already over as the window opens. A
    // count that runs out while the window is open writes twelve, so the two texts come from
    // different places.
    EXPECT_EQ(window->time_label->getString(), std::string(13, ' ') + "活动已结束");
    // Tapping a claimed pack still selects it and shows its contents' index, but answers with a
    // toast and sends nothing.
    window->onGiftTap(0);
    EXPECT_EQ(lastToast(), "该礼包已领取");
    EXPECT_EQ(window->index, 0u);
    EXPECT_TRUE(got(16604, "aim").empty());
    window->onGiftTap(2);
    // The claim names the aim from the record, 13, and not the index 2 that was tapped; its second
    // field is 0 for a gift pack.
    EXPECT_EQ(got(16604, "aim"), std::vector<int64_t>{13});
    EXPECT_EQ(got(16604, "arg"), std::vector<int64_t>{0});
    window->close();
}

// A count run out by its ticks shows its last second and ends below it, after twelve spaces.
TEST_F(FestivalWindowsTest, GiftPacksCountTheirLastSecondBeforeTheEnd) {
    FeatureLinks::call("SkyPresentCtrl.openPanel");
    play(R"([{"expect": 16603, "fields": {"bid": 1015}},
             {"send": 16603, "fields": {"bid": 1015, "remain_sec": 2, "aim_list": [
               {"aim": 11, "aim_str": "小礼包", "status": 0, "int_args": [{"key": 1, "val": 6}],
                "item_list": [{"bid": 101, "num": 1}]}]}}])");
    const auto window = game::SkyPresentCtrl::getInstance().getPanel();
    ASSERT_TRUE(window->isOpen());
    const std::string counting = "活动剩余时间：";
    EXPECT_EQ(window->time_label->getString().rfind(counting, 0), 0u);
    // The count opens with 2 seconds. The two steps take it to 1 and to 0, and the counting text
    // has to stay for both; the end text comes with the third step, when the count falls below
    // zero.
    for (const char* second : {"one second left", "the last second"}) {
        step(1);
        EXPECT_EQ(window->time_label->getString().rfind(counting, 0), 0u)
            << second << ": " << window->time_label->getString();
    }
    step(1);
    EXPECT_EQ(window->time_label->getString(), std::string(12, ' ') + "活动已结束");
    window->close();
}

// The event carries three packs: a record of more fills the three slots and logs the rest.
TEST_F(FestivalWindowsTest, GiftPacksOfMoreThanThreeFillTheSlotsAndLogTheRest) {
    testing_support::LogCapture log;
    FeatureLinks::call("SkyPresentCtrl.openPanel");
    std::string aims;
    // Builds the aims 11 to 14 as packs named 1 to 4, each already claimed, so there is one more
    // than the window has slots for.
    for (int i = 1; i <= 4; ++i)
        aims += std::string(i > 1 ? ", " : "") + R"({"aim": )" + std::to_string(10 + i) +
                R"(, "aim_str": "礼包)" + std::to_string(i) +
                R"(", "status": 2, "int_args": [{"key": 1, "val": 0}], "item_list": [{"bid": 10001,
                   "num": 1}]})";
    play(R"([{"expect": 16603, "fields": {"bid": 1015}},
             {"send": 16603, "fields": {"bid": 1015, "remain_sec": 60, "aim_list": [)" +
         aims + "]}}]");
    const auto window = game::SkyPresentCtrl::getInstance().getPanel();
    ASSERT_TRUE(window->isOpen());
    // The third slot must show the third pack, not the fourth: the cut takes the first packs in
    // the order of the record.
    EXPECT_EQ(window->name_label_List[2]->getString(), "礼包3");
    EXPECT_TRUE(window->finish_icon_list[2]->isVisible());
    EXPECT_EQ(window->index, 2u) << "every pack claimed: the third is selected";
    EXPECT_TRUE(log.contains("4 packs, the window shows the first 3")) << log.lines().size();
    window->close();
}

// ---- the rebate popup and the one-shot openers

TEST_F(FestivalWindowsTest, AnOpenerWhoseAnswerNeverCameLetsGo) {
    // Both calls send their request, since an unanswered ask does not hold back the next one.
    // After eleven seconds without an answer neither of them waits any longer.
    ctrl().openDiscountPanel();
    ctrl().openDiscountPanel();
    play(R"([{"expect": 16664}, {"expect": 16664}, {"wait": 11}])");
    // The late answer opens nothing.
    play(R"([{"send": 16664, "fields": {"status": 0, "rate": 20, "end_time": 1003600}}])");
    EXPECT_FALSE(ctrl().getDiscountPanel()->isOpen());
    // A lapsed wait must not leave the opener stuck: a new tap asks again, and this time the
    // answer opens the popup.
    ctrl().openDiscountPanel();
    play(R"([{"expect": 16664},
             {"send": 16664, "fields": {"status": 0, "rate": 20, "end_time": 1003600}}])");
    EXPECT_TRUE(ctrl().getDiscountPanel()->isOpen());
}

// A tap made offline waits for nothing, and a reconnect ends a wait: the data that comes
// afterwards opens no window by itself.
TEST_F(FestivalWindowsTest, AnOpenerWaitsOnlyOnItsOwnConnection) {
    // Carries the data of both windows, so one push shows for each opener whether it still waits.
    const char* data =
        R"([{"send": 16664, "fields": {"status": 0, "rate": 20, "end_time": 1003600}},
                           {"send": 16614, "fields": {"total_score": 1, "aim_list": []}}])";
    // Runs the whole sequence for both kinds of reconnect the helper offers.
    for (const bool relogin : {false, true}) {
        SCOPED_TRACE(relogin);
        // First half: the taps are made with the connection down. When the data comes after the
        // reconnect, it must be taken as plain data and open neither window.
        net.DisconnectLoginServer();
        ctrl().openDiscountPanel();
        ctrl().openActionWallPanel();
        reconnect(relogin);
        play(data);
        // Second half: the taps are made online and their requests do reach the peer, which the
        // script checks. The reconnect then comes before any answer, so the waits have to end with
        // the connection they were made on.
        ctrl().openDiscountPanel();
        ctrl().openActionWallPanel();
        play(R"([{"expect": 16664}, {"expect": 16614}])");
        reconnect(relogin);
        play(data);
        EXPECT_FALSE(ctrl().getDiscountPanel()->isOpen());
        EXPECT_FALSE(ctrl().getActionWallPanel()->isOpen());
    }
}

TEST_F(FestivalWindowsTest, RebateCountdownTurnsAtFifteenMinutesAndClosesAtTheEnd) {
    const auto popup = ctrl().getDiscountPanel();
    struct Case {
        int64_t left;
        Strings digits;
        bool red;
        int64_t percent;
    };
    // The whole bar is 10800 seconds. 901 and 900 both give 8 percent once cut to a whole number,
    // and red begins at exactly 900. 5400 is half. 360000 seconds are a hundred hours, which two
    // digits cannot show, so the clock reads zeros with a full bar.
    for (const Case& c :
         {Case{901, {"00", "15", "01"}, false, 8}, Case{900, {"00", "15", "00"}, true, 8},
          Case{5400, {"01", "30", "00"}, false, 50},
          Case{360000, {"00", "00", "00"}, false, 100}}) {
        SCOPED_TRACE(c.left);
        Value info = Value::table();
        info.set("rate", Value(20));
        // The end is given as a server time, so the popup has to take the server clock away from
        // it to get the time left.
        info.set("end_time", Value(kNow + c.left));
        popup->openPanelByInfo(info);
        ASSERT_TRUE(popup->isOpen());
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(popup->digits[i]->getString(), c.digits[i]);
        EXPECT_EQ(popup->isProgressRed, c.red);
        EXPECT_EQ(static_cast<int64_t>(popup->bar->getPercent()), c.percent);
        // The text for the atlas is the rate with a dot in front of it.
        EXPECT_EQ(popup->rateLabel->getString(), ".20");
        popup->close();
        step(0.1);
    }
    // An offer already over shows zeros and closes at once.
    Value over = Value::table();
    // The end lies five seconds back, so the time left is negative. It must not reach the digits
    // as a negative number, and the popup has to be closed one short step later.
    over.set("rate", Value(20));
    over.set("end_time", Value(kNow - 5));
    popup->openPanelByInfo(over);
    step(0.1);
    EXPECT_FALSE(popup->isOpen());
}

// The popup stands on its own background and close button and writes the rate in its digit
// atlas, the rate image right after it.
TEST_F(FestivalWindowsTest, TheRebatePopupWritesTheRateInItsDigitAtlas) {
    writePictures(writableDir(), {"common/bg_75", "common/close", "num/num5"});
    ctrl().openDiscountPanel();
    play(R"([{"expect": 16664},
             {"send": 16664, "fields": {"status": 0, "rate": 35, "end_time": 1005000}}])");
    const auto popup = ctrl().getDiscountPanel();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(lineCount(dumpLinesWith("resource/common/bg_75.png")), 1u);
    EXPECT_EQ(lineCount(dumpLinesWith("resource/common/close.png")), 1u);
    // The dump writes an atlas label as its quoted text and its atlas file, so this line checks
    // the rate and the picture it is drawn with together.
    EXPECT_EQ(lineCount(dumpLinesWith("\".35\" atlas=resource/num/num5.png")), 1u)
        << dumpLinesWith("atlas=");
    // The image starts where the label ends, whatever the number of digits. A place set before the
    // text is known would leave a gap or an overlap for a rate of another width.
    EXPECT_DOUBLE_EQ(popup->barImage->getPositionX(),
                     popup->rateLabel->getPositionX() + popup->rateLabel->getContentSize().width);
    popup->close();
}

// The popup's title picture stands above the panel's top edge, centred on it.
TEST_F(FestivalWindowsTest, TheRebatePopupsTitleStandsAboveItsPanel) {
    testing_support::writeSmallPictures(writableDir(), {"action/txt_cn_title2_1119"});
    ctrl().openDiscountPanel();
    play(R"([{"expect": 16664},
             {"send": 16664, "fields": {"status": 0, "rate": 20, "end_time": 1005000}}])");
    const auto popup = ctrl().getDiscountPanel();
    ASSERT_TRUE(popup->isOpen());
    const auto panel = named(scene(), "action_discount_panel");
    ASSERT_TRUE(panel);
    // The title has no name to look for, so it is found by the picture it shows, below the popup's
    // own root.
    const auto titleNode = findIn(panel, [](const engine::NodePtr& n) {
        const auto image = std::dynamic_pointer_cast<engine::ImageView>(n);
        return image && image->getRenderFile() == "resource/action/txt_cn_title2_1119.png";
    });
    ASSERT_TRUE(titleNode);
    const engine::Rect box = testing_support::screenBox(*named(panel, "panel"));
    const engine::Rect title = testing_support::screenBox(*titleNode);
    // The title keeps the picture's own size instead of being stretched. Its lower edge then has
    // to meet the upper edge of the panel, with both centred on the same line.
    EXPECT_EQ(testing_support::drawnSize(*titleNode), testing_support::kSmallPicture);
    EXPECT_DOUBLE_EQ(title.getMinY(), box.getMaxY());
    EXPECT_DOUBLE_EQ(title.getMidX(), box.getMidX());
    popup->close();
}

// The popup's rule lines are the design table's text.
TEST_F(FestivalWindowsTest, TheRebatePopupShowsTheRulesOfItsTipsTable) {
    // Works on a deep copy, so the shared table keeps its own text, and puts the changed copy in
    // its place before the popup opens. Finding the new text on the screen shows that the rule
    // line is read from the table.
    Value tips = base::Config::get("TipsConstant").deepCopy();
    ASSERT_TRUE(tips.isTable());
    tips.set("charge_return_timelimit_tips1", Value("首充返利规则已更新"));
    replaceTable("TipsConstant", tips);
    ctrl().openDiscountPanel();
    play(R"([{"expect": 16664},
             {"send": 16664, "fields": {"status": 0, "rate": 20, "end_time": 1005000}}])");
    const auto popup = ctrl().getDiscountPanel();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_NE(reading("首充返利规则已更新"), nullptr);
    popup->close();
}

// The count follows the server clock: 00 00 00 shows for one tick, the next tick closes.
TEST_F(FestivalWindowsTest, RebateCountdownClosesThePopupAtTheFirstTickBelowZero) {
    ctrl().openDiscountPanel();
    // The end is two seconds after the starting time of the server clock.
    play(R"([{"expect": 16664},
             {"send": 16664, "fields": {"status": 0, "rate": 20, "end_time": 1000002}}])");
    const auto popup = ctrl().getDiscountPanel();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->digits[2]->getString(), "02");
    // Two ticks bring the count from 02 to 00, and the popup must still be open to show it. The
    // third tick goes below zero and closes it; the extra tenth of a second lets the closing
    // finish.
    play(R"([{"wait": 1.0}, {"wait": 1.0}])");
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->digits[2]->getString(), "00");
    play(R"([{"wait": 1.0}, {"wait": 0.1}])");
    EXPECT_FALSE(popup->isOpen());
}

// ---- sizes as drawn (pictures written small, so a picture left at its own size shows)

// The wish wall's panel, wall area, shading strips and bar draw at the design's sizes, and the
// goal markers stand on the bar as drawn.
TEST_F(FestivalWindowsTest, TheWishWallDrawsItsAreasAndBarAtTheirSizes) {
    using testing_support::drawnSize;
    // Each of these pictures is written at the small size, so any area that is not stretched to
    // its design size shows up in the comparison.
    testing_support::writeSmallPictures(
        writableDir(),
        {"bg/bg_1", "bg/bg_19", "bg/bg_jianbian10", "common/bg_loading2", "common/bg_loading1"});
    ctrl().openActionWallPanel();
    play(R"([{"expect": 16614},
             {"send": 16614, "fields": {"total_score": 100, "time_str": "x", "rule_str": "",
               "aim_list": [{"aim": 100, "status": 0, "item_list": [{"bid": 101, "num": 1}]},
                            {"aim": 200, "status": 0, "item_list": [{"bid": 102, "num": 1}]}],
               "record_list": []}}])");
    const auto wall = ctrl().getActionWallPanel();
    ASSERT_TRUE(wall->isOpen());
    // The wall area's parent is the root that also holds the panel background and the bar, so the
    // search starts one level above the wall.
    const auto root = wall->wall->getParent()->shared_from_this();
    for (const auto& [name, size] :
         {std::pair{"panel_bg", engine::Size{1053, 576}},
          std::pair{"wall_bg", engine::Size{1034, 559}},
          std::pair{"shade_top", engine::Size{1034, 6}},
          std::pair{"shade_bottom", engine::Size{1034, 6}},
          std::pair{"bar_bg", engine::Size{757, 22}}, std::pair{"bar", engine::Size{751, 13}}}) {
        const auto node = named(root, name);
        ASSERT_TRUE(node) << name;
        EXPECT_EQ(drawnSize(*node), size) << name;
    }
    // The bar is made visible so that its drawn part can be measured. With 100 of the goals 100
    // and 200 one of two equal shares is reached, so half of the 751 should be drawn.
    wall->bar->setVisible(true);
    EXPECT_DOUBLE_EQ(testing_support::drawnFill(*wall->bar), 751 * wall->bar->getPercent() / 100);
    // The bar's left edge, where the markers count from.
    const auto barBg = named(root, "bar_bg");
    // The background is placed by its centre and is 757 wide, so taking away 378.5 gives its left
    // edge. The markers count from kBarX; if the two part, they no longer stand on the bar.
    EXPECT_DOUBLE_EQ(barBg->getPositionX() - 757.0 / 2, game::ActionWallPanel::kBarX);
}

// The lantern wall's counter plate is 100 x 31.
TEST_F(FestivalWindowsTest, TheLanternWallsCounterPlateDrawsAtItsSize) {
    testing_support::writeSmallPictures(writableDir(), {"bg/bg_59"});
    // The lantern wall is made directly and held by this pointer, not taken from the controller.
    // Opening it needs no packet, so the plate can be measured after one frame.
    auto wall = std::make_shared<game::ActionWallEffectPanel>(&ctrl());
    wall->open();
    step(0);
    const auto plate = named(scene(), "counter_plate");
    ASSERT_TRUE(plate);
    EXPECT_EQ(testing_support::drawnSize(*plate), (engine::Size{100, 31}));
    wall->close();
}

// The counter's caption "剩余：" stands at the plate's left, clear of the plate and what it
// carries; the icon and the count stand on the plate.
TEST_F(FestivalWindowsTest, TheLanternWallsCounterCaptionStandsLeftOfItsPlate) {
    testing_support::writeSmallPictures(writableDir(), {"bg/bg_59", "common/flower_lantern"});
    auto wall = std::make_shared<game::ActionWallEffectPanel>(&ctrl());
    wall->open();
    step(0);
    const auto plate = named(scene(), "counter_plate");
    const auto caption = reading("剩余：");
    const auto count = named(scene(), "own_num");
    ASSERT_TRUE(plate && caption && count);
    const engine::Rect plateBox = testing_support::screenBox(*plate);
    const engine::Rect captionBox = testing_support::screenBox(*caption);
    // The caption has to end at the plate's left edge, give or take half a pixel, and no more than
    // 20 pixels before it. The two bounds together catch both a caption lying on the plate and one
    // that has drifted away.
    EXPECT_LE(captionBox.getMaxX(), plateBox.getMinX() + 0.5);
    EXPECT_GT(captionBox.getMaxX(), plateBox.getMinX() - 20) << "beside the plate";
    EXPECT_FALSE(testing_support::overlap(captionBox, plateBox));
    // The count belongs on the plate, so its whole box has to lie inside it, which also fails if
    // the number is drawn too large.
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*count), plateBox));
    wall->close();
}

// The rebate popup's band is 424 x 130 and its time bar 372 x 24 on its 372 x 24 background,
// also once it has turned to its last-minutes picture.
TEST_F(FestivalWindowsTest, TheRebatePopupDrawsItsBandAndTimeBarAtTheirSizes) {
    using testing_support::drawnSize;
    testing_support::writeSmallPictures(writableDir(), {"bg/bg_jianbian4", "common/bg_jifen",
                                                        "common/bg_jifen4", "common/bg_jifen3"});
    ctrl().openDiscountPanel();
    // 5400 seconds after the starting time, half of the bar's full 10800.
    play(R"([{"expect": 16664},
             {"send": 16664, "fields": {"status": 0, "rate": 20, "end_time": 1005400}}])");
    const auto popup = ctrl().getDiscountPanel();
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(drawnSize(*named(scene(), "rate_band")), (engine::Size{424, 130}));
    EXPECT_EQ(drawnSize(*named(scene(), "bar_bg")), (engine::Size{372, 24}));
    EXPECT_EQ(drawnSize(*popup->bar), (engine::Size{372, 24}));
    EXPECT_DOUBLE_EQ(testing_support::drawnFill(*popup->bar), 372 * 0.5) << "5400 s of 10800";
    popup->close();
    step(0.1);
    // Opens the popup a second time with 900 seconds left, the largest value that turns the bar
    // red.
    Value info = Value::table();
    info.set("rate", Value(20));
    info.set("end_time", Value(kNow + 900));
    popup->openPanelByInfo(info);
    ASSERT_TRUE(popup->isProgressRed);
    EXPECT_EQ(popup->bar->getRenderFile(), "resource/common/bg_jifen3.png");
    // Measured again because the bar now shows another picture; a size that came with the first
    // picture alone would be lost in the change.
    EXPECT_EQ(drawnSize(*popup->bar), (engine::Size{372, 24}));
    popup->close();
}

// The wedding-feast ranking box is 528 x 330.
TEST_F(FestivalWindowsTest, TheFeastRankingBoxDrawsAtItsSize) {
    testing_support::writeSmallPictures(writableDir(), {"common/bg_y_1"});
    // Opened without any record: the ranking box belongs to the frame and must have its size
    // before data arrives.
    ctrl().openGodSendPanel(true);
    play("[]");
    const auto box = named(scene(), "rank_box");
    ASSERT_TRUE(box);
    EXPECT_EQ(testing_support::drawnSize(*box), (engine::Size{528, 330}));
    ctrl().openGodSendPanel(false);
}

// ---- the recharge rebate window

TEST_F(FestivalWindowsTest, RebateRowsFillTheServerTemplateLiterally) {
    // Fills each "%s" from the left with the next value and leaves everything else as written. Two
    // values fill the first two marks; "%d" and "%%" stay, and the third "%s" has no value left
    // and stays too.
    EXPECT_EQ(game::festival::fillMarks("a%sb%dc%%d%se%s", {"<1>", "<2>"}), "a<1>b%dc%%d<2>e%s");
    EXPECT_EQ(game::festival::fillMarks("%s", {}), "%s");
    ctrl().openDoubleMoneyPanel(true);
    // In the first aim 680 fills the first mark, an image the second, and the 3 under key 1 is the
    // number of claims left. The second aim has 0 under that key and nothing to fill its marks
    // with but the same keys' defaults.
    play(R"([{"expect": 16603, "fields": {"bid": 1017}},
             {"send": 16603, "fields": {"bid": 1017, "remain_sec": 2, "client_reward": "规则",
               "aim_list": [
                 {"aim": 1, "aim_str": "充%s返%s%d%%", "int_args": [{"key": 1, "val": 3},
                   {"key": 2, "val": 0}, {"key": 3, "val": 680}]},
                 {"aim": 2, "aim_str": "充%s返%s", "int_args": [{"key": 1, "val": 0}]}]}}])");
    const auto window = ctrl().getDoubleMoneyPanel();
    ASSERT_EQ(window->richLabel.size(), 2u);
    const std::string first = window->richLabel[0]->getString();
    // Found at position 0, so the line begins with the filled template. The literal "%d%%" further
    // on shows that the server's text is not passed through a number format, where it could read
    // values that do not exist.
    EXPECT_EQ(first.find("充<div fontcolor=#FFFCA000>680</div>返<img src='"), 0u) << first;
    EXPECT_NE(first.find("%d%% 可领<div fontcolor=#ff00ff00>3</div> 次)"), std::string::npos)
        << first;
    // No claims left turns the ending of the line into "already claimed".
    EXPECT_NE(window->richLabel[1]->getString().find("已领取)"), std::string::npos);
    EXPECT_EQ(window->rule_label->getString(), "规则");
    play(R"([{"wait": 1.0}, {"wait": 1.0}, {"wait": 1.0}])");
    EXPECT_EQ(window->time_label->getString(), "活动已结束");
    EXPECT_EQ(window->time_desc_label->getString(), "");
}

// The rebate's record pushed again as it stands: the countdown reads on as its tick reads; after
// the end the same time left is the next round, with the caption and the time back in place.
TEST_F(FestivalWindowsTest, TheRebatesSameRecordAgainLeavesItsCountdownAsItRuns) {
    ctrl().openDoubleMoneyPanel(true);
    // The same text is sent three times: to open the window, in the middle of the count and after
    // its end. Only the moment differs.
    const std::string record = R"({"bid": 1017, "remain_sec": 2, "client_reward": "规则",
                                   "aim_list": []})";
    play(R"([{"expect": 16603, "fields": {"bid": 1017}}, {"send": 16603, "fields": )" + record +
         "}]");
    const auto window = ctrl().getDoubleMoneyPanel();
    const std::string push = R"([{"send": 16603, "fields": )" + record + "}]";
    // 1.1 seconds in all, so the first tick is past and the label reads 1.
    play(R"([{"wait": 0.6}, {"wait": 0.5}])");
    ASSERT_EQ(window->time_label->getString(), common::TimeTool::GetTimeFormatDayII(1));
    play(push);
    // The pushed record still says 2 seconds, but the label must stay at 1. Taking the record at
    // its word would make the time jump back with every push.
    EXPECT_EQ(window->time_label->getString(), common::TimeTool::GetTimeFormatDayII(1));
    // The second half of the count: 2.1 seconds after the opening the event is over, so the push
    // in between has not stretched it either.
    play(R"([{"wait": 0.5}, {"wait": 0.5}])");
    ASSERT_EQ(window->time_label->getString(), "活动已结束");
    EXPECT_EQ(window->time_desc_label->getString(), "");
    // Despite its name this is the place of the end text, where the caption stood. The next round
    // must move the time to the right of it again.
    const double counting = window->time_label->getPositionX();
    play(push);
    EXPECT_EQ(window->time_label->getString(), common::TimeTool::GetTimeFormatDayII(2));
    EXPECT_EQ(window->time_desc_label->getString(), "活动剩余时间：");
    EXPECT_GT(window->time_label->getPositionX(), counting);
}

// ---- the festival blessing

TEST_F(FestivalWindowsTest, BlessingTipsShowTheBlessingWithoutTouchingTheItemRecord) {
    const int64_t item = 30101;
    Value row = Value::table();
    // Fills an array row of 31 fields with zeros, so the ones set after it lie inside the row.
    // Field 23 is the description, as the check of "desc" near the end shows.
    for (int c = 1; c <= 31; ++c)
        row.append(Value(0));
    row.set(1, Value(item));
    row.set(2, Value("福袋"));
    row.set(3, Value(1));
    row.set(23, Value("原本的说明"));
    base::Config::get("ItemData").set(item, row);
    // The first aim's number is also the id of the item added above, and the second, 77, has no
    // row of its own. Status 0 and 1 give one column without a button and one to be opened.
    auto* page = dynamic_cast<game::ActionFestivalBlessingView*>(
        openPage(5100, game::ActionConstants::FestivalPanelType::FestivalBlessing,
                 R"({"bid": 5100, "remain_sec": 0, "aim_list": [
             {"aim": 30101, "aim_str": "充值福利一", "status": 0,
              "int_args": [{"key": 1, "val": 60}, {"key": 2, "val": 0}, {"key": 3, "val": 1},
                           {"key": 4, "val": 2}]},
             {"aim": 77, "aim_str": "充值福利二", "status": 1,
              "int_args": [{"key": 1, "val": 300}, {"key": 2, "val": 600}]}]})"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->time_label->getString(), "活动已结束");
    ASSERT_EQ(page->columns.size(), 2u);
    // In state 0 the first column hides its button. The second has amounts under keys 1 and 2, 300
    // and 600, and joins them with "or".
    EXPECT_FALSE(page->columns[0]->btn->isVisible());
    EXPECT_EQ(page->columns[0]->condition->getString().find("单笔充值 <div fontcolor="), 0u);
    EXPECT_NE(page->columns[1]->condition->getString().find("300元宝或600元宝"), std::string::npos);
    // The help text is the aims' own texts in the order of the record, one to a line.
    EXPECT_EQ(page->tip_str, "充值福利一\n充值福利二");
    // Opens the tips of the first column at a screen point. They have to show the blessing's text
    // where the item's description would stand.
    page->showBlessingTips(0, {400, 300});
    step(0.1);
    const auto desc = findIn(scene(), [](const engine::NodePtr& n) {
        return n->getName() == "desc" && textOf(n) == "充值福利一";
    });
    EXPECT_NE(desc, nullptr);
    // The item row must still have its own description afterwards. If the text were written into
    // the shared row, each later tip of this item would show the blessing.
    EXPECT_EQ(config::ItemTable::get(item)["desc"].toText(), "原本的说明");
    // An aim that is no item opens nothing and fails nothing.
    page->showBlessingTips(1, {400, 300});
}

// However many aims a record holds, the page draws its three columns and logs the cut.
TEST_F(FestivalWindowsTest, BlessingDrawsAtMostThreeColumns) {
    testing_support::LogCapture log;
    std::string aims;
    // Five aims for a page with room for three columns.
    for (int i = 1; i <= 5; ++i)
        aims += std::string(i > 1 ? ", " : "") + R"({"aim": )" + std::to_string(i) +
                R"(, "aim_str": "福利", "status": 1, "int_args": [{"key": 1, "val": 60}]})";
    auto* page = dynamic_cast<game::ActionFestivalBlessingView*>(
        openPage(5100, game::ActionConstants::FestivalPanelType::FestivalBlessing,
                 R"({"bid": 5100, "remain_sec": 0, "aim_list": [)" + aims + "]}"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->columns.size(), 3u);
    // The help text is cut together with the columns: three lines and not five.
    EXPECT_EQ(page->tip_str, "福利\n福利\n福利");
    EXPECT_TRUE(log.contains("5 blessings, the page draws the first 3")) << log.lines().size();
}

// A blessing claimed up, then open again (a new day's record), loses the claimed colour.
TEST_F(FestivalWindowsTest, ABlessingOpenAgainLosesTheClaimedLabelColour) {
    // The two records differ only in the status, so any change of the label comes from that.
    // Status 1 can be opened and 2 is claimed.
    const auto record = [](int status) {
        return R"({"bid": 5100, "remain_sec": 60, "aim_list": [{"aim": 1, "aim_str": "福利", )"
               R"("status": )" +
               std::to_string(status) + R"(, "int_args": [{"key": 1, "val": 60}]}]})";
    };
    auto* page = dynamic_cast<game::ActionFestivalBlessingView*>(
        openPage(5100, game::ActionConstants::FestivalPanelType::FestivalBlessing, record(1)));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->columns.size(), 1u);
    // Reads the label from the button at each call, so the checks hold even if the button makes a
    // new label when its text changes.
    const auto label = [page] { return page->columns[0]->btn->getLabel(); };
    ASSERT_TRUE(label());
    const engine::Color4B open = label()->getTextColor();
    const engine::Color4B claimed = config::ConfigColor::labelColor(314);
    // If the two colours were the same, the checks below would pass without proving anything.
    ASSERT_NE(open, claimed);
    play(R"([{"send": 16603, "fields": )" + record(2) + "}]");
    EXPECT_EQ(label()->getString(), "已完成");
    EXPECT_EQ(label()->getTextColor(), claimed);
    // Back to status 1 on the same page. The colour has to be written on both ways; set only when
    // claimed, it would stay on the reopened button.
    play(R"([{"send": 16603, "fields": )" + record(1) + "}]");
    EXPECT_EQ(label()->getString(), "开启");
    EXPECT_EQ(label()->getTextColor(), open);
}

// ---- the wish wall

TEST_F(FestivalWindowsTest, WallOpensOnceOnItsStateAndShowsPlayersTextAsText) {
    ctrl().openActionWallPanel();
    ctrl().openActionWallPanel();
    // The window is asked for twice and both requests are expected, but one answer opens it. The
    // four goals cover claimed, claimable, unreached and one without rewards.
    play(R"([{"expect": 16614}, {"expect": 16614},
             {"send": 16614, "fields": {"total_score": 250, "time_str": "x", "rule_str": "规则",
               "aim_list": [{"aim": 100, "status": 2, "item_list": [{"bid": 101, "num": 1}]},
                            {"aim": 200, "status": 1, "item_list": [{"bid": 102, "num": 1}]},
                            {"aim": 300, "status": 0, "item_list": [{"bid": 103, "num": 1}]},
                            {"aim": 400, "status": 0, "item_list": []}],
               "record_list": [{"srv_id": "", "name": "<div href=x>坏</div>",
                                "msg": "<img src='../../x.png' />"}]}}])");
    const auto wall = ctrl().getActionWallPanel();
    ASSERT_TRUE(wall->isOpen());
    // The time field is a text. "x" is no number, and the window treats it as no time left.
    EXPECT_EQ(wall->time_label->getString(), "活动已结束");
    EXPECT_EQ(wall->zhufu_value->getString(), "250");
    // Each of the four goals is worth 25 percent. 250 passes two of them and half of the third
    // stretch: 50 + 12.5 is 62.5, cut to 62.
    EXPECT_EQ(static_cast<int64_t>(wall->bar->getPercent()), 62);
    ASSERT_EQ(wall->wish_list.size(), 1u);
    EXPECT_NE(reading("<img src='../../x.png' />"), nullptr) << "plain label, shown as written";
    // A claimable box claims; a box without rewards takes no state.
    EXPECT_EQ(wall->stone_list[1].state, 1);
    // The fourth goal has an empty reward list, so its state stays unset although the record gives
    // it one.
    EXPECT_FALSE(wall->stone_list[3].state);
    // The reader shows another player's blessing as text, never as markup.
    ctrl().openPaperContentPanel(true, "<div href=x>坏</div>", "<img src='a.png' />");
    const auto reader = ctrl().getPaperContentPanel();
    ASSERT_TRUE(reader && reader->isOpen());
    // The reader's labels do understand markup, so the text has to be escaped before it is set.
    // Turning the escape back must give exactly what was typed.
    EXPECT_EQ(reader->textLabel->getString(), common::escapeRichText("<img src='a.png' />"));
    EXPECT_EQ(common::unescapeRichText(reader->textLabel->getString()), "<img src='a.png' />");
    EXPECT_NE(reader->nameLabel->getString().find(common::escapeRichText("<div href=x>坏</div>")),
              std::string::npos);
    // Closing also drops the panel, so the getter gives nothing afterwards, and a second close has
    // to cope with that.
    ctrl().openPaperContentPanel(false);
    EXPECT_FALSE(ctrl().getPaperContentPanel());
    ctrl().openPaperContentPanel(false);  // nothing made: nothing to do
}

// The wall is shaded along its edges; the reward cells stand on their background; the goals and
// the total are written in their digit atlases.
TEST_F(FestivalWindowsTest, TheWallWritesItsGoalsAndTotalInDigitAtlases) {
    writePictures(writableDir(), {"bg/bg_51", "num/num3", "num/num7", "bg/bg_jianbian10"});
    ctrl().openActionWallPanel();
    play(R"([{"expect": 16614},
             {"send": 16614, "fields": {"total_score": 250, "time_str": "x", "rule_str": "规则",
               "aim_list": [{"aim": 100, "status": 2, "item_list": [{"bid": 101, "num": 1}]},
                            {"aim": 200, "status": 1, "item_list": [{"bid": 102, "num": 1}]}],
               "record_list": []}}])");
    ASSERT_TRUE(ctrl().getActionWallPanel()->isOpen());
    // One background for each of the two reward boxes.
    EXPECT_EQ(lineCount(dumpLinesWith("resource/bg/bg_51.png")), 2u);
    // The text is matched with its quotes and its atlas file, so 100 and 200 are told apart and
    // the total, 250, is checked against its own atlas.
    EXPECT_EQ(lineCount(dumpLinesWith("\"100\" atlas=resource/num/num3.png")), 1u);
    EXPECT_EQ(lineCount(dumpLinesWith("\"200\" atlas=resource/num/num3.png")), 1u);
    EXPECT_EQ(lineCount(dumpLinesWith("\"250\" atlas=resource/num/num7.png")), 1u);
    EXPECT_EQ(lineCount(dumpLinesWith("resource/bg/bg_jianbian10.png")), 2u) << "top and bottom";
}

// Each reward marker is an item cell on its background, its selection frame enlarged; a box not
// yet reached or already claimed shows the frame with its mark, a claimable one neither.
TEST_F(FestivalWindowsTest, TheWallsRewardMarkersAreItemCellsFramedByTheirState) {
    writePictures(writableDir(), {"bg/bg_51", "item/cell_select2", "txt/wjh", "txt/get"});
    // The frame's picture was looked for before the test wrote it.
    engine::FileUtils::getInstance().purgeCachedEntries();
    ctrl().openActionWallPanel();
    // The three goals have the states claimed, claimable and unreached, in the order of the boxes
    // 1, 2 and 3.
    play(R"([{"expect": 16614},
             {"send": 16614, "fields": {"total_score": 150, "time_str": "60",
               "aim_list": [{"aim": 100, "status": 2, "item_list": [{"bid": 10001, "num": 2}]},
                            {"aim": 200, "status": 1, "item_list": [{"bid": 10003, "num": 1}]},
                            {"aim": 300, "status": 0, "item_list": [{"bid": 10005, "num": 1}]}],
               "record_list": []}}])");
    const auto wall = ctrl().getActionWallPanel();
    ASSERT_TRUE(wall && wall->isOpen());
    for (const int i : {1, 2, 3}) {
        SCOPED_TRACE(i);
        const engine::NodePtr box = named(scene(), "box_" + std::to_string(i));
        ASSERT_TRUE(box);
        EXPECT_DOUBLE_EQ(box->getScale(), 0.63);
        // The frame is a sprite deep inside the cell, so it is found by its picture's name within
        // this one box.
        const engine::NodePtr frame = findIn(box, [](const engine::NodePtr& n) {
            const auto sprite = std::dynamic_pointer_cast<engine::Sprite>(n);
            return sprite && sprite->getResourceName().find("cell_select2") != std::string::npos;
        });
        ASSERT_TRUE(frame);
        EXPECT_DOUBLE_EQ(frame->getScale(), 1.2);
        EXPECT_EQ(frame->isVisible(), i != 2) << "only the claimable box shows no frame";
    }
    // One mark of each kind on the whole screen: the claimed box has one, the unreached box the
    // other, and so the claimable box in the middle has neither.
    EXPECT_EQ(lineCount(dumpLinesWith("resource/txt/get.png")), 1u);
    EXPECT_EQ(lineCount(dumpLinesWith("resource/txt/wjh.png")), 1u);
    tapNode(named(scene(), "box_2"));
    // The claim names the goal's score, 200, and not the number of the box.
    EXPECT_EQ(got(16617, "aim"), (std::vector<int64_t>{200}));
}

// The lantern wall hangs its strip under the banner, a little wider than it.
TEST_F(FestivalWindowsTest, TheLanternWallHangsItsStripUnderTheBanner) {
    writePictures(writableDir(), {"action/zhufu_bottom"});
    auto wall = std::make_shared<game::ActionWallEffectPanel>(&ctrl());
    wall->open();
    step(0);
    const std::string strip = dumpLinesWith("resource/action/zhufu_bottom.png");
    // Exactly one strip is drawn. Its width is scaled to 1.007, which makes it slightly wider than
    // its picture.
    ASSERT_EQ(lineCount(strip), 1u);
    const auto node = named(scene(), "zhufu_bottom");
    ASSERT_TRUE(node);
    EXPECT_DOUBLE_EQ(node->getScaleX(), 1.007);
    wall->close();
}

// A wall of more goals than a screen of boxes has each of them, and the bar fills toward the
// last.
TEST_F(FestivalWindowsTest, EveryGoalOfALongWallHasItsBoxAndTheBarFillsTowardTheLast) {
    constexpr int kGoals = 30;
    std::string aims;
    // The goals run from 100 to 3000 in hundreds, and only the last can be claimed, so a claim can
    // come from no other box.
    for (int i = 1; i <= kGoals; ++i)
        aims += std::string(i > 1 ? ", " : "") + R"({"aim": )" + std::to_string(i * 100) +
                R"(, "status": )" + (i == kGoals ? "1" : "0") +
                R"(, "item_list": [{"bid": 101, "num": 1}]})";
    ctrl().openActionWallPanel();
    play(R"([{"expect": 16614},
             {"send": 16614, "fields": {"total_score": 1500, "time_str": "x", "aim_list": [)" +
         aims + R"(], "record_list": []}}])");
    const auto wall = ctrl().getActionWallPanel();
    ASSERT_TRUE(wall && wall->isOpen());
    ASSERT_EQ(wall->stone_list.size(), static_cast<size_t>(kGoals));
    // 1500 passes fifteen of thirty equal shares, which is 50 percent. If boxes beyond a screenful
    // were left out, the share of each would be larger and so would the percentage.
    EXPECT_EQ(static_cast<int64_t>(wall->bar->getPercent()), 50) << "1500 of the last goal's 3000";
    const auto last = named(scene(), "box_" + std::to_string(kGoals));
    ASSERT_TRUE(last);
    // The tap goes to the box's place on the screen, so the thirtieth box must really be within
    // reach and not just exist.
    tapNode(last);
    EXPECT_EQ(got(16617, "aim"), (std::vector<int64_t>{kGoals * 100}));
}

TEST_F(FestivalWindowsTest, WallBarSharesTheBarEquallyBetweenBoxes) {
    using W = game::ActionWallPanel;
    const std::vector<int64_t> four{100, 200, 300, 400};
    struct Case {
        int64_t total;
        std::vector<int64_t> aims;
        int64_t percent;
    };
    // Worked cases: 3 of a single goal of 100 gives 3; a total past the last goal stays at 100.
    // With 100, 100, 300 the total 150 passes both equal goals, whose stretch has no length, and a
    // quarter of the last one; 74 is expected. No goals, or a goal of 0, give 0 and not a division
    // by zero.
    for (const Case& c : {Case{250, four, 62}, Case{0, four, 0}, Case{100, four, 25},
                          Case{400, four, 100}, Case{999, four, 100}, Case{3, {100}, 3},
                          Case{150, {100, 100, 300}, 74}, Case{5, {}, 0}, Case{5, {0}, 0}}) {
        SCOPED_TRACE(c.total);
        EXPECT_EQ(W::progressPercent(c.total, c.aims), c.percent);
    }
}

TEST_F(FestivalWindowsTest, WishPopupHintKeepsTheRealLimitAndEmptyTextSendsNothing) {
    testing_support::writePng(writableDir() / "resource" / "bg/bg_2.png");
    ctrl().openPaperPanel();
    const auto popup = ctrl().getPaperPanel();
    ASSERT_TRUE(popup->isOpen());
    // The label shows the short hint at the opening, while an emptied text brings the one that
    // names the limit of 40 characters.
    EXPECT_EQ(popup->edit_label->getString(), "点击输入内容");
    // The writing area lies on the transparent "bg_2".
    EXPECT_NE(popup->edit_box->getBackgroundImage().find("bg/bg_2"), std::string::npos)
        << popup->edit_box->getBackgroundImage();
    EXPECT_EQ(popup->mirrorText(""), "点击输入内容(限40字)");
    // Two spaces are text the player typed and are shown as they are; only a truly empty text
    // brings back the hint.
    EXPECT_EQ(popup->mirrorText("  "), "  ");
    // Without a wish item nothing is sent, whatever was typed.
    popup->edit_box->setText("新年快乐");
    popup->onSend();
    // The text is fine here, so the missing wish item alone holds the request back.
    EXPECT_TRUE(got(16616, "code").empty());
    // With the wall known and a wish item held, the player posts; the post's success closes it.
    const int64_t wish = config::wishItemBid();
    // The item's id comes from the tables. With 0 the bag below would hold no wish item, and the
    // test would fail later for a reason hard to see.
    ASSERT_NE(wish, 0);
    // Both conditions for posting are set up here: a known state of the wall and one wish item in
    // the bag. The text typed earlier is still in the box.
    play(R"([{"send": 16614, "fields": {"total_score": 3, "aim_list": [], "record_list": []}},
             {"send": 10500, "fields": {"bag_code": 1, "items": [{"id": 902, "bid": )" +
         std::to_string(wish) + R"(, "quantity": 1}]}}])");
    action_testing::tapNode(named(popup->getRootWnd(), "send_btn"));
    play(R"([{"expect": 16616},
             {"send": 16616, "fields": {"code": 1, "msg": "", "record": "新年快乐",
               "total_score": 4}}])");
    step(0.1);
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(FestivalWindowsTest, LanternsArePooledAndAtMostTenFly) {
    // Numbers the records so that each blessing can be told from the others: names begin with n
    // and messages with m, which the reader check below relies on.
    const auto records = [](int n) {
        std::string out = "[";
        for (int i = 1; i <= n; ++i)
            out += (i > 1 ? "," : "") + std::string(R"({"srv_id": "", "name": "n)") +
                   std::to_string(i) + R"(", "msg": "m)" + std::to_string(i) + R"("})";
        return out + "]";
    };
    play(R"([{"send": 16614, "fields": {"total_score": 1, "time_str": "600",
               "aim_list": [{"aim": 10, "status": 0, "item_list": []}], "record_list": )" +
         records(3) + "}}]");
    // The blessings were delivered before the wall is made, so it starts from the stored records.
    auto wall = std::make_shared<game::ActionWallEffectPanel>(&ctrl());
    wall->open();
    step(0);
    // One lantern rises per create_rate; the extra hundredth takes each step safely past the
    // moment. Three steps bring up all three.
    for (int i = 0; i < 3; ++i)
        step(game::ActionWallEffectPanel::create_rate + 0.01);
    EXPECT_EQ(wall->lanternsInAir(), 3u);
    // Five more seconds would be time for further lanterns, yet there are still three: the records
    // are used up and the first three are still on their way.
    step(5);
    EXPECT_EQ(wall->lanternsInAir(), 3u) << "the next pass waits for the last lantern";
    for (int i = 0; i < 30; ++i)
        step(1);
    // After thirty seconds the lanterns have landed and flown again, on the same three nodes. New
    // nodes for every pass would pile up for as long as the wall is open.
    EXPECT_EQ(wall->lanternNodes(), 3u) << "ended lanterns carry the next pass";
    EXPECT_GE(wall->lanternsInAir(), 1u);
    // Thirty blessings: never more than ten lantern nodes.
    play(R"([{"send": 16614, "fields": {"total_score": 1, "time_str": "600",
               "aim_list": [{"aim": 10, "status": 0, "item_list": []}], "record_list": )" +
         records(30) + "}}]");
    // A minute is long enough for ten and more lanterns to be due. Both counts are checked, the
    // ones in the air and all nodes made, so hidden spare nodes are held to ten as well.
    for (int i = 0; i < 60; ++i)
        step(1);
    EXPECT_LE(wall->lanternsInAir(), 10u);
    EXPECT_LE(wall->lanternNodes(), 10u);
    // A tap reads the blessing the lantern carries now.
    const auto reader = readAFlyingLantern(*wall);
    ASSERT_TRUE(reader && reader->isOpen());
    // Nodes are reused, so a lantern must read out what it carries at the moment and not what it
    // first had. Any of the thirty messages begins with m; a name would begin with n.
    EXPECT_EQ(reader->textLabel->getString().front(), 'm');
    wall->close();
    step(0.1);
    // The reader is a panel of the controller and is closed by itself, after the wall.
    ctrl().openPaperContentPanel(false);
}

// A blessing whose record carries no name opens the reader on the name line's colon alone.
TEST_F(FestivalWindowsTest, TheReaderOfANamelessBlessingShowsTheNameLineEmpty) {
    play(R"([{"send": 16614, "fields": {"total_score": 1, "time_str": "600",
               "aim_list": [{"aim": 10, "status": 0, "item_list": []}],
               "record_list": [{"srv_id": "", "name": "", "msg": "平安"}]}}])");
    auto wall = std::make_shared<game::ActionWallEffectPanel>(&ctrl());
    wall->open();
    step(0);
    // One period brings up the only lantern. The assert on the count makes sure there is one to
    // tap.
    step(game::ActionWallEffectPanel::create_rate + 0.01);
    ASSERT_EQ(wall->lanternsInAir(), 1u);
    const auto reader = readAFlyingLantern(*wall);
    ASSERT_TRUE(reader && reader->isOpen());
    // The colour markup and the colon stay, with nothing before the colon, so an empty name
    // neither stops the reader nor removes the line.
    EXPECT_EQ(reader->nameLabel->getString(), "<div fontcolor=#7d4304>：</div>");
    EXPECT_EQ(reader->textLabel->getString(), "平安");
    wall->close();
    step(0.1);
    ctrl().openPaperContentPanel(false);
}

// ---- the secret orders

TEST_F(FestivalWindowsTest, ASecretLetterDoneIsHandedInFromThePopup) {
    for (const char* file : {"common/bg_19.png", "common/bg_64.png"})
        testing_support::writePng(writableDir() / "resource" / file);
    // Notes in order which of the other features the letter calls, so the test can tell handing in
    // from walking to the task.
    Strings calls;
    const Value mission = [] {
        // Mission status 2 means done, which is what makes the letter offer to hand it in. Further
        // down the same mission with status 1 is still open.
        Value m = Value::table();
        m.set("mis_bid", Value(8101));
        m.set("mis_content", Value("击败妖怪"));
        m.set("mis_status", Value(2));
        return m;
    }();
    // These links stand in for the mission feature: the lookup gives the same mission for any id,
    // and the other two only write down that they were called.
    FeatureLinks::fill("MissionCtrl.getMissionByBid",
                       [mission](const base::Args&) { return mission; });
    FeatureLinks::fill("MissionCtrl.commitMisByMyself", [&calls](const base::Args& a) {
        calls.push_back("commit " + a.at(0)["mis_bid"].toText());
        return Value(true);
    });
    FeatureLinks::fill("MissionUtil.missionGoto", [&calls](const base::Args&) {
        calls.push_back("goto");
        return Value();
    });
    ctrl().openSecretPanel();
    // The first group is complete, with progress 1 of 1 and its letter taken. The second is locked
    // (status 0) and has no rewards.
    play(R"([{"expect": 16626},
             {"send": 16626, "fields": {"remain_sec": 100, "refresh_times": 0, "tot_times": 5,
               "list": [{"mission_type": 1, "type_name": "初级", "status": 1, "cur_progress": 1,
                         "tot_progress": 1, "aim_str": "完成1个",
                         "item_list": [{"item_bid": 101, "cnt": 1}],
                         "mission_list": [{"mission_bid": 8101, "flag": 1}]},
                        {"mission_type": 2, "type_name": "中级", "status": 0, "cur_progress": 0,
                         "tot_progress": 3, "aim_str": "完成3个", "item_list": [],
                         "mission_list": [{"mission_bid": 8201, "flag": 0}]}]}}])");
    play(R"([{"wait": 0.5}])");
    const auto window = ctrl().getSecretPanel();
    ASSERT_TRUE(window->isOpen());
    ASSERT_EQ(window->view->rows.size(), 2u);
    auto& first = *window->view->rows[0];
    // The reward box's backdrop and the countdown's backing take their sizes.
    for (const auto& [name, w, h] :
         {std::tuple{"reward_box_bg", 400.0, 134.0}, std::tuple{"time_bg", 300.0, 30.0}}) {
        const engine::NodePtr node = named(scene(), name);
        ASSERT_TRUE(node) << name;
        EXPECT_EQ(node->getContentSize().width, w) << name;
        EXPECT_EQ(node->getContentSize().height, h) << name;
    }
    EXPECT_TRUE(first.claimable());
    tapNode(first.box);
    EXPECT_EQ(got(16627, "mission_type"), std::vector<int64_t>{1});
    // A locked group's letter tells what unlocks it.
    window->view->rows[1]->letters[0]->onTap();
    // The toast has to name the first group, the one before the locked one, since that has to be
    // finished first.
    EXPECT_NE(lastToast().find("初级"), std::string::npos) << lastToast();
    // The taken letter opens its popup; the mission is done, so the popup hands it in.
    first.letters[0]->onTap();
    const auto letter = ctrl().getSecretLetter();
    ASSERT_TRUE(letter->isOpen());
    // A mission that is done can no longer be given up or swapped, so both buttons are hidden and
    // the finish stamp shows.
    EXPECT_FALSE(letter->giveUpBtn->isVisible());
    EXPECT_FALSE(letter->refreshBtn->isVisible());
    EXPECT_TRUE(letter->finishStamp->isVisible());
    letter->onGo();
    step(0.1);
    // One commit and no "goto": for a finished mission the same button hands it in instead of
    // leading to the task.
    EXPECT_EQ(calls, Strings{"commit 8101"});
    EXPECT_FALSE(letter->isOpen());
    EXPECT_TRUE(window->isOpen()) << "handing in closes only the popup";
    // No refresh is left: refused before any price.
    play(R"([{"send": 16626, "fields": {"remain_sec": 100, "refresh_times": 5, "tot_times": 5,
               "list": []}}])");
    Value open = mission;
    open.set("mis_status", Value(1));
    ctrl().openSecretLetter(open);
    letter->onRefresh();
    EXPECT_EQ(lastToast(), "刷新次数已用完！");
    EXPECT_TRUE(got(16639, "mission_type").empty());
}

// A letter just taken opens its popup when the next state shows it taken; a state between that
// still shows it untaken ends the wait.
TEST_F(FestivalWindowsTest, ATakenLetterOpensItsPopupOnlyFromTheNextState) {
    const Value mission = [] {
        Value m = Value::table();
        m.set("mis_bid", Value(8101));
        m.set("mis_content", Value("击败妖怪"));
        m.set("mis_status", Value(1));
        return m;
    }();
    FeatureLinks::fill("MissionCtrl.getMissionByBid",
                       [mission](const base::Args&) { return mission; });
    // The states differ only in the letter's flag: 0 is not taken and 1 is taken.
    const auto state = [](int flag) {
        return R"([{"send": 16626, "fields": {"remain_sec": 100, "refresh_times": 0,
                     "tot_times": 5, "list": [{"mission_type": 1, "type_name": "初级",
                     "status": 1, "cur_progress": 0, "tot_progress": 3, "aim_str": "",
                     "item_list": [], "mission_list": [{"mission_bid": 8101, "flag": )" +
               std::to_string(flag) + "}]}]}}]";
    };
    ctrl().openSecretPanel();
    play(R"([{"expect": 16626}])");
    play(state(0));
    const auto window = ctrl().getSecretPanel();
    ASSERT_TRUE(window->isOpen());
    const auto letter = ctrl().getSecretLetter();
    struct Case {
        const char* name;
        std::vector<int> states;
        bool opens;
    };
    // In the first case the state right after the tap shows the letter taken and the popup opens.
    // In the second the state after the tap still shows 0, which ends the wait, so the 1 that
    // follows must open nothing.
    for (const Case& c :
         {Case{"taken at once", {1}, true}, Case{"a state before it was taken", {0, 1}, false}}) {
        SCOPED_TRACE(c.name);
        // Sets the letter back to untaken before each case, since the case before has left it
        // taken.
        play(state(0));
        tapNode(window->view->rows.at(0)->letters.at(0)->getRoot());
        for (const int flag : c.states)
            play(state(flag));
        // The popup does not open at once with the state, so 0.6 seconds are given before it is
        // looked for; the same time is needed to be sure that it stays away.
        play(R"([{"wait": 0.6}])");
        EXPECT_EQ(letter->isOpen(), c.opens);
        if (letter->isOpen()) letter->close();
        step(0.1);
    }
}

TEST_F(FestivalWindowsTest, AGroupGoneFromTheSecretListLeavesNothingToSeeOrTap) {
    ctrl().openSecretPanel();
    // Two groups, both with their reward ready to claim.
    play(R"([{"expect": 16626},
             {"send": 16626, "fields": {"remain_sec": 100, "refresh_times": 0, "tot_times": 5,
               "list": [{"mission_type": 1, "status": 1, "cur_progress": 1, "tot_progress": 1,
                         "aim_str": "", "item_list": [{"item_bid": 101, "cnt": 1}],
                         "mission_list": [{"mission_bid": 8101, "flag": 1}]},
                        {"mission_type": 2, "status": 1, "cur_progress": 2, "tot_progress": 2,
                         "aim_str": "", "item_list": [{"item_bid": 102, "cnt": 1}],
                         "mission_list": [{"mission_bid": 8201, "flag": 1}]}]}}])");
    const auto window = ctrl().getSecretPanel();
    ASSERT_TRUE(window->isOpen());
    ASSERT_EQ(window->view->rows.size(), 2u);
    // A weak pointer does not keep the row alive, so it tells later whether the window has really
    // let the row go and not just hidden it.
    const std::weak_ptr<game::ActionSecretItem> second = window->view->rows[1];
    // The node is held on purpose, so that after the row has gone it can still be asked for its
    // parent.
    const engine::NodePtr box = window->view->rows[1]->box;
    const engine::Size s = box->getContentSize();
    // The point is worked out while the box is on the screen. Once the row is taken off, the node
    // no longer has a place there to compute it from.
    const engine::Vec2 where = box->convertToWorldSpace({s.width / 2, s.height / 2});
    // The next state holds only the first group: its row alone stays.
    play(R"([{"send": 16626, "fields": {"remain_sec": 100, "refresh_times": 0, "tot_times": 5,
               "list": [{"mission_type": 1, "status": 1, "cur_progress": 1, "tot_progress": 1,
                         "aim_str": "", "item_list": [{"item_bid": 101, "cnt": 1}],
                         "mission_list": [{"mission_bid": 8101, "flag": 1}]}]}}])");
    play(R"([{"wait": 0.05}, {"wait": 0.05}])");
    EXPECT_EQ(window->view->rows.size(), 1u);
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(box->getParent(), nullptr) << "the gone group's row is off the screen";
    // Taps the empty place. A touch area left behind would claim the reward of a group that the
    // server no longer lists.
    engine::EventDispatcher::getInstance().tap(where);
    step(0);
    EXPECT_TRUE(got(16627, "mission_type").empty()) << "where it was claims nothing";
    // The row that stayed must still work after the list was rebuilt, and claim its own group.
    tapNode(window->view->rows[0]->box);
    EXPECT_EQ(got(16627, "mission_type"), std::vector<int64_t>{1});
}

// A group the server opens plays the unlock effect on each letter; the letter's state icon goes
// when the effect has played out, not before.
TEST_F(FestivalWindowsTest, AnOpenedGroupsLetterIconGoesWhenItsUnlockEffectEnds) {
    // Writes an animation two seconds long, so the end of the effect falls at a known time: it
    // still plays after 1.5 seconds and is over after 2.1.
    testing_support::writeSkeleton(writableDir(), "E60510", {{"E60510", 2, {}}});
    const auto state = [](int status) {
        return R"([{"send": 16626, "fields": {"remain_sec": 100, "refresh_times": 0,
                 "tot_times": 5, "list": [{"mission_type": 2, "status": )" +
               std::to_string(status) + R"(, "cur_progress": 0, "tot_progress": 2,
                 "aim_str": "", "item_list": [],
                 "mission_list": [{"mission_bid": 8201, "flag": 4}]}]}}])";
    };
    ctrl().openSecretPanel();
    play(R"([{"expect": 16626}])");
    // The group is first shown locked and then opened by the next state. The change from 0 to 1 is
    // what starts the effect; a window opened on status 1 would have nothing to unlock.
    play(state(0));
    const auto window = ctrl().getSecretPanel();
    ASSERT_TRUE(window->isOpen());
    play(state(1));
    const engine::NodePtr icon = named(window->view->rows.at(0)->letters.at(0)->getRoot(), "state");
    ASSERT_TRUE(icon && icon->isVisible()) << "the finished stamp";
    // The effect must be on the screen now. Otherwise its absence at the end would say nothing.
    ASSERT_NE(lineCount(dumpLinesWith("spine/E60510")), 0u);
    step(1.5);
    EXPECT_TRUE(icon->isVisible()) << "the effect still plays";
    // 2.1 seconds in all take the effect past its end, and one more short step lets the clean-up
    // run.
    step(0.6);
    step(0.1);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(lineCount(dumpLinesWith("spine/E60510")), 0u) << "the effect went with its end";
}

TEST_F(FestivalWindowsTest, TheSecretWindowsHelpShowsTheShippedRules) {
    ctrl().openSecretPanel();
    play(R"([{"expect": 16626},
             {"send": 16626, "fields": {"remain_sec": 100, "refresh_times": 0, "tot_times": 5,
               "list": []}}])");
    ASSERT_TRUE(ctrl().getSecretPanel()->isOpen());
    tapNode(named(scene(), "secret_help"));
    auto& tips = common::CommonTipsManager::getInstance();
    ASSERT_EQ(tips.tipsList().size(), 1u);
    // The rules name what the window is for: taking letters and claiming a group's reward.
    const std::string shown = engine::dumpScreenTree(*scene());
    EXPECT_NE(shown.find("密令"), std::string::npos);
    EXPECT_NE(shown.find("奖励"), std::string::npos);
    tips.hideTips();
}

TEST_F(FestivalWindowsTest, ASecretLetterRefreshesFreeThenGivesUp) {
    // Builds an open mission (status 1) for any id, so the lookup below can answer for the letter
    // before the refresh and for the one after it.
    const auto missionOf = [](int64_t bid) {
        Value m = Value::table();
        m.set("mis_bid", Value(bid));
        m.set("mis_content", Value("收集"));
        m.set("mis_status", Value(1));
        return m;
    };
    FeatureLinks::fill("MissionCtrl.getMissionByBid",
                       [missionOf](const base::Args& a) { return missionOf(a.at(0).toInt()); });
    Strings given;
    // Listens for the give-up event in place of the mission feature. The handle is kept because
    // the handler writes into a local list and has to be unbound before that list goes.
    const auto h = services::GlobalEvent::getInstance().Bind(
        game::MissionContants::GIVE_UP_MISSION,
        [&given](const services::EventArgs& a) { given.push_back(a.at(0).toText()); });
    // The state is pushed without opening the secret window: the letter popup takes what it needs
    // from the stored data. No refresh has been made yet, so the first one is free.
    play(R"([{"send": 16626, "fields": {"remain_sec": 100, "refresh_times": 0, "tot_times": 5,
               "list": [{"mission_type": 1, "status": 1, "cur_progress": 0, "tot_progress": 3,
                         "aim_str": "", "item_list": [],
                         "mission_list": [{"mission_bid": 8101, "flag": 1}]}]}}])");
    ctrl().openSecretLetter(missionOf(8101));
    const auto letter = ctrl().getSecretLetter();
    ASSERT_TRUE(letter->isOpen());
    letter->onRefresh();
    ASSERT_NE(reading("本次刷新免费，是否确认刷新当前密令任务？"), nullptr);
    tapNode(reading("确定"));
    // The request names the mission to be replaced.
    EXPECT_EQ(got(16639, "old_mission_bid"), std::vector<int64_t>{8101});
    play(R"([{"send": 16639, "fields": {"code": 1, "msg": "", "mission_type": 1,
               "old_mission_bid": 8101, "new_mission_bid": 8102, "new_flag": 1,
               "refresh_times": 1}}])");
    // The answer changes the open letter to mission 8102 and raises the stored number of
    // refreshes, on which the price of the next one depends.
    EXPECT_EQ(letter->missionVo["mis_bid"].toInt(), 8102);
    EXPECT_EQ(data().getSecretData()["refresh_times"].toInt(), 1);
    play(R"([{"wait": 0.6}])");
    // Giving up asks first; the mission service's removal report closes the letter.
    letter->onGiveUp();
    tapNode(reading("确定"));
    // The event carries the new id, 8102, which shows that giving up acts on the refreshed letter
    // and not on the one it was opened with.
    EXPECT_EQ(given, Strings{"8102"});
    // The first argument tells the kind of change. With 1 the letter stays open, and with -1, the
    // removal, it closes and says so, though the mission is the same in both.
    services::GlobalEvent::getInstance().Fire(game::SideBarEvents::UPDATE_MISSION,
                                              {Value(1), missionOf(8102)});
    EXPECT_TRUE(letter->isOpen()) << "a change other than a removal";
    services::GlobalEvent::getInstance().Fire(game::SideBarEvents::UPDATE_MISSION,
                                              {Value(-1), missionOf(8102)});
    step(0.1);
    EXPECT_FALSE(letter->isOpen());
    EXPECT_EQ(lastToast(), "你已放弃该密令任务!");
    // Without this the bound handler would outlive the list it writes to, and a later give-up
    // event would reach a variable that no longer exists.
    services::GlobalEvent::getInstance().UnBind(h);
}

// A gold-priced group's letter (mission type 3: two free refreshes, then 20, 40 and 60 gold
// two at a time) after `done` refreshes of the day, its mission `bid` shown.
class SecretLetterRefreshTest : public FestivalWindowsTest {
  protected:
    // After the base set-up the player gets 1000 gold, which covers each price here, and the
    // mission lookup answers with an open mission for whatever id is asked.
    void SetUp() override {
        FestivalWindowsTest::SetUp();
        role(0);
        FeatureLinks::fill("MissionCtrl.getMissionByBid",
                           [](const base::Args& a) { return mission(a.at(0).toInt()); });
    }
    static Value mission(int64_t bid) {
        Value m = Value::table();
        m.set("mis_bid", Value(bid));
        m.set("mis_content", Value("收集"));
        m.set("mis_status", Value(1));
        return m;
    }
    // Tells the client that `done` of ten refreshes are used. Two letters of the group are taken,
    // 8301 and 8302, so the state still fits after a refresh has turned one into the other.
    void state(int64_t done) {
        play(R"([{"send": 16626, "fields": {"remain_sec": 100, "refresh_times": )" +
             std::to_string(done) + R"(, "tot_times": 10,
               "list": [{"mission_type": 3, "status": 1, "cur_progress": 0, "tot_progress": 3,
                         "aim_str": "", "item_list": [],
                         "mission_list": [{"mission_bid": 8301, "flag": 1},
                                          {"mission_bid": 8302, "flag": 1}]}]}}])");
    }
    // The state goes out first, because the letter's price depends on the number of refreshes
    // stored at that time.
    std::shared_ptr<game::ActionLetterPanel> openLetter(int64_t done) {
        state(done);
        ctrl().openSecretLetter(mission(8301));
        return ctrl().getSecretLetter();
    }
    void tapRefresh() {
        tapNode(ctrl().getSecretLetter()->refreshBtn->getRoot()->shared_from_this());
    }
    // The question's text: "free", the price asked, or "" with no question.
    static std::string asked() {
        if (reading("本次刷新免费，是否确认刷新当前密令任务？")) return "free";
        // The priced question has its price inside the text, so it is found by a part of the
        // sentence that does not change.
        const auto priced = findIn(scene(), [](const engine::NodePtr& n) {
            return n->isVisible() && textOf(n).find("刷新当前密令任务") != std::string::npos;
        });
        if (!priced) return "";
        const std::string text = textOf(priced);
        // The price stands between a tag and the gold picture: in "...>20</div><img" the search
        // finds the closing tag, goes back to the nearest ">" and takes what lies between, "20".
        const size_t at = text.find("</div><img");
        const size_t from = text.rfind('>', at) + 1;
        return text.substr(from, at - from);
    }
    // Counts over the whole test, so an unchanged number after a tap means that the tap sent
    // nothing.
    size_t refreshes() { return got(16639, "old_mission_bid").size(); }
};

// Two ornaments, one mirrored, flank the title, and the ornament stands by it.
TEST_F(SecretLetterRefreshTest, TheTitleHasItsOrnaments) {
    writePictures(writableDir(), {"action/action_letter_tbg", "action/action_letter_zhuangshi"});
    const auto letter = openLetter(0);
    ASSERT_TRUE(letter && letter->isOpen());
    EXPECT_EQ(lineCount(dumpLinesWith("resource/action/action_letter_tbg.png")), 2u);
    EXPECT_EQ(lineCount(dumpLinesWith("resource/action/action_letter_zhuangshi.png")), 1u);
    const auto mirrored = named(scene(), "title_ornament_mirror");
    ASSERT_TRUE(mirrored);
    // A scale of -1 turns the same picture to face the other way, so both sides use one file.
    EXPECT_EQ(mirrored->getScaleX(), -1);
}

TEST_F(SecretLetterRefreshTest, TheQuestionShowsThePriceOfTheRefreshAboutToBeMade) {
    // Each price holds for two refreshes, and the number made so far decides which one is next:
    // after 2 the third is due and costs 20, after 4 the fifth costs 40.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "free"}, {1, "free"}, {2, "20"}, {3, "20"}, {4, "40"}, {5, "40"}, {6, "60"}};
    for (const auto& [done, price] : cases) {
        ASSERT_TRUE(openLetter(done)->isOpen());
        tapRefresh();
        EXPECT_EQ(asked(), price) << done << " refreshes made";
        // Each question is cancelled, so the next turn starts without one and no refresh is made
        // in the whole test.
        tapNode(reading("取消"));
    }
    EXPECT_EQ(refreshes(), 0u);
}

TEST_F(SecretLetterRefreshTest, ARefreshSendsOnceUntilItsAnswerAndPaysOnlyTheShownPrice) {
    // One refresh is made, so one free refresh is left. The test uses it up and then goes on to
    // the priced ones.
    ASSERT_TRUE(openLetter(1)->isOpen());
    tapRefresh();
    ASSERT_EQ(asked(), "free");
    tapNode(reading("确定"));
    EXPECT_EQ(refreshes(), 1u);
    // The last free refresh asked again before its answer: the tap sends nothing.
    tapRefresh();
    // The question is still asked while the answer is outstanding, as the count has not moved yet.
    // The confirm must send nothing, or the second refresh could be charged although the player
    // was told that it is free.
    ASSERT_EQ(asked(), "free");
    tapNode(reading("确定"));
    EXPECT_EQ(refreshes(), 1u);
    play(R"([{"send": 16639, "fields": {"code": 1, "msg": "", "mission_type": 3,
               "old_mission_bid": 8301, "new_mission_bid": 8302, "new_flag": 1,
               "refresh_times": 2}}])");
    EXPECT_EQ(ctrl().getSecretLetter()->missionVo["mis_bid"].toInt(), 8302);

    // Asked 20; a pushed state moves the count to the 40 band before the tap.
    tapRefresh();
    ASSERT_EQ(asked(), "20");
    // The count jumps from 2 to 4 while the question is open, so the price shown, 20, is no longer
    // the price to be paid.
    state(4);
    tapNode(reading("确定"));
    EXPECT_EQ(refreshes(), 1u) << "the price moved: nothing is bought";
    ASSERT_EQ(asked(), "40") << "asked again with the new price";
    tapNode(reading("确定"));
    // The second request names mission 8302, the one the first refresh brought, and goes out only
    // after the player has confirmed 40.
    EXPECT_EQ(got(16639, "old_mission_bid"), (std::vector<int64_t>{8301, 8302}));

    tapRefresh();
    tapNode(reading("确定"));
    // The rule of one refresh at a time holds for paid ones as well: until the answer comes, a
    // further confirm sends nothing.
    EXPECT_EQ(refreshes(), 2u) << "the paid refresh is not answered yet";
}

// ---- the partner arrival

TEST_F(FestivalWindowsTest, PartnerWindowSelectsTheClaimableBoxAndClaimsIt) {
    Value group = Value::table();
    // Three missions with the levels 10, 20 and 30. The last number of a reward is its glow flag,
    // set for the second mission only.
    for (int64_t id = 1; id <= 3; ++id) {
        Value m = Value::table();
        m.set("args", Value(10 * id));
        m.set("item_list", Value::array({Value::array(
                               {Value(101), Value(id), Value(0), Value(id == 2 ? 1 : 0)})}));
        m.set("assets", Value::table());
        group.set(id, m);
    }
    Value groups = Value::table();
    // The group is stored under 1, the same number the window is opened with below, so the window
    // finds its missions there.
    groups.set(1, group);
    replaceTable("PartnerGainMission", groups);
    showIcons({"partner_coming"});
    ASSERT_TRUE(ctrl().openPartnerComingPanel(1));
    // The missions arrive in the order 3, 1, 2 with the states unreached, claimed and claimable.
    // The boxes must be sorted by id all the same, which the level text of the first box shows.
    play(R"([{"expect": 22000},
             {"send": 22000, "fields": {"end_time": 0, "is_buy": 0, "mission_list1": [
               {"id": 3, "state": 0}, {"id": 1, "state": 2}, {"id": 2, "state": 1}]}}])");
    const auto window = ctrl().partnerComingWindow();
    ASSERT_TRUE(window && window->isOpen());
    ASSERT_EQ(window->boxs.size(), 3u);
    // The claimable mission is chosen first, although 1 comes before it and 3 came first in the
    // packet.
    EXPECT_EQ(window->selectId, 2);
    EXPECT_EQ(window->boxs[0]->levLbl->getString(), "10级");
    // The track runs from the first box's centre to the last's, a mark at each box.
    EXPECT_DOUBLE_EQ(window->bar_bg->getContentSize().width, 300);
    ASSERT_EQ(window->lines.size(), 3u);
    EXPECT_DOUBLE_EQ(window->lines[2]->getPositionX() - window->lines[0]->getPositionX(), 300);
    // An end time of 0 means there is nothing to count down to, so the time is hidden and no end
    // text is shown.
    EXPECT_FALSE(window->time_label->isVisible());
    EXPECT_EQ(window->items.size(), 1u);
    // Each box's chest is an image button: a tap selects its mission and shows its arrow.
    const engine::NodePtr firstChest = named(window->boxs[0]->getRoot(), "chest");
    ASSERT_TRUE(firstChest);
    ASSERT_TRUE(findIn(firstChest, [](const engine::NodePtr& n) {
        return std::dynamic_pointer_cast<engine::Button>(n) != nullptr;
    })) << "an image button";
    tapNode(firstChest);
    EXPECT_EQ(window->selectId, 1);
    EXPECT_TRUE(window->boxs[0]->arrow->isVisible());
    EXPECT_FALSE(window->boxs[1]->arrow->isVisible());
    // Back to the claimable box through its own chest, so the claim below goes out for mission 2
    // and not for the one just looked at.
    tapNode(named(window->boxs[1]->getRoot(), "chest"));
    ASSERT_EQ(window->selectId, 2);
    window->onGoOrClaim();
    EXPECT_EQ(got(22001, "id"), std::vector<int64_t>{2});
    // The souls are complete: the recruit prompt waits for the reward popup.
    play(R"([{"send": 22001, "fields": {"code": 2, "msg": "", "id": 2, "state": 2}}])");
    // The answer updates the box in place. The window then moves on by itself: no box is
    // claimable, so it takes the first unreached one, 3.
    EXPECT_EQ(window->boxs[1]->getState(), 2);
    EXPECT_EQ(window->selectId, 3) << "no box left to claim: the first unreached one";
    EXPECT_EQ(data().getPartnerComingTipsType(), 1);
    window->close();
    play(R"([{"wait": 0.1}])");
    // The icon's dot follows the claimable missions. With 2 claimed none is left, so it must be
    // off.
    EXPECT_FALSE(dotOn("partner_coming")) << "nothing claimable left";
}

// The milestone bar draws its fill along its 17-high track, as far as the level reached.
TEST_F(FestivalWindowsTest, ThePartnerWindowsFillRunsAlongItsTrack) {
    testing_support::writeSmallPictures(writableDir(), {"common/progress", "common/progress_bg"});
    Value group = Value::table();
    for (int64_t id = 1; id <= 3; ++id) {
        Value m = Value::table();
        m.set("args", Value(10 * id));
        m.set("item_list",
              Value::array({Value::array({Value(101), Value(1), Value(0), Value(0)})}));
        m.set("assets", Value::table());
        group.set(id, m);
    }
    Value groups = Value::table();
    groups.set(1, group);
    replaceTable("PartnerGainMission", groups);
    // Delivers its own role record, because the helper above always gives level 50, which would
    // fill the whole track.
    Value roleRecord = Value::table();
    roleRecord.set("rid", Value(7));
    roleRecord.set("srv_id", Value("s1"));
    roleRecord.set("lev", Value(15));
    net.deliver(10301, roleRecord);
    showIcons({"partner_coming"});
    ASSERT_TRUE(ctrl().openPartnerComingPanel(1));
    play(R"([{"expect": 22000},
             {"send": 22000, "fields": {"end_time": 0, "is_buy": 0, "mission_list1": [
               {"id": 1, "state": 1}, {"id": 2, "state": 0}, {"id": 3, "state": 0}]}}])");
    const auto window = ctrl().partnerComingWindow();
    ASSERT_TRUE(window && window->isOpen());
    // The track and the fill have the same size, so a percentage of the fill is the same length
    // along the track.
    EXPECT_EQ(testing_support::drawnSize(*window->bar_bg), (engine::Size{300, 17}));
    EXPECT_EQ(testing_support::drawnSize(*window->bar), (engine::Size{300, 17}));
    // Level 15, halfway from the first threshold (10) to the second (20): 5 + 75 of 300.
    EXPECT_DOUBLE_EQ(testing_support::drawnFill(*window->bar),
                     300 * window->bar->getPercent() / 100);
    // The length must match the bar's own percentage and be more than nothing, since two zeros
    // would agree as well.
    EXPECT_GT(testing_support::drawnFill(*window->bar), 0);
    window->close();
}

// However many milestones the event has, every box stands whole inside the list's content: a
// finger dragging the list to its end sees the last box and a tap on its chest selects it.
TEST_F(FestivalWindowsTest, ThePartnerWindowsLastBoxIsReachedAndTapped) {
    // Seven boxes are a few more than the tests above use, and thirty-five make a list many times
    // as long; both have to lay out by the same rule.
    for (const int64_t n : {7, 35}) {
        SCOPED_TRACE(n);
        Value group = Value::table();
        std::string missions;
        for (int64_t id = 1; id <= n; ++id) {
            Value m = Value::table();
            m.set("args", Value(10 * id));
            m.set("item_list",
                  Value::array({Value::array({Value(101), Value(id), Value(0), Value(0)})}));
            m.set("assets", Value::table());
            group.set(id, m);
            missions += (id > 1 ? ", " : "") + std::string(R"({"id": )") + std::to_string(id) +
                        R"(, "state": 0})";
        }
        Value groups = Value::table();
        groups.set(1, group);
        replaceTable("PartnerGainMission", groups);
        showIcons({"partner_coming"});
        ASSERT_TRUE(ctrl().openPartnerComingPanel(1));
        play(R"([{"expect": 22000},
                 {"send": 22000, "fields": {"end_time": 0, "is_buy": 0, "mission_list1": [)" +
             missions + "]}}]");
        const auto window = ctrl().partnerComingWindow();
        ASSERT_TRUE(window && window->isOpen());
        ASSERT_EQ(window->boxs.size(), static_cast<size_t>(n));
        engine::ScrollView& list = *window->list;
        // Lets the list come to rest first. It scrolls to the selected box on opening, and a box
        // measured on its way would give a wrong place.
        testing_support::settle(list);
        const engine::Rect content = testing_support::screenBox(*list.getInnerContainer());
        // Each box is compared with the content area and not with the visible part. A box outside
        // the content could not be reached by any drag.
        for (const auto& box : window->boxs) {
            EXPECT_TRUE(
                testing_support::inside(testing_support::screenBox(*box->getRoot()), content))
                << "a box past the list's end";
        }
        testing_support::dragToEnd(list, {-80, 0});
        const auto& last = window->boxs.back();
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*last->getRoot()),
                                            testing_support::screenBox(list)));
        // The tap on the screen shows that the last chest is really under the finger after the
        // drag, and the selected id has to be the highest one.
        tapNode(named(last->getRoot(), "chest"));
        EXPECT_EQ(window->selectId, n);
        EXPECT_TRUE(last->arrow->isVisible());
        window->close();
        play(R"([{"wait": 0.1}])");
    }
}

TEST_F(FestivalWindowsTest, PartnerBarAndScrollNeverDivideByAnEmptySpan) {
    using P = game::PartnerComingPanel;
    // The place of box i among n is (i - 1) / (n - 1): 3 of 5 gives 50. With one box or none there
    // is no span to divide by, and the answer is 0.
    EXPECT_EQ(P::scrollPercent(1, 1), 0);
    EXPECT_EQ(P::scrollPercent(1, 0), 0);
    EXPECT_EQ(P::scrollPercent(3, 5), 50);
    EXPECT_EQ(P::scrollPercent(5, 5), 100);
    struct Case {
        int64_t level;
        std::vector<std::optional<int64_t>> thresholds;
        double fill;
        std::optional<int64_t> gap;
    };
    // Two neighbouring boxes are 150 apart. Level 25 between 20 and 30 gives 5 + 75 = 80 with 5
    // levels to go; past the last of three it is 300. Equal thresholds are stepped over: one whole
    // gap and half of the next make 225. A missing threshold stops the fill at 5 and gives no gap.
    for (const Case& c : {Case{25, {20, 30, 40}, 80, 5}, Case{10, {20, 30}, 0, std::nullopt},
                          Case{45, {20, 30, 40}, 300, std::nullopt},
                          Case{20, {20}, 5, std::nullopt}, Case{25, {20, 20, 30}, 225, 5},
                          Case{25, {20, std::nullopt, 30}, 5, std::nullopt}, Case{1, {}, 0, {}}}) {
        SCOPED_TRACE(c.level);
        std::optional<int64_t> gap;
        EXPECT_DOUBLE_EQ(P::fillLength(c.level, c.thresholds, &gap), c.fill);
        EXPECT_EQ(gap, c.gap);
    }
}

// ---- the windows' own frames

TEST_F(FestivalWindowsTest, OwnFramesCloseByButtonOutsideTouchAndCloseOthers) {
    showIcons({"partner_coming"});
    // Each case gives access to the window and to the frame it owns, and tells whether the frame's
    // background is made of two mirrored halves.
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<std::shared_ptr<common::CommonBackground>()> window;
        std::function<const game::festival::OwnFrame&()> frame;
        bool mirrored;
    };
    const std::vector<Case> cases = {
        {"double money", [] { ctrl().openDoubleMoneyPanel(true); },
         [] { return ctrl().getDoubleMoneyPanel(); },
         []() -> const game::festival::OwnFrame& { return ctrl().getDoubleMoneyPanel()->frame; },
         false},
        {"feast", [] { ctrl().openGodSendPanel(true); }, [] { return ctrl().getGodSendPanel(); },
         []() -> const game::festival::OwnFrame& { return ctrl().getGodSendPanel()->frame; }, true},
        {"gift packs", [] { FeatureLinks::call("SkyPresentCtrl.openPanel"); },
         [] { return game::SkyPresentCtrl::getInstance().getPanel(); },
         []() -> const game::festival::OwnFrame& {
             return game::SkyPresentCtrl::getInstance().getPanel()->frame;
         },
         false},
        {"partner", [] { ctrl().openPartnerComingPanel(1); },
         [] { return ctrl().getPartnerComingPanel(); },
         []() -> const game::festival::OwnFrame& { return ctrl().getPartnerComingPanel()->frame; },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        // No record is sent, so these windows must open and build their frame before any data
        // comes.
        play("[]");
        auto window = c.window();
        ASSERT_TRUE(window && window->isOpen());
        const auto& f = c.frame();
        ASSERT_TRUE(engine::isLive(f.panel));
        // The content has to be a child of the panel, so that both move together and a touch on
        // the content counts as a touch on the panel.
        EXPECT_EQ(f.content->getParent(), f.panel.get());
        EXPECT_NE(named(f.panel, "frame_bg"), nullptr);
        EXPECT_NE(named(f.panel, "frame_title"), nullptr);
        EXPECT_EQ(named(f.panel, "frame_bg_mirror") != nullptr, c.mirrored);
        if (c.mirrored) {
            // The art is not shipped here: the panel is twice the half's stand-in width.
            EXPECT_EQ(named(f.panel, "frame_bg_mirror")->getScaleX(), -1);
            EXPECT_DOUBLE_EQ(f.panel->getContentSize().width, 1086);
        }
        // The content stays in its inset: 10 in from the corner, a band left for the title.
        EXPECT_EQ(f.content->getPosition(), (engine::Vec2{10, 10}));
        // The content starts 10 above the panel's bottom and is 60 lower than the panel, which
        // leaves 50 at the top for the title.
        EXPECT_DOUBLE_EQ(f.content->getContentSize().height, f.panel->getContentSize().height - 60);
        // The close button needs its own height in the drawing order, so that content added later
        // cannot cover it and take its touches.
        EXPECT_EQ(named(f.panel, "frame_close")->getLocalZOrder(), game::festival::kFrameCloseZ);
        // A touch on the panel keeps the window; the close button closes it.
        tapNode(f.content);
        EXPECT_TRUE(window->isOpen());
        tapNode(named(f.panel, "frame_close"));
        play(R"([{"wait": 0.05}])");
        EXPECT_FALSE(window->isOpen());
        // A touch on the dimmed layer outside the panel closes it too.
        c.open();
        play("[]");
        ASSERT_TRUE(window->isOpen());
        // The point lies in the corner of the screen, outside each of the panels tested here.
        engine::EventDispatcher::getInstance().tap({2, 2});
        play(R"([{"wait": 0.05}])");
        EXPECT_FALSE(window->isOpen());
        // And the close-others event.
        c.open();
        play("[]");
        ASSERT_TRUE(window->isOpen());
        // The event asks the framed windows to make room for another one. It reaches them through
        // the shared event object, with no call to the window itself.
        services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
        play(R"([{"wait": 0.05}])");
        EXPECT_FALSE(window->isOpen());
        // A window closed by the event can leave an entry on the list of windows to return to. It
        // is emptied so that the next case starts without it.
        common::CommonBackground::view_tag_list().clear();
    }
}

TEST_F(FestivalWindowsTest, PartnerWindowAdvertisesThePackShowsItsContentsAndLeadsToTheForum) {
    // The featured partner, its soul source and the pack.
    Value partner = Value::table();
    partner.set("bid", Value(36100));
    partner.set("name", Value("诗剑仙"));
    partner.set("source", Value::array({Value(5)}));
    Value bases = Value::table();
    bases.set(36100, partner);
    replaceTable("PartnerBase", bases);
    Value source = Value::table();
    // The third number, 30, is how many souls the partner needs. The player has none, so the label
    // reads 0/30 further down.
    source.set("args", Value::array({Value(0), Value(901), Value(30)}));
    Value sources = Value::table();
    sources.set(5, source);
    replaceTable("SourceData", sources);
    Value pack = Value::table();
    pack.set("price", Value(88));
    // An item entry holds the id, the count, an unused-looking zero and the glow flag; an asset
    // entry holds only the id and the amount.
    pack.set("buy_items", Value::array({Value::array({Value(301), Value(2), Value(0), Value(1)})}));
    pack.set("buy_assets_cli", Value::array({Value::array({Value(1), Value(500)})}));
    replaceTable("PartnerGainStatic", pack);
    Value tipsArgs;
    // Keeps the first three arguments of the call, with an empty value for any that is not passed,
    // so a call with fewer arguments fails a check instead of reading past the end. The kept table
    // counts from 1.
    FeatureLinks::fill("CrossAwardTips.showTips", [&](const base::Args& a) {
        tipsArgs = Value::array({a.size() > 0 ? a[0] : Value(), a.size() > 1 ? a[1] : Value(),
                                 a.size() > 2 ? a[2] : Value()});
        return Value();
    });
    Value forumFor;
    FeatureLinks::fill("HeroEquipCtrl.openForumPanel", [&](const base::Args& a) {
        forumFor = a.empty() ? Value() : a[0];
        return Value();
    });
    showIcons({"partner_coming"});
    ASSERT_TRUE(ctrl().openPartnerComingPanel(1));
    play(R"([{"expect": 22000},
             {"send": 22000, "fields": {"end_time": 0, "is_buy": 0, "mission_list1": []}}])");
    const auto window = ctrl().partnerComingWindow();
    ASSERT_TRUE(window && window->isOpen());
    EXPECT_EQ(window->souls_label->getString(), "0/30");

    // The chest is an image button; it lists the pack: items with their glow flag, then the
    // assets.
    const engine::NodePtr chest = named(scene(), "gift_chest");
    ASSERT_TRUE(chest);
    ASSERT_TRUE(findIn(chest, [](const engine::NodePtr& n) {
        return std::dynamic_pointer_cast<engine::Button>(n) != nullptr;
    })) << "an image button";
    tapNode(chest);
    ASSERT_TRUE(tipsArgs.isTable());
    EXPECT_EQ(tipsArgs[3].toText(), "丰厚奖励包含");
    EXPECT_EQ(tipsArgs[1].toInt(), 10);
    const Value& rewards = tipsArgs[2];
    // The one item and the one asset are joined into a single list, items first. Entry 1 has its
    // glow flag carried over as "effect", and entry 2 is the 500 of asset 1.
    ASSERT_EQ(rewards.size(), 2);
    EXPECT_EQ(rewards[1]["bid"].toInt(), 301);
    EXPECT_EQ(rewards[1]["num"].toInt(), 2);
    EXPECT_EQ(rewards[1]["effect"].toInt(), 1);
    EXPECT_EQ(rewards[2]["bid"].toInt(), 1);
    EXPECT_EQ(rewards[2]["num"].toInt(), 500);

    // The advert comes two seconds in, shows its percent sign once and goes by itself.
    EXPECT_EQ(window->bubble_paopao, nullptr);
    play(R"([{"wait": 2.1}])");
    ASSERT_NE(window->bubble_paopao, nullptr);
    const std::string advert = window->bubble_paopao->getLabel()->getString();
    // In a format text a percent sign is written twice. The bubble has to show it once, so both
    // the right text and the absence of the doubled sign are checked.
    EXPECT_NE(advert.find("全属性+5%，酷炫外装！"), std::string::npos) << advert;
    EXPECT_EQ(advert.find("%%"), std::string::npos);
    EXPECT_GE(window->bubble_paopao->getBackground()->getContentSize().height,
              game::PartnerComingPanel::kBubbleMinH);
    // Twelve seconds are enough for the bubble to fade. The pointer must be empty afterwards, not
    // just point to an invisible node.
    for (int i = 0; i < 12; ++i)
        step(1);
    EXPECT_EQ(window->bubble_paopao, nullptr) << "faded out and deleted";

    // The forum closes the framed windows (this one goes on the back stack) and opens the
    // partner's discussion screen.
    tapNode(window->forumBtn->getRoot()->shared_from_this());
    play(R"([{"wait": 0.05}])");
    EXPECT_FALSE(window->isOpen());
    // The pack in this test names no partner, and the forum is opened for 36100, the only partner
    // in the table.
    EXPECT_EQ(forumFor["bid"].toInt(), 36100);
    // The window has to be entered on the back stack, so that the player returns to it on leaving
    // the forum.
    ASSERT_FALSE(common::CommonBackground::view_tag_list().empty());
    EXPECT_EQ(common::CommonBackground::view_tag_list().back().tag_id, "partnercoming");
}

TEST_F(FestivalWindowsTest, ThePartnerPromptCarriesTheFeaturedPartnersHeadAboveItsText) {
    Value bases = Value::table();
    // Two partners are in the table and the pack names the second. If the prompt took the first
    // one, the checks on the head and on both names would show it.
    for (const auto& [bid, name] : {std::pair{36100, "诗剑仙"}, std::pair{36200, "醉月侠"}}) {
        Value partner = Value::table();
        partner.set("bid", Value(bid));
        partner.set("name", Value(name));
        bases.set(bid, partner);
    }
    replaceTable("PartnerBase", bases);
    Value pack = Value::table();
    pack.set("partner_id", Value(36200));
    replaceTable("PartnerGainStatic", pack);
    ctrl().showAlertTips(1);
    step(0);
    // The cast makes sure that the node of this name is a real photo cell, whose partner can then
    // be read.
    const auto head =
        std::dynamic_pointer_cast<common::HeroPhotoCell>(named(scene(), "partner_head"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getHeroVo()["bid"].toInt(), 36200) << "the partner the event features";
    EXPECT_NE(findIn(scene(),
                     [](const engine::NodePtr& n) {
                         return textOf(n).find("级伙伴<div fontcolor=#FFFF00FC>醉月侠</div>吧！") !=
                                std::string::npos;
                     }),
              nullptr);
    // The other partner's name may not be anywhere on the screen, so text and head have to agree
    // on one partner.
    EXPECT_EQ(findIn(scene(),
                     [](const engine::NodePtr& n) {
                         return textOf(n).find("诗剑仙") != std::string::npos;
                     }),
              nullptr);
    const auto message = findIn(scene(), [](const engine::NodePtr& n) {
        return textOf(n).find("已经集齐魂魄啦") != std::string::npos;
    });
    ASSERT_NE(message, nullptr);
    EXPECT_GT(head->getPositionY(), message->getPositionY()) << "the head stands above the text";
    // The background grew to hold it.
    double bgTop = 0;
    // Goes through the nodes beside the head and takes the highest top edge of any stretchable
    // background. They are placed by their centre, so the top is the position plus half the
    // height.
    for (const auto& c : head->getParent()->getChildren())
        if (const auto bg = std::dynamic_pointer_cast<engine::Scale9Sprite>(c))
            bgTop = std::max(bgTop, bg->getPositionY() + bg->getContentSize().height / 2);
    // The background has to reach at least to the head's upper edge, half a cell above its centre;
    // one that kept its usual height would leave the head sticking out.
    EXPECT_GE(bgTop, head->getPositionY() + common::HeroPhotoCell::kSize / 2);
    // The title went up with the top, clear of the head.
    const auto title = reading("提示");
    ASSERT_NE(title, nullptr);
    // Title and head may hang on different parents, so their places are compared as screen
    // coordinates. One pixel of slack is left for rounding.
    EXPECT_GT(title->convertToWorldSpace({0, 0}).y,
              head->convertToWorldSpace({0, 0}).y + common::HeroPhotoCell::kSize / 2 - 1);
}

}  // namespace
