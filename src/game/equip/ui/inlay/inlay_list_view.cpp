/*
 * Lays an item's four sockets in a row and decides which one is selected. setDataVo stores the
 * item and setScrollViewData fills, empties or locks each socket, then selects one if the record
 * is new. Inlay and level-up events take another path: they set is_click, which holds back that
 * automatic choice for one layout, and after a short delay select the socket they name. Each
 * selection passes through __clickCallBack, which keeps one socket marked and tells the host.
 */
#include "game/equip/ui/inlay/inlay_list_view.h"

#include "common/alive_binding.h"
#include "common/safe_call.h"
#include "engine/widgets/layout.h"
#include "game/backpack/back_pack_const.h"
#include "game/equip/equip_calculate.h"
#include "game/equip/equip_events.h"
#include "game/equip/ui/inlay/inlay_list_item.h"
#include "services/global_event.h"

namespace game {

namespace {

constexpr double kFirstX = 16;
// With four sockets the x positions are 16, 189, 362 and 535.
constexpr double kStepX = 173;
constexpr double kRowY = 55;
constexpr double kReselectDelay = 0.05;

}  // namespace

std::shared_ptr<InlayListView> InlayListView::create(EquipCtrl* ctrl, const engine::NodePtr& parent,
                                                     const engine::Value& type) {
    // build calls shared_from_this, so it can run only after the view has its shared owner.
    auto view = make<InlayListView>();
    view->build(ctrl, parent, type);
    return view;
}

InlayListView::~InlayListView() {
    unbind();
}

void InlayListView::build(EquipCtrl* owner, const engine::NodePtr& parent,
                          const engine::Value& tab) {
    ctrl = owner;
    type = tab;
    setName("inlay_list_view");
    setAnchorPoint({0, 0});
    setCascadeOpacityEnabled(true);
    if (engine::isLive(parent)) {
        // The size has to be taken over before inner copies it further down.
        setContentSize(parent->getContentSize());
        parent->addChild(shared_from_this());
    }
    inner = engine::Layout::create();
    inner->setName("sockets");
    inner->setContentSize(getContentSize());
    addChild(inner);

    auto& bus = services::GlobalEvent::getInstance();
    // The bus must not keep the view alive, so its handlers hold it weakly and do nothing once it
    // is gone.
    const std::weak_ptr<InlayListView> weak =
        std::static_pointer_cast<InlayListView>(shared_from_this());
    inlay_handle = bus.Bind(EquipEvents::EQUIP_INLAY_SUCCESS, [weak](const services::EventArgs& a) {
        auto self = weak.lock();
        if (!self || !self->jewel_vo || a.size() < 3) return;
        // A confirmation for another item than the one shown is ignored.
        if (self->jewel_vo->id != a[1].toInt(-1)) return;
        self->is_click = true;
        self->reselectLater(a[2].toInt(), true);
    });
    remove_handle =
        bus.Bind(EquipEvents::JEWEL_REMOVE_SUCCESS, [weak](const services::EventArgs& a) {
            auto self = weak.lock();
            if (!self || a.empty() || a[0].toInt() != BackPackConst::Bag_Code::ROLE_EQUIP) return;
            // The selected socket is read when the delay ends, so a selection made in the meantime
            // is the one reported again.
            common::delayRun(self, kReselectDelay, [weak] {
                auto view = weak.lock();
                if (view && view->pre_select_item) view->__clickCallBack(*view->pre_select_item);
            });
        });
    uplev_handle = bus.Bind(EquipEvents::JEWEL_UPDATE_LEV, [weak](const services::EventArgs& a) {
        auto self = weak.lock();
        if (!self || a.size() < 3) return;
        // Set before the delay starts, so a layout within those 0.05 seconds does not move the
        // selection to another socket.
        self->is_click = true;
        self->reselectLater(a[2].toInt(), true);
    });
}

void InlayListView::reselectLater(int64_t pos, bool withEffect) {
    const std::weak_ptr<InlayListView> weak =
        std::static_pointer_cast<InlayListView>(shared_from_this());
    common::delayRun(shared_from_this(), kReselectDelay, [weak, pos, withEffect] {
        auto self = weak.lock();
        if (!self) return;
        // Looked up after the delay, as sockets are created by the first layout; a position
        // outside 1 to 4 gives null.
        InlayListItem* socket = self->getItem(static_cast<int>(pos));
        if (socket == nullptr) return;  // the flag stays for the next layout
        if (withEffect) socket->playEffect();
        self->__clickCallBack(*socket);
        self->is_click = false;
    });
}

void InlayListView::setDataVo(const common::GoodsVoPtr& item) {
    // A null item leaves the previous one on show.
    if (!item) return;
    jewel_vo = item;
    setScrollViewData();
}

void InlayListView::setScrollViewData() {
    const common::GoodsVoPtr item = jewel_vo;
    const int64_t count = EquipCalculate::getInlayNumByVo(item).groove;
    int firstEmpty = 0;
    for (int n = 1; n <= SOCKETS; ++n) {
        auto& slot = item_list[n];
        // Sockets are created once and never erased, which keeps pre_select_item valid from one
        // layout to the next.
        if (!slot) {
            slot = InlayListItem::New(ctrl, inner, type);
            slot->getRootWnd()->setName("socket_" + std::to_string(n));
        }
        slot->setPosition(kFirstX + kStepX * (n - 1), kRowY);
        slot->setVisible(true);
        // With two open sockets and a jewel in the first, socket 1 is filled, 2 is empty, 3 and 4
        // are locked, and firstEmpty becomes 2.
        if (n <= count) {
            const engine::Value jewel = item->getJewelbyPos(n);
            if (!jewel.isNil()) {
                slot->setDataVo(jewel, item);
            } else {
                slot->unInsertInlayVo(item);
                if (firstEmpty == 0) firstEmpty = n;
            }
        } else {
            slot->lockInlayVo(EquipCalculate::getInlayOpenLevByPos(n), item);
        }
        slot->addCallBack(common::bindAlive(this, &InlayListView::__clickCallBack));
    }
    // The bag updates a record in place: the same record again keeps the player's socket.
    const bool sameRecord = pre_select_jewelvo.lock().get() == item.get();
    // With no empty socket the choice falls to socket 1, even if it is locked.
    if (!is_click && !sameRecord) __clickCallBack(*item_list[firstEmpty > 0 ? firstEmpty : 1]);
    // Remembered even when the choice was held back; is_click covers just this one layout.
    pre_select_jewelvo = item;
    is_click = false;
}

void InlayListView::__clickCallBack(InlayListItem& socket) {
    // The old mark goes first, and a repeated pick of the same socket skips this but still reaches
    // the host.
    if (pre_select_item != nullptr && pre_select_item != &socket)
        pre_select_item->setSelected(false);
    pre_select_item = &socket;
    socket.setSelected(true);
    if (click_call_back) click_call_back(socket);
}

void InlayListView::addClickCallBack(ClickCallback fn) {
    click_call_back = std::move(fn);
}

InlayListItem* InlayListView::getItem(int pos) const {
    const auto found = item_list.find(pos);
    return found == item_list.end() ? nullptr : found->second.get();
}

void InlayListView::unbind() {
    auto& bus = services::GlobalEvent::getInstance();
    for (uint64_t* handle : {&inlay_handle, &remove_handle, &uplev_handle}) {
        // Zero means not bound, and resetting to it lets DeleteMe and the destructor both come
        // through here.
        if (*handle != 0) bus.UnBind(*handle);
        *handle = 0;
    }
}

void InlayListView::DeleteMe() {
    unbind();
    is_click = false;
}

}  // namespace game
