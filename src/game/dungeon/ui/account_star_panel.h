#pragma once

#include <cstdint>
#include <memory>

#include "base/base_view.h"
#include "engine/core/value.h"

namespace game {

// The victory tally of the VIP and fly-up single dungeons: up to three stars lit and the
// rewards, played in; a tap anywhere closes it, and closing an open tally leaves the swept
// dungeon when the player stands in it.
class AccountStarPanel : public base::BaseView,
                         public std::enable_shared_from_this<AccountStarPanel> {
  public:
    static std::shared_ptr<AccountStarPanel> New();
    AccountStarPanel();
    ~AccountStarPanel() override;

    // list: {bid, num} entries, bid an item id or an asset code; sweptBid: the dungeon swept
    // (0 for none).
    void setData(int64_t star = 0, const engine::Value& list = {}, int64_t sweptBid = 0);

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    void playStars(int64_t star, const engine::Value& list);
    void buildRewards(const engine::Value& list);

    struct Parts;
    std::unique_ptr<Parts> parts;
    int64_t swept_bid = 0;
};

}  // namespace game
