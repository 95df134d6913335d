#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/base_view.h"
#include "common/day_payment.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"
#include "game/backpack/tips/less_view_frame.h"

namespace engine {
class Button;
}
namespace common {
class CustomButton;
class GoodsItem;
class RadioButton;
class RichLabel;
}  // namespace common

namespace game {

// "材料不足": the items missing for an action, a confirm button priced in one asset, and the
// "今日不再提示" box. The view never buys: the caller's confirm callback does (for a purchase,
// PaidRequests::onQuotedTap at the price the view shows).
class GoodsLessView : public base::BaseView, public std::enable_shared_from_this<GoodsLessView> {
  public:
    static constexpr double kWidth = 444;
    static constexpr double kHeight = 334;
    using Confirm = std::function<void()>;

    // items: list of {item_bid, count}; price: amount of the asset `assetKey` ("gold", or a
    // role record key); extraCosts: nil or a list of {assets_code, val}. `dayPrice` is the price
    // the purchase pays: a tick of the box silences `remindKey` for the rest of the day for the
    // payment shown (payment()), so a higher price or another asset asks again. Gives nothing
    // (and shows nothing) while silenced: the caller then goes on at once.
    static std::shared_ptr<GoodsLessView> show(const engine::Value& items,
                                               const engine::Value& price,
                                               const std::string& assetKey, Confirm onConfirm,
                                               const std::string& remindKey, int64_t dayPrice,
                                               const engine::Value& extraCosts = {});

    // The payment the window shows: `dayPrice` of `assetKey` and the extra costs besides.
    static common::DayPayment payment(const std::string& assetKey, int64_t dayPrice,
                                      const engine::Value& extraCosts = {});

    GoodsLessView() = default;
    void setDataVo(const engine::Value&) {}
    void close() override;

    // ---- state (the design's names)
    engine::Value items;
    engine::Value price;
    std::string assetKey;
    Confirm onConfirm;
    std::string remindKey;
    engine::Value extraCosts;
    int64_t dayPrice = 0;

    // ---- nodes
    std::shared_ptr<engine::Layout> layer;
    std::shared_ptr<engine::Widget> panel;
    std::shared_ptr<engine::Button> close_btn;
    std::shared_ptr<common::CustomButton> confirm_btn;
    std::shared_ptr<common::RichLabel> btn_rich_label;
    std::shared_ptr<common::RichLabel> cost_label;
    std::shared_ptr<common::RadioButton> check_box;
    std::vector<std::shared_ptr<common::GoodsItem>> item_cells;

  protected:
    void createRootWnd() override;

  private:
    void registerEvents();
    void initParam();
    void fillItems(double rowY);
    void onConfirmTouched();
    void onCheck(bool ticked) const;
    LessViewFrame frame_;
};

using GoodsLessViewPtr = std::shared_ptr<GoodsLessView>;

}  // namespace game
