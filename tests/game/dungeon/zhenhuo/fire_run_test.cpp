// The fire trial's in-run choices and its settlement over the loopback peer: cards in their
// positions, the leader's choice and purchase, refusals on the client, the countdowns, and
// the settlement's order of assets, its exit and its close without leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "common/custom_button.h"
#include "common/custom_scroll_view.h"
#include "common/richlabel/rich_label.h"
#include "config/config_color.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/screen_dump.h"
#include "engine/drawing/scale9_sprite.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/text_atlas.h"
#include "game/dungeon/zhenhuo/fire_acc_ui.h"
#include "game/dungeon/zhenhuo/fire_buff_ui.h"
#include "game/dungeon/zhenhuo/fire_fixture.h"
#include "game/dungeon/zhenhuo/fire_hard_ui.h"
#include "support/config_fixture.h"
#include "support/finger.h"
#include "support/screen_box.h"
#include "support/skeleton_files.h"
#include "support/value_records.h"

namespace {

using engine::Value;
using fire_testing::FireTest;
using testing_support::record;

// Sets up small tables whose numbers can be worked out by hand, and finds the three windows
// through the controller. A test plays the server's offer, acts on the cards and then checks the
// request the peer received.
class FireRunTest : public FireTest {
  protected:
    void SetUp() override {
        FireTest::SetUp();
        // A difficulty pays twice its number in stars, so difficulty 3 shows x6. Only 1 to 3 have
        // rows, under round 6 of 50001; an offer of difficulty 9 therefore finds none.
        Value hards = Value::table();
        for (int64_t h = 1; h <= 3; ++h)
            hards.set(h, record({{"star", Value(h * 2)}}));
        Value rounds = Value::table();
        rounds.set(6, hards);
        Value seal = Value::table();
        seal.set(50001, rounds);
        testing_support::ConfigTest::replaceTable("SealHard", seal);
        Value mons = Value::table();
        for (int64_t bid : {901, 902, 903})
            mons.set(bid, record({{"name", Value("妖" + std::to_string(bid))},
                                  {"career", Value(1)},
                                  {"res_id", Value("h" + std::to_string(bid))}}));
        testing_support::ConfigTest::replaceTable("Mon", mons);
        Value effects = Value::table();
        // The costs do not follow the ids: sorted by cost the order is 12, 13, 11 at 1, 2 and 3
        // stars, so a card's position equals its cost.
        for (auto [id, cost] : {std::pair{11, 3}, std::pair{12, 1}, std::pair{13, 2}})
            effects.set(id, record({{"star_use", Value(cost)},
                                    {"res", Value("e" + std::to_string(id))},
                                    {"desc", Value("攻击提升%s")},
                                    {"desc_val", Value("5%")}}));
        testing_support::ConfigTest::replaceTable("Effect", effects);
        peer.clearReceived();
    }
    // Each call reads the controller's field again, so the result turns null once the controller
    // drops the window. A test that wants to look at a closed window has to keep its own pointer.
    std::shared_ptr<game::FireHardUI> hard() const {
        return ctrl.fire_hard_ui.toObject<game::FireHardUI>();
    }
    std::shared_ptr<game::FireBuffUI> buff() const {
        return ctrl.fire_buff_ui.toObject<game::FireBuffUI>();
    }
    std::shared_ptr<game::FireAccUI> acc() const {
        return ctrl.fire_acc_ui.toObject<game::FireAccUI>();
    }
    // Returns the markup with its div tags, so callers search it for a part or compare the tags
    // too.
    static std::string richOf(const engine::NodePtr& root, const std::string& name) {
        const auto label = node<common::RichLabel>(root, name);
        return label ? label->getString() : "<none>";
    }
    // The rich text of a button.
    static std::string buttonText(const engine::NodePtr& card, const std::string& name) {
        const auto btn = node(card, name);
        if (!btn) return "<none>";
        for (const auto& child : btn->getChildren())
            if (const auto rich = std::dynamic_pointer_cast<common::RichLabel>(child))
                return rich->getString();
        return "<none>";
    }
    // Bid and round are fixed to the ones SetUp gave rows for; with another round no difficulty
    // would have a row.
    void offerHard(const std::string& hards) {
        play(R"([{"send": 13059, "fields": {"bid": 50001, "round": 6, "star": 4, "hard_boss": )" +
             hards + "}}]");
    }
    // ASSERT_TRUE leaves only this helper, not the test that called it: with a null card the
    // failure is recorded and the test goes on.
    void tapIn(const engine::NodePtr& card, const std::string& name) {
        ASSERT_TRUE(card);
        tapNamed(card, name);
    }
};

TEST_F(FireRunTest, DifficultyCardsKeepTheirPositionsAndOnlyTheLeaderChooses) {
    teamLedBy(7);
    offerHard(R"([{"hard": 1, "boss_bid": 901}, {"hard": 9, "boss_bid": 902},
                  {"hard": 3, "boss_bid": 903}])");
    ASSERT_TRUE(hard() && hard()->isOpen());
    EXPECT_FALSE(hard()->card(2)) << "a difficulty without a row leaves its place empty";
    ASSERT_TRUE(hard()->card(1) && hard()->card(3));
    // The window starts with the second position picked. Here difficulty 9 has left it empty, so
    // nothing is picked, shown as 0; the later offer with a second card starts at 2.
    EXPECT_EQ(hard()->selectedPosition(), 0) << "the second place is empty";
    EXPECT_EQ(textOf(hard()->card(3), "name"), "妖903");
    const auto name = node<base::SizedLabel>(hard()->card(3), "name");
    EXPECT_EQ(name->getTextColor(), *config::ConfigColor::quality4BColor(4))
        << "the colour of its position, not of its difficulty";
    EXPECT_NE(richOf(hard()->card(3), "reward").find("x6"), std::string::npos);
    EXPECT_FALSE(node(hard()->getRootWnd(), "close_btn")->isVisible()) << "the leader has none";
    EXPECT_NE(richOf(hard()->getRootWnd(), "stage").find("6/18"), std::string::npos);

    tapIn(hard()->card(3), "choose_btn");
    EXPECT_EQ(hard()->selectedPosition(), 3);
    // tips 0 is a refusal: its message is shown and the window stays, so the leader can choose
    // again. tips 1 below accepts the choice and closes it.
    play(R"([{"expect": 13060, "fields": {"bid": 50001, "round": 6, "hard": 3}},
             {"send": 13060, "fields": {"tips": 0, "msg": "稍后再试", "round": 6}}])");
    EXPECT_EQ(lastToast(), "稍后再试");
    ASSERT_TRUE(hard() && hard()->isOpen()) << "a refusal leaves it open";
    tapIn(hard()->card(1), "choose_btn");
    play(R"([{"expect": 13060, "fields": {"bid": 50001, "round": 6, "hard": 1}},
             {"send": 13060, "fields": {"tips": 1, "msg": "选择成功", "round": 7}}])");
    run(0.1);
    EXPECT_FALSE(hard()) << "closed and dropped";

    // A member sees the close button and is refused on the client.
    teamLedBy(8);
    offerHard(R"([{"hard": 1, "boss_bid": 901}, {"hard": 2, "boss_bid": 902}])");
    ASSERT_TRUE(hard());
    EXPECT_EQ(hard()->selectedPosition(), 2);
    EXPECT_TRUE(node(hard()->getRootWnd(), "close_btn")->isVisible());
    const size_t chosen = sent(13060);
    tapIn(hard()->card(2), "choose_btn");
    EXPECT_EQ(lastToast(), "只有队长才可进行操作");
    EXPECT_EQ(sent(13060), chosen);
    tapNamed(hard()->getRootWnd(), "close_btn");
    run(0.1);
    EXPECT_FALSE(hard());
}

// The same difficulty offer again keeps the card the player picked and a finger on a card's
// button: its lift chooses that difficulty once.
TEST_F(FireRunTest, TheSameDifficultyOfferAgainKeepsThePickAndTheFingerOnAChooseButton) {
    teamLedBy(7);
    const std::string bosses = R"([{"hard": 1, "boss_bid": 901}, {"hard": 2, "boss_bid": 902},
                                    {"hard": 3, "boss_bid": 903}])";
    offerHard(bosses);
    ASSERT_TRUE(hard() && hard()->isOpen());
    // The tap goes to the card and not to its button, and that is enough to move the pick from 2
    // to 3.
    tap(hard()->card(3).get());
    ASSERT_EQ(hard()->selectedPosition(), 3);
    offerHard(bosses);
    EXPECT_EQ(hard()->selectedPosition(), 3) << "the card picked stays picked";

    const auto card = hard()->card(1);
    const auto choose = node(card, "choose_btn");
    ASSERT_TRUE(choose);
    const engine::Vec2 at = testing_support::centreOf(*choose);
    peer.clearReceived();
    auto& touches = engine::EventDispatcher::getInstance();
    touches.touchBegan(1, at);
    // The offer arrives between press and lift. If it rebuilt the cards, the pressed button would
    // be gone and the lift would choose nothing.
    offerHard(bosses);
    run(0.1);
    touches.touchEnded(1, at);
    EXPECT_EQ(hard()->card(1), card) << "the card stays";
    EXPECT_EQ(sent(13060), 1u) << "the lift chooses once";
    play(R"([{"expect": 13060, "fields": {"bid": 50001, "round": 6, "hard": 1}}])");
    EXPECT_EQ(hard()->selectedPosition(), 1);
}

// What a choice window drew ends with it: the same offer in the frame after a close opens it
// again with its cards, the difficulty's closed by a member's close button, the effects' by its
// countdown.
TEST_F(FireRunTest, TheSameOfferRightAfterACloseOpensTheWindowWithItsCards) {
    teamLedBy(8);
    const std::string bosses = R"([{"hard": 1, "boss_bid": 901}, {"hard": 2, "boss_bid": 902}])";
    offerHard(bosses);
    ASSERT_TRUE(hard() && hard()->card(1));
    tapNamed(hard()->getRootWnd(), "close_btn");
    ASSERT_FALSE(hard() && hard()->isOpen());
    offerHard(bosses);
    ASSERT_TRUE(hard() && hard()->isOpen());
    EXPECT_TRUE(hard()->card(1) && hard()->card(2));

    const std::string offer =
        R"([{"send": 13054, "fields": {"star": 0, "EffectList": [{"EffectId": 12}]}}])";
    play(offer);
    // Kept because the loop below still asks the window after the controller may have let go of
    // it.
    const auto b = buff();
    ASSERT_TRUE(b && b->card(1));
    // The countdown is 30 seconds. Half a second before its end the test goes on frame by frame,
    // so the next offer comes directly after the frame that closed the window.
    run(29.5);
    while (b->isOpen())
        step(1.0 / 60);
    play(offer);
    ASSERT_TRUE(buff() && buff()->isOpen());
    EXPECT_TRUE(buff()->card(1));
}

TEST_F(FireRunTest, EffectsGoCheapestFirstAndThePurchaseNeedsTheStars) {
    teamLedBy(7);
    // 13029 comes first and brings the round that the stage text shows as 9/18; the offer 13054
    // itself carries no round.
    play(R"([{"send": 13029, "fields": {"bid": 50001, "round": 9, "star": 2, "score": 0}},
             {"send": 13054, "fields": {"star": 2, "EffectList": [{"EffectId": 11},
                 {"EffectId": 12}, {"EffectId": 13}],
               "effect_type_per": [{"effect_type": 2, "effect_type_per": 15}]}}])");
    ASSERT_TRUE(buff() && buff()->isOpen());
    EXPECT_EQ(buff()->selectedPosition(), 1);
    for (int64_t i = 1; i <= 3; ++i)
        EXPECT_NE(buttonText(buff()->card(i), "buy_btn").find("消耗 " + std::to_string(i) + "星"),
                  std::string::npos)
            << engine::dumpScreenTree(*buff()->card(i));
    EXPECT_EQ(richOf(buff()->card(1), "desc"),
              "<div>攻击提升<div fontcolor=#00ff00>5%</div></div>");
    // Type 2 of the offer is drawn in effect1011. A mark whose type the offer does not list, here
    // effect1001, shows 0% and not an empty text.
    EXPECT_EQ(textOf(buff()->getRootWnd(), "effect1011"), "15%");
    EXPECT_EQ(textOf(buff()->getRootWnd(), "effect1001"), "0%");
    EXPECT_NE(richOf(buff()->getRootWnd(), "stage").find("9/18"), std::string::npos);

    // This card is effect 11 at 3 stars and the player holds 2, so the client refuses it. The tap
    // still moves the pick to position 3.
    tapIn(buff()->card(3), "buy_btn");  // 3 stars
    EXPECT_EQ(lastToast(), "您的星数不足");
    EXPECT_EQ(buff()->selectedPosition(), 3);
    // Effect 13 costs exactly the 2 stars held, so having just enough is allowed. The request
    // names the effect, 13, and not the card's position.
    tapIn(buff()->card(2), "buy_btn");  // 2 stars
    play(R"([{"expect": 13055, "fields": {"EffectId": 13}},
             {"send": 13055, "fields": {"tips": 1, "msg": "购买成功", "star": 0,
               "effect_type_per": [{"effect_type": 1, "effect_type_per": 5}]}}])");
    run(0.1);
    EXPECT_FALSE(buff());
    EXPECT_EQ(ctrl.getFireStar(), 0);

    teamLedBy(8);
    play(R"([{"send": 13054, "fields": {"star": 0, "EffectList": [{"EffectId": 12}]}}])");
    ASSERT_TRUE(buff());
    tapIn(buff()->card(1), "buy_btn");
    EXPECT_EQ(lastToast(), "只有队长才可进行操作");
    EXPECT_EQ(sent(13055), 1u);
}

// The bonus marks, a light yellow letter with a shadow and a white percentage each, and the
// difficulty note stand inside their window, clear of the cards and the selection frame.
TEST_F(FireRunTest, TheBonusMarksAndTheNoteStandInTheWindowClearOfTheCards) {
    play(R"([{"send": 13054, "fields": {"star": 2, "EffectList": [{"EffectId": 11},
                 {"EffectId": 12}, {"EffectId": 13}],
               "effect_type_per": [{"effect_type": 3, "effect_type_per": 100}]}}])");
    ASSERT_TRUE(buff() && buff()->isOpen());
    const auto root = buff()->getRootWnd();
    const engine::Rect panel = testing_support::screenBox(*node(root, "panel"));
    // The selection frame goes into the list too, so a mark that clears the cards but touches the
    // frame fails as well.
    std::vector<engine::Rect> cards{testing_support::screenBox(*node(root, "select_frame"))};
    for (int64_t i = 1; i <= 3; ++i)
        cards.push_back(testing_support::screenBox(*buff()->card(i)));
    std::vector<std::string> names{"bonus_head"};
    for (const char* icon : {"1001", "1011", "1021"}) {
        names.push_back(std::string("letter") + icon);
        names.push_back(std::string("effect") + icon);
        const auto letter = node<engine::Label>(root, std::string("letter") + icon);
        ASSERT_TRUE(letter) << icon;
        EXPECT_EQ(letter->getTextColor(), config::ConfigColor::labelColor(301)) << icon;
        EXPECT_TRUE(letter->isShadowEnabled()) << icon;
        EXPECT_EQ(node<engine::Label>(root, std::string("effect") + icon)->getTextColor(),
                  config::ConfigColor::labelColor(302))
            << icon;
    }
    EXPECT_EQ(textOf(root, "effect1021"), "100%");
    for (const auto& name : names) {
        const auto mark = node(root, name);
        ASSERT_TRUE(mark) << name;
        const engine::Rect box = testing_support::screenBox(*mark);
        EXPECT_TRUE(testing_support::inside(box, panel)) << name << " stands off the window";
        for (const auto& card : cards)
            EXPECT_FALSE(testing_support::overlap(box, card)) << name << " lies on the cards";
    }
    // Longer than the 30 second countdown, so the effects window has closed by itself before the
    // difficulty window opens.
    run(31);
    offerHard(R"([{"hard": 1, "boss_bid": 901}, {"hard": 2, "boss_bid": 902}])");
    ASSERT_TRUE(hard() && hard()->isOpen());
    const auto hardRoot = hard()->getRootWnd();
    const auto note = node(hardRoot, "note");
    ASSERT_TRUE(note);
    EXPECT_TRUE(testing_support::inside(testing_support::screenBox(*note),
                                        testing_support::screenBox(*node(hardRoot, "panel"))))
        << "the note stands off the window";
    EXPECT_FALSE(testing_support::overlap(testing_support::screenBox(*note),
                                          testing_support::screenBox(*hard()->card(2))));
}

// The cards stand 211 apart from the panel's first place as far as the screen reaches, past
// the panel's own three: four need no scroll, a fifth does.
TEST_F(FireRunTest, TheCardsTheScreenHoldsStandInTheirPlacesWithoutScrolling) {
    teamLedBy(7);
    for (const int count : {3, 4, 5}) {
        SCOPED_TRACE(count);
        std::string list;
        for (int i = 1; i <= count; ++i)
            list += std::string(i > 1 ? ", " : "") + R"({"EffectId": )" + std::to_string(1000 + i) +
                    "}";
        play(R"([{"send": 13029, "fields": {"bid": 50001, "round": 9, "star": 2, "score": 0}},
                 {"send": 13054, "fields": {"star": 2, "EffectList": [)" +
             list + "]}}]");
        ASSERT_TRUE(buff() && buff()->isOpen());
        const auto& row = buff()->cardRow();
        const auto panel = row->getParent();
        const bool fits = count <= 4;
        for (int i = 1; i <= std::min(count, 4); ++i) {
            ASSERT_TRUE(buff()->card(i)) << i;
            const engine::Vec2 at = buff()->card(i)->convertToWorldSpaceAR({0, 0});
            // The places are 126, 337, 548 and 759 in the panel's own space. The card's point is
            // turned to world space first and back, because the card hangs in the scrolling row
            // and not in the panel.
            EXPECT_NEAR(panel->convertToNodeSpace(at).x, 126 + 211.0 * (i - 1), 1e-6) << i;
            EXPECT_LE(at.x + 90, 1280) << "on the screen";
        }
        const engine::Vec2 before = row->getInnerContainerPosition();
        // The drag goes 200 to the left and the row is left to come to rest before it is measured.
        // Only the row of five may have moved; one that springs back counts as not moved.
        testing_support::dragFrom(*buff()->card(1), {-200, 0});
        testing_support::settle(*row);
        EXPECT_EQ(row->getInnerContainerPosition() != before, !fits);
        // Closing gives the next count a new window, with no scroll position or pick left from
        // this one.
        buff()->close();
    }
}

// An offer of more effects than the panel holds keeps them all: the row scrolls to the last,
// whose card buys its own effect, and makes only the cards near the part shown.
TEST_F(FireRunTest, EveryEffectOfALongOfferIsReachedByScrollingAndBought) {
    teamLedBy(7);
    std::string list;
    // Ids from 1001 up have no row in the Effect table of SetUp. Their cards are made all the
    // same, and they keep the order in which they were offered.
    for (int64_t i = 1; i <= 100; ++i)
        list +=
            std::string(i > 1 ? ", " : "") + R"({"EffectId": )" + std::to_string(1000 + i) + "}";
    play(R"([{"send": 13029, "fields": {"bid": 50001, "round": 9, "star": 2, "score": 0}},
             {"send": 13054, "fields": {"star": 2, "EffectList": [)" +
         list + "]}}]");
    ASSERT_TRUE(buff() && buff()->isOpen());
    EXPECT_EQ(buff()->selectedPosition(), 1);
    ASSERT_TRUE(buff()->card(1));
    EXPECT_FALSE(buff()->card(100)) << "far from the part shown";
    // Counts the cards that exist at this moment. card() gives null for a position whose card is
    // not made, so the number stays far below the 100 offered.
    const auto made = [&] {
        size_t n = 0;
        for (int64_t i = 1; i <= 100; ++i)
            n += buff()->card(i) != nullptr;
        return n;
    };
    EXPECT_LE(made(), 15u);
    testing_support::dragToEnd(*buff()->cardRow(), {-500, 0});
    run(0.1);
    ASSERT_TRUE(buff()->card(100)) << "the last effect, reached by scrolling";
    EXPECT_FALSE(buff()->card(1)) << "the first cards went";
    EXPECT_LE(made(), 15u);
    tapIn(buff()->card(100), "buy_btn");
    // Card 100 carries id 1000 + 100. A card made while scrolling must take the effect of its
    // position, or the request would name another one.
    play(R"([{"expect": 13055, "fields": {"EffectId": 1100}}])");
    EXPECT_EQ(buff()->selectedPosition(), 100);
    // The pointer is kept through the two drags, so the checks show that one and the same frame is
    // hidden and shown again.
    const auto frame = buff()->cardRow()->findDescendantByName("select_frame");
    ASSERT_TRUE(frame && frame->isVisible());
    // The selected card leaves with the part shown and, made again as it comes back, takes
    // its mark again.
    ASSERT_TRUE(testing_support::dragUntil(*buff()->cardRow(), {500, 0},
                                           [&] { return !buff()->card(100); }));
    EXPECT_FALSE(frame->isVisible()) << "its card went";
    ASSERT_TRUE(testing_support::dragUntil(*buff()->cardRow(), {-500, 0},
                                           [&] { return buff()->card(100) != nullptr; }));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->getPosition().x, buff()->card(100)->getPosition().x);
    testing_support::dragToEnd(*buff()->cardRow(), {500, 0});
    run(0.1);
    ASSERT_TRUE(buff()->card(1));
    // The pick is kept as a position and does not depend on the card: 100 stays picked although
    // the row is back at its start.
    EXPECT_EQ(buff()->selectedPosition(), 100);
}

// The same offer again keeps the cards where the player scrolled them, the one picked and a
// finger on a card's buy button: its lift buys that effect once.
TEST_F(FireRunTest, TheSameOfferAgainKeepsTheScrolledCardsAndTheFingerOnABuyButton) {
    teamLedBy(7);
    std::string list;
    for (int64_t i = 1; i <= 30; ++i)
        list +=
            std::string(i > 1 ? ", " : "") + R"({"EffectId": )" + std::to_string(1000 + i) + "}";
    const std::string offer =
        R"([{"send": 13054, "fields": {"star": 2, "EffectList": [)" + list + "]}}]";
    play(R"([{"send": 13029, "fields": {"bid": 50001, "round": 9, "star": 2, "score": 0}}])");
    play(offer);
    ASSERT_TRUE(buff() && buff()->isOpen());
    testing_support::dragToEnd(*buff()->cardRow(), {-500, 0});
    run(0.1);
    const auto card = buff()->card(30);
    ASSERT_TRUE(card);
    const engine::Vec2 offset = buff()->cardRow()->getInnerContainerPosition();
    const auto buy = node(card, "buy_btn");
    ASSERT_TRUE(buy);
    const engine::Vec2 at = testing_support::centreOf(*buy);
    peer.clearReceived();
    auto& touches = engine::EventDispatcher::getInstance();
    touches.touchBegan(1, at);
    // The finger is still down when the offer comes. The card must be the same object afterwards,
    // since a lift on a newly made button has no press before it and buys nothing.
    play(offer);
    run(0.1);
    touches.touchEnded(1, at);
    EXPECT_EQ(buff()->cardRow()->getInnerContainerPosition(), offset) << "the cards stay";
    EXPECT_EQ(buff()->card(30), card);
    EXPECT_EQ(requests(13055), 1u) << "the lift buys once";
    play(R"([{"expect": 13055, "fields": {"EffectId": 1030}}])");
    EXPECT_EQ(buff()->selectedPosition(), 30);
    // This offer comes after the purchase went out but before any answer, and the pick is still
    // kept.
    play(offer);
    EXPECT_EQ(buff()->selectedPosition(), 30) << "the card picked stays picked";
}

// The selection frame is drawn round the whole card at 215 x 277, its picture sliced so the
// border keeps its width, whatever the picture's own size.
TEST_F(FireRunTest, TheSelectionFrameIsDrawnRoundTheSelectedCardAtItsSize) {
    // The picture has to exist before the window opens and loads it. At 24 x 24 it differs from
    // the 215 x 277 frame, so a frame that took the picture's size would show.
    testing_support::writePng(writableDir() / "resource" / "common" / "cell_select.png", 24, 24);
    teamLedBy(7);
    play(R"([{"send": 13054, "fields": {"star": 4, "EffectList": [{"EffectId": 12},
                                                                   {"EffectId": 13}]}}])");
    ASSERT_TRUE(buff() && buff()->isOpen());
    const auto frame = node<engine::Scale9Sprite>(buff()->getRootWnd(), "select_frame");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getOriginalSize(), (engine::Size{24, 24})) << "the picture was read";
    EXPECT_TRUE(frame->isScale9Enabled());
    EXPECT_EQ(frame->getContentSize(), (engine::Size{215, 277}));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->getPosition(), buff()->card(1)->getPosition());
    // Moving the pick moves the same frame to the second card; its size is checked again because
    // it must not fall back to the picture's.
    tapIn(buff()->card(2), "buy_btn");
    EXPECT_EQ(frame->getPosition(), buff()->card(2)->getPosition());
    EXPECT_EQ(frame->getContentSize(), (engine::Size{215, 277}));
}

TEST_F(FireRunTest, ChoiceWindowsLeftAloneCloseAfterThirtySecondsSendingNothing) {
    teamLedBy(7);
    offerHard(R"([{"hard": 1, "boss_bid": 901}])");
    play(R"([{"send": 13054, "fields": {"star": 0, "EffectList": [{"EffectId": 12}]}}])");
    // Both windows are held here, because hard() and buff() give null after the close and isOpen()
    // and secondsLeft() are still to be read.
    const auto h = hard();
    const auto b = buff();
    ASSERT_TRUE(h && b);
    run(29.5);
    EXPECT_TRUE(h->isOpen());
    // Half a second is left and shows as 1, so the seconds are rounded up; 0 is reached only when
    // the time is over.
    EXPECT_EQ(h->secondsLeft(), 1);
    run(1);
    EXPECT_FALSE(h->isOpen());
    EXPECT_FALSE(b->isOpen());
    EXPECT_EQ(h->secondsLeft(), 0);
    EXPECT_FALSE(hard());
    EXPECT_FALSE(buff());
    EXPECT_EQ(sent(13060) + sent(13055), 0u);
}

TEST_F(FireRunTest, TheSettlementRanksTheAssetsAndClosesWithoutLeaving) {
    // The gains come in mixed order. Expected is type 20 first, then 4, 15 and 2, with the
    // unranked 99 last: counts 40, 500, 30, 100, 1.
    play(R"([{"send": 13056, "fields": {"bid": 50001, "score": 40, "max_wave": 15,
               "gain": [{"type": 2, "count": 100}, {"type": 15, "count": 30},
                        {"type": 99, "count": 1}, {"type": 20, "count": 40},
                        {"type": 4, "count": 500}],
               "items": [{"item_bid": 7777777, "num": 2, "is_bind": 0}]}}])");
    ASSERT_TRUE(acc() && acc()->isOpen());
    run(0.5);
    const auto root = acc()->getRootWnd();
    EXPECT_EQ(node<engine::TextAtlas>(root, "wave")->getString(), "15");
    std::vector<std::string> counts;
    for (int i = 1; i <= 5; ++i) {
        const std::string text = richOf(node(root, "asset" + std::to_string(i)), "text");
        // Skips 8 characters, the length of the colour mark searched for, so the count and its
        // closing tag remain.
        counts.push_back(text.substr(text.rfind("#ffe747>") + 8));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"40</div>", "500</div>", "30</div>", "100</div>",
                                                "1</div>"}));
    // Type 99 has no name of its own and falls back to this text, yet the gain keeps its row.
    EXPECT_NE(richOf(node(root, "asset5"), "text").find("AskGM："), std::string::npos);
    EXPECT_FALSE(node(root, "goods1")) << "an item with no design row gets no empty cell";

    // The countdown closes it and the player stays.
    run(30);
    EXPECT_FALSE(acc());
    EXPECT_TRUE(ctrl.getFireAccData().second.isNil());
    // The 0.5 seconds run earlier and the 30 after it go past the countdown. 13001 is the request
    // to leave, so a count of 0 means the player stays in the dungeon.
    EXPECT_EQ(sent(13001), 0u);

    // An eagle-gorge result shows its floor as the waves; the exit leaves.
    Value dungeons = base::Config::get("Dungeon");
    // 13027 carries no max_wave; its arg, 12, goes into the same wave number. Its empty lists also
    // show that the window opens with nothing gained.
    play(R"([{"send": 13027, "fields": {"bid": 40001, "arg": 12, "gain": [], "items": []}}])");
    ASSERT_TRUE(acc());
    EXPECT_EQ(node<engine::TextAtlas>(acc()->getRootWnd(), "wave")->getString(), "12");
    tapNamed(acc()->getRootWnd(), "exit_btn");
    EXPECT_FALSE(acc());
    EXPECT_EQ(sent(13001), 1u);
}

}  // namespace

namespace {

// A run's settlement keeps every gain (one per one-byte asset code) and every item: past the
// panel's five asset rows and six item cells they scroll, and only the entries in view are made.
TEST_F(FireRunTest, EveryGainAndItemOfALongRunHasItsPlaceWhereItsListScrolls) {
    std::string gains, items;
    // Each count is 1000 plus the type's code, so a row's number tells which gain it holds: 1020
    // is type 20, 1255 is type 255.
    for (int code = 0; code < 256; ++code)
        gains += std::string(code ? ", " : "") + R"({"type": )" + std::to_string(code) +
                 R"(, "count": )" + std::to_string(1000 + code) + "}";
    // Item 10001 gets cells, unlike 7777777 of the test above, which has no design row. All
    // hundred entries share the bid, so the list must not merge equal items.
    for (int i = 1; i <= 100; ++i)
        items += std::string(i > 1 ? ", " : "") + R"({"item_bid": 10001, "num": )" +
                 std::to_string(i % 256) + R"(, "is_bind": 0})";
    play(R"([{"send": 13056, "fields": {"bid": 50001, "score": 40, "max_wave": 15, "gain": [)" +
         gains + R"(], "items": [)" + items + "]}}]");
    ASSERT_TRUE(acc() && acc()->isOpen());
    run(0.5);
    const auto root = acc()->getRootWnd();
    const auto gainList = node<common::CustomScrollView>(root, "gain_list");
    const auto goodsList = node<common::CustomScrollView>(root, "goods_list");
    ASSERT_TRUE(gainList && goodsList);
    // getMaxNum tells how many entries the list holds, getScrollItemList how many it has made.
    // Together they show that nothing is dropped and that the rest waits for scrolling.
    EXPECT_EQ(gainList->getMaxNum(), 256);
    EXPECT_EQ(goodsList->getMaxNum(), 100);
    EXPECT_LE(gainList->getScrollItemList().size(), 7u) << "the five rows in view and two spare";
    EXPECT_LE(goodsList->getScrollItemList().size(), 8u) << "the six cells in view and two spare";
    // The ranked four first, where the panel's own first rows stand.
    const auto first = node(root, "asset1");
    ASSERT_TRUE(first);
    EXPECT_NE(richOf(first, "text").find(">1020<"), std::string::npos) << "the score first";
    // Both points are compared in world space, because the first row now hangs in a scrolling list
    // while the panel's rows node gives the place it must match.
    EXPECT_EQ(first->convertToWorldSpace({0, 0}).y,
              node(root, "rows")->convertToWorldSpace({0, 330}).y);

    // Long swipes: the settlement closes itself after its countdown.
    testing_support::dragToEnd(*gainList, {0, 1000});
    testing_support::dragToEnd(*goodsList, {-1000, 0});
    run(0.2);
    // Row 256 is type 255: after the ranked types the others follow, and the highest code comes
    // last.
    const auto last = node(root, "asset256");
    ASSERT_TRUE(last) << "the last gain is reached by scrolling";
    EXPECT_NE(richOf(last, "text").find(">1255<"), std::string::npos);
    ASSERT_TRUE(node(root, "goods100")) << "the last item is reached by scrolling";
}

}  // namespace
