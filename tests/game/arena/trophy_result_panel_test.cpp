// The trophy result panel: its two columns of blocks drawn from an 11310 record, the trophy
// change, the damage bars, the share menu and the way back to the arena window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/common_options.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/richlabel/rich_label.h"
#include "engine/drawing/sprite.h"
#include "engine/platform/file_utils.h"
#include "engine/text/label.h"
#include "engine/widgets/loading_bar.h"
#include "game/arena/arena_fixture.h"
#include "game/arena/arena_panel.h"
#include "game/arena/trophy_result_panel.h"
#include "game/chat/new/chat_panel.h"
#include "game/chat/new/chat_windows.h"
#include "support/finger.h"
#include "support/geometry_printers.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/value_records.h"

namespace {

using arena_testing::writePng;
using engine::Value;
using game::TrophyResultPanel;
using testing_support::record;
using Strings = std::vector<std::string>;

// A result: the player won `change` trophies (lost them when `won` is false).
Value fight(bool won, int64_t change, int64_t myHurt = 800, int64_t targetHurt = 400) {
    return record(
        {{"my_trophy", 110},
         {"my_hurt", myHurt},
         {"my_hero_hurts",
          Value::array({record({{"hero_bid", 10401}, {"hero_lev", 30}, {"hero_hurt", 1000}}),
                        record({{"hero_bid", 10402}, {"hero_lev", 31}, {"hero_hurt", 30}})})},
         {"trid", 9},
         {"tsrv_id", "s2_1"},
         {"tname", "<div>乙</div>"},
         {"tcareer", 1},
         {"tsex", 1},
         {"tlev", 40},
         {"target_trophy", 90},
         {"target_hurt", targetHurt},
         {"target_hero_hurts",
          Value::array({record({{"thero_bid", 10403}, {"thero_lev", 20}, {"thero_hurt", 0}})})},
         {"result", won ? 1 : 0},
         {"trophy", change},
         {"desc", "你击败了对手"}});
}

class TrophyResultPanelTest : public arena_testing::ArenaTest {
  protected:
    void SetUp() override {
        ArenaTest::SetUp();
        const auto& root = writableDir();
        for (const char* name : {"txt/win_title", "txt/lose_title", "common/xiangshang",
                                 "common/xiayi", "common/trophy"})
            writePng(root / "resource" / (std::string(name) + ".png"), 100, 40);
        writePng(root / "resource/bg/bg_jianbian_blue.png", 515, 80);
        writePng(root / "resource/bg/bg_jianbian_red.png", 515, 80);
        engine::FileUtils::getInstance().purgeCachedEntries();
        Value partners = Value::table();
        partners.set(10401, record({{"name", "青衣"}}));
        partners.set(10402, record({{"name", "白羽"}}));
        replaceTable("PartnerBase", partners);
        play(R"([{"send": 10301, "fields": {"rid": 7, "srv_id": "s1_3", "name": "甲", "lev": 30,
                   "career": 2, "sex": 0}}])");
    }
    // Opens the panel on the record and lets every block fill.
    TrophyResultPanel& show(const Value& result) {
        ctrl.openResultPanel(true, result);
        step(0.05);
        step(0.2);
        return *ctrl.getResultPanel();
    }
    static std::vector<engine::NodePtr> blocks(const engine::ScrollViewPtr& column) {
        std::vector<engine::NodePtr> out = column->getChildren();
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return a->getPositionY() > b->getPositionY();
        });
        return out;
    }
    static std::string text(const engine::NodePtr& block, const char* name) {
        const auto label = std::dynamic_pointer_cast<engine::Label>(block->getChildByName(name));
        return label ? label->getString() : "<none>";
    }
    static std::string image(const engine::NodePtr& block, const char* name) {
        const auto sprite = std::dynamic_pointer_cast<engine::Sprite>(block->getChildByName(name));
        if (!sprite) return "<none>";
        // The kind and the name: "common/xiayi".
        const std::filesystem::path path(sprite->getResourceName());
        return path.parent_path().filename().string() + "/" + path.stem().string();
    }
    static std::shared_ptr<engine::LoadingBar> bar(const engine::NodePtr& block) {
        const auto bg = block->getChildByName("bar_bg");
        return bg ? std::dynamic_pointer_cast<engine::LoadingBar>(bg->getChildByName("bar"))
                  : nullptr;
    }

    // The replay types of the replay lists the client asked (20034), in order.
    std::vector<int64_t> replayAsks() {
        play("[]");
        std::vector<int64_t> types;
        for (const auto& frame : peer.received())
            // replay_type is the body's one byte.
            if (frame.number == 20034) types.push_back(frame.body.empty() ? -1 : frame.body[0]);
        return types;
    }
};

TEST_F(TrophyResultPanelTest, TheBarFillsItsShareWithinFiveAndNinetyPercent) {
    struct Case {
        int64_t hurt, max;
        double percent;
    };
    for (const Case& c :
         {Case{0, 100, 0}, Case{3, 100, 5}, Case{5, 100, 5}, Case{50, 100, 50}, Case{90, 100, 90},
          Case{91, 100, 90}, Case{100, 100, 90}, Case{0, 0, 0}, Case{7, 0, 90}, Case{-4, 100, 0}}) {
        EXPECT_DOUBLE_EQ(TrophyResultPanel::barPercent(c.hurt, c.max), c.percent)
            << c.hurt << " of " << c.max;
    }
}

TEST_F(TrophyResultPanelTest, AWinShowsBothSidesWithTheirBlocksInOrder) {
    TrophyResultPanel& panel = show(fight(true, 10));
    EXPECT_TRUE(panel.isOpen());
    EXPECT_EQ(std::filesystem::path(panel.title->getResourceName()).stem(), "win_title");
    EXPECT_EQ(panel.desc_label->getString(), "你击败了对手");
    EXPECT_EQ(panel.maxPower, 1000);
    step(0.6);  // shown at 0.2 s, 0.6 at 0.4 s, 1 at 0.8 s
    EXPECT_TRUE(panel.title->isVisible());
    EXPECT_DOUBLE_EQ(panel.title->getScale(), 1);

    const auto left = blocks(panel.left_scroll);
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0]->getName(), "role_block");
    EXPECT_EQ(text(left[0], "name"), "甲");
    EXPECT_EQ(text(left[0], "trophy"), "110");
    EXPECT_EQ(text(left[1], "name"), "青衣");
    EXPECT_EQ(text(left[2], "name"), "白羽");
    // From the top, each block 10 over the one above; the column at least the view's height.
    EXPECT_DOUBLE_EQ(left[0]->getPositionY(), 440);
    EXPECT_DOUBLE_EQ(left[1]->getPositionY(), 440 - 97);
    EXPECT_DOUBLE_EQ(left[2]->getPositionY(), 440 - 97 - 70);
    EXPECT_DOUBLE_EQ(panel.left_scroll->getInnerContainerSize().height, 440);

    const auto right = blocks(panel.right_scroll);
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(text(right[0], "name"), "<div>乙</div>") << "a name shows as text";
    EXPECT_EQ(text(right[0], "trophy"), "90");
    EXPECT_EQ(text(right[1], "name"), "") << "a partner without a row has no name";

    // The change: up in green for the winner, down in red for the loser, counting up.
    EXPECT_EQ(image(left[0], "arrow"), "common/xiangshang");
    EXPECT_EQ(image(right[0], "arrow"), "common/xiayi");
    EXPECT_EQ(image(left[0], "cup"), "common/trophy");
    EXPECT_EQ(image(right[0], "cup"), "common/trophy");
    const auto ownChange =
        std::dynamic_pointer_cast<engine::Label>(left[0]->getChildByName("change"));
    const auto enemyChange =
        std::dynamic_pointer_cast<engine::Label>(right[0]->getChildByName("change"));
    ASSERT_TRUE(ownChange && enemyChange);
    EXPECT_EQ(ownChange->getTextColor().g, 255);
    EXPECT_EQ(enemyChange->getTextColor().r, 255);
    EXPECT_NE(ownChange->getString(), "10杯") << "counting";
    step(1.2);
    EXPECT_EQ(ownChange->getString(), "10杯");
    step(0.5);
    EXPECT_EQ(ownChange->getString(), "10杯") << "it stops there";

    // Bars against the largest damage (1000): 800 → 80, 1000 → 90, 30 → 5, 0 hidden.
    EXPECT_DOUBLE_EQ(bar(left[0])->getPercent(), 80);
    EXPECT_DOUBLE_EQ(bar(left[1])->getPercent(), 90);
    EXPECT_DOUBLE_EQ(bar(left[2])->getPercent(), 5);
    EXPECT_FALSE(bar(right[1])->isVisible());
    EXPECT_EQ(bar(right[0])->getDirection(), engine::LoadingBar::Direction::RIGHT);
    EXPECT_EQ(bar(left[0])->getDirection(), engine::LoadingBar::Direction::LEFT);
    EXPECT_EQ(left[0]->getChildByName("bar_bg")->getChildByName("raw_hurt"), nullptr)
        << "no raw values outside developer mode";
}

TEST_F(TrophyResultPanelTest, ALossAndAnUnchangedCount) {
    TrophyResultPanel& panel = show(fight(false, 8));
    EXPECT_EQ(std::filesystem::path(panel.title->getResourceName()).stem(), "lose_title");
    EXPECT_EQ(image(blocks(panel.left_scroll)[0], "arrow"), "common/xiayi");
    EXPECT_EQ(image(blocks(panel.right_scroll)[0], "arrow"), "common/xiangshang");
    panel.close();

    TrophyResultPanel& again = show(fight(true, 0));
    for (const auto& column : {again.left_scroll, again.right_scroll}) {
        EXPECT_EQ(blocks(column)[0]->getChildByName("arrow"), nullptr);
        EXPECT_EQ(blocks(column)[0]->getChildByName("change"), nullptr);
    }
}

TEST_F(TrophyResultPanelTest, NoDamageHidesEveryBar) {
    Value result = fight(true, 3, 0, 0);
    result["my_hero_hurts"][1].set("hero_hurt", 0);
    result["my_hero_hurts"][2].set("hero_hurt", 0);
    TrophyResultPanel& panel = show(result);
    for (const auto& column : {panel.left_scroll, panel.right_scroll})
        for (const auto& block : blocks(column))
            EXPECT_FALSE(bar(block)->isVisible());
}

TEST_F(TrophyResultPanelTest, OneResultAnOpeningAndTheWayBack) {
    EXPECT_EQ(replayAsks().size(), 0u);
    TrophyResultPanel& panel = show(fight(true, 5));
    EXPECT_EQ(replayAsks(), (std::vector<int64_t>{3, 3})) << "made, then the record";
    Value other = fight(true, 5);
    other.set("tname", "丙");
    panel.onDataUpdate(other);
    step(0.3);
    EXPECT_EQ(text(blocks(panel.right_scroll)[0], "name"), "<div>乙</div>");
    EXPECT_EQ(blocks(panel.right_scroll).size(), 2u);
    panel.onDataUpdate(Value());
    EXPECT_EQ(replayAsks().size(), 4u) << "asked again even for nothing";

    // The confirm button closes the panel and the arena window comes back.
    ASSERT_FALSE(ctrl.getView() && ctrl.getView()->isOpen());
    tap(*panel.confirm_btn->getRoot());
    EXPECT_FALSE(panel.isOpen());
    EXPECT_FALSE(panel.isRender);
    ASSERT_TRUE(ctrl.getView());
    EXPECT_TRUE(ctrl.getView()->isOpen());

    ctrl.openResultPanel(true, other);
    step(0.3);
    EXPECT_EQ(text(blocks(ctrl.getResultPanel()->right_scroll)[0], "name"), "丙");
    // A random watch the server grants closes the open windows: that leads back the same way.
    ctrl.closeView();
    play(R"([{"send": 17313, "fields": {"code": 1, "msg": ""}}])");
    EXPECT_FALSE(ctrl.getResultPanel()->isOpen());
    EXPECT_TRUE(ctrl.getView()->isOpen());
}

// On every width the result's buttons stand on the screen, and a finger on its confirm button
// leads back to the arena window.
TEST_F(TrophyResultPanelTest, OnEveryWidthAFingerOnConfirmLeadsBack) {
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        testing_support::ScreenWidth screen(width);
        TrophyResultPanel& panel = show(fight(true, 5));
        const engine::Rect share = testing_support::screenBox(*panel.share_btn->getRoot());
        EXPECT_TRUE(
            testing_support::visibleArea().containsPoint({share.getMidX(), share.getMidY()}))
            << ::testing::PrintToString(share);
        ASSERT_TRUE(testing_support::fingerOnScreen(*panel.confirm_btn->getRoot()));
        EXPECT_FALSE(panel.isOpen());
        ASSERT_TRUE(ctrl.getView());
        EXPECT_TRUE(ctrl.getView()->isOpen());
        ctrl.closeView();
        step(0.05);
    }
}

TEST_F(TrophyResultPanelTest, ShareOffersTheFirstReplayOnlyWhenThereIsOne) {
    TrophyResultPanel& panel = show(fight(true, 5));
    auto& options = common::CommonOptions::getInstance();
    tap(*panel.share_btn->getRoot());
    EXPECT_FALSE(options.isShow()) << "no replay list yet";
    play(R"([{"expect": 20034, "fields": {"replay_type": 3}},
             {"send": 20034, "fields": {"code": 1, "replay_list": [
                 {"id": 77, "srv_id": "s1_3", "replay_type": 3, "atk_name": "甲"},
                 {"id": 78, "replay_type": 3}]}}])");
    tap(*panel.share_btn->getRoot());
    ASSERT_TRUE(options.isShow());
    EXPECT_EQ(options.target["id"].toInt(), 77);
    EXPECT_EQ(options.btn_list.size(), 4u);
}

// On every width the share menu stands beside the share button inside the screen: a finger
// reaches each of its buttons, and one on the first takes the menu away.
TEST_F(TrophyResultPanelTest, OnEveryWidthAFingerReachesEveryButtonOfTheShareMenu) {
    play(R"([{"send": 20034, "fields": {"code": 1, "replay_list": [
                 {"id": 77, "srv_id": "s1_3", "replay_type": 3, "atk_name": "甲"}]}}])");
    auto& options = common::CommonOptions::getInstance();
    for (const double width : testing_support::kScreenWidths) {
        SCOPED_TRACE(width);
        testing_support::ScreenWidth screen(width);
        TrophyResultPanel& panel = show(fight(true, 5));
        ASSERT_TRUE(testing_support::fingerOnScreen(*panel.share_btn->getRoot()));
        ASSERT_TRUE(options.isShow());
        ASSERT_FALSE(options.btn_list.empty());
        for (const auto& [key, button] : options.btn_list) {
            const engine::Rect box = testing_support::screenBox(*button->getRoot());
            EXPECT_TRUE(
                testing_support::visibleArea().containsPoint({box.getMidX(), box.getMidY()}))
                << key << " " << ::testing::PrintToString(box);
        }
        ASSERT_TRUE(testing_support::fingerOnScreen(*options.btn_list.begin()->second->getRoot()));
        EXPECT_FALSE(options.isShow());
        ASSERT_TRUE(testing_support::fingerOnScreen(*panel.confirm_btn->getRoot()));
        ctrl.closeView();
        // The share to a channel opens the chat a moment later: it slides in on this screen,
        // and its handle slides it away before the width goes back.
        for (int i = 0; i < 30; ++i)
            step((0.25 + game::ChatPanel::kSlideSeconds) / 30);
        auto& chat = game::ChatWindows::getInstance();
        if (chat.isChatOpen()) {
            const engine::NodePtr handle = chat.chatRoot()->getChildByName("handle");
            ASSERT_TRUE(handle);
            ASSERT_TRUE(testing_support::fingerOnScreen(*handle));
            for (int i = 0; i < 30; ++i)
                step((game::ChatPanel::kSlideSeconds + 0.1) / 30);
            EXPECT_FALSE(chat.isChatOpen());
        }
    }
}

TEST_F(TrophyResultPanelTest, DeveloperModeWritesTheRawDamage) {
    auto& k = common::GlobalConstants::getInstance();
    const bool before = k.DEBUG_MODE;
    k.DEBUG_MODE = true;
    TrophyResultPanel& panel = show(fight(true, 5));
    const auto raw =
        blocks(panel.left_scroll)[0]->getChildByName("bar_bg")->getChildByName("raw_hurt");
    k.DEBUG_MODE = before;
    ASSERT_TRUE(raw);
    EXPECT_EQ(std::dynamic_pointer_cast<engine::Label>(raw)->getString(), "800");
}

TEST_F(TrophyResultPanelTest, ALongColumnGrowsBeyondTheView) {
    Value result = fight(true, 5);
    Value heroes = Value::table();
    for (int i = 0; i < 8; ++i)
        heroes.append(record({{"hero_bid", 10401}, {"hero_lev", 1}, {"hero_hurt", 10}}));
    result.set("my_hero_hurts", heroes);
    TrophyResultPanel& panel = show(result);
    const auto column = blocks(panel.left_scroll);
    ASSERT_EQ(column.size(), 9u);
    // The stack's own height: the role block, then eight partners each 10 over the one above,
    // and below the last the part of its 0.8-scaled head that hangs under its 80-high block.
    EXPECT_DOUBLE_EQ(panel.left_scroll->getInnerContainerSize().height,
                     107 + 8 * 70 + (119 * 0.8 - 80) / 2);
    const engine::Rect content =
        testing_support::screenBox(*panel.left_scroll->getInnerContainer());
    for (size_t i = 0; i < column.size(); ++i) {
        EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*column[i]), content)) << i;
    }
    // A finger dragging the column to its end sees the last block's foot.
    testing_support::dragToEnd(*panel.left_scroll, {0, 60});
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*column.back()),
                                        testing_support::screenBox(*panel.left_scroll)));
}

// A partner's head, at 0.8 of its 119 points, is taller than its 80-high block: the last
// one's foot lies in the column's content, and a finger dragging the column sees it whole.
TEST_F(TrophyResultPanelTest, TheLastPartnersHeadStandsInItsColumn) {
    Value result = fight(true, 5);
    Value heroes = Value::table();
    for (int i = 0; i < 6; ++i)
        heroes.append(record({{"hero_bid", 10401}, {"hero_lev", 1}, {"hero_hurt", 10}}));
    result.set("my_hero_hurts", heroes);
    TrophyResultPanel& panel = show(result);
    const auto column = blocks(panel.left_scroll);
    ASSERT_EQ(column.size(), 7u);
    const auto head = column.back()->getChildByName("head");
    ASSERT_TRUE(head);
    EXPECT_TRUE(testing_support::inside(
        testing_support::screenBox(*head),
        testing_support::screenBox(*panel.left_scroll->getInnerContainer())));
    testing_support::dragToEnd(*panel.left_scroll, {0, 60});
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*head),
                                        testing_support::screenBox(*panel.left_scroll)));
}

}  // namespace
