#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/goods_vo.h"
#include "common/role_equip_cell.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"

namespace engine {
class ImageView;
class Layout;
class Scale9Sprite;
class Sprite;
class Widget;
}  // namespace engine

namespace base {
class SizedLabel;
}

namespace common {
class GoodsItem;
}

namespace game {

// The states of an equipment slot row: those of its position cell.
using RoleEquipCellStatus = RoleEquipCell::Status;

// One row of the forge slot list: the item worn at one display position as the current tab
// needs it, or a hint and the bag item that would fit an empty position.
class EquipForgeListItem : public std::enable_shared_from_this<EquipForgeListItem> {
  public:
    static constexpr double kWidth = 290;
    static constexpr double kHeight = 100;

    // Touch: (row, worn item or null, position).
    using Callback =
        std::function<void(EquipForgeListItem* row, const common::GoodsVoPtr& item, int64_t pos)>;

    EquipForgeListItem(const engine::NodePtr& parent, int64_t pos);
    ~EquipForgeListItem();
    EquipForgeListItem(const EquipForgeListItem&) = delete;
    EquipForgeListItem& operator=(const EquipForgeListItem&) = delete;

    // Shows a worn item for the tab (an empty tab keeps the row's tab); nothing for null.
    void setDataVo(const common::GoodsVoPtr& item, const std::string& tab = "");
    void takeOffVo(const std::string& tab);
    void canPutEquip(const std::string& tab, const common::GoodsVoPtr& fitting);

    void setSelected(bool flag);
    bool isSelected() const { return selected_; }

    const common::GoodsVoPtr& getEquipVo() const { return equip_vo; }
    void setEquipVo(const common::GoodsVoPtr& item) { equip_vo = item; }
    std::optional<int64_t> getEquipId() const;
    std::optional<int64_t> getEquipBid() const;
    const common::GoodsVoPtr& getCanPutVo() const { return can_vo; }

    bool isHasEquip() const { return has_equip == RoleEquipCellStatus::PUT_ON_EQUIP; }
    bool isCanEquip() const { return has_equip == RoleEquipCellStatus::CAN_PUT_EQUIP; }
    bool isTakeOff() const { return has_equip == RoleEquipCellStatus::TAKE_OFF_EQUIP; }

    void showCircleVisible(bool flag);
    bool isCircleVisible() const;
    // On the inlay tab with an item: the up-arrow when a jewel in it can be levelled now.
    void isUpdateInlay();
    void setInlayJewel(const common::GoodsVo& item);
    void showMark(bool show, const std::string& image = "bg_label2", const std::string& text = "",
                  double fontSize = 17, int64_t colour = 5);

    void addCallBack(Callback fn);
    void setPosition(double x, double y);
    void setVisible(bool visible);
    engine::Size getContentSize() const { return {kWidth, kHeight}; }
    const std::shared_ptr<engine::Widget>& getRoot() const { return root_wnd; }
    int64_t getPos() const { return pos; }
    const std::string& getType() const { return type; }
    bool isUpArrowShown() const { return up_arrow_; }

    // ---- fields
    int64_t pos = 0;
    std::string type;
    RoleEquipCellStatus has_equip = RoleEquipCellStatus::TAKE_OFF_EQUIP;
    common::GoodsVoPtr equip_vo;
    common::GoodsVoPtr can_vo;

  private:
    void showEmpty(const std::string& tab);
    void fillForTab(const common::GoodsVo& item);
    void fillPartnerRow(const common::GoodsVo& item);
    void fillResonanceLine(const common::GoodsVo& item);
    void runCheck(const common::GoodsVoPtr& item);
    void setBackground(const std::string& image);
    common::GoodsItem* cellGoods() const;

    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Scale9Sprite> background;
    std::shared_ptr<engine::Scale9Sprite> select_frame;
    std::unique_ptr<RoleEquipCell> equip_cell;
    std::shared_ptr<base::SizedLabel> equip_name;
    std::shared_ptr<base::SizedLabel> equip_lev;
    std::shared_ptr<base::SizedLabel> hint_label;
    engine::NodePtr jewel_panel;
    std::shared_ptr<base::SizedLabel> power_label;
    std::shared_ptr<base::SizedLabel> power_value;
    std::shared_ptr<engine::Sprite> red_dot;
    engine::NodePtr mark_ribbon;
    std::shared_ptr<base::SizedLabel> mark_label;
    Callback call_back;
    bool selected_ = false;
    bool up_arrow_ = false;
};

}  // namespace game
