#pragma once

#include <memory>
#include <vector>

#include "common/goods_vo.h"
#include "engine/widgets/widget.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
}

namespace game {

// One column of the star-up top: the star count and each base attribute with the percentage
// its star count adds.
class EquipForgeStarAttr : public engine::Widget {
  public:
    static std::shared_ptr<EquipForgeStarAttr> create();

    void setDataVo(const common::GoodsVoPtr& vo, bool withArrows = false);
    void DeleteMe();

    std::shared_ptr<base::SizedLabel> power_value;
    common::GoodsVoPtr equip_vo;
    std::vector<std::shared_ptr<base::SizedLabel>> base_attrs;
    std::vector<std::shared_ptr<base::SizedLabel>> strength_attrs;
    std::vector<std::shared_ptr<engine::ImageView>> arrows_up;

  private:
    void build();
};

}  // namespace game
