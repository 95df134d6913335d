/*
 * Connects the messages of the ranked arena with its model and its window. Senders put requests on
 * the wire, the two paid ones through PaidRequests; replies arrive at the on179xx handlers, which
 * store data in the model, open or close the window, or show the server's text. The handlers use
 * the model pointer unchecked, so config() has to run before the first message.
 */
#include "game/arena/new/arena_ctrl.h"

#include <string>

#include "common/toasts.h"
#include "game/arena/new/arena_main_ui.h"
#include "game/arena/new/arena_model.h"
#include "game/game_request.h"
#include "game/paid_requests.h"

namespace game {

namespace {

using engine::Value;

// A code that is not an integer counts as failure, and toInt runs only after the type check.
bool codeIsOne(const Value& msg) {
    return msg["code"].isInt() && msg["code"].toInt() == 1;
}

void toastMsg(const Value& msg) {
    const Value& text = msg["msg"];
    common::message(text.isText() ? text.toText() : std::string());
}

}  // namespace

ArenaCtrl::~ArenaCtrl() = default;

void ArenaCtrl::config() {
    model = &ArenaModel::getInstance();
    view.reset();
}

// Each number is bound to a handler through a name built from it, 17901 giving "on17901". A new
// message needs its own row in the table.
void ArenaCtrl::registerProtocals() {
    using Handler = void (ArenaCtrl::*)(const Value&);
    const std::pair<uint32_t, Handler> handlers[] = {
        {17901, &ArenaCtrl::on17901}, {17902, &ArenaCtrl::on17902}, {17903, &ArenaCtrl::on17903},
        {17904, &ArenaCtrl::on17904}, {17905, &ArenaCtrl::on17905}, {17906, &ArenaCtrl::on17906},
        {17907, &ArenaCtrl::on17907}, {17908, &ArenaCtrl::on17908}, {17909, &ArenaCtrl::on17909},
    };
    for (const auto& [number, fn] : handlers) {
        const std::string name = "on" + std::to_string(number);
        RegisterProtocal(number, name);
        // The init-capture copies the method pointer, because the handler outlives the loop and a
        // structured binding cannot be captured by name before C++20.
        defineHandler(name, [this, fn = fn](const Value& msg) { (this->*fn)(msg); });
    }
}

// ---- senders

void ArenaCtrl::request17901() const {
    sendRequest(17901);
}
void ArenaCtrl::request17902() const {
    sendRequest(17902);
}
void ArenaCtrl::request17903() const {
    sendRequest(17903);
}
void ArenaCtrl::request17904(int64_t rank, int64_t bid) const {
    sendRequest(17904, {{"rank", Value(rank)}, {"bid", Value(bid)}});
}
void ArenaCtrl::request17905() const {
    sendRequest(17905);
}
void ArenaCtrl::request17906() const {
    PaidRequests::getInstance().send(17906);
}
void ArenaCtrl::request17907() const {
    PaidRequests::getInstance().send(17907);
}
void ArenaCtrl::request17908(int64_t rank) const {
    sendRequest(17908, {{"rank", Value(rank)}});
}

// ---- handlers

void ArenaCtrl::on17901(const Value& msg) {
    if (codeIsOne(msg)) model->setArenaInfo(msg);
}

void ArenaCtrl::on17902(const Value& msg) {
    model->setRList(msg);
}

void ArenaCtrl::on17903(const Value& msg) {
    model->setReportInfo(msg["his_list"]);
}

void ArenaCtrl::on17904(const Value& msg) {
    // The counts and the cooldown come back with the next 17901.
    if (codeIsOne(msg)) closeView();
    toastMsg(msg);
}

void ArenaCtrl::on17905(const Value& msg) {
    // The new rank takes the same path as a 17902 list, in a table holding just that field. It is
    // stored before openView, so a window opened here already finds it in the model.
    Value own = Value::table();
    own.set("rank", msg["rank"]);
    model->setRList(own);
    openView();
    toastMsg(msg);
}

void ArenaCtrl::on17906(const Value& msg) {
    // A refused purchase leaves the counts in the model as they were; 17907 treats the cooldown
    // the same way.
    if (codeIsOne(msg)) model->updateTimes(msg);
    toastMsg(msg);
}

void ArenaCtrl::on17907(const Value& msg) {
    if (codeIsOne(msg)) model->updateCDTime(msg);
    toastMsg(msg);
}

// A claimed first-entry reward shows as claimed from the next 17901; the answer is told only.
void ArenaCtrl::on17908(const Value& msg) {
    toastMsg(msg);
}

void ArenaCtrl::on17909(const Value&) {
    // The message body is not read; its arrival alone sets the flag.
    model->setTishi(true);
}

// ---- the window

void ArenaCtrl::openView() {
    if (!view) view = std::make_shared<ArenaMainUi>();
    if (!view->isOpen()) view->openView();
}

void ArenaCtrl::closeView() {
    // The view pointer is not reset here, and closing a window that was never made or is already
    // closed does nothing.
    if (view && view->isOpen()) view->close();
}

}  // namespace game
