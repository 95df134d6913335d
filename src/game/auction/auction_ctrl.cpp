/*
 * Sends the auction requests and takes in their answers, numbered 18020 to 18026. An answer that
 * carries data is written to AuctionModel first and announced by an AuctionEvent after, so
 * listeners find the new state when they read it. Purchases and bids go through PaidRequests, the
 * other requests straight out. The bid and record panels are made on first opening and kept for
 * reuse until config drops them.
 */
#include "game/auction/auction_ctrl.h"

#include "base/feature_links.h"
#include "common/path_tool.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/auction/auction_events.h"
#include "game/auction/view/auction_bid_panel.h"
#include "game/auction/view/auction_record_panel.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/paid_requests.h"
#include "game/role/role_ctrl.h"
#include "game/server_list.h"
#include "services/global_event.h"

namespace game {

using engine::Value;

namespace {

void fire(const char* event, services::EventArgs args = {}) {
    services::GlobalEvent::getInstance().Fire(event, args);
}

// The answer's toast, shown before its code is looked at; gives the code (0 when unreadable).
int64_t toastAndCode(const MessageFields& fields) {
    if (const Value* text = fields.find("msg")) common::message(text->toText());
    return fields.integer("code", 0);
}

// A list of the message, taken with the page's cap: each listing, mark or record is a row.
Value listOf(uint32_t number, const MessageFields& fields, const char* name) {
    const Value* list = fields.find(name);
    // A missing list becomes an empty table, so a setter given the result clears its old rows.
    // Handlers that must keep them check has() first.
    return list ? takeList(number, *list, name, AuctionModel::kMaxRows) : Value::table();
}

}  // namespace

void AuctionCtrl::config() {
    // A new run starts with no panels and no listings.
    bidPanel_.reset();
    recordPanel_.reset();
    AuctionModel::resetInstance();
    AuctionModel::getInstance();
}

void AuctionCtrl::registerProtocals() {
    const auto bind = [this](uint32_t number, void (AuctionCtrl::*fn)(const Value&)) {
        // The number makes the handler's name: 18020 is registered and defined as "on18020". Both
        // calls need the same string, or the message finds no handler.
        const std::string name = "on" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(18020, &AuctionCtrl::on18020);
    bind(18021, &AuctionCtrl::on18021);
    bind(18022, &AuctionCtrl::on18022);
    bind(18023, &AuctionCtrl::on18023);
    bind(18024, &AuctionCtrl::on18024);
    bind(18025, &AuctionCtrl::on18025);
    bind(18026, &AuctionCtrl::on18026);
}

std::string AuctionCtrl::contribIcon() {
    return common::PathTool::getCommonRes("guild_contrib");
}

void AuctionCtrl::getAuctionInfo() const {
    sendRequest(18020);
}

bool AuctionCtrl::buyItem(int64_t id) const {
    // One purchase of a lot waits at a time; another lot's goes meanwhile.
    return PaidRequests::getInstance().send(18022, {id}, {{"id", Value(id)}}).value_or(false);
}

bool AuctionCtrl::auctionItem(int64_t id, int64_t price) const {
    // The key holds the lot's id without the price, so two bids on one lot, say at 100 and 120,
    // share a key. An empty result from send counts as false.
    return PaidRequests::getInstance()
        .send(18023, {id}, {{"id", Value(id)}, {"price", Value(price)}})
        .value_or(false);
}

void AuctionCtrl::getMyRecord() const {
    sendRequest(18024);
}

void AuctionCtrl::getGuildRecord() const {
    sendRequest(18025);
}

void AuctionCtrl::focusItem(int64_t itemBid, int64_t type) const {
    sendRequest(18026, {{"item_bid", Value(itemBid)}, {"type", Value(type)}});
}

bool AuctionCtrl::openAuctionPanel() const {
    const RoleVo* role = RoleCtrl::getInstance().getRoleVo();
    // Without a role or a guild the player gets a toast and the market stays closed; true means
    // that the link was called, not that a view opened.
    if (!role || !role->isHasGuild()) {
        common::message(std::string("您还没有加入帮会"));
        return false;
    }
    base::FeatureLinks::call("MarketCtrl.openView", {Value(kMarketAuction)});
    return true;
}

void AuctionCtrl::openBidPanel(bool show, int64_t itemBid, int64_t id, int64_t price) {
    if (!show) {
        // Closing keeps the panel object, and the item, id and price are ignored. With no panel
        // made yet, nothing happens.
        if (bidPanel_ && bidPanel_->isOpen()) bidPanel_->close();
        return;
    }
    if (!bidPanel_) bidPanel_ = std::make_shared<AuctionBidPanel>(*this);
    bidPanel_->open();
    bidPanel_->setData(itemBid, id, price);
}

void AuctionCtrl::openRecordPanel(bool show, int64_t tag) {
    if (!show) {
        if (recordPanel_ && recordPanel_->isOpen()) recordPanel_->close();
        return;
    }
    if (!recordPanel_) recordPanel_ = std::make_shared<AuctionRecordPanel>(*this);
    recordPanel_->open();
    recordPanel_->openTagByName(tag);
}

void AuctionCtrl::on18020(const Value& msg) {
    const MessageFields fields(18020, msg);
    // Any code but 1, an unreadable one (0) included, leaves the three stored lists as they were;
    // the toast has been shown by then.
    if (toastAndCode(fields) != 1) return;
    auto& model = getModel();
    model.setBuyList(listOf(18020, fields, "buy_list"));
    model.setNoticeList(listOf(18020, fields, "notice_list"));
    model.setAuctionList(listOf(18020, fields, "item_list"));
    fire(AuctionEvent::ItemList);
}

void AuctionCtrl::on18021(const Value& msg) {
    const MessageFields fields(18021, msg);
    if (!fields.has("type") || !fields.has("item_list")) {
        engine::logError("AuctionCtrl: 18021 without its type or list; dropped");
        return;
    }
    const int64_t type = fields.integer("type");
    const Value list = listOf(18021, fields, "item_list");
    auto& model = getModel();
    // The own-auction update comes before the branch below, so type 2 reaches it whether or not
    // the page's data is in.
    if (type == 2) model.onMyAuctionUpdate(list);
    // Before the first full list, an update of nonzero type serves as the whole list: type 2 then
    // fires ItemList, not ItemCrud. Type 0 goes on to the incremental path even then.
    if (!model.isDataInit() && type != 0) {
        model.setAuctionList(list);
        fire(AuctionEvent::ItemList);
        return;
    }
    model.onAuctionUpdate(type, list);
    fire(AuctionEvent::ItemCrud, {Value(type), list});
}

void AuctionCtrl::on18022(const Value& msg) {
    toastAndCode(MessageFields(18022, msg));
}

void AuctionCtrl::on18023(const Value& msg) {
    // Only code 1 closes the bid panel; after a refused bid it stays open with its data.
    if (toastAndCode(MessageFields(18023, msg)) == 1) openBidPanel(false);
}

void AuctionCtrl::on18024(const Value& msg) {
    const MessageFields fields(18024, msg);
    // This answer has no code to test, so the list's presence decides: without it the old records
    // stay and no event fires, while an empty list replaces them.
    if (!fields.has("record_list")) return;
    getModel().setSelfRecord(listOf(18024, fields, "record_list"));
    // The event's argument tells the two record lists apart: 0 for the own records, 1 for the
    // guild's in on18025.
    fire(AuctionEvent::Records, {Value(0)});
}

void AuctionCtrl::on18025(const Value& msg) {
    const MessageFields fields(18025, msg);
    if (!fields.has("record_list")) return;
    getModel().setGuildRecord(listOf(18025, fields, "record_list"));
    fire(AuctionEvent::Records, {Value(1)});
}

void AuctionCtrl::on18026(const Value& msg) {
    const MessageFields fields(18026, msg);
    if (toastAndCode(fields) != 1) return;
    // The answer brings the whole list of marks, which replaces the stored one, so nothing is
    // merged for the single item that was sent.
    getModel().setNoticeList(listOf(18026, fields, "notice_list"));
    fire(AuctionEvent::Notice);
}

std::vector<std::pair<std::string, std::string>> AuctionCtrl::getFiles() {
    // Each pair is a class name and its path without an extension, so moving or renaming a source
    // means changing its entry here.
    return {{"AuctionBidPanel", "game/auction/view/auction_bid_panel"},
            {"AuctionMainUI", "game/auction/components/auction_main_ui"},
            {"AuctionMainUnit", "game/auction/components/auction_main_unit"},
            {"AuctionModel", "game/auction/auction_model"},
            {"AuctionRecordPanel", "game/auction/view/auction_record_panel"},
            {"AuctionRecordUI", "game/auction/components/auction_record_ui"},
            {"AuctionRecordUnit", "game/auction/components/auction_record_unit"},
            {"AuctionVo", "game/auction/auction_vo"},
            {"ArtifactUI", "game/artifact/artifact_ui"}};
}

}  // namespace game
