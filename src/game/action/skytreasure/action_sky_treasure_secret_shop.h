#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/common_background.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}

namespace game {

class ActionCtrl;
class ActionSkyTreasureShopView;

// A dice hunt secret shop's window: its goods grid and purchase panel, and the countdown to the
// shop's closing. Each opening that builds it asks the shop's goods.
class ActionSkyTreasureSecretShop
    : public common::CommonBackground,
      public std::enable_shared_from_this<ActionSkyTreasureSecretShop> {
  public:
    explicit ActionSkyTreasureSecretShop(ActionCtrl* ctrl);
    ~ActionSkyTreasureSecretShop() override;

    void openPanelByData(int64_t shopId, int64_t closeTime);
    void setLessTime(int64_t closeTime);
    const std::shared_ptr<ActionSkyTreasureShopView>& getMainView() const { return main_view; }

    ActionCtrl* ctrl = nullptr;
    int64_t shop_id = 0;
    int64_t remain_sec = 0;  // the closing time, server seconds
    std::shared_ptr<ActionSkyTreasureShopView> main_view;
    std::shared_ptr<base::SizedLabel> time_label, time_caption;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    std::vector<services::GlobalEvent::Handle> events;
};

}  // namespace game
