/*
 * Joins the server's artifact messages to the artifact model. Requests leave through small
 * senders, with upgrades going through PaidRequests, and answers reach handlers registered by
 * message number. The list answer goes to the model as it came; the other three show the server's
 * text first and then look for a result of 1 before they report or store success. The model holds
 * all artifact state, so the controller keeps no more than its reconnect handle.
 */
#include "game/artifact/artifact_ctrl.h"

#include <string>

#include "base/feature_links.h"
#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/artifact/artifact_events.h"
#include "game/artifact/artifact_model.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/paid_requests.h"

namespace game {

using engine::Value;

namespace {

void toast(const MessageFields& f) {
    if (const Value* msg = f.find("msg"); msg && !msg->toText().empty())
        common::message(msg->toText());
}

}  // namespace

ArtifactModel& ArtifactCtrl::getModel() const {
    return ArtifactModel::getInstance();
}

void ArtifactCtrl::config() {
    getModel();
    using Args = std::vector<Value>;
    base::FeatureLinks::fill("ArtifactCtrl.requestMySq", [this](const Args&) {
        requestMySq();
        return Value();
    });
}

void ArtifactCtrl::registerEvents() {
    auto& events = services::GlobalEvent::getInstance();
    ArtifactModel& model = getModel();
    // The old binding goes first, so running this set-up again leaves one list request per
    // role-ready event instead of two.
    model.clearEvent(model.request_info_evt);
    model.request_info_evt =
        events.Bind(EventId::ROLE_CREATE_SUCCESS, [this](const auto&) { requestMySq(); });
    // Bound once: a second set-up replaces the handle rather than adding a binding.
    if (relogin_event != 0) events.UnBind(relogin_event);
    relogin_event = events.Bind(DengluEvent::RE_LINK_GAME, [this](const auto&) { requestMySq(); });
}

void ArtifactCtrl::registerProtocals() {
    // The number gives both the protocol registration and the handler name, so the two must agree:
    // 15700 becomes "on15700".
    const auto bind = [this](uint32_t number, void (ArtifactCtrl::*fn)(const Value&)) {
        const std::string name = "on" + std::to_string(number);
        RegisterProtocal(number, name);
        defineHandler(name, [this, fn](const Value& m) { (this->*fn)(m); });
    };
    bind(15700, &ArtifactCtrl::on15700);
    bind(15701, &ArtifactCtrl::on15701);
    bind(15702, &ArtifactCtrl::on15702);
    bind(15703, &ArtifactCtrl::on15703);
}

void ArtifactCtrl::requestMySq() const {
    sendRequest(15700);
}

void ArtifactCtrl::actiSq(int64_t id) const {
    sendRequest(15701, {{"id", Value(id)}});
}

void ArtifactCtrl::useSq(int64_t id) const {
    sendRequest(15702, {{"id", Value(id)}});
}

void ArtifactCtrl::upgradeSq(int64_t id, bool buying) const {
    // The flag picks the channel, not the message: both branches send 15703 with the same id.
    if (buying) {
        PaidRequests::getInstance().send(15703, {{"id", Value(id)}});
        return;
    }
    PaidRequests::getInstance().sendFree(15703, {{"id", Value(id)}});
}

void ArtifactCtrl::on15700(const Value& msg) {
    getModel().setMySqInfo(msg);
}

void ArtifactCtrl::on15701(const Value& msg) {
    const MessageFields f(15701, msg);
    toast(f);
    if (f.integer("result", 0) == 1)
        services::GlobalEvent::getInstance().Fire(ArtifactEvent::ACTIVITE_SUCCESS);
}

void ArtifactCtrl::on15702(const Value& msg) {
    const MessageFields f(15702, msg);
    toast(f);
    if (f.integer("result", 0) != 1) return;
    // A missing id is kept apart from an id of 0, so an unreadable answer leaves the artifact in
    // use as it was.
    if (!f.has("new_use_id")) {
        engine::logError("artifact use 15702 without a readable new_use_id, nothing changed");
        return;
    }
    getModel().setMyUseId(f.integer("new_use_id"));
}

void ArtifactCtrl::on15703(const Value& msg) {
    const MessageFields f(15703, msg);
    toast(f);
    if (f.integer("result", 0) == 1) getModel().setStarInfo(msg);
    // Fires for a refused upgrade too, and after the model update, so a listener can end its
    // waiting state and read the new star.
    services::GlobalEvent::getInstance().Fire(ArtifactEvent::PULL_BACK);
}

}  // namespace game
