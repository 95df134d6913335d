#pragma once

#include <cstdint>
#include <memory>

#include "common/goods_vo.h"
#include "engine/core/node.h"
#include "engine/core/source_location.h"
#include "engine/core/value.h"

namespace engine {
class Sprite;
class Widget;
}  // namespace engine
namespace common {
class GoodsItem;
}

namespace game {

// The picture of one equipment position: the worn item, the empty position, or a backpack
// item that fits it, with a level mark and an up arrow.
class RoleEquipCell {
  public:
    // The states of a position cell.
    enum class Status { NONE = 0, PUT_ON_EQUIP = 1, CAN_PUT_EQUIP = 2, TAKE_OFF_EQUIP = 3 };

    static std::unique_ptr<RoleEquipCell> New(const engine::NodePtr& parent, int64_t pos);
    RoleEquipCell(const engine::NodePtr& parent, int64_t pos);
    ~RoleEquipCell();
    RoleEquipCell(const RoleEquipCell&) = delete;
    RoleEquipCell& operator=(const RoleEquipCell&) = delete;

    void putOnEquip(const common::GoodsVoPtr& record);
    void takeOffEquip();
    void canPutEquip(const engine::Value& value);
    void isShowLev(bool show);
    void isShowUpperArrow(bool show);
    // `where` names the placing call for the place check (engine/widgets/place_check.h).
    void setAnchorPoint(double x, double y,
                        engine::SourceLocation where = engine::SourceLocation::current());
    void setPosition(double x, double y,
                     engine::SourceLocation where = engine::SourceLocation::current());

    Status status() const { return state; }
    bool upperArrowShown() const;
    common::GoodsItem* getGoods() const { return goods.get(); }

  private:
    int64_t pos = 0;
    Status state = Status::NONE;
    std::shared_ptr<common::GoodsItem> goods;
    std::shared_ptr<engine::Sprite> arrow;
};

}  // namespace game
