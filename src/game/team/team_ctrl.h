#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/pending_requests.h"

namespace engine {
class Node;
}

namespace game {

// The own team, from 13200 (team key, leader key, members), cleared when the role leaves it
// (13210 with tips 1). UPDATE_TEAM of SideBarEvents fires after each change, after it the join
// or leave of TeamEvent when the player came into a team or left one. The team and
// team-finding windows are not built.
class TeamCtrl : public base::Controller<TeamCtrl> {
  public:
    // The last 13200 record; nil before the first answer.
    const engine::Value& getTeamData() const { return team_; }
    bool isMyselfOnTeam() const;
    bool isLeader() const;
    int64_t getTeamMemberNum() const;
    // The member records (member_id, member_srv_id, member_mode ...); nil before the first answer.
    engine::Value getAllMemberData() const;
    // member_mode 1: the own role is temporarily away.
    bool isMyselfTempLeave() const;
    // The same for a member (rid, srvId); false for a role not in the team.
    bool isTempLeave(int64_t rid, const std::string& srvId) const;
    // A member's member_name; "" for a role not in the team.
    std::string getMemberName(int64_t rid, const std::string& srvId) const;

    // A member row of the side bars' team lists, held as a node: `setSideBarRow` shows a member
    // record on it, `clickSideBarRow` runs the row's action when it has one.
    static std::shared_ptr<engine::Node> newSideBarRow();
    static void setSideBarRow(const std::shared_ptr<engine::Node>& row,
                              const engine::Value& member);
    static void clickSideBarRow(const std::shared_ptr<engine::Node>& row);

    // The purposes last asked for with send_13224: a list of {purpose, arg}.
    engine::Value p_list;

    // Asks for the own team: whether the request went out.
    bool send_13200() const;
    // Makes a team led by the role; once the server made it, CREATE_TEAM_SUCCESSED fires with
    // the ticket returned (nothing when the request did not go out).
    std::optional<PendingRequestsBase::Ticket> send_13201();
    void send_13206(int64_t teamId, const std::string& teamSrvId) const;      // apply to join
    void send_13209(int64_t memberId, const std::string& memberSrvId) const;  // make leader
    void send_13210() const;                                                  // leave the team
    void send_13211(int64_t memberId, const std::string& memberSrvId) const;  // ask to leave
    void send_13213() const;                                                  // step away
    void send_13214(int64_t memberId, const std::string& memberSrvId) const;  // call back
    void send_13217() const;                                                  // return
    void send_13223(int64_t purpose, int64_t arg, int64_t minLev, int64_t maxLev) const;
    // Looks for a team with one of `purposes` (a list of {purpose, arg}); kept as p_list.
    void send_13224(const engine::Value& purposes, int64_t minLev, int64_t maxLev,
                    int64_t teamId = 0, const std::string& teamSrvId = "");
    void send_13226() const;  // disband
    void send_13256() const;  // start the vote on replacing the leader
    // Tells the members an operation (key 2); only a leader with members sends it.
    void sender_13235(int64_t type, int64_t value) const;

  private:
    friend class base::Controller<TeamCtrl>;
    TeamCtrl() = default;
    void config() override;
    void registerProtocals() override;
    void onTeam(const engine::Value& msg);
    void onLeave(const engine::Value& msg);
    // Fires the join or the leave when being on a team changed from `wasOnTeam`.
    void announceMembership(bool wasOnTeam) const;
    void onCreate(const engine::Value& msg);
    engine::Value ownMember() const;
    engine::Value member(const engine::Value& rid, const engine::Value& srvId) const;

    engine::Value team_;
    PendingRequests<bool> create_13201{13201};
};

}  // namespace game
