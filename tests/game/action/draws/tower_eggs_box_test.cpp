#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "base/message_codec.h"
#include "base/protocal_catalogue.h"
#include "common/asset_checks.h"
#include "common/award_item.h"
#include "common/common_alert.h"
#include "common/common_background.h"
#include "common/common_tips_manager.h"
#include "common/game_data.h"
#include "common/goods_item.h"
#include "common/goods_vo.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/radio_button.h"
#include "common/richlabel/rich_label.h"
#include "common/role_pack_view.h"
#include "common/tips_help.h"
#include "config/config_color.h"
#include "config/enums_tables.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/clipping_node.h"
#include "engine/drawing/layer_color.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/action/action_nodes.h"
#include "game/action/breakeggs/action_break_eggs_panel.h"
#include "game/action/draws/draws_fixture.h"
#include "game/action/goldentower/action_golden_tower_item.h"
#include "game/action/goldentower/action_golden_tower_panel.h"
#include "game/action/goldentower/action_golden_tower_view.h"
#include "game/action/goldentower/action_golden_tower_ware_house.h"
#include "game/action/goldentower/jbp_award_result.h"
#include "game/action/luckbox/luck_box_left_view.h"
#include "game/action/luckbox/luck_box_panel.h"
#include "game/backpack/back_pack_const.h"
#include "game/backpack/back_pack_ctrl.h"
#include "game/backpack/tips/goods_tips.h"
#include "game/chat/chat.h"
#include "game/goods_flight.h"
#include "game/paid_requests.h"
#include "game/server_list_caps.h"
#include "services/global_event.h"
#include "support/picture_size.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/shown_tree.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using draws_testing::DrawsTest;
using engine::Value;

void closeOthers() {
    services::GlobalEvent::getInstance().Fire(common::CommonBackground::CloseOtherPanel);
}

// ---- the firecracker tower

constexpr int64_t kTowerTicket = 25288;

class FirecrackerTest : public DrawsTest {
  public:
    std::shared_ptr<game::ActionGoldenTowerPanel> win() { return ctrl().getFirecrackerPanel(); }
    game::ActionGoldenTowerView& page() { return *win()->view; }
    void open() {
        ctrl().openFirecrackerPanel(true);
        ASSERT_TRUE(win()->isOpen());
        play(R"([{"expect": 16665}, {"send": 16665, "fields": {"code": 1, "msg": "", "end_time": 0,
                   "score": 0, "level": 2, "index": 1, "record_list": [
                   {"msg": "<img src=x>抽中了"}]}}])");
    }
    void drawOnce() {
        give(kTowerTicket, 1);
        tapNode(named(page().root, "draw1"));
        play(R"([{"expect": 16666, "fields": {"count": 1}},
                 {"send": 16666, "fields": {"code": 1, "msg": "", "new_level": 3, "new_index": 6,
                   "score": 0, "count": 1, "run_list": [{"sort": 1, "level": 2, "index": 6,
                   "tmp_score": 0}]}}])");
    }
};

TEST_F(FirecrackerTest, EveryDrawAsksForItsRewardsExactlyOnce) {
    struct Way {
        const char* name;
        std::function<void(FirecrackerTest&)> end;
    };
    const std::vector<Way> ways = {
        {"finish", [](FirecrackerTest& t) { t.run(3.5); }},
        {"skip", [](FirecrackerTest& t) { t.tapNode(t.page().skipBox); }},
        {"close", [](FirecrackerTest& t) { t.win()->close(); }},
        {"close-others", [](FirecrackerTest&) { closeOthers(); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        open();
        const size_t before = sent(16667);
        drawOnce();
        ASSERT_TRUE(page().running);
        page().touchButton(0);
        EXPECT_EQ(lastToast(), "抽奖中，请稍后");
        w.end(*this);
        run(4);
        EXPECT_EQ(sent(16667) - before, 1u);
        if (win()->isOpen()) {
            EXPECT_FALSE(page().running);
            win()->close();
        }
        run(0.1);
        EXPECT_EQ(sent(16667) - before, 1u);
    }
}

// The page stands on its background under its title image, with the clock, the own ticket and
// gold rows, each draw button's price, the records' caption, the rules button and the box that
// skips the animation.
TEST_F(FirecrackerTest, ThePageShowsItsPicturesPricesAndTheSkipBox) {
    action_testing::writePictures(
        writableDir(), {"action/firecracker_bg", "action/txt_cn_firecracker_title", "common/clock",
                        "common/tanhao2", "common/gouxuan1", "common/gouxuan"});
    open();
    using action_testing::dumpLinesWith;
    using common::PathTool;
    for (const char* part :
         {"resource/action/firecracker_bg.png", "resource/action/txt_cn_firecracker_title.png",
          "resource/common/clock.png", "resource/common/tanhao2.png", "全服记录", "忽略动画"}) {
        SCOPED_TRACE(part);
        EXPECT_NE(dumpLinesWith(part), "");
    }
    EXPECT_TRUE(named(page().root, "ticket_icon"));
    const std::string owned = dumpLinesWith("拥有");
    EXPECT_EQ(std::count(owned.begin(), owned.end(), '\n'), 2) << owned;
    const std::string gold = PathTool::getItemRes("1");
    const std::string ticket = PathTool::getItemResByBid(kTowerTicket);
    EXPECT_EQ(text(named(page().root, "cost1")),
              "<img src=" + gold + " scale=0.35 /><div>80 或 </div><img src=" + ticket +
                  " scale=0.35 /><div> 1</div>");
    EXPECT_EQ(text(named(page().root, "cost2")),
              "<img src=" + gold + " scale=0.4 /><div>788 </div>");
    EXPECT_EQ(text(named(page().root, "cost3")),
              "<img src=" + gold + " scale=0.4 /><div>3888 </div>");
    // The common check box: its box and its tick, unticked at first.
    EXPECT_NE(dumpLinesWith("RadioButton \"skip_box\""), "");
    EXPECT_NE(testing_support::shownLinesWith(*page().skipBox, "resource/common/gouxuan1.png"), "");
    EXPECT_FALSE(page().skipBox->isSelected());
    // Ticked beforehand, a draw shows only the burst and hands its rewards out at its end.
    tapNode(page().skipBox);
    EXPECT_TRUE(page().skipBox->isSelected());
    const size_t before = sent(16667);
    drawOnce();
    EXPECT_TRUE(page().canceling);
    run(3.5);
    EXPECT_EQ(sent(16667), before + 1);
}

// The standing mark covers the whole row it stands on: 140 + 70n - 3 by 84.
TEST_F(FirecrackerTest, TheStandingMarkIsAsLargeAsItsRow) {
    testing_support::writeSmallPictures(writableDir(), {"action/bg_81"});
    open();
    const auto row = named(page().root, "floor2");
    ASSERT_TRUE(row);
    const auto mark = named(row, "standing");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->isVisible());
    const engine::Size size = testing_support::drawnSize(*mark);
    EXPECT_EQ(size, row->getContentSize());
    EXPECT_EQ(size.height, 84);
    EXPECT_EQ(std::fmod(size.width - 140 + 3, 70), 0) << size.width;
}

// Every floor's reward cells stand inside their 84-high row, 70 apart from x = 100.
TEST_F(FirecrackerTest, EveryFloorsRewardCellsStandInsideTheirRow) {
    open();
    ASSERT_FALSE(page().itemList.empty());
    for (const auto& row : page().itemList) {
        SCOPED_TRACE(row->getIndex());
        const engine::Size size = row->root->getContentSize();
        ASSERT_NE(row->getItem(1), nullptr);
        for (int64_t j = 1; const auto* e = row->getItem(j); ++j) {
            SCOPED_TRACE(j);
            const engine::Rect box = e->item->getRoot()->getBoundingBox();
            EXPECT_NEAR(box.getMinX(), 100 + 70.0 * static_cast<double>(j - 1), 0.5);
            EXPECT_LE(box.getMaxX(), size.width);
            EXPECT_GE(box.getMinY(), 0);
            EXPECT_LE(box.getMaxY(), size.height);
            EXPECT_NEAR(box.getMidY(), size.height / 2, 0.5) << "centred on the row's height";
        }
    }
}

TEST_F(FirecrackerTest, OneRewardHandedOutFliesIntoTheWarehouseAndGoes) {
    open();
    drawOnce();
    run(3.5);
    const size_t before = page().root->getChildrenCount();
    play(R"([{"expect": 16667}, {"send": 16667, "fields": {"code": 1, "msg": "", "reward_list": [
               {"item_bid": 1, "num": 1}]}}])");
    EXPECT_EQ(page().root->getChildrenCount(), before + 1);
    run(0.7);
    EXPECT_EQ(page().root->getChildrenCount(), before);
}

// The one reward handed out flies as its item alone, without a quality frame.
TEST_F(FirecrackerTest, TheRewardFlyingIntoTheWarehouseHasNoQualityFrame) {
    testing_support::writeSmallPictures(writableDir(), {"item/qualitycell4", "bg/qualitycell4"});
    open();
    drawOnce();
    run(3.5);
    const auto before = page().root->getChildren();
    play(R"([{"expect": 16667}, {"send": 16667, "fields": {"code": 1, "msg": "", "reward_list": [
               {"item_bid": 10009, "num": 1}]}}])");
    engine::NodePtr flying;
    for (const auto& child : page().root->getChildren())
        if (std::find(before.begin(), before.end(), child) == before.end()) flying = child;
    ASSERT_TRUE(flying);
    const auto frame = findNode(flying, [](const engine::NodePtr& n) {
        return n->isVisible() && n->describe().find("qualitycell") != std::string::npos;
    });
    EXPECT_FALSE(frame) << frame->describe();
}

// Several rewards of one collection show in the treasure bowl's result; while it shows, a
// further collection neither flies nor shows anything.
TEST_F(FirecrackerTest, SeveralRewardsHandedOutShowInTheResultWindow) {
    open();
    drawOnce();
    run(3.5);
    play(R"([{"expect": 16667}, {"send": 16667, "fields": {"code": 1, "msg": "", "reward_list": [
               {"item_bid": 1, "num": 2}, {"item_bid": 2, "num": 3}]}}])");
    const auto result = ctrl().getJBPAwardResult();
    ASSERT_TRUE(result->isOpen());
    EXPECT_TRUE(game::JBPAwardResult::IS_SHOW);
    std::vector<engine::Vec2> places;
    for (const auto& cell : result->cells)
        if (cell->getRoot()->isVisible()) places.push_back(cell->getRoot()->getPosition());
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0].y, places[1].y) << "one row";
    EXPECT_LT(places[0].x, places[1].x);
    // The caption and the reward area stand inside the panel, the cells inside the area.
    const engine::Size panel = result->getPanelContainer()->getContentSize();
    const engine::NodePtr title = result->getPanelContainer()->getChildByName("title");
    ASSERT_NE(title, nullptr);
    EXPECT_LT(title->getPositionY() + title->getContentSize().height / 2, panel.height);
    const engine::Rect area = result->scroll->getBoundingBox();
    EXPECT_GE(area.getMinX(), 0);
    EXPECT_LE(area.getMaxX(), panel.width);
    EXPECT_LT(area.getMaxY(), title->getPositionY());
    for (const engine::Vec2& p : places) {
        EXPECT_GE(p.x - common::AwardItem::kWidth / 2, 0);
        EXPECT_LE(p.x + common::AwardItem::kWidth / 2, area.size.width);
        EXPECT_LE(p.y + common::AwardItem::kHeight / 2, area.size.height);
    }
    const size_t before = page().root->getChildrenCount();
    play(R"([{"send": 16667, "fields": {"code": 1, "msg": "", "reward_list": [
               {"item_bid": 1, "num": 1}]}}])");
    EXPECT_EQ(page().root->getChildrenCount(), before) << "no reward flies while it shows";
    result->close();
    play(R"([{"wait": 0.05}])");
    EXPECT_FALSE(game::JBPAwardResult::IS_SHOW);
}

// The server's word of a changed gold balance reaches the page's own gold row.
TEST_F(FirecrackerTest, TheGoldRowFollowsTheRolesGold) {
    open();
    play(R"([{"send": 10305, "fields": {"assets": [{"label": 1, "val": 650}]}}])");
    EXPECT_EQ(text(named(page().root, "gold")), "650");
}

TEST_F(FirecrackerTest, TenDrawsArePaidInTicketsOnlyWithTenOfThem) {
    open();
    give(kTowerTicket, 9);
    page().touchButton(1);
    EXPECT_TRUE(asked("788")) << "nine tickets pay ten draws in gold";
    EXPECT_EQ(sent(16666), 0u);
    ASSERT_TRUE(answer("取消"));
    give(kTowerTicket, 1);
    page().touchButton(1);
    EXPECT_EQ(sentValues(16666, "count"), std::vector<int64_t>{10});
}

// A design price raised while the question shows is not paid at its tap: the draw is asked
// again at the new price, and that question pays it.
TEST_F(FirecrackerTest, ARaisedDesignPriceIsAskedAgainBeforeItIsPaid) {
    open();
    struct Price {
        Value row = base::Config::get("GoldenTowerCount")[1];
        Value was = row["gold"];
        ~Price() { row.set("gold", was); }
    } price;
    const int64_t shown = price.was.toInt(0);
    ASSERT_GT(shown, 0);
    tapNode(named(page().root, "draw1"));
    ASSERT_TRUE(asked(std::to_string(shown)));
    price.row.set("gold", Value(shown + 50));
    ASSERT_TRUE(answer("确定"));
    EXPECT_EQ(sent(16666), 0u) << "the raised price was never shown";
    ASSERT_TRUE(asked(std::to_string(shown + 50))) << "asked again at the new price";
    ASSERT_TRUE(answer("确定"));
    EXPECT_EQ(sentValues(16666, "count"), std::vector<int64_t>{1});
}

// A record line is the server's markup naming players: its styling shows and nothing that
// acts; line i fills 0.1 x (i - 1) s after the list came.
TEST_F(FirecrackerTest, RecordLinesShowTheirStylingOneAfterTheOther) {
    open();
    run(0.4);  // the first records come a moment after the window
    play(R"([{"send": 16668, "fields": {"record_list": [
               {"msg": "<div fontcolor=#ff0000>张三</div>抽中了"},
               {"msg": "<div href=1 fontsize=99>李四</div><img src='E61500'/>"},
               {"msg": "王五\n抽中了"}]}}])");
    const auto line = [&](size_t i) { return page().msgLines[i]->getString(); };
    EXPECT_NE(line(0).find("<div fontcolor=#ff0000>张三</div>"), std::string::npos) << line(0);
    EXPECT_EQ(line(1).find("李四"), std::string::npos) << "not yet";
    run(0.1);
    EXPECT_NE(line(1).find("李四"), std::string::npos) << line(1);
    for (const char* acts : {"href", "img", "E61500", "99"})
        EXPECT_EQ(line(1).find(acts), std::string::npos) << acts;
    EXPECT_EQ(line(2).find("王五"), std::string::npos) << "not yet";
    run(0.1);
    EXPECT_NE(line(2).find("王五\n抽中了"), std::string::npos) << line(2);
    // Stacked from the top, each under the one before.
    EXPECT_GT(page().msgLines[0]->getPosition().y, page().msgLines[1]->getPosition().y);
    EXPECT_GT(page().msgLines[1]->getPosition().y, page().msgLines[2]->getPosition().y);
}

// A record line is server text: it is held to a chat line's bytes and breaks, so one line of
// a whole frame's breaks lays out no taller than a chat line can.
TEST_F(FirecrackerTest, ARecordLineIsHeldToAChatLinesBytesAndBreaks) {
    open();
    std::string msg;
    for (int i = 0; i < 20000; ++i)
        msg += "ab\\n";
    play(R"([{"send": 16668, "fields": {"record_list": [{"msg": ")" + msg + R"("}]}}])");
    const std::string line = page().msgLines[0]->getString();
    EXPECT_LE(static_cast<size_t>(std::count(line.begin(), line.end(), '\n')),
              game::ChatCtrl::kMaxLineBreaks);
    EXPECT_LE(line.size(), game::ChatCtrl::kMaxLineBytes + 64) << "the line and its styling";
    EXPECT_LT(page().msgLines[0]->getSize().height, 5000) << "a few screens, not a frame's breaks";
}

// One draw answer may carry a full frame of steps: the play takes no more steps than the
// largest draw makes, then hands out and takes new draws again.
TEST_F(FirecrackerTest, ALongRunListPlaysNoLongerThanTheLargestDraw) {
    open();
    give(kTowerTicket, 1);
    tapNode(named(page().root, "draw1"));
    std::string steps = "[";
    for (int i = 1; i <= 65535; ++i)
        steps += std::string(i > 1 ? "," : "") + R"({"sort": )" + std::to_string(i % 200) +
                 R"(, "level": 2, "index": 1, "tmp_score": 0})";
    play(R"([{"expect": 16666}, {"send": 16666, "fields": {"code": 1, "msg": "", "new_level": 2,
               "new_index": 1, "score": 0, "count": 1, "run_list": )" +
         steps + "]}}]");
    EXPECT_LE(ctrl().getData().getRunList().size(), 50);
    ASSERT_TRUE(page().running);
    run(50 * game::ActionGoldenTowerView::kStep + 2);
    EXPECT_FALSE(page().running);
    EXPECT_EQ(sent(16667), 1u);
}

// The records a tower message carries are held only as far as the list shows them.
TEST_F(FirecrackerTest, RecordListsAreHeldAsFarAsTheListShows) {
    open();
    std::string list = "[";
    for (int i = 1; i <= 65535; ++i)
        list += std::string(i > 1 ? "," : "") + R"({"msg": "m)" + std::to_string(i) + R"("})";
    list += "]";
    const auto held = [&] {
        return static_cast<size_t>(ctrl().getData().getFirecrackerData()["record_list"].size());
    };
    play(R"([{"send": 16668, "fields": {"record_list": )" + list + "}}]");
    EXPECT_EQ(held(), game::ActionGoldenTowerView::kLines);
    play(R"([{"send": 16665, "fields": {"code": 1, "msg": "", "end_time": 0, "score": 0,
               "level": 2, "index": 1, "record_list": )" +
         list + "}}]");
    EXPECT_EQ(held(), game::ActionGoldenTowerView::kLines);
}

// A draw whose gold price the table does not give asks nothing and buys nothing.
TEST_F(FirecrackerTest, ADrawWithoutItsGoldPriceAsksNothing) {
    const Value row = base::Config::get("GoldenTowerCount")[1];
    ASSERT_TRUE(row.isTable());
    const Value gold = row["gold"];
    row.set("gold", Value());
    open();
    page().touchButton(0);
    row.set("gold", gold);
    EXPECT_FALSE(asked("是否花费"));
    EXPECT_EQ(sent(16666), 0u);
}

TEST_F(FirecrackerTest, ThePageShowsTheRolesLooksItsHeadOnItsFloorAndTheClippedLuckBar) {
    const Value saved = base::Config::get("GoldenTowerRes");
    const Value role = common::GameData::getInstance().getRoleVo();
    Value row = Value::table();
    row.set("career", Value(role["career"].toInt(0)));
    row.set("sex", Value(role["sex"].toInt(0)));
    row.set("res", Value::array({Value::array({Value("R10100"), Value(0.5), Value(10), Value(20)}),
                                 Value::array({Value("W10100"), Value(1), Value(0), Value(0)})}));
    base::Config::set("GoldenTowerRes", Value::array({row}));
    open();
    base::Config::set("GoldenTowerRes", saved);
    ASSERT_TRUE(page().lookBox);
    ASSERT_EQ(page().looks.size(), 2u);
    EXPECT_EQ(page().looks[0]->getScale(), 0.5);
    EXPECT_EQ(page().looks[0]->getPosition().x, 10);

    // Standing on floor 2: only that row carries the head and the arrow.
    for (const auto& r : page().itemList)
        EXPECT_EQ(r->head != nullptr && r->selectBg->isVisible(), r->getIndex() == 2)
            << r->getIndex();

    struct Case {
        int64_t score;
        double height, fire;
    };
    // Fill 172 x score / 35 over a foot of 45; the firecracker rides 40 below the top.
    for (const Case& c : {Case{0, 45, 241}, Case{35, 217, 413}, Case{70, 217, 413}}) {
        SCOPED_TRACE(c.score);
        page().onFuqiUpdate(c.score);
        EXPECT_DOUBLE_EQ(page().fuqiStencil->getContentSize().height, c.height);
        EXPECT_DOUBLE_EQ(page().baoZhu->getPositionY(), c.fire);
    }
    EXPECT_EQ(page().fuqiClip->getStencil(), page().fuqiStencil);
}

// The luck bar and its firecracker stand clear of the record list, which would take their
// touches: a finger on either, with the list full and at full luck, opens the luck rule, and
// the list stands clear of the bar, the floors and the draw buttons.
TEST_F(FirecrackerTest, AFingerOnTheLuckBarOrItsFirecrackerOpensTheLuckRule) {
    testing_support::writePng(writableDir() / "resource/action/fuqi_bg.png", 40, 218);
    testing_support::writePng(writableDir() / "resource/action/bao_zhu.png", 60, 60);
    open();
    std::string records;
    for (int i = 0; i < 15; ++i)
        records += std::string(i ? "," : "") + R"({"msg": "抽中了"})";
    play(R"([{"send": 16665, "fields": {"code": 1, "msg": "", "end_time": 0, "score": 35,
               "level": 2, "index": 1, "record_list": [)" +
         records + "]}}]");
    run(2);
    using testing_support::overlap;
    using testing_support::screenBox;
    const engine::Rect list = screenBox(*named(page().root, "records"));
    std::vector<std::string> others = {"fuqi_bg", "bao_zhu", "draw1", "draw2", "draw3"};
    for (const auto& row : page().itemList)
        others.push_back(row->root->getName());
    for (const std::string& name : others) {
        SCOPED_TRACE(name);
        const auto node = named(page().root, name);
        ASSERT_TRUE(node);
        EXPECT_FALSE(overlap(list, screenBox(*node)));
    }
    auto& tips = common::CommonTipsManager::getInstance();
    for (const char* name : {"fuqi_bg", "bao_zhu"}) {
        SCOPED_TRACE(name);
        tips.hideTips();
        ASSERT_TRUE(tips.tipsList().empty());
        tapNode(named(page().root, name));
        EXPECT_EQ(tips.tipsList().size(), 1u) << "the luck rule opens";
    }
    tips.hideTips();
}

// ---- the golden eggs

std::string eggs(int unbroken) {
    std::string out = "[";
    for (int i = 1; i <= 8; ++i)
        out += std::string(i > 1 ? "," : "") + R"({"index": )" + std::to_string(i) +
               R"(, "type": 0, "bid": )" + (i <= unbroken ? "0" : "1") +
               R"(, "cnt": 1, "is_effect": 0})";
    return out + "]";
}

class EggsTest : public DrawsTest {
  public:
    std::shared_ptr<game::ActionBreakEggsPanel> win() { return ctrl().getBreakEggsPanel(); }
    game::ActionBreakEggsView& page() { return *win()->view; }
    void open(int unbroken) {
        ctrl().openBreakEggsPanel(true);
        ASSERT_TRUE(win()->isOpen());
        play(R"([{"expect": 16685}, {"send": 16685, "fields": {"remain_sec": 90, "free_time": 1,
                   "lucky": 20, "cli_reward": "", "egg_list": )" +
             eggs(unbroken) + R"(, "show_rewards": [], "records": [
                   {"name": "<b>x</b>", "bid": 1, "cnt": 1}]}}])");
    }
};

// A broken egg whose reward names no item row shows broken with no cell; the eggs still
// unbroken are what "全部砸开" prices.
TEST_F(EggsTest, ABrokenEggsRewardWithoutARowGetsNoCell) {
    ctrl().openBreakEggsPanel(true);
    ASSERT_TRUE(win()->isOpen());
    std::string list = "[";
    for (int i = 1; i <= 8; ++i) {
        const char* bid = i <= 2 ? "0" : i < 8 ? "4294967295" : "1";
        list += std::string(i > 1 ? "," : "") + R"({"index": )" + std::to_string(i) +
                R"(, "type": 0, "bid": )" + bid + R"(, "cnt": 4294967295, "is_effect": 0})";
    }
    play(R"([{"expect": 16685}, {"send": 16685, "fields": {"remain_sec": 90, "free_time": 1,
               "lucky": 0, "cli_reward": "", "egg_list": )" +
         list + R"(]}}])");
    for (size_t i = 2; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(page().eggs[i].broken);
        EXPECT_FALSE(page().eggs[i].cell->getRoot()->isVisible());
        EXPECT_FALSE(page().eggs[i].image->isTouchEnabled());
    }
    EXPECT_TRUE(page().eggs[7].cell->getRoot()->isVisible());
    EXPECT_EQ(page().eggs[7].cell->bid, 1);
    tapNode(named(page().root, "all_btn"));
    EXPECT_TRUE(asked("100")) << "two eggs at 50";
}

TEST_F(EggsTest, ARefusedBreakAllEndsTheWaitAndSendsOneRequest) {
    open(3);
    EXPECT_EQ(text(named(win()->getRootWnd(), "luck")), "16/16");
    tapNode(named(page().root, "all_btn"));
    ASSERT_TRUE(asked("150")) << "three eggs at 50";
    ASSERT_TRUE(answer("确定"));
    EXPECT_TRUE(page().playing);
    win()->close();
    EXPECT_TRUE(win()->isOpen()) << "refused while breaking";
    EXPECT_EQ(lastToast(), "砸蛋中~");
    run(1);
    EXPECT_EQ(sentValues(16686, "type"), std::vector<int64_t>{1});
    play(R"([{"send": 16686, "fields": {"code": 0, "msg": "元宝不足"}}])");
    EXPECT_FALSE(page().busy());
    win()->close();
    run(0.1);
    EXPECT_FALSE(win()->isOpen());
    EXPECT_EQ(sent(16686), 1u);
}

TEST_F(EggsTest, TheLastEggHoldsTheWindowUntilTheAutomaticRefreshIsAnswered) {
    open(1);
    give(18104, 1);
    tapNode(page().eggs[0].image);
    ASSERT_TRUE(answer("确定"));
    EXPECT_TRUE(page().isFlash);
    run(1);
    play(
        R"([{"expect": 16686, "fields": {"index": 1, "type": 0}},
             {"send": 16686, "fields": {"code": 1, "msg": "", "lucky": 3, "egg_list": )" +
        eggs(0) +
        R"(, "records": [{"name": "A", "bid": 1, "cnt": 1}, {"name": "B", "bid": 1, "cnt": 1}]}}])");
    EXPECT_FALSE(page().playing);
    EXPECT_NE(page().lines[0]->getString().find(">B</div>"), std::string::npos) << "reversed";
    win()->close();
    EXPECT_TRUE(win()->isOpen());
    run(1.1);
    play(R"([{"expect": 16687}, {"send": 16687, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_FALSE(page().busy());
    // Other players' names enter the list escaped.
    EXPECT_EQ(page().lines[2]->getString().find("<b>x</b>"), std::string::npos);
}

TEST_F(EggsTest, AnUnansweredBreakFreesTheBoardAfterTenSeconds) {
    open(4);
    give(18104, 2);
    tapNode(page().eggs[0].image);
    ASSERT_TRUE(answer("确定"));
    run(1);
    EXPECT_EQ(sent(16686), 1u);
    tapNode(page().eggs[1].image);
    ASSERT_TRUE(answer("确定"));
    EXPECT_EQ(lastToast(), "正在砸蛋中~");
    run(9.5);
    EXPECT_FALSE(page().playing);
    closeOthers();
    run(0.1);
    EXPECT_FALSE(win()->isOpen()) << "the close-others event closes it whatever it does";
}

// The hammer question confirmed after its last hammer went pays no gold: it asks with gold.
TEST_F(EggsTest, AHammerQuestionWhoseHammerWentAsksAgainWithGold) {
    open(4);
    give(18104, 1);
    tapNode(page().eggs[0].image);
    ASSERT_TRUE(asked("*1"));
    take(18104);
    ASSERT_TRUE(answer("确定"));
    run(1);
    EXPECT_EQ(sent(16686), 0u);
    EXPECT_TRUE(asked("50")) << "asked again with the gold price";
    ASSERT_TRUE(answer("确定"));
    run(1);
    EXPECT_EQ(sentValues(16686, "index"), std::vector<int64_t>{1});
    EXPECT_TRUE(game::PaidRequests::getInstance().waiting(16686)) << "paid in gold";
}

// "今日不再提示" ticked on the hammer's question silences that one only: gold is asked for.
TEST_F(EggsTest, TheHammersDayBoxLeavesTheGoldQuestion) {
    open(4);
    common::CommonAlert::saveToday(
        "breakegg", true, common::DayPayment::ofItem(18104, 1));  // the hammer question ticked
    give(18104, 1);
    tapNode(page().eggs[0].image);
    run(1);
    EXPECT_EQ(sentValues(16686, "index"), std::vector<int64_t>{1});
    play(R"([{"send": 16686, "fields": {"code": 1, "msg": "", "lucky": 3, "egg_list": )" + eggs(3) +
         R"(, "records": []}}])");
    take(18104);
    tapNode(page().eggs[2].image);  // an egg the answer left unbroken
    run(1);
    EXPECT_EQ(sent(16686), 1u) << "no gold spent unasked";
    EXPECT_TRUE(asked("50"));
}

// Break-all counts its eggs when it asks; the eggs at the tap must be those, else it asks again.
TEST_F(EggsTest, BreakAllPaysForTheEggsItShowed) {
    open(0);
    tapNode(named(page().root, "all_btn"));
    EXPECT_EQ(lastToast(), "金蛋未刷新,请稍后再砸~");
    EXPECT_FALSE(asked("砸开全部金蛋"));
    // The refresh lands with three eggs; while the question shows, another with eight.
    play(R"([{"send": 16685, "fields": {"remain_sec": 90, "free_time": 1, "lucky": 0,
               "cli_reward": "", "egg_list": )" +
         eggs(3) + R"(, "show_rewards": [], "records": []}}])");
    tapNode(named(page().root, "all_btn"));
    ASSERT_TRUE(asked("150"));
    play(R"([{"send": 16685, "fields": {"remain_sec": 90, "free_time": 1, "lucky": 0,
               "cli_reward": "", "egg_list": )" +
         eggs(8) + R"(, "show_rewards": [], "records": []}}])");
    ASSERT_TRUE(answer("确定"));
    run(1);
    EXPECT_EQ(sent(16686), 0u);
    EXPECT_TRUE(asked("400")) << "asked again for eight eggs";
    ASSERT_TRUE(answer("确定"));
    run(1);
    EXPECT_EQ(sentValues(16686, "type"), std::vector<int64_t>{1});
}

// The egg's and break-all's questions give "确定" alone.
TEST_F(EggsTest, TheBreakQuestionsGiveOneButton) {
    open(3);
    const auto dismiss = [] { engine::EventDispatcher::getInstance().tap({5, 5}); };
    tapNode(page().eggs[0].image);
    ASSERT_TRUE(asked("砸蛋？"));
    EXPECT_FALSE(asked("取消"));
    dismiss();
    tapNode(named(page().root, "all_btn"));
    ASSERT_TRUE(asked("砸开全部金蛋"));
    EXPECT_FALSE(asked("取消"));
    dismiss();
    EXPECT_EQ(sent(16686), 0u);
}

// "今日不再提示" holds for the price it was ticked at: break-all's price grows with the eggs, and
// a tick on the free refresh leaves the paid one asked.
TEST_F(EggsTest, ADayTickHoldsOnlyForThePriceItWasGivenAt) {
    open(3);
    const auto dismiss = [] { engine::EventDispatcher::getInstance().tap({5, 5}); };
    const auto board = [this](int unbroken, int freeTimes) {
        play(R"([{"send": 16685, "fields": {"remain_sec": 90, "free_time": )" +
             std::to_string(freeTimes) + R"(, "lucky": 0, "cli_reward": "", "egg_list": )" +
             eggs(unbroken) + R"(, "show_rewards": [], "records": []}}])");
    };
    tapNode(named(page().root, "all_btn"));
    ASSERT_TRUE(asked("150"));
    tapNode(withText("今日不再提示"));
    dismiss();
    board(8, 1);
    tapNode(named(page().root, "all_btn"));
    run(1);
    EXPECT_EQ(sent(16686), 0u) << "eight eggs cost more than the tick";
    EXPECT_TRUE(asked("400"));
    dismiss();
    board(3, 1);
    tapNode(named(page().root, "all_btn"));
    EXPECT_FALSE(asked("砸开全部金蛋"));
    run(1);
    EXPECT_EQ(sentValues(16686, "type"), std::vector<int64_t>{1}) << "at the price ticked";
    play(R"([{"send": 16686, "fields": {"code": 0, "msg": ""}}])");

    tapNode(named(page().root, "refresh_btn"));
    ASSERT_TRUE(asked("免费次数刷新金蛋"));
    tapNode(withText("今日不再提示"));
    dismiss();
    board(3, 0);
    tapNode(named(page().root, "refresh_btn"));
    EXPECT_EQ(sent(16687), 0u) << "the free refresh's tick pays no gold";
    EXPECT_TRUE(asked("刷新金蛋？"));
}

// A free refresh's question confirmed after the free refreshes ran out sends nothing: the same
// request would now be paid.
TEST_F(EggsTest, AFreeRefreshQuestionPaysNothingOnceTheFreeOnesWentOut) {
    open(3);
    tapNode(named(page().root, "refresh_btn"));
    ASSERT_TRUE(asked("免费次数刷新金蛋"));
    play(R"([{"send": 16685, "fields": {"remain_sec": 90, "free_time": 0, "lucky": 0,
               "cli_reward": "", "egg_list": )" +
         eggs(3) + R"(, "show_rewards": [], "records": []}}])");
    ASSERT_TRUE(answer("确定"));
    EXPECT_EQ(sent(16687), 0u);
    EXPECT_TRUE(asked("刷新金蛋？")) << "asked with the price";
}

// The automatic refresh after the last egg that is never answered holds the window 10 s only.
TEST_F(EggsTest, ALostAutomaticRefreshFreesTheWindow) {
    open(1);
    give(18104, 1);
    tapNode(page().eggs[0].image);
    ASSERT_TRUE(answer("确定"));
    run(1);
    play(R"([{"expect": 16686}, {"send": 16686, "fields": {"code": 1, "msg": "", "lucky": 3,
               "egg_list": )" +
         eggs(0) + R"(, "records": []}}])");
    run(1.1);
    EXPECT_EQ(sent(16687), 1u);
    EXPECT_TRUE(page().busy());
    run(10);
    EXPECT_FALSE(page().busy());
    win()->close();
    run(0.1);
    EXPECT_FALSE(win()->isOpen());
}

// A break answer that answers no break of the player's is dropped: the board stays, and no
// refresh goes out by itself.
TEST_F(EggsTest, AnAnswerToNoBreakChangesNoEggAndSendsNoRefresh) {
    open(3);
    play(R"([{"send": 16686, "fields": {"code": 1, "msg": "砸开了", "lucky": 3, "egg_list": )" +
         eggs(0) + R"(, "records": [{"name": "A", "bid": 1, "cnt": 1}]}}])");
    EXPECT_EQ(page().oldEggsNum, 3);
    EXPECT_TRUE(page().eggs[0].image->isTouchEnabled());
    EXPECT_NE(lastToast(), "砸开了");
    run(1.5);
    EXPECT_EQ(sent(16687), 0u);
    EXPECT_FALSE(page().busy());
}

std::string eggRecords(int n, const std::string& tag) {
    std::string out = "[";
    out.reserve(static_cast<size_t>(n) * 40);
    for (int i = 1; i <= n; ++i)
        out += std::string(i > 1 ? "," : "") + R"({"name": ")" + tag + std::to_string(i) +
               R"(", "bid": 1, "cnt": 1})";
    return out + "]";
}

// Every break answer may carry a full frame of records: the list holds the lines it shows.
TEST_F(EggsTest, BreakAnswersHoldNoMoreRecordsThanTheListShows) {
    open(8);
    common::CommonAlert::saveToday(
        "breakegg", true, common::DayPayment::ofItem(18104, 1));  // the hammer question ticked
    give(18104, 3);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        tapNode(page().eggs[static_cast<size_t>(k)].image);
        run(1);
        play(R"([{"expect": 16686, "fields": {"index": )" + std::to_string(k + 1) +
             R"(, "type": 0}}, {"send": 16686, "fields": {"code": 1, "msg": "", "lucky": 3,
               "egg_list": )" +
             eggs(7 - k) + R"(, "records": )" + eggRecords(65535, "r" + std::to_string(k) + "_") +
             "}}]");
        EXPECT_LE(page().shownRecords.size(), game::ActionBreakEggsView::kLines);
    }
    // The newest answer's records come first, the last of them on top.
    EXPECT_NE(page().lines[0]->getString().find(">r2_65535<"), std::string::npos)
        << page().lines[0]->getString();
    EXPECT_EQ(page().oldEggsNum, 5);
}

// A break paid in gold waits for its answer: a second break meanwhile buys nothing, also once
// the board's own ten-second wait is over.
TEST_F(EggsTest, ASecondGoldBreakWhileTheFirstWaitsSendsNothing) {
    open(4);
    tapNode(page().eggs[0].image);
    ASSERT_TRUE(asked("50"));
    ASSERT_TRUE(answer("确定"));
    run(1);
    EXPECT_EQ(sent(16686), 1u);
    tapNode(page().eggs[1].image);
    ASSERT_TRUE(answer("确定"));
    EXPECT_EQ(lastToast(), "正在砸蛋中~");
    run(10);
    tapNode(page().eggs[1].image);
    ASSERT_TRUE(answer("确定"));
    run(1);
    EXPECT_EQ(sent(16686), 1u) << "the first still waits";
    play(R"([{"send": 16686, "fields": {"code": 1, "msg": "", "lucky": 3, "egg_list": )" + eggs(3) +
         R"(, "records": []}}])");
    tapNode(page().eggs[1].image);
    ASSERT_TRUE(answer("确定"));
    run(1);
    EXPECT_EQ(sentValues(16686, "index"), (std::vector<int64_t>{1, 2}));
}

// A data answer with `unbroken` eggs, the luck, and the prizes and records as JSON lists.
std::string eggData(int unbroken, int lucky, const std::string& prizes,
                    const std::string& records) {
    return R"([{"send": 16685, "fields": {"remain_sec": 90, "free_time": 1, "lucky": )" +
           std::to_string(lucky) + R"(, "cli_reward": "", "egg_list": )" + eggs(unbroken) +
           R"(, "show_rewards": )" + prizes + R"(, "records": )" + records + "}}]";
}

std::string eggPrizes(int n) {
    std::string out = "[";
    for (int i = 1; i <= n; ++i)
        out += std::string(i > 1 ? "," : "") + R"({"bid": 1, "cnt": )" + std::to_string(i) + "}";
    return out + "]";
}

std::vector<double> prizeXs(const engine::NodePtr& row) {
    std::vector<double> xs;
    for (const auto& c : row->getChildren())
        if (c->getName() == "prize") xs.push_back(c->getPosition().x);
    return xs;
}

// The prize row is rebuilt by every data answer: its cells 79 apart, centred in the 465 strip,
// as many as the strip holds.
TEST_F(EggsTest, ThePrizeRowIsCentredInItsStrip) {
    open(8);
    const auto row = named(page().root, "prize_row");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(prizeXs(row).empty());
    const struct {
        int prizes;
        std::vector<double> xs;
    } cases[] = {
        {3, {153.5, 232.5, 311.5}},
        {1, {232.5}},
        {2, {193, 272}},
        {40, {74.5, 153.5, 232.5, 311.5, 390.5}},
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prizes);
        play(eggData(8, 0, eggPrizes(c.prizes), "[]"));
        EXPECT_EQ(prizeXs(row), c.xs);
    }
}

// On every width a full page of prizes stands whole inside its strip, the strip on the screen.
class EggsWidthTest : public EggsTest, public ::testing::WithParamInterface<double> {
  protected:
    // Held past the teardown, so the screen checks judge the screens on their own width.
    std::optional<testing_support::ScreenWidth> screen;
};

TEST_P(EggsWidthTest, AFullPageOfPrizesStandsInsideItsStrip) {
    screen.emplace(GetParam());
    open(8);
    const auto row = named(page().root, "prize_row");
    ASSERT_NE(row, nullptr);
    play(eggData(8, 0, eggPrizes(40), "[]"));
    const engine::Rect strip = testing_support::screenBox(*row);
    EXPECT_TRUE(testing_support::inside(strip, testing_support::visibleArea()))
        << testing::PrintToString(strip);
    ASSERT_EQ(page().showRewardList.size(), game::ActionBreakEggsView::kPrizes);
    for (const auto& cell : page().showRewardList) {
        const engine::Rect box = testing_support::screenBox(*cell->getRoot());
        EXPECT_TRUE(testing_support::inside(box, strip))
            << testing::PrintToString(box) << " in " << testing::PrintToString(strip);
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, EggsWidthTest,
                         ::testing::ValuesIn(testing_support::kScreenWidths));

// As many prizes as the gate keeps: each is kept, the strip shows a page of five at a time, and
// its arrows page through every one, the last page centred as a short row is.
TEST_F(EggsTest, EveryPrizePagesThroughTheStrip) {
    open(8);
    const auto row = named(page().root, "prize_row");
    ASSERT_NE(row, nullptr);
    // One short of the cap, so the last page is a short row of four.
    const int n = static_cast<int>(game::kDefaultListCap) - 1;
    play(eggData(8, 0, eggPrizes(n), "[]"));
    const auto next = named(page().root, "prize_next");
    const auto prev = named(page().root, "prize_prev");
    ASSERT_TRUE(next && prev);
    EXPECT_FALSE(prev->isVisible());
    std::vector<int64_t> seen;
    for (int guard = 0; guard < n; ++guard) {
        ASSERT_LE(page().showRewardList.size(), game::ActionBreakEggsView::kPrizes);
        for (const auto& cell : page().showRewardList)
            seen.push_back(cell->num.value_or(-1));
        if (!next->isVisible()) break;
        tapNode(next);
    }
    std::vector<int64_t> all;
    for (int i = 1; i <= n; ++i)
        all.push_back(i);
    EXPECT_EQ(seen, all);
    EXPECT_EQ(prizeXs(row), (std::vector<double>{114, 193, 272, 351})) << "the last four, centred";
    EXPECT_TRUE(prev->isVisible());
    tapNode(prev);
    ASSERT_EQ(page().showRewardList.size(), game::ActionBreakEggsView::kPrizes);
    const int perPage = static_cast<int>(game::ActionBreakEggsView::kPrizes);
    EXPECT_EQ(page().showRewardList.front()->num.value_or(-1), n - 4 - perPage + 1);
    // A new answer shows its first page again.
    play(eggData(8, 0, eggPrizes(3), "[]"));
    EXPECT_EQ(prizeXs(row), (std::vector<double>{153.5, 232.5, 311.5}));
    EXPECT_FALSE(next->isVisible());
    EXPECT_FALSE(prev->isVisible());
}

// The bar's fill follows the luck up to its most, from data and from break answers alike.
TEST_F(EggsTest, TheLuckBarFillsUpToTheMostLuck) {
    open(8);
    const auto clip =
        std::dynamic_pointer_cast<engine::ClippingNode>(named(page().root, "fuqi_clip"));
    ASSERT_NE(clip, nullptr);
    const auto height = [&] { return clip->getStencil()->getContentSize().height; };
    const struct {
        int lucky;
        const char* text;
        double height;
    } cases[] = {
        {0, "0/16", 38}, {4, "4/16", 83}, {8, "8/16", 128}, {16, "16/16", 218}, {20, "16/16", 218}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lucky);
        play(eggData(8, c.lucky, "[]", "[]"));
        EXPECT_EQ(text(named(page().root, "luck")), c.text);
        EXPECT_DOUBLE_EQ(height(), c.height);
    }
    common::CommonAlert::saveToday(
        "breakegg", true, common::DayPayment::ofItem(18104, 1));  // the hammer question ticked
    give(18104, 1);
    tapNode(page().eggs[0].image);
    play(R"([{"expect": 16686}, {"send": 16686, "fields": {"code": 1, "msg": "", "lucky": 2,
               "egg_list": )" +
         eggs(7) + R"(, "records": []}}])");
    EXPECT_DOUBLE_EQ(height(), 38 + 22.5);
    EXPECT_EQ(text(named(page().root, "luck")), "2/16");
}

// Record lines fill one after the other, 0.1 s apart, stacked from the top; a newer list
// stops the filling of an older one.
TEST_F(EggsTest, RecordLinesFillATenthOfASecondApart) {
    open(8);
    const auto& lines = page().lines;
    play(eggData(8, 0, "[]", eggRecords(3, "A")));
    EXPECT_NE(lines[0]->getString().find(">A1<"), std::string::npos);
    EXPECT_EQ(lines[1]->getString(), "");
    run(0.1);
    EXPECT_NE(lines[1]->getString().find(">A2<"), std::string::npos);
    EXPECT_EQ(lines[2]->getString(), "");
    run(0.1);
    EXPECT_NE(lines[2]->getString().find(">A3<"), std::string::npos);
    const auto list = std::dynamic_pointer_cast<engine::ScrollView>(named(page().root, "records"));
    ASSERT_NE(list, nullptr);
    const double top = list->getInnerContainerSize().height;
    EXPECT_GE(top, 162);
    EXPECT_DOUBLE_EQ(lines[0]->getPosition().y, top);
    EXPECT_DOUBLE_EQ(lines[1]->getPosition().y, top - lines[0]->getSize().height - 1);
    EXPECT_FALSE(named(page().root, "empty")->isVisible());

    // Fifteen lines on their way, then a list of two: only the two show.
    play(eggData(8, 0, "[]", eggRecords(15, "B")));
    play(eggData(8, 0, "[]", eggRecords(2, "C")));
    run(2);
    EXPECT_NE(lines[1]->getString().find(">C2<"), std::string::npos);
    for (size_t i = 2; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]->getString(), "") << i;

    play(eggData(8, 0, "[]", "[]"));
    run(0.5);
    EXPECT_TRUE(named(page().root, "empty")->isVisible());
    EXPECT_EQ(lines[0]->getString(), "");
}

// "+" puts the window on the back stack and opens recharge.
TEST_F(EggsTest, ThePlusButtonStepsAsideForRecharge) {
    open(8);
    int recharge = 0;
    const auto h = services::GlobalEvent::getInstance().Bind(
        common::kChongzhiOpenView, [&recharge](const services::EventArgs&) { ++recharge; });
    tapNode(named(page().root, "add_gold_btn"));
    run(0.1);
    services::GlobalEvent::getInstance().UnBind(h);
    EXPECT_EQ(recharge, 1);
    EXPECT_FALSE(win()->isOpen());
    ASSERT_FALSE(common::CommonBackground::view_tag_list().empty());
    EXPECT_EQ(common::CommonBackground::view_tag_list().back().tag_id, "breakeggs");
}

// The hammer row opens the hammer's tips where it was touched; the luck bar and the rules
// button show their rule texts.
TEST_F(EggsTest, TheHammerRowAndTheRulesShowTheirTips) {
    open(8);
    Value items = base::Config::get("ItemData");
    if (!items.isTable()) items = Value::table();
    items.set(18104,
              testing_support::record(
                  {{"bid", Value(18104)}, {"name", Value("小金锤")}, {"quality", Value(2)}}));
    replaceTable("ItemData", items);
    common::TipsHelp::clearTips();
    tapNode(named(page().root, "hammer_row"));
    const auto tips = common::TipsHelp::tips().toObject<game::GoodsTips>();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->isOpen());
    EXPECT_NE(withText("小金锤"), nullptr);
    tips->close();
    // A broken egg's reward cell: the last egg broken by a data answer.
    play(eggData(7, 0, "[]", "[]"));
    common::TipsHelp::clearTips();
    tapNode(page().eggs[7].cell->getRoot());
    EXPECT_FALSE(common::TipsHelp::tips().isNil());
    EXPECT_NE(withText(config::EnumsTables::assetName(1)), nullptr);

    EXPECT_EQ(withText("幸运值越高"), nullptr);
    tapNode(named(page().root, "luck_bar"));
    EXPECT_NE(withText("幸运值越高"), nullptr);
    tapNode(named(page().root, "rule_btn"));
    EXPECT_NE(withText("单击金蛋时优先消耗小金锤"), nullptr);
    EXPECT_NE(text(named(page().root, "price_line")).find("每次砸蛋消耗"), std::string::npos);
    EXPECT_NE(text(named(page().root, "price_line")).find("<div>50"), std::string::npos);
}

class EggEffectsTest : public EggsTest {
  public:
    void SetUp() override {
        EggsTest::SetUp();
        testing_support::writeSkeleton(writableDir(), "E67268", {{"E67268", 0.5, {}}});
        testing_support::writeSkeleton(writableDir(), "E67267", {{"E67267", 0.6, {}}});
        testing_support::writeSkeleton(writableDir(), "E67269", {{"E67269", 0.6, {}}});
        for (int i = 1; i <= 4; ++i)
            testing_support::writePng(writableDir() / "resource" / "action" /
                                      ("action_breakeggs_egg" + std::to_string(i) + ".png"));
        engine::FileUtils::getInstance().purgeCachedEntries();
    }
    std::string picture(size_t place) { return page().eggs[place].image->getRenderFile(); }
};

// The hammer comes down, the egg cracks 0.1 s into its break effect (hidden, moved 2 right and 1
// down, broken), and the request goes when the effect completes; the refresh puts the eggs back
// in place and pops them in one by one.
TEST_F(EggEffectsTest, AnEggBreaksAsItsEffectsPlayAndAsksWhenTheyEnd) {
    open(4);
    common::CommonAlert::saveToday(
        "breakegg", true, common::DayPayment::ofItem(18104, 1));  // the hammer question ticked
    give(18104, 1);
    const auto& egg = page().eggs[0].image;
    tapNode(egg);
    EXPECT_EQ(sent(16686), 0u);
    EXPECT_TRUE(egg->isVisible());
    run(0.3);
    EXPECT_FALSE(egg->isVisible());
    EXPECT_NE(picture(0).find("action_breakeggs_egg3"), std::string::npos) << picture(0);
    EXPECT_DOUBLE_EQ(egg->getPosition().x, 360);
    EXPECT_DOUBLE_EQ(egg->getPosition().y, 309);
    EXPECT_EQ(sent(16686), 0u) << "not before the effect ends";
    run(0.5);
    EXPECT_EQ(sentValues(16686, "index"), std::vector<int64_t>{1});
    EXPECT_TRUE(egg->isVisible());
    play(R"([{"send": 16686, "fields": {"code": 1, "msg": "", "lucky": 3, "egg_list": )" + eggs(3) +
         R"(, "records": []}}, {"send": 16687, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_DOUBLE_EQ(egg->getPosition().x, 358);
    EXPECT_DOUBLE_EQ(egg->getPosition().y, 310);
    run(0.5);
    for (const auto& e : page().eggs)
        EXPECT_TRUE(e.image->isVisible());
    EXPECT_EQ(sent(16686), 1u);
}

// A refused break broke nothing: the egg the effect cracked shows whole again, in its place,
// whether the answer came within the board's time-out or after it.
TEST_F(EggEffectsTest, ARefusedBreakShowsItsEggWholeAgain) {
    open(4);
    common::CommonAlert::saveToday(
        "breakegg", true, common::DayPayment::ofItem(18104, 1));  // the hammer question ticked
    give(18104, 2);
    const auto& egg = page().eggs[0].image;
    for (const double answerAfter : {1.0, 11.0}) {
        SCOPED_TRACE(answerAfter);
        const size_t before = sent(16686);
        tapNode(egg);
        run(0.8);
        ASSERT_EQ(sent(16686), before + 1);
        EXPECT_NE(picture(0).find("action_breakeggs_egg3"), std::string::npos) << picture(0);
        run(answerAfter);
        play(R"([{"send": 16686, "fields": {"code": 0, "msg": ""}}])");
        EXPECT_NE(picture(0).find("action_breakeggs_egg1"), std::string::npos) << picture(0);
        EXPECT_DOUBLE_EQ(egg->getPosition().x, 358);
        EXPECT_DOUBLE_EQ(egg->getPosition().y, 310);
        EXPECT_TRUE(egg->isVisible());
        EXPECT_FALSE(page().playing);
    }
}

// Breaking all plays one effect per unbroken egg (a best egg its own) and asks once, when the
// first of them ends.
TEST_F(EggEffectsTest, BreakingAllAsksOnceWhenTheEffectsEnd) {
    open(8);
    play(R"([{"send": 16685, "fields": {"remain_sec": 90, "free_time": 1, "lucky": 0,
               "cli_reward": "", "egg_list": [
               {"index": 1, "type": 1, "bid": 0, "cnt": 0, "is_effect": 0},
               {"index": 2, "type": 0, "bid": 0, "cnt": 0, "is_effect": 0},
               {"index": 3, "type": 0, "bid": 5, "cnt": 1, "is_effect": 0}],
               "show_rewards": [], "records": []}}])");
    tapNode(named(page().root, "all_btn"));
    ASSERT_TRUE(asked("100"));
    ASSERT_TRUE(answer("确定"));
    EXPECT_EQ(sent(16686), 0u);
    run(0.3);
    EXPECT_NE(picture(0).find("action_breakeggs_egg4"), std::string::npos) << picture(0);
    EXPECT_NE(picture(1).find("action_breakeggs_egg3"), std::string::npos) << picture(1);
    EXPECT_EQ(sent(16686), 0u);
    run(1);
    EXPECT_EQ(sentValues(16686, "type"), std::vector<int64_t>{1});
    EXPECT_TRUE(page().playing) << "until the answer";
}

// A break whose effect outlasts the 10 s time-out asks nothing when it ends at last: the
// board was freed and may have broken another egg meanwhile.
TEST_F(EggEffectsTest, ABreakFreedByTheTimeOutAsksNothingLater) {
    testing_support::writeSkeleton(writableDir(), "E67267", {{"E67267", 12, {}}});
    engine::FileUtils::getInstance().purgeCachedEntries();
    open(4);
    common::CommonAlert::saveToday(
        "breakegg", true, common::DayPayment::ofItem(18104, 1));  // the hammer question ticked
    give(18104, 1);
    tapNode(page().eggs[0].image);
    run(10.5);
    EXPECT_FALSE(page().playing);
    run(2.5);
    EXPECT_EQ(sent(16686), 0u);
    EXPECT_TRUE(page().eggs[0].image->isVisible());
}

// ---- the lucky box

std::string prizes(const std::vector<int>& won) {
    std::string out = "[";
    for (int i = 1; i <= 9; ++i) {
        const bool w = std::find(won.begin(), won.end(), i) != won.end();
        out += std::string(i > 1 ? "," : "") + R"({"id": )" + std::to_string(10 + i) +
               R"(, "type": 1, "item_id": 1, "num": )" + std::to_string(i) + R"(, "state": )" +
               (w ? "1" : "0") + "}";
    }
    return out + "]";
}

class LuckBoxBoardTest : public DrawsTest {
  public:
    std::shared_ptr<game::LuckBoxPanel> win() { return ctrl().getLuckBoxPanel(); }
    game::LuckBoxLeftView& board() { return *win()->view->board; }
    void open(const std::vector<int>& won) {
        ctrl().openLuckBoxPanel();
        ASSERT_TRUE(win()->isOpen());
        play(R"([{"expect": 16610}, {"expect": 16612},
                 {"send": 16610, "fields": {"code": 1, "msg": "", "end_date": "abc", "cost_item": 25929,
                   "cost_num": 1, "reward_list": )" +
             prizes(won) + R"(}},
                 {"send": 16612, "fields": {"his_list": [{"srv_id": "s", "name": "<img src=x>",
                   "type": 1, "item_id": 1, "num": 1}]}}])");
    }
};

TEST_F(LuckBoxBoardTest, ASpinPassesWonCellsAndLandsOnThePrize) {
    open({2, 3, 4, 5});
    EXPECT_EQ(text(board().title), "活动已结束") << "an end_date that is no number";
    // The prize labels take their prize's colour (a currency: palette 309).
    const auto gold = config::ConfigColor::fromColorText(common::tranformC3bTostr(309));
    ASSERT_TRUE(gold);
    EXPECT_EQ(board().cell_list[0].label->getTextColor(), *gold);
    EXPECT_NE(*gold, config::ConfigColor::labelColor(302));
    EXPECT_EQ(win()->view->lines[0]->getString().find("<img src=x>"), std::string::npos);
    give(25929, 1);
    board().clickStart();
    play(R"([{"expect": 16611}, {"send": 16611, "fields": {"code": 1, "msg": "", "reward_id": 17,
               "reward_list": )" +
         prizes({2, 3, 4, 5, 7}) + "}}]");
    // Until it lands (about 3 seconds).
    for (int i = 0; i < 60 && !board().cell_list[6].is_choose; ++i)
        run(0.1);
    // The prize is told once the landing's effect has played, not as it starts.
    EXPECT_EQ(lastToast().find("您获得"), std::string::npos) << lastToast();
    run(1.5);
    EXPECT_NE(lastToast().find("您获得"), std::string::npos);
    EXPECT_EQ(board().highlighted(), 7u);
    // 7 steps to cell 7 plus whole laps, minus the won cells passed without a highlight.
    const int64_t steps = board().stepsRun;
    EXPECT_TRUE(steps == 7 - 4 + 5 * 2 || steps == 7 - 4 + 5 * 3) << steps;
    EXPECT_TRUE(board().cell_list[6].is_choose);
}

// The landing pops the prize's icon, 1.4 times its size, down to 0.7 and back; the cell itself
// keeps its size.
TEST_F(LuckBoxBoardTest, TheLandingPopsThePrizesIconAndNotItsCell) {
    open({2, 3, 4, 5});
    give(25929, 1);
    tapNode(named(board().root, "start_btn"));
    play(R"([{"expect": 16611}, {"send": 16611, "fields": {"code": 1, "msg": "", "reward_id": 17,
               "reward_list": )" +
         prizes({2, 3, 4, 5, 7}) + "}}]");
    const auto& cell = board().cell_list[6].item;
    const double rest = cell->icon->getScale();
    double most = rest, least = rest, cellMost = 1;
    for (int i = 0; i < 180; ++i) {
        run(1.0 / 30);
        most = std::max(most, cell->icon->getScale());
        least = std::min(least, cell->icon->getScale());
        cellMost = std::max(cellMost, cell->getRoot()->getScale());
    }
    ASSERT_TRUE(board().cell_list[6].is_choose);
    EXPECT_GE(most, 1.35 * rest);
    EXPECT_LE(least, 0.75 * rest);
    EXPECT_DOUBLE_EQ(cell->icon->getScale(), rest);
    EXPECT_DOUBLE_EQ(cellMost, 1) << "the cell keeps its size";
}

// A place whose prize comes to name no item row shows neither its cell nor its label, and a
// draw that wins it lands nowhere and names nothing.
TEST_F(LuckBoxBoardTest, APlaceThatShowsNothingKeepsNoLabelAndTakesNoLanding) {
    open({});
    EXPECT_EQ(text(board().cell_list[8].label), "元宝*9");
    give(25929, 2);
    std::string list = prizes({1});
    const std::string ninth = R"("item_id": 1, "num": 9)";
    list.replace(list.find(ninth), ninth.size(), R"("item_id": 4294967295, "num": 9)");
    size_t flights = 0;
    auto& bus = services::GlobalEvent::getInstance();
    const auto flight = bus.Bind(game::NavContants::SHOW_GOODS,
                                 [&flights](const services::EventArgs&) { ++flights; });
    tapNode(named(board().root, "start_btn"));
    play(R"([{"expect": 16611}, {"send": 16611, "fields": {"code": 1, "msg": "", "reward_id": 11,
               "reward_list": )" +
         list + "}}]");
    run(6);
    ASSERT_EQ(board().highlighted(), 1u);
    EXPECT_FALSE(board().cell_list[8].item->getRoot()->isVisible());
    EXPECT_FALSE(board().cell_list[8].label->isVisible()) << text(board().cell_list[8].label);
    ASSERT_EQ(flights, 1u) << "the prize won flies";

    std::string both = prizes({1, 9});
    both.replace(both.find(ninth), ninth.size(), R"("item_id": 4294967295, "num": 9)");
    tapNode(named(board().root, "start_btn"));
    play(R"([{"expect": 16611}, {"send": 16611, "fields": {"code": 1, "msg": "", "reward_id": 19,
               "reward_list": )" +
         both + "}}]");
    run(6);
    bus.UnBind(flight);
    EXPECT_EQ(board().highlighted(), 1u) << "no spin lands on the place";
    EXPECT_EQ(flights, 1u) << "nothing flies from it";
    EXPECT_FALSE(board().cell_list[8].item->getRoot()->isVisible());
}

// The record list stands under the shared title strip.
TEST_F(LuckBoxBoardTest, TheRecordListHasItsTitleStrip) {
    testing_support::writePng(writableDir() / "resource" / "common" / "line7.png");
    engine::FileUtils::getInstance().purgeCachedEntries();
    open({});
    const auto strip = named(win()->getRootWnd(), "record_title");
    ASSERT_NE(strip, nullptr);
    EXPECT_NE(findNode(strip, [](const auto& n) { return text(n) == "获奖记录"; }), nullptr);
    EXPECT_NE(findNode(strip,
                       [](const auto& n) {
                           const auto image = std::dynamic_pointer_cast<engine::ImageView>(n);
                           return image &&
                                  image->getRenderFile().find("line7") != std::string::npos;
                       }),
              nullptr);
}

// Nothing counts the win records: a frame of as many as the gate keeps is listed whole, newest
// on top, and a pushed one goes in front, the oldest giving way.
TEST_F(LuckBoxBoardTest, EveryWinRecordOfAFrameIsListed) {
    open({});
    const int n = static_cast<int>(game::kDefaultListCap);
    std::string list = "[";
    for (int i = 1; i <= n; ++i)
        list += std::string(i > 1 ? "," : "") + R"({"srv_id": "s", "name": "w)" +
                std::to_string(i) + R"(", "type": 1, "item_id": 1, "num": 1})";
    play(R"([{"send": 16612, "fields": {"his_list": )" + list + "]}}]");
    const auto& records = ctrl().getData().getLuckBoxRecord();
    ASSERT_EQ(records.size(), n);
    EXPECT_EQ(records[n]["name"].toText(""), "w" + std::to_string(n));
    const auto& lines = win()->view->lines;
    ASSERT_GE(lines.size(), static_cast<size_t>(n));
    size_t shown = 0;
    for (const auto& line : lines)
        if (line->isVisible()) ++shown;
    EXPECT_EQ(shown, static_cast<size_t>(n));
    play(R"([{"send": 16613, "fields": {"srv_id": "s", "name": "new", "type": 1, "item_id": 1,
               "num": 1}}])");
    ASSERT_EQ(records.size(), n);
    EXPECT_EQ(records[1]["name"].toText(""), "new");
    EXPECT_EQ(records[n]["name"].toText(""), "w" + std::to_string(n - 1));
}

TEST_F(LuckBoxBoardTest, ABoardWonWholeMidSpinStopsTheSpin) {
    open({});
    give(25929, 2);
    board().clickStart();
    play(R"([{"expect": 16611}, {"send": 16611, "fields": {"code": 1, "msg": "", "reward_id": 19,
               "reward_list": )" +
         prizes({9}) + "}}]");
    run(0.3);
    // A second draw's redraw marks every cell won while the first spin still runs.
    for (auto& c : board().cell_list)
        c.is_choose = true;
    run(5);
    const int64_t steps = board().stepsRun;
    run(5);
    EXPECT_EQ(board().stepsRun, steps) << "the spin stopped";
    board().updateLuckBoxData();
    board().is_turning = false;
    play(R"([{"send": 16610, "fields": {"code": 1, "msg": "", "end_date": "0", "cost_item": 25929,
               "cost_num": 1, "reward_list": )" +
         prizes({1, 2, 3, 4, 5, 6, 7, 8, 9}) + "}}]");
    board().clickStart();
    EXPECT_EQ(lastToast(), "已抽取完成！");
    EXPECT_EQ(sent(16611), 1u);
}

}  // namespace

namespace {

class WareHouseTest : public draws_testing::DrawsTest {
  public:
    // The title of the window's button of that label: a tap on it lands on the button.
    static engine::NodePtr button(const engine::NodePtr& root, const std::string& label) {
        return findNode(root, [&label](const auto& n) { return text(n) == label; });
    }
    // The item ids of every take request (10586) sent so far.
    std::vector<int64_t> takenIds() {
        drain();
        std::vector<int64_t> out;
        const base::MessageClass* cls =
            base::ProtocalCatalogue::getInstance().find(10586, base::Direction::Client);
        for (const test_peer::Frame& f : peer.received()) {
            if (!cls || f.number != 10586) continue;
            const auto decoded = base::MessageCodec::decode(*cls, f.body.data(), f.body.size());
            if (!decoded) continue;
            for (const Value& e : (*decoded)["ItemIdList"].elements())
                out.push_back(e["id"].toInt());
        }
        return out;
    }
};

TEST_F(WareHouseTest, TakeAllSendsTheWholeBagAndTidyCoolsDownForFifteenSeconds) {
    auto w = std::make_shared<game::ActionGoldenTowerWareHouse>();
    w->openView();
    ASSERT_TRUE(w->isOpen());
    EXPECT_TRUE(game::ActionGoldenTowerWareHouse::IS_SHOW);
    const auto root = w->getRootWnd();
    tapNode(button(root, "全部拾取"));
    EXPECT_EQ(sent(10586), 1u) << "an empty warehouse still asks, with an empty list";
    tapNode(button(root, "整理仓库"));
    tapNode(button(root, "整理仓库"));
    EXPECT_EQ(lastToast(), "少侠不要太过频繁，请稍候再操作");
    EXPECT_EQ(sentValues(10509, "bag_code"),
              std::vector<int64_t>{game::BackPackConst::Bag_Code::FIRECRACKER});
    run(3.1);
    EXPECT_EQ(w->tab, "all");
    EXPECT_TRUE(w->sorting_state);
    run(12);
    EXPECT_FALSE(w->sorting_state);
    tapNode(button(root, "整理仓库"));
    EXPECT_EQ(sentValues(10509, "bag_code").size(), 2u);
    EXPECT_TRUE(game::ActionGoldenTowerWareHouse::itemsOf("gem").empty());
    w->close();
    run(0.1);
    EXPECT_FALSE(game::ActionGoldenTowerWareHouse::IS_SHOW);
}

TEST_F(WareHouseTest, TheBagGridShowsTheTabsItemsAndATouchTakesOne) {
    auto vo = common::GoodsVo::New();
    vo->setGoodsAttr("id", Value(77));
    vo->setGoodsAttr("bid", Value(10001));
    vo->setGoodsAttr("quantity", Value(3));
    Value data = Value::table();
    data.set("bag_code", Value(game::BackPackConst::Bag_Code::FIRECRACKER));
    data.set("items", Value::array({common::GoodsVo::wrap(vo)}));
    game::BackPackCtrl::getInstance().getData().addItemInBagCode(data);
    auto w = std::make_shared<game::ActionGoldenTowerWareHouse>();
    w->openView();
    ASSERT_TRUE(w->packGrid);
    const auto cell = w->packGrid->pack_grids->cell(1);
    ASSERT_TRUE(cell);
    EXPECT_EQ(w->packGrid->bagCode(), game::BackPackConst::Bag_Code::FIRECRACKER);
    tapNode(cell->getRootWnd());
    EXPECT_EQ(takenIds(), std::vector<int64_t>{77});
    tapNode(named(w->getRootWnd(), "tab_gem"));  // 宝石: an equipment-free bag shows nothing there
    EXPECT_EQ(w->tab, "gem");
    EXPECT_EQ(w->packGrid->pack_grids->cell(1) != nullptr,
              !game::ActionGoldenTowerWareHouse::itemsOf("gem").empty());
    w->close();
    run(0.1);
}

// The grid lies on the inner area's own background; the tab shown wears the selected image.
TEST_F(WareHouseTest, TheInnerAreaHasItsBackgroundAndTheShownTabIsSelected) {
    for (const char* file : {"bg/bg_19.png", "btn/btn2_select.png", "btn/btn2_unselect.png"})
        testing_support::writePng(writableDir() / "resource" / file);
    engine::FileUtils::getInstance().purgeCachedEntries();
    auto w = std::make_shared<game::ActionGoldenTowerWareHouse>();
    w->openView();
    ASSERT_TRUE(w->isOpen());
    const auto root = w->getRootWnd();
    const auto inner = named(root, "inner_bg");
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->getContentSize().width, 744);
    EXPECT_EQ(inner->getContentSize().height, 359);
    // The tabs are the common tab bar's: the image a tab shows is its one visible state image.
    const auto face = [&](const char* tab) {
        std::string shown;
        const auto node = named(root, tab);
        if (!node) return std::string("<none>");
        for (const auto& child : node->getChildren())
            if (std::dynamic_pointer_cast<engine::Sprite>(child) && child->isVisible() &&
                child->describe().find("btn2_") != std::string::npos)
                shown += child->describe();
        return shown.empty() ? std::string("<none>") : shown;
    };
    const auto bar = named(root, "tab_bar");
    ASSERT_NE(bar, nullptr) << "the tabs are one tab bar";
    EXPECT_EQ(named(root, "tab_material")->getPositionX() - named(root, "tab_all")->getPositionX(),
              114 + 5);
    EXPECT_NE(face("tab_all").find("btn2_select"), std::string::npos) << face("tab_all");
    EXPECT_NE(face("tab_gem").find("btn2_unselect"), std::string::npos) << face("tab_gem");
    tapNode(named(root, "tab_gem"));
    EXPECT_NE(face("tab_gem").find("btn2_select"), std::string::npos) << face("tab_gem");
    EXPECT_NE(face("tab_all").find("btn2_unselect"), std::string::npos) << face("tab_all");
    EXPECT_EQ(w->tab, "gem");
    EXPECT_EQ(named(root, "tab_gem")->getContentSize().width, 114);
    w->close();
    run(0.1);
}

}  // namespace
