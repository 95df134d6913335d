#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/base_controller.h"
#include "game/chair/chair_model.h"
#include "game/stage/stage_ctrl.h"

namespace game {

class ChairSubShow;
class ChairView;

// The immortal seat's controller: the staged-feature controller over the seat's descriptor,
// with the seat's sender names (20803 to 20809) and handlers (on20800 to on20809).
class ChairCtrl : public base::Controller<ChairCtrl>, public StageCtrl {
  public:
    ChairModel& model() const { return ChairModel::getInstance(); }

    void send20803(int64_t itemId) { sendWear(itemId); }
    void send20804(int64_t itemId) { sendTakeOff(itemId); }
    void send20805(int64_t surfaceId) { sendStar(surfaceId); }
    void send20806(int64_t itemBid) { sendActivate(itemBid); }
    void send20807(int64_t itemBid) { sendActivateTimed(itemBid); }
    void send20808(int64_t targetId, const std::vector<int64_t>& ids) { sendDevour(targetId, ids); }
    void send20809(int64_t flag) { sendShow(flag); }

    // A display-only show panel for another host (the role window).
    std::shared_ptr<ChairSubShow> getShowView();
    // A new seat window for the role window's seat tab.
    std::shared_ptr<ChairView> getMainView();

  private:
    friend class base::Controller<ChairCtrl>;
    ChairCtrl();
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;
    void fillLinks();
};

}  // namespace game
