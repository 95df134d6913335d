#pragma once

#include <array>
#include <memory>
#include <string>

#include "common/goods_vo.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "game/equipforge/view/strength/forge_top_rows.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace engine {
class ImageView;
}
namespace common {
class CustomButton;
class RichLabel;
}  // namespace common

namespace game {

class EquipForgeCtrl;

// The upper area of the forge page in resonance mode: the item's current effect and prefix,
// what the last attempt yielded (or the hint of a random effect), the prefixes of the worn
// items of its resonance set, and the tips of the effects it can roll.
class EquipForgeGongMingTop : public std::enable_shared_from_this<EquipForgeGongMingTop> {
  public:
    static constexpr const char* kResonanceEffect = "E60509";
    static constexpr const char* kRandomLink =
        "<div fontsize=22 href=skill>?"
        "?随机效果</div>";

    static std::shared_ptr<EquipForgeGongMingTop> New(EquipForgeCtrl* ctrl,
                                                      const engine::NodePtr& parent);
    EquipForgeGongMingTop(EquipForgeCtrl* ctrl, const engine::NodePtr& parent);
    ~EquipForgeGongMingTop();
    EquipForgeGongMingTop(const EquipForgeGongMingTop&) = delete;
    EquipForgeGongMingTop& operator=(const EquipForgeGongMingTop&) = delete;

    void setDataVo(const common::GoodsVoPtr& vo);
    // The tips text of the effects the shown item can roll; "" when no tips open.
    std::string resonanceTipsText() const;
    void showResonanceTips(engine::Vec2 position);
    void playEffectByLabelPos(const engine::NodePtr& label, double offset);
    void setVisible(bool flag);
    void DeleteMe();

    EquipForgeCtrl* ctrl = nullptr;
    engine::NodePtr parent_wnd;
    engine::NodePtr root_wnd;
    common::GoodsVoPtr equip_vo;
    std::shared_ptr<common::CustomButton> preview_btn;
    ForgeItemStand stand;
    std::shared_ptr<base::SizedLabel> cur_prefix;
    std::shared_ptr<common::RichLabel> cur_effect;
    std::shared_ptr<base::SizedLabel> next_prefix;
    std::shared_ptr<common::RichLabel> next_effect;
    std::array<std::shared_ptr<common::RichLabel>, 3> tao_labels;

  private:
    void build();
    void bindEvents();
    services::GlobalEvent::Handle succ_event = 0;
    services::GlobalEvent::Handle save_event = 0;
};

}  // namespace game
