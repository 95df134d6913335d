#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/base_controller.h"
#include "game/animaequip/animaequip_model.h"
#include "game/stage/stage_ctrl.h"

namespace game {

class AnimaEquipSubShow;
class AnimaEquipView;

// The spirit artifact's controller: the staged-feature controller over the spirit artifact's
// descriptor, with its sender names (21603 to 21609) and handlers (on21600 to on21609). Its
// takeOff hides the artifact through 21609; it has no seat to take or leave.
class AnimaEquipCtrl : public base::Controller<AnimaEquipCtrl>, public StageCtrl {
  public:
    AnimaEquipModel& model() const { return AnimaEquipModel::getInstance(); }

    void send21603(int64_t itemId) { sendWear(itemId); }
    void send21604(int64_t itemId) { sendTakeOff(itemId); }
    void send21605(int64_t surfaceId) { sendStar(surfaceId); }
    void send21606(int64_t itemBid) { sendActivate(itemBid); }
    void send21607(int64_t itemBid) { sendActivateTimed(itemBid); }
    void send21608(int64_t targetId, const std::vector<int64_t>& ids) { sendDevour(targetId, ids); }
    void send21609(int64_t flag) { sendShow(flag); }

    // A display-only show panel for another host.
    std::shared_ptr<AnimaEquipSubShow> getShowView();
    // A new spirit artifact window for the role window's spirit-artifact tab.
    std::shared_ptr<AnimaEquipView> getMainView();

  private:
    friend class base::Controller<AnimaEquipCtrl>;
    AnimaEquipCtrl();
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();
    using StageCtrl::dropChair;
    using StageCtrl::useChair;
};

}  // namespace game
