#include "game/rechargedaily/recharge_daily_ctrl.h"

#include <utility>

#include "common/toasts.h"
#include "engine/core/log.h"
#include "game/game_events.h"
#include "game/game_request.h"
#include "game/message_fields.h"
#include "game/rechargedaily/recharge_constants.h"
#include "game/rechargedaily/recharge_daily_model.h"

namespace game {

using engine::Value;

void RechargeDailyCtrl::config() {
    claims_.clear();
}

void RechargeDailyCtrl::registerEvents() {
    auto& bus = services::GlobalEvent::getInstance();
    // A set-up after a director reset binds again rather than adding a binding.
    for (auto* h : {&role_event_, &relink_event_})
        if (*h) bus.UnBind(std::exchange(*h, 0));
    // The state of the day is asked once the role is in, and again after a relogin.
    role_event_ = bus.Bind(EventId::ROLE_CREATE_SUCCESS, [this](const auto&) { request17100(); });
    relink_event_ = bus.Bind(DengluEvent::RE_LINK_GAME, [this](const auto&) { request17100(); });
}

void RechargeDailyCtrl::registerProtocals() {
    RegisterProtocal(17100, "handle17100");
    defineHandler("handle17100", [this](const Value& msg) { handle17100(msg); });
    RegisterProtocal(17101, "handle17101");
    defineHandler("handle17101", [this](const Value& msg) { handle17101(msg); });
}

void RechargeDailyCtrl::request17100() {
    sendRequest(17100);
}

void RechargeDailyCtrl::request17101(int64_t type) {
    claims_.send(type, {{"type", Value(type)}});
}

void RechargeDailyCtrl::handle17100(const Value& msg) {
    if (!msg.isTable()) {
        engine::logError("daily recharge state 17100 not a record, dropped");
        return;
    }
    RechargeDailyModel::getInstance().setData(msg);
}

void RechargeDailyCtrl::handle17101(const Value& msg) {
    const MessageFields f(17101, msg);
    if (!f.has("type")) {
        engine::logError("daily recharge claim 17101 without its tier, dropped");
        return;
    }
    const int64_t type = f.integer("type");
    if (!claims_.take([type](int64_t asked) { return asked == type; })) return;
    common::messageOf(msg["msg"]);
    if (f.integer("tips", 0) != 1) return;
    RechargeDailyModel::getInstance().addGeted(type);
    services::GlobalEvent::getInstance().Fire(RechargeConstants::GAIN_DAILY_AWARD, {Value(type)});
    // The claim changed the day's state: the server's own count follows.
    request17100();
}

}  // namespace game
