/*
 * Checks the seven-card page and the model behind it: a 17600 record fills the model, a 17601
 * result turns one card, and 17602 claims the prize once the seven are turned. The model is a
 * singleton that keeps the record apart from the page, so some tests use it without opening the
 * tab. Results that come before a record, or that carry a refusal, must leave it as it was. The
 * page follows the model for digits, red dots and the claim button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/custom_button.h"
#include "engine/widgets/button.h"
#include "game/dailysign/million/million_model.h"
#include "game/dailysign/million/million_panel.h"
#include "game/dailysign/welfare_fixture.h"

namespace {

using engine::Value;
using welfare_testing::WelfareTest;

class MillionTest : public WelfareTest {
  protected:
    // A 17600 record: login days, the turned cards {day, num}, the prize claimed.
    void state(int64_t days, const std::vector<std::pair<int64_t, int64_t>>& turned,
               int64_t reward = 0) {
        // state(3, {{1, 8}}) sends days 3 and one turned card, day 1 with the digit 8. An empty
        // list means that no card is turned yet.
        std::string list;
        for (const auto& [d, n] : turned)
            list += (list.empty() ? "" : ", ") + std::string(R"({"day": )") + std::to_string(d) +
                    R"(, "num": )" + std::to_string(n) + "}";
        play(R"([{"send": 17600, "fields": {"days": )" + std::to_string(days) + R"(, "reward": )" +
             std::to_string(reward) + R"(, "get_day": [)" + list + "]}}]");
    }
    game::MillionModel& model() { return game::MillionModel::getInstance(); }
    game::MillionPanel* page() {
        return dynamic_cast<game::MillionPanel*>(window().pageOf("million"));
    }
    void openTab() {
        sign().openViewByName("million");
        frame();
        ASSERT_NE(page(), nullptr);
    }
    game::MillionCell& card(int64_t day) { return *page()->cells().at(day); }
    // Reads whether the button takes touches, which is how the page shows that the prize can be
    // claimed.
    bool claimOpen() { return page()->getButton()->getButton()->isTouchEnabled(); }
};

struct RuleCase {
    const char* what;
    std::optional<int64_t> days;  // none: no record yet
    int turned;
    int64_t reward;
    bool canRot, tishi, canGot;
};

TEST_F(MillionTest, RulesFollowTheRecord) {
    loginWelfare(30);
    // A card can be turned while fewer are turned than there are login days, and never beyond
    // seven: 9 days with 7 turned leave none. The hint then stays on for the unclaimed prize.
    // isCanGot remains true after the claim, so it does not tell by itself whether the prize is
    // still open.
    const RuleCase cases[] = {
        {"no record", std::nullopt, 0, 0, false, false, false},
        {"3 days, 1 turned", 3, 1, 0, true, true, false},
        {"2 days, 2 turned", 2, 2, 0, false, false, false},
        {"9 days, all turned", 9, 7, 0, false, true, true},
        {"all turned, claimed", 9, 7, 1, false, false, true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The record would otherwise carry over from the previous case, and "no record" could not
        // be tested at all.
        model().reset();
        if (c.days) {
            std::vector<std::pair<int64_t, int64_t>> turned;
            for (int d = 1; d <= c.turned; ++d)
                turned.emplace_back(d, d + 1);
            state(*c.days, turned, c.reward);
        }
        EXPECT_EQ(model().isCanRot(), c.canRot);
        EXPECT_EQ(model().showTishi(), c.tishi);
        EXPECT_EQ(model().isCanGot(), c.canGot);
        EXPECT_EQ(model().isGot(), c.reward == 1);
    }
}

TEST_F(MillionTest, CardsShowTheirDaysDotsAndDigits) {
    loginWelfare(30);
    // Three login days with card 1 turned leave cards 2 and 3 ready, which get a red dot, while
    // card 4 still waits for its day.
    state(3, {{1, 8}});
    openTab();
    EXPECT_TRUE(card(1).digitShown());
    EXPECT_EQ(card(1).digitText(), "8");
    EXPECT_FALSE(card(1).dayShown());
    EXPECT_FALSE(card(1).redDotShown());
    EXPECT_TRUE(card(2).redDotShown());
    EXPECT_TRUE(card(3).redDotShown());
    EXPECT_FALSE(card(4).redDotShown());
    EXPECT_TRUE(card(4).dayShown());
    EXPECT_FALSE(claimOpen());
    EXPECT_TRUE(tabDot("million"));

    // A turned card sends nothing; a face-down one asks its flip.
    tap(card(1).root().get());
    tap(card(2).root().get());
    // The request names the card in `day`, but the answer names it in `days`, a field that in
    // 17600 holds the number of login days.
    play(R"([{"expect": 17601, "fields": {"day": 2}},
             {"send": 17601, "fields": {"tips": 1, "msg": "", "days": 2, "num": 5}}])");
    drain();
    // A count of one covers both taps: the turned card 1 sent nothing and card 2 sent a single
    // request.
    EXPECT_EQ(sentCount(17601), 1u);
    EXPECT_TRUE(card(2).isActioning());
    // 0.7 seconds outlast the turning, after which the digit is in view.
    step(0.7);
    EXPECT_FALSE(card(2).isActioning());
    EXPECT_TRUE(card(2).digitShown());
    EXPECT_EQ(card(2).digitText(), "5");

    // A second result for a turned card replaces the digit without turning again.
    play(R"([{"send": 17601, "fields": {"tips": 1, "msg": "", "days": 2, "num": 6}}])");
    EXPECT_FALSE(card(2).isActioning());
    EXPECT_EQ(card(2).digitText(), "6");
    EXPECT_EQ(model().getRot(2), 6);

    // A refused flip changes nothing.
    play(R"([{"send": 17601, "fields": {"tips": 0, "msg": "次数不足", "days": 4, "num": 1}}])");
    EXPECT_EQ(model().getRotState(4), 0);
    EXPECT_EQ(lastToast(), "次数不足");
}

TEST_F(MillionTest, TheLastFlipOpensTheClaimWhichGreysWhenGot) {
    loginWelfare(30);
    state(7, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
    openTab();
    EXPECT_FALSE(claimOpen());
    // The seventh result arrives without a tap or a new record, so the claim opens from the
    // model's own count of turned cards.
    play(R"([{"send": 17601, "fields": {"tips": 1, "msg": "", "days": 7, "num": 9}}])");
    EXPECT_TRUE(claimOpen());
    trace("DailySignEvent.MILLION_GOT_GIFT");
    tap(page()->getButton()->getRoot());
    play(R"([{"expect": 17602}, {"send": 17602, "fields": {"tips": 1, "msg": "领取成功"}}])");
    EXPECT_EQ(traced("MILLION_GOT_GIFT"), (std::vector<std::string>{"MILLION_GOT_GIFT true"}));
    EXPECT_TRUE(model().isGot());
    EXPECT_FALSE(claimOpen());

    // The tab leaves the column at the next opening.
    sign().closeView();
    frame();
    sign().openView();
    frame();
    // The names are read after a fresh opening, because the tab list is made then; the claim
    // itself does not remove a tab that is open.
    const auto names = window().tabNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "million"), 0);
}

TEST_F(MillionTest, AResultBeforeAnyRecordChangesNothing) {
    loginWelfare(30);
    trace("DailySignEvent.MILLION_ROT_DAY_RESULT");
    // Without a record there is nothing to add the card to, so the result is dropped and no event
    // is raised.
    play(R"([{"send": 17601, "fields": {"tips": 1, "msg": "", "days": 1, "num": 3}}])");
    EXPECT_TRUE(traced("MILLION_ROT_DAY_RESULT").empty());
    EXPECT_EQ(model().getRotState(1), 0);
    // A day outside the seven is never counted as a turned card.
    state(9, {});
    play(R"([{"send": 17601, "fields": {"tips": 1, "msg": "", "days": 12, "num": 3}}])");
    // The result for day 12 still raises its event, the first one traced here, but the model keeps
    // no card for it.
    EXPECT_EQ(traced("MILLION_ROT_DAY_RESULT").size(), 1u);
    EXPECT_TRUE(model().isCanRot());
    EXPECT_EQ(model().getRotState(12), 0);
}

}  // namespace
