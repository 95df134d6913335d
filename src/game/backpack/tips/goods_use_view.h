#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "common/item_dialog.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}

namespace common {
class CommonNumBar;
class CustomButton;
class GoodsItem;
}  // namespace common

namespace engine {
class Sprite;
}

namespace game {

// How many of a stack to use: the item, "数量" with a count bar from 1 to the stack, "取 消" and
// "使 用". The use request goes out with the count unless a caller gave its own action.
class GoodsUseView : public ItemDialog {
  public:
    static constexpr double kWidth = 444;
    static constexpr double kHeight = 330;
    // use_num of the use request is one byte: a larger stack is used at most this many at once.
    static constexpr int64_t kMaxUseCount = 255;

    using SingleCallBack = std::function<void(int64_t count)>;

    // A new dialog, opened.
    static std::shared_ptr<GoodsUseView> New();
    GoodsUseView();

    void setDataVo(const engine::Value& goodsVo, bool isRole, const engine::Value& roleVo);
    // From then on "使 用" calls the action with the count and does nothing else.
    void addSingleCallBack(SingleCallBack action) { single_call_back = std::move(action); }

    engine::Value goods_vo;
    bool is_role = true;
    engine::Value roleVo;
    SingleCallBack single_call_back;

    std::shared_ptr<common::CustomButton> use_btn;
    std::shared_ptr<common::CustomButton> cancel_btn;
    std::shared_ptr<common::CommonNumBar> num_bar;
    std::shared_ptr<base::SizedLabel> numBarLabel;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<engine::Sprite> goodsBg;
    std::shared_ptr<common::GoodsItem> goods_item;

  protected:
    void buildPanel() override;
    void closeCallback() override;

  private:
    void onUse();
};

}  // namespace game
