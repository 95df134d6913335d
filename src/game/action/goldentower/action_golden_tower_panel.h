#pragma once

#include <memory>

#include "common/common_background.h"

namespace game {

class ActionCtrl;
class ActionGoldenTowerView;

// The firecracker tower's window: a full-screen frame holding the tower page. Closing is never
// refused; the page asks for a draw's rewards when it goes mid-play.
class ActionGoldenTowerPanel : public common::CommonBackground {
  public:
    explicit ActionGoldenTowerPanel(ActionCtrl* ctrl);
    ~ActionGoldenTowerPanel() override;

    ActionCtrl* ctrl = nullptr;
    std::shared_ptr<ActionGoldenTowerView> view;

  protected:
    void loadCallBack() override;
    void closeCallBack() override;
};

}  // namespace game
