#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/goods_vo.h"
#include "engine/widgets/widget.h"

namespace base {
class SizedLabel;
}
namespace engine {
class TextAtlas;
}
namespace common {
class RichLabel;
}

namespace game {

// One side of the level-up top: the current item with its strengthen level, power and
// attributes, or the next item with its strengthen level after the level-up and the ranges its
// base attributes are rolled in.
class EquipForgeLevAttr : public engine::Widget {
  public:
    static std::shared_ptr<EquipForgeLevAttr> create();

    void setDataVo(const common::GoodsVoPtr& vo, bool isNext = false);
    // On the next side: the current strengthen level (charm placed) or the lowered one.
    void setCurStrengthLev(bool keep);
    void downStrengthLev(const common::GoodsVoPtr& vo, bool isNext);
    void setEquipAttr(const common::GoodsVoPtr& vo, bool isNext);
    void clearAllLabel();
    void DeleteMe();

    std::shared_ptr<base::SizedLabel> qianghua_label;
    std::shared_ptr<engine::TextAtlas> strength_lev;
    std::shared_ptr<base::SizedLabel> power_label;
    std::shared_ptr<base::SizedLabel> power_value;
    common::GoodsVoPtr equip_vo;
    bool is_next = false;
    std::vector<std::shared_ptr<common::RichLabel>> base_attrs;

  private:
    void build();
    std::shared_ptr<common::RichLabel> row(size_t index);
};

}  // namespace game
