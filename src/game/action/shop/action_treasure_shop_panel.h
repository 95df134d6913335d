#pragma once

#include <memory>

#include "common/common_background.h"

namespace game {

class ActionCtrl;
class ActionTreasureShop;

// The coupon shop's window: the shop's content in the standard frame. Each opening asks the
// coupon list.
class ActionTreasureShopPanel : public common::CommonBackground,
                                public std::enable_shared_from_this<ActionTreasureShopPanel> {
  public:
    explicit ActionTreasureShopPanel(ActionCtrl* ctrl);
    ~ActionTreasureShopPanel() override;

    const std::shared_ptr<ActionTreasureShop>& getMainView() const { return main_view; }

    ActionCtrl* ctrl = nullptr;
    std::shared_ptr<ActionTreasureShop> main_view;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;
};

}  // namespace game
