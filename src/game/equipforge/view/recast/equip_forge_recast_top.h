#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "game/equipforge/view/strength/forge_top_rows.h"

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
class EquipForgeRecastAttr;

// The upper area of the forge page on the recast tab: the item as it is beside its pending
// recast result, or beside the preview of what a recast can give.
class EquipForgeRecastTop : public std::enable_shared_from_this<EquipForgeRecastTop> {
  public:
    static constexpr const char* kNoPreview = "没有对应装备的洗练效果预览！";

    static std::shared_ptr<EquipForgeRecastTop> New(EquipForgeCtrl* ctrl,
                                                    const engine::NodePtr& parent);
    EquipForgeRecastTop(EquipForgeCtrl* ctrl, const engine::NodePtr& parent);
    ~EquipForgeRecastTop();
    EquipForgeRecastTop(const EquipForgeRecastTop&) = delete;
    EquipForgeRecastTop& operator=(const EquipForgeRecastTop&) = delete;

    void setDataVo(const common::GoodsVoPtr& vo);
    void setRecastEquipVo();
    // The wash skills an item's type can receive up to its level, at (x, y) of node.
    static void showRecastTips(int64_t bid, double x, double y, const engine::NodePtr& node);
    // The skill ids showRecastTips lists for an item, in order.
    static std::vector<int64_t> recastSkillList(int64_t bid);
    void setVisible(bool flag);
    void DeleteMe();

    EquipForgeCtrl* ctrl = nullptr;
    engine::NodePtr parent_wnd;
    engine::NodePtr root_wnd;
    common::GoodsVoPtr equip_vo;
    std::shared_ptr<common::CustomButton> skill_effect;
    ForgeItemStand stand;
    std::shared_ptr<EquipForgeRecastAttr> cur_equip;
    std::shared_ptr<EquipForgeRecastAttr> next_equip;
    std::shared_ptr<engine::ImageView> arrow;

  private:
    void build();
};

}  // namespace game
