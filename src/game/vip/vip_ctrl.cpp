/*
 * Sends the request for the level rewards and passes the answer to VipModel, which parses and
 * keeps it. The controller's own state is just the super-VIP flag, which config puts back to
 * false.
 */
#include "game/vip/vip_ctrl.h"

#include <vector>

#include "base/feature_links.h"
#include "game/game_request.h"
#include "game/vip/vip_model.h"

namespace game {

using engine::Value;

VipModel& VipCtrl::model() const {
    return VipModel::getInstance();
}

void VipCtrl::config() {
    super_vip_ = false;
}

void VipCtrl::registerProtocals() {
    RegisterProtocal(16701);
    defineHandler("handle_16701",
                  [](const Value& msg) { VipModel::getInstance().setLevelAwards(msg); });
}

void VipCtrl::sender16701(int64_t vipLev) const {
    sendRequest(16701, {{"vip_lev", Value(vipLev)}});
}

void VipCtrl::openSuperVipPanel() const {
    base::FeatureLinks::call("SuperVipPanel.open");
}

}  // namespace game
