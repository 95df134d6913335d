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
class ImageView;
class TextAtlas;
}  // namespace engine
namespace game {

// One column of the strengthen top: the strengthen level, the power and the attribute rows of
// one item record, each base value with its strengthen bonus beside it.
class EquipStrengthAttr : public engine::Widget {
  public:
    static constexpr double kWidth = 160;
    static constexpr double kHeight = 200;

    static std::shared_ptr<EquipStrengthAttr> create();

    void setDataVo(const common::GoodsVoPtr& vo, bool withArrows = false);
    // With `compare` the column shows the record's own_* values and the gain over them.
    void setExtendsVo(const common::GoodsVoPtr& vo, bool compare);
    void setEquipAttr(const common::GoodsVoPtr& vo, bool withArrows);
    void clearAllLabel();
    void setFontSize(double size) { fontSize = size; }
    void setGrapH(double height) { grapHeight = height; }
    void DeleteMe();

    double fontSize = 24;
    double grapHeight = 32;
    std::shared_ptr<engine::TextAtlas> strength_lev;
    std::shared_ptr<base::SizedLabel> power_value;
    std::vector<std::shared_ptr<base::SizedLabel>> base_attrs;
    std::vector<std::shared_ptr<base::SizedLabel>> strength_attrs;
    std::vector<std::shared_ptr<engine::ImageView>> arrows_up;
    // Comparison nodes, made on first use.
    std::shared_ptr<engine::TextAtlas> add_lev;
    std::shared_ptr<base::SizedLabel> add_power;
    std::shared_ptr<engine::ImageView> lev_arrow;
    std::shared_ptr<engine::ImageView> power_arrow;

  private:
    void build();
    void showCompare(int64_t levGain, int64_t powerGain);
    void hideCompare();
};

}  // namespace game
