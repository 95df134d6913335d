#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "common/common_background.h"

namespace game {

class CashCtrl;
class CashShopView;

// The cash-coupon shop window: the standard frame around CashShopView. While open it asks the
// goods every 5 seconds and the server's exchanges every 10; the poll lives on the frame's
// panel and ends with it.
class CashShopPanel : public common::CommonBackground,
                      public std::enable_shared_from_this<CashShopPanel> {
  public:
    static constexpr double kPollSeconds = 5;

    explicit CashShopPanel(CashCtrl* ctrl);
    ~CashShopPanel() override;

    // Opens the window unless it is open; the item is selected at the next open.
    void openPanelById(std::optional<int64_t> itemBid);
    const std::shared_ptr<CashShopView>& getMainView() const { return main_view; }

    CashCtrl* ctrl = nullptr;
    std::optional<int64_t> item_id;
    std::shared_ptr<CashShopView> main_view;
    bool isIOS = false;

  protected:
    void loadCallBack() override;
    void openCallBack() override;
    void closeCallBack() override;

  private:
    void startPoll();
    void poll();

    int64_t ticks_ = 0;
};

}  // namespace game
