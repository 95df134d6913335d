#pragma once

#include <functional>
#include <memory>

#include "engine/core/value.h"
#include "engine/widgets/widget.h"
#include "game/equipforge/view/strength/forge_top_rows.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
}
namespace common {
class CustomButton;
class GoodsItem;
class RichLabel;
}  // namespace common

namespace game {

// One row of the resonance stone picker: a ResonateConsume row with what the player owns.
class EquipForgeResonanceItem : public engine::Widget {
  public:
    static constexpr double kWidth = 616;
    static constexpr double Height = 121;

    using ChooseFn = std::function<void(const engine::Value& row)>;

    static std::shared_ptr<EquipForgeResonanceItem> create();

    void setDataVo(const engine::Value& row);
    void addCallBack(ChooseFn fn) { call_back = std::move(fn); }
    // What the row's button does: choose when enough is owned, else show the stone's sources.
    void onButton();

    engine::Value goodsVo;
    bool is_enougth = false;
    ForgeTopRows::StoneRowParts parts;
    std::shared_ptr<common::RichLabel> cost_label;
    std::shared_ptr<common::RichLabel> desc_label;
    std::shared_ptr<common::CustomButton> btn;
    ChooseFn call_back;

  private:
    void build();
};

}  // namespace game
