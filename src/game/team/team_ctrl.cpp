/*
 * Holds the last team record and answers questions about it, while the send functions pass
 * requests to the server. Replies replace the record as a whole; the old membership is read before
 * the change and compared after it, so that joining and leaving are announced once. Creating a
 * team goes through a pending request, whose ticket ties the server's answer to the caller that
 * asked. The same queries and requests are also published as named links for callers that do not
 * include this class.
 */
#include "game/team/team_ctrl.h"

#include <string>
#include <utility>
#include <vector>

#include "base/feature_links.h"
#include "common/toasts.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/role/role_ctrl.h"
#include "game/team/team_events.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

// Starts from nil rather than an empty table, which lets getAllMemberData tell "no answer yet"
// from "no members".
void TeamCtrl::config() {
    team_ = Value();
    p_list = Value::table();
    create_13201.clear();
    using base::FeatureLinks;
    FeatureLinks::fill("TeamCtrl.isMyselfOnTeam",
                       [this](const std::vector<Value>&) { return Value(isMyselfOnTeam()); });
    FeatureLinks::fill("TeamCtrl.isLeader",
                       [this](const std::vector<Value>&) { return Value(isLeader()); });
    // The player menu's team actions.
    FeatureLinks::fill("TeamCtrl.getAllMemberData",
                       [this](const std::vector<Value>&) { return getAllMemberData(); });
    // Expects the role id and the server id; with fewer arguments the answer is false.
    FeatureLinks::fill("TeamCtrl.isTempLeave", [this](const std::vector<Value>& a) {
        if (a.size() < 2) return Value(false);
        return Value(isTempLeave(a[0].toInt(0), a[1].toText()));
    });
    using Plain = void (TeamCtrl::*)() const;
    // Filled apart from the loop below because send_13201 is not const and returns a ticket, so it
    // does not fit the Plain pointer type. Link callers get nil and no ticket.
    FeatureLinks::fill("TeamCtrl.send_13201", [this](const std::vector<Value>&) {
        send_13201();
        return Value();
    });
    for (const auto& [name, send] :
         {std::pair<const char*, Plain>{"send_13210", &TeamCtrl::send_13210},
          {"send_13213", &TeamCtrl::send_13213},
          {"send_13217", &TeamCtrl::send_13217},
          {"send_13226", &TeamCtrl::send_13226},
          {"send_13256", &TeamCtrl::send_13256}}) {
        // The closure keeps its own copy of the member pointer, since the list being looped over
        // ends with the loop while the link stays.
        const Plain fn = send;
        FeatureLinks::fill(std::string("TeamCtrl.") + name, [this, fn](const std::vector<Value>&) {
            (this->*fn)();
            return Value();
        });
    }
    using ToMember = void (TeamCtrl::*)(int64_t, const std::string&) const;
    for (const auto& [name, send] :
         {std::pair<const char*, ToMember>{"send_13209", &TeamCtrl::send_13209},
          {"send_13211", &TeamCtrl::send_13211},
          {"send_13214", &TeamCtrl::send_13214}}) {
        const ToMember fn = send;
        FeatureLinks::fill(std::string("TeamCtrl.") + name,
                           [this, fn](const std::vector<Value>& a) {
                               // A call without both ids sends nothing.
                               if (a.size() >= 2) (this->*fn)(a[0].toInt(0), a[1].toText());
                               return Value();
                           });
    }
}

void TeamCtrl::registerProtocals() {
    RegisterProtocal(13200);
    defineHandler("handle_13200", [this](const Value& msg) { onTeam(msg); });
    RegisterProtocal(13210);
    defineHandler("handle_13210", [this](const Value& msg) { onLeave(msg); });
    RegisterProtocal(13201);
    defineHandler("handle_13201", [this](const Value& msg) { onCreate(msg); });
}

void TeamCtrl::onCreate(const Value& msg) {
    const MessageFields fields(13201, msg);
    // Taken before tips is looked at, so a refused creation uses up its pending request as well.
    const auto asked = create_13201.take();
    // Only the role's own request, answered with a new team, goes on to matching.
    if (!asked || fields.integer("tips", 0) != 1) return;
    services::GlobalEvent::getInstance().Fire(DemonTowerEvent::CREATE_TEAM_SUCCESSED,
                                              {Value(static_cast<int64_t>(asked->ticket))});
}

// The new record is built from this message alone: a field it lacks is gone afterwards, not
// carried over from the old team.
void TeamCtrl::onTeam(const Value& msg) {
    const MessageFields fields(13200, msg);
    // Without the team key or the member list the team cannot be told apart: keep the old one.
    if (!fields.has("team_id") || !fields.has("team_member_list")) return;
    Value team = Value::table();
    for (const auto& [key, value] : fields.fields())
        team.set(key, value);
    // Must be read before team_ is replaced, or the change could not be seen. Going from team_id 0
    // to 57 fires UPDATE_TEAM and then the join; going from 57 to 58 fires UPDATE_TEAM alone.
    const bool wasOnTeam = isMyselfOnTeam();
    team_ = team;
    services::GlobalEvent::getInstance().Fire(SideBarEvents::UPDATE_TEAM);
    announceMembership(wasOnTeam);
}

void TeamCtrl::onLeave(const Value& msg) {
    const MessageFields fields(13210, msg);
    // The server's text is shown whatever tips says, so a refusal is explained too; only tips 1
    // goes on to clear the team.
    if (const Value* text = fields.find("msg"); text && !text->textRef().empty())
        common::message(text->toText());
    if (fields.integer("tips", 0) != 1) return;
    const bool wasOnTeam = isMyselfOnTeam();
    // An empty team instead of nil: the id 0 reads as not on a team, and the empty list makes list
    // widgets drop their rows.
    team_ = Value::table();
    team_.set("team_id", 0);
    team_.set("team_member_list", Value::table());
    services::GlobalEvent::getInstance().Fire(SideBarEvents::UPDATE_TEAM);
    announceMembership(wasOnTeam);
}

// Silent when membership is unchanged. Call it after team_ is set, since it reads the current
// state itself.
void TeamCtrl::announceMembership(bool wasOnTeam) const {
    const bool onTeam = isMyselfOnTeam();
    if (onTeam == wasOnTeam) return;
    services::GlobalEvent::getInstance().Fire(onTeam ? TeamEvent::ADD_TEAM_CALLBACK
                                                     : TeamEvent::EXIT_TEAM_CALLBACK);
}

bool TeamCtrl::isMyselfOnTeam() const {
    return team_["team_id"].toInt(0) != 0;
}

// Finds a record by id and server together; either one alone is not a match. An unknown role gives
// nil, whose fields read as defaults, so isTempLeave becomes false and getMemberName "".
Value TeamCtrl::member(const Value& rid, const Value& srvId) const {
    // Without this a nil id would equal the missing id of an incomplete record and match it.
    if (rid.isNil() || srvId.isNil()) return {};
    const Value& list = team_["team_member_list"];
    // The list counts from 1, so its size is the last index.
    for (int64_t i = 1; i <= list.size(); ++i) {
        const Value& m = list[i];
        if (m["member_id"] == rid && m["member_srv_id"] == srvId) return m;
    }
    return {};
}

Value TeamCtrl::ownMember() const {
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    return member(role["rid"], role["srv_id"]);
}

bool TeamCtrl::isTempLeave(int64_t rid, const std::string& srvId) const {
    return member(Value(rid), Value(srvId))["member_mode"].toInt(0) == 1;
}

std::string TeamCtrl::getMemberName(int64_t rid, const std::string& srvId) const {
    return member(Value(rid), Value(srvId))["member_name"].toText();
}

bool TeamCtrl::isLeader() const {
    if (!isMyselfOnTeam()) return false;
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    // The table check keeps a missing role record from matching missing leader fields, nil against
    // nil.
    return role.isTable() && team_["leader_id"] == role["rid"] &&
           team_["leader_srv_id"] == role["srv_id"];
}

int64_t TeamCtrl::getTeamMemberNum() const {
    return isMyselfOnTeam() ? team_["team_member_list"].size() : 0;
}

// Nil before the first 13200 answer, an empty table after leaving; callers should test isTable
// before taking the size.
Value TeamCtrl::getAllMemberData() const {
    return team_.isTable() ? team_["team_member_list"] : Value();
}

bool TeamCtrl::isMyselfTempLeave() const {
    return isMyselfOnTeam() && ownMember()["member_mode"].toInt(0) == 1;
}

namespace {

// The requests aimed at one member share this body and differ only in their number.
void toMember(uint32_t number, int64_t memberId, const std::string& memberSrvId) {
    sendRequest(number, {{"member_id", Value(memberId)}, {"member_srv_id", Value(memberSrvId)}});
}

}  // namespace

bool TeamCtrl::send_13200() const {
    return sendRequest(13200) == true;
}
std::optional<PendingRequestsBase::Ticket> TeamCtrl::send_13201() {
    // The stored value is only a placeholder: onCreate reads nothing but the ticket of the request
    // it takes back.
    return create_13201.send(true);
}
void TeamCtrl::send_13206(int64_t teamId, const std::string& teamSrvId) const {
    sendRequest(13206, {{"team_id", Value(teamId)}, {"team_srv_id", Value(teamSrvId)}});
}
void TeamCtrl::send_13209(int64_t memberId, const std::string& memberSrvId) const {
    toMember(13209, memberId, memberSrvId);
}
void TeamCtrl::send_13210() const {
    sendRequest(13210);
}
void TeamCtrl::send_13211(int64_t memberId, const std::string& memberSrvId) const {
    toMember(13211, memberId, memberSrvId);
}
void TeamCtrl::send_13213() const {
    sendRequest(13213);
}
void TeamCtrl::send_13214(int64_t memberId, const std::string& memberSrvId) const {
    toMember(13214, memberId, memberSrvId);
}
void TeamCtrl::send_13217() const {
    // Returning names the own role.
    const Value role = RoleCtrl::getInstance().getSelfRoleVo();
    toMember(13217, role["rid"].toInt(0), role["srv_id"].toText());
}
void TeamCtrl::send_13223(int64_t purpose, int64_t arg, int64_t minLev, int64_t maxLev) const {
    sendRequest(13223, {{"purpose", Value(purpose)},
                        {"arg", Value(arg)},
                        {"min_lev", Value(minLev)},
                        {"max_lev", Value(maxLev)}});
}
void TeamCtrl::send_13224(const Value& purposes, int64_t minLev, int64_t maxLev, int64_t teamId,
                          const std::string& teamSrvId) {
    // The purposes asked for are kept: the lobbies read them back.
    p_list = purposes.isTable() ? purposes : Value::table();
    sendRequest(13224, {{"p_list", p_list},
                        {"min_lev", Value(minLev)},
                        {"max_lev", Value(maxLev)},
                        {"team_id", Value(teamId)},
                        {"team_srv_id", Value(teamSrvId)}});
}
void TeamCtrl::send_13226() const {
    sendRequest(13226);
}
void TeamCtrl::send_13256() const {
    sendRequest(13256);
}
void TeamCtrl::sender_13235(int64_t type, int64_t value) const {
    // The leader check comes first and already implies a team; the count then rules out a team
    // whose member list is empty.
    if (!isLeader() || getTeamMemberNum() < 1) return;  // only a leader with members tells them
    sendRequest(13235, {{"type", Value(type)}, {"key", Value(2)}, {"value", Value(value)}});
}

}  // namespace game
