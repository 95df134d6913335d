// The lantern riddles over the loopback peer: picks filling and freeing the slots, the submit
// in slot order, and the verdicts with their marks.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/answer/answer_ctrl.h"
#include "game/answer/answer_data.h"
#include "game/answer/answer_guess_btn.h"
#include "game/answer/answer_guess_panel.h"
#include "game/answer/answer_guess_view.h"
#include "game/answer/quiz_fixture.h"
#include "support/value_records.h"

namespace quiz_testing {
namespace {

using engine::Value;
using testing_support::record;

// Starts each test with the riddle window open on question 10001, its slots empty and nothing
// submitted.
class LanternRiddleTest : public QuizTest {
  protected:
    void SetUp() override {
        QuizTest::SetUp();
        Value bank = Value::table();
        // Candidates a1 "春" a2 "风" a3 "春" a4 "雨"; the answer has three characters.
        bank.set(10001, record({{"content", Value("谜面")},
                                {"answer_len", Value(3)},
                                {"a1", Value("春")},
                                {"a2", Value("风")},
                                {"a3", Value("春")},
                                {"a4", Value("雨")}}));
        // The row has to be in place before the window opens, because the peer's answer names the
        // question by id alone.
        replaceTable("LanternQuestion", bank);
        login(40);
        // Opening sends 16111, and the answer to it carries the question. Without that script the
        // window would have no riddle to show.
        game::AnswerCtrl::getInstance().openGuessPanel();
        play(R"([{"expect": 16111},
                 {"send": 16111, "fields": {"code": 1, "msg": "", "left_time": 300, "index": 1,
                                            "correct_num": 0, "question_id": 10001}}])");
        // A fatal failure in SetUp keeps the test body from running, so the helpers below can use
        // view() unchecked at the start.
        ASSERT_NE(view(), nullptr);
    }
    // Fetched anew on each call, since a later opening answer can replace the window. Null while
    // the panel is closed, which candidate() and slotKeys() do not check.
    game::AnswerGuessView* view() {
        auto& c = game::AnswerCtrl::getInstance();
        return c.isGuessPanelOpen() ? c.getGuessPanel().view() : nullptr;
    }
    // Looks a candidate up by its key, not its character, because a1 and a3 both read "春". Hidden
    // buttons are passed over, and an unknown key gives null.
    std::shared_ptr<game::AnswerGuessBtn> candidate(const std::string& key) {
        for (const auto& b : view()->candidates())
            if (b->isVisible() && b->getCurChar() == key) return b;
        return nullptr;
    }
    // Lists the visible slots from left to right with "-" for an empty one, so a three-character
    // answer gives three entries.
    std::vector<std::string> slotKeys() {
        std::vector<std::string> out;
        for (const auto& s : view()->slots())
            if (s->isVisible()) out.push_back(s->getCurChar().value_or("-"));
        return out;
    }
    // The ids are pasted into the JSON list as they come, so an empty string makes an empty list.
    void verdict(const std::string& ids) {
        play(R"([{"send": 16112, "fields": {"index": 2, "correct_num": 1,
                   "correct_answer_list": [)" +
             ids + R"(], "question_id": 0}}])");
    }
};

TEST_F(LanternRiddleTest, PicksFillFromTheLeftAndAFreedSlotIsFilledFirst) {
    EXPECT_EQ(slotKeys(), (std::vector<std::string>{"-", "-", "-"}));
    for (const char* k : {"a1", "a2", "a4"})
        tapNode(candidate(k));
    EXPECT_EQ(slotKeys(), (std::vector<std::string>{"a1", "a2", "a4"}));
    EXPECT_TRUE(candidate("a2")->isGray());
    tapNode(candidate("a2"));  // a grey candidate frees its slot
    EXPECT_FALSE(candidate("a2")->isGray());
    EXPECT_EQ(slotKeys(), (std::vector<std::string>{"a1", "-", "a4"}));
    // The pick goes into the gap in the middle, not behind a4.
    tapNode(candidate("a3"));
    EXPECT_EQ(slotKeys(), (std::vector<std::string>{"a1", "a3", "a4"}));
    tapNode(candidate("a2"));  // every slot filled: nothing added
    EXPECT_EQ(slotKeys(), (std::vector<std::string>{"a1", "a3", "a4"}));
    EXPECT_FALSE(candidate("a2")->isGray());
    // The submit sends the slots in order, not the order of picking.
    view()->submit();
    const auto sentAnswers = sent(16112);
    ASSERT_EQ(sentAnswers.size(), 1u);
    const Value& list = sentAnswers[0]["answer_list"];
    ASSERT_EQ(list.size(), 3);
    // The list counts from 1, and key "a3" is sent as id 3. The order of picking would have given
    // 1, 4, 3.
    EXPECT_EQ(list[1]["answer_id"].toInt(), 1);
    EXPECT_EQ(list[2]["answer_id"].toInt(), 3);
    EXPECT_EQ(list[3]["answer_id"].toInt(), 4);
    // Locked: a candidate tap is refused, a slot tap still frees it.
    tapNode(candidate("a2"));
    EXPECT_EQ(lastToast(), "你已完成此道猜谜");
    tapNode(view()->slots()[0]);
    EXPECT_EQ(slotKeys(), (std::vector<std::string>{"-", "a3", "a4"}));
}

TEST_F(LanternRiddleTest, ASubmitShortOfTheAnswerLengthIsRefused) {
    tapNode(candidate("a1"));
    view()->submit();
    // The number in the text is the question's answer_len; one pick of three is too few.
    EXPECT_EQ(lastToast(), "请选择3个字谜底");
    EXPECT_TRUE(sent(16112).empty());
    // A refused submit must not lock the riddle, or the player could not add the missing picks.
    EXPECT_FALSE(game::AnswerCtrl::getInstance().getData().isGuessAnswering());
}

TEST_F(LanternRiddleTest, AWrongVerdictMarksTheRightCandidatesOneAfterAnother) {
    // Spells "春风雨", the same text as the right answer, but through a3 instead of a1.
    for (const char* k : {"a3", "a2", "a4"})
        tapNode(candidate(k));
    view()->submit();
    // The same characters at other ids are wrong: a1, not a3, is the right "春".
    verdict(R"({"answer_id": 1}, {"answer_id": 2}, {"answer_id": 4})");
    // The marks come one by one: a1 is there after 0.05 s, a2 by 0.35 s and a4 by 0.65 s, and in
    // between the next one must still be missing.
    step(0.05);
    EXPECT_TRUE(candidate("a1")->markShown());
    EXPECT_FALSE(candidate("a2")->markShown());
    step(0.3);
    EXPECT_TRUE(candidate("a2")->markShown());
    EXPECT_FALSE(candidate("a4")->markShown());
    step(0.3);
    EXPECT_TRUE(candidate("a4")->markShown());
    EXPECT_FALSE(candidate("a3")->markShown());
    // The lock outlasts the marks, so it is checked after a further two seconds.
    step(2);
    EXPECT_FALSE(game::AnswerCtrl::getInstance().getData().isGuessAnswering());
}

TEST_F(LanternRiddleTest, ARightVerdictSaysSoAndUnlocksAfterThePause) {
    for (const char* k : {"a1", "a2", "a4"})
        tapNode(candidate(k));
    view()->submit();
    verdict(R"({"answer_id": 1}, {"answer_id": 2}, {"answer_id": 4})");
    EXPECT_EQ(lastToast(), "回答正确！");
    // Runs just past the pause, after which the answering lock must be gone.
    step(2.1);
    EXPECT_FALSE(game::AnswerCtrl::getInstance().getData().isGuessAnswering());
}

TEST_F(LanternRiddleTest, AnEmptyCorrectListIsNoRightAnswer) {
    for (const char* k : {"a1", "a2", "a4"})
        tapNode(candidate(k));
    view()->submit();
    // A comparison that walks just the correct ids would find no mismatch in an empty list and
    // call the answer right.
    verdict("");
    EXPECT_NE(lastToast(), "回答正确！");
    step(2.1);
    // The lock has to go here as well, or the player would be stuck on this riddle.
    EXPECT_FALSE(game::AnswerCtrl::getInstance().getData().isGuessAnswering());
}

}  // namespace
}  // namespace quiz_testing

namespace quiz_testing {
namespace {

TEST_F(LanternRiddleTest, AnotherOpeningAnswerRebuildsTheOpenWindow) {
    // Leaves a pick in the old window, so the empty slots at the end show that it was rebuilt and
    // not just refreshed.
    tapNode(candidate("a1"));
    // This answer comes without a new request and moves the index from 1 to 3.
    play(R"([{"send": 16111, "fields": {"code": 1, "msg": "", "left_time": 200, "index": 3,
                                        "correct_num": 2, "question_id": 10001}}])");
    step(0.1);
    ASSERT_NE(view(), nullptr);
    // Kept in one variable so that begin() and end() belong to the same container. The whole list
    // is searched because the message need not be the last toast.
    const auto shown = toasts();
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        "您尚未完成所有猜谜，请在20分钟内通过猜灯谜活动图标继续猜谜！"),
              shown.end())
        << "closed mid-run, then built anew";
    EXPECT_EQ(game::AnswerCtrl::getInstance().getData().getGuessQuestionIndex(), 3);
    EXPECT_EQ(slotKeys(), (std::vector<std::string>{"-", "-", "-"}));
}

}  // namespace
}  // namespace quiz_testing
