#pragma once

#include <memory>

#include "base/base_view.h"
#include "engine/core/value.h"

namespace game {

class ActionFuBenCtrl;
class ActionFuBenFloorUi;
class ActionFuBenTargetUi;

// The in-dungeon overlay of the mid-autumn dungeon: a screen-sized root that takes no touches,
// holding the floor bar at the right edge and the target bar at the top; each floor data
// record redraws both. The main scene stays visible; each opening builds new bars.
class ActionFuBenScreen : public base::BaseView,
                          public std::enable_shared_from_this<ActionFuBenScreen> {
  public:
    static std::shared_ptr<ActionFuBenScreen> New(ActionFuBenCtrl& ctrl);
    explicit ActionFuBenScreen(ActionFuBenCtrl& ctrl);
    ~ActionFuBenScreen() override;

    void openFloorByData(const engine::Value& floorData);
    void setVisible(bool show);
    void loadCallBack() {}
    void closeCallBack();

    const std::shared_ptr<ActionFuBenFloorUi>& floorUi() const { return fubenFloorUi; }
    const std::shared_ptr<ActionFuBenTargetUi>& targetUi() const { return targetUi_; }
    const engine::Value& floorInfo() const { return floorInfo_; }

  protected:
    void createRootWnd() override;
    void loadCallback() override {
        placeBars();
        loadCallBack();
    }
    void closeCallback() override { closeCallBack(); }

  private:
    void placeBars();

    ActionFuBenCtrl& ctrl;
    engine::Value floorInfo_;
    std::shared_ptr<ActionFuBenFloorUi> fubenFloorUi;
    std::shared_ptr<ActionFuBenTargetUi> targetUi_;
};

}  // namespace game
