// The victory screen: built after a won result, filled for its kind, counting down on the
// manual clock, and the reward cards flipped through the server with their prices.
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "engine/core/node.h"
#include "game/dungeon/dung_ui_win.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/dungeon_fixture.h"
#include "services/global_event.h"
#include "support/config_fixture.h"
#include "support/value_records.h"

namespace {

using dungeon_testing::DungeonTest;
using engine::Value;
using testing_support::record;

class WinScreenTest : public DungeonTest {
  protected:
    void SetUp() override {
        DungeonTest::SetUp();
        Value dungeons = Value::table();
        dungeons.set(
            30001,
            record({{"dung_id", Value(30001)},
                    {"type", Value(7)},
                    {"type_team", Value(1)},
                    {"fan_pai_price",
                     Value::array({record({{"key", Value("gold")}, {"val", Value(20)}})})}}));
        testing_support::ConfigTest::replaceTable("Dungeon", dungeons);
        Value kinds = Value::table();
        kinds.set(7, Value::array({Value(30001)}));
        testing_support::ConfigTest::replaceTable("DungeonTypeDung", kinds);
        base::Config::set("AssetsEnToCode", record({{"gold", Value("1")}}));
        Value codes = Value::table();
        codes.set(1, "gold");
        base::Config::set("CodeToAssets", codes);
        Value names = Value::table();
        names.set(1, "元宝");
        base::Config::set("CodeToAssetsName", names);
        ctrl.win_ui = std::make_shared<game::DungWinUI>(ctrl);
        base::FeatureLinks::fill("DungWinUI.open", [this](const auto&) {
            ctrl.win_ui->open();
            return Value();
        });
        common::CommonAlert::SaveLocalTime().clear();
    }
    game::DungWinUI& ui() { return *ctrl.win_ui; }
    void win(const std::string& fields) {
        play(R"([{"send": 13027, "fields": {"bid": 30001, )" + fields + "}}]");
        step(0.5);  // the five cards are made
    }
    bool turned(int64_t pos) { return ui().getCard(pos) && ui().getCard(pos)->getTag() == 1; }
};

TEST_F(WinScreenTest, SoloFlipsArePricedAfterTheFirstAndTheCountdownCloses) {
    win(R"("arg": 12, "gain": [], "items": [])");
    ASSERT_TRUE(ui().isOpen());
    ASSERT_TRUE(ui().getCard(5));
    EXPECT_EQ(ui().getFbType(), "LEVEL_FB");
    const auto panel = ui().getPanel();
    EXPECT_TRUE(panel->getChildByName("nothing")) << "empty gains and items";
    EXPECT_TRUE(panel->getChildByName("human")->isVisible()) << "type 7 counts heads";
    EXPECT_TRUE(panel->getChildByName("kill_count"));
    EXPECT_EQ(ui().getCountLeft(), 30);

    // The first flip goes at once and carries no price.
    ui().onCardTouched(1);
    play(R"([{"expect": 13018, "fields": {"pos": 1, "floor": 0}},
             {"send": 13018, "fields": {"code": 1, "msg": "", "pos": 1,
               "items": [{"item_bid": 10001, "num": 2, "is_bind": 1}]}}])");
    EXPECT_TRUE(turned(1));
    EXPECT_EQ(ui().getCostKey(), 1);
    EXPECT_EQ(ui().getCostVal(), 20);
    // A second record for the same card turns nothing again.
    services::GlobalEvent::getInstance().Fire(game::EventId::DUNGEON_SELECT_CARD, {Value(1)});

    // With the ingots the next flip asks first; without them it goes to the server.
    setRole("gold", Value(25));
    ui().onCardTouched(2);
    EXPECT_TRUE(ui().getAlert());
    EXPECT_EQ(sent(13018), 1u);
    ui().getAlert()->close();
    setRole("gold", Value(5));
    ui().onCardTouched(2);
    play(R"([{"expect": 13018, "fields": {"pos": 2}}])");

    // The rest are revealed a second later, without names.
    play(R"([{"send": 13018, "fields": {"code": 0, "msg": "元宝不足", "all": 1,
               "items_other": [{"pos": 3, "item_bid": 1, "num": 1}, {"pos": 9, "item_bid": 1}]}}])");
    EXPECT_FALSE(turned(3));
    run(1.1);
    EXPECT_TRUE(turned(3));
    EXPECT_FALSE(ui().getCard(3)->getChildByName("card_blue")->getChildByName("who"));

    run(10);
    EXPECT_EQ(ui().getCountLeft(), 19);
    run(20);
    EXPECT_FALSE(ui().isOpen());
    EXPECT_TRUE(ctrl.card_list.empty()) << "closing clears the flips";
    EXPECT_FALSE(ctrl.myself_had_fan);
    // An answer for the closed screen changes nothing.
    play(R"([{"send": 13018, "fields": {"code": 1, "msg": "", "pos": 4, "items": []}}])");
    EXPECT_FALSE(ui().getCard(4));
}

TEST_F(WinScreenTest, DemonTowerFloorWaitsForTheOwnFlip) {
    Value floor = record({{"bid", Value(30001)}, {"floor", Value(3)}, {"round", Value(4)}});
    ctrl.analyseAccType(floor, "DEMONTOWER_FB");
    step(0.5);
    ASSERT_TRUE(ui().isOpen());
    EXPECT_EQ(ui().getCountLeft(), 10);
    EXPECT_FALSE(ui().getLeaveButton()->isVisible());
    run(10.5);
    EXPECT_TRUE(ui().isOpen()) << "no own flip yet";
    EXPECT_TRUE(ui().isTimedOut());
    ui().onTouchCloseBtn();
    play(R"([{"expect": 13018, "fields": {"pos": 0, "floor": 3}},
             {"send": 13018, "fields": {"code": 1, "msg": "", "pos": 2, "items": []}}])");
    EXPECT_TRUE(turned(2));
    run(1.5);
    EXPECT_TRUE(ui().isOpen());
    run(1);
    EXPECT_FALSE(ui().isOpen()) << "two seconds after the own card";
}

}  // namespace
