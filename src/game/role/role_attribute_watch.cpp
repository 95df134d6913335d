#include "game/role/role_attribute_watch.h"

#include <utility>
#include <vector>

#include "game/game_events.h"
#include "game/role/role_ctrl.h"

namespace game {

void RoleAttributeWatch::watch(std::string attribute, std::function<void()> changed) {
    stop();
    RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    if (!role || !changed) return;
    role_ = role;
    handle_ = role->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE,
                         [attribute = std::move(attribute),
                          changed = std::move(changed)](const std::vector<engine::Value>& a) {
                             if (!a.empty() && a[0].toText() == attribute) changed();
                         });
}

void RoleAttributeWatch::stop() {
    // A role record made anew since the watch began (a director reset) holds none of its
    // bindings: unbind only from the record it was bound on.
    RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    if (handle_ != 0 && role && role == role_) role->UnBind(handle_);
    role_ = nullptr;
    handle_ = 0;
}

int64_t RoleAttributeWatch::amount(const std::string& attribute) {
    const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    return role ? role->record()[attribute].toInt(0) : 0;
}

}  // namespace game
