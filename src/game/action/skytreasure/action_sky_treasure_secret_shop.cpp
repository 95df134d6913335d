/*
 * Runs the secret shop's window from opening to closing. openPanelByData stores the shop and its
 * closing time, opens the window and starts the countdown; openCallBack then asks for the goods,
 * and the answer arrives as an event that fills the main view. The event bindings made in
 * loadCallBack last until closeCallBack or the destructor.
 */
#include "game/action/skytreasure/action_sky_treasure_secret_shop.h"

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/time_tool.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/layout.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_sky_treasure_events.h"
#include "game/action/action_view_helpers.h"
#include "game/action/shop/action_ex_shop_view.h"
#include "game/action/shop/remain_time_labels.h"

namespace game {

using engine::Value;

namespace {}  // namespace

ActionSkyTreasureSecretShop::ActionSkyTreasureSecretShop(ActionCtrl* owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("shop_title");
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

ActionSkyTreasureSecretShop::~ActionSkyTreasureSecretShop() {
    // Covers a window destroyed without closeCallBack. After a normal close the list is already
    // empty, so no handle is unbound twice.
    for (const auto h : events)
        services::GlobalEvent::getInstance().UnBind(h);
}

void ActionSkyTreasureSecretShop::loadCallBack() {
    const auto panel = getPanelContainer();
    main_view = ActionSkyTreasureShopView::New(ctrl, panel);
    const shop_view::RemainTimeLabels labels = shop_view::newRemainTimeLabels(panel);
    time_label = labels.label;
    time_caption = labels.caption;
    // The handlers hold the window weakly: a strong pointer kept by the bus would stop the
    // destructor, which unbinds them, from running.
    const std::weak_ptr<ActionSkyTreasureSecretShop> weak = weak_from_this();
    auto& bus = services::GlobalEvent::getInstance();
    events.push_back(
        bus.Bind(ActionConstants::GET_SKYTREASURE_SECRETSHOP, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (!self || !self->ctrl || a.empty() || !self->main_view) return;
            // An answer for a shop other than the one shown is dropped.
            if (a[0].toInt() != self->shop_id) return;
            const Value record = self->ctrl->getData().getTreasureSecretShopById(self->shop_id);
            if (record.isTable()) self->main_view->updateHolidayVo(record, true);
        }));
    events.push_back(
        bus.Bind(ActionConstants::BUY_SKYTREASURE_SHOP_SUCC, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (!self || a.size() < 2 || !self->main_view || a[0].toInt() != self->shop_id ||
                !self->main_view->page)
                return;
            const int64_t id = a[1].toInt();
            self->main_view->flyToBackPack(id);
            const auto cell = self->main_view->page->cellOf(id);
            if (!cell) return;
            self->main_view->page->updateHolidayAim(id, cell->getHolidayVo());
            // Buying the selected goods starts its count again from one; if another cell is
            // selected by then, that cell's count is left as it is.
            if (cell.get() == self->main_view->page->selectedItem())
                self->main_view->countFromOne();
        }));
}

void ActionSkyTreasureSecretShop::openCallBack() {
    // A shop_id of 0 means no shop has been given yet, and nothing is asked.
    if (ctrl && shop_id > 0) ctrl->sender16676(shop_id);
}

void ActionSkyTreasureSecretShop::closeCallBack() {
    // The handles are moved out before the loop, so the member is empty for the destructor.
    for (const auto h : std::exchange(events, {}))
        services::GlobalEvent::getInstance().UnBind(h);
    if (main_view) main_view->DeleteMe();
    main_view.reset();
    time_label.reset();
    time_caption.reset();
}

void ActionSkyTreasureSecretShop::openPanelByData(int64_t shopId, int64_t closeTime) {
    shop_id = shopId;
    remain_sec = closeTime;
    // shop_id has to be set before open(), because openCallBack reads it. The countdown is started
    // afterwards, since its labels are made in loadCallBack.
    if (!isOpen()) open();
    setLessTime(closeTime);
}

void ActionSkyTreasureSecretShop::setLessTime(int64_t closeTime) {
    shop_view::runRemainTime({time_label, time_caption},
                             [closeTime] { return closeTime - common::TimeTool::serverNow(); });
}

}  // namespace game
