#pragma once

#include <functional>

#include "game/role/role_vo.h"

namespace game {

// Follows the own role's guild contribution ("guild_contrib") for a page: bound once on the
// role record of the moment, unbound only from that same record.
class AuctionContribWatch {
  public:
    AuctionContribWatch() = default;
    AuctionContribWatch(const AuctionContribWatch&) = delete;
    AuctionContribWatch& operator=(const AuctionContribWatch&) = delete;
    ~AuctionContribWatch() { unbind(); }

    void bind(std::function<void()> onChange);
    void unbind();
    // The amount held now; 0 without a role.
    static int64_t amount();

  private:
    RoleVo* role_ = nullptr;
    RoleVo::Handle handle_ = 0;
};

}  // namespace game
