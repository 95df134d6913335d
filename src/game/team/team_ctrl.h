#pragma once

#include <cstdint>

#include "base/base_controller.h"
#include "engine/core/value.h"

namespace game {

// The own team, from 13200 (team key, leader key, members), cleared when the role leaves it
// (13210 with tips 1). UPDATE_TEAM of SideBarEvents fires after each change. The team and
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

    void send_13200() const;  // ask for the own team
    void send_13201() const;  // make a team led by the role
    void send_13210() const;  // leave the team

  private:
    friend class base::Controller<TeamCtrl>;
    TeamCtrl() = default;
    void config() override;
    void registerProtocals() override;
    void onTeam(const engine::Value& msg);
    void onLeave(const engine::Value& msg);
    void sendEmpty(uint32_t number) const;
    engine::Value ownMember() const;

    engine::Value team_;
};

}  // namespace game
