/*
 * Checks the screens of an endless run: the overlay during the battle, the settlement after it and
 * the view that sells the offer. Progress (13077) is stored and shown on the battle view while a
 * fight runs; a result (13078) opens the settlement on the top layer or refills the one standing
 * there; the offer view buys with request 18715 against the current record. The settlement also
 * adds one to a global count of covering windows and must give it back once, however it goes, so
 * tests compare that count with a value read beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/global_constants.h"
#include "common/player_head.h"
#include "common/richlabel/rich_label.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/drawing/draw_node.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "game/battle/battle.h"
#include "game/endless/endless_fixture.h"
#include "game/endless/view/endless_acc_panel.h"
#include "game/endless/view/endless_acc_rank_unit.h"
#include "game/endless/view/endless_battle_ui.h"
#include "game/endless/view/endless_dujie_view.h"
#include "game/endless/view/endless_main_panel.h"
#include "game/paid_requests.h"
#include "services/view_manager.h"
#include "support/config_fixture.h"
#include "support/finger.h"
#include "support/geometry_printers.h"
#include "support/screen_box.h"
#include "support/screen_width.h"
#include "support/value_records.h"

namespace endless_testing {
namespace {

using engine::Value;
using game::EndlessBattleUI;

// Builds a progress message as JSON text. perName is put between the quotes as it is, so it must
// hold no double quote or backslash, and assets must already be a JSON array. The type, wave and
// place of the player ahead vary by test, except per_type and per_wave, which stay at 1 and 30.
std::string progress(int64_t type, int64_t wave, int64_t rank, const std::string& perName,
                     const std::string& assets = "[]") {
    return R"([{"send": 13077, "fields": {"type": )" + std::to_string(type) + R"(, "wave": )" +
           std::to_string(wave) + R"(, "rank": )" + std::to_string(rank) + R"(, "per_name": ")" +
           perName + R"(", "per_type": 1, "per_wave": 30, "assets": )" + assets + "}}]";
}

class EndlessRunScreensTest : public EndlessTest {
  protected:
    // The count is global and other windows add to it, so it has a meaning only against a value
    // read earlier in the same test.
    int hidden() const { return common::GlobalConstants::getInstance().backviewnum__; }
    // The lobby is a full-screen window: while it is open it covers the main screen too.
    int lobbyCover() {
        const auto& lobby = endless().mainPanel();
        return lobby && lobby->isOpen() ? 1 : 0;
    }
    // Gives the overlay of this moment, null when there is none. Fights and progress messages make
    // and drop it, so tests ask again instead of keeping the pointer.
    std::shared_ptr<EndlessBattleUI> overlay() { return endless().battleOverlay(); }
    // The short run lets the battle come up before inFight() is asked. Progress played after this
    // point is shown at once instead of only being stored.
    void startFight() {
        play(battle_testing::kFightData);
        run(0.2);
        ASSERT_TRUE(battle.inFight());
    }
    // The three seconds let the battle finish and take its view down; the checks for a vanished
    // overlay depend on that.
    void endFight() {
        play(R"([{"send": 20020, "fields": {"result": 1}}])");
        run(3);
    }
    // A result with mode, wave, rank and gain fixed, so that tests vary only the ranking and the
    // places gained. The rows are given without brackets, which are added here.
    std::string result(const std::string& rows, int64_t addRank = 0) {
        return R"([{"send": 13078, "fields": {"type": 3, "wave": 95, "rank": 5, "add_rank": )" +
               std::to_string(addRank) +
               R"(, "assets": [{"assets_code": 2, "val": 9000}], "rank_list": [)" + rows + "]}}]";
    }
    // Row i has place i, wave 100 − i and id 100 + i, except the row at own, which gets the
    // player's id 7. An own of 0 matches no row, as i starts at 1.
    std::string rows(int n, int own) {
        std::string out;
        for (int i = 1; i <= n; ++i)
            out += (i > 1 ? ", " : "") +
                   rankRow(i, i == own ? 7 : 100 + i, "玩" + std::to_string(i), 1, 100 - i);
        return out;
    }
    game::EndlessAccPanel& acc() { return *endless().accPanel(); }
};

// The ring's sweep angle by wave: 260 − 260/81 × wave + 1, kept at the wave-81 look beyond.
TEST_F(EndlessRunScreensTest, TheRingAngleFallsWithTheWaveAndStaysFullFromWave81) {
    // Wave 40 gives 260 − 128.395 + 1 = 132.605, and wave 81 gives exactly 1. Without the limit
    // wave 82 would give about −2.21, below zero, so the waves from 82 up to 65535 must all stay
    // at 1.
    struct Case {
        int64_t wave;
        double angle;
    } cases[] = {{0, 261}, {1, 257.790123}, {40, 132.604938}, {80, 4.209877},
                 {81, 1},  {82, 1},         {100, 1},         {65535, 1}};
    for (const Case& c : cases)
        EXPECT_NEAR(EndlessBattleUI::ringAngle(c.wave), c.angle, 1e-5) << c.wave;

    // The angle alone does not show that anything is drawn, so a real overlay is given waves at
    // and past the limit and its stencil must still hold a shape.
    startFight();
    for (int64_t wave : {81, 82, 200}) {
        play(progress(1, wave, 3, "乙"));
        ASSERT_TRUE(overlay());
        EXPECT_FALSE(overlay()->stencil()->getPrimitives().empty())
            << "the ring still shows red at wave " << wave;
    }
}

TEST_F(EndlessRunScreensTest, TheOverlayShowsWaveRankAndGainsDuringAFightAndGoesWithIt) {
    play(progress(2, 12, 0, "乙"));
    EXPECT_FALSE(overlay()) << "outside a fight the progress is only stored";
    startFight();
    // The progress came before the fight, when there was no battle view to hang an overlay on.
    // Entering the fight has to build it from the stored data without waiting for another message.
    endless().battleInOrExit(true);
    ASSERT_TRUE(overlay()) << "the fight start shows the stored progress";
    EXPECT_EQ(overlay()->getParent(), battle.battle_view().get());
    EXPECT_EQ(textOf(overlay(), "wave"), "12");
    EXPECT_EQ(textOf(overlay(), "mode"), "困难模式");
    const std::string text = overlay()->rankText()->getString();
    // Rank 0 reads as 无, meaning no place yet. The name of the player ahead stands in a coloured
    // tag of its own, so the search text spans the tag between label and name.
    EXPECT_NE(text.find("当前排名：</div>无"), std::string::npos) << text;
    EXPECT_NE(text.find("前一名：</div><div fontcolor=#00ff00>乙"), std::string::npos) << text;
    ASSERT_TRUE(findIn(overlay(), "asset_2")) << "copper 0 for an empty list";
    EXPECT_EQ(textOf(findIn(overlay(), "asset_2"), "value"), "0");

    // The second message updates the overlay in place: type 1 hides the mode label, rank 1
    // replaces the line with a congratulation, and the assets now hold codes 1 and 3 but not 2.
    play(progress(1, 13, 1, "乙",
                  R"([{"assets_code": 1, "val": 20}, {"assets_code": 3, "val": 7}])"));
    EXPECT_NE(overlay()->rankText()->getString().find("恭喜您是第一名"), std::string::npos);
    EXPECT_FALSE(findIn(overlay(), "mode")->isVisible());
    EXPECT_FALSE(findIn(overlay(), "asset_2")->isVisible()) << "codes not in the list hide";
    EXPECT_EQ(textOf(findIn(overlay(), "asset_3"), "value"), "7");
    // The gains shown close up: with code 2 hidden, code 3 stands one step of 40 after code 1 and
    // not two.
    EXPECT_EQ(
        findIn(overlay(), "asset_3")->getPositionX() - findIn(overlay(), "asset_1")->getPositionX(),
        40);

    endFight();
    EXPECT_FALSE(model().getRoundData()) << "the fight's end drops the progress";
    EXPECT_FALSE(overlay()) << "the overlay went with the battle view";
    // A second fight must not bring back the numbers of the first. The overlay stays away even on
    // battleInOrExit(true) and comes with the next progress message.
    startFight();
    endless().battleInOrExit(true);
    EXPECT_FALSE(overlay()) << "no overlay before the next progress";
    play(progress(1, 14, 3, "乙"));
    EXPECT_TRUE(overlay());
}

// The overlay lies across the top of the battle view: its lower left corner 113 under the
// top, its top on the screen's top edge.
TEST_F(EndlessRunScreensTest, TheOverlayLiesAcrossTheTopOfTheScreen) {
    startFight();
    play(progress(1, 12, 3, "乙"));
    ASSERT_TRUE(overlay());
    run(0.1);
    const auto& g = common::GlobalConstants::getInstance();
    // y is counted from the bottom, so the box starts at the screen height less the scaled overlay
    // height. At a scale of 1 that is SCREEN_HEIGHT − 113, and adding the 113 back ends on the top
    // edge.
    const engine::Rect box = testing_support::screenBox(*overlay());
    EXPECT_EQ(
        box, (engine::Rect{g.SCREEN_X, g.SCREEN_HEIGHT - EndlessBattleUI::kHeight * g.SCALE_RATE,
                           g.SCREEN_WIDTH * g.SCALE_RATE, EndlessBattleUI::kHeight * g.SCALE_RATE}))
        << testing::PrintToString(box);
    EXPECT_TRUE(testing_support::inside(
        box, {0, 0, static_cast<double>(g.SCREEN_WIDTH), static_cast<double>(g.SCREEN_HEIGHT)}));
}

TEST_F(EndlessRunScreensTest, AnotherPlayersNameStaysTextInTheRankLine) {
    startFight();
    // The rank line is rich text built from <div> tags, so a name put in unchanged would be read
    // as markup. Neither opening tag may survive, but the character between them must. The name
    // uses single quotes because progress() sets it inside double quotes.
    play(progress(1, 20, 4, "<img src='x'/><div href=1>坏</div>"));
    const std::string text = overlay()->rankText()->getString();
    EXPECT_EQ(text.find("<img"), std::string::npos) << text;
    EXPECT_EQ(text.find("<div href"), std::string::npos) << text;
    EXPECT_NE(text.find("坏"), std::string::npos) << "the name shows as text";
}

TEST_F(EndlessRunScreensTest, TheExitButtonAsksWithTheWaveReached) {
    startFight();
    play(progress(1, 33, 4, "乙"));
    // The touch does not leave the run at once: it brings up a question that names the wave of the
    // latest progress, 33.
    overlay()->onExitTouched();
    EXPECT_TRUE(find("当前挑战至<div fontcolor=#00ff00>33</div>波，是否立即退出？", true))
        << screen();
}

TEST_F(EndlessRunScreensTest, TheSettlementShowsTheResultAndRestsTheListByTheOwnPlace) {
    const int before = hidden();
    // Two rows, the second of them the player's own, and three places gained, which the arrow on
    // that row has to show.
    play(result(rows(2, 2), 3));
    ASSERT_TRUE(endless().accPanel());
    EXPECT_EQ(
        endless().accPanel()->getParent(),
        services::ViewManager::getInstance().getLayerByTag(services::ViewMgrTag::TOP_TAG).get());
    EXPECT_EQ(hidden(), before + 1);
    EXPECT_EQ(textOf(endless().accPanel(), "wave"), "95");
    EXPECT_TRUE(findIn(endless().accPanel(), "mode_image")->isVisible());
    EXPECT_EQ(textOf(findIn(endless().accPanel(), "asset_2"), "value"), "9000");
    EXPECT_EQ(acc().visibleAwardCells(), 2u) << "the band of rank 5";
    // The rows come a little after the panel, so time has to pass before they are counted or
    // looked up by place.
    advance(0.2);
    ASSERT_EQ(acc().getUnits().size(), 2u);
    EXPECT_EQ(acc().list()->getInnerContainerPosition().y, 0) << "few rows rest at the lower end";
    const auto& own = acc().getUnits().at(2);
    EXPECT_TRUE(own->isSelected());
    EXPECT_TRUE(findIn(own, "rank_up")->isVisible());
    EXPECT_EQ(textOf(own, "rank_up_num"), "3");
    EXPECT_EQ(std::dynamic_pointer_cast<base::SizedLabel>(findIn(own, "name"))->getTextColor(),
              engine::Color4B(0, 255, 0, 255));
    // The arrow's node is made for the own row alone; the other row has none at all, not a hidden
    // one.
    EXPECT_FALSE(findIn(acc().getUnits().at(1), "rank_up"));

    // One row is selected at a time, so choosing the first lets go of the own row.
    acc().touchRankUnit(1);
    EXPECT_TRUE(acc().getUnits().at(1)->isSelected());
    EXPECT_FALSE(own->isSelected());

    // A second result while it is up refills the same overlay.
    const auto first = endless().accPanel();
    // The content is 8 × 97 − 3 = 773 high in a view of 312, so y runs from −461 at the top to 0
    // at the end. The three own places fit −461 × (6 − own) / 5: own 1 gives −461, own 3 gives
    // −276.6 and own 6 gives 0. An own of 0 rests at the top, as place 1 does.
    struct Case {
        int n, own;
        double y;  // the inner container's y: 0 the lower end, 312 − height the top
    } cases[] = {
        {8, 1, 312 - (8 * 97 - 3)},
        {8, 3, -(8 * 97 - 3 - 312) / 5.0 * 3},
        {8, 6, 0},
        {8, 0, 312 - (8 * 97 - 3)},  // not in the list: the top, nothing marked
    };
    // Each result goes to the panel already open, so the object stays the same and the cover count
    // stays one above its start. A count raised per result could not be brought back by a single
    // close.
    for (const Case& c : cases) {
        play(result(rows(c.n, c.own)));
        EXPECT_EQ(endless().accPanel(), first);
        EXPECT_EQ(hidden(), before + 1) << "hidden once";
        EXPECT_NEAR(acc().list()->getInnerContainerPosition().y, c.y, 1e-6) << c.own;
        advance(0.3);
        ASSERT_EQ(acc().getUnits().size(), static_cast<size_t>(c.n));
        int selected = 0;
        for (const auto& [i, unit] : acc().getUnits())
            selected += unit->isSelected();
        // With an own row exactly one unit is selected, without one none is, so no mark may be
        // left over from the case before.
        EXPECT_EQ(selected, c.own ? 1 : 0) << c.own;
    }
}

// A run's gains are all settled, one per one-byte asset code: past what the screen holds the
// gains row scrolls, and the last gain comes into view at its end; fewer stand still.
TEST_F(EndlessRunScreensTest, EveryGainOfARunIsSettledWhereItsRowScrolls) {
    // Codes 0 to 255 are the values one byte can take. Each value is 500 + code, so the last gain
    // reads 755 and cannot be mistaken for another.
    std::string assets;
    for (int code = 0; code < 256; ++code)
        assets += std::string(code ? ", " : "") + R"({"assets_code": )" + std::to_string(code) +
                  R"(, "val": )" + std::to_string(500 + code) + "}";
    play(R"([{"send": 13078, "fields": {"type": 1, "wave": 9, "rank": 5, "add_rank": 0,
               "assets": [)" +
         assets + R"(], "rank_list": []}}])");
    ASSERT_TRUE(endless().accPanel());
    const auto strip =
        std::dynamic_pointer_cast<engine::ScrollView>(findIn(endless().accPanel(), "gains"));
    ASSERT_TRUE(strip);
    // The strip's right edge must lie less than one step of 40 before 1280: a shorter strip would
    // leave room for another gain, a longer one would run off the screen.
    const double right = strip->convertToWorldSpace({strip->getContentSize().width, 0}).x;
    EXPECT_LE(right, 1280) << "as many gains across as the screen holds";
    EXPECT_GT(right, 1280 - 40);
    // The widget's corner is turned into the strip's own coordinates, so scrolling is taken into
    // account. A widget that is not there counts as out of view, so the check holds whether a far
    // gain is unmade or merely scrolled away.
    const auto inView = [&strip](const char* name) {
        const auto widget = findIn(strip, name);
        if (!widget) return false;
        const double x = strip->convertToNodeSpace(widget->convertToWorldSpace({0, 0})).x;
        return x > 0 && x < strip->getContentSize().width;
    };
    EXPECT_TRUE(inView("asset_0")) << "the row starts at the first gain";
    EXPECT_FALSE(inView("asset_255"));
    testing_support::dragToEnd(*strip, {-500, 0});
    ASSERT_TRUE(inView("asset_255")) << "the last gain, reached by scrolling";
    EXPECT_EQ(textOf(findIn(strip, "asset_255"), "value"), "755");
}

// Twelve gains, more than the panel's nine, stand 40 apart and no finger moves them.
TEST_F(EndlessRunScreensTest, GainsTheScreenHoldsStandStill) {
    std::string twelve;
    for (int code = 0; code < 12; ++code)
        twelve += std::string(code ? ", " : "") + R"({"assets_code": )" + std::to_string(code) +
                  R"(, "val": 1})";
    play(R"([{"send": 13078, "fields": {"type": 1, "wave": 9, "rank": 5, "add_rank": 0,
               "assets": [)" +
         twelve + R"(], "rank_list": []}}])");
    ASSERT_TRUE(endless().accPanel());
    const auto few =
        std::dynamic_pointer_cast<engine::ScrollView>(findIn(endless().accPanel(), "gains"));
    ASSERT_TRUE(few);
    const auto first = findIn(few, "asset_0");
    const auto last = findIn(few, "asset_11");
    ASSERT_TRUE(first && last);
    // Twelve gains have eleven steps between the first and the last: 11 × 40 = 440.
    EXPECT_NEAR(last->convertToWorldSpace({0, 0}).x - first->convertToWorldSpace({0, 0}).x, 440,
                1e-6);
    // The position is read before a drag of 200 and again once the strip has settled; the two must
    // be equal, since all the gains are already in sight.
    const engine::Vec2 before = few->getInnerContainerPosition();
    testing_support::drag(testing_support::centreOf(*few), {-200, 0});
    testing_support::settle(*few);
    EXPECT_EQ(few->getInnerContainerPosition(), before);
}

// A long ranking keeps every place: the own row deep in it is there and selected where the
// list rests, and the rows made are those near the part shown, more as the player scrolls.
TEST_F(EndlessRunScreensTest, AnOwnPlaceDeepInALongRankingIsShownAndSelected) {
    play(result(rows(100, 75), 2));
    ASSERT_TRUE(endless().accPanel());
    advance(1);
    ASSERT_EQ(acc().ownPlace(), 75);
    // count() comes before at(), because at() throws for a place whose row has not been made.
    ASSERT_TRUE(acc().getUnits().count(75)) << "the own row is made where the list rests";
    EXPECT_TRUE(acc().getUnits().at(75)->isSelected());
    EXPECT_EQ(textOf(acc().getUnits().at(75), "rank_up_num"), "2");
    // An upper bound and not an exact number: it proves that the hundred places do not each get a
    // row, whatever the exact margin around the part shown.
    EXPECT_LE(acc().getUnits().size(), 20u) << "a few screens of rows";
    EXPECT_FALSE(acc().getUnits().count(1));

    // Dragging down leads to the top of the ranking and dragging up to its bottom. Rows are made
    // and dropped on the way, so each one is looked up after the scroll instead of being held from
    // before.
    testing_support::dragToEnd(*acc().list(), {0, -300});
    advance(0.2);
    ASSERT_TRUE(acc().getUnits().count(1)) << "the first place, reached by scrolling";
    EXPECT_FALSE(acc().getUnits().at(1)->isSelected());
    EXPECT_LE(acc().getUnits().size(), 20u);
    testing_support::dragToEnd(*acc().list(), {0, 300});
    advance(0.2);
    ASSERT_TRUE(acc().getUnits().count(100)) << "the last place";
    EXPECT_FALSE(acc().getUnits().count(1)) << "the top's rows went";
}

// The same settlement again, after the player scrolled and chose a row, leaves the list as the
// player has it; a row pressed as it comes is chosen at the lift.
TEST_F(EndlessRunScreensTest, TheSameSettlementAgainKeepsTheScrollTheChoiceAndAPress) {
    // The same text is played each time, so the later messages differ in nothing from the first
    // and the panel has no reason to change.
    const std::string settled = result(rows(20, 10), 1);
    play(settled);
    advance(1);
    // The list is moved away from the place where it came to rest by itself. Otherwise a jump back
    // to that place could not be told from a scroll that was kept.
    testing_support::dragFrom(*acc().list(), {0, -60});
    testing_support::settle(*acc().list());
    advance(0.2);
    // Gives null for a place without a row, where at() would throw.
    const auto unitAt = [this](int64_t place) {
        const auto& units = acc().getUnits();
        return units.count(place) ? units.at(place) : nullptr;
    };
    auto& touch = engine::EventDispatcher::getInstance();
    // Press and lift are separate steps, so a message can arrive while the finger is down. The
    // point is taken once, before the press, as for a finger that does not move.
    const auto tapRow = [&](int64_t place, const std::string& meanwhile) {
        const auto row = unitAt(place);
        ASSERT_TRUE(row) << place;
        const engine::Vec2 at = testing_support::centreOf(*row);
        touch.touchBegan(1, at);
        if (!meanwhile.empty()) play(meanwhile);
        touch.touchEnded(1, at);
    };
    tapRow(9, "");
    ASSERT_TRUE(unitAt(9)->isSelected());
    const engine::Vec2 scrolled = acc().list()->getInnerContainerPosition();
    // Held to compare the object itself: an equal pointer later shows that the row was not made
    // again.
    const auto row9 = unitAt(9);

    play(settled);
    advance(1);
    EXPECT_EQ(acc().list()->getInnerContainerPosition(), scrolled);
    EXPECT_EQ(unitAt(9), row9) << "the row stands as it was";
    EXPECT_TRUE(unitAt(9)->isSelected());
    EXPECT_FALSE(unitAt(10)->isSelected()) << "the own row does not take the choice back";

    // The repeated settlement comes between press and lift. If it made the rows anew, the lift
    // would meet a row that never had the press, and the choice would stay on 9.
    tapRow(11, settled);
    advance(1);
    EXPECT_TRUE(unitAt(11)->isSelected()) << "the press landed";
    EXPECT_FALSE(unitAt(9)->isSelected());
    EXPECT_EQ(acc().list()->getInnerContainerPosition(), scrolled);
}

TEST_F(EndlessRunScreensTest, TheButtonFollowsTheSceneAndLeavingOpensTheLobby) {
    enterMap(5001);
    const int before = hidden();
    play(result(rows(1, 1)));
    // Reads the label at each call, as its text has to change while the settlement stands: map
    // 5001 counts as a dungeon, map 1001 does not.
    const auto button = [this] { return acc().exitButton()->getLabel()->getString(); };
    EXPECT_EQ(button(), "退出副本");
    enterMap(1001);
    EXPECT_EQ(button(), "关闭界面");
    // Outside a dungeon there is nothing to leave, so the button only closes the settlement. The
    // lobby that opens next takes a cover of its own, which lobbyCover() adds to the expected
    // count.
    acc().onExitTouched();
    EXPECT_EQ(requests(13001).size(), 0u) << "no exit request outside a dungeon";
    EXPECT_FALSE(endless().accPanel());
    EXPECT_EQ(hidden(), before + lobbyCover()) << "the settlement gave its cover back";
    ASSERT_TRUE(endless().mainPanel());
    EXPECT_TRUE(endless().mainPanel()->isOpen()) << "the lobby opens again";

    // The lobby is closed again, so the second half starts without it. There the same button has
    // to send the request to leave the dungeon.
    endless().openMainPanel(false);
    enterMap(5001);
    play(result(rows(1, 1)));
    acc().onExitTouched();
    EXPECT_EQ(requests(13001).size(), 1u) << "inside the dungeon the button leaves it";
}

// However the settlement leaves the screen, the count of covering windows comes back.
TEST_F(EndlessRunScreensTest, TheSettlementGivesBackTheLayersHoweverItGoes) {
    const int before = hidden();
    play(result(rows(1, 1)));
    ASSERT_EQ(hidden(), before + 1);
    // The panel is torn out of its layer without being closed through the controller, so its
    // removal alone has to give the count back and clear the controller's pointer.
    services::ViewManager::getInstance()
        .getLayerByTag(services::ViewMgrTag::TOP_TAG)
        ->removeAllChildren();
    EXPECT_EQ(hidden(), before + lobbyCover());
    EXPECT_FALSE(endless().accPanel());
    // Closing what is already gone must not lower the count a second time, which would leave it
    // below its start.
    endless().openAccPanel(false);
    EXPECT_EQ(hidden(), before + lobbyCover()) << "never given back twice";
}

// Every row of the settlement stands whole inside the list, its number and head included; a
// finger dragging the list to its end brings the last row wholly into view, and a tap selects it.
TEST_F(EndlessRunScreensTest, SettlementRowsStandInsideTheListDownToTheLastOne) {
    // No row is the player's own here, so the list rests at its top and the ninth row has to be
    // reached by dragging.
    play(result(rows(9, 0)));
    advance(0.3);
    ASSERT_EQ(acc().getUnits().size(), 9u);
    engine::ScrollView& list = *acc().list();
    const engine::Rect view = testing_support::screenBox(list);
    const engine::Rect content = testing_support::screenBox(*list.getInnerContainer());
    for (const auto& [i, unit] : acc().getUnits()) {
        SCOPED_TRACE(i);
        const engine::Rect box = testing_support::screenBox(*unit);
        EXPECT_TRUE(testing_support::inside(box, content)) << "off the list's content";
        // The view limits the rows only from side to side; up and down the content's box counts,
        // as rows may be scrolled out of sight.
        EXPECT_GE(box.getMinX(), view.getMinX() - 0.5);
        EXPECT_LE(box.getMaxX(), view.getMaxX() + 0.5);
        EXPECT_TRUE(
            testing_support::inside(testing_support::screenBox(*findIn(unit, "rank_no")), box));
        for (const auto& child : unit->getChildren()) {
            // The head is picked out by its type among the row's children, and the others are
            // passed over.
            if (!std::dynamic_pointer_cast<common::PlayerHead>(child)) continue;
            EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*child), box))
                << "the head";
        }
    }
    // Rows hang one pitch apart from the top of the content.
    EXPECT_NEAR(testing_support::screenBox(*acc().getUnits().at(1)).getMaxY(), content.getMaxY(),
                0.5);
    testing_support::dragCellsToEnd(list, {0, 60});
    const auto& last = acc().getUnits().at(9);
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*last), view));
    engine::EventDispatcher::getInstance().tap(testing_support::centreOf(*last));
    EXPECT_TRUE(last->isSelected());
}

// The escort dungeon fills the same row with its scores: no arrow, even on the own row.
TEST_F(EndlessRunScreensTest, AnEscortRowShowsItsScoreWithoutARankArrow) {
    // One unit is filled twice, first as a ranking row and then as an escort row, so whatever the
    // first filling showed has to be undone by the second.
    const auto unit = game::EndlessAccRankUnit::create();
    game::EndlessRankRow row;
    row.rank = 2;
    row.name = "甲";
    row.type = 3;
    row.wave = 40;
    // Place 2 brings the medal, and the own row with 4 places gained brings the arrow. Type 3 puts
    // 地狱 before the wave.
    unit->showRankData(row, true, 4);
    EXPECT_TRUE(findIn(unit, "rank_up")->isVisible());
    EXPECT_TRUE(findIn(unit, "medal")->isVisible());
    EXPECT_EQ(textOf(unit, "nums"), "地狱40波");
    unit->showEscortData(
        testing_support::record({{"ord", Value(12)}, {"name", Value("乙")}, {"score", Value(860)}}),
        true);
    // Place 12 is past the medals, so its number shows instead. The score takes over the label
    // that held the wave, and the name is green because the row is still the player's own.
    EXPECT_EQ(unit->getNo(), 12);
    EXPECT_EQ(textOf(unit, "rank_no"), "12");
    EXPECT_FALSE(findIn(unit, "medal")->isVisible());
    EXPECT_EQ(textOf(unit, "nums"), "860分");
    EXPECT_FALSE(findIn(unit, "rank_up")->isVisible());
    EXPECT_EQ(std::dynamic_pointer_cast<base::SizedLabel>(findIn(unit, "name"))->getTextColor(),
              engine::Color4B(0, 255, 0, 255));
}

TEST_F(EndlessRunScreensTest, TheOfferViewFillsFromTheOfferAndBuysOnlyWithEnoughGold) {
    itemRow(25327, "渡劫丹", 4);
    // Opened without an offer, the view stands but its prices stay empty; a later call with the
    // offer fills them.
    endless().openDujiePanel(true);
    ASSERT_TRUE(endless().dujieView());
    EXPECT_TRUE(endless().dujieView()->isOpen());
    EXPECT_EQ(textOf(endless().dujieView()->getWindow(), "old_price"), "") << "not filled";

    // The cost of 75 becomes the old price, struck through, and the sale of 19 is the new price.
    // The wave goes into the description in a coloured tag.
    game::EndlessOffer offer;
    offer.bid = 25327;
    offer.num = 5;
    offer.cost = 75;
    offer.sale = 19;
    offer.wave = 88;
    endless().openDujiePanel(true, offer);
    const auto window = endless().dujieView()->getWindow();
    EXPECT_EQ(textOf(window, "old_price"), "75");
    EXPECT_EQ(textOf(window, "new_price"), "19");
    EXPECT_NE(textOf(window, "desc").find("<div fontcolor=#00ff00>88</div>"), std::string::npos);
    EXPECT_FALSE(std::dynamic_pointer_cast<engine::DrawNode>(findIn(window, "strike"))
                     ->getPrimitives()
                     .empty());

    // The record's offer is that row of the shop.
    play("[" + recordStep(1, 1, 88, 4, 0, 1, 0) + "]");
    // The price is 19, so 10 gold sends nothing and 100 sends one request. The record is played
    // before this, because the purchase is made against the record's offer.
    setRole("gold", Value(10));
    endless().dujieView()->onBuyTouched();
    EXPECT_EQ(requests(18715).size(), 0u) << "too little gold";
    setRole("gold", Value(100));
    endless().dujieView()->onBuyTouched();
    EXPECT_EQ(requests(18715).size(), 1u);
    // Code 1 reports success: the view closes by itself and the record is marked as bought.
    play("[" + recordStep(1, 1, 88, 4, 0, 1, 0) +
         R"(, {"send": 18715, "fields": {"code": 1, "tips": "购买成功", "goods_index": 1}}])");
    EXPECT_FALSE(endless().dujieView()->isOpen()) << "a purchase closes the view";
    EXPECT_EQ(model().getMyRecord()->goods_flag, 1);
}

// The server sells the record's offer: one its push moved while the view stands is not bought at
// the tap; the view shows it, and a tap on that buys.
TEST_F(EndlessRunScreensTest, AnOfferMovedWhileTheViewStandsIsShownBeforeItIsBought) {
    // Both items need a row, so that the view can name the one it changes to. The gold is enough
    // from the start, so a lack of it cannot be why the first tap sends nothing.
    itemRow(25327, "渡劫丹", 4);
    itemRow(25367, "破境丹", 4);
    setRole("gold", Value(100));
    play("[" + recordStep(1, 1, 88, 4, 0, 1, 0) + "]");
    game::EndlessOffer offer;
    offer.bid = 25327;
    offer.num = 5;
    offer.cost = 75;
    offer.sale = 19;
    endless().openDujiePanel(true, offer);
    const auto window = endless().dujieView()->getWindow();
    // The record's sixth number goes from 1 to 2, so it now points to another offer than the one
    // on display.
    play("[" + recordStep(1, 1, 88, 4, 0, 2, 0) + "]");
    tap(findIn(window, "buy_btn").get());
    EXPECT_EQ(requests(18715).size(), 0u) << "the view showed another offer";
    EXPECT_NE(textOf(window, "item_name").find("破境丹"), std::string::npos);
    tap(findIn(window, "buy_btn").get());
    EXPECT_EQ(requests(18715).size(), 1u);
}

// On every width the settlement panel stands whole on the screen and its button closes it.
class EndlessAccWidthTest : public EndlessRunScreensTest,
                            public ::testing::WithParamInterface<double> {
  protected:
    // Held past the teardown, so the screen checks judge the screens on their own width.
    std::optional<testing_support::ScreenWidth> screen;
};

TEST_P(EndlessAccWidthTest, ThePanelStandsOnTheScreenAndItsButtonClosesIt) {
    // The width is set before the result is played, so that the panel is built for this screen.
    // The optional lets the test set it once the parameter is known, while the fixture owns it.
    screen.emplace(GetParam());
    play(result(rows(2, 2)));
    ASSERT_TRUE(endless().accPanel());
    const auto panel = findIn(endless().accPanel(), "panel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(
        testing_support::inside(testing_support::screenBox(*panel), testing_support::visibleArea()))
        << testing::PrintToString(testing_support::screenBox(*panel));
    const auto exit = findIn(endless().accPanel(), "exit_btn");
    ASSERT_TRUE(exit);
    // A touch at the button's place on the screen and not a call of its handler, so a button that
    // is covered or off the screen fails here.
    ASSERT_TRUE(testing_support::fingerOnScreen(*exit));
    run(0.1);
    EXPECT_FALSE(endless().accPanel()) << "the settlement closed";
}

// On every width the settlement takes every touch of the screen: a finger on the sides of a
// wide screen or on the top of a narrow one reaches nothing under it.
TEST_P(EndlessAccWidthTest, ItTakesEveryTouchOfTheScreen) {
    screen.emplace(GetParam());
    play(result(rows(2, 2)));
    ASSERT_TRUE(endless().accPanel());
    // What lies under the overlay, the whole screen over.
    const engine::Rect shown = testing_support::visibleArea();
    // A touchable layer as large as the visible area, placed at depth −100 in the scene, stands
    // for whatever lies under the settlement and counts the touches that reach it.
    auto ground = engine::Layout::create();
    ground->setName("ground");
    ground->setContentSize(shown.size);
    ground->setPosition(shown.origin);
    ground->setTouchEnabled(true);
    int reached = 0;
    ground->addTouchEventListener([&reached](engine::Widget*, engine::Widget::TouchEventType t) {
        if (t == engine::Widget::TouchEventType::ENDED) ++reached;
    });
    engine::Director::getInstance().getRunningScene()->addChild(ground, -100);
    // The points lie 5 in from the edges: the middle of the left and right sides, the top left and
    // bottom right corners, and the middle of the top.
    for (const engine::Vec2 at : {engine::Vec2{shown.getMinX() + 5, shown.getMidY()},
                                  engine::Vec2{shown.getMaxX() - 5, shown.getMidY()},
                                  engine::Vec2{shown.getMinX() + 5, shown.getMaxY() - 5},
                                  engine::Vec2{shown.getMaxX() - 5, shown.getMinY() + 5},
                                  engine::Vec2{shown.getMidX(), shown.getMaxY() - 5}}) {
        engine::EventDispatcher::getInstance().tap(at);
        EXPECT_EQ(reached, 0) << ::testing::PrintToString(at);
        // Set back after each point, so a touch that got through is reported for that point and
        // not for the ones after it.
        reached = 0;
    }
    // The listener holds a reference to the local counter, so the layer is taken out of the scene
    // before the test returns.
    ground->removeFromParent();
    EXPECT_TRUE(endless().accPanel()) << "a tap off the panel leaves it";
    // Taking every touch must not cost the panel its own button, so the button is pressed last and
    // still has to close it.
    ASSERT_TRUE(testing_support::fingerOnScreen(*findIn(endless().accPanel(), "exit_btn")));
    run(0.1);
    EXPECT_FALSE(endless().accPanel());
}

// Runs both parameterised tests above once for each width in the shared list, so a width added
// there is covered here as well.
INSTANTIATE_TEST_SUITE_P(Widths, EndlessAccWidthTest,
                         ::testing::ValuesIn(testing_support::kScreenWidths));

}  // namespace
}  // namespace endless_testing
