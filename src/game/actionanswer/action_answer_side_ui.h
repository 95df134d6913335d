#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/widgets/widget.h"

namespace common {
class RichLabel;
}

namespace game {

class ActionAnswerCtrl;

// The information panel of the balloon quiz's side panel: the rules, the right answers of the
// round, the own place, the round countdown (shaking near its end) and what to do now.
class ActionAnswerSideUI : public engine::Widget {
  public:
    static constexpr double kWidth = 250;
    static constexpr double kHeight = 300;

    static std::shared_ptr<ActionAnswerSideUI> create(ActionAnswerCtrl& ctrl);
    explicit ActionAnswerSideUI(ActionAnswerCtrl& ctrl) : ctrl(ctrl) {}
    const char* kind() const override { return "ActionAnswerSideUI"; }

    void onDataUpdate();
    void setLessTime(int64_t endTime, int64_t round, int64_t status);
    void getResultLabel(int64_t status);
    void getTimeLabelI(int64_t seconds, int64_t round, int64_t status);
    void getTimeLabelII(int64_t round, int64_t status);
    void shakeTimeLabel(int64_t endTime, int64_t round, int64_t status);

  private:
    void build();
    // One second of the countdown: false once it ended.
    bool step(int64_t endTime, int64_t round, int64_t status);

    ActionAnswerCtrl& ctrl;
    std::shared_ptr<common::RichLabel> correctLabel;
    std::shared_ptr<common::RichLabel> rankLabel;
    std::shared_ptr<common::RichLabel> preTimeLabel;
    std::shared_ptr<common::RichLabel> time_label;
    std::shared_ptr<common::RichLabel> stateLabel;
};

// "%s" of a round: the round number, 1 for round 0.
int64_t balloonRound(int64_t round);

}  // namespace game
