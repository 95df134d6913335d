#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/base_view.h"
#include "engine/core/value.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "services/global_event.h"

namespace engine {
class Scale9Sprite;
class Widget;
}  // namespace engine
namespace base {
class SizedLabel;
}
namespace common {
class CustomButton;
class GoodsItem;
}  // namespace common

namespace game {

// The older item tips the older bag grid opens: the item's name, description and sources, with
// a use and a sell button on its right edge, both acting on one piece. Each opening builds the
// window anew; closing releases it.
class BackPackGoodsTips : public base::BaseView,
                          public std::enable_shared_from_this<BackPackGoodsTips> {
  public:
    static constexpr double WIDTH = 381;

    static std::shared_ptr<BackPackGoodsTips> New(const engine::Value& data = {},
                                                  std::optional<int64_t> bagCode = {},
                                                  std::optional<int64_t> usefulType = {},
                                                  std::optional<int64_t> heroBid = {});
    BackPackGoodsTips(const engine::Value& data, std::optional<int64_t> bagCode,
                      std::optional<int64_t> usefulType, std::optional<int64_t> heroBid);
    ~BackPackGoodsTips() override;

    void close() override;
    void setData();
    void setSourceInfo(const engine::Value& row);
    std::shared_ptr<engine::Widget> createTitleByLabel(const engine::NodePtr& parent,
                                                       const std::string& text, double x, double y);
    void adjustPosition();
    void requestSellGoods();
    std::string setGoodsNameStr() const;
    // Fills the gift list area the caller supplied in base_scroll_view.
    void setGiftInfo(int64_t bid);
    void hideButtons();

    engine::Value data;
    int64_t bag_code = 1;
    int64_t useful_type = 0;
    int64_t hero_bid = 0;
    int64_t item_id = 0;
    int64_t item_bid = 0;
    int64_t item_num = 0;
    bool use_btn_isVisible = false;

    std::shared_ptr<engine::Layout> layer;
    std::shared_ptr<engine::Widget> main_container;
    std::shared_ptr<engine::Scale9Sprite> background;
    std::shared_ptr<engine::Widget> source_container, message_container, title_container;
    std::shared_ptr<common::GoodsItem> goods_item;
    std::shared_ptr<base::SizedLabel> name_label, desc_label;
    std::shared_ptr<common::CustomButton> use_btn, sell_btn;
    engine::ScrollViewPtr base_scroll_view;

  protected:
    void createRootWnd() override;
    void closeCallback() override;

  private:
    void onUse();
    void onSell();
    // Blocks the button for a second under the timer's name.
    static void lockButton(const std::shared_ptr<common::CustomButton>& btn, const char* timer);

    services::GlobalEvent::Handle sell_event_ = 0, use_event_ = 0;
};

}  // namespace game
