/*
 * Shows one exchange holiday at a time and keeps it current from the global event bus. A record
 * enters through openPanelByData, which stores it, opens the window if needed, then feeds the shop
 * content and the countdown. While the window is loaded, two bus handlers matched on the shown bid
 * pass in fresh records and start the reward flight.
 */
#include "game/action/shop/action_exchange_shop.h"

#include "base/label_sizing.h"
#include "common/node_factories.h"
#include "common/node_utils.h"
#include "common/path_tool.h"
#include "common/time_tool.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/widgets/layout.h"
#include "game/action/action_ctrl.h"
#include "game/action/action_events.h"
#include "game/action/shop/action_ex_shop_view.h"
#include "game/action/shop/remain_time_labels.h"

namespace game {

using engine::Value;

ActionExchangeShop::ActionExchangeShop(ActionCtrl* owner) : ctrl(owner) {
    title_assets = common::PathTool::getTxtRes("action_hfdh");
    open_mode = base::OpenMode::OPEN_ONLY;
    close_mode = base::CloseMode::CLOSE_DESTROY;
}

ActionExchangeShop::~ActionExchangeShop() {
    // Covers a window destroyed without closeCallBack; after a close the list is already empty and
    // nothing is unbound twice.
    for (const auto h : events)
        services::GlobalEvent::getInstance().UnBind(h);
}

void ActionExchangeShop::loadCallBack() {
    const auto panel = getPanelContainer();
    main_view = ActionExShopView::New(ctrl, panel);
    const shop_view::RemainTimeLabels labels = shop_view::newRemainTimeLabels(panel);
    time_label = labels.label;
    time_caption = labels.caption;
    // Reads holiday_vo, so the record has to be stored before the window opens. The text stands
    // only until setLessTime writes the time over it.
    time_label->setString(holiday_vo["client_reward"].isText()
                              ? holiday_vo["client_reward"].toText()
                              : std::string());
    // The handlers hold the window weakly, so a binding does not keep it alive.
    const std::weak_ptr<ActionExchangeShop> weak = weak_from_this();
    auto& bus = services::GlobalEvent::getInstance();
    events.push_back(
        bus.Bind(ActionConstants::GET_SINGLE_HOLIDAY, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (!self || !self->ctrl || a.empty()) return;
            const int64_t bid = a[0].toInt();
            // Only the holiday this window shows: a push for the other exchange holiday leaves it.
            if (bid != self->shownBid()) return;
            const HolidayDetailPtr record = self->ctrl->getData().getSingleHolidayByBid(bid);
            if (!record) return;
            // A missing second argument counts as unasked, so the offers are redrawn in place.
            self->openPanelByData(record->record, a.size() > 1 && a[1].truthy());
        }));
    events.push_back(
        bus.Bind(ActionConstants::GET_REWARD_SUCCESS, [weak](const services::EventArgs& a) {
            const auto self = weak.lock();
            if (!self || a.size() < 2 || a[0].toInt() != self->shownBid() || !self->main_view)
                return;
            self->main_view->flyToBackPack(a[1].toInt());
        }));
}

void ActionExchangeShop::closeCallBack() {
    // Emptied and unbound before the content goes, so no handler runs against a view being torn
    // down.
    for (const auto h : std::exchange(events, {}))
        services::GlobalEvent::getInstance().UnBind(h);
    if (main_view) main_view->DeleteMe();
    main_view.reset();
    time_label.reset();
    time_caption.reset();
}

void ActionExchangeShop::openPanelByData(const Value& record, bool asked) {
    if (!record.isTable()) return;
    // Stored ahead of open() because loadCallBack reads it; the countdown comes last because it
    // needs the labels made there.
    holiday_vo = record;
    if (!isOpen()) open();
    if (main_view) main_view->updateHolidayVo(record, asked);
    setLessTime(record["remain_sec"].toInt());
}

void ActionExchangeShop::setLessTime(int64_t seconds) {
    // The closure keeps its own count: 3 yields 3, 2, 1, then 0, which ends the display. A later
    // call replaces the running count.
    shop_view::runRemainTime({time_label, time_caption},
                             [left = seconds]() mutable { return left--; });
}

}  // namespace game
