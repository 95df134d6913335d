#pragma once

#include <memory>

#include "base/base_view.h"
#include "engine/core/value.h"

namespace game {

class ActionAnswerCtrl;
class ActionAnswerFloorUi;
class ActionAnswerTargetUi;

// The overlay of the balloon quiz's scene: the side panel at the right edge below the top bar
// and the strip at the top, both refreshed by each floor message.
class ActionAnswerScreen : public base::BaseView,
                           public std::enable_shared_from_this<ActionAnswerScreen> {
  public:
    static constexpr double kTopBar = 120;

    explicit ActionAnswerScreen(ActionAnswerCtrl& ctrl);
    ~ActionAnswerScreen() override;
    static std::shared_ptr<ActionAnswerScreen> New(ActionAnswerCtrl& ctrl) {
        return std::make_shared<ActionAnswerScreen>(ctrl);
    }

    void openFloorByData(const engine::Value& floor);
    const std::shared_ptr<ActionAnswerFloorUi>& floorUi() const { return fubenFloorUi; }
    const std::shared_ptr<ActionAnswerTargetUi>& targetUi() const { return targetUi_; }

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void closeCallback() override;

  private:
    ActionAnswerCtrl& ctrl;
    std::shared_ptr<ActionAnswerFloorUi> fubenFloorUi;
    std::shared_ptr<ActionAnswerTargetUi> targetUi_;
    engine::Value floorInfo;
};

}  // namespace game
