#pragma once

#include <cstdint>
#include <string>

#include "engine/core/value.h"

namespace common {

// The holder of the player's own role record and the small questions every feature asks of it.
// The record is a role-service record (fields by name: lev, coin, sinew, rid, srv_id, gid,
// gsrv_id, marry_state, buffs, ext_buffs ...) handed over by setRoleVo. Until then getRoleVo and
// the questions marked below fall back to the role service's own record ("RoleCtrl.
// getSelfRoleVo"); the others answer from the held record only.
class GameData {
  public:
    static constexpr const char* kFightToast = "战斗中,请稍候";

    static GameData& getInstance();

    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // A record that is not a table is refused (logged) and nothing changes.
    void setRoleVo(const engine::Value& record);
    // The held record, else the role service's record (nil before the role exists).
    engine::Value getRoleVo() const;
    bool hasRoleVo() const { return role_vo.isTable(); }

    // The held record's level; 1 without a held record or a level.
    int64_t getRoleLev() const;
    // The career's name in RoleCareer; "" without a row.
    static std::string getCareerName(int64_t career);

    // Through getRoleVo(): amount or level at most the record's coin, lev, sinew (missing: 0).
    bool hasEnoughGold(int64_t amount) const;
    bool hasEnoughLevel(int64_t level) const;
    bool hasEnoughSinew(int64_t amount) const;
    // A fight reported by the scene service; then, unless silent, the toast kFightToast.
    bool isOnFight(bool silent = false) const;

    // Held record only; false without one.
    bool isMyself(int64_t rid, const std::string& srvId) const;
    bool isMyGuild(int64_t gid, const std::string& gsrvId) const;
    bool isHasGuild() const;
    bool isMarry() const;

    // level at most getRoleLev(); otherwise the text, when not empty, shows as a toast.
    bool isEnoughLevel(int64_t level, const std::string& text = "") const;
    // Through getRoleVo(): a buff with an animation (BuffData effect.animate) or any ext_buffs.
    bool isHasBodyBuff() const;

  private:
    GameData();

    engine::Value role_vo;
};

}  // namespace common
