/*
 * Tests the page that advances the seat: luck and cost display, single and automatic advance, the
 * purchase question, the tips and the guide. Tests set up the model with played records and the
 * bag with items, act by calling the handlers or by tapping through the dispatcher, then let
 * client time run while messages are taken in. What went out is counted through sent, and for the
 * chair feature f.base + 1 is the advance request 20801. The page stands here without the window
 * that would pass records on, so tests call onDataUpdate where a redraw matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/common_alert.h"
#include "common/custom_button.h"
#include "common/stage_luck_bar.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/widgets/button.h"
#include "engine/widgets/loading_bar.h"
#include "game/chair/chair_fixture.h"
#include "game/chair/view/chair_state_view.h"
#include "support/screen_width.h"

namespace {

using chair_testing::StageTest;
using engine::Value;
using game::ChairStateView;

// The root counts too, so a single node gives 1. Comparing totals before and after a redraw shows
// nodes left behind.
size_t countNodes(const engine::Node& node) {
    size_t n = 1;
    for (const auto& child : node.getChildren())
        n += countNodes(*child);
    return n;
}

class ChairStateViewTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        smallTables(f);
    }
    std::shared_ptr<ChairStateView> open() {
        auto page = ChairStateView::create();
        testing_support::windowPageHost(scene)->addChild(page);
        return page;
    }
    // Client time in frames of 0.05 s, taking in what the peer sent after each.
    void run(double seconds) {
        // The small margin absorbs rounding in the summed steps, which could otherwise add a
        // frame. run(0.15) is three frames.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            step(0.05);
            // Messages are drained after every frame, so an answer reaches the model before the
            // next step of the loop runs.
            drain();
        }
    }
    std::string text(const engine::NodePtr& root, const std::string& name) {
        auto label = std::dynamic_pointer_cast<engine::Label>(root->getChildByName(name));
        return label ? label->getString() : "<none>";
    }
    static std::string label(const std::shared_ptr<ChairStateView>& page, const char*) {
        return page->doButton()->getLabel()->getString();
    }
    // Calls the handlers directly and skips the touch path; tapButton below goes through real
    // touches.
    void press(const std::shared_ptr<ChairStateView>& page, bool automatic) {
        automatic ? page->onAutoReleased() : page->onAdvanceReleased();
    }
    static void tap(const engine::Node* node) {
        // On a null node the assertion fails the test but leaves this helper alone; the caller
        // goes on.
        ASSERT_TRUE(node);
        const engine::Size size = node->getContentSize();
        engine::EventDispatcher::getInstance().tap(
            node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // A tap on "进阶" or "自动进阶", and the press step after it.
    void tapButton(const std::shared_ptr<ChairStateView>& page, bool automatic) {
        tap(automatic ? page->doButton()->getButton() : page->getDoBtn());
        run(0.15);
    }
    // The last live, visible node of the running scene whose text holds `part`.
    static engine::NodePtr shown(const std::string& part) {
        engine::NodePtr found;
        std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& node) {
            // A hidden or dead node ends the walk for its whole subtree, so a label inside a
            // closed dialog is not found.
            if (!engine::isLive(node) || !node->isVisible()) return;
            // Later matches overwrite earlier ones, so of two matching nodes the one added later
            // in the tree wins.
            if (node->describe().find(part) != std::string::npos) found = node;
            for (const auto& child : node->getChildren())
                walk(child);
        };
        walk(engine::Director::getInstance().getRunningScene());
        return found;
    }
    // The purchase question's price, or -1 while none is shown.
    static int64_t askedPrice() {
        const auto button = shown("换取");
        if (!button) return -1;
        // The price is the text between the last tag's end and the ingot image: from ">40<img" it
        // reads 40.
        const std::string markup = button->describe();
        const size_t end = markup.find("<img");
        const size_t start = markup.rfind('>', end);
        return std::stoll(markup.substr(start + 1, end - start - 1));
    }
    // Buys on the question, after ticking "今日不再提示" when `tick`.
    void buy(bool tick) {
        // The tick comes first, because the question is gone once the purchase has been tapped.
        if (tick) tap(shown("今日不再提示").get());
        tap(shown("换取").get());
        run(0.1);
    }
    void holdMaterial(int64_t id, int64_t count) {
        // Goes in as a server message with an id the test chooses, so a later 10503 message can
        // delete exactly this entry. The stock helper draws its own ids.
        play(R"([{"send": 10500, "fields": {"bag_code": 1, "items": [{"id": )" +
             std::to_string(id) + R"(, "bid": 26701, "quantity": )" + std::to_string(count) +
             "}]}}]");
    }
    void answer(int64_t stage) {
        // Result 0 is a failed attempt, and the stage stays as given. Its arrival ends the wait
        // for an answer, which is what frees the next attempt.
        play(R"([{"send": 20801, "fields": {"result": 0, "msg": "", "stage": )" +
             std::to_string(stage) + "}}]");
    }
    const game::StageFeature& f = game::chairFeature();
};

TEST_F(ChairStateViewTest, WithoutASeatThePagePreviewsStageOneAndTheButtonsDoNothing) {
    auto page = open();
    EXPECT_EQ(page->nextState(), 1);
    EXPECT_EQ(page->luckBar()->update(0, 0).text, "0/0");
    const auto attr = page->getChildByName("attrCt");
    EXPECT_EQ(text(attr, "hp_max"), "+0");
    EXPECT_EQ(page->needCoin(), 100) << "the model's default cost";
    // No record was played, so there is no seat to advance. Both buttons must stay silent: no
    // request and no toast either.
    for (const bool automatic : {false, true}) {
        press(page, automatic);
        run(1.0);
    }
    EXPECT_TRUE(sent(f.base + 1).empty());
    EXPECT_EQ(toasts, std::vector<std::string>{});
}

TEST_F(ChairStateViewTest, LuckCostAndGainsFollowTheRecord) {
    sellForIngots(26701, 20);
    // The cave link returns the description row and the bonus 10, which appears as "+10" behind
    // the record's luck.
    base::FeatureLinks::fill("GuildCaveCtrl.getEffectConfigByType", [](const std::vector<Value>&) {
        Value row = Value::table();
        row.set("desc", Value("幸运+{0}"));
        return Value::array({row, Value(10)});
    });
    record(f, R"({"stage": 2, "luck": 45})");
    stock(26701, 3);  // exactly the need
    auto page = open();
    page->onDataUpdate();  // the bonus counts from the redraw after the build
    EXPECT_EQ(page->nextState(), 3);
    const auto attr = page->getChildByName("attrCt");
    // Stage 3 less stage 2: 200 - 150 = 50 and 25 - 20 = 5. red_def_s is in neither row and still
    // shows, as +0.
    EXPECT_EQ(text(attr, "hp_max"), "+50");
    EXPECT_EQ(text(attr, "atk_s"), "+5");
    EXPECT_EQ(text(attr, "red_def_s"), "+0");
    // Three held cover the three needed, so the price is 0, meaning nothing to buy. That differs
    // from the nullopt further down, which means the material cannot be bought.
    EXPECT_EQ(page->needPrice(), 0);
    const auto bar = page->getChildByName("luck_bg");
    ASSERT_TRUE(bar);
    EXPECT_EQ(text(bar, "luck_text"), "45+10/90");
    auto green = std::dynamic_pointer_cast<engine::LoadingBar>(bar->getChildByName("luck_bonus"));
    ASSERT_TRUE(green);
    // (45 + 10) / 90 is 61.1 percent, cut to the whole number.
    EXPECT_DOUBLE_EQ(green->getPercent(), 61);
    EXPECT_TRUE(page->getChildByName("effectBtn"));

    // Stage 3 needs 4: one short, priced by the shop; no price at all buys nothing.
    record(f, R"({"stage": 3, "luck": 45})");
    page->onDataUpdate();
    EXPECT_EQ(page->ownedCount(), 3);
    // Four needed less three held leaves one to buy at 20.
    EXPECT_EQ(page->needPrice(), 20);
    EXPECT_EQ(text(bar, "luck_text"), "0+10/0") << "no cap: no bar, nothing divided";
    EXPECT_FALSE(green->isVisible());
    replaceTable("MallGoods", Value::table());  // the mall no longer sells it
    page->onDataUpdate();
    EXPECT_EQ(page->needPrice(), std::nullopt);
    // The missing piece has no price now, so the attempt must end here and not go out short of
    // material.
    press(page, false);
    run(0.5);
    EXPECT_TRUE(sent(f.base + 1).empty());
}

TEST_F(ChairStateViewTest, TheStageDisplayAndTheSkeletonAreBuiltOnlyWhenTheyChange) {
    record(f, R"({"stage": 1, "luck": 3})");
    stock(26701, 50);
    auto page = open();
    EXPECT_EQ(page->spineBuilds(), 1);
    // Taken once after the build as the baseline. Redraws that only change the luck must neither
    // add nodes nor rebuild the skeleton, and a new stage must replace the old display, so the
    // total stays equal there too.
    const size_t nodes = countNodes(*page);
    for (int i = 0; i < 5; ++i) {
        record(f, R"({"stage": 1, "luck": )" + std::to_string(4 + i) + "}");
        page->onDataUpdate();
    }
    EXPECT_EQ(page->spineBuilds(), 1);
    EXPECT_EQ(countNodes(*page), nodes);
    record(f, R"({"stage": 2})");
    page->onDataUpdate();
    EXPECT_EQ(page->spineBuilds(), 2);
    EXPECT_EQ(countNodes(*page), nodes);
}

TEST_F(ChairStateViewTest, AtTheTopStageBothButtonsSayItAndSendNothing) {
    record(f, R"({"stage": 4})");
    auto page = open();
    // Stage 4 has next_stage 0, so the page stays on 4 and compares the stage with itself: every
    // gain is +0.
    EXPECT_EQ(page->nextState(), 4);
    EXPECT_EQ(text(page->getChildByName("attrCt"), "hp_max"), "+0");
    press(page, false);
    press(page, true);
    run(1.0);
    EXPECT_EQ(toasts, (std::vector<std::string>{f.texts.topStage, f.texts.topStage}));
    EXPECT_TRUE(sent(f.base + 1).empty());
}

TEST_F(ChairStateViewTest, AutomaticAdvanceOverTheSocketStopsByItselfAtTheStageRise) {
    record(f, R"({"stage": 2, "luck": 10})");
    stock(26701, 50);
    auto page = open();  // no window relays the records: the page is never redrawn
    // The first attempt leaves within the 0.6 s below. The loop then waits for the answer and goes
    // on after a failure, with the button reading "停止进阶".
    press(page, true);
    run(0.6);
    play(R"([{"expect": 20801},
             {"send": 20801, "fields": {"result": 0, "msg": "进阶失败", "stage": 2}},
             {"send": 20800, "fields": {"stage": 2, "luck": 20}}])");
    run(0.5);
    EXPECT_EQ(label(page, "btn_do"), "停止进阶");
    play(R"([{"expect": 20801},
             {"send": 20801, "fields": {"result": 1, "msg": "进阶成功", "stage": 3}},
             {"send": 20800, "fields": {"stage": 3, "luck": 0}}])");
    // Three seconds would leave room for further attempts. 50 items cover the four that stage 3
    // costs, so it is the stage rise that stops the loop and not a lack of material.
    run(3.0);
    EXPECT_EQ(sent(20801).size(), 2u) << "nothing spent past the next stage";
    EXPECT_FALSE(page->isAutoUpState());
    EXPECT_EQ(label(page, "btn_do"), "自动进阶");
    EXPECT_EQ(model().getOwnState(), 3);
}

TEST_F(ChairStateViewTest, ALostAnswerEndsTheLoopOnTheFifthTickAndNothingMoreGoesOutMeanwhile) {
    record(f, R"({"stage": 1})");
    stock(26701, 50);
    auto page = open();
    tapButton(page, true);
    run(0.5);
    ASSERT_EQ(sent(20801).size(), 1u);
    // About 2.15 s after the tap the loop is still waiting. The second round below runs for 2.65 s
    // after its tap and has given up by then, so the fifth tick falls between the two.
    run(1.5);
    EXPECT_TRUE(page->isAutoUpState());
    // The player's own press while an attempt awaits its answer sends nothing and ends the loop.
    tapButton(page, false);
    EXPECT_EQ(sent(20801).size(), 1u);
    EXPECT_FALSE(page->isAutoUpState());
    // The late answer still has to clear the waiting state, or the next automatic round could not
    // send.
    answer(1);
    EXPECT_FALSE(ctrl().autoStateCount());

    tapButton(page, true);
    run(0.5);
    EXPECT_EQ(sent(20801).size(), 2u);
    run(2.0);
    EXPECT_FALSE(page->isAutoUpState()) << "given up on the fifth tick";
    // Giving up must not send the unanswered attempt again.
    EXPECT_EQ(sent(20801).size(), 2u);
}

TEST_F(ChairStateViewTest, MaterialsAnAnswerUsedUpAreAskedForBeforeTheNextAttempt) {
    sellForIngots(26701, 20);
    record(f, R"({"stage": 1})");
    // Stage 1 costs two, so nothing is left after this attempt and the next one would have to buy
    // 2 × 20 = 40.
    holdMaterial(501, 2);  // one attempt's worth
    auto page = open();    // no window relays the records: the page is never redrawn
    tapButton(page, true);
    run(0.5);
    ASSERT_EQ(sent(20801).size(), 1u);
    // The answer comes before the deletion, as two messages. The loop has to look at the bag when
    // it is about to send again, not when the answer arrives.
    play(R"([{"send": 20801, "fields": {"result": 0, "msg": "进阶失败", "stage": 1}},
             {"send": 10503, "fields": {"code": 1, "del_ids_arr": [{"item_id": 501}]}}])");
    run(1.0);
    EXPECT_EQ(sent(20801).size(), 1u) << "no attempt whose material the server buys unasked";
    EXPECT_FALSE(page->isAutoUpState());
    EXPECT_EQ(askedPrice(), 40);
}

TEST_F(ChairStateViewTest, APriceThatMovedBeforeTheTapIsAskedAgain) {
    sellForIngots(26701, 20);
    record(f, R"({"stage": 1})");
    auto page = open();
    tapButton(page, false);
    ASSERT_EQ(askedPrice(), 40);
    // One piece arrives while the question is open. Two are needed, so one is missing and the
    // price falls from 40 to 20.
    holdMaterial(501, 1);
    buy(false);
    // Even a lower price is put to the player again before anything is sent; the second tap agrees
    // to 20 and goes through.
    EXPECT_TRUE(sent(20801).empty()) << "the question showed 40, the tap would pay 20";
    EXPECT_EQ(askedPrice(), 20);
    buy(false);
    EXPECT_EQ(sent(20801).size(), 1u);
    EXPECT_EQ(askedPrice(), -1);
}

TEST_F(ChairStateViewTest, TheDaysTickBuysAtItsPriceOneAttemptAtATimeAndAHigherPriceAsksAgain) {
    sellForIngots(26701, 20);
    record(f, R"({"stage": 3})");
    holdMaterial(501, 3);  // one of four short
    auto page = open();
    tapButton(page, false);
    ASSERT_EQ(askedPrice(), 20);
    // The tick silences the question at the price agreed to, 20, not for whatever purchase comes
    // later.
    buy(true);
    EXPECT_EQ(sent(20801).size(), 1u);
    // The bag is not changed by the answers in this test, so the price stays at 20 and what blocks
    // this tap is the attempt still on its way.
    tapButton(page, false);
    EXPECT_EQ(askedPrice(), -1) << "silenced at this price";
    EXPECT_EQ(sent(20801).size(), 1u) << "not while the paid attempt waits for its answer";
    answer(3);
    tapButton(page, false);
    EXPECT_EQ(sent(20801).size(), 2u);
    answer(3);
    // One piece is still missing, now at 30. That is above the 20 ticked, so the question returns
    // and nothing is sent.
    sellForIngots(26701, 30);
    tapButton(page, false);
    EXPECT_EQ(askedPrice(), 30) << "a higher price is asked";
    EXPECT_EQ(sent(20801).size(), 2u);
}

TEST_F(ChairStateViewTest, TheBuyingLoopStopsWhereTheTickedPriceNoLongerCovers) {
    sellForIngots(26701, 20);
    record(f, R"({"stage": 3})");
    holdMaterial(501, 3);
    auto page = open();
    tapButton(page, true);
    ASSERT_EQ(askedPrice(), 20);
    buy(true);
    EXPECT_TRUE(page->isAutoUpState()) << "the tick runs the buying loop";
    run(0.5);
    ASSERT_EQ(sent(20801).size(), 1u);
    // The attempt used the three held: the next one would buy four.
    play(R"([{"send": 20801, "fields": {"result": 0, "msg": "", "stage": 3}},
             {"send": 10503, "fields": {"code": 1, "del_ids_arr": [{"item_id": 501}]}}])");
    run(1.0);
    EXPECT_EQ(sent(20801).size(), 1u);
    EXPECT_FALSE(page->isAutoUpState());
    tapButton(page, true);
    EXPECT_EQ(askedPrice(), 80);
    // Bought at 80 without a new tick: that one attempt, and no buying loop past it.
    buy(false);
    EXPECT_EQ(sent(20801).size(), 2u);
    EXPECT_FALSE(page->isAutoUpState());
}

TEST_F(ChairStateViewTest, LuckTipsTellTheCountdownOfTheStage) {
    record(f, R"({"stage": 1, "luck": 12})");
    auto page = open();
    std::string tips = page->luckTipsText();
    // Stage 1 has lucky_clear 0 and the tips say the luck has no time limit. Stage 3 has
    // lucky_clear 1, so that phrase must be missing.
    EXPECT_NE(tips.find("当前幸运值：12"), std::string::npos);
    EXPECT_NE(tips.find("不限时"), std::string::npos);
    record(f, R"({"stage": 3, "luck": 12})");
    // The text is made from the model at the call, so the new record counts without a redraw of
    // the page.
    tips = page->luckTipsText();
    EXPECT_EQ(tips.find("不限时"), std::string::npos);
    EXPECT_NE(tips.find("当前幸运值：0"), std::string::npos) << "stage 3 has no luck cap";
    EXPECT_FALSE(page->getChildByName("halo_luck_label"));
}

}  // namespace

namespace {

TEST_F(ChairStateViewTest, TheGuideLooksAtTheAdvanceButtonThreeTimesAtStageOne) {
    recordLink("GuiderCtrl.analyseChairUp");
    record(f, R"({"stage": 1})");
    stock(26701, 50);
    auto page = open();
    page->stopAutoUpState();  // the guide's delay is not one of the loop's actions
    // The guide call comes after a short delay, so time has to run after the build and after each
    // redraw before the calls are counted.
    run(0.1);
    EXPECT_EQ(linkCalls.size(), 1u);
    for (int i = 0; i < 4; ++i) {
        page->onDataUpdate();
        run(0.1);
    }
    // The build and four redraws give five chances, and the guide must stop after the third.
    EXPECT_EQ(linkCalls.size(), 3u);
}

}  // namespace
