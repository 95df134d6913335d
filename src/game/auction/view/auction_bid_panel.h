#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/base_view.h"
#include "engine/widgets/image_view.h"

namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
class GoodsItem;
}  // namespace common

namespace game {

class AuctionCtrl;

// The bid panel: how many bid steps to add to a listing's current bid, and the confirmed bid
// (18023 with the whole new total). The server decides whether the bid stands.
class AuctionBidPanel : public base::BaseView,
                        public std::enable_shared_from_this<AuctionBidPanel> {
  public:
    static constexpr double kWidth = 429;
    static constexpr double kHeight = 498;

    explicit AuctionBidPanel(AuctionCtrl& ctrl);
    ~AuctionBidPanel() override;

    void setData(int64_t itemBid, int64_t id, int64_t price);
    // A positive direction adds a step, any other removes one (never below 1).
    void autoAdd(int direction);
    // The confirmation; its confirming tap pays once.
    void showBuyAlert();

    int64_t item_bid = 0;
    int64_t id = 0;
    int64_t item_score = 0;  // the current bid
    int64_t useNum = 0;      // the steps
    int64_t item_total = 0;  // the bid total

  protected:
    void createRootWnd() override;
    void loadCallback() override;
    void closeCallback() override;

  private:
    void showValues();

    AuctionCtrl& ctrl_;
    std::string name_;
    std::string colorText_;
    std::shared_ptr<engine::ImageView> window_;
    std::shared_ptr<common::GoodsItem> goods_;
    std::shared_ptr<base::SizedLabel> nameLabel_, scoreLabel_, numLabel_, totalLabel_;
    std::shared_ptr<common::CustomButton> minusBtn_, plusBtn_, confirmBtn_;
};

}  // namespace game
