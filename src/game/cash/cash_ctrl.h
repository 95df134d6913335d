#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/cash/cash_data.h"
#include "game/held_screen.h"

namespace game {

class CashExchangePanel;
class CashRecordPanel;
class CashShopPanel;

// The cash-coupon shop: the server's exchange records, the prize registration and the
// shop's windows. The goods and the exchange itself are the shop service's (ShopCtrl).
class CashCtrl : public base::Controller<CashCtrl> {
  public:
    // 13401 (the goods of a shop; answered to the shop service).
    void sender13401(int64_t type) const;
    void sender13410() const;
    void sender13411() const;
    // The details go out exactly as typed, as fields, never through a format.
    void sender13415(const std::string& realName, const std::string& tel, const std::string& qq,
                     const std::string& address) const;
    void sender13416() const;

    CashData& getData() { return data_; }

    // The windows, each made on first use and kept for the run.
    const std::shared_ptr<CashShopPanel>& getCashShopPanel();
    // Opens the shop (unless open); the goods of the item is selected once the goods arrive.
    // An item given while the shop is open waits for its next open. Also the link
    // "CashCtrl.openShopPanelByName" (item id or nothing).
    void openShopPanelByName(std::optional<int64_t> itemBid = std::nullopt);
    void closeShopPanel();
    const std::shared_ptr<CashExchangePanel>& getMyExchangePanel();
    void openMyExchangePanel();
    const std::shared_ptr<CashRecordPanel>& getRecordPanel();
    void openRecordPanel();

  private:
    friend class base::Controller<CashCtrl>;
    CashCtrl() = default;
    void config() override;
    void registerEvents() override;
    void registerProtocals() override;

    void hander13410(const engine::Value& msg);
    void hander13411(const engine::Value& msg);
    void hander13415(const engine::Value& msg);
    void hander13416(const engine::Value& msg);
    // Another account takes over: nothing of the last player's stays.
    void onAccountChange();
    void fillLinks();

    CashData data_{this};
    HeldScreen<CashShopPanel> shop_panel_;
    HeldScreen<CashExchangePanel> exchange_panel_;
    HeldScreen<CashRecordPanel> record_panel_;
};

}  // namespace game
