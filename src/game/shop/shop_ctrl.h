#pragma once

#include <cstdint>

#include "base/base_controller.h"

namespace game {

// The shop service's requests (a shop's goods, an exchange). The shop windows and the goods
// lists are not built.
class ShopCtrl : public base::Controller<ShopCtrl> {
  public:
    void require13401(int64_t shopType) const;
    void require13402(int64_t goodsId, int64_t count) const;

  private:
    friend class base::Controller<ShopCtrl>;
    ShopCtrl() = default;
};

}  // namespace game
