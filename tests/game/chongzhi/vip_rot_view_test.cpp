/*
 * Drives the prize wheel inside the booted game: the tests open it through the recharge
 * controller, feed it server messages as JSON scripts and check its geometry, toasts and requests.
 * A turn starts with the state message 11703, goes on with the tap's request 11704 and ends with
 * 11705, which asks for the prize once the pointer has stopped. Scripts run in order, so a wheel
 * must be open before a script expects its 11703. Angles are compared as seen on screen, which
 * means adding the wheel's offSetRad to a node's own rotation. Most tests run on a small made-up
 * prize table, while the last one reads the shipped tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "common/award_item.h"
#include "common/path_tool.h"
#include "common/richlabel/rich_label.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/image_view.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/chongzhi/recharge/chongzhi_panel.h"
#include "game/chongzhi/recharge_fixture.h"
#include "game/chongzhi/rot/vip_rot_view.h"
#include "services/global_event.h"
#include "services/view_manager.h"
#include "support/shown_tree.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using game::VipRotView;
using recharge_testing::RechargeTest;

// Puts known items and prizes in place before a test opens the wheel, so expected cells and item
// ids can be worked out from the loop in SetUp().
class VipRotViewTest : public RechargeTest {
  protected:
    void SetUp() override {
        RechargeTest::SetUp();
        Value items = base::Config::get("ItemData");
        // Without a loaded item table the test starts from an empty one; otherwise the rows
        // already there are kept and 10001 is set among them.
        if (!items.isTable()) items = Value::table();
        items.set(10001,
                  testing_support::record(
                      {{"bid", Value(10001)}, {"name", Value("灵石")}, {"quality", Value(2)}}));
        replaceTable("ItemData", items);
        Value cfg = Value::table();
        // Row i stops on cell 9 - i: row 1 on 8, row 2 on 7, row 8 on 1. No row stops on the cell
        // of its own number, so code that mixes up row and index fails. Row 3 shows item 999999,
        // which gets no item row here, for the case of a prize the client does not know.
        for (int i = 1; i <= 8; ++i)
            cfg.append(testing_support::record({{"show_item", Value(i == 3 ? 999999 : 10001)},
                                                {"num", Value(i)},
                                                {"index", Value(9 - i)}}));
        replaceTable("VipRotAward", cfg);
    }
    VipRotView* openWheel() {
        game::ChongzhiCtrl::getInstance().openChongzhiPanel(Value("rot"));
        // The cast gives null when the panel's "rot" view is absent or of another type, so callers
        // assert the result before using it.
        return dynamic_cast<VipRotView*>(
            game::ChongzhiCtrl::getInstance().getChongzhiPanel()->getViewByName("rot"));
    }
};

TEST_F(VipRotViewTest, CellsStandClockwiseFromTheTopAndThePointerStandsUp) {
    VipRotView* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->isOpen());
    ASSERT_EQ(wheel->awardsList.size(), 8u);
    // On screen, cell i lies 22.5 + 45 (i - 1) degrees clockwise from straight up.
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const auto p = wheel->awardsList[static_cast<size_t>(i - 1)]->getPosition();
        const double layer = std::atan2(p.y - 235, p.x - 235) * 180 / M_PI;  // from the x axis
        // atan2 counts counterclockwise from the x axis, so 90 - layer turns it into clockwise
        // from straight up; offSetRad, in degrees despite its name, adds the layer's own turn.
        // With no offset, a cell at 67.5 gives 22.5. The 720 keeps the sum positive, because fmod
        // would keep a minus sign.
        const double screenClockwiseFromUp = std::fmod(90 - layer + wheel->offSetRad + 720, 360);
        EXPECT_NEAR(screenClockwiseFromUp, std::fmod(22.5 + 45 * (i - 1), 360), 1e-6);
        // The cells share one circle of radius 170 around (235, 235).
        EXPECT_NEAR(std::hypot(p.x - 235, p.y - 235), 170, 1e-6);
    }
    // The pointer's own rotation cancels the offset exactly, which is what makes it stand upright
    // on screen.
    EXPECT_DOUBLE_EQ(wheel->pointer->getRotation() + wheel->offSetRad, 0);
    EXPECT_FALSE(wheel->select->isVisible());
}

// The page's background covers 866 x 559, centred 24 below the page's centre.
TEST_F(VipRotViewTest, TheBackgroundSpansItsAreaBelowThePageCentre) {
    // The picture is 40 x 40 on purpose: a background left at its natural size could not pass the
    // 866 x 559 check.
    testing_support::writePng(writableDir() / "resource" / "bg" / "bg_19.png", 40, 40);
    // The file is written while the game is running, so cached lookups are dropped before the
    // wheel asks for it.
    engine::FileUtils::getInstance().purgeCachedEntries();
    VipRotView* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    const std::string image = common::PathTool::getBgRes("bg_19");
    ASSERT_FALSE(image.empty());
    engine::NodePtr bg;
    std::function<void(const engine::NodePtr&)> find = [&](const engine::NodePtr& n) {
        // rfind(image, 0) == 0 is a prefix test: the node's description must begin with the
        // picture's path. The walk does not stop at a match, so with several the last one visited
        // is kept.
        if (n->describe().rfind(image, 0) == 0) bg = n;
        for (const auto& c : n->getChildren())
            find(c);
    };
    find(wheel->getRoot());
    ASSERT_NE(bg, nullptr) << testing_support::shownTree(*wheel->getRoot());
    EXPECT_EQ(bg->getContentSize().width, 866);
    EXPECT_EQ(bg->getContentSize().height, 559);
    const auto root = wheel->getRoot();
    const engine::Size page = root->getContentSize();
    // The centre goes through world space into the root's space, so the check holds however deep
    // the background is nested.
    const engine::Vec2 centre = root->convertToNodeSpace(
        bg->convertToWorldSpace({bg->getContentSize().width / 2, bg->getContentSize().height / 2}));
    EXPECT_NEAR(centre.x, page.width / 2, 1e-6);
    EXPECT_NEAR(centre.y, page.height / 2 - 24, 1e-6);
}

// The wheel's state as the server sends it: the turns held and the prizes players won.
std::string state11703(int64_t tickets, const std::string& records) {
    // `records` is pasted in as raw JSON, so it must be a complete array, "[]" for none. The
    // player's own records are always sent empty.
    return R"({"send": 11703, "fields": {"get_times": )" + std::to_string(tickets) +
           R"(, "all_times": 5, "reward_gold": 0, "one_name": "", "one_coin": 0, "record_server": )" +
           records + R"(, "record_self": []}})";
}

// Adds the server's side of a turn and notes the items sent flying to the bag.
class VipRotTurnTest : public VipRotViewTest {
  protected:
    void SetUp() override {
        VipRotViewTest::SetUp();
        testing_support::writePng(
            writableDir() / "resource" / "rotatetable" / "rotatetable_btn3.png", 60, 60);
        engine::FileUtils::getInstance().purgeCachedEntries();
        // The handler captures this fixture and stores the event's first argument, the item id.
        flights = services::GlobalEvent::getInstance().Bind(
            "NavContants.SHOW_GOODS", [this](const auto& a) { flown.push_back(a.at(0).toInt()); });
    }
    void TearDown() override {
        // Unbound first, because the handler writes into `flown` and must not be called once the
        // fixture is gone.
        services::GlobalEvent::getInstance().UnBind(flights);
        VipRotViewTest::TearDown();
    }
    // The player opens the wheel; the server answers its 11703 with `tickets` turns held.
    VipRotView* openWith(int64_t tickets, const std::string& records = "[]") {
        VipRotView* wheel = openWheel();
        // The script first waits for the request that opening the wheel caused, and only then
        // answers it.
        play("[{\"expect\": 11703}, " + state11703(tickets, records) + "]");
        return wheel;
    }
    void tapTurn(VipRotView* wheel) {
        tapNode(findByName(wheel->getRoot(), "turn_btn"));
        drain();
    }
    // Folds whole turns away, so a pointer that went round several times compares with a plain
    // cell angle: 3 x 360 + 292.5 gives 292.5. The name hides the base fixture's onScreen(name)
    // inside this class.
    double onScreen(VipRotView* wheel) const {
        return std::fmod(wheel->pointer->getRotation() + wheel->offSetRad, 360);
    }
    std::vector<int64_t> flown;
    services::GlobalEvent::Handle flights = 0;
};

// Open, turn, stop, take the prize: every step on the wire, in the player's order.
TEST_F(VipRotTurnTest, ATurnGoesFromTheTapToThePrizeOnTheWire) {
    VipRotView* wheel = openWith(2, R"([{"name": "甲", "id": 1, "val": 1}])");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(textOf(wheel->getRoot(), "cost"), "VIP幸运券 x1");
    EXPECT_EQ(textOf(wheel->getRoot(), "owned"), "(已拥有 2 个)");
    EXPECT_EQ(wheel->awardLabels.size(), 1u);
    tapTurn(wheel);
    play(R"([{"expect": 11704}, {"send": 11704, "fields": {"code": 1, "msg": "", "id": 2}},
             {"wait": 1.5}])");
    EXPECT_EQ(count(11705), 0u) << "the prize is asked only when the pointer stops";
    play(R"([{"wait": 1.6}, {"expect": 11705},
             {"send": 11705, "fields": {"code": 1, "msg": "恭喜获得灵石"}}])");
    // Record 2 stops on its index, 7: the seventh cell.
    EXPECT_NEAR(onScreen(wheel), 22.5 + 45 * 6, 1e-6);
    // The angle above has lost its whole turns, so the raw rotation shows that the pointer really
    // went round at least three times.
    EXPECT_GE(wheel->pointer->getRotation(), 3 * 360.0);
    EXPECT_TRUE(wheel->select->isVisible());
    EXPECT_DOUBLE_EQ(wheel->select->getRotation(), wheel->pointer->getRotation());
    EXPECT_EQ(lastToast(), "恭喜获得灵石");
    EXPECT_EQ(flown, std::vector<int64_t>{10001}) << "the won cell's item flies to the bag";
    // The spent ticket and the new record come with the state asked again.
    play(
        "[{\"expect\": 11703}, " +
        state11703(1, R"([{"name": "甲", "id": 1, "val": 1}, {"name": "我", "id": 2, "val": 1}])") +
        "]");
    EXPECT_EQ(textOf(wheel->getRoot(), "owned"), "(已拥有 1 个)");
    EXPECT_EQ(wheel->awardLabels.size(), 2u);
    // Counted again after the refreshed state, to show that the new 11703 does not ask for the
    // prize a second time.
    EXPECT_EQ(count(11705), 1u);
}

// A tap that cannot turn sends nothing and says why; a refusal leaves the wheel free.
TEST_F(VipRotTurnTest, TapsThatCannotTurnSendNothing) {
    VipRotView* wheel = openWith(0);
    ASSERT_NE(wheel, nullptr);
    tapTurn(wheel);
    EXPECT_EQ(lastToast(), "VIP幸运券不足");
    EXPECT_EQ(count(11704), 0u);
    // Opening an open wheel gives back the same view but sends a new 11703, which is how the
    // ticket count goes from 0 to 1 here.
    ASSERT_EQ(openWheel(), wheel);  // the wheel asked for again asks anew
    play("[{\"expect\": 11703}, " + state11703(1, "[]") + "]");
    EXPECT_EQ(textOf(wheel->getRoot(), "owned"), "(已拥有 1 个)");
    tapTurn(wheel);
    // The second tap comes while the first 11704 is unanswered: it raises a toast and sends
    // nothing.
    tapTurn(wheel);
    EXPECT_EQ(lastToast(), "正在抽奖中...");
    EXPECT_EQ(count(11704), 1u) << "one turn waits at a time";
    const double before = onScreen(wheel);
    play(
        R"([{"expect": 11704}, {"send": 11704, "fields": {"code": 0, "msg": "活动未开启", "id": 0}}])");
    EXPECT_EQ(lastToast(), "活动未开启");
    // Longer than the 1.5 + 1.6 in which a won turn stops and asks for its prize, so a turn
    // wrongly started by the refusal would show in the checks below.
    play(R"([{"wait": 3.2}])");
    EXPECT_DOUBLE_EQ(onScreen(wheel), before);
    EXPECT_EQ(count(11705), 0u);
    // The refusal must also have cleared the waiting turn, or this tap would only raise the toast.
    tapTurn(wheel);
    EXPECT_EQ(count(11704), 2u);
}

// A turn lost with the connection neither holds the wheel nor turns it on a late answer.
TEST_F(VipRotTurnTest, ATurnLostWithTheConnectionFreesTheWheel) {
    VipRotView* wheel = openWith(2);
    ASSERT_NE(wheel, nullptr);
    tapTurn(wheel);
    play(R"([{"expect": 11704}])");
    reconnect();
    const double before = onScreen(wheel);
    // The answer belongs to the request sent before the reconnect. Though its code is 1, it must
    // neither move the pointer nor ask for a prize.
    play(R"([{"send": 11704, "fields": {"code": 1, "msg": "", "id": 2}}, {"wait": 3.2}])");
    EXPECT_DOUBLE_EQ(onScreen(wheel), before);
    EXPECT_EQ(count(11705), 0u);
    tapTurn(wheel);
    // One request from before the reconnect and one after it: the count spans both connections.
    EXPECT_EQ(count(11704), 2u);
}

// A turn the closing window cuts short, or won after it closed, still takes its prize once.
TEST_F(VipRotTurnTest, AClosedWheelStillTakesItsPrizeOnce) {
    // First pass: the window closes 0.5 into the turn. Second pass: it closes before the answer
    // arrives.
    for (const bool closeBeforeTheAnswer : {false, true}) {
        SCOPED_TRACE(closeBeforeTheAnswer);
        VipRotView* wheel = openWith(3);
        ASSERT_NE(wheel, nullptr);
        // Requests add up over both passes, so each pass compares with the count at its own start.
        const size_t before = count(11705);
        tapTurn(wheel);
        play(R"([{"expect": 11704}])");
        if (closeBeforeTheAnswer) closeWindow();
        play(R"([{"send": 11704, "fields": {"code": 1, "msg": "", "id": 1}}, {"wait": 0.5}])");
        if (!closeBeforeTheAnswer) closeWindow();
        play(R"([{"wait": 3}, {"expect": 11705}, {"send": 11705, "fields": {"code": 1, "msg": ""}},
                 {"wait": 0.1}])");
        EXPECT_EQ(count(11705) - before, 1u);
        drain();
    }
}

TEST_F(VipRotViewTest, RecordLinesStackFromTheTopAndEscapeNames) {
    VipRotView* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->awardLabels.empty()) << "no line before the server's records";
    // Record 3 shows an item without a row: its line is not added.
    play("[{\"expect\": 11703}, " +
         state11703(1, R"([{"name": "<div fontcolor=#ff0000>假</div>", "id": 1, "val": 1},
                           {"name": "乙", "id": 3, "val": 1}, {"name": "丙", "id": 4, "val": 1}])") +
         "]");
    // Three records came in, but the one with id 3 shows item 999999, so two lines remain.
    ASSERT_EQ(wheel->awardLabels.size(), 2u);
    // The search takes the tag together with the player's text, since the line may hold markup of
    // its own.
    EXPECT_EQ(wheel->awardLabels[0].first->getString().find("<div fontcolor=#ff0000>假"),
              std::string::npos);
    // Fewer lines than fill the view: the first stands at the top.
    const double h1 = wheel->awardLabels[0].second;
    EXPECT_DOUBLE_EQ(wheel->record_list->getInnerContainerSize().height, VipRotView::minScrollH);
    EXPECT_DOUBLE_EQ(wheel->awardLabels[0].first->getPosition().y, VipRotView::minScrollH - h1);
}

}  // namespace

namespace {

TEST_F(VipRotViewTest, ShowPutsAPageOnTheViewsLayer) {
    const auto layer =
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::UI_TAG);
    const auto wheel = VipRotView::show();
    EXPECT_TRUE(wheel->isOpen());
    EXPECT_EQ(wheel->getRoot()->getParent(), layer.get());
    wheel->DeleteMe();
    EXPECT_FALSE(wheel->isOpen());
    // The page was put on the manager's layer directly, not inside the recharge panel, so the test
    // takes it off itself.
    wheel->getRoot()->removeFromParent();
}

}  // namespace

namespace {

// The prizes as shipped: eight cells, each an item the client knows, each stopping on its own
// cell.
TEST_F(RechargeTest, TheShippedWheelShowsEightKnownPrizes) {
    // Built on RechargeTest, not VipRotViewTest, whose SetUp() would replace the shipped tables;
    // hence the opening is spelled out here.
    game::ChongzhiCtrl::getInstance().openChongzhiPanel(Value("rot"));
    auto* wheel = dynamic_cast<VipRotView*>(
        game::ChongzhiCtrl::getInstance().getChongzhiPanel()->getViewByName("rot"));
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->awardsList.size(), 8u);
    std::vector<int64_t> cells;
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const auto& cell = wheel->awardsList[static_cast<size_t>(i - 1)];
        EXPECT_TRUE(base::Config::get("ItemData")[cell->bid].isTable());
        EXPECT_EQ(cell->bid, wheel->cfg[i]["show_item"].toInt(0));
        cells.push_back(wheel->cfg[i]["index"].toInt(0));
    }
    std::sort(cells.begin(), cells.end());
    // After sorting, the indexes must be exactly 1 to 8. Two prizes sharing a cell would leave
    // another cell without one and fail here.
    EXPECT_EQ(cells, (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
