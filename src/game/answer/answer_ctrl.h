#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/held_screen.h"

namespace game {

class AnswerData;
class AnswerPanel;
class AnswerGuessPanel;
class LuckyAnswerPanel;

// The quizzes the server runs (16100-16115): the world quiz and the lantern riddles open their
// windows on the server's word and keep their fields in the state; the lucky quiz holds one
// question at a time, answered once from its window or by a world-chat line.
class AnswerCtrl : public base::Controller<AnswerCtrl> {
  public:
    AnswerData& getData();

    // ---- windows
    AnswerPanel& getMainPanel();
    void openMainPanel() const { sender16101(); }
    void closeMainPanel();
    bool isMainPanelOpen() const;
    AnswerGuessPanel& getGuessPanel();
    void openGuessPanel() const { sender16111(); }
    void closeGuessPanel();
    bool isGuessPanelOpen() const;
    LuckyAnswerPanel& getChatGuessPanel();
    void openChatGuessPanel(bool open);
    bool isChatGuessPanelOpen() const;

    // ---- lucky quiz
    // closed: the activity ended, the held question goes; otherwise asks for one when none is
    // held.
    void handleLuckAnswerData(bool closed);
    bool isCanJoinLuckAnswer() const;
    // True when the world-chat text was taken as the answer to the held question: the text is
    // one option letter (A to D, either case) and nothing else.
    bool autoAnswerOnChat(const std::string& text);

    // ---- requests
    void sender16100() const;
    void sender16101() const;
    void sender16102(int64_t questionId, int64_t answer) const;
    void sender16110() const;
    void sender16111() const;
    // answerList: {answer_id} records in slot order.
    void sender16112(int64_t questionId, const engine::Value& answerList) const;
    void sender16114();
    void sender16115(int64_t questionId, int64_t myAnswer, bool echo);

    // ---- answers
    void hander16100(const engine::Value& msg);
    void hander16101(const engine::Value& msg);
    void hander16102(const engine::Value& msg);
    void hander16103(const engine::Value& msg);
    void hander16110(const engine::Value& msg);
    void hander16111(const engine::Value& msg);
    void hander16112(const engine::Value& msg);
    void hander16113(const engine::Value& msg);
    void hander16114(const engine::Value& msg);
    void hander16115(const engine::Value& msg);

    ~AnswerCtrl() override;

  private:
    friend class base::Controller<AnswerCtrl>;
    AnswerCtrl();
    void config() override;
    void registerEvents() override {}
    void registerProtocals() override;
    void fillLinks();
    void dropWindows();

    std::unique_ptr<AnswerData> data;
    HeldScreen<AnswerPanel> mainPanel;
    HeldScreen<AnswerGuessPanel> guessPanel;
    HeldScreen<LuckyAnswerPanel> luckyPanel;
};

}  // namespace game
