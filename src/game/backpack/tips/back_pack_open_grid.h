#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "common/item_dialog.h"
#include "engine/core/value.h"
#include "game/paid_requests.h"

namespace base {
class SizedLabel;
}

namespace common {
class CustomButton;
class GoodsItem;
class RichLabel;
}  // namespace common

namespace game {

// Buys a fixed number of further slots of one bag ("提示"): paid with the cost item the design
// gives for the size the bag will have, or, when the main bag holds too few, with ingots at the
// item's shop price for the shortfall. Sends one request and closes.
class BackPackOpenGrid : public ItemDialog {
  public:
    static constexpr double kWidth = 444;
    static constexpr double kHeight = 334;
    // The partner bag (PARTNER_TABBAR of the partner constants): bought through the partner
    // service, not the bag controller.
    static constexpr int64_t kPartnerBagCode = 100;

    // A new dialog, opened.
    static std::shared_ptr<BackPackOpenGrid> New();
    BackPackOpenGrid();

    // Shows the offer of N more slots of the bag; closes at once when the design has no cost
    // for the size the bag would reach. No bag code means the main bag.
    void setDataVo(int64_t gridNum, std::optional<int64_t> typeCode = {});
    void addCloseCallBack(std::function<void()> callback) { close_call_back = std::move(callback); }
    void updateGoodsNum();
    bool isAddItem(const engine::Value& record) const;

    // The cost of one purchase: item B, count K.
    struct Cost {
        int64_t bid = 0;
        int64_t count = 0;
    };
    // The cost entry for the bag now (the row of its open count plus N), nothing without one.
    std::optional<Cost> costEntry() const;

    int64_t grid_num = 0;
    int64_t type_code = 0;
    std::optional<int64_t> role_sliver;
    // The ingot price the dialog shows, with its goods.
    std::optional<PaidRequests::Quote> shown_quote;
    std::function<void()> close_call_back;

    std::shared_ptr<engine::Widget> title_block;  // "提示"
    std::shared_ptr<common::RichLabel> heading;
    std::shared_ptr<common::GoodsItem> goods_item;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<base::SizedLabel> num_label;
    std::shared_ptr<common::RichLabel> price_label;
    std::shared_ptr<common::CustomButton> confirm_btn;

  protected:
    void buildPanel() override;
    void onDismiss() override;
    void closeCallback() override;

  private:
    int64_t openCount() const;
    // What the shortfall costs now in ingots, worked out from every input of the price (the
    // bag, the slots bought and asked, the cost row, the items held, the shop price); nothing
    // when nothing is short or the shop names no price.
    std::optional<PaidRequests::Quote> quote() const;
    void onConfirm();
    void onBagEvent(const services::EventArgs& args, bool byId);
};

}  // namespace game
