#include "game/equip/ui/strengthen/equip_strengthen_top.h"

#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "engine/drawing/sprite.h"
#include "engine/widgets/layout.h"
#include "game/equip/equip_const.h"
#include "game/equip/ui/equip_attr_view.h"
#include "game/equip/ui/equip_view_parts.h"

namespace game {

namespace {
constexpr double kCardGap = 60;
}

std::shared_ptr<EquipStrengthenTop> EquipStrengthenTop::New(EquipCtrl& ctrl,
                                                            const engine::NodePtr& parent,
                                                            const std::string& tab) {
    return std::make_shared<EquipStrengthenTop>(ctrl, parent, tab);
}

EquipStrengthenTop::EquipStrengthenTop(EquipCtrl& c, const engine::NodePtr& parent,
                                       const std::string& tab)
    : ctrl(&c), parent_wnd(parent), type(tab) {
    const engine::Size size =
        engine::isLive(parent) ? parent->getContentSize() : engine::Size{723, 310};
    auto layout = engine::Layout::create();
    layout->setName("equip_strengthen_top");
    layout->setContentSize(size);
    root_wnd = layout;
    if (engine::isLive(parent)) parent->addChild(root_wnd);
    const double cx = size.width / 2;
    const double cy = size.height / 2 - 20;
    cur_equip = EquipAttrView::New(c, root_wnd, tab);
    cur_equip->setAnchorPoint(1, 0.5);
    cur_equip->setPosition(cx - kCardGap, cy);
    next_equip = EquipAttrView::New(c, root_wnd, tab);
    next_equip->setAnchorPoint(0, 0.5);
    next_equip->setPosition(cx + kCardGap, cy);
    common::createSprite(common::PathTool::getCommonRes("arrow2"), cx, cy, root_wnd)
        ->setName("arrow");
}

EquipStrengthenTop::~EquipStrengthenTop() {
    DeleteMe();
}

void EquipStrengthenTop::setDataVo(const common::GoodsVoPtr& vo) {
    if (!cur_equip || !next_equip) return;
    cur_equip->setDataVo(vo ? common::GoodsVo::wrap(vo) : engine::Value());
    // The cards keep the kind they were built with.
    if (type != EQUIP_OPEN_TYPE::STRENGTHEN && type != EQUIP_OPEN_TYPE::REFINE) return;
    const equip_view::Preview next = equip_view::preview(type, vo);
    next_equip->setDataVo(next.result, next.detail);
}

engine::Size EquipStrengthenTop::getContentSize() const {
    return root_wnd ? root_wnd->getContentSize() : engine::Size{};
}

void EquipStrengthenTop::DeleteMe() {
    if (cur_equip) cur_equip->DeleteMe();
    if (next_equip) next_equip->DeleteMe();
    cur_equip.reset();
    next_equip.reset();
    common::doRemoveFromParent(root_wnd);
    root_wnd.reset();
}

}  // namespace game
