/*
 * Listens to the role record's attribute updates and passes on just those whose first argument is
 * "guild_contrib". A nonzero handle marks the binding as live, and the record it was made on is
 * kept beside it for unbinding.
 */
#include "game/auction/auction_contrib_watch.h"

#include "game/game_events.h"
#include "game/role/role_ctrl.h"

namespace game {

void AuctionContribWatch::bind(std::function<void()> onChange) {
    // While bound, a second call keeps the first callback and drops the new one.
    if (handle_ != 0) return;
    role_ = RoleCtrl::getInstance().getRoleVo();
    if (!role_) return;
    handle_ = role_->Bind(RoleRpgEvents::UPDATE_ROLE_ATTRIBUTE,
                          [fn = std::move(onChange)](const std::vector<engine::Value>& a) {
                              if (!a.empty() && a[0].toText() == "guild_contrib") fn();
                          });
}

void AuctionContribWatch::unbind() {
    // The role record may have been made anew since (a director reset): unbind only ours.
    if (handle_ != 0 && role_ && role_ == RoleCtrl::getInstance().getRoleVo())
        role_->UnBind(handle_);
    handle_ = 0;
    role_ = nullptr;
}

int64_t AuctionContribWatch::amount() {
    const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    return role ? role->record()["guild_contrib"].toInt(0) : 0;
}

}  // namespace game
