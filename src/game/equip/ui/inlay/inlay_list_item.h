/*
 * Declares a socket widget that wraps a root layout, an item cell and two labels, and remembers
 * the jewel and worn item it shows. The host picks the look through one of the three state methods
 * and reads it back through the getters. The raw pointers from getCell and the label getters are
 * borrowed and must not be used after the socket is gone.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "common/goods_vo.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Widget;
class Scale9Sprite;
}  // namespace engine

namespace game {

class EquipCtrl;
class InlayItemCell;

// One jewel socket of a worn item: filled, empty or locked (InlayItemType).
class InlayListItem : public std::enable_shared_from_this<InlayListItem> {
  public:
    // The list view places sockets 173 apart, which leaves a gap of 5 between neighbours.
    static constexpr double WIDTH = 168;
    static constexpr double HEIGHT = 178;
    using Callback = std::function<void(InlayListItem&)>;

    static std::shared_ptr<InlayListItem> New(EquipCtrl* ctrl, const engine::NodePtr& parent,
                                              const engine::Value& type = {});
    InlayListItem(EquipCtrl* ctrl, const engine::NodePtr& parent, const engine::Value& type);
    ~InlayListItem();
    InlayListItem(const InlayListItem&) = delete;
    InlayListItem& operator=(const InlayListItem&) = delete;

    void setDataVo(const engine::Value& jewel, const common::GoodsVoPtr& item);
    void unInsertInlayVo(const common::GoodsVoPtr& item);
    void lockInlayVo(int64_t openLevel, const common::GoodsVoPtr& item);
    void playEffect();

    // Stays 0 until one of the three state methods has run.
    int64_t getStatus() const { return status; }
    // An empty value while the socket is empty or locked.
    const engine::Value& getJewelVo() const { return jewel_vo; }
    const common::GoodsVoPtr& getEquipVo() const { return equip_vo; }
    int64_t getJewelBid() const;

    void setSelected(bool selected);
    bool isSelected() const;
    // The fixed design size, not read from the root, so a scale on the root does not show here.
    engine::Size getContentSize() const { return {WIDTH, HEIGHT}; }
    void setPosition(double x, double y);
    void setVisible(bool visible);
    void addCallBack(Callback fn);

    const std::shared_ptr<engine::Widget>& getRootWnd() const { return root_wnd; }
    InlayItemCell* getCell() const { return equip_cell.get(); }
    base::SizedLabel* getNameLabel() const { return equip_name.get(); }
    base::SizedLabel* getAttrLabel() const { return attr_value.get(); }

  private:
    // Borrowed; the socket never deletes it.
    EquipCtrl* ctrl = nullptr;
    engine::Value type;
    engine::Value jewel_vo;
    // Shared with the caller, so changes made to the record in place are visible through it, but
    // the look follows only on the next state call.
    common::GoodsVoPtr equip_vo;
    int64_t status = 0;
    // Empty until addCallBack, hence the test before each call.
    Callback callback;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Scale9Sprite> background;
    std::shared_ptr<InlayItemCell> equip_cell;
    std::shared_ptr<base::SizedLabel> equip_name;
    std::shared_ptr<base::SizedLabel> attr_value;
};

}  // namespace game
