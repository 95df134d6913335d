#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/value.h"
#include "engine/widgets/widget.h"

namespace common {
class RichLabel;
}

namespace game {

class ActionAnswerCtrl;

// The strip at the top of the balloon quiz's scene: the round countdown, the players in the
// scene and the balloons left.
class ActionAnswerTargetUi : public engine::Widget {
  public:
    static constexpr double kWidth = 420;
    static constexpr double kHeight = 80;

    static std::shared_ptr<ActionAnswerTargetUi> create(ActionAnswerCtrl& ctrl);
    explicit ActionAnswerTargetUi(ActionAnswerCtrl&) {}
    const char* kind() const override { return "ActionAnswerTargetUi"; }

    void updateTargetUi(const engine::Value& floor);
    void setLessTime(int64_t endTime, int64_t round, int64_t status);

  private:
    void build();
    bool step(int64_t endTime, int64_t round, int64_t status);

    std::shared_ptr<common::RichLabel> time_label;
    std::shared_ptr<common::RichLabel> targetLabel;
};

}  // namespace game
