/*
 * Shows one equipment position through a GoodsItem, with the arrow as a child of the item's root
 * so that both move together. The three state methods set the state and the item's data; the level
 * mark and the arrow are switched separately, so a caller changing the state sets those as well.
 */
#include "common/role_equip_cell.h"

#include "common/goods_item.h"
#include "common/node_factories.h"
#include "common/path_tool.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/text_atlas.h"
#include "engine/widgets/widget.h"

namespace game {

std::unique_ptr<RoleEquipCell> RoleEquipCell::New(const engine::NodePtr& parent, int64_t pos) {
    return std::make_unique<RoleEquipCell>(parent, pos);
}

RoleEquipCell::RoleEquipCell(const engine::NodePtr& parent, int64_t position) : pos(position) {
    goods = common::GoodsItem::New(parent);
    goods->getRootWnd()->setName("slot");
    arrow = common::createSprite(common::PathTool::getCommonRes("xiangshang"), 5, 7,
                                 goods->getRootWnd(), engine::Vec2{0, 0}, {}, 5);
    arrow->setName("upper_arrow");
    arrow->setVisible(false);
}

RoleEquipCell::~RoleEquipCell() {
    // getGoods hands out a plain pointer, which must not be used once the cell is gone.
    if (goods) goods->DeleteMe();
}

void RoleEquipCell::putOnEquip(const common::GoodsVoPtr& record) {
    state = Status::PUT_ON_EQUIP;
    goods->setData(common::GoodsVo::wrap(record));
    goods->setNum(engine::Value(""));
}

void RoleEquipCell::takeOffEquip() {
    state = Status::TAKE_OFF_EQUIP;
    goods->setData(engine::Value());
}

// A fillable position shows the fitting item greyed, as an offer.
void RoleEquipCell::canPutEquip(const engine::Value& value) {
    state = Status::CAN_PUT_EQUIP;
    goods->setData(value);
    goods->setItemStatus(false);
}

void RoleEquipCell::isShowLev(bool show) {
    // The wish is not stored: while the item has no level mark, the call has no effect.
    if (goods->strength_lev) goods->strength_lev->setVisible(show);
}

void RoleEquipCell::isShowUpperArrow(bool show) {
    arrow->setVisible(show);
}

bool RoleEquipCell::upperArrowShown() const {
    return arrow->isVisible();
}

void RoleEquipCell::setAnchorPoint(double x, double y, engine::SourceLocation where) {
    // `where` is passed on so that the check names the cell's caller and not this line.
    goods->setAnchorPoint(x, y, where);
}

void RoleEquipCell::setPosition(double x, double y, engine::SourceLocation where) {
    goods->setPosition(x, y, where);
}

}  // namespace game
