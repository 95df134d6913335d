#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/feature_links.h"
#include "common/common_alert.h"
#include "engine/core/director.h"
#include "engine/core/value.h"
#include "engine/widgets/loading_bar.h"
#include "game/beast/beast_fixture.h"
#include "game/beast/view/beast_state_panel.h"
#include "services/view_manager.h"
#include "support/log_capture.h"
#include "support/shown_tree.h"

namespace {

using beast_testing::BeastTest;
using engine::Value;

// A beast at stage 4 (5 of item 25367 and 1000 coin an attempt, luck cap 240) with enough
// material for a long run, on its advance page.
class BeastStatePanelTest : public BeastTest {
  protected:
    void SetUp() override {
        BeastTest::SetUp();
        itemRow(25367, {{"name", Value("仙灵进阶丹")}});
        bagPiece(800, 25367, 0, 500);
        info(R"({"jie": 4, "jie_luck": 10})");
        page = game::BeastStatePanel::create(pageParent());
    }
    void TearDown() override {
        common::CommonAlert::SaveLocalTime().erase("BeastStatePanel_tishi_id");
        common::CommonAlert::SaveLocalPayment().erase("BeastStatePanel_tishi_id");
        BeastTest::TearDown();
    }
    size_t advances() {
        drain();
        return sent(15806).size();
    }
    void answer(int code, int luck) {
        Value a = Value::table();
        a.set("code", Value(code));
        a.set("msg", Value(""));
        a.set("jie_luck", Value(luck));
        net.deliver(15806, a);
    }
    static engine::NodePtr scene() { return services::ViewManager::getInstance().getMainScene(); }
    std::string autoLabel() { return page->isAutoUpState() ? "running" : "idle"; }
    // The last live, visible node of the running scene whose text holds `part`.
    static engine::NodePtr shown(const std::string& part) {
        engine::NodePtr found;
        std::function<void(const engine::NodePtr&)> walk = [&](const engine::NodePtr& node) {
            if (!engine::isLive(node) || !node->isVisible()) return;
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
        const std::string markup = button->describe();
        const size_t end = markup.find("<img");
        const size_t start = markup.rfind('>', end);
        return std::stoll(markup.substr(start + 1, end - start - 1));
    }
    // Buys on the question, after ticking "今日不再提示" when `tick`.
    void buy(bool tick) {
        if (tick) {
            const auto box = shown("今日不再提示");
            ASSERT_TRUE(box);
            tapNode(box);
        }
        const auto confirm = shown("换取");
        ASSERT_TRUE(confirm);
        tapNode(confirm);
        wait(0.15);
    }
    // Stage 1 short of 3 of item 25368, sold at `unit` ingots each.
    void shortOfThree(int64_t unit) {
        sellForIngots(25368, unit);
        table("LingshouJie", R"([{"jie": 1, "next_jie": 2, "item_bid": 25368, "item_num": 3,
                                  "coin": 0, "max_luck": 30}, {"jie": 2, "next_jie": 0}])");
        info(R"({"jie": 1})");
    }

    std::shared_ptr<game::BeastStatePanel> page;
};

TEST_F(BeastStatePanelTest, ALostAnswerEndsTheLoopOnTheSixthTickAndALateOneStartsNothing) {
    page->pressAuto();
    wait(0.6);  // the 0.1 s press step, then the first 0.5 s tick
    EXPECT_EQ(advances(), 1u);
    EXPECT_TRUE(page->isAutoUpState());
    wait(2.0);  // ticks 2 to 5: held by the guard
    EXPECT_EQ(advances(), 1u);
    EXPECT_TRUE(page->isAutoUpState());
    wait(0.5);  // tick 6: the guard gives up
    EXPECT_FALSE(page->isAutoUpState());
    wait(2.0);
    EXPECT_EQ(advances(), 1u);
    // The late answer redraws the luck and leaves the loop stopped.
    answer(0, 60);
    EXPECT_EQ(labelText(page->getRoot(), "luck_text"), "60/240");
    wait(1.0);
    EXPECT_EQ(advances(), 1u);
    page->pressAdvance();
    wait(0.15);
    EXPECT_EQ(advances(), 2u);
}

TEST_F(BeastStatePanelTest, RefusedAnswersKeepTheLoopGoingUntilTheStageRises) {
    page->pressAuto();
    wait(0.6);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_EQ(advances(), static_cast<size_t>(i));
        answer(0, 10 + 20 * i);
        wait(0.5);
    }
    EXPECT_EQ(advances(), 4u);
    EXPECT_EQ(labelText(page->getRoot(), "luck_text"), "70/240");
    // Success: the answer, then the record of stage 5. The loop ends with the stage change.
    answer(1, 0);
    info(R"({"jie": 5, "jie_luck": 0})");
    EXPECT_FALSE(page->isAutoUpState());
    wait(2.0);
    EXPECT_EQ(advances(), 4u);
}

TEST_F(BeastStatePanelTest, APressWhileAnAttemptAwaitsSendsNothing) {
    page->pressAdvance();
    wait(0.15);
    page->pressAdvance();
    wait(0.15);
    EXPECT_EQ(advances(), 1u);
    answer(0, 12);
    page->pressAdvance();
    wait(0.15);
    EXPECT_EQ(advances(), 2u);
}

TEST_F(BeastStatePanelTest, HidingThePageStopsTheLoopAndItsPendingStep) {
    page->pressAuto();
    wait(0.6);
    page->show(false);
    EXPECT_FALSE(page->isAutoUpState());
    answer(0, 12);
    wait(2.0);
    EXPECT_EQ(advances(), 1u);
    page->show(true);
    page->pressAuto();
    page->show(false);  // before the press step ran
    wait(1.0);
    EXPECT_EQ(advances(), 1u);
}

TEST_F(BeastStatePanelTest, LuckBarCases) {
    struct Case {
        const char* rows;
        int luck;
        const char* text;
        bool bar;
        double percent;
    };
    for (const Case& c :
         {Case{R"([{"jie": 1, "next_jie": 2, "max_luck": 500}, {"jie": 2, "next_jie": 0}])", 10,
               "10/500", true, 3},
          Case{R"([{"jie": 1, "next_jie": 2, "max_luck": 500}, {"jie": 2, "next_jie": 0}])", 1,
               "1/500", false, 0},
          // A cap of 0: no division, no bar.
          Case{R"([{"jie": 1, "next_jie": 2, "max_luck": 0}, {"jie": 2, "next_jie": 0}])", 7, "0/0",
               false, 0}}) {
        SCOPED_TRACE(c.text);
        table("LingshouJie", c.rows);
        info(R"({"jie": 1, "jie_luck": )" + std::to_string(c.luck) + "}");
        const auto bar =
            std::dynamic_pointer_cast<engine::LoadingBar>(findByName(page->getRoot(), "luck_bar"));
        ASSERT_TRUE(bar);
        EXPECT_EQ(labelText(page->getRoot(), "luck_text"), c.text);
        EXPECT_EQ(bar->isVisible(), c.bar);
        if (c.bar) {
            EXPECT_EQ(bar->getPercent(), c.percent);
        }
    }
}

TEST_F(BeastStatePanelTest, ShowsTheNextStageGainsAndCostAndKeepsItsSkeleton) {
    const auto root = page->getRoot();
    EXPECT_EQ(testing_support::columnText(*findByName(root, "badge")), "五阶") << "written down";
    // Stage 5 over stage 4 of the shipped rows.
    const Value gains = game::BeastModel::getNextAdd(game::BeastModel::getAttrByJie(4),
                                                     game::BeastModel::getAttrByJie(5));
    EXPECT_EQ(labelText(root, "attr_hp_max"), "+" + std::to_string(gains["hp_max"].toInt()));
    EXPECT_EQ(page->needPrice(), 0);
    EXPECT_EQ(page->needCoin(), 1000);
    const auto spine = findByName(root, "spine");
    page->update();
    EXPECT_EQ(findByName(root, "spine"), spine);
    info(R"({"jie": 4, "jie_luck": 11})");
    EXPECT_EQ(findByName(root, "spine"), spine);
}

TEST_F(BeastStatePanelTest, MaterialShortOffersThePurchaseAndConfirmingMakesOneAttempt) {
    sellForIngots(25368, 20);
    table("LingshouJie", R"([{"jie": 1, "next_jie": 2, "item_bid": 25368, "item_num": 3,
                              "coin": 0, "max_luck": 30}, {"jie": 2, "next_jie": 0}])");
    info(R"({"jie": 1})");
    EXPECT_EQ(page->needPrice(), 60);
    EXPECT_FALSE(page->isCanUpState());
    page->pressAuto();
    wait(0.15);
    EXPECT_FALSE(page->isAutoUpState());
    EXPECT_EQ(advances(), 0u);  // nothing before the question is answered
}

TEST_F(BeastStatePanelTest, WithTheDaysTickTheShortfallIsBoughtWithoutTheQuestion) {
    shortOfThree(20);
    page->pressAdvance();
    wait(0.15);
    ASSERT_EQ(askedPrice(), 60);
    buy(true);
    EXPECT_EQ(advances(), 1u);
    answer(0, 5);
    // The automatic advance starts the buying loop at once; each step needs the ingots.
    page->pressAuto();
    wait(0.15);
    EXPECT_EQ(askedPrice(), -1) << "silenced at this price";
    EXPECT_TRUE(page->isAutoUpState());
    wait(0.5);
    EXPECT_EQ(advances(), 2u);
    answer(0, 6);
    makeRole({{"gold", Value(10)}});  // less than the 60 of the shortfall
    wait(0.5);
    EXPECT_FALSE(page->isAutoUpState());
    EXPECT_EQ(advances(), 2u);

    // The tick holds for 60 only: at 90 the question shows again and nothing is bought.
    makeRole({{"gold", Value(1000)}});
    sellForIngots(25368, 30);
    info(R"({"jie": 1, "jie_luck": 6})");
    ASSERT_EQ(page->needPrice(), 90);
    page->pressAdvance();
    wait(0.15);
    EXPECT_TRUE(findByName(scene(), "check_box"));
    EXPECT_EQ(advances(), 2u);
}

// A tick holds for the price it was given at: a dearer shop price stops the buying loop and is
// asked again; a tick made without a price silences nothing.
TEST_F(BeastStatePanelTest, TheDaysTickBuysNoDearerThanItsPrice) {
    shortOfThree(20);
    page->pressAuto();
    wait(0.15);
    ASSERT_EQ(askedPrice(), 60);
    buy(true);
    ASSERT_TRUE(page->isAutoUpState());
    wait(0.5);
    EXPECT_EQ(advances(), 1u);
    answer(0, 5);
    sellForIngots(25368, 30);
    wait(1.0);
    EXPECT_FALSE(page->isAutoUpState()) << "the loop buys at 90 no more than at 60";
    EXPECT_EQ(advances(), 1u);
    page->pressAdvance();
    wait(0.15);
    EXPECT_EQ(askedPrice(), 90);
    EXPECT_EQ(advances(), 1u);
}

// The tick lives where the shortage window keeps it: a page built again goes at once at the
// price it was ticked at, and a dearer question asked meanwhile does not erase it.
TEST_F(BeastStatePanelTest, APageBuiltAgainKeepsTheDaysTick) {
    shortOfThree(20);
    page->pressAdvance();
    wait(0.15);
    ASSERT_EQ(askedPrice(), 60);
    buy(true);
    EXPECT_EQ(advances(), 1u);
    answer(0, 5);
    // The window builds its page again.
    page->getRoot()->getParent()->removeFromParent();
    page = game::BeastStatePanel::create(pageParent());
    page->pressAdvance();
    wait(0.15);
    EXPECT_EQ(askedPrice(), -1) << "the new page keeps the tick";
    EXPECT_EQ(advances(), 2u);
    answer(0, 6);
    sellForIngots(25368, 30);
    page->pressAdvance();
    wait(0.15);
    EXPECT_EQ(askedPrice(), 90) << "a dearer shortfall asks";
    sellForIngots(25368, 20);
    page->pressAdvance();
    wait(0.15);
    EXPECT_EQ(advances(), 3u) << "the tick at 60 still holds";
}

// The shop price raised (or material got) between the question and its tap: the tap buys
// nothing and asks again at the new price.
TEST_F(BeastStatePanelTest, APriceThatMovedBeforeTheTapIsAskedAgain) {
    shortOfThree(20);
    page->pressAdvance();
    wait(0.15);
    ASSERT_EQ(askedPrice(), 60);
    sellForIngots(25368, 30);
    buy(false);
    EXPECT_EQ(advances(), 0u) << "the question showed 60, the tap would pay 90";
    EXPECT_EQ(askedPrice(), 90);
    buy(false);
    EXPECT_EQ(advances(), 1u);
    EXPECT_EQ(askedPrice(), -1);
}

TEST_F(BeastStatePanelTest, AShortfallWithoutAShopPriceBuysNothing) {
    table("LingshouJie", R"([{"jie": 1, "next_jie": 2, "item_bid": 25368, "item_num": 3,
                              "coin": 0, "max_luck": 30}, {"jie": 2, "next_jie": 0}])");
    info(R"({"jie": 1})");
    common::CommonAlert::saveToday("BeastStatePanel_tishi_id", true, {{"gold", 1000, {}, {}}});
    testing_support::LogCapture log;
    page->pressAdvance();
    page->pressAuto();
    wait(1.5);
    EXPECT_EQ(advances(), 0u);
    EXPECT_FALSE(page->isAutoUpState());
    EXPECT_TRUE(log.contains("no shop price"));
}

}  // namespace
