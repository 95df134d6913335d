#pragma once

#include <cstdint>

#include "base/base_controller.h"
#include "game/shop/shop_model.h"

namespace game {

// The shop service's requests (a shop's goods, an exchange) and the exchange shops' goods
// lists (ShopModel). The shop windows are not built.
class ShopCtrl : public base::Controller<ShopCtrl> {
  public:
    // Asks for the shop's whole list: its answer redraws the shop's window from the start.
    void require13401(int64_t shopType);
    void require13402(int64_t goodsId, int64_t count) const;

    ShopModel& getModel() { return model_; }

  private:
    friend class base::Controller<ShopCtrl>;
    ShopCtrl() = default;
    void config() override;
    void registerProtocals() override;

    ShopModel model_;
};

}  // namespace game
