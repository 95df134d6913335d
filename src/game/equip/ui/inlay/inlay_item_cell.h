#pragma once

#include <memory>

#include "common/goods_item.h"

namespace game {

// The jewel picture of one socket: an item cell with an empty and a locked look and an up
// arrow for a jewel that can be levelled now.
class InlayItemCell : public common::GoodsItem {
  public:
    static std::shared_ptr<InlayItemCell> New(const engine::NodePtr& parent);

    void setDataVo(const engine::Value& record);
    void unInsertInlayVo();
    void lockInlayVo();
    void isShowUpperArrow(bool show) override;

    std::shared_ptr<engine::Sprite> upper_arrow;

  private:
    void forgetShown();
};

using InlayItemCellPtr = std::shared_ptr<InlayItemCell>;

}  // namespace game
