/*
 * Tells the own VIP level, which level rewards can be claimed and how much gold a level needs. The
 * level comes from the role record when it has one, else from the value a 16700 message left
 * waiting; the thresholds are read from the config table at each call. Two of the answers are also
 * offered through FeatureLinks.
 */
#include "game/vip/vip_model.h"

#include <vector>

#include "base/feature_links.h"
#include "base/lazy_loader.h"
#include "common/global_constants.h"
#include "game/message_fields.h"
#include "game/role/role_ctrl.h"

namespace game {

using engine::Value;

void VipModel::config() {
    pending_ = Value();
    awards_.clear();
    base::FeatureLinks::fill("VipModel.getVipLev",
                             [this](const std::vector<Value>&) { return Value(getVipLev()); });
    base::FeatureLinks::fill("VipModel.isCanGain", [this](const std::vector<Value>& a) {
        return Value(!a.empty() && isCanGain(a[0].toInt(0)));
    });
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

int64_t VipModel::getOpenDefaultLev() const {
    const int64_t own = getVipLev();
    // The map is ordered by level, so the first match is the lowest. With own level 3 and awards
    // {1: 1, 2: 0, 3: 0} this gives 2; with all three claimed the result is 4 if the table has
    // gold for it, else 3.
    for (const auto& [level, award] : awards_)
        if (level <= own && award == 0) return level;
    if (vipGold(own + 1) > 0) return own + 1;
    return own;
}

Value VipModel::getVipData() const {
    const Value table = base::Config::get("VipData");
    const bool udra = common::GlobalConstants::getInstance().APP_ROUTE == "udra";
    const Value column = table[udra ? "udra" : "normal"];
    return column.isTable() ? column : Value::table();
}

int64_t VipModel::vipGold(int64_t level) const {
    const Value row = getVipData()[level];
    return row.isTable() ? row["gold"].toInt(0) : 0;
}

bool VipModel::isCanGain(int64_t level) const {
    const auto it = awards_.find(level);
    // A level without an entry cannot be claimed, so before the first 16701 answer this is false.
    return level <= getVipLev() && it != awards_.end() && it->second == 0;
}

void VipModel::setLevelAwards(const Value& msg) {
    const MessageFields fields(16701, msg);
    const Value* info = fields.find("get_info");
    if (!info) return;
    // Cleared only once the list is found, so an answer without it keeps the old state. A level
    // listed twice takes its last row.
    awards_.clear();
    for (int64_t i = 1; i <= info->size(); ++i) {
        const Value& row = (*info)[i];
        if (!row.isTable() || !row["vip_lev"].isInt()) continue;
        awards_[row["vip_lev"].toInt()] = row["get_award"].toInt(0);
    }
}

void VipModel::onVipState(const Value& msg) {
    const MessageFields fields(16700, msg);
    if (!fields.has("vip_lev")) return;
    const Value level(fields.integer("vip_lev"));
    if (RoleVo* role = RoleCtrl::getInstance().getRoleVo()) {
        role->setRoleAttribute("vip_lev", level);
        // An old waiting level must not answer getVipLev later.
        pending_ = Value();
    } else {
        pending_ = level;
    }
}

}  // namespace game
