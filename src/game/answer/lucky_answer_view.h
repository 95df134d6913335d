#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/label_sizing.h"
#include "engine/core/node.h"

namespace engine {
class LoadingBar;
}
namespace common {
class RichLabel;
}

namespace game {

class AnswerBtn;
class AnswerCtrl;

// The lucky quiz's content: the rules and the lucky players of the last question on the left,
// the question, its options and a bar running down to its end time on the right. A tap answers
// the question once.
class LuckyAnswerView : public std::enable_shared_from_this<LuckyAnswerView> {
  public:
    static constexpr double kWidth = 874;
    static constexpr double kHeight = 484;
    static constexpr double kBarSpan = 60;  // seconds of a full bar
    static constexpr double kMinPercent = 5;

    // Its handlers reach it weakly, so it is made owned.
    static std::shared_ptr<LuckyAnswerView> New(AnswerCtrl& ctrl, const engine::NodePtr& parent);
    explicit LuckyAnswerView(AnswerCtrl& ctrl);
    ~LuckyAnswerView();
    LuckyAnswerView(const LuckyAnswerView&) = delete;
    LuckyAnswerView& operator=(const LuckyAnswerView&) = delete;

    void onDataUpdate();
    void showLeftTime(int64_t endTime);
    void showPercent(int64_t seconds);

    const std::vector<std::shared_ptr<AnswerBtn>>& buttons() const { return answer_list; }
    std::optional<bool> isRunning() const { return is_running; }
    const engine::NodePtr& root() const { return root_; }

  private:
    void build(const engine::NodePtr& parent);
    void onTap(size_t button);
    void tick(int64_t endTime);

    AnswerCtrl& ctrl;
    engine::NodePtr root_;
    std::vector<std::shared_ptr<AnswerBtn>> answer_list;
    std::vector<int64_t> answer_index;
    std::optional<int64_t> question_id;
    std::optional<bool> is_running;
    std::vector<std::shared_ptr<common::RichLabel>> roleBgList;
    std::shared_ptr<common::RichLabel> question;
    std::shared_ptr<engine::LoadingBar> loadingBar;
    base::SizedLabelPtr lblProg;
};

}  // namespace game
