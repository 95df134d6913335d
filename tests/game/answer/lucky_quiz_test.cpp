// The lucky quiz over the loopback peer: questions held and cleared, answers typed in world
// chat and tapped in its window, the echo to world chat and the chat strip's text.
#include <gtest/gtest.h>

#include "base/feature_links.h"
#include "base/label_sizing.h"
#include "common/richlabel/rich_label.h"
#include "game/answer/answer_ctrl.h"
#include "game/answer/answer_data.h"
#include "game/answer/lucky_answer_panel.h"
#include "game/answer/lucky_answer_view.h"
#include "game/answer/quiz_fixture.h"
#include "game/answer_btn.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"

namespace quiz_testing {
namespace {

using base::FeatureLinks;
using engine::Value;

// Works through recorded traffic: question() and clear() push server messages in, chatAnswer() or
// a tap drives the client, and sent() and take() read back the requests and the event lines. The
// login at level 40 is high enough to answer.
class LuckyQuizTest : public QuizTest {
  protected:
    void SetUp() override {
        QuizTest::SetUp();
        login(40);
        trace({"AnswerConstants.LuckyAnswerData"});
    }
    game::AnswerCtrl& ctrl() { return game::AnswerCtrl::getInstance(); }
    game::AnswerData& data() { return ctrl().getData(); }
    // A question ending `seconds` from now; three options unless given.
    void question(int64_t seconds, int64_t myAnswer = 0,
                  const std::string& options = R"({"index": 1, "answer": "<b>甲</b>"},
                                                  {"index": 2, "answer": "乙"},
                                                  {"index": 3, "answer": "丙"})") {
        // The message carries an absolute end time, so the offset is added to the current clock:
        // question(60) ends one minute from now.
        const auto end = static_cast<long long>(now()) + seconds;
        // The question, the first option and the lucky player's name carry tags on purpose, so
        // that the tests can tell where markup is dropped and where it is kept.
        play(R"([{"send": 16114, "fields": {"status": 1, "question_id": 9, "end_time": )" +
             std::to_string(end) + R"(, "question": "谁<img src='x'/>先到？", "answer_list": [)" +
             options + R"(], "lucky_role": [{"role_name": "<a>阿三</a>"}], "my_answer": )" +
             std::to_string(myAnswer) + "}}]");
    }
    void clear() {
        play(R"([{"send": 16114, "fields": {"status": 0, "question_id": 0, "end_time": 0,
                  "question": "", "answer_list": [], "lucky_role": [], "my_answer": 0}}])");
    }
    bool chatAnswer(const std::string& text) {
        // Goes through the feature link rather than the controller itself. True means that the
        // line was taken as an answer, false that it is left as ordinary chat.
        return FeatureLinks::call("AnswerCtrl.autoAnswerOnChat", {Value(text)}).truthy();
    }
    game::LuckyAnswerView* view() {
        // Null while the window is closed, so the tests assert on it before touching a button.
        return ctrl().isChatGuessPanelOpen() ? ctrl().getChatGuessPanel().view() : nullptr;
    }
};

TEST_F(LuckyQuizTest, ANewQuestionFiresTwiceAndReachesTheChatStripOnceAsText) {
    // The channel may already hold lines after the login, so the test compares against this count
    // and not against zero.
    const size_t before =
        game::ChatCtrl::getInstance().getChannelData(game::ChatConst::Channel::Whole).size();
    question(60);
    // take() empties the record as it reads it, so each of these checks covers just the events
    // since the previous one.
    EXPECT_EQ(take(), (std::vector<std::string>{"AnswerConstants.LuckyAnswerData 1",
                                                "AnswerConstants.LuckyAnswerData 1"}));
    const auto whole =
        game::ChatCtrl::getInstance().getChannelData(game::ChatConst::Channel::Whole);
    ASSERT_EQ(whole.size(), before + 1);
    // The pinned text is built from a question with an img tag and an option in b tags; neither
    // may survive, while the "A: " label of the first option must.
    const std::string pinned = FeatureLinks::call("AnswerCtrl.getLuckQuestion").toText();
    EXPECT_EQ(pinned.find("<img"), std::string::npos) << pinned;
    EXPECT_EQ(pinned.find("<b>"), std::string::npos) << pinned;
    EXPECT_NE(pinned.find("A: "), std::string::npos);
    // A replacing question fires once and is not posted again.
    question(50);
    EXPECT_EQ(take(), (std::vector<std::string>{"AnswerConstants.LuckyAnswerData 1"}));
    EXPECT_EQ(game::ChatCtrl::getInstance().getChannelData(game::ChatConst::Channel::Whole).size(),
              before + 1);
    clear();
    // Dropping a held question fires twice, like the arrival of a first one, but with the argument
    // 0.
    EXPECT_EQ(take(), (std::vector<std::string>{"AnswerConstants.LuckyAnswerData 0",
                                                "AnswerConstants.LuckyAnswerData 0"}));
    EXPECT_TRUE(FeatureLinks::call("AnswerCtrl.getLuckQuestion").isNil());
}

TEST_F(LuckyQuizTest, AClearingAnswerWithNothingHeldFiresOnce) {
    clear();
    EXPECT_EQ(take(), (std::vector<std::string>{"AnswerConstants.LuckyAnswerData 0"}));
    // With the record emptied by the take() above, this shows that the call by itself fires
    // nothing while no question is held.
    FeatureLinks::call("AnswerCtrl.handleLuckAnswerData", {Value(true)});
    EXPECT_TRUE(take().empty());
}

TEST_F(LuckyQuizTest, AWorldChatLetterAnswersOnceAndIsEchoed) {
    question(60);
    EXPECT_TRUE(chatAnswer("a"));
    const auto answers = sent(16115);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["question_id"].toInt(), 9);
    // The letter becomes a number counted from one: a is 1, and d would be 4.
    EXPECT_EQ(answers[0]["my_answer"].toInt(), 1);
    const auto echo = sent(12762);
    ASSERT_EQ(echo.size(), 1u);
    EXPECT_EQ(echo[0]["channel"].toInt(), game::ChatConst::Channel::World);
    // The echo is the capital letter, a colon and the option as the server sent it, tags included,
    // unlike the pinned text.
    EXPECT_EQ(echo[0]["msg"].toText(), "A:<b>甲</b>");
    // Typed again: ordinary chat.
    EXPECT_FALSE(chatAnswer("a"));
    // sent() returns the whole history, so a count that is still one proves that the second line
    // sent no request.
    EXPECT_EQ(sent(16115).size(), 1u);
}

TEST_F(LuckyQuizTest, WhichWorldChatLinesAnswer) {
    // Capitals count like small letters, and D answers although the question has three options. A
    // leading space, a digit or an option's own text does not.
    struct Case {
        const char* text;
        bool answers;
    };
    // The first byte decides, whatever follows it.
    for (const Case c : {Case{"b", true}, Case{"D", true}, Case{"bye", true}, Case{"b!", true},
                         Case{"c 对", true}, Case{" b", false}, Case{"e", false}, Case{"1", false},
                         Case{"乙", false}, Case{"", false}}) {
        // Drops the question of the previous case. A choice already made on it would otherwise
        // refuse the next letter and hide what the text itself decides.
        data().setLuckAnswerData(Value());
        question(60);
        EXPECT_EQ(chatAnswer(c.text), c.answers) << '"' << c.text << '"';
    }
}

TEST_F(LuckyQuizTest, NoAnswerBelowTheLevelWithoutAQuestionOrAfterTheServersChoice) {
    EXPECT_FALSE(chatAnswer("a")) << "no question held";
    // Here the message already brings my_answer 2, so the refusal comes from the record and not
    // from anything typed in this session.
    question(60, 2);
    EXPECT_FALSE(chatAnswer("a")) << "the server already has a choice";
    step(2.5);  // the selection timer forgot the client's choice, the record's stays
    EXPECT_FALSE(chatAnswer("a"));
    // The other tests answer at 40 and this one is refused at 20, so the required level lies above
    // 20 and no higher than 40.
    levelUp(20);
    // Without this the choice held from the earlier question could explain the refusal, and the
    // level would not be what is tested.
    data().setLuckAnswerData(Value());
    question(60);
    EXPECT_FALSE(chatAnswer("a")) << "below the level";
    // One check at the end covers the four refused lines, because sent() looks back over the whole
    // test.
    EXPECT_TRUE(sent(16115).empty());
}

TEST_F(LuckyQuizTest, AnAnswerWithoutItsOptionGoesOutWithoutEcho) {
    question(60);
    // The question has options 1 to 3 and d stands for 4. The request still goes out and the index
    // is kept, but there is no option text to echo.
    EXPECT_TRUE(chatAnswer("d"));
    EXPECT_EQ(sent(16115).size(), 1u);
    EXPECT_TRUE(sent(12762).empty());
    EXPECT_EQ(data().getLuckIndex(), 4);
}

TEST_F(LuckyQuizTest, TheWindowAsksShowsTheTimeAndAnswersOnce) {
    FeatureLinks::call("AnswerCtrl.openChatGuessPanel", {Value(true)});
    EXPECT_EQ(sent(16114).size(), 2u) << "once while built, once on opening";
    ASSERT_NE(view(), nullptr);
    // Three states are told apart: no value before a question was shown, true while the time runs,
    // false once it has run out.
    EXPECT_FALSE(view()->isRunning().has_value());
    tapNode(view()->buttons()[0]);
    EXPECT_EQ(lastToast(), "答题时间已经结束");
    question(90);
    EXPECT_EQ(view()->isRunning(), true);
    // A missing label gives an empty string, so the check fails with a readable difference instead
    // of dereferencing null.
    EXPECT_EQ(
        find("lblProg") ? dynamic_cast<base::SizedLabel*>(find("lblProg").get())->getString() : "",
        "90秒");
    // Buttons count from zero: three options fill 0 to 2, and button 3 has nothing to show.
    EXPECT_TRUE(view()->buttons()[2]->isVisible());
    EXPECT_FALSE(view()->buttons()[3]->isVisible());
    // Lucky players' names show as text.
    const auto row = find("lucky_role1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(static_cast<common::RichLabel*>(row.get())->getString().find("<a>"),
              std::string::npos);
    // Button 2 is the third option, hence my_answer 3 and the letter C in the echo.
    tapNode(view()->buttons()[2]);
    const auto answers = sent(16115);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["my_answer"].toInt(), 3);
    EXPECT_EQ(sent(12762).back()["msg"].toText(), "C:丙");
    tapNode(view()->buttons()[0]);
    EXPECT_EQ(lastToast(), "你已完成此道答题");
    // A clearing answer leaves the last question on screen; its time runs out.
    clear();
    EXPECT_TRUE(view()->buttons()[2]->isVisible());
    // The question had 90 seconds left, so 91 takes the clock just past its end.
    step(91);
    EXPECT_EQ(view()->isRunning(), false);
}

TEST_F(LuckyQuizTest, AnOpeningWithAQuestionHeldAsksOnce) {
    question(30);
    FeatureLinks::call("AnswerCtrl.openChatGuessPanel", {Value(true)});
    // One request here against two in the test above: a question already held saves one of them.
    EXPECT_EQ(sent(16114).size(), 1u);
    // The window waits for the answer to what it asked, though a question is held.
    ASSERT_NE(view(), nullptr);
    EXPECT_FALSE(view()->isRunning().has_value());
    // This plays the part of the reply to that request, and only now does the countdown start.
    question(30);
    EXPECT_EQ(view()->isRunning(), true);
    EXPECT_TRUE(view()->buttons()[2]->isVisible());
}

}  // namespace
}  // namespace quiz_testing
