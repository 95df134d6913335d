#include "game/vip/vip_model.h"

#include <vector>

#include "base/feature_links.h"
#include "game/message_fields.h"
#include "game/role/role_ctrl.h"

namespace game {

using engine::Value;

void VipModel::config() {
    pending_ = Value();
    base::FeatureLinks::fill("VipModel.getVipLev",
                             [this](const std::vector<Value>&) { return Value(getVipLev()); });
}

void VipModel::registerProtocals() {
    RegisterProtocal(16700);
    defineHandler("handle_16700", [this](const Value& msg) { onVipState(msg); });
}

int64_t VipModel::getVipLev() const {
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    if (role.isTable() && role["vip_lev"].isInt()) return role["vip_lev"].toInt();
    return pending_.toInt(0);
}

void VipModel::onVipState(const Value& msg) {
    const MessageFields fields(16700, msg);
    if (!fields.has("vip_lev")) return;
    const Value level(fields.integer("vip_lev"));
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) {
        role->setRoleAttribute("vip_lev", level);
        pending_ = Value();
    } else {
        pending_ = level;
    }
}

}  // namespace game
