#pragma once

#include <memory>
#include <string>

#include "common/goods_vo.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "services/global_event.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Sprite;
class Widget;
}  // namespace engine
namespace common {
class CustomButton;
class GoodsItem;
}  // namespace common

namespace game {

class EquipCtrl;

// The upper area of the wash selection: the item, its power, base and wash attributes, the
// wash grade and skill; flashes over the wash lines on a wash success; the wash-skill preview.
class EquipStarTop : public std::enable_shared_from_this<EquipStarTop> {
  public:
    static constexpr double kLinePitch = 24;
    static constexpr double kColumnPitch = 150;
    static constexpr int kLinesPerColumn = 3;

    static std::shared_ptr<EquipStarTop> New(EquipCtrl& ctrl, const engine::NodePtr& parent,
                                             const std::string& tab);
    EquipStarTop(EquipCtrl& ctrl, const engine::NodePtr& parent, const std::string& tab);
    ~EquipStarTop();
    EquipStarTop(const EquipStarTop&) = delete;
    EquipStarTop& operator=(const EquipStarTop&) = delete;

    void setDataVo(const common::GoodsVoPtr& vo, const std::string& tab = "");
    void setVisible(bool visible);
    engine::Size getContentSize() const;
    // A heading bar of 210 x 30 with its top left corner at the point, added to the root.
    std::shared_ptr<engine::Widget> createTitle(const std::string& text, double x, double y);
    void DeleteMe();

    // The point of line i (from 0) on the three-line grid, relative to its area's top left.
    static engine::Vec2 gridPoint(int index);

    // ---- state (the design's names)
    EquipCtrl* ctrl = nullptr;
    engine::NodeWeak parent_wnd;
    std::string type;
    std::shared_ptr<engine::Widget> root_wnd;
    common::GoodsVoPtr equip_vo;
    std::shared_ptr<common::GoodsItem> equip_cell;
    std::shared_ptr<base::SizedLabel> power_label;
    std::shared_ptr<engine::Widget> attr_container;
    std::shared_ptr<engine::Widget> xilian_container;
    std::shared_ptr<engine::Sprite> pingfen_img;
    std::shared_ptr<engine::Sprite> lev_img;
    std::shared_ptr<common::CustomButton> skill_effect;
    services::GlobalEvent::Handle xilian_event = 0;

  private:
    void build();
    void onXilianSuccess(const services::EventArgs& args);
    void onPreview();
    double skillLineY(int washCount) const;
};

using EquipStarTopPtr = std::shared_ptr<EquipStarTop>;

}  // namespace game
