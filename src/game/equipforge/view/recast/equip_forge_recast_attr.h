#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/goods_vo.h"
#include "engine/widgets/widget.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
}
namespace common {
class RichLabel;
}

namespace game {

// One side of the recast top: an item in its present state, a pending recast result compared
// with it, or the preview of what a recast can give.
class EquipForgeRecastAttr : public engine::Widget {
  public:
    static std::shared_ptr<EquipForgeRecastAttr> create();

    void setDataVo(const common::GoodsVoPtr& vo, bool isCandidate = false,
                   const common::GoodsVoPtr& current = nullptr);
    void setFreeDataVo(const common::GoodsVoPtr& vo, bool isCandidate = true,
                       const common::GoodsVoPtr& current = nullptr);
    void setRecastPowerVo(const common::GoodsVoPtr& vo, bool isCandidate,
                          const common::GoodsVoPtr& current);
    void setEquipAttr(const common::GoodsVoPtr& vo, bool isCandidate,
                      const common::GoodsVoPtr& current);
    void setFreeAttrVo(const common::GoodsVoPtr& vo, bool isCandidate);
    // "xiayi" below the reference, "xiangtong" equal, "xiangshang" above.
    static std::string getResByCompareNum(double reference, double candidate);
    void clearAllLabel();
    void DeleteMe();

    std::shared_ptr<base::SizedLabel> power_label;
    std::shared_ptr<base::SizedLabel> power_value;
    std::shared_ptr<engine::ImageView> arrow_up;
    common::GoodsVoPtr equip_vo;
    std::vector<std::shared_ptr<common::RichLabel>> base_attrs;
    std::vector<std::shared_ptr<base::SizedLabel>> strength_attrs;
    std::vector<std::shared_ptr<engine::ImageView>> arrows_up;

  private:
    void build();
    std::shared_ptr<common::RichLabel> row(size_t index);
    double rowY(size_t index) const;
};

}  // namespace game
