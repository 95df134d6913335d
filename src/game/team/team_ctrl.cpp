#include "game/team/team_ctrl.h"

#include <vector>

#include "base/base_protocal_struct.h"
#include "base/feature_links.h"
#include "base/protocal_rules_mgr.h"
#include "common/toasts.h"
#include "game/game_events.h"
#include "game/message_fields.h"
#include "game/role/role_ctrl.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

void TeamCtrl::config() {
    team_ = Value();
    using base::FeatureLinks;
    FeatureLinks::fill("TeamCtrl.isMyselfOnTeam",
                       [this](const std::vector<Value>&) { return Value(isMyselfOnTeam()); });
    FeatureLinks::fill("TeamCtrl.isLeader",
                       [this](const std::vector<Value>&) { return Value(isLeader()); });
}

void TeamCtrl::registerProtocals() {
    RegisterProtocal(13200);
    defineHandler("handle_13200", [this](const Value& msg) { onTeam(msg); });
    RegisterProtocal(13210);
    defineHandler("handle_13210", [this](const Value& msg) { onLeave(msg); });
}

void TeamCtrl::onTeam(const Value& msg) {
    const MessageFields fields(13200, msg);
    // Without the team key or the member list the team cannot be told apart: keep the old one.
    if (!fields.has("team_id") || !fields.has("team_member_list")) return;
    Value team = Value::table();
    for (const auto& [key, value] : fields.fields())
        team.set(key, value);
    team_ = team;
    services::GlobalEvent::getInstance().Fire(SideBarEvents::UPDATE_TEAM);
}

void TeamCtrl::onLeave(const Value& msg) {
    const MessageFields fields(13210, msg);
    if (const Value* text = fields.find("msg"); text && !text->textRef().empty())
        common::message(text->toText());
    if (fields.integer("tips", 0) != 1) return;
    team_ = Value::table();
    team_.set("team_id", 0);
    team_.set("team_member_list", Value::table());
    services::GlobalEvent::getInstance().Fire(SideBarEvents::UPDATE_TEAM);
}

bool TeamCtrl::isMyselfOnTeam() const {
    return team_["team_id"].toInt(0) != 0;
}

Value TeamCtrl::ownMember() const {
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    const Value& list = team_["team_member_list"];
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value& m = list[i];
        if (m["member_id"] == role["rid"] && m["member_srv_id"] == role["srv_id"]) return m;
    }
    return {};
}

bool TeamCtrl::isLeader() const {
    if (!isMyselfOnTeam()) return false;
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    return role.isTable() && team_["leader_id"] == role["rid"] &&
           team_["leader_srv_id"] == role["srv_id"];
}

int64_t TeamCtrl::getTeamMemberNum() const {
    return isMyselfOnTeam() ? team_["team_member_list"].size() : 0;
}

Value TeamCtrl::getAllMemberData() const {
    return team_.isTable() ? team_["team_member_list"] : Value();
}

bool TeamCtrl::isMyselfTempLeave() const {
    return isMyselfOnTeam() && ownMember()["member_mode"].toInt(0) == 1;
}

void TeamCtrl::sendEmpty(uint32_t number) const {
    if (auto message = base::ProtocalRulesMgr::getInstance().GetPrototype(number))
        SendProtocal(*message);
}

void TeamCtrl::send_13200() const {
    sendEmpty(13200);
}
void TeamCtrl::send_13201() const {
    sendEmpty(13201);
}
void TeamCtrl::send_13210() const {
    sendEmpty(13210);
}

}  // namespace game
