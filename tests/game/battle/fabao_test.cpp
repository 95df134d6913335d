/*
 * Drives the fight screen's fabao button, skill picker and lingli bar with simulated touches and
 * server packets, then reads back the nodes, toasts and outgoing requests. Item rows and feature
 * links are filled before the fight starts, while cooldown data is written to the Battle singleton
 * once it runs and before the picker opens. How long step() lets a finger rest decides between a
 * tap and a drag. One test calls the cooldown calculation directly, and the last two check the
 * picker's layout and the bag's quick-use offer around a fight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "base/lazy_loader.h"
#include "common/common_skill.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/event_dispatcher.h"
#include "engine/drawing/scale9_sprite.h"
#include "game/backpack/ui/shortcut_alert.h"
#include "game/battle/battle.h"
#include "game/battle/fabao_select.h"
#include "game/battle/screen_fixture.h"
#include "support/screen_box.h"
#include "support/skeleton_files.h"

namespace {

using battle_testing::json;
using engine::Value;
using game::Battle;

// Wearing a fabao is opt-in: without wearFabao() a tap on the button brings the offer to get one,
// with it the same tap opens the picker.
class FabaoTest : public battle_testing::BattleScreenTest {
  protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        login(30);
        // The id is the bid that wearFabao() lists, and the picker test looks for this name in the
        // fabao_name node.
        base::Config::get("ItemData").set(44001, json(R"({"bid": 44001, "name": "青锋剑"})"));
    }
    // The role wears one fabao of that stage whose level skill is 900.
    void wearFabao(int64_t stage) {
        // The stage is captured by value because the link is called later, when the picker asks,
        // long after this method has returned.
        base::FeatureLinks::fill("RoleWeaponData.getClotheWeapons", [stage](const auto&) {
            Value list = Value::table();
            list.append(
                json(R"({"bid": 44001, "level": 3, "stage": )" + std::to_string(stage) + "}"));
            return list;
        });
        // The answer ignores which fabao is asked about, so the picker's entry is found as row900
        // and requests carry skill_id 900.
        base::FeatureLinks::fill("RoleWeaponData.getLevelSkillByVo",
                                 [](const auto&) { return Value(900); });
    }
};

// The expected numbers are linear in the anger: the head moves 11.5 a point (50 + 4 x 11.5 = 96,
// 50 + 8 x 11.5 = 142) and the cover loses 11.25 a point (99 - 4 x 11.25 = 54). At 8 the cover is
// hidden instead of shrinking further, and at 9 the head goes too.
TEST_F(FabaoTest, TheLingliBarFollowsTheOwnFightersAnger) {
    startFight();
    struct Case {
        int64_t lingli;
        bool cover;
        double coverWidth;
        bool head;
        double headX;
    };
    for (const Case& c : {Case{0, true, 99, true, 50}, Case{4, true, 54, true, 96},
                          Case{8, false, 0, true, 142}, Case{9, false, 0, false, 0}}) {
        SCOPED_TRACE(c.lingli);
        view()->setLingli(Value(c.lingli));
        // Position 0 means the text starts with the number; a match further along would not do.
        EXPECT_EQ(find("lingli")->describe().find(std::to_string(c.lingli)), 0u);
        EXPECT_EQ(shown("bar_cover"), c.cover);
        // A hidden cover has no width worth checking, so the 0 in the cases for 8 and 9 is a
        // filler that is not compared.
        if (c.cover) {
            EXPECT_DOUBLE_EQ(find("bar_cover")->getContentSize().width, c.coverWidth);
            EXPECT_DOUBLE_EQ(find("bar_cover")->getContentSize().height, 22);
        }
        EXPECT_EQ(shown("bar_head"), c.head);
        if (c.head) {
            EXPECT_DOUBLE_EQ(find("bar_head")->getPositionX(), c.headX);
        }
    }
    // The view keeps the last value as given, even though the bar looks full from 8 on.
    EXPECT_EQ(view()->lingli, 9);
}

TEST_F(FabaoTest, OnlyATouchHeldPastAThirdOfASecondDragsAndTheSpotIsKept) {
    startFight();
    auto& touch = engine::EventDispatcher::getInstance();
    const engine::Vec2 start = find("fabao_btn")->getPosition();
    EXPECT_EQ(start, (engine::Vec2{800, 130}));
    // The hold time counts from this touch. The first move comes after 0.2 s and is ignored; the
    // second comes after 0.2 + 0.15 = 0.35 s, just past a third of a second, and drags.
    touch.touchBegan(1, start);
    step(0.2);
    touch.touchMoved(1, {900, 200});
    EXPECT_EQ(find("fabao_btn")->getPosition(), start) << "0.2 s: no drag";
    step(0.15);
    touch.touchMoved(1, {900, 200});
    EXPECT_EQ(find("fabao_btn")->getPosition(), (engine::Vec2{900, 200}));
    // Both axes are limited on their own: x 1200 is cut to 1000 and y 40 is raised to 100.
    touch.touchMoved(1, {1200, 40});
    EXPECT_EQ(find("fabao_btn")->getPosition(), (engine::Vec2{1000, 100})) << "clamped";
    touch.touchEnded(1, {1200, 40});
    EXPECT_FALSE(findText("主动法宝技能")) << "a drag opens nothing";

    // Ends this fight and gives the screen time to go, so that the next startFight() shows whether
    // the button's spot outlives a single fight.
    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    step(1.1);
    startFight();
    EXPECT_EQ(find("fabao_btn")->getPosition(), (engine::Vec2{1000, 100}));

    // A quick touch that moves is a tap: without an active fabao it offers to get one.
    touch.touchBegan(1, {1000, 100});
    // No step() runs between touch and release, so the hold time stays at zero and the move of 10
    // counts as part of a tap.
    touch.touchMoved(1, {1010, 110});
    touch.touchEnded(1, {1010, 110});
    EXPECT_EQ(find("fabao_btn")->getPosition(), (engine::Vec2{1000, 100}));
    EXPECT_TRUE(findText("你还没有主动法宝技能，是否去获得主动技能法宝？"));
}

TEST_F(FabaoTest, ThePickerListsTheSkillWithItsCooldownStagesAndUse) {
    wearFabao(1);
    startFight();
    Battle& battle = Battle::getInstance();
    // Last use and current round are both 4, so no round has passed and the full cooldown of 3 is
    // left, which the cd label must start with.
    battle.cooldown_info = json(R"({"round": 4, "cooldown": [{"bid": 900, "last_use": 4}]})");
    battle.is_auto = true;
    // The result is dropped on purpose: it takes away requests made so far, so the count below
    // belongs to the tap alone.
    requests(20008);
    tapNode(find("fabao_btn"));
    step(0.1);
    const auto autoOff = requests(20008);
    // ASSERT ends the test here on a wrong count, before autoOff[0] would read an empty list.
    ASSERT_EQ(autoOff.size(), 1u) << "opening the picker switches automatic play off";
    EXPECT_EQ(autoOff[0]["flag"].toInt(), 0);
    ASSERT_TRUE(find("row900"));
    EXPECT_TRUE(find("row900")->getChildByName("cd")->isVisible());
    EXPECT_EQ(find("row900")->getChildByName("cd")->describe().find("3"), 0u);
    EXPECT_TRUE(find("row900")->getChildByName("select")->isVisible()) << "the only entry";
    EXPECT_NE(find("fabao_name")->describe().find("青锋剑"), std::string::npos);

    // Stage 1 of 3: cell 1 open, cells 2 to 4 locked at stages 2, 3 and 3.
    EXPECT_TRUE(find("cell1"));
    // The stage is matched together with the closing tag of the rich text, so a 2 or 3 elsewhere
    // in the description, such as in a size, cannot pass for it.
    for (const auto& [name, stage] :
         std::vector<std::pair<const char*, const char*>>{{"cell2_locked", ">2</div>"},
                                                          {"cell3_locked", ">3</div>"},
                                                          {"cell4_locked", ">3</div>"}}) {
        SCOPED_TRACE(name);
        const auto cell = find(name);
        ASSERT_TRUE(cell);
        EXPECT_NE(cell->getChildByName("text")->describe().find(stage), std::string::npos);
    }
    // Cost: 10 asked, at most 8 slots.
    EXPECT_TRUE(shown("cost8"));

    takeToasts();
    requests(20009);
    // Two reasons to refuse hold at once, the locked bar and the cooldown. The bar is checked
    // first, so the cooldown message appears only after unlockSkill(). Neither refusal may send
    // 20009.
    tapNode(find("use"));
    EXPECT_EQ(takeToasts(), std::vector<std::string>{"一回合只能使用1个技能"}) << "bar locked";
    view()->unlockSkill();
    tapNode(find("use"));
    EXPECT_EQ(takeToasts(), std::vector<std::string>{"该技能还在冷却中，无法选择该技能"});
    EXPECT_TRUE(requests(20009).empty());

    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    step(1.2);
    step(0.1);  // the frame closes one frame after it hides
    EXPECT_FALSE(find("use")) << "the end of the fight closes the picker";
}

TEST_F(FabaoTest, UseSendsTheChoiceUntilTheServerAcceptsIt) {
    wearFabao(3);
    startFight();
    Battle::getInstance().cooldown_info =
        json(R"({"round": 7, "cooldown": [{"bid": 900, "last_use": 4}]})");
    // The cooldown data must be in place before this tap, since the row is read right after the
    // picker opens. Round 7 minus last use 4 gives 3 rounds, the whole cooldown, so the cd label
    // is hidden.
    tapNode(find("fabao_btn"));
    step(0.1);
    EXPECT_FALSE(find("row900")->getChildByName("cd")->isVisible()) << "used 3 rounds ago";
    for (const char* cell : {"cell1", "cell2", "cell3", "cell4"})
        EXPECT_TRUE(find(cell)) << "the highest stage opens every cell";
    view()->unlockSkill();
    requests(20009);
    // Two taps without an answer in between must give two requests: the picker stays open and
    // usable until the server's 20009 arrives.
    tapNode(find("use"));
    tapNode(find("use"));
    const auto sent = requests(20009);
    ASSERT_EQ(sent.size(), 2u) << "the picker does not lock the bar itself";
    EXPECT_EQ(sent[1]["skill_id"].toInt(), 900);
    play(R"([{"send": 20009, "fields": {"skill_id": 900}}])");
    step(0.1);
    EXPECT_FALSE(find("use")) << "the confirmation closes the picker";
}

// Rounds left are the cooldown minus the rounds since the last use, and the sweep is 360 x (rounds
// since + 1) / (cooldown + 1). Last use 5 in round 5 with cooldown 3 gives 3 left and 360 x 1 / 4
// = 90. A last use of 0 counts as ready, with 0 left and a full sweep.
TEST_F(FabaoTest, CooldownEntriesGiveRoundsLeftAndTheSweep) {
    const Value row = json(R"({"cd": 3})");
    struct Case {
        const char* entry;
        int64_t round;
        int64_t left;
        double sweep;
    };
    // The entry's own cd beats the row's: 1 gives 360 x 1 / 2 = 180. An entry cd of 0 falls back
    // to the row's 3, so round 6 leaves 2. With -1 the divisor would be 0, and the sweep is 0
    // while the rounds left are -1 - (5 - 9) = 3.
    for (const Case& c :
         {Case{R"({"last_use": 5})", 5, 3, 90}, Case{R"({"last_use": 5})", 8, 0, 360},
          Case{R"({"last_use": 0})", 5, 0, 360}, Case{R"({"last_use": 5, "cd": 1})", 5, 1, 180},
          Case{R"({"last_use": 5, "cd": 0})", 6, 2, 180},
          // A negative cooldown and a use in a later round: no division by 0.
          Case{R"({"last_use": 9, "cd": -1})", 5, 3, 0}}) {
        SCOPED_TRACE(c.entry);
        const auto [left, sweep] = game::skillCooldown(json(c.entry), c.round, row);
        EXPECT_EQ(left, c.left);
        EXPECT_DOUBLE_EQ(sweep, c.sweep);
    }
}

}  // namespace
namespace {

using testing_support::inside;
using testing_support::screenBox;

// This unnamed namespace is the same one as above, reopened, so FabaoTest and the earlier using
// lines still apply.
TEST_F(FabaoTest, ARowsSkillIconStandsInItsRowUnderItsCooldownShade) {
    // The star pictures must exist on disk before the picker opens, so that the star nodes have a
    // real size of 28 x 28 for the bounds check below.
    for (const char* star : {"common_star1", "common_star2"})
        testing_support::writePng(
            writableDir() / "resource" / "common" / (std::string(star) + ".png"), 28, 28);
    wearFabao(1);
    startFight();
    tapNode(find("fabao_btn"));
    step(0.1);
    const auto row = find("row900");
    ASSERT_TRUE(row);
    engine::NodePtr skill;  // the skill icon: the row's one 90 x 90 child
    for (const auto& c : row->getChildren())
        if (c->getContentSize().width == common::CommonSkill::kSize &&
            c->getContentSize().height == common::CommonSkill::kSize)
            skill = c;
    ASSERT_TRUE(skill);
    const engine::Rect icon = screenBox(*skill);
    const engine::Rect shade = screenBox(*row->getChildByName("shade"));
    EXPECT_TRUE(inside(icon, screenBox(*row))) << "the icon hangs out of its row";
    // Centres are compared with half a unit of play, which allows for rounding but not for an icon
    // that is visibly off its shade.
    EXPECT_NEAR(icon.origin.x + icon.size.width / 2, shade.origin.x + shade.size.width / 2, 0.5);
    EXPECT_NEAR(icon.origin.y + icon.size.height / 2, shade.origin.y + shade.size.height / 2, 0.5);
    // The list and its first row stand inside the window's content area.
    const auto& panel = view()->fabao_picker->getPanelContainer();
    EXPECT_TRUE(inside(screenBox(*row), screenBox(*panel)));
    EXPECT_TRUE(inside(screenBox(*find("list")), screenBox(*panel)));
    // So do the fabao's name, level and stars, under the title band.
    for (const char* name : {"fabao_name", "fabao_lev", "star1", "star3"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(find(name));
        EXPECT_TRUE(inside(screenBox(*find(name)), screenBox(*panel)));
    }
}

// The bag's quick-use offer hides with the main interface for the fight: a finger on the fabao
// button dragged over its place gets the fabao, never the potion; it comes back after the fight.
TEST_F(FabaoTest, TheQuickUseOfferHidesForTheFightAndComesBackAfterIt) {
    // The row has to be in the table before the bag packet arrives, because the packet carries
    // just the bid and the offer is expected right after it.
    base::Config::get("ItemData")
        .set(2001,
             json(R"({"bid": 2001, "name": "药", "type": 7, "fast_use": "1", "use_type": [1]})"));
    play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [
               {"id": 31, "bid": 2001, "pos": 1, "quantity": 5}]}}])");
    step(0.1);
    auto& popup = game::ShortcutAlert::getInstance();
    ASSERT_TRUE(popup.isOpen());
    ASSERT_TRUE(popup.holder->isVisible());
    // Taken while the offer is still visible, so the tap during the fight lands exactly where its
    // panel stood.
    const engine::Vec2 offer = centreOf(popup.panel);

    startFight();
    EXPECT_FALSE(popup.holder->isVisible());
    requests(10505);
    auto& touch = engine::EventDispatcher::getInstance();
    touch.touchBegan(1, offer);
    touch.touchEnded(1, offer);
    step(0.1);
    EXPECT_TRUE(requests(10505).empty()) << "a tap on the fight screen uses no potion";

    // The point lies within the limits of the drag test (x up to 1000, y from 100), so the button
    // arrives there unclamped.
    const engine::Vec2 over{1000, 300};
    touch.touchBegan(1, find("fabao_btn")->getPosition());
    step(0.35);
    touch.touchMoved(1, over);
    touch.touchEnded(1, over);
    // If the button were not here, the next tap would miss it and the checks after it would prove
    // nothing, hence ASSERT.
    ASSERT_EQ(find("fabao_btn")->getPosition(), over);
    touch.touchBegan(1, over);
    touch.touchEnded(1, over);
    step(0.1);
    EXPECT_TRUE(findText("你还没有主动法宝技能，是否去获得主动技能法宝？"));
    EXPECT_TRUE(requests(10505).empty());

    play(R"([{"send": 20020, "fields": {"result": 1}}])");
    step(1.2);
    EXPECT_TRUE(popup.holder->isVisible()) << "back with the main interface";
}

}  // namespace
