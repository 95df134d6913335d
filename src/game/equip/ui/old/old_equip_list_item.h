/*
 * Declares a list row that displays one goods record, reports touches through a single callback
 * and is selected, moved and hidden by its host. The row attaches its root to the parent when
 * built and takes it off when destroyed, so the host must hold the shared_ptr for as long as the
 * row should be seen.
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
namespace common {
class GoodsItem;
}
namespace engine {
class Sprite;
class Widget;
}  // namespace engine

namespace game {

class EquipCtrl;

// One row of the paged slot list: a worn item that fits the tab.
class OldEquipListItem : public std::enable_shared_from_this<OldEquipListItem> {
  public:
    // The root, its background and getContentSize all use this width and the height below, so a
    // change here also alters the spacing of a host that reads them.
    static constexpr double WIDTH = 293;
    static constexpr double HEIGHT = 118;
    using Callback = std::function<void(OldEquipListItem&, const common::GoodsVoPtr&)>;

    // Use this rather than a bare constructor call: enable_shared_from_this needs a shared_ptr
    // that owns the row.
    static std::shared_ptr<OldEquipListItem> New(EquipCtrl* ctrl, const engine::NodePtr& parent,
                                                 const engine::Value& type);
    OldEquipListItem(EquipCtrl* ctrl, const engine::NodePtr& parent, const engine::Value& type);
    ~OldEquipListItem();
    OldEquipListItem(const OldEquipListItem&) = delete;
    OldEquipListItem& operator=(const OldEquipListItem&) = delete;

    // Leaving out the type keeps the one from the constructor or the last call.
    void setDataVo(const common::GoodsVoPtr& record, const engine::Value& type = {});
    void setInlayJewel(const common::GoodsVoPtr& record);
    void showCircleVisible(bool flag);
    void setStartNum(int64_t) {}
    void addCallBack(Callback fn);
    void setSelected(bool selected);
    bool isSelected() const;
    // Swaps the record without redrawing. Ids and the callback use the new one at once, while the
    // labels keep the old content until setDataVo runs.
    void setEquipVo(const common::GoodsVoPtr& record) { equip_vo = record; }
    const common::GoodsVoPtr& getEquipVo() const { return equip_vo; }
    int64_t getEquipId() const;
    int64_t getEquipBid() const;
    void setPosition(double x, double y);
    void setVisible(bool visible);
    bool isVisible() const;
    engine::Size getContentSize() const { return {WIDTH, HEIGHT}; }
    const std::shared_ptr<engine::Widget>& getRootWnd() const { return root_wnd; }

  private:
    EquipCtrl* ctrl = nullptr;
    engine::Value type;
    // May be null, in which case both id getters return 0.
    common::GoodsVoPtr equip_vo;
    Callback callback;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Sprite> select_frame;
    std::shared_ptr<common::GoodsItem> goods;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<base::SizedLabel> strength_label;
    std::shared_ptr<base::SizedLabel> lev_label;
    std::shared_ptr<base::SizedLabel> power_caption;
    std::shared_ptr<base::SizedLabel> power_value;
    std::shared_ptr<engine::Widget> jewel_strip;
    std::shared_ptr<engine::Sprite> red_dot;
};

}  // namespace game
