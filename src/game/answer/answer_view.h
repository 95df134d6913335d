#pragma once

#include <memory>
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

class AnswerBtn;
class AnswerCtrl;

// The world quiz's content: the rules, score and score rewards on the left, the question
// number, time left, question and four answers on the right. It redraws from the state's
// change events; a tap answers once per question and the verdict shows for 2 seconds.
class AnswerView : public std::enable_shared_from_this<AnswerView> {
  public:
    static constexpr double kWidth = 874;
    static constexpr double kHeight = 484;
    static constexpr double kVerdictPause = 2;

    // Its handlers reach it weakly, so it is made owned.
    static std::shared_ptr<AnswerView> New(AnswerCtrl& ctrl, const engine::NodePtr& parent);
    explicit AnswerView(AnswerCtrl& ctrl);
    ~AnswerView();
    AnswerView(const AnswerView&) = delete;
    AnswerView& operator=(const AnswerView&) = delete;

    void setDataVo();
    void setLessTime(int64_t seconds);
    void updateAnswerNum();
    void updateQuestionNum();
    void updateAnswerIndex();
    void updateQueationId();
    void checkCorrentAnswer();
    void setSeed(uint32_t seed) { rng.seed(seed); }

    const std::vector<std::shared_ptr<AnswerBtn>>& buttons() const { return answer_list; }
    const engine::NodePtr& root() const { return root_; }

  private:
    void build(const engine::NodePtr& parent);
    void onTap(const std::string& key);
    void onChange(const std::string& field);

    AnswerCtrl& ctrl;
    std::mt19937 rng;
    engine::NodePtr root_;
    base::SizedLabelPtr index_label;
    base::SizedLabelPtr time_label;
    base::SizedLabelPtr score_label;
    std::shared_ptr<common::RichLabel> question;
    std::vector<std::shared_ptr<AnswerBtn>> answer_list;
    QuizAwards awards;
    services::GlobalEvent::Handle change_answer_evt = 0;
    services::GlobalEvent::Handle update_answer_evt = 0;
};

}  // namespace game
