#pragma once

#include <memory>

#include "base/base_view.h"
#include "engine/core/value.h"

namespace common {
class CustomButton;
}

namespace game {

class DungeonCtrl;

// The lost or timed-out dungeon: the round figures of the result, three suggestions and a
// 30-second countdown ("dung_acc_count_down") that closes it, leaving the player in the
// dungeon; its button leaves the dungeon. It hides the UI layer while open and closes on the
// next map change.
class FailurePanel : public base::BaseView, public std::enable_shared_from_this<FailurePanel> {
  public:
    static constexpr const char* kTimerName = "dung_acc_count_down";
    static constexpr int kCountDown = 30;

    static std::shared_ptr<FailurePanel> New(DungeonCtrl& ctrl);
    explicit FailurePanel(DungeonCtrl& ctrl);
    ~FailurePanel() override;

    // Writes max_round and min_round of `data`; nothing when either argument is missing.
    void setAccData(const engine::Value& flag, const engine::Value& data);
    void countDown(bool on);

  protected:
    void createRootWnd() override;
    void openCallback() override;
    void closeCallback() override;

  private:
    void onExit_();

    DungeonCtrl& ctrl;
    void showCount();

    int time_left = 0;
    std::shared_ptr<common::CustomButton> exit_btn;
    services::GlobalEvent::Handle scene_evt = 0;
};

}  // namespace game
