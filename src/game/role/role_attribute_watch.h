#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/role/role_vo.h"

namespace game {

// Calls `changed` on every change of one attribute of the own role from watch() until stop() or
// the end of the watch. The attributes change on the role record, which tells only its own
// bindings, not the global bus.
class RoleAttributeWatch {
  public:
    RoleAttributeWatch() = default;
    RoleAttributeWatch(const RoleAttributeWatch&) = delete;
    RoleAttributeWatch& operator=(const RoleAttributeWatch&) = delete;
    ~RoleAttributeWatch() { stop(); }

    // Watches the role record of the moment; a watch under way is stopped first.
    void watch(std::string attribute, std::function<void()> changed);
    void stop();
    // The attribute's amount on the role record now; 0 without a role.
    static int64_t amount(const std::string& attribute);

  private:
    const RoleVo* role_ = nullptr;
    RoleVo::Handle handle_ = 0;
};

}  // namespace game
