#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/goods_vo.h"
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
}  // namespace common

namespace game {

class EquipForgeCtrl;
class EquipForgeStarAttr;

// The upper area of the forge page on the star-up tab: the item, its star grooves and the
// attributes now and after one more star; the new star pops after a star-up.
class EquipForgeStarTop : public std::enable_shared_from_this<EquipForgeStarTop> {
  public:
    struct StarSlot {
        std::shared_ptr<engine::ImageView> groove;
        std::shared_ptr<engine::ImageView> star;
    };

    static std::shared_ptr<EquipForgeStarTop> New(EquipForgeCtrl* ctrl,
                                                  const engine::NodePtr& parent);
    EquipForgeStarTop(EquipForgeCtrl* ctrl, const engine::NodePtr& parent);
    ~EquipForgeStarTop();
    EquipForgeStarTop(const EquipForgeStarTop&) = delete;
    EquipForgeStarTop& operator=(const EquipForgeStarTop&) = delete;

    void setDataVo(const common::GoodsVoPtr& vo);
    void setEquipStar(int64_t stars, int64_t grooves);
    void playEffect(int64_t index);
    void setVisible(bool flag);
    void DeleteMe();

    EquipForgeCtrl* ctrl = nullptr;
    engine::NodePtr parent_wnd;
    engine::NodePtr root_wnd;
    common::GoodsVoPtr equip_vo;
    ForgeItemStand stand;
    std::shared_ptr<EquipForgeStarAttr> cur_equip;
    std::shared_ptr<EquipForgeStarAttr> next_equip;
    std::shared_ptr<engine::ImageView> arrow;
    std::shared_ptr<engine::ImageView> state_image;
    std::shared_ptr<common::CustomButton> btn;
    // Slot k at index k - 1.
    std::vector<StarSlot> star_list;

  private:
    void build();
    void bindEvents();
    services::GlobalEvent::Handle star_event = 0;
};

}  // namespace game
