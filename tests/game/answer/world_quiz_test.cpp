// The world quiz over the loopback peer: a run from its opening to its summary, with the
// answer lock, the verdict marks and the closing toasts.
#include <gtest/gtest.h>

#include <set>

#include "common/common_background.h"
#include "game/answer/answer_ctrl.h"
#include "game/answer/answer_data.h"
#include "game/answer/answer_panel.h"
#include "game/answer/answer_view.h"
#include "game/answer/quiz_fixture.h"
#include "game/answer_btn.h"
#include "support/value_records.h"

namespace quiz_testing {
namespace {

using engine::Value;
using testing_support::record;

// Plays runs against a question table of its own. open() starts a run at a chosen point, shown()
// finds an option by its letter, and the tests then push verdicts with message 16102 and step the
// clock through the pause that follows.
class WorldQuizTest : public QuizTest {
  protected:
    void SetUp() override {
        QuizTest::SetUp();
        Value bank = Value::table();
        // Options c and d are empty, which makes this a question with two options; 10002 below
        // fills all four.
        bank.set(10001, record({{"content", Value("一问")},
                                {"a", Value("甲")},
                                {"b", Value("乙")},
                                {"c", Value("")},
                                {"d", Value("")}}));
        bank.set(10002, record({{"content", Value("二问")},
                                {"a", Value("子")},
                                {"b", Value("丑")},
                                {"c", Value("寅")},
                                {"d", Value("卯")}}));
        replaceTable("Question", bank);
        login(40);
    }
    game::AnswerCtrl& ctrl() { return game::AnswerCtrl::getInstance(); }
    game::AnswerData& data() { return ctrl().getData(); }
    game::AnswerView* view() {
        return ctrl().isMainPanelOpen() ? ctrl().getMainPanel().view() : nullptr;
    }
    // A code of 1 accepts the opening and 0 refuses it. The index is the question's place in the
    // run, and correct the number answered rightly so far.
    void open(int64_t index, int64_t correct, int64_t question, int64_t code = 1) {
        ctrl().openMainPanel();
        // The script first expects the request that opening the panel sends and then answers it,
        // so the panel has to be opened before this.
        play(R"([{"expect": 16101},
                 {"send": 16101, "fields": {"code": )" +
             std::to_string(code) + R"(, "msg": "答题开始", "left_time": 600, "index": )" +
             std::to_string(index) + R"(, "correct_num": )" + std::to_string(correct) +
             R"(, "question_id": )" + std::to_string(question) + "}}]");
    }
    // The options are placed in some order, so a test looks a button up by its letter and never by
    // position. A hidden button is passed over even if its letter matches; null means that the
    // letter is not on screen.
    std::shared_ptr<game::AnswerBtn> shown(const std::string& key) {
        for (const auto& b : view()->buttons())
            if (b->isVisible() && b->getCurChar() == key) return b;
        return nullptr;
    }
    // A missing node and a node of another type each give their own text, so a failed comparison
    // tells which of the two happened.
    std::string text(const char* name) {
        const auto node = find(name);
        if (!node) return "<none>";
        if (auto* l = dynamic_cast<base::SizedLabel*>(node.get())) return l->getString();
        return "<not a label>";
    }
};

TEST_F(WorldQuizTest, ARunGoesFromItsOpeningThroughVerdictsToItsSummary) {
    open(5, 3, 10001);
    ASSERT_NE(view(), nullptr);
    // Rightly answered over the current index: 3 of 5, with the run itself counting to 20.
    EXPECT_EQ(text("score"), "3/5");
    EXPECT_EQ(text("index"), "第5/20题");
    EXPECT_EQ(lastToast(), "答题开始");
    // Two options: the top row holds them in some order, the bottom row stays hidden.
    const auto& buttons = view()->buttons();
    EXPECT_TRUE(buttons[0]->isVisible() && buttons[1]->isVisible());
    EXPECT_FALSE(buttons[2]->isVisible() || buttons[3]->isVisible());
    // Compared as sets because the order of a and b on the two buttons is not fixed.
    EXPECT_EQ((std::set<std::string>{*buttons[0]->getCurChar(), *buttons[1]->getCurChar()}),
              (std::set<std::string>{"a", "b"}));

    // The player picks b; a second tap before the verdict is refused and sends nothing.
    tapNode(shown("b"));
    tapNode(shown("a"));
    EXPECT_EQ(lastToast(), "你已完成此道答题");
    const auto answers = sent(16102);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["question_id"].toInt(), 10001);
    // The letter goes out as its number, b as 2, wherever its button stands.
    EXPECT_EQ(answers[0]["answer"].toInt(), 2);

    // Wrong: a is right (not animated), b is marked wrong; the score moves before the next
    // question.
    play(R"([{"send": 16102, "fields": {"index": 6, "correct_num": 3, "correct_answer": 1,
                                         "question_id": 10002}}])");
    // The verdict names option 1, so a is marked right and the picked b wrong.
    EXPECT_EQ(shown("a")->markImage(), "right");
    EXPECT_EQ(shown("b")->markImage(), "wrong");
    EXPECT_EQ(text("index"), "第5/20题") << "the next question waits for the pause";
    // The pause lies within these 2.1 seconds; after it the lock is released and the held question
    // 10002 is drawn.
    step(2.1);
    EXPECT_FALSE(data().isAnswering());
    EXPECT_EQ(text("index"), "第6/20题");
    EXPECT_EQ(data().getQuestionid(), 10002);
    // The same four buttons are used again, so the marks of the last verdict must be gone and the
    // bottom row must be back.
    for (const auto& b : buttons)
        EXPECT_TRUE(b->isVisible() && !b->markShown());

    // The last answer ends the run: summary toast, window closed, no closing reminder.
    tapNode(shown("c"));
    // Index 21 is past the 20 questions and question_id 0 names no next one: together they
    // describe a finished run.
    play(R"([{"send": 16102, "fields": {"index": 21, "correct_num": 4, "correct_answer": 3,
                                         "question_id": 0}}])");
    EXPECT_EQ(shown("c")->markImage(), "right");
    step(2.1);
    // The first step ends the verdict pause; this short one gives the closing time to take effect.
    step(0.1);
    EXPECT_FALSE(ctrl().isMainPanelOpen());
    // The whole list is searched, not just the last toast, since the summary could come after a
    // reminder and hide it.
    for (const auto& t : toasts())
        EXPECT_EQ(t.find("您尚未完成所有答题"), std::string::npos);
}

// Each reward cell stands over its text, the text centred under it.
TEST_F(WorldQuizTest, EachRewardStandsOverItsText) {
    open(1, 0, 1);
    ASSERT_NE(view(), nullptr);
    for (const char* name : {"award1", "award2"}) {
        SCOPED_TRACE(name);
        const auto cell = find(name);
        const auto need = find((std::string(name) + "_need").c_str());
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(need, nullptr);
        const engine::Size s = cell->getContentSize();
        const engine::Vec2 middle = cell->convertToWorldSpace({s.width / 2, 0});
        // A position is relative to the parent, so it is converted through the parent. The cell's
        // middle is taken at its bottom edge, local y 0, which puts both points in world space for
        // the comparison.
        const engine::Vec2 text = need->getParent()->convertToWorldSpace(need->getPosition());
        EXPECT_NEAR(text.x, middle.x, 1e-6);
        EXPECT_LT(text.y, middle.y) << "under the cell";
    }
}

TEST_F(WorldQuizTest, ClosingMidRunRemindsAndDropsTheVerdictPause) {
    open(2, 1, 10002);
    tapNode(view()->buttons()[0]);
    // The verdict holds 10001 as the next question, and the window closes before the pause has
    // drawn it.
    play(R"([{"send": 16102, "fields": {"index": 3, "correct_num": 2, "correct_answer": 1,
                                         "question_id": 10001}}])");
    ctrl().closeMainPanel();
    step(0.1);
    EXPECT_FALSE(ctrl().isMainPanelOpen());
    EXPECT_FALSE(data().isAnswering()) << "closing clears the lock";
    EXPECT_EQ(lastToast(), "您尚未完成所有答题，请在20分钟内通过日常答题按钮继续答题！");
    // Longer than the 2.1 seconds that complete a pause in the full run, so a pause still pending
    // would have switched the question by now.
    step(3);
    EXPECT_EQ(data().getQuestionid(), 10002) << "the dropped pause drew nothing";
    // Dropping the pause does not drop the verdict it was waiting to draw: that stays held in the
    // data.
    EXPECT_TRUE(data().hasTempData());
}

TEST_F(WorldQuizTest, ARefusedOpeningOpensNothingAndChangesNothing) {
    open(4, 2, 10001, 0);
    EXPECT_FALSE(ctrl().isMainPanelOpen());
    EXPECT_EQ(data().getQuestionid(), 0);
    // The server's message is shown for a refusal as well, so the toast alone does not tell that a
    // run began.
    EXPECT_EQ(lastToast(), "答题开始");
}

TEST_F(WorldQuizTest, TheNextQuestionWithoutAHeldAnswerChangesNothing) {
    trace({"change_answer_data"});
    // No verdict has arrived, so there is no next question to move to and the change event must
    // stay silent.
    data().updateNextQuestion();
    EXPECT_TRUE(take().empty());
}

}  // namespace
}  // namespace quiz_testing
