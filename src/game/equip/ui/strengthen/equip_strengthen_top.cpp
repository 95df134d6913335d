/*
 * Shows an item's current state beside a preview of its next one on a pair of cards. The
 * constructor has the shared equip_view helpers build the pair, setDataVo fills both cards, and
 * DeleteMe, which the destructor also runs, gives them back to the helpers.
 */
#include "game/equip/ui/strengthen/equip_strengthen_top.h"

#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "engine/drawing/sprite.h"
#include "game/equip/equip_const.h"
#include "game/equip/ui/equip_attr_view.h"
#include "game/equip/ui/equip_view_parts.h"

namespace game {

std::shared_ptr<EquipStrengthenTop> EquipStrengthenTop::New(EquipCtrl& ctrl,
                                                            const engine::NodePtr& parent,
                                                            const std::string& tab) {
    return std::make_shared<EquipStrengthenTop>(ctrl, parent, tab);
}

EquipStrengthenTop::EquipStrengthenTop(EquipCtrl& c, const engine::NodePtr& parent,
                                       const std::string& tab)
    : ctrl(&c), parent_wnd(parent), type(tab) {
    auto cards = equip_view::makeCardPair(c, parent, tab, "equip_strengthen_top", "arrow2");
    root_wnd = cards.root;
    cur_equip = cards.cur;
    next_equip = cards.next;
}

EquipStrengthenTop::~EquipStrengthenTop() {
    DeleteMe();
}

// A null item passes an empty value to the current card. For a tab other than STRENGTHEN or REFINE
// the next card is not touched.
void EquipStrengthenTop::setDataVo(const common::GoodsVoPtr& vo) {
    if (!cur_equip || !next_equip) return;
    cur_equip->setDataVo(vo ? common::GoodsVo::wrap(vo) : engine::Value());
    // The cards keep the kind they were built with.
    if (type != EQUIP_OPEN_TYPE::STRENGTHEN && type != EQUIP_OPEN_TYPE::REFINE) return;
    const equip_view::Preview next = equip_view::preview(type, vo);
    // The preview yields two parts, the resulting item and its detail, and the card needs both.
    next_equip->setDataVo(next.result, next.detail);
}

// Gives a zero size when there is no root, so callers can ask at any time.
engine::Size EquipStrengthenTop::getContentSize() const {
    return root_wnd ? root_wnd->getContentSize() : engine::Size{};
}

void EquipStrengthenTop::DeleteMe() {
    equip_view::deleteCardPair(root_wnd, cur_equip, next_equip);
}

}  // namespace game
