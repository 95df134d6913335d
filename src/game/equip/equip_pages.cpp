/*
 * Wraps the equipment window's own pages in handles that a host window can hold without seeing
 * their classes. Both handles build their pages over the controller singleton and forward calls to
 * them. In the inlay handle, a socket's click reaches the jewel bag through a callback tied to the
 * handle, so the two views work together only while the handle lives. After DeleteMe the pointers
 * are null and the forwarding calls do nothing.
 */
#include "game/equip/equip_pages.h"

#include "common/custom_button.h"
#include "common/grids_cell.h"
#include "engine/core/value.h"
#include "game/equip/equip_const.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/ui/inlay/inlay_list_item.h"
#include "game/equip/ui/inlay/inlay_list_view.h"
#include "game/equip/ui/inlay/inlay_pack_grids.h"
#include "game/equip/ui/inlay/inlay_pack_view.h"
#include "game/equip/ui/lev/equip_lev_top.h"

namespace game {

std::shared_ptr<EquipLevTopPage> EquipLevTopPage::New(const engine::NodePtr& parent,
                                                      const std::string& tab) {
    return std::make_shared<EquipLevTopPage>(
        EquipLevTop::New(EquipCtrl::getInstance(), parent, tab));
}

void EquipLevTopPage::setDataVo(const common::GoodsVoPtr& vo, const std::string& tab) {
    if (top) top->setDataVo(vo, tab);
}

void EquipLevTopPage::setVisible(bool visible) {
    if (top) top->setVisible(visible);
}

void EquipLevTopPage::DeleteMe() {
    if (top) top->DeleteMe();
    top.reset();
}

std::shared_ptr<EquipInlayPages> EquipInlayPages::New(const engine::NodePtr& socketsParent,
                                                      const engine::NodePtr& packParent,
                                                      const std::string& type) {
    auto pages = std::make_shared<EquipInlayPages>();
    pages->sockets =
        InlayListView::create(&EquipCtrl::getInstance(), socketsParent, engine::Value(type));
    pages->pack = InlayPackView::New(&EquipCtrl::getInstance(), packParent, engine::Value(type));
    // The socket list keeps this callback and the handle owns the list, so a shared pointer
    // captured here would form a cycle and neither would be freed.
    const std::weak_ptr<EquipInlayPages> weak = pages;
    pages->sockets->addClickCallBack([weak](InlayListItem& socket) {
        const auto self = weak.lock();
        // The handle can outlive its pages: after DeleteMe the lock still succeeds but pack is
        // null.
        if (!self || !self->pack) return;
        const int64_t status = socket.getStatus();
        if (status == InlayItemType::ALREADY_INLAY)
            self->pack->canPickInlayVo(socket.getEquipVo(), socket.getJewelVo());
        else if (status == InlayItemType::ON_LOCK)
            self->pack->pickInlayVo();
        else
            self->pack->setDataVo(socket.getEquipVo());
    });
    return pages;
}

void EquipInlayPages::setDataVo(const common::GoodsVoPtr& item) {
    if (sockets) sockets->setDataVo(item);
}

void EquipInlayPages::setVisible(bool visible) {
    if (sockets) sockets->setVisible(visible);
}

void EquipInlayPages::showPack(bool show) {
    if (pack && pack->getRootWnd()) pack->getRootWnd()->setVisible(show);
}

// Gives null while there is no pack or no button yet, so the caller has to test the node before
// pointing at it.
engine::NodePtr EquipInlayPages::inlayButton() const {
    if (!pack || !pack->up_btn) return nullptr;
    return pack->up_btn->getRoot()->shared_from_this();
}

// Needs both a selection record and a cell that was touched; with either one lacking there is
// nothing to point at.
std::optional<std::pair<engine::NodePtr, int64_t>> EquipInlayPages::touchedJewel() const {
    if (!pack || pack->pre_select_info.isNil() || !pack->jewel_pack || !pack->jewel_pack->pre_click)
        return std::nullopt;
    // A record without a bid gives base id 0 rather than no result.
    return std::make_pair(engine::NodePtr(pack->jewel_pack->pre_click->getRootWnd()),
                          pack->pre_select_info["bid"].toInt(0));
}

void EquipInlayPages::DeleteMe() {
    if (sockets) sockets->DeleteMe();
    if (pack) pack->DeleteMe();
    sockets.reset();
    pack.reset();
}

}  // namespace game
