#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/base_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/widget.h"

namespace engine {
class Button;
class Scale9Sprite;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace common {

class CustomButton;
class GoodsItem;
class RichLabel;

// Confirms a purchase or another single action: a title, a rich-text message, optionally the
// cell of an item (touching it shows the item tips) and one action button, with a close button
// and a dimmed surround that cancel. Opens and closes as a view (released when closed). The
// message is markup: text players control goes through escapeRichText first.
class BuyAlert : public base::BaseView, public std::enable_shared_from_this<BuyAlert> {
  public:
    static constexpr double kWidth = 444;
    static constexpr double kHeight = 334;

    using Fn = std::function<void()>;

    static std::shared_ptr<BuyAlert> show(const std::string& title, const std::string& message,
                                          std::optional<int64_t> goods_bid = {}, Fn applyFun = {},
                                          Fn cancelFun = {},
                                          std::optional<std::string> btnLabel = {});

    BuyAlert(const std::string& title, const std::string& message, std::optional<int64_t> goods_bid,
             std::optional<std::string> btnLabel);

    void setApplyFun(Fn fn) { applyFun = std::move(fn); }
    void setCancelFun(Fn fn) { cancelFun = std::move(fn); }
    void close() override;

    double WIDTH = kWidth;
    double HEIGHT = kHeight;
    std::string title_ = "提示";
    std::string content_;
    std::optional<int64_t> goods_bid_;
    std::optional<std::string> btnLabel;
    Fn applyFun;
    Fn cancelFun;

    std::shared_ptr<engine::Layout> layer;  // the design's root_wnd
    std::shared_ptr<engine::Widget> panel;
    std::shared_ptr<engine::Scale9Sprite> background;
    std::shared_ptr<engine::Button> close_btn;
    std::shared_ptr<base::SizedLabel> title_label;
    std::shared_ptr<RichLabel> message_label;
    std::shared_ptr<CustomButton> apply_btn;
    std::shared_ptr<GoodsItem> item_cell;  // the item bought, when one is named

  protected:
    void createRootWnd() override;

  private:
    void onCancel();
};

using BuyAlertPtr = std::shared_ptr<BuyAlert>;

}  // namespace common
