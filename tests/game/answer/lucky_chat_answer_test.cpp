// A lucky answer typed in the chat window's general tab: a line whose first byte is an option
// letter answers the held question (and is echoed); any other line and a second try go out as
// ordinary chat.
#include <gtest/gtest.h>

#include "engine/widgets/edit_box.h"
#include "engine/widgets/input_method.h"
#include "game/chat/chat_const.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/new/chat_input.h"
#include "game/chat/new/chat_panel.h"
#include "game/chat/new/chat_windows.h"
#include "game/chat/window_fixture.h"

namespace {

using game::ChatConst::Channel::World;

class LuckyChatAnswerTest : public chat_testing::WindowTest {
  protected:
    static game::ChatPanel& panel() { return game::ChatWindows::getInstance().getChatPanel(); }
    static void typeAndSend(const std::string& text) {
        auto& input = panel().input();
        input.setInputText(text);
        auto& ime = engine::InputMethod::getInstance();
        ime.attach(input.edit_box());
        ime.pressReturn();
    }
    std::vector<std::string> chatLines() {
        std::vector<std::string> out;
        for (const auto& m : sent(12762))
            out.push_back(m["msg"].toText());
        return out;
    }
};

TEST_F(LuckyChatAnswerTest, ALineStartingWithTheLetterAnswersTheHeldQuestionOnce) {
    role(40);
    sceneStart();
    const auto end = static_cast<long long>(net.getTime()) + 60;
    play(R"([{"send": 16114, "fields": {"status": 1, "question_id": 5, "end_time": )" +
         std::to_string(end) + R"(, "question": "几何？", "answer_list": [
               {"index": 1, "answer": "一"}, {"index": 2, "answer": "二"}],
               "lucky_role": [], "my_answer": 0}}])");
    game::ChatCtrl::getInstance().openChatPanel(World);
    frames(0.6);
    typeAndSend("好b");
    EXPECT_EQ(chatLines(), (std::vector<std::string>{"好b"})) << "a Chinese character first: chat";
    step(120);  // the world channel's speaking pause
    typeAndSend("bye");
    EXPECT_EQ(panel().input().getInputText(), "");
    const auto answers = sent(16115);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["question_id"].toInt(), 5);
    EXPECT_EQ(answers[0]["my_answer"].toInt(), 2);
    EXPECT_EQ(chatLines(), (std::vector<std::string>{"好b", "B:二"})) << "the echo, not the line";
    step(120);
    typeAndSend("b");
    EXPECT_EQ(sent(16115).size(), 1u);
    EXPECT_EQ(chatLines().back(), "b") << "answered already: ordinary chat";
}

}  // namespace
