#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/base_controller.h"
#include "engine/core/value.h"
#include "game/auction/auction_model.h"
#include "game/held_screen.h"

namespace game {

class AuctionBidPanel;
class AuctionRecordPanel;

// The guild auction: listings, bids, buy-outs and follows (18020 to 18026) over AuctionModel.
// The auction has no window of its own: its page lives in the market window, which opens
// through MarketCtrl.openView.
class AuctionCtrl : public base::Controller<AuctionCtrl> {
  public:
    // What the market window is asked to show (MarketConst.AUCTION).
    static constexpr const char* kMarketAuction = "AUCTION";
    static constexpr int64_t kContribCode = 8;  // guild contribution, the auction's currency

    // The contribution icon of the prices.
    static std::string contribIcon();

    AuctionModel& getModel() const { return AuctionModel::getInstance(); }

    // ---- requests
    void getAuctionInfo() const;                          // 18020
    bool buyItem(int64_t id) const;                       // 18022, paid: once per confirmation
    bool auctionItem(int64_t id, int64_t price) const;    // 18023 with the whole new bid, paid
    void getMyRecord() const;                             // 18024
    void getGuildRecord() const;                          // 18025
    void focusItem(int64_t itemBid, int64_t type) const;  // 18026: 1 follow, 0 stop

    // Refuses a role in no guild with "您还没有加入帮会"; else opens the market window on its
    // auction page. Gives whether it opened.
    bool openAuctionPanel() const;

    // The bid panel: made on first use and kept; opened, then filled. `show` false closes it.
    void openBidPanel(bool show, int64_t itemBid = 0, int64_t id = 0, int64_t price = 0);
    // The record panel on the tab `tag` (1 the player's bids, 2 the guild's sales).
    void openRecordPanel(bool show, int64_t tag = 1);

    const std::shared_ptr<AuctionBidPanel>& bidPanel() const { return bidPanel_; }
    const std::shared_ptr<AuctionRecordPanel>& recordPanel() const { return recordPanel_; }

    // The feature's classes and their module paths.
    static std::vector<std::pair<std::string, std::string>> getFiles();

  private:
    friend class base::Controller<AuctionCtrl>;
    AuctionCtrl() = default;
    void config() override;
    void registerProtocals() override;

    void on18020(const engine::Value& msg);
    void on18021(const engine::Value& msg);
    void on18022(const engine::Value& msg);
    void on18023(const engine::Value& msg);
    void on18024(const engine::Value& msg);
    void on18025(const engine::Value& msg);
    void on18026(const engine::Value& msg);

    HeldScreen<AuctionBidPanel> bidPanel_;
    HeldScreen<AuctionRecordPanel> recordPanel_;
};

}  // namespace game
