/*
 * Carries the cash shop's traffic between the server, the stored state and the windows. Requests
 * go out through the sender methods; the answers 13410, 13411, 13415 and 13416 come back to hander
 * methods that update CashData and then fire an event without arguments. Listeners read the result
 * from CashData, so the update has to come before the event. Windows are made on first use, and an
 * account switch closes them before the state is emptied.
 */
#include "game/cash/cash_ctrl.h"

#include "base/feature_links.h"
#include "common/toasts.h"
#include "game/cash/cash_events.h"
#include "game/cash/view/cash_exchange_panel.h"
#include "game/cash/view/cash_record_panel.h"
#include "game/cash/view/cash_shop_panel.h"
#include "game/dungeon/dungeon_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

void fire(const char* event) {
    services::GlobalEvent::getInstance().Fire(event, {});
}

}  // namespace

void CashCtrl::config() {
    // Set-up starts from an empty state that points back at this controller; with the holders
    // reset, the getters make new windows when next asked.
    data_ = CashData(this);
    shop_panel_.reset();
    exchange_panel_.reset();
    record_panel_.reset();
    fillLinks();
}

void CashCtrl::fillLinks() {
    base::FeatureLinks::fill("CashCtrl.openShopPanelByName", [this](const std::vector<Value>& a) {
        // A missing or non-numeric link argument becomes nullopt, so the shop still opens, just
        // without an item to select.
        const bool given = !a.empty() && a[0].isNumber();
        openShopPanelByName(given ? std::optional<int64_t>(a[0].toInt()) : std::nullopt);
        return Value();
    });
}

void CashCtrl::registerEvents() {
    services::GlobalEvent::getInstance().Bind(
        SetConstants::CHANGE_USER_ACCOUNT,
        [this](const services::EventArgs&) { onAccountChange(); });
}

void CashCtrl::registerProtocals() {
    const auto bind = [this](uint32_t number, void (CashCtrl::*fn)(const Value&)) {
        // The number and the handler meet through this name: 13410 gives "hander13410", which must
        // be the same in both calls below. 13401 is not bound here, as the shop service takes its
        // answer.
        const std::string name = "hander" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(13410, &CashCtrl::hander13410);
    bind(13411, &CashCtrl::hander13411);
    bind(13415, &CashCtrl::hander13415);
    bind(13416, &CashCtrl::hander13416);
}

void CashCtrl::onAccountChange() {
    // The window objects are closed but kept, so the next account reuses them; clearing the data
    // last leaves no window open over an emptied state.
    closeShopPanel();
    if (record_panel_ && record_panel_->isOpen()) record_panel_->close();
    if (exchange_panel_ && exchange_panel_->isOpen()) exchange_panel_->close();
    data_.clear();
}

// ---- windows

const std::shared_ptr<CashShopPanel>& CashCtrl::getCashShopPanel() {
    if (!shop_panel_) shop_panel_ = std::make_shared<CashShopPanel>(this);
    return shop_panel_;
}

void CashCtrl::openShopPanelByName(std::optional<int64_t> itemBid) {
    const auto panel = getCashShopPanel();
    panel->openPanelById(itemBid);
}

void CashCtrl::closeShopPanel() {
    if (shop_panel_ && shop_panel_->isOpen()) shop_panel_->close();
}

const std::shared_ptr<CashExchangePanel>& CashCtrl::getMyExchangePanel() {
    if (!exchange_panel_) exchange_panel_ = CashExchangePanel::New(this);
    return exchange_panel_;
}

void CashCtrl::openMyExchangePanel() {
    const auto panel = getMyExchangePanel();
    panel->open();
}

const std::shared_ptr<CashRecordPanel>& CashCtrl::getRecordPanel() {
    if (!record_panel_) record_panel_ = CashRecordPanel::New(this);
    return record_panel_;
}

void CashCtrl::openRecordPanel() {
    const auto panel = getRecordPanel();
    panel->open();
}

// ---- requests

void CashCtrl::sender13401(int64_t type) const {
    sendRequest(13401, {{"type", Value(type)}});
}

void CashCtrl::sender13410() const {
    sendRequest(13410);
}

void CashCtrl::sender13411() const {
    sendRequest(13411);
}

void CashCtrl::sender13415(const std::string& realName, const std::string& tel,
                           const std::string& qq, const std::string& address) const {
    sendRequest(13415, {{"real_name", Value(realName)},
                        {"tel", Value(tel)},
                        {"qq", Value(qq)},
                        {"address", Value(address)}});
}

void CashCtrl::sender13416() const {
    sendRequest(13416);
}

// ---- answers

void CashCtrl::hander13410(const Value& msg) {
    data_.updateCashRecord(msg);
    fire(CashConstants::GET_SERVICE_RECORD);
}

void CashCtrl::hander13411(const Value& msg) {
    data_.updateMyRecord(msg);
    fire(CashConstants::GET_MY_RECORD);
}

void CashCtrl::hander13415(const Value& msg) {
    const MessageFields fields(13415, msg);
    if (const Value* text = fields.find("msg")) common::message2(text->toText());
    // The server's text has been shown by now, whatever the result. A code other than 1, or none
    // at all (read as 0), leaves the flag unset and fires nothing, so the registration form stays
    // editable.
    if (fields.integer("code", 0) != 1) return;
    // Set before the event, because the registration popup reads isSign() in its listener to lock
    // the form.
    data_.setSign(true);
    fire(CashConstants::RECODE_MESSAGE_SUCCESS);
}

void CashCtrl::hander13416(const Value& msg) {
    data_.updateMyMessage(msg);
    fire(CashConstants::GET_MY_MESSAGE);
}

}  // namespace game
