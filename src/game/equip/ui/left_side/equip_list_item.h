#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/goods_vo.h"
#include "engine/core/geometry.h"
#include "engine/core/node.h"
#include "engine/core/value.h"

namespace base {
class SizedLabel;
}
namespace engine {
class Sprite;
class Widget;
}  // namespace engine

namespace game {

class RoleEquipCell;

// One equipment position of the slot list: the worn item as the tab's operation needs it, or
// an empty or fillable position.
class EquipListItem : public std::enable_shared_from_this<EquipListItem> {
  public:
    static constexpr double WIDTH = 303;
    static constexpr double HEIGHT = 87;
    using Callback =
        std::function<void(EquipListItem&, const common::GoodsVoPtr&, std::optional<int64_t>)>;

    static std::shared_ptr<EquipListItem> New(const engine::NodePtr& parent, int64_t pos);
    EquipListItem(const engine::NodePtr& parent, int64_t pos);
    ~EquipListItem();
    EquipListItem(const EquipListItem&) = delete;
    EquipListItem& operator=(const EquipListItem&) = delete;

    void setDataVo(const common::GoodsVoPtr& record, const engine::Value& type = {});
    void takeOffVo(const engine::Value& type);
    void canPutEquip(const engine::Value& type, const engine::Value& value);
    void setInlayJewel(const common::GoodsVoPtr& record);
    void isUpdateInlay();
    void showCircleVisible(bool flag);
    void setStartNum(int64_t n);
    void addCallBack(Callback fn);
    void setSelected(bool selected);
    bool isSelected() const;

    const common::GoodsVoPtr& getEquipVo() const { return equip_vo; }
    void setEquipVo(const common::GoodsVoPtr& record) { equip_vo = record; }
    std::optional<int64_t> getEquipId() const;
    int64_t getEquipBid() const;
    const engine::Value& getCanPutVo() const { return can_vo; }
    bool isHasEquip() const;
    bool isTakeOff() const;
    bool isCanEquip() const;
    int64_t getPos() const { return pos; }
    const engine::Value& getType() const { return type; }

    void setPosition(double x, double y);
    void setVisible(bool visible);
    engine::Size getContentSize() const { return {WIDTH, HEIGHT}; }
    const std::shared_ptr<engine::Widget>& getRootWnd() const { return root_wnd; }
    RoleEquipCell* getSlot() const { return slot.get(); }

    // ---- shared with the paged slot list's cells
    // The item's name with its lianshen grade, in its quality colour, and "+n" after it.
    static void showName(base::SizedLabel& name, base::SizedLabel& strength,
                         const common::GoodsVoPtr& record, bool withGrade);
    // The position name of an item type (EqmPos_2).
    static std::string slotName(int64_t itemType);
    // "<colour>n星" of the refine, or "尚未冲星".
    static void showRefine(base::SizedLabel& label, const common::GoodsVo& record);
    // Sockets of the item's level left to right, each with its jewel's icon.
    struct StripStyle {
        const char* socket;
        double gap;
        double iconScale;
        bool showLev;
    };
    static void fillJewelStrip(engine::Widget& strip, const common::GoodsVoPtr& record,
                               const StripStyle& style);
    // The red dot at the cell's top-left corner, made on first use.
    static void showRedDot(std::shared_ptr<engine::Sprite>& dot,
                           const std::shared_ptr<engine::Widget>& root, bool flag);
    // The tab's rule check for the item; it fires CHECK_EQUIP_UPDAT.
    static void runTabCheck(const engine::Value& type, const common::GoodsVoPtr& record);

  private:
    void setEmpty(const engine::Value& type, int64_t state);

    int64_t pos = 0;
    engine::Value type;
    int has_equip = 0;  // a RoleEquipCell::Status
    common::GoodsVoPtr equip_vo;
    engine::Value can_vo;
    Callback callback;
    std::shared_ptr<engine::Widget> root_wnd;
    std::shared_ptr<engine::Sprite> background;
    std::shared_ptr<engine::Sprite> select_frame;
    std::unique_ptr<RoleEquipCell> slot;
    std::shared_ptr<base::SizedLabel> name_label;
    std::shared_ptr<base::SizedLabel> strength_label;
    std::shared_ptr<base::SizedLabel> power_caption;
    std::shared_ptr<base::SizedLabel> power_value;
    std::shared_ptr<base::SizedLabel> lev_label;
    std::shared_ptr<base::SizedLabel> hint_label;
    std::shared_ptr<engine::Widget> jewel_strip;
    std::shared_ptr<engine::Sprite> red_dot;
};

}  // namespace game
