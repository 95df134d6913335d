#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "services/global_event.h"

namespace engine {
class LoadingBar;
}
namespace common {
class RichLabel;
}

namespace game {

class ActionAnswerCtrl;
class AnswerBtn;

// The balloon question: the question with its options shuffled, a bar and a seconds text
// running down until the balloon flies away, and the marks of the result. It closes on its
// time, two seconds after the result, on a touch outside and on its close button.
class ActionAnswerPanel : public base::BaseView,
                          public std::enable_shared_from_this<ActionAnswerPanel> {
  public:
    static constexpr double kWidth = 600;
    static constexpr double kHeight = 420;
    static constexpr double kResultPause = 2;

    explicit ActionAnswerPanel(ActionAnswerCtrl& ctrl);
    ~ActionAnswerPanel() override;
    static std::shared_ptr<ActionAnswerPanel> New(ActionAnswerCtrl& ctrl) {
        return std::make_shared<ActionAnswerPanel>(ctrl);
    }

    void openAnswerByInfo(const engine::Value& info);
    void updateQueationId();
    void updateDescLabel();
    void setLessTime();
    void checkCorrentAnswer();
    void timeEndLine();
    // The bar's fall per second for that many seconds left: 100 / seconds, one decimal, rounded
    // down; 0 for no seconds.
    static double stepOf(int64_t secondsLeft);
    void setSeed(uint32_t seed) { rng.seed(seed); }

    const std::vector<std::shared_ptr<AnswerBtn>>& buttons() const { return answer_list; }
    double barPercent() const;

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void closeCallback() override;

  private:
    void onTap(const std::string& key);
    void tick(int64_t started, int64_t startLeft, double step);
    void closeSoon();

    ActionAnswerCtrl& ctrl;
    std::mt19937 rng;
    engine::LayoutPtr panel;
    std::shared_ptr<common::RichLabel> answer_question;
    std::shared_ptr<engine::LoadingBar> time_progress;
    std::shared_ptr<common::RichLabel> less_time;
    std::shared_ptr<common::RichLabel> descLabel;
    std::vector<std::shared_ptr<AnswerBtn>> answer_list;
    services::GlobalEvent::Handle result_evt = 0;
};

}  // namespace game
