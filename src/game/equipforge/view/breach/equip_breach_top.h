#pragma once

#include <memory>
#include <string>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "game/equipforge/view/strength/forge_top_rows.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Scale9Sprite;
class ImageView;
}  // namespace engine
namespace common {
class RichLabel;
}  // namespace common

namespace game {

class EquipForgeCtrl;

// The upper area of the forge page while a breach is due: the notice that the item must be
// breached, what the next stage gives, and a looping lock effect over the item until it is.
class EquipBreachTop : public std::enable_shared_from_this<EquipBreachTop> {
  public:
    static std::shared_ptr<EquipBreachTop> New(EquipForgeCtrl* ctrl, const engine::NodePtr& parent);
    EquipBreachTop(EquipForgeCtrl* ctrl, const engine::NodePtr& parent);
    ~EquipBreachTop();
    EquipBreachTop(const EquipBreachTop&) = delete;
    EquipBreachTop& operator=(const EquipBreachTop&) = delete;

    void setDataVo(const common::GoodsVoPtr& vo);
    void setVisible(bool flag);
    void DeleteMe();

    EquipForgeCtrl* ctrl = nullptr;
    engine::NodePtr parent_wnd;
    engine::NodePtr root_wnd;
    common::GoodsVoPtr equip_vo;
    std::shared_ptr<engine::Scale9Sprite> jianbianBg;
    ForgeItemStand stand;
    std::shared_ptr<common::RichLabel> descLabel;
    std::shared_ptr<common::RichLabel> skillLabel;
    engine::NodePtr lock_bg;
    std::string effectName;

  private:
    void build();
    void bindEvents();
    void showLock(const std::string& name);
    services::GlobalEvent::Handle breach_event = 0;
};

}  // namespace game
