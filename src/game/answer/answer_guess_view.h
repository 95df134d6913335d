#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/node.h"
#include "game/answer/quiz_awards.h"
#include "services/global_event.h"

namespace common {
class RichLabel;
}

namespace game {

class AnswerCtrl;
class AnswerGuessBtn;

// The lantern riddles' content: the rules, score and rewards on the left; the riddle, one slot
// per answer character and up to 16 candidates on the right. Picks fill the slots from the
// left; a freed slot is filled first by the next pick; the submit sends the slots in order.
class AnswerGuessView : public std::enable_shared_from_this<AnswerGuessView> {
  public:
    static constexpr double kWidth = 874;
    static constexpr double kHeight = 484;
    static constexpr size_t kCandidates = 16;
    static constexpr double kVerdictPause = 2;
    static constexpr double kMarkStep = 0.3;

    struct Slot {
        std::optional<std::string> key;
        bool is_select = false;
    };

    // Its buttons and bindings reach it weakly, so it is made owned.
    static std::shared_ptr<AnswerGuessView> New(AnswerCtrl& ctrl, const engine::NodePtr& parent);
    explicit AnswerGuessView(AnswerCtrl& ctrl);
    ~AnswerGuessView();
    AnswerGuessView(const AnswerGuessView&) = delete;
    AnswerGuessView& operator=(const AnswerGuessView&) = delete;

    void updateQueationId();
    void clickAnswerBtns(const std::optional<std::string>& key);
    void checkCorrentAnswer();
    void updateAnswerNum();
    void updateAnswerIndex();
    void submit();
    void setSeed(uint32_t seed) { rng.seed(seed); }

    const std::vector<std::shared_ptr<AnswerGuessBtn>>& candidates() const { return answer_list; }
    const std::vector<std::shared_ptr<AnswerGuessBtn>>& slots() const { return select_answers; }
    const std::vector<Slot>& dataList() const { return data_list; }
    const engine::NodePtr& root() const { return root_; }

  private:
    void build(const engine::NodePtr& parent);
    void onCandidate(const std::string& key);
    void onChange(const std::string& field);
    void redrawSlots(const engine::Value& riddle);

    AnswerCtrl& ctrl;
    std::mt19937 rng;
    engine::NodePtr root_;
    base::SizedLabelPtr index_label;
    base::SizedLabelPtr time_label;
    base::SizedLabelPtr score_label;
    std::shared_ptr<common::RichLabel> question;
    std::vector<std::shared_ptr<AnswerGuessBtn>> answer_list;
    std::vector<std::shared_ptr<AnswerGuessBtn>> select_answers;
    std::vector<Slot> data_list;
    QuizAwards awards;
    services::GlobalEvent::Handle change_answer_evt = 0;
};

}  // namespace game
