#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace common {
class RichLabel;
}

namespace game {

class AnswerBtn;
class DungeonCtrl;

// The content of the centred question window: a guide with a speech bubble and the rules on
// the left, the question and four answers in a 2 x 2 grid on the right. A tap sends the answer
// and marks all four at once.
class DoorAnswerView : public std::enable_shared_from_this<DoorAnswerView> {
  public:
    static constexpr double kLeftW = 303;
    static constexpr double kRightW = 556;

    // The answers reach it weakly, so it is made owned.
    static std::shared_ptr<DoorAnswerView> New(DungeonCtrl& ctrl, const engine::NodePtr& parent);
    DoorAnswerView(DungeonCtrl& ctrl, const engine::NodePtr& parent);
    ~DoorAnswerView();
    DoorAnswerView(const DoorAnswerView&) = delete;
    DoorAnswerView& operator=(const DoorAnswerView&) = delete;

    void onDataUpdate();
    void showAnswer();
    void setSeed(uint32_t seed) { rng.seed(seed); }
    const std::vector<std::shared_ptr<AnswerBtn>>& buttons() const { return answer_list; }
    std::optional<std::string> cur_answer;

  private:
    void onTap(const std::string& letter);

    DungeonCtrl& ctrl;
    std::mt19937 rng;
    engine::NodePtr root;
    std::shared_ptr<common::RichLabel> question;
    std::vector<std::shared_ptr<AnswerBtn>> answer_list;
};

}  // namespace game
