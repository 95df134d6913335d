#pragma once

#include <cstdint>
#include <memory>

#include "common/common_background.h"
#include "engine/core/value.h"
#include "services/global_event.h"

namespace common {
class RichLabel;
}

namespace game {

class ActionCtrl;
class ActionSecretView;

// The secret-order window: the order groups with their letters and rewards and the event's
// countdown. Built anew on every opening.
class ActionSecretPanel : public common::CommonBackground,
                          public std::enable_shared_from_this<ActionSecretPanel> {
  public:
    explicit ActionSecretPanel(ActionCtrl* ctrl);
    ~ActionSecretPanel() override;

    void openPanelByData(const engine::Value& state);
    void updateSecretData(const engine::Value& state);
    void setLessTime(int64_t seconds);

    ActionCtrl* ctrl = nullptr;
    std::unique_ptr<ActionSecretView> view;
    std::shared_ptr<common::RichLabel> timeLabel;

  protected:
    void loadCallBack() override;
    void closeCallBack() override;

  private:
    services::GlobalEvent::Handle dataEvt = 0, rewardEvt = 0;
};

}  // namespace game
