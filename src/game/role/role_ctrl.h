#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/role/role_vo.h"

namespace game {

// The role service: the own role record, filled from the role messages (10301 base record,
// 10302 assets, 10303 panel values, 10305 asset changes, 10306 attributes), and the role's
// small requests. The role window and other players' windows are not built: their entries stay
// feature links.
class RoleCtrl : public base::Controller<RoleCtrl> {
  public:
    // The own role record, nil before the first role message of the run.
    engine::Value getSelfRoleVo() const;
    // The record with its events; null before the role exists.
    RoleVo* getRoleVo() { return role_.get(); }

    // Asks the server for the base record, the assets and the attributes (after a role login).
    void requestRoleData() const;
    // 18908: use `count` of the item `itemBid` through the role service (item tips).
    void sender18908(int64_t itemBid, int64_t count) const;
    // 10343: rename the role with a rename card; ROLE_RENAME_SUCCESS follows a success.
    void sender10343(const std::string& newName) const;
    // 10581: the fashion item `bid`.
    void request10581(int64_t bid) const;
    // 10959: a player's appearance, passed on as DISPATCH_PLAYER_SHOWDATA with the answer.
    void sender10959(int64_t rid, const std::string& srvId) const;

  private:
    friend class base::Controller<RoleCtrl>;
    RoleCtrl() = default;
    void config() override;
    void registerProtocals() override;

    RoleVo& ensureRole();
    // Takes the readable fields of a role message over (the buff list as a map by bid).
    void applyRoleMessage(uint32_t number, const engine::Value& msg);
    void onAssetChanges(const engine::Value& msg);
    void applyToRole(const std::vector<std::pair<std::string, engine::Value>>& fields);
    void onRename(const engine::Value& msg);
    void onShowData(const engine::Value& msg);
    void fillLinks();

    std::unique_ptr<RoleVo> role_;
    engine::Value lastLev_;
    engine::Value lastVip_;
    engine::Value lastSex_;
};

}  // namespace game
