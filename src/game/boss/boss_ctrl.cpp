/*
 * Connects the boss messages and the boss window to the model. Three numbered messages are bound
 * to handlers that check their fields before the model is touched, and two methods send requests.
 * The window is made at the first opening and used again after that, until config drops it.
 */
#include "game/boss/boss_ctrl.h"

#include "base/feature_links.h"
#include "game/boss/boss_model.h"
#include "game/boss/boss_view.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/server_list.h"

namespace game {

using engine::Value;

BossCtrl::BossCtrl() = default;
BossCtrl::~BossCtrl() = default;

void BossCtrl::config() {
    view.reset();
    BossModel::getInstance().reset();
    // The link keeps a bare this, so the controller has to outlive it. A first argument that is
    // missing or not an integer opens the window with no boss chosen.
    base::FeatureLinks::fill("BossCtrl.openView", [this](const std::vector<Value>& a) {
        openView(!a.empty() && a[0].isInt() ? std::optional<int64_t>(a[0].toInt()) : std::nullopt);
        return Value();
    });
}

void BossCtrl::registerProtocals() {
    const auto bind = [this](uint32_t number, void (BossCtrl::*fn)(const Value&)) {
        // The same string, such as "on16200", goes to both calls below; it is what ties the number
        // to its handler.
        const std::string name = "on" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& msg) { (this->*fn)(msg); });
    };
    bind(16200, &BossCtrl::on16200);
    bind(16201, &BossCtrl::on16201);
    bind(16202, &BossCtrl::on16202);
}

void BossCtrl::openView(std::optional<int64_t> bossId) {
    if (!view) view = BossView::New();
    if (!view->isOpen()) view->openView();
    // Runs on an already open window too, so a second call can move to another boss.
    view->openBoss(bossId);
}

void BossCtrl::closeView() {
    if (view && view->isOpen()) view->close();
}

void BossCtrl::request16200() {
    sendRequest(16200);
}

void BossCtrl::request16202(std::optional<int64_t> monBid) {
    if (!monBid) return;
    sendRequest(16202, {{"mon_bid", Value(*monBid)}});
}

void BossCtrl::on16200(const Value& msg) {
    const MessageFields fields(16200, msg);
    if (!fields.known() || !msg.isTable()) return;
    // Each boss is a row of the window, sorted at every showing.
    msg.set("boss_list", takeList(16200, msg["boss_list"], "boss_list", BossModel::kMaxBosses));
    BossModel::getInstance().setBossList(msg);
}

void BossCtrl::on16201(const Value& msg) {
    const MessageFields fields(16201, msg);
    if (!fields.has("mon_bid")) return;
    // The second argument tells the model which message the row came from: 1 here, 2 for 16202.
    BossModel::getInstance().updateItemData(msg, 1);
}

void BossCtrl::on16202(const Value& msg) {
    const MessageFields fields(16202, msg);
    if (!fields.has("mon_bid")) return;
    BossModel::getInstance().updateItemData(msg, 2);
}

}  // namespace game
