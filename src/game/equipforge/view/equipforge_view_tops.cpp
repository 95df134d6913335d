// The forge page's operation tops: made on first need with the controller and the top area,
// then only shown, hidden and filled.

#include "game/equip/equip_const.h"
#include "game/equipforge/view/breach/equip_breach_top.h"
#include "game/equipforge/view/equipforge_view.h"
#include "game/equipforge/view/gongming/equip_forge_gong_ming_top.h"
#include "game/equipforge/view/lev/equip_forge_lev_top.h"
#include "game/equipforge/view/recast/equip_forge_recast_top.h"
#include "game/equipforge/view/star/equip_forge_star_top.h"
#include "game/equipforge/view/strength/equip_strength_top.h"

namespace game {

namespace {

// The top, made when missing; `fresh` tells whether it was made now.
template <typename T>
T& ensure(std::shared_ptr<T>& part, EquipForgeCtrl* ctrl, const engine::NodePtr& parent,
          bool* fresh = nullptr) {
    // Read before the top is made, because afterwards `part` is set and can no longer tell a new
    // top from a reused one.
    if (fresh) *fresh = !part;
    if (!part) part = T::New(ctrl, parent);
    // Needed for a reused top as well, since hideTops may have hidden it.
    part->setVisible(true);
    return *part;
}

template <typename T>
void hidePart(const std::shared_ptr<T>& part) {
    if (part) part->setVisible(false);
}

template <typename T>
void dropPart(std::shared_ptr<T>& part) {
    // DeleteMe comes first because the reset only gives up this reference. A null part is skipped,
    // so a second deleteTops does nothing.
    if (part) part->DeleteMe();
    part.reset();
}

}  // namespace

// Tops shown earlier for another key are left as they are; hideTops is what clears them. A key
// that matches no branch changes nothing.
void EquipForgeView::showTop(const std::string& key, const common::GoodsVoPtr& item) {
    bool fresh = false;
    if (key == EQUIP_OPEN_TYPE::STRENGTHEN) {
        auto& top = ensure(strength_top, ctrl, top_panel, &fresh);
        // The suit level is filled here on creation only. Switching items goes through setDataVo
        // alone, and later suit refreshes come from updateTopSuits.
        if (fresh) top.updateSuitLev();
        top.setDataVo(item);
    } else if (key == EQUIP_OPEN_TYPE::BREACH) {
        ensure(breach_top, ctrl, top_panel).setDataVo(item);
    } else if (key == EQUIP_OPEN_TYPE::UPDATE_LEV) {
        auto& top = ensure(equip_lev_top, ctrl, top_panel, &fresh);
        if (fresh) top.updateTaoLev();
        top.setDataVo(item);
    } else if (key == EQUIP_OPEN_TYPE::XI_LIAN) {
        ensure(equip_recast_top, ctrl, top_panel).setDataVo(item);
    } else if (key == EQUIP_OPEN_TYPE::UPDATE_STAR) {
        ensure(equip_star_top, ctrl, top_panel).setDataVo(item);
    } else if (key == EQUIP_OPEN_TYPE::RESONANCE) {
        ensure(equip_red_equip, ctrl, top_panel).setDataVo(item);
    }
}

void EquipForgeView::hideTops() {
    hidePart(strength_top);
    hidePart(breach_top);
    hidePart(equip_lev_top);
    hidePart(equip_recast_top);
    hidePart(equip_star_top);
    hidePart(equip_red_equip);
}

// Goes by the page's current `type`, so at most one top is refreshed. A top not made yet loses
// nothing by being skipped, because showTop fills its suits when it makes it.
void EquipForgeView::updateTopSuits() {
    if (type == EQUIP_OPEN_TYPE::UPDATE_LEV && equip_lev_top) equip_lev_top->updateTaoLev();
    if (type == EQUIP_OPEN_TYPE::STRENGTHEN && strength_top) strength_top->updateSuitLev();
}

void EquipForgeView::deleteTops() {
    dropPart(strength_top);
    dropPart(breach_top);
    dropPart(equip_lev_top);
    dropPart(equip_recast_top);
    dropPart(equip_star_top);
    dropPart(equip_red_equip);
}

}  // namespace game
