// The fire-trial info panel inside the battle screen and the eagle-gorge side bar.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/platform/file_utils.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/dungeon_events.h"
#include "game/dungeon/ui/fb_info_ui.h"
#include "game/dungeon/ui/fb_ying_ui.h"
#include "game/dungeon/ui_fixture.h"
#include "game/game_events.h"
#include "game/server_paths.h"
#include "services/global_event.h"
#include "support/config_fixture.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using dungeon_testing::DungeonUiTest;
using engine::Value;
using testing_support::record;

constexpr int64_t kTrial = 60001;  // 18 waves

// Fixture for the info panel. The server record lives outside the panel, so a test may call
// setRecord before make, to have the panel built from it, or after, to have it redrawn. The gains,
// items and effects tables keep growing within a test, and each setRecord sends all of their
// current contents again.
class FireInfoTest : public DungeonUiTest {
  protected:
    void SetUp() override {
        DungeonUiTest::SetUp();
        Value waves = Value::table();
        // The entries can be empty because the tests look only at how many there are: 18 entries
        // give the total "18" on the panel.
        for (int i = 0; i < 18; ++i)
            waves.append(Value::table());
        Value table = Value::table();
        table.set(kTrial, waves);
        // The new table holds just the kTrial row, so another bid such as 99999 finds no waves.
        testing_support::ConfigTest::replaceTable("SealHard", table);
    }
    // The server's record of the run (13029), with the gains, items and bonuses set so far.
    void setRecord(int64_t bid, int64_t round) {
        // Writes a table as a JSON array of objects with only the given keys. One gain of type 4
        // and count 10 becomes [{"type": 4, "count": 10}], and an empty table becomes []. Values
        // go in unquoted, so this suits numbers only. Value arrays are indexed from 1, hence the
        // loop bounds.
        const auto list = [](const Value& entries, std::initializer_list<const char*> keys) {
            std::string out;
            for (int64_t i = 1; i <= entries.size(); ++i) {
                std::string entry;
                for (const char* key : keys)
                    entry += std::string(entry.empty() ? "" : ", ") + "\"" + key +
                             "\": " + entries[i][key].toText();
                out += std::string(out.empty() ? "" : ", ") + "{" + entry + "}";
            }
            return "[" + out + "]";
        };
        // The star count of 7 is the same in every record, and it comes back as the "=7" gain
        // entry further down.
        play(R"([{"send": 13029, "fields": {"bid": )" + std::to_string(bid) + R"(, "round": )" +
             std::to_string(round) + R"(, "star": 7, "score": 30, "gain": )" +
             list(gains, {"type", "count"}) + R"(, "items": )" +
             list(items, {"item_bid", "num", "is_bind"}) + R"(, "effect_type_per": )" +
             list(effects, {"effect_type", "effect_type_per"}) + "}}]");
    }
    std::shared_ptr<game::FbInfoUI> make() {
        // The callback writes to the fixture, so tests can count how often the panel has reported
        // that it closed.
        auto panel = game::FbInfoUI::create([this] { ++closed; });
        // Where the battle hangs the bar: across the top of the screen.
        const auto& c = common::GlobalConstants::getInstance();
        panel->setScale(c.SCALE_RATE);
        // The offset from the top is scaled together with the panel: at a scale of 2 it sits 226
        // below the top edge instead of 113.
        panel->setPosition(c.SCREEN_X, c.SCREEN_HEIGHT - 113 * c.SCALE_RATE);
        uiLayer()->addChild(panel);
        return panel;
    }
    // The gain entries drawn, as "x,y=value".
    static std::vector<std::string> gainEntries(const engine::NodePtr& panel) {
        std::vector<std::string> out;
        for (const auto& child : panel->getChildren()) {
            // A child counts as a gain entry only if it has a "value" label; the panel's other
            // children are skipped. Entries come out in child order, which the tests rely on when
            // they index the result.
            const auto value = node<base::SizedLabel>(child, "value");
            if (!value) continue;
            out.push_back(std::to_string(static_cast<int>(child->getPositionX())) + "," +
                          std::to_string(static_cast<int>(child->getPositionY())) + "=" +
                          value->getString());
        }
        return out;
    }
    static std::string wave(const std::shared_ptr<game::FbInfoUI>& panel, const char* name) {
        return node<engine::TextAtlas>(panel, name)->getString();
    }

    Value gains = Value::table();
    Value items = Value::table();
    Value effects = Value::table();
    int closed = 0;
};

TEST_F(FireInfoTest, TheRingClosesAsTheWavesPass) {
    // The ring starts at 261 and loses 260 / total for each wave. Wave 5 of 18 gives 261 - 72.2,
    // about 188.8, and wave 18 leaves 1. The angle is not clamped: wave 3 of a total of 1 gives
    // -519.
    struct Case {
        int64_t bid;
        int64_t round;
        const char* shown;
        const char* total;
        double angle;
    } cases[] = {
        {kTrial, 0, "1", "18", 261 - 260.0 / 18},  // wave 0 is shown as wave 1
        {kTrial, 5, "5", "18", 261 - 260.0 / 18 * 5},
        {kTrial, 18, "18", "18", 1},
        {99999, 3, "3", "1", 260 - 260.0 * 3 + 1},  // no waves row: one wave
    };
    for (const Case& c : cases) {
        setRecord(c.bid, c.round);
        const auto panel = make();
        EXPECT_EQ(wave(panel, "cur_round"), c.shown) << c.round;
        EXPECT_EQ(wave(panel, "total_round"), c.total) << c.round;
        EXPECT_DOUBLE_EQ(panel->getAngle(), c.angle) << c.round;
        // Each pass takes its panel down before the next is built, so four cases make four close
        // calls.
        panel->removeFromParent();
    }
    EXPECT_EQ(closed, 4) << "leaving the screen calls the close callback";
}

TEST_F(FireInfoTest, WithoutARecordItShowsItsBuiltStateAndALaterRecordRedraws) {
    const auto panel = make();
    EXPECT_EQ(wave(panel, "cur_round"), "0");
    // The built state is 260, one less than the 261 the formula starts from once a record is
    // there.
    EXPECT_EQ(panel->getAngle(), 260);
    EXPECT_TRUE(gainEntries(panel).empty());
    EXPECT_EQ(textOf(panel, "effect1001"), "0%");

    setRecord(kTrial, 2);
    EXPECT_EQ(wave(panel, "cur_round"), "2");
    panel->removeFromParent();
    // The local pointer still holds the removed panel when this record arrives; the count must
    // stay at 1.
    setRecord(kTrial, 3);
    EXPECT_EQ(closed, 1);
}

TEST_F(FireInfoTest, OnlyAHigherWavePulsesTheNumber) {
    setRecord(kTrial, 3);
    const auto panel = make();
    const auto number = node(panel, "cur_round");
    EXPECT_EQ(number->getScale(), 0.5) << "the first record never pulses";
    // The order matters: the same wave, then a lower one, then one higher than both. Only the last
    // may pulse.
    for (const auto& [round, pulse] :
         {std::pair{3, false}, std::pair{2, false}, std::pair{4, true}}) {
        setRecord(kTrial, round);
        EXPECT_EQ(number->getScale() == 1.5, pulse) << round;
        // Lets a pulse run out, so that the next round starts from the resting scale of 0.5 and
        // not from a leftover one.
        run(0.5);
        EXPECT_DOUBLE_EQ(number->getScale(), 0.5);
    }
}

TEST_F(FireInfoTest, GainsTakeTheLastEntryOfTheirKindAndBoxesComeFifth) {
    // Type 4 comes three times with another type in between. The panel must show 30, where a sum
    // would give 60.
    for (const auto& [type, count] :
         {std::pair{4, 10}, std::pair{2, 99}, std::pair{4, 20}, std::pair{4, 30}})
        gains.append(record({{"type", Value(type)}, {"count", Value(count)}}));
    // Types 1 and 3 fill effect1001 and effect1021. No type 2 is sent, so effect1011 stays at
    // "0%".
    effects.append(record({{"effect_type", Value(1)}, {"effect_type_per", Value(12)}}));
    effects.append(record({{"effect_type", Value(3)}, {"effect_type_per", Value(8)}}));
    setRecord(kTrial, 1);
    const auto panel = make();
    auto entries = gainEntries(panel);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0], "178,75=30") << "the last experience entry, not the sum";
    // Only the value is compared here, which leaves the x position of the second column open.
    EXPECT_EQ(entries[1].substr(entries[1].find('=')), "=99");
    EXPECT_EQ(entries[2], "178,39=30");
    EXPECT_EQ(entries[3].substr(entries[3].find('=')), "=7");
    EXPECT_EQ(textOf(panel, "effect1001"), "12%");
    EXPECT_EQ(textOf(panel, "effect1011"), "0%");
    EXPECT_EQ(textOf(panel, "effect1021"), "8%");

    // Two different boxes share one entry that adds up their numbers, 2 + 1 = 3. Two entries fit
    // in a row and rows are 36 apart (75, 39, 3), so the fifth starts the third row.
    items.append(record({{"item_bid", Value(10001)}, {"num", Value(2)}, {"is_bind", Value(1)}}));
    items.append(record({{"item_bid", Value(10002)}, {"num", Value(1)}, {"is_bind", Value(1)}}));
    setRecord(kTrial, 1);
    entries = gainEntries(panel);
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[4], "178,3=3") << "the boxes open a third row";
}

TEST_F(FireInfoTest, ABonusShowsItsTipsWhileTheFingerIsDownAndExitAsksWithTheWaves) {
    effects.append(record({{"effect_type", Value(1)}, {"effect_type_per", Value(12)}}));
    setRecord(kTrial, 5);
    const auto panel = make();
    const auto area = node(panel, "effect_touch1001");
    const engine::Size size = area->getContentSize();
    // Touches are given in world coordinates, while the panel is scaled and moved, so the centre
    // of the area has to be converted.
    const engine::Vec2 at = area->convertToWorldSpace({size.width / 2, size.height / 2});
    auto& touches = engine::EventDispatcher::getInstance();
    // Dumps the whole scene, so the tips and the exit question are found wherever they are
    // attached.
    const auto screen = [] { return engine::dumpScreenTree(*uiLayer()->getScene()); };
    touches.touchBegan(1, at);
    // The plus sign tells the tips from the panel's own label, which reads "12%" all the time.
    EXPECT_NE(screen().find("+12%"), std::string::npos);
    touches.touchEnded(1, at);
    EXPECT_EQ(screen().find("+12%"), std::string::npos);

    tapNamed(panel, "exit_btn");
    EXPECT_NE(screen().find("当前挑战至<div fontcolor=#00ff00>5</div>/<div "
                            "fontcolor=#00ff00>18</div>波，是否立即退出？"),
              std::string::npos);
}

TEST_F(FireInfoTest, TheExitButtonShowsItsTextPicture) {
    testing_support::writePng(writableDir() / "resource" / "txt" / "exit_icon.png");
    // The picture must exist and the cached file lookups must be dropped before the panel is
    // built, or an earlier lookup could hide the new file.
    engine::FileUtils::getInstance().purgeCachedEntries();
    const auto panel = make();
    const std::string tree = engine::dumpScreenTree(*node(panel, "exit_btn"));
    EXPECT_NE(tree.find("txt/exit_icon"), std::string::npos) << tree;
}

// Fixture for the side bar. The row and the dungeon bid are set before the bar is created, because
// its rewards are drawn from them at once. The bar puts itself on the UI layer, so no test adds
// it.
class YingBarTest : public DungeonUiTest {
  protected:
    void SetUp() override {
        DungeonUiTest::SetUp();
        Value table = Value::table();
        table.set(40001, record({{"round", Value(12)},
                                 {"item_show", Value::array({Value(10001), Value(10002)})}}));
        testing_support::ConfigTest::replaceTable("DungeonYcj", table);
        ctrl.setDungBid(40001);
        bar = game::FBYingUI::create(ctrl);
    }
    void TearDown() override {
        checkScreensLeftOpen();
        // This also runs after the test that has already released the bar, so close and
        // removeFromParent have to work on a bar without a parent.
        bar->close();
        bar->removeFromParent();
        DungeonUiTest::TearDown();
    }
    // Stores the time on the controller and then tells the bar to read it, as updateTime takes no
    // arguments. A flag of 1 means that no countdown runs, whatever the time is.
    void time(int64_t t, int64_t flag = 0) {
        ctrl.ying_time = record({{"time", Value(t)}, {"flag", Value(flag)}});
        bar->updateTime();
    }
    std::string line() const { return textOf(bar, "time"); }
    // Keeps the object alive after the layer has let go of it, so a released bar can still be
    // examined.
    std::shared_ptr<game::FBYingUI> bar;
};

TEST_F(YingBarTest, BuiltOnTheUiLayerWithTheFloorRewardsAndTheInitialWave) {
    EXPECT_EQ(bar->getParent(), uiLayer().get());
    EXPECT_EQ(textOf(bar, "wave"), "0/15") << "whatever the row says";
    EXPECT_EQ(node(bar, "goods")->getChildrenCount(), 2u);
    play(server_paths::fightBegins(7, "s1_3"));
    EXPECT_FALSE(bar->isVisible()) << "hidden in a fight";
    play(server_paths::fightEnds(1));
    EXPECT_TRUE(bar->isVisible());
}

TEST_F(YingBarTest, TheCountdownTicksDownStopsBelowZeroAndKeepsItsLastText) {
    time(3);
    EXPECT_EQ(line(), "0") << "the old text until the first tick";
    std::vector<std::string> lines;
    // A tick subtracts before it draws, so a time of 3 shows 2, 1 and 0. At 0 the countdown is
    // still running; the fourth tick goes below zero, stops it and leaves the text alone.
    for (int i = 0; i < 3; ++i) {
        step(1);
        lines.push_back(line());
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{"00分02秒后下一波妖魔出现", "00分01秒后下一波妖魔出现",
                                        "00分00秒后下一波妖魔出现"}));
    EXPECT_TRUE(bar->hasCountDown());
    step(1);
    EXPECT_FALSE(bar->hasCountDown());
    EXPECT_EQ(line(), "00分00秒后下一波妖魔出现");

    time(3, 1);
    EXPECT_EQ(line(), "") << "no further wave timer";
    EXPECT_FALSE(bar->hasCountDown());
}

TEST_F(YingBarTest, TheLastWaveStopsTheCountdown) {
    time(60);
    step(1);
    // Wave 12 equals the row's round of 12, which makes it the last. The total also changes here
    // from the initial 15 to the row's 12.
    ctrl.ying_mon =
        record({{"kill_num", Value(40)}, {"mon_num", Value(6)}, {"round_num", Value(12)}});
    bar->updateData();
    EXPECT_EQ(textOf(bar, "wave"), "12/12");
    EXPECT_EQ(textOf(bar, "kill"), "40");
    EXPECT_EQ(textOf(bar, "mon"), "6");
    EXPECT_EQ(line(), "所有妖魔已入场");
    EXPECT_FALSE(bar->hasCountDown());
    time(60);
    EXPECT_TRUE(bar->hasCountDown()) << "a later time starts it again";
}

TEST_F(YingBarTest, AReleasedBarStopsItsCountdownAndFollowsNoShowEvent) {
    time(5);
    step(1);
    ASSERT_TRUE(bar->hasCountDown());
    uiLayer()->removeAllChildren();
    ASSERT_FALSE(engine::isLive(bar)) << "released with its layer, close() never called";
    EXPECT_FALSE(bar->hasCountDown());
    // A bar that still followed the event would be hidden by the start of a fight, so staying
    // visible shows that it no longer listens.
    play(server_paths::fightBegins(7, "s1_3"));
    EXPECT_TRUE(bar->isVisible());
    // Neither a further tick nor the end of the fight may trip over the released bar.
    step(1);
    play(server_paths::fightEnds(1));
}

TEST_F(YingBarTest, TheArrowSlidesTheBarOutAndBack) {
    bar->onArrowTouched();
    // The second touch comes while the bar is still sliding and is ignored. If it counted, the bar
    // would end up back at 0 instead of -223.
    bar->onArrowTouched();
    run(0.6);
    EXPECT_FALSE(bar->getIsNormal());
    EXPECT_EQ(node(bar, "arrow")->getScaleX(), -1);
    EXPECT_DOUBLE_EQ(node(bar, "container")->getPositionX(), -223);
    bar->onArrowTouched();
    // The slide has to finish before the position is read; 0.6 is long enough in both directions.
    run(0.6);
    EXPECT_TRUE(bar->getIsNormal());
    EXPECT_EQ(node(bar, "arrow")->getScaleX(), 1);
    EXPECT_DOUBLE_EQ(node(bar, "container")->getPositionX(), 0);
}

}  // namespace
