/*
 * Keeps one shared stack of raw panel pointers, the last registered on top, and turns two bus
 * events into closing the top panel or emptying the stack. Registering moves the close-current
 * binding from the old top to the new one; closing the top hands it to the panel beneath after a
 * delay. A close may destroy its panel, so the destructor erases its own entry and delayed work
 * checks a life token.
 */
#include "base/common_ui.h"

#include <algorithm>

#include "base/event_bus.h"
#include "services/global_time_ticket.h"

namespace base {

int CommonUI::zOrder_ = 0;
std::vector<CommonUI*> CommonUI::UI_List;

namespace {

using event_bus::bus;

void unbind(services::GlobalEvent::Handle& handle) {
    if (handle != 0) bus().UnBind(handle);
    handle = 0;
}

}  // namespace

CommonUI::CommonUI() : life_(std::make_shared<int>(0)) {}

CommonUI::~CommonUI() {
    unbind(close_cur_event);
    unbind(close_all_event);
    // A destroyed panel must not stay on the stack for a later close to reach.
    removeFromStack(this);
    for (CommonUI* other : UI_List) {
        if (other->ui_ == this) other->ui_ = nullptr;
    }
}

void CommonUI::setCommonUIZOrder(const engine::NodePtr& node) {
    ++zOrder_;
    if (engine::isLive(node)) node->setLocalZOrder(zOrder_);
}

void CommonUI::removeFromStack(CommonUI* ui) {
    std::erase(UI_List, ui);
}

void CommonUI::registerUI(CommonUI* ui) {
    if (ui == nullptr) return;
    ui_ = ui;
    registerCommonUIEvents();
    if (!UI_List.empty()) UI_List.back()->unregisterCurCommonUIEvents();
    // Registering again moves a panel instead of doubling it: with A, B stacked, registering A
    // leaves B, A.
    removeFromStack(ui);
    UI_List.push_back(ui);
    ui->registerCurCommonUIEvents();
}

void CommonUI::closeCurPanel() {
    if (!UI_List.empty() && UI_List.back() == ui_ && ui_ != nullptr && ui_->canClose()) {
        CommonUI* top = ui_;
        // Taken before close(), which may destroy the panel. That panel may be this object, so the
        // code after it reads only locals and static members.
        const std::weak_ptr<int> alive = top->lifeToken();
        top->close();
        if (!alive.expired()) {
            top->unregisterCurCommonUIEvents();
            // close() may have taken it off the stack already.
            if (!UI_List.empty() && UI_List.back() == top) UI_List.pop_back();
        }
    }
    if (UI_List.empty()) return;
    // Reached also when nothing was closed above; a top that is still bound then keeps its
    // binding.
    CommonUI* next = UI_List.back();
    services::GlobalTimeTicket::getInstance().delayTimeTicket(
        kRebindDelay, [next, alive = next->lifeToken()] {
            if (!alive.expired()) next->registerCurCommonUIEvents();
        });
}

void CommonUI::unRegisterUI(CommonUI* ui) {
    if (ui != nullptr && std::find(UI_List.begin(), UI_List.end(), ui) != UI_List.end()) {
        ui->unregisterCurCommonUIEvents();
        removeFromStack(ui);
    }
    ui_ = UI_List.empty() ? nullptr : UI_List.back();
}

void CommonUI::closeAllPanel() {
    while (!UI_List.empty()) {
        CommonUI* top = UI_List.back();
        // Popping first makes the loop end even for a panel that refuses to close, which leaves
        // the stack without being closed.
        UI_List.pop_back();
        if (top->canClose()) top->close();
    }
}

// A director reset drops every binding while this object lives on: its handle then names no
// binding, and the event is bound again.
void CommonUI::registerCommonUIEvents() {
    if (bus().isBound(close_all_event)) return;
    close_all_event =
        bus().Bind(close_all_panel, [this](const services::EventArgs&) { closeAllPanel(); });
}

void CommonUI::registerCurCommonUIEvents() {
    if (bus().isBound(close_cur_event)) return;
    close_cur_event =
        bus().Bind(close_cur_panel, [this](const services::EventArgs&) { closeCurPanel(); });
}

void CommonUI::unregisterCurCommonUIEvents() {
    unbind(close_cur_event);
}

}  // namespace base
